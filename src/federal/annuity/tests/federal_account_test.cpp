// The federal annuity account on the built-in FERS and CSRS Offset plans: federal crediting, the
// MRA+10 reduction, the COLA from the January after 62, sick-leave credit and the monthly income
// with the CSRS offset (OPM "FERS Information: Computation", "CSRS Offset").
#include "federal/annuity/federal_account.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/pension/db_account_options.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/annuity/fed_supplement.h"
#include "federal/annuity/tests/federal_test_account.h"
#include "plans/pension_plan_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qarn::federal;
using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::federal::test::Federal;
using qarn::federal::test::NotationText;

TEST(FederalAccount, FERSAtSixtyTwoWithTwentyYearsEarnsElevenTenths)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62); // 27 years by January 2034
    const double service = f.act->FedCreditingYOS();
    EXPECT_GT(service, 26.9);
    EXPECT_NEAR(f.act->CreditingValue(), service * 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(f.act->FinalYearCrediting(), 1.1);
    EXPECT_TRUE(f.act->RetireAllowed());
    EXPECT_DOUBLE_EQ(f.act->EarlyRetire().PenaltyPercent(), 0);
    EXPECT_FALSE(f.act->ShowCreditingAndQualifingYOS());

    // Sick leave counts toward crediting service (2,087 hours make a year), not toward qualifying.
    f.act->SickLeave().SetCurrentHoursSaved(2087);
    EXPECT_NEAR(f.act->FedCreditingYOS(), service + 1, 1e-9);
    EXPECT_NEAR(f.act->CreditingValue(), (service + 1) * 1.1, 1e-9);
    EXPECT_TRUE(f.act->ShowCreditingAndQualifingYOS());
}

// The survivor annuities reduce the basic annuity by 10 % (full) and 5 % (partial), 5 U.S.C.
// 8419(a); they are offered to a married employee only.
TEST(FederalAccount, SurvivorAnnuitiesPayTheReducedAnnuity)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    f.client.SetSpousesDOB(EncodeDate(1974, 3, 1));
    const Money basic = f.act->PrimaryOption()->MonthlyValue();
    ASSERT_GT(basic, Money());
    for (const auto& [name, share] :
         {std::pair{"Full Survivor Annuity - Full", 0.90}, std::pair{"Partial Survivor Annuity - Partial", 0.95}}) {
        qarn::engine::TDBActBaseOption* o = f.act->Options().ByName(QString::fromLatin1(name), false);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(o->Visible) << name;
        EXPECT_EQ(o->MonthlyValue(), qarn::engine::Cents(basic.toExtended() * share)) << name;
    }
    Federal single(FERS_ID, EncodeDate(2007, 2, 1), 62);
    single.act->PrimaryOption()->MonthlyValue();
    EXPECT_EQ(single.act->Options().VisibleCount(), 1) << "the basic annuity alone";
}

TEST(FederalAccount, MRAPlusTenStartsReducedAndRunsMonthByMonth)
{
    Federal f(FERS_ID, EncodeDate(2017, 1, 1), 57); // 12 years at 57 (January 2029), MRA 57
    f.act->FAS();
    f.act->SetBenefitStartMethod(1); // earliest possible
    EXPECT_TRUE(f.act->Dirty());
    EXPECT_TRUE(f.act->RetireAllowed());
    EXPECT_TRUE(f.act->EarlyRetire().IsEarly());
    // Born 15 January 1972, separating 31 January 2029, the annuity commences 1 February 2029 (5
    // U.S.C. 8464(a)(1)(A)): 59 full months under 62, 5/12 % each (8415(f)): 24.5833 %.
    EXPECT_EQ(f.act->EarlyRetire().MonthsEarly(), 59);
    EXPECT_DOUBLE_EQ(f.act->EarlyRetire().PenaltyPercent(), 24.5833);
    EXPECT_FALSE(f.act->Supplement().Active()); // MRA+10 retirees get no supplement
    // Paid from the month after retirement; no COLA before 62: the same amount every month.
    const auto paid = f.run(25);
    EXPECT_EQ(paid.front(), Money());
    ASSERT_GT(paid[1], Money());
    EXPECT_TRUE(std::all_of(paid.begin() + 1, paid.end(), [&](Money m) { return m == paid[1]; }));
}

