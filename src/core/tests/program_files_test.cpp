// Program folders, safe renames, unique names, settings streams and the diagnostic logger.
#include "core/program_files.h"

#include "core/bug_report_logs.h"
#include "core/command_line.h"
#include "core/diagnostic_log.h"
#include "core/mem_ini.h"
#include "core/mem_ini_streams.h"
#include "core/program_folders.h"
#include "support/qstring_printer.h"
#include "testsupport/test_environment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qarn::core;

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ProgramFolders, ComposeUnderTheMakerFolders)
{
    // A private home so nothing is created in the real documents folder.
    QTemporaryDir home;
    qarn::testsupport::ScopedEnvironment env;
    env.Set("HOME", home.path());
    env.Unset("XDG_CONFIG_HOME");
    env.Unset("XDG_DATA_HOME");

    const QString data = GetCommonAppDataDir();
    EXPECT_EQ(data, home.path() + QStringLiteral("/.local/share/Kestrel Forge/"));
    EXPECT_EQ(GetProgramDataDir(), data + QStringLiteral("Data/"));
    EXPECT_EQ(GetMyDocumentsDir(), home.path() + QStringLiteral("/Documents/Kestrel Forge/"));
    EXPECT_EQ(GetBackupDir(), GetMyDocumentsDir() + QStringLiteral("Backup/"));
    EXPECT_EQ(GetLocalAppDataDir(), home.path() + QStringLiteral("/.config/Kestrel Forge/"));
    EXPECT_EQ(GetCommonDocumentsDir(), home.path() + QStringLiteral("/Documents/Ambleforth Solutions/Documents/"));
    EXPECT_EQ(GetSampleImportDataDir(), home.path() + QStringLiteral("/Documents/Ambleforth Solutions/Sample Import Data/"));
    EXPECT_FALSE(QDir(GetProgramDataDir()).exists()); // composing creates nothing
    EXPECT_TRUE(QDir(GetScriptErrorsDir()).exists());
}

TEST(ProgramFiles, VersionText)
{
    EXPECT_EQ(FormatAppVersionText(7, 2, 0, 15), QStringLiteral("7.2.0.15LKQ"));
    EXPECT_TRUE(GetAppVersionText().endsWith(QStringLiteral("LKQ")));
    EXPECT_TRUE(GetExeFileName().endsWith(QStringLiteral("qarn_core_tests")));
}

TEST(ProgramFiles, RenameWithinAndAcrossFolders)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkdir(QStringLiteral("other"));
    const QString a = tmp.filePath(QStringLiteral("a.txt"));
    writeFile(a, "one");
    EXPECT_TRUE(RenameFileSafely(a, tmp.filePath(QStringLiteral("b.txt"))));
    EXPECT_EQ(readFile(tmp.filePath(QStringLiteral("b.txt"))), QByteArray("one"));

    const QString target = tmp.filePath(QStringLiteral("other/c.txt"));
    EXPECT_TRUE(RenameFileSafely(tmp.filePath(QStringLiteral("b.txt")), target));
    EXPECT_EQ(readFile(target), QByteArray("one"));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("other/b.txt"))));

    // A failed last move keeps the file where it was instead of deleting the only copy.
    writeFile(a, "two");
    EXPECT_FALSE(RenameFileSafely(a, target));
    EXPECT_EQ(readFile(a), QByteArray("two"));
    EXPECT_EQ(readFile(target), QByteArray("one"));
}

TEST(ProgramFiles, RenameRefusesAReadOnlyIntermediate)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkdir(QStringLiteral("other"));
    const QString a = tmp.filePath(QStringLiteral("a.txt"));
    writeFile(a, "one");
    const QString blocker = tmp.filePath(QStringLiteral("other/a.txt"));
    writeFile(blocker, "blocker");
    QFile::setPermissions(blocker, QFileDevice::ReadOwner);
    try {
        RenameFileSafely(a, tmp.filePath(QStringLiteral("other/z.txt")));
        FAIL() << "expected EFileRenameError";
    } catch (const EFileRenameError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("unable to delete ") + blocker + QStringLiteral(", Last error:")))
            << e.message().toStdString();
    }
    EXPECT_EQ(readFile(a), QByteArray("one"));
    QFile::setPermissions(blocker, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A private file moved to another file system (a tmpfs temporary folder) stays private: the
// move is a copy there, and a copy takes the default mode.
TEST(ProgramFiles, RenameAcrossFileSystemsKeepsThePermissions)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/qarn-test-XXXXXX"));
    QTemporaryDir disk;
    if (!shm.isValid() || !disk.isValid())
        GTEST_SKIP() << "no tmpfs folder";
    const QString from = shm.filePath(QStringLiteral("backup.zip"));
    QFile f(from);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("client data");
    f.close();
    const auto priv = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(from, priv));
    for (const char* name : {"backup.zip", "QARN Backup.zip"}) {
        const QString to = disk.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(RenameFileSafely(from, to)) << name;
        EXPECT_EQ(QFile::permissions(to) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), priv) << name;
        ASSERT_TRUE(RenameFileSafely(to, from));
    }
}

TEST(ProgramFiles, UniqueNamesAndResolvedPaths)
{
    QTemporaryDir tmp;
    writeFile(tmp.filePath(QStringLiteral("Report1.PDF")), "x");
    writeFile(tmp.filePath(QStringLiteral("Report2.PDF")), "x");
    EXPECT_EQ(UniqueFileName(tmp.path() + QStringLiteral("/Report%d.PDF")), tmp.filePath(QStringLiteral("Report3.PDF")));
    EXPECT_EQ(ResolveShellPath(tmp.filePath(QStringLiteral("Report1.PDF"))), tmp.filePath(QStringLiteral("Report1.PDF")));
    EXPECT_EQ(ResolveShellPath(tmp.filePath(QStringLiteral("missing.PDF"))), QString());
    EXPECT_FALSE(OpenFolderAndSelect(tmp.filePath(QStringLiteral("no/such/file.txt"))));
}

