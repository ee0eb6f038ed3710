// The 1040 estimate: wages annualised check by check from the year-to-date point, raises and
// summer checks, Schedule A, the savers credit, self-employment tax and the refund.
#include "paycheck/fed_1040_calcs.h"

#include "support/paycheck_fixtures.h"
#include "tax/salt_deduction_limits.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;
using IT = TPaycheckIllustrationType;

namespace {

struct Fed1040Test : ::testing::Test {
    qarn::core::FixedClock clock = qarn::testsupport::ClockAt(2026, 3, 2);
    TPaycheckConfig config;
    std::unique_ptr<qarn::clients::TEmployer> er = MakeEmployer();
    std::array<std::unique_ptr<TPaycheck>, 12> checks;
    std::unique_ptr<TFed1040Calcs> fed;

    void SetUp() override
    {
        TPaycheckCalcs all{};
        for (std::size_t i = 0; i < 12; ++i) {
            checks[i] = std::make_unique<TPaycheck>(&config);
            all[i] = checks[i].get();
        }
        fed = std::make_unique<TFed1040Calcs>(all);
        fed->SetFedStatusAbbr("S");
    }
    TPaycheck& client() { return *checks[0]; }
    TFed1040Return& current() { return fed->Current(); }
    void employ(double pay)
    {
        client().SetEmployer(er.get());
        client().SetFedStatus("S");
        client().SetIncome(Dollars(pay));
    }
};

} // namespace

TEST_F(Fed1040Test, WagesAreTheNetTaxablePayOfEveryRemainingCheck)
{
    employ(2000);
    const Money perCheck = client().NetTaxableCalc();
    EXPECT_EQ(current().ClientIncome(), Money::fromRaw(perCheck.raw() * 26));
    ASSERT_EQ(current().ClientIncomeLog().Count(), 26);
    EXPECT_EQ(current().ClientIncomeLog().Items(0).Descrip, "Check #1");
    EXPECT_EQ(current().ClientIncomeLog().Items(25).Descrip, "Check #26");
    EXPECT_EQ(client().CheckNo(), 0);

    fed->SetUseYTD(true);
    fed->ClientYTDValues.SetCheckNo(10);
    fed->ClientYTDValues.SetIncome(Dollars(20000));
    fed->ClientYTDValues.SetFederalTaxes(Dollars(1500));
    EXPECT_EQ(current().ClientIncome(), Dollars(20000) + Money::fromRaw(perCheck.raw() * 16));
    EXPECT_EQ(current().ClientIncomeLog().Items(0).Descrip, "YTD Income");
    EXPECT_EQ(current().ClientIncomeLog().Items(1).Descrip, "Check #11");
    EXPECT_EQ(current().TaxWithheld(), Dollars(1500) + Money::fromRaw(client().FedTaxCalc().raw() * 16));
    EXPECT_FALSE(fed->WholeYear().UseYTD());
    EXPECT_TRUE(fed->PartialYear().UseYTD());

    // A raise must come after the first projected check.
    er->SetRaiseCheckNo(11);
    er->SetRaisePercent(10);
    fed->Invalidate();
    EXPECT_EQ(current().ClientIncome(), Dollars(20000) + Money::fromRaw(perCheck.raw() * 16));
    fed->SetUseYTD(false);
    er->SetRaiseCheckNo(14);
    fed->Invalidate();
    client().SetIncome(Dollars(2200));
    const Money raised = client().NetTaxableCalc();
    client().SetIncome(Dollars(2000));
    EXPECT_EQ(current().ClientIncome(), Money::fromRaw(perCheck.raw() * 13 + raised.raw() * 13));
    EXPECT_EQ(client().Income(), Dollars(2000));
}

