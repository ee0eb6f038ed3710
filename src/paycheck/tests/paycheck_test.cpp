// The paycheck from gross to take-home pay: federal withholding against hand-worked examples of
// the percentage method for automated payroll, FICA at the wage base, state and local taxes,
// the pre-tax and Roth plans, summer pay, and the writers' change tracking.
#include "core/reporter.h"
#include "support/paycheck_fixtures.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_table_manager.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;

namespace {

using PaycheckTest = SinglePaycheckTest;

} // namespace

// Worksheet 1A of the 2026 percentage method for automated payroll, worked by hand:
// annual wages less line 1g (or allowances), the annual schedule, divided by the pay periods.
TEST_F(PaycheckTest, FederalWithholdingOfHandWorkedExamples)
{
    struct Case {
        int pays;
        const char* status;
        bool pre2020, step2;
        int allow;
        double wages, step4b, step4c, expected;
        const char* how;
    } cases[] = {
        {26, "S", false, false, 0, 2000, 0, 0, 156.15, "52,000 - 8,600 = 43,400: 1,240 + 12% x 23,500 = 4,060 / 26"},
        {26, "M", false, true, 0, 3000, 0, 0, 320.38, "box: 78,000 on the M checkbox table: 5,800 + 22% x 11,500 / 26"},
        {24, "M", false, false, 0, 4000, 0, 0, 298.33, "96,000 - 12,900 = 83,100: 2,480 + 12% x 39,000 = 7,160 / 24"},
        {24, "M", false, false, 0, 4000, 6000, 0, 268.33, "step 4(b) 6,000: 77,100: 2,480 + 12% x 33,000 = 6,440 / 24"},
        {24, "M", false, false, 0, 4000, 6000, 25, 293.33, "and step 4(c) 25.00 a period"},
        {24, "M", false, false, 0, 4000, 0, -166.67, 131.66, "step 3 credits 4,000 / 24 = 166.67 taken off 298.33"},
        {52, "H", false, false, 0, 1200, 0, 0, 81.46, "62,400 - 8,600 = 53,800: 1,770 + 12% x 20,550 = 4,236 / 52"},
        {12, "M", true, false, 2, 5000, 0, 0, 279.67, "2019 form, 2 allowances: 60,000 - 8,600 = 51,400: 2,480 + 12% x 7,300 / 12"},
        {26, "S", false, false, 0, 250, 0, 0, 0.00, "6,500 a year is below line 1g plus the zero bracket"},
        {24, "M", false, false, 0, 2000, 0, -166.67, 0.00, "step 3 credits above the tentative 65.83 withhold 0, not -100.84"},
    };
    for (const Case& c : cases) {
        auto e = MakeEmployer(c.pays);
        TPaycheck pc(&config);
        pc.SetEmployer(e.get());
        pc.SetFedStatus(c.status);
        pc.SetFedUsePre2020W4(c.pre2020);
        pc.SetFedMultipleJobs(c.step2);
        pc.SetFedAllow(c.allow);
        pc.SetIncome(Dollars(c.wages));
        pc.SetFedAddDeduct(Dollars(c.step4b));
        pc.SetFedAddTx(Dollars(c.step4c));
        EXPECT_EQ(pc.FedTaxCalc(), Dollars(c.expected)) << c.how;
        EXPECT_TRUE(pc.TaxError().isEmpty()) << c.how;
    }
}

TEST_F(PaycheckTest, FICAAtTheWageBaseAndAdditionalMedicare)
{
    // 2026 wage base 184,500 / 26 = 7,096.15; additional-Medicare threshold 200,000 / 26 = 7,692.31.
    struct Case {
        qarn::settings::TFICACalcMethod method;
        double wages, fica, medicare;
    } cases[] = {
        {qarn::settings::TFICACalcMethod::fcmPaycheckIncome, 8000, 496.00, 116.00},
        {qarn::settings::TFICACalcMethod::fcmAverage, 7000, 434.00, 101.50},
        {qarn::settings::TFICACalcMethod::fcmAverage, 7096.15, 439.96, 102.89},
        {qarn::settings::TFICACalcMethod::fcmAverage, 8000, 439.96, 116.00 + 2.77}, // 0.9% of 307.69
        {qarn::settings::TFICACalcMethod::fcmAverage, 7692.31, 439.96, 111.54},
    };
    for (const Case& c : cases) {
        config.FICACalcMethod = c.method;
        p.Invalidate();
        p.SetIncome(Dollars(c.wages));
        EXPECT_EQ(p.FICACalc(), Dollars(c.fica)) << c.wages;
        EXPECT_EQ(p.MedicareCalc(), Dollars(c.medicare)) << c.wages;
    }
}

