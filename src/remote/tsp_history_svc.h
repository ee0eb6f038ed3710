// The remote TSP history service: the monthly fund returns the server keeps, read whole or from
// a date on, and (for the maker's staff) added, changed and deleted.
#pragma once

#include "remote/kf_server_comm.h"

#include <memory>
#include <vector>

namespace qarn::remote {

// One month's returns of the five funds, percent; S and I may be missing.
struct TSPHistoricalInfo {
    int TSPRATE_ID = 0;
    core::DateTime RateDate;
    double GRate = 0.0;
    double FRate = 0.0;
    double CRate = 0.0;
    double SRate = 0.0;
    double IRate = 0.0;
    bool HasSRate = false;
    bool HasIRate = false;
};
using TTSPHistoricalInfoArray = std::vector<TSPHistoricalInfo>;
using IntegerArray = std::vector<int>;

class TTSPHistoryProxy : public TROBaseProxy {
public:
    static constexpr const char* kInterface = "TSPHistory";
    TTSPHistoryProxy(TROMessage& aMessage, TROTransportChannel& aChannel)
        : TROBaseProxy(aMessage, aChannel, QString::fromLatin1(kInterface))
    {}

    // Every month from aStartDate on (a date before the origin, such as -1, asks for all).
    // The result says whether the server succeeded; aErrorMsg is empty on success.
    bool GetTSPRateList(core::DateTime aStartDate, TTSPHistoricalInfoArray& aRates, QString& aErrorMsg);
    bool AddUpdateTSPValues(const QString& aVersionID, const QString& aClientName, const TTSPHistoricalInfoArray& aTSPRates,
                            QString& aErrorMsg);
    bool DeleteTSPValues(const QString& aVersionID, const QString& aClientMachName, const IntegerArray& aTSPRateIDs, QString& aErrorMsg);
};

struct CoTSPHistory {
    static std::unique_ptr<TTSPHistoryProxy> Create(TROMessage& aMessage, TROTransportChannel& aChannel)
    {
        return std::make_unique<TTSPHistoryProxy>(aMessage, aChannel);
    }
};

QJsonObject TSPHistoricalInfoToWire(const TSPHistoricalInfo& aInfo);
TSPHistoricalInfo TSPHistoricalInfoFromWire(const QJsonObject& aObject);

} // namespace qarn::remote
