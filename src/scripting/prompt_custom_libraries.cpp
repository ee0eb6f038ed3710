// Registration of the custom prompt libraries as declarative tables, in the order scripts
// meet them: classes first (so every member knows its result classes), then each class's
// methods and properties, then the library's own functions, values and constants.
#include "scripting/prompt_custom_libraries.h"

#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/prompt_custom_values.h"
#include "scripting/variant_values.h"

#include <QObject>

namespace qarn::scripting {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

// A list or part that the model object holds by value, handed out as an object of its own.
template <auto M> void memberObjectGet(TatVirtualMachine& vm)
{
    using F = Field<decltype(M)>;
    auto* obj = static_cast<typename F::Cls*>(vm.CurrentObject());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(&(obj->*M)));
}

template <auto M> TatProperty& PartProperty(TatClass& cls, const QString& name)
{
    using V = Plain<typename Field<decltype(M)>::Val>;
    return cls.DefineProp(name, TatTypeKind::tkClass, &memberObjectGet<M>, nullptr, cls.Scripter().ClassOfType(std::type_index(typeid(V))));
}

// Enumerations scripts assign are converted as the prompt unit does: Null or an ordinal out of
// range gives the first value.
template <auto M, auto Convert> void convertedFieldSet(TatVirtualMachine& vm)
{
    using F = Field<decltype(M)>;
    static_cast<typename F::Cls*>(vm.CurrentObject())->*M = Convert(vm.GetInputArg(0).toVariant());
}

void setPromptDataContribMethod(TatVirtualMachine& vm)
{
    static_cast<TCustomPromptData*>(vm.CurrentObject())->SetContribMethod(GetContribMethod(vm.GetInputArg(0).toVariant()));
}

// The question an answer belongs to is the model's, read-only for the answer.
void getAnswerValueQuestion(TatVirtualMachine& vm)
{
    auto* v = static_cast<TCustomQuestionAnswerValue*>(vm.CurrentObject());
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(const_cast<TPromptConfigQuestionDef*>(v->Question)));
}

// Add with its full argument list, or with none for an empty item: both the model's overloads
// under the one name scripts know.
template <class List, class Item>
void addOrEmpty(TatVirtualMachine& vm, int full, Item* (List::*empty)(), Item* (*make)(TatVirtualMachine&, List&))
{
    auto* list = static_cast<List*>(vm.CurrentObject());
    const int n = vm.InputArgCount();
    if (n == 0)
        vm.ReturnOutputArg(vm.Scripter().ObjectValue((list->*empty)()));
    else if (n == full)
        vm.ReturnOutputArg(vm.Scripter().ObjectValue(make(vm, *list)));
    else
        throw EScriptRuntime(QStringLiteral("Not enough actual parameters for 'Add'"));
}

TPromptConfigQuestionDefAnswer* makeAnswer(TatVirtualMachine& vm, TPromptConfigQuestionDefAnswers& list)
{
    return list.Add(static_cast<int>(vm.GetInputArg(0).toInt()), vm.GetInputArg(1).toString(), vm.GetInputArg(2).toString(),
                    vm.GetInputArg(3).toString(), vm.GetInputArg(4).toBool());
}

TPensionPromptAnalysisNote* makeNote(TatVirtualMachine& vm, TPensionPromptAnalysisNotes& list)
{
    return list.Add(static_cast<int>(vm.GetInputArg(0).toInt()), vm.GetInputArg(1).toBool(),
                    static_cast<TDBCashAssumKind>(vm.GetInputArg(2).toInt()), static_cast<int>(vm.GetInputArg(3).toInt()),
                    vm.GetInputArg(4).toString());
}

