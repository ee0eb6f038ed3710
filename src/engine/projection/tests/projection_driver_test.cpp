// The driver of one household: lazy results, household dates, a closed-form exhaustion check and
// a run that cannot finish.
#include "core/date_helpers.h"
#include "core/errors.h"
#include "engine/needs/dollar_need_model.h"
#include "support/reference_household.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {
// A single client retiring at the end of March 2031 with a level need and one savings account.
struct SingleSaver {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireCalcs calcs{false};
    TSavingsAct* savings = nullptr;
    SingleSaver(double aBalance, double aPayoutROR, double aNeed)
    {
        SetUpPerson(calcs.Client(), EncodeDate(1966, 3, 10), EncodeDate(2000, 1, 1), 5000, 65, 3);
        savings = &calcs.SavingsActs().AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, TRetirePayoutMethod::rpmAsNeeded,
                                                  aPayoutROR, 0, 0, Dollars(aBalance), 12, TRetireActDepMethod::radmDollar, 0,
                                                  QStringLiteral("Savings"), 0, 1);
        TRetireSavingValues& v = calcs.RetireValues();
        v.IncomeModels().SetIncomeMethod(TRetireIncomeTaxNeutralMethod::ritnmDollar);
        v.IncomeModels().DollarModel().SetClientIncome(Dollars(aNeed));
    }
};

// Throws from its month request while told to.
class FailingAccount : public TRetireSideFundAct {
public:
    using TRetireSideFundAct::TRetireSideFundAct;
    QString Name() const override { return QStringLiteral("Failing"); }
    QString UniqueName() const override { return QStringLiteral("Failing"); }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratKnownIncome; }
    Money RequestFunds(TRetireMonthContext& c, double& t) override
    {
        if (fail)
            throw qarn::core::EQARNError(QStringLiteral("the account has no data"));
        return TRetireSideFundAct::RequestFunds(c, t);
    }
    bool fail = false;
};
} // namespace

TEST(ProjectionDriver, LevelNeedExhaustsTheAccountInTheAnnuityMonth)
{
    // Balance for 120.5 level monthly payments at 6% a year; the 121st payment is partial.
    const double r = std::pow(1.06, 1.0 / 12) - 1;
    const double need = 1000;
    const double balance = need * (1 - std::pow(1 + r, -120.5)) / r;
    SingleSaver h(balance, 6, need);
    TRetireSavingValues& v = h.calcs.RetireValues();
    TRetireValuesMonthlyMonies& months = v.MonthlyValues();
    ASSERT_GT(months.Count(), 130);
    EXPECT_EQ(months[0].Date(), EncodeDate(2031, 3, 31));
    EXPECT_EQ(months.Count(), h.calcs.RetireMonthCount());
    for (int i = 1; i <= 120; ++i)
        ASSERT_EQ(months[i].Shortfall(), Money()) << "month " << i;
    const Money partial = months[121].IncomeByAccount(h.savings, {}, {}, TRetireIncomeTaxType::rittAfterTax, false);
    EXPECT_GT(partial, Dollars(300));
    EXPECT_LT(partial, Dollars(700));
    EXPECT_EQ(months[122].Shortfall(), Dollars(need));
    EXPECT_EQ(months[122].BalanceByAccount(h.savings), Money());
    EXPECT_GT(v.RetireSavingsNeeded(), Money());
    EXPECT_EQ(months[0].NewSavingsBalance, v.RetireSavingsNeeded());
    // Without growth the account lasts exactly balance / need months.
    SingleSaver flat(60000, 0, need);
    TRetireValuesMonthlyMonies& m0 = flat.calcs.RetireValues().MonthlyValues();
    EXPECT_EQ(m0[60].Shortfall(), Money());
    EXPECT_EQ(m0[60].BalanceByAccount(flat.savings), Money());
    EXPECT_EQ(m0[61].Shortfall(), Dollars(need));
    // Shortfalls only in months 61 on: at 0% the additional savings needed is their plain sum.
    TRetireSavingValues& fv = flat.calcs.RetireValues();
    EXPECT_EQ(fv.RetireSavingsNeeded(), Dollars(need * (m0.Count() - 61)));
    EXPECT_EQ(fv.GetLumpSumSavingsNeeded(TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0), fv.RetireSavingsNeeded());
    EXPECT_EQ(fv.GetLumpSumSavingsNeeded(TRetireTaxSavingsMethod::rtsmPreTaxMoney, true, 0), Money::fromUnits(-1));
}

