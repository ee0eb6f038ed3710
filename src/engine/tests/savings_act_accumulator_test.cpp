// The savings accumulator and the pay-date driver: a pre-tax and a Roth IRA sharing one limit,
// the paired desired-contribution order, inherited-IRA withdrawals before retirement, the true-up
// tiers and the reuse of the dates.
#include "engine/savings_act_accumulator.h"

#include "engine/cash_calc_retire_balance.h"
#include "engine/er_match_true_up_tiers.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "support/engine_test_values.h"
#include "support/test_cash_account.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::EncodeDate;
using qarn::plans::TDCRetireActTaxType;
using RDM = qarn::plans::TRetireActDepMethod;

namespace {

class TTestSavingsAct : public TTestCashAccount, public ISavingsActAccum {
public:
    TTestSavingsAct(TRetireActMgr* aMgr, TRetirePersonBase* aPerson, TDCRetireActTaxType aTaxType, QString aName)
        : TTestCashAccount(aMgr, aPerson, 0, TRetirePayoutMethod::rpmAsNeeded), taxType(aTaxType), name(std::move(aName))
    {}
    QString UniqueName() const override { return name; }
    Money CurrentBalance() override { return balance; }
    int RMDYearInherited() const override { return yearInherited; }
    TDCRetireActTaxType AccumTaxType() const override { return taxType; }
    double AccumPreRetireROR() const override { return ror; }
    qarn::plans::TRetireActRMDSecureActDistStartMethod SecureActDistStartMethod() const override { return secureStart; }
    Money InheritedWithdrawal(Money aEOYBalance, Money, int) override { return Cents(aEOYBalance.toExtended() / 10); }
    TRateForAnnualFee AccumAnnualFeeFunc() const override { return fee; }
    ISavingsActAccum* RothPartnerAct() const override { return partner; }
    bool IsRothPartnerOfPreTaxAct() const override { return isPartner; }
    TSavingsActDepIncMethod DepositIncMethod() const override { return TSavingsActDepIncMethod::sadimNone; }
    TRetireActDepMethod DepositMethod() const override { return method; }
    TRetireActDepMethod DepositMethodForDate(DateTime) const override { return method; }
    bool UsesMaxContribMethod() const override { return method == RDM::radmMaximum; }
    void SetMaxContribPercent(double aValue) override { maxPercent = aValue; }

    TDCRetireActTaxType taxType;
    QString name;
    double ror = 0, maxPercent = 100;
    int yearInherited = 0;
    qarn::plans::TRetireActRMDSecureActDistStartMethod secureStart = qarn::plans::TRetireActRMDSecureActDistStartMethod::rsasImmediate;
    TRateForAnnualFee fee;
    ISavingsActAccum* partner = nullptr;
    bool isPartner = false;
    RDM method = RDM::radmMaximum;
};

struct AccumulatorHousehold {
    Today today;
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    AccumulatorHousehold()
    {
        client.SetDOB(EncodeDate(1972, 2, 10));
        client.SetPayPerYear(12);
        client.SetPayrollIncome(M(10000));
        client.SetRetireAgeInt(62);
        client.SetRetireMonth(2);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
    }
};

// One account accumulated on its own, calculated once on creation.
struct AloneRun {
    TActAccumulators list;
    TCashCalcRetireBalance driver;
    AloneRun(AccumulatorHousehold& h, TBaseActAccumulator& aAcc, int aPayPerYear = 12) : list(&h.mgr), driver(&h.client)
    {
        list.Add(&aAcc);
        driver.SetPayPerYear(aPayPerYear);
        driver.Calculate(list);
    }
    void Again() { driver.Calculate(list); }
};

// Each side asks for its share of the year's limit on each of the year's remaining pay dates.
void askForMaximum(TSavingsActAccumulator& aAcc, TTestSavingsAct& aAct, qarn::plans::TAnnualContribInfo& aLimits)
{
    aAcc.FOnGetEEDesiredContrib = [&](TBaseActAccumulator&, qarn::plans::TDCContribConfig&, const qarn::plans::TAccumDate& d, Money,
                                      Money) {
        const int left = 12 - d.Month + 1;
        const Money share = Cents(aLimits.EEAnnualLimit.TotalLimit().toExtended() * aAct.maxPercent / 100);
        const Money done = aAct.taxType == TDCRetireActTaxType::rattRoth ? aLimits.YTDEEContrib.YTDRoth : aLimits.YTDEEContrib.YTDPreTax;
        return Cents(std::max(Money(), share - done).toExtended() / left);
    };
}

} // namespace

