// Employer plan slots that name one of the adviser's own plans, read from a real client database.
#include "clients/employer/employer.h"
#include "db/stored/shared_db_access.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_plan.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::clients;
using core::Money;

namespace {

constexpr int kCustomType = 10000;

// A 401(k) with a Roth account: the employer matches 100 % of deferrals up to 4 % of pay, at most
// 30.00 a paycheck by the plan's own limit; Roth deferrals get a separate 50 % match.
const QString k401kWithRoth = QStringLiteral(
    "[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n[DC]\r\nHasRothAccount=1\r\nERMatchPercent=100\r\nERMaxPercent=4\r\n"
    "UseStandardLimits=0\r\nEEAnnualLimit=10000\r\nEECatchup=1000\r\nERContribAllowed=1\r\nERHasDollarLimit=1\r\nERDollarLimit=30\r\n"
    "[ERRothContrib]\r\nUseERMatchingContrib=0\r\nERMatchPercent=50\r\n");
// A 457(b) that sets the employee's contribution itself (5 % of pay) and pays 2 % of pay.
const QString k457Prescribed = QStringLiteral(
    "[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=1\r\n[DC]\r\nEEAllowElective=0\r\nEEContribPercent=5\r\nERPercent=2\r\n");

class EmployerCustomPlans : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = testsupport::OpenClientDatabase(QStringLiteral("employer_custom_plans.fdb"));
        db::stored::SetSharedDBAccess(access.get());
        auto& store = plans::GetCustomPensionPlansDM();
        withRoth = store.CreatePlan(QStringLiteral("Acme 401(k)"), true, k401kWithRoth);
        prescribed = store.CreatePlan(QStringLiteral("County 457"), true, k457Prescribed);
        hidden = store.CreatePlan(QStringLiteral("Old plan"), false, k401kWithRoth);
    }
    void TearDown() override { db::stored::SetSharedDBAccess(nullptr); }

    static void useCustom(TERRetSysContrib& aSlot, int aPlanID)
    {
        aSlot.SetFundTypeID(kCustomType);
        aSlot.SetCustomPlanID(aPlanID);
    }

    std::unique_ptr<db::TDBAccess> access;
    int withRoth = 0, prescribed = 0, hidden = 0;
};

} // namespace

TEST_F(EmployerCustomPlans, ASlotFollowsItsCustomPlan)
{
    TEmployer e;
    e.EditorMode = TEmployerEditorMode::eemAdvanced;
    TERRetSysContrib& s = e.TSA();
    useCustom(s, withRoth);
    ASSERT_TRUE(s.DCPlan());
    EXPECT_TRUE(s.IsCustomPlan());
    EXPECT_EQ(s.FundName(), QStringLiteral("401(k)"));
    EXPECT_TRUE(s.SupportsRoth());
    EXPECT_TRUE(s.HasERContrib());
    EXPECT_TRUE(s.HasERRothContrib());
    EXPECT_FALSE(s.CombinedPreTaxRothERMatching());
    EXPECT_TRUE(s.AllowEEElectiveContrib());
    // Pay 2,000.00 and a deferral of 200.00: 80.00 of match, held to the plan's 30.00.
    EXPECT_DOUBLE_EQ(s.Contrib(46000, 46000, false, Money::fromUnits(2000), Money(), Money::fromUnits(200), Money(), Money(), 40, 5, 26),
                     30.00);
    EXPECT_DOUBLE_EQ(s.Contrib(46000, 46000, false, Money::fromUnits(2000), Money(), Money::fromUnits(200), Money(), Money(), 40, 5, 0), 0);
    EXPECT_DOUBLE_EQ(s.RothContrib(0, 2000, 0, 100, 350000), 50.00);
    double combined = -1, preTax = -1, roth = -1;
    s.MatchingMaxPercent(2000, 0, combined, preTax, roth);
    EXPECT_DOUBLE_EQ(preTax, 4);
    EXPECT_TRUE(e.ShowTSARoth());
    EXPECT_FALSE(e.Has403b());
    EXPECT_TRUE(e.UsesCustomPlan());

    // A copy owns a plan of its own; leaving the custom type drops the plan and its id.
    TEmployer copy;
    copy.Assign(e);
    ASSERT_TRUE(copy.TSA().DCPlan());
    EXPECT_NE(copy.TSA().DCPlan(), s.DCPlan());
    EXPECT_DOUBLE_EQ(
        copy.TSA().Contrib(46000, 46000, false, Money::fromUnits(2000), Money(), Money::fromUnits(200), Money(), Money(), 40, 5, 26),
        30.00);
    s.SetFundTypeID(2);
    EXPECT_FALSE(s.DCPlan());
    EXPECT_EQ(s.CustomPlanID(), 0);
    EXPECT_FALSE(s.HasERRothContrib());
}

TEST_F(EmployerCustomPlans, PrescribedContributionsAndTheSecondSlot)
{
    TEmployer e;
    e.EditorMode = TEmployerEditorMode::eemAdvanced;
    e.TSA().SetFundTypeID(2);
    useCustom(e.Four57(), prescribed);
    ASSERT_TRUE(e.Four57().DCPlan());
    EXPECT_FALSE(e.Four57().AllowEEElectiveContrib());
    EXPECT_TRUE(e.Four57().SupportsRoth());
    EXPECT_FALSE(e.Show457Roth()); // the plan itself has no Roth account
    EXPECT_TRUE(e.Has457());
    EXPECT_DOUBLE_EQ(
        e.Four57().Contrib(46000, 46000, false, Money::fromUnits(1000), Money(), Money(), Money(), Money::fromUnits(350000), 0, 0, 26),
        20.00);
    EXPECT_FALSE(e.Four57().Description(QStringLiteral("None"), false).isEmpty());
    e.HiddenFields().SetHide457(true);
    EXPECT_FALSE(e.Has457()); // a hidden secondary slot does not count
}

TEST_F(EmployerCustomPlans, APlanTheStoreCannotDeliverFallsBackToTheDefaultType)
{
    const int missing = 99999999;
    for (int id : {missing, hidden}) {
        TEmployer e;
        TERRetSysContrib& s = e.TSA();
        s.SetPreTaxContribMethod(core::TEEContribMethod::ecmDollar);
        s.SetFundTypeID(kCustomType);
        int fired = 0;
        s.OnChanged = [&](TERRetSysContrib*) { ++fired; };
        s.SetCustomPlanID(id);
        EXPECT_FALSE(s.DCPlan()) << id;
        EXPECT_FALSE(s.IsCustomPlan()) << id;
        EXPECT_EQ(s.CustomPlanID(), 0) << id;
        EXPECT_EQ(s.FundClass(), plans::RetireFunds().DefaultFundClass()) << id;
        EXPECT_EQ(s.PreTaxContribMethod(), core::TEEContribMethod::ecmPercent) << id;
        EXPECT_EQ(fired, 1) << id;
    }
}

TEST(EmployerPlanSlotWording, DescribesTheFileOwnContribution)
{
    TEmployer e;
    e.TSA().SetFundTypeID(2);
    const QString none = e.TSA().Description(QStringLiteral("None"), false);
    EXPECT_FALSE(none.isEmpty());
    EXPECT_TRUE(e.TSA().Description(QStringLiteral("None"), true).isEmpty());
    e.TSA().SetMatchingPercent(50);
    e.TSA().SetMaxMatchPercent(6);
    const QString match = e.TSA().Description(QStringLiteral("None"), false);
    EXPECT_NE(match, none);
    EXPECT_TRUE(match.contains(QStringLiteral("50"))) << match.toStdString();
}
