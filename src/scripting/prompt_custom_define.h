// Custom prompt definitions of a plan or tax year, read from the form's INI text: prompts with
// their editor kinds, groups, the form script, detail items, analysis settings and the
// configuration questions with fixed answers.
#pragma once

#include "core/errors.h"
#include "core/mem_ini.h"
#include "core/money.h"
#include "core/variant.h"
#include "platform/script/script_host_objects.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::scripting {

enum class TCustomEditorType {
    cetComboBox,
    cetCheckbox,
    cetInteger,
    cetFloat,
    cetLabel,
    cetNotation,
    cetDateEdit,
    cetPrintNotation,
    cetRateOfReturn,
    cetActBalance,
    cetContrib,
    cetSSIncome,
    cetCheckComboBox,
};
enum class TCustomContribMethod { ccmPercent, ccmDollar };
enum class TCustomPensionPortalPromptValueMethod { cpppvmDisplay, cpppvmUseDefault, cpppvmAssignDefualtAccumROR };
enum class TDBCashAssumKind { cakNote, cakBullet, cakNumbered, cakFootnote };
enum class TDBPlanAnalysisActMethod { paamPrimary, paamAll, paamSelect };
enum class TQARNQuestionMenuType { tmtCheckItem, tmtSubmenu };

// Conversions of script values to these enumerations: Null or out of range gives the first value.
TDBCashAssumKind GetCashAssumKind(const core::Variant& aVar);
TCustomContribMethod GetContribMethod(const core::Variant& aVar);

