// The file-backed registry stand-in: typed values, keys, persistence, the read-only machine store
// and the INI-style access with its string lists.
#include "core/reporter.h"
#include "platform/registry/registry_ini_file.h"
#include "testsupport/hostile_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <sstream>

using namespace qarn::platform;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        SetRegistryFolders(tmp_.filePath("user"), tmp_.filePath("machine"));
    }
    void TearDown() override { SetRegistryFolders(QString(), QString()); }
    // Forces the stores to be read again from their files.
    void reopen()
    {
        SetRegistryFolders(tmp_.filePath("elsewhere"), tmp_.filePath("elsewhere2"));
        TRegistry(RegRoot::CurrentUser).KeyExists("x");
        TRegistry(RegRoot::LocalMachine).KeyExists("x");
        SetRegistryFolders(tmp_.filePath("user"), tmp_.filePath("machine"));
    }
    QTemporaryDir tmp_;
};

TEST_F(RegistryTest, TypedValuesSurviveTheFile)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kProgramRegistryKey + "\\Database", true));
        reg.WriteString("Text", "line one\r\nline two 50% a=b ü");
        reg.WriteInteger("Number", -42);
        reg.WriteBool("Flag", true);
        reg.WriteBinaryData("Blob", QByteArray("\x00\x01\xff", 3));
        reg.WriteFloat("When", 45123.75);
        reg.WriteString("odd=name ", "x");
        reg.WriteString("", "default value");
    }
    reopen();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\software\\KESTREL FORGE, INC.\\database", false));
    EXPECT_EQ(reg.ReadString("text"), "line one\r\nline two 50% a=b ü");
    EXPECT_EQ(reg.ReadInteger("Number"), -42);
    EXPECT_TRUE(reg.ReadBool("Flag"));
    EXPECT_EQ(reg.ReadBinaryData("Blob"), QByteArray("\x00\x01\xff", 3));
    EXPECT_DOUBLE_EQ(reg.ReadFloat("When"), 45123.75);
    EXPECT_EQ(reg.ReadString("odd=name "), "x");
    EXPECT_EQ(reg.ReadString(""), "default value");
    EXPECT_EQ(reg.GetDataType("Number"), RegDataType::rdInteger);
    EXPECT_EQ(reg.GetValueNames(), (QStringList{"Text", "Number", "Flag", "Blob", "When", "odd=name ", ""}));
    EXPECT_EQ(reg.ReadString("missing"), "");
    EXPECT_THROW(reg.ReadInteger("missing"), ERegistryException);
    EXPECT_THROW(reg.ReadInteger("Text"), ERegistryException);
}

// A hand-edited or crafted file: a key path of 100,000 levels is skipped (it once took 8 GB), and
// values of another type than the reader wants read as the reader's default.
TEST_F(RegistryTest, AHostileFileNeitherStopsNorFloodsTheProgram)
{
    QString deep = QStringLiteral("Software");
    deep.reserve(100000 * 2);
    for (int i = 0; i < 100000; ++i)
        deep += QStringLiteral("\\k");
    QDir().mkpath(tmp_.filePath("user"));
    QFile f(RegistryFile(RegRoot::CurrentUser));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("[" + deep +
             "]\nA=sz:x\n\n[Software\\Look]\nSkinName=hex:zzzz\nWhen=sz:soon\nSize=sz:big\n"
             "Style=dword:zzzz\n")
                .toUtf8());
    f.close();
    std::ostringstream logged;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
    spdlog::default_logger()->sinks().push_back(sink);
    reopen();
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists("\\Software\\k"));
    ASSERT_TRUE(reg.OpenKey("\\Software\\Look", false));
    EXPECT_EQ(reg.ReadStringDef("SkinName", "Default"), "Default");
    EXPECT_EQ(reg.ReadIntegerDef("Size", 7), 7);
    EXPECT_EQ(reg.ReadStringDef("Missing", "Other"), "Other");
    EXPECT_EQ(reg.ReadIntegerDef("Style", 5), 5) << "a value that cannot be read at all";
    spdlog::default_logger()->sinks().pop_back();
    EXPECT_NE(logged.str().find("Software\\Look\\Style in "), std::string::npos) << logged.str();
    TRegistryIniFile ini(RegRoot::CurrentUser, "Software", true);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Look", "When", 2.5), 2.5);
    EXPECT_EQ(ini.ReadString("Look", "SkinName", "Default"), "Default");
}

