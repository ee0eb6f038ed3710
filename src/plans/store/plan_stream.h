// The binary record streams of the plan data (catalogue entries, templates, groups, states):
// one-byte tags, little-endian 32-bit integers and doubles, one-byte booleans and UTF-8 texts
// behind a 7-bit length. A stream that ends early or claims a text longer than itself raises
// EDataRecordError instead of reading past its end.
#pragma once

#include "core/errors.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace qarn::plans {

class TPlanStreamReader {
public:
    explicit TPlanStreamReader(const QByteArray& data) : data_(data) {}

    bool AtEnd() const { return pos_ >= data_.size(); }
    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    double ReadDouble();
    bool ReadBool() { return ReadByte() != 0; }
    QString ReadString();
    qsizetype Position() const { return pos_; }

private:
    const char* take(qsizetype n);
    const QByteArray& data_;
    qsizetype pos_ = 0;
};

class TPlanStreamWriter {
public:
    void WriteByte(std::uint8_t v) { data_.append(static_cast<char>(v)); }
    void WriteInt32(std::int32_t v);
    void WriteInt64(std::int64_t v);
    void WriteDouble(double v);
    void WriteBool(bool v) { WriteByte(v ? 1 : 0); }
    void WriteString(const QString& v);
    void WriteBytes(const QByteArray& v) { data_.append(v); }
    const QByteArray& Data() const { return data_; }

private:
    QByteArray data_;
};

} // namespace qarn::plans
