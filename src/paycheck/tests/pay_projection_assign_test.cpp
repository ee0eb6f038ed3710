// A paycheck written into the projected person: pay and additional pay, the primary and 457
// accounts with their Roth sides set directly or as scheduled changes, the planned later change
// with its yearly increase, and the 457 account dropped when the employer offers none.
#include "paycheck/pay_projection_assign.h"

#include "core/date_helpers.h"
#include "engine/pension/dc_account.h"
#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "paycheck/pay_projection_base.h"
#include "support/paycheck_fixtures.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using IT = TPaycheckIllustrationType;
using RDM = qarn::plans::TRetireActDepMethod;
using IncM = qarn::plans::TSavingsActDepIncMethod;
using qarn::core::Money;
using qarn::core::TEEContribMethod;
using qarn::engine::TDCAccount;

namespace {

struct PayProjAssignTest : SinglePaycheckTest {
    std::unique_ptr<qarn::engine::TRetireCalcs> calcs = std::make_unique<qarn::engine::TRetireCalcs>(true);
    qarn::engine::TRetirePerson& client = calcs->Client();
    TDCAccount* tsa = nullptr;
    TDCAccount* four57 = nullptr;

    void SetUp() override
    {
        SinglePaycheckTest::SetUp();
        client.SetDOB(qarn::core::EncodeDate(1980, 6, 1));
        client.SetDOE(qarn::core::EncodeDate(2010, 1, 1));
        client.SetRetireAgeInt(62);
        client.SetRetireMonth(6);
        client.SetPlanID(428);
        tsa = client.DCAct();
        four57 = dynamic_cast<TDCAccount*>(client.AddPlanAccount(426));
        p.SetIncome(Dollars(3000));
        p.SetTSAPercent(6);
        p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
        p.SetRothTSADollar(Dollars(50));
        p.SetFour57ContribConfig(TPayContribConfig::pccDollar);
        p.SetFour57Dollar(Dollars(100));
        p.SetProfitSharingClassTSA(QStringLiteral("Faculty"));
        p.SetProfitSharingClass457(QStringLiteral("Staff"));
    }
    TPayActContribChange& change(TPaycheckRetireAct aAct) { return p.ContribChanges().GetChanges(aAct); }
};

} // namespace

TEST_F(PayProjAssignTest, PayAndAdditionalPayByTheEmployersSchedule)
{
    p.SetAddIncome(Dollars(200));
    struct Case {
        const char* schedule;
        bool countsForPlans;
        double payroll, additional;
        int checks;
    } cases[] = {
        {"", true, 3200, 0, 0},        // on every paycheck: part of the pay
        {"TFTF", true, 3000, 200, 24}, // on some: paid apart on those checks
        {"", false, 3000, 0, 0},       // not counted for the plans
    };
    for (const Case& c : cases) {
        er->SetScheduleAddIncome(QString::fromLatin1(c.schedule));
        er->SetAddIncomeSubjectToRetCont(c.countsForPlans);
        payproj::AssignPaycheckToClient(IT::pitCurrent, false, p, client);
        EXPECT_EQ(client.PayrollIncome(), Dollars(c.payroll)) << c.schedule;
        EXPECT_EQ(client.AddIncome(), Dollars(c.additional)) << c.schedule;
        EXPECT_EQ(client.AddIncomeChecks().Count(), c.checks) << c.schedule;
        EXPECT_EQ(client.PayPerYear(), 26);
    }
    EXPECT_EQ(client.AddIncomeChecks().Count(), 0);
}

