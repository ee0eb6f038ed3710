// The TSP rate history kept in the settings: loading, saving, yearly returns, averages, and its
// replacement from the rate-history service, which must never lose the kept history.
#include "core/mem_ini.h"
#include "core/reporter.h"
#include "federal/tsp/tsp_file_channel.h"
#include "federal/tsp/tsp_historical_data.h"
#include "remote/ro_message.h"
#include "remote/tsp_history_svc.h"
#include "settings/config_registry.h"
#include "settings/tests/support/settings_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::federal;
using qarn::core::EncodeDate;
using qarn::core::MemIni;

namespace {

void addMonths(TTSPValuesList& l, int aYear, int aMonth, int aCount, double g, double s, int sFromIndex = 0)
{
    for (int i = 0; i < aCount; ++i) {
        const int m = aMonth - 1 + i;
        l.Add(EncodeDate(aYear + m / 12, m % 12 + 1, 1), g, 0.5, 1, s, 0, i >= sFromIndex, false);
    }
}

QString writeReply(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString name = dir.filePath(QStringLiteral("reply.json"));
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    f.write(body);
    return name;
}

QByteArray replyWith(const qarn::remote::TTSPHistoricalInfoArray& rates, const QString& error = QString())
{
    QJsonArray list;
    for (const auto& r : rates)
        list.append(qarn::remote::TSPHistoricalInfoToWire(r));
    QJsonObject params{{QStringLiteral("Result"), error.isEmpty()}, {QStringLiteral("aRates"), list}, {QStringLiteral("aErrorMsg"), error}};
    return QJsonDocument(QJsonObject{{QStringLiteral("Params"), params}}).toJson();
}

struct HistoryFixture : ::testing::Test {
    qarn::core::CollectingReporter collected;
    void SetUp() override { qarn::core::setReporter(&collected); }
    void TearDown() override { qarn::core::setReporter(nullptr); }
    TTSPHistoricalData kept{nullptr};
    void keepTwoYears()
    {
        TTSPValuesList l;
        addMonths(l, 2020, 1, 24, 1.0, 1.0);
        kept.SetMonthlyData(l);
    }
};

} // namespace

TEST(TSPHistory, AveragesAndYears)
{
    TTSPHistoricalData h(nullptr);
    TTSPValuesList l;
    addMonths(l, 2020, 1, 12, 1.0, 1.0);
    h.SetMonthlyData(l);
    EXPECT_DOUBLE_EQ(h.GetHistoricalAverage(TGFCSIFundType::tspG, 1), 12.6825);
    EXPECT_DOUBLE_EQ(h.GetHistoricalAverage(TGFCSIFundType::tspI, 1), 0); // no I rate at all

    // S only in six of 24 months: those six count, annualised.
    TTSPValuesList l2;
    addMonths(l2, 2020, 1, 24, 1.0, 1.0, 18);
    h.SetMonthlyData(l2);
    EXPECT_DOUBLE_EQ(h.GetHistoricalAverage(TGFCSIFundType::tspS, 2), 12.6825);
    for (int years : {0, -3, 50})
        EXPECT_DOUBLE_EQ(h.GetHistoricalAverage(TGFCSIFundType::tspG, years), 12.6825) << years;

    // A year whose S starts in May compounds S over May-December.
    TTSPValuesList l3;
    addMonths(l3, 2021, 1, 12, 0, 1.0, 4);
    h.SetMonthlyData(l3);
    ASSERT_EQ(h.AnnualData().Count(), 1);
    EXPECT_TRUE(h.AnnualData().Items(0).HasSRate);
    EXPECT_NEAR(h.AnnualData().Items(0).SRate, (std::pow(1.01, 8) - 1) * 100, 1e-9);
}

TEST(TSPHistory, SettingsTextAndShippedDefault)
{
    MemIni ini;
    TTSPHistoricalData h(&ini);
    h.LoadSettings(ini);
    EXPECT_TRUE(h.HasTSPData()); // the shipped history stands in
    EXPECT_EQ(h.MonthlyData().Count(), 12);
    EXPECT_DOUBLE_EQ(h.MonthlyData().Items(0).CRate, 2.41);
    h.SaveSettings(ini);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("TSPHistoricData"))); // unchanged: nothing written

    ini.WriteInteger(QStringLiteral("TSPHistoricData"), QStringLiteral("Count"), 3);
    ini.WriteInteger(QStringLiteral("TSPHistoricData0"), QStringLiteral("Date"), EncodeDate(2024, 1, 1).dayNumber());
    ini.WriteFloat(QStringLiteral("TSPHistoricData0"), QStringLiteral("G"), 0.3);
    ini.WriteFloat(QStringLiteral("TSPHistoricData0"), QStringLiteral("S"), 2.5);
    ini.WriteFloat(QStringLiteral("TSPHistoricData1"), QStringLiteral("G"), 9); // no date: skipped
    ini.WriteInteger(QStringLiteral("TSPHistoricData2"), QStringLiteral("Date"), EncodeDate(2024, 2, 1).dayNumber());
    h.LoadSettings(ini);
    ASSERT_EQ(h.MonthlyData().Count(), 2);
    EXPECT_TRUE(h.MonthlyData().Items(0).HasSRate);
    EXPECT_FALSE(h.MonthlyData().Items(0).HasIRate);
    EXPECT_DOUBLE_EQ(h.MonthlyData().Items(1).GRate, -1);
}