// Groups: Add(group) hands a group over and answers its index; Add() appends an empty group.
void addGroup(TatVirtualMachine& vm)
{
    auto* groups = static_cast<TCustomPromptGroups*>(vm.CurrentObject());
    if (vm.InputArgCount() == 0) {
        vm.ReturnOutputArg(vm.Scripter().ObjectValue(groups->Add()));
        return;
    }
    const Value& arg = vm.GetInputArg(0);
    TCustomPromptGroup* g = vm.Scripter().ObjectArg<TCustomPromptGroup>(arg);
    // Only a group the script made can change hands; one of another list stays there.
    if (g && !vm.Scripter().IsScriptOwned(arg))
        throw EScriptRuntime(QStringLiteral("The group belongs to another list and cannot be added"));
    vm.ReturnOutputArg(Value(std::int64_t(groups->Add(g))));
}

TCustomContribMethod fGetContribMethod(const core::Variant& aVar) { return GetContribMethod(aVar); }
TDBCashAssumKind fGetCashAssumKind(const core::Variant& aVar) { return GetCashAssumKind(aVar); }

void globalValue(TatClass& lib, const QString& name, double value)
{
    lib.DefineProp(
        name, TatTypeKind::tkVariant, [value](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(value)); }, nullptr);
}

} // namespace

