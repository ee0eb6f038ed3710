// Custom prompt values and their captions.
#include "scripting/prompt_custom_values.h"

#include "core/format.h"
#include "core/number_text.h"

namespace qarn::scripting {

namespace {

QString editorTypeName(TCustomEditorType t)
{
    static const char* const names[] = {"cetComboBox", "cetCheckbox", "cetInteger",       "cetFloat",        "cetLabel",
                                        "cetNotation", "cetDateEdit", "cetPrintNotation", "cetRateOfReturn", "cetActBalance",
                                        "cetContrib",  "cetSSIncome", "cetCheckComboBox"};
    return QString::fromLatin1(names[static_cast<int>(t)]);
}

// The platform's variant equality: Empty only equals Empty; values that cannot be compared differ.
bool variantsEqual(const core::Variant& a, const core::Variant& b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    try {
        if (a.isNumeric() && b.isNumeric())
            return a.toDouble() == b.toDouble();
        if (a.isNumeric() || b.isNumeric()) {
            const core::Variant& num = a.isNumeric() ? a : b;
            const core::Variant& other = a.isNumeric() ? b : a;
            return num.toDouble() == other.toDouble();
        }
        return a == b;
    } catch (const core::EQARNError&) {
        return false;
    }
}

} // namespace

TCustomPromptData::TCustomPromptData(TCustomPromptDef* aDef) : PromptDef(aDef)
{
    if (aDef) {
        Name = aDef->Name;
        value_ = core::Variant(aDef->GetDefaultValue());
    }
}

void TCustomPromptData::SetValue(const core::Variant& aValue)
{
    value_ = aValue;
    if (!isContrib())
        return;
    if (contribMethod_ == TCustomContribMethod::ccmDollar)
        contribDollar_ = aValue.toMoney();
    else
        contribPercent_ = aValue.toDouble();
}

void TCustomPromptData::SetContribDollar(core::Money aAmount)
{
    contribDollar_ = aAmount;
    if (isContrib() && contribMethod_ == TCustomContribMethod::ccmDollar)
        value_ = core::Variant(aAmount);
}

void TCustomPromptData::SetContribPercent(double aRate)
{
    contribPercent_ = aRate;
    if (isContrib() && contribMethod_ == TCustomContribMethod::ccmPercent)
        value_ = core::Variant(aRate);
}

void TCustomPromptData::SetContribMethod(TCustomContribMethod aMethod)
{
    if (aMethod == contribMethod_)
        return;
    contribMethod_ = aMethod;
    value_ = aMethod == TCustomContribMethod::ccmDollar ? core::Variant(contribDollar_) : core::Variant(contribPercent_);
}

void TCustomPromptData::AssignDefaultValue()
{
    if (!PromptDef)
        return;
    SetValue(PromptDef->DefaultVarValue());
    if (PromptDef->AllowMaxValueSelection)
        MaxValue = false;
}

bool TCustomPromptData::IsDefaultValue() const
{
    if (!PromptDef)
        return false;
    if (PromptDef->AllowMaxValueSelection && MaxValue)
        return false;
    return variantsEqual(value_, PromptDef->DefaultVarValue());
}

void TCustomPromptData::AssignValues(const TCustomPromptData& o)
{
    Name = o.Name;
    value_ = o.value_;
    Enabled = o.Enabled;
    contribPercent_ = o.contribPercent_;
    contribDollar_ = o.contribDollar_;
    contribMethod_ = o.contribMethod_;
    MaxValue = o.MaxValue;
}

QString TCustomPromptData::GetCaptionValue(const core::Variant& v) const
{
    const TCustomEditorType t = PromptDef ? PromptDef->PromptType : TCustomEditorType::cetComboBox;
    switch (t) {
    case TCustomEditorType::cetInteger:
    case TCustomEditorType::cetFloat:
    case TCustomEditorType::cetActBalance:
        if (PromptDef->AllowMaxValueSelection && MaxValue)
            return PromptDef->MaxValueText;
        return PromptDef->DisplayFormat.isEmpty() ? core::FloatToStr(v.toDouble())
                                                  : core::FormatFloat(PromptDef->DisplayFormat, v.toDouble());
    case TCustomEditorType::cetComboBox:
    case TCustomEditorType::cetLabel: return v.toString();
    case TCustomEditorType::cetCheckbox:
        return v.toString().compare(QLatin1String("1"), Qt::CaseInsensitive) == 0 ? QStringLiteral("True") : QStringLiteral("False");
    case TCustomEditorType::cetDateEdit: return core::DateToStr(core::DateTime(v.toDouble()));
    case TCustomEditorType::cetRateOfReturn: return core::TrimmedPercent(v.toDouble(), 4);
    case TCustomEditorType::cetContrib:
        return contribMethod_ == TCustomContribMethod::ccmDollar ? core::TrimmedDollar(v.toDouble())
                                                                 : core::TrimmedPercent(v.toDouble(), 4);
    case TCustomEditorType::cetSSIncome: return core::TrimmedDollar(v.toDouble());
    case TCustomEditorType::cetCheckComboBox: {
        const QString text = v.toString();
        QString out;
        int from = 0;
        while (true) {
            int a = text.indexOf(QLatin1Char('<'), from);
            if (a < 0)
                break;
            int b = text.indexOf(QLatin1Char('>'), a + 1);
            if (b < 0)
                break;
            if (const TPromtDetailItem* item = PromptDef->DetailItems.ItemByID(text.mid(a + 1, b - a - 1)))
                out += item->Description + QStringLiteral(", ");
            from = b + 1;
        }
        if (out.endsWith(QLatin1String(", ")))
            out.chop(2);
        return out.isEmpty() ? QStringLiteral("None Selected") : out;
    }
    case TCustomEditorType::cetNotation:
    case TCustomEditorType::cetPrintNotation:
        throw ECustomPromptError(QStringLiteral("Unable to access GetDisplayValue for prompt: ") + editorTypeName(t) +
                                 QStringLiteral(" [aValue: ") + v.toString() + QStringLiteral("]"));
    }
    return {};
}

TCustomPromptData* TCustomPromptDatas::Add(TCustomPromptDef* aDef)
{
    RequireObject(aDef, "TCustomPromptDef");
    if (TCustomPromptData* d = GetByName(aDef->Name)) {
        d->PromptDef = aDef;
        return d;
    }
    items_.push_back(script::MakeHostOwned<TCustomPromptData>(aDef));
    TCustomPromptData* d = items_.back().get();
    d->SetContribPercent(0);
    d->SetContribDollar(core::Money());
    d->SetValue(core::Variant(aDef->GetDefaultValue()));
    return d;
}

void TCustomPromptDatas::Assign(const TCustomPromptDatas& other)
{
    for (const auto& o : other.items_)
        if (TCustomPromptData* d = GetByName(o->Name))
            d->AssignValues(*o);
}

bool TCustomPromptDatas::AssignValues(const TCustomPromptDatas& other)
{
    bool changed = false;
    for (const auto& o : other.items_) {
        TCustomPromptData* d = GetByName(o->Name);
        if (d && d != o.get() && !variantsEqual(d->Value(), o->Value())) {
            d->SetValue(o->Value());
            changed = true;
        }
    }
    return changed;
}

int TCustomPromptDatas::IndexByName(const QString& aName) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TCustomPromptData* TCustomPromptDatas::GetByName(const QString& aName) const
{
    int i = IndexByName(aName);
    return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

int TCustomPromptDatas::EffectingRetireAgeCount() const
{
    int n = 0;
    for (const auto& d : items_)
        if (d->PromptDef && d->PromptDef->EffectsRetireElgibility)
            ++n;
    return n;
}

void TCustomQuestionAnswerValue::SetAnswerID(int aID)
{
    answerID_ = Question->Answers.ValidID(aID) ? aID : Question->Answers.DefaultAnswerID();
}

void TCustomQuestionAnswerValue::SetChecked(bool aChecked)
{
    const TPromptConfigQuestionDefAnswer* a = Question->Answers.ByChecked(aChecked);
    answerID_ = a ? a->AnswerID : Question->Answers.DefaultAnswerID();
}

bool TCustomQuestionAnswerValue::Checked() const
{
    const TPromptConfigQuestionDefAnswer* a = Question->Answers.ByID(answerID_);
    return a && a->Checked;
}

TPromptConfigQuestionDefAnswer* TCustomQuestionAnswerValue::Answer() const
{
    if (auto* a = Question->Answers.ByID(answerID_))
        return a;
    return Question->Answers.DefaultAnswer();
}

QString TCustomQuestionAnswerValue::Notation() const
{
    const TPromptConfigQuestionDefAnswer* a = Answer();
    return a ? a->Notation : QString();
}

TCustomQuestionAnswerValue* TCustomQuestionAnswerValues::Add(const TPromptConfigQuestionDef* aQuestion)
{
    RequireObject(aQuestion, "TPromptConfigQuestionDef");
    if (TCustomQuestionAnswerValue* v = ByQuestionID(aQuestion->QuestionID))
        return v;
    items_.push_back(script::MakeHostOwned<TCustomQuestionAnswerValue>(aQuestion));
    return items_.back().get();
}

void TCustomQuestionAnswerValues::Init(const TPromptConfigQuestionDefs* aDefs)
{
    items_.clear();
    defs_ = aDefs;
    if (!aDefs)
        return;
    for (int i = 0; i < aDefs->Count(); ++i)
        Add(aDefs->ByIndex(i));
}

void TCustomQuestionAnswerValues::Assign(const TCustomQuestionAnswerValues& other)
{
    items_.clear();
    storedActive_ = other.storedActive_;
}

TCustomQuestionAnswerValue* TCustomQuestionAnswerValues::ByQuestionID(int aID) const
{
    for (const auto& v : items_)
        if (v->QuestionID() == aID)
            return v.get();
    return nullptr;
}

TCustomQuestionAnswerValue* TCustomQuestionAnswerValues::ByQuestionName(const QString& aName) const
{
    for (const auto& v : items_)
        if (v->QuestionName().compare(aName, Qt::CaseInsensitive) == 0)
            return v.get();
    return nullptr;
}

void TCustomPromptDataMgr::Clear()
{
    ReportVariables.Clear();
    Variables.Clear();
    Prompts.Clear();
    Answers.Clear();
}

void TCustomPromptDataMgr::Assign(const TCustomPromptDataMgr& other)
{
    Loaded = other.Loaded;
    Variables.Assign(other.Variables);
    ReportVariables = other.ReportVariables;
    Prompts.Assign(other.Prompts);
    Answers.Assign(other.Answers);
}

void TCustomPromptDataMgr::LoadPrompts(TCustomPromptDefs* aDefs)
{
    Loaded = false;
    struct Done {
        bool& l;
        ~Done() { l = true; }
    } done{Loaded};
    Clear();
    if (!aDefs)
        return;
    for (int i = 0; i < aDefs->Count(); ++i)
        Prompts.Add(aDefs->Items(i));
}

QObject* TAddControls::ByName(const QString& aName) const
{
    for (const auto& c : items_)
        if (c && c->objectName().compare(aName, Qt::CaseInsensitive) == 0)
            return c.data();
    return nullptr;
}

TPromptAndControlAssn* TPromptAndControlAssns::Add(TClientSpouse aCS, TCustomPromptData* aPrompt, QObject* aControl, bool aHasData,
                                                   const TAddControls* aAddControls)
{
    auto a = script::MakeHostOwned<TPromptAndControlAssn>();
    a->CS = aCS;
    a->SetPrompt(aPrompt);
    a->Control = aControl;
    a->HasData = aHasData;
    if (aAddControls)
        a->AddControls.Assign(*aAddControls);
    items_.push_back(std::move(a));
    return items_.back().get();
}

TPromptAndControlAssn* TPromptAndControlAssns::Add(TClientSpouse aCS, TCustomPromptData* aPrompt, QObject* aControl,
                                                   const TAddControls* aAddControls)
{
    const bool input = aControl && aControl->isWidgetType() && !aControl->inherits("QLabel");
    return Add(aCS, aPrompt, aControl, input, aAddControls);
}

TPromptAndControlAssn* TPromptAndControlAssns::ByPromptName(const QString& aName) const
{
    for (const auto& a : items_)
        if (a->PromptName().compare(aName, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

TPromptAndControlAssn* TPromptAndControlAssns::ByPromptName(TClientSpouse aCS, const QString& aName) const
{
    for (const auto& a : items_)
        if (a->CS == aCS && a->PromptName().compare(aName, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

TPromptAndControlAssn* TPromptAndControlAssns::ByControlName(const QString& aName) const
{
    // Links without a control (its editor gone) are passed over.
    for (const auto& a : items_)
        if (a->Control && a->ControlName().compare(aName, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

TPromptAndControlAssn* TPromptAndControlAssns::ByControlName(TClientSpouse aCS, const QString& aName) const
{
    for (const auto& a : items_)
        if (a->CS == aCS && a->Control && a->ControlName().compare(aName, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

void TPromptAndControlAssns::ClearPersonPrompts(TClientSpouse aCS)
{
    for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i)
        if (items_[static_cast<std::size_t>(i)]->CS == aCS)
            items_.erase(items_.begin() + i);
}

bool TPromptAndControlAssns::HasControl(const QObject* aControl) const
{
    for (const auto& a : items_)
        if (a->Control == aControl)
            return true;
    return false;
}

} // namespace qarn::scripting
