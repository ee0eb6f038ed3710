// The adviser's answers to custom prompts, per person and plan or tax year: one value per
// prompt (with the contribution parts side by side), answers to configuration questions,
// named variables and report variables, and the links between values and editor controls.
#pragma once

#include "core/errors.h"
#include "core/money.h"
#include "core/shared_enums.h"
#include "core/variant.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/variant_values.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace qarn::scripting {

QARN_DECLARE_ERROR(ECustomPromptError, core::EQARNError);

class TCustomPromptData : public script::TatHostObject<TCustomPromptData> {
public:
    explicit TCustomPromptData(TCustomPromptDef* aDef);

    const core::Variant& Value() const { return value_; }
    void SetValue(const core::Variant& aValue);
    core::Money ContribDollar() const { return contribDollar_; }
    void SetContribDollar(core::Money aAmount);
    double ContribPercent() const { return contribPercent_; }
    void SetContribPercent(double aRate);
    TCustomContribMethod ContribMethod() const { return contribMethod_; }
    void SetContribMethod(TCustomContribMethod aMethod);
    void AssignDefaultValue();
    bool IsDefaultValue() const;
    void AssignValues(const TCustomPromptData& other);
    QString GetCaptionValue(const core::Variant& aValue) const;
    QString DisplayValue() const { return GetCaptionValue(value_); }

    QString Name;
    bool Enabled = false;
    TCustomPromptDef* PromptDef;
    bool MaxValue = false;
    script::HostLife Life; // links to this value see when it is gone

private:
    bool isContrib() const { return PromptDef && PromptDef->PromptType == TCustomEditorType::cetContrib; }
    core::Variant value_;
    double contribPercent_ = 0;
    core::Money contribDollar_;
    TCustomContribMethod contribMethod_ = TCustomContribMethod::ccmPercent;
};

class TCustomPromptDatas : public script::TatHostObject<TCustomPromptDatas> {
public:
    TCustomPromptData* Add(TCustomPromptDef* aDef);
    void Assign(const TCustomPromptDatas& other);
    bool AssignValues(const TCustomPromptDatas& other);
    int IndexByName(const QString& aName) const;
    TCustomPromptData* GetByName(const QString& aName) const;
    bool GetPromptExists(const QString& aName) const { return IndexByName(aName) >= 0; }
    int EffectingRetireAgeCount() const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TCustomPromptData* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<script::HostOwned<TCustomPromptData>> items_;
};

class TCustomQuestionAnswerValue : public script::TatHostObject<TCustomQuestionAnswerValue> {
public:
    explicit TCustomQuestionAnswerValue(const TPromptConfigQuestionDef* aQuestion)
        : Question(&RequireObject(aQuestion, "TPromptConfigQuestionDef")), answerID_(aQuestion->Answers.DefaultAnswerID())
    {}
    void Assign(const TCustomQuestionAnswerValue& other) { answerID_ = other.answerID_; }
    void Assign(const TCustomQuestionAnswerValue* aItem) { Assign(RequireObject(aItem, "TCustomQuestionAnswerValue")); }
    int AnswerID() const { return answerID_; }
    void SetAnswerID(int aID);
    void SetChecked(bool aChecked);
    bool Checked() const;
    TPromptConfigQuestionDefAnswer* Answer() const;
    QString Notation() const;
    bool HasNotation() const { return !Notation().isEmpty(); }
    QString QuestionName() const { return Question->Name; }
    int QuestionID() const { return Question->QuestionID; }

    const TPromptConfigQuestionDef* Question;

private:
    int answerID_;
};

class TCustomQuestionAnswerValues : public script::TatHostObject<TCustomQuestionAnswerValues> {
public:
    TCustomQuestionAnswerValue* Add(const TPromptConfigQuestionDef* aQuestion);
    void Init(const TPromptConfigQuestionDefs* aDefs);
    void Assign(const TCustomQuestionAnswerValues& other);
    void Assign(const TCustomQuestionAnswerValues* aItems) { Assign(RequireObject(aItems, "TCustomQuestionAnswerValues")); }
    TCustomQuestionAnswerValue* ByQuestionID(int aID) const;
    TCustomQuestionAnswerValue* ByQuestionName(const QString& aName) const;
    bool Active() const { return storedActive_ && defs_ && defs_->Active; }
    void SetActive(bool v) { storedActive_ = v; }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    const TPromptConfigQuestionDefs* defs_ = nullptr;
    bool storedActive_ = true;
    std::vector<script::HostOwned<TCustomQuestionAnswerValue>> items_;
};

