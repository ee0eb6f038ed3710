#include "shell/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace qarn::shell {
namespace {

// A folder only this user can enter: made 0700, or found as a real folder (no link) owned by
// the user with no access for anyone else.
bool privateFolder(const QString& dir)
{
    const QByteArray path = QFile::encodeName(dir);
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString runtimeDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    // Without a runtime folder, the shared temporary folder: anyone may have made the name there
    // first, so a folder that is not this user's own alone is refused for one in the user's cache.
    const QString shared = QDir::tempPath() + QStringLiteral("/qarn-%1").arg(::getuid());
    if (privateFolder(shared))
        return shared;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(cache);
    const QString own = cache + QStringLiteral("/qarn-runtime");
    privateFolder(own);
    return own;
}

} // namespace

TpwtOneInstanceApp::TpwtOneInstanceApp() = default;
TpwtOneInstanceApp::~TpwtOneInstanceApp() = default;

QString TpwtOneInstanceApp::LockPath() { return runtimeDir() + QLatin1Char('/') + BaseName() + QStringLiteral(".lock"); }

QString TpwtOneInstanceApp::SocketPath() { return runtimeDir() + QLatin1Char('/') + BaseName() + QStringLiteral(".sock"); }

bool TpwtOneInstanceApp::Acquire()
{
    lock_ = std::make_unique<QLockFile>(LockPath());
    lock_->setStaleLockTime(0); // only a lock whose process is gone counts as stale
    if (!lock_->tryLock(0)) {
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
