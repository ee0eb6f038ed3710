// The values of a tax-table payload: one-byte tags, little-endian 32-bit integers and doubles,
// one-byte booleans and UTF-8 texts behind a 7-bit varint length. A payload that ends early
// raises EDataRecordError.
#pragma once

#include "core/date_time.h"
#include "core/errors.h"
#include "core/money.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

namespace qarn::tax {

class TTaxPayloadReader {
public:
    explicit TTaxPayloadReader(const QByteArray& data, qsizetype start = 0) : data_(data), pos_(start) {}

    std::uint8_t ReadTag() { return ReadByte(); }
    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    bool ReadBool() { return ReadByte() != 0; }
    double ReadFloat64();
    core::Money ReadMoney() { return core::Money::fromDouble(ReadFloat64()); }
    core::DateTime ReadDateTime() { return core::DateTime(ReadFloat64()); }
    QString ReadString();

    qsizetype Position() const { return pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    const char* take(qsizetype n);
    const QByteArray& data_;
    qsizetype pos_;
};

class TTaxPayloadWriter {
public:
    void WriteTag(std::uint8_t tag) { WriteByte(tag); }
    void WriteByte(std::uint8_t value) { data_.append(static_cast<char>(value)); }
    void WriteInt32(std::int32_t value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteFloat64(double value);
    void WriteMoney(core::Money value) { WriteFloat64(value.toDouble()); }
    void WriteDateTime(core::DateTime value) { WriteFloat64(value.serial()); }
    void WriteString(const QString& value);

    const QByteArray& Data() const { return data_; }

private:
    QByteArray data_;
};

// The bytes from the stream's position to its end (payload readers work on memory).
QByteArray ReadRest(QIODevice& stream);

} // namespace qarn::tax
