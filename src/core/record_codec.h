// The data-record codec of the built-in plan data and tax tables: an optional "ev" marker with a
// big-endian 16-bit mode (0 plain, 1 zlib, 2 AES-CBC enciphered then zlib), a 64-bit
// little-endian payload size and the payload. Damaged records raise EDataRecordError.
#pragma once

#include "core/errors.h"

#include <QByteArray>

#include <cstdint>

class QIODevice;

namespace qarn::core {

QARN_DECLARE_ERROR(EZDecompressionError, EDataRecordError);

enum RecordMode : int { rmPlain = 0, rmCompressed = 1, rmEnciphered = 2 };

// No record inflates beyond this; a larger result is treated as damage, not allocated.
inline constexpr std::int64_t MaxDecodedRecordSize = 256LL * 1024 * 1024;

// Reads four bytes; after "ev" returns their big-endian mode word, otherwise steps back and
// returns 0 (also when fewer than four bytes are left).
int ReadRecordMode(QIODevice& stream);
// Copies the rest of the source into the destination in plain form; unknown modes write nothing.
// The key is used only by mode 2. The destination is left at its start.
void DecodeRecordData(QIODevice& source, QIODevice& destination, int mode, const QByteArray& key);
// Inflates the whole zlib stream of the source.
void DecompressRecordStream(QIODevice& source, QIODevice& destination, std::int64_t maxSize = MaxDecodedRecordSize);
// Deciphers the source from its position to its end (AES-CBC, IV = the zero block enciphered
// once, a final partial block by the stream rule). Throws when the key is empty or too long.
void DecipherRecordStream(QIODevice& source, QIODevice& destination, const QByteArray& key);
// The SHA-256 digest cut to bits / 8 bytes when the key holds fewer bits, else the key itself.
QByteArray DeriveRecordKey(const QByteArray& key, int bits = 256);

// One record at the stream's position, decoded; the stream is left after the payload.
QByteArray ReadDataRecord(QIODevice& stream, const QByteArray& key = QByteArray());
// Writes a record with marker (mode 0 may be written without one by passing withMarker false).
void WriteDataRecord(QIODevice& stream, const QByteArray& data, int mode, const QByteArray& key = QByteArray(), bool withMarker = true);
// The inverse of DecipherRecordStream on bytes (used by the record writer).
QByteArray EncipherRecordBytes(const QByteArray& plain, const QByteArray& key);
QByteArray DecipherRecordBytes(const QByteArray& cipher, const QByteArray& key);

} // namespace qarn::core
