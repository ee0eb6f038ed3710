#include "engine/pension/pension_account.h"

#include "core/numbers.h"
#include "core/reporter.h"
#include "engine/retire_person_base.h"

#include <algorithm>

namespace qarn::engine {

using plans::TCustomPensionCalcTypes;

// --- comparisons ---

TPensionComparison* TPensionComparisons::Add(int aID, const QString& aCategory, const QString& aTitle, const QString& aValue)
{
    if (auto* item = ByID(aID)) {
        item->UpdateValues(aCategory, aTitle, aValue);
        return item;
    }
    items_.push_back(std::make_unique<TPensionComparison>(aID, aCategory, aTitle, aValue));
    return items_.back().get();
}

TPensionComparison* TPensionComparisons::ByID(int aID) const
{
    for (const auto& i : items_)
        if (i->ID == aID)
            return i.get();
    return nullptr;
}

void TPensionComparisons::Assign(const TPensionComparisons& aItems)
{
    if (&aItems == this)
        return;
    items_.clear();
    for (const auto& i : aItems.items_)
        Add(i->ID, i->Category, i->Title, i->Value);
}

void TPensionComparisons::Sort()
{
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
}

static bool sameCategory(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int TPensionComparisons::CategoryCount() const
{
    if (items_.empty())
        return 0;
    int n = 1;
    for (std::size_t i = 1; i < items_.size(); ++i)
        if (!sameCategory(items_[i - 1]->Category, items_[i]->Category))
            ++n;
    return n;
}

QString TPensionComparisons::Category(int aIndex) const
{
    if (aIndex < 0 || items_.empty())
        return {};
    int group = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0 && !sameCategory(items_[i - 1]->Category, items_[i]->Category))
            ++group;
        if (group == aIndex)
            return items_[i]->Category;
    }
    return {};
}

int TPensionComparisons::CategoryIdx(const TPensionComparison* aItem) const
{
    QString previous = QStringLiteral("----");
    int index = -1;
    for (const auto& i : items_) {
        if (!sameCategory(previous, i->Category))
            ++index;
        previous = i->Category;
        if (i.get() == aItem)
            return index;
    }
    return index;
}

// --- account ---

script::Value PersonScriptValue(script::TatPascalScripter& aEngine, TRetirePersonBase& aPerson)
{
    // Without the engine's script classes a plan script cannot name the person.
    script::TatClass* cls = aEngine.ClassOfType(std::type_index(typeid(aPerson)));
    if (!cls)
        cls = aEngine.ClassOfType(std::type_index(typeid(TRetirePersonBase)));
    return cls ? aEngine.ObjectValueOf(dynamic_cast<void*>(&aPerson), cls) : script::Value::nil();
}

void HandPersonToScripts(scripting::TCustomPensionCalcMgr& aCalcs, TRetirePersonBase& aPerson)
{
    for (int i = 0; i < aCalcs.Count(); ++i) {
        scripting::TCustomPensionCalc* calc = aCalcs.ByIndex(i);
        const script::Value person = PersonScriptValue(calc->Engine(), aPerson);
        if (person.isObject() && person.rawInt() != 0)
            calc->AddObject(plans::STR_SCRIPT_PERSON, person);
    }
}

TPensionAccount::TPensionAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson) : TRetireAccount(aActMgr, aPerson) {}

TPensionAccount::~TPensionAccount()
{
    if (plan_)
        plan_->OnScriptError = nullptr;
}

void TPensionAccount::SetPlan(std::unique_ptr<plans::TPensionPlan> aPlan)
{
    if (aPlan.get() == plan_.get())
        return;
    if (plan_)
        plan_->OnScriptError = nullptr;
    plan_ = std::move(aPlan);
    if (plan_)
        plan_->OnScriptError = [this](void*, const QString& aMsg, bool& aShow) { handleScriptError(aMsg, aShow); };
    if (plan_ && person_)
        HandPersonToScripts(plan_->CustomPensionCalcs(), *person_);
    Changed();
}

void TPensionAccount::handleScriptError(const QString& aMessage, bool& aRaise)
{
    core::reportError(QStringLiteral("Exception in Pension Script"), aMessage);
    aRaise = false;
    if (OnScriptError)
        OnScriptError(*this, PlanID(), plan_ ? plan_->PlanName : QString(), aMessage, aRaise);
}

bool TPensionAccount::RunningScript() const { return plan_ && plan_->CustomPensionCalcs().Calculating(); }

bool TPensionAccount::HookActive(TCustomPensionCalcTypes aType) const
{
    return plan_ && plan_->CustomPensionCalcs().Active(plans::ToScriptCalc(aType));
}

bool TPensionAccount::RunHook(TCustomPensionCalcTypes aType)
{
    if (!HookActive(aType))
        return false;
    CalcDepth depth(calcDepth_);
    plan_->CustomPensionCalcs().RunCustomCalc(plans::ToScriptCalc(aType));
    return true;
}

