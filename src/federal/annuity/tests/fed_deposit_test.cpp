// Deposits and redeposits of service on the federal account: their checks, the service they add,
// the CSRS reductions when they are not paid, and the FERS cut-off of 1989.
// Sources: USPS Postal Bulletin 22414 (2015) "Deposit for Service Ending Before October 1, 1982"
// (10% of the deposit due; refunded service ending before March 1, 1991 still counts, with an
// actuarial reduction); OPM FAQ "actuarial reduction" (the lump sum divided by the present value
// factor of the age at retirement); OPM CSRS/FERS Handbook ch. 3 (FERS credits no non-deduction
// service after December 31, 1988); SF 2803 (interest on a deposit from the middle of the period).
#include "core/format.h"
#include "federal/annuity/fed_benefit_parts.h"
#include "federal/annuity/federal_account.h"
#include "federal/annuity/tests/federal_test_account.h"

#include <gtest/gtest.h>

using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::federal::CSRS_ID;
using qarn::federal::FERS_ID;
using qarn::federal::TFedBaseDeposit;
using qarn::federal::TFedDepositCalcMode;
using qarn::federal::test::Federal;
using qarn::federal::test::NotationText;

namespace {

// Born January 1966, 15 on 15 January 1981, under CSRS from June 1983, retiring in January 2028.
Federal csrsEmployee(DateTime aSCD = EncodeDate(1983, 6, 1)) { return Federal(CSRS_ID, aSCD, 62, 1966); }

void setPeriod(TFedBaseDeposit& d, DateTime aStart, DateTime aEnd, int aAmount, bool aMade)
{
    d.SetActive(true);
    d.SetStartDate(aStart);
    d.SetEndDate(aEnd);
    d.SetInitialAmount(Money::fromUnits(aAmount));
    d.SetDepositMade(aMade);
}

} // namespace

TEST(FedDeposit, EntryChecksNameTheLimitAndAddNoService)
{
    Federal f = csrsEmployee();
    const DateTime retire = f.client.RetireDate();
    const QString scd = qarn::core::DateToStr(EncodeDate(1983, 6, 1));
    struct Case {
        DateTime start, end, paid, refund;
        QString message;
    };
    const DateTime s = EncodeDate(1981, 2, 1), e = EncodeDate(1982, 6, 30), r = EncodeDate(1982, 8, 1);
    const Case cases[] = {
        {DateTime(), e, DateTime(), r, QStringLiteral("The Start Date must be entered.")},
        {EncodeDate(1980, 6, 1), e, DateTime(), r,
         QStringLiteral("The Start Date is before minimum date of %1.").arg(qarn::core::DateToStr(EncodeDate(1981, 1, 15)))},
        {EncodeDate(1983, 6, 1), e, DateTime(), r, QStringLiteral("The Start Date must be before the maximum date (%1).").arg(scd)},
        {s, DateTime(), DateTime(), r, QStringLiteral("The End Date must be entered.")},
        {s, EncodeDate(1983, 7, 1), DateTime(), r, QStringLiteral("The End Date must be before the maximum date (%1).").arg(scd)},
        {s, EncodeDate(1981, 1, 31), DateTime(), r, QStringLiteral("The End Date must be after Start Date.")},
        {s, e, EncodeDate(1982, 1, 1), r, QStringLiteral("The Deposit Date must be on or after the End Date.")},
        {s, e, retire + 1.0, r,
         QStringLiteral("The Deposit Date must be before the maximum date (%1).").arg(qarn::core::DateToStr(retire))},
        {s, e, DateTime(), DateTime(), QStringLiteral("The Refund Date must be entered.")},
        {s, e, DateTime(), EncodeDate(1982, 6, 1), QStringLiteral("The Refund Date must be on/after End Date.")},
        {s, e, DateTime(), retire,
         QStringLiteral("The Refund Date must be before the retirement date (%1).").arg(qarn::core::DateToStr(retire))},
    };
    const bool refundCheck[] = {false, false, false, false, false, false, false, false, true, true, true};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].message.toStdString());
        qarn::federal::TFedRedeposit& rd = f.act->Redeposit();
        setPeriod(rd, cases[i].start, cases[i].end, 1000, true);
        rd.SetDepositDate(cases[i].paid);
        rd.SetRefundDate(cases[i].refund);
        EXPECT_EQ(rd.ErrorMsg(), cases[i].message);
        EXPECT_TRUE(rd.HasErrors());
        EXPECT_EQ(f.act->RedepositYears(), 0);
        if (!refundCheck[i]) {
            // The deposit shares every check but the refund date.
            qarn::federal::TFedDeposit& d = f.act->Deposit();
            setPeriod(d, cases[i].start, cases[i].end, 1000, true);
            d.SetDepositDate(cases[i].paid);
            EXPECT_EQ(d.ErrorMsg(), cases[i].message);
            EXPECT_EQ(f.act->DepositYears(), 0);
            d.SetActive(false);
        }
    }
    f.act->Redeposit().SetActive(false);
    EXPECT_FALSE(f.act->Redeposit().HasErrors());
}

