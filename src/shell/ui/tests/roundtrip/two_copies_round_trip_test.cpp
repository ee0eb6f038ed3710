// Two copies of the program on one database: this one, driven through its windows, and another
// copy's own connection and client store. A save here of a client the other copy saved since it
// was loaded is asked about and writes nothing; a backup here leaves the other copy working; a
// restore here while the other copy has the database open is refused; what is stored afterwards
// is what the advisers agreed to.
#include "core/file_use_lock.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "program_fixture.h"
#include "settings/ini_file_config.h"
#include "testsupport/db/test_databases.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qarn::shell {
namespace {

using clients::TCalculateForm;
using core::TClientSpouse;
using testsupport::DbBackend;

class TwoCopies : public roundtrip::ProgramFixture, public ::testing::WithParamInterface<DbBackend> {
protected:
    bool onServer() const override { return GetParam() == DbBackend::Server; }
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        client = clients::dmMaster().ClientID();
        ASSERT_GT(client, 0);
        other = testsupport::OpenDatabase(database);
        otherStore = std::make_unique<clients::TdmMaster>(*other);
        ASSERT_TRUE(otherStore->LoginAgent(false, false, {}, {}));
    }
    void TearDown() override
    {
        otherStore.reset();
        other.reset();
        ProgramFixture::TearDown();
    }
    // The other copy loads the client, types the first name and saves it.
    void saveThere(const QString& aFirstName)
    {
        otherStore->LoadFile(client);
        auto& master = otherStore->MasterDataset();
        master.Edit();
        master.FieldByName(QStringLiteral("FirstName")).SetAsString(aFirstName);
        otherStore->SaveData();
    }
    // What the database holds, as the other copy reads it once it loads the client again.
    QString storedFirstName()
    {
        otherStore->LoadFile(client);
        return otherStore->MasterDataset().FieldByName(QStringLiteral("FirstName")).AsString();
    }
    QDate storedDOBThere()
    {
        otherStore->LoadFile(client);
        const core::YearMonthDay d = core::DecodeDate(otherStore->GetDOB(TClientSpouse::csClient));
        return QDate(d.year, d.month, d.day);
    }
    // Typed into the RMD window and saved as the adviser saves (the Save command).
    void typeAndSave(const QDate& aDOB)
    {
        TCalculateForm* rmd = open("TfrmRMDCalculator");
        ASSERT_NE(rmd, nullptr);
        typeDOB(rmd, aDOB);
        window->SaveData(false);
    }

    TCalculateForm* shown(const std::string& aProgram)
    {
        for (TCalculateForm* f : window->GetCalculatorForms(false))
            if (f->Class()->ClassName.toStdString() == aProgram)
                return f;
        return nullptr;
    }

    int client = 0;
    std::unique_ptr<db::TDBAccess> other;
    std::unique_ptr<clients::TdmMaster> otherStore;
};

// The other copy saved the client after it was loaded here: the save here is asked about and
// writes nothing. Yes loads the client again (the other copy's name shows, and the date typed here
// is gone); No keeps the date typed here on the screen, and the next save is asked about again.
TEST_P(TwoCopies, ASaveOfAClientTheOtherCopySavedIsAskedAboutAndKeepsTheOtherCopysSave)
{
    const QDate agreed(1971, 4, 12);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(agreed));
    EXPECT_EQ(storedDOBThere(), agreed);
    saveThere(QStringLiteral("Bruno"));

    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "answered Yes" : "answered No");
        QStringList asked;
        window->Hooks().askYesNo = [&](const QString& caption, const QString&) {
            asked << caption;
            return reload;
        };
        const QDate typed(1969, 9, 30);
        TCalculateForm* rmd = open("TfrmRMDCalculator");
        ASSERT_NE(rmd, nullptr);
        typeDOB(rmd, typed);
        EXPECT_FALSE(window->SaveClientData(false));
        EXPECT_EQ(asked, QStringList{QStringLiteral("Saved on Another Workstation")});
        EXPECT_EQ(storedDOBThere(), agreed);
        EXPECT_EQ(storedFirstName(), QStringLiteral("Bruno"));
        EXPECT_EQ(shownDOB(rmd), reload ? agreed : typed);
        EXPECT_EQ(window->ClientBannerText().contains(QStringLiteral("Bruno")), reload) << qPrintable(window->ClientBannerText());
    }
    // Loaded again, the client saves here.
    const QDate later(1970, 1, 20);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(later));
    EXPECT_EQ(storedDOBThere(), later);
    EXPECT_EQ(storedFirstName(), QStringLiteral("Bruno"));
    told.clear();
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(told.isEmpty()) << "leaving asked: " << qPrintable(told.join('\n'));
    window.reset();
    start();
    TCalculateForm* rmd = open("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    EXPECT_EQ(shownDOB(rmd), later);
}

