// The defined-contribution account on the sample 401(k) plans: contributions and the employer
// match pay date by pay date up to retirement, the payout after it, and the Roth side account.
#include "engine/pension/dc_account.h"

#include "core/reporter.h"
#include "engine/accounts/cash_act_contrib_description.h"
#include "engine/cash_calc_retire_balance.h"
#include "support/dc_saver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

namespace {
struct Saver : DCSaver {
    explicit Saver(int aPlanID) : DCSaver(aPlanID, 1) {}
};
} // namespace

// The IRS safe-harbor basic match (irs.gov, "401(k) Plan Fix-It Guide" / safe harbor 401(k) plans:
// 100% of the first 3% of pay deferred and 50% of the next 2%) gives 4% of pay to an employee who
// defers 5% or more; the sample plan adds a 2% non-matching contribution.
TEST(DCAccount, ElectiveDeferralAndSafeHarborMatchAccumulate)
{
    Saver s(427);
    s.act->SetElectivePercent(6);
    const int n = s.payDates();
    ASSERT_GT(n, 12);
    const Money balance = s.act->RetireActBalance();
    // No growth: every pay date adds 6% of 7,500 from the employee and 4% + 2% from the employer.
    EXPECT_EQ(balance, M(n * (450 + 300 + 150.0)));
    EXPECT_EQ(s.act->ContributingPaychecksPerYear(), 12);
    EXPECT_EQ(s.act->ContribValuePic(), QStringLiteral("6%"));
    EXPECT_TRUE(s.act->HasContrib());
    EXPECT_EQ(s.act->DollarContribCalc(), M(450));

    // Deferring 2%: the match is 100% of that 2% only.
    Saver low(427);
    low.act->SetElectivePercent(2);
    EXPECT_EQ(low.act->RetireActBalance(), M(n * (150 + 150 + 150.0)));

    // A starting balance grows with the rate of return.
    Saver grow(427);
    grow.act->SetElectivePercent(0);
    grow.act->SetActBalance(M(100000));
    grow.act->SetAccumROR(5);
    const Money grown = grow.act->RetireActBalance();
    EXPECT_GT(grown, M(100000 + n * 150.0));
}

TEST(DCAccount, ContributionMethodsAndTheirWording)
{
    Saver s(427);
    s.act->SetContribMethod(TRetireActDepMethod::radmDollar);
    s.act->SetContribValue(300);
    EXPECT_EQ(s.act->ElectiveDollar(), M(300));
    EXPECT_EQ(s.act->ContribValuePic(), QStringLiteral("$300"));
    s.act->SetContribMethod(TRetireActDepMethod::radmMaximum);
    EXPECT_EQ(s.act->ContribValuePic(), QStringLiteral("Maximum"));
    EXPECT_TRUE(s.act->HasContrib());
    // The maximum method defers the year's employee limit over the year's paychecks.
    const Money max = s.act->RetireActBalance();
    Saver pct(427);
    pct.act->SetElectivePercent(6);
    EXPECT_GT(max, pct.act->RetireActBalance());
}

// Both sides of a defined-contribution plan offer the contribution view the reports describe them
// from (the gap report's "Contributions:" line).
TEST(DCAccount, ReportsDescribeTheDeferralOfEachSide)
{
    auto describe = [](TRetireAccount& a) {
        QString text;
        DescribeCashActContrib(&a, text);
        return text;
    };
    Saver s(427);
    s.act->SetElectivePercent(6);
    EXPECT_EQ(describe(*s.act), QStringLiteral("Contributes 6% of gross pay."));
    s.act->SetContribMethod(TRetireActDepMethod::radmDollar);
    s.act->SetContribValue(300);
    EXPECT_EQ(describe(*s.act), QStringLiteral("Contributes $300 per paycheck."));
    TDCRothAccount& roth = s.act->RothAct();
    roth.SetElectivePercent(3);
    EXPECT_EQ(describe(roth), QStringLiteral("Contributes 3% of gross pay."));
    // Both on the maximum, 60 % of it pre-tax.
    s.act->DCPlan()->StoredHasRothAct = true;
    s.act->SetContribMethod(TRetireActDepMethod::radmMaximum);
    roth.SetContribMethod(TRetireActDepMethod::radmMaximum);
    s.act->SetPreTaxPercentOfMax(60);
    EXPECT_EQ(describe(*s.act), QStringLiteral("Contributes 60% of the maximum allowable contribution."));
    EXPECT_EQ(describe(roth), QStringLiteral("Contributes 40% of the maximum allowable contribution."));
}

