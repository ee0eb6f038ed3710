// Loading and checking custom prompt definitions.
#include "scripting/prompt_custom_define.h"

#include "core/errors.h"
#include "core/format.h"
#include "core/ini_text_escape.h"
#include "core/invariant_text.h"
#include "core/string_list.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qarn::scripting {

using core::MemIni;

TDBCashAssumKind GetCashAssumKind(const core::Variant& aVar)
{
    if (aVar.isNull())
        return TDBCashAssumKind::cakNote;
    std::int64_t v = aVar.isNumeric() || aVar.type() == core::VariantType::Boolean ? aVar.toInt64() : -1;
    return v >= 0 && v <= 3 ? static_cast<TDBCashAssumKind>(v) : TDBCashAssumKind::cakNote;
}

TCustomContribMethod GetContribMethod(const core::Variant& aVar)
{
    if (aVar.isNull())
        return TCustomContribMethod::ccmPercent;
    std::int64_t v = aVar.isNumeric() || aVar.type() == core::VariantType::Boolean ? aVar.toInt64() : -1;
    return v == 1 ? TCustomContribMethod::ccmDollar : TCustomContribMethod::ccmPercent;
}

// ---- small lists ----

void TPromtDetailItems::Add(const QString& aID, const QString& aDescription)
{
    for (auto& i : items_)
        if (i.ID.compare(aID, Qt::CaseInsensitive) == 0) {
            i.Description = aDescription;
            return;
        }
    items_.push_back(TPromtDetailItem{aID, aDescription});
}

