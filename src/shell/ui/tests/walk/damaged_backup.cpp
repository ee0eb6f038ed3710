#include "damaged_backup.h"

#include "core/reporter.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "db/backup/zip_archive.h"
#include "settings/ini_file_config.h"
#include "testsupport/answering_reporter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qarn::shell::walk {

QString MakeDamagedBackup(const QString& aDatabase, const QString& aFolder, QString* aWhy)
{
    const auto failed = [aWhy](const QString& why) {
        if (aWhy)
            *aWhy = why;
        return QString();
    };
    QDir().mkpath(aFolder);
    QString good;
    {
        // The backup's own words ("backed up to") go nowhere; the walk's are back afterwards.
        testsupport::AnsweringReporter quiet;
        core::Reporter& before = core::reporter();
        core::setReporter(&quiet);
        const bool told = settings::INIFileConfig().ShowAutoBackedupMsg();
        settings::INIFileConfig().SetShowAutoBackedupMsg(false);
        db::TfrmBackupData backup;
        backup.SourceDatabase = aDatabase;
        backup.Names()->setCurrentText(QDir(aFolder).filePath(QStringLiteral("Whole")));
        const QString error = backup.DoBackup();
        settings::INIFileConfig().SetShowAutoBackedupMsg(told);
        core::setReporter(&before);
        if (!error.isEmpty())
            return failed(QStringLiteral("the backup failed: ") + error);
        good = backup.LastArchive();
    }
    const QString damaged = QDir(aFolder).filePath(QStringLiteral("Damaged.zip"));
    const db::ZipArchive archive(good, db::ZipArchive::Mode::Read);
    const QString entry = archive.entryNames().value(0);
    const QString work = QDir(aFolder).filePath(QStringLiteral("unpacked"));
    const QString fbk = QDir(work).filePath(entry);
    QDir().mkpath(QFileInfo(fbk).path());
    if (!archive.extract(entry, {}, fbk, nullptr))
        return failed(QStringLiteral("the backup could not be unpacked"));
    QFile file(fbk);
    if (!file.open(QIODevice::ReadWrite) || file.size() < 3 * 4096)
        return failed(QStringLiteral("the unpacked backup is too small"));
    file.seek(file.size() / 2);
    file.write(QByteArray(4096, '\0'));
    file.close();
    db::ZipArchive packed(damaged, db::ZipArchive::Mode::Create);
    packed.addFile(fbk, entry, {});
    packed.setComment(archive.comment());
    const bool closed = packed.close(nullptr);
    QDir(work).removeRecursively();
    return closed ? damaged : failed(QStringLiteral("the damaged backup could not be packed"));
}

} // namespace qarn::shell::walk