// A backup made here while the other copy has the database open: both go on working on the one
// database, and each one's save is kept.
TEST_P(TwoCopies, ABackupWhileTheOtherCopyIsOpenLeavesBothWorking)
{
    QString folder;
    QTemporaryDir local;
    if (onServer()) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the test server runs as this user: every folder of ours is the server's too";
        auto& server = testsupport::FirebirdTestServer::Shared();
        folder = server.DatabasePath(QStringLiteral("two_copies_%1").arg(QCoreApplication::applicationPid()));
        QDir().mkpath(folder);
        server.GiveToServer(folder);
    } else {
        folder = local.path();
    }
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    const QDate agreed(1972, 2, 29);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(agreed));
    otherStore->LoadFile(client);
    const QString result = backUp(folder + QStringLiteral("/Office"));
    EXPECT_EQ(result, QString());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Office1.zip")));
    EXPECT_TRUE(window->DBAccess().Connected());
    EXPECT_EQ(clients::dmMaster().ClientID(), client);

    saveThere(QStringLiteral("Bruno"));
    EXPECT_EQ(storedFirstName(), QStringLiteral("Bruno"));
    const QDate later(1973, 3, 3);
    window->Hooks().askYesNo = [](const QString&, const QString&) { return true; };
    TCalculateForm* rmd = open("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    typeDOB(rmd, later);
    EXPECT_FALSE(window->SaveClientData(false)) << "the other copy saved the client since the backup loaded it here";
    ASSERT_NO_FATAL_FAILURE(typeAndSave(later));
    EXPECT_EQ(storedDOBThere(), later);
    EXPECT_EQ(storedFirstName(), QStringLiteral("Bruno"));
    EXPECT_TRUE(boxesShown.isEmpty()) << qPrintable(boxesShown.join('\n'));
}

// The backup, and a window that works alone (the client database), close the windows and save
// first. When that save is refused because the other copy saved the client meanwhile, and the
// adviser keeps the changes on the screen, the windows stay open with them and nothing else is
// done; the other copy's save stays.
TEST_P(TwoCopies, AnActThatClosesTheWindowsAfterARefusedSaveKeepsThemWithTheirChanges)
{
    QTemporaryDir folder;
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    const QDate agreed(1978, 8, 8);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(agreed));
    QStringList asked;
    window->Hooks().askYesNo = [&](const QString& caption, const QString&) {
        asked << caption;
        return false;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> acts{
        {"Backup", [&] { EXPECT_EQ(backUp(folder.filePath(QStringLiteral("Office"))), QStringLiteral("not asked")); }},
        {"Database", [&] { window->OpenProgram(roundtrip::programClass("TfrmChildDataBase")); }},
    };
    for (const auto& [act, run] : acts) {
        SCOPED_TRACE(act);
        const QString name = QString::fromStdString("Bruno " + act);
        saveThere(name);
        TCalculateForm* rmd = open("TfrmRMDCalculator");
        ASSERT_NE(rmd, nullptr);
        const QDate typed(1979, 9, 9);
        typeDOB(rmd, typed);
        asked.clear();
        told.clear();
        run();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(asked, QStringList{QStringLiteral("Saved on Another Workstation")});
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Office1.zip"))));
        EXPECT_FALSE(told.contains(QStringLiteral("Client data saved."))) << qPrintable(told.join('\n'));
        EXPECT_EQ(shown("TfrmChildDataBase"), nullptr);
        rmd = shown("TfrmRMDCalculator");
        ASSERT_NE(rmd, nullptr) << "the window with the changes kept on the screen was closed";
        EXPECT_EQ(shownDOB(rmd), typed);
        EXPECT_EQ(storedDOBThere(), agreed);
        EXPECT_EQ(storedFirstName(), name);
        window->ReloadClientFile();
    }
}

