#include "testsupport/db/loopback_listeners.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qarn::testsupport {

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    return addr;
}

} // namespace

LoopbackListener::LoopbackListener(Kind kind)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return;
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return;
    port_ = ntohs(addr.sin_port);
    switch (kind) {
    case Kind::Closed:
        // Bound, never listening: the port stays ours, and a connection to it is refused.
        break;
    case Kind::Silent:
        // The kernel completes the connection into the queue; nobody ever reads or answers.
        ::listen(listener_, 16);
        break;
    case Kind::Dropping:
        // A queue of one, filled: further connection requests are dropped unanswered.
        ::listen(listener_, 0);
        for (int& filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            const sockaddr_in to = loopback(port_);
            ::connect(filler, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
        ::usleep(100000); // the handshakes of the fillers settle
        break;
    }
}

LoopbackListener::~LoopbackListener()
{
    for (int filler : fillers_)
        if (filler >= 0)
            ::close(filler);
    if (listener_ >= 0)
        ::close(listener_);
}

QString LoopbackListener::Server() const { return QStringLiteral("127.0.0.1/%1").arg(port_); }

} // namespace qarn::testsupport