// IRS Publication 15 (2026), sections 9 and 15: Social Security on wages up to the 184,500 wage base of
// the year, Medicare 1.45 % on all wages, and the employee's additional 0.9 % Medicare on wages above
// 200,000 paid by this employer, from the paycheck that crosses it; counted from the year-to-date wages.
TEST_F(PaycheckTest, YearToDateFICAStopsAtTheWageBaseAndAddsMedicareAbove200000)
{
    config.FICACalcMethod = qarn::settings::TFICACalcMethod::fcmUseYTDIncome;
    TPaycheckYTDValues ytd;
    p.YTDValues = &ytd;
    struct Case {
        int paidChecks;
        double ytdWages, ytdSec125;
        int checkNo; // 0: the next paycheck; else the 1040 estimate's number of the check
        double fica, medicare;
        const char* how;
    } cases[] = {
        {0, 0, 0, 0, 496.00, 116.00, "no wages yet"},
        {20, 180000, 0, 0, 279.00, 116.00, "crosses the wage base: 6.2 % of 4,500"},
        {20, 181000, 1000, 0, 279.00, 116.00, "Section 125 pay is not FICA wages"},
        {21, 184500, 0, 0, 0.00, 116.00, "at the wage base: no Social Security"},
        {24, 192000, 0, 0, 0.00, 116.00, "ends at 200,000 exactly: no additional Medicare"},
        {24, 195000, 0, 0, 0.00, 143.00, "crosses 200,000: 0.9 % of 3,000"},
        {25, 200000, 0, 0, 0.00, 188.00, "above 200,000: 0.9 % of all 8,000"},
        {0, 0, 0, 24, 31.00, 116.00, "23 checks of 8,000 before it: 184,000"},
        {0, 0, 0, 26, 0.00, 188.00, "25 checks before it: 200,000"},
        {10, 80000, 0, 22, 496.00, 116.00, "80,000 so far and 11 checks between: 168,000"},
        {10, 80000, 0, 24, 31.00, 116.00, "80,000 and 13 checks between: 184,000"},
        {10, 80000, 0, 5, 496.00, 116.00, "a check inside the year-to-date part: 4 checks before it"},
    };
    for (const Case& c : cases) {
        ytd.SetCheckNo(c.paidChecks);
        ytd.SetIncome(Dollars(c.ytdWages));
        ytd.SetSec125(Dollars(c.ytdSec125));
        p.SetIncome(Dollars(8000));
        p.SetCheckNo(c.checkNo);
        p.Invalidate();
        EXPECT_EQ(p.FICACalc(), Dollars(c.fica)) << c.how;
        EXPECT_EQ(p.MedicareCalc(), Dollars(c.medicare)) << c.how;
    }

    // Over a whole year of 26 checks of 8,000 (208,000): Social Security on exactly the wage base
    // and the additional Medicare on the 8,000 above 200,000.
    ytd.SetCheckNo(0);
    ytd.SetIncome(Money());
    Money fica, medicare;
    for (int check = 1; check <= 26; ++check) {
        p.SetCheckNo(check);
        fica += p.FICACalc();
        medicare += p.MedicareCalc();
    }
    EXPECT_EQ(fica, Dollars(11439.00));    // 6.2 % of 184,500
    EXPECT_EQ(medicare, Dollars(3088.00)); // 1.45 % of 208,000 + 0.9 % of 8,000
    p.YTDValues = nullptr;
}

