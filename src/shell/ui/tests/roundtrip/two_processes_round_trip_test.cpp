// Two copies of the program as two processes on one database. This one is driven through its
// windows; the other is the program itself, started beside it on the same home folder (as on a
// second computer that shares it: a runtime folder of its own), or, where the other copy must type
// and save, this test program run again as that copy and told what to do line by line.
#include "core/file_use_lock.h"
#include "db/backup/database_content.h"
#include "db/backup/zip_archive.h"
#include "program_fixture.h"
#include "settings/ini_file_config.h"
#include "testsupport/db/test_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace qarn::shell {
namespace {

using clients::TCalculateForm;

// A process of ours, ended when it is left running.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Asked to stop as at the end of a session: its exit code, -1 when it did not end.
    int Stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(30000))
                return -1;
        }
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    QString Output()
    {
        output_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return output_;
    }

protected:
    QProcess process_;
    QString output_;
};

// The program started beside this one on the same home folder; its messages come out as lines of
// text.
class ProgramCopy : public Child {
public:
    explicit ProgramCopy(const QStringList& aArguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QARN_NONINTERACTIVE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QARN_REPORT_READY"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setReadChannel(QProcess::StandardOutput);
        process_.start(QStringLiteral(QARN_EXECUTABLE), aArguments);
    }
    // True once it is up and idle (its database open or not); false when it ended first.
    bool WaitReady()
    {
        while (!output_.contains(QLatin1String("qarn: ready")) && process_.state() != QProcess::NotRunning)
            if (process_.waitForReadyRead(60000) || process_.state() == QProcess::NotRunning)
                output_ += QString::fromLocal8Bit(process_.readAll());
            else
                break;
        output_ += QString::fromLocal8Bit(process_.readAll());
        return output_.contains(QLatin1String("qarn: ready"));
    }
    QString Output()
    {
        output_ += QString::fromLocal8Bit(process_.readAll());
        return output_;
    }

private:
    QTemporaryDir runtime_;
};

// Set in this test program run again as the other copy: what it works on.
const char* const kCopyDatabase = "QARN_ROUND_TRIP_COPY_DATABASE";
const char* const kCopyServer = "QARN_ROUND_TRIP_COPY_SERVER";
const char* const kReply = "copy> ";

// This test program run again as the other copy (the same case, which serves then), on the same
// database, on a home folder of its own (another workstation's).
class DrivenCopy : public Child {
public:
    DrivenCopy(const QString& aDatabase, const QString& aServer)
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kCopyDatabase), aDatabase);
        env.insert(QLatin1String(kCopyServer), aServer);
        process_.setProcessEnvironment(env);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    }
    // Told no more, it ends: its exit code, -1 when it did not end by itself.
    int Finish()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(30000))
            return -1;
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    // Its answer to the line (none: to its start).
    QString Tell(const QString& aLine = {})
    {
        if (!aLine.isEmpty()) {
            process_.write((aLine + QLatin1Char('\n')).toUtf8());
            process_.waitForBytesWritten();
        }
        for (;;) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).chopped(1);
                output_ += line + QLatin1Char('\n');
                if (line.startsWith(QLatin1String(kReply)))
                    return line.mid(int(std::strlen(kReply)));
            }
            if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(60000))
                return QStringLiteral("(no answer) ") + Output();
        }
    }
};

QString iso(const QDate& aDate) { return aDate.toString(Qt::ISODate); }

