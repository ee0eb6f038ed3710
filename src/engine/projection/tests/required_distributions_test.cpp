// Required minimum distributions of a traditional IRA through whole projections, worked by hand
// from the law: each year's RMD is the balance at the end of the year before divided by the
// Uniform Lifetime Table factor of the age the owner reaches in that year (Treas. Reg.
// 1.401(a)(9)-5(b) and (c), table of 1.401(a)(9)-9(c)); the first year is the year the owner
// reaches 73 (born 1951-1959) or 75 (born 1960 or later), IRC 401(a)(9)(C)(v) as amended by
// SECURE 2.0 s.107.
#include "engine/accounts/savings_act.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/pre_retire_values.h"
#include "support/reference_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {

// A single client with one traditional IRA of 100,000 that does not grow, takes a monthly deposit
// until retirement and meets a need of nothing, so that every distribution is a required one.
struct IRAOwner {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireCalcs calcs{false};
    TSavingsAct* ira = nullptr;
    // aSpouseBirthYear: a spouse, retired at 65 and with no accounts, as the sole beneficiary.
    IRAOwner(int aBirthYear, int aRetireAge, double aDeposit, int aBirthMonth = 3, int aSpouseBirthYear = 0, int aRetireMonth = 3)
    {
        if (aSpouseBirthYear > 0) {
            calcs.SetHasSpouse(true);
            SetUpPerson(calcs.Spouse(), EncodeDate(aSpouseBirthYear, 3, 10), EncodeDate(2000, 1, 1), 0, 65, 3);
        }
        SetUpPerson(calcs.Client(), EncodeDate(aBirthYear, aBirthMonth, 10), EncodeDate(2000, 1, 1), 5000, aRetireAge, aRetireMonth);
        ira = &calcs.SavingsActs().AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, TRetirePayoutMethod::rpmAsNeeded, 0, 0,
                                              aDeposit, Dollars(100000), 12, TRetireActDepMethod::radmDollar, 1, QStringLiteral("IRA"), 0,
                                              1);
        ira->SetSavingsActType(TDCRetireActTaxType::rattPreTax);
        TRetireSavingValues& v = calcs.RetireValues();
        v.SetPreRetireROR(0);
        v.SetRetireROR(0);
        v.IncomeModels().SetIncomeMethod(TRetireIncomeTaxNeutralMethod::ritnmDollar);
        v.IncomeModels().DollarModel().SetClientIncome(Money());
    }
    Money distsIn(int aYear)
    {
        calcs.RetireValues().MonthlyValues();
        return ira->MonthlyValues().TotalDistsForYear(aYear);
    }
    // The distributions before retirement.
    Money preRetireRMDsIn(int aYear)
    {
        calcs.RetireValues().MonthlyValues();
        Money sum;
        const TPreRetireBalances& pre = ira->PreRetireValues().ItemizedValues();
        for (int i = 0; i < pre.Count(); ++i)
            if (pre.Items(i).Year() == aYear)
                sum += pre.Items(i).RMD();
        return sum;
    }
};

} // namespace

TEST(RequiredDistributions, TheRetirementYearUsesTheAgeReachedThatYear)
{
    struct Case {
        int born, bornMonth, retireAge;
        double deposit;
        int year;
        double rmd;
        const char* how;
    } cases[] = {
        {1952, 3, 75, 0, 2027, 4065.04, "retires at 75 in March 2027: 100,000 / 24.6 (age 75), not / 25.5 (age 74)"},
        {1952, 3, 75, 0, 2028, 4047.89, "the next January: 95,934.96 / 23.7 (age 76)"},
        {1952, 3, 75, 500, 2027, 4207.32, "deposits June 2026 to March 2027: the balance of 31 December 2026, 103,500 / 24.6"},
        {1961, 4, 74, 0, 2036, 4065.04,
         "born April 1961 (start age 75), retires at 74.97 on 31 March 2036: 75 by the end of the year, 100,000 / 24.6"},
        {1954, 3, 73, 0, 2027, 3773.58, "retires at 73 in March 2027: 100,000 / 26.5; the first RMD year is not skipped"},
        {1954, 3, 73, 0, 2028, 3773.59, "96,226.42 / 25.5 (age 74)"},
        {1962, 3, 65, 0, 2036, 0.00, "born 1962: no RMD at 74"},
        {1962, 3, 65, 0, 2037, 4065.04, "born 1962: the first RMD at 75, 100,000 / 24.6"},
    };
    for (const Case& c : cases) {
        IRAOwner h(c.born, c.retireAge, c.deposit, c.bornMonth);
        EXPECT_EQ(h.distsIn(c.year), Dollars(c.rmd)) << c.how;
    }
}

