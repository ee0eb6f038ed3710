// The custom-calculation manager: hook runs, required globals, the gv_ store and the errors.
#include "scripting/custom_pension_calc.h"

#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/format.h"
#include "scripting/tms_scripted_units.h"

#include <QRegularExpression>

namespace qarn::scripting {

using namespace qarn::script;

QString ReplaceBoldTags(const QString& message)
{
    return QString(message).replace(QLatin1String("[B]"), QLatin1String("\"")).replace(QLatin1String("[/B]"), QLatin1String("\""));
}

// ---- one calculation ----

TCustomPensionCalc::TCustomPensionCalc(TCustomPensionCalcTypes aCalcType, TatScriptErrorEvent aRuntimeError,
                                       TatScriptErrorEvent aCompileError, const QString* aSource, bool aActive)
    : Active(aActive), calcType_(aCalcType), engine_(std::make_unique<TatPascalScripter>())
{
    TatClass& base = engine_->DefineClass<TCustomPensionCalc>(QStringLiteral("TCustomPensionCalc"));
    engine_->DefineClass<TCustomPensionInflationCalc, TCustomPensionCalc>(QStringLiteral("TCustomPensionInflationCalc"), base.Name());
    engine_->AddObject(QStringLiteral("CustomCalc"), this);
    engine_->SaveCompiledCode = true;
    if (aSource)
        engine_->SetSourceCode(*aSource);
    engine_->OptionExplicit = true;
    engine_->OnRuntimeError = std::move(aRuntimeError);
    engine_->OnCompileError = std::move(aCompileError);
    AddScriptLibraries(*engine_, skPensionPlan);
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("Script for ") + QString::fromLatin1(CustomPensionCalcTypeInfo(calcType_).ident), 0x1FFFFFFF,
                           engine_->SourceCode());
}

TCustomPensionCalc::~TCustomPensionCalc() = default;

bool TCustomPensionCalc::ScriptContains(const QString& aSearchStr) const
{
    return engine_->SourceCode().toUpper().contains(aSearchStr.toUpper());
}

// ---- the manager ----

TCustomPensionCalcMgr::TCustomPensionCalcMgr(TCustomCalcPlanInfo* aPlan) : plan_(aPlan) {}

TCustomPensionCalcMgr::TCustomPensionCalcMgr(std::unique_ptr<TCustomCalcPlanInfo> aPlan) : ownPlan_(std::move(aPlan)), plan_(ownPlan_.get())
{}

TCustomPensionCalcMgr::~TCustomPensionCalcMgr() { Clear(); }

void TCustomPensionCalcMgr::Assign(const TCustomPensionCalcMgr& other)
{
    depth_ = other.depth_;
    error_ = other.error_;
}

void TCustomPensionCalcMgr::Clear()
{
    current_ = nullptr;
    calcs_.clear();
    gvStore_.Clear();
}

TCustomPensionCalc* TCustomPensionCalcMgr::AddCalc(int aCalcType, bool aActive, const QString& aSource)
{
    error_ = false;
    if (aCalcType < 0 || aCalcType >= kCustomPensionCalcTypeCount)
        return nullptr;
    auto type = static_cast<TCustomPensionCalcTypes>(aCalcType);
    auto runtime = [this](TatPascalScripter&, QString& m, int l, int c, bool& s) { handleError(QStringLiteral("Runtime"), m, l, c, s); };
    auto compile = [this](TatPascalScripter&, QString& m, int l, int c, bool& s) {
        handleError(QStringLiteral("Compile Time"), m, l, c, s);
    };
    std::unique_ptr<TCustomPensionCalc> calc;
    if (type == TCustomPensionCalcTypes::cpcOverrideInflation)
        calc = std::make_unique<TCustomPensionInflationCalc>(type, runtime, compile, &aSource, aActive);
    else
        calc = std::make_unique<TCustomPensionCalc>(type, runtime, compile, &aSource, aActive);
    current_ = calc.get();
    calcs_.push_back(std::move(calc));
    return current_;
}

TCustomPensionCalc* TCustomPensionCalcMgr::ByType(TCustomPensionCalcTypes aCalcType, bool aMustBeActive) const
{
    for (const auto& c : calcs_)
        if (c->CalcType() == aCalcType)
            return (aMustBeActive && !c->Active) ? nullptr : c.get();
    return nullptr;
}