// Withholding is never negative, also where the state base goes below 0 (it has no floor), and on
// every shipped state table and status with credits far above the tax of a small paycheck.
TEST_F(PaycheckTest, StateWithholdingIsNeverNegative)
{
    p.SetIncome(Dollars(500));
    p.SetSec125(Dollars(600));
    p.SetStateUsePercent(true);
    p.SetStatePercent(5);
    EXPECT_EQ(p.StateTaxCalc(), Money());
    EXPECT_GE(p.FedTaxCalc(), Money());

    int checked = 0;
    for (std::int32_t id : qarn::tax::TaxTableManager().Reader().Directory()) {
        qarn::tax::TTaxTable* t = qarn::tax::TaxTables().GetTaxTableByID(id);
        if (!t || !t->IsState || !t->DefaultYear() || !t->DefaultYear()->HasCalcs)
            continue;
        const qarn::tax::TTaxStatuses& statuses = t->DefaultYear()->Statuses();
        for (int i = 0; i < statuses.Count(); ++i) {
            auto e = MakeEmployer(26, id);
            TPaycheck pc(&config);
            pc.SetEmployer(e.get());
            pc.SetFedStatus("S");
            pc.SetStateStatus(statuses.Items(i)->StatusAbbr);
            pc.SetStateAllow(12);
            pc.SetStateAddAllow(12);
            pc.SetIncome(Dollars(150));
            EXPECT_GE(pc.StateTaxCalc(), Money()) << id << " " << statuses.Items(i)->StatusAbbr.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

TEST_F(PaycheckTest, FICAAndMedicareAreNeverNegative)
{
    // A Section 125 deduction above the pay leaves no wages subject to FICA or Medicare.
    p.SetIncome(Dollars(500));
    p.SetSec125(Dollars(600));
    using M = qarn::settings::TFICACalcMethod;
    for (M method : {M::fcmPaycheckIncome, M::fcmAverage, M::fcmUseYTDIncome}) {
        config.FICACalcMethod = method;
        p.Invalidate();
        EXPECT_EQ(p.FICACalc(), Money()) << static_cast<int>(method);
        EXPECT_EQ(p.MedicareCalc(), Money()) << static_cast<int>(method);
    }
}

TEST_F(PaycheckTest, GrossToTakeHomeWithPlansStateAndLocalTax)
{
    er->SetStateTaxTableID(113); // New York 2026: 52,000 single is 2,243.40 a year
    auto* local = er->LocalTaxes().Add();
    local->SetTaxName("City");
    local->SetTaxMethod(qarn::core::TLocalTaxMethod::ltmPercentOfGross);
    local->SetValue(1.0);
    local->SetAfter125(true);
    p.EmployerChanged();
    p.SetStateStatus("S");
    p.SetIncome(Dollars(2000));
    EXPECT_EQ(p.StateTaxCalc(), Dollars(86.28));
    EXPECT_EQ(p.LocalTaxes().GetTaxTotal(), Dollars(20.00));
    EXPECT_EQ(p.NetPay(), Dollars(2000 - 124.00 - 29.00 - 156.15 - 86.28 - 20.00));

    // Section 125 and a 5 % 403(b) lower the bases; FICA and the city tax see the Section 125 only.
    p.SetSec125(Dollars(100));
    p.SetTSAContribConfig(TPayContribConfig::pccPercent);
    p.SetTSAPercent(5);
    p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
    p.SetRothTSADollar(Dollars(50));
    EXPECT_EQ(p.TSADollarCalc(), Dollars(100.00));
    EXPECT_EQ(p.NetTaxableCalc(), Dollars(1800.00));
    EXPECT_EQ(p.FICACalc(), Dollars(117.80));
    EXPECT_EQ(p.LocalTaxes().GetTaxTotal(), Dollars(19.00));
    // Federal: 1,800 x 26 = 46,800 - 8,600 = 38,200: 1,240 + 12% x 18,300 = 3,436 / 26 = 132.15.
    EXPECT_EQ(p.FedTaxCalc(), Dollars(132.15));
    EXPECT_EQ(p.RothTSADollarCalc(), Dollars(50.00));
    const Money expected = Dollars(2000 - 100 - 100) - p.FICACalc() - p.MedicareCalc() - p.FedTaxCalc() - p.StateTaxCalc() -
                           p.LocalTaxes().GetTaxTotal() - Dollars(50);
    EXPECT_EQ(p.NetPay(), expected);

    // Included in the state tax, the city tax shows nowhere else.
    local->SetIncludeInStateTax(true);
    p.Invalidate();
    const Money state = p.StateTaxCalc();
    EXPECT_EQ(p.LocalTaxes().GetTaxTotal(), Money());
    EXPECT_EQ(p.LocalTaxes().Items(0)->Tax(), Money());
    EXPECT_GT(state, Dollars(19.00));
}

TEST_F(PaycheckTest, NoEmployerLeavesOnlyTheDirectDeductions)
{
    TPaycheck bare(&config);
    bare.SetIncome(Dollars(1000));
    bare.SetTSADollar(Dollars(50));
    bare.SetFEGLIDollar(Dollars(10));
    EXPECT_EQ(bare.FICACalc(), Money());
    EXPECT_EQ(bare.MedicareCalc(), Money());
    EXPECT_EQ(bare.FedTaxCalc(), Money());
    EXPECT_EQ(bare.NetTaxableCalc(), Dollars(1000));
    EXPECT_EQ(bare.NetPay(), Dollars(940));
    EXPECT_EQ(bare.ActualPayPerYear(), 1);
}

TEST_F(PaycheckTest, WritersTrackChangesWithinTheirTolerances)
{
    p.SetIncome(Dollars(100));
    p.NetPay();
    p.SetIncome(Dollars(100.004));
    EXPECT_FALSE(p.Changed());
    p.SetFedStatus("Q"); // unknown: the year's default status
    EXPECT_EQ(p.FedStatus(), "H");

    p.SetTSAContribConfig(TPayContribConfig::pccPercent);
    p.SetIncome(Dollars(2000));
    p.SetTSADollar(Dollars(500));
    EXPECT_DOUBLE_EQ(p.TSAPercent(), 25.0);
    p.SetIncome(Dollars(500));
    p.SetTSADollar(Dollars(499));
    p.SetTSADollar(Dollars(500));
    EXPECT_DOUBLE_EQ(p.TSAPercent(), 90.0);

    p.AlwaysMaxTSA = true;
    p.SetFederalTaxYearID(8825);
    TPaycheck copy(&config);
    copy.Assign(p);
    EXPECT_FALSE(copy.AlwaysMaxTSA);
    EXPECT_NE(copy.FederalTaxYearID(), 8825);
    EXPECT_EQ(copy.Income(), p.Income());
    EXPECT_TRUE(copy.Changed());
}

TEST_F(PaycheckTest, SummerPaySetAsideBeforeEveryBase)
{
    p.SetSummerPayMethod(TSummerPayMethod::spmCustomValues);
    p.SummerPay().SetMethod(qarn::core::TSummerPaySubtractMethod::spsmPercent);
    p.SummerPay().SetSubtractValue(10);
    p.SetIncome(Dollars(2000));
    EXPECT_EQ(p.SummerPayCalc(), Dollars(200));
    EXPECT_EQ(p.FICACalc(), Dollars(111.60));
    EXPECT_EQ(p.NetTaxableCalc(), Dollars(1800));

    // Figured after every tax, the set-aside reduces only the take-home pay.
    TSummerPay& s = p.SummerPay();
    s.SetCalcAfterFICAMedicare(true);
    s.SetCalcAfterPension(true);
    s.SetCalcAfterFedStateTaxes(true);
    s.SetCalcAfterLocalTaxes(true);
    EXPECT_EQ(p.FICACalc(), Dollars(124.00));
    EXPECT_EQ(p.NetTaxableCalc(), Dollars(2000));
    const Money before = p.NetPay() + p.SummerPayCalc();
    EXPECT_EQ(p.SummerPayCalc(), PercentOf(Dollars(2000) - p.FICACalc() - p.MedicareCalc() - p.FedTaxCalc() - p.StateTaxCalc(), 10));
    EXPECT_EQ(before, Dollars(2000) - p.FICACalc() - p.MedicareCalc() - p.FedTaxCalc() - p.StateTaxCalc());
}

TEST_F(PaycheckTest, QuickMaxFillsTheRoomOfTheAnnualLimit)
{
    p.SetIncome(Dollars(5000));
    p.AlwaysMaxTSA = true;
    p.SetMaxTSAIncOption(TPaycheckQuickMaxIncContrb::pqmiccEvenInc);
    p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
    p.Invalidate();
    const Money mac = p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, true, 0);
    EXPECT_EQ(mac, Money::fromRaw((er->TSA().FundClass()->AnnualEEContribLimit().raw() / 26) / 100 * 100));
    EXPECT_EQ(p.TSADollarCalc() + p.RothTSADollarCalc(), mac);
    EXPECT_EQ(p.RothTSADollarCalc(), RoundCents(mac.toExtended() / 2));

    // A plan active on 24 of 26 checks spreads the limit over 24 deposits.
    er->TSA().SetSchedule("TTTTTTTTTTTTTTTTTTTTTTTTFF");
    EXPECT_EQ(er->TSA().CountActive(), 24);
    p.AlwaysMaxTSA = false;
    p.Invalidate();
    EXPECT_EQ(p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, false, 0),
              Money::fromRaw((er->TSA().FundClass()->AnnualEEContribLimit().raw() / 24) / 100 * 100));
    const bool over50 = p.EndOfYearOver50;
    p.TSAExceedsBasicMAC();
    EXPECT_EQ(p.EndOfYearOver50, over50);
}

// A client paid on a schedule of their own (the employer's count overridden) reaches the annual
// limit over their own paychecks: 24,500 (2026) over 24 checks, not over the employer's 26.
TEST_F(PaycheckTest, QuickMaxSpreadsTheLimitOverThePaychecksOwnCount)
{
    qarn::core::FixedClock clock = qarn::testsupport::ClockAt(2026, 3, 2);
    p.SetIncome(Dollars(5000));
    p.SetDOB(qarn::core::EncodeDate(1981, 7, 1));
    p.SetOverrideERPayPerYear(true);
    p.SetPayPerYear(24);
    p.Invalidate();
    EXPECT_EQ(p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, true, 0), Dollars(1020.83));
    p.SetTSAContribConfig(TPayContribConfig::pccDollar);
    p.SetTSADollar(Dollars(1020.83));
    EXPECT_FALSE(p.TSAExceedsBasicMAC());
    // Deposits the adviser says remain still decide.
    EXPECT_EQ(p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, true, 10), Dollars(2450));
}

