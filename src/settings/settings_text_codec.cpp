#include "settings/settings_text_codec.h"

#include "core/zlib_streams.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qarn::settings {

namespace {
const char* const kAnsiCodePage = "windows-1252";
}

QString DecodeSettingsText(const QByteArray& bytes)
{
    // Past our own byte-order mark a further U+FEFF is text and must survive a re-save.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::ConvertInitialBom);
        return decoder(bytes.mid(2));
    }
    QStringDecoder ansi(kAnsiCodePage);
    if (ansi.isValid())
        return ansi(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray EncodeSettingsText(const QString& text)
{
    QStringEncoder ansi(kAnsiCodePage, QStringConverter::Flag::ConvertInvalidToNull);
    if (ansi.isValid()) {
        const QByteArray encoded = ansi(text);
        if (!ansi.hasError() && DecodeSettingsText(encoded) == text)
            return encoded;
    } else {
        bool latin1 = true;
        for (QChar c : text)
            latin1 = latin1 && c.unicode() < 256;
        if (latin1)
            return text.toLatin1();
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray CompressSettingsText(const QByteArray& data)
{
    QByteArray source = data;
    QBuffer in(&source);
    in.open(QIODevice::ReadOnly);
    QByteArray out;
    QBuffer sink(&out);
    sink.open(QIODevice::WriteOnly);
    core::CompressStream(in, sink);
    return out;
}

bool DecompressSettingsText(const QByteArray& data, QByteArray& out)
{
    out.clear();
    QByteArray source = data;
    QBuffer in(&source);
    in.open(QIODevice::ReadOnly);
    QBuffer sink(&out);
    sink.open(QIODevice::WriteOnly);
    try {
        core::DecompressStream(in, sink, MaxSettingsTextSize);
    } catch (const core::EQARNError&) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace qarn::settings