struct TReportVariable : public script::TatHostObject<TReportVariable> {
    TReportVariable() = default;
    TReportVariable(const QString& aDescrip, const QString& aValue) : Descrip(aDescrip), Value(aValue) {}
    QString Descrip;
    QString Value;
};

// The values plan scripts hand to the reports, in the order they were set.
class TReportVariables : public TOwnedList<TReportVariable> {
public:
    TReportVariable* Add(const QString& aDescrip, const QString& aValue)
    {
        return Items(Append(std::make_unique<TReportVariable>(aDescrip, aValue)));
    }
    void Assign(const TReportVariables* aItems) { *this = RequireObject(aItems, "TReportVariables"); }
};

class TCustomPromptDataMgr : public script::TatHostObject<TCustomPromptDataMgr> {
public:
    void Clear();
    void Assign(const TCustomPromptDataMgr& other);
    void Assign(const TCustomPromptDataMgr* aItem) { Assign(RequireObject(aItem, "TCustomPromptDataMgr")); }
    void LoadPrompts(TCustomPromptDefs* aDefs);

    bool Loaded = false;
    TVariantValues Variables;
    TReportVariables ReportVariables;
    TCustomPromptDatas Prompts;
    TCustomQuestionAnswerValues Answers;
};

// Editor controls of the prompt form, known here only as named objects (not owned).
class TAddControls : public script::TatHostObject<TAddControls> {
public:
    void Add(QObject* c) { items_.emplace_back(c); }
    void Assign(const TAddControls& other) { items_ = other.items_; }
    void Assign(const TAddControls* aControls) { Assign(RequireObject(aControls, "TAddControls")); }
    QObject* ByName(const QString& aName) const;
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<QPointer<QObject>> items_;
};

using core::TClientSpouse;

struct TPromptAndControlAssn : public script::TatHostObject<TPromptAndControlAssn> {
    TClientSpouse CS = TClientSpouse::csClient;
    // Nil once the value is gone: a script may clear or reload the values while links exist.
    TCustomPromptData* Prompt() const { return prompt_.get(); }
    void SetPrompt(TCustomPromptData* aPrompt) { prompt_ = aPrompt; }
    QPointer<QObject> Control;
    bool HasData = false;
    TAddControls AddControls;
    QString ControlName() const { return Control ? Control->objectName() : QString(); }
    QString PromptName() const { return Prompt() ? Prompt()->Name : QString(); }

private:
    script::HostWatch<TCustomPromptData> prompt_;
};

class TPromptAndControlAssns : public script::TatHostObject<TPromptAndControlAssns> {
public:
    TPromptAndControlAssn* Add(TClientSpouse aCS, TCustomPromptData* aPrompt, QObject* aControl, bool aHasData,
                               const TAddControls* aAddControls = nullptr);
    // The link's HasData follows from the control: an input widget (not a caption label) has data.
    TPromptAndControlAssn* Add(TClientSpouse aCS, TCustomPromptData* aPrompt, QObject* aControl, const TAddControls* aAddControls);
    TPromptAndControlAssn* Add(TCustomPromptData* aPrompt, QObject* aControl, const TAddControls* aAddControls)
    {
        return Add(TClientSpouse::csClient, aPrompt, aControl, aAddControls);
    }
    TPromptAndControlAssn* ByPromptName(const QString& aName) const;
    TPromptAndControlAssn* ByPromptName(TClientSpouse aCS, const QString& aName) const;
    TPromptAndControlAssn* ByControlName(const QString& aName) const;
    TPromptAndControlAssn* ByControlName(TClientSpouse aCS, const QString& aName) const;
    void ClearPersonPrompts(TClientSpouse aCS);
    bool HasControl(const QObject* aControl) const;
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<script::HostOwned<TPromptAndControlAssn>> items_;
};

} // namespace qarn::scripting