class TwoProcessFixture : public roundtrip::ProgramFixture {
protected:
    bool givenDatabase(QString& aDatabase, QString& aServer) const override
    {
        if (!serving())
            return false;
        aDatabase = qEnvironmentVariable(kCopyDatabase);
        aServer = qEnvironmentVariable(kCopyServer);
        return true;
    }
    static bool serving() { return qEnvironmentVariableIsSet(kCopyDatabase); }

    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        client = clients::dmMaster().ClientID();
        ASSERT_GT(client, 0);
        settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    }

    TCalculateForm* rmd()
    {
        for (TCalculateForm* f : window->GetCalculatorForms(false))
            if (f->Class()->ClassName == QLatin1String("TfrmRMDCalculator"))
                return f;
        return open("TfrmRMDCalculator");
    }
    // Typed into the RMD window and saved as the adviser saves (the Save command).
    void typeAndSave(const QDate& aDOB)
    {
        TCalculateForm* form = rmd();
        ASSERT_NE(form, nullptr);
        typeDOB(form, aDOB);
        window->SaveData(false);
        ASSERT_EQ(storedDOB(), aDOB);
    }
    // Told that the database is in use, the adviser closes the other copy and logs in again.
    void logInAgainOnceClosed(std::optional<ProgramCopy>& aOther)
    {
        loggedInAgain = false;
        answerDialog = [this, &aOther](QDialog* aDialog) {
            if (QLatin1String(aDialog->metaObject()->className()) != QLatin1String("qarn::shell::TfrmQARNLoginDlg") || loggedInAgain)
                return false;
            EXPECT_EQ(aOther->Stop(), 0) << qPrintable(aOther->Output());
            loggedInAgain = true;
            aDialog->accept();
            return true;
        };
    }

    // As the other copy: what the lines say, each answered on a line of its own.
    void serve()
    {
        const auto reply = [](const QString& aText) {
            std::printf("%s%s\n", kReply, qPrintable(aText));
            std::fflush(stdout);
        };
        reply(QString::number(client));
        QStringList asked;
        bool reload = false;
        window->Hooks().askYesNo = [&](const QString& caption, const QString&) {
            asked << caption;
            return reload;
        };
        std::string line;
        while (std::getline(std::cin, line)) {
            const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
            TCalculateForm* form = rmd();
            if (!form) {
                reply(QStringLiteral("no RMD window"));
            } else if (words.value(0) == QLatin1String("type")) {
                typeDOB(form, QDate::fromString(words.value(1), Qt::ISODate));
                reply(iso(shownDOB(form)));
            } else if (words.value(0) == QLatin1String("save")) {
                // The question of a save refused is answered as the line says: Yes loads the client again.
                reload = words.value(1) == QLatin1String("yes");
                asked.clear();
                const bool saved = window->SaveClientData(false);
                reply((saved ? QStringLiteral("saved") : QStringLiteral("refused")) + (asked.isEmpty() ? QString() : QLatin1String(": ")) +
                      asked.join(QLatin1String(", ")));
            } else if (words.value(0) == QLatin1String("shown")) {
                reply(iso(shownDOB(form)));
            } else if (words.value(0) == QLatin1String("leave")) {
                told.clear();
                const bool closed = window->close();
                reply((closed ? QStringLiteral("closed") : QStringLiteral("still open")) + told.join(QLatin1Char(' ')));
                window.reset();
                return;
            }
        }
    }

    int client = 0;
    bool loggedInAgain = false;
};

class TwoProcesses : public TwoProcessFixture, public ::testing::WithParamInterface<testsupport::DbBackend> {
protected:
    bool onServer() const override { return GetParam() == testsupport::DbBackend::Server; }
};
// On the embedded engine: one file of this computer.
using OneFile = TwoProcessFixture;
// On the private test server, as two workstations of an office.
class OnTheServer : public TwoProcessFixture {
protected:
    bool onServer() const override { return true; }

    // The other copy, refused once, shows the client as stored (aStored); its next save of aTyped
    // is kept, and it leaves without a question.
    void otherLoadedAgainSavesAndLeaves(DrivenCopy& aOther, const QDate& aStored, const QDate& aTyped)
    {
        EXPECT_EQ(aOther.Tell(QStringLiteral("shown")), iso(aStored)) << "loaded again there";
        EXPECT_EQ(aOther.Tell(QStringLiteral("type ") + iso(aTyped)), iso(aTyped));
        EXPECT_EQ(aOther.Tell(QStringLiteral("save no")), QStringLiteral("saved"));
        EXPECT_EQ(storedDOB(), aTyped);
        EXPECT_EQ(aOther.Tell(QStringLiteral("leave")), QStringLiteral("closed")) << "nothing asked on leaving there";
        EXPECT_EQ(aOther.Finish(), 0) << qPrintable(aOther.Output());
    }

