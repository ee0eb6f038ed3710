// Background generation and calculation: results equal the calling-thread run, cancelling,
// errors ending the run and being reported, the memory guard and the smart search.
#include "socialsecurity/ss_calcs_async.h"

#include "core/errors.h"
#include "core/reporter.h"
#include "socialsecurity/ss_calc_timer.h"
#include "socialsecurity/ss_memory_guard.h"
#include "support/ss_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;

namespace {

QCoreApplication& App()
{
    return *QCoreApplication::instance(); // the test program's own (testsupport)
}

// Polls like the window does; false when the run did not end within the time limit.
bool RunToEnd(TSSCalcsAsync& calcs, QString* error = nullptr, int limitMs = 20000)
{
    App();
    bool done = false;
    QString finishedError;
    TSSCalcPoller poller(calcs, [&](const QString& e) {
        done = true;
        finishedError = e;
    });
    poller.Start();
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (error)
        *error = finishedError;
    return done;
}

std::unique_ptr<TSocialSecurityData> Couple(TScenarioFrequency frequency)
{
    PersonSpec client{D(1964, 5, 20), 2000, 88};
    PersonSpec spouse{D(1965, 8, 10), 1100, 92};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = frequency;
    return data;
}

// Scenarios whose calculation fails when the client claims at 65.
class FailingScenario : public TSSScenarioAsync {
public:
    using TSSScenarioAsync::TSSScenarioAsync;

protected:
    void CalculateInTask() override
    {
        if (!Client().Actions().Empty() && Client().Actions()[0]->Years == 65)
            throw qarn::core::EQARNError("The scenario could not be calculated.");
        TSSScenarioAsync::CalculateInTask();
    }
};

class FailingCalcs : public TSSCalcsAsync {
public:
    using TSSCalcsAsync::TSSCalcsAsync;
    std::unique_ptr<TSSScenario> CreateScenario(qarn::core::DateTime c, qarn::core::DateTime s) override
    {
        return std::make_unique<FailingScenario>(Data(), c, s, CurrentYear());
    }
};

} // namespace

