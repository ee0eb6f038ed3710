// Data-record codec: framing, zlib and AES-CBC.
#include "core/record_codec.h"

#include "core/zlib_streams.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace qarn::core {

namespace {

constexpr int AesBlock = 16;
constexpr qint64 CopyChunk = 1024 * 1024;

struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

const EVP_CIPHER* cipherFor(int keyLength, bool cbc)
{
    switch (keyLength) {
    case 16: return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24: return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32: return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default: throw EDataRecordError(QStringLiteral("The data record key has an unusable length"));
    }
}

QByteArray cipherKey(const QByteArray& key)
{
    if (key.isEmpty())
        throw EDataRecordError(QStringLiteral("The data record is enciphered and no key was given"));
    const QByteArray derived = DeriveRecordKey(key);
    if (derived.size() > 32)
        throw EDataRecordError(QStringLiteral("The data record key is longer than 256 bits"));
    return derived;
}

// One raw AES block in the given direction.
QByteArray aesBlock(const QByteArray& key, const QByteArray& block, bool encrypt)
{
    CipherContext c;
    int outLen = 0, finLen = 0;
    QByteArray out(AesBlock * 2, '\0');
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    if (!c.ctx || EVP_CipherInit_ex(c.ctx, cipherFor(static_cast<int>(key.size()), false), nullptr, k, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(c.ctx, 0) != 1 ||
        EVP_CipherUpdate(c.ctx, reinterpret_cast<unsigned char*>(out.data()), &outLen,
                         reinterpret_cast<const unsigned char*>(block.constData()), AesBlock) != 1 ||
        EVP_CipherFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(out.data()) + outLen, &finLen) != 1)
        throw EDataRecordError(QStringLiteral("The data record cipher failed"));
    out.truncate(AesBlock);
    return out;
}

// CBC over the whole blocks; the trailing partial block is XORed with the enciphered last
// chaining value, which is the same operation in both directions.
QByteArray cbc(const QByteArray& input, const QByteArray& rawKey, bool encrypt)
{
    const QByteArray key = cipherKey(rawKey);
    const QByteArray iv = aesBlock(key, QByteArray(AesBlock, '\0'), true);
    const qsizetype whole = input.size() / AesBlock * AesBlock;
    QByteArray output(input.size() + AesBlock, '\0');
    int outLen = 0;
    if (whole > 0) {
        CipherContext c;
        int finLen = 0;
        const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
        const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
        if (!c.ctx || EVP_CipherInit_ex(c.ctx, cipherFor(static_cast<int>(key.size()), true), nullptr, k, v, encrypt ? 1 : 0) != 1 ||
            EVP_CIPHER_CTX_set_padding(c.ctx, 0) != 1 ||
            EVP_CipherUpdate(c.ctx, reinterpret_cast<unsigned char*>(output.data()), &outLen,
                             reinterpret_cast<const unsigned char*>(input.constData()), static_cast<int>(whole)) != 1 ||
            EVP_CipherFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(output.data()) + outLen, &finLen) != 1)
            throw EDataRecordError(QStringLiteral("The data record cipher failed"));
    }
    output.truncate(whole);
    if (whole < input.size()) {
        const QByteArray chaining = whole > 0 ? (encrypt ? output : input).mid(whole - AesBlock, AesBlock) : iv;
        const QByteArray pad = aesBlock(key, chaining, true);
        for (qsizetype i = whole; i < input.size(); ++i)
            output.append(char(input[i] ^ pad[i - whole]));
    }
    return output;
}

QByteArray readRest(QIODevice& source)
{
    QByteArray data;
    for (;;) {
        const QByteArray chunk = source.read(CopyChunk);
        if (chunk.isEmpty())
            break;
        data.append(chunk);
    }
    return data;
}

void writeAll(QIODevice& destination, const QByteArray& data)
{
    if (destination.write(data) != data.size())
        throw EDataRecordError(QStringLiteral("The decoded data record could not be written"));
}

QByteArray compress(const QByteArray& data)
{
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    QBuffer packed;
    packed.open(QIODevice::WriteOnly);
    CompressStream(source, packed);
    return packed.data();
}

void rewind(QIODevice& device)
{
    if (!device.isSequential())
        device.seek(0);
}

} // namespace