// IRC 414(v)(7) (SECURE 2.0 Act section 603): an employee paid above the year's threshold makes
// catch-up contributions only as Roth; the threshold is 150,000 for 2026 (IRS Notice 2025-67,
// which also gives the 2026 limits: 24,500 basic and 8,000 age-50 catch-up). Quick Max keeps a
// high earner's pre-tax part within the basic limit, the catch-up going to Roth, and says so.
TEST_F(PaycheckTest, QuickMaxPutsAHighEarnersCatchUpIntoRoth)
{
    p.SetDOB(qarn::core::EncodeDate(1970, 6, 1)); // 56 at the end of 2026
    p.AlwaysMaxTSA = true;
    p.SetMaxTSAIncOption(TPaycheckQuickMaxIncContrb::pqmiccPreTax);
    p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
    struct Case {
        double pay; // a paycheck of 26 a year
        bool roth;
    } cases[] = {{5000, false}, {5769.22, false}, {5769.24, true}, {8000, true}}; // 150,000 is 26 x 5,769.23
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pay);
        p.SetIncome(Dollars(c.pay));
        p.Invalidate();
        const Money basic = p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, false, 0);
        const Money all = p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, true, 0);
        ASSERT_EQ(basic, Money::fromRaw(Dollars(24500).raw() / 26 / 100 * 100));
        ASSERT_EQ(all, Money::fromRaw(Dollars(32500).raw() / 26 / 100 * 100));
        EXPECT_EQ(p.TSADollarCalc() + p.RothTSADollarCalc(), all);
        EXPECT_EQ(p.TSADollarCalc(), c.roth ? basic : all);
        EXPECT_EQ(p.QuickMaxNote().isEmpty(), !c.roth) << p.QuickMaxNote().toStdString();
    }
    EXPECT_EQ(p.QuickMaxNote(), "The catch-up contribution is Roth: wages of $208,000 for 2026 are above $150,000, above which catch-up "
                                "contributions may only be Roth (IRC 414(v)(7)).");
    {
        // After the last published year its 150,000 stands (it rises only in multiples of 5,000, IRC
        // 414(v)(7)(E)), named with its year.
        qarn::core::FixedClock in2027 = qarn::testsupport::ClockAt(2027, 3, 1);
        p.Invalidate();
        EXPECT_EQ(p.QuickMaxNote(), "The catch-up contribution is Roth: wages of $208,000 for 2027 are above $150,000 (the 2026 figure), "
                                    "above which catch-up contributions may only be Roth (IRC 414(v)(7)).");
    }
    p.Invalidate();
    // Under 50 there is no catch-up to place.
    p.SetDOB(qarn::core::EncodeDate(1990, 6, 1));
    p.Invalidate();
    EXPECT_EQ(p.TSADollarCalc(), p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, false, 0));
    EXPECT_TRUE(p.QuickMaxNote().isEmpty());
}