TEST_F(RegistryTest, KeysNestAndDeleteWithTheirSubKeys)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\A\\B\\C", true));
    reg.WriteInteger("v", 1);
    ASSERT_TRUE(reg.OpenKey("\\A\\D", true));
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists("a\\b"));
    ASSERT_TRUE(reg.OpenKey("A", false));
    EXPECT_EQ(reg.GetKeyNames(), (QStringList{"B", "D"}));
    EXPECT_TRUE(reg.DeleteKey("B"));
    EXPECT_FALSE(reg.KeyExists("B\\C"));
    EXPECT_EQ(reg.GetKeyNames(), QStringList{"D"});
    EXPECT_FALSE(reg.OpenKey("Missing", false));
    EXPECT_EQ(reg.CurrentPath(), "A");
    reg.WriteString("Gone", "1");
    EXPECT_TRUE(reg.DeleteValue("gone"));
    EXPECT_FALSE(reg.ValueExists("Gone"));
}

TEST_F(RegistryTest, MachineStoreIsReadOnly)
{
    {
        TRegistry user;
        ASSERT_TRUE(user.OpenKey("\\Software\\Kestrel Forge, Inc.", true));
        user.WriteString("Seed", "from the administrator");
    }
    QDir().mkpath(tmp_.filePath("machine"));
    ASSERT_TRUE(QFile::copy(RegistryFile(RegRoot::CurrentUser), RegistryFile(RegRoot::LocalMachine)));
    TRegistry machine(RegRoot::LocalMachine, false);
    EXPECT_TRUE(machine.ReadOnly());
    EXPECT_FALSE(machine.OpenKey("\\Software\\New", true));
    ASSERT_TRUE(machine.OpenKey("\\Software\\Kestrel Forge, Inc.", false));
    EXPECT_EQ(machine.ReadString("Seed"), "from the administrator");
    EXPECT_THROW(machine.WriteString("Seed", "x"), ERegistryException);
    EXPECT_THROW(machine.DeleteValue("Seed"), ERegistryException);

    TRegistryIniFile ini(RegRoot::LocalMachine, kProgramRegistryKey, true);
    EXPECT_EQ(ini.ReadString("", "Seed", "none"), "from the administrator");
    EXPECT_THROW(ini.WriteString("Database", "X", "1"), ERegistryException);
}

TEST_F(RegistryTest, IniStyleSectionsAndLists)
{
    TRegistryIniFile ini(RegRoot::CurrentUser, kProgramRegistryKey, false);
    ini.WriteInteger("Database", "LastConnection", 1);
    ini.WriteBool("Database", "PersistLogin", true);
    EXPECT_EQ(ini.RegIniFile().CurrentPath(), "Software\\Kestrel Forge, Inc.");
    EXPECT_EQ(ini.ReadString("Database", "LastConnection", ""), "1");
    EXPECT_EQ(ini.ReadInteger("Database", "LastConnection", 0), 1);
    EXPECT_TRUE(ini.ReadBool("Database", "PersistLogin", false));
    EXPECT_EQ(ini.ReadInteger("Database", "Missing", 7), 7);
    ini.WriteString("Database", "Junk", "abc");
    EXPECT_EQ(ini.ReadInteger("Database", "Junk", 3), 3);
    ini.RegIniFile().WriteInteger("Direct", 5); // an integer value written directly
    EXPECT_EQ(ini.ReadInteger("", "Direct", 0), 5);

    WriteStringsToRegSection(ini, "BackupFiles", {"a.zip", "", "b.zip"});
    EXPECT_EQ(ReadStringsFromRegSection(ini, "BackupFiles"), (QStringList{"a.zip", "b.zip"}));
    WriteStringsToRegSection(ini, "BackupFiles", {"c.zip"});
    EXPECT_EQ(ini.ReadSection("BackupFiles"), (QStringList{"Count", "Item0"}));
    EXPECT_TRUE(ini.SectionExists("backupfiles"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"BackupFiles", "Database"}));
    ini.EraseSection("BackupFiles");
    EXPECT_FALSE(ini.SectionExists("BackupFiles"));
    ini.DeleteKey("Database", "Junk");
    EXPECT_FALSE(ini.ValueExists("Database", "Junk"));

    ini.WriteFloat("", "LastBackupDate", 44000.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("", "LastBackupDate", 0), 44000.5);
    ini.WriteString("", "Bad", "text");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("", "Bad", 3), 3); // another type reads as the default
}

} // namespace