const TPromtDetailItem* TPromtDetailItems::ItemByID(const QString& aID) const
{
    for (const auto& i : items_)
        if (i.ID.compare(aID, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

TPlanAnalysisAct* TPlanAnalysisActs::Add(bool aSelected, int aActID, const QString& aName)
{
    return Items(Append(std::make_unique<TPlanAnalysisAct>(aSelected, aActID, aName)));
}

bool TPlanAnalysisActs::GetActIDExists(int aActID) const
{
    return std::any_of(begin(), end(), [&](const auto& a) { return a->ActID == aActID; });
}

TPensionPromptAnalysisNote* TPensionPromptAnalysisNotes::Add(int aID, bool aActive, TDBCashAssumKind aKind, int aOrder,
                                                             const QString& aText)
{
    return Items(Append(std::make_unique<TPensionPromptAnalysisNote>(aID, aActive, aKind, aOrder, aText)));
}

TPensionPromptAnalysisNote* TPensionPromptAnalysisNotes::Add() { return Items(Append(std::make_unique<TPensionPromptAnalysisNote>())); }

TPensionPromptAnalysisNote* TPensionPromptAnalysisNotes::ByID(int aID) const
{
    for (const auto& n : *this)
        if (n->ID == aID)
            return n.get();
    return nullptr;
}

int TPensionPromptAnalysisNotes::CustomCount() const
{
    return static_cast<int>(std::count_if(begin(), end(), [](const auto& n) { return n->ID == 0; }));
}

TPensionPromptAnalysisNote* TPensionPromptAnalysisNotes::CustomItem(int i) const
{
    for (const auto& n : *this)
        if (n->ID == 0 && i-- == 0)
            return n.get();
    return nullptr;
}

TCustomPromptGroup* TCustomPromptGroups::Add(int aID, const QString& aName, const QString& aCaption)
{
    TCustomPromptGroup* g = ByID(aID);
    if (!g) {
        g = Add();
        g->ID = aID;
    }
    g->Name = aName;
    g->Caption = aCaption;
    return g;
}

TCustomPromptGroup* TCustomPromptGroups::Add() { return Items(Append(std::make_unique<TCustomPromptGroup>())); }

int TCustomPromptGroups::Add(TCustomPromptGroup* aItem)
{
    RequireObject(aItem, "TCustomPromptGroup");
    for (const auto& g : *this)
        if (g.get() == aItem)
            throw core::EQARNError(QStringLiteral("The group is already in the list"));
    return Append(std::unique_ptr<TCustomPromptGroup>(aItem));
}

TCustomPromptGroup* TCustomPromptGroups::ByID(int aID) const
{
    for (const auto& g : *this)
        if (g->ID == aID)
            return g.get();
    return nullptr;
}

TCustomPromptGroup* TCustomPromptGroups::ByName(const QString& aName) const
{
    for (const auto& g : *this)
        if (g->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return g.get();
    return nullptr;
}

bool TCustomPromptGroups::NameExists(const QString& aText) const
{
    for (const auto& g : *this)
        if (g->Caption.compare(aText, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TCustomPromptGroups::GroupCaption(int aID) const
{
    const TCustomPromptGroup* g = ByID(aID);
    return g ? g->Caption : QString();
}

// ---- one prompt ----

bool TCustomPromptDef::HasData() const
{
    switch (PromptType) {
    case TCustomEditorType::cetLabel:
    case TCustomEditorType::cetNotation:
    case TCustomEditorType::cetPrintNotation: return false;
    default: return true;
    }
}

bool TCustomPromptDef::IsNumeric() const
{
    switch (PromptType) {
    case TCustomEditorType::cetInteger:
    case TCustomEditorType::cetFloat:
    case TCustomEditorType::cetRateOfReturn:
    case TCustomEditorType::cetContrib: return true;
    default: return false;
    }
}

bool TCustomPromptDef::IsNotation() const
{
    return PromptType == TCustomEditorType::cetNotation || PromptType == TCustomEditorType::cetPrintNotation;
}

bool TCustomPromptDef::CustomizableWidth() const
{
    switch (PromptType) {
    case TCustomEditorType::cetComboBox:
    case TCustomEditorType::cetInteger:
    case TCustomEditorType::cetFloat:
    case TCustomEditorType::cetNotation:
    case TCustomEditorType::cetDateEdit:
    case TCustomEditorType::cetRateOfReturn: return true;
    default: return false;
    }
}

QString TCustomPromptDef::GetDefaultValue() const
{
    if (PromptType == TCustomEditorType::cetCheckbox)
        return DefaultValue.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || DefaultValue == QLatin1String("1")
                   ? QStringLiteral("1")
                   : QStringLiteral("0");
    return DefaultValue;
}

core::Variant TCustomPromptDef::DefaultVarValue() const
{
    const QString d = GetDefaultValue();
    double v = 0;
    switch (PromptType) {
    case TCustomEditorType::cetInteger:
        if (d.isEmpty())
            return core::Variant(0);
        return core::Variant(core::TryStrToFloatInvariant(d.trimmed(), v) ? static_cast<int>(std::trunc(v)) : 0);
    case TCustomEditorType::cetFloat:
    case TCustomEditorType::cetContrib:
        if (d.isEmpty())
            return core::Variant(0.0);
        return core::Variant(core::TryStrToFloatInvariant(d.trimmed(), v) ? v : 0.0);
    default: return core::Variant(d);
    }
}

void TCustomPromptDef::CheckDefaultValue()
{
    double v = 0;
    switch (PromptType) {
    case TCustomEditorType::cetComboBox: {
        core::StringList choices;
        choices.SetCommaText(Details);
        for (int i = 0; i < choices.Count(); ++i)
            if (choices[i].compare(DefaultValue, Qt::CaseInsensitive) == 0)
                return;
        DefaultValue = choices.Count() > 0 ? choices[0] : QString();
        return;
    }
    case TCustomEditorType::cetInteger: {
        bool ok = false;
        DefaultValue.trimmed().toLongLong(&ok);
        if (!ok)
            DefaultValue = QString::number(static_cast<long long>(std::trunc(MinValue)));
        return;
    }
    case TCustomEditorType::cetFloat:
    case TCustomEditorType::cetDateEdit:
    case TCustomEditorType::cetRateOfReturn:
    case TCustomEditorType::cetActBalance:
    case TCustomEditorType::cetContrib:
    case TCustomEditorType::cetSSIncome:
        if (!core::TryStrToFloatInvariant(DefaultValue.trimmed(), v))
            DefaultValue = core::FloatToStr(MinValue);
        return;
    default: return;
    }
}

void TCustomPromptDef::LoadFromINIFile(const MemIni& ini, const QString& P, bool allowHidden)
{
    auto str = [&](const char* k, const QString& d = {}) { return ini.ReadString(P, QLatin1String(k), d); };
    auto dec = [&](const char* k, const QString& d = {}) { return core::URLDecodeText(ini.ReadString(P, QLatin1String(k), d)); };
    auto num = [&](const char* k, int d = 0) { return ini.ReadInteger(P, QLatin1String(k), d); };
    auto flag = [&](const char* k, bool d) { return ini.ReadBool(P, QLatin1String(k), d); };
    auto flt = [&](const char* k) { return ini.ReadFloat(P, QLatin1String(k), 0.0); };

    int type = num("PromptType");
    PromptType = type < 0 || type >= 13 ? TCustomEditorType::cetComboBox : static_cast<TCustomEditorType>(type);
    Name = str("Name");
    Caption = ini.ValueExists(P, QStringLiteral("Caption2")) ? dec("Caption2") : str("Caption");
    Visible = allowHidden ? flag("PromptVisible", true) : true;
    IncludeInReports = flag("IncludeInReports", true);
    PensionPortalCaption = dec("PPCaption").trimmed();
    if (PensionPortalCaption.isEmpty())
        PensionPortalCaption = Caption;
    DefaultValue = PromptType == TCustomEditorType::cetActBalance ? QStringLiteral("0") : str("DefaultValue");
    int ppm = num("PensionPortalCustomPromptValueMethod");
    PensionPortalValueMethod = ppm < 0 || ppm >= 3 ? TCustomPensionPortalPromptValueMethod::cpppvmDisplay
                                                   : static_cast<TCustomPensionPortalPromptValueMethod>(ppm);
    EditorWidth = num("EditorWidth");
    GroupID = num("GroupID");
    if (GroupID > 0 && Prompts && Prompts->Groups && !Prompts->Groups->IDExists(GroupID))
        GroupID = 0;
    EffectsRetireElgibility = HasData() ? flag("EffectsRetireElgibility", true) : false;
    DecimalPlaces = num("DecimalPlaces");
    CaptionHeight = num("CaptionHeight");
    DetailsHeight = num("DetailsHeight");
    HintHeight = num("HIntHeight");
    AllowMaxValueSelection = flag("AllowMaxValueSelection", false);
    MaxValueText = str("MaxValueText", QStringLiteral("Maximum Value"));
    DisplayFormat = str("DisplayFormat");
    Details = dec("Details");
    DetailItems.Clear();
    const int details = num("DetailItemCount");
    for (int j = 0; j < details; ++j) {
        QString desc = core::URLDecodeText(
            ini.ReadString(P, QStringLiteral("DetailItemDescription_%1").arg(j), QStringLiteral("Description #%1").arg(j + 1)));
        QString id = core::URLDecodeText(ini.ReadString(P, QStringLiteral("DetailItemID_%1").arg(j), QStringLiteral("ID%1").arg(j + 1)));
        DetailItems.Add(id, desc);
    }
    HasMinValue = flag("HasMinValue", false);
    MinValue = flt("Min");
    HasMaxValue = flag("HasMaxValue", false);
    MaxValue = flt("Max");
    LoadFromAltDataField = Prompts && Prompts->AllowLoadFromAltDataFields ? flag("LoadFromAltDataFields", false) : false;
    AltDataFields = LoadFromAltDataField ? dec("AltDataFields").trimmed().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))
                                         : QStringList();
    Hint = dec("Hint").trimmed();
    if (PromptType == TCustomEditorType::cetContrib) {
        int m = num("DefaultContribMethod");
        DefaultContribMethod = m == 1 ? TCustomContribMethod::ccmDollar : TCustomContribMethod::ccmPercent;
        DefaultContribDollar = core::Money::fromDouble(flt("DefaultContribDollar"));
        DefaultContribPercent = flt("DefaultContribPercent");
    }
    CheckDefaultValue();
    ShowInScenarioEditor = flag("ShowInScenarioEditor", false);
    HasCustomScenarioPrompt = flag("HasCustomScenarioPrompt", false);
    CustomScenarioPrompt = HasCustomScenarioPrompt ? dec("CustomScenarioPrompt", Caption) : Caption;
    AnalysisActive = flag("AnalysisActive", false);
    if (!AnalysisActive)
        return;
    AnalysisName = dec("AnalysisName", QStringLiteral("unassigned"));
    int am = num("AnalysisActMethod");
    AnalysisActMethod = am < 0 || am >= 3 ? TDBPlanAnalysisActMethod::paamPrimary : static_cast<TDBPlanAnalysisActMethod>(am);
    if (AnalysisActMethod == TDBPlanAnalysisActMethod::paamSelect) {
        const int acts = ini.ReadItemCount(P, QStringLiteral("AnalysisActCount"));
        for (int j = 0; j < acts; ++j) {
            const QString s = P + QStringLiteral("_Act_%1").arg(j);
            const QString name = core::URLDecodeText(ini.ReadString(s, QStringLiteral("Name"), {}));
            const bool selected = ini.ReadBool(s, QStringLiteral("Selected"), false);
            const int id = ini.ReadInteger(s, QStringLiteral("ID"), -9999);
            if (id != -9999 && !name.isEmpty() && !AnalysisActs.GetActIDExists(id))
                AnalysisActs.Add(selected, id, name);
        }
    }
    AnalysisNotes.Clear();
    const int notes = num("AnalysisAssumCount");
    for (int j = 0; j < notes; ++j) {
        const QString s = P + QStringLiteral("_CustomAssum_%1").arg(j);
        int kind = ini.ReadInteger(s, QStringLiteral("AssumKind"), -1);
        if (ini.ReadBool(s, QStringLiteral("AssumActive"), false) && kind >= 0 && kind <= 3)
            AnalysisNotes.Add(j, true, static_cast<TDBCashAssumKind>(kind), j,
                              core::URLDecodeText(ini.ReadString(s, QStringLiteral("AnalysisNote"), {})));
    }
}

// ---- the list and the manager ----

TCustomPromptDef* TCustomPromptDefs::Add()
{
    items_.push_back(script::MakeHostOwned<TCustomPromptDef>(this));
    return items_.back().get();
}

void TCustomPromptDefs::Assign(const TCustomPromptDefs& other)
{
    if (this == &other)
        return;
    AllowLoadFromAltDataFields = other.AllowLoadFromAltDataFields;
    items_.clear();
    for (const auto& d : other.items_) {
        items_.push_back(script::MakeHostOwned<TCustomPromptDef>(*d));
        items_.back()->Prompts = this;
    }
}

TCustomPromptDef* TCustomPromptDefs::GetByName(const QString& aName) const
{
    for (const auto& d : items_)
        if (d->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return d.get();
    return nullptr;
}

bool TCustomPromptDefs::AllPromptsHaveGroups() const
{
    for (const auto& d : items_)
        if (!d->PrintOnly() && d->GroupID == 0)
            return false;
    return true;
}

int TCustomPromptDefs::DataCount() const
{
    int n = 0;
    for (const auto& d : items_)
        if (d->PromptType != TCustomEditorType::cetLabel && d->PromptType != TCustomEditorType::cetNotation)
            ++n;
    return n;
}

int TCustomPromptDefs::EffectingRetireAgeCount() const
{
    int n = 0;
    for (const auto& d : items_)
        if (d->EffectsRetireElgibility)
            ++n;
    return n;
}

bool TCustomPromptDefs::HasScenarioPrompts() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& d) { return d->ShowInScenarioEditor; });
}

bool TCustomPromptDefs::HasAnalysisPrompts() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& d) { return d->AnalysisActive; });
}

