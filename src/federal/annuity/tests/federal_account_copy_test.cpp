// Copies of the federal account (the projection works on copies) keep every federal input and
// the TSP pair, and pay what the original pays. The monthly record of the age-62 adjustments and
// of the months before the annuity starts.
#include "federal/annuity/fed_supplement.h"
#include "federal/annuity/federal_account.h"
#include "federal/annuity/tests/federal_test_account.h"

#include <gtest/gtest.h>

using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::federal::CSRS_ID;
using qarn::federal::CSRS_OFFSET_ID;
using qarn::federal::FERS_ID;
using qarn::federal::TFederalAccount;
using qarn::federal::test::Federal;
using qarn::federal::test::NotationText;

namespace {
// A CSRS Offset employee born 1966, hired 1983, retiring at 61 in January 2027, with a deposit
// owed for service in 1981-82, sick leave, annual leave, FEGLI options and a TSP pair with a loan.
void fillFederalCopySource(TFederalAccount& a)
{
    a.SetBenefitStartMethod(2);
    a.SetSpecificStartAge(61.5);
    a.SickLeave().SetCurrentHoursSaved(1200);
    a.SickLeave().SetHoursPerWeek(4);
    a.CSRSOffset().SetSSAge62(Money::fromUnits(1000));
    a.CSRSOffset().SetOffsetSSAge62(Money::fromUnits(800));
    a.CSRSOffset().SetOffsetDate(EncodeDate(2015, 1, 1)); // 12 years to retirement
    a.CSRSOffset().SetUseCustomInflation(true);
    a.CSRSOffset().SetSSCustomInflation(2);
    a.IncludeMilitarySvc = true;
    a.MilitarySvcPurchased = 1;
    a.Deposit().SetActive(true);
    a.Deposit().SetStartDate(EncodeDate(1981, 6, 1));
    a.Deposit().SetEndDate(EncodeDate(1982, 6, 30));
    a.Deposit().SetInitialAmount(Money::fromUnits(900));
    a.AnnualLeave().SetActive(true);
    a.AnnualLeave().SetHoursAtRetire(240);
    a.FEGLI().OptionACoverage = true;
    a.Supplement().SetSS62Method(1);
    a.Supplement().SetSS62Manual(Money::fromUnits(1500));
    auto& tsp = a.TSPAccount();
    tsp.Balance = Money::fromUnits(30000);
    tsp.ContribPercent = 6;
    tsp.PreRetireROR = 5;
    tsp.HasLoan = true;
    tsp.LoanPayment = Money::fromUnits(50);
    tsp.LoanPaymentsLeft = 10;
    tsp.LoanRothPercent = 20;
    tsp.DepositInc.SetMethod(qarn::engine::TSavingsActDepIncMethod::sadimIncContribValue);
    tsp.DepositInc.SetIncPercent(1);
    tsp.DepositInc.SetIncYears(2);
    a.TSPRothAccount().RothEnabled = true;
    a.TSPRothAccount().ContribPercent = 2;
    a.TSPRothAccount().Balance = Money::fromUnits(4000);
    a.Changed();
}
} // namespace