TEST(ProjectionDriver, ResultsAreLazyAndFollowTheirInputs)
{
    SingleSaver h(100000, 5, 2000);
    TRetireSavingValues& v = h.calcs.RetireValues();
    EXPECT_TRUE(v.Dirty());
    h.calcs.Calculate();
    EXPECT_TRUE(v.Dirty());
    const Money before = v.MonthlyValues()[5].GrossIncome();
    EXPECT_FALSE(v.Dirty());
    v.SetPreRetireROR(0.00005);
    v.SetInitialNeed(Dollars(0.005));
    EXPECT_FALSE(v.Dirty());
    h.savings->SetBalance(Dollars(200000));
    EXPECT_TRUE(v.Dirty());
    v.IncomeModels().DollarModel().SetClientIncome(Dollars(2500));
    EXPECT_TRUE(v.Dirty());
    EXPECT_EQ(v.MonthlyValues()[5].GrossIncome(), before + Dollars(500));
    EXPECT_EQ(h.calcs.RetireStartDate(), h.calcs.Client().RetireDate());
    EXPECT_EQ(h.calcs.BothRetiredDate(), h.calcs.Client().RetireDate());
    EXPECT_EQ(h.calcs.RetireEndDate(), h.calcs.Client().RetireLifeExpectDate());
    EXPECT_EQ(h.calcs.RetireMonthCount(), h.calcs.Client().MonthsRetired() + 1);
    EXPECT_FALSE(h.calcs.OtherAccountNameAcceptable(QStringLiteral("shortFALL")));
    EXPECT_FALSE(h.calcs.OtherAccountNameAcceptable(QStringLiteral("SAVINGS")));
    EXPECT_TRUE(h.calcs.OtherAccountNameAcceptable(QStringLiteral("Travel fund")));
    TRetireAccounts acts;
    v.GetAccounts(acts, true);
    EXPECT_EQ(acts.Items(0), &v.SideFundAct());
    // The plan funds part of its need; the search leaves the need level as it found it.
    const double funded = v.GetPercentOfIncomeFunded(1);
    EXPECT_GT(funded, 10.0);
    EXPECT_LT(funded, 100.0);
    EXPECT_DOUBLE_EQ(v.IncomeModels().DollarModel().PercentOffset(), 0);
    EXPECT_FALSE(v.Dirty());
    v.IncomeModels().DollarModel().SetPercentOffset(funded - 100 - 0.1);
    EXPECT_EQ(v.RetireSavingsNeeded(), Money());
    v.IncomeModels().DollarModel().SetPercentOffset(funded - 100 + 0.2);
    EXPECT_GT(v.RetireSavingsNeeded(), Money());
}

TEST(ProjectionDriver, ARunThatCannotFinishKeepsThePreviousResults)
{
    SingleSaver h(100000, 5, 2000);
    FailingAccount failing(&h.calcs.ActMgr());
    h.calcs.Client().Accounts().AddIfAbsent(&failing);
    TRetireSavingValues& v = h.calcs.RetireValues();
    const int count = v.MonthlyValues().Count();
    const Money income = v.MonthlyValues()[3].GrossIncome();
    failing.fail = true;
    h.calcs.Invalidate();
    TRetireValuesMonthlyMonies& after = v.MonthlyValues();
    EXPECT_EQ(after.Count(), count);
    EXPECT_EQ(after[3].GrossIncome(), income);
    EXPECT_TRUE(v.Dirty());
    EXPECT_FALSE(h.calcs.ActMgr().Calculating());
    TRetireActMsgs msgs;
    h.calcs.GetMessages(msgs);
    ASSERT_GE(msgs.Count(), 1);
    EXPECT_TRUE(msgs.Items(msgs.Count() - 1).Msg.contains(QStringLiteral("the account has no data")));
    failing.fail = false;
    EXPECT_EQ(v.MonthlyValues().Count(), count);
    EXPECT_FALSE(v.Dirty());
    EXPECT_EQ(v.CalcMessages().Count(), 0);
    h.calcs.Client().Accounts().Extract(&failing);
}

// A projection and each funding solve read the clock once (not at every deposit date and
// probe), and the results are those on the fixed reference day.
TEST(ProjectionDriver, AProjectionAndEachSolveReadTheClockOnce)
{
    ReferenceHousehold fixed;
    const Money gross = fixed.values().MonthlyValues()[1].GrossIncome();
    const double funded = fixed.values().GetPercentOfIncomeFunded(2);
    qarn::core::DateTime fixedClient, fixedSpouse;
    fixed.values().FullyFundedRetireDate(fixedClient, fixedSpouse);

    ReferenceHousehold h;
    qarn::testsupport::CountedClock clock;
    // An edit recalculates what it touches (a read each); the counts start after it.
    const auto edit = [&] {
        h.calcs->Invalidate();
        clock.restart();
    };
    edit();
    EXPECT_EQ(h.values().MonthlyValues()[1].GrossIncome(), gross);
    EXPECT_EQ(clock.count(), 1);
    edit();
    EXPECT_EQ(h.values().GetPercentOfIncomeFunded(2), funded);
    EXPECT_EQ(clock.count(), 1);
    edit();
    qarn::core::DateTime client, spouse;
    h.values().FullyFundedRetireDate(client, spouse);
    EXPECT_EQ(client, fixedClient);
    EXPECT_EQ(spouse, fixedSpouse);
    EXPECT_EQ(clock.count(), 1);
}

// Once the calendar has passed a retirement (the date is then this month's end), finding the
// earliest fully funded retirement tries other dates and puts back the retirement age and month
// the adviser chose, not that month's end: a later print read the client as retiring at today's age.
TEST(ProjectionDriver, FindingTheFundedRetirementKeepsARetirementThatHasPassed)
{
    ReferenceHousehold h;
    TRetirePerson& client = h.calcs->Client();
    client.SetPayrollIncome(Dollars(30000)); // a need the household's incomes leave short: the probe tries later dates
    const int age = client.RetireAgeInt(), month = client.RetireMonth();
    qarn::core::Clock::setFixed(qarn::core::EncodeDate(2040, 6, 15)); // the client retired at 62 in 2038
    client.SetRetireMonth(month % 12 + 1);                            // the dates are worked out again for the new day
    client.SetRetireMonth(month);
    ASSERT_EQ(client.RetireDate(), qarn::core::EncodeDate(2040, 6, 30));
    const Money ssStart = client.SocialSecurity().InitialValue();
    qarn::core::DateTime c, s;
    h.values().FullyFundedRetireDate(c, s);
    EXPECT_GT(c, client.RetireDate()) << "funded later";
    EXPECT_EQ(client.RetireAgeInt(), age);
    EXPECT_EQ(client.RetireMonth(), month);
    EXPECT_EQ(client.RetireDate(), qarn::core::EncodeDate(2040, 6, 30));
    EXPECT_EQ(client.SocialSecurity().InitialValue(), ssStart);
}
