// The federal account's own service rules: the military-service recomputation at 62 ("Catch
// 62"), the FERS transferee's CSRS and FERS components, service counted by dates, the air traffic
// controller's Vision 100 years, the annual-leave payment and the survivor warning.
// Sources: OPM CSRS/FERS Handbook ch. 23 and Reg Jones (former OPM head of retirement policy),
// FedWeek "Catch 62 revisited": unpurchased post-1956 military service of a CSRS employee first
// hired before October 1, 1982 counts until 62 and is then taken out; hired later, it does not
// count. OPM "FERS Transfer" (CSRS component under the CSRS formula, FERS component under FERS).
// 5 U.S.C. 5551 and OPM "Annual leave payment" (hourly rate = annual pay / 2,087 - the system uses
// 2,080 paid hours). FAA Vision 100 Act, sec. 226 (1.7% for controllers' service past 20 years).
#include "core/date_helpers.h"
#include "federal/annuity/fed_crediting.h"
#include "federal/annuity/federal_account.h"
#include "federal/annuity/tests/federal_test_account.h"

#include <gtest/gtest.h>

using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::federal::CSRS_ID;
using qarn::federal::FERS_ID;
using qarn::federal::TFedEmployeeType;
using qarn::federal::test::Federal;
using qarn::federal::test::NotationText;

TEST(FedService, UnpurchasedMilitaryServiceIsTakenOutAtSixtyTwoOrNotCountedAtAll)
{
    // Hired in June 1981, retiring at 65 in January 2027 with 4 years of unpurchased military time.
    Federal early(CSRS_ID, EncodeDate(1981, 6, 1), 65, 1962);
    Federal plain(CSRS_ID, EncodeDate(1981, 6, 1), 65, 1962);
    early.act->IncludeMilitarySvc = true;
    early.act->MilitarySvcUnpurchased = 4;
    early.act->Changed();
    ASSERT_TRUE(early.act->MilitaryRecomputation());
    EXPECT_DOUBLE_EQ(early.act->CreditingYOS(), plain.act->CreditingYOS());
    const double service = early.act->CreditingYOS();
    EXPECT_NEAR(early.act->MilitaryFactor(), 1 - 4 / service, 1e-12);
    // Retired past 62: every month already carries the recomputation.
    const auto paid = early.run(3);
    const Money full = early.act->PrimaryOption()->MonthlyValue();
    EXPECT_EQ(paid[1], qarn::engine::Cents(full.toExtended() * early.act->MilitaryFactor()));
    EXPECT_LT(paid[1], full);

    // Hired after September 1982 the unpurchased years never count.
    Federal late(CSRS_ID, EncodeDate(1983, 6, 1), 62, 1966);
    Federal lateNone(CSRS_ID, EncodeDate(1983, 6, 1), 62, 1966);
    late.act->IncludeMilitarySvc = true;
    late.act->MilitarySvcUnpurchased = 4;
    late.act->Changed();
    EXPECT_FALSE(late.act->MilitaryRecomputation());
    EXPECT_DOUBLE_EQ(late.act->MilitaryFactor(), 1);
    EXPECT_NEAR(lateNone.act->CreditingYOS() - late.act->CreditingYOS(), 4, 1e-9);
    EXPECT_NEAR(lateNone.act->QualifyingYOS() - late.act->QualifyingYOS(), 4, 1e-9);
    // FERS never recomputes.
    Federal fers(FERS_ID, EncodeDate(1980, 6, 1), 65, 1962);
    fers.act->IncludeMilitarySvc = true;
    fers.act->MilitarySvcUnpurchased = 4;
    EXPECT_FALSE(fers.act->MilitaryRecomputation());
}

TEST(FedService, FERSTransfereeEarnsACSRSAndAFERSComponent)
{
    // Under CSRS from January 1983, under FERS from January 1988, retiring at 65 in January 2027.
    Federal f(FERS_ID, EncodeDate(1983, 1, 1), 65, 1962);
    f.act->FERSTransferMethod = qarn::federal::TFedFERSTransferMethod::ftmDate;
    f.act->FERSTransferDate = EncodeDate(1988, 1, 1);
    f.act->Changed();
    const double csrsYears = f.client.YOSBetween(EncodeDate(1983, 1, 1), EncodeDate(1988, 1, 1));
    EXPECT_NEAR(csrsYears, 5, 0.01);
    EXPECT_NEAR(f.act->CSRSComponentCrediting(), qarn::federal::CSRSGeneralFormula(csrsYears), 1e-9);
    // At 62 or later with 20 years the FERS years earn 1.1%.
    const double fersYears = f.act->CreditingYOS() - csrsYears;
    EXPECT_NEAR(f.act->FERSComponentCrediting(), 1.1 * fersYears, 1e-9);
    EXPECT_NEAR(f.act->CreditingValue(), f.act->CSRSComponentCrediting() + f.act->FERSComponentCrediting(), 1e-4);
    EXPECT_DOUBLE_EQ(f.act->FinalYearCrediting(), 1.1);

    Federal plain(FERS_ID, EncodeDate(1983, 1, 1), 65, 1962);
    EXPECT_DOUBLE_EQ(plain.act->CSRSComponentCrediting(), -1);
    EXPECT_DOUBLE_EQ(plain.act->FERSComponentCrediting(), -1);
    EXPECT_GT(f.act->CreditingValue(), plain.act->CreditingValue()); // 1.5-1.75% beat 1.1% for the first years
}