// A paycheck reads today once, and the take-home solver once for all its trial paychecks; the
// solved figures are those on the fixed day.
TEST_F(PaycheckTest, APaycheckAndTheTakeHomeSolverReadTheClockOnce)
{
    p.SetIncome(Dollars(3000));
    p.SetTSAContribConfig(TPayContribConfig::pccPercent);
    const auto solve = [](TPaycheck& pay) {
        pay.SetNetPay(pay.NetPay() - Dollars(200));
        return std::pair(pay.NetPay(), pay.TSAPercent());
    };
    TPaycheck same(&config);
    same.Assign(p);
    const auto expected = solve(same);
    p.Invalidate();
    qarn::testsupport::CountedClock counted(*qarn::core::Clock::fixedMoment());
    p.NetPay();
    EXPECT_EQ(counted.count(), 1);
    counted.restart();
    EXPECT_EQ(solve(p), expected);
    EXPECT_EQ(counted.count(), 1);
}

TEST_F(PaycheckTest, TakeHomeSolverMovesTheChosenLine)
{
    p.SetIncome(Dollars(3000));
    p.SetTSAContribConfig(TPayContribConfig::pccPercent);
    const Money start = p.NetPay();

    p.SetNetPay(start + Dollars(0.005)); // within a cent: nothing
    EXPECT_FALSE(p.Changed());

    p.SetNetPay(start - Dollars(200));
    p.NetPay();
    EXPECT_LE(std::llabs((p.NetPay() - (start - Dollars(200))).raw()), 100 * 5);
    EXPECT_EQ(p.TSAValueMethod, TQualifiedPlanValueMethod::qpvmTHP);
    EXPECT_DOUBLE_EQ(p.TSAPercent(), Round4(p.TSAPercent()));
    EXPECT_GT(p.TSAPercent(), 0);

    p.ChangeInPayLine = TPaycheckChangeInPayLine::pciplTSARoth;
    p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
    p.SetRothTSADollar(Dollars(40));
    const Money withRoth = p.NetPay();
    p.SetNetPay(withRoth + Dollars(100)); // more than the Roth dollars: not below zero
    EXPECT_EQ(p.RothTSADollar(), Money());

    p.ChangeInPayLine = TPaycheckChangeInPayLine::pciplGrossIncome;
    const Money gross = p.NetPay();
    p.SetNetPay(gross + Dollars(300));
    EXPECT_LE(std::llabs((p.NetPay() - (gross + Dollars(300))).raw()), 100 * 2);
    EXPECT_GT(p.Income(), Dollars(3000));
}

