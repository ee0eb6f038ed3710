#include "db/server_probe.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <netdb.h>

namespace qarn::db {

namespace {

// One address: Reached, or how it failed.
TServerReach tryAddress(const addrinfo& address, int timeoutMs)
{
    const int s = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (s < 0)
        return TServerReach::Unreachable;
    int error = 0;
    if (::connect(s, address.ai_addr, address.ai_addrlen) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            const int ready = ::poll(&p, 1, timeoutMs);
            socklen_t len = sizeof error;
            if (ready <= 0)
                error = ETIMEDOUT;
            else if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &len) != 0)
                error = errno;
        }
    }
    ::close(s);
    return error == 0 ? TServerReach::Reached : ReachOfConnectError(error);
}

} // namespace

TServerReach ReachOfConnectError(int error)
{
    switch (error) {
    case 0: return TServerReach::Reached;
    case ECONNREFUSED:
    case ECONNRESET: return TServerReach::Refused;
    case ETIMEDOUT:
    case EINPROGRESS:
    case EAGAIN: return TServerReach::NoAnswer;
    default: // EHOSTUNREACH, ENETUNREACH, ENETDOWN, EADDRNOTAVAIL, ...
        return TServerReach::Unreachable;
    }
}

TServerReach ProbeServer(const QString& host, int port, int timeoutMs)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray name = host.toUtf8();
    const QByteArray service = QByteArray::number(port);
    if (::getaddrinfo(name.constData(), service.constData(), &hints, &found) != 0 || !found)
        return TServerReach::Unreachable;
    QElapsedTimer timer;
    timer.start();
    TServerReach result = TServerReach::Unreachable;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        const int left = timeoutMs - static_cast<int>(timer.elapsed());
        if (left <= 0) {
            result = std::min(result, TServerReach::NoAnswer);
            break;
        }
        // The address that came nearest tells it: answered, refused, silent, then unreachable.
        result = std::min(result, tryAddress(*a, left));
        if (result == TServerReach::Reached || result == TServerReach::Refused)
            break;
    }
    ::freeaddrinfo(found);
    return result;
}

} // namespace qarn::db