// The Roth side reads its deferral as the owner does, answers the owner's employee limit, and
// its inputs (loan included) travel with a copy of the owner.
TEST(DCAccount, RothSideInputsReadAndTravelAsTheOwnersDo)
{
    Saver s(427);
    TDCRothAccount& roth = s.act->RothAct();
    using RDM = TRetireActDepMethod;
    struct Case {
        RDM method;
        double percent, dollar;
        const char* pic;
        double value;
        bool has;
        double perPaycheck;
    } cases[] = {
        {RDM::radmPercentOfPay, 4.5, 0, "4.5%", 4.5, true, 337.5}, {RDM::radmPercentOfPay, 0, 250, "0%", 0, false, 0},
        {RDM::radmDollar, 4.5, 250, "$250", 250, true, 250},       {RDM::radmDollar, 0, 0, "$0", 0, false, 0},
        {RDM::radmMaximum, 4.5, 250, "Maximum", 0, true, 337.5},
    };
    for (const Case& c : cases) {
        roth.SetContribMethod(c.method);
        roth.SetElectivePercent(c.percent);
        roth.SetElectiveDollar(M(c.dollar));
        EXPECT_EQ(roth.ContribValuePic(), QLatin1String(c.pic)) << c.pic;
        EXPECT_DOUBLE_EQ(roth.ContribValue(), c.value) << c.pic;
        EXPECT_EQ(roth.HasContrib(), c.has) << c.pic;
        EXPECT_EQ(roth.DollarContribCalc(), M(c.perPaycheck)) << c.pic;
    }
    roth.SetContribMethod(RDM::radmDollar);
    roth.SetContribValue(275);
    EXPECT_EQ(roth.ElectiveDollar(), M(275));
    EXPECT_FALSE(roth.HasDepositInc());
    roth.IncInfo().SetMethod(TSavingsActDepIncMethod::sadimIncContribValue);
    roth.IncInfo().SetIncDollar(M(25));
    roth.IncInfo().SetIncLimitMethod(TSavingsActIncLimiitMethod::saditYears);
    roth.IncInfo().SetIncYears(5);
    EXPECT_TRUE(roth.HasDepositInc());
    EXPECT_FALSE(s.act->HasDepositInc()); // the owner's own settings give no increase

    // 2026 limits of a 401(k) (IRS: 24,500 elective deferrals, 8,000 catch-up from 50) for a
    // client who is 60 in 2026; the table's age-60 catch-up replaces the regular one.
    EXPECT_EQ(s.act->MaxEEAnnualContrib(false, false, 0), M(24500));
    EXPECT_EQ(s.act->MaxEEAnnualContrib(true, false, 0), M(32500));
    EXPECT_EQ(roth.MaxEEAnnualContrib(true, true, 0), M(24500 + 11250)) << "IRS Notice 2025-67";

    roth.SetHasLoan(true);
    roth.SetLoanNumPayments(24);
    roth.SetLoanPayment(M(150));
    roth.SetActBalance(M(12000));
    roth.SetAccumROR(6);
    TDCAccount copy(&s.mgr, &s.client);
    copy.Assign(*s.act);
    TDCRothAccount& r = copy.RothAct();
    EXPECT_EQ(r.DCAct(), &copy);
    EXPECT_TRUE(r.HasLoan());
    EXPECT_EQ(r.LoanNumPayments(), 24);
    EXPECT_EQ(r.LoanPayment(), M(150));
    EXPECT_EQ(r.ActBalance(), M(12000));
    EXPECT_DOUBLE_EQ(r.AccumROR(), 6);
    EXPECT_EQ(r.ContribMethod(), RDM::radmDollar);
    EXPECT_EQ(r.ElectiveDollar(), M(275));
    EXPECT_TRUE(r.HasDepositInc());
}

