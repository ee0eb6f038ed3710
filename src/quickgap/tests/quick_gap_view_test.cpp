// Which person rows show with which captions, the date-of-employment checks, and the copy of the
// inputs into a projection person with a real defined-benefit and defined-contribution plan.
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "plans/pension_plan.h"
#include "quickgap/qg_person_assign.h"
#include "quickgap/qg_person_view.h"
#include "settings/register_settings_classes.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;
using plans::TPensionPlanType;
using M = TRetireActDepMethod;

TQGPlanFacts dcFacts(bool aRoth)
{
    TQGPlanFacts f;
    f.Type = TPensionPlanType::pptDC;
    f.Elective = true;
    f.HasRoth = aRoth;
    f.AcceptsDateYOS = true;
    return f;
}

TEST(QuickGapPersonView, RowsAndCaptionsFollowTheInputs)
{
    TQGViewSettings s;
    TQGPersonInputs p;
    TQGPlanFacts none;
    p.PaychecksPerYear = 26;
    EXPECT_EQ(PersonViewFor(p, none, s).PaycheckIncomeCaption, QStringLiteral("Gross Income per Paycheck"));
    p.PaychecksPerYear = 12;
    EXPECT_EQ(PersonViewFor(p, none, s).PaycheckIncomeCaption, QStringLiteral("Current Monthly Gross Income"));

    using SS = TSocialSecurityStartMethod;
    using SV = TSocialSecurityValueMethod;
    const struct {
        SS start;
        SV value;
        bool group, models, age, present, future, specific;
    } ss[] = {
        {SS::sssmNone, SV::ssvmFRAToday, false, false, false, false, false, false},
        {SS::sssmScenario, SV::ssvmFRAToday, false, true, false, false, false, false},
        {SS::sssmManualAge, SV::ssvmCalculate, true, false, true, false, false, false},
        {SS::sssmRetireAge, SV::ssvmFRAToday, true, false, false, true, false, false},
        {SS::sssmNoPenalty, SV::ssvmFRAValueFuture, true, false, false, false, true, false},
        {SS::sssmRetireAge, SV::ssvmSpecificValue, true, false, false, false, false, true},
    };
    for (const auto& c : ss) {
        p.SSStartMethod = c.start;
        p.SSOptions.ValueMethod = c.value;
        const TQGPersonView v = PersonViewFor(p, none, s);
        const int at = static_cast<int>(&c - ss);
        EXPECT_EQ(v.SSValueGroup, c.group) << at;
        EXPECT_EQ(v.SSModels, c.models) << at;
        EXPECT_EQ(v.SSStartAge, c.age) << at;
        EXPECT_EQ(v.SSFRAValuePresent, c.present) << at;
        EXPECT_EQ(v.SSFRAValueFRA, c.future) << at;
        EXPECT_EQ(v.SSSpecificValue, c.specific) << at;
    }
    using LE = TLifeExpectMethod;
    for (LE m : {LE::lemIRSTables, LE::lemIRSTablesPlusYears, LE::lemAge, LE::lemPercentile}) {
        p.LifeExpectMethod = m;
        const TQGPersonView v = PersonViewFor(p, none, s);
        EXPECT_EQ(v.LifeExpectAddYears, m == LE::lemIRSTablesPlusYears);
        EXPECT_EQ(v.LifeExpectAge, m == LE::lemAge);
        EXPECT_EQ(v.LifeExpectProb, m == LE::lemPercentile);
    }
    EXPECT_FALSE(PersonViewFor(p, none, s).PayoutGroup) << "no plan, no distributions";
}

