// Settings text between memory INI documents and streams.
#include "core/mem_ini_streams.h"

#include "core/mem_ini.h"

#include <QIODevice>

namespace qarn::core {

namespace {

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromLatin1(bytes);
}

} // namespace

void LoadMemIniFromStream(MemIni& ini, QIODevice& stream)
{
    if (!stream.isSequential())
        stream.seek(0);
    ini.SetText(decode(stream.readAll()));
}

void LoadMemIniFromMemStream(QIODevice& stream, MemIni& ini) { ini.SetText(decode(stream.readAll())); }

void SaveMemIniToStream(const MemIni& ini, QIODevice& stream) { stream.write(ini.GetText().toLatin1()); }

void EraseIniSectionsContaining(MemIni& ini, const QString& text)
{
    const QStringList sections = ini.ReadSections();
    for (qsizetype i = sections.size() - 1; i >= 0; --i)
        if (sections[i].contains(text, Qt::CaseSensitive))
            ini.EraseSection(sections[i]);
}

} // namespace qarn::core