void TatPromptCustomDefineLibrary::Init()
{
    auto& s = Scripter();
    using Def = TCustomPromptDef;
    using Defs = TCustomPromptDefs;
    using Groups = TCustomPromptGroups;
    using Answers = TPromptConfigQuestionDefAnswers;
    using Question = TPromptConfigQuestionDef;
    using Questions = TPromptConfigQuestionDefs;
    using Mgr = TCustomPromptDefMgr;

    TatClass& act = s.DefineClass<TPlanAnalysisAct>("TPlanAnalysisAct");
    TatClass& acts = s.DefineClass<TPlanAnalysisActs>("TPlanAnalysisActs");
    TatClass& note = s.DefineClass<TPensionPromptAnalysisNote>("TPensionPromptAnalysisNote");
    TatClass& notes = s.DefineClass<TPensionPromptAnalysisNotes>("TPensionPromptAnalysisNotes");
    TatClass& def = s.DefineClass<Def>("TCustomPromptDef");
    TatClass& defs = s.DefineClass<Defs>("TCustomPromptDefs");
    TatClass& group = s.DefineClass<TCustomPromptGroup>("TCustomPromptGroup");
    TatClass& groups = s.DefineClass<Groups>("TCustomPromptGroups");
    TatClass& answer = s.DefineClass<TPromptConfigQuestionDefAnswer>("TPromptConfigQuestionDefAnswer");
    TatClass& answers = s.DefineClass<Answers>("TPromptConfigQuestionDefAnswers");
    TatClass& question = s.DefineClass<Question>("TPromptConfigQuestionDef");
    TatClass& questions = s.DefineClass<Questions>("TPromptConfigQuestionDefs");
    TatClass& mgr = s.DefineClass<Mgr>("TCustomPromptDefMgr");

    Constructor<TPlanAnalysisAct, bool, int, QString>(act, "aSelected: boolean; aActID: integer; aName: string");
    Method<&TPlanAnalysisAct::Assign>(act, "Assign", "aAct: TPlanAnalysisAct");
    Property<&TPlanAnalysisAct::Selected>(act, "Selected");
    Property<&TPlanAnalysisAct::ActID>(act, "ActID");
    Property<&TPlanAnalysisAct::Name>(act, "Name");

    Method<&TPlanAnalysisActs::Assign>(acts, "Assign", "aActs: TPlanAnalysisActs");
    Method<&TPlanAnalysisActs::Add>(acts, "Add", "aSelected: boolean; aActID: integer; aName: string");
    Property<&TPlanAnalysisActs::GetActIDExists>(acts, "ActIDExists");

    Constructor<TPensionPromptAnalysisNote, int, bool, TDBCashAssumKind, int, QString>(
        note, "aID: integer; aActive: boolean; aKind: TDBCashAssumKind; aOrder: integer; aDescrip: string");
    Method<&TPensionPromptAnalysisNote::Assign>(note, "Assign", "aItem: TPensionPromptAnalysisNote");
    Property<&TPensionPromptAnalysisNote::ID>(note, "ID");
    Property<&TPensionPromptAnalysisNote::Active>(note, "Active");
    Property<&TPensionPromptAnalysisNote::Kind>(note, "Kind");
    Property<&TPensionPromptAnalysisNote::Order>(note, "Order");
    Property<&TPensionPromptAnalysisNote::Descirp>(note, "Descirp");

    notes.DefineMethod(
        "Add", 5, TatTypeKind::tkClass, &note,
        [](TatVirtualMachine& vm) {
            addOrEmpty<TPensionPromptAnalysisNotes, TPensionPromptAnalysisNote>(
                vm, 5, static_cast<TPensionPromptAnalysisNote* (TPensionPromptAnalysisNotes::*)()>(&TPensionPromptAnalysisNotes::Add),
                &makeNote);
        },
        false, 5, "aID: integer; aActive: boolean; aKind: TDBCashAssumKind; aOrder: integer; aDescrip: string");
    Method<&TPensionPromptAnalysisNotes::ByID>(notes, "ByID", "aID: integer");
    Method<&TPensionPromptAnalysisNotes::Assign>(notes, "Assign", "aItems: TPensionPromptAnalysisNotes");
    Property<&TPensionPromptAnalysisNotes::CustomCount>(notes, "CustomCount");
    Property<&TPensionPromptAnalysisNotes::CustomItem>(notes, "CustomItem");

    Constructor<Def, Defs*>(def, "aOwner: TCustomPromptDefs");
    mb::Destroy(def);
    Method<&Def::Assign>(def, "Assign", "aItem: TCustomPromptDef");
    Method<&Def::CheckDefaultValue>(def, "CheckDefaultValue");
    Property<&Def::PromptType>(def, "PromptType");
    Property<&Def::HasData>(def, "HasData");
    Property<&Def::IsNumeric>(def, "IsNumeric");
    Property<&Def::IsNotation>(def, "IsNotation");
    Property<&Def::PrintOnly>(def, "PrintOnly");
    Property<&Def::Name, &Def::Name>(def, "Name");
    Property<&Def::Caption, &Def::Caption>(def, "Caption");
    Property<&Def::PensionPortalCaption, &Def::PensionPortalCaption>(def, "PensionPortalCaption");
    Property<&Def::GetDefaultValue, &Def::DefaultValue>(def, "DefaultValue");
    Property<&Def::DefaultVarValue>(def, "DefaultVarValue");
    Property<&Def::CaptionHeight, &Def::CaptionHeight>(def, "CaptionHeight");
    Property<&Def::DetailsHeight, &Def::DetailsHeight>(def, "DetailsHeight");
    Property<&Def::HintHeight, &Def::HintHeight>(def, "HintHeight");
    Property<&Def::DecimalPlaces, &Def::DecimalPlaces>(def, "DecimalPlaces");
    Property<&Def::DisplayFormat, &Def::DisplayFormat>(def, "DisplayFormat");
    Property<&Def::CustomizableWidth>(def, "CustomizableWidth");
    Property<&Def::EditorWidth, &Def::EditorWidth>(def, "EditorWidth");
    Property<&Def::GroupID, &Def::GroupID>(def, "GroupID");
    Property<&Def::Details, &Def::Details>(def, "Details");
    Property<&Def::HasMinValue, &Def::HasMinValue>(def, "HasMinValue");
    Property<&Def::MinValue, &Def::MinValue>(def, "MinValue");
    Property<&Def::HasMaxValue, &Def::HasMaxValue>(def, "HasMaxValue");
    Property<&Def::MaxValue, &Def::MaxValue>(def, "MaxValue");
    Property<&Def::LoadFromAltDataField, &Def::LoadFromAltDataField>(def, "LoadFromAltDataField");
    Property<&Def::AllowMaxValueSelection, &Def::AllowMaxValueSelection>(def, "AllowMaxValueSelection");
    Property<&Def::MaxValueText, &Def::MaxValueText>(def, "MaxValueText");
    def.DefineProp("DefaultContribMethod", TatTypeKind::tkEnumeration, &fieldGet<&Def::DefaultContribMethod>,
                   &convertedFieldSet<&Def::DefaultContribMethod, &GetContribMethod>);
    Property<&Def::DefaultContribDollar, &Def::DefaultContribDollar>(def, "DefaultContribDollar");
    Property<&Def::DefaultContribPercent, &Def::DefaultContribPercent>(def, "DefaultContribPercent");
    Property<&Def::Hint, &Def::Hint>(def, "Hint");
    Property<&Def::ShowInScenarioEditor, &Def::ShowInScenarioEditor>(def, "ShowInScenarioEditor");
    Property<&Def::HasCustomScenarioPrompt, &Def::HasCustomScenarioPrompt>(def, "HasCustomScenarioPrompt");
    Property<&Def::AnalysisActive, &Def::AnalysisActive>(def, "AnalysisActive");
    Property<&Def::AnalysisName, &Def::AnalysisName>(def, "AnalysisName");
    Property<&Def::CustomScenarioPrompt, &Def::CustomScenarioPrompt>(def, "CustomScenarioPrompt");
    Property<&Def::AnalysisActMethod, &Def::AnalysisActMethod>(def, "AnalysisActMethod");
    PartProperty<&Def::AnalysisActs>(def, "AnalysisActs");
    PartProperty<&Def::AnalysisNotes>(def, "AnalysisNotes");
    Property<&Def::Visible, &Def::Visible>(def, "Visible");

    Method<&Defs::Add>(defs, "Add");
    Method<&Defs::NameExists>(defs, "NameExists", "aName: string");
    Method<static_cast<void (Defs::*)(const Defs*)>(&Defs::Assign)>(defs, "Assign", "aItems: TCustomPromptDefs");
    Method<&Defs::AllPromptsHaveGroups>(defs, "AllPromptsHaveGroups");
    Method<static_cast<void (Defs::*)(Defs*) const>(&Defs::GetAnalysisPrompts)>(defs, "GetAnalysisPrompts", "aPrompts: TCustomPromptDefs");
    Method<static_cast<void (Defs::*)(Defs*) const>(&Defs::GetScenarioPrompts)>(defs, "GetScenarioPrompts", "aPrompts: TCustomPromptDefs");
    Property<&Defs::Owner>(defs, "Owner");
    Property<&Defs::GetByName>(defs, "ByName");
    Property<&Defs::HasAnalysisPrompts>(defs, "HasAnalysisPrompts");
    Property<&Defs::HasScenarioPrompts>(defs, "HasScenarioPrompts");
    Property<&Defs::AllowLoadFromAltDataFields, &Defs::AllowLoadFromAltDataFields>(defs, "AllowLoadFromAltDataFields");
    Property<&Defs::DataCount>(defs, "DataCount");

    Constructor<TCustomPromptGroup>(group);
    Method<&TCustomPromptGroup::Assign>(group, "Assign", "aGroup: TCustomPromptGroup");
    Property<&TCustomPromptGroup::ID>(group, "ID");
    Property<&TCustomPromptGroup::Name>(group, "Name");
    Property<&TCustomPromptGroup::Caption>(group, "Caption");
    Property<&TCustomPromptGroup::Visible, &TCustomPromptGroup::Visible>(group, "Visible");

    // The group passed becomes the list's; without one an empty group is appended.
    groups.DefineMethod("Add", 1, TatTypeKind::tkVariant, nullptr, &addGroup, false, 1, "AItem: TCustomPromptGroup").Adopts({0});
    Method<&Groups::IDExists>(groups, "IDExists", "aID: integer");
    Method<&Groups::NameExists>(groups, "NameExists", "aName: string");
    Method<&Groups::Assign>(groups, "Assign", "aGroups: TCustomPromptGroups");
    Property<&Groups::ByID>(groups, "ByID");
    Property<&Groups::ByName>(groups, "ByName");
    Property<&Groups::GroupCaption>(groups, "GroupCaption");

    Constructor<TPromptConfigQuestionDefAnswer, int, QString, QString, QString, bool>(
        answer, "aAnswerID: integer; aText: string; aNotation: string; aQARNSubMenuCaption: string; aChecked: boolean");
    Method<&TPromptConfigQuestionDefAnswer::Assign>(answer, "Assign", "aItem: TPromptConfigQuestionDefAnswer");
    Property<&TPromptConfigQuestionDefAnswer::AnswerID>(answer, "AnswerID");
    Property<&TPromptConfigQuestionDefAnswer::Text>(answer, "Text");
    Property<&TPromptConfigQuestionDefAnswer::Notation>(answer, "Notation");
    Property<&TPromptConfigQuestionDefAnswer::QARNSubMenuCaption>(answer, "QARNSubMenuCaption");
    Property<&TPromptConfigQuestionDefAnswer::Checked>(answer, "Checked");

    answers.DefineMethod(
        "Add", 5, TatTypeKind::tkClass, &answer,
        [](TatVirtualMachine& vm) {
            addOrEmpty<Answers, TPromptConfigQuestionDefAnswer>(
                vm, 5, static_cast<TPromptConfigQuestionDefAnswer* (Answers::*)()>(&Answers::Add), &makeAnswer);
        },
        false, 5, "aAnswerID: integer; aText: string; aNotation: string; aQARNSubMenu: string; aChecked: boolean");
    Method<&Answers::Assign>(answers, "Assign", "aItems: TPromptConfigQuestionDefAnswers");
    Method<&Answers::ByID>(answers, "ByID", "aAnswerID: integer");
    Method<&Answers::ValidID>(answers, "ValidID", "aAnswerID: integer");
    Method<&Answers::CheckStateValid>(answers, "CheckStateValid", "aChecked: Boolean");
    Method<&Answers::ByChecked>(answers, "ByChecked", "aChecked: Boolean");
    Property<&Answers::DefaultAnswerID, &Answers::SetDefaultAnswerID>(answers, "DefaultAnswerID");
    Property<&Answers::DefaultAnswer>(answers, "DefaultAnswer");

    Constructor<Question>(question);
    mb::Destroy(question);
    Method<&Question::Assign>(question, "Assign", "aItem: TPromptConfigQuestionDef");
    Property<&Question::QuestionID>(question, "QuestionID");
    Property<&Question::Name>(question, "Name");
    Property<&Question::Question>(question, "Question");
    Property<&Question::QARNMenuCaption>(question, "QARNMenuCaption");
    Property<&Question::HasDescription>(question, "HasDescription");
    Property<&Question::Description>(question, "Description");
    PartProperty<&Question::Answers>(question, "Answers");
    Property<&Question::Visible, &Question::Visible>(question, "Visible");
    Property<&Question::IncludeInQARN>(question, "IncludeInQARN");
    Property<&Question::QARNMenuType>(question, "QARNMenuType");
    Property<&Question::QARNDefaultBoolAnswer>(question, "QARNDefaultBoolAnswer");

    Method<&Questions::Add>(questions, "Add");
    Method<static_cast<void (Questions::*)(const Questions*)>(&Questions::Assign)>(questions, "Assign",
                                                                                   "aItems: TPromptConfigQuestionDefs");
    Method<&Questions::HasQuestions>(questions, "HasQuestions");
    Method<&Questions::QARNVisibleCount>(questions, "QARNVisibleCount");
    Property<&Questions::Active>(questions, "Active");
    Property<&Questions::ByID>(questions, "ByID");
    Property<&Questions::QARNVisibleItem>(questions, "QARNVisibleItem");

    Constructor<Mgr>(mgr);
    mb::Destroy(mgr);
    Method<static_cast<void (Mgr::*)(const Mgr*)>(&Mgr::Assign)>(mgr, "Assign", "aConfig: TCustomPromptDefMgr");
    Method<&Mgr::Clear>(mgr, "Clear");
    Method<&Mgr::ScriptContains>(mgr, "ScriptContains", "aSearchStr: string");
    Property<&Mgr::HasCustomInput>(mgr, "HasCustomInput");
    Property<&Mgr::GroupCaption, &Mgr::GroupCaption>(mgr, "GroupCaption");
    PartProperty<&Mgr::PromptDefs>(mgr, "PromptDefs");
    PartProperty<&Mgr::Groups>(mgr, "Groups");
    PartProperty<&Mgr::Questions>(mgr, "Questions");
    Property<&Mgr::ShowGroupCaption, &Mgr::ShowGroupCaption>(mgr, "ShowGroupCaption");
    Property<&Mgr::HasScript>(mgr, "HasScript");
    Property<&Mgr::StorageSection, &Mgr::StorageSection>(mgr, "StorageSection");

    const QString lib = LibraryName();
    TatClass& own = s.LibraryClass(lib);
    Function<&fGetContribMethod>(s, lib, "GetContribMethod", "aVar: variant");
    Function<&fGetCashAssumKind>(s, lib, "GetCashAssumKind", "aVar: variant");
    globalValue(own, "CUSTOM_FIELD_BALANCE_MIN", CUSTOM_FIELD_BALANCE_MIN);
    globalValue(own, "CUSTOM_FIELD_BALANCE_MAX", CUSTOM_FIELD_BALANCE_MAX);
    globalValue(own, "CUSTOM_FIELD_SS_INCOME_MIN", CUSTOM_FIELD_SS_INCOME_MIN);
    globalValue(own, "CUSTOM_FIELD_SS_INCOME_MAX", CUSTOM_FIELD_SS_INCOME_MAX);

    // The editor kinds scripts name; the check-combo kind (12) has no constant, scripts compare
    // PromptType with 12.
    static const char* const editorTypes[] = {"cetComboBox",     "cetCheckbox",   "cetInteger",  "cetFloat",
                                              "cetLabel",        "cetNotation",   "cetDateEdit", "cetPrintNotation",
                                              "cetRateOfReturn", "cetActBalance", "cetContrib",  "cetSSIncome"};
    std::int64_t ord = 0;
    for (const char* name : editorTypes)
        own.AddConstant(QLatin1String(name), Value(ord++));
    static const std::pair<const char*, Value> constants[] = {
        {"ccmPercent", Value(0)},
        {"ccmDollar", Value(1)},
        {"cakNote", Value(0)},
        {"cakBullet", Value(1)},
        {"cakNumbered", Value(2)},
        {"cakFootnote", Value(3)},
        {"CUSTOM_FIELD_BALANCE_NUM_DECIMALS", Value(0)},
        {"CUSTOM_FIELD_BALANCE_DISPLAY_FORMAT", Value(QStringLiteral("$,0"))},
        {"CUSTOM_FIELD_BALANCE_WIDTH", Value(70)},
        {"CUSTOM_FIELD_SS_INCOME_NUM_DECIMALS", Value(0)},
        {"CUSTOM_FIELD_SS_INCOME_DISPLAY_FORMAT", Value(QStringLiteral("$,0"))},
        {"CUSTOM_FIELD_SS_INCOME_WIDTH", Value(50)},
        {"CUSTOM_FIELD_MEMO_HEIGHT", Value(72)},
        // Sets of editor kinds as bit patterns: the kinds whose width a definition may set, and
        // those that may offer the maximum-value choice.
        {"PROMPT_TYPE_WIDTH_EDITOR", Value(365)},
        {"PROMPT_TYPE_ALLOW_MAX_VALUE_SELECTION", Value(524)},
    };
    for (const auto& [name, value] : constants)
        own.AddConstant(QLatin1String(name), value);
}

