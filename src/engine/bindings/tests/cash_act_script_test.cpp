// Plan scripts inside the defined-benefit calculation: the cash-balance adjustment script before
// the pay dates it is set for, the earliest-separation script in place of the computed
// eligibility, and the accumulator classes as those scripts use them.
#include "engine/bindings/engine_script_libraries.h"
#include "engine/pension/tests/support/pension_household.h"
#include "scripting/tms_scripted_units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn;
using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::engine::test::M;

namespace {

using Hook = plans::TCustomPensionCalcTypes;

void addPlanScript(test::Household& h, Hook aHook, const QString& aSource)
{
    h.plan().CustomPensionCalcs().AddCalc(static_cast<int>(aHook), true, aSource);
}

// The cash account's retirement balance with no interest and an employee credit of 100 a pay
// date, after a fresh calculation.
Money cashBalanceWithoutInterest(test::Household& h)
{
    TDBCashAccount& cash = h.act->CashActNoCalc();
    cash.ActBalance = M(0);
    cash.Accum().SetROR(0);
    cash.Accum().EEContrib().SetContribMethod(TCashActContribMethod::cacmDollar);
    cash.Accum().EEContrib().SetDollar(M(100));
    h.act->Changed();
    cash.Calculate();
    return cash.RetireBalance();
}

TEST(CashActScript, TheAdjustmentScriptChangesTheCreditsFromThePayDateItIsSetFor)
{
    bindings::RegisterEngineScriptLibraries();
    test::Household plain(350);
    const Money before = cashBalanceWithoutInterest(plain);

    // On date number 3 the script raises the employee credit by 50 a pay date.
    test::Household h(350);
    addPlanScript(h, Hook::cpcDBCashActAdjContrib,
                  QStringLiteral("procedure Calculate;\nbegin\n"
                                 "  if Accumulator.EEContrib.ContribMethod = cacmDollar then\n"
                                 "    CashAct.EEContrib.Dollar := CashAct.EEContrib.Dollar + 50;\n"
                                 "end;"));
    TDBCashAccount& cash = h.act->CashActNoCalc();
    cash.ScriptFreq = TCashActScriptFreq::casfOnce;
    cash.ScriptFreqValue = 3;
    const Money after = cashBalanceWithoutInterest(h);
    EXPECT_FALSE(h.plan().CustomPensionCalcs().ErrorFlag());
    // The first record is the starting point (today, number 1), so number 3 is the second pay
    // date: every pay date credits 100, from the second on 150.
    const int dates = cash.PreRetireValues().ItemizedValues().Count() - 1;
    ASSERT_GT(dates, 12);
    EXPECT_EQ(before, M(100.0 * dates));
    EXPECT_EQ(after - before, M(50.0 * (dates - 1)));
}

TEST(CashActScript, WithoutAPayDateSetTheScriptNeverRuns)
{
    bindings::RegisterEngineScriptLibraries();
    test::Household h(350);
    addPlanScript(h, Hook::cpcDBCashActAdjContrib,
                  QStringLiteral("procedure Calculate;\nbegin\n  Accumulator.EEContrib.Dollar := 500;\nend;"));
    test::Household plain(350);
    EXPECT_EQ(cashBalanceWithoutInterest(h), cashBalanceWithoutInterest(plain));
}

TEST(EarliestSeparationScript, TheScriptsDatesReplaceTheComputedEligibility)
{
    bindings::RegisterEngineScriptLibraries();
    test::Household h(183);
    addPlanScript(
        h, Hook::cpcCalcEarliestSeparation,
        QStringLiteral("var aPenaltyLeaveDate, aPenaltyStartDate, aPenaltySameLeaveAndBenefitDate, aPenaltyCurrentBenefitDate,\n"
                       "  aNormalLeaveDate, aNormalStartDate, aNormalSameLeaveAndBenefitDate, aNormalCurrentBenefitDate: Variant;\n"
                       "procedure Calculate;\nbegin\n"
                       "  aNormalLeaveDate := EncodeDate(2031, 1, 31);\n"
                       "  aNormalStartDate := EncodeDate(2031, 1, 31);\n"
                       "  aNormalSameLeaveAndBenefitDate := EncodeDate(2031, 1, 31);\n"
                       "  aNormalCurrentBenefitDate := EncodeDate(2031, 1, 31);\n"
                       "  aPenaltyLeaveDate := EncodeDate(2026, 6, 30);\n"
                       "  aPenaltyStartDate := EncodeDate(2021, 1, 31);\n"
                       "  aPenaltyCurrentBenefitDate := EncodeDate(2028, 1, 31);\n"
                       "end;"));
    TDBRetireAgeElgibilityOptions normal, early;
    h.act->CalcNormalRetireOptions(normal);
    EXPECT_FALSE(h.plan().CustomPensionCalcs().ErrorFlag());
    // Born 15 January 1966, employed from 1 January 2011.
    EXPECT_EQ(normal.EarliestLeaveDate, EncodeDate(2031, 1, 31));
    EXPECT_NEAR(normal.EarliestLeaveAge.toDouble(), 65.04, 0.01);
    EXPECT_NEAR(normal.EarliestLeaveYOS.toDouble(), 20.08, 0.01);
    EXPECT_EQ(normal.DeferredStartDate, EncodeDate(2031, 1, 31));
    EXPECT_EQ(normal.SameLeaveAndBenefitDate, EncodeDate(2031, 1, 31));
    EXPECT_EQ(normal.CurrentBenefitDate, EncodeDate(2031, 1, 31));
    h.act->CalcEarlyRetireOptions(early);
    EXPECT_EQ(early.EarliestLeaveDate, EncodeDate(2026, 6, 30));
    // Dates are taken as the script gives them, even a start before the leave.
    EXPECT_EQ(early.DeferredStartDate, EncodeDate(2021, 1, 31));
    EXPECT_NEAR(early.DeferredStartAge.toDouble(), 55.04, 0.01);
    // An unset date leaves its triple empty.
    EXPECT_EQ(early.SameLeaveAndBenefitDate.serial(), 0);
    EXPECT_EQ(early.SameLeaveAndBenefitAge, M(0));
    EXPECT_EQ(early.CurrentBenefitDate, EncodeDate(2028, 1, 31));
    EXPECT_NEAR(early.CurrentBenefitYOS.toDouble(), 17.08, 0.01);
}

TEST(EarliestSeparationScript, TheRunLeavesTheElectionAndRetirementAgeAsTheyWere)
{
    bindings::RegisterEngineScriptLibraries();
    test::Household h(183);
    addPlanScript(
        h, Hook::cpcCalcEarliestSeparation,
        QStringLiteral("var aPenaltyLeaveDate, aPenaltyStartDate, aPenaltySameLeaveAndBenefitDate, aPenaltyCurrentBenefitDate,\n"
                       "  aNormalLeaveDate, aNormalStartDate, aNormalSameLeaveAndBenefitDate, aNormalCurrentBenefitDate: Variant;\n"
                       "procedure Calculate;\nbegin\n  Person.RetireAgeInt := 70;\n"
                       "  aNormalLeaveDate := EncodeDate(2031, 1, 31);\n  aNormalStartDate := aNormalLeaveDate;\nend;"));
    HandPersonToScripts(h.plan().CustomPensionCalcs(), h.client);
    TDBRetireAgeElgibilityOptions normal;
    h.act->CalcNormalRetireOptions(normal);
    EXPECT_FALSE(h.plan().CustomPensionCalcs().ErrorFlag());
    EXPECT_EQ(normal.EarliestLeaveDate, EncodeDate(2031, 1, 31));
    EXPECT_EQ(h.client.RetireAgeInt(), 62);
}

// The accumulator classes as a plan script meets them.
class CashAccumulatorScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bindings::RegisterEngineScriptLibraries(); }
    CashAccumulatorScript()
    {
        scripting::AddScriptLibraries(e, scripting::skPensionPlan);
        e.OnRuntimeError = [this](script::TatPascalScripter&, QString& msg, int, int, bool&) { error = msg; };
        e.OnCompileError = [this](script::TatPascalScripter&, QString& msg, int, int, bool&) { error = msg; };
        e.AddObject(QStringLiteral("Accumulator"), static_cast<TBaseActAccumulator*>(&h.act->CashActNoCalc().Accum()));
        e.AddObject(QStringLiteral("CashAccount"), static_cast<TRetireAccount*>(&h.act->CashActNoCalc()));
        e.AddObject(QStringLiteral("DBAccount"), static_cast<TRetireAccount*>(h.act.get()));
    }
    test::Household h{350};
    script::TatPascalScripter e;
    QString error;

    script::Value run(const QString& aBody)
    {
        e.SetSourceCode(QStringLiteral("function Probe: Variant;\nbegin\n") + aBody + QStringLiteral("\nend;"));
        return e.ExecuteSubroutine(QStringLiteral("Probe"));
    }
};