TEST_F(PayProjAssignTest, ValuesSetOnTheAccounts)
{
    ASSERT_TRUE(tsa && four57);
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, p, client);
    EXPECT_EQ(tsa->ContribMethod(), RDM::radmPercentOfPay);
    EXPECT_DOUBLE_EQ(tsa->ContribValue(), 6);
    EXPECT_EQ(tsa->RothAct().ContribMethod(), RDM::radmDollar);
    EXPECT_EQ(tsa->RothAct().ElectiveDollar(), Dollars(50));
    EXPECT_EQ(four57->ContribMethod(), RDM::radmDollar);
    EXPECT_DOUBLE_EQ(four57->ContribValue(), 100);
    EXPECT_EQ(tsa->ProfitSharingClass(), "Faculty");
    EXPECT_EQ(four57->ProfitSharingClass(), "Staff");
    EXPECT_DOUBLE_EQ(tsa->PreTaxPercentOfMax(), payproj::GetPreTaxPercentOfMax(p));
    EXPECT_EQ(tsa->CustomContribChanges().Events().Count(), 0);
    EXPECT_EQ(tsa->IncInfo().Method(), IncM::sadimNone);

    // Quick Max projects the primary plan and its Roth side at the maximum, not the 457.
    payproj::AssignPaycheckToClient(IT::pitMaximum, false, p, client);
    EXPECT_EQ(tsa->ContribMethod(), RDM::radmMaximum);
    EXPECT_EQ(tsa->RothAct().ContribMethod(), RDM::radmMaximum);
    EXPECT_EQ(four57->ContribMethod(), RDM::radmDollar);
}

TEST_F(PayProjAssignTest, QuickMaxAsScheduledChangesByTheRothOption)
{
    using O = TPaycheckQuickMaxIncContrb;
    struct Case {
        O option;
        RDM preTax, roth;
    } cases[] = {
        {O::pqmiccPreTax, RDM::radmMaximum, RDM::radmDollar},
        {O::pqmiccEvenInc, RDM::radmMaximum, RDM::radmMaximum},
        {O::pqmiccRothOnly, RDM::radmPercentOfPay, RDM::radmMaximum},
        {O::pqmiccProportional, RDM::radmMaximum, RDM::radmMaximum},
    };
    for (const Case& c : cases) {
        p.SetMaxTSAIncOption(c.option);
        payproj::AssignPaycheckToClient(IT::pitMaximum, true, p, client);
        for (auto* changes : {&tsa->CustomContribChanges(), &tsa->RothAct().CustomContribChanges()}) {
            ASSERT_EQ(changes->Events().Count(), 1);
            EXPECT_EQ(changes->ChangeEventType(), qarn::plans::ccetYears);
            EXPECT_TRUE(changes->Events().Items(0).AlwaysFirst());
            EXPECT_EQ(changes->Events().Items(0).Date(), qarn::core::EncodeDate(2026, 3, 2));
        }
        EXPECT_EQ(tsa->IncInfo().Method(), IncM::sadimCustomize);
        EXPECT_EQ(tsa->RothAct().IncInfo().Method(), IncM::sadimCustomize);
        EXPECT_EQ(tsa->CustomContribChanges().Events().Items(0).ContribMethod(), c.preTax) << static_cast<int>(c.option);
        EXPECT_EQ(tsa->RothAct().CustomContribChanges().Events().Items(0).ContribMethod(), c.roth) << static_cast<int>(c.option);
    }
    EXPECT_EQ(four57->CustomContribChanges().Events().Items(0).ContribMethod(), RDM::radmDollar);
    EXPECT_DOUBLE_EQ(four57->CustomContribChanges().Events().Items(0).ContribValue(), 100);
}