TEST_F(Fed1040Test, ScheduleAAndSaversCredit)
{
    // State income and real-estate taxes count together up to the year's limit (40,400 for 2026).
    fed->ScheduleA.SetRealEstateTaxes(Dollars(5000));
    fed->ScheduleA.SetCharity(Dollars(2000));
    EXPECT_EQ(fed->ScheduleA.GetTotalDeductions("S", Dollars(12000)), Dollars(19000));
    EXPECT_EQ(fed->ScheduleA.GetTotalDeductions("S", Dollars(40000)), Dollars(42400));
    fed->ScheduleA.SetRealEstateTaxes(Money());
    fed->ScheduleA.SetCharity(Money());
    EXPECT_EQ(fed->ScheduleA.GetTotalDeductions("S", Dollars(100)), Dollars(16100)); // the standard deduction

    struct Case {
        const char* status;
        double agi, contrib, credit;
    } cases[] = {
        {"M", 48500, 1000, 500},  {"M", 48500.01, 1000, 200}, {"M", 80500, 1000, 100},    {"M", 80500.01, 1000, 0},
        {"S", 20000, 3000, 1000}, {"h", 36375, 1000, 500},    {"h", 36375.01, 1000, 200},
    };
    for (const Case& c : cases) {
        fed->SetFedStatusAbbr(c.status);
        fed->ClientAnnual.SetInclude(true);
        fed->ClientAnnual.SetIncome(Dollars(c.agi + c.contrib));
        fed->AdjIncome.SetIRA(Dollars(c.contrib));
        EXPECT_EQ(current().QualifiedPlanSavingsCredit(), Dollars(c.credit)) << c.status << " " << c.agi;
    }

    fed->AdjIncome.SetIRA(Money());
    fed->SetFedStatusAbbr("S");
}

// Schedule SE worked by hand: net earnings are 92.35 % of the business income (IRC 1402(a)(12));
// Social Security 12.4 % of them up to the wage base (176,100 in 2025, 184,500 in 2026) less the
// wages, Medicare 2.9 % of all of them, each rounded to the cent; nothing below 400 of net
// earnings (IRC 1402(b)). Measured as the tax of the business income less that of the same
// amount as wages.
TEST_F(Fed1040Test, SelfEmploymentTaxOfHandWorkedExamples)
{
    struct Case {
        int year;
        double wages, business, seTax;
        const char* how;
    } cases[] = {
        // above the wage base: 2.9 % of 9,235; at 200,000 of wages the additional Medicare tax (Form
        // 8959) takes 0.9 % of the 9,235 of earnings against 0.9 % of 10,000 more wages
        {2025, 200000, 10000, 267.82 + 83.12 - 90.00, "above the wage base"},
        {2025, 50000, 10000, 1412.96, "1,145.14 + 267.82 on 9,235"},
        {2026, 180000, 10000, 825.82, "12.4 % of the 4,500 left below 184,500: 558.00 + 267.82"},
        {2026, 50000, 433, 0.00, "net earnings 399.88: no self-employment tax"},
        {2026, 50000, 434, 61.32, "net earnings 400.80: 49.70 + 11.62"},
    };
    fed->SetFedStatusAbbr("S");
    fed->ClientAnnual.SetInclude(true);
    for (const Case& c : cases) {
        qarn::core::FixedClock clock = qarn::testsupport::ClockAt(c.year, 6, 1);
        fed->AddIncome.SetBusiness(Dollars(c.business));
        fed->ClientAnnual.SetIncome(Dollars(c.wages));
        const Money withSE = current().TaxDue();
        fed->AddIncome.SetBusiness(Money());
        fed->ClientAnnual.SetIncome(Dollars(c.wages + c.business));
        EXPECT_EQ(withSE - current().TaxDue(), Dollars(c.seTax)) << c.year << ": " << c.how;
    }
}

