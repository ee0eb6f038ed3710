// Data-record framing, modes, the enciphered form, damaged records and container directories.
#include "core/record_codec.h"

#include "core/record_directory.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {

QByteArray sizeField(qint64 size)
{
    char bytes[8];
    qToLittleEndian<qint64>(size, bytes);
    return QByteArray(bytes, 8);
}

QByteArray decodeRecord(const QByteArray& record, const QByteArray& key = QByteArray(), qint64* endPos = nullptr)
{
    QBuffer buffer;
    buffer.setData(record);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray result = ReadDataRecord(buffer, key);
    if (endPos)
        *endPos = buffer.pos();
    return result;
}

QByteArray encodeRecord(const QByteArray& data, int mode, const QByteArray& key = QByteArray())
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteDataRecord(buffer, data, mode, key);
    return buffer.data();
}

QByteArray sampleData()
{
    QByteArray data;
    for (int i = 0; i < 5000; ++i)
        data.append(QByteArray::number(i * 7919 % 1000)).append(';');
    return data;
}

} // namespace

TEST(RecordCodec, ReadsTheModeWord)
{
    struct Case {
        QByteArray head;
        int mode;
        qint64 pos;
    } cases[] = {
        {QByteArray("ev\x00\x01xxxx", 8), 1, 4},       {QByteArray("ev\x01\x00xxxx", 8), 256, 4}, {QByteArray("ev\x00\x02", 4), 2, 4},
        {QByteArray("\x05\x00\x00\x00xxxx", 8), 0, 0}, {QByteArray("ev\x00", 3), 0, 0},           {QByteArray(), 0, 0},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.setData(c.head);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(ReadRecordMode(buffer), c.mode) << c.head.toHex().toStdString();
        EXPECT_EQ(buffer.pos(), c.pos);
    }
}

TEST(RecordCodec, RoundTripsEveryModeAndLeavesTheStreamAfterThePayload)
{
    const QByteArray data = sampleData();
    for (int mode : {rmPlain, rmCompressed, rmEnciphered}) {
        const QByteArray record = encodeRecord(data, mode, QByteArrayLiteral("adviser key")) + QByteArray("NEXT");
        qint64 end = 0;
        EXPECT_EQ(decodeRecord(record, QByteArrayLiteral("adviser key"), &end), data) << mode;
        EXPECT_EQ(end, record.size() - 4) << mode;
    }
    // Plain records may come without the marker; their first four bytes are part of the size.
    EXPECT_EQ(decodeRecord(sizeField(3) + QByteArray("abc")), QByteArray("abc"));
    EXPECT_EQ(decodeRecord(sizeField(0)), QByteArray());
    // An unknown mode decodes to nothing but still skips its payload.
    qint64 end = 0;
    EXPECT_EQ(decodeRecord(QByteArray("ev\x01\x00", 4) + sizeField(2) + "zzNEXT", {}, &end), QByteArray());
    EXPECT_EQ(end, 14);
}

TEST(RecordCodec, PlainModeRewindsTheDestination)
{
    QBuffer source;
    source.setData(QByteArray());
    source.open(QIODevice::ReadOnly);
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    DecodeRecordData(source, destination, rmPlain, {});
    EXPECT_EQ(destination.size(), 0);
    EXPECT_EQ(destination.pos(), 0);
}

TEST(RecordCodec, DeciphersTheIndependentlyBuiltForm)
{
    // AES-256-CBC, key = SHA-256("secret"), IV = the zero block enciphered once, 28 bytes (one
    // block and a 12-byte tail) of zlib data of "Hello, plan data!" x 3; built outside this code.
    const QByteArray payload = QByteArray::fromHex("4db6f280eaae22c4660fd34348d6642a0f9e299b93af75d393bf6365");
    const QByteArray record = QByteArray("ev\x00\x02", 4) + sizeField(payload.size()) + payload;
    EXPECT_EQ(decodeRecord(record, QByteArrayLiteral("secret")), QByteArray("Hello, plan data!Hello, plan data!Hello, plan data!"));
    EXPECT_THROW(decodeRecord(record, QByteArrayLiteral("wrong")), EDataRecordError);
    EXPECT_THROW(decodeRecord(record), EDataRecordError);
}