TEST_F(HistoryFixture, ServiceReplacesTheHistoryAfterCheckingIt)
{
    keepTwoYears();
    QTemporaryDir dir;
    qarn::remote::TTSPHistoricalInfoArray rates(3);
    for (int i = 0; i < 3; ++i) {
        rates[i].RateDate = EncodeDate(2025, i + 1, 1) + 0.5;
        rates[i].GRate = 0.4;
        rates[i].CRate = 2;
        rates[i].HasSRate = true;
        rates[i].SRate = 3;
    }
    TLocalReplyChannel channel(writeReply(dir, replyWith(rates)));
    qarn::remote::TROMessage msg;
    EXPECT_TRUE(kept.UpdateHistoricalData(channel, msg));
    EXPECT_EQ(msg.Operation(), QStringLiteral("GetTSPRateList"));
    ASSERT_EQ(kept.MonthlyData().Count(), 3);
    EXPECT_EQ(kept.MonthlyData().Items(0).Date, EncodeDate(2025, 1, 1).dayNumber());
    EXPECT_TRUE(kept.DataChanged());
    EXPECT_TRUE(collected.messages().empty());

    MemIni ini;
    kept.SaveSettings(ini);
    TTSPHistoricalData reread(&ini);
    reread.LoadSettings(ini);
    EXPECT_EQ(reread.MonthlyData().Count(), 3);
    EXPECT_DOUBLE_EQ(reread.MonthlyData().Items(2).SRate, 3);
}

TEST_F(HistoryFixture, FailedOrPartialRefreshKeepsTheHistory)
{
    QTemporaryDir dir;
    qarn::remote::TTSPHistoricalInfoArray one(1);
    one[0].RateDate = EncodeDate(2025, 1, 1);
    qarn::remote::TTSPHistoricalInfoArray badDate(1);
    const QByteArray full = replyWith(one);
    const struct {
        const char* what;
        QByteArray body;
        bool fileExists;
    } cases[] = {{"server error", replyWith(one, QStringLiteral("Database offline")), true},
                 {"cut-off reply", full.left(full.size() / 2), true},
                 {"empty list", replyWith({}), true},
                 {"month without a date", replyWith(badDate), true},
                 {"unreadable reply", QByteArray(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        keepTwoYears();
        collected.clear();
        const QString file = c.fileExists ? writeReply(dir, c.body) : dir.filePath(QStringLiteral("missing.json"));
        TLocalReplyChannel channel(file);
        qarn::remote::TROMessage msg;
        EXPECT_FALSE(kept.UpdateHistoricalData(channel, msg));
        EXPECT_EQ(kept.MonthlyData().Count(), 24);
        ASSERT_EQ(collected.messages().size(), 1u);
        EXPECT_EQ(collected.messages()[0].title, QStringLiteral("Error Accessing Historical TSP Data on Server"));
        EXPECT_TRUE(collected.messages()[0].text.startsWith(
            QStringLiteral("The following error occurred accessing historical data on the server: ")));
    }
}

namespace {
class TSPSettings : public qarn::settings::test_support::SettingsFixture {};
} // namespace

TEST_F(TSPSettings, TheRegistryKeepsTheHistoryAndTheAnnuityRateClass)
{
    RegisterTSPSettings();
    qarn::settings::TConfig* config = qarn::settings::Config();
    ASSERT_NE(config, nullptr);
    config->LoadFromStream(nullptr);
    auto* history = config->GetAs<TTSPHistoricalData>(QStringLiteral("TSPHistoricalData"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(&TSPHistoricalData(), history);
    EXPECT_TRUE(history->HasTSPData()); // the shipped history until one is kept
    EXPECT_NE(config->GetAs<TTSPAnnuityInterestRateConfig>(QStringLiteral("TSPAnnuity")), nullptr);
}
