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
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using namespace qarn::core;

namespace {

// The grid's figures as this engine has always calculated them (15 June 2026).
constexpr int kCount = 9216;
constexpr double kTotal = 14212643507.576345;
constexpr double kHighest = 1779057.50;
const std::string kSample =
    "24323/24321=1319700.37 24323/24332=1333512.60 24323/24343=1346320.98 24323/24354=1365503.33 "
    "24323/24365=1383415.12 24323/24376=1399168.89 24323/24387=1411983.66 24323/24398=1422151.24 "
    "24323/24409=1430024.85 24336/24321=1354988.51 24336/24332=1366796.55 24336/24343=1378763.41 "
    "24336/24354=1397945.76 24336/24365=1415857.55 24336/24376=1431611.32 24336/24387=1444426.09 "
    "24336/24398=1454593.67 24336/24409=1462467.28 24349/24321=1397125.31 24349/24332=1408933.17 "
    "24349/24343=1419510.51 24349/24354=1436435.83 24349/24365=1454347.62 24349/24376=1470101.39 "
    "24349/24387=1482916.16 24349/24398=1493083.74 24349/24409=1500957.35 24362/24321=1460170.66 "
    "24362/24332=1471978.83 24362/24343=1482556.29 24362/24354=1497504.26 24362/24365=1512417.62 "
    "24362/24376=1528171.39 24362/24387=1540986.16 24362/24398=1551153.74 24362/24409=1559027.35 "
    "24375/24321=1516857.56 24375/24332=1528666.09 24375/24343=1539242.95 24375/24354=1554191.45 "
    "24375/24365=1568041.04 24375/24376=1580464.71 24375/24387=1593279.48 24375/24398=1603447.06 "
    "24375/24409=1611320.67 24388/24321=1574067.73 24388/24332=1585875.59 24388/24343=1596452.81 "
    "24388/24354=1611400.78 24388/24365=1625250.66 24388/24376=1637366.45 24388/24387=1650563.73 "
    "24388/24398=1660963.93 24388/24409=1668837.54 24401/24321=1626393.28 24401/24332=1638201.14 "
    "24401/24343=1648778.36 24401/24354=1663726.33 24401/24365=1677576.21 24401/24376=1689692.09 "
    "24401/24387=1702889.28 24401/24398=1715621.61 24401/24409=1724210.87 24414/24321=1671055.79 "
    "24414/24332=1682863.65 24414/24343=1693440.92 24414/24354=1708388.89 24414/24365=1722238.77 "
    "24414/24376=1734354.60 24414/24387=1747551.84 24414/24398=1760284.17 24414/24409=1770781.78 ";

// The grids' details as this engine has always calculated them (15 June 2026).
constexpr std::uint64_t kDetail = 8264284771821269580ull;
constexpr int kWorkingCount = 1090;
constexpr std::uint64_t kWorkingDetail = 4243035006757272148ull;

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
TEST(SSGridResults, Background)
{
    RunInBackground(QThread::idealThreadCount(), 2);
}

// The grid is made on the pool's only thread, which must not wait for another.
TEST(SSGridResults, BackgroundOnOneThread)
{
    RunInBackground(1);
}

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
