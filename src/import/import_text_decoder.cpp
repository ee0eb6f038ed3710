#include "import/import_text_decoder.h"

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
    case TMode::tmUndecided: return FChosen == TTextEncoding::teWindows1252 ? QStringLiteral("Windows (1252)") : QStringLiteral("UTF-8");
    case TMode::tmUTF8: break;
    }
    return QStringLiteral("UTF-8");
}

void TImportTextDecoder::fail(int aLine) const
{
    const QString where = FFileName.isEmpty() ? QStringLiteral("Line %1").arg(aLine)
                                              : QStringLiteral("Line %1 of \"%2\"").arg(aLine).arg(FFileName);
    QString what = QStringLiteral("%1 is not %2 text.").arg(where, EncodingName());
    if (FMode == TMode::tmUTF16LE || FMode == TMode::tmUTF16BE)
        what += QStringLiteral(" The file begins with the mark of a UTF-16 file but does not hold UTF-16 text after it.");
    else
        what += QStringLiteral(" Choose the encoding the file was saved in under Encoding (Windows (1252) for most files "
                               "from older Windows programs) and read it again.");
    throw EImportEncodingError(what, aLine);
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
        FMode = FChosen == TTextEncoding::teWindows1252 ? TMode::tmWindows1252 : TMode::tmUTF8;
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
        } else if (b == 0) {
            bad = true;
        } else if (b < 0x80) {
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            FDue = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            FDue = 2;
            if (b == 0xE0)
                FLow = 0xA0;
            else if (b == 0xED)
                FHigh = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            FDue = 3;
            if (b == 0xF0)
                FLow = 0x90;
            else if (b == 0xF4)
                FHigh = 0x8F;
        } else {
            bad = true;
        }
        if (bad) {
            bool pending = FPendingCR;
            fail(FLine + lineEnds(ByteText{aBytes.data()}, i, pending));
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
    if (FMode == TMode::tmUTF8)
        validateUtf8(aBytes);
    FBytes += aBytes.size();
    const bool hadError = FDecoder.hasError();
    QString text = FDecoder.decode(aBytes);
    // Replacement characters the decoder made, zero characters and halves of surrogate pairs.
    const bool replaced = FDecoder.hasError() && !hadError;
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
            fail(FLine + lineEnds(CharText{text}, i, pending));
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