TEST(FedService, ByDatesTheOddDaysDoNotCredit)
{
    // CSRS law enforcement with 25 years: 2.5% x 20 + 2% x 5 = 60%, by dates and decimal alike.
    // Retirement is 31 January 2028; from 1 February 2003 that is 25 years to the day.
    for (const bool byDates : {false, true}) {
        SCOPED_TRACE(byDates);
        Federal exact(CSRS_ID, EncodeDate(2003, 2, 1), 62, 1966);
        Federal odd(CSRS_ID, EncodeDate(2003, 1, 17), 62, 1966);
        for (Federal* f : {&exact, &odd}) {
            f->act->EmployeeType = TFedEmployeeType::fetLawEnforecement;
            if (byDates)
                f->act->DBPlan()->YOSMethod = qarn::plans::TRetireYOSMethod::rymDateYOS;
            f->act->Changed();
        }
        ASSERT_EQ(exact.client.RetireDate(), EncodeDate(2028, 1, 31));
        EXPECT_NEAR(exact.act->CreditingValue(), 60, 1e-9);
        // Fourteen more days (31 January counts as the 30th): decimal service credits them at 2%,
        // service by dates does not. The percent is kept to 4 decimals.
        EXPECT_NEAR(odd.act->CreditingValue(), byDates ? 60 : 60 + 2 * 14 / 360.0, 1e-4);
    }
}

TEST(FedService, VisionHundredLengthensTheControllersYearsAtSeventeenTenths)
{
    Federal f(FERS_ID, EncodeDate(2002, 2, 1), 60, 1972); // about 30 years at 60
    f.act->EmployeeType = TFedEmployeeType::fetATC;
    f.act->Changed();
    const double t = f.act->CreditingYOS();
    EXPECT_NEAR(f.act->CreditingValue(), 1.7 * 20 + (t - 20), 1e-9);
    f.act->ATCVision100().SetYears(22);
    f.act->ATCVision100().SetMonths(6);
    EXPECT_NEAR(f.act->CreditingValue(), 1.7 * 20 + (t - 20), 1e-9); // not qualified yet
    f.act->ATCVision100().SetQualified(true);
    EXPECT_NEAR(f.act->CreditingValue(), 1.7 * 22.5 + (t - 22.5), 1e-9);
    f.act->ATCVision100().SetYears(15);
    EXPECT_DOUBLE_EQ(f.act->ATCVision100().TotalTime(), 20); // never fewer than 20
    EXPECT_NEAR(f.act->CreditingValue(), 1.7 * 20 + (t - 20), 1e-9);
}

TEST(FedService, AnnualLeaveIsPaidAtTheRetirementHourlyRate)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    qarn::federal::TFedAnnualLeave& leave = f.act->AnnualLeave();
    leave.SetHoursAtRetire(240);
    // 4,000 every two weeks is 104,000 a year: 50.00 an hour.
    EXPECT_EQ(leave.CurrHourlyRate(), Money::fromUnits(50));
    EXPECT_EQ(leave.RetireAnnualLeave(), Money()); // not active
    leave.SetActive(true);
    EXPECT_EQ(leave.RetireHourlyRate(), Money::fromUnits(50)); // no raises assumed
    EXPECT_EQ(leave.RetireAnnualLeave(), Money::fromUnits(12000));
    // The automatic rate follows the pay.
    f.client.SetPayrollIncome(Money::fromUnits(5200));
    EXPECT_EQ(leave.CurrHourlyRate(), Money::fromUnits(65));
    EXPECT_EQ(leave.RetireAnnualLeave(), Money::fromUnits(15600));
    leave.SetHourlyMethod(qarn::federal::TFedHourlyRateMethod::fhrmManual);
    leave.SetCurrHourlyRate(Money::fromUnits(40));
    f.client.SetPayrollIncome(Money::fromUnits(6000));
    EXPECT_EQ(leave.RetireAnnualLeave(), Money::fromUnits(9600));
}

TEST(FedService, NoIncomeForTheSpouseWarnsOfLostInsurance)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    f.client.SetSpousesDOB(EncodeDate(1974, 3, 1)); // the survivor annuities are offered to a married employee
    f.act->FAS();
    qarn::engine::TDBActBaseOption* active = f.act->ActiveOption();
    ASSERT_NE(active, nullptr);
    const QString warning = NotationText(*f.act, 1001);
    EXPECT_EQ(warning.isEmpty(), active->SpousePercent() > 0);
    int withNone = 0, withSome = 0;
    for (int i = 0; i < f.act->Options().Count(); ++i) {
        f.act->SetActiveOptionIdx(i);
        f.act->FAS();
        const bool none = f.act->ActiveOption()->SpousePercent() <= 0;
        ++(none ? withNone : withSome);
        EXPECT_EQ(NotationText(*f.act, 1001).isEmpty(), !none) << f.act->ActiveOption()->Name().toStdString();
        if (none)
            EXPECT_TRUE(NotationText(*f.act, 1001)
                            .startsWith(QStringLiteral("Warning: When electing a retirement option with no income for the spouse")));
    }
    // The FERS plan offers both kinds of option.
    EXPECT_GT(withNone, 0);
    EXPECT_GT(withSome, 0);
}
