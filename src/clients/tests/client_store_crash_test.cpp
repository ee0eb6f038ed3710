// A writer adding clients is killed at random moments: afterwards the database validates clean
// and every client the writer saw committed is there with its name, and no client without one.
#include "db/embedded/engine_folders.h"
#include "support/client_db.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>
#include <signal.h>

#include <random>

namespace qarn::clients {
namespace {

TEST(ClientStoreCrash, KilledWriterLosesNoAcknowledgedClient)
{
    const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
    if (gfix.isEmpty())
        GTEST_SKIP() << "gfix is not installed";
    // gfix inherits the engine's folders this program uses (before its engine has opened anything).
    db::UseOwnEngineFolders();
    const QString database = test::ClientDatabaseCopy(QStringLiteral("crash.fdb"));
    std::mt19937 random(20261217);
    QSet<int> acknowledged;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(QARN_CRASH_WRITER), {database});
        ASSERT_TRUE(writer.waitForStarted(30000));
        // Kill among the writes, not before the first.
        while (!writer.canReadLine())
            ASSERT_TRUE(writer.waitForReadyRead(60000)) << "the writer acknowledged nothing";
        QThread::msleep(std::uniform_int_distribution<int>(0, 300)(random));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(30000));
        while (writer.canReadLine()) // a line is complete only after its commit was printed
            acknowledged.insert(writer.readLine().trimmed().toInt());
    }
    ASSERT_GT(acknowledged.size(), 6);

    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(gfix, {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), database});
    ASSERT_TRUE(validate.waitForFinished(120000));
    EXPECT_EQ(validate.exitCode(), 0);
    // A process killed while the engine grows the file can leave a page allocated but unused, which
    // validation counts as a warning; any error count fails.
    const QByteArray report = validate.readAll().trimmed();
    QByteArrayList errors;
    for (const QByteArray& line : report.split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith("Summary of validation errors") && !line.contains("warnings"))
            errors << line.trimmed();
    EXPECT_TRUE(errors.isEmpty()) << "validation found errors:\n" << report.toStdString();

    auto access = testsupport::OpenDatabase(database);
    for (const int id : acknowledged)
        EXPECT_EQ(test::QueryText(*access, QStringLiteral("select LastName from ClientInfo where Client_Id = %1").arg(id)),
                  QString::number(id));
    EXPECT_EQ(test::QueryInt(*access, QStringLiteral("select count(*) from ClientInfo where LastName is null")), 0)
        << "a client row committed without its name";
}

} // namespace
} // namespace qarn::clients