// Persons of 65 or over, worked by hand for 2026 (Rev. Proc. 2025-32: standard deduction 16,100 /
// 32,200, additional 2,050 unmarried / 1,650 married, IRC 63(f); single 10 % to 12,400, 12 % to
// 50,400, 22 % to 105,700; joint 10 % to 24,800, 12 % to 100,800, 22 % to 211,400) and the deduction
// for seniors of 2025-2028, 6,000 each less 6 % of the income above 75,000 / 150,000 (IRC
// 151(d)(5)(C), Public Law 119-21 s.70103). One is 65 by the end of the year when born on or before
// 1 January 64 years before it.
TEST_F(Fed1040Test, PersonsOfSixtyFiveOrOverDeductMore)
{
    struct Case {
        int year;
        const char* status;
        int clientBorn, spouseBorn;
        double wages, itemized, deductions, tax;
        const char* how;
    } cases[] = {
        {2026, "S", 1960, 0, 60000, 0, 24150, 4054.00, "66: 16,100 + 2,050 + 6,000; 35,850: 1,240 + 12 % x 23,450"},
        {2026, "S", 1963, 0, 60000, 0, 16100, 5020.00, "63: the standard deduction alone; 43,900"},
        {2026, "S", 1962, 0, 60000, 0, 24150, 4054.00, "born 1 January 1962: 65 on 31 December 2026"},
        {2026, "M", 1959, 1961, 200000, 0, 41500, 24294.00,
         "both 65+: 32,200 + 2 x 1,650 + 2 x (6,000 - 6 % x 50,000); 158,500: 11,600 + 22 % x 57,700"},
        {2026, "M", 1959, 1970, 120000, 0, 39850, 9122.00, "the client alone: 32,200 + 1,650 + 6,000; 80,150: 2,480 + 12 % x 55,350"},
        {2026, "S", 1960, 0, 60000, 30000, 36000, 2632.00, "itemizing 30,000: the deduction for seniors on top; 24,000"},
        {2029, "S", 1960, 0, 60000, 0, 18150, 4774.00, "2029 on the 2026 tables: no deduction for seniors; 41,850"},
    };
    fed->ClientAnnual.SetInclude(true);
    for (const Case& c : cases) {
        qarn::core::FixedClock inYear = qarn::testsupport::ClockAt(c.year, 6, 1);
        client().SetDOB(qarn::core::EncodeDate(c.clientBorn, 1, 1));
        checks[6]->SetDOB(c.spouseBorn ? qarn::core::EncodeDate(c.spouseBorn, 1, 1) : qarn::core::DateTime());
        fed->SetFedStatusAbbr(c.status);
        fed->ClientAnnual.SetIncome(Dollars(c.wages));
        fed->ScheduleA.SetOtherDeductions(Dollars(c.itemized));
        fed->Invalidate();
        EXPECT_EQ(current().SchedATotal(), Dollars(c.deductions)) << c.year << " " << c.how;
        EXPECT_EQ(current().TaxDue(), Dollars(c.tax)) << c.year << " " << c.how;
    }
}

// The savers credit of Form 8880 by tax year: the joint-return limits of the IRS notices (Notice
// 2023-75 for 2024, 2024-80 for 2025, 2025-67 for 2026), head of household at three quarters and
// other filers at half of them, and up to 2,000 of contributions for each spouse of a joint return;
// none from 2027.
TEST_F(Fed1040Test, SaversCreditLimitsOfTheTaxYearAndTwoThousandPerPerson)
{
    struct Case {
        int year;
        const char* status;
        double agi, contrib, credit;
    } cases[] = {
        {2024, "M", 46000, 1000, 500},
        {2024, "M", 46000.01, 1000, 200},
        {2024, "M", 76500.01, 1000, 0},
        {2025, "M", 79000, 1000, 100},
        {2025, "M", 79000.01, 1000, 0},
        {2025, "H", 59250, 1000, 100},
        {2025, "S", 39500.01, 1000, 0},
        {2026, "H", 60375, 1000, 100},
        {2026, "H", 60375.01, 1000, 0},
        {2026, "S", 40250, 1000, 100},
        {2026, "S", 26250, 1000, 200},
        // From 2027 the Saver's Match replaces the credit (IRC 6433, SECURE 2.0 s.103): no credit.
        {2027, "M", 80500, 1000, 0},
        {2027, "M", 40000, 2000, 0},
        // Per person: a joint return counts 2,000 for each spouse, a single return 2,000.
        {2026, "M", 40000, 4000, 2000},
        {2026, "M", 40000, 5000, 2000},
        {2026, "S", 20000, 4000, 1000},
        {2026, "M", 50000, 3000, 600},
    };
    fed->ClientAnnual.SetInclude(true);
    for (const Case& c : cases) {
        qarn::core::FixedClock inYear = qarn::testsupport::ClockAt(c.year, 6, 1);
        fed->SetFedStatusAbbr(c.status);
        fed->ClientAnnual.SetIncome(Dollars(c.agi + c.contrib));
        fed->AdjIncome.SetIRA(Dollars(c.contrib));
        fed->Invalidate();
        EXPECT_EQ(current().QualifiedPlanSavingsCredit(), Dollars(c.credit)) << c.year << " " << c.status << " " << c.agi;
    }
}

// Aiming the refund never withholds a negative amount: a refund that no number of allowances
// brings down to the target stays, with no extra withholding.
TEST_F(Fed1040Test, TargetRefundNeverSetsNegativeWithholding)
{
    employ(2000);
    client().SetFedUsePre2020W4(true);
    fed->ClientAnnual.SetInclude(true);
    fed->ClientAnnual.SetFederalTaxes(Dollars(20000)); // withheld on other income, far above the tax
    current().SetRefund(Money());
    EXPECT_GE(client().FedAddTx(), Money());
    EXPECT_GE(client().FedTaxCalc(), Money());
    EXPECT_GT(current().Refund(), Money());
}