// Both IRAs on the maximum split the one IRA limit (IRS: the annual IRA limit is shared by all of a
// person's traditional and Roth IRAs, irs.gov "Retirement topics - IRA contribution limits"); the
// limit of each year and the catch-up from 50 come from the limits table.
TEST(SavingsActAccumulator, PreTaxAndRothPairOnTheMaximumEachTakeHalf)
{
    AccumulatorHousehold h;
    qarn::plans::TAnnualContribInfo limits;
    limits.SetFundClass(&qarn::plans::TIRAFund::Class());
    TTestSavingsAct pre(&h.mgr, &h.client, TDCRetireActTaxType::rattPreTax, QStringLiteral("IRA"));
    TTestSavingsAct roth(&h.mgr, &h.client, TDCRetireActTaxType::rattRoth, QStringLiteral("Roth IRA"));
    pre.partner = &roth;
    roth.isPartner = true;
    TSavingsActAccumulator a(&pre, &pre, &limits), b(&roth, &roth, &limits);
    askForMaximum(a, pre, limits);
    askForMaximum(b, roth, limits);
    TActAccumulators list(&h.mgr);
    list.Add(&b);
    list.Add(&a);
    TCashCalcRetireBalance driver(&h.client);
    driver.SetPayPerYear(12);
    driver.Calculate(list);
    EXPECT_EQ(pre.maxPercent, 50);
    EXPECT_EQ(roth.maxPercent, 50);
    EXPECT_TRUE(a.FSortEEDesiredContrib && b.FSortEEDesiredContrib);
    // 2027 is a whole year: each side holds half that year's limit.
    const TPreRetireBalances& rows = pre.PreRetireValues().ItemizedValues();
    Money pre2027, roth2027;
    for (int i = 0; i < rows.Count(); ++i)
        if (qarn::core::YearOf(rows.Items(i).Date()) == 2027)
            pre2027 += rows.Items(i).EEContrib();
    const TPreRetireBalances& rothRows = roth.PreRetireValues().ItemizedValues();
    for (int i = 0; i < rothRows.Count(); ++i)
        if (qarn::core::YearOf(rothRows.Items(i).Date()) == 2027)
            roth2027 += rothRows.Items(i).EEContrib();
    limits.UpdateLimitsForYear(2027, 1972, true, true, false, false, 0);
    const Money limit2027 = limits.EEAnnualLimit.TotalLimit();
    EXPECT_GT(limit2027, Money());
    EXPECT_NEAR(pre2027.toDouble(), limit2027.toDouble() / 2, 0.1);
    EXPECT_NEAR(roth2027.toDouble(), limit2027.toDouble() / 2, 0.1);
}