bool TPensionAccount::RunHook(TCustomPensionCalcTypes aType, scripting::TScriptedVariables& aVariables)
{
    if (!HookActive(aType))
        return false;
    CalcDepth depth(calcDepth_);
    plan_->CustomPensionCalcs().RunCustomCalc(plans::ToScriptCalc(aType), aVariables);
    return true;
}

void TPensionAccount::notifyPersonYOS()
{
    if (person_)
        person_->UpdateYOS();
}

void TPensionAccount::Calculate()
{
    ResetNotations();
    TRetireAccount::Calculate();
}

void TPensionAccount::ResetNotations()
{
    TRetireAccount::ResetNotations();
    scriptErrors_.Clear();
    comparisons_.Clear();
    const bool hadEndDate = scriptedYOSEndDate_.serial() > 0;
    scriptedYOSEndDate_ = DateTime();
    if (hadEndDate)
        notifyPersonYOS();
    RunHook(TCustomPensionCalcTypes::cpcBeginCalculate);
}

QString TPensionAccount::PlanDisplayName(bool aShort) const
{
    if (!plan_)
        return {};
    if (plan_->AllowCustomNaming && !customPlanName_.isEmpty())
        return customPlanName_;
    return aShort ? plan_->PlanShortName() : plan_->PlanName;
}

static QString ownerPrefix(const TRetirePersonBase* aPerson)
{
    return aPerson && aPerson->ClientSpouse() == TClientSpouse::csSpouse ? QStringLiteral("Spouse: ") : QStringLiteral("Client: ");
}

QString TPensionAccount::ActName(int aWithOwner) const { return (aWithOwner ? ownerPrefix(person_) : QString()) + PlanDisplayName(false); }

QString TPensionAccount::ActShortName(int aWithOwner) const
{
    return (aWithOwner ? ownerPrefix(person_) : QString()) + PlanDisplayName(true);
}

QString TPensionAccount::Name() const { return PlanDisplayName(false) + GetOwnerSuffix(); }

QString TPensionAccount::ShortName() const { return PlanDisplayName(true) + GetOwnerSuffix(); }

QString TPensionAccount::UniqueName() const
{
    const int cs = person_ && person_->ClientSpouse() == TClientSpouse::csSpouse ? 1 : 0;
    return ClassName() + QLatin1Char('_') + QString::number(cs);
}

void TPensionAccount::SetElectivePercent(double aValue)
{
    if (!core::FloatsDiffer(aValue, electivePercent_))
        return;
    electivePercent_ = aValue;
    electiveFraction_ = aValue * 0.01;
    Changed();
}

void TPensionAccount::SetScriptedYOSEndDate(DateTime aValue)
{
    if (aValue.dayNumber() == scriptedYOSEndDate_.dayNumber())
        return;
    scriptedYOSEndDate_ = aValue;
    notifyPersonYOS();
}

void TPensionAccount::AddCustomNotation(int aID, const QString& aNotation) { Notations().Add(aID, aNotation); }

void TPensionAccount::ConfigChanged() { RunHook(TCustomPensionCalcTypes::cpcConfigPrompts); }

plans::TPensionYOSMethod TPensionAccount::PensionYOSMethod() const
{
    return plan_ && plan_->IsFederalPlan() ? plans::TPensionYOSMethod::pymFederal : plans::TPensionYOSMethod::pymStandard;
}

void TPensionAccount::AddNotations()
{
    if (!plan_)
        return;
    const auto& questions = plan_->Custom().Questions;
    int id = 4000;
    for (int i = 0; i < questions.Count(); ++i) {
        const auto* def = questions.ByIndex(i);
        auto* answer = custom_.Answers.ByQuestionID(def->QuestionID);
        if (answer && def->IncludeInQARN && answer->HasNotation())
            AddCustomNotation(id++, answer->Notation());
    }
}

double TPensionAccount::CreditingYOSThrough(DateTime aDate)
{
    if (!person_)
        return 0;
    if (aDate != person_->RetireDate())
        return person_->YOSThrough(aDate);
    return person_->RetireYOS();
}

double TPensionAccount::CreditingYOS() { return person_ ? person_->RetireYOS() : 0; }

void TPensionAccount::Initialize()
{
    if (!plan_)
        return;
    if (promptsPlanID_ != PlanID()) {
        custom_.LoadPrompts(&plan_->Custom().PromptDefs);
        promptsPlanID_ = PlanID();
    }
    if (!initialized_) {
        RunHook(TCustomPensionCalcTypes::cpcInitPensionAct);
        initialized_ = true;
    }
    custom_.Answers.Init(&plan_->Custom().Questions);
}

void TPensionAccount::AssignTo(TRetireAccount& aDest) const
{
    auto* dest = dynamic_cast<TPensionAccount*>(&aDest);
    if (!dest || dest == this)
        return;
    dest->electivePercent_ = electivePercent_;
    dest->electiveFraction_ = electiveFraction_;
    dest->customPlanName_ = customPlanName_;
    dest->custom_.Assign(custom_);
    dest->scriptErrors_.SetText(scriptErrors_.Text());
    dest->comparisons_.Assign(comparisons_);
    dest->initialized_ = false;
}

} // namespace qarn::engine