TEST_F(Fed1040Test, RefundCreditsAndBracketInfo)
{
    fed->ClientAnnual.SetInclude(true);
    fed->ClientAnnual.SetIncome(Dollars(60000));
    fed->ClientAnnual.SetFederalTaxes(Dollars(9000));
    // 60,000 - 16,100 = 43,900 on the 2026 single schedule: 1,240 + 12 % x 31,500 = 5,020.
    EXPECT_EQ(current().NetTaxable(), Dollars(43900));
    EXPECT_EQ(current().TaxDue(), Dollars(5020));
    EXPECT_EQ(current().Refund(), Dollars(9000 - 5020));
    EXPECT_DOUBLE_EQ(current().MarginalTaxBracket(), 12);
    EXPECT_EQ(current().GetFedBracketInfo(static_cast<int>(TFed1040BracketInfo::fbiTaxBracket)), Dollars(12));
    EXPECT_EQ(current().GetFedBracketInfo(7), Dollars(-1));
    fed->SetTaxCreditLimited(Dollars(8000));
    EXPECT_EQ(current().Refund(), Dollars(9000));
    fed->ClientAnnual.SetIncome(Dollars(1000)); // a negative taxable income is taxed as zero
    EXPECT_LT(current().NetTaxable(), Money());
    EXPECT_EQ(current().TaxDue(), Money());
    EXPECT_EQ(fed->FedStatusName(), "Single");
    fed->SetFedStatusAbbr("X");
    EXPECT_EQ(fed->FedStatusName(), "Unassigned");
}

TEST_F(Fed1040Test, SummerChecksFromTheSetAside)
{
    employ(2000);
    client().SetSummerPayMethod(TSummerPayMethod::spmCustomValues);
    TSummerPay& s = client().SummerPay();
    s.SetMethod(qarn::core::TSummerPaySubtractMethod::spsmDollar);
    s.SetSubtractValue(100);
    s.SetNumberOfChecks(3);
    s.SetAfterCheckNo(20);
    current().ClientIncome();
    const TPayIncomeEvents& log = current().ClientIncomeLog();
    ASSERT_EQ(log.Count(), 29);
    EXPECT_EQ(log.Items(28).Descrip, "Check #0");
    EXPECT_EQ(log.Items(28).Value, Dollars(866.67));

    fed->SetUseYTD(true);
    fed->ClientYTDValues.SetCheckNo(21);
    current().ClientIncome();
    EXPECT_EQ(current().ClientIncomeLog().Count(), 1 + 5);
}

TEST_F(Fed1040Test, FactorRefundKeepsTakeHomePayAndLowersTheRefund)
{
    employ(3000);
    client().SetTSAContribConfig(TPayContribConfig::pccPercent);
    client().SetTSAPercent(2);
    client().SetFedAddTx(Dollars(100));
    const Money thp = client().THP();
    const Money before = current().Refund();
    ASSERT_GT(before, Dollars(1000));
    current().FactorRefund(thp);
    EXPECT_LT(current().Refund(), before);
    EXPECT_LE(std::llabs((client().THP() - thp).raw()), 100 * 5);

    fed->ClientAnnual.SetInclude(true);
    fed->ClientAnnual.SetIncome(Dollars(100000)); // a balance due: nothing to factor
    const Money owed = current().Refund();
    ASSERT_LT(owed, Money());
    const Money addDeduct = client().FedAddDeduct();
    current().FactorRefund(thp);
    EXPECT_EQ(client().FedAddDeduct(), addDeduct);
}

// With the calendar past the tax tables the 1040 estimate is still worked out, on the set's
// tables, and names the table's year.
TEST_F(Fed1040Test, PastTheTablesYearTheEstimateStillWorksAndNamesItsTable)
{
    EXPECT_TRUE(fed->TableNote().isEmpty()) << "2026 on the 2026 tables";
    for (const int year : {2027, 2032}) {
        qarn::core::FixedClock inYear = qarn::testsupport::ClockAt(year, 1, 1);
        employ(3000);
        current().Invalidate();
        EXPECT_GT(current().NetTaxable(), Money()) << year;
        EXPECT_GT(current().TaxDue(), Money()) << year;
        EXPECT_EQ(fed->TableNote(), QStringLiteral("2026 table")) << year;
    }
}