TEST(RecordCodec, CipherHandlesPartialBlocksSymmetrically)
{
    for (int length : {0, 5, 16, 17, 8192, 8200}) {
        QByteArray plain(length, '\0');
        for (int i = 0; i < length; ++i)
            plain[i] = char(i * 31);
        const QByteArray cipher = EncipherRecordBytes(plain, QByteArrayLiteral("k"));
        EXPECT_EQ(cipher.size(), length);
        EXPECT_EQ(DecipherRecordBytes(cipher, QByteArrayLiteral("k")), plain) << length;
    }
    EXPECT_EQ(DeriveRecordKey(QByteArrayLiteral("short")).size(), 32);
    EXPECT_EQ(DeriveRecordKey(QByteArrayLiteral("short"), 128).size(), 16);
    const QByteArray raw(32, 'x');
    EXPECT_EQ(DeriveRecordKey(raw), raw);
    EXPECT_THROW(EncipherRecordBytes("abc", QByteArray(40, 'x')), EDataRecordError);
}

TEST(RecordCodec, DamagedRecordsRaiseTheRecordError)
{
    const QByteArray good = encodeRecord(sampleData(), rmCompressed);
    QByteArray corrupt = good;
    for (int i = 20; i < 60; ++i)
        corrupt[i] = char(corrupt[i] ^ 0x5A);
    const QByteArray payload = good.mid(12);
    struct Case {
        const char* what;
        QByteArray record;
    } cases[] = {
        {"short size", QByteArray("ev\x00\x01\x05", 5)},
        {"size past the end", QByteArray("ev\x00\x00", 4) + sizeField(100) + "abc"},
        {"huge size", QByteArray("ev\x00\x00", 4) + sizeField(Q_INT64_C(0x7FFFFFFFFFFFFFFF))},
        {"negative size", QByteArray("ev\x00\x00", 4) + sizeField(-1)},
        {"corrupt zlib", corrupt},
        {"truncated zlib", QByteArray("ev\x00\x01", 4) + sizeField(payload.size() / 2) + payload.left(payload.size() / 2)},
        {"not zlib", QByteArray("ev\x00\x01", 4) + sizeField(5) + "hello"},
        {"empty zlib", QByteArray("ev\x00\x01", 4) + sizeField(0)},
    };
    for (const auto& c : cases)
        EXPECT_THROW(decodeRecord(c.record), EDataRecordError) << c.what;
}

TEST(RecordCodec, DecompressionIsCapped)
{
    const QByteArray big(4 * 1024 * 1024, 'a');
    const QByteArray record = encodeRecord(big, rmCompressed);
    QBuffer source;
    source.setData(record.mid(12));
    source.open(QIODevice::ReadOnly);
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    EXPECT_THROW(DecompressRecordStream(source, destination, 1024 * 1024), EZDecompressionError);
    EXPECT_LE(destination.size(), 1024 * 1024 + 64 * 1024);
}

TEST(RecordDirectory, LocationsCountFromTheDirectoryEnd)
{
    TDirEntryList entries;
    entries.push_back(TDirEntry::Create(7, 0));
    const QByteArray second = encodeRecord("second", rmCompressed);
    const QByteArray first = encodeRecord("first", rmPlain);
    entries.push_back(TDirEntry::Create(9, static_cast<std::int32_t>(first.size())));
    QBuffer container;
    container.open(QIODevice::ReadWrite);
    container.write("HDR");
    WriteRecordDirectory(container, entries);
    container.write(first);
    container.write(second);
    container.seek(3);
    const RecordDirectory directory = ReadRecordDirectory(container);
    EXPECT_EQ(directory.end, 3 + 4 + 16);
    ASSERT_NE(directory.find(9), nullptr);
    EXPECT_EQ(directory.find(8), nullptr);
    SeekToRecord(container, directory, *directory.find(9));
    EXPECT_EQ(ReadDataRecord(container), QByteArray("second"));
    SeekToRecord(container, directory, *directory.find(7));
    EXPECT_EQ(ReadDataRecord(container), QByteArray("first"));

    QBuffer empty;
    empty.setData(QByteArray(4, '\0') + "X");
    empty.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadRecordDirectory(empty).end, 4);

    for (qint32 count : {-1, 1000000}) {
        QByteArray bytes(4, '\0');
        qToLittleEndian<qint32>(count, bytes.data());
        QBuffer bad;
        bad.setData(bytes + QByteArray(8, '\0'));
        bad.open(QIODevice::ReadOnly);
        EXPECT_THROW(ReadRecordDirectory(bad), EDataRecordError) << count;
    }
    RecordDirectory past;
    past.end = 0;
    EXPECT_THROW(SeekToRecord(container, past, TDirEntry(1, 1 << 30)), EDataRecordError);
}