TEST(FederalAccountCopy, ACopyKeepsTheFederalInputsAndPaysTheSame)
{
    Federal source(CSRS_OFFSET_ID, EncodeDate(1983, 1, 1), 61, 1966);
    fillFederalCopySource(*source.act);
    const std::vector<Money> paid = source.run(36);
    ASSERT_GT(source.act->OffsetAmount(), Money());
    ASSERT_FALSE(NotationText(*source.act, 1005).isEmpty()); // the unpaid pre-1982 deposit

    Federal copy(CSRS_OFFSET_ID, EncodeDate(1983, 1, 1), 61, 1966);
    copy.act->Assign(*source.act);
    TFederalAccount& c = *copy.act;
    EXPECT_EQ(c.BenefitStartMethod(), 2);
    EXPECT_DOUBLE_EQ(c.SpecificStartAge(), 61.5);
    EXPECT_EQ(c.SickLeave().CurrentHoursSaved(), 1200);
    EXPECT_DOUBLE_EQ(c.SickLeave().HoursPerWeek(), 4);
    EXPECT_EQ(c.CSRSOffset().OffsetDate(), EncodeDate(2015, 1, 1));
    EXPECT_TRUE(c.CSRSOffset().UseCustomInflation());
    EXPECT_DOUBLE_EQ(c.OffsetInflationFactor(), 1.02);
    EXPECT_TRUE(c.Deposit().Active());
    EXPECT_EQ(c.Deposit().InitialAmount(), Money::fromUnits(900));
    EXPECT_EQ(c.AnnualLeave().HoursAtRetire(), 240);
    EXPECT_TRUE(c.FEGLI().OptionACoverage);
    EXPECT_EQ(c.Supplement().SS62Manual(), Money::fromUnits(1500));
    EXPECT_EQ(c.TSPAccount().LoanPayment, Money::fromUnits(50));
    EXPECT_EQ(c.TSPAccount().DepositInc.Method(), qarn::engine::TSavingsActDepIncMethod::sadimIncContribValue);
    EXPECT_TRUE(c.TSPRothAccount().RothEnabled);
    EXPECT_EQ(c.TSPRothAccount().Balance, Money::fromUnits(4000));

    // Worked out again from the copied inputs, the copy pays month for month what the original pays.
    c.Changed();
    EXPECT_EQ(copy.run(36), paid);
    EXPECT_EQ(c.OffsetAmount(), source.act->OffsetAmount());
    EXPECT_EQ(NotationText(c, 1005), NotationText(*source.act, 1005));
    EXPECT_EQ(c.TSPAccount().RetireBalance(), source.act->TSPAccount().RetireBalance());
    EXPECT_EQ(c.TSPRothAccount().RetireBalance(), source.act->TSPRothAccount().RetireBalance());
    EXPECT_GT(c.TSPRothAccount().RetireBalance(), Money::fromUnits(4000));
}

// From 62 the month the account records is the adjusted amount it pays (the offset grown by its
// own rate, the military recomputation), and a month before the annuity starts is recorded as 0.
TEST(FederalAccountCopy, TheMonthRecordHoldsTheAmountPaid)
{
    struct Case {
        const char* name;
        int plan;
        DateTime doe;
        int retireAge, birthYear;
        bool offset, military;
    };
    const Case cases[] = {
        {"CSRS Offset", CSRS_OFFSET_ID, EncodeDate(1983, 1, 1), 60, 1968, true, false},
        {"military recomputation", CSRS_ID, EncodeDate(1981, 6, 1), 61, 1966, false, true},
        {"annuity waits for 62", FERS_ID, EncodeDate(2017, 1, 1), 57, 1972, false, false},
    };
    for (const Case& k : cases) {
        Federal f(k.plan, k.doe, k.retireAge, k.birthYear);
        if (k.offset) {
            f.act->CSRSOffset().SetSSAge62(Money::fromUnits(1000));
            f.act->CSRSOffset().SetOffsetSSAge62(Money::fromUnits(800));
            f.act->CSRSOffset().SetOffsetDate(EncodeDate(2016, 1, 1));
            f.act->CSRSOffset().SetUseCustomInflation(true);
            f.act->CSRSOffset().SetSSCustomInflation(10);
        }
        if (k.military) {
            f.act->IncludeMilitarySvc = true;
            f.act->MilitarySvcUnpurchased = 4;
        }
        f.act->Changed();
        const std::vector<Money> paid = f.run(48);
        const qarn::engine::TActRetireMonths& months = f.act->MonthlyValues();
        // Every month is on the record with the amount paid, the month of retirement (unpaid) too.
        ASSERT_EQ(months.Count(), static_cast<int>(paid.size())) << k.name;
        for (int i = 0; i < months.Count(); ++i)
            EXPECT_EQ(months.Items(i).Dist(qarn::engine::TRetireAccountRequestType::rartRequired), paid[i]) << k.name << " month " << i;
        if (k.offset) {
            // 62 in January 2030: 200 off from February, 220 off in 2031 (10% a year).
            const Money before = paid[24];
            EXPECT_EQ(paid[25], before - Money::fromUnits(200)) << k.name;
            EXPECT_EQ(paid[36], before - Money::fromUnits(220)) << k.name;
        }
        if (k.military) {
            EXPECT_LT(paid[47], paid[1]) << k.name;
        }
        if (!k.offset && !k.military) {
            EXPECT_EQ(paid[1], Money()) << k.name;
        }
    }
}
