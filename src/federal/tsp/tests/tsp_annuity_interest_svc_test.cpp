// The TSP annuity interest-rate service calls: each writes its in-parameters by name under the
// service's interface and reads the result and out-parameters of the reply.
#include "federal/tsp/tsp_annuity_interest_svc.h"

#include "remote/ro_message.h"
#include "remote/ro_transport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qarn::federal;
using qarn::core::EncodeDate;

namespace {
// Keeps the last request and answers with the reply it was given.
class AnnuitySvcReplyChannel : public qarn::remote::TROTransportChannel {
public:
    QJsonObject reply;
    QJsonObject request;
    QByteArray Dispatch(const QByteArray& aRequest) override
    {
        request = QJsonDocument::fromJson(aRequest).object();
        return QJsonDocument(reply).toJson();
    }
    QString Description() const override { return QStringLiteral("test"); }
    QJsonObject params() const { return request.value(QStringLiteral("Params")).toObject(); }
};

QJsonObject annuityReply(QJsonObject aParams) { return QJsonObject{{QStringLiteral("Params"), aParams}}; }
} // namespace

TEST(TSPAnnuityInterestSvc, ReadsTheRatesAndTheCurrentRate)
{
    AnnuitySvcReplyChannel channel;
    qarn::remote::TROMessage msg;
    auto svc = CoTSPAnnuityInterestSvc::Create(msg, channel);
    const TTSPAnnuityInterestRate r1{7, EncodeDate(2025, 1, 1), 4.375}, r2{8, EncodeDate(2026, 1, 1), 4.5};
    channel.reply = annuityReply(
        {{QStringLiteral("Result"), true},
         {QStringLiteral("aRates"), QJsonArray{TSPAnnuityInterestRateToWire(r1), TSPAnnuityInterestRateToWire(r2)}},
         {QStringLiteral("aErrorMsg"), QString()}});
    TTSPAnnuityInterestRateArray rates;
    QString error = QStringLiteral("stale");
    EXPECT_TRUE(svc->GetTSPAnnuityInterestRates(qarn::core::DateTime(-1.0), rates, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(channel.request.value(QStringLiteral("Namespace")).toString(), QStringLiteral("QARNRegLib"));
    EXPECT_EQ(channel.request.value(QStringLiteral("Interface")).toString(), QStringLiteral("TSPAnnuityInterestSvc"));
    EXPECT_EQ(channel.request.value(QStringLiteral("Operation")).toString(), QStringLiteral("GetTSPAnnuityInterestRates"));
    EXPECT_TRUE(channel.params().contains(QStringLiteral("aStartDate")));
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[1].RateID, 8);
    EXPECT_EQ(rates[1].RateDate, EncodeDate(2026, 1, 1));
    EXPECT_DOUBLE_EQ(rates[1].ROR, 4.5);

    channel.reply = annuityReply({{QStringLiteral("Result"), true},
                                  {QStringLiteral("aRate"), TSPAnnuityInterestRateToWire(r2)},
                                  {QStringLiteral("aWarningMsg"), QStringLiteral("Rate from last month.")},
                                  {QStringLiteral("aErrorMsg"), QString()}});
    TTSPAnnuityInterestRate current;
    QString warning;
    EXPECT_TRUE(svc->GetCurrentRate(current, warning, error));
    EXPECT_EQ(current.RateID, 8);
    EXPECT_EQ(warning, QStringLiteral("Rate from last month."));
}

TEST(TSPAnnuityInterestSvc, WritesChangesAndReportsTheServersError)
{
    AnnuitySvcReplyChannel channel;
    qarn::remote::TROMessage msg;
    TTSPAnnuityInterestSvcProxy svc(msg, channel);
    channel.reply = annuityReply({{QStringLiteral("Result"), false}, {QStringLiteral("aErrorMsg"), QStringLiteral("Not allowed.")}});
    QString error;
    EXPECT_FALSE(svc.TSPAddUpdateSvc(QStringLiteral("7.1"), QStringLiteral("desk"), {9, EncodeDate(2026, 7, 1), 4.25}, error));
    EXPECT_EQ(error, QStringLiteral("Not allowed."));
    const QJsonObject item = channel.params().value(QStringLiteral("aTSPRateItem")).toObject();
    EXPECT_EQ(item.value(QStringLiteral("RateID")).toInteger(), 9);
    EXPECT_DOUBLE_EQ(item.value(QStringLiteral("ROR")).toDouble(), 4.25);
    EXPECT_EQ(channel.params().value(QStringLiteral("aClientName")).toString(), QStringLiteral("desk"));

    channel.reply = annuityReply({{QStringLiteral("Result"), true}, {QStringLiteral("aErrorMsg"), QString()}});
    EXPECT_TRUE(svc.DeleteTSPItem(QStringLiteral("7.1"), QStringLiteral("desk"), 5000000000LL, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(channel.request.value(QStringLiteral("Operation")).toString(), QStringLiteral("DeleteTSPItem"));
    EXPECT_EQ(channel.params().value(QStringLiteral("aRateID")).toInteger(), 5000000000LL);
}