TEST(SSCalcsAsync, FinishesWithTheSameScenariosAsTheCallingThread)
{
    FixedClock clock(TestToday());
    auto data = Couple(TScenarioFrequency::sfSemiannual);
    TSocialSecurityCalcs sync(data.get());
    sync.Calculate();

    TSSCalcsAsync calcs(data.get());
    EXPECT_FALSE(calcs.Calculating()); // nothing started yet
    calcs.Calculate();
    QString error;
    ASSERT_TRUE(RunToEnd(calcs, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(calcs.CalcState(), TCalculatingState::csIdle);
    EXPECT_EQ(calcs.CalculatingPercent(), 100);
    EXPECT_FALSE(calcs.RanOutOfMemory());
    ASSERT_EQ(calcs.GeneratedScenarios().Count(), sync.GeneratedScenarios().Count());
    EXPECT_DOUBLE_EQ(calcs.GeneratedScenarios().HighestIncome()->LifetimeIncome(),
                     sync.GeneratedScenarios().HighestIncome()->LifetimeIncome());

    // A second run replaces the first.
    calcs.Calculate();
    calcs.Calculate();
    ASSERT_TRUE(RunToEnd(calcs));
    EXPECT_EQ(calcs.GeneratedScenarios().Count(), sync.GeneratedScenarios().Count());
}

TEST(SSCalcsAsync, CancelStopsAndClears)
{
    FixedClock clock(TestToday());
    auto data = Couple(TScenarioFrequency::sfMonthly);
    TSSCalcsAsync calcs(data.get());
    calcs.Calculate();
    calcs.StopCalculations();
    EXPECT_EQ(calcs.CalcState(), TCalculatingState::csIdle);
    EXPECT_EQ(calcs.GeneratedScenarios().Count(), 0);
    EXPECT_FALSE(calcs.Calculating());
    // A hand-over still queued from the stopped run starts nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(calcs.CalcState(), TCalculatingState::csIdle);
    EXPECT_EQ(calcs.GeneratedScenarios().Count(), 0);

    // Data with errors starts nothing.
    data->Client().SSIncomeFRA = M(0);
    calcs.Calculate();
    EXPECT_FALSE(calcs.Calculating());
}

TEST(SSCalcsAsync, MemoryGuardAndErrors)
{
    FixedClock clock(TestToday());
    App();
    EXPECT_GT(ProcessResidentBytes(), 1024u * 1024u);
    auto data = Couple(TScenarioFrequency::sfAnnual);
    {
        SetSSMemoryLimit(1); // everything is above it
        TSSCalcsAsync calcs(data.get());
        calcs.Calculate();
        ASSERT_TRUE(RunToEnd(calcs));
        SetSSMemoryLimit(DefaultSSMemoryLimit);
        EXPECT_TRUE(calcs.RanOutOfMemory());
    }

    // A calculation that throws ends the run and its error reaches the reporting seam.
    qarn::core::CollectingReporter reporter;
    qarn::core::setReporter(&reporter);
    FailingCalcs calcs(data.get());
    calcs.Calculate();
    QString error;
    const bool ended = RunToEnd(calcs, &error);
    qarn::core::setReporter(nullptr);
    ASSERT_TRUE(ended);
    EXPECT_EQ(error, "The scenario could not be calculated.");
    ASSERT_EQ(reporter.messages().size(), 1u);
    EXPECT_EQ(reporter.messages()[0].text, error);
    EXPECT_EQ(reporter.messages()[0].kind, qarn::core::MessageKind::Error);
    EXPECT_EQ(calcs.CalcState(), TCalculatingState::csIdle);
    // The failed scenarios are not listed.
    for (int i = 0; i < calcs.GeneratedScenarios().Count(); ++i)
        EXPECT_NE(calcs.GeneratedScenarios()[i]->Client().Actions()[0]->Years, 65);
    EXPECT_FALSE(calcs.Calculating());
}

TEST(SSCalcsAsync, SmartSearchFindsTheBestOfTheMonthlyGridNearby)
{
    FixedClock clock(TestToday());
    auto data = Couple(TScenarioFrequency::sfQuick);
    TSSCalcsAsync calcs(data.get());
    calcs.Calculate();
    ASSERT_TRUE(RunToEnd(calcs));
    EXPECT_EQ(data->ScenarioFreq, TScenarioFrequency::sfQuick); // restored
    ASSERT_NE(calcs.GeneratedScenarios().HighestIncome(), nullptr);
    const double quickBest = calcs.GeneratedScenarios().HighestIncome()->LifetimeIncome();

    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs annual(data.get());
    annual.Calculate();
    EXPECT_GE(quickBest, annual.GeneratedScenarios().HighestIncome()->LifetimeIncome());
}

// A widow born 10 March 1965 attains 70 in March 2035: a survivor claim later gains nothing and is
// not offered, on the smart search's grids nor the annual one. At her survivor full retirement age
// of 67 (March 2032) the deceased's PIA of 2,400 is paid unreduced (20 CFR 404.410).
TEST(SSCalcsAsync, AWidowIsOfferedNoSurvivorClaimAfterSeventy)
{
    FixedClock clock(TestToday());
    for (const TScenarioFrequency frequency : {TScenarioFrequency::sfQuick, TScenarioFrequency::sfAnnual}) {
        auto data = MakeData({D(1965, 3, 10), 1400, 90});
        data->Client().HasWidowBenes = true;
        data->Client().PredeceasedPIA = M(2400);
        data->ScenarioFreq = frequency;
        data->CalcPersons();
        TSSCalcsAsync calcs(data.get());
        calcs.Calculate();
        ASSERT_TRUE(RunToEnd(calcs));
        auto& generated = calcs.GeneratedScenarios();
        int atFRA = 0;
        for (int i = 0; i < generated.Count(); ++i) {
            const TSSAction* survivor = generated[i]->Client().Actions().GetActionByType(TSSActionType::ssaSurvivor);
            if (!survivor)
                continue;
            EXPECT_LE(survivor->Date(), D(2035, 3, 1)) << static_cast<int>(frequency);
            if (survivor->Date() == D(2032, 3, 1) && std::abs(survivor->Income - 2400) < 1e-6)
                ++atFRA;
        }
        EXPECT_GT(atFRA, 0) << static_cast<int>(frequency);
    }
}

TEST(SSCalcTimer, CountsAndTimes)
{
    TSSCalcTimer timer;
    timer.AddTimer1TickCounts(TSSCalcTimer::TimerFrequency * 61 + TSSCalcTimer::TimerFrequency / 2);
    timer.AddTimer2TickCounts(5);
    EXPECT_EQ(timer.CalcTime1(), "00:01:01.500");
    EXPECT_EQ(timer.Calc2Count(), 5u);
    timer.ResetTimer();
    EXPECT_EQ(timer.Calc1Count(), 0u);
}