// A restore here while another copy has the database file open is refused and changes nothing:
// this copy goes on with the client as stored, and its next save is kept. Once the other copy has
// closed, the restore puts back the backup, this copy shows it, and its next save is kept.
TEST_P(TwoCopies, ARestoreIsRefusedWhileAnotherCopyHasTheDatabaseOpenAndDoneOnceItClosed)
{
    if (onServer())
        GTEST_SKIP() << "the server's database is restored on the server";
    QTemporaryDir folder;
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    const QDate backedUp(1974, 4, 4);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(backedUp));
    ASSERT_EQ(backUp(folder.filePath(QStringLiteral("Office"))), QString());
    const QString archive = folder.filePath(QStringLiteral("Office1.zip"));
    ASSERT_TRUE(QFileInfo::exists(archive));
    const QDate since(1975, 5, 5);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(since));
    const auto restore = [&] { return restoreFrom(archive); };

    // The other copy's hold on the file, as another process holds it.
    const QString lockFile = core::FileUseLockFile(database);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockFile).path()));
    const int otherCopy = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(otherCopy, 0);
    ASSERT_EQ(::flock(otherCopy, LOCK_SH | LOCK_NB), 0);
    boxesShown.clear();
    const std::optional<bool> refused = restore();
    ::close(otherCopy);
    EXPECT_EQ(refused, std::optional<bool>(false));
    ASSERT_EQ(boxesShown.size(), 1) << qPrintable(boxesShown.join('\n'));
    EXPECT_TRUE(boxesShown[0].contains(QStringLiteral("is open in another copy of the program"))) << qPrintable(boxesShown[0]);
    EXPECT_TRUE(window->DBAccess().Connected());
    EXPECT_EQ(clients::dmMaster().ClientID(), client);
    EXPECT_EQ(storedDOBThere(), since);
    const QDate later(1976, 6, 6);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(later));
    EXPECT_EQ(storedDOBThere(), later);

    otherStore.reset();
    other.reset();
    boxesShown.clear();
    EXPECT_EQ(restore(), std::optional<bool>(true));
    EXPECT_TRUE(boxesShown.isEmpty()) << qPrintable(boxesShown.join('\n'));
    ASSERT_TRUE(window->DBAccess().Connected());
    EXPECT_EQ(clients::dmMaster().ClientID(), client);
    TCalculateForm* rmd = open("TfrmRMDCalculator");
    ASSERT_NE(rmd, nullptr);
    EXPECT_EQ(shownDOB(rmd), backedUp);
    const QDate afterRestore(1977, 7, 7);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(afterRestore));
    other = testsupport::OpenDatabase(database);
    otherStore = std::make_unique<clients::TdmMaster>(*other);
    ASSERT_TRUE(otherStore->LoginAgent(false, false, {}, {}));
    EXPECT_EQ(storedDOBThere(), afterRestore);
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoCopies, ::testing::Values(DbBackend::Embedded, DbBackend::Server),
                         [](const ::testing::TestParamInfo<DbBackend>& aInfo) {
                             return std::string(aInfo.param == DbBackend::Server ? "Server" : "Embedded");
                         });

} // namespace
} // namespace qarn::shell