bool TCustomPromptDefs::GroupHasVisiblePrompts(int aGroupID) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& d) { return d->GroupID == aGroupID && d->Visible; });
}

void TCustomPromptDefs::GetScenarioPrompts(std::vector<TCustomPromptDef*>& aList) const
{
    for (const auto& d : items_)
        if (d->ShowInScenarioEditor)
            aList.push_back(d.get());
}

void TCustomPromptDefs::GetAnalysisPrompts(std::vector<TCustomPromptDef*>& aList) const
{
    for (const auto& d : items_)
        if (d->AnalysisActive)
            aList.push_back(d.get());
}

namespace {
// A script's target list cannot borrow definitions it would later free; it gets copies.
void appendCopies(TCustomPromptDefs& target, const std::vector<TCustomPromptDef*>& found)
{
    std::vector<TCustomPromptDef> copies;
    for (const TCustomPromptDef* d : found)
        copies.push_back(*d); // before the target grows (it may be the source)
    for (const auto& c : copies)
        target.Add()->Assign(&c);
}
} // namespace

void TCustomPromptDefs::GetScenarioPrompts(TCustomPromptDefs* aPrompts) const
{
    std::vector<TCustomPromptDef*> found;
    GetScenarioPrompts(found);
    appendCopies(RequireObject(aPrompts, "TCustomPromptDefs"), found);
}