TEST_F(PaycheckTest, FederalWithholdingSolverSetsTheW4)
{
    p.SetIncome(Dollars(3000));
    const Money tax = p.FedTaxCalc();
    p.CalcFedWithholding(tax + Dollars(40), false, TPayFedWithholdChange::pfwcTHP);
    EXPECT_EQ(p.FedAddTx(), Dollars(40));
    EXPECT_EQ(p.FedAddDeduct(), Money());
    EXPECT_EQ(p.FedTaxCalc(), tax + Dollars(40));

    p.CalcFedWithholding(Money(), false, TPayFedWithholdChange::pfwcTHP);
    EXPECT_EQ(p.FedTaxCalc(), Money());
    EXPECT_GT(p.FedAddDeduct(), Dollars(30000));
    EXPECT_FALSE(p.FedUsePre2020W4());
}

TEST_F(PaycheckTest, AMissingTableIsAnErrorNotAZeroTax)
{
    qarn::core::CollectingReporter collector;
    qarn::core::setReporter(&collector);
    er->SetStateTaxTableID(300);
    p.EmployerChanged();
    p.SetIncome(Dollars(2000));
    EXPECT_EQ(p.StateTaxCalc(), Money());
    EXPECT_TRUE(p.TaxError().contains("300")) << p.TaxError().toStdString();
    ASSERT_EQ(collector.messages().size(), 1u);
    qarn::core::setReporter(nullptr);
}

TEST_F(PaycheckTest, PensionByTheEmployersMethod)
{
    p.SetIncome(Dollars(2000));
    p.SetSec125(Dollars(100));
    er->SetPensionPlanPercent(5);
    er->SetPensionPlanDollar(25);
    struct Case {
        qarn::core::TContribMethod method;
        bool override, after125;
        double expected;
    } cases[] = {
        {qarn::core::TContribMethod::cmPercent, false, false, 100.00},
        {qarn::core::TContribMethod::cmPercent, false, true, 95.00},
        {qarn::core::TContribMethod::cmPercent, true, false, 60.00}, // the paycheck's own 3 %
        {qarn::core::TContribMethod::cmDollar, false, false, 25.00},
        {qarn::core::TContribMethod::cmDollarAndPercent, false, false, 125.00},
        {qarn::core::TContribMethod::cmPensionPlan, false, false, 100.00}, // 2,600 a year over 26 checks
        {qarn::core::TContribMethod::cmNone, false, false, 0.00},
    };
    p.OnGetPensionPlan = [](TPaycheck*, int, Money aSalary, Money& aContribution) {
        EXPECT_EQ(aSalary, Dollars(52000));
        aContribution = Dollars(2600);
        return true;
    };
    for (const Case& c : cases) {
        er->SetPensionContribMethod(c.method);
        er->SetPensionValueOverride(c.override);
        er->SetPensionCalcPercentAfterSubSec125(c.after125);
        p.SetPensionPercent(3);
        p.Invalidate();
        EXPECT_EQ(p.PensionDollarCalc(), Dollars(c.expected)) << static_cast<int>(c.method);
    }
    EXPECT_EQ(p.NetTaxableCalc(), Dollars(2000 - 100));
}

