// The one rule for files given to read: regular files only, refused without waiting on a pipe or
// reading a device for ever, and within the reader's limit.
#include "core/regular_file.h"

#include "core/mem_ini.h"
#include "core/reporter.h"
#include "support/qstring_printer.h"
#include "testsupport/hostile_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::core;
using namespace qarn::testsupport;

namespace {

QString readError(const QString& path, qint64 limit)
{
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(TryReadRegularFile(path, limit, QStringLiteral("plan data file"), bytes, error)) << path.toStdString();
    EXPECT_TRUE(bytes.isEmpty());
    return error;
}

TEST(RegularFile, ReadsARegularFileWithinItsLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plans.dat");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
    f.close();
    EXPECT_EQ(ReadRegularFile(path, 10, "plan data file"), "0123456789");
    const auto opened = OpenRegularFile(path, 10, "plan data file");
    EXPECT_EQ(opened->readAll(), "0123456789");

    EXPECT_EQ(readError(path, 9),
              "The plan data file \"" + path + "\" is larger than 9 bytes, the most such a file may have (it has 10 bytes).");
    EXPECT_EQ(readError(MakeFileOfSize(dir.filePath("big.dat"), 3LL * 1024 * 1024 * 1024), 64 * 1024 * 1024),
              "The plan data file \"" + dir.filePath("big.dat") +
                  "\" is larger than 64 MB, the most such a file may have (it "
                  "has 3.0 GB).");
}

// A pipe would hold open() until someone writes, a link to /dev/zero reads for ever as a file of
// size 0, and a folder reads as nothing: each is refused by what it is.
TEST(RegularFile, RefusesWhatIsNotAFileByWhatItIs)
{
    QTemporaryDir dir;
    for (const HostileFile& f : MakeHostileFiles(dir.path(), "plans.dat")) {
        const QString expected = "The plan data file \"" + f.path + "\" is " + f.kind + ", not a file.";
        EXPECT_EQ(readError(f.path, 1 << 20), expected);
        try {
            OpenRegularFile(f.path, 1 << 20, "plan data file");
            ADD_FAILURE() << f.path.toStdString();
        } catch (const EFileReadError& e) {
            EXPECT_EQ(e.message(), expected);
        }
    }
    TFileRefusal why = TFileRefusal::frNone;
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(TryReadRegularFile(dir.filePath("missing.dat"), 10, "plan data file", bytes, error, &why));
    EXPECT_EQ(why, TFileRefusal::frMissing);
    EXPECT_EQ(error, "The plan data file \"" + dir.filePath("missing.dat") + "\" does not exist.");
}

// INI and list files go by the rule too: a pipe or a device is refused with one message (a
// missing file, which many INI files may be, without one), and nothing of it is read.
TEST(RegularFile, IniFilesFollowTheRule)
{
    QTemporaryDir dir;
    CollectingReporter collected;
    setReporter(&collected);
    MemIni ini;
    EXPECT_FALSE(ini.LoadFromFile(dir.filePath("missing.ini")));
    EXPECT_TRUE(collected.messages().empty());
    for (const HostileFile& f : MakeHostileFiles(dir.path(), "reports.ini")) {
        collected.clear();
        EXPECT_FALSE(ini.LoadFromFile(f.path));
        ASSERT_EQ(collected.messages().size(), 1u) << f.path.toStdString();
        EXPECT_EQ(collected.messages()[0].text, "The INI file \"" + f.path + "\" is " + f.kind + ", not a file.");
    }
    const QString big = MakeFileOfSize(dir.filePath("big.ini"), kMaxTextListFileBytes + 1);
    collected.clear();
    EXPECT_FALSE(ini.LoadFromFile(big));
    ASSERT_EQ(collected.messages().size(), 1u);
    EXPECT_TRUE(collected.messages()[0].text.contains("is larger than 16 MB, the most such a file may have"))
        << collected.messages()[0].text.toStdString();
    setReporter(nullptr);
}

} // namespace
