// The adviser's custom plans in a real client database, and plans built from settings text.
#include "plans/custom_pension_plans.h"

#include "core/mem_ini.h"
#include "core/string_list.h"
#include "db/stored/shared_db_access.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

const QString kPlan401k = QStringLiteral(
    "[Main]\r\nVersion=1\r\nPlanType=2\r\nDCPlanType=2\r\n[DC]\r\nHasRothAccount=1\r\nEEQualifyingYears=1.5\r\n"
    "ERContribEditable=0\r\nERMatchPercent=50\r\nERMaxPercent=6\r\nDCTierMethod=4\r\nERPRofitSharingSSICustomValue=7\r\n"
    "ERProfitSharingMethod=1\r\nERProfitSharing=3\r\nUseStandardLimits=0\r\nContribLimitBaseYear=2035\r\n"
    "[DCERTiers]\r\nCount=1\r\nItem0=150,50\r\n[ERRothContrib]\r\nUseERMatchingContrib=1\r\n");

class CustomPlans : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = testsupport::OpenClientDatabase(QStringLiteral("custom_plans.fdb"));
        db::stored::SetSharedDBAccess(access.get());
        store = std::make_unique<TdmCustomPensionPlans>(*access, [] { return 0; });
    }
    void TearDown() override
    {
        store.reset();
        db::stored::SetSharedDBAccess(nullptr);
    }
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmCustomPensionPlans> store;
};

// Names beyond ASCII are found without regard to case: the database's UPPER folds only ASCII, so
// "éè Müller" was not found right after it was made.
TEST_F(CustomPlans, NamesAreFoundWhateverTheirCase)
{
    store->CreatePlan(QString::fromUtf8("éè Müller Straße"), true, kPlan401k);
    EXPECT_TRUE(store->PlanNameExists(QString::fromUtf8("ÉÈ MÜLLER STRASSE")));
    EXPECT_TRUE(store->PlanNameExists(QString::fromUtf8("éè Müller Straße")));
    EXPECT_FALSE(store->PlanNameExists(QString::fromUtf8("ee Muller Strasse")));
}

// A name is cut to what its column holds in bytes, between whole characters: 51 emoji were cut to
// 50 UTF-16 units, 25 emoji of 100 bytes, and the 50-byte column refused the row.
TEST_F(CustomPlans, ANameIsCutToWhatItsColumnHolds)
{
    EXPECT_EQ(kCustomPlanNameBytes,
              testsupport::TextColumnBytes(*access, QStringLiteral("CustomPlanInfo"), QStringLiteral("CustomPlanName")));
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString long51 = grin.repeated(51), kept12 = grin.repeated(12);
    const int id = store->CreatePlan(long51, true, kPlan401k);
    EXPECT_EQ(store->GetPlanName(id), kept12);
    store->RenamePlan(id, QString::fromUtf8("Zoë ") + long51);
    EXPECT_EQ(store->GetPlanName(id), QString::fromUtf8("Zoë ") + kept12.left(22)) << "five bytes and eleven emoji";
}

