// The contribution sentence of a savings account for reports.
#include "engine/accounts/cash_act_contrib_description.h"

#include "core/clock.h"
#include "engine/accounts/savings_act.h"
#include "engine/contrib_change_event.h"
#include "engine/custom_contrib_config.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;
using RDM = TRetireActDepMethod;

namespace {
struct DescribedSaver {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TSavingsActs acts{&mgr};
    DescribedSaver()
    {
        client.SetDOB(EncodeDate(1970, 1, 15));
        client.SetPayPerYear(12);
        client.SetRetireAgeInt(65);
    }
    TSavingsAct& add(RDM aMethod, double aValue, int aPerYear = 12)
    {
        return acts.AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, TRetirePayoutMethod::rpmAsNeeded, 4, 5, aValue, Money(),
                               aPerYear, aMethod, 0, QStringLiteral("Savings"), 0, acts.Count() + 1);
    }
    static QString describe(TSavingsAct& a)
    {
        QString text;
        DescribeCashActContrib(&a, text);
        return text;
    }
};
} // namespace

TEST(ContribDescription, SentencesOfTheDepositSettings)
{
    DescribedSaver s;
    EXPECT_EQ(s.describe(s.add(RDM::radmPercentOfPay, 6)), QStringLiteral("Contributes 6% of gross pay."));
    EXPECT_EQ(s.describe(s.add(RDM::radmPercentOfPay, 0)), QStringLiteral("No contributions are made."));
    EXPECT_EQ(s.describe(s.add(RDM::radmDollar, 150)), QStringLiteral("Contributes $150 per paycheck."));
    // Deposits on a schedule other than the owner's pay say how often.
    EXPECT_EQ(s.describe(s.add(RDM::radmDollar, 100, 26)), QStringLiteral("Contributes $100 twenty six times per year."));
    EXPECT_EQ(s.describe(s.add(RDM::radmDollar, 100, 1)), QStringLiteral("Contributes $100 once per year."));
    EXPECT_EQ(s.describe(s.add(RDM::radmMaximum, 0)), QStringLiteral("Contributes the maximum allowable contribution."));

    TSavingsAct& inc = s.add(RDM::radmPercentOfPay, 6);
    inc.DepositInc().SetMethod(TSavingsActDepIncMethod::sadimIncContribValue);
    inc.DepositInc().SetIncPercent(1);
    inc.DepositInc().SetIncLimitMethod(TSavingsActIncLimiitMethod::saditYears);
    inc.DepositInc().SetIncYears(3);
    EXPECT_EQ(s.describe(inc),
              QStringLiteral("Contributes 6% of gross pay and increases the value of the contribution by 1% with the next 3 raises."));
    inc.DepositInc().SetHasMaxContrib(true);
    inc.DepositInc().SetMaxContrib(10);
    EXPECT_EQ(s.describe(inc),
              QStringLiteral("Contributes 6% of gross pay and increases the value of the contribution by 1% with the next 3 "
                             "raises. The contribution will not exceed 10%."));
}

TEST(ContribDescription, ScheduledChange)
{
    DescribedSaver s;
    TSavingsAct& a = s.add(RDM::radmPercentOfPay, 6);
    a.DepositInc().SetMethod(TSavingsActDepIncMethod::sadimCustomize);
    a.CustomContribChanges().SetChangeMethodID(qarn::plans::ccetYears);
    TContribChangeEvent& e = a.CustomContribChanges().Events().Add();
    e.SetYears(1);
    e.SetContribMethod(RDM::radmPercentOfPay);
    e.SetPercentContrib(8);
    EXPECT_EQ(s.describe(a).toStdString(), "Contributes 6% of gross pay, and in a year increase the contributions to 8% of pay.");
    e.SetYears(2);
    e.SetPercentContrib(4);
    EXPECT_EQ(s.describe(a).toStdString(), "Contributes 6% of gross pay, and in 2 years decrease the contributions to 4% of pay.");
}

TEST(ContribDescription, AccountsWithoutContributionsHaveNoText)
{
    QString text = QStringLiteral("stale");
    DescribeCashActContrib(nullptr, text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(TimesPerYearText(3), QStringLiteral("three times"));
    EXPECT_EQ(TimesPerYearText(100), QStringLiteral("one hundred times"));
    EXPECT_EQ(TimesPerYearText(52), QStringLiteral("fifty two times"));
}