TEST(FedDeposit, UnpaidCSRSDepositBefore1982CountsAndCutsATenthOfTheDeposit)
{
    Federal paid = csrsEmployee();
    setPeriod(paid.act->Deposit(), EncodeDate(1981, 2, 1), EncodeDate(1982, 6, 30), 1000, true);
    Federal unpaid = csrsEmployee();
    setPeriod(unpaid.act->Deposit(), EncodeDate(1981, 2, 1), EncodeDate(1982, 6, 30), 1000, false);
    Federal none = csrsEmployee();

    // The service counts either way: 1 year 5 months of deposit service on top of the civilian.
    EXPECT_NEAR(paid.act->CreditingYOS() - none.act->CreditingYOS(), 1 + 5 / 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(unpaid.act->CreditingYOS(), paid.act->CreditingYOS());
    EXPECT_DOUBLE_EQ(unpaid.act->QualifyingYOS(), paid.act->QualifyingYOS());

    // Interest runs from the middle of the period to retirement.
    const DateTime middle(std::trunc((EncodeDate(1981, 2, 1).serial() + EncodeDate(1982, 6, 30).serial()) / 2));
    const Money due = Money::fromUnits(1000) + qarn::federal::FedDepositInterest(Money::fromUnits(1000), middle, unpaid.client.RetireDate(),
                                                                                 qarn::federal::kDeposit20YearAverage,
                                                                                 qarn::federal::TFedInterestRule::Fixed3Percent);
    EXPECT_EQ(unpaid.act->Deposit().DepositNeededAtRetire(), due);
    const Money monthlyCut = qarn::engine::Cents(due.toExtended() * 0.1L / 12);
    EXPECT_EQ(unpaid.act->PrimaryOption()->MonthlyValue(), paid.act->PrimaryOption()->MonthlyValue() - monthlyCut);
    const QString note = NotationText(*unpaid.act, 1005);
    EXPECT_TRUE(note.startsWith(QStringLiteral("The CSRS Deposit was not made resulting in the ")));
    EXPECT_TRUE(note.contains(qarn::core::Format(QStringLiteral("reduced annually by %.0m (which is 10%% of the estimated deposit of %.0m"),
                                                 {monthlyCut * 12.0L, due})));
    EXPECT_TRUE(NotationText(*paid.act, 1005).isEmpty());

    // Treated as never paid, a paid deposit reduces too; service ending after September 1982 never does.
    paid.act->Deposit().SetCalcMode(TFedDepositCalcMode::fdcmNeverCalc);
    paid.act->FAS();
    EXPECT_FALSE(NotationText(*paid.act, 1005).isEmpty());
    Federal later = csrsEmployee(EncodeDate(1986, 1, 1));
    setPeriod(later.act->Deposit(), EncodeDate(1984, 1, 1), EncodeDate(1985, 6, 30), 1000, false);
    later.act->FAS();
    EXPECT_TRUE(NotationText(*later.act, 1005).isEmpty());
}

TEST(FedDeposit, UnpaidCSRSRedepositIsReducedByThePresentValueFactor)
{
    Federal unpaid = csrsEmployee();
    qarn::federal::TFedRedeposit& r = unpaid.act->Redeposit();
    setPeriod(r, EncodeDate(1981, 2, 1), EncodeDate(1982, 6, 30), 2000, false);
    r.SetRefundDate(EncodeDate(1982, 8, 1));
    Federal paid = csrsEmployee();
    setPeriod(paid.act->Redeposit(), EncodeDate(1981, 2, 1), EncodeDate(1982, 6, 30), 2000, true);
    paid.act->Redeposit().SetRefundDate(EncodeDate(1982, 8, 1));

    EXPECT_DOUBLE_EQ(r.CSRSPresentValueFactor(), 234.8); // retiring at 62
    const Money due = r.RedepositNeededAtRetire();
    EXPECT_GT(due, Money::fromUnits(2000));
    const Money monthlyCut = qarn::engine::Cents(due.toExtended() / 234.8 / 12);
    EXPECT_EQ(unpaid.act->PrimaryOption()->MonthlyValue(), paid.act->PrimaryOption()->MonthlyValue() - monthlyCut);
    EXPECT_DOUBLE_EQ(unpaid.act->CreditingYOS(), paid.act->CreditingYOS());
    EXPECT_TRUE(NotationText(*unpaid.act, 1006).contains(QStringLiteral("Present Value Factor at retirement of 234.8;")));
    EXPECT_TRUE(NotationText(*paid.act, 1006).isEmpty());

    // Refunded service that ended after February 1991 and is not paid back simply does not count.
    Federal late = csrsEmployee(EncodeDate(1995, 1, 1));
    Federal lateNone = csrsEmployee(EncodeDate(1995, 1, 1));
    setPeriod(late.act->Redeposit(), EncodeDate(1984, 1, 1), EncodeDate(1992, 12, 31), 5000, false);
    late.act->Redeposit().SetRefundDate(EncodeDate(1993, 2, 1));
    EXPECT_DOUBLE_EQ(late.act->CreditingYOS(), lateNone.act->CreditingYOS());
    EXPECT_EQ(late.act->PrimaryOption()->MonthlyValue(), lateNone.act->PrimaryOption()->MonthlyValue());
    EXPECT_TRUE(NotationText(*late.act, 1006).isEmpty());
}

TEST(FedDeposit, FERSCreditsDepositServiceOnlyBefore1989AndNeverReduces)
{
    Federal made(FERS_ID, EncodeDate(1991, 1, 1), 62, 1966);
    setPeriod(made.act->Deposit(), EncodeDate(1987, 7, 1), EncodeDate(1990, 6, 30), 1500, true);
    Federal none(FERS_ID, EncodeDate(1991, 1, 1), 62, 1966);
    // 1 July 1987 to 1 January 1989, the end day counted: 1 year 6 months 1 day.
    const qarn::federal::TFedDurRec d = made.act->DepositService();
    EXPECT_EQ(d.year, 1);
    EXPECT_EQ(d.month, 6);
    EXPECT_EQ(d.day, 1);
    EXPECT_NEAR(made.act->CreditingYOS() - none.act->CreditingYOS(), 1.5 + 1 / 360.0, 1e-9);
    EXPECT_NEAR(made.act->Deposit().QualifingYOS(), 1.5028, 1e-9);

    made.act->Deposit().SetDepositMade(false);
    EXPECT_DOUBLE_EQ(made.act->CreditingYOS(), none.act->CreditingYOS());
    made.act->FAS();
    EXPECT_TRUE(NotationText(*made.act, 1005).isEmpty());
    EXPECT_EQ(made.act->PrimaryOption()->MonthlyValue(), none.act->PrimaryOption()->MonthlyValue());
}

// Service before October 1982, and a refund paid before then, keep 3% a year to the payment; a
// refund from October 1982 pays the variable rates from 1985 (SF 2803). Figures: 1,000 paid on
// 1 January 1991, from the middle of the service (16 October 1981) or from the refund.
TEST(FedDeposit, InterestForServiceOrRefundsBeforeOctober1982StaysAtThreePercent)
{
    Federal f = csrsEmployee();
    qarn::federal::TFedDeposit& d = f.act->Deposit();
    setPeriod(d, EncodeDate(1981, 2, 1), EncodeDate(1982, 6, 30), 1000, false);
    d.SetDepositDate(EncodeDate(1991, 1, 1));
    EXPECT_EQ(d.InterestOnDeposit(), Money::fromDouble(313.04));

    qarn::federal::TFedRedeposit& rd = f.act->Redeposit();
    setPeriod(rd, EncodeDate(1981, 2, 1), EncodeDate(1982, 6, 30), 1000, false);
    rd.SetDepositDate(EncodeDate(1991, 1, 1));
    rd.SetRefundDate(EncodeDate(1982, 9, 30));
    EXPECT_EQ(rd.InterestOnDeposit(), Money::fromDouble(276.45));
    rd.SetRefundDate(EncodeDate(1982, 10, 1));
    EXPECT_EQ(rd.InterestOnDeposit(), Money::fromDouble(881.68));
}
