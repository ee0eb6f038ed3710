// The script of a tax year or a filing status: a Pascal-syntax engine of the tax-table kind,
// made when the script is first set or read, compiled once on first need, whose routines
// "BeforeCalculate" and "AfterCalculate" run around the bracket calculation with the taxed
// paycheck as the object "Taxes" and the global "aFinished" telling that the tax is final.
#pragma once

#include "core/string_list.h"
#include "platform/script/script_engine.h"

#include <QString>

#include <memory>

namespace qarn::tax {

class TTaxedPaycheck;

class TTaxScriptHolder {
public:
    TTaxScriptHolder() = default;
    virtual ~TTaxScriptHolder();
    TTaxScriptHolder(const TTaxScriptHolder&) = delete;
    TTaxScriptHolder& operator=(const TTaxScriptHolder&) = delete;

    // The script's lines; reading them makes the engine.
    const core::StringList& TMSScript();
    core::StringList* TMSScriptObject()
    {
        TMSScript();
        return &script_;
    }
    void SetTMSScript(const QString& aText);
    bool HasEngine() const { return engine_ != nullptr; }
    // Compiles on first call (a year's script only when it has more than one line); whether
    // "BeforeCalculate" or "AfterCalculate" exists.
    bool HasScripting();
    bool RunningScript() const { return running_ > 0; }
    // Runs the routine with the paycheck as "Taxes"; answers the script's aFinished.
    bool RunScriptMethod(TTaxedPaycheck* aTaxes, const QString& aMethod);
    bool RunBeforeCalculate(TTaxedPaycheck* aTaxes);
    bool RunAfterCalculate(TTaxedPaycheck* aTaxes);
    void AddEngineObject(const QString& aName, TTaxedPaycheck* aObject);

    const QString& LastScriptError() const { return lastError_; }
    bool ScriptErrorFlag() const { return errorFlag_; }
    const QString& ScriptMethod() const { return method_; }

protected:
    // Only a year's script of a single line stays uncompiled.
    virtual bool CompileNeedsLines() const = 0;
    // The stored text of an error, in the owner's words.
    virtual QString CompileErrorText(int aLine, int aCharacter, const QString& aMessage) const = 0;
    virtual QString RuntimeErrorText(int aLine, int aCharacter, const QString& aMessage) const = 0;
    virtual QString CompileErrorCaption() const = 0;

private:
    script::TatPascalScripter& engine();

    core::StringList script_;
    std::unique_ptr<script::TatPascalScripter> engine_;
    bool compiled_ = false;
    bool hasBefore_ = false;
    bool hasAfter_ = false;
    bool hasFinished_ = false;
    int running_ = 0;
    QString lastError_;
    bool errorFlag_ = false;
    QString method_;
};

// Registers the tax model's script library (TaxCalcClass) in place of its placeholder; safe to
// call again.
void RegisterTaxCalcClassLibrary();

} // namespace qarn::tax