TCustomPensionCalc* TCustomPensionCalcMgr::ByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(calcs_.size()))
        throw core::EQARNError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return calcs_[static_cast<std::size_t>(index)].get();
}

int TCustomPensionCalcMgr::Count() const
{
    int n = 0;
    for (const auto& c : calcs_)
        if (c->Active)
            ++n;
    return n;
}

bool TCustomPensionCalcMgr::HasRetirementScripting() const
{
    if (!HasCustomCalcs())
        return false;
    for (int t = 0; t < kCustomPensionCalcTypeCount; ++t)
        if (CustomPensionCalcTypeInfo(static_cast<TCustomPensionCalcTypes>(t)).retirementScripting &&
            ByType(static_cast<TCustomPensionCalcTypes>(t), true))
            return true;
    return false;
}

void TCustomPensionCalcMgr::EnableAll()
{
    for (auto& c : calcs_)
        c->Active = true;
}

void TCustomPensionCalcMgr::AddObjectToScript(const QString& aName, const Value& aObject)
{
    for (auto& c : calcs_)
        c->AddObject(aName, aObject);
}

bool TCustomPensionCalcMgr::CalcTypesContaining(const QString& aSearchStr, std::uint32_t& aTypes) const
{
    aTypes = 0;
    for (const auto& c : calcs_)
        if (c->ScriptContains(aSearchStr))
            aTypes |= 1u << static_cast<int>(c->CalcType());
    return aTypes != 0;
}

void TCustomPensionCalcMgr::ensureCompiled(TCustomPensionCalc& calc)
{
    TatPascalScripter& e = calc.Engine();
    if (!e.Compiled())
        e.Compile();
    if (!calc.gvCollected_) {
        calc.gvNames_.clear();
        for (int i = 0; i < e.GlobalCount(); ++i)
            if (!e.GlobalIsConstant(i) && e.GlobalName(i).left(3).compare(QLatin1String("gv_"), Qt::CaseInsensitive) == 0)
                calc.gvNames_ << e.GlobalName(i);
        calc.gvCollected_ = true;
    }
}

void TCustomPensionCalcMgr::checkRequiredGlobals(TCustomPensionCalc& calc, const TScriptedVariables& vars)
{
    const auto& info = CustomPensionCalcTypeInfo(calc.CalcType());
    TatPascalScripter& e = calc.Engine();
    int n = 0;
    for (int i = 0; i < e.GlobalCount(); ++i)
        if (!e.GlobalIsConstant(i))
            ++n;
    if (n == static_cast<int>(vars.size()))
        return;
    static const QRegularExpression sep(QStringLiteral("[,\\s]+"));
    QStringList names = QString::fromLatin1(info.requiredGlobals).split(sep, Qt::SkipEmptyParts);
    auto remove = [&](const QString& name) {
        names.erase(std::remove_if(names.begin(), names.end(), [&](const QString& x) { return x.compare(name, Qt::CaseInsensitive) == 0; }),
                    names.end());
    };
    for (int i = 0; i < e.GlobalCount(); ++i)
        if (!e.GlobalIsConstant(i))
            remove(e.GlobalName(i));
    for (const auto& v : vars)
        if (v.Optional)
            remove(v.Name);
    if (names.isEmpty())
        return;
    const QString msg = core::Format(QStringLiteral("Error in %s [%d] script: %s [%s]:  Script missing %d required global variables. "),
                                     {plan_ ? plan_->PlanName() : QString(), plan_ ? plan_->PlanID() : 0, QString::fromLatin1(info.ident),
                                      QString::fromLatin1(info.name), static_cast<int>(names.size())});
    if (!OnScriptError)
        return;
    bool show = true;
    OnScriptError(*this, msg, show);
    if (show)
        throw core::EQARNError(msg);
}

namespace {

// Restores the manager's nesting state however a run ends.
struct RunState {
    int& depth;
    TCustomPensionCalc*& current;
    TCustomPensionCalc* saved;
    RunState(int& d, TCustomPensionCalc*& c) : depth(d), current(c), saved(c) { ++depth; }
    ~RunState()
    {
        current = saved;
        --depth;
    }
};

} // namespace

void TCustomPensionCalcMgr::RunCustomCalc(TCustomPensionCalcTypes aCalcType)
{
    TScriptedVariables none;
    RunCustomCalc(aCalcType, none);
}