TEST(SavingsActAccumulator, PairedDesiredContributionOrder)
{
    struct Case {
        TDCRetireActTaxType tax;
        RDM method;
        int order;
    } cases[] = {{TDCRetireActTaxType::rattRoth, RDM::radmPercentOfPay, 0},   {TDCRetireActTaxType::rattRoth, RDM::radmDollar, 1},
                 {TDCRetireActTaxType::rattPreTax, RDM::radmPercentOfPay, 2}, {TDCRetireActTaxType::rattPreTax, RDM::radmDollar, 3},
                 {TDCRetireActTaxType::rattRoth, RDM::radmMaximum, 4},        {TDCRetireActTaxType::rattPreTax, RDM::radmMaximum, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(PairedDesiredContribSortOrder(c.tax, c.method), c.order);
    // Outside a pair the order does not matter; the limit order puts pre-tax first.
    AccumulatorHousehold h;
    TTestSavingsAct single(&h.mgr, &h.client, TDCRetireActTaxType::rattRoth, QStringLiteral("Roth"));
    TSavingsActAccumulator acc(&single, &single, nullptr);
    acc.Initialize(h.mgr.StartDate());
    EXPECT_EQ(acc.GetEEDesiredContribSortOrder(qarn::plans::TAccumDate()), 0);
    EXPECT_EQ(acc.GetEEContribLimitSortOrder(), 1);
}

// Before 2020 an inherited IRA paid its yearly distribution before the heir retired; after 2019
// the ten-year rule lets withdrawals wait for retirement unless it falls after the tenth year.
TEST(SavingsActAccumulator, InheritedIRAWithdrawalsBeforeRetirement)
{
    using S = qarn::plans::TRetireActRMDSecureActDistStartMethod;
    struct Case {
        int inherited;
        S start;
        bool withdraws;
    } cases[] = {{2015, S::rsasRetire, true}, {2026, S::rsasImmediate, true}, {2026, S::rsasRetire, false}, {2024, S::rsasRetire, true}};
    for (const Case& c : cases) {
        AccumulatorHousehold h;
        TTestSavingsAct act(&h.mgr, &h.client, TDCRetireActTaxType::rattPreTax, QStringLiteral("Inherited"));
        act.rmdMethod = qarn::plans::rarmInheritedRMD;
        act.yearInherited = c.inherited;
        act.secureStart = c.start;
        act.balance = M(100000);
        TSavingsActAccumulator acc(&act, &act, nullptr);
        AloneRun run(h, acc);
        // Retirement in 2034: the tenth year of an account inherited in 2024 falls before it.
        EXPECT_EQ(acc.FHasInhertiedRMDs, c.withdraws) << c.inherited;
        EXPECT_EQ(acc.TotalAccumBalance() < M(100000), c.withdraws) << c.inherited;
    }
}

// The worked example of the tiers: 100% of the first 3% of pay and 50% of the next 2%.
TEST(ERMatchTrueUpTiers, TierMatchOfAYearsDeferrals)
{
    TERMatchTrueUpTiers tiers;
    tiers.Add(1.0, 0.03);
    tiers.Add(0.5, 0.05);
    struct Case {
        double deferred, match;
    } cases[] = {{4000, 3000 + 500}, {10000, 3000 + 1000}, {2000, 2000}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(tiers.ERTrueUpMatch(M(c.deferred), M(100000)), M(c.match)) << c.deferred;
    EXPECT_EQ(tiers.ERTrueUpMatch(M(1000), Money()), Money());
    EXPECT_EQ(TERMatchTrueUpTiers().ERTrueUpMatch(M(1000), M(1000)), Money());
}

// The dates are built once and reused while nothing they depend on changes.
TEST(CashCalcRetireBalance, DatesAreReusedUntilAnInputChanges)
{
    AccumulatorHousehold h;
    TTestSavingsAct act(&h.mgr, &h.client, TDCRetireActTaxType::rattPreTax, QStringLiteral("Savings"));
    TSavingsActAccumulator acc(&act, &act, nullptr);
    AloneRun run(h, acc);
    TCashCalcRetireBalance& driver = run.driver;
    run.Again();
    EXPECT_EQ(driver.DateBuilds(), 1);
    const auto& d = driver.Dates();
    ASSERT_GT(d.size(), 2u);
    EXPECT_TRUE(d.back().IsLastDate);
    // The list ends at retirement.
    EXPECT_EQ(d.back().Date, h.client.RetireDate());
    h.client.SetPayrollIncome(M(11000));
    run.Again();
    EXPECT_EQ(driver.DateBuilds(), 2);
    // Years of service on the dates follow the employment history.
    h.client.PlanHistory().AddTier(EncodeDate(2010, 1, 1), DateTime(-1.0), 100);
    run.Again();
    run.Again();
    EXPECT_EQ(driver.DateBuilds(), 3);
    // Another deposit frequency than the paychecks: the dates follow the generic schedule.
    driver.SetPayPerYear(1);
    run.Again();
    EXPECT_EQ(driver.DateBuilds(), 4);
    for (std::size_t i = 2; i + 1 < driver.Dates().size(); ++i) {
        EXPECT_EQ(driver.Dates()[i].Month, 12);
        EXPECT_TRUE(driver.Dates()[i].FirstInMonth && driver.Dates()[i].FirstInYear);
    }
}
