// A Social Security benefit held from the former calculation method: when it can be taken over,
// taking it over or clearing it for one person, and for every person of every client in the
// database but the open client's.
#include "clients/client_data_store.h"
#include "quickgap/qg_ss_value.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/window/client_file.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using SSVM = TSocialSecurityValueMethod;

TQGPersonInputs held(SSVM aMethod, double aOld)
{
    TQGPersonInputs p;
    p.SSOptions.ValueMethod = aMethod;
    p.OldSSMonthlyValue = Money::fromDouble(aOld);
    return p;
}

TEST(QuickGapSSValueTest, OnlyAFullRetirementAgeMethodWithoutItsValueCanTakeTheHeldValueOver)
{
    const struct {
        SSVM method;
        double old, fra, present;
        bool can;
    } rows[] = {
        {SSVM::ssvmFRAValueFuture, 1800, 0, 0, true},     {SSVM::ssvmFRAToday, 1800, 0, 0, true},
        {SSVM::ssvmFRAValueFuture, 1800, 2100, 0, false}, {SSVM::ssvmFRAToday, 1800, 0, 1500, false},
        {SSVM::ssvmFRAValueFuture, 1800, 0, 1500, true},  {SSVM::ssvmFRAValueFuture, 0, 0, 0, false},
        {SSVM::ssvmCalculate, 1800, 0, 0, false},         {SSVM::ssvmSpecificValue, 1800, 0, 0, false},
    };
    for (const auto& r : rows) {
        TQGPersonInputs p = held(r.method, r.old);
        p.SSFRAValueFRA = r.fra;
        p.SSFRAValuePresent = r.present;
        EXPECT_EQ(CanSSValueBeUpdated(p), r.can) << static_cast<int>(r.method) << " " << r.old << " " << r.fra << " " << r.present;
    }
}

TEST(QuickGapSSValueTest, TakingOverFillsTheValueTheMethodAsksForAndClearsTheHeldValue)
{
    TQGPersonInputs future = held(SSVM::ssvmFRAValueFuture, 1875.5);
    UpdateSSValue(future);
    EXPECT_DOUBLE_EQ(future.SSFRAValueFRA, 1875.5);
    EXPECT_DOUBLE_EQ(future.SSFRAValuePresent, 0);
    EXPECT_EQ(future.OldSSMonthlyValue, Money());

    TQGPersonInputs today = held(SSVM::ssvmFRAToday, 1600);
    UpdateSSValue(today);
    EXPECT_DOUBLE_EQ(today.SSFRAValuePresent, 1600);
    EXPECT_DOUBLE_EQ(today.SSFRAValueFRA, 0);

    TQGPersonInputs specific = held(SSVM::ssvmSpecificValue, 1600);
    specific.SSSpecificValue = 900;
    UpdateSSValue(specific);
    EXPECT_DOUBLE_EQ(specific.SSSpecificValue, 900) << "no editor of another method changes";
    EXPECT_EQ(specific.OldSSMonthlyValue, Money()) << "but the held value is still cleared";

    TQGPersonInputs cleared = held(SSVM::ssvmFRAToday, 1600);
    ClearOldSSValue(cleared);
    EXPECT_EQ(cleared.OldSSMonthlyValue, Money());
    EXPECT_DOUBLE_EQ(cleared.SSFRAValuePresent, 0);
}

class QuickGapEveryonesSSValuesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { settings::registerSettingsClasses(); }
    void SetUp() override
    {
        if (master.PersonID(TClientSpouse::csClient) <= 0)
            master.AddPerson(TClientSpouse::csClient);
        if (master.PersonID(TClientSpouse::csSpouse) <= 0)
            master.AddPerson(TClientSpouse::csSpouse);
        client = master.PersonID(TClientSpouse::csClient);
        spouse = master.PersonID(TClientSpouse::csSpouse);
        set(client, 1, 1800, 0);
        set(spouse, 2, 1200, 0);
    }
    void set(int aPerson, int aMethod, double aOld, double aFRA)
    {
        testsupport::Exec(file.Access(), QStringLiteral("update PersonInfo set SSVALUEMETHOD = %1, SSKnownValue = %2, SSFRAValueFRA = %3, "
                                                        "SSFRAValuePresent = 0 where Person_Id = %4")
                                             .arg(aMethod)
                                             .arg(aOld)
                                             .arg(aFRA)
                                             .arg(aPerson));
    }
    int read(const char* aColumn, int aPerson)
    {
        return testsupport::QueryInt(
            file.Access(),
            QStringLiteral("select cast(%1 as integer) from PersonInfo where Person_Id = %2").arg(QLatin1String(aColumn)).arg(aPerson));
    }

    testsupport::TestClientFile file;
    clients::TdmMaster& master = file.Master();
    int client = 0;
    int spouse = 0;
};

TEST_F(QuickGapEveryonesSSValuesTest, TakingOverForEveryoneFillsEachPersonsMethodValueAndClearsTheHeldValues)
{
    UpdateEveryonesSSValues(file.Access(), true, true);
    EXPECT_EQ(read("SSFRAValueFRA", client), 1800);
    EXPECT_EQ(read("SSFRAValuePresent", client), 0);
    EXPECT_EQ(read("SSFRAValuePresent", spouse), 1200);
    EXPECT_EQ(read("SSKnownValue", client), 0);
    EXPECT_EQ(read("SSKnownValue", spouse), 0);
}

TEST_F(QuickGapEveryonesSSValuesTest, ClearingForEveryoneKeepsTheNewValuesAndSparesTheOpenClient)
{
    set(client, 1, 1800, 2500);
    UpdateEveryonesSSValues(file.Access(), true, true, {spouse});
    EXPECT_EQ(read("SSFRAValueFRA", client), 2500) << "an entered value is not replaced";
    EXPECT_EQ(read("SSKnownValue", client), 0);
    EXPECT_EQ(read("SSKnownValue", spouse), 1200) << "the excepted person is left to its window";
    EXPECT_EQ(read("SSFRAValuePresent", spouse), 0);
    set(client, 2, 1800, 0);
    UpdateEveryonesSSValues(file.Access(), true, false);
    EXPECT_EQ(read("SSFRAValuePresent", client), 0) << "clearing only";
    EXPECT_EQ(read("SSKnownValue", client), 0);
}

} // namespace
} // namespace qarn::quickgap