TEST_F(CustomPlans, CreateEditHideRenameAndDelete)
{
    const int id = store->CreatePlan(QStringLiteral("Acme 401(k)"), true, kPlan401k);
    EXPECT_GT(id, 9999999);
    EXPECT_TRUE(store->PlanNameExists(QStringLiteral("ACME 401(K)")));
    EXPECT_EQ(store->GetPlanName(id), QStringLiteral("Acme 401(k)"));
    EXPECT_EQ(store->GetPlanType(id), TPensionPlanType::pptDC);

    auto plan = store->LoadDCPlan(id);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->PlanID, id);
    EXPECT_EQ(plan->PlanName, QStringLiteral("Acme 401(k)"));
    EXPECT_DOUBLE_EQ(plan->QualifyingYears, 1.5);
    EXPECT_TRUE(plan->HasRothAct());
    EXPECT_TRUE(plan->ERRothContrib().ERMatchesWithPreTaxContrib);
    EXPECT_EQ(plan->ERContrib().ProfitSharing.SSICustomPercent, 5.7);
    EXPECT_EQ(plan->ContribLimits().CustomContribLimitYear, 2026);
    ASSERT_EQ(plan->ERContrib().TierCount(), 1);
    EXPECT_DOUBLE_EQ(plan->ERContrib().Tiers().Items(0)->High(), 1.0);
    EXPECT_DOUBLE_EQ(plan->ERContrib().Tiers().Items(0)->Percent(), 0.5);

    // The fresh path of the plan cache goes to the store; the shared path never holds custom plans.
    EXPECT_TRUE(PensionPlanData().GetFreshPensionPlan(id));
    EXPECT_EQ(PensionPlanData().GetPensionPlan(id), nullptr);

    store->UpdatePlan(id, false, kPlan401k);
    EXPECT_EQ(store->GetPlanName(id), QStringLiteral("(No Plan)"));
    EXPECT_EQ(store->GetPlanType(id), TPensionPlanType::pptNone);
    EXPECT_FALSE(store->LoadPlan(id));
    core::StringList visible, all;
    store->GetPlanList(visible, true);
    store->GetPlanList(all, false);
    EXPECT_EQ(visible.Count(), 0);
    ASSERT_EQ(all.Count(), 1);
    store->RenamePlan(id, QStringLiteral("Acme Savings"));
    store->UpdatePlan(id, true, kPlan401k);
    EXPECT_EQ(store->GetPlanName(id), QStringLiteral("Acme Savings"));

    // A person still on the plan keeps the row from going.
    testsupport::Exec(*access,
                      QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (40, 'Ann', 'Lee', 'F')"));
    testsupport::Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, PensionPlan_Id) values (41, 40, %1)").arg(id));
    EXPECT_EQ(store->PlanUseCount(id), 1);
    EXPECT_THROW(store->DeletePlan(id), ECustomPlanInUse);
    EXPECT_TRUE(store->LoadPlan(id)); // refused: the row is still there
    testsupport::Exec(*access, QStringLiteral("update PersonInfo set PensionPlan_Id = null where Person_Id = 41"));
    store->DeletePlan(id);
    EXPECT_FALSE(store->PlanNameExists(QStringLiteral("Acme Savings")));
    const int second = store->CreatePlan(QStringLiteral("Empty"), true, QString());
    EXPECT_FALSE(store->LoadPlan(second));
}

TEST(CustomPlanSettings, OldServiceRequirementsAreWorded)
{
    core::MemIni ini;
    ini.SetText(QStringLiteral("[DC]\r\nEEQualifyingYears=1\r\nERMatchYOSRequired=3\r\nERDollarContribYOSRequired=2.5\r\n"));
    QString msg;
    ASSERT_TRUE(TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(
        ini, EnumSet<TERContribType>{TERContribType::ectERMatching, TERContribType::ectDollar}, msg));
    EXPECT_TRUE(msg.contains(QLatin1String("It was configured with year-of-service (YOS) requirements for matching (3 YOS) and "
                                           "the dollar (2.5 YOS) contribution methods that has been changed to YOS participation "
                                           "requirement (which requires 1 YOS).")))
        << msg.toStdString();
    ASSERT_TRUE(TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(ini, EnumSet<TERContribType>{TERContribType::ectERMatching}, msg));
    EXPECT_TRUE(msg.contains(QLatin1String("with a year-of-service (YOS) requirement for matching (3 YOS) contribution method that")));
    ini.WriteString(QStringLiteral("DC"), QStringLiteral("EEQualifyingYears"), QStringLiteral("0"));
    TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(ini, EnumSet<TERContribType>{TERContribType::ectERMatching}, msg);
    EXPECT_TRUE(msg.endsWith(QLatin1String("(which requires no YOS).")));
    EXPECT_FALSE(TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(ini, EnumSet<TERContribType>{}, msg));

    EXPECT_FALSE(TdmCustomPensionPlans::LoadPlanFromData(QStringLiteral("[Main]\r\nPlanType=1\r\n")));
    auto bare = TdmCustomPensionPlans::LoadPlanFromData(QStringLiteral("[Main]\r\nPlanType=9\r\n"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->PlanType(), TPensionPlanType::pptNone);
}

} // namespace
