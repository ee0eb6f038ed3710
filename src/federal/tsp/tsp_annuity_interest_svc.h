// The remote TSP annuity interest-rate service: the interest rates the server keeps for TSP
// annuity purchases, read from a date on or the current one, and (for the maker's staff) added,
// changed and deleted. Nothing in the program calls it yet; the records and calls are kept so a
// server that offers the service can be reached.
#pragma once

#include "remote/kf_server_comm.h"

#include <memory>
#include <vector>

namespace qarn::federal {

// One rate, percent a year, in force from RateDate.
struct TTSPAnnuityInterestRate {
    qint64 RateID = 0;
    core::DateTime RateDate;
    double ROR = 0.0;
};
using TTSPAnnuityInterestRateArray = std::vector<TTSPAnnuityInterestRate>;

QJsonObject TSPAnnuityInterestRateToWire(const TTSPAnnuityInterestRate& aRate);
TTSPAnnuityInterestRate TSPAnnuityInterestRateFromWire(const QJsonObject& aObject);

class TTSPAnnuityInterestSvcProxy : public remote::TROBaseProxy {
public:
    static constexpr const char* kInterface = "TSPAnnuityInterestSvc";
    TTSPAnnuityInterestSvcProxy(remote::TROMessage& aMessage, remote::TROTransportChannel& aChannel)
        : TROBaseProxy(aMessage, aChannel, QString::fromLatin1(kInterface))
    {}

    // Each call answers whether the server succeeded; aErrorMsg is empty on success.
    bool TSPAddUpdateSvc(const QString& aVersionID, const QString& aClientName, const TTSPAnnuityInterestRate& aTSPRateItem,
                         QString& aErrorMsg);
    bool DeleteTSPItem(const QString& aVersionID, const QString& aClientMachName, qint64 aRateID, QString& aErrorMsg);
    // Every rate from aStartDate on (a date before the origin, such as -1, asks for all).
    bool GetTSPAnnuityInterestRates(core::DateTime aStartDate, TTSPAnnuityInterestRateArray& aRates, QString& aErrorMsg);
    bool GetCurrentRate(TTSPAnnuityInterestRate& aRate, QString& aWarningMsg, QString& aErrorMsg);
};

struct CoTSPAnnuityInterestSvc {
    static std::unique_ptr<TTSPAnnuityInterestSvcProxy> Create(remote::TROMessage& aMessage, remote::TROTransportChannel& aChannel)
    {
        return std::make_unique<TTSPAnnuityInterestSvcProxy>(aMessage, aChannel);
    }
};

} // namespace qarn::federal
