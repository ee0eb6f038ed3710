// The contribution settings menu of a person's deferrals: what it offers for each contribution and
// what its clicks change; and the increase rows the chosen settings show.
#include "quickgap/qg_contrib_menu.h"
#include "quickgap/qg_person_view.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using M = TRetireActDepMethod;
using I = TSavingsActDepIncMethod;
using L = TSavingsActIncLimiitMethod;
using Item = TQGContribMenuItem;
using T = TDCContribTime;
using A = TDCActType;

TEST(QuickGapContribMenu, WhatTheMenuOffersForEachContribution)
{
    TQGPersonInputs p;
    p.PreTax.ChangeFutureContrib = true;
    p.PreTax.IncMethod = I::sadimIncContribPercent;
    p.PreTax.IncLimitMethod = L::saditMaxIncrease;

    // The future contribution: no change section, and the increase is its own.
    TQGContribMenuState s = PrepareContribMenu(p, T::dcctFuture, A::dcatPreTax);
    EXPECT_EQ(s.MethodCaption, QStringLiteral("Future Contribution Method"));
    EXPECT_FALSE(s.ChangeSectionVisible);
    EXPECT_TRUE(s.IncSectionVisible);
    EXPECT_TRUE(s.IncEnabled);
    EXPECT_TRUE(s.LimitEnabled);
    EXPECT_TRUE(s.IsDown(Item::cmiIncPercent));
    EXPECT_TRUE(s.IsDown(Item::cmiTermMaxValue));
    EXPECT_FALSE(s.IsDown(Item::cmiIncNone));

    // The current contribution while a change is planned: the increase belongs to the future one.
    s = PrepareContribMenu(p, T::dcctToday, A::dcatPreTax);
    EXPECT_EQ(s.MethodCaption, QStringLiteral("Current Contribution Method"));
    EXPECT_TRUE(s.ChangeSectionVisible);
    EXPECT_TRUE(s.IsDown(Item::cmiChangeFutureContrib));
    EXPECT_FALSE(s.IncEnabled);
    EXPECT_FALSE(s.LimitEnabled);
    EXPECT_TRUE(s.IsDown(Item::cmiIncNone));
    EXPECT_TRUE(s.IsDown(Item::cmiTermNumYears));

    // A maximum contribution has no increase at all.
    p.Roth.ContribMethod = M::radmMaximum;
    s = PrepareContribMenu(p, T::dcctToday, A::dcatRoth);
    EXPECT_TRUE(s.IsDown(Item::cmiMaxContrib));
    EXPECT_FALSE(s.IncSectionVisible);
    EXPECT_FALSE(s.IsDown(Item::cmiChangeFutureContrib)) << "the Roth account plans no change";
}

TEST(QuickGapContribMenu, ClicksChangeTheContributionTheMenuWasPreparedFor)
{
    TQGPersonInputs p;
    bool again = false;
    // The method of the future Roth contribution.
    EXPECT_TRUE(ContribMenuClick(p, T::dcctFuture, A::dcatRoth, Item::cmiDollarValue, true, again));
    EXPECT_EQ(p.Roth.NewContribMethod, M::radmDollar);
    EXPECT_EQ(p.Roth.ContribMethod, M::radmPercentOfPay);
    EXPECT_FALSE(again);
    EXPECT_FALSE(ContribMenuClick(p, T::dcctFuture, A::dcatRoth, Item::cmiDollarValue, true, again)) << "already the method";

    // The increase is the account's: set on the future Roth contribution, the current one has it too.
    EXPECT_TRUE(ContribMenuClick(p, T::dcctFuture, A::dcatRoth, Item::cmiIncValue, true, again));
    EXPECT_TRUE(again) << "the limit items now apply";
    EXPECT_EQ(p.Roth.IncMethod, I::sadimIncContribValue);
    EXPECT_TRUE(PrepareContribMenu(p, T::dcctToday, A::dcatRoth).IsDown(Item::cmiIncValue));
    EXPECT_EQ(p.PreTax.IncMethod, I::sadimNone);

    EXPECT_TRUE(ContribMenuClick(p, T::dcctToday, A::dcatPreTax, Item::cmiChangeFutureContrib, true, again));
    EXPECT_TRUE(again);
    EXPECT_TRUE(p.PreTax.ChangeFutureContrib);
    EXPECT_TRUE(ContribMenuClick(p, T::dcctToday, A::dcatRoth, Item::cmiTermMaxValue, true, again));
    EXPECT_EQ(p.Roth.IncLimitMethod, L::saditMaxIncrease);
    EXPECT_TRUE(ContribMenuClick(p, T::dcctToday, A::dcatRoth, Item::cmiHasMaxContrib, true, again));
    EXPECT_TRUE(p.Roth.IncHasMaxContrib);
    EXPECT_TRUE(ContribMenuClick(p, T::dcctToday, A::dcatRoth, Item::cmiIncNone, true, again));
    EXPECT_EQ(p.Roth.IncMethod, I::sadimNone);
}

