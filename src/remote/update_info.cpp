#include "remote/update_info.h"

#include "core/mem_ini.h"

#include <QRegularExpression>

namespace qarn::remote {

std::array<int, 4> VersionNumbers(const QString& aVersion)
{
    std::array<int, 4> numbers{0, 0, 0, 0};
    const QStringList parts = aVersion.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        // "15LKQ" counts as 15: the edition suffix follows the build number.
        static const QRegularExpression leadingDigits(QStringLiteral("^\\d+"));
        const QRegularExpressionMatch m = leadingDigits.match(parts[i]);
        numbers[i] = m.hasMatch() ? m.captured(0).toInt() : 0;
    }
    return numbers;
}

QString UpdateInfoFileName() { return QStringLiteral("QARN.INF"); }

TUpdateInfo TUpdateInfo::Parse(const QByteArray& aText)
{
    core::MemIni ini;
    ini.SetText(QString::fromUtf8(aText));
    const QString section = QStringLiteral("Update");
    if (!ini.SectionExists(section))
        throw EUpdateCheckError(QStringLiteral("The update information has no [Update] section."));
    TUpdateInfo info;
    info.Version = ini.ReadString(section, QStringLiteral("Version"), QString()).trimmed();
    info.File = ini.ReadString(section, QStringLiteral("File"), QString()).trimmed();
    info.SHA256 = ini.ReadString(section, QStringLiteral("SHA256"), QString()).trimmed().toLower().toLatin1();
    info.Size = ini.ReadString(section, QStringLiteral("Size"), QString()).trimmed().toLongLong();
    info.Notes = ini.ReadString(section, QStringLiteral("Notes"), QString()).replace(QLatin1String("\\n"), QLatin1String("\n"));

    static const QRegularExpression version(QStringLiteral("^\\d+(\\.\\d+){0,3}"));
    if (!version.match(info.Version).hasMatch())
        throw EUpdateCheckError(QStringLiteral("The update information gives no valid version (\"%1\").").arg(info.Version));
    if (info.File.isEmpty())
        throw EUpdateCheckError(QStringLiteral("The update information names no installer file."));
    static const QRegularExpression sha(QStringLiteral("^[0-9a-f]{64}$"));
    if (!sha.match(QString::fromLatin1(info.SHA256)).hasMatch())
        throw EUpdateCheckError(
            QStringLiteral("The update information carries no valid SHA-256 checksum for the installer, so it is not offered."));
    return info;
}

bool TUpdateInfo::IsNewerThan(const QString& aCurrentVersion) const { return VersionNumbers(Version) > VersionNumbers(aCurrentVersion); }

} // namespace qarn::remote