TEST(DCAccount, PaysOutAfterRetirement)
{
    Saver s(427);
    s.act->SetElectivePercent(6);
    s.act->Payout().SetPayoutMethod(TRetirePayoutMethod::rpmAnnuitize);
    s.act->Payout().SetPayoutROR(6);
    const Money balance = s.act->RetireActBalance();
    TRetireMonthContext c;
    c.Person = &s.client;
    DateTime prev = qarn::core::PrevMonthLastDay(s.client.RetireDate());
    DateTime d = s.client.RetireDate();
    std::vector<Money> paid;
    for (int i = 0; i < 3; ++i, prev = d, d = qarn::core::NextMonthLastDay(d)) {
        c.Init(d, prev);
        s.act->BeginMonth(c);
        double taxable = 0;
        paid.push_back(s.act->RequestFunds(c, taxable));
    }
    // Annuitising pays PayoutROR per 1,000 of the balance each month after the start.
    EXPECT_EQ(paid[1], Cents(balance.toExtended() * 6 / 1000));
    EXPECT_EQ(&s.act->MonthlyValues(), &s.act->Payout().MonthlyValues());
    EXPECT_FALSE(s.act->AllowReRequest());
    // The payout part is no account of the projection of its own.
    EXPECT_EQ(s.client.Accounts().IndexOf(&s.act->Payout()), -1);
    EXPECT_GE(s.client.Accounts().IndexOf(s.act.get()), 0);
}

TEST(DCAccount, RothSideAccountOnlyWhereThePlanHasOne)
{
    Saver s(427);
    EXPECT_FALSE(s.act->DCPlan()->HasRothAct());
    s.act->RothAct().SetElectivePercent(4);
    EXPECT_FALSE(s.act->RothAct().Active());
    EXPECT_EQ(s.act->RothAct().UniqueName(), QStringLiteral("TDCRothAccount_0"));

    Saver r(427);
    r.act->DCPlan()->StoredHasRothAct = true;
    ASSERT_TRUE(r.act->DCPlan()->HasRothAct());
    r.act->SetElectivePercent(3);
    r.act->RothAct().SetElectivePercent(3);
    const int n = r.payDates();
    // Asked on its own, the Roth account runs its owner's calculation.
    EXPECT_EQ(r.act->RothAct().RetireBalance(), M(n * 225.0));
    EXPECT_TRUE(r.act->RothAct().Active());
    // The match follows the pre-tax deferral of 3%: 3% of pay, plus the 2% non-matching.
    EXPECT_EQ(r.act->RetireActBalance(), M(n * (225 + 225 + 150.0)));
    r.act->SetAllowRothAct(false);
    EXPECT_FALSE(r.act->RothAct().Active());

    // Both on the maximum: the pre-tax share of the maximum is split off.
    EXPECT_FALSE(r.act->RequiresPreTaxPercentOfMax());
    r.act->SetAllowRothAct(true);
    r.act->SetContribMethod(TRetireActDepMethod::radmMaximum);
    r.act->RothAct().SetContribMethod(TRetireActDepMethod::radmMaximum);
    EXPECT_TRUE(r.act->RequiresPreTaxPercentOfMax());
    r.act->SetPreTaxPercentOfMax(60);
    EXPECT_DOUBLE_EQ(r.act->RothAct().RothPercentOfMax(), 40);
}

TEST(DCAccount, SkippedPaychecksLeaveFewerContributingPaychecks)
{
    Saver s(427);
    s.client.SetPayPerYear(26);
    s.act->DCPlan()->EEContrib().SkipPaycheckDepSchedule().Add(3);
    s.act->DCPlan()->EEContrib().SkipPaycheckDepSchedule().Add(16);
    s.act->RetireActBalance();
    EXPECT_EQ(s.act->ContributingPaychecksPerYear(), 24);
    for (int i = 0; i < 30; ++i)
        s.act->DCPlan()->EEContrib().SkipPaycheckDepSchedule().Add(100 + i);
    s.act->Changed();
    s.act->RetireActBalance();
    EXPECT_EQ(s.act->ContributingPaychecksPerYear(), 1);
}

namespace {
int payDatesBefore(TServicePerson& aPerson, DateTime aDate)
{
    const auto dates = TCashCalcRetireBalance::AccumDates(aPerson);
    return static_cast<int>(std::count_if(dates.begin() + 1, dates.end(), [&](const TAccumDate& d) { return d.Date < aDate; }));
}
TContribChangeEvent& scheduleChange(TCustomContribConfig& aChanges, DateTime aDate, TRetireActDepMethod aMethod, double aValue)
{
    aChanges.SetChangeMethodID(ccetDate);
    TContribChangeEvent& e = aChanges.Events().Add();
    e.SetDate(aDate);
    e.SetContribMethod(aMethod);
    e.SetContribValue(aValue);
    return e;
}
} // namespace