void TCustomPromptDefs::GetAnalysisPrompts(TCustomPromptDefs* aPrompts) const
{
    std::vector<TCustomPromptDef*> found;
    GetAnalysisPrompts(found);
    appendCopies(RequireObject(aPrompts, "TCustomPromptDefs"), found);
}

TPromptConfigQuestionDefAnswer* TPromptConfigQuestionDefAnswers::Add(const TPromptConfigQuestionDefAnswer& a)
{
    return Items(Append(std::make_unique<TPromptConfigQuestionDefAnswer>(a)));
}

void TPromptConfigQuestionDefAnswers::Assign(const TPromptConfigQuestionDefAnswers* aItems)
{
    const TPromptConfigQuestionDefAnswers& other = RequireObject(aItems, "TPromptConfigQuestionDefAnswers");
    const int defaultID = other.DefaultAnswerID();
    TOwnedList::operator=(other);
    SetDefaultAnswerID(defaultID);
}

TPromptConfigQuestionDefAnswer* TPromptConfigQuestionDefAnswers::ByID(int aID) const
{
    for (const auto& a : *this)
        if (a->AnswerID == aID)
            return a.get();
    return nullptr;
}

TPromptConfigQuestionDefAnswer* TPromptConfigQuestionDefAnswers::ByChecked(bool aChecked) const
{
    for (const auto& a : *this)
        if (a->Checked == aChecked)
            return a.get();
    return nullptr;
}

