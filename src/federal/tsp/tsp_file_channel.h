// A transport channel that answers every call with a reply kept in a local file: the rate-history
// refresh can then run from a reply saved earlier (or shipped) where the server is out of reach.
#pragma once

#include "remote/ro_transport.h"

namespace qarn::federal {

class TLocalReplyChannel : public remote::TROTransportChannel {
public:
    explicit TLocalReplyChannel(QString aFileName) : fileName_(std::move(aFileName)) {}
    // The file's contents; ERemoteTransportError when it cannot be read.
    QByteArray Dispatch(const QByteArray& aRequest) override;
    QString Description() const override { return fileName_; }

private:
    QString fileName_;
};

} // namespace qarn::federal
