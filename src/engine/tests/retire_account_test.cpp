// The abstract projection account: lifecycle, names, tax-transfer window, balances, start dates,
// the month context and the amortized payment.
#include "engine/retire_account.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/finance_functions.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "support/engine_test_values.h"
#include "support/test_accounts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::M;
using test::Today;
using test::TTestAccount;

namespace {

struct AccountHousehold {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TRetirePersonBase spouse{&mgr, TClientSpouse::csSpouse};
    AccountHousehold()
    {
        client.SetDOB(EncodeDate(1960, 3, 15));
        client.SetRetireAgeInt(67);
        client.SetRetireMonth(3);
        spouse.SetDOB(EncodeDate(1962, 8, 1));
        spouse.SetRetireAgeInt(65);
        spouse.SetRetireMonth(8);
    }
    void link()
    {
        client.SetSpouse(&spouse);
        spouse.SetSpouse(&client);
    }
};
} // namespace

TEST(RetireAccount, NewAccountIsDirtyRegisteredAndListedOnce)
{
    AccountHousehold h;
    TTestAccount a(&h.mgr, &h.spouse);
    EXPECT_TRUE(a.Dirty());
    EXPECT_EQ(a.ActID(), -1);
    EXPECT_TRUE(h.mgr.IsValidAct(&a));
    EXPECT_EQ(h.spouse.Accounts().Count(), 1);
    a.SetActID(3);
    EXPECT_EQ(a.InternalName(), QStringLiteral("TSavingsAct_3S"));
    EXPECT_EQ(a.GetOwnerSuffix(), QString());
    h.link();
    EXPECT_EQ(a.GetOwnerSuffix(), QStringLiteral(" (Spouse)"));
    TTestAccount orphan(&h.mgr, nullptr);
    orphan.SetActID(3);
    EXPECT_EQ(orphan.InternalName(), QStringLiteral("TSavingsAct_3"));
    EXPECT_EQ(orphan.ContribLimitClassName(), QStringLiteral("None"));
    EXPECT_THROW(orphan.DepositExcessFunds(EncodeDate(2030, 1, 31), M(1)), qarn::core::EQARNError);
    try {
        orphan.DepositExcessFunds(EncodeDate(2030, 1, 31), M(1));
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("TSavingsAct does not support depositing excess funds. Unable to process request."));
    }
}

TEST(RetireAccount, ChangesReachTheOwnerAndReadsRecalculateOnce)
{
    AccountHousehold h;
    TTestAccount a(&h.mgr, &h.client);
    int ownerHeard = 0;
    h.client.OnAccountChanged = [&](TRetirePersonBase&) { ++ownerHeard; };
    a.MonthlyValues().AddMonth(1, 0, M(5), 67, EncodeDate(2027, 3, 31));
    a.SetTaxTransferDollar(M(1000));
    a.SetTaxTransferDollar(M(1000.005)); // within a cent: no change
    a.SetTaxTransferTargetInternalName(QStringLiteral("X_1"));
    a.SetTaxTransferTargetInternalName(QStringLiteral("x_1"));
    EXPECT_EQ(ownerHeard, 2);
    EXPECT_EQ(a.MonthlyValues().Count(), 0);
    EXPECT_EQ(a.DistStartDate(), h.client.RetireDate());
    a.DistStartDate();
    a.RetireDate();
    EXPECT_EQ(a.calculateCount, 1);
    h.client.SetRetireMonth(9); // a person's change reaches its accounts
    EXPECT_TRUE(a.Dirty());
    EXPECT_EQ(a.RetireDate(), EncodeDate(2027, 9, 30));
    EXPECT_EQ(a.calculateCount, 2);
}

TEST(RetireAccount, TaxTransferWindowCoversWholeYearsOfMonthEnds)
{
    AccountHousehold h;
    TTestAccount a(&h.mgr, &h.client);
    a.Calculate();
    EXPECT_EQ(a.TaxTransferStartDate(), DateTime(-1.0));
    a.SetHasTaxTransfer(true);
    a.SetTaxTransferStartAge(62);
    a.SetTaxTransferYears(1);
    a.TaxTransferDisabled = true;
    a.Calculate();
    EXPECT_EQ(a.TaxTransferStartDate(), EncodeDate(2022, 3, 31));
    EXPECT_EQ(a.TaxTransferEndDate(), EncodeDate(2023, 2, 28));
    EXPECT_FALSE(a.TaxTransferDisabled);
    a.SetTaxTransferYears(0);
    a.Calculate();
    EXPECT_EQ(a.TaxTransferEndDate(), EncodeDate(2022, 3, 31));
}