int TPromptConfigQuestionDefAnswers::DefaultAnswerID() const
{
    if (ValidID(defaultID_))
        return defaultID_;
    return Count() == 0 ? -1 : Items(0)->AnswerID;
}

void TPromptConfigQuestionDefAnswers::SetDefaultAnswerID(int aID)
{
    defaultID_ = ValidID(aID) ? aID : Count() == 0 ? -1 : Items(0)->AnswerID;
}

TPromptConfigQuestionDefAnswer* TPromptConfigQuestionDefAnswers::DefaultAnswer() const
{
    if (auto* a = ByID(defaultID_))
        return a;
    return Count() == 0 ? nullptr : Items(0);
}

void TPromptConfigQuestionDef::LoadFromINIFile(const MemIni& ini, const QString& s)
{
    auto dec = [&](const char* k) { return core::URLDecodeText(ini.ReadString(s, QLatin1String(k), {})); };
    QuestionID = ini.ReadInteger(s, QStringLiteral("ID"), 0);
    Name = ini.ReadString(s, QStringLiteral("Name"), {});
    Question = dec("Question");
    QARNMenuCaption = dec("QARNMenuText");
    HasDescription = ini.ReadBool(s, QStringLiteral("HasDescription"), false);
    Description = dec("Description").trimmed();
    IncludeInQARN = ini.ReadBool(s, QStringLiteral("IncludeInQARN"), true);
    int mt = ini.ReadInteger(s, QStringLiteral("QARNMenuType"), 0);
    QARNMenuType = mt == 1 ? TQARNQuestionMenuType::tmtSubmenu : TQARNQuestionMenuType::tmtCheckItem;
    QARNDefaultBoolAnswer = ini.ReadBool(s, QStringLiteral("QARNDefaultBoolAnswer"), true);
    Answers.Clear();
    // Each answer is five keys of this section.
    const int n = std::max(0, ini.ReadInteger(s, QStringLiteral("AnswserCount"), 0));
    if (n > ini.ReadSection(s).size())
        throw core::EConvertError(QStringLiteral("AnswserCount=%1 in [%2] is more than the answers present").arg(n).arg(s));
    for (int j = 0; j < n; ++j) {
        auto key = [&](const char* k) { return QLatin1String(k) + QStringLiteral("_%1").arg(j); };
        Answers.Add(TPromptConfigQuestionDefAnswer{
            ini.ReadInteger(s, key("QuestionAnswerID"), 0), core::URLDecodeText(ini.ReadString(s, key("QuestionAnswerCaption"), {})),
            core::URLDecodeText(ini.ReadString(s, key("QuestionAnswerNotation"), {})),
            core::URLDecodeText(ini.ReadString(s, key("QuestionAnswerQARNSubMenu"), {})), ini.ReadBool(s, key("QuestionChecked"), false)});
    }
    Answers.SetDefaultAnswerID(ini.ReadInteger(s, QStringLiteral("DefaultAnswerID"), 0));
}