int ReadRecordMode(QIODevice& stream)
{
    const QByteArray head = stream.read(4);
    if (head.size() == 4 && head[0] == 'e' && head[1] == 'v')
        return (static_cast<unsigned char>(head[2]) << 8) | static_cast<unsigned char>(head[3]);
    stream.seek(stream.pos() - head.size());
    return rmPlain;
}

void DecompressRecordStream(QIODevice& source, QIODevice& destination, std::int64_t maxSize)
{
    try {
        DecompressStream(source, destination, maxSize);
    } catch (const EZlibError& e) {
        throw EZDecompressionError(QStringLiteral("The data record cannot be read: ") + e.message());
    }
}

QByteArray DeriveRecordKey(const QByteArray& key, int bits)
{
    if (key.size() * 8 >= bits)
        return key;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(key.constData()), static_cast<size_t>(key.size()), digest);
    return QByteArray(reinterpret_cast<const char*>(digest), qMin(bits / 8, SHA256_DIGEST_LENGTH));
}

QByteArray EncipherRecordBytes(const QByteArray& plain, const QByteArray& key) { return cbc(plain, key, true); }

QByteArray DecipherRecordBytes(const QByteArray& cipher, const QByteArray& key) { return cbc(cipher, key, false); }

void DecipherRecordStream(QIODevice& source, QIODevice& destination, const QByteArray& key)
{
    writeAll(destination, DecipherRecordBytes(readRest(source), key));
}

void DecodeRecordData(QIODevice& source, QIODevice& destination, int mode, const QByteArray& key)
{
    switch (mode) {
    case rmPlain:
        for (;;) {
            const QByteArray chunk = source.read(CopyChunk);
            if (chunk.isEmpty())
                break;
            writeAll(destination, chunk);
        }
        rewind(destination);
        return;
    case rmCompressed: {
        QBuffer packed;
        packed.setData(readRest(source));
        packed.open(QIODevice::ReadOnly);
        DecompressRecordStream(packed, destination);
        return;
    }
    case rmEnciphered: {
        QBuffer enciphered;
        enciphered.setData(readRest(source));
        enciphered.open(QIODevice::ReadOnly);
        QBuffer packed;
        packed.open(QIODevice::ReadWrite);
        DecipherRecordStream(enciphered, packed, key);
        packed.seek(0);
        DecompressRecordStream(packed, destination);
        return;
    }
    default: return;
    }
}

QByteArray ReadDataRecord(QIODevice& stream, const QByteArray& key)
{
    const int mode = ReadRecordMode(stream);
    const QByteArray sizeBytes = stream.read(8);
    if (sizeBytes.size() != 8)
        throw EDataRecordError(QStringLiteral("The data record is cut short before its size"));
    const qint64 size = qFromLittleEndian<qint64>(sizeBytes.constData());
    const qint64 remaining = stream.isSequential() ? stream.bytesAvailable() : stream.size() - stream.pos();
    if (size < 0 || size > remaining)
        throw EDataRecordError(QStringLiteral("The data record's size (%1) exceeds the %2 bytes left").arg(size).arg(remaining));
    const qint64 end = stream.pos() + size;
    QBuffer payload;
    payload.setData(stream.read(size));
    payload.open(QIODevice::ReadOnly);
    if (payload.size() != size)
        throw EDataRecordError(QStringLiteral("The data record is cut short"));
    QBuffer decoded;
    decoded.open(QIODevice::ReadWrite);
    DecodeRecordData(payload, decoded, mode, key);
    if (!stream.isSequential())
        stream.seek(end);
    return decoded.data();
}

void WriteDataRecord(QIODevice& stream, const QByteArray& data, int mode, const QByteArray& key, bool withMarker)
{
    QByteArray payload;
    switch (mode) {
    case rmPlain: payload = data; break;
    case rmCompressed: payload = compress(data); break;
    case rmEnciphered: payload = EncipherRecordBytes(compress(data), key); break;
    default: throw EDataRecordError(QStringLiteral("Unknown data record mode %1").arg(mode));
    }
    if (!withMarker && mode != rmPlain)
        throw EDataRecordError(QStringLiteral("Only plain data records may be written without a marker"));
    QByteArray header;
    if (withMarker) {
        header.append("ev", 2);
        header.append(char((mode >> 8) & 0xFF));
        header.append(char(mode & 0xFF));
    }
    char size[8];
    qToLittleEndian<qint64>(payload.size(), size);
    header.append(size, 8);
    writeAll(stream, header);
    writeAll(stream, payload);
}

} // namespace qarn::core