TEST(QuickGapPersonView, DefinedContributionCaptionsAndRows)
{
    TQGViewSettings s;
    TQGPersonInputs p;
    TQGPersonView v = PersonViewFor(p, dcFacts(false), s);
    EXPECT_EQ(v.PreTaxBalanceCaption, QStringLiteral("Pre-Tax Account Balance"));
    EXPECT_EQ(v.PreTaxElectiveCaption, QStringLiteral("Pre-Tax Elective Contribution"));
    EXPECT_TRUE(v.PreTaxPercent);
    EXPECT_FALSE(v.RothGroup);
    EXPECT_FALSE(v.DOE) << "a plan that needs no date of employment";
    p.PreTax.ChangeFutureContrib = true;
    p.PreTax.NewContribMethod = M::radmDollar;
    v = PersonViewFor(p, dcFacts(false), s);
    EXPECT_EQ(v.PreTaxElectiveCaption, QStringLiteral("Current Pre-Tax Elective Contribution"));
    EXPECT_TRUE(v.PreTaxYearsBeforeChange);
    EXPECT_TRUE(v.NewPreTaxDollar);
    EXPECT_FALSE(v.NewPreTaxPercent);
    // With a Roth account and a planned change both groups drop the prefixes.
    v = PersonViewFor(p, dcFacts(true), s);
    EXPECT_EQ(v.PreTaxBalanceCaption, QStringLiteral("Account Balance"));
    EXPECT_EQ(v.RothBalanceCaption, QStringLiteral("Account Balance"));
    EXPECT_EQ(v.RothElectiveCaption, QStringLiteral("Roth Contribution"));
    EXPECT_TRUE(v.RothGroup);
    // Without elective deferrals no contribution row shows.
    TQGPlanFacts noElective = dcFacts(true);
    noElective.Elective = false;
    v = PersonViewFor(p, noElective, s);
    EXPECT_FALSE(v.PreTaxPercent || v.PreTaxDollar || v.PreTaxMax || v.RothGroup);

    p.PayoutMethod = TRetirePayoutMethod::rpmAnnuitize;
    v = PersonViewFor(p, dcFacts(false), s);
    EXPECT_EQ(v.PayoutRORCaption, QStringLiteral("Annuity Rate"));
    EXPECT_DOUBLE_EQ(v.PayoutRORMax, 50);
    EXPECT_FALSE(v.AnnuityReduceMethod) << "no partner";
    s.HasSpouse = true;
    EXPECT_TRUE(PersonViewFor(p, dcFacts(false), s).AnnuityReduceMethod);
    p.PayoutMethod = TRetirePayoutMethod::rpmInterest;
    v = PersonViewFor(p, dcFacts(false), s);
    EXPECT_EQ(v.PayoutRORCaption, QStringLiteral("Rate of Return"));
    EXPECT_DOUBLE_EQ(v.PayoutRORMax, 12);
    EXPECT_FALSE(v.PayoutStartMethod);
    p.DCShowPayoutStartMethod = true;
    p.DistStartMethod = TSavingsDistStartMethods::sdsmDate;
    v = PersonViewFor(p, dcFacts(false), s);
    EXPECT_TRUE(v.PayoutStartMethod);
    EXPECT_TRUE(v.PayoutStartDate);
}

// A market-responsive payout asks for its asset allocation and time horizon, and its initial
// percent is limited by the one table entry (None and None: 0); a risk profile hides both.
TEST(QuickGapPersonView, AMarketResponsivePayoutShowsItsAllocationRowsAndLimit)
{
    using P = plans::TRetirePayoutMethod;
    TQGViewSettings s;
    TQGPersonInputs p;
    struct Case {
        P method;
        bool risk, rows;
        double max;
        const char* caption;
    };
    for (const Case& c :
         {Case{P::rpmMarketResponsive, false, true, 0, "Initial Payout Percent"},
          Case{P::rpmMarketResponsive, true, false, 0, "Initial Payout Percent"},
          Case{P::rpmPercentOfAct, false, false, 100, "Payout Percent"}, Case{P::rpmAsNeeded, false, false, 100, "Payout Percent"}}) {
        p.PayoutMethod = c.method;
        s.UseRiskProfile = c.risk;
        const TQGPersonView v = PersonViewFor(p, dcFacts(false), s);
        EXPECT_EQ(v.PayoutAssetAlloc, c.rows) << static_cast<int>(c.method) << c.risk;
        EXPECT_DOUBLE_EQ(v.PayoutPercentMax, c.max);
        EXPECT_EQ(v.PayoutPercentCaption, QString::fromLatin1(c.caption));
    }
    EXPECT_DOUBLE_EQ(MaxMarketResponsivePayoutPercent(plans::TRetirePayoutTimeHorizons::rpthNone, plans::TRetirePayoutAssetAlloc::rpaaNone),
                     0);
}

