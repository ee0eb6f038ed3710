// Scripts of tax years and filing statuses.
#include "tax/tax_script_holder.h"

#include "core/reporter.h"
#include "platform/script/script_host_objects.h"
#include "scripting/tms_scripted_units.h"
#include "tax/tax_calc_class_library.h"
#include "tax/taxed_paycheck.h"

namespace qarn::tax {

namespace {

const QString kBefore = QStringLiteral("BeforeCalculate");
const QString kAfter = QStringLiteral("AfterCalculate");
const QString kFinished = QStringLiteral("aFinished");

struct RunCounter {
    int& n;
    explicit RunCounter(int& c) : n(c) { ++n; }
    ~RunCounter() { --n; }
};

} // namespace

void RegisterTaxCalcClassLibrary()
{
    static const bool done = [] {
        scripting::RegisterScriptLibraries();
        script::TatLibraryList::Instance().Register(script::LibraryClassOf<TatTaxCalcClassLibrary>());
        return true;
    }();
    (void)done;
}

TTaxScriptHolder::~TTaxScriptHolder() = default;

script::TatPascalScripter& TTaxScriptHolder::engine()
{
    if (!engine_) {
        RegisterTaxCalcClassLibrary();
        engine_ = std::make_unique<script::TatPascalScripter>();
        engine_->OptionExplicit = true;
        engine_->SaveCompiledCode = true;
        scripting::AddScriptLibraries(*engine_, scripting::skTaxTable);
        engine_->OnCompileError = [this](script::TatPascalScripter&, QString& message, int line, int column, bool&) {
            lastError_ = CompileErrorText(line, column, message);
            errorFlag_ = true;
            core::reportError(CompileErrorCaption(), lastError_);
            message = lastError_;
        };
        engine_->OnRuntimeError = [this](script::TatPascalScripter&, QString& message, int line, int column, bool&) {
            lastError_ = RuntimeErrorText(line, column, message);
            errorFlag_ = true;
            message = lastError_;
        };
        engine_->SetSourceCode(script_.Text());
    }
    return *engine_;
}

const core::StringList& TTaxScriptHolder::TMSScript()
{
    engine();
    return script_;
}

void TTaxScriptHolder::SetTMSScript(const QString& aText)
{
    script_.SetText(aText);
    compiled_ = false;
    engine().SetSourceCode(script_.Text());
}

bool TTaxScriptHolder::HasScripting()
{
    if (!engine_)
        return false;
    if (!compiled_) {
        if (CompileNeedsLines() && script_.Count() <= 1)
            return false;
        // Whatever the outcome, a script is compiled only once.
        compiled_ = true;
        engine_->Compile();
        for (const QString& name : engine_->RoutineNames()) {
            if (name.compare(kBefore, Qt::CaseInsensitive) == 0)
                hasBefore_ = true;
            if (name.compare(kAfter, Qt::CaseInsensitive) == 0)
                hasAfter_ = true;
        }
        hasFinished_ = engine_->GlobalIndex(kFinished) >= 0;
    }
    return hasBefore_ || hasAfter_;
}

void TTaxScriptHolder::AddEngineObject(const QString& aName, TTaxedPaycheck* aObject)
{
    if (engine_)
        engine_->AddObject(aName, aObject);
}

bool TTaxScriptHolder::RunScriptMethod(TTaxedPaycheck* aTaxes, const QString& aMethod)
{
    errorFlag_ = false;
    method_ = aMethod;
    script::TatPascalScripter& e = engine();
    if (aTaxes)
        e.AddObject(QStringLiteral("Taxes"), aTaxes);
    if (hasFinished_)
        e.SetGlobal(kFinished, script::Value(false));
    {
        RunCounter running(running_);
        e.ExecuteSubroutine(aMethod);
    }
    return hasFinished_ && e.GetGlobal(kFinished).toBool();
}

bool TTaxScriptHolder::RunBeforeCalculate(TTaxedPaycheck* aTaxes) { return hasBefore_ && RunScriptMethod(aTaxes, kBefore); }

bool TTaxScriptHolder::RunAfterCalculate(TTaxedPaycheck* aTaxes) { return hasAfter_ && RunScriptMethod(aTaxes, kAfter); }

} // namespace qarn::tax
