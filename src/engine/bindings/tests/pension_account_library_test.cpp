// The pension-account library as plan scripts use it: a payout option's script sees the person
// and the option, the eligibility record comes back as a wrapper the script owns, and a part a
// script made for an account refuses to run once the account is gone.
#include "engine/bindings/engine_script_libraries.h"
#include "engine/pension/tests/support/pension_household.h"
#include "engine/projection/tests/support/reference_household.h"
#include "scripting/tms_scripted_units.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::engine::test::M;
using script::TatPascalScripter;
using script::Value;

namespace {

TEST(PensionAccountLibrary, AnOptionScriptSeesThePersonAndTheOption)
{
    bindings::RegisterEngineScriptLibraries();
    test::ReferenceHousehold house;
    auto* db = dynamic_cast<TDBAccount*>(house.calcs->Client().Pension());
    ASSERT_NE(db, nullptr);
    ASSERT_GT(db->DBPlan()->Options().Count(), 0);
    plans::TDBPlanOption& planOption = *db->DBPlan()->Options().Items(0);
    planOption.Scripted = true;
    planOption.TMSScript = QStringLiteral(
        "procedure AfterCalcOption;\nbegin\n"
        "  Person.Pension.CustomPlanName := Option.Name + ' of plan ' + IntToStr(Person.PlanID) + ', primary ' +\n"
        "    BoolToStr(Option.IsPrimary, True);\n"
        "end;");
    db->Changed();
    db->Calculate();
    EXPECT_FALSE(planOption.ScriptErrorOccurred()) << planOption.ScriptErrorMsg().toStdString();
    EXPECT_EQ(db->CustomPlanName(), planOption.Name + QStringLiteral(" of plan 183, primary False"));
}

class PensionAccountScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bindings::RegisterEngineScriptLibraries(); }
    void SetUp() override
    {
        scripting::AddScriptLibraries(engine, scripting::skPensionPlan);
        engine.OnRuntimeError = [this](TatPascalScripter&, QString& msg, int, int, bool&) { error = msg; };
        engine.OnCompileError = [this](TatPascalScripter&, QString& msg, int, int, bool&) { error = msg; };
    }
    Value run(const QString& aRoutine)
    {
        error.clear();
        return engine.ExecuteSubroutine(aRoutine);
    }
    TatPascalScripter engine;
    QString error;
};

// The model fills a fresh record; money fields reach the script as amounts and go back rounded to
// four decimals, halves to the even ten-thousandth.
TEST_F(PensionAccountScript, EligibilityRecordsComeBackAsNewWrappers)
{
    test::Household h(183);
    TDBRetireAgeElgibilityOptions normal;
    h.act->CalcNormalRetireOptions(normal);
    ASSERT_GT(normal.EarliestLeaveDate.serial(), 0);
    engine.AddObject(QStringLiteral("Act"), static_cast<TRetireAccount*>(h.act.get()));
    engine.SetSourceCode(
        QStringLiteral("var Kept, Early: Variant;\n"
                       "function Normal: Variant;\nvar V: Variant;\nbegin\n  V := 5;\n  Act.CalcNormalRetireOptions(V);\n"
                       "  Result := V.EarliestLeaveDate;\n  V.Free;\nend;\n"
                       "function EarlyFromNil: Variant;\nbegin\n  Early := nil;\n  Act.CalcEarlyRetireOptions(Early);\n"
                       "  Result := Early.ClassName;\nend;\n"
                       "function PassedInStaysAsItWas: Variant;\nbegin\n  Act.CalcNormalRetireOptions(Kept);\n  Early := Kept;\n"
                       "  Kept.EarliestLeaveAge := 0.03125;\n  Act.CalcEarlyRetireOptions(Early);\n"
                       "  Result := FloatToStr(Kept.EarliestLeaveAge) + ' ' + IntToStr(Ord(Early <> Kept));\nend;\n"
                       "function Rounded: Variant;\nbegin\n  Kept.EarliestLeaveYOS := 0.09375;\n  Result := Kept.EarliestLeaveYOS;\nend;"));
    EXPECT_DOUBLE_EQ(run(QStringLiteral("Normal")).toDouble(), normal.EarliestLeaveDate.serial()) << error.toStdString();
    EXPECT_EQ(run(QStringLiteral("EarlyFromNil")).toString(), QStringLiteral("TDBRetireAgeElgibilityOptionsWrapper"))
        << error.toStdString();
    EXPECT_EQ(run(QStringLiteral("PassedInStaysAsItWas")).toString(), QStringLiteral("0.0312 1")) << error.toStdString();
    EXPECT_DOUBLE_EQ(run(QStringLiteral("Rounded")).toDouble(), 0.0938) << error.toStdString();
}

// An early-retirement part made for an account keeps working while the account lives and gives a
// script error, not a freed account, once it is gone.
TEST_F(PensionAccountScript, APartMadeForAnAccountChecksTheAccountStillExists)
{
    auto h = std::make_unique<test::Household>(183);
    engine.AddObject(QStringLiteral("Act"), static_cast<TRetireAccount*>(h->act.get()));
    engine.SetSourceCode(QStringLiteral("var Part: Variant;\n"
                                        "procedure Make;\nbegin\n  Part := TDBEarlyRetire.Create(Act);\nend;\n"
                                        "function Use: Variant;\nbegin\n  Part.BeforeCalc;\n  Result := Part.MonthsEarly;\nend;\n"
                                        "procedure MakeForNil;\nbegin\n  Part := TDBEarlyRetire.Create(nil);\nend;"));
    run(QStringLiteral("Make"));
    EXPECT_EQ(run(QStringLiteral("Use")).toInt(), 0) << error.toStdString();
    h->act.reset();
    EXPECT_THROW(run(QStringLiteral("Use")), script::EScriptError);
    EXPECT_EQ(error, QStringLiteral("The object this part was made for no longer exists"));
    EXPECT_THROW(run(QStringLiteral("MakeForNil")), script::EScriptError);
    EXPECT_EQ(error, QStringLiteral("An object is expected, nil given"));
}

} // namespace
