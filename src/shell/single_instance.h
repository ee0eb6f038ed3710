// The single-instance guard: a lock file and a local socket named after "APPLICATION-QARN" in the
// user's runtime folder. A second start asks the first to come to the front and ends with code 2.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>

namespace qarn::shell {

class TpwtOneInstanceApp : public QObject {
    Q_OBJECT
public:
    static constexpr int kSecondInstanceExitCode = 2;
    static QString BaseName() { return QStringLiteral("APPLICATION-QARN"); }

    TpwtOneInstanceApp();
    ~TpwtOneInstanceApp() override;

    // True when this process holds the guard. False after a running instance was asked to raise.
    // True as well when the lock cannot be written at all (a full runtime folder): then no copy
    // holds it, the program starts without the guard, and Problem() says why and what to free.
    bool Acquire();
    QString Problem() const { return problem_; }
    // Called in the first instance when a later start asks for the window.
    std::function<void()> OnRaiseRequest;

    static QString LockPath();
    static QString SocketPath();

private:
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    QString problem_;
};

// What the adviser is told when a later start names a database (/DB, /DBServer) that the running
// copy, which it hands over to, does not open; empty when it names none.
QString SecondStartDatabaseText();

// What the adviser is told when the lock file cannot be written in the folder.
QString SingleInstanceLockProblemText(const QString& folder, const QString& reason);

} // namespace qarn::shell
