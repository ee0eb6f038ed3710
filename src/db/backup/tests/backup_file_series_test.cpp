// One series of numbered backup copies whatever the case of their extension: copies spelled
// ".ZIP" beside ".zip" are renumbered newest first in one spelling before the rotation.
#include "db/backup/backup_file_series.h"

#include "db/backup/database_backup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

namespace qarn::db {
namespace {

struct OnDisk {
    const char* name;
    int ageInDays; // how long ago the copy was written
};

struct RotationCase {
    const char* what;
    std::vector<OnDisk> before;
    const char* dest;
    std::map<QString, QString> after; // every file left in the folder -> the name it had before
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.what; }

class BackupFileSeries : public ::testing::TestWithParam<RotationCase> {
protected:
    void write(const OnDisk& f)
    {
        QFile file(dir.filePath(QString::fromUtf8(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.name);
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addDays(-f.ageInDays), QFileDevice::FileModificationTime);
    }
    std::map<QString, QString> contents() const
    {
        std::map<QString, QString> files;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[name] = QString::fromUtf8(file.readAll());
        }
        return files;
    }
    QTemporaryDir dir;
};

TEST_P(BackupFileSeries, RotatesEveryCopyWhateverTheCaseOfItsExtension)
{
    const RotationCase& c = GetParam();
    for (const OnDisk& f : c.before)
        write(f);
    TFBBackupData backup;
    backup.SetDestFileName(dir.filePath(QString::fromUtf8(c.dest)));
    QString final;
    EXPECT_EQ(backup.RotateBackupFiles(final), QString());
    EXPECT_EQ(backup.Errors().Count(), 0);
    EXPECT_EQ(contents(), c.after);
}

std::vector<OnDisk> tenAndThreeNewer()
{
    std::vector<OnDisk> files;
    static const char* zip[] = {"B1.zip", "B2.zip", "B3.zip", "B4.zip", "B5.zip", "B6.zip", "B7.zip", "B8.zip", "B9.zip", "B10.zip"};
    for (int i = 0; i < 10; ++i)
        files.push_back({zip[i], 10 + i});
    files.push_back({"B1.ZIP", 1});
    files.push_back({"B2.ZIP", 2});
    files.push_back({"B3.ZIP", 3});
    return files;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupFileSeries,
    ::testing::Values(
        RotationCase{"OnlyTheOtherSpelling", {{"B1.ZIP", 1}, {"B2.ZIP", 2}}, "B1.zip", {{"B2.zip", "B1.ZIP"}, {"B3.zip", "B2.ZIP"}}},
        RotationCase{"TwoSeriesMergedByAge",
                     {{"B1.zip", 3}, {"B2.zip", 5}, {"B1.ZIP", 1}, {"B2.ZIP", 4}},
                     "B1.zip",
                     {{"B2.zip", "B1.ZIP"}, {"B3.zip", "B1.zip"}, {"B4.zip", "B2.ZIP"}, {"B5.zip", "B2.zip"}}},
        RotationCase{"EachSpellingKeepsTheOrderOfItsNumbers",
                     {{"B1.zip", 5}, {"B2.zip", 1}, {"B1.ZIP", 3}},
                     "B1.zip",
                     {{"B2.zip", "B1.ZIP"}, {"B3.zip", "B1.zip"}, {"B4.zip", "B2.zip"}}},
        RotationCase{"AtMostTenKept",
                     tenAndThreeNewer(),
                     "B1.zip",
                     {{"B2.zip", "B1.ZIP"},
                      {"B3.zip", "B2.ZIP"},
                      {"B4.zip", "B3.ZIP"},
                      {"B5.zip", "B1.zip"},
                      {"B6.zip", "B2.zip"},
                      {"B7.zip", "B3.zip"},
                      {"B8.zip", "B4.zip"},
                      {"B9.zip", "B5.zip"},
                      {"B10.zip", "B6.zip"}}},
        RotationCase{"OneSpellingKeepsItsGaps",
                     {{"B1.zip", 1}, {"B3.zip", 3}, {"Other1.ZIP", 2}},
                     "B1.zip",
                     {{"B2.zip", "B1.zip"}, {"B4.zip", "B3.zip"}, {"Other1.ZIP", "Other1.ZIP"}}},
        RotationCase{"AReplacedDatabaseJoinsItsCopies",
                     {{"Live.FDB", 0}, {"Live1.fdb", 5}},
                     "Live.FDB",
                     {{"Live1.FDB", "Live.FDB"}, {"Live2.FDB", "Live1.fdb"}}}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.what); });

TEST(BackupArchiveName, OneSpellingForEveryBackup)
{
    EXPECT_EQ(BackupArchiveName(QStringLiteral("/b"), 1), QStringLiteral("/b/QARN Backup1.zip"));
    EXPECT_EQ(BackupArchiveName(QStringLiteral("/b/"), 0), QStringLiteral("/b/QARN Backup.zip"));
}

} // namespace
} // namespace qarn::db
