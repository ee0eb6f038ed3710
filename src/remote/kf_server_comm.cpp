#include "remote/kf_server_comm.h"

namespace qarn::remote {

TKFServerComm::TKFServerComm(const QString& aService) : TKFServerComm(ServerCommSettings(), aService) {}

TKFServerComm::TKFServerComm(const TServerCommSettings& aSettings, const QString& aService)
{
    if (!aSettings.HasAddress())
        throw ERemoteNotConfigured(NoServerAddressMessage(aService));
    if (aSettings.UseTCPIP)
        FTransport = std::make_unique<TTCPTransportChannel>(aSettings.TCPIPAddress, aSettings.TCPIPPort);
    else
        FTransport = std::make_unique<THTTPTransportChannel>(aSettings.TargetURL);
}

TKFServerComm::~TKFServerComm() = default;

THTTPTransportChannel* TKFServerComm::HTTPTransport() { return dynamic_cast<THTTPTransportChannel*>(FTransport.get()); }

TROMessage& TROBaseProxy::BeginCall(const QString& aOperation)
{
    FMessage.InitializeRequestMessage(QString::fromLatin1(TROMessage::kDefaultNamespace), FInterface, aOperation);
    return FMessage;
}

TROMessage& TROBaseProxy::Dispatch()
{
    FMessage.Dispatch(FChannel);
    return FMessage;
}

} // namespace qarn::remote