// An ordered list that owns its items. Items live on their own, so an item handed to a script
// stays where it is while the list grows; copying a list copies its items. Assigning or clearing
// frees the old items, and the script engines hear of it: a script still holding one gets an
// error instead of freed memory.
template <class T> class TOwnedList : public script::TatHostObject<TOwnedList<T>> {
public:
    TOwnedList() = default;
    TOwnedList(const TOwnedList& o) { copyFrom(o); }
    TOwnedList& operator=(const TOwnedList& o)
    {
        if (this != &o) {
            TOwnedList copy(o);
            items_.swap(copy.items_);
        }
        return *this;
    }
    TOwnedList(TOwnedList&&) noexcept = default;
    TOwnedList& operator=(TOwnedList&&) noexcept = default;
    int Count() const { return static_cast<int>(items_.size()); }
    T* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { items_.clear(); }
    // Takes the item over and answers its index.
    int Append(std::unique_ptr<T> item)
    {
        items_.push_back(script::HostOwned<T>(item.release()));
        return Count() - 1;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void copyFrom(const TOwnedList& o)
    {
        for (const auto& i : o.items_)
            items_.push_back(script::MakeHostOwned<T>(*i));
    }
    std::vector<script::HostOwned<T>> items_;
};

// Object arguments that scripts pass in: nil is refused with a clear error instead of being
// followed.
template <class T> T& RequireObject(T* p, const char* what)
{
    if (!p)
        throw core::EQARNError(QStringLiteral("%1 expected, nil given").arg(QLatin1String(what)));
    return *p;
}

constexpr double CUSTOM_FIELD_BALANCE_MIN = 0;
constexpr double CUSTOM_FIELD_BALANCE_MAX = 9999999;
constexpr double CUSTOM_FIELD_SS_INCOME_MIN = 0;
constexpr double CUSTOM_FIELD_SS_INCOME_MAX = 9999;

struct TPromtDetailItem {
    QString ID;
    QString Description;
};

class TPromtDetailItems {
public:
    void Add(const QString& aID, const QString& aDescription);
    const TPromtDetailItem* ItemByID(const QString& aID) const;
    bool IDExists(const QString& aID) const { return ItemByID(aID) != nullptr; }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TPromtDetailItem& Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<TPromtDetailItem> items_;
};

struct TPlanAnalysisAct : public script::TatHostObject<TPlanAnalysisAct> {
    TPlanAnalysisAct() = default;
    TPlanAnalysisAct(bool aSelected, int aActID, const QString& aName) : Name(aName), Selected(aSelected), ActID(aActID) {}
    void Assign(const TPlanAnalysisAct* aAct) { *this = RequireObject(aAct, "TPlanAnalysisAct"); }
    QString Name;
    bool Selected = false;
    int ActID = 0;
};

// The accounts a plan analysis shows for one prompt.
class TPlanAnalysisActs : public TOwnedList<TPlanAnalysisAct> {
public:
    TPlanAnalysisAct* Add(bool aSelected, int aActID, const QString& aName);
    void Assign(const TPlanAnalysisActs* aActs) { *this = RequireObject(aActs, "TPlanAnalysisActs"); }
    bool GetActIDExists(int aActID) const;
};

struct TPensionPromptAnalysisNote : public script::TatHostObject<TPensionPromptAnalysisNote> {
    TPensionPromptAnalysisNote() = default;
    TPensionPromptAnalysisNote(int aID, bool aActive, TDBCashAssumKind aKind, int aOrder, const QString& aDescrip)
        : ID(aID), Active(aActive), Kind(aKind), Order(aOrder), Descirp(aDescrip)
    {}
    void Assign(const TPensionPromptAnalysisNote* aItem) { *this = RequireObject(aItem, "TPensionPromptAnalysisNote"); }
    int ID = 0;
    bool Active = false;
    TDBCashAssumKind Kind = TDBCashAssumKind::cakBullet;
    int Order = -1;
    QString Descirp;
};

class TPensionPromptAnalysisNotes : public TOwnedList<TPensionPromptAnalysisNote> {
public:
    TPensionPromptAnalysisNote* Add(int aID, bool aActive, TDBCashAssumKind aKind, int aOrder, const QString& aText);
    // The empty note: ID 0, inactive, a bullet, order -1, no text.
    TPensionPromptAnalysisNote* Add();
    void Assign(const TPensionPromptAnalysisNotes* aItems) { *this = RequireObject(aItems, "TPensionPromptAnalysisNotes"); }
    TPensionPromptAnalysisNote* ByID(int aID) const;
    int CustomCount() const;
    TPensionPromptAnalysisNote* CustomItem(int i) const;
};

class TCustomPromptDefs;
class TCustomPromptDefMgr;

class TCustomPromptDef : public script::TatHostObject<TCustomPromptDef> {
public:
    explicit TCustomPromptDef(TCustomPromptDefs* aPrompts) : Prompts(aPrompts) {}
    // Every field but the owning list.
    void Assign(const TCustomPromptDef* aItem)
    {
        TCustomPromptDefs* own = Prompts;
        *this = RequireObject(aItem, "TCustomPromptDef");
        Prompts = own;
    }
    void LoadFromINIFile(const core::MemIni& ini, const QString& section, bool allowHidden);
    void CheckDefaultValue();

    bool HasData() const;
    bool IsNumeric() const;
    bool IsNotation() const;
    bool PrintOnly() const { return PromptType == TCustomEditorType::cetPrintNotation; }
    bool CustomizableWidth() const;
    // As read: a check box's default is "1" for "True" or "1", else "0".
    QString GetDefaultValue() const;
    core::Variant DefaultVarValue() const;

    TCustomPromptDefs* Prompts;
    TCustomEditorType PromptType = TCustomEditorType::cetComboBox;
    QString Caption;
    double MinValue = 0;
    QString Details;
    QString Name;
    QString DefaultValue;
    int GroupID = 0;
    double MaxValue = 0;
    int DecimalPlaces = 0;
    QString DisplayFormat;
    int EditorWidth = 0;
    bool HasMaxValue = false;
    bool HasMinValue = false;
    QString Hint;
    bool Visible = true;
    int CaptionHeight = 0, DetailsHeight = 0, HintHeight = 0;
    TCustomContribMethod DefaultContribMethod = TCustomContribMethod::ccmPercent;
    core::Money DefaultContribDollar;
    double DefaultContribPercent = 0;
    bool ShowInScenarioEditor = false;
    bool AnalysisActive = false;
    QString AnalysisName;
    TDBPlanAnalysisActMethod AnalysisActMethod = TDBPlanAnalysisActMethod::paamPrimary;
    TPlanAnalysisActs AnalysisActs;
    TPensionPromptAnalysisNotes AnalysisNotes;
    bool HasCustomScenarioPrompt = false;
    QString CustomScenarioPrompt;
    bool AllowMaxValueSelection = false;
    QString MaxValueText;
    bool LoadFromAltDataField = false;
    QStringList AltDataFields;
    TCustomPensionPortalPromptValueMethod PensionPortalValueMethod = TCustomPensionPortalPromptValueMethod::cpppvmDisplay;
    QString PensionPortalCaption;
    TPromtDetailItems DetailItems;
    bool IncludeInReports = true;
    bool EffectsRetireElgibility = false;
};

struct TCustomPromptGroup : public script::TatHostObject<TCustomPromptGroup> {
    void Assign(const TCustomPromptGroup* aGroup) { *this = RequireObject(aGroup, "TCustomPromptGroup"); }
    int ID = 0;
    QString Name;
    QString Caption;
    bool Visible = true;
};

class TCustomPromptGroups : public TOwnedList<TCustomPromptGroup> {
public:
    // The group with that ID, created when missing, takes the name and caption.
    TCustomPromptGroup* Add(int aID, const QString& aName, const QString& aCaption);
    // A new empty group, appended.
    TCustomPromptGroup* Add();
    // Takes the group over (a script hands over one it created) and answers its index.
    int Add(TCustomPromptGroup* aItem);
    void Assign(const TCustomPromptGroups* aGroups) { *this = RequireObject(aGroups, "TCustomPromptGroups"); }
    TCustomPromptGroup* ByID(int aID) const;
    bool IDExists(int aID) const { return ByID(aID) != nullptr; }
    TCustomPromptGroup* ByName(const QString& aName) const;
    bool NameExists(const QString& aText) const;
    QString GroupCaption(int aID) const;
};

class TCustomPromptDefs : public script::TatHostObject<TCustomPromptDefs> {
public:
    TCustomPromptDef* Add();
    // Copies the alternative-fields flag and a copy of each definition, bound to this list.
    void Assign(const TCustomPromptDefs& other);
    void Assign(const TCustomPromptDefs* aItems) { Assign(RequireObject(aItems, "TCustomPromptDefs")); }
    TCustomPromptDef* GetByName(const QString& aName) const;
    bool NameExists(const QString& aName) const { return GetByName(aName) != nullptr; }
    bool AllPromptsHaveGroups() const;
    int DataCount() const;
    int EffectingRetireAgeCount() const;
    bool HasScenarioPrompts() const;
    bool HasAnalysisPrompts() const;
    bool GroupHasVisiblePrompts(int aGroupID) const;
    // Append, in list order, the definitions shown in the scenario editor or in the plan
    // analysis; the target only borrows them from this list.
    void GetScenarioPrompts(std::vector<TCustomPromptDef*>& aList) const;
    void GetAnalysisPrompts(std::vector<TCustomPromptDef*>& aList) const;
    // As scripts call them: the target is another definition list, which only borrows the
    // definitions, so it receives copies bound to itself.
    void GetScenarioPrompts(TCustomPromptDefs* aPrompts) const;
    void GetAnalysisPrompts(TCustomPromptDefs* aPrompts) const;
    TCustomPromptDefMgr* Owner = nullptr;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TCustomPromptDef* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    bool AllowLoadFromAltDataFields = false;
    const TCustomPromptGroups* Groups = nullptr; // of the owning manager

private:
    std::vector<script::HostOwned<TCustomPromptDef>> items_;
};

struct TPromptConfigQuestionDefAnswer : public script::TatHostObject<TPromptConfigQuestionDefAnswer> {
    TPromptConfigQuestionDefAnswer() = default;
    TPromptConfigQuestionDefAnswer(int aAnswerID, const QString& aText, const QString& aNotation, const QString& aQARNSubMenuCaption,
                                   bool aChecked)
        : AnswerID(aAnswerID), Text(aText), Notation(aNotation), QARNSubMenuCaption(aQARNSubMenuCaption), Checked(aChecked)
    {}
    void Assign(const TPromptConfigQuestionDefAnswer* aItem) { *this = RequireObject(aItem, "TPromptConfigQuestionDefAnswer"); }
    int AnswerID = 0;
    QString Text;
    QString Notation;
    QString QARNSubMenuCaption;
    bool Checked = false;
};

class TPromptConfigQuestionDefAnswers : public TOwnedList<TPromptConfigQuestionDefAnswer> {
public:
    TPromptConfigQuestionDefAnswer* Add(const TPromptConfigQuestionDefAnswer& a);
    TPromptConfigQuestionDefAnswer* Add(int aAnswerID, const QString& aText, const QString& aNotation, const QString& aQARNSubMenu,
                                        bool aChecked)
    {
        return Add(TPromptConfigQuestionDefAnswer(aAnswerID, aText, aNotation, aQARNSubMenu, aChecked));
    }
    // The empty answer: ID 0, no texts, unchecked.
    TPromptConfigQuestionDefAnswer* Add() { return Add(TPromptConfigQuestionDefAnswer()); }
    // Copies the answers, then takes the other list's default answer as it reads.
    void Assign(const TPromptConfigQuestionDefAnswers* aItems);
    TPromptConfigQuestionDefAnswer* ByID(int aID) const;
    bool ValidID(int aID) const { return ByID(aID) != nullptr; }
    bool CheckStateValid(bool aChecked) const { return ByChecked(aChecked) != nullptr; }
    TPromptConfigQuestionDefAnswer* ByChecked(bool aChecked) const;
    int DefaultAnswerID() const;
    void SetDefaultAnswerID(int aID);
    TPromptConfigQuestionDefAnswer* DefaultAnswer() const;

private:
    int defaultID_ = -1;
};

struct TPromptConfigQuestionDef : public script::TatHostObject<TPromptConfigQuestionDef> {
    void Assign(const TPromptConfigQuestionDef* aItem) { *this = RequireObject(aItem, "TPromptConfigQuestionDef"); }
    void LoadFromINIFile(const core::MemIni& ini, const QString& section);
    int QuestionID = 0;
    QString Name;
    QString Question;
    QString QARNMenuCaption;
    bool HasDescription = false;
    QString Description;
    TPromptConfigQuestionDefAnswers Answers;
    bool IncludeInQARN = true;
    TQARNQuestionMenuType QARNMenuType = TQARNQuestionMenuType::tmtCheckItem;
    bool QARNDefaultBoolAnswer = true;
    bool Visible = true;
};

class TPromptConfigQuestionDefs : public script::TatHostObject<TPromptConfigQuestionDefs> {
public:
    void LoadFromINIFile(const core::MemIni& ini);
    void Assign(const TPromptConfigQuestionDefs& other);
    void Assign(const TPromptConfigQuestionDefs* aItems) { Assign(RequireObject(aItems, "TPromptConfigQuestionDefs")); }
    TPromptConfigQuestionDef* Add();
    TPromptConfigQuestionDef* ByID(int aID) const;
    TPromptConfigQuestionDef* QARNVisibleItem(int i) const;
    int QARNVisibleCount() const;
    bool HasQuestions() const { return !items_.empty(); }
    const TPromptConfigQuestionDef* ByIndex(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Active = false;

private:
    std::vector<script::HostOwned<TPromptConfigQuestionDef>> items_;
};

class TCustomPromptDefMgr : public script::TatHostObject<TCustomPromptDefMgr> {
public:
    TCustomPromptDefMgr()
    {
        PromptDefs.Groups = &Groups;
        PromptDefs.Owner = this;
    }
    TCustomPromptDefMgr(const TCustomPromptDefMgr&) = delete;
    TCustomPromptDefMgr& operator=(const TCustomPromptDefMgr&) = delete;
    void Clear();
    void Assign(const TCustomPromptDefMgr& other);
    void Assign(const TCustomPromptDefMgr* aConfig) { Assign(RequireObject(aConfig, "TCustomPromptDefMgr")); }
    void LoadFromINIFile(const core::MemIni& ini, bool aAppend = false);
    bool ScriptContains(const QString& aText) const;
    bool HasCustomInput() const { return PromptDefs.Count() > 0; }
    bool HasScript() const { return !GUIScript.join(QLatin1Char('\n')).trimmed().isEmpty(); }

    TCustomPromptDefs PromptDefs;
    TCustomPromptGroups Groups;
    QStringList GUIScript;
    QString StorageSection = QStringLiteral("CustomForm");
    bool ShowGroupCaption = false;
    QString GroupCaption;
    TPromptConfigQuestionDefs Questions;
};

} // namespace qarn::scripting