// State withholding per paycheck (26 a year) from the states' published methods, as the tax
// tables hold them: the annual amount worked by hand, divided by the pays.
TEST_F(PaycheckTest, StateWithholdingPerPaycheck)
{
    struct Case {
        int table;
        const char* status;
        int allow;
        double expected;
        const char* how;
    } cases[] = {
        {119, "S", 0, 61.40, "Pennsylvania: 3.07 % of 52,000 = 1,596.40 / 26"},
        {94, "S", 1, 93.43, "Illinois 2026: (52,000 - 2,925) x 4.95 % = 2,429.21 / 26"},
        // NC-30 (2026): the 3.99 % tax rate plus 0.10 point, rounded to the whole dollar a pay.
        {114, "S", 0, 62.00, "North Carolina 2026: (52,000 - 12,750) x 4.09 % = 1,605.33 / 26 = 61.74"},
        {113, "S", 0, 86.28, "New York 2026: 585.60 + 5.4 % over 13,900 of 44,600 = 2,243.40 / 26"},
        {90, "S", 0, 0.00, "Florida has no wage income tax"},
    };
    p.SetIncome(Dollars(2000));
    for (const Case& c : cases) {
        er->SetStateTaxTableID(c.table);
        p.EmployerChanged();
        p.SetStateStatus(c.status);
        p.SetStateAllow(c.allow);
        EXPECT_EQ(p.StateTaxCalc(), Dollars(c.expected)) << c.how;
        EXPECT_TRUE(p.TaxError().isEmpty()) << c.how;
    }
    er->SetRoundStateTaxes(true); // whole dollars, ties to even
    er->SetStateTaxTableID(119);
    p.EmployerChanged();
    EXPECT_EQ(p.StateTaxCalc(), Dollars(61));
}

// California (R&TC 17131.4, 17215.4) and New Jersey (no counterpart of IRC 223 in the Gross
// Income Tax Act) tax a health savings account deferral made through the cafeteria plan where the
// employer file takes Section 125 off; a premium still comes off, and a state that follows IRC 223
// takes the deferral off too. Biweekly 3,000 with 200 of Section 125, single with one allowance.
TEST_F(PaycheckTest, AnHSADeferralStaysInCaliforniaAndNewJerseyWages)
{
    struct Case {
        int table;
        const char* item;
        double expected;
        const char* how;
    } cases[] = {
        {78, "Health Savings Account (HSA)", 127.54, "California on 3,000: the deferral is wages"},
        {78, "Major Medical", 109.94, "California on 2,800: a premium comes off"},
        {111, "HSA", 118.08, "New Jersey on 3,000"},
        {111, "Major Medical", 105.18, "New Jersey on 2,800, Section 125 taken off by hand"},
        {113, "HSA", 0, "New York takes the deferral off: as for a premium"},
    };
    p.SetIncome(Dollars(3000));
    p.SetSec125(Dollars(200));
    for (const Case& c : cases) {
        er->SetStateTaxTableID(c.table);
        p.EmployerChanged();
        p.SetStateStatus("S");
        p.SetStateAllow(1);
        p.Sec125Items().Clear();
        p.Sec125Items().Add(QString::fromLatin1(c.item), Dollars(200));
        p.Invalidate();
        const Money withItem = p.StateTaxCalc();
        if (c.expected > 0)
            EXPECT_EQ(withItem, Dollars(c.expected)) << c.how;
        p.Sec125Items().Items(0).Kind = TSec125Kind::skPremium;
        p.Invalidate();
        if (c.expected == 0)
            EXPECT_EQ(withItem, p.StateTaxCalc()) << c.how;
        EXPECT_TRUE(p.TaxError().isEmpty()) << c.how;
    }
}

// Oregon's formula for annual wages up to 50,000 (150-206-436, 2026): a biweekly 1,500, single,
// one allowance, withholds 100.76 (its constants hold the 263 the plain schedule lacks).
TEST_F(PaycheckTest, OregonWagesUpToFiftyThousandTakeTheFirstSchedule)
{
    er->SetStateTaxTableID(118);
    p.EmployerChanged();
    p.SetIncome(Dollars(1500));
    p.SetStateStatus("S");
    p.SetStateAllow(1);
    EXPECT_EQ(p.StateTaxCalc(), Dollars(100.76));
    EXPECT_TRUE(p.TaxError().isEmpty());
}

