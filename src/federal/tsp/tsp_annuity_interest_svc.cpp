#include "federal/tsp/tsp_annuity_interest_svc.h"

#include "remote/ro_message.h"

namespace qarn::federal {

using remote::TROMessage;

QJsonObject TSPAnnuityInterestRateToWire(const TTSPAnnuityInterestRate& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("RateID"), r.RateID);
    o.insert(QStringLiteral("RateDate"), TROMessage::DateTimeToWire(r.RateDate));
    o.insert(QStringLiteral("ROR"), r.ROR);
    return o;
}

TTSPAnnuityInterestRate TSPAnnuityInterestRateFromWire(const QJsonObject& o)
{
    TTSPAnnuityInterestRate r;
    r.RateID = o.value(QStringLiteral("RateID")).toInteger();
    r.RateDate = TROMessage::DateTimeFromWire(o.value(QStringLiteral("RateDate")));
    r.ROR = o.value(QStringLiteral("ROR")).toDouble();
    return r;
}

bool TTSPAnnuityInterestSvcProxy::TSPAddUpdateSvc(const QString& aVersionID, const QString& aClientName,
                                                  const TTSPAnnuityInterestRate& aTSPRateItem, QString& aErrorMsg)
{
    aErrorMsg.clear();
    TROMessage& msg = BeginCall(QStringLiteral("TSPAddUpdateSvc"));
    msg.WriteString(QStringLiteral("aVersionID"), aVersionID);
    msg.WriteString(QStringLiteral("aClientName"), aClientName);
    msg.Write(QStringLiteral("aTSPRateItem"), TSPAnnuityInterestRateToWire(aTSPRateItem));
    Dispatch();
    const bool result = msg.ReadBoolean(QStringLiteral("Result"));
    aErrorMsg = msg.ReadString(QStringLiteral("aErrorMsg"));
    return result;
}

bool TTSPAnnuityInterestSvcProxy::DeleteTSPItem(const QString& aVersionID, const QString& aClientMachName, qint64 aRateID,
                                                QString& aErrorMsg)
{
    aErrorMsg.clear();
    TROMessage& msg = BeginCall(QStringLiteral("DeleteTSPItem"));
    msg.WriteString(QStringLiteral("aVersionID"), aVersionID);
    msg.WriteString(QStringLiteral("aClientMachName"), aClientMachName);
    msg.WriteInteger(QStringLiteral("aRateID"), aRateID);
    Dispatch();
    const bool result = msg.ReadBoolean(QStringLiteral("Result"));
    aErrorMsg = msg.ReadString(QStringLiteral("aErrorMsg"));
    return result;
}

bool TTSPAnnuityInterestSvcProxy::GetTSPAnnuityInterestRates(core::DateTime aStartDate, TTSPAnnuityInterestRateArray& aRates,
                                                             QString& aErrorMsg)
{
    aErrorMsg.clear();
    aRates.clear();
    TROMessage& msg = BeginCall(QStringLiteral("GetTSPAnnuityInterestRates"));
    msg.WriteDateTime(QStringLiteral("aStartDate"), aStartDate);
    Dispatch();
    const bool result = msg.ReadBoolean(QStringLiteral("Result"));
    for (const QJsonValue& item : msg.Read(QStringLiteral("aRates")).toArray())
        aRates.push_back(TSPAnnuityInterestRateFromWire(item.toObject()));
    aErrorMsg = msg.ReadString(QStringLiteral("aErrorMsg"));
    return result;
}

bool TTSPAnnuityInterestSvcProxy::GetCurrentRate(TTSPAnnuityInterestRate& aRate, QString& aWarningMsg, QString& aErrorMsg)
{
    aErrorMsg.clear();
    aWarningMsg.clear();
    TROMessage& msg = BeginCall(QStringLiteral("GetCurrentRate"));
    Dispatch();
    const bool result = msg.ReadBoolean(QStringLiteral("Result"));
    aRate = TSPAnnuityInterestRateFromWire(msg.Read(QStringLiteral("aRate")).toObject());
    aWarningMsg = msg.ReadString(QStringLiteral("aWarningMsg"));
    aErrorMsg = msg.ReadString(QStringLiteral("aErrorMsg"));
    return result;
}

} // namespace qarn::federal
