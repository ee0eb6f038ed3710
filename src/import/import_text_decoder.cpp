#include "import/import_text_decoder.h"

#include <algorithm>
#include <utility>

namespace qarn::import {

namespace {

// Line ends in a text: CR LF, LF and CR each end one; a CR at the end of one part and an LF at
// the start of the next are one line end.
template <typename Text> int lineEnds(const Text& aText, qsizetype aEnd, bool& aPendingCR)
{
    int ends = 0;
    for (qsizetype i = 0; i < aEnd; ++i) {
        const auto c = static_cast<char16_t>(aText[i]);
        if (c == u'\n') {
            if (!aPendingCR)
                ++ends;
            aPendingCR = false;
        } else {
            aPendingCR = c == u'\r';
            ends += aPendingCR ? 1 : 0;
        }
    }
    return ends;
}

// The five bytes Windows-1252 gives no character (the decoder passes them on as C1 controls).
bool undefinedIn1252(char16_t c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// Whether a character a UTF-8 sequence gives is one a file of names and amounts holds: Latin
// letters with their accents (also as combining marks), basic Greek and Cyrillic, and anything of
// three or four bytes (punctuation, the euro sign, symbols). A Windows (1252) capital followed by
// its punctuation ("É–" is the sequence of "ɖ") gives a rarely used one instead.
bool likelyUtf8Letter(char32_t c)
{
    if (c >= 0x800)
        return true;
    return (c >= 0xA0 && c <= 0x1FF) || (c >= 0x218 && c <= 0x21B) || (c >= 0x300 && c <= 0x33F) || (c >= 0x391 && c <= 0x3C9) ||
           (c >= 0x410 && c <= 0x44F);
}

char32_t utf8CodePoint(QByteArrayView b)
{
    const auto lead = static_cast<unsigned char>(b[0]);
    char32_t c = lead & (b.size() == 2 ? 0x1F : b.size() == 3 ? 0x0F : 0x07);
    for (qsizetype k = 1; k < b.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(b[k]) & 0x3F);
    return c;
}

// The length of a well-formed UTF-8 sequence of two to four bytes at i; 0 when none starts there.
qsizetype utf8SequenceAt(QByteArrayView b, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char lead = at(i);
    int due = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        due = 1;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        due = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        due = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (i + due >= b.size())
        return 0;
    for (int k = 1; k <= due; ++k) {
        const unsigned char c = at(i + k);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
            return 0;
    }
    return due + 1;
}

bool holdsUtf8Letters(QByteArrayView b)
{
    for (qsizetype i = 0; i < b.size(); ++i)
        if (const qsizetype n = static_cast<unsigned char>(b[i]) >= 0xC2 ? utf8SequenceAt(b, i) : 0;
            n > 0 && likelyUtf8Letter(utf8CodePoint(b.sliced(i, n))))
            return true;
    return false;
}

constexpr qsizetype kStartBytes = 4096;

struct ByteText {
    const char* data;
    char16_t operator[](qsizetype i) const { return static_cast<char16_t>(static_cast<unsigned char>(data[i])); }
};

struct CharText {
    QStringView text;
    char16_t operator[](qsizetype i) const { return text[i].unicode(); }
};

} // namespace

TImportTextDecoder::TImportTextDecoder(TTextEncoding aChosen, const QString& aFileName) : FChosen(aChosen), FFileName(aFileName) {}

QString TImportTextDecoder::EncodingName() const
{
    switch (FMode) {
    case TMode::tmUTF16LE:
    case TMode::tmUTF16BE: return QStringLiteral("UTF-16");
    case TMode::tmWindows1252: return QStringLiteral("Windows (1252)");
    case TMode::tmUndecided:
        switch (FChosen) {
        case TTextEncoding::teWindows1252: return QStringLiteral("Windows (1252)");
        case TTextEncoding::teUTF16LE:
        case TTextEncoding::teUTF16BE: return QStringLiteral("UTF-16");
        case TTextEncoding::teUTF8: break;
        }
        break;
    case TMode::tmUTF8: break;
    }
    return QStringLiteral("UTF-8");
}

QString TImportTextDecoder::utf16WithoutMark() const
{
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < FStart.size(); ++i)
        if (FStart[i] == '\0')
            ++(i % 2 ? odd : even);
    // Latin letters as UTF-16 are a zero byte and a letter: most units hold one, never both bytes.
    const qsizetype units = FStart.size() / 2;
    if (units == 0 || std::max(even, odd) < units / 2 || std::min(even, odd) > units / 8)
        return {};
    return odd > even ? QStringLiteral("LE") : QStringLiteral("BE");
}

void TImportTextDecoder::fail(int aLine, bool aUtf8Elsewhere, qint64 aZeroByte) const
{
    const QString where = FFileName.isEmpty() ? QStringLiteral("Line %1").arg(aLine)
                                              : QStringLiteral("Line %1 of \"%2\"").arg(aLine).arg(FFileName);
    QString what = QStringLiteral("%1 is not %2 text.").arg(where, EncodingName());
    const bool utf16 = FMode == TMode::tmUTF16LE || FMode == TMode::tmUTF16BE;
    const QString order = utf16 ? QString() : utf16WithoutMark();
    if (aZeroByte > 0 && order.isEmpty())
        // No encoding reads it: advice on encodings would only send the adviser round in circles.
        what = QStringLiteral("%1 holds a zero byte (byte %2 of the file), which no text file holds: the file holds binary "
                              "data, not text, in any encoding. Import a text file (CSV or fixed width) or an .xlsx workbook "
                              "saved from the program that holds the data.")
                   .arg(where)
                   .arg(aZeroByte);
    else if (utf16 && FMarkSize > 0)
        what += QStringLiteral(" The file begins with the mark of a UTF-16 file but does not hold UTF-16 text after it.");
    else if (!order.isEmpty())
        what += QStringLiteral(" The file holds a zero byte beside each letter, as UTF-16 text without its byte-order mark does: "
                               "choose UTF-16 %1 under Encoding and read it again.")
                    .arg(order);
    else if (FMode == TMode::tmUTF8 && (FUtf8Letters || aUtf8Elsewhere))
        what += QStringLiteral(" The rest of the file is UTF-8, but this line holds bytes that are no UTF-8 letters: mend line %1 "
                               "(or have the program that wrote the file save it as UTF-8 again) and read it again. Another "
                               "encoding would misread every accented letter of the file.")
                    .arg(aLine);
    else if (FMode == TMode::tmUTF8)
        what += QStringLiteral(" Choose the encoding the file was saved in under Encoding (Windows (1252) for most files "
                               "from older Windows programs) and read it again.");
    else
        what += QStringLiteral(" Choose the encoding the file was saved in under Encoding and read it again.");
    throw EImportEncodingError(what, aLine);
}

void TImportTextDecoder::refuseUtf8In1252(QByteArrayView aBytes)
{
    for (qsizetype i = 0; i < aBytes.size(); ++i) {
        if (static_cast<unsigned char>(aBytes[i]) < 0xC2)
            continue;
        const qsizetype n = utf8SequenceAt(aBytes, i);
        if (n == 0 || !likelyUtf8Letter(utf8CodePoint(aBytes.sliced(i, n))))
            continue;
        bool pending = FPendingCR;
        const int line = FLine + lineEnds(ByteText{aBytes.data()}, i, pending);
        const QString where = FFileName.isEmpty() ? QStringLiteral("Line %1").arg(line)
                                                  : QStringLiteral("Line %1 of \"%2\"").arg(line).arg(FFileName);
        throw EImportEncodingError(
            QStringLiteral("%1 is not Windows (1252) text: it holds the UTF-8 letter \"%2\", which Windows "
                           "(1252) would read as \"%3\". Choose UTF-8 under Encoding and read it again.")
                .arg(where, QString::fromUtf8(aBytes.sliced(i, n)), QStringDecoder("windows-1252").decode(aBytes.sliced(i, n))),
            line);
    }
}

bool TImportTextDecoder::decide(QByteArrayView aBytes, bool aAtEnd)
{
    FHead.append(aBytes.data(), aBytes.size());
    const auto couldBe = [&](QByteArrayView mark) { return FHead.size() < mark.size() && mark.startsWith(FHead); };
    if (!aAtEnd && (couldBe("\xEF\xBB\xBF") || couldBe("\xFF\xFE") || couldBe("\xFE\xFF")))
        return false;
    if (FHead.startsWith("\xEF\xBB\xBF")) {
        FMode = TMode::tmUTF8;
        FMarkSize = 3;
    } else if (FHead.startsWith("\xFF\xFE")) {
        FMode = TMode::tmUTF16LE;
        FMarkSize = 2;
    } else if (FHead.startsWith("\xFE\xFF")) {
        FMode = TMode::tmUTF16BE;
        FMarkSize = 2;
    } else {
        switch (FChosen) {
        case TTextEncoding::teWindows1252: FMode = TMode::tmWindows1252; break;
        case TTextEncoding::teUTF16LE: FMode = TMode::tmUTF16LE; break;
        case TTextEncoding::teUTF16BE: FMode = TMode::tmUTF16BE; break;
        case TTextEncoding::teUTF8: FMode = TMode::tmUTF8; break;
        }
    }
    switch (FMode) {
    case TMode::tmUTF16LE: FDecoder = QStringDecoder(QStringDecoder::Utf16LE); break;
    case TMode::tmUTF16BE: FDecoder = QStringDecoder(QStringDecoder::Utf16BE); break;
    case TMode::tmWindows1252: FDecoder = QStringDecoder("windows-1252"); break;
    default: FDecoder = QStringDecoder(QStringDecoder::Utf8); break;
    }
    return true;
}

void TImportTextDecoder::validateUtf8(QByteArrayView aBytes)
{
    // The well-formed sequences of the Unicode standard (no overlong forms, no surrogates, nothing
    // above U+10FFFF), and no zero byte.
    const qsizetype n = aBytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(aBytes[i]);
        bool bad = false;
        if (FDue > 0) {
            bad = b < FLow || b > FHigh;
            FLow = 0x80;
            FHigh = 0xBF;
            --FDue;
            FCode = (FCode << 6) | (b & 0x3F);
            FUtf8Letters = FUtf8Letters || (!bad && FDue == 0 && likelyUtf8Letter(FCode));
        } else if (b == 0) {
            bad = true;
        } else if (b < 0x80) {
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            FDue = 1;
            FCode = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            FDue = 2;
            FCode = b & 0x0F;
            if (b == 0xE0)
                FLow = 0xA0;
            else if (b == 0xED)
                FHigh = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            FDue = 3;
            FCode = b & 0x07;
            if (b == 0xF0)
                FLow = 0x90;
            else if (b == 0xF4)
                FHigh = 0x8F;
        } else {
            bad = true;
        }
        if (bad) {
            bool pending = FPendingCR;
            fail(FLine + lineEnds(ByteText{aBytes.data()}, i, pending), holdsUtf8Letters(aBytes.sliced(i + 1)),
                 b == 0 ? FMarkSize + FBytes + i + 1 : 0);
        }
    }
}