// Circular M (2026) withholds the 4 % surtax on wages above the year's threshold of 1,083,150: a
// monthly 200,000 withholds (2,400,000 - 4,400 - 2,000) x 5 % + (2,393,600 - 1,083,150) x 4 %,
// a twelfth of 172,098.
TEST(MassachusettsWithholding, TheSurtaxIsWithheldOnWagesAboveItsThreshold)
{
    qarn::core::FixedClock clock = qarn::testsupport::ClockAt(2026, 3, 2);
    TPaycheckConfig config;
    auto er = MakeEmployer(12, 102);
    TPaycheck p{&config};
    p.SetEmployer(er.get());
    p.SetFedStatus("S");
    p.SetIncome(Dollars(200000));
    p.SetStateStatus("S");
    EXPECT_EQ(p.StateTaxCalc(), Dollars(14341.50));
    EXPECT_TRUE(p.TaxError().isEmpty());
}

// Quick Max per paycheck in 2026 (Notice 2025-67): the 24,500 deferral limit, with the 8,000
// catch-up from 50 and, for those 60 to 63 at the end of the year, the 11,250 one in its place
// (IRC 414(v)(2)(E)); 26 paychecks.
TEST_F(PaycheckTest, QuickMaxTakesTheCatchUpOfTheAgeAtTheEndOfTheYear)
{
    const std::pair<int, double> cases[] = {
        {1981, 942.30},  // 45: 24,500 / 26, cut to the cent
        {1971, 1250.00}, // 55: 32,500
        {1966, 1375.00}, // 60: 35,750
        {1964, 1375.00}, // 62
        {1963, 1375.00}, // 63
        {1962, 1250.00}, // 64: the age-50 catch-up again
    };
    p.SetIncome(Dollars(5000));
    for (const auto& [born, perPaycheck] : cases) {
        p.SetDOB(qarn::core::EncodeDate(born, 7, 1));
        EXPECT_EQ(p.GetMACDollars(qarn::clients::TERRetirePlanType::eptTSA, Money(), false, true, 0), Dollars(perPaycheck)) << born;
    }
}

TEST_F(PaycheckTest, WithholdingChangesAbsorbedByRothOrPreTaxKeepTakeHomePay)
{
    p.SetIncome(Dollars(3000));
    p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
    p.SetRothTSADollar(Dollars(100));
    const Money thp = p.THP();
    const Money tax = p.FedTaxCalc();
    p.CalcFedWithholding(tax - Dollars(30), false, TPayFedWithholdChange::pfwcRoth);
    EXPECT_LE(std::llabs((p.FedTaxCalc() - (tax - Dollars(30))).raw()), 100 * 2);
    EXPECT_EQ(p.THP(), thp);
    EXPECT_GT(p.RothTSADollar(), Dollars(100));

    p.SetTSAContribConfig(TPayContribConfig::pccDollar);
    p.SetTSADollar(Dollars(200));
    const Money thp2 = p.THP();
    const Money tax2 = p.FedTaxCalc();
    const TPaycheckChangeInPayLine line = p.ChangeInPayLine;
    p.CalcFedWithholding(tax2 + Dollars(25), false, TPayFedWithholdChange::pfwcPreTax);
    EXPECT_EQ(p.ChangeInPayLine, line);
    EXPECT_LE(std::llabs((p.THP() - thp2).raw()), 100 * 3);
    EXPECT_LT(p.TSADollar(), Dollars(200)); // less deferral pays for the added withholding
}

TEST_F(PaycheckTest, HidingThe457KeepsItsTypedAmount)
{
    p.SetIncome(Dollars(3000));
    p.SetFour57Dollar(Dollars(100));
    const Money withPlan = p.NetPay();
    ASSERT_EQ(p.Four57DollarCalc(), Dollars(100));
    er->HiddenFields().SetHide457(true);
    p.EmployerChanged();
    EXPECT_EQ(p.Four57DollarCalc(), Money());
    EXPECT_GT(p.NetPay(), withPlan);
    EXPECT_EQ(p.Four57Dollar(), Dollars(100));
    er->HiddenFields().SetHide457(false);
    p.EmployerChanged();
    EXPECT_EQ(p.Four57DollarCalc(), Dollars(100));
    EXPECT_EQ(p.NetPay(), withPlan);
}