TEST(MemIniStreams, RoundTripAndEraseBySubstring)
{
    MemIni ini;
    ini.WriteString(QStringLiteral("Grid Layout 1"), QStringLiteral("A"), QStringLiteral("1"));
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("B"), QStringLiteral("Año"));
    ini.WriteString(QStringLiteral("Grid Layout 2"), QStringLiteral("C"), QStringLiteral("3"));
    ini.WriteString(QStringLiteral("grid layout 3"), QStringLiteral("D"), QStringLiteral("4"));

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("junk");
    SaveMemIniToStream(ini, buffer);
    MemIni copy;
    buffer.seek(4);
    LoadMemIniFromMemStream(buffer, copy);
    EXPECT_EQ(copy.ReadString(QStringLiteral("Main"), QStringLiteral("B"), QString()), QStringLiteral("Año"));

    QBuffer whole;
    whole.open(QIODevice::ReadWrite);
    SaveMemIniToStream(ini, whole);
    MemIni reread;
    LoadMemIniFromStream(reread, whole); // rewinds itself
    EXPECT_EQ(reread.GetText(), ini.GetText());

    EraseIniSectionsContaining(reread, QStringLiteral("Grid Layout"));
    EXPECT_EQ(reread.ReadSections(), (QStringList{QStringLiteral("Main"), QStringLiteral("grid layout 3")}));
}

TEST(DiagnosticLog, CategoriesAreRestoredAndTheFlagGates)
{
    auto& logger = DiagnosticLogger::instance();
    std::vector<std::pair<QString, QString>> sent;
    logger.setHook([&](const DiagnosticCategory& c, const QString& m) { sent.emplace_back(c.name, m); });
    DefaultDiagnosticDestination().logFileActive = false;
    logger.setCategory({QStringLiteral("Base"), 1});

    SetCmdLineParams({});
    InitCodeSiteFromCmdLine();
    DebugMessage(QStringLiteral("Script"), 2, QStringLiteral("ignored"));
    EXPECT_TRUE(sent.empty());

    SetCmdLineParams({QStringLiteral("/cs")});
    InitCodeSiteFromCmdLine();
    EXPECT_TRUE(CodeSiteLoggingOn());
    DebugMessage(QStringLiteral("Script"), 2, QStringLiteral("hello"));
    TaxDebugMessage(QStringLiteral("Tax"), 3, QStringLiteral("Bracket"), QStringLiteral("12"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_pair(QStringLiteral("Script"), QStringLiteral("hello")));
    EXPECT_EQ(sent[1], std::make_pair(QStringLiteral("Tax"), QStringLiteral("Bracket = 12")));
    EXPECT_EQ(logger.category().name, QStringLiteral("Base"));
    EXPECT_EQ(logger.category().colour, 1u);

    TDiagnosticDestination d{true, false, QStringLiteral("/var/log"), QStringLiteral("x.csl")};
    EXPECT_EQ(CodeSiteDestinationText(d), QStringLiteral("Viewer: True; Log File: False [File: /var/log/x.csl]"));

    logger.setHook(nullptr);
    logger.setEnabled(false);
    SetCmdLineParams({});
}

// The diagnostic log holds clients' pay and the diagnostics list may too: both are the user's
// alone (0600 in 0700 folders), as bug reports are, even under a permissive umask and over a file
// an older version left readable.
TEST(DiagnosticLog, TheLogAndTheDiagnosticsFileAreTheUsersAlone)
{
    const mode_t savedMask = ::umask(0002);
    QTemporaryDir dir;
    auto& logger = DiagnosticLogger::instance();
    TDiagnosticDestination& d = DefaultDiagnosticDestination();
    const TDiagnosticDestination saved = d;
    d.logFileActive = true;
    // The log folder below a settings folder not made yet: both are made the user's alone.
    d.logFilePath = dir.filePath("Settings/Logs/");
    d.logFileName = QStringLiteral("QARN.csl");
    logger.setEnabled(true);
    logger.send(QStringLiteral("Income history $8,765.00"));
    logger.setEnabled(false);
    const auto mode = [](const QString& path) { return QFileInfo(path).permissions(); };
    constexpr auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    constexpr auto privateFolder = privateFile | QFileDevice::ExeOwner | QFileDevice::ExeUser;
    EXPECT_EQ(mode(dir.filePath("Settings/Logs/QARN.csl")), privateFile);
    EXPECT_EQ(mode(dir.filePath("Settings/Logs")), privateFolder);
    EXPECT_EQ(mode(dir.filePath("Settings")), privateFolder);
    d = saved;

    const QString diagnostics = QDir(GetLocalAppDataDir()).filePath(QStringLiteral("Diagnostics/Diagnostic.txt"));
    QDir().mkpath(QFileInfo(diagnostics).path());
    QFile old(diagnostics);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QFile::setPermissions(diagnostics, privateFile | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    DiagnosticList().Add(QStringLiteral("Client pay 8,765.00"));
    EXPECT_EQ(SaveDiagnosticFile(), diagnostics);
    EXPECT_EQ(mode(diagnostics), privateFile);
    EXPECT_EQ(mode(QFileInfo(diagnostics).path()), privateFolder);
    DiagnosticList().Clear();
    ::umask(savedMask);
}