// Contributions go on past the RMD start age: the age limit of traditional IRAs was repealed from
// 2020 (SECURE Act s.107, IRC 219(d)(1)). A client of 76 in 2027, still working, deposits the
// maximum to an IRA: the 2026 limit with the age-50 catch-up, 7,500 + 1,100 (IRS Notice 2025-67),
// in twelve monthly deposits of 716.66 (cut to the cent); before, only the catch-up was deposited.
TEST(RequiredDistributions, AnIRAOwnerPastTheStartAgeStillContributes)
{
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireCalcs calcs{false};
    SetUpPerson(calcs.Client(), EncodeDate(1951, 3, 10), EncodeDate(2000, 1, 1), 8000, 78, 3);
    TSavingsAct& a = calcs.SavingsActs().AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, TRetirePayoutMethod::rpmAsNeeded, 0, 0,
                                                    0, Money(), 12, TRetireActDepMethod::radmMaximum, 1, QStringLiteral("IRA"), 0, 1);
    a.SetContribLimitClassID(9);
    calcs.RetireValues().SetPreRetireROR(0);
    calcs.RetireValues().MonthlyValues();
    EXPECT_EQ(a.PreRetireValues().ItemizedValues().ContribsForYear(2027), Dollars(8599.92));
    EXPECT_EQ(a.PreRetireValues().ItemizedValues().ContribsForYear(2028), Dollars(8599.92));
}

// A spouse more than ten years younger who is the sole beneficiary: the divisor is the Joint and
// Last Survivor Table's for both ages reached in the year (Treas. Reg. 1.401(a)(9)-5(c)(2), table
// of 1.401(a)(9)-9(d)), not the Uniform Table's. Owner born 1952, retiring in March 2027 at 75.
TEST(RequiredDistributions, ASpouseMoreThanTenYearsYoungerTakesTheJointTable)
{
    const struct {
        int spouseBorn, year;
        double rmd;
        const char* how;
    } cases[] = {
        {1963, 2027, 3952.57, "owner 75, spouse 64: 100,000 / 25.3"},
        {1963, 2028, 3936.37, "owner 76, spouse 65: 96,047.43 / 24.4"},
        {1955, 2027, 4065.04, "spouse 72, not ten years younger: the Uniform 24.6"},
    };
    for (const auto& c : cases) {
        IRAOwner h(1952, 75, 0, 3, c.spouseBorn);
        EXPECT_EQ(h.distsIn(c.year), Dollars(c.rmd)) << c.how;
    }
}

// An IRA's required beginning date is 1 April after the year of the start age whether or not the
// owner still works (IRC 401(a)(9)(C)(ii)(II), 408(a)(6); Treas. Reg. 1.408-8 A-3): born 1952, start
// age 73, working until March 2029. The year's RMD divides the balance at the end of the year
// before by the Uniform factor of the age reached (25.5 at 74, 24.6 at 75, 23.7 at 76, 22.9 at 77);
// 2026, the first year projected, is due too, on today's balance. Born 1951 and working until
// 2030: 100,000 / 24.6 at 75 in 2026, and 87,874.53 / 22.0 at 78 in 2029. An employer plan waits
// for retirement (401(a)(9)(C)(i)(II)); its first distribution year is the year of retirement,
// also when that is December: 100,000 / 23.7 at 76 in 2028.
TEST(RequiredDistributions, AnIRAPaysItsRMDsWhileTheOwnerStillWorks)
{
    IRAOwner ira(1952, 77, 0);
    ira.ira->SetContribLimitClassID(9);                     // IRA
    EXPECT_EQ(ira.preRetireRMDsIn(2026), Dollars(3921.57)); // 100,000 / 25.5
    EXPECT_EQ(ira.preRetireRMDsIn(2027), Dollars(3905.63)); // 96,078.43 / 24.6
    EXPECT_EQ(ira.preRetireRMDsIn(2028), Dollars(3889.15)); // 92,172.80 / 23.7
    EXPECT_EQ(ira.distsIn(2029), Dollars(3855.18));         // 88,283.65 / 22.9
    IRAOwner older(1951, 79, 0);
    older.ira->SetContribLimitClassID(9);
    EXPECT_EQ(older.preRetireRMDsIn(2026), Dollars(4065.04));
    EXPECT_EQ(older.preRetireRMDsIn(2029), Dollars(3994.30));
    IRAOwner plan(1952, 77, 0); // no fund type: an employer's plan
    EXPECT_EQ(plan.preRetireRMDsIn(2027) + plan.preRetireRMDsIn(2028), Money());
    EXPECT_EQ(plan.distsIn(2029), Dollars(4366.81)); // 100,000 / 22.9
    IRAOwner december(1952, 76, 0, 3, 0, 12);
    EXPECT_EQ(december.preRetireRMDsIn(2027), Money());
    EXPECT_EQ(december.preRetireRMDsIn(2028) + december.distsIn(2028), Dollars(4219.41)); // 100,000 / 23.7
}

