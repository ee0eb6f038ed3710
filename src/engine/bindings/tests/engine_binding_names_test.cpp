// Every name the engine's libraries publish, from the table in data/: the name is registered,
// and a one-line script that uses it compiles and runs against a real object of the reference
// household (or, for members that free or replace their object, compiles).
#include "engine/bindings/engine_script_libraries.h"
#include "engine/cash_calc_retire_balance.h"
#include "engine/custom_contrib_config.h"
#include "engine/i_cash_act_contrib.h"
#include "engine/max_contrib_mgr.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_cash_act_accumulator.h"
#include "engine/pension/dc_account.h"
#include "engine/person_income_history.h"
#include "engine/projection/tests/support/reference_household.h"
#include "platform/script/script_binding.h"
#include "scripting/tms_scripted_units.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace qarn;
using namespace qarn::script;

namespace {

struct Row {
    QString cls, name, kind, expr;
    int line = 0;
    QString where() const { return QStringLiteral("line %1: %2.%3").arg(line).arg(cls, name); }
};

std::vector<Row> loadRows()
{
    QFile f(QStringLiteral(QARN_TEST_DATA_DIR "/engine_binding_names.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<Row> rows;
    QTextStream in(&f);
    int n = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++n;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList p = line.split(QLatin1Char('|'));
        EXPECT_EQ(p.size(), 4) << line.toStdString();
        if (p.size() != 4)
            continue;
        rows.push_back(Row{p[0], p[1], p[2], p[3], n});
    }
    return rows;
}

QString scriptFor(const Row& r)
{
    const QString use = r.expr.isEmpty() ? QStringLiteral("X.") + r.name : r.expr;
    if (r.kind == QLatin1String("r") || r.kind == QLatin1String("g"))
        return QStringLiteral("function Probe: Variant;\nvar V: Variant;\nbegin\n  Result := %1;\nend;").arg(use);
    if (r.kind == QLatin1String("k"))
        return QStringLiteral("function Probe: Variant;\nbegin\n  Result := %1;\nend;").arg(r.name);
    if (r.kind == QLatin1String("rw"))
        return QStringLiteral("procedure Probe;\nvar V: Variant;\nbegin\n  V := X.%1;\n  X.%1 := V;\nend;").arg(r.name);
    return QStringLiteral("procedure Probe;\nvar V: Variant;\nbegin\n  %1;\nend;").arg(use);
}

class EngineBindingNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::bindings::RegisterEngineScriptLibraries(); }

    engine::test::ReferenceHousehold house;
    engine::TRetireTaxCalcClass taxCalc;
    engine::TCashContribDepositInc depositInc;
    engine::TMaxContribMgr maxContribMgr;
    engine::TICashActContribs cashActContribs;
    // Accumulation objects: a list, the inputs of a date build, and a cash-balance accumulator
    // outside any account.
    engine::TActAccumulators accums;
    engine::TAccumLastData lastData;
    engine::TDBCashActAccumulator cashAccum{nullptr, nullptr};
    std::unique_ptr<engine::TBaseActAccumulator> savingsAccum;
    std::unique_ptr<engine::TCashCalcRetireBalance> driver;
    // Values before retirement, as an accumulation leaves them: two pay dates of 2030.
    engine::TPreRetireValues preRetire{nullptr};
    // A raise schedule of two month-ends and the balances a re-request reports, as the model
    // builds them.
    engine::TDateDaysRaiseItems raiseSteps;
    engine::TRetireUpdatedBalances updatedBalances;
    // Parts of pension accounts outside any account: an income schedule, a qualifying-service
    // result and its list, an eligibility record, the maximum-contribution shares of a DC account.
    engine::TPensionMonthlyValuesList months;
    engine::THoldQualifiedHistory held;
    engine::THoldQualifiedHistoryItems heldItems;
    script::bind::TatRecordWrapper<engine::TDBRetireAgeElgibilityOptions> eligibility;
    std::unique_ptr<engine::TDPreTaxCMaxContribMgr> preTaxMgr;
    std::unique_ptr<engine::TDCRothMaxContribMgr> rothMgr;
    EngineBindingNames()
    {
        using core::EncodeDate;
        auto M = [](double v) { return core::Money::fromDouble(v); };
        for (int month : {1, 2})
            preRetire.ItemizedValues().Add(engine::TPreRetireBalance(EncodeDate(2030, month, 31 - month * 3), 5, M(100), M(1), M(1000),
                                                                     M(50), M(1), M(500), M(0), M(2), M(1502), M(0), M(0)));
        raiseSteps.Add(EncodeDate(2030, 1, 31), 0, false);
        raiseSteps.Add(EncodeDate(2030, 2, 28), 28, true);
        updatedBalances.Add(EncodeDate(2030, 2, 28), M(900));
    }

