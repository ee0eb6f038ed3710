// Accounts a plan script makes (TRetireAccount.Create, TCashValueAccount.Create) are the script's
// and are freed exactly once; a DC account's fee function can be a routine of the script.
#include "engine/bindings/engine_script_libraries.h"
#include "engine/projection/tests/support/reference_household.h"
#include "platform/script/script_engine.h"
#include "scripting/tms_scripted_units.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qarn;
using namespace qarn::script;

namespace {

std::unique_ptr<TatPascalScripter> planEngine(const QString& aSource)
{
    engine::bindings::RegisterEngineScriptLibraries();
    auto e = std::make_unique<TatPascalScripter>();
    e->OptionExplicit = true;
    scripting::AddScriptLibraries(*e, scripting::skPensionPlan);
    e->SetSourceCode(aSource);
    return e;
}

TEST(ScriptMadeAccounts, AreListedWhileTheScriptHoldsThemAndFreedOnce)
{
    engine::test::ReferenceHousehold house;
    engine::TRetireActMgr& mgr = house.calcs->ActMgr();
    engine::TRetirePerson& client = house.calcs->Client();
    const int listed = mgr.Accounts().Count(), owned = client.Accounts().Count();
    auto e = planEngine(QStringLiteral("var A: TRetireAccount; Kept: TCashValueAccount;\n"
                                       "procedure Make; begin A := TRetireAccount.Create(Mgr, Client); end;\n"
                                       "procedure FreeIt; begin A.Free; end;\n"
                                       "procedure Keep;\n"
                                       "begin\n"
                                       "  Kept := TCashValueAccount.Create(Mgr, Client, 5, rpmInterest, sdsmAtRetirement, 0);\n"
                                       "  Kept.PayoutROR := 4;\n"
                                       "end;\n"
                                       "function KeptName: string;\n"
                                       "begin\n"
                                       "  Result := Kept.UniqueName;\n"
                                       "end;\n"));
    e->AddObject(QStringLiteral("Mgr"), &mgr);
    e->AddObject(QStringLiteral("Client"), static_cast<engine::TRetirePersonBase*>(&client));
    e->ExecuteSubroutine(QStringLiteral("Make"));
    EXPECT_EQ(mgr.Accounts().Count(), listed + 1);
    EXPECT_EQ(client.Accounts().Count(), owned + 1);
    e->ExecuteSubroutine(QStringLiteral("FreeIt"));
    EXPECT_EQ(mgr.Accounts().Count(), listed);
    EXPECT_EQ(client.Accounts().Count(), owned);

    e->ExecuteSubroutine(QStringLiteral("Keep"));
    ASSERT_EQ(mgr.Accounts().Count(), listed + 1);
    EXPECT_EQ(client.Accounts().Count(), owned + 1);
    // What only a kind of account answers is the abstract-member error on the script's base account.
    EXPECT_THROW(e->ExecuteSubroutine(QStringLiteral("KeptName")), EScriptError);
    // The engine frees what the script still owns when it ends; the lists forget it.
    e.reset();
    EXPECT_EQ(mgr.Accounts().Count(), listed);
    EXPECT_EQ(client.Accounts().Count(), owned);
}

TEST(ScriptMadeAccounts, OneThatOutlivesItsManagerIsStillFreedSafely)
{
    auto e = planEngine(QStringLiteral("var A: TRetireAccount;\nprocedure Make; begin A := TRetireAccount.Create(Mgr, nil); end;\n"));
    {
        engine::test::ReferenceHousehold house;
        e->AddObject(QStringLiteral("Mgr"), &house.calcs->ActMgr());
        e->ExecuteSubroutine(QStringLiteral("Make"));
    }
    e.reset(); // frees the account after its manager: it must not report back to it
}

// The accumulator asks the script's fee function for every pay date; nil gives the plan's fee back.
TEST(ScriptMadeAccounts, ADCAccountsFeeFunctionCanBeTheScriptsRoutine)
{
    engine::test::ReferenceHousehold house;
    engine::TDCAccount* dc = house.calcs->Spouse().DCAct();
    ASSERT_NE(dc, nullptr);
    auto balance = [&] {
        house.calcs->Calculate();
        return dc->RetireActBalance();
    };
    const core::Money planFee = balance();
    auto e = planEngine(QStringLiteral("var Calls: integer;\n"
                                       "function Fee(aDate: TDate): double;\n"
                                       "begin\n"
                                       "  Calls := Calls + 1;\n"
                                       "  Result := 2.5;\n"
                                       "end;\n"
                                       "procedure UseFee; begin DC.AnnualFeeAccumFunc := @Fee; end;\n"
                                       "procedure PlanFee; begin DC.AnnualFeeAccumFunc := nil; end;\n"
                                       "function Current: variant; begin Result := DC.AnnualFeeAccumFunc; end;\n"));
    e->AddObject(QStringLiteral("DC"), static_cast<engine::TRetireAccount*>(dc));
    e->ExecuteSubroutine(QStringLiteral("UseFee"));
    const Value set = e->ExecuteSubroutine(QStringLiteral("Current"));
    EXPECT_TRUE(set.isRoutine());
    EXPECT_EQ(set.toString(), QStringLiteral("Fee"));
    const core::Money scripted = balance();
    EXPECT_GT(e->GetGlobal(QStringLiteral("Calls")).toInt(), 12);
    EXPECT_LT(scripted, planFee);
    e->ExecuteSubroutine(QStringLiteral("PlanFee"));
    const Value cleared = e->ExecuteSubroutine(QStringLiteral("Current"));
    EXPECT_TRUE(cleared.isObject() && cleared.handle() == 0);
    EXPECT_EQ(balance(), planFee);
    // A routine whose script has ended no longer applies: the plan's fee does.
    e->ExecuteSubroutine(QStringLiteral("UseFee"));
    e.reset();
    EXPECT_EQ(balance(), planFee);
}

} // namespace