// An MRA+10 retiree who postpones the annuity: it commences on the first day of a month on or
// after the birthday of the chosen age (5 CFR 842.404(b)(1)), so the first month paid is the one
// after the 60th birthday (the birthday's own month only for a birthday on the 1st). With 20 years
// at 60 it is not reduced; with 12 years it is reduced 5/12 % for each full month under 62 then
// (5 CFR 842.403). The income start and its note follow the postponed start.
TEST(FederalAccount, APostponedMRAPlusTenAnnuityStartsTheMonthAfterTheBirthday)
{
    const struct {
        const char* how;
        DateTime doe, dob;
        int firstPaid; // months after the January 2029 retirement
        int monthsEarly;
        const char* begins;
    } cases[] = {
        {"20 years, born on the 15th", EncodeDate(2009, 1, 1), EncodeDate(1972, 1, 15), 37, 0, "February, 2032"},
        {"12 years, born on the 15th", EncodeDate(2017, 1, 1), EncodeDate(1972, 1, 15), 37, 23, "February, 2032"},
        {"20 years, born on the 1st", EncodeDate(2009, 1, 1), EncodeDate(1972, 1, 1), 36, 0, "January, 2032"},
    };
    for (const auto& c : cases) {
        Federal f(FERS_ID, c.doe, 57); // MRA 57, leaving in January 2029
        f.client.SetDOB(c.dob);
        f.act->SetBenefitStartMethod(2);
        f.act->SetSpecificStartAge(60);
        f.act->Changed();
        f.act->FAS();
        ASSERT_TRUE(f.act->RetireAllowed()) << c.how;
        EXPECT_EQ(f.act->EarlyRetire().MonthsEarly(), c.monthsEarly) << c.how;
        const auto paid = f.run(40);
        const auto first = std::find_if(paid.begin(), paid.end(), [](Money m) { return m > Money(); });
        EXPECT_EQ(first - paid.begin(), c.firstPaid) << c.how;
        // The age at the end of the first month paid, not the 57 of the separation.
        EXPECT_GT(f.act->IncomeStartAge(), 60) << c.how;
        EXPECT_LT(f.act->IncomeStartAge(), 60.2) << c.how;
        EXPECT_TRUE(NotationText(*f.act, 1007).endsWith(QStringLiteral("begins in %1.").arg(QString::fromLatin1(c.begins))))
            << c.how << ": " << NotationText(*f.act, 1007).toStdString();
    }
}

TEST(FederalAccount, SupplementUntilSixtyTwo)
{
    Federal f(FERS_ID, EncodeDate(1996, 2, 1), 57); // 33 years at the MRA of 57
    f.act->Supplement().SetSS62Method(1);
    f.act->Supplement().SetSS62Manual(Money::fromUnits(1600));
    ASSERT_TRUE(f.act->Supplement().Active());
    EXPECT_EQ(f.act->Supplement().MonthlySupplement(), Money::fromUnits(1320)); // 33 / 40 of the estimate
    // Born 15 January 1972: 62 throughout the month first in February 2034, when Social Security
    // can start; the supplement is paid through January (5 U.S.C. 8421(a)(3)(B)).
    EXPECT_EQ(f.act->Supplement().EndDate(), EncodeDate(2034, 1, 31));
    EXPECT_DOUBLE_EQ(f.act->Supplement().StartAge(), 0);
    // Paid as its own income account from the month after retirement to January 2034.
    TFedSupplemental& supp = f.act->Supplement();
    EXPECT_TRUE(supp.Active());
    qarn::engine::TRetireMonthContext c;
    c.Person = &f.client;
    int months = 0;
    for (DateTime d = EncodeDate(2029, 1, 31), prev = EncodeDate(2028, 12, 31); d < EncodeDate(2035, 1, 1);
         prev = d, d = qarn::core::NextMonthLastDay(d)) {
        c.Init(d, prev);
        double taxable = 0;
        const Money m = supp.RequestFunds(c, taxable);
        if (m > Money()) {
            ++months;
            EXPECT_EQ(m, Money::fromUnits(1320));
        }
    }
    EXPECT_EQ(months, 5 * 12); // February 2029 .. January 2034
}

