// A small server on the loopback address for the tests of the remote services: it answers HTTP
// (POSTed service calls and GETs of files) or the framed TCP/IP messages, on a thread of its own
// so that the blocking client calls of the tests can reach it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace qarn::remote::test {

class TLoopbackServer {
public:
    enum class Mode { HTTP, TCP };
    // A service call: the request's Interface, Operation and Params; answers the reply object
    // ({"Params": ...} or {"Fault": ...}).
    using Handler = std::function<QJsonObject(const QJsonObject& aRequest)>;

    explicit TLoopbackServer(Mode aMode = Mode::HTTP);
    ~TLoopbackServer();

    quint16 Port() const { return FPort; }
    // "http://127.0.0.1:<port>/<aPath>"
    QString URL(const QString& aPath = QStringLiteral("svc")) const;

    void SetHandler(Handler aHandler);
    // A file served to GET /<aPath>.
    void SetFile(const QString& aPath, const QByteArray& aContent);
    // Every answer gets this HTTP status instead of 200.
    void SetStatus(int aStatus);
    // Raw bytes sent back instead of the handler's JSON (broken replies).
    void SetRawReply(const QByteArray& aReply);
    // Waits this long before answering (time-outs).
    void SetDelayMs(int aMs);

    // What came in, in order.
    QList<QJsonObject> Requests() const;
    QStringList Gets() const;

private:
    struct State;
    std::shared_ptr<State> FState;
    std::unique_ptr<QThread> FThread;
    quint16 FPort = 0;
};

// A reply carrying these results.
QJsonObject Reply(const QJsonObject& aParams);

} // namespace qarn::remote::test
