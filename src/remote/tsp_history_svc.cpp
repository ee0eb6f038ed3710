#include "remote/tsp_history_svc.h"

namespace qarn::remote {

QJsonObject TSPHistoricalInfoToWire(const TSPHistoricalInfo& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("TSPRATE_ID"), r.TSPRATE_ID);
    o.insert(QStringLiteral("RateDate"), TROMessage::DateTimeToWire(r.RateDate));
    o.insert(QStringLiteral("GRate"), r.GRate);
    o.insert(QStringLiteral("FRate"), r.FRate);
    o.insert(QStringLiteral("CRate"), r.CRate);
    o.insert(QStringLiteral("SRate"), r.SRate);
    o.insert(QStringLiteral("IRate"), r.IRate);
    o.insert(QStringLiteral("HasSRate"), r.HasSRate);
    o.insert(QStringLiteral("HasIRate"), r.HasIRate);
    return o;
}

TSPHistoricalInfo TSPHistoricalInfoFromWire(const QJsonObject& o)
{
    TSPHistoricalInfo r;
    r.TSPRATE_ID = o.value(QStringLiteral("TSPRATE_ID")).toInt();
    r.RateDate = TROMessage::DateTimeFromWire(o.value(QStringLiteral("RateDate")));
    r.GRate = o.value(QStringLiteral("GRate")).toDouble();
    r.FRate = o.value(QStringLiteral("FRate")).toDouble();
    r.CRate = o.value(QStringLiteral("CRate")).toDouble();
    r.SRate = o.value(QStringLiteral("SRate")).toDouble();
    r.IRate = o.value(QStringLiteral("IRate")).toDouble();
    r.HasSRate = o.value(QStringLiteral("HasSRate")).toBool();
    r.HasIRate = o.value(QStringLiteral("HasIRate")).toBool();
    return r;
}

bool TTSPHistoryProxy::GetTSPRateList(core::DateTime aStartDate, TTSPHistoricalInfoArray& aRates, QString& aErrorMsg)
{
    aErrorMsg.clear();
    aRates.clear();
    TROMessage& msg = BeginCall(QStringLiteral("GetTSPRateList"));
    msg.WriteDateTime(QStringLiteral("aStartDate"), aStartDate);
    Dispatch();
    const bool result = msg.ReadBoolean(QStringLiteral("Result"));
    for (const QJsonValue& item : msg.Read(QStringLiteral("aRates")).toArray())
        aRates.push_back(TSPHistoricalInfoFromWire(item.toObject()));
    aErrorMsg = msg.ReadString(QStringLiteral("aErrorMsg"));
    return result;
}

bool TTSPHistoryProxy::AddUpdateTSPValues(const QString& aVersionID, const QString& aClientName, const TTSPHistoricalInfoArray& aTSPRates,
                                          QString& aErrorMsg)
{
    aErrorMsg.clear();
    TROMessage& msg = BeginCall(QStringLiteral("AddUpdateTSPValues"));
    msg.WriteString(QStringLiteral("aVersionID"), aVersionID);
    msg.WriteString(QStringLiteral("aClientName"), aClientName);
    QJsonArray rates;
    for (const TSPHistoricalInfo& r : aTSPRates)
        rates.append(TSPHistoricalInfoToWire(r));
    msg.Write(QStringLiteral("aTSPRates"), rates);
    Dispatch();
    aErrorMsg = msg.ReadString(QStringLiteral("aErrorMsg"));
    return msg.ReadBoolean(QStringLiteral("Result"));
}

bool TTSPHistoryProxy::DeleteTSPValues(const QString& aVersionID, const QString& aClientMachName, const IntegerArray& aTSPRateIDs,
                                       QString& aErrorMsg)
{
    aErrorMsg.clear();
    TROMessage& msg = BeginCall(QStringLiteral("DeleteTSPValues"));
    msg.WriteString(QStringLiteral("aVersionID"), aVersionID);
    msg.WriteString(QStringLiteral("aClientMachName"), aClientMachName);
    QJsonArray ids;
    for (int id : aTSPRateIDs)
        ids.append(id);
    msg.Write(QStringLiteral("aTSPRateIDs"), ids);
    Dispatch();
    aErrorMsg = msg.ReadString(QStringLiteral("aErrorMsg"));
    return msg.ReadBoolean(QStringLiteral("Result"));
}

} // namespace qarn::remote
