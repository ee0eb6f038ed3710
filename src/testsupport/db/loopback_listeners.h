// Servers that are not there, on the loopback address only: a port nobody listens on (refused),
// a listener that takes connections and never answers (no answer), and one whose queue is full
// so that new connection requests are dropped (the request goes unanswered at the TCP level).
#pragma once

#include <QString>

namespace qarn::testsupport {

class LoopbackListener {
public:
    enum class Kind { Closed, Silent, Dropping };
    explicit LoopbackListener(Kind kind);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return port_; }
    // What the "Remote DB" settings' Server holds for it: "127.0.0.1/<port>".
    QString Server() const;

private:
    int listener_ = -1;
    int fillers_[4] = {-1, -1, -1, -1};
    int port_ = 0;
};

} // namespace qarn::testsupport