void TCustomPensionCalcMgr::RunCustomCalc(TCustomPensionCalcTypes aCalcType, TScriptedVariables& vars)
{
    RunState state(depth_, current_);
    error_ = false;
    TCustomPensionCalc* calc = ByType(aCalcType, true);
    if (!calc)
        return;
    current_ = calc;
    ensureCompiled(*calc);
    error_ = false;
    const bool hasRequired = *CustomPensionCalcTypeInfo(aCalcType).requiredGlobals != '\0';
    TatPascalScripter& e = calc->Engine();
    if (hasRequired) {
        int t = static_cast<int>(aCalcType);
        if (!checkDone_[t]) {
            checkDone_[t] = true;
            checkRequiredGlobals(*calc, vars);
        }
        for (const auto& v : vars)
            if (!v.Name.isEmpty() && e.GlobalIndex(v.Name) >= 0)
                e.SetGlobalVariant(v.Name, v.Value);
    }
    RunScript(calc);
    if (!vars.empty())
        for (auto& v : vars)
            if (v.Output && !v.Name.isEmpty() && e.GlobalIndex(v.Name) >= 0)
                v.Value = e.GetGlobalVariant(v.Name);
}

void TCustomPensionCalcMgr::loadGlobals(TCustomPensionCalc& calc)
{
    for (const QString& name : calc.gvNames_) {
        TGlobalScriptVar* v = gvStore_.ByName(name);
        calc.Engine().SetGlobalVariant(name, v ? v->Value : core::Variant(core::Variant::Null));
    }
}

void TCustomPensionCalcMgr::saveGlobals(TCustomPensionCalc& calc)
{
    for (const QString& name : calc.gvNames_)
        gvStore_.SetValue(name, calc.Engine().GetGlobalVariant(name));
}

void TCustomPensionCalcMgr::RunScript(TCustomPensionCalc* aCPC)
{
    if (!aCPC)
        return;
    const std::uint32_t bit = 1u << static_cast<int>(aCPC->CalcType());
    const bool wasRunning = (running_ & bit) != 0;
    RunState state(depth_, current_);
    running_ |= bit;
    struct ClearBit {
        std::uint32_t& set;
        std::uint32_t bit;
        bool keep;
        ~ClearBit()
        {
            if (!keep)
                set &= ~bit;
        }
    } clearBit{running_, bit, wasRunning};
    current_ = aCPC;
    error_ = false;
    ensureCompiled(*aCPC);
    if (!aCPC->gvNames_.isEmpty())
        loadGlobals(*aCPC);
    aCPC->Engine().ExecuteSubroutine(QString::fromLatin1(CustomPensionCalcTypeInfo(aCPC->CalcType()).routine));
    if (!aCPC->gvNames_.isEmpty())
        saveGlobals(*aCPC);
}

void TCustomPensionCalcMgr::handleError(const QString& kindWord, QString& message, int line, int col, bool& show)
{
    const TScriptPosAdj mapped = current_ ? current_->ScriptLineAdjs().GetPosAdj(TScriptPos{col, line}) : TScriptPosAdj{{col, line}, {}};
    const QString typeName = current_ ? current_->Name() : QString();
    const QString B = QStringLiteral("[B]"), EB = QStringLiteral("[/B]");
    QString where;
    if (mapped.IncludeName.isEmpty())
        where = core::Format(QStringLiteral("%s%s%s script"), {B, typeName, EB});
    else
        where = core::Format(QStringLiteral("%s%s%s\" include file (used in %s%s%s)"), {B, mapped.IncludeName, EB, B, typeName, EB});
    const QString head = core::Format(QStringLiteral("A %s Exception in pension script %s%s%s [%s%d%s] in %s. "),
                                      {kindWord, B, plan_ ? plan_->PlanName() : QString(), EB, B, plan_ ? plan_->PlanID() : 0, EB, where});
    QString text = message;
    int cut = text.indexOf(QLatin1String("Source position"));
    if (cut < 0)
        cut = text.indexOf(QLatin1String("Position"));
    if (cut >= 0)
        text = text.left(cut);
    else
        text = text.trimmed() + QLatin1Char('.');
    const QString full = core::Format(QStringLiteral("%s Exception: %s Calculation cancelled.\r%sLine %d, column %d.%s"),
                                      {head, text.trimmed(), B, mapped.Pos.Y, mapped.Pos.X, EB});
    error_ = true;
    message = full;
    show = true;
    if (OnScriptError)
        OnScriptError(*this, ReplaceBoldTags(full), show);
}

} // namespace qarn::scripting
