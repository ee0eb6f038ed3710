// The transports a remote call travels over: HTTPS through libcurl (certificates checked), or
// a direct TCP/IP connection with length-prefixed messages. Plain (unencrypted) transport is
// refused unless the server is on this computer.
#pragma once

#include "core/errors.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;

namespace qarn::remote {

// The request did not reach the server or its answer did not come back (network, TLS,
// HTTP status, time-out, cancel).
QARN_DECLARE_ERROR(ERemoteTransportError, core::EQARNError);

// Progress of a download: bytes so far and the expected total (0 when unknown); answering
// false cancels the transfer.
using TTransferProgress = std::function<bool(qint64 aDone, qint64 aTotal)>;

class TROTransportChannel {
public:
    virtual ~TROTransportChannel() = default;
    // Sends one request message and answers the server's reply message.
    virtual QByteArray Dispatch(const QByteArray& aRequest) = 0;
    // Where the channel goes, for messages.
    virtual QString Description() const = 0;
    // Seconds a call may take before it fails with a time-out.
    void SetTimeoutSeconds(int aSeconds) { FTimeoutSeconds = aSeconds; }
    int TimeoutSeconds() const { return FTimeoutSeconds; }

private:
    int FTimeoutSeconds = 60;
};

// True for localhost and the loopback addresses (127.0.0.0/8, ::1).
bool IsLoopbackHost(const QString& aHost);

// POSTs each message to the endpoint. An https address has its certificate and host name
// checked against the system's certificate store; http is accepted only for a loopback host.
class THTTPTransportChannel : public TROTransportChannel {
public:
    // Throws ERemoteTransportError for an address it will not use.
    explicit THTTPTransportChannel(const QString& aTargetURL);
    QByteArray Dispatch(const QByteArray& aRequest) override;
    QString Description() const override { return FURL.toString(); }
    const QUrl& URL() const { return FURL; }

    // GETs a file next to the endpoint (aName relative to its folder) or an absolute address
    // (same rules) into aTarget, with progress and cancel. Returns the bytes written.
    qint64 Download(const QString& aNameOrURL, QIODevice& aTarget, const TTransferProgress& aProgress = {});
    // The address that Download would fetch.
    QUrl Resolve(const QString& aNameOrURL) const;

private:
    QUrl FURL;
};

// One connection per message: a 4-byte big-endian length and the message, each way. The
// connection carries the message unencrypted, so only a loopback address is accepted.
class TTCPTransportChannel : public TROTransportChannel {
public:
    TTCPTransportChannel(const QString& aAddress, int aPort);
    QByteArray Dispatch(const QByteArray& aRequest) override;
    QString Description() const override;

    // The largest reply accepted.
    static constexpr qint64 kMaxReply = 64 * 1024 * 1024;

private:
    QString FAddress;
    int FPort;
};

// Checks an address for use as a download or service address; throws ERemoteTransportError.
void CheckTransportURL(const QUrl& aURL);

} // namespace qarn::remote
