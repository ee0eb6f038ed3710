// Turns the bytes of a text file to import into text, part by part: a byte-order mark (UTF-8,
// UTF-16 little- or big-endian) decides the encoding, otherwise the one chosen. Bytes that are no
// text in that encoding (and zero bytes, which no text file holds) stop the reading with the line
// they are on, so that nothing is stored with replacement characters in place of letters.
#pragma once

#include "import/import_table.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace qarn::import {

// What a file without a byte-order mark is read as (its mark decides otherwise).
enum class TTextEncoding { teUTF8, teWindows1252, teUTF16LE, teUTF16BE };

// The file is not text in the encoding it is read in; Line() is the first line that is not.
class EImportEncodingError : public EImportFileError {
public:
    EImportEncodingError(const QString& aMessage, int aLine) : EImportFileError(aMessage), FLine(aLine) {}
    int Line() const { return FLine; }

private:
    int FLine;
};

class TImportTextDecoder {
public:
    // aFileName names the file in messages.
    TImportTextDecoder(TTextEncoding aChosen, const QString& aFileName);

    // The text of the next bytes (a character cut between two parts is finished by the next).
    QString Decode(QByteArrayView aBytes);
    // The end of the file: the text still held back; throws when the file ends inside a character.
    QString Finish();
    // The encoding the text was read in, as the wizard names it ("UTF-8", "UTF-16", "Windows (1252)").
    QString EncodingName() const;

private:
    enum class TMode { tmUndecided, tmUTF8, tmUTF16LE, tmUTF16BE, tmWindows1252 };
    // Takes the first bytes until a byte-order mark can be told; false while it cannot yet.
    bool decide(QByteArrayView aBytes, bool aAtEnd);
    QString decodeBytes(QByteArrayView aBytes);
    void validateUtf8(QByteArrayView aBytes);
    // Windows (1252) bytes that are UTF-8 letters ("é" written as two bytes): the file is UTF-8.
    void refuseUtf8In1252(QByteArrayView aBytes);
    // The line is not text in the encoding read; the advice follows what the bytes are. A zero
    // byte (aZeroByte its place in the file, counted from 1) is no text in any encoding.
    [[noreturn]] void fail(int aLine, bool aUtf8Elsewhere = false, qint64 aZeroByte = 0) const;
    // "LE" or "BE" when the file's first bytes hold zero bytes as UTF-16 text without its mark
    // does (every second byte of Latin letters); empty otherwise.
    QString utf16WithoutMark() const;

    TTextEncoding FChosen;
    QString FFileName;
    TMode FMode = TMode::tmUndecided;
    QByteArray FHead;  // the first bytes, until there are enough to tell a byte-order mark
    QByteArray FStart; // the first bytes after the mark, for the advice of an error
    qsizetype FMarkSize = 0;
    qint64 FBytes = 0; // decoded so far (a UTF-16 file has an even count)
    QStringDecoder FDecoder;
    int FLine = 1;
    bool FPendingCR = false;
    // UTF-8 checking across parts: continuation bytes still due and the range of the next one.
    int FDue = 0;
    unsigned char FLow = 0x80;
    unsigned char FHigh = 0xBF;
    char32_t FCode = 0;          // the character the sequence gives so far
    bool FHighSurrogate = false; // UTF-16: the last unit began a pair
    bool FUtf8Letters = false;   // UTF-8: a letter of more than one byte was read
};

// Decodes a whole text by the same rules.
QString DecodeImportText(const QByteArray& aBytes, TTextEncoding aEncoding, const QString& aFileName = QString());

} // namespace qarn::import
