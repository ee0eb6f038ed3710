#include "db/backup/database_restore.h"

#include "core/exception_class_name.h"
#include "core/file_helpers.h"
#include "core/file_use_lock.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/reporter.h"
#include "db/backup/database_copies.h"
#include "db/backup/engine_process.h"
#include "db/backup/firebird_services.h"
#include "db/backup/work_file_leftovers.h"
#include "db/backup/work_file_lock.h"
#include "db/backup/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <typeinfo>

namespace qarn::db {

namespace {

// Only a plain file name may come out of an archive: no folders, no way out of the target.
QString safeEntryFileName(const QString& name)
{
    QString n = name.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.section(QLatin1Char('/'), -1);
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return QString();
    return n;
}

QString valueOfLine(const QString& comment, int from)
{
    const int cr = comment.indexOf(QLatin1Char('\r'), from);
    return comment.mid(from, cr < 0 ? -1 : cr - from).trimmed();
}

// The system's words for a file that the disk (or a quota, or a limit on file sizes) has no room for.
bool isNoRoomError(const QString& text)
{
    for (const int code : {ENOSPC, EDQUOT, EFBIG})
        if (text.contains(QString::fromLocal8Bit(std::strerror(code)), Qt::CaseInsensitive))
            return true;
    return false;
}

bool hasSuffix(const QString& name, const char* suffix)
{
    return QFileInfo(name).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

} // namespace

void ParseArchiveComment(const QString& comment, TArchiveEntryKind& kind, QString& entryName)
{
    kind = TArchiveEntryKind::aekNone;
    entryName.clear();
    int p = comment.indexOf(QLatin1String("BACKUP_FILE"));
    if (p >= 0) {
        entryName = safeEntryFileName(valueOfLine(comment, p + 12));
        kind = hasSuffix(entryName, "fdb") ? TArchiveEntryKind::aekDatabaseFile : TArchiveEntryKind::aekBackupFile;
        return;
    }
    p = comment.indexOf(QLatin1String("DB_NAME:"));
    if (p >= 0) {
        entryName = safeEntryFileName(valueOfLine(comment, p + 8));
        kind = TArchiveEntryKind::aekDatabaseFile;
    }
}

TFBRestoreData::TFBRestoreData() = default;
TFBRestoreData::~TFBRestoreData() = default;

void TFBRestoreData::showError(const QString& caption, const QString& text)
{
    if (OnShowError)
        OnShowError(caption, text);
    else
        core::reportError(caption, text);
}

bool TFBRestoreData::ExtractFromArchive(const QString& archiveFile, bool aOnlyCheckZip, QString& aErrorMsg, QString& extractedFile)
{
    aErrorMsg.clear();
    extractedFile.clear();
    try {
        ZipArchive archive(archiveFile, ZipArchive::Mode::Read);
        const QByteArray password = Password().toLatin1();
        TArchiveEntryKind kind;
        QString entry;
        ParseArchiveComment(QString::fromLatin1(archive.comment()), kind, entry);
        if (entry.isEmpty()) {
            const QStringList names = archive.entryNames();
            for (const char* ext : {"fdb", "fbk"}) {
                for (const QString& n : names)
                    if (hasSuffix(n, ext) && !safeEntryFileName(n).isEmpty()) {
                        entry = n;
                        break;
                    }
                if (!entry.isEmpty())
                    break;
            }
        }
        if (!hasSuffix(entry, "fbk") && !hasSuffix(entry, "fdb")) {
            aErrorMsg = QStringLiteral("Database not found in comprssed file.");
            return false;
        }
        if (!archive.hasEntry(entry)) {
            aErrorMsg = QStringLiteral("Backup file not found in ZIP file.  Unable to proceed.");
            return false;
        }
        const bool databaseEntry = hasSuffix(entry, "fdb");
        if (const QString why = entrySizeRefusal(archive, entry, databaseEntry, aOnlyCheckZip); !why.isEmpty()) {
            aErrorMsg = why;
            return false;
        }
        QString damage;
        switch (archive.checkEntry(entry, password, &damage)) {
        case ZipArchive::EntryState::Readable: break;
        case ZipArchive::EntryState::WrongPassword:
            // Without a password typed yet nothing was wrong: the adviser is asked for one.
            aErrorMsg = password.isEmpty() ? QStringLiteral("This backup is protected by a password: type it in \"Password\" below.")
                                           : QStringLiteral("Password is invalid. Unable to continue.");
            return false;
        case ZipArchive::EntryState::Damaged: throw EZipArchiveError(QStringLiteral("The archive is damaged: %1").arg(damage));
        }
        if (aOnlyCheckZip)
            return true;
        // Both kinds of entry are written where nobody else can reach them: a backup file into a
        // private folder, a database file under a fresh name beside the target, which it only
        // replaces once it has been checked.
        QString target;
        if (databaseEntry) {
            target = stagingNameBeside(DestFileName());
        } else {
            extractFolder_ = std::make_unique<QTemporaryDir>(core::GetTempDir() + QStringLiteral("qarn-restore-XXXXXX"));
            if (!extractFolder_->isValid())
                throw EZipArchiveError(
                    QStringLiteral("Unable to make a private folder for \"%1\": %2").arg(entry, extractFolder_->errorString()));
            extractLock_ = std::make_unique<WorkFileLock>(extractFolder_->path());
            target = extractFolder_->filePath(safeEntryFileName(entry));
        }
        if (target.isEmpty())
            throw EZipArchiveError(QStringLiteral("Unable to make a file beside \"%1\"").arg(DestFileName()));
        const bool done = archive.extract(entry, password, target, [&](double percent, bool& cancel) {
            cancel = progress(TBackupRestoreStepType::bratDecompressing, entry, percent);
        });
        if (!done) {
            cancelled_ = true;
            aErrorMsg = QStringLiteral("User cancelled restore.");
            return false;
        }
        progress(TBackupRestoreStepType::bratDecompressing, entry, 100);
        if (databaseEntry) {
            aErrorMsg = placeDatabaseFile(target);
            if (!aErrorMsg.isEmpty())
                return false;
        }
        extractedFile = databaseEntry ? DestFileName() : target;
    } catch (const core::EQARNError& e) {
        aErrorMsg = core::Format(QStringLiteral("Unable to process archive file: %s [%s]"), {e.message(), core::ExceptionClassName(e)});
    }
    if (aErrorMsg.isEmpty() && Errors().Count() > 0)
        aErrorMsg = Errors().Text().trimmed();
    return aErrorMsg.isEmpty();
}

void TFBRestoreData::RestoreDatabase(const QString& backupFile, const QString& databaseFile, QString& aErrorMsg)
{
    aErrorMsg.clear();
    serviceError_.clear();
    try {
        progress(TBackupRestoreStepType::bratRestoringDB, QString(), 101);
        // The embedded engine makes the file group-writable; it is the user's alone from its first
        // lines on. A server makes it as its own user, who must read it: it keeps the server's mode.
        const bool embedded = DBServerName().isEmpty();
        bool madePrivate = false;
        int lines = 0;
        RestoreInEngineProcess(login(!embedded), backupFile, databaseFile, [&](const QString& line) {
            if (embedded && !madePrivate)
                madePrivate = QFile::setPermissions(databaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (++lines % 10 == 0)
                progress(TBackupRestoreStepType::bratRestoringDB, line, 101);
            return true;
        });
    } catch (const core::EQARNError& e) {
        serviceError_ = e.message();
        aErrorMsg = core::Format(QStringLiteral("Exception restoring data: %s [Exception Class: %s]"),
                                 {e.message(), QStringLiteral("EServiceError")});
    }
}

QString TFBRestoreData::UncheckedText() const
{
    if (uncheckedTables_.isEmpty())
        return QString();
    return QStringLiteral("The rows of %1 %2 could not be checked against the backup: another workstation wrote to %3 while "
                          "the backup was made, so the backup holds %3 as %4 at one moment of it. Every other table was checked.")
        .arg(uncheckedTables_.size() == 1 ? QStringLiteral("the table") : QStringLiteral("the tables"),
             uncheckedTables_.join(QStringLiteral(", ")), uncheckedTables_.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"),
             uncheckedTables_.size() == 1 ? QStringLiteral("it was") : QStringLiteral("they were"));
}

QString TFBRestoreData::stagingNameBeside(const QString& target)
{
    const QFileInfo dest(target);
    if (DBServerName().isEmpty()) {
        // Renamed into place on the same file system, so beside the target, not in the temporary folder.
        stagingFolder_ = std::make_unique<QTemporaryDir>(
            dest.absoluteDir().filePath(QLatin1Char('.') + dest.completeBaseName() + QStringLiteral("_restoreXXXXXX")));
        if (!stagingFolder_->isValid())
            return QString();
        stagingLock_ = std::make_unique<WorkFileLock>(stagingFolder_->path());
        return stagingFolder_->filePath(dest.fileName());
    }
    QTemporaryFile reserve(dest.absoluteDir().filePath(dest.completeBaseName() + QStringLiteral("_restoreXXXXXX.FDB")));
    if (!reserve.open())
        return QString();
    const QString name = reserve.fileName();
    stagingLock_ = std::make_unique<WorkFileLock>(name);
    reserve.close();
    reserve.remove(); // the writer creates the file itself and never replaces one
    return name;
}

QString TFBRestoreData::moveIntoPlace(const QString& staging, bool* targetExisted)
{
    QFile::setPermissions(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner); // client personal data
    const bool keepCopies = databaseAction_ == TDatabaseRestoreAction::draBackupExisting;
    if (!keepCopies && QFileInfo::exists(DestFileName())) {
        QFile::remove(staging);
        if (targetExisted)
            *targetExisted = true;
        return QStringLiteral("Target database already exists. Unable to restore database");
    }
    // Every file stays as it was unless the restored copy takes the database's place.
    if (const QString error = ReplaceKeepingCopies(staging, DestFileName(), keepCopies, BackupCount()); !error.isEmpty()) {
        QFile::remove(staging);
        const QString text = core::Format(QStringLiteral("The restored database could not take the place of \"%s\", so nothing was "
                                                         "restored: the database in use and its older copies are as they were.\r\n\r\n%s"),
                                          {QDir::toNativeSeparators(DestFileName()), error});
        showError(QStringLiteral("Database Not Replaced"), text);
        endedWithMessage_ = true;
        return text;
    }
    return QString();
}

QString TFBRestoreData::refuseForRoom(const QString& staging, const QString& text)
{
    QFile::remove(staging);
    showError(QStringLiteral("Not Enough Disk Space"), text);
    endedWithMessage_ = true;
    return text;
}

QString TFBRestoreData::entrySizeRefusal(const ZipArchive& archive, const QString& entry, bool databaseEntry, bool aOnlyCheckZip)
{
    const qint64 declared = archive.declaredSize(entry);
    if (declared < 0)
        return QString();
    // The program's own archive records the size of the backup it packed: an entry that unpacks
    // to more is not that backup.
    const qint64 recorded = databaseEntry ? -1 : ParseBackupSizeComment(QString::fromLatin1(archive.comment()));
    QString caption, what, detail, advice;
    if (recorded >= 0 && declared > recorded) {
        caption = QStringLiteral("Backup Incomplete or Damaged");
        what = QStringLiteral("The backup is incomplete or damaged");
        detail = core::Format(QStringLiteral("The archive's backup file says it unpacks to %s, but the backup that was made held %s."),
                              {core::FormatByteSize(declared), core::FormatByteSize(recorded)});
    } else {
        const QString folder = databaseEntry ? QFileInfo(DestFileName()).absolutePath() : core::GetTempDir();
        const QStorageInfo disk(folder);
        if (!disk.isValid() || disk.bytesAvailable() < 0 || declared <= disk.bytesAvailable())
            return QString();
        caption = QStringLiteral("Not Enough Disk Space");
        what = QStringLiteral("There is not enough free space on the disk to unpack the backup");
        detail = core::Format(
            QStringLiteral("The backup file in the archive unpacks to %s, and the disk that holds \"%s\" has %s free."),
            {core::FormatByteSize(declared), QDir::toNativeSeparators(folder), core::FormatByteSize(disk.bytesAvailable())});
        advice = QStringLiteral(" Free some space on that disk, then restore again.");
    }
    // The check while the adviser chooses the archive says what is wrong; the restore also what it did.
    if (aOnlyCheckZip)
        return what + QStringLiteral(". ") + detail + advice;
    const QString text = what + QStringLiteral(", so nothing was restored: the database in use is as it was.\r\n\r\n") + detail + advice;
    showError(caption, text);
    endedWithMessage_ = true;
    return text;
}

QString TFBRestoreData::checkDatabaseFile(const QString& staging)
{
    const ServiceLogin service = login(!DBServerName().isEmpty());
    try {
        CheckDatabaseInEngineProcess(service, staging);
    } catch (const EServiceError& e) {
        return e.message();
    }
    return QString();
}

QString TFBRestoreData::refuseBackup(const QString& staging, const QString& reason)
{
    QFile::remove(staging);
    // Not a question of the password: say what is wrong and stop.
    showError(QStringLiteral("Backup Incomplete or Damaged"),
              core::Format(QStringLiteral("The backup is incomplete or damaged, so nothing was restored: the database in use is "
                                          "as it was.\r\n\r\n%s"),
                           {reason}));
    endedWithMessage_ = true;
    return reason;
}

QString TFBRestoreData::contentDifference(const QString& staging)
{
    if (expectedContent_.isEmpty())
        return QString();
    try {
        const DatabaseContent restored = ReadContentInEngineProcess(login(!DBServerName().isEmpty()), staging);
        // The backup leaves out of its record only the tables another workstation wrote
        // while it was made.
        for (const TableContent& t : restored)
            if (std::none_of(expectedContent_.cbegin(), expectedContent_.cend(), [&](const TableContent& e) { return e.table == t.table; }))
                uncheckedTables_ << t.table;
        return ContentDifference(expectedContent_, restored);
    } catch (const EServiceError& e) {
        return e.message();
    }
}

QString TFBRestoreData::placeDatabaseFile(const QString& staging)
{
    if (const QString why = checkDatabaseFile(staging); !why.isEmpty()) {
        QFile::remove(staging);
        // Not a question of the password: say what is wrong and stop.
        const QString text = core::Format(QStringLiteral("The database file in the archive cannot be used: %s"), {why});
        showError(QStringLiteral("Exception Occurred Restoring Data"), text);
        endedWithMessage_ = true;
        return text;
    }
    // The archive's record of its rows holds for a database file as for a backup file.
    if (const QString difference = contentDifference(staging); !difference.isEmpty())
        return refuseBackup(staging, difference);
    bool existed = false;
    const QString error = moveIntoPlace(staging, &existed);
    if (existed) {
        showError(QStringLiteral("Database File Exists"), QStringLiteral("Database file already exists. Unable to restore database."));
        endedWithMessage_ = true;
    }
    return error;
}

QString TFBRestoreData::restoreIntoPlace(const QString& backupFile)
{
    // Restore beside the target under a private temporary name first: the live database is
    // only set aside once a complete new one exists.
    RemoveRestoreLeftovers(DestFileName());
    const QString staging = stagingNameBeside(DestFileName());
    if (staging.isEmpty())
        return core::Format(QStringLiteral("Exception restoring data: %s [Exception Class: %s]"),
                            {QStringLiteral("Unable to make a file beside \"%1\"").arg(DestFileName()), QStringLiteral("EInOutError")});
    QString error;
    RestoreDatabase(backupFile, staging, error);
    if (!error.isEmpty() && isNoRoomError(serviceError_)) {
        refuseForRoom(staging, core::Format(QStringLiteral("There is not enough room on the disk for the restored database, so "
                                                           "nothing was restored: the database in use is as it was.\r\n\r\nFree "
                                                           "some space on the disk that holds \"%s\", then restore again.\r\n\r\n%s"),
                                            {QDir::toNativeSeparators(QFileInfo(DestFileName()).absolutePath()), serviceError_}));
        return error;
    }
    if (!error.isEmpty()) {
        refuseBackup(staging, serviceError_.isEmpty() ? error : serviceError_);
        return error;
    }
    // What the service made must be a whole client database before it takes the place of one.
    if (const QString why = checkDatabaseFile(staging); !why.isEmpty())
        return refuseBackup(staging, core::Format(QStringLiteral("The restored database cannot be used: %s"), {why}));
    // And hold every row the backup was made of, as it was.
    if (const QString difference = contentDifference(staging); !difference.isEmpty())
        return refuseBackup(staging, difference);
    return moveIntoPlace(staging);
}

bool TFBRestoreData::readExpectedContent()
{
    expectedContent_.clear();
    if (hasSuffix(SourceFileName(), "zip")) {
        try {
            const ZipArchive archive(SourceFileName(), ZipArchive::Mode::Read);
            if (ParseContentComment(QString::fromLatin1(archive.comment()), expectedContent_))
                return true;
        } catch (const EZipArchiveError&) {
            return true; // not an archive at all: the extraction says so
        }
    }
    const QString text = core::Format(
        QStringLiteral("The backup \"%s\" carries no record of the data it holds, so what it restores cannot be checked: "
                       "a damaged backup would replace the database in use with wrong or missing data, and nothing would say "
                       "so.\r\n\r\nRestore it all the same?"),
        {QFileInfo(SourceFileName()).fileName()});
    return OnConfirmUnchecked ? OnConfirmUnchecked(text)
                              : core::confirm(core::MessageKind::Warning, QStringLiteral("Backup Cannot Be Checked"), text, false);
}

void TFBRestoreData::Execute(bool aOnlyCheckZip, QString& aErrorMsg)
{
    Errors().Clear();
    aErrorMsg.clear();
    uncheckedTables_.clear();
    success_ = false;
    endedWithMessage_ = false;
    if (!QFileInfo::exists(SourceFileName())) {
        const QString text = core::Format(QStringLiteral("File \"%s\" does not exist\r\nRestore failed."), {SourceFileName()});
        if (aOnlyCheckZip)
            aErrorMsg = text;
        else
            Errors().Add(text);
        return;
    }
    if (!aOnlyCheckZip && databaseAction_ == TDatabaseRestoreAction::draRename && QFileInfo::exists(DestFileName()))
        throw core::EQARNError(QStringLiteral("Target database already exists. Unable to restore database"));

    if (!aOnlyCheckZip)
        RemoveTemporaryLeftovers(); // what restores and backups that were killed left there
    // No other copy of the program may work in the database while it is replaced: one that has it
    // open would go on in the copy set aside, and one that opened it meanwhile too.
    std::optional<core::FileReplacementLock> replacing;
    if (!aOnlyCheckZip && DBServerName().isEmpty()) {
        replacing.emplace(DestFileName());
        if (!replacing->Held()) {
            aErrorMsg = core::Format(QStringLiteral("The database \"%s\" is open in another copy of the program, which would go on "
                                                    "working in the copy set aside. Close the program there, then restore."),
                                     {QDir::toNativeSeparators(DestFileName())});
            showError(QStringLiteral("Database In Use"), aErrorMsg);
            endedWithMessage_ = true;
            return;
        }
    }
    if (!aOnlyCheckZip && !readExpectedContent()) {
        cancelled_ = true;
        endedWithMessage_ = true; // the adviser said no: nothing more to tell
        aErrorMsg = QStringLiteral("User cancelled restore.");
        return;
    }
    // The private folder of the restored copy goes with the run, whatever ends it.
    struct DropStagingFolder {
        std::unique_ptr<QTemporaryDir>& folder;
        std::unique_ptr<WorkFileLock>& lock;
        ~DropStagingFolder()
        {
            folder.reset();
            lock.reset();
        }
    } dropStaging{stagingFolder_, stagingLock_};
    for (;;) {
        Errors().Clear();
        aErrorMsg.clear();
        cancelled_ = false;
        QString workFile = SourceFileName();
        if (hasSuffix(SourceFileName(), "zip")) {
            QString extracted;
            ExtractFromArchive(SourceFileName(), aOnlyCheckZip, aErrorMsg, extracted);
            workFile = extracted;
        }
        if (aOnlyCheckZip)
            return;
        if (aErrorMsg.isEmpty()) {
            if (hasSuffix(workFile, "fbk")) {
                aErrorMsg = restoreIntoPlace(workFile);
                extractFolder_.reset(); // the extracted backup holds client data: don't leave it behind
                extractLock_.reset();
            } else if (!hasSuffix(workFile, "fdb")) {
                aErrorMsg = QStringLiteral("Source file is not a ZIP or FBK file.");
            }
        }
        if (aErrorMsg.isEmpty()) {
            success_ = !endedWithMessage_;
            return;
        }
        success_ = false;
        // A run the user stopped is over: its error is no sign of a wrong password.
        if (endedWithMessage_ || cancelled_)
            return;
        if (aErrorMsg.contains(QLatin1String("-R"), Qt::CaseInsensitive)) {
            showError(QStringLiteral("Exception Occurred Restoring Data"), aErrorMsg);
            return;
        }
        QString password = Password();
        if (!OnAskPassword || !OnAskPassword(aErrorMsg, password))
            return;
        SetPassword(password);
    }
}

} // namespace qarn::db
