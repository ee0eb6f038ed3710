// The channel to the maker's server for one use: a message and the transport the program's
// settings choose (HTTPS to TargetURL, or TCP/IP to TCPIPAddress:TCPIPPort). Made and freed by
// the caller around each service call:
//
//     remote::TKFServerComm comm;                       // ERemoteNotConfigured without an address
//     auto svc = remote::CoSeventTDSvcs::Create(comm.Message(), comm.Transport());
//     svc->GetRateList(...);
#pragma once

#include "remote/ro_message.h"
#include "remote/ro_transport.h"
#include "remote/server_comm_settings.h"

#include <memory>

namespace qarn::remote {

class TKFServerComm {
public:
    // From the program-wide settings; aService names the caller in the no-address message.
    explicit TKFServerComm(const QString& aService = QStringLiteral("The remote service"));
    // From given settings (tests, the debug connection page).
    TKFServerComm(const TServerCommSettings& aSettings, const QString& aService);
    ~TKFServerComm();
    TKFServerComm(const TKFServerComm&) = delete;
    TKFServerComm& operator=(const TKFServerComm&) = delete;

    TROMessage& Message() { return FMessage; }
    TROTransportChannel& Transport() { return *FTransport; }
    // The HTTPS channel, or null with TCP/IP (downloads need HTTP).
    THTTPTransportChannel* HTTPTransport();

private:
    TROMessage FMessage;
    std::unique_ptr<TROTransportChannel> FTransport;
};

// Base of the service proxies: one call initialises the message, writes the in-parameters,
// dispatches through the channel and reads the results.
class TROBaseProxy {
public:
    TROBaseProxy(TROMessage& aMessage, TROTransportChannel& aChannel, const QString& aInterface)
        : FMessage(aMessage), FChannel(aChannel), FInterface(aInterface)
    {}
    virtual ~TROBaseProxy() = default;
    const QString& InterfaceName() const { return FInterface; }

protected:
    TROMessage& BeginCall(const QString& aOperation);
    TROMessage& Dispatch();

private:
    TROMessage& FMessage;
    TROTransportChannel& FChannel;
    QString FInterface;
};

} // namespace qarn::remote