    // A real object of each class the table names.
    void addObject(TatPascalScripter& e, const QString& cls)
    {
        engine::TRetireCalcs& c = *house.calcs;
        engine::TRetirePerson& client = c.Client();
        engine::TRetireAccount* savings = c.SavingsActs().Count() ? c.SavingsActs().Items(0) : nullptr;
        e.AddObject(QStringLiteral("Calcs"), &c);
        e.AddObject(QStringLiteral("Mgr"), &maxContribMgr);
        auto* cash = static_cast<engine::TCashValueAccount*>(savings);
        // Accounts of the projection with months in retirement and with values before it. An
        // earlier probe may have changed an input and cleared the months: reading a result runs
        // the projection again first.
        c.RetireValues().MonthlyValues();
        engine::TRetireAccount* retired = nullptr;
        for (engine::TRetireAccount* a : c.ActMgr().Accounts()) {
            if (!retired && a->MonthlyValues().Count() > 0)
                retired = a;
        }
        auto need = [](engine::TRetireAccount* a) {
            if (!a)
                throw std::runtime_error("no account of the household has these values");
            return a;
        };
        const std::map<QString, std::function<void()>> objects{
            {"TRetireCalcSettings", [&] { e.AddObject("X", &c.Settings()); }},
            {"TRetirePerson", [&] { e.AddObject("X", &client); }},
            {"TRetirePersonBase", [&] { e.AddObject("X", &client); }},
            {"TSocialSecurityAct", [&] { e.AddObject("X", &client.SocialSecurity()); }},
            {"TDatesAndAgesItems", [&] { e.AddObject("X", &client.RetireValues()); }},
            {"TDatesAndAgesItem", [&] { e.AddObject("X", const_cast<engine::TDatesAndAgesItem*>(&client.RetireValues().Items(0))); }},
            {"TRetireTaxCalcClass", [&] { e.AddObject("X", &taxCalc); }},
            {"TRetireActMgr", [&] { e.AddObject("X", &c.ActMgr()); }},
            {"TRetireAccount", [&] { e.AddObject("X", savings); }},
            {"TCashValueAccount", [&] { e.AddObject("X", static_cast<engine::TCashValueAccount*>(savings)); }},
            {"TPersonIncomeHistory", [&] { e.AddObject("X", &client.IncomeHistory()); }},
            {"TRetireAverageValuesTimePeriod", [&] { e.AddObject("X", &c.RetireValues().Averages()); }},
            {"TRetireSavingValues", [&] { e.AddObject("X", &c.RetireValues()); }},
            {"TRetireCalcs", [&] { e.AddObject("X", &c); }},
            {"TPensionAccount", [&] { e.AddObject("X", client.Pension()); }},
            {"TCashContribDepositInc", [&] { e.AddObject("X", &depositInc); }},
            {"TMaxContribMgr", [&] { e.AddObject("X", &maxContribMgr); }},
            {"TICashActContribs", [&] { e.AddObject("X", &cashActContribs); }},
            {"TCustomContribConfig", [&] { e.AddObject("X", &cash->CustomContribChanges()); }},
            {"TContribChangeEvents", [&] { e.AddObject("X", &cash->CustomContribChanges().Events()); }},
            {"TContribChangeEvent", [&] { e.AddObject("X", &cash->CustomContribChanges().Events().Add()); }},
            {"TActRetireMonths", [&] { e.AddObject("X", &need(retired)->MonthlyValues()); }},
            {"TActRetireMonth", [&] { e.AddObject("X", &need(retired)->MonthlyValues().Items(0)); }},
            {"TDateDaysRaiseItems", [&] { e.AddObject("X", &raiseSteps); }},
            {"TDateDaysRaiseItem", [&] { e.AddObject("X", const_cast<engine::TDateDaysRaiseItem*>(&raiseSteps.Items(1))); }},
            {"TRetireUpdatedBalances", [&] { e.AddObject("X", &updatedBalances); }},
            {"TRetireUpdatedBalance", [&] { e.AddObject("X", const_cast<engine::TRetireUpdatedBalance*>(&updatedBalances.Items(0))); }},
            {"TPreRetireValues", [&] { e.AddObject("X", &preRetire); }},
            {"TPreRetireBalances", [&] { e.AddObject("X", &preRetire.ItemizedValues()); }},
            {"TPreRetireBalance", [&] { e.AddObject("X", &preRetire.ItemizedValues().Items(0)); }},
        };
        const std::map<QString, std::function<void()>> accumulation{
            {"TBaseActAccumulator",
             [&] {
                 savingsAccum = std::make_unique<engine::TBaseActAccumulator>(need(savings), nullptr);
                 e.AddObject("X", savingsAccum.get());
             }},
            {"TActAccumulators", [&] { e.AddObject("X", &accums); }},
            {"TAccumLastData", [&] { e.AddObject("X", &lastData); }},
            {"TCashCalcRetireBalance",
             [&] {
                 driver = std::make_unique<engine::TCashCalcRetireBalance>(&client);
                 e.AddObject("X", driver.get());
                 e.AddObject("Accums", &accums);
             }},
            {"TDBCashActContrib", [&] { e.AddObject("X", static_cast<engine::TDBCashActContrib*>(&cashAccum.ERContrib())); }},
            {"TDBEECashActContrib", [&] { e.AddObject("X", &cashAccum.EEContrib()); }},
            {"TDBERCashActContrib", [&] { e.AddObject("X", &cashAccum.ERContrib()); }},
            {"TDBCashActAccumulator", [&] { e.AddObject("X", &cashAccum); }},
        };
        if (auto a = accumulation.find(cls); a != accumulation.end())
            return a->second();
        // The balances the client's DB plan carries, and the rows its scripts publish.
        auto* db = dynamic_cast<engine::TDBAccount*>(client.Pension());
        auto dbParts = [&]() -> engine::TDBCashAccount& {
            if (!db)
                throw std::runtime_error("the client's plan is not a DB plan");
            if (!db->CashActs().ByID(7))
                db->CashActs().Add(7, QStringLiteral("Lump sum"));
            return db->CashActNoCalc();
        };
        const std::map<QString, std::function<void()>> pensionParts{
            {"TPensionComparison",
             [&] {
                 e.AddObject("X", client.Pension()->Comparisons().Add(1, QStringLiteral("Benefit"), QStringLiteral("Monthly"),
                                                                      QStringLiteral("100")));
             }},
            {"TPensionComparisons",
             [&] {
                 client.Pension()->Comparisons().Add(1, QStringLiteral("Benefit"), QStringLiteral("Monthly"), QStringLiteral("100"));
                 e.AddObject("X", &client.Pension()->Comparisons());
             }},
            {"TDBBaseCashAccount", [&] { e.AddObject("X", static_cast<engine::TRetireAccount*>(&dbParts())); }},
            {"TDBCashAccount", [&] { e.AddObject("X", static_cast<engine::TRetireAccount*>(&dbParts())); }},
            {"TDBCashAccounts",
             [&] {
                 dbParts();
                 e.AddObject("X", &db->CashActs());
             }},
            {"TCashActScriptEvent", [&] { e.AddObject("X", &dbParts().ScriptEvents().Add(engine::TCashActScriptFreq::casfOnce, 3)); }},
            {"TCashActScriptevents", [&] { e.AddObject("X", &dbParts().ScriptEvents()); }},
            {"TDBCashActFixedIncomeChange",
             [&] { e.AddObject("X", &dbParts().FixedIncome().Changes.AddAgeChange(70, core::Money::fromDouble(900))); }},
            {"TDBCashActFixedIncomeChanges", [&] { e.AddObject("X", &dbParts().FixedIncome().Changes); }},
            {"TDBCashActFixedIncome", [&] { e.AddObject("X", &dbParts().FixedIncome()); }},
        };
        if (auto p = pensionParts.find(cls); p != pensionParts.end())
            return p->second();
        auto needDB = [&]() -> engine::TDBAccount& {
            if (!db)
                throw std::runtime_error("the client's plan is not a DB plan");
            return *db;
        };
        auto needDC = [&]() -> engine::TDCAccount& {
            auto* dc = dynamic_cast<engine::TDCAccount*>(c.Spouse().Pension());
            if (!dc)
                throw std::runtime_error("the spouse's plan is not a DC plan");
            return *dc;
        };
        auto planOption = [&]() -> engine::TDBActOption* {
            for (int i = 0; i < needDB().Options().Count(); ++i)
                if (auto* o = dynamic_cast<engine::TDBActOption*>(needDB().Options().Items(i)))
                    return o;
            throw std::runtime_error("the client's plan has no survivor option");
        };
        if (months.Count() == 0)
            months.Add(core::EncodeDate(2040, 1, 31), 31, false, 62, 60, core::Money::fromDouble(1500));
        const std::map<QString, std::function<void()>> accountParts{
            {"TPensionMonthlyValues", [&] { e.AddObject("X", const_cast<engine::TPensionMonthlyValues*>(&months.Items(0))); }},
            {"TPensionMonthlyValuesList", [&] { e.AddObject("X", &months); }},
            {"TDBActBaseOption", [&] { e.AddObject("X", needDB().Options().Items(0)); }},
            {"TDBActBaseOptions", [&] { e.AddObject("X", &needDB().Options()); }},
            {"TDBActPrimaryOption", [&] { e.AddObject("X", needDB().PrimaryOption()); }},
            {"TDBActOption", [&] { e.AddObject("X", planOption()); }},
            {"TDBEarlyRetire", [&] { e.AddObject("X", &needDB().EarlyRetire()); }},
            {"TDBActISSCrediting", [&] { e.AddObject("X", &needDB().SSIL()); }},
            {"TDBCOLAConfig", [&] { e.AddObject("X", &needDB().COLA()); }},
            {"TDBActDeferredRetireData", [&] { e.AddObject("X", &needDB().DeferredRetire().Data()); }},
            {"TDBActDeferredRetire", [&] { e.AddObject("X", &needDB().DeferredRetire()); }},
            {"TDBReduceAccount", [&] { e.AddObject("X", &needDB().ReductionPrompt()); }},
            {"THoldQualifiedHistory", [&] { e.AddObject("X", &held); }},
            {"THoldQualifiedHistoryItems", [&] { e.AddObject("X", &heldItems); }},
            {"TDBAccount",
             [&] {
                 e.AddObject("X", static_cast<engine::TRetireAccount*>(&needDB()));
                 e.AddObject("Months", &months);
             }},
            {"TDBRetireAgeElgibilityOptionsWrapper", [&] { e.AddObject("X", &eligibility); }},
            {"TDPreTaxCMaxContribMgr",
             [&] {
                 preTaxMgr = std::make_unique<engine::TDPreTaxCMaxContribMgr>(&needDC());
                 e.AddObject("X", preTaxMgr.get());
             }},
            {"TDCRothMaxContribMgr",
             [&] {
                 rothMgr = std::make_unique<engine::TDCRothMaxContribMgr>(&needDC());
                 e.AddObject("X", rothMgr.get());
             }},
            {"TDCRothAccount", [&] { e.AddObject("X", static_cast<engine::TRetireAccount*>(&needDC().RothAct())); }},
            {"TDCAccount", [&] { e.AddObject("X", static_cast<engine::TRetireAccount*>(&needDC())); }},
        };
        if (auto p = accountParts.find(cls); p != accountParts.end())
            return p->second();
        auto it = objects.find(cls);
        if (it != objects.end())
            it->second();
    }
};