TEST(ScriptMadeAccounts, AccountKindIsAskedOfTheClassOrOfTheObject)
{
    engine::test::ReferenceHousehold house;
    auto e = planEngine(QStringLiteral("function Kind(aCls: integer): integer;\n"
                                       "begin\n"
                                       "  case aCls of\n"
                                       "    0: Result := TSocialSecurityAct.RetireAccountType;\n"
                                       "    1: Result := TPensionAccount.RetireAccountType;\n"
                                       "    2: Result := TDBAccount.RetireAccountType;\n"
                                       "    3: Result := TDCAccount.RetireAccountType;\n"
                                       "    4: Result := TDCRothAccount.RetireAccountType;\n"
                                       "    5: Result := TRetireAccount.RetireAccountType;\n"
                                       "    6: Result := TCashValueAccount.RetireAccountType;\n"
                                       "  end;\n"
                                       "end;\n"
                                       "function OfObject: integer;\n"
                                       "var A: TRetireAccount;\n"
                                       "begin\n"
                                       "  A := Client.SocialSecurity;\n"
                                       "  Result := A.RetireAccountType;\n"
                                       "end;\n"));
    e->AddObject(QStringLiteral("Client"), &house.calcs->Client());
    const int kinds[] = {0, 1, 1, 1, 2};
    const auto kind = [&e](int cls) {
        std::vector<Value> args{Value(std::int64_t(cls))};
        return e->ExecuteSubroutine(QStringLiteral("Kind"), args).toInt();
    };
    for (int cls = 0; cls < 5; ++cls)
        EXPECT_EQ(kind(cls), kinds[cls]) << cls;
    // The two base classes have no kind of their own: the abstract-member error, not a crash.
    for (int cls : {5, 6})
        EXPECT_THROW(kind(cls), EScriptError) << cls;
    EXPECT_EQ(e->ExecuteSubroutine(QStringLiteral("OfObject")).toInt(), 0);
}