// A scheduled change replaces the deferral from its date on, but only while the increase is the
// customised kind; the employer match follows the deferral it sees.
TEST(DCAccount, ScheduledChangesTakeOverWhileTheIncreaseIsCustomised)
{
    const DateTime change = EncodeDate(2027, 7, 1);
    for (const bool customised : {false, true}) {
        Saver s(427);
        s.act->SetElectivePercent(6);
        scheduleChange(s.act->CustomContribChanges(), change, TRetireActDepMethod::radmDollar, 1000);
        if (customised)
            s.act->IncInfo().SetMethod(TSavingsActDepIncMethod::sadimCustomize);
        const int n = s.payDates(), before = payDatesBefore(s.client, change);
        ASSERT_GT(before, 6);
        ASSERT_GT(n, before + 6);
        const double later = customised ? 1000 + 300 + 150 : 450 + 300 + 150;
        EXPECT_EQ(s.act->RetireActBalance(), M(before * (450 + 300 + 150.0) + (n - before) * later)) << customised;
        EXPECT_EQ(s.act->ContribMethodForDate(change - 1), TRetireActDepMethod::radmPercentOfPay);
        EXPECT_EQ(s.act->ContribMethodForDate(change), TRetireActDepMethod::radmDollar);
        EXPECT_FALSE(s.act->UsesMaxContribMethod());
    }
}

// The pre-tax share of the maximum is asked for as soon as both sides contribute the maximum on
// some date: today or at one of either side's scheduled changes.
TEST(DCAccount, PreTaxShareOfTheMaximumIsNeededWhenBothSidesReachTheMaximum)
{
    Saver s(427);
    s.act->DCPlan()->StoredHasRothAct = true;
    s.act->SetContribMethod(TRetireActDepMethod::radmMaximum);
    TDCRothAccount& roth = s.act->RothAct();
    roth.SetElectivePercent(3);
    const DateTime change = EncodeDate(2027, 7, 1);
    scheduleChange(roth.CustomContribChanges(), change, TRetireActDepMethod::radmMaximum, 0);
    EXPECT_FALSE(s.act->RequiresPreTaxPercentOfMax()); // the Roth schedule is not in use
    roth.IncInfo().SetMethod(TSavingsActDepIncMethod::sadimCustomize);
    EXPECT_TRUE(roth.UsesMaxContribMethod());
    EXPECT_TRUE(s.act->RequiresPreTaxPercentOfMax());

    // From the change on the maximum is split 60/40; before it the pre-tax side takes all of it.
    s.act->SetPreTaxPercentOfMax(60);
    const int before = payDatesBefore(s.client, change);
    s.act->RetireActBalance();
    const int n = s.payDates();
    EXPECT_GT(roth.RetireBalance(), M(n * 225.0));
    EXPECT_GT(before, 6);
}

// Increases count from the owner's raise day: the fourth paycheck of each year.
TEST(DCAccount, AutomaticIncreaseFallsOnTheRaiseDay)
{
    Saver s(427);
    s.client.SetRaiseCheckNo(4);
    s.act->SetElectivePercent(6);
    s.act->IncInfo().SetMethod(TSavingsActDepIncMethod::sadimIncContribValue);
    s.act->IncInfo().SetIncPercent(1);
    s.act->IncInfo().SetIncLimitMethod(TSavingsActIncLimiitMethod::saditYears);
    s.act->IncInfo().SetIncYears(1);
    s.act->RetireActBalance();
    // 2027: three paychecks at 6% (450), then nine at 7% (525).
    EXPECT_EQ(s.act->PreRetireValues().ItemizedValues().EEContribForYear(2027), M(3 * 450 + 9 * 525.0));
    EXPECT_EQ(s.act->PreRetireValues().ItemizedValues().EEContribForYear(2028), M(525)); // retired in January
    EXPECT_FALSE(s.act->Dirty());
}

TEST(DCAccount, LoanRepaymentsReturnToTheBalance)
{
    Saver plain(427), loan(427);
    loan.act->SetHasLoan(true);
    loan.act->SetLoanNumPayments(10);
    loan.act->SetLoanPayment(M(200));
    EXPECT_EQ(loan.act->RetireActBalance(), plain.act->RetireActBalance() + M(2000));
    loan.act->SetHasLoan(false);
    EXPECT_EQ(loan.act->RetireActBalance(), plain.act->RetireActBalance());
}

