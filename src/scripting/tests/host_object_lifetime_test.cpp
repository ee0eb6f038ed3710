// Every class the program's libraries bind: its objects report their destruction, and a script
// still holding one after it is gone gets the engine's error, never the freed object.
#include "engine/accounts/savings_act.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/cash_calc_retire_balance.h"
#include "engine/custom_contrib_config.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/person_income_history.h"
#include "engine/projection/retire_calcs.h"
#include "engine/retire_act_mgr.h"
#include "plans/pension_plan.h"
#include "plans/plan_script_libraries.h"
#include "platform/script/script_engine.h"
#include "scripting/prompt_custom_values.h"
#include "scripting/tms_scripted_units.h"
#include "tax/tax_script_holder.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;

namespace {

// An engine with every library of the start-up list attached, the tax and plan models' included.
std::unique_ptr<TatPascalScripter> engineWithAllLibraries()
{
    scripting::RegisterScriptLibraries();
    tax::RegisterTaxCalcClassLibrary();
    plans::RegisterPlanScriptLibraries();
    engine::bindings::RegisterEngineScriptLibraries();
    auto e = std::make_unique<TatPascalScripter>();
    for (const auto& entry : TatLibraryList::Instance().Entries())
        e->AddLibrary(entry.lib);
    return e;
}

TEST(HostObjectLifetime, EveryBoundClassReportsItsDestruction)
{
    auto e = engineWithAllLibraries();
    QStringList unreported;
    int bound = 0;
    for (const TatClass* cls : e->Classes()) {
        if (!cls->HasHostType() || cls->isLibraryClass)
            continue;
        ++bound;
        if (!cls->ReportsDestruction)
            unreported << QStringLiteral("[%1]").arg(cls->Name());
    }
    EXPECT_GT(bound, 20);
    EXPECT_TRUE(unreported.isEmpty()) << unreported.join(QStringLiteral(", ")).toStdString();
}

using Probe = std::function<std::pair<Value, void*>(TatPascalScripter&)>;

// Classes that cannot be made from nothing or from zero arguments, made here for the test.
// An engine object made here, handed out as the class probed (its own class may be unbound).
template <class T, class Make> Probe engineObject(Make make)
{
    return [make](TatPascalScripter& s) -> std::pair<Value, void*> {
        T* p = make();
        return {s.ObjectValueOf(static_cast<void*>(p), s.ClassOfType(std::type_index(typeid(T)))), p};
    };
}

// The household the engine objects made here belong to.
struct EngineOwners {
    engine::TRetireActMgr mgr;
    engine::TRetirePersonBase person{&mgr};
    engine::TRetireCalcs calcs;
    engine::TCustomContribConfig contribConfig{&person};
    engine::TDBAccount db{&mgr, &person};
    engine::TDCAccount dc{&mgr, &person};
};
EngineOwners& owners()
{
    static EngineOwners o;
    return o;
}

Probe madeHereInEngine(const QString& cls)
{
    using namespace qarn::engine;
    auto savings = [] {
        return new TSavingsAct(&owners().mgr, TSavingsDistStartMethods::sdsmAtRetirement, 0, TRetirePayoutMethod{}, 5, 5, 0, core::Money(),
                               12, TRetireActDepMethod::radmDollar, 0, QStringLiteral("Savings"), 0, 1);
    };
    if (cls == QLatin1String("TRetireAccount"))
        return engineObject<TRetireAccount>(savings);
    if (cls == QLatin1String("TCashValueAccount"))
        return engineObject<TCashValueAccount>(savings);
    if (cls == QLatin1String("TSocialSecurityAct"))
        return engineObject<TSocialSecurityAct>([] { return new TSocialSecurityAct(&owners().mgr, &owners().person); });
    auto dbAccount = [] { return new TDBAccount(&owners().mgr, &owners().person); };
    if (cls == QLatin1String("TPensionAccount"))
        return engineObject<TPensionAccount>(dbAccount);
    if (cls == QLatin1String("TDBAccount"))
        return engineObject<TDBAccount>(dbAccount);
    if (cls == QLatin1String("TDCAccount"))
        return engineObject<TDCAccount>([] { return new TDCAccount(&owners().mgr, &owners().person); });
    if (cls == QLatin1String("TRetirePerson"))
        return engineObject<TRetirePerson>([] { return new TRetirePerson(&owners().mgr, nullptr, TClientSpouse::csSpouse); });
    if (cls == QLatin1String("TPersonIncomeHistory"))
        return engineObject<TPersonIncomeHistory>([] { return new TPersonIncomeHistory(owners().person); });
    if (cls == QLatin1String("TRetireSavingValues"))
        return engineObject<TRetireSavingValues>([] { return new TRetireSavingValues(&owners().calcs); });
    if (cls == QLatin1String("TRetireAverageValuesTimePeriod"))
        return engineObject<TRetireAverageValuesTimePeriod>([] { return new TRetireAverageValuesTimePeriod(&owners().mgr, nullptr); });
    if (cls == QLatin1String("TCustomContribConfig"))
        return engineObject<TCustomContribConfig>([] { return new TCustomContribConfig(&owners().person); });
    auto cashAccount = [] { return new TDBCashAccount(&owners().mgr, &owners().person, &owners().db); };
    if (cls == QLatin1String("TDBBaseCashAccount"))
        return engineObject<TDBBaseCashAccount>(cashAccount);
    if (cls == QLatin1String("TDBCashAccount"))
        return engineObject<TDBCashAccount>(cashAccount);
    if (cls == QLatin1String("TDBCashAccounts"))
        return engineObject<TDBCashAccounts>([] { return new TDBCashAccounts(&owners().mgr, &owners().db); });
    if (cls == QLatin1String("TDBCashActFixedIncomeChange"))
        return engineObject<TDBCashActFixedIncomeChange>(
            [] { return new TDBCashActFixedIncomeChange(TDBCashActFixedIncomeChangeType::fictAge, 70, core::Money()); });
    if (cls == QLatin1String("TBaseActAccumulator"))
        return engineObject<TBaseActAccumulator>([] { return new TBaseActAccumulator(nullptr, nullptr); });
    if (cls == QLatin1String("TCashCalcRetireBalance"))
        return engineObject<TCashCalcRetireBalance>([] { return new TCashCalcRetireBalance(&owners().person); });
    auto primaryOption = [] { return new TDBActPrimaryOption(&owners().db, nullptr, {}); };
    if (cls == QLatin1String("TDBActBaseOption"))
        return engineObject<TDBActBaseOption>(primaryOption);
    if (cls == QLatin1String("TDBActPrimaryOption"))
        return engineObject<TDBActPrimaryOption>(primaryOption);
    if (cls == QLatin1String("TDBActOption"))
        return engineObject<TDBActOption>([] {
            static plans::TDBPlanOption planOption(nullptr, nullptr, 1, 1, QStringLiteral("Joint"), nullptr, 100, 50,
                                                   plans::TDBSpousePercentMethod::dbspmReducedOption, 0, false);
            return new TDBActOption(&owners().db, &planOption, {});
        });
    if (cls == QLatin1String("TDBCOLAConfig"))
        return engineObject<TDBCOLAConfig>([] { return new TDBCOLAConfig(&owners().db, {}); });
    if (cls == QLatin1String("TDBActDeferredRetire"))
        return engineObject<TDBActDeferredRetire>([] { return new TDBActDeferredRetire(&owners().db, {}); });
    if (cls == QLatin1String("TDPreTaxCMaxContribMgr"))
        return engineObject<TDPreTaxCMaxContribMgr>([] { return new TDPreTaxCMaxContribMgr(&owners().dc); });
    if (cls == QLatin1String("TDCRothMaxContribMgr"))
        return engineObject<TDCRothMaxContribMgr>([] { return new TDCRothMaxContribMgr(&owners().dc); });
    if (cls == QLatin1String("TDCRothAccount"))
        return engineObject<TDCRothAccount>([] { return new TDCRothAccount(&owners().dc, &owners().person); });
    if (cls == QLatin1String("TContribChangeEvents"))
        return engineObject<TContribChangeEvents>([] { return new TContribChangeEvents(&owners().contribConfig); });
    return {};
}

Probe madeHere(const QString& cls)
{
    if (Probe p = madeHereInEngine(cls))
        return p;
    if (cls == QLatin1String("TCustomQuestionAnswerValue"))
        return [](TatPascalScripter& s) -> std::pair<Value, void*> {
            static const scripting::TPromptConfigQuestionDef question;
            auto* p = new scripting::TCustomQuestionAnswerValue(&question);
            return {s.ObjectValue(p), p};
        };
    static const QString noSource;
    if (cls == QLatin1String("TCustomPensionCalc"))
        return [](TatPascalScripter& s) -> std::pair<Value, void*> {
            auto* p = new scripting::TCustomPensionCalc(scripting::TCustomPensionCalcTypes::cpcAfterFAS, {}, {}, &noSource, true);
            return {s.ObjectValue(p), p};
        };
    if (cls == QLatin1String("TCustomPensionInflationCalc"))
        return [](TatPascalScripter& s) -> std::pair<Value, void*> {
            auto* p = new scripting::TCustomPensionInflationCalc(scripting::TCustomPensionCalcTypes::cpcOverrideInflation, {}, {},
                                                                 &noSource, true);
            return {s.ObjectValue(p), p};
        };
    if (cls == QLatin1String("TCustomPensionCalcMgr"))
        return [](TatPascalScripter& s) -> std::pair<Value, void*> {
            auto* p = new scripting::TCustomPensionCalcMgr(nullptr);
            return {s.ObjectValue(p), p};
        };
    if (cls == QLatin1String("TBenefitCreditingItems"))
        return [](TatPascalScripter& s) -> std::pair<Value, void*> {
            auto* p = new plans::TBenefitCreditingItems(nullptr);
            return {s.ObjectValue(p), p};
        };
    return {};
}

// Classes no model object of which reaches a script: the script's own (freed by the engine:
// exceptions, INI documents), the string lists (the script's own, or the model's for one call:
// see the binding frame's test), and an abstract stream whose makeable descendants are probed.
// An integer list and a list of contribution tiers are reached only as members of a model
// object, which reports them; a record's wrapper is a copy the engine frees.
const QStringList kNoModelObjects{QStringLiteral("Exception"),         QStringLiteral("TMemINIFile"),
                                  QStringLiteral("TStringList"),       QStringLiteral("TStream"),
                                  QStringLiteral("TIntegerList"),      QStringLiteral("TContribTiers"),
                                  QStringLiteral("TAccumDateWrapper"), QStringLiteral("TDBRetireAgeElgibilityOptionsWrapper")};

TEST(HostObjectLifetime, AScriptHoldingAnObjectAfterItIsGoneGetsAnError)
{
    auto e = engineWithAllLibraries();
    QString lastError;
    e->OnRuntimeError = [&](TatPascalScripter&, QString& msg, int, int, bool&) { lastError = msg; };
    e->SetSourceCode(QStringLiteral("var Kept: TObject;\nprocedure Keep(o: TObject);\nbegin\n  Kept := o;\nend;\n"
                                    "function Use: string;\nbegin\n  Result := Kept.ClassName;\nend;"));
    int probed = 0;
    QStringList unprobed;
    QStringList tax;
    for (const TatClass* cls : e->Classes()) {
        if (!cls->HasHostType() || cls->isLibraryClass)
            continue;
        auto [handle, object] = cls->LifetimeProbe ? cls->LifetimeProbe(*e) : std::pair<Value, void*>{};
        if (!object)
            if (Probe p = madeHere(cls->Name()))
                std::tie(handle, object) = p(*e);
        if (!object) {
            if (!kNoModelObjects.contains(cls->Name()))
                unprobed << cls->Name();
            continue;
        }
        ++probed;
        if (cls->Name().startsWith(QLatin1String("TTax")))
            tax << cls->Name();
        std::vector<Value> args{handle};
        e->ExecuteSubroutine(QStringLiteral("Keep"), args);
        EXPECT_EQ(e->ExecuteSubroutine(QStringLiteral("Use")).toString(), cls->Name());
        cls->destroy(object);
        lastError.clear();
        EXPECT_THROW(e->ExecuteSubroutine(QStringLiteral("Use")), EScriptError) << cls->Name().toStdString();
        EXPECT_TRUE(lastError.startsWith(QStringLiteral("Invalid object reference")))
            << cls->Name().toStdString() << ": " << lastError.toStdString();
    }
    EXPECT_GT(probed, 30);
    EXPECT_TRUE(unprobed.isEmpty()) << "not probed: " << unprobed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(tax.size(), 11) << tax.join(QStringLiteral(", ")).toStdString();
}

} // namespace
