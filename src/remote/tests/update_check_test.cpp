// The update information and the installer download: what the information must carry, which
// builds count as newer, and that only a file matching its checksum is ever kept.
#include "remote/update_check.h"

#include "loopback_server.h"
#include "remote/setup_updates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::remote;
using test::TLoopbackServer;

namespace {

QByteArray sha256(const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

QByteArray infoText(const QByteArray& version, const QByteArray& file, const QByteArray& sha, const QByteArray& extra = {})
{
    return "[Update]\r\nVersion=" + version + "\r\nFile=" + file + "\r\nSHA256=" + sha + "\r\n" + extra;
}

TEST(UpdateInfo, ParseRefusesInformationWithoutAChecksumOrVersion)
{
    const QByteArray good = sha256("x");
    struct Case {
        QByteArray text;
        const char* error; // empty: parses
    };
    const Case cases[] = {
        {infoText("7.3.0.2", "QARN-7.3.0.2.run", good, "Size=12\r\nNotes=Faster import\\nNew rates\r\n"), ""},
        {infoText("7.3.0.2", "QARN.run", good.toUpper()), ""},
        {infoText("7.3.0.2", "QARN.run", ""), "no valid SHA-256"},
        {infoText("7.3.0.2", "QARN.run", good.left(63)), "no valid SHA-256"},
        {infoText("new", "QARN.run", good), "no valid version"},
        {infoText("7.3", "", good), "names no installer"},
        {"Version=7.3\r\n", "no [Update] section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        if (!*c.error) {
            const TUpdateInfo info = TUpdateInfo::Parse(c.text);
            EXPECT_EQ(info.SHA256, good);
            continue;
        }
        try {
            TUpdateInfo::Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const EUpdateCheckError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.error))) << e.message().toStdString();
        }
    }
    const TUpdateInfo info = TUpdateInfo::Parse(cases[0].text);
    EXPECT_EQ(info.Size, 12);
    EXPECT_EQ(info.Notes, "Faster import\nNew rates");
}

TEST(UpdateInfo, NewerComparesTheFourNumbers)
{
    struct Case {
        const char* offered;
        const char* current;
        bool newer;
    };
    const Case cases[] = {
        {"7.3.0.2", "7.2.0.15LKQ", true},
        {"7.2.0.15", "7.2.0.15LKQ", false},
        {"7.2.0.9", "7.2.0.15LKQ", false},
        {"7.10", "7.9.9.9", true},
        {"8", "LKQ", true},
        {"1.0.0.1", "1.0.0.0", true},
    };
    for (const Case& c : cases) {
        TUpdateInfo info;
        info.Version = c.offered;
        EXPECT_EQ(info.IsNewerThan(c.current), c.newer) << c.offered << " vs " << c.current;
    }
}

TEST(UpdateInfo, InstallerNamesNeverLeaveTheFolder)
{
    EXPECT_EQ(InstallerFileName("QARN-7.3.run"), "QARN-7.3.run");
    EXPECT_EQ(InstallerFileName("https://cdn.example.com/a/b/QARN.run?x=1"), "QARN.run");
    EXPECT_EQ(InstallerFileName("../../.bashrc"), ".bashrc");
    EXPECT_EQ(InstallerFileName("dir/"), "QARN-update");
}

class UpdateDownload : public ::testing::Test {
protected:
    TLoopbackServer server;
    QTemporaryDir folder;
    QByteArray installer = QByteArray(200000, 'i');

    TServerCommSettings settings() const
    {
        TServerCommSettings s;
        s.TargetURL = server.URL("QARN/bin");
        return s;
    }
    QStringList leftInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }
};

TEST_F(UpdateDownload, AVerifiedInstallerIsKeptAndMarkedRunnable)
{
    server.SetFile("QARN/QARN.INF", infoText("9.0.0.1", "QARN-9.run", sha256(installer), "Size=200000\r\n"));
    server.SetFile("QARN/QARN-9.run", installer);
    TQARNUpdateCheck check(settings());
    const TUpdateInfo info = check.FetchUpdateInfo();
    EXPECT_EQ(info.Version, "9.0.0.1");

    qint64 lastDone = 0;
    const QString path = check.DownloadUpdate(info, folder.path(), [&](qint64 done, qint64) {
        lastDone = done;
        return true;
    });
    EXPECT_EQ(path, QDir(folder.path()).filePath("QARN-9.run"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
    EXPECT_TRUE(QFileInfo(path).isExecutable());
    EXPECT_EQ(lastDone, installer.size());
    EXPECT_EQ(leftInFolder(), QStringList{"QARN-9.run"});
}

TEST_F(UpdateDownload, AFileThatFailsItsCheckOrIsCancelledLeavesNothing)
{
    TUpdateInfo info;
    info.Version = "9.0.0.1";
    info.File = "QARN-9.run";
    TQARNUpdateCheck check(settings());

    struct Case {
        QByteArray served;
        QByteArray sha;
        qint64 size;
    };
    const Case tampered[] = {
        {installer + "x", sha256(installer), 0},              // content changed on the way
        {installer, sha256(installer), installer.size() + 1}, // size differs
    };
    for (const Case& c : tampered) {
        server.SetFile("QARN/QARN-9.run", c.served);
        info.SHA256 = c.sha;
        info.Size = c.size;
        EXPECT_THROW(check.DownloadUpdate(info, folder.path()), EUpdateCheckError);
        EXPECT_TRUE(leftInFolder().isEmpty()) << leftInFolder().join(' ').toStdString();
    }

    server.SetFile("QARN/QARN-9.run", installer);
    info.SHA256 = sha256(installer);
    info.Size = 0;
    EXPECT_THROW(check.DownloadUpdate(info, folder.path(), [](qint64, qint64) { return false; }), ERemoteTransportError);
    EXPECT_TRUE(leftInFolder().isEmpty());

    // A missing installer is a transport error as well, not an empty "update".
    info.File = "QARN-10.run";
    EXPECT_THROW(check.DownloadUpdate(info, folder.path()), ERemoteTransportError);
    EXPECT_TRUE(leftInFolder().isEmpty());
}

TEST(UpdateCheck, NeedsTheServicesAddress)
{
    TServerCommSettings tcpOnly;
    tcpOnly.UseTCPIP = true;
    try {
        TQARNUpdateCheck check(tcpOnly);
        FAIL();
    } catch (const ERemoteNotConfigured& e) {
        EXPECT_TRUE(e.message().startsWith("The update check cannot reach the server"));
    }
}

TEST(SetupUpdates, ChecksByDefaultAndKeepsTheChoice)
{
    core::MemIni ini;
    TSetupUpdates updates;
    updates.LoadSettings(ini);
    EXPECT_TRUE(updates.CheckForUpdate);
    updates.CheckForUpdate = false;
    updates.SaveSettings(ini);
    TSetupUpdates again;
    again.LoadSettings(ini);
    EXPECT_FALSE(again.CheckForUpdate);
    EXPECT_EQ(ini.ReadString("Updates", "CheckForUpdate", ""), "0");
}

} // namespace
