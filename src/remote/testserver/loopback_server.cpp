#include "loopback_server.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

namespace qarn::remote::test {

struct TLoopbackServer::State {
    mutable QMutex lock;
    Mode mode = Mode::HTTP;
    Handler handler;
    QHash<QString, QByteArray> files;
    int status = 200;
    QByteArray rawReply;
    int delayMs = 0;
    QList<QJsonObject> requests;
    QStringList gets;

    QByteArray answerCall(const QByteArray& body)
    {
        const QJsonObject request = QJsonDocument::fromJson(body).object();
        Handler h;
        QByteArray raw;
        {
            QMutexLocker guard(&lock);
            requests.append(request);
            h = handler;
            raw = rawReply;
        }
        if (!raw.isEmpty())
            return raw;
        const QJsonObject reply = h ? h(request) : Reply({});
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }
};

namespace {

QByteArray httpResponse(int status, const QByteArray& body)
{
    const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Error";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Reads one HTTP request (head and body by Content-Length) or one framed message.
bool readRequest(QTcpSocket& socket, TLoopbackServer::Mode mode, QByteArray& head, QByteArray& body)
{
    QByteArray data;
    for (;;) {
        if (mode == TLoopbackServer::Mode::TCP) {
            if (data.size() >= 4) {
                const quint32 length = qFromBigEndian<quint32>(data.constData());
                if (data.size() >= 4 + static_cast<qsizetype>(length)) {
                    body = data.mid(4, length);
                    return true;
                }
            }
        } else {
            const qsizetype end = data.indexOf("\r\n\r\n");
            if (end >= 0) {
                head = data.left(end);
                qsizetype length = 0;
                for (const QByteArray& line : head.split('\n'))
                    if (line.trimmed().toLower().startsWith("content-length:"))
                        length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                if (data.size() >= end + 4 + length) {
                    body = data.mid(end + 4, length);
                    return true;
                }
            }
        }
        if (!socket.waitForReadyRead(10000))
            return false;
        data.append(socket.readAll());
    }
}

} // namespace

TLoopbackServer::TLoopbackServer(Mode aMode) : FState(std::make_shared<State>())
{
    FState->mode = aMode;
    QSemaphore ready;
    quint16 port = 0;
    std::shared_ptr<State> state = FState;
    FThread.reset(QThread::create([state, &ready, &port] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, [&server, state] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QByteArray head, body;
                if (readRequest(*socket, state->mode, head, body)) {
                    int delay, status;
                    {
                        QMutexLocker guard(&state->lock);
                        delay = state->delayMs;
                        status = state->status;
                    }
                    if (delay > 0)
                        QThread::msleep(delay);
                    QByteArray answer;
                    if (state->mode == Mode::TCP) {
                        const QByteArray reply = state->answerCall(body);
                        answer = QByteArray(4, '\0');
                        qToBigEndian<quint32>(static_cast<quint32>(reply.size()), answer.data());
                        answer += reply;
                    } else if (head.startsWith("GET ")) {
                        const QByteArray target = head.split(' ').value(1);
                        const QString path = QString::fromUtf8(target).section(QLatin1Char('?'), 0, 0).mid(1);
                        QMutexLocker guard(&state->lock);
                        state->gets.append(path);
                        const auto it = state->files.constFind(path);
                        answer = it == state->files.cend() ? httpResponse(404, "missing") : httpResponse(status, *it);
                    } else {
                        answer = httpResponse(status, state->answerCall(body));
                    }
                    socket->write(answer);
                    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(10000)) {}
                }
                socket->disconnectFromHost();
                if (socket->state() != QAbstractSocket::UnconnectedState)
                    socket->waitForDisconnected(1000);
                delete socket;
            }
        });
        ready.release();
        QEventLoop loop; // QThread::quit ends it, also when asked before it runs
        loop.exec();
    }));
    FThread->start();
    ready.acquire();
    FPort = port;
}

TLoopbackServer::~TLoopbackServer()
{
    FThread->quit();
    FThread->wait();
}

QString TLoopbackServer::URL(const QString& aPath) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(FPort).arg(aPath); }

void TLoopbackServer::SetHandler(Handler aHandler)
{
    QMutexLocker guard(&FState->lock);
    FState->handler = std::move(aHandler);
}

void TLoopbackServer::SetFile(const QString& aPath, const QByteArray& aContent)
{
    QMutexLocker guard(&FState->lock);
    FState->files.insert(aPath, aContent);
}

void TLoopbackServer::SetStatus(int aStatus)
{
    QMutexLocker guard(&FState->lock);
    FState->status = aStatus;
}

void TLoopbackServer::SetRawReply(const QByteArray& aReply)
{
    QMutexLocker guard(&FState->lock);
    FState->rawReply = aReply;
}

void TLoopbackServer::SetDelayMs(int aMs)
{
    QMutexLocker guard(&FState->lock);
    FState->delayMs = aMs;
}

QList<QJsonObject> TLoopbackServer::Requests() const
{
    QMutexLocker guard(&FState->lock);
    return FState->requests;
}

QStringList TLoopbackServer::Gets() const
{
    QMutexLocker guard(&FState->lock);
    return FState->gets;
}

QJsonObject Reply(const QJsonObject& aParams)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("Params"), aParams);
    return reply;
}

} // namespace qarn::remote::test