QString TImportTextDecoder::Decode(QByteArrayView aBytes)
{
    if (FMode != TMode::tmUndecided)
        return decodeBytes(aBytes);
    if (aBytes.isEmpty() || !decide(aBytes, false))
        return {};
    const QByteArray head = std::exchange(FHead, QByteArray());
    return decodeBytes(QByteArrayView(head).sliced(FMarkSize));
}

QString TImportTextDecoder::Finish()
{
    QString text;
    if (FMode == TMode::tmUndecided) {
        if (FHead.isEmpty())
            return text;
        decide({}, true);
        const QByteArray head = std::exchange(FHead, QByteArray());
        text = decodeBytes(QByteArrayView(head).sliced(FMarkSize));
    }
    // A character cut off by the end of the file.
    const bool utf16 = FMode == TMode::tmUTF16LE || FMode == TMode::tmUTF16BE;
    if (FDue > 0 || FHighSurrogate || (utf16 && FBytes % 2 != 0))
        fail(FLine);
    return text;
}

QString TImportTextDecoder::decodeBytes(QByteArrayView aBytes)
{
    if (aBytes.isEmpty())
        return {};
    if (FStart.size() < kStartBytes)
        FStart.append(aBytes.first(std::min(aBytes.size(), kStartBytes - FStart.size())));
    if (FMode == TMode::tmUTF8)
        validateUtf8(aBytes);
    else if (FMode == TMode::tmWindows1252)
        refuseUtf8In1252(aBytes);
    FBytes += aBytes.size();
    const bool hadError = FDecoder.hasError();
    QString text = FDecoder.decode(aBytes);
    // Replacement characters the decoder made, zero characters and halves of surrogate pairs.
    const bool replaced = FDecoder.hasError() && !hadError;
    const bool utf16 = FMode == TMode::tmUTF16LE || FMode == TMode::tmUTF16BE;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        bool bad = false;
        if (QChar::isHighSurrogate(c)) {
            bad = FHighSurrogate;
            FHighSurrogate = true;
        } else if (QChar::isLowSurrogate(c)) {
            bad = !FHighSurrogate;
            FHighSurrogate = false;
        } else {
            bad = FHighSurrogate || c == 0 || (c == 0xFFFD && (replaced || FMode == TMode::tmWindows1252)) ||
                  (FMode == TMode::tmWindows1252 && undefinedIn1252(c));
            FHighSurrogate = false;
        }
        if (bad) {
            bool pending = FPendingCR;
            // Where the zero character's bytes begin: a UTF-16 unit cut by the last part began a byte early.
            const qint64 before = FBytes - aBytes.size();
            const qint64 zeroAt = !utf16 ? FMarkSize + before + i + 1 : FMarkSize + before - before % 2 + 2 * i + 1;
            fail(FLine + lineEnds(CharText{text}, i, pending), false, c == 0 ? zeroAt : 0);
        }
    }
    FLine += lineEnds(CharText{text}, n, FPendingCR);
    return text;
}

QString DecodeImportText(const QByteArray& aBytes, TTextEncoding aEncoding, const QString& aFileName)
{
    TImportTextDecoder decoder(aEncoding, aFileName);
    QString text = decoder.Decode(aBytes);
    text += decoder.Finish();
    return text;
}

} // namespace qarn::import
