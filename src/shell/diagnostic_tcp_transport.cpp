#include "shell/diagnostic_tcp_transport.h"

#include "core/diagnostic_log.h"
#include "shell/bug_reports.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>

namespace qarn::shell {

namespace {
// A failed connection is tried again with the next message, but not more often than this.
constexpr qint64 kDiagnosticReconnectMs = 5000;
} // namespace

TDiagnosticTcpTransport& TDiagnosticTcpTransport::Instance()
{
    static QPointer<TDiagnosticTcpTransport> instance;
    if (!instance)
        instance = new TDiagnosticTcpTransport(QCoreApplication::instance());
    return *instance;
}

TDiagnosticTcpTransport::TDiagnosticTcpTransport(QObject* aParent) : QObject(aParent), FSocket(new QTcpSocket(this))
{
    connect(FSocket, &QTcpSocket::connected, this, [this] { flushPending(); });
}

TDiagnosticTcpTransport::~TDiagnosticTcpTransport()
{
    if (FActive)
        core::DiagnosticLogger::instance().setHook(nullptr);
}

void TDiagnosticTcpTransport::SetActive(bool aActive)
{
    if (aActive == FActive)
        return;
    FActive = aActive;
    if (!aActive) {
        core::DiagnosticLogger::instance().setHook(nullptr);
        FSocket->abort();
        FPending.clear();
        return;
    }
    // The logger may send from a worker thread; the socket lives on this object's thread.
    QPointer<TDiagnosticTcpTransport> self(this);
    core::DiagnosticLogger::instance().setHook([self](const core::DiagnosticCategory& c, const QString& message) {
        if (!self)
            return;
        QByteArray line = LineFor(c.name, message);
        if (QThread::currentThread() == self->thread())
            self->send(line);
        else
            QMetaObject::invokeMethod(
                self.data(),
                [self, line] {
                    if (self)
                        self->send(line);
                },
                Qt::QueuedConnection);
    });
    FLastAttempt.invalidate();
    connectToViewer();
}

bool TDiagnosticTcpTransport::SetHostText(const QString& aText)
{
    QString host = aText.trimmed();
    quint16 port = DefaultPort;
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1");
    static const QRegularExpression withPort(QStringLiteral("^([^:\\s]+):(\\d{1,5})$"));
    const QRegularExpressionMatch m = withPort.match(host);
    if (m.hasMatch()) {
        const int p = m.captured(2).toInt();
        if (p < 1 || p > 65535)
            return false;
        host = m.captured(1);
        port = static_cast<quint16>(p);
    }
    // A host name or an address, nothing that could carry a scheme, path or options.
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    if (!hostName.match(host).hasMatch() && QHostAddress(host).isNull())
        return false;
    if (host == FHost && port == FPort)
        return true;
    FHost = host;
    FPort = port;
    if (FActive) {
        FSocket->abort();
        FLastAttempt.invalidate();
        connectToViewer();
    }
    return true;
}

QString TDiagnosticTcpTransport::HostText() const { return FPort == DefaultPort ? FHost : QStringLiteral("%1:%2").arg(FHost).arg(FPort); }

bool TDiagnosticTcpTransport::Connected() const { return FSocket->state() == QAbstractSocket::ConnectedState; }

QByteArray TDiagnosticTcpTransport::LineFor(const QString& aCategory, const QString& aMessage)
{
    QString text = MaskSensitiveText(aMessage);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1 [%2] %3\n")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), aCategory, text)
        .toUtf8();
}

void TDiagnosticTcpTransport::send(const QByteArray& aLine)
{
    if (!FActive)
        return;
    if (Connected()) {
        FSocket->write(aLine);
        return;
    }
    FPending += aLine;
    if (FPending.size() > MaxPendingBytes) {
        // Keep the newest messages, cut at a line start.
        const int cut = FPending.indexOf('\n', FPending.size() - MaxPendingBytes);
        FPending.remove(0, cut < 0 ? FPending.size() : cut + 1);
    }
    if (FSocket->state() == QAbstractSocket::UnconnectedState)
        connectToViewer();
}

void TDiagnosticTcpTransport::connectToViewer()
{
    if (FLastAttempt.isValid() && FLastAttempt.elapsed() < kDiagnosticReconnectMs)
        return;
    FLastAttempt.start();
    FSocket->abort();
    FSocket->connectToHost(FHost, FPort);
}

void TDiagnosticTcpTransport::flushPending()
{
    if (!FPending.isEmpty() && Connected()) {
        FSocket->write(FPending);
        FPending.clear();
    }
}

} // namespace qarn::shell