TEST(QuickGapContribMenu, IncreaseRowsFollowTheSettings)
{
    TQGPlanFacts f;
    f.Type = plans::TPensionPlanType::pptDC;
    f.Elective = true;
    f.HasRoth = true;
    TQGViewSettings s;
    TQGPersonInputs p;
    const struct {
        M method;
        I inc;
        L limit;
        bool hasMax;
        bool group, percentage, dollar, percent, years, maxIncPercent, maxIncDollar, maxPercent, maxDollar;
    } cases[] = {
        {M::radmPercentOfPay, I::sadimNone, L::saditYears, false, false, false, false, false, false, false, false, false, false},
        {M::radmPercentOfPay, I::sadimIncContribValue, L::saditYears, false, true, false, false, true, true, false, false, false, false},
        {M::radmDollar, I::sadimIncContribValue, L::saditMaxIncrease, true, true, false, true, false, false, false, true, false, true},
        {M::radmPercentOfPay, I::sadimIncContribPercent, L::saditMaxIncrease, true, true, true, false, false, false, true, false, true,
         false},
    };
    for (const auto& c : cases) {
        const int at = static_cast<int>(&c - cases);
        p.PreTax.ContribMethod = c.method;
        p.PreTax.IncMethod = c.inc;
        p.PreTax.IncLimitMethod = c.limit;
        p.PreTax.IncHasMaxContrib = c.hasMax;
        const TQGIncreaseRows r = PersonViewFor(p, f, s).PreTaxInc;
        EXPECT_EQ(r.Group, c.group) << at;
        EXPECT_EQ(r.Percentage, c.percentage) << at;
        EXPECT_EQ(r.Dollar, c.dollar) << at;
        EXPECT_EQ(r.Percent, c.percent) << at;
        EXPECT_EQ(r.Years, c.years) << at;
        EXPECT_EQ(r.MaxIncPercent, c.maxIncPercent) << at;
        EXPECT_EQ(r.MaxIncDollar, c.maxIncDollar) << at;
        EXPECT_EQ(r.MaxPercent, c.maxPercent) << at;
        EXPECT_EQ(r.MaxDollar, c.maxDollar) << at;
    }
    // A planned change to the maximum ends the pre-tax increase; the future Roth rows follow the
    // Roth change.
    p.PreTax.ChangeFutureContrib = true;
    p.PreTax.NewContribMethod = M::radmMaximum;
    EXPECT_FALSE(PersonViewFor(p, f, s).PreTaxInc.Group);
    p.Roth.ChangeFutureContrib = true;
    p.Roth.NewContribMethod = M::radmDollar;
    const TQGPersonView v = PersonViewFor(p, f, s);
    EXPECT_TRUE(v.RothYearsBeforeChange);
    EXPECT_TRUE(v.NewRothDollar);
    EXPECT_EQ(v.NewRothElectiveCaption, QStringLiteral("Future Elective Contribution")) << "both accounts framed";
    f.EEMandatoryPercent = 3.5;
    EXPECT_EQ(PersonViewFor(p, f, s).MandatoryNote,
              QStringLiteral("Note: Participant makes a mandatory contribution of 3.5% of gross pay."));
}

} // namespace
} // namespace qarn::quickgap
