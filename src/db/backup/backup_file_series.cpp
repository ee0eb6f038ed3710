#include "db/backup/backup_file_series.h"

#include "core/format.h"
#include "core/program_folders.h"
#include "db/backup/backup_restore_base.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace qarn::db {

namespace {

const QString kArchiveBaseName = QStringLiteral("QARN Backup");

struct Copy {
    QString name; // as spelled on disk
    int number = 0;
    QDateTime modified;
};

// The pattern's folder, the name before its number and the extension after it.
struct SeriesName {
    QString folder;
    QString base;
    QString ext;
    explicit SeriesName(const QString& pattern)
    {
        const QFileInfo info(pattern);
        folder = info.path();
        const QString name = info.fileName();
        const qsizetype at = name.indexOf(QStringLiteral("%1"));
        base = name.left(at);
        ext = name.mid(at + 2);
    }
};

// Copies 1 to count, with the extension in any case; a number is written without leading zeros.
std::vector<Copy> copiesOf(const SeriesName& series, int count)
{
    std::vector<Copy> copies;
    if (series.ext.isEmpty())
        return copies;
    const QDir dir(series.folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.startsWith(series.base) || name.size() <= series.base.size() + series.ext.size())
            continue;
        if (name.right(series.ext.size()).compare(series.ext, Qt::CaseInsensitive) != 0)
            continue;
        const QString digits = name.mid(series.base.size(), name.size() - series.base.size() - series.ext.size());
        bool ok = false;
        const int number = digits.toInt(&ok);
        if (!ok || number < 1 || number > count || digits != QString::number(number))
            continue;
        copies.push_back({name, number, QFileInfo(dir.filePath(name)).lastModified()});
    }
    return copies;
}

// Each spelling is a series of its own, already in order by its numbers (a copied folder can
// have lost the times); the series are merged by the time their copies were written.
std::vector<Copy> mergedNewestFirst(std::vector<Copy> copies, const QString& ownExt)
{
    const auto own = [&](const Copy& c) { return c.name.endsWith(ownExt); };
    const auto spelling = [&](const Copy& c) { return c.name.right(ownExt.size()); };
    std::sort(copies.begin(), copies.end(),
              [&](const Copy& a, const Copy& b) { return spelling(a) != spelling(b) ? spelling(a) < spelling(b) : a.number < b.number; });
    std::vector<std::vector<Copy>> series;
    for (const Copy& c : copies) {
        if (series.empty() || spelling(series.back().front()) != spelling(c))
            series.emplace_back();
        series.back().push_back(c);
    }
    std::vector<size_t> next(series.size(), 0);
    std::vector<Copy> merged;
    while (merged.size() < copies.size()) {
        int best = -1;
        for (size_t s = 0; s < series.size(); ++s) {
            if (next[s] >= series[s].size())
                continue;
            const Copy& c = series[s][next[s]];
            if (best < 0)
                best = static_cast<int>(s);
            const Copy& b = series[best][next[best]];
            if (c.modified > b.modified || (c.modified == b.modified && own(c) && !own(b)))
                best = static_cast<int>(s);
        }
        merged.push_back(series[best][next[best]++]);
    }
    return merged;
}

} // namespace

QString BackupArchiveExtension() { return QStringLiteral(".zip"); }

QString BackupArchiveName(const QString& aFolder, int aNumber)
{
    return core::IncludeTrailingPathDelimiter(aFolder) + kArchiveBaseName + (aNumber > 0 ? QString::number(aNumber) : QString()) +
           BackupArchiveExtension();
}

bool HasCopiesSpelledOtherwise(const QString& aPattern, int aCount)
{
    const SeriesName series(aPattern);
    const std::vector<Copy> copies = copiesOf(series, aCount);
    return std::any_of(copies.begin(), copies.end(), [&](const Copy& c) { return !c.name.endsWith(series.ext); });
}

QString FoldCopiesIntoOneSpelling(const QString& aPattern, int aCount)
{
    const SeriesName series(aPattern);
    const std::vector<Copy> copies = mergedNewestFirst(copiesOf(series, aCount), series.ext);
    const QDir dir(series.folder);
    // Every copy moves to a name of its own first, so no renumbered copy can meet one not yet moved.
    std::vector<QString> aside;
    for (const Copy& c : copies) {
        QString temp = dir.filePath(c.name + QStringLiteral(".folding"));
        for (int i = 2; QFileInfo::exists(temp); ++i)
            temp = dir.filePath(c.name + QStringLiteral(".folding") + QString::number(i));
        if (!QFile::rename(dir.filePath(c.name), temp)) {
            const QString text = core::Format(QStringLiteral("Unable to rename backup file \"%s\" to \"%s\": %s"),
                                              {dir.filePath(c.name), temp, LastSystemErrorText()});
            for (size_t i = 0; i < aside.size(); ++i)
                QFile::rename(aside[i], dir.filePath(copies[i].name));
            return text;
        }
        aside.push_back(temp);
    }
    for (size_t i = 0; i < aside.size(); ++i) {
        if (static_cast<int>(i) >= aCount) {
            if (!QFile::remove(aside[i]))
                return core::Format(QStringLiteral("Unable to delete backup file \"%s\". [System Message: %s]"),
                                    {aside[i], LastSystemErrorText()});
            continue;
        }
        const QString target = aPattern.arg(static_cast<int>(i) + 1);
        if (!QFile::rename(aside[i], target))
            return core::Format(QStringLiteral("Unable to rename backup file \"%s\" to \"%s\": %s"),
                                {aside[i], target, LastSystemErrorText()});
    }
    return QString();
}

} // namespace qarn::db