    // This copy, whose client changed under it, types another date: its save is refused with
    // aCaption and writes nothing (aStored stays).
    void ownSaveIsRefused(const QString& aCaption, const QDate& aStored)
    {
        QStringList asked;
        window->Hooks().askYesNo = [&](const QString& caption, const QString&) {
            asked << caption;
            return true;
        };
        TCalculateForm* form = rmd();
        ASSERT_NE(form, nullptr);
        typeDOB(form, QDate(1968, 8, 8));
        EXPECT_FALSE(window->SaveClientData(false));
        EXPECT_EQ(asked, QStringList{aCaption});
        EXPECT_EQ(storedDOB(), aStored);
    }
};

// Where a backup of the database goes: a folder of ours, on the server one the server may write.
QString backupFolder(bool aOnServer, const QTemporaryDir& aLocal)
{
    if (!aOnServer)
        return aLocal.path();
    auto& server = testsupport::FirebirdTestServer::Shared();
    const QString folder = server.DatabasePath(QStringLiteral("two_processes_%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    server.GiveToServer(folder);
    return folder;
}

// The archive holds the record of what it was made of: a restore of it can be checked.
void expectCheckableArchive(const QString& aArchive)
{
    ASSERT_TRUE(QFileInfo::exists(aArchive)) << qPrintable(aArchive);
    const db::ZipArchive archive(aArchive, db::ZipArchive::Mode::Read);
    db::DatabaseContent content;
    EXPECT_TRUE(db::ParseContentComment(QString::fromLatin1(archive.comment()), content));
    EXPECT_FALSE(content.isEmpty());
}

// A backup made here while the other copy is open. On the server both go on working and each one's
// save is kept. On the embedded engine the other copy, started while the backup window is up and
// this copy has let the database go, holds the file alone: the backup says so in plain words and
// makes nothing, this copy is told the database is in use, and once the other copy has closed it
// logs in again as the message says and goes on.
TEST_P(TwoProcesses, ABackupWhileTheOtherCopyIsOpen)
{
    if (onServer() && ::geteuid() != 0)
        GTEST_SKIP() << "the test server runs as this user: every folder of ours is the server's too";
    const QDate agreed(1972, 2, 29);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(agreed));
    QTemporaryDir local;
    const QString folder = backupFolder(onServer(), local);
    std::optional<ProgramCopy> other;
    if (onServer()) {
        other.emplace(connectionArguments(database, server));
        ASSERT_TRUE(other->WaitReady()) << qPrintable(other->Output());
    }
    logInAgainOnceClosed(other);
    boxesShown.clear();
    told.clear();
    const QString result = backUp(folder + QStringLiteral("/Office"), [&] {
        if (!other) {
            other.emplace(connectionArguments(database, server));
            EXPECT_TRUE(other->WaitReady()) << qPrintable(other->Output());
        }
    });
    const QString archive = folder + QStringLiteral("/Office1.zip");
    if (onServer()) {
        EXPECT_EQ(result.toStdString(), "");
        expectCheckableArchive(archive);
        EXPECT_FALSE(told.join('\n').contains(QStringLiteral("in use"))) << qPrintable(told.join('\n'));
        EXPECT_FALSE(loggedInAgain);
    } else {
        EXPECT_TRUE(result.contains(QStringLiteral("is open in another copy of the program"))) << qPrintable(result);
        EXPECT_FALSE(QFileInfo::exists(archive));
        EXPECT_TRUE(told.join('\n').contains(QStringLiteral("is in use by another running copy of the program")))
            << qPrintable(told.join('\n'));
        EXPECT_TRUE(loggedInAgain);
    }
    EXPECT_TRUE(boxesShown.isEmpty()) << qPrintable(boxesShown.join('\n'));
    ASSERT_TRUE(window->DBAccess().Connected());
    EXPECT_EQ(clients::dmMaster().ClientID(), client);
    EXPECT_EQ(other->Stop(), 0) << qPrintable(other->Output());
    EXPECT_EQ(storedDOB(), agreed);
    const QDate later(1973, 3, 3);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(later));
    restart();
    EXPECT_EQ(storedDOB(), later);
}

