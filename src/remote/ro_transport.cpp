#include "remote/ro_transport.h"

#include <QHostAddress>
#include <QIODevice>
#include <QTcpSocket>
#include <QtEndian>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace qarn::remote {

namespace {

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct Sink {
    QByteArray* buffer = nullptr;
    QIODevice* device = nullptr;
    qint64 written = 0;
    qint64 limit = 0; // 0: no limit
    bool failed = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const qint64 n = static_cast<qint64>(size * count);
    if (sink->limit > 0 && sink->written + n > sink->limit) {
        sink->failed = true;
        return 0;
    }
    if (sink->device) {
        if (sink->device->write(data, n) != n) {
            sink->failed = true;
            return 0;
        }
    } else {
        sink->buffer->append(data, n);
    }
    sink->written += n;
    return static_cast<size_t>(n);
}

struct Progress {
    const TTransferProgress* callback = nullptr;
    bool cancelled = false;
};

int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t)
{
    auto* p = static_cast<Progress*>(user);
    if (p->callback && *p->callback && !(*p->callback)(static_cast<qint64>(dlNow), static_cast<qint64>(dlTotal))) {
        p->cancelled = true;
        return 1;
    }
    return 0;
}

// The options every request shares: only http(s), no redirects to other schemes, certificate
// and host checks on, time-outs, no signals (calls run on worker threads too).
CurlHandle newHandle(const QUrl& url, int timeoutSeconds)
{
    initCurl();
    CurlHandle curl(curl_easy_init());
    if (!curl)
        throw ERemoteTransportError(QStringLiteral("The network library could not be started."));
    CURL* c = curl.get();
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "QARN");
    return curl;
}

void perform(CURL* c, const QUrl& url, const Sink& sink, const Progress& progress)
{
    char error[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    const CURLcode rc = curl_easy_perform(c);
    if (progress.cancelled)
        throw ERemoteTransportError(QStringLiteral("The transfer from %1 was cancelled.").arg(url.toString()));
    if (rc != CURLE_OK) {
        if (sink.failed)
            throw ERemoteTransportError(
                QStringLiteral("The answer from %1 could not be stored (too large or the disk is full).").arg(url.toString()));
        const QString detail = error[0] ? QString::fromLocal8Bit(error) : QString::fromLatin1(curl_easy_strerror(rc));
        throw ERemoteTransportError(QStringLiteral("The server at %1 could not be reached: %2").arg(url.toString(), detail));
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw ERemoteTransportError(QStringLiteral("The server at %1 answered with HTTP status %2.").arg(url.toString()).arg(status));
}

} // namespace

bool IsLoopbackHost(const QString& aHost)
{
    QString host = aHost.trimmed();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void CheckTransportURL(const QUrl& aURL)
{
    if (!aURL.isValid() || aURL.host().isEmpty())
        throw ERemoteTransportError(QStringLiteral("\"%1\" is not a valid server address.").arg(aURL.toString()));
    const QString scheme = aURL.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return;
    if (scheme == QLatin1String("http")) {
        if (IsLoopbackHost(aURL.host()))
            return;
        throw ERemoteTransportError(
            QStringLiteral(
                "The server address %1 is not encrypted; use an https address (http is only used with a server on this computer).")
                .arg(aURL.toString()));
    }
    throw ERemoteTransportError(QStringLiteral("The server address %1 must begin with https://.").arg(aURL.toString()));
}

THTTPTransportChannel::THTTPTransportChannel(const QString& aTargetURL) : FURL(QUrl(aTargetURL.trimmed(), QUrl::StrictMode))
{
    CheckTransportURL(FURL);
}

QByteArray THTTPTransportChannel::Dispatch(const QByteArray& aRequest)
{
    CurlHandle curl = newHandle(FURL, TimeoutSeconds());
    CURL* c = curl.get();
    std::unique_ptr<curl_slist, SListDeleter> headers(curl_slist_append(nullptr, "Content-Type: application/json"));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, aRequest.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(aRequest.size()));
    QByteArray reply;
    Sink sink;
    sink.buffer = &reply;
    sink.limit = TTCPTransportChannel::kMaxReply;
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    perform(c, FURL, sink, Progress{});
    return reply;
}

QUrl THTTPTransportChannel::Resolve(const QString& aNameOrURL) const
{
    const QUrl given(aNameOrURL.trimmed());
    if (!given.isRelative())
        return given;
    // Relative to the endpoint's folder: "https://host/svc/bin" + "QARN.INF" = "https://host/svc/QARN.INF".
    return FURL.resolved(given);
}

qint64 THTTPTransportChannel::Download(const QString& aNameOrURL, QIODevice& aTarget, const TTransferProgress& aProgress)
{
    const QUrl url = Resolve(aNameOrURL);
    CheckTransportURL(url);
    CurlHandle curl = newHandle(url, TimeoutSeconds());
    CURL* c = curl.get();
    // Installers may sit behind a redirect, but never one that drops encryption.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, url.scheme().toLower() == QLatin1String("https") ? "https" : "http,https");
    Sink sink;
    sink.device = &aTarget;
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    Progress progress;
    progress.callback = &aProgress;
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &progress);
    perform(c, url, sink, progress);
    return sink.written;
}

TTCPTransportChannel::TTCPTransportChannel(const QString& aAddress, int aPort) : FAddress(aAddress.trimmed()), FPort(aPort)
{
    if (FPort <= 0 || FPort > 65535)
        throw ERemoteTransportError(QStringLiteral("The TCP/IP port %1 is not valid.").arg(aPort));
    if (!IsLoopbackHost(FAddress))
        throw ERemoteTransportError(
            QStringLiteral("The TCP/IP connection to %1 would not be encrypted; it is only used with a server on this computer. "
                           "Switch TCP/IP off to use the https address.")
                .arg(FAddress));
}

QString TTCPTransportChannel::Description() const { return QStringLiteral("TCP/IP %1:%2").arg(FAddress).arg(FPort); }

QByteArray TTCPTransportChannel::Dispatch(const QByteArray& aRequest)
{
    const int waitMs = TimeoutSeconds() * 1000;
    QTcpSocket socket;
    socket.connectToHost(FAddress, static_cast<quint16>(FPort));
    if (!socket.waitForConnected(waitMs))
        throw ERemoteTransportError(QStringLiteral("The server at %1 could not be reached: %2").arg(Description(), socket.errorString()));

    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(aRequest.size()), frame.data());
    frame.append(aRequest);
    socket.write(frame);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(waitMs))
            throw ERemoteTransportError(QStringLiteral("The request to %1 could not be sent: %2").arg(Description(), socket.errorString()));

    auto readExactly = [&](qint64 count) {
        QByteArray data;
        while (data.size() < count) {
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(waitMs))
                throw ERemoteTransportError(QStringLiteral("The server at %1 did not answer: %2").arg(Description(), socket.errorString()));
            data.append(socket.read(count - data.size()));
        }
        return data;
    };
    const QByteArray head = readExactly(4);
    const quint32 length = qFromBigEndian<quint32>(head.constData());
    if (length > kMaxReply)
        throw ERemoteTransportError(QStringLiteral("The answer from %1 is too large (%2 bytes).").arg(Description()).arg(length));
    return readExactly(length);
}

} // namespace qarn::remote