TEST(QuickGapPersonView, DefinedBenefitRowsAndTheDateOfEmployment)
{
    core::FixedClock clock(EncodeDate(2026, 6, 15));
    TQGViewSettings s;
    TQGPlanFacts db;
    db.Type = TPensionPlanType::pptDB;
    db.OffersAddFunds = true;
    db.AcceptsDateYOS = true;
    TQGPersonInputs p;
    p.DOB = EncodeDate(1976, 3, 10);
    p.RetireAge = 65;
    p.RetireMonth = 6;
    TQGPersonView v = PersonViewFor(p, db, s);
    EXPECT_TRUE(v.DOE);
    EXPECT_TRUE(v.DBSpousesDOB);
    EXPECT_FALSE(v.DBAddFunds) << "its option is off";
    EXPECT_TRUE(v.PlanConfigButton);
    p.DBShowAddFunds = true;
    EXPECT_TRUE(PersonViewFor(p, db, s).DBAddFunds);
    EXPECT_EQ(PersonViewFor(p, db, s).DBAddYOSCreditingCaption, QStringLiteral("Additional Crediting YOS"));

    // A missing date of employment is an entry error; a date through the through-date method is not needed.
    EXPECT_EQ(DOEDataError(p, db, TClientSpouse::csSpouse, QStringLiteral("Entered Plan Date")),
              QStringLiteral("No date entered for spouse's \"Entered Plan Date\""));
    p.YOSMethod = TRetireYOSMethod::rymDateYOS;
    EXPECT_TRUE(DOEDataError(p, db, TClientSpouse::csClient, QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(PersonViewFor(p, db, s).YOSForDate);
    p.YOSMethod = TRetireYOSMethod::rymDOE;

    // Bounds: 15 years after birth up to a year from today.
    p.DOE = EncodeDate(2027, 6, 16);
    QString msg = CheckDOERange(p, db, QStringLiteral("Client"));
    EXPECT_EQ(p.DOE, EncodeDate(2027, 6, 15));
    EXPECT_EQ(msg, QStringLiteral("The Client's Date of Employment (6/16/2027) is greater than the maximum allowed (6/15/2027). "
                                  "Date set to the maximum value set."));
    p.DOE = EncodeDate(1985, 1, 1);
    msg = CheckDOERange(p, db, QStringLiteral("Spouse"));
    EXPECT_EQ(p.DOE, EncodeDate(1991, 3, 10));
    EXPECT_TRUE(msg.startsWith(QStringLiteral("The Spouse's Date of Employment (1/1/1985) is less than the minimum allowed (3/10/1991).")));
    p.DOE = EncodeDate(2005, 1, 1);
    EXPECT_TRUE(CheckDOERange(p, db, QStringLiteral("Client")).isEmpty());
    EXPECT_EQ(p.DOE, EncodeDate(2005, 1, 1));
}

class QuickGapAssignTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { settings::registerSettingsClasses(); }
    core::FixedClock clock{EncodeDate(2026, 6, 15)};
    engine::TRetireCalcs calcs{false};
    TQGPersonInputs p;
    TQGAssignContext ctx;
    void SetUp() override
    {
        p.DOB = EncodeDate(1976, 3, 10);
        p.PaychecksPerYear = 26;
        p.PaycheckIncome = 2500.01;
        p.RetireAge = 62;
        p.RetireMonth = 3;
        p.DOE = EncodeDate(2008, 9, 1);
        ctx.FirstName = QStringLiteral("Jane");
    }
};

TEST_F(QuickGapAssignTest, PersonValuesReachTheProjection)
{
    p.RaiseCheckNo = 30;
    p.LifeExpectMethod = TLifeExpectMethod::lemAge;
    p.LifeExpectAge = 93;
    p.SSStartMethod = TSocialSecurityStartMethod::sssmManualAge;
    p.SSStartAge = 67;
    p.SSOptions.ValueMethod = TSocialSecurityValueMethod::ssvmFRAToday;
    p.SSFRAValuePresent = 2100;
    engine::TRetirePerson& person = calcs.Client();
    AssignInputsToPerson(p, person, ctx);
    EXPECT_EQ(person.PayrollIncome().raw(), 25000100) << "cents become ten-thousandths";
    EXPECT_EQ(person.PayPerYear(), 26);
    EXPECT_EQ(p.RaiseCheckNo, 26) << "the raise check number is held to the paychecks per year";
    EXPECT_EQ(person.RaiseCheckNo(), 26);
    EXPECT_EQ(person.FirstName(), QStringLiteral("Jane"));
    EXPECT_EQ(person.RetireAgeInt(), 62);
    EXPECT_DOUBLE_EQ(person.RetireLifeExpectAgeData(), 93);
    EXPECT_EQ(person.SocialSecurity().StartMethod(), TSocialSecurityStartMethod::sssmManualAge);
    EXPECT_EQ(person.SocialSecurity().ManualValue(), core::Money::fromDouble(2100));
    EXPECT_DOUBLE_EQ(person.SocialSecurity().ManualStartAge(), 67);

    // Back from the projection: only the parts asked for.
    person.SetRetireAgeInt(64);
    person.SetRetireLifeExpectAgeData(95);
    AssignPersonToInputs(person, p, false, {plans::TRetireSavingsSolution::cvRetireAge}, {});
    EXPECT_EQ(p.RetireAge, 64);
    EXPECT_DOUBLE_EQ(p.LifeExpectAge, 93);
}

TEST_F(QuickGapAssignTest, DefinedBenefitAndDefinedContributionPlans)
{
    engine::TRetirePerson& person = calcs.Client();
    p.PlanID = 183;
    p.DBAddFunds = 5000;
    AssignInputsToPerson(p, person, ctx);
    ASSERT_NE(person.DBAct(), nullptr) << "the sample defined-benefit plan";
    EXPECT_EQ(PlanFactsOf(person).Type, TPensionPlanType::pptDB);
    EXPECT_EQ(person.DBAct()->AddFunds(), core::Money()) << "additional funds only while their row shows";
    EXPECT_EQ(person.DOE(), p.DOE);

    p.PlanID = 427;
    p.PreTax.Balance = 150000;
    p.PreTax.ElectivePercent = 6;
    p.PreTax.IncMethod = TSavingsActDepIncMethod::sadimIncContribValue;
    p.PreTax.IncPercent = 0.5;
    p.DCRate = 6;
    AssignInputsToPerson(p, person, ctx);
    engine::TDCAccount* dc = person.DCAct();
    ASSERT_NE(dc, nullptr) << "the sample defined-contribution plan";
    EXPECT_EQ(dc->ActBalance(), core::Money::fromDouble(150000));
    EXPECT_DOUBLE_EQ(dc->AccumROR(), 6);
    const TQGPlanFacts f = PlanFactsOf(person);
    if (f.Elective) {
        EXPECT_DOUBLE_EQ(dc->ElectivePercent(), 6);
        EXPECT_EQ(dc->IncInfo().Method(), TSavingsActDepIncMethod::sadimIncContribValue);
        EXPECT_DOUBLE_EQ(dc->IncInfo().IncPercent(), 0.5);
        // A maximum contribution writes no increase.
        p.PreTax.ContribMethod = M::radmMaximum;
        AssignInputsToPerson(p, person, ctx);
        EXPECT_EQ(dc->IncInfo().Method(), TSavingsActDepIncMethod::sadimNone);
        // A planned change becomes one event in years with its own method.
        p.PreTax.ContribMethod = M::radmPercentOfPay;
        p.PreTax.ChangeFutureContrib = true;
        p.PreTax.YearsBeforeChange = 3;
        p.PreTax.NewContribMethod = M::radmDollar;
        p.PreTax.NewElectiveDollar = 250;
        p.PreTax.IncDollar = 10;
        AssignInputsToPerson(p, person, ctx);
        ASSERT_EQ(dc->CustomContribChanges().Events().Count(), 1);
        const engine::TContribChangeEvent& e = dc->CustomContribChanges().Events().Items(0);
        EXPECT_DOUBLE_EQ(e.Years(), 3);
        EXPECT_EQ(e.DollarContrib(), core::Money::fromDouble(250));
        EXPECT_EQ(e.IncInfo().IncDollar(), core::Money::fromDouble(10)) << "the dollar increase follows the future method";
        EXPECT_EQ(dc->IncInfo().Method(), TSavingsActDepIncMethod::sadimCustomize);
    } else {
        EXPECT_DOUBLE_EQ(dc->ElectivePercent(), 0) << "no elective deferrals in this plan";
    }
    EXPECT_EQ(person.DBAct(), nullptr) << "the defined-benefit account went with its plan";
}

} // namespace
} // namespace qarn::quickgap
