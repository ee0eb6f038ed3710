// The update window against a loopback server: a forced check reports every outcome, the idle
// check stays out of sight unless there is a newer build, and Install is offered only for a
// download that matched its checksum.
#include "remote/ui/qarn_updater.h"

#include "loopback_server.h"
#include "remote/server_comm_settings.h"
#include "testsupport/keyboard_walk.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::remote;
using test::TLoopbackServer;

namespace {

bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(20000);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TServerCommSettings s;
        s.TargetURL = server.URL("QARN/bin");
        SetServerCommSettings(s);
        server.SetFile("QARN/QARN.INF", "[Update]\nVersion=9.1.0.0\nFile=QARN-9.1.run\nSHA256=" +
                                            QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() +
                                            "\nNotes=Faster import\n");
        server.SetFile("QARN/QARN-9.1.run", installer);
    }
    void TearDown() override { ResetServerCommSettings(); }

    TLoopbackServer server;
    QByteArray installer = "#!/bin/sh\nexit 0\n";
    QTemporaryDir folder;
};

TEST_F(UpdaterTest, ANewerBuildIsShownDownloadedAndVerifiedBeforeInstallIsOffered)
{
    auto* updater = new TfrmQARNUpdater;
    updater->SetCurrentVersion("9.0.0.5LKQ");
    updater->SetDownloadFolder(folder.path());
    updater->CheckForUpdates(false);
    ASSERT_TRUE(waitFor([&] { return updater->isVisible(); }));
    EXPECT_EQ(updater->StatusText(), "Version 9.1.0.0 is available (this is 9.0.0.5LKQ).");
    EXPECT_TRUE(updater->InstallButton()->isHidden());

    updater->DownloadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !updater->Busy(); }));
    EXPECT_FALSE(updater->InstallButton()->isHidden());
    EXPECT_EQ(updater->VerifiedInstaller(), folder.filePath("QARN-9.1.run"));
    EXPECT_TRUE(updater->StatusText().contains("checksum matches"));
    delete updater;
}

TEST_F(UpdaterTest, ATamperedDownloadIsNeverOffered)
{
    server.SetFile("QARN/QARN-9.1.run", installer + "rm -rf ~\n");
    TfrmQARNUpdater updater;
    updater.SetCurrentVersion("9.0.0.5");
    updater.SetDownloadFolder(folder.path());
    updater.CheckForUpdates(true);
    ASSERT_TRUE(waitFor([&] { return !updater.DownloadButton()->isHidden(); }));
    updater.DownloadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !updater.Busy(); }));
    EXPECT_TRUE(updater.InstallButton()->isHidden());
    EXPECT_TRUE(updater.StatusText().contains("does not match the checksum")) << updater.StatusText().toStdString();
    EXPECT_TRUE(updater.VerifiedInstaller().isEmpty());
}

TEST_F(UpdaterTest, ForcedChecksReportEveryOutcomeAndIdleChecksCloseThemselves)
{
    {
        TfrmQARNUpdater updater;
        updater.SetCurrentVersion("9.1.0.0");
        updater.CheckForUpdates(true);
        ASSERT_TRUE(waitFor([&] { return !updater.Busy(); }));
        EXPECT_EQ(updater.StatusText(), "This is the newest version (9.1.0.0).");
    }
    {
        SetServerCommSettings({});
        TfrmQARNUpdater updater;
        updater.CheckForUpdates(true);
        ASSERT_TRUE(waitFor([&] { return !updater.Busy(); }));
        EXPECT_TRUE(updater.StatusText().startsWith(
            "The update check cannot reach the server: no server address is set up on this computer. Ask the person who installed the program here"))
            << updater.StatusText().toStdString();
    }
    bool destroyed = false;
    QPointer<TfrmQARNUpdater> idle = new TfrmQARNUpdater;
    idle->OnDestroy = [&] { destroyed = true; };
    idle->CheckForUpdates(false);
    ASSERT_TRUE(waitFor([&] { return destroyed; }));
    EXPECT_TRUE(idle.isNull());
}

} // namespace

// Tab goes through every field of the update window in the order they show.
TEST_F(UpdaterTest, TabGoesThroughTheWindowInOrder)
{
    TfrmQARNUpdater updater;
    updater.show();
    QApplication::processEvents();
    EXPECT_EQ(qarn::testsupport::TabOrderReport(&updater), "");
}
