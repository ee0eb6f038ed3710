// The remote 72(t) rate service: the monthly federal rates the 72(t) calculator uses.
#pragma once

#include "remote/kf_server_comm.h"

#include <memory>
#include <vector>

namespace qarn::remote {

struct TSeventy2TRate {
    int RateID = 0;
    core::DateTime RateDate;
    QString DateDescrip;
    double ROR = 0.0; // percent
};
using TSeventy2TRateArray = std::vector<TSeventy2TRate>;

class TSeventTDSvcsProxy : public TROBaseProxy {
public:
    static constexpr const char* kInterface = "SeventTDSvcs";
    TSeventTDSvcsProxy(TROMessage& aMessage, TROTransportChannel& aChannel)
        : TROBaseProxy(aMessage, aChannel, QString::fromLatin1(kInterface))
    {}

    // The rates dated from aStartDate on (the zero date for all); aErrorMsg is empty on success.
    bool GetRateList(core::DateTime aStartDate, TSeventy2TRateArray& aRates, QString& aErrorMsg);
};

struct CoSeventTDSvcs {
    static std::unique_ptr<TSeventTDSvcsProxy> Create(TROMessage& aMessage, TROTransportChannel& aChannel)
    {
        return std::make_unique<TSeventTDSvcsProxy>(aMessage, aChannel);
    }
};

QJsonObject Seventy2TRateToWire(const TSeventy2TRate& aRate);
TSeventy2TRate Seventy2TRateFromWire(const QJsonObject& aObject);

} // namespace qarn::remote