TEST_F(EngineBindingNames, EveryNameIsRegisteredAndRunsAgainstARealObject)
{
    house.calcs->Calculate();
    const std::vector<Row> rows = loadRows();
    ASSERT_GT(rows.size(), 400u);
    QStringList failures;
    for (const Row& r : rows) {
        TatPascalScripter e;
        scripting::AddScriptLibraries(e, scripting::skPensionPlan);
        QString error;
        e.OnRuntimeError = [&](TatPascalScripter&, QString& msg, int, int, bool&) { error = msg; };
        e.OnCompileError = [&](TatPascalScripter&, QString& msg, int, int, bool&) { error = msg; };
        const bool global = r.cls == QLatin1String("-") || r.kind == QLatin1String("g");
        if (!global) {
            const TatClass* cls = e.FindClass(r.cls);
            if (!cls) {
                failures << r.where() + QStringLiteral(": class not registered");
                continue;
            }
            const QString lower = r.name.toLower();
            if (!cls->FindMethod(lower) && !cls->FindProp(lower)) {
                failures << r.where() + QStringLiteral(": not registered");
                continue;
            }
            try {
                addObject(e, r.cls);
            } catch (const std::exception& ex) {
                failures << r.where() + QStringLiteral(": no object: ") + QString::fromUtf8(ex.what());
                continue;
            }
        } else if (!e.FindGlobal(r.name.toLower())) {
            failures << r.where() + QStringLiteral(": global not registered");
            continue;
        }
        e.SetSourceCode(scriptFor(r));
        try {
            if (r.kind == QLatin1String("mc")) {
                e.Compile();
                continue;
            }
            const Value v = e.ExecuteSubroutine(QStringLiteral("Probe"));
            if (r.kind == QLatin1String("k")) {
                bool numeric = false;
                const double want = r.expr.toDouble(&numeric);
                const bool same = numeric ? std::abs(v.toDouble() - want) <= 1e-15 * std::max(1.0, std::abs(want)) : v.toString() == r.expr;
                if (!same)
                    failures << r.where() + QStringLiteral(": value %1, expected %2").arg(v.toString(), r.expr);
            }
        } catch (const std::exception& ex) {
            failures << r.where() + QStringLiteral(": ") + (error.isEmpty() ? QString::fromUtf8(ex.what()) : error);
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failing:\n" << failures.join(QLatin1Char('\n')).toStdString();
}

} // namespace
