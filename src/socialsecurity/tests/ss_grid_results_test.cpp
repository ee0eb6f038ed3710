// A couple's full monthly claiming grid keeps its results: the number of scenarios, their total
// lifetime income, the lifetime incomes of a sample of claiming-date pairs and the highest one,
// on the calling thread and in the background, are the figures this grid has always given; and
// so is every scenario's detail (actions, notes, months, ages), here and on a grid of a working
// couple whose benefits the earnings test withholds.
#include "core/date_helpers.h"
#include "socialsecurity/ss_calcs_async.h"
#include "support/ss_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using namespace qarn::core;

namespace {

// The grid's figures as this engine calculates them (15 June 2026), every benefit paid in whole
// dollars.
constexpr int kCount = 9216;
constexpr double kTotal = 14207354081.0;
constexpr double kHighest = 1778806.00;
const std::string kSample = "24323/24321=1319028.00 24323/24332=1333164.00 24323/24343=1345568.00 24323/24354=1364580.00 "
                            "24323/24365=1382757.00 24323/24376=1398355.00 24323/24387=1411417.00 24323/24398=1421806.00 "
                            "24323/24409=1429592.00 24336/24321=1354456.00 24336/24332=1366348.00 24336/24343=1378043.00 "
                            "24336/24354=1397055.00 24336/24365=1415232.00 24336/24376=1430830.00 24336/24387=1443892.00 "
                            "24336/24398=1454281.00 24336/24409=1462067.00 24349/24321=1396361.00 24349/24332=1408242.00 "
                            "24349/24343=1418482.00 24349/24354=1435560.00 24349/24365=1453737.00 24349/24376=1469335.00 "
                            "24349/24387=1482397.00 24349/24398=1492786.00 24349/24409=1500572.00 24362/24321=1459668.00 "
                            "24362/24332=1471532.00 24362/24343=1481778.00 24362/24354=1496831.00 24362/24365=1511670.00 "
                            "24362/24376=1527268.00 24362/24387=1540330.00 24362/24398=1550719.00 24362/24409=1558505.00 "
                            "24375/24321=1516144.00 24375/24332=1527965.00 24375/24343=1538265.00 24375/24354=1553276.00 "
                            "24375/24365=1567128.00 24375/24376=1579363.00 24375/24387=1592425.00 24375/24398=1602814.00 "
                            "24375/24409=1610600.00 24388/24321=1573664.00 24388/24332=1585567.00 24388/24343=1595809.00 "
                            "24388/24354=1610875.00 24388/24365=1624696.00 24388/24376=1636777.00 24388/24387=1650038.00 "
                            "24388/24398=1660660.00 24388/24409=1668446.00 24401/24321=1625989.00 24401/24332=1637901.00 "
                            "24401/24343=1648138.00 24401/24354=1663200.00 24401/24365=1677021.00 24401/24376=1689115.00 "
                            "24401/24387=1702363.00 24401/24398=1715321.00 24401/24409=1723824.00 24414/24321=1670653.00 "
                            "24414/24332=1682560.00 24414/24343=1692805.00 24414/24354=1707859.00 24414/24365=1721680.00 "
                            "24414/24376=1733787.00 24414/24387=1747022.00 24414/24398=1759980.00 24414/24409=1770400.00 ";

// The grids' details as this engine calculates them (15 June 2026).
constexpr std::uint64_t kDetail = 7682517886388447382ull;
constexpr int kWorkingCount = 1090;
constexpr std::uint64_t kWorkingDetail = 3797786014581898537ull;

// FNV-1a over the exact values.
class Digest {
public:
    void Add(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xff;
            h_ *= 0x100000001b3ull;
        }
    }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void Add(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
    void Add(const QString& s)
    {
        for (QChar c : s)
            Add(static_cast<int>(c.unicode()));
        Add(-1);
    }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

void AddPerson(Digest& d, const TSSPersonScenario& p)
{
    const TSSActions& actions = p.Actions();
    d.Add(actions.Count());
    for (int i = 0; i < actions.Count(); ++i) {
        const TSSAction& a = *actions[i];
        d.Add(static_cast<int>(a.ActionType));
        d.Add(a.DateInt());
        d.Add(a.Years);
        d.Add(a.Months);
        d.Add(a.MonthsEarly);
        d.Add(a.Income);
        d.Add(a.IncomeFV);
        d.Add(a.DisplayIncome);
        for (const QString& note : a.Notes)
            d.Add(note);
        if (const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(&a))
            d.Add(adj->EarnedIncomeAdjMonths);
    }
    const TSSMonthlyIncomes& months = p.Incomes();
    d.Add(months.Count());
    for (int i = 0; i < months.Count(); ++i) {
        const TSSMonthlyIncome& m = months[i];
        d.Add(m.DateInt());
        d.Add(m.Age());
        for (int t = 0; t < m.Incomes().Count(); ++t) {
            d.Add(static_cast<int>(m.Incomes()[t].IncomeType));
            d.Add(m.Incomes()[t].Income);
        }
    }
}

std::uint64_t Detail(TSSGenScenarios& g)
{
    Digest d;
    for (int i = 0; i < g.Count(); ++i) {
        TSSScenario& s = *g[i];
        d.Add(s.OrigClientDate1().dayNumber());
        d.Add(s.OrigSpouseDate1().dayNumber());
        AddPerson(d, s.Client());
        AddPerson(d, s.Spouse());
        s.SetTimeValueRate(0.03);
        d.Add(s.TimeValueOfMoney());
        d.Add(s.GetDescription(TSSDescriptionType::ssdtCSSeparate));
    }
    return d.Value();
}

struct GridFigures {
    int count = 0;
    double total = 0;
    double highest = 0;
    std::map<std::pair<int, int>, double> sample; // (client, spouse) claiming month numbers
};

GridFigures Figures(TSSGenScenarios& g)
{
    GridFigures f;
    f.count = g.Count();
    for (int i = 0; i < g.Count(); ++i) {
        const TSSScenario& s = *g[i];
        f.total += s.LifetimeIncome();
        const int c = YearOf(s.OrigClientDate1()) * 12 + MonthOf(s.OrigClientDate1());
        const int p = YearOf(s.OrigSpouseDate1()) * 12 + MonthOf(s.OrigSpouseDate1());
        // Every 13th client month against every 11th spouse month, the larger of the two
        // scenarios a pair can have (either person filing first).
        if (c % 13 == 0 && p % 11 == 0) {
            double& v = f.sample[std::make_pair(c, p)];
            v = std::max(v, s.LifetimeIncome());
        }
    }
    f.highest = g.HighestIncome() ? g.HighestIncome()->LifetimeIncome() : 0;
    return f;
}

void ExpectKnownFigures(const GridFigures& f)
{
    EXPECT_EQ(f.count, kCount);
    EXPECT_NEAR(f.total, kTotal, 0.01);
    EXPECT_NEAR(f.highest, kHighest, 0.005);
    std::string sample;
    for (const auto& [key, income] : f.sample)
        sample += std::to_string(key.first) + "/" + std::to_string(key.second) + "=" + QString::number(income, 'f', 2).toStdString() + " ";
    EXPECT_EQ(sample, kSample);
}

TEST(SSGridResults, CallingThread)
{
    FixedClock clock(TestToday());
    auto data = MonthlyCoupleGrid();
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    ExpectKnownFigures(Figures(calcs.GeneratedScenarios()));
    EXPECT_EQ(Detail(calcs.GeneratedScenarios()), kDetail);
}

// Polls a background calculation (answering its hand-overs) for at most five minutes; false when
// it still runs then.
bool GridRunEndsInTime(TSSCalcsAsync& aCalcs)
{
    QElapsedTimer timer;
    timer.start();
    while (aCalcs.Calculating() && timer.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return !aCalcs.Calculating();
}

// aRuns calculations one after the other on one engine, each checked once it has ended.
void RunInBackground(int threads, int aRuns = 1)
{
    struct PoolSize {
        int saved = QThreadPool::globalInstance()->maxThreadCount();
        ~PoolSize() { QThreadPool::globalInstance()->setMaxThreadCount(saved); }
    } restore;
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    FixedClock clock(TestToday());
    auto data = MonthlyCoupleGrid();
    TSSCalcsAsync calcs(data.get());
    for (int run = 0; run < aRuns; ++run) {
        SCOPED_TRACE(run);
        calcs.Calculate();
        ASSERT_TRUE(GridRunEndsInTime(calcs));
        ExpectKnownFigures(Figures(calcs.GeneratedScenarios()));
        EXPECT_EQ(Detail(calcs.GeneratedScenarios()), kDetail);
    }
}

// The second run replaces the grid of the first, which has ended and been seen to end.
TEST(SSGridResults, Background) { RunInBackground(QThread::idealThreadCount(), 2); }

// The grid is made on the pool's only thread, which must not wait for another.
TEST(SSGridResults, BackgroundOnOneThread) { RunInBackground(1); }

// Both still working when the claims can start: the earnings test withholds, repays and lifts
// the reductions at full retirement age, for each person and for the spousal benefits.
std::unique_ptr<TSocialSecurityData> WorkingCoupleGrid()
{
    auto data = MonthlyCoupleGrid();
    data->Client().Income.PayPerYear = 12;
    data->Client().Income.Income = M(4000);
    data->Client().RetireAge = 66;
    data->Spouse().Income.PayPerYear = 1;
    data->Spouse().Income.Income = M(30000);
    data->Spouse().RetireAge = 65;
    data->ScenarioFreq = TScenarioFrequency::sfQuarterly;
    data->CalcPersons();
    return data;
}

TEST(SSGridResults, WorkingCouple)
{
    FixedClock clock(TestToday());
    auto data = WorkingCoupleGrid();
    ASSERT_TRUE(data->Client().EarningsTestActive());
    ASSERT_TRUE(data->Spouse().EarningsTestActive());
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    EXPECT_EQ(calcs.GeneratedScenarios().Count(), kWorkingCount);
    // The grid has both kinds of recomputation at full retirement age.
    int own = 0, spousal = 0;
    for (int i = 0; i < calcs.GeneratedScenarios().Count(); ++i)
        for (const TSSPersonScenario* p : {&calcs.GeneratedScenarios()[i]->Client(), &calcs.GeneratedScenarios()[i]->Spouse()}) {
            own += p->Actions().HasAction(TSSActionType::ssaEaringIncomePIAAdj);
            spousal += p->Actions().HasAction(TSSActionType::ssaEarnedIncomePIASpousalAdj);
        }
    EXPECT_GT(own, 100);
    EXPECT_GT(spousal, 100);
    EXPECT_EQ(Detail(calcs.GeneratedScenarios()), kWorkingDetail);

    auto background = WorkingCoupleGrid();
    TSSCalcsAsync async(background.get());
    async.Calculate();
    ASSERT_TRUE(GridRunEndsInTime(async));
    EXPECT_EQ(Detail(async.GeneratedScenarios()), kWorkingDetail);
}

} // namespace
