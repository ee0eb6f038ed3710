#include "plans/store/plan_stream.h"

#include <QtEndian>

#include <cstring>

namespace qarn::plans {

const char* TPlanStreamReader::take(qsizetype n)
{
    if (n < 0 || n > data_.size() - pos_)
        throw core::EDataRecordError(QStringLiteral("Plan data stream ends early at byte %1").arg(pos_));
    const char* p = data_.constData() + pos_;
    pos_ += n;
    return p;
}

std::uint8_t TPlanStreamReader::ReadByte() { return static_cast<std::uint8_t>(*take(1)); }

std::int32_t TPlanStreamReader::ReadInt32() { return qFromLittleEndian<std::int32_t>(take(4)); }

std::int64_t TPlanStreamReader::ReadInt64() { return qFromLittleEndian<std::int64_t>(take(8)); }

double TPlanStreamReader::ReadDouble()
{
    const std::uint64_t bits = qFromLittleEndian<std::uint64_t>(take(8));
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QString TPlanStreamReader::ReadString()
{
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28)
            throw core::EDataRecordError(QStringLiteral("Plan data text length is damaged at byte %1").arg(pos_));
        const std::uint8_t b = ReadByte();
        length |= std::uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
    }
    const char* p = take(static_cast<qsizetype>(length));
    return QString::fromUtf8(p, static_cast<qsizetype>(length));
}

void TPlanStreamWriter::WriteInt32(std::int32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    data_.append(b, 4);
}

void TPlanStreamWriter::WriteInt64(std::int64_t v)
{
    char b[8];
    qToLittleEndian(v, b);
    data_.append(b, 8);
}

void TPlanStreamWriter::WriteDouble(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof v);
    char b[8];
    qToLittleEndian(bits, b);
    data_.append(b, 8);
}

void TPlanStreamWriter::WriteString(const QString& v)
{
    const QByteArray utf8 = v.toUtf8();
    std::uint32_t n = static_cast<std::uint32_t>(utf8.size());
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n)
            b |= 0x80;
        WriteByte(b);
    } while (n);
    data_.append(utf8);
}

} // namespace qarn::plans
