// Plan scripts reach the projection through the engine's libraries: the person a pension
// account's plan hands to its hooks answers for the projection person, its accounts and its
// Social Security.
#include "engine/bindings/engine_script_libraries.h"
#include "engine/projection/tests/support/reference_household.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::engine;

namespace {

TEST(PlanScriptReach, AHookSeesThePersonItsAccountAndSocialSecurity)
{
    bindings::RegisterEngineScriptLibraries();
    test::ReferenceHousehold house;
    TRetirePerson& client = house.calcs->Client();
    TPensionAccount* pension = client.Pension();
    ASSERT_NE(pension, nullptr);
    pension->Plan()->CustomPensionCalcs().AddCalc(
        static_cast<int>(plans::TCustomPensionCalcTypes::cpcBeginCalculate), true,
        QStringLiteral("procedure Calculate;\nbegin\n"
                       "  Person.Pension.CustomPlanName := 'Born ' + IntToStr(Person.BirthYear) + ', plan ' + "
                       "IntToStr(Person.PlanID) + ', SS type ' + IntToStr(Person.SocialSecurity.RetireAccountType) + "
                       "', DB ' + IntToStr(Ord(Person.DBAct <> nil));\n"
                       "end;"));
    client.PrepareScripts(pension);
    pension->Calculate();
    EXPECT_EQ(pension->CustomPlanName(), QStringLiteral("Born 1976, plan 183, SS type 0, DB 1"));
    EXPECT_FALSE(pension->Plan()->CustomPensionCalcs().ErrorFlag());
}

} // namespace
