// Custom calculations of a plan: one script engine per hook, the manager that runs a hook with
// values passed in and read back, the plan-wide gv_ store, and the error message that names the
// plan, the hook and the position in the plan's script or include.
#pragma once

#include "core/date_time.h"
#include "core/variant.h"
#include "platform/script/script_engine.h"
#include "scripting/custom_calc_lookup_table.h"
#include "scripting/custom_pension_calc_types.h"
#include "scripting/global_script_vars.h"
#include "scripting/script_includes.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::scripting {

// What the manager needs of its plan.
class TCustomCalcPlanInfo {
public:
    virtual ~TCustomCalcPlanInfo() = default;
    virtual QString PlanName() const = 0;
    virtual int PlanID() const = 0;
};

struct TScriptedVariable {
    QString Name;
    core::Variant Value;
    bool Output = false;
    bool Optional = false;
};
using TScriptedVariables = std::vector<TScriptedVariable>;

class TCustomPensionCalc : public script::TatHostObject<TCustomPensionCalc> {
public:
    TCustomPensionCalc(TCustomPensionCalcTypes aCalcType, script::TatScriptErrorEvent aRuntimeError,
                       script::TatScriptErrorEvent aCompileError, const QString* aSource, bool aActive);
    virtual ~TCustomPensionCalc();

    void PrepareScript() {}
    bool ScriptContains(const QString& aSearchStr) const;
    QString Name() const { return QString::fromLatin1(CustomPensionCalcTypeInfo(calcType_).name); }
    bool Active = true;
    TCustomPensionCalcTypes CalcType() const { return calcType_; }
    TScriptLineAdjs& ScriptLineAdjs() { return lineAdjs_; }
    script::TatPascalScripter& Engine() { return *engine_; }
    void AddObject(const QString& aName, const script::Value& aObject) { engine_->AddObjectValue(aName, aObject); }
    const QStringList& GlobalVarNames() const { return gvNames_; }

private:
    friend class TCustomPensionCalcMgr;
    TCustomPensionCalcTypes calcType_;
    std::unique_ptr<script::TatPascalScripter> engine_;
    TScriptLineAdjs lineAdjs_;
    QStringList gvNames_;
    bool gvCollected_ = false;
};

class TCustomPensionInflationCalc : public TCustomPensionCalc {
public:
    using TCustomPensionCalc::TCustomPensionCalc;
    double Years = 0;
    double InitialValue = 0;
    double COLARate = 0;
    double Value = 0;
    double PreviousValue = 0;
    int CalendarYear = 0;
    int COLAEventCount = 0;
    core::DateTime Date;
    double Age = 0;
};

class TCustomPensionCalcMgr : public script::TatHostObject<TCustomPensionCalcMgr> {
public:
    using TPensoinPlanScriptErrorEvent = std::function<void(TCustomPensionCalcMgr& sender, const QString& aErrorMsg, bool& aShowError)>;

    explicit TCustomPensionCalcMgr(TCustomCalcPlanInfo* aPlan);
    // A manager that keeps its own view of the plan (one a script makes and owns).
    explicit TCustomPensionCalcMgr(std::unique_ptr<TCustomCalcPlanInfo> aPlan);
    ~TCustomPensionCalcMgr();

    void Assign(const TCustomPensionCalcMgr& other);
    void Clear();
    // The source is the decoded script with includes expanded; an ordinal outside the
    // enumeration adds nothing.
    TCustomPensionCalc* AddCalc(int aCalcType, bool aActive, const QString& aSource);
    void RunCustomCalc(TCustomPensionCalcTypes aCalcType, TScriptedVariables& aScriptedVariables);
    void RunCustomCalc(TCustomPensionCalcTypes aCalcType);
    void RunScript(TCustomPensionCalc* aCPC);
    TCustomPensionCalc* ByType(TCustomPensionCalcTypes aCalcType, bool aMustBeActive) const;
    TCustomPensionCalc* Items(TCustomPensionCalcTypes aCalcType) const { return ByType(aCalcType, false); }
    TCustomPensionCalc* ByIndex(int index) const;
    bool Active(TCustomPensionCalcTypes aCalcType) const { return ByType(aCalcType, true) != nullptr; }
    bool RunningScript(TCustomPensionCalcTypes aCalcType) const { return (running_ >> static_cast<int>(aCalcType)) & 1u; }
    bool Calculating() const { return depth_ > 0; }
    int Count() const;
    bool HasCustomCalcs() const { return Count() > 0; }
    bool HasRetirementScripting() const;
    void EnableAll();
    void AddObjectToScript(const QString& aName, const script::Value& aObject);
    bool CalcTypesContaining(const QString& aSearchStr, std::uint32_t& aTypes) const;
    bool ErrorFlag() const { return error_; }
    TGlobalScriptVars& GlobalVars() { return gvStore_; }
    // The plan's lookup tables; Clear keeps them.
    TCustomCalcLookupTables& LookupTables() { return lookupTables_; }
    TCustomPensionCalc* CurrentCalc() const { return current_; }

    TPensoinPlanScriptErrorEvent OnScriptError;

private:
    void handleError(const QString& kindWord, QString& message, int line, int col, bool& show);
    void ensureCompiled(TCustomPensionCalc& calc);
    void checkRequiredGlobals(TCustomPensionCalc& calc, const TScriptedVariables& vars);
    void loadGlobals(TCustomPensionCalc& calc);
    void saveGlobals(TCustomPensionCalc& calc);

    std::unique_ptr<TCustomCalcPlanInfo> ownPlan_;
    TCustomCalcPlanInfo* plan_;
    int depth_ = 0;
    bool error_ = false;
    TCustomPensionCalc* current_ = nullptr;
    std::vector<std::unique_ptr<TCustomPensionCalc>> calcs_;
    std::uint32_t running_ = 0;
    bool checkDone_[kCustomPensionCalcTypeCount] = {};
    TGlobalScriptVars gvStore_;
    TCustomCalcLookupTables lookupTables_;
};

// The text a handler that displays a message shows: bold tags become double quotes.
QString ReplaceBoldTags(const QString& message);

} // namespace qarn::scripting