TEST_F(CashAccumulatorScript, TheContributionsAreTheAccumulatorsOwnAndReadOnly)
{
    TDBCashActAccumulator& accum = h.act->CashActNoCalc().Accum();
    run(QStringLiteral("Accumulator.ERContrib.ERMatchPercent := 50;\nAccumulator.EEContrib.Percent := 4;\nResult := 0;"));
    EXPECT_EQ(accum.ERContrib().FERMatchPercent, 50);
    EXPECT_EQ(accum.EEContrib().Percent(), 4);
    for (const char* assign : {"Accumulator.ERContrib := nil;", "Accumulator.EEContrib := Accumulator.ERContrib;"}) {
        error.clear();
        EXPECT_ANY_THROW(run(QString::fromLatin1(assign) + QStringLiteral("\nResult := 0;"))) << assign;
        EXPECT_FALSE(error.isEmpty()) << assign;
    }
}

TEST_F(CashAccumulatorScript, SettersGoThroughTheModelsWriters)
{
    TDBCashActAccumulator& accum = h.act->CashActNoCalc().Accum();
    run(QStringLiteral("Accumulator.ROR := 5;\nResult := 0;"));
    EXPECT_DOUBLE_EQ(accum.DailyROR(false), std::pow(1.05, 1.0 / 365));
    run(QStringLiteral("Accumulator.ROR := 5;\nResult := 0;"));
    EXPECT_DOUBLE_EQ(accum.DailyROR(true), std::pow(1.05, 1.0 / 366));
    run(QStringLiteral("Accumulator.PayPerYear := 24;\nAccumulator.InterestAccrueMonth := 65536 + 7;\nResult := 0;"));
    EXPECT_TRUE(accum.PayPerYearSet());
    EXPECT_EQ(accum.PayPerYear(), 24);
    // The month is held in 16 bits: the low 16 bits of what is assigned.
    EXPECT_EQ(accum.FInterestAccrueMonth, 7);
    // Bit 9 of the set of methods that read service stands for cacmTieredYOSIncome.
    EXPECT_EQ(run(QStringLiteral("Result := (CASH_ACT_CONTRIB_METHOD_USES_YOS div 512) mod 2 + cacmTieredYOSIncome;")).toInt(), 10);
}

TEST_F(CashAccumulatorScript, CreateBuildsTheClassTheScriptNames)
{
    const script::Value made = run(QStringLiteral("Result := TDBEECashActContrib.Create(CashAccount);"));
    auto* ee = dynamic_cast<TDBEECashActContrib*>(e.ObjectArg<TDBCashActContrib>(made));
    ASSERT_NE(ee, nullptr);
    const script::Value accum = run(QStringLiteral("Result := TDBCashActAccumulator.Create(CashAccount, nil);"));
    auto* a = dynamic_cast<TDBCashActAccumulator*>(e.ObjectArg<TBaseActAccumulator>(accum));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ParentAct(), &h.act->CashActNoCalc());
    // Any other account is refused with a clear message.
    error.clear();
    EXPECT_ANY_THROW(run(QStringLiteral("Result := TDBCashActAccumulator.Create(DBAccount, nil);")));
    EXPECT_TRUE(error.contains(QStringLiteral("not a cash account"))) << error.toStdString();
}

} // namespace