namespace {

TEST_F(RegistryTest, WritesThroughAnIniObjectReachTheFileWhenItGoes)
{
    {
        TRegistryIniFile ini(RegRoot::CurrentUser, kProgramRegistryKey, false);
        ini.WriteString("Database", "A", "1");
        ini.WriteString("Database", "B", "2");
        EXPECT_EQ(ini.ReadString("Database", "A", ""), "1");
        EXPECT_FALSE(QFile::exists(RegistryFile(RegRoot::CurrentUser)));
    }
    ASSERT_TRUE(QFile::exists(RegistryFile(RegRoot::CurrentUser)));
    reopen();
    TRegistryIniFile again(RegRoot::CurrentUser, kProgramRegistryKey, true);
    EXPECT_EQ(again.ReadString("Database", "B", ""), "2");
}

} // namespace

namespace {

// A settings file that is a pipe (which held the start for ever in open()), a link to a device,
// a folder (where settings were silently never saved) or one too large to be settings: nothing
// waits or reads without end, the settings read as their defaults, the file stays as it is, and
// the first write says once that settings are not saved.
TEST_F(RegistryTest, ASettingsFileThatCannotBeReadIsSaidOnceAndLeftAlone)
{
    TRegistry(RegRoot::CurrentUser).WriteString("Ready", "1"); // a write that works clears an earlier "said"
    const QString user = tmp_.filePath("user");
    std::vector<qarn::testsupport::HostileFile> cases = qarn::testsupport::MakeHostileFiles(tmp_.filePath("odd"), "user-registry.ini");
    qarn::core::CollectingReporter collected;
    qarn::core::setReporter(&collected);
    for (const auto& c : cases) {
        collected.clear();
        SetRegistryFolders(QFileInfo(c.path).path(), tmp_.filePath("machine"));
        ASSERT_EQ(RegistryFile(RegRoot::CurrentUser), c.path);
        TRegistry reg;
        EXPECT_FALSE(reg.KeyExists("\\Software"));
        EXPECT_EQ(reg.ReadStringDef("Look", "Default"), "Default");
        reg.WriteString("First", "1");
        reg.WriteString("Second", "2");
        ASSERT_EQ(collected.messages().size(), 1u) << c.path.toStdString();
        const QString said = collected.messages()[0].text;
        EXPECT_TRUE(said.startsWith("The settings file \"" + c.path + "\" is ")) << said.toStdString();
        EXPECT_TRUE(said.contains(c.kind)) << said.toStdString();
        EXPECT_TRUE(said.contains("they are not saved")) << said.toStdString();
        const QFileInfo after(c.path);
        EXPECT_TRUE(c.kind != "a folder" || after.isDir());
        EXPECT_TRUE(c.kind != "a device" || after.isSymLink());
        // Back in a folder where settings can be saved, the next failure is said again.
        SetRegistryFolders(user, tmp_.filePath("machine"));
        TRegistry(RegRoot::CurrentUser).WriteString("Again", "1");
    }
    // A folder that cannot be made (its parent is a file) is said once too.
    collected.clear();
    SetRegistryFolders(qarn::testsupport::MakeFileOfSize(tmp_.filePath("plain"), 1) + "/sub", tmp_.filePath("machine"));
    TRegistry(RegRoot::CurrentUser).WriteString("First", "1");
    TRegistry(RegRoot::CurrentUser).WriteString("Second", "2");
    ASSERT_EQ(collected.messages().size(), 1u);
    EXPECT_EQ(collected.messages()[0].text, "The settings cannot be saved: the folder \"" + tmp_.filePath("plain") +
                                                "/sub\" cannot be made. Settings changed now last until the program ends; "
                                                "they are not saved.");
    EXPECT_EQ(TRegistry(RegRoot::CurrentUser).ReadString("Second"), "2");
    qarn::core::setReporter(nullptr);
}

// A settings file too large to be settings was never written over, so nothing was saved all
// session long with no way out: it is moved aside, kept, and the settings start from defaults, all
// but the database connection where it can be read (the adviser stays with the same clients).
// One this user cannot read is moved aside the same way, so that settings are saved again.
TEST_F(RegistryTest, ASettingsFileThatIsNoSettingsIsKeptAsideAndTheConnectionStays)
{
    const QString junk(kMaxRegistryFileBytes, QLatin1Char('a'));
    struct Case {
        const char* name;
        QByteArray text; // empty: zeros beyond the limit
        bool unreadable;
        const char* suffix;
        const char* said;
        QString clientDB; // read back
    };
    const QByteArray connection = "[Software\\Kestrel Forge, Inc.\\Database\\Local DB]\nClientDB=sz:/data/clients.fdb\n\n";
    const Case cases[] = {
        {"zeros",
         {},
         false,
         ".too-large",
         "is larger than 16 MB, far more than settings take, so it was not read. It is kept as \"%1.too-large\". The program starts "
         "from default settings, the database connection too, and saves them as usual: if your clients are in another database "
         "than the default one, choose it under Setup > DB Connection.",
         QString()},
        {"connection and junk", connection + "[Software\\Kestrel Forge, Inc.\\Other]\nX=sz:" + junk.toLatin1() + "\n", false, ".too-large",
         "is larger than 16 MB, far more than settings take, so it was not read. It is kept as \"%1.too-large\". The database "
         "connection settings were read from it and kept, so the program works with the same client database; all other "
         "settings start from their defaults and are saved as usual.",
         QStringLiteral("/data/clients.fdb")},
        {"unreadable", connection, true, ".unreadable",
         "cannot be read by this user, so it was not read. It is kept as \"%1.unreadable\". The program starts from default "
         "settings, the database connection too, and saves them as usual: if your clients are in another database than the "
         "default one, choose it under Setup > DB Connection.",
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unreadable && ::geteuid() == 0)
            continue; // the superuser reads every file
        const QString user = tmp_.filePath(QString::fromLatin1(c.name));
        QDir().mkpath(user);
        const QString file = user + "/user-registry.ini";
        if (c.text.isEmpty()) {
            qarn::testsupport::MakeFileOfSize(file, kMaxRegistryFileBytes + 1);
        } else {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        const qint64 size = QFileInfo(file).size();
        if (c.unreadable)
            ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
        qarn::core::CollectingReporter collected;
        qarn::core::setReporter(&collected);
        SetRegistryFolders(user, tmp_.filePath("machine"));
        ASSERT_EQ(RegistryFile(RegRoot::CurrentUser), file);
        TRegistry reg;
        EXPECT_EQ(reg.ReadStringDef("Look", "Default"), "Default");
        reg.WriteString("First", "1");
        qarn::core::setReporter(nullptr);
        ASSERT_EQ(collected.messages().size(), 1u);
        EXPECT_EQ(collected.messages()[0].text, "The settings file \"" + file + "\" " + QString::fromLatin1(c.said).arg(file));
        EXPECT_EQ(QFileInfo(file + c.suffix).size(), size);
        EXPECT_LT(QFileInfo(file).size(), 1024);
        reopen();
        SetRegistryFolders(user, tmp_.filePath("machine"));
        TRegistry again;
        EXPECT_EQ(again.ReadString("First"), "1") << "saved again";
        ASSERT_TRUE(again.OpenKey("\\Software\\Kestrel Forge, Inc.\\Database\\Local DB", false) || c.clientDB.isEmpty());
        EXPECT_EQ(again.ReadString("ClientDB"), c.clientDB);
        EXPECT_FALSE(again.KeyExists("\\Software\\Kestrel Forge, Inc.\\Other"));
    }
    SetRegistryFolders(tmp_.filePath("user"), tmp_.filePath("machine"));
}

} // namespace