TEST(RetireAccount, AssignCopiesBaseFieldsAndLetsTheSourcePush)
{
    AccountHousehold h;
    TTestAccount src(&h.mgr, &h.client), dst(&h.mgr, nullptr);
    src.SetActID(7);
    src.SetName(QStringLiteral("IRA"));
    src.Tag = 5;
    src.SetTaxTransferBracket(22);
    src.Notations().Add(1, QStringLiteral("note"));
    src.Errors().Add(TRetireMsgType::rmtInfo, TRetireMessageOccurs::rmoNA, "IRA", "x");
    src.unique = QStringLiteral("u7");
    dst.Assign(src);
    EXPECT_EQ(dst.ActID(), 7);
    EXPECT_EQ(dst.Name(), QStringLiteral("IRA"));
    EXPECT_EQ(dst.Tag, 0);
    EXPECT_EQ(dst.TaxTransferBracket(), 22);
    EXPECT_EQ(dst.Notations().Count(), 1);
    EXPECT_EQ(dst.Errors().Count(), 1);
    EXPECT_EQ(dst.unique, QStringLiteral("u7"));
    EXPECT_EQ(dst.Person(), nullptr);
}

TEST(RetireAccount, BalanceAtDatePrefersTheAskedSource)
{
    AccountHousehold h;
    TTestAccount a(&h.mgr, &h.client);
    a.PreRetireValues().ItemizedValues().Add(EncodeDate(2026, 7, 1), M(100));
    a.PreRetireValues().ItemizedValues().Add(EncodeDate(2027, 3, 31), M(200));
    a.MonthlyValues().AddMonth(1, 0, M(300), 67, EncodeDate(2027, 3, 31));
    EXPECT_EQ(a.GetBalanceAtDate(true, EncodeDate(2026, 1, 1)), Money());
    EXPECT_EQ(a.GetBalanceAtDate(true, EncodeDate(2027, 3, 31)), M(300));
    EXPECT_EQ(a.GetBalanceAtDate(false, EncodeDate(2027, 3, 31)), M(200));
    EXPECT_EQ(a.GetBalanceAtDate(true, EncodeDate(2026, 7, 1)), M(100));
}

