// The Quick Change bar: the contribution slider only in proposed scenarios, captions following
// the sliders, one delayed notice for a quick drag, a move back to the paycheck's own level, and
// one bar moved alone.
#include "paycheck/ui/pay_proj_quick_change_frame.h"

#include "testsupport/fixed_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using qarn::paycheck::ui::TframePayProjQuickChange;
using IT = TPaycheckIllustrationType;

namespace {

// Lets the event loop run until aDone or the time is up.
void payProjQuickChangeWait(const std::function<bool()>& aDone, int aMs)
{
    QElapsedTimer t;
    t.start();
    while (!aDone() && t.elapsed() < aMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

TEST(PayProjQuickChangeFrame, ContributionBarOnlyForProposals)
{
    TPaycheckConfig config;
    TPaycheck p(&config);
    p.SetTSAContribConfig(TPayContribConfig::pccPercent);
    p.SetTSAPercent(6);
    TframePayProjQuickChange f;
    f.SetPaycheck(&p);
    EXPECT_FALSE(f.ContribVisible());
    EXPECT_TRUE(f.IsVisible());
    f.SetActiveScenario(IT::pitProposed1);
    EXPECT_TRUE(f.ContribVisible());
    EXPECT_EQ(f.ContribTrack()->maximum(), 100);
    EXPECT_EQ(f.ContribTrack()->value(), 60);
    EXPECT_EQ(f.ContribCaption()->text(), "Contribution Level: 6%");
    f.SetAccumROR(7.5);
    EXPECT_EQ(f.GrowthRateTrack()->value(), 75);
    EXPECT_EQ(f.GrowthRateCaption()->text(), "Accumulation Rate of Return: 7.5%");
    EXPECT_EQ(f.PayoutRateCaption()->text(), "Distribution Rate of Return: 5%");
    f.SetShowAccumROR(false);
    f.SetShowPayoutROR(false);
    EXPECT_TRUE(f.IsVisible());
    f.SetActiveScenario(IT::pitCurrent);
    EXPECT_FALSE(f.IsVisible());
}

TEST(PayProjQuickChangeFrame, AQuickDragIsReportedOnceItRests)
{
    TPaycheckConfig config;
    TPaycheck p(&config);
    p.SetTSAContribConfig(TPayContribConfig::pccPercent);
    p.SetTSAPercent(6);
    TframePayProjQuickChange f;
    f.SetPaycheck(&p);
    f.SetActiveScenario(IT::pitProposed2);
    int notices = 0;
    f.OnDataChanged = [&notices](QObject*) { ++notices; };
    // Ten steps at once: one notice, with the last rate.
    for (int i = 1; i <= 10; ++i)
        f.PayoutRateTrack()->setValue(50 + i);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(f.PayoutRateCaption()->text(), "Distribution Rate of Return: 6%");
    payProjQuickChangeWait([&] { return notices > 0; }, 5000);
    payProjQuickChangeWait([] { return false; }, 100);
    EXPECT_EQ(notices, 1);
    EXPECT_DOUBLE_EQ(f.PayoutROR(), 6);

    // The contribution level, and back to the paycheck's own level: both reported.
    f.ContribTrack()->setValue(85);
    payProjQuickChangeWait([&] { return notices > 1; }, 5000);
    EXPECT_EQ(notices, 2);
    EXPECT_DOUBLE_EQ(f.ContribValue(), 8.5);
    EXPECT_EQ(f.ContribCaption()->text(), "Contribution Level: 8.5%");
    f.ContribTrack()->setValue(60);
    payProjQuickChangeWait([&] { return notices > 2; }, 5000);
    EXPECT_EQ(notices, 3);
    EXPECT_DOUBLE_EQ(f.ContribValue(), 6);

    // Positions the frame sets itself are no change.
    f.SetAccumROR(9);
    f.LoadData();
    payProjQuickChangeWait([] { return false; }, 100);
    EXPECT_EQ(notices, 3);
}

// Moving one bar changes only what that bar stands for: the other rates and the contribution
// level keep the values typed for them, finer than their bars' tenths.
TEST(PayProjQuickChangeFrame, MovingOneBarLeavesTheOthersAsTyped)
{
    enum Bar { contrib, growth, payout };
    for (Bar moved : {contrib, growth, payout}) {
        SCOPED_TRACE(static_cast<int>(moved));
        TPaycheckConfig config;
        TPaycheck p(&config);
        p.SetTSAContribConfig(TPayContribConfig::pccPercent);
        p.SetTSAPercent(6.25);
        TframePayProjQuickChange f;
        f.SetPaycheck(&p);
        f.SetActiveScenario(IT::pitProposed1);
        f.SetAccumROR(4.25);
        f.SetPayoutROR(5.35);
        int notices = 0;
        f.OnDataChanged = [&notices](QObject*) { ++notices; };
        QSlider* bar = moved == contrib ? f.ContribTrack() : moved == growth ? f.GrowthRateTrack() : f.PayoutRateTrack();
        bar->setValue(bar->value() + 10);
        payProjQuickChangeWait([&] { return notices > 0; }, 5000);
        EXPECT_EQ(notices, 1);
        EXPECT_DOUBLE_EQ(f.ContribValue(), moved == contrib ? 7.2 : 6.25);
        EXPECT_DOUBLE_EQ(f.AccumROR(), moved == growth ? 5.2 : 4.25);
        EXPECT_DOUBLE_EQ(f.PayoutROR(), moved == payout ? 6.3 : 5.35);
    }
}