TPromptConfigQuestionDef* TPromptConfigQuestionDefs::Add()
{
    items_.push_back(script::MakeHostOwned<TPromptConfigQuestionDef>());
    return items_.back().get();
}

TPromptConfigQuestionDef* TPromptConfigQuestionDefs::ByID(int aID) const
{
    for (const auto& q : items_)
        if (q->QuestionID == aID)
            return q.get();
    return nullptr;
}

TPromptConfigQuestionDef* TPromptConfigQuestionDefs::QARNVisibleItem(int i) const
{
    for (const auto& q : items_)
        if (q->IncludeInQARN && i-- == 0)
            return q.get();
    return nullptr;
}

int TPromptConfigQuestionDefs::QARNVisibleCount() const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const auto& q) { return q->IncludeInQARN; }));
}

void TPromptConfigQuestionDefs::LoadFromINIFile(const MemIni& ini)
{
    const int n = ini.ReadItemCount(QStringLiteral("ConfigQuestions"), QStringLiteral("Count"));
    for (int i = 0; i < n; ++i)
        Add()->LoadFromINIFile(ini, QStringLiteral("ConfigQuestions_%1").arg(i));
    Active = ini.ReadBool(QStringLiteral("ConfigQuestions"), QStringLiteral("ConfigQuestionsActive1"), n > 0);
}

void TPromptConfigQuestionDefs::Assign(const TPromptConfigQuestionDefs& other)
{
    if (this == &other)
        return;
    items_.clear();
    Active = other.Active;
    for (const auto& q : other.items_)
        items_.push_back(script::MakeHostOwned<TPromptConfigQuestionDef>(*q));
}

void TCustomPromptDefMgr::Assign(const TCustomPromptDefMgr& other)
{
    PromptDefs.Assign(other.PromptDefs);
    Groups = other.Groups;
    GUIScript = other.GUIScript;
    StorageSection = other.StorageSection;
    ShowGroupCaption = other.ShowGroupCaption;
    GroupCaption = other.GroupCaption;
    Questions.Assign(other.Questions);
}

void TCustomPromptDefMgr::Clear()
{
    PromptDefs.Clear();
    Groups.Clear();
    GUIScript.clear();
    Questions.Clear();
    ShowGroupCaption = false;
    GroupCaption.clear();
}

void TCustomPromptDefMgr::LoadFromINIFile(const MemIni& ini, bool aAppend)
{
    if (!aAppend)
        Clear();
    ShowGroupCaption = ini.ReadBool(StorageSection, QStringLiteral("PromptsInGroup"), true);
    const QString script = core::URLDecodeText(ini.ReadString(StorageSection, QStringLiteral("TMSScript"), {}));
    GUIScript = script.isEmpty() ? QStringList() : script.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    Groups.Clear();
    const int groups = ini.ReadItemCount(QStringLiteral("CustomGroups"), QStringLiteral("Count"));
    for (int i = 0; i < groups; ++i) {
        const QString s = QStringLiteral("CustomGroups%1").arg(i);
        const int id = ini.ReadInteger(s, QStringLiteral("GroupID"), 0);
        QString name, caption;
        if (ini.ValueExists(s, QStringLiteral("Name"))) {
            name = caption = ini.ReadString(s, QStringLiteral("Name"), {}).trimmed();
        } else {
            name = ini.ReadString(s, QStringLiteral("GroupName"), {}).trimmed();
            caption = ini.ReadString(s, QStringLiteral("GroupCaption"), {}).trimmed();
        }
        Groups.Add(id, name, caption);
    }
    PromptDefs.Clear();
    const bool allowHidden = ini.ReadBool(QStringLiteral("CustomPrompts"), QStringLiteral("AllowHiddenPrompts"), false);
    const int prompts = ini.ReadItemCount(QStringLiteral("CustomPrompts"), QStringLiteral("Count"));
    for (int i = 0; i < prompts; ++i)
        PromptDefs.Add()->LoadFromINIFile(ini, QStringLiteral("CustomPrompts%1").arg(i), allowHidden);
    Questions.LoadFromINIFile(ini);
}

bool TCustomPromptDefMgr::ScriptContains(const QString& aText) const
{
    return GUIScript.join(QStringLiteral("\r\n")).toUpper().contains(aText.toUpper());
}

} // namespace qarn::scripting