// A restore here while the other copy has the database open is refused and replaces nothing; once
// the other copy has closed, this copy logs in again and goes on with the client as stored.
TEST_F(OneFile, ARestoreWhileTheOtherCopyIsOpenIsRefusedAndReplacesNothing)
{
    QTemporaryDir folder;
    ASSERT_NO_FATAL_FAILURE(typeAndSave(QDate(1974, 4, 4)));
    ASSERT_EQ(backUp(folder.filePath(QStringLiteral("Office"))).toStdString(), "");
    const QDate since(1975, 5, 5);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(since));
    std::optional<ProgramCopy> other;
    logInAgainOnceClosed(other);
    boxesShown.clear();
    const std::optional<bool> restored = restoreFrom(folder.filePath(QStringLiteral("Office1.zip")), [&] {
        other.emplace(connectionArguments(database, server));
        EXPECT_TRUE(other->WaitReady()) << qPrintable(other->Output());
    });
    EXPECT_EQ(restored, std::optional<bool>(false));
    ASSERT_EQ(boxesShown.size(), 1) << qPrintable(boxesShown.join('\n'));
    EXPECT_TRUE(boxesShown[0].contains(QStringLiteral("is open in another copy of the program"))) << qPrintable(boxesShown[0]);
    EXPECT_TRUE(loggedInAgain);
    EXPECT_FALSE(other->Output().contains(QLatin1String("Database"))) << qPrintable(other->Output());
    ASSERT_TRUE(window->DBAccess().Connected());
    EXPECT_EQ(clients::dmMaster().ClientID(), client);
    EXPECT_EQ(storedDOB(), since);
    restart();
    EXPECT_EQ(storedDOB(), since);
    TCalculateForm* form = rmd();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(shownDOB(form), since);
}

// The other copy started while a restore here replaces the database says so and opens nothing
// (neither the file being replaced nor the one set aside); the restore goes on, and what is stored
// afterwards is the backup's.
TEST_F(OneFile, ACopyStartedWhileThisOneRestoresSaysSoAndOpensNothing)
{
    QTemporaryDir folder;
    const QDate backedUp(1976, 6, 6);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(backedUp));
    ASSERT_EQ(backUp(folder.filePath(QStringLiteral("Office"))).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(typeAndSave(QDate(1977, 7, 7)));
    // The other copy is started once the restore holds the file (another open of the lock file
    // finds it held alone), and waited for: the restore cannot end meanwhile.
    const QString lockFile = core::FileUseLockFile(database);
    std::optional<ProgramCopy> other;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CLOEXEC);
        const bool replacing = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0;
        if (fd >= 0)
            ::close(fd);
        if (!replacing || other)
            return;
        other.emplace(connectionArguments(database, server));
        other->WaitReady();
    });
    boxesShown.clear();
    const std::optional<bool> restored = restoreFrom(folder.filePath(QStringLiteral("Office1.zip")), [&] { watch.start(); });
    watch.stop();
    EXPECT_EQ(restored, std::optional<bool>(true));
    EXPECT_TRUE(boxesShown.isEmpty()) << qPrintable(boxesShown.join('\n'));
    ASSERT_TRUE(other) << "the restore never held the file";
    EXPECT_EQ(other->Stop(), 0) << qPrintable(other->Output());
    EXPECT_TRUE(other->Output().contains(QStringLiteral("Database Being Restored: \"%1\" is being restored by another copy").arg(database)))
        << qPrintable(other->Output());
    EXPECT_FALSE(other->Output().contains(QLatin1String("Database in Use"))) << qPrintable(other->Output());
    ASSERT_TRUE(window->DBAccess().Connected());
    EXPECT_EQ(clients::dmMaster().ClientID(), client);
    EXPECT_EQ(storedDOB(), backedUp);
    const QDate later(1978, 8, 8);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(later));
    restart();
    EXPECT_EQ(storedDOB(), later);
}