TEST_F(PayProjAssignTest, PlannedChangeWithItsYearlyIncrease)
{
    TPayActContribChange& c = change(TPaycheckRetireAct::praTSAPreTax);
    c.SetChangeContrib(true);
    c.SetChangeContribYears(2);
    c.SetFutureContribMethod(RDM::radmPercentOfPay);
    c.SetFutureContribPercent(10);
    c.SetIncContribMethod(IncM::sadimIncContribValue);
    c.SetIncPercent(1);
    c.SetIncLimitYears(3);
    c.SetIncLimitMaxIncPercent(4);
    c.SetHasMaxContrib(true);
    c.SetMaxContribPercent(15);

    // Set on the account: the paycheck's value now, the change as the one scheduled event.
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, p, client);
    ASSERT_EQ(tsa->CustomContribChanges().Events().Count(), 1);
    const qarn::engine::TContribChangeEvent& later = tsa->CustomContribChanges().Events().Items(0);
    EXPECT_DOUBLE_EQ(tsa->ContribValue(), 6);
    EXPECT_EQ(later.Date(), qarn::core::EncodeDate(2028, 3, 2));
    EXPECT_DOUBLE_EQ(later.PercentContrib(), 10);
    EXPECT_EQ(later.IncInfo().Method(), IncM::sadimIncContribValue);
    EXPECT_DOUBLE_EQ(later.IncInfo().IncPercent(), 1);
    EXPECT_EQ(later.IncInfo().IncYears(), 3);
    EXPECT_DOUBLE_EQ(later.IncInfo().MaxIncValue(), 4);
    EXPECT_DOUBLE_EQ(later.IncInfo().MaxContrib(), 15);
    EXPECT_EQ(tsa->IncInfo().Method(), IncM::sadimCustomize);
    // The Roth side had no change: its increase stays off.
    EXPECT_EQ(tsa->RothAct().CustomContribChanges().Events().Count(), 0);
    EXPECT_EQ(tsa->RothAct().IncInfo().Method(), IncM::sadimNone);

    // As events: the paycheck's value first, the change after it.
    payproj::AssignPaycheckToClient(IT::pitProposed1, true, p, client);
    const qarn::engine::TContribChangeEvents& events = tsa->CustomContribChanges().Events();
    ASSERT_EQ(events.Count(), 2);
    EXPECT_DOUBLE_EQ(events.Items(0).PercentContrib(), 6);
    EXPECT_DOUBLE_EQ(events.Items(1).PercentContrib(), 10);

    // The current paycheck has no planned changes; reassigning leaves none behind.
    payproj::AssignPaycheckToClient(IT::pitCurrent, false, p, client);
    EXPECT_EQ(tsa->CustomContribChanges().Events().Count(), 0);
    EXPECT_EQ(tsa->IncInfo().Method(), IncM::sadimNone);
}

TEST_F(PayProjAssignTest, ThePlannedChangeRaisesTheProjectedDeposits)
{
    TPayActContribChange& c = change(TPaycheckRetireAct::praTSAPreTax);
    c.SetChangeContrib(true);
    c.SetChangeContribYears(2);
    c.SetFutureContribMethod(RDM::radmPercentOfPay);
    c.SetFutureContribPercent(12);
    client.SetRaises(0);
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, p, client);
    ASSERT_GT(calcs->RetireValues().MonthlyValues().Count(), 0);
    const auto& rows = tsa->PreRetireValues().ItemizedValues();
    Money in2027, in2029;
    for (int i = 1; i < rows.Count(); ++i) {
        const int year = qarn::core::YearOf(rows.Items(i).Date());
        if (year == 2027)
            in2027 += rows.Items(i).EEContrib();
        if (year == 2029)
            in2029 += rows.Items(i).EEContrib();
    }
    ASSERT_GT(in2027, Money());
    // 6 % of pay before the change, 12 % after it, on the same pay.
    EXPECT_NEAR(in2029.toDouble() / in2027.toDouble(), 2.0, 0.01);
}

TEST_F(PayProjAssignTest, No457PlanDropsThe457Account)
{
    ASSERT_EQ(client.PlanAccountCount(), 1);
    er->HiddenFields().SetHide457(true);
    p.EmployerChanged();
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, p, client);
    EXPECT_EQ(client.PlanAccountCount(), 0);
    EXPECT_EQ(payproj::Get457Account(client), nullptr);
    EXPECT_DOUBLE_EQ(tsa->ContribValue(), 6);
    EXPECT_GT(calcs->RetireValues().MonthlyValues().Count(), 0);
}
