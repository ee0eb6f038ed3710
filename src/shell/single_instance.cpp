#include "shell/single_instance.h"

#include "core/command_line.h"
#include "core/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace qarn::shell {

TpwtOneInstanceApp::TpwtOneInstanceApp() = default;
TpwtOneInstanceApp::~TpwtOneInstanceApp() = default;

QString TpwtOneInstanceApp::LockPath() { return core::UserRuntimeFolder() + QLatin1Char('/') + BaseName() + QStringLiteral(".lock"); }

QString TpwtOneInstanceApp::SocketPath() { return core::UserRuntimeFolder() + QLatin1Char('/') + BaseName() + QStringLiteral(".sock"); }

QString SingleInstanceLockProblemText(const QString& folder, const QString& reason)
{
    const QStorageInfo disk(folder);
    const QString room = disk.isValid() ? QStringLiteral(" (%1 KB free)").arg(std::max<qint64>(0, disk.bytesAvailable()) / 1024)
                                        : QString();
    return QStringLiteral("The program could not write its lock file in the folder \"%1\"%2: %3.\r\n\r\nThat folder, or the disk "
                          "that holds it, is probably full: free some space there (logging out and in again empties a runtime folder). "
                          "The program starts anyway, but until then it cannot tell whether another copy of it is running: "
                          "start only one.")
        .arg(folder, room, reason);
}

QString SecondStartDatabaseText()
{
    QStringList named;
    for (const char* name : {"/DB", "/DBServer"}) {
        const QString value = core::GetCmdLineSwitchValue(QString::fromLatin1(name));
        if (!value.isEmpty())
            named << QStringLiteral("%1:%2").arg(QLatin1String(name), value);
    }
    if (named.isEmpty())
        return {};
    return QStringLiteral("The program is already running; it was brought to the front and keeps working with the database it "
                          "has open. What this start named (%1) was not opened.\r\n\r\n"
                          "To work with that database, close the running program, then start it again the same way.")
        .arg(named.join(QStringLiteral(" ")));
}

bool TpwtOneInstanceApp::Acquire()
{
    problem_.clear();
    lock_ = std::make_unique<QLockFile>(LockPath());
    lock_->setStaleLockTime(0); // only a lock whose process is gone counts as stale
    if (!lock_->tryLock(0) && lock_->error() != QLockFile::LockFailedError) {
        // Nobody holds the lock, it could not be made: ending here would end every start, silently.
        const QString reason = lock_->error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                            : QStringLiteral("the file could not be written");
        problem_ = SingleInstanceLockProblemText(QFileInfo(LockPath()).absolutePath(), reason);
        lock_.reset();
        return true;
    }
    if (!lock_->isLocked()) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(500)) {
            socket.write("raise\n");
            socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
        }
        lock_.reset();
        return false;
    }
    QLocalServer::removeServer(SocketPath());
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(SocketPath());
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().startsWith("raise") && OnRaiseRequest)
                    OnRaiseRequest();
            });
        }
    });
    return true;
}

} // namespace qarn::shell