void TatPromptCustomValuesLibrary::Init()
{
    auto& s = Scripter();
    using Data = TCustomPromptData;
    using Datas = TCustomPromptDatas;
    using AnswerValue = TCustomQuestionAnswerValue;
    using AnswerValues = TCustomQuestionAnswerValues;
    using Mgr = TCustomPromptDataMgr;
    using Links = TPromptAndControlAssns;

    // Classes of other units that values refer to; their own libraries add their members. Every
    // engine has this library, so these must be known even where those libraries are not.
    s.DefineClass<TCustomPromptDef>("TCustomPromptDef");
    s.DefineClass<TCustomPromptDefs>("TCustomPromptDefs");
    s.DefineClass<TPromptConfigQuestionDefAnswer>("TPromptConfigQuestionDefAnswer");
    s.DefineClass<TPromptConfigQuestionDef>("TPromptConfigQuestionDef");
    s.DefineClass<TPromptConfigQuestionDefs>("TPromptConfigQuestionDefs");
    s.DefineClass<TVariantValues>("TVariantValues");
    // Editor controls reach scripts as components known by their names.
    TatClass& component = s.DefineClass<QObject>("TComponent");
    if (!component.FindProp(QStringLiteral("name")))
        component.DefineProp(
            "Name", TatTypeKind::tkVariant,
            [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<QObject*>(vm.CurrentObject())->objectName())); }, nullptr);

    TatClass& reportVar = s.DefineClass<TReportVariable>("TReportVariable");
    TatClass& reportVars = s.DefineClass<TReportVariables>("TReportVariables");
    TatClass& controls = s.DefineClass<TAddControls>("TAddControls");
    TatClass& data = s.DefineClass<Data>("TCustomPromptData");
    TatClass& datas = s.DefineClass<Datas>("TCustomPromptDatas");
    TatClass& answer = s.DefineClass<AnswerValue>("TCustomQuestionAnswerValue");
    TatClass& answers = s.DefineClass<AnswerValues>("TCustomQuestionAnswerValues");
    TatClass& mgr = s.DefineClass<Mgr>("TCustomPromptDataMgr");
    TatClass& link = s.DefineClass<TPromptAndControlAssn>("TPromptAndControlAssn");
    TatClass& links = s.DefineClass<Links>("TPromptAndControlAssns");
    s.LibraryClass(LibraryName());

    Constructor<TReportVariable, QString, QString>(reportVar, "aDescrip: String; aValue: String");
    Property<&TReportVariable::Descrip>(reportVar, "Descrip");
    Property<&TReportVariable::Value>(reportVar, "Value");

    Method<&TReportVariables::Assign>(reportVars, "Assign", "aItems: TReportVariables");

    Method<static_cast<void (TAddControls::*)(const TAddControls*)>(&TAddControls::Assign)>(controls, "Assign", "aControls: TAddControls");
    // The control comes back as an object of no declared class.
    TatMethod& byName = Method<&TAddControls::ByName>(controls, "ByName", "aName: string");
    byName.ResultKind = TatTypeKind::tkVariant;
    byName.ResultClass = nullptr;

    Constructor<Data, TCustomPromptDef*>(data, "aPromptDef: TCustomPromptDef");
    Method<&Data::AssignDefaultValue>(data, "AssignDefaultValue");
    Property<&Data::Name>(data, "Name");
    Property<&Data::Enabled, &Data::Enabled>(data, "Enabled");
    Property<&Data::Value, &Data::SetValue>(data, "Value");
    Property<&Data::PromptDef>(data, "PromptDef");
    Property<&Data::DisplayValue>(data, "DisplayValue");
    Property<&Data::GetCaptionValue>(data, "CaptionValue");
    data.DefineProp("ContribMethod", TatTypeKind::tkEnumeration, &getAll<&Data::ContribMethod>, &setPromptDataContribMethod);
    Property<&Data::ContribDollar, &Data::SetContribDollar>(data, "ContribDollar");
    Property<&Data::ContribPercent, &Data::SetContribPercent>(data, "ContribPercent");
    Property<&Data::MaxValue, &Data::MaxValue>(data, "MaxValue");
    Property<&Data::IsDefaultValue>(data, "IsDefaultValue");

    Method<&Datas::Add>(datas, "Add", "aPromptDef: TCustomPromptDef");
    Method<&Datas::IndexByName>(datas, "IndexByName", "aName: String");
    Property<&Datas::GetByName>(datas, "ByName");
    Property<&Datas::GetPromptExists>(datas, "PromptExists");

    Constructor<AnswerValue, const TPromptConfigQuestionDef*>(answer, "aQuestion: TPromptConfigQuestionDef");
    Method<static_cast<void (AnswerValue::*)(const AnswerValue*)>(&AnswerValue::Assign)>(answer, "Assign",
                                                                                         "aItem: TCustomQuestionAnswerValue");
    Property<&AnswerValue::QuestionName>(answer, "Name");
    Property<&AnswerValue::QuestionID>(answer, "QuestionID");
    answer.DefineProp("Question", TatTypeKind::tkClass, &getAnswerValueQuestion, nullptr,
                      s.ClassOfType(std::type_index(typeid(TPromptConfigQuestionDef))));
    Property<&AnswerValue::AnswerID, &AnswerValue::SetAnswerID>(answer, "AnswerID");
    Property<&AnswerValue::Checked, &AnswerValue::SetChecked>(answer, "Checked");
    Property<&AnswerValue::Answer>(answer, "Answer");

    Method<static_cast<void (AnswerValues::*)(const AnswerValues*)>(&AnswerValues::Assign)>(answers, "Assign",
                                                                                            "aItems: TCustomQuestionAnswerValues");
    Method<&AnswerValues::Add>(answers, "Add", "aQuestionDef: TPromptConfigQuestionDef");
    Method<&AnswerValues::Init>(answers, "Init", "aQuestionDefs: TPromptConfigQuestionDefs");
    Property<&AnswerValues::ByQuestionID>(answers, "ByQuestionID");
    Property<&AnswerValues::ByQuestionName>(answers, "ByQuestionName");
    Property<&AnswerValues::Active, &AnswerValues::SetActive>(answers, "Active");

    Constructor<Mgr>(mgr);
    mb::Destroy(mgr);
    Method<static_cast<void (Mgr::*)(const Mgr*)>(&Mgr::Assign)>(mgr, "Assign", "aItem: TCustomPromptDataMgr");
    Method<&Mgr::Clear>(mgr, "Clear");
    Method<&Mgr::LoadPrompts>(mgr, "LoadPrompts", "aPromptDefs: TCustomPromptDefs");
    PartProperty<&Mgr::Prompts>(mgr, "Prompts");
    PartProperty<&Mgr::Answers>(mgr, "Answers");
    PartProperty<&Mgr::Variables>(mgr, "Variables");
    PartProperty<&Mgr::ReportVariables>(mgr, "ReportVariables");

    mb::Destroy(link);
    Property<&TPromptAndControlAssn::CS>(link, "CS");
    Property<&TPromptAndControlAssn::ControlName>(link, "ControlName");
    Property<&TPromptAndControlAssn::PromptName>(link, "PromptName");
    Property<&TPromptAndControlAssn::Prompt>(link, "Prompt");
    Property<&TPromptAndControlAssn::HasData>(link, "HasData");
    PartProperty<&TPromptAndControlAssn::AddControls>(link, "AddControls");

    Method<static_cast<TPromptAndControlAssn* (Links::*)(const QString&) const>(&Links::ByPromptName)>(links, "ByPromptName",
                                                                                                       "aName: string");
    Method<static_cast<TPromptAndControlAssn* (Links::*)(const QString&) const>(&Links::ByControlName)>(links, "ByControlName",
                                                                                                        "aName: string");
    Method<&Links::ClearPersonPrompts>(links, "ClearPersonPrompts", "aCS: TClientSpouse");
}

void RegisterPromptCustomLibraries()
{
    auto& list = TatLibraryList::Instance();
    list.Register(LibraryClassOf<TatPromptCustomDefineLibrary>());
    list.Register(LibraryClassOf<TatPromptCustomValuesLibrary>());
}

} // namespace qarn::scripting
