// Payload values of the tax tables.
#include "tax/store/tax_payload.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace qarn::tax {

namespace {

[[noreturn]] void cutShort() { throw core::EDataRecordError(QStringLiteral("The tax table data end before their closing tag")); }

} // namespace

const char* TTaxPayloadReader::take(qsizetype n)
{
    if (n < 0 || data_.size() - pos_ < n)
        cutShort();
    const char* p = data_.constData() + pos_;
    pos_ += n;
    return p;
}

std::uint8_t TTaxPayloadReader::ReadByte() { return static_cast<std::uint8_t>(*take(1)); }

std::int32_t TTaxPayloadReader::ReadInt32() { return qFromLittleEndian<qint32>(take(4)); }

double TTaxPayloadReader::ReadFloat64()
{
    const quint64 bits = qFromLittleEndian<quint64>(take(8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString TTaxPayloadReader::ReadString()
{
    // Seven bits a byte, lowest group first; five bytes cover every 32-bit length.
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28)
            throw core::EDataRecordError(QStringLiteral("A text length in the tax table data is damaged"));
        const std::uint8_t b = ReadByte();
        length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
    }
    if (length > static_cast<std::uint32_t>(data_.size() - pos_))
        cutShort();
    const char* p = take(static_cast<qsizetype>(length));
    return QString::fromUtf8(p, static_cast<qsizetype>(length));
}

void TTaxPayloadWriter::WriteInt32(std::int32_t value)
{
    char b[4];
    qToLittleEndian<qint32>(value, b);
    data_.append(b, 4);
}

void TTaxPayloadWriter::WriteFloat64(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char b[8];
    qToLittleEndian<quint64>(bits, b);
    data_.append(b, 8);
}

void TTaxPayloadWriter::WriteString(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    auto length = static_cast<std::uint32_t>(utf8.size());
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length)
            b |= 0x80;
        WriteByte(b);
    } while (length);
    data_.append(utf8);
}

QByteArray ReadRest(QIODevice& stream) { return stream.readAll(); }

} // namespace qarn::tax