// A Roth IRA owes no RMDs during the owner's life (IRC 408A(c)(5)), nor, from 2024, a designated
// Roth account of a plan (402A(d)(5)): set to pay RMDs only, it pays nothing where the same
// pre-tax account pays 100,000 / 24.6 at 75 in 2027.
TEST(RequiredDistributions, ARothAccountPaysNoRMDsDuringTheOwnersLife)
{
    for (const bool ira : {true, false}) {
        IRAOwner roth(1952, 75, 0);
        roth.ira->SetSavingsActType(TDCRetireActTaxType::rattRoth);
        roth.ira->SetPayoutMethod(TRetirePayoutMethod::rpmOnlyRMD);
        if (ira)
            roth.ira->SetContribLimitClassID(9);
        EXPECT_EQ(roth.preRetireRMDsIn(2026), Money()) << ira;
        EXPECT_EQ(roth.distsIn(2027), Money()) << ira;
        EXPECT_EQ(roth.distsIn(2028), Money()) << ira;
    }
    IRAOwner pre(1952, 75, 0);
    pre.ira->SetPayoutMethod(TRetirePayoutMethod::rpmOnlyRMD);
    EXPECT_EQ(pre.distsIn(2027), Dollars(4065.04));
}

// An IRA inherited in 2024 from an owner who had reached the required beginning date owes an RMD
// in each of years 1 to 9 after the death (Treas. Reg. 1.401(a)(9)-5(d)(1)(ii), 2024 final
// regulations), on the beneficiary's single-life divisor of the year after the death, less one a
// year (Single Life Table of 1.401(a)(9)-9(b)): born 1966, 59 in 2025, 28.0; 27.0 in
// 2026, 26.0 in 2027, 25.0 in 2028. Each year's RMD divides the balance at the end of the year before, so on a
// balance that does not grow 100,000 / 27.0 = 3,703.70 comes out every year: in 2026, the first
// year projected, on today's balance; in 2027, the retirement year, although the payout starts in
// April and the planned withdrawals wait for the year after; and in 2028 also when the
// distributions start only in 2029.
TEST(RequiredDistributions, AnIRAInheritedFromAnOwnerPastTheBeginningDatePaysEachYearsRMD)
{
    auto inherit = [](IRAOwner& h, TRetireActRMDSecureActDistStartMethod aStart) {
        h.ira->SetRMDMethod(2);
        h.ira->SetRMDYearInherited(2024);
        h.ira->SetInheritedAnnualRMDs(true);
        h.ira->SetSecureActDistStartMethod(aStart);
    };
    for (const bool laterPayout : {false, true}) {
        IRAOwner h(1966, 61, 0);
        inherit(h, TRetireActRMDSecureActDistStartMethod::rsasYearAfterRetire);
        if (laterPayout) {
            h.ira->SetDistStartMethod(TSavingsDistStartMethods::sdsmYearsAfterRetirement);
            h.ira->SetDistStartValue(2);
        }
        EXPECT_EQ(h.preRetireRMDsIn(2026), Dollars(3703.70)) << laterPayout;
        EXPECT_EQ(h.preRetireRMDsIn(2027) + h.distsIn(2027), Dollars(3703.70)) << laterPayout;
        if (laterPayout)
            EXPECT_EQ(h.distsIn(2028), Dollars(3703.70));
        else // the planned withdrawals, a seventh of the balance, are more
            EXPECT_GT(h.distsIn(2028), Dollars(13000));
    }
    // Planned withdrawals from retirement start in its first month paid, April: an eighth of the
    // balance for the years 2027 to 2034, for nine months, 96,296.30 / 8 x 9 / 12 = 9,027.78, is
    // 1,003.09 a month, more than the RMD.
    IRAOwner h(1966, 61, 0);
    inherit(h, TRetireActRMDSecureActDistStartMethod::rsasRetire);
    EXPECT_EQ(h.distsIn(2027), Dollars(1003.09 * 9));
}