// The state and local tax deduction of IRC 164(b)(6) and (7) (Public Law 119-21 section 70120):
// 40,000 for 2025, 40,400 for 2026 and 1 % more a year through 2029, less 30 % of the modified AGI
// above 500,000 (2025), 505,000 (2026) and 1 % more a year, never below 10,000; half of each on a
// separate return; 10,000 again from 2030. The 2026 figures of the tax: Rev. Proc. 2025-32 (single:
// standard deduction 16,100; 10 % to 12,400, 12 % to 50,400, 22 % to 105,700, 24 % to 201,775).
TEST_F(Fed1040Test, StateAndLocalTaxesCountUpToTheYearsLimit)
{
    struct Case {
        int year;
        double magi;
        bool separate;
        double limit;
    } cases[] = {
        {2024, 200000, false, 10000},
        {2025, 200000, false, 40000},
        {2025, 600000, false, 10000},
        {2026, 505000, false, 40400},
        {2026, 600000, false, 11900},
        {2026, 700000, false, 10000},
        {2027, 200000, false, 40804},
        {2027, 600000, false, 40804 - 0.3 * (600000 - 510050)},
        {2028, 200000, false, 41212.04},
        {2029, 200000, false, 41624.1604},
        {2029, 600000, false, 41624.1604 - 0.3 * (600000 - 520302.005)},
        {2030, 200000, false, 10000},
        {2035, 200000, false, 10000},
        {2026, 200000, true, 20200},
        {2026, 300000, true, 20200 - 0.3 * (300000 - 252500)},
        {2026, 400000, true, 5000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qarn::tax::SaltDeductionLimit(c.year, Money::fromDouble(c.magi), c.separate), Money::fromDouble(c.limit))
            << c.year << " " << c.magi << " " << c.separate;

    // Single, AGI 200,000, state income tax 30,000 and mortgage interest 20,000: itemized 50,000,
    // taxable 150,000, tax 1,240 + 4,560 + 12,166 + 24 % of 44,300 = 28,598 (under a 10,000 limit
    // the program gave 33,398).
    fed->SetFedStatusAbbr("S");
    fed->ClientAnnual.SetInclude(true);
    fed->ClientAnnual.SetIncome(Dollars(200000));
    fed->ClientAnnual.SetStateTaxes(Dollars(30000));
    fed->ScheduleA.SetMortgage(Dollars(20000));
    EXPECT_EQ(current().SchedATotal(), Dollars(50000));
    EXPECT_EQ(current().TaxDue(), Dollars(28598));
    // From 2030 the limit is 10,000 again.
    qarn::core::FixedClock in2030 = qarn::testsupport::ClockAt(2030, 3, 1);
    fed->Invalidate();
    EXPECT_EQ(current().SchedATotal(), Dollars(30000));
}

// The additional Medicare tax of Form 8959 (IRC 3101(b)(2), 1401(b)(2)): 0.9 % of the Medicare
// wages above 250,000 on a joint return, 200,000 otherwise, and of the self-employment earnings
// above what the wages leave of the threshold. 2026 income tax of Rev. Proc. 2025-32 (single:
// 16,100 deduction, 10 % to 12,400, 12 % to 50,400, 22 % to 105,700, 24 % to 201,775, 32 % to
// 256,225, 35 % to 640,600; joint: 32,200, 10 % to 24,800, 12 % to 100,800, 22 % to 211,400, 24 %).
TEST_F(Fed1040Test, AdditionalMedicareTaxAboveTheThresholdOfTheReturn)
{
    struct Case {
        const char* status;
        double clientWages, spouseWages, business, taxDue;
        const char* how;
    } cases[] = {
        // 2,480 + 9,120 + 24,332 + 24 % of 56,400 = 49,468, and 0.9 % of 50,000
        {"M", 150000, 150000, 0, 49468 + 450, "married, 150,000 each: neither employer withholds it"},
        // 1,240 + 4,560 + 12,166 + 23,058 + 17,424 + 35 % of 27,675 = 68,134.25, and 0.9 % of 100,000
        {"S", 300000, 0, 0, 68134.25 + 900, "single, 300,000"},
        {"S", 200000, 0, 0, 1240 + 4560 + 12166 + 0.24 * (183900 - 105700), "single, at the threshold"},
        // income tax 41,024 + 32 % of 32,125 = 51,304; self-employment 12.4 % of 34,500 and 2.9 % of
        // 92,350 = 6,956.15; 0.9 % of the 92,350 above the 50,000 the wages leave = 381.15
        {"S", 150000, 0, 100000, 51304 + 6956.15 + 381.15, "single, 150,000 wages and 100,000 business"},
    };
    for (const Case& c : cases) {
        fed->SetFedStatusAbbr(c.status);
        fed->ClientAnnual.SetInclude(true);
        fed->ClientAnnual.SetIncome(Dollars(c.clientWages));
        fed->SpouseAnnual.SetInclude(c.spouseWages > 0);
        fed->SpouseAnnual.SetIncome(Dollars(c.spouseWages));
        fed->AddIncome.SetBusiness(Dollars(c.business));
        EXPECT_EQ(current().TaxDue(), Dollars(c.taxDue)) << c.how;
    }
    // What the employer withheld of it is withholding on the return: averaged over 26 checks of
    // 12,000, 0.9 % of 12,000 - 7,692.31 = 38.77 a check.
    fed->AddIncome.SetBusiness(Money());
    fed->SpouseAnnual.SetInclude(false);
    fed->ClientAnnual.SetInclude(false);
    fed->SetFedStatusAbbr("S");
    config.FICACalcMethod = qarn::settings::TFICACalcMethod::fcmAverage;
    employ(12000);
    current().Invalidate();
    EXPECT_EQ(current().TaxWithheld(), Money::fromRaw(client().FedTaxCalc().raw() * 26) + Dollars(38.77 * 26));
}

// Every employer withholds 0.9 % of the wages it pays above 200,000 in the year (IRC 3102(f)),
// however the adviser has FICA figured, and the return credits it, year-to-date checks included.
// 26 checks of 11,538.46: check 18 crosses 200,000 by 7,692.28 (69.23 withheld), each later check
// 103.85; averaged, 0.9 % of the 3,846.15 above 7,692.31 is 34.62 a check. Year to date after check
// 20: 0.9 % of 30,769.20 = 276.92, and 6 checks of 103.85 after it; averaged, the 20 checks paid
// withheld 34.62 each as the 6 after them do, not the 276.92 of the year-to-date method.
TEST_F(Fed1040Test, EveryFICAMethodCreditsTheAdditionalMedicareTheEmployerWithheld)
{
    using M = qarn::settings::TFICACalcMethod;
    struct Case {
        M method;
        int ytdChecks;
        double withheld;
    } cases[] = {
        {M::fcmPaycheckIncome, 0, 69.23 + 8 * 103.85},   {M::fcmUseYTDIncome, 0, 69.23 + 8 * 103.85},   {M::fcmAverage, 0, 26 * 34.62},
        {M::fcmPaycheckIncome, 20, 276.92 + 6 * 103.85}, {M::fcmUseYTDIncome, 20, 276.92 + 6 * 103.85}, {M::fcmAverage, 20, 26 * 34.62},
    };
    employ(300000.0 / 26);
    for (const Case& c : cases) {
        config.FICACalcMethod = c.method;
        fed->SetUseYTD(c.ytdChecks > 0);
        fed->ClientYTDValues.SetCheckNo(c.ytdChecks);
        fed->ClientYTDValues.SetIncome(Dollars(11538.46 * c.ytdChecks));
        fed->ClientYTDValues.SetFederalTaxes(Money::fromRaw(client().FedTaxCalc().raw() * c.ytdChecks));
        current().Invalidate();
        EXPECT_EQ(current().TaxWithheld() - Money::fromRaw(client().FedTaxCalc().raw() * 26), Dollars(c.withheld))
            << static_cast<int>(c.method) << " after " << c.ytdChecks;
    }
}

// The estimate is of the year of today: in 2025 it takes the 2025 brackets and standard deduction
// (Rev. Proc. 2024-40; 15,750 single, Public Law 119-21), without a note: 60,000 - 15,750 = 44,250,
// 1,192.50 + 12 % of 32,325 = 5,071.50.
TEST_F(Fed1040Test, TheEstimateTakesTheFiguresOfTheYearOfToday)
{
    qarn::core::FixedClock in2025 = qarn::testsupport::ClockAt(2025, 6, 1);
    fed->SetFedStatusAbbr("S");
    fed->ClientAnnual.SetInclude(true);
    fed->ClientAnnual.SetIncome(Dollars(60000));
    current().Invalidate();
    EXPECT_EQ(current().SchedATotal(), Dollars(15750));
    EXPECT_EQ(current().TaxDue(), Dollars(5071.50));
    EXPECT_TRUE(fed->TableNote().isEmpty()) << fed->TableNote().toStdString();
}