TEST(RetireAccount, DistributionStartDates)
{
    AccountHousehold h; // client retires 31 March 2027
    TTestAccount a(&h.mgr, &h.client);
    struct Case {
        TSavingsDistStartMethods method;
        double value;
        DateTime expected;
    } cases[] = {
        {TSavingsDistStartMethods::sdsmDate, EncodeDate(2030, 5, 10).serial() + 0.7, EncodeDate(2030, 5, 31)},
        {TSavingsDistStartMethods::sdsmDate, EncodeDate(2020, 1, 1).serial(), EncodeDate(2027, 3, 31)}, // never before retirement
        {TSavingsDistStartMethods::sdsmOwnersAge, 70, EncodeDate(2030, 3, 31)},
        {TSavingsDistStartMethods::sdsmYearsAfterRetirement, 2, EncodeDate(2029, 3, 31)},
        {TSavingsDistStartMethods::sdsm59Half, 0, EncodeDate(2027, 3, 31)},
        {TSavingsDistStartMethods::sdsmAtRetirement, 0, EncodeDate(2027, 3, 31)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.DateForDistStartMethod(c.method, c.value), c.expected) << static_cast<int>(c.method);
    TTestAccount s(&h.mgr, &h.spouse); // born August: 59 1/2 in the year of 60
    h.spouse.SetRetireAgeInt(50);      // retirement clamps to the current month end
    EXPECT_EQ(s.DateForDistStartMethod(TSavingsDistStartMethods::sdsm59Half, 0), EncodeDate(2026, 6, 30));
    // "59 1/2" starts at the first month end on or after the day 59 1/2 is reached, six calendar
    // months after the 59th birthday, from which withdrawals bear no additional tax (IRC
    // 72(t)(2)(A)(i)); it was 31 January of that year, before 59 1/2.
    const struct {
        DateTime dob, expected;
    } halves[] = {
        {EncodeDate(1967, 3, 10), EncodeDate(2026, 9, 30)}, // 59 1/2 on 10 September 2026
        {EncodeDate(1967, 8, 31), EncodeDate(2027, 2, 28)}, // on 28 February 2027, a month end
        {EncodeDate(1967, 9, 1), EncodeDate(2027, 3, 31)},  // on 1 March 2027: not in February
    };
    for (const auto& c : halves) {
        h.spouse.SetDOB(c.dob);
        h.spouse.SetRetireAgeInt(50);
        EXPECT_EQ(s.DateForDistStartMethod(TSavingsDistStartMethods::sdsm59Half, 0), c.expected)
            << qarn::core::DateToInvariantString(c.dob).toStdString();
    }
}

TEST(RetireAccount, MonthContextLivingStatusAndRMDOwner)
{
    AccountHousehold h;
    h.link();
    h.client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    h.client.SetRetireLifeExpectAgeData(80); // dies March 2040
    h.spouse.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    h.spouse.SetRetireLifeExpectAgeData(95);
    TRetireMonthContext c;
    c.Person = &h.client;
    c.Init(EncodeDate(2035, 12, 31), EncodeDate(2035, 11, 30));
    EXPECT_EQ(c.LivingStatus, 0);
    EXPECT_EQ(c.Days, 31);
    EXPECT_EQ(c.RetireStatus, 3);
    EXPECT_TRUE(c.RMDRequired); // 75 at the end of 2035
    EXPECT_NEAR(c.EOYAge, 75.7917, 1e-4);
    c.Init(EncodeDate(2041, 1, 31), EncodeDate(2040, 12, 31));
    EXPECT_EQ(c.LivingStatus, 2);
    EXPECT_TRUE(c.RMDFromOther);
    EXPECT_EQ(c.RMDBirthYear, 1962);
    EXPECT_NEAR(c.RMDAge, c.OtherEOYAge, 1e-12);
    EXPECT_TRUE(c.LeapYear == false);
    c.Person = &h.spouse;
    c.Init(EncodeDate(2041, 1, 31), EncodeDate(2040, 12, 31));
    EXPECT_EQ(c.LivingStatus, 1);
    EXPECT_TRUE(c.RMDRequired); // 79 at the end of 2041; born 1962, so the start age is 75
}

// The search finds the smallest whole-cent payment that empties the account over every payout
// month, through the month of the life-expectancy date; the level payment of the annuity formula
// (monthly compounding of the same daily growth) lies within a dollar or two of it.
TEST(RetireAccount, AmortizedPaymentAgreesWithTheAnnuityFormula)
{
    AccountHousehold h;
    h.client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    h.client.SetRetireLifeExpectAgeData(87); // 20 years of month ends
    TTestAccount a(&h.mgr, &h.client);
    const DateTime start = h.client.RetireDate();
    struct Case {
        double ror;
        double balance;
    } cases[] = {{5, 200000}, {0.5, 50000}, {8, 1000000}};
    for (const Case& c : cases) {
        const Money pay = a.CalcAmortizedPayment(false, start, 0, Money(), c.ror, M(c.balance));
        const long double monthly = std::pow(1.0L + c.ror / 100.0L, 1.0L / 12.0L) - 1.0L;
        const int n = static_cast<int>(a.PayoutMonthEnds(start).size());
        EXPECT_EQ(a.PayoutMonthEnds(start).back(), qarn::core::LastDayOfMonth(h.client.RetireLifeExpectDate()));
        const long double formula = qarn::core::AnnuityPayment(c.balance, monthly, n);
        EXPECT_NEAR(pay.toDouble(), static_cast<double>(formula), 2.0 + c.balance * 1e-5) << c.ror;
    }
    EXPECT_EQ(a.CalcAmortizedPayment(false, start, 0, Money(), 5, M(1)), Money());
    EXPECT_EQ(a.CalcAmortizedPayment(false, start, 0, M(5000), 0, M(5000)), Money());
    // Growing payments start lower than level ones.
    h.mgr.Settings().SetRetireCOLA(3);
    EXPECT_LT(a.CalcAmortizedPayment(true, start, 0, Money(), 5, M(200000)),
              a.CalcAmortizedPayment(false, start, 0, Money(), 5, M(200000)));
}
