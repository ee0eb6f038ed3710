// Employee contribution rules: brackets, tier lookups, rate changes and the dollar offset.
#include "plans/ee_contrib.h"

#include "core/date_time.h"
#include "core/errors.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;
using core::Money;

namespace {

Money eeDollars(double d) { return Money::fromDouble(d); }

TEST(EEContrib, MarginalBracketsOnIncome)
{
    struct Case {
        bool openLast;
        double ytd, salary, expected;
    } cases[] = {
        {true, 25000, 25000, 850.00},  // 500 + 300 + 50
        {false, 25000, 25000, 800.00}, // income above the last bracket contributes nothing
        {false, 12000, 4000, 160.00},  // B(12,000) - B(8,000)
        {false, 4000, 4000, 200.00},
    };
    for (const auto& c : cases) {
        TEEContrib e;
        e.PreTaxMethod = TDBPreTaxContribMethod::ptmTierredIncome;
        e.TieredContribs().Add(10000, 5);
        e.TieredContribs().Add(20000, 3);
        if (c.openLast)
            e.TieredContribs().Add(-1, 1);
        EXPECT_EQ(e.PreTaxDollarContrib(eeDollars(c.ytd), eeDollars(c.salary), 0, 0, 0, 0, 0), eeDollars(c.expected)) << c.ytd;
    }
}

TEST(EEContrib, TierLookupsByAgeServiceAndDate)
{
    TEEContrib e;
    e.TieredContribs().Add(30, 2);
    e.TieredContribs().Add(40, 4);
    const auto& t = e.TieredContribs();
    EXPECT_EQ(t.GetEmploymentAgePercentContrib(30), 4);
    EXPECT_EQ(t.GetEmploymentAgePercentContrib(45), 4);
    EXPECT_EQ(t.GetYOSPercentContrib(30), 2);
    e.SetCapLastYear(true);
    EXPECT_EQ(t.GetEmploymentAgePercentContrib(45), 0);

    TEEContrib r;
    r.PreTaxMethod = TDBPreTaxContribMethod::ptmPercent;
    r.RateChanges = true;
    r.TieredContribs().Add(core::EncodeDate(2020, 1, 1).serial(), 3);
    r.TieredContribs().Add(core::EncodeDate(2022, 1, 1).serial(), 5);
    for (auto [y, m, d, pct] : {std::tuple{2019, 12, 31, 0.0}, {2021, 1, 1, 3.0}, {2022, 1, 1, 5.0}})
        EXPECT_EQ(r.PreTaxPercentContrib({}, {}, 0, 0, core::EncodeDate(y, m, d).serial(), 0, 0), pct) << y;

    TEEContrib order;
    order.TieredContribs().Add(30, 1);
    order.TieredContribs().Add(-1, 2);
    order.TieredContribs().Add(10, 3);
    EXPECT_EQ(order.TieredContribs().Items(0)->High, 10);
    EXPECT_EQ(order.TieredContribs().Items(1)->High, 30);
    EXPECT_EQ(order.TieredContribs().Items(2)->High, -1);
}

TEST(EEContrib, PercentWithOffsetServiceBandsAndOverride)
{
    TEEContrib e;
    e.PreTaxMethod = TDBPreTaxContribMethod::ptmPercent;
    e.PreTaxPercent = 6;
    e.DollarOffset = 5000;
    EXPECT_EQ(e.PreTaxDollarContrib({}, eeDollars(4000), 0, 0, 0, 0, 0), eeDollars(0));
    EXPECT_EQ(e.PreTaxDollarContrib({}, eeDollars(50000), 0, 0, 0, 0, 0), eeDollars(2700));

    TEEContrib bands;
    bands.PreTaxMethod = TDBPreTaxContribMethod::ptmTieredYOSIncome;
    EXPECT_EQ(bands.YOSIncomeTiers().Add(5), bands.YOSIncomeTiers().Add(5));
    bands.YOSIncomeTiers().Add(5)->Tiers.Add(10000, 5);
    bands.YOSIncomeTiers().Add(99)->Tiers.Add(10000, 10);
    EXPECT_EQ(bands.PreTaxDollarContrib(eeDollars(4000), eeDollars(4000), 0, 0, 0, 0, 3.9), eeDollars(200));
    EXPECT_EQ(bands.PreTaxDollarContrib(eeDollars(4000), eeDollars(4000), 0, 0, 0, 0, 20), eeDollars(400));

    bands.DollarContrib = eeDollars(12);
    TEEContrib copy;
    copy.Assign(bands);
    EXPECT_EQ(copy.DollarContrib, eeDollars(12));
    EXPECT_EQ(copy.YOSIncomeTiers().Count(), 2);
    copy.Clear();
    EXPECT_EQ(copy.DollarContrib, Money());
    EXPECT_EQ(copy.PreTaxMethod, TDBPreTaxContribMethod::ptmTieredYOSIncome);

    bands.OnGetCustomCalcTypeActive = [](TCustomPensionCalcTypes t) { return t == TCustomPensionCalcTypes::cpcOverrideContrib; };
    EXPECT_THROW(bands.PreTaxPercentContrib({}, {}, 0, 0, 0, 0, 0), core::EQARNError);
    EXPECT_EQ(bands.PreTaxDollarContrib(eeDollars(4000), eeDollars(4000), 0, 0, 0, 0, 3), eeDollars(200));
    e.PreTaxMethod = TDBPreTaxContribMethod::ptmDollar;
    EXPECT_THROW(e.PreTaxDollarContrib({}, eeDollars(1), 0, 0, 0, 0, 0), core::EQARNError);
}

} // namespace