TEST(FederalAccount, CSRSOffsetFromSixtyTwo)
{
    Federal f(CSRS_OFFSET_ID, EncodeDate(1983, 1, 1), 60, 1968);
    f.act->CSRSOffset().SetSSAge62(Money::fromUnits(1000));
    f.act->CSRSOffset().SetOffsetSSAge62(Money::fromUnits(800));
    f.act->CSRSOffset().SetOffsetDate(EncodeDate(2016, 1, 1)); // 12 years to retirement
    EXPECT_EQ(f.act->OffsetAmount(), Money::fromUnits(200));
    // 45 years of CSRS service: the 80% cap, 83,200 a year. January 2028 .. December 2030; 62 in
    // January 2030, offset from February.
    const auto paid = f.run(36);
    EXPECT_EQ(paid[1], Money::fromDouble(6933.33));
    ASSERT_GT(paid[1], Money::fromUnits(200));
    EXPECT_EQ(paid[35] + Money::fromUnits(200), paid[24]);
}

TEST(FederalAccount, FERSEmployeeWithTSPAndFEGLIToTheEnd)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62); // pay 4,000 bi-weekly, retiring January 2034
    TTSPAccount& tsp = f.act->TSPAccount();
    tsp.ContribPercent = 5; // 200 a pay date: the agency adds 1% + 3% + 0.5 x 2% = 200
    f.act->Changed();
    f.act->CalculateFEGLI();
    f.act->FAS();

    // Accumulation to retirement: every pay date carries 200 of employee and 200 of agency money.
    const auto& rows = tsp.PreTaxRows();
    ASSERT_GT(rows.size(), 180u);
    int payDates = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].EEContrib > Money()) {
            ++payDates;
            EXPECT_EQ(rows[i].EEContrib, Money::fromUnits(200));
            EXPECT_EQ(rows[i].ERContrib, Money::fromUnits(200));
        }
    EXPECT_EQ(rows.back().Date, f.client.RetireDate());
    EXPECT_EQ(tsp.RetireBalance(), Money::fromUnits(400) * double(payDates)); // no growth assumed
    // Result pages read the same rows from the account's pre-retirement values, with their years.
    const auto& itemized = tsp.PreRetireValues().ItemizedValues();
    ASSERT_EQ(itemized.Count(), static_cast<int>(rows.size()));
    EXPECT_EQ(itemized.Last()->TotalBalance(), tsp.RetireBalance());
    EXPECT_EQ(itemized.EEContribForYear(2027), Money::fromUnits(200 * 26));
    EXPECT_GT(tsp.PreRetireValues().AnnualValues().Count(), 7);

    // FEGLI: Basic on 104,000 of pay is 106,000 at 54 (no extra benefit from 45).
    ASSERT_FALSE(f.act->FEGLI().Paychecks.empty());
    EXPECT_EQ(f.act->FEGLI().CurrentInsurance(), Money::fromUnits(106000));

    // The annuity month by month to 90: the first month after retirement and every later one pays.
    const auto paid = f.run(12 * 28);
    EXPECT_EQ(paid.front(), Money());
    EXPECT_TRUE(std::all_of(paid.begin() + 1, paid.end(), [](Money m) { return m > Money(); }));
    EXPECT_NEAR(paid[1].toDouble(), 104000 * f.act->CreditingValue() / 100 / 12, 0.01);
}

TEST(FederalAccount, LaterIncomeAndMandatoryAgeNotations)
{
    // 12 years at 57: the annuity waits for 62, and commences on the first of the month after the
    // 62nd birthday of 15 January 2034 (5 CFR 842.404(b)(1)).
    Federal f(FERS_ID, EncodeDate(2017, 1, 1), 57);
    f.act->FAS();
    EXPECT_GT(f.act->IncomeStartDate(), f.client.RetireDate());
    EXPECT_TRUE(NotationText(*f.act, 1007).startsWith(QStringLiteral("The monthly income from ")));
    EXPECT_TRUE(NotationText(*f.act, 1007).endsWith(QStringLiteral("begins in February, 2034.")));
    EXPECT_NEAR(f.act->IncomeStartAge(), 62.125, 0.01); // at the end of February

    Federal leo(FERS_ID, EncodeDate(1995, 1, 1), 60); // a law enforcement officer past 57 with 34 years
    leo.act->EmployeeType = TFedEmployeeType::fetLawEnforecement;
    leo.act->Changed();
    leo.act->FAS();
    EXPECT_TRUE(NotationText(*leo.act, 1008).startsWith(QStringLiteral("Warning: The mandatory retirement age for Firefighters")));
}

