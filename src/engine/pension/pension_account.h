// The projection account of one person's membership in one pension plan: binds the account to
// its plan object, carries what every plan account shares (elective percent, custom name, the
// client's prompt answers, script errors, report comparisons) and runs the plan's life-cycle hooks.
#pragma once

#include "engine/retire_account.h"
#include "plans/pension_plan.h"
#include "scripting/prompt_custom_values.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {

class TPensionAccount;

using TPensionActScriptErrorEvent =
    std::function<void(TPensionAccount& aSender, int aPlanID, const QString& aPlanName, const QString& aErrorMsg, bool& aRaiseException)>;

// One row a plan script publishes for the reports.
struct TPensionComparison : script::TatHostObject<TPensionComparison> {
    TPensionComparison(int aID, const QString& aCategory, const QString& aTitle, const QString& aValue)
        : ID(aID), Category(aCategory), Title(aTitle), Value(aValue)
    {}
    void Assign(const TPensionComparison& aItem)
    {
        ID = aItem.ID;
        UpdateValues(aItem.Category, aItem.Title, aItem.Value);
    }
    void UpdateValues(const QString& aCategory, const QString& aTitle, const QString& aValue)
    {
        Category = aCategory, Title = aTitle, Value = aValue;
    }
    int ID;
    QString Category, Title, Value;
};

// Rows grouped by consecutive categories (compared without case).
class TPensionComparisons : public script::TatHostObject<TPensionComparisons> {
public:
    TPensionComparison* Add(int aID, const QString& aCategory, const QString& aTitle, const QString& aValue);
    TPensionComparison* ByID(int aID) const;
    void Assign(const TPensionComparisons& aItems);
    void Sort();
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TPensionComparison& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    int CategoryCount() const;
    QString Category(int aIndex) const;
    int CategoryIdx(const TPensionComparison* aItem) const;

private:
    std::vector<std::unique_ptr<TPensionComparison>> items_;
};

// Hands the person to every custom calculation of a plan as "Person".
void HandPersonToScripts(scripting::TCustomPensionCalcMgr& aCalcs, TRetirePersonBase& aPerson);
// The person as a value of the engine's script, nil when the engine lacks the person's script class.
script::Value PersonScriptValue(script::TatPascalScripter& aEngine, TRetirePersonBase& aPerson);

class TPensionAccount : public TRetireAccount {
public:
    TPensionAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
    ~TPensionAccount() override;

    // --- operations the plan accounts fill ---
    virtual void SetPlan(std::unique_ptr<plans::TPensionPlan> aPlan);
    virtual plans::TPensionPlanType PlanType() const { return plans::TPensionPlanType::pptNone; }
    virtual QString AltActName() const = 0;
    virtual double CurrYOSAdjust() { return 0; }
    virtual double RetireYOSAdjust() { return 0; }
    virtual bool RunningScript() const;
    virtual bool AllowDateYOSMethod() const = 0;
    virtual bool ShowYOS() const = 0;
    virtual bool ShowCreditingAndQualifingYOS() { return false; }
    virtual void AddNotations();
    virtual double CreditingYOSThrough(DateTime aDate);
    virtual double CreditingYOS();
    virtual void ClearCustomization() {}
    virtual void Initialize();
    virtual void SaveCustomValuesToStream(QByteArray&) {}
    virtual void LoadCustomValuesFromStream(const QByteArray&) { ClearCustomization(); }

    // --- account operations ---
    void Calculate() override;
    void ResetNotations() override;
    QString ActName(int aWithOwner) const override;
    QString ActShortName(int aWithOwner) const override;
    QString Name() const override;
    QString ShortName() const override;
    int ActID() const override { return plan_ ? plan_->PlanID : 0; }
    QString UniqueName() const override;
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratPension; }
    void AssignTo(TRetireAccount& aDest) const override;

    // --- properties ---
    double ElectivePercent() const { return electivePercent_; }
    double ElectiveFraction() const { return electiveFraction_; }
    void SetElectivePercent(double aValue);
    int PlanID() const { return plan_ ? plan_->PlanID : -1; }
    bool IsCustomPlan() const { return plan_ && plan_->PlanID > 9999999; }
    bool HasCustomPrompts() const { return custom_.Prompts.Count() > 0; }
    DateTime ScriptedYOSEndDate() const { return scriptedYOSEndDate_; }
    void SetScriptedYOSEndDate(DateTime aValue);
    void AddCustomNotation(int aID, const QString& aNotation);
    void Update() { Calculate(); }
    void ConfigChanged();
    plans::TPensionPlan* Plan() const { return plan_.get(); }
    QString CustomPlanName() const { return customPlanName_; }
    void SetCustomPlanName(const QString& aValue) { customPlanName_ = aValue; }
    scripting::TCustomPromptDataMgr& Custom() { return custom_; }
    core::StringList& ScriptErrors() { return scriptErrors_; }
    TPensionComparisons& Comparisons() { return comparisons_; }
    bool Initialized() const { return initialized_; }
    plans::TPensionYOSMethod PensionYOSMethod() const;
    TPensionActScriptErrorEvent OnScriptError;

    // The plan's display name in its long or short form (custom naming first).
    QString PlanDisplayName(bool aShort) const;

protected:
    // Runs the plan's hook when it is active, with the calculation depth raised so getters do
    // not nest a calculation; true when it ran.
    bool RunHook(plans::TCustomPensionCalcTypes aType);
    bool RunHook(plans::TCustomPensionCalcTypes aType, scripting::TScriptedVariables& aVariables);
    bool HookActive(plans::TCustomPensionCalcTypes aType) const;
    void notifyPersonYOS();

    std::unique_ptr<plans::TPensionPlan> plan_;

private:
    void handleScriptError(const QString& aMessage, bool& aRaise);

    bool initialized_ = false;
    double electivePercent_ = 0, electiveFraction_ = 0;
    QString customPlanName_;
    scripting::TCustomPromptDataMgr custom_;
    core::StringList scriptErrors_;
    DateTime scriptedYOSEndDate_;
    TPensionComparisons comparisons_;
    int promptsPlanID_ = -1;
};

} // namespace qarn::engine
