// The diagnostic log's TCP/IP transport (Debug Connections tab): while it is active, every
// message the diagnostic logger sends also goes, as one line of text, to a log viewer listening
// at the configured host and port, and nowhere else. Lines are masked as bug reports are, so
// no password, key or whole social security number leaves the program.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace qarn::shell {

class TDiagnosticTcpTransport : public QObject {
public:
    static constexpr quint16 DefaultPort = 7470;
    // Messages kept while the viewer is not connected yet; older ones are dropped beyond this.
    static constexpr int MaxPendingBytes = 256 * 1024;

    static TDiagnosticTcpTransport& Instance();
    ~TDiagnosticTcpTransport() override;

    bool Active() const { return FActive; }
    void SetActive(bool aActive);
    const QString& Host() const { return FHost; }
    quint16 Port() const { return FPort; }
    // "host" or "host:port" as the adviser types it; "127.0.0.1" when empty. False, with the
    // destination unchanged, when the text names no usable host or port.
    bool SetHostText(const QString& aText);
    QString HostText() const;
    bool Connected() const;

    // One message as it is sent: time, category, the masked text and a line feed.
    static QByteArray LineFor(const QString& aCategory, const QString& aMessage);

private:
    explicit TDiagnosticTcpTransport(QObject* aParent);
    void send(const QByteArray& aLine);
    void connectToViewer();
    void flushPending();

    QTcpSocket* FSocket;
    QByteArray FPending;
    QElapsedTimer FLastAttempt;
    bool FActive = false;
    QString FHost = QStringLiteral("127.0.0.1");
    quint16 FPort = DefaultPort;
};

} // namespace qarn::shell