TEST(FederalAccount, NoAgencyMoneyOutsideFERS)
{
    Federal f(CSRS_ID, EncodeDate(1983, 1, 1), 60, 1968);
    f.act->TSPAccount().ContribPercent = 5;
    f.act->Changed();
    f.act->FAS();
    const auto& rows = f.act->TSPAccount().PreTaxRows();
    ASSERT_GT(rows.size(), 1u);
    for (const auto& r : rows)
        EXPECT_EQ(r.ERContrib, Money());
    EXPECT_GT(rows.back().EEBalance, Money());
}

TEST(FederalAccount, TSPRothSplitAndLoanRepayments)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    // Each side elects its own share of pay: 3.5% traditional, 1.5% Roth.
    tsp.ContribPercent = 3.5;
    f.act->TSPRothAccount().ContribPercent = 1.5;
    f.act->TSPRothAccount().RothEnabled = true;
    tsp.HasLoan = true;
    tsp.LoanPayment = Money::fromUnits(100);
    tsp.LoanPaymentsLeft = 3;
    tsp.LoanRothPercent = 25;
    f.act->Changed();
    f.act->FAS();
    const auto& pre = tsp.PreTaxRows();
    const auto& roth = tsp.RothRows();
    ASSERT_EQ(pre.size(), roth.size());
    ASSERT_GT(pre.size(), 5u);
    // The agency matches the whole 200, on the pre-tax side.
    EXPECT_EQ(pre[1].EEContrib, Money::fromUnits(140));
    EXPECT_EQ(roth[1].EEContrib, Money::fromUnits(60));
    EXPECT_EQ(pre[1].ERContrib, Money::fromUnits(200));
    EXPECT_EQ(roth[1].ERContrib, Money());
    // The loan runs three pay dates, a quarter of it to Roth.
    EXPECT_EQ(pre[1].LoanPayment, Money::fromUnits(75));
    EXPECT_EQ(roth[3].LoanPayment, Money::fromUnits(25));
    EXPECT_EQ(pre[4].LoanPayment, Money());
    EXPECT_EQ(f.act->TSPRothAccount().RetireBalance(), roth.back().Total());
}

// Sick leave as its own part of the account: the hours at retirement, their year (2,080 hours for
// a postal CSRS employee, else 2,087; OPM "Sick Leave Credit"), and a change reaching the account.
TEST(FederalAccount, SickLeaveHoursAndTheirYear)
{
    Federal f(CSRS_ID, EncodeDate(1983, 1, 1), 60, 1968); // retiring January 2028
    TFedSickLeave& sick = f.act->SickLeave();
    sick.SetCurrentHoursSaved(2080);
    EXPECT_DOUBLE_EQ(sick.RetireAddYOS(), 2080.0 / 2087);
    sick.SetIsPostalEmployee(true);
    EXPECT_EQ(sick.HoursPerYear(), 2080);
    EXPECT_DOUBLE_EQ(sick.RetireAddYOS(), 1.0);
    EXPECT_DOUBLE_EQ(f.act->RetireYOSAdjust(), 1.0);

    // 15 June 2026 to 31 January 2028 is 595 days: 42 whole two-week periods at 4 hours.
    f.act->FAS();
    sick.SetHoursPerWeek(4);
    EXPECT_TRUE(f.act->Dirty());
    EXPECT_EQ(f.client.RetireDate(), EncodeDate(2028, 1, 31));
    EXPECT_EQ(sick.BiWeeksUntilRetire(), 42);
    EXPECT_EQ(sick.HoursSavedAtRetire(), 168);
    EXPECT_EQ(sick.TotalRetireHours(), 2248);
    EXPECT_DOUBLE_EQ(sick.CurrentAddYOS(), 1.0);
}

