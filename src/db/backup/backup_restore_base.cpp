#include "db/backup/backup_restore_base.h"

#include "core/format.h"
#include "core/program_files.h"
#include "db/backup/backup_file_series.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

namespace qarn::db {

QString LastSystemErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

TFBBackupRestore::TFBBackupRestore() = default;

bool TFBBackupRestore::progress(TBackupRestoreStepType step, const QString& text, double percent)
{
    bool cancel = false;
    if (onProgress_)
        onProgress_(this, step, text, percent, cancel);
    return cancel;
}

ServiceLogin TFBBackupRestore::login(bool remote) const
{
    ServiceLogin l;
    l.server = remote ? dbServerName_ : QString();
    l.userName = dbUserName_;
    l.password = dbPassword_;
    return l;
}

QString TFBBackupRestore::NumberedPattern(const QString& fileName)
{
    const QFileInfo info(fileName);
    QString base = info.completeBaseName();
    static const QRegularExpression trailingDigits(QStringLiteral("\\d+$"));
    base.remove(trailingDigits);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return QDir(info.path()).filePath(base + QStringLiteral("%1") + suffix);
}

void TFBBackupRestore::renameForRotation(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(from))
        throw core::EQARNError(core::Format(QStringLiteral("Unable to rename file \"%s\": Source file does not exist."), {from}));
    if (QFileInfo::exists(to))
        throw core::EQARNError(core::Format(QStringLiteral("Unable to rename file \"%s\": Target file already exists."), {to}));
    if (!core::RenameFileSafely(from, to)) {
        const QString text = core::Format(QStringLiteral("Unable to rename backup file \"%s\" to \"%s\": %s"),
                                          {from, to, LastSystemErrorText()});
        if (cancelOnError_)
            throw core::EQARNError(text);
        errors_.Add(text);
    }
}

QString TFBBackupRestore::RotateBackupFiles(QString& finalName)
{
    finalName = destFileName_;
    const QString pattern = NumberedPattern(destFileName_);
    // Copies whose extension is spelled in another case (".ZIP" beside ".zip") belong to the same series.
    const bool otherSpellings = HasCopiesSpelledOtherwise(pattern, backupCount_);
    if (!QFileInfo::exists(destFileName_) && !otherSpellings)
        return QString();
    auto copy = [&](int i) { return pattern.arg(i); };
    const auto sameFile = [](const QString& a, const QString& b) {
        return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
    };

    // A file whose own name is one of the numbered copies is moved aside first, so the
    // rotation can never delete or overwrite it.
    QString source = destFileName_;
    bool movedAside = false;
    for (int i = 1; i <= backupCount_ && !movedAside && QFileInfo::exists(source); ++i) {
        if (i > 1 && sameFile(source, copy(i))) {
            const QString aside = QFileInfo(source).absoluteFilePath() + QStringLiteral(".rotating");
            QFile::remove(aside);
            if (!QFile::rename(source, aside))
                return core::Format(QStringLiteral("Unable to rename backup file \"%s\" to \"%s\": %s"),
                                    {source, aside, LastSystemErrorText()});
            source = aside;
            movedAside = true;
        }
    }

    if (otherSpellings) {
        const QString error = FoldCopiesIntoOneSpelling(pattern, backupCount_);
        if (!error.isEmpty())
            return error;
    }
    if (!QFileInfo::exists(source))
        return QString();

    const QString oldest = copy(backupCount_);
    if (QFileInfo::exists(oldest) && !QFile::remove(oldest)) {
        const QString text = core::Format(QStringLiteral("Unable to delete backup file \"%s\". [System Message: %s]"),
                                          {oldest, LastSystemErrorText()});
        if (cancelOnError_)
            return text;
        errors_.Add(text);
    }
    try {
        for (int i = backupCount_ - 1; i >= 1; --i)
            if (QFileInfo::exists(copy(i)))
                renameForRotation(copy(i), copy(i + 1));
        finalName = copy(1);
        if (!sameFile(source, finalName))
            renameForRotation(source, finalName);
    } catch (const core::EQARNError& e) {
        return e.message();
    }
    return QString();
}

} // namespace qarn::db