// The plan's after-request script sees each month's payout and balance and may change both.
TEST(DCAccount, AfterRequestScriptAdjustsTheMonthsPayout)
{
    Saver s(427);
    s.act->SetElectivePercent(6);
    s.act->Payout().SetPayoutMethod(TRetirePayoutMethod::rpmAnnuitize);
    s.act->Payout().SetPayoutROR(6);
    s.act->DCPlan()->CustomPensionCalcs().AddCalc(
        static_cast<int>(TCustomPensionCalcTypes::cpcAfterRequestFunds), true,
        QStringLiteral("var Date: TDateTime; Requested, Granted, Balance: double; Status: integer; YearsRetired, aCurrAge: double;\n"
                       "procedure Calculate;\nbegin\n  Balance := Balance + Granted / 2;\n  Granted := Granted / 2;\nend;"));
    const Money balance = s.act->RetireActBalance();
    TRetireMonthContext c;
    c.Person = &s.client;
    DateTime prev = qarn::core::PrevMonthLastDay(s.client.RetireDate());
    DateTime d = s.client.RetireDate();
    std::vector<Money> paid;
    for (int i = 0; i < 2; ++i, prev = d, d = qarn::core::NextMonthLastDay(d)) {
        c.Init(d, prev);
        s.act->BeginMonth(c);
        double taxable = 0;
        paid.push_back(s.act->RequestFunds(c, taxable));
    }
    const Money full = Cents(balance.toExtended() * 6 / 1000);
    EXPECT_EQ(paid[1], Cents(full.toExtended() / 2));
    TActRetireMonth* last = s.act->MonthlyValues().Last();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Dist(TRetireAccountRequestType::rartRequired), paid[1]);
    EXPECT_TRUE(s.act->ScriptErrors().IsEmpty());
}

// The ages handed to the after-request script are optional: a script that leaves out YearsRetired
// and the age is told of the one required name it misses.
TEST(DCAccount, AfterRequestScriptIsToldOnlyOfTheRequiredNamesItMisses)
{
    qarn::core::CollectingReporter reported;
    qarn::core::setReporter(&reported);
    Saver s(427);
    s.act->SetElectivePercent(6);
    s.act->Payout().SetPayoutMethod(TRetirePayoutMethod::rpmAnnuitize);
    s.act->DCPlan()->CustomPensionCalcs().AddCalc(
        static_cast<int>(TCustomPensionCalcTypes::cpcAfterRequestFunds), true,
        QStringLiteral("var Date: TDateTime; Requested, Granted, Balance: double; Status: integer; X1, X2, X3: double;\n"
                       "procedure Calculate;\nbegin\nend;"));
    TRetireMonthContext c;
    c.Person = &s.client;
    const DateTime d = s.client.RetireDate();
    c.Init(d, qarn::core::PrevMonthLastDay(d));
    s.act->BeginMonth(c);
    double taxable = 0;
    s.act->RequestFunds(c, taxable);
    qarn::core::setReporter(nullptr);
    const auto messages = reported.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.front().text.contains(QStringLiteral("Script missing 1 required global variables.")))
        << messages.front().text.toStdString();
}

// From 2024 a designated Roth account of a plan owes its owner no RMDs (SECURE 2.0 Act sec. 325,
// IRC 402A(d)(5)): the setting to take RMDs from it no longer makes a 76-year-old retiring in 2026
// take one, where the pre-tax side, on the same 100,000, owes its RMD.
TEST(DCAccount, TheRothSideOwesItsOwnerNoRMDsWhateverTheSetting)
{
    Saver s(427);
    s.client.SetDOB(EncodeDate(1950, 1, 15));
    s.client.SetRetireAgeInt(76);
    s.act->DCPlan()->StoredHasRothAct = true;
    s.mgr.Settings().SetRMDsFrom401kRoth(true);
    s.act->SetElectivePercent(0);
    s.act->SetActBalance(M(100000));
    TDCRothAccount& roth = s.act->RothAct();
    roth.SetActBalance(M(100000));
    EXPECT_GT(roth.RetireBalance(), Money());
    EXPECT_FALSE(roth.TakesOwnerRMDs());
    EXPECT_EQ(roth.RMDDue(), Money());
    EXPECT_TRUE(s.act->Payout().TakesOwnerRMDs());
}