// A VERA retiree under the MRA waits for it: the supplement starts past the MRA.
TEST(FederalAccount, VERASupplementWaitsForTheMRA)
{
    Federal f(FERS_ID, EncodeDate(2005, 1, 1), 53, 1980); // retiring January 2033, MRA 57
    f.act->RetireType = TFedRetireType::frtOptionalGovtOffer;
    f.act->Supplement().SetSS62Method(1);
    f.act->Supplement().SetSS62Manual(Money::fromUnits(2000));
    f.act->Changed();
    TFedSupplemental& supp = f.act->Supplement();
    ASSERT_TRUE(supp.Active());
    EXPECT_DOUBLE_EQ(supp.StartAge(), 57);
    qarn::engine::TRetireMonthContext c;
    c.Person = &f.client;
    DateTime firstPaid;
    for (DateTime d = EncodeDate(2033, 1, 31), prev = EncodeDate(2032, 12, 31); d < EncodeDate(2039, 1, 1);
         prev = d, d = qarn::core::NextMonthLastDay(d)) {
        c.Init(d, prev);
        double taxable = 0;
        if (supp.RequestFunds(c, taxable) > Money() && firstPaid.serial() <= 0)
            firstPaid = d;
    }
    EXPECT_EQ(firstPaid, EncodeDate(2037, 1, 31)); // 57 on 15 January 2037
    EXPECT_EQ(supp.MonthlyValues().Count(), 72);
}

// FEGLI follows the person's raises: the raise reaches the pay on the raise paycheck of the year.
TEST(FederalAccount, FEGLIPayRisesOnThePersonsRaisePaycheck)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    f.client.SetRaises(3);
    f.client.SetRaiseCheckNo(5);
    f.act->CalculateFEGLI();
    std::vector<Money> pay2027;
    for (const auto& row : f.act->FEGLI().Paychecks)
        if (qarn::core::YearOf(row.Date) == 2027)
            pay2027.push_back(row.Salary);
    ASSERT_EQ(pay2027.size(), 26u);
    EXPECT_EQ(pay2027[3], Money::fromUnits(4000));
    EXPECT_EQ(pay2027[4], Money::fromUnits(4120));
}

// A supplement with the COLA grows each January after the retirement year: the FERS COLA of a 3%
// CPI-W is 2% (OPM, "FERS cost-of-living adjustments"), the first one prorated by the months
// retired in the first year.
TEST(FederalAccount, SupplementCOLAFromTheYearAfterRetirement)
{
    Federal f(FERS_ID, EncodeDate(1996, 2, 1), 57); // retiring January 2029
    f.mgr.Settings().SetRetireCOLA(3);
    TFedSupplemental& supp = f.act->Supplement();
    supp.SetSS62Method(1);
    supp.SetSS62Manual(Money::fromUnits(1600));
    supp.SetHasCOLA(true);
    ASSERT_TRUE(supp.Active());
    EXPECT_DOUBLE_EQ(supp.COLAFactor(), 1.02);
    EXPECT_DOUBLE_EQ(supp.FirstYearFraction(), 0.9167);
    qarn::engine::TRetireMonthContext c;
    c.Person = &f.client;
    std::vector<Money> paid;
    for (DateTime d = EncodeDate(2029, 1, 31), prev = EncodeDate(2028, 12, 31); d < EncodeDate(2031, 2, 1);
         prev = d, d = qarn::core::NextMonthLastDay(d)) {
        c.Init(d, prev);
        double taxable = 0;
        paid.push_back(supp.RequestFunds(c, taxable));
    }
    EXPECT_EQ(paid[11], Money::fromUnits(1320));                                  // December 2029
    EXPECT_EQ(paid[12], qarn::engine::Cents(1320.0L * std::pow(1.02L, 0.9167L))); // January 2030
    EXPECT_EQ(paid[24], qarn::engine::Cents(1320.0L * std::pow(1.02L, 1.9167L))); // January 2031
    EXPECT_EQ(supp.LastCOLAYear(), 2031);
}
