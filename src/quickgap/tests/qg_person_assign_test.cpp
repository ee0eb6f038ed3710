// The copy of a person's Quick Gap inputs into the projection and of the contribution settings
// back after a retirement solution, on the repository's sample plans.
#include "quickgap/qg_person_assign.h"

#include "clients/client_data_store.h"
#include "db/db_dataset.h"
#include "db/field_setters.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "settings/register_settings_classes.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/window/client_file.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;
using plans::TRetireSavingsSolution;
using M = TRetireActDepMethod;
using I = TSavingsActDepIncMethod;
using L = TSavingsActIncLimiitMethod;

class QGPersonAssignTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { settings::registerSettingsClasses(); }
    TQGPersonInputs person(int aPlanID) const
    {
        TQGPersonInputs p;
        p.DOB = EncodeDate(1976, 3, 10);
        p.DOE = EncodeDate(2005, 1, 1);
        p.YOSDate = p.DOE;
        p.PaycheckIncome = 4000;
        p.RetireAge = 63;
        p.PlanID = aPlanID;
        return p;
    }

    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
    engine::TRetireCalcs calcs{false};
};

// What a solution changed in the contribution settings comes back to the inputs whole, pre-tax
// and Roth alike.
TEST_F(QGPersonAssignTest, ContributionSettingsComeBackAfterASolution)
{
    TQGDeferral futureDollar;
    futureDollar.ContribMethod = M::radmPercentOfPay;
    futureDollar.ElectivePercent = 6;
    futureDollar.ChangeFutureContrib = true;
    futureDollar.YearsBeforeChange = 3;
    futureDollar.NewContribMethod = M::radmPercentOfPay;
    futureDollar.NewElectivePercent = 9;
    futureDollar.IncMethod = I::sadimIncContribValue;
    futureDollar.IncPercent = 0.5;
    futureDollar.IncLimitMethod = L::saditYears;
    futureDollar.IncYears = 4;
    futureDollar.IncHasMaxContrib = true;
    futureDollar.IncMaxPercent = 12;
    TQGDeferral dollarRaise;
    dollarRaise.ContribMethod = M::radmDollar;
    dollarRaise.ElectiveDollar = 400;
    dollarRaise.IncMethod = I::sadimIncContribPercent;
    dollarRaise.IncPercentage = 3;
    dollarRaise.IncLimitMethod = L::saditMaxIncrease;
    dollarRaise.IncMaxIncDollar = 900;
    TQGDeferral plain;
    plain.ContribMethod = M::radmPercentOfPay;
    plain.ElectivePercent = 4;
    const struct {
        const char* name;
        TQGDeferral preTax;
        TQGDeferral roth;
    } cases[] = {{"a future change with its increase", futureDollar, dollarRaise}, {"dollars raised by a percentage", dollarRaise, plain}};
    for (const auto& c : cases) {
        TQGPersonInputs in = person(427);
        in.PreTax = c.preTax;
        in.Roth = c.roth;
        engine::TRetirePerson& client = calcs.Client();
        AssignInputsToPerson(in, client, {});
        ASSERT_NE(client.DCAct(), nullptr) << c.name;
        // The sample plan as one with a Roth side account.
        client.DCAct()->DCPlan()->StoredHasRothAct = true;
        ASSERT_TRUE(client.DCAct()->DCPlan()->HasRothAct()) << c.name;
        AssignInputsToPerson(in, client, {});
        TQGPersonInputs back = person(427);
        AssignPersonToInputs(client, back, false, {TRetireSavingsSolution::cvDCAccumROR}, QString());
        EXPECT_TRUE(back.PreTax == in.PreTax) << c.name << ": pre-tax";
        EXPECT_TRUE(back.Roth == in.Roth) << c.name << ": Roth";
    }
}

// The final-average-salary method chosen in the Overview is kept in the person's row and reaches
// the plan at each copy, a manual salary with it.
TEST_F(QGPersonAssignTest, TheStoredSalaryMethodReachesThePlan)
{
    testsupport::TestClientFile file;
    clients::TdmMaster& master = file.Master();
    if (master.PersonID(TClientSpouse::csClient) <= 0)
        master.AddPerson(TClientSpouse::csClient);
    db::TDBDataset& row = master.GetCSDataset(TClientSpouse::csClient);
    const struct {
        int stored;
        plans::TDBFASMethod method;
    } cases[] = {{2, plans::TDBFASMethod::fasmManual}, {1, plans::TDBFASMethod::fasmSimple}, {7, plans::TDBFASMethod::fasmExact}};
    for (const auto& c : cases) {
        db::SetFieldInteger(row, QStringLiteral("DBFASMethod"), c.stored);
        db::SetFieldFloat(row, QStringLiteral("DBFASValue"), 100000);
        db::PostIfEditing(row);
        TQGAssignContext ctx;
        ReadStoredFAS(row, ctx);
        TQGPersonInputs in = person(183);
        engine::TRetirePerson& client = calcs.Client();
        AssignInputsToPerson(in, client, ctx);
        engine::TDBAccount* db = client.DBAct();
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->FASMethod(), c.method) << c.stored;
        if (c.method == plans::TDBFASMethod::fasmManual)
            EXPECT_EQ(db->FAS(), core::Money::fromDouble(100000));
    }
}

} // namespace
} // namespace qarn::quickgap