// The other copy, on another workstation, saves the client after this copy saved it: its save is
// asked about there and writes nothing; No keeps its change on its screen, Yes loads the client
// again with this copy's save, and its next save is kept. This copy, which loaded the client before
// that, is asked about its own next save in turn. Afterwards the other copy's save is what is stored.
TEST_F(OnTheServer, ASaveAfterTheOtherCopysSaveIsAskedAboutAndWhatIsStoredIsWhatWasAgreed)
{
    if (serving()) {
        serve();
        return;
    }
    DrivenCopy other(database, server);
    ASSERT_EQ(other.Tell(), QString::number(client)) << qPrintable(other.Output());
    const QDate here(1971, 4, 12);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(here));
    const QDate there(1969, 9, 30);
    const QString refused = QStringLiteral("refused: Saved on Another Workstation");
    EXPECT_EQ(other.Tell(QStringLiteral("type ") + iso(there)), iso(there));
    EXPECT_EQ(other.Tell(QStringLiteral("save no")), refused);
    EXPECT_EQ(storedDOB(), here);
    EXPECT_EQ(other.Tell(QStringLiteral("shown")), iso(there)) << "kept on the screen there";
    EXPECT_EQ(other.Tell(QStringLiteral("save yes")), refused);
    EXPECT_EQ(storedDOB(), here);
    const QDate later(1970, 1, 20);
    ASSERT_NO_FATAL_FAILURE(otherLoadedAgainSavesAndLeaves(other, here, later));
    ASSERT_NO_FATAL_FAILURE(ownSaveIsRefused(QStringLiteral("Saved on Another Workstation"), later));
    TCalculateForm* form = rmd();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(shownDOB(form), later);
    restart();
    EXPECT_EQ(storedDOB(), later);
    form = rmd();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(shownDOB(form), later);
}

// The database restored on the server (by whoever looks after it) while both copies are open: the
// next save of each is refused with the server's restore named and writes nothing; Yes loads the
// client as the backup has it, and the save after that is kept.
TEST_F(OnTheServer, ARestoreOnTheServerWhileBothCopiesAreOpenIsSaidToEachAndTheBackupIsWhatIsStored)
{
    if (serving()) {
        serve();
        return;
    }
    auto& testServer = testsupport::FirebirdTestServer::Shared();
    const QDate backedUp(1965, 5, 15);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(backedUp));
    const QString backup = testsupport::TempPath(QStringLiteral("two_processes_%1.fbk").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(testServer.BackUpDatabase(database, backup));
    ASSERT_NO_FATAL_FAILURE(typeAndSave(QDate(1966, 6, 16)));
    DrivenCopy other(database, server);
    ASSERT_EQ(other.Tell(), QString::number(client)) << qPrintable(other.Output());
    ASSERT_TRUE(testServer.RestoreDatabase(backup, database));
    QFile::remove(backup);

    const QString refused = QStringLiteral("refused: Database Restored on the Server");
    EXPECT_EQ(other.Tell(QStringLiteral("type 1967-07-17")), QStringLiteral("1967-07-17"));
    EXPECT_EQ(other.Tell(QStringLiteral("save yes")), refused);
    EXPECT_EQ(storedDOB(), backedUp);
    const QDate there(1968, 8, 18);
    ASSERT_NO_FATAL_FAILURE(otherLoadedAgainSavesAndLeaves(other, backedUp, there));
    ASSERT_NO_FATAL_FAILURE(ownSaveIsRefused(QStringLiteral("Database Restored on the Server"), there));
    const QDate here(1970, 10, 20);
    ASSERT_NO_FATAL_FAILURE(typeAndSave(here));
    restart();
    EXPECT_EQ(storedDOB(), here);
    TCalculateForm* form = rmd();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(shownDOB(form), here);
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoProcesses, QARN_BACKENDS, testsupport::BackendName);

} // namespace
} // namespace qarn::shell
