// "PensionAccountClass", the payout options of a defined-benefit account: one option with its
// benefits and customisations, the primary and the other options, and the account's option list.
#include "core/format.h"
#include "core/string_list.h"
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/pension_account_parts.h"
#include "engine/pension/db_account.h"
#include "scripting/model_binding.h"

#include <QBuffer>

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

using Opt = TDBActBaseOption;
using Opts = TDBActBaseOptions;
using Primary = TDBActPrimaryOption;
using PlanOpt = TDBActOption;

// A percent in the script's format (Format-style, "%.2f%%"), or the plan's pop-up wording when
// the percent pops up to the primary option's value.
QString optionPercentText(Opt& o, double aPercent, const QString& aFormat)
{
    if (aPercent < 0 && o.DBAct() && o.DBAct()->DBPlan())
        return o.DBAct()->DBPlan()->Options().PopupText();
    return core::Format(aFormat, {aPercent});
}

// The message of a person's percent outside its limits; the value as the model left it comes back
// through the script's variable (argument 1).
void presonSetPercentErrorMsg(TatVirtualMachine& vm)
{
    const bool client = vm.GetInputArg(0).toInt() == static_cast<int>(TClientSpouse::csClient);
    double value = vm.GetInputArg(1).toDouble();
    vm.ReturnOutputArg(Value(Opt::GetPresonSetPercentErrorMsg(client, value, vm.GetInputArg(2).toDouble(), vm.GetInputArg(3).toDouble())));
    vm.SetInputArg(1, Value(value));
}

// SetSpousePercent and SetSpouseDollar: the model's message comes back in the script's variable;
// what the variable held before is not passed in.
template <class V, void (Opt::*Set)(V, QString&)> void setSpouseValue(TatVirtualMachine& vm)
{
    QString message;
    auto* o = static_cast<Opt*>(vm.CurrentObject());
    if constexpr (std::is_same_v<V, Money>)
        (o->*Set)(vm.GetInputArg(0).toCurrency(), message);
    else
        (o->*Set)(vm.GetInputArg(0).toDouble(), message);
    vm.SetInputArg(1, Value(message));
}

// The option's description as a new memory stream the script owns.
void descriptionStream(TatVirtualMachine& vm)
{
    auto* o = static_cast<Opt*>(vm.CurrentObject());
    auto* buffer = new QBuffer;
    buffer->setData(o->PlanOption() ? o->PlanOption()->Description() : QByteArray());
    buffer->open(QIODevice::ReadWrite);
    TatPascalScripter& s = vm.Scripter();
    vm.ReturnOutputArg(s.ObjectValueOf(buffer, s.ClassOfType(std::type_index(typeid(QBuffer))), true));
}

// An option the script made may join a list, which then owns it; the model's options already
// belong to their accounts.
void addOption(TatVirtualMachine& vm)
{
    TatPascalScripter& s = vm.Scripter();
    const Value item = vm.GetInputArg(0);
    Opt* o = s.ObjectArg<Opt>(item);
    if (!o)
        throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
    if (!s.IsScriptOwned(item))
        throw EScriptRuntime(QStringLiteral("The option already belongs to an account"));
    s.Disown(item);
    auto* list = static_cast<Opts*>(vm.CurrentObject());
    list->Add(std::unique_ptr<Opt>(o));
    vm.ReturnOutputArg(Value(std::int64_t(list->IndexOf(o))));
}

// A list's option at a visible or list position, with the list's error outside it.
void visibleOption(TatVirtualMachine& vm)
{
    auto* list = static_cast<Opts*>(vm.CurrentObject());
    const auto i = vm.GetArrayIndex(0).toInt();
    if (i < 0 || i >= list->VisibleCount())
        throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(i));
    vm.ReturnOutputArg(vm.Scripter().ObjectValue(list->VisibleOptions(static_cast<int>(i))));
}

} // namespace

void RegisterDBActOptions(TatClass& base, TatClass& list, TatClass& primary, TatClass& option)
{
    DestroyMethod(base);
    Method<&Opt::Assign>(base, "Assign", "aItem: TDBActBaseOption");
    Method<&Opt::ClearCustomization>(base, "ClearCustomization");
    Method<&Opt::IniScirpting>(base, "IniScirpting");
    Method<&Opt::CalcDivorceReduce>(base, "CalcDivorceReduce", "aPreDivorceValue: currency");
    Method<&Opt::GetClientValueFromBothValue>(base, "GetClientValueFromBothValue", "aMonthlyValue: currency");
    Method<&Opt::GetSpouseValueFromBothValue>(base, "GetSpouseValueFromBothValue", "aMonthlyValue: currency");
    base.DefineMethod(QStringLiteral("GetPresonSetPercentErrorMsg"), 4, TatTypeKind::tkVariant, nullptr, &presonSetPercentErrorMsg, false,
                      0, QStringLiteral("aCS: TClientSpouse; aValue: double; aMinLimit: double; aMaxLimit: double"))
        .SetVarArgs({1});
    base.DefineMethod(QStringLiteral("SetSpousePercent"), 2, TatTypeKind::tkNone, nullptr, &setSpouseValue<double, &Opt::SetSpousePercent>,
                      false, 0, QStringLiteral("aValue: double; aErrorMsg: string"))
        .SetVarArgs({1});
    base.DefineMethod(QStringLiteral("SetSpouseDollar"), 2, TatTypeKind::tkNone, nullptr, &setSpouseValue<Money, &Opt::SetSpouseDollar>,
                      false, 0, QStringLiteral("aValue: currency; aErrorMsg: string"))
        .SetVarArgs({1});
    // The primary option always pays 100 percent to the member.
    mb::Meth<Opt>(base, "ClientPercentStr", "aFormat: String", [](Opt* o, QString aFormat) {
        return o->IsPrimary() ? core::Format(aFormat, {100.0}) : optionPercentText(*o, o->ClientPercent(), aFormat);
    });
    mb::Meth<Opt>(base, "SpousePercentStr", "aFormat: String",
                  [](Opt* o, QString aFormat) { return optionPercentText(*o, o->SpousePercent(), aFormat); });
    Method<&Opt::MonthlyIncome>(base, "MonthlyIncome", "aLivingStatus: TRetireLivingStatus");
    Method<&Opt::ResetRequests>(base, "ResetRequests");
    Method<&Opt::UpdateAnnualValues>(base, "UpdateAnnualValues");
    Method<&Opt::IncreaseActTotalDist>(base, "IncreaseActTotalDist", "aIncValue: currency");

    Property<&Opt::PlanOption>(base, "PlanOption");
    Property<&Opt::OptionID>(base, "OptionID");
    Property<&Opt::Name>(base, "Name");
    Property<&Opt::ShortName>(base, "ShortName");
    base.DefineProp(QStringLiteral("Description"), TatTypeKind::tkClass, &descriptionStream, nullptr,
                    base.Scripter().FindClass(QStringLiteral("TStream")));
    mb::Get<Opt>(base, "DescriptionTxt", [](Opt* o) { return o->PlanOption() ? o->PlanOption()->DescriptionTxt() : QString(); });
    Property<&Opt::PreDivorceReductMonthlyValue, &Opt::SetPreDivorceReductMonthlyValue>(base, "PreDivorceReductMonthlyValue");
    Property<&Opt::HasDivorceReduction>(base, "HasDivorceReduction");
    Property<&Opt::MonthlyDivorceReduct>(base, "MonthlyDivorceReduct");
    Property<&Opt::MonthlyValue, &Opt::SetMonthlyValue>(base, "MonthlyValue");
    Property<&Opt::PercentOfPrimary, &Opt::SetPercentOfPrimary>(base, "PercentOfPrimary");
    Property<&Opt::AnnualValue, &Opt::SetAnnualValue>(base, "AnnualValue");
    Property<&Opt::IsHighestMonthlyValue>(base, "IsHighestMonthlyValue");
    Property<&Opt::ClientValue, &Opt::SetClientValue>(base, "ClientValue");
    Property<&Opt::ClientPercent, &Opt::SetClientPercent>(base, "ClientPercent");
    Property<&Opt::ClientValuePopsUpToPrimary>(base, "ClientValuePopsUpToPrimary");
    Property<&Opt::SpousePercent>(base, "SpousePercent");
    Property<&Opt::SpousePercentCustomized>(base, "SpousePercentCustomized");
    Property<&Opt::CalcSpouseDollar>(base, "CalcSpouseDollar");
    Property<&Opt::CalcSpousePercent>(base, "CalcSpousePercent");
    Property<&Opt::SpouseValue>(base, "SpouseValue");
    Property<&Opt::Customized>(base, "Customized");
    Property<&Opt::MonthlyCost>(base, "MonthlyCost");
    Property<&Opt::Visible>(base, "Visible");
    UntypedPartProperty<&Opt::MonthlyValues>(base, "MonthlyValues");
    Property<&Opt::CustomizedValues>(base, "CustomizedValues");
    // The yearly incomes, as a string list of the amounts that the script owns.
    base.DefineProp(
        QStringLiteral("AnnualIncomes"), TatTypeKind::tkClass,
        [](TatVirtualMachine& vm) {
            auto* values = new core::StringList;
            for (double v : static_cast<Opt*>(vm.CurrentObject())->AnnualIncomes())
                values->Add(QString::number(v, 'f', 2));
            TatPascalScripter& s = vm.Scripter();
            vm.ReturnOutputArg(s.ObjectValueOf(values, s.ClassOfType(std::type_index(typeid(core::StringList))), true));
        },
        nullptr);
    Property<&Opt::IsPrimary>(base, "IsPrimary");
    Property<&Opt::IsPopup>(base, "IsPopup");
    Property<&Opt::TotalRetireDist>(base, "TotalRetireDist");

    OwnedPartConstructor<Opts, TDBAccount>(list, "aDBAct: TDBAccount");
    OwnerChecked<TDBAccount>(list.DefineMethod(QStringLiteral("Add"), 1, TatTypeKind::tkInteger, nullptr, &addOption, false, 0,
                                               QStringLiteral("AItem: TDBActBaseOption")));
    OwnerChecked<TDBAccount>(Method<&Opts::GetIndexByName>(list, "GetIndexByName", "aName: String; aMustBeVisible: boolean"));
    OwnerChecked<TDBAccount>(Method<&Opts::IndexByID>(list, "IndexByID", "aID: integer"));
    OwnerChecked<TDBAccount>(Method<&Opts::IndexByFullName>(list, "IndexByFullName", "aFullName: string"));
    OwnerChecked<TDBAccount>(Method<&Opts::GetIdxFromVisibleIdx>(list, "GetIdxFromVisibleIdx", "aIndex: integer"));
    OwnerChecked<TDBAccount>(Method<&Opts::GetVisibleIdxIdx>(list, "GetVisibleIdxIdx", "aIndex: integer"));
    OwnerChecked<TDBAccount>(Method<&Opts::RunningScript>(list, "RunningScript"));
    OwnerChecked<TDBAccount>(Method<&Opts::HasHiddenOptions>(list, "HasHiddenOptions"));
    OwnerChecked<TDBAccount>(Method<&Opts::InitVisibility>(list, "InitVisibility"));
    OwnerChecked<TDBAccount>(Property<&Opts::ByName>(list, "ByName"));
    OwnerChecked<TDBAccount>(Property<&Opts::ByID>(list, "ByID"));
    OwnerChecked<TDBAccount>(Property<&Opts::Customized>(list, "Customized"));
    OwnerChecked<TDBAccount>(Property<&Opts::VisibleCount>(list, "VisibleCount"));
    OwnerChecked<TDBAccount>(
        list.DefineProp(QStringLiteral("VisibleOptions"), TatTypeKind::tkClass, &visibleOption, nullptr, &base, false, 1));
    OwnerChecked<TDBAccount>(Property<&Opts::PercentCreditingRequired, &Opts::PercentCreditingRequired>(list, "PercentCreditingRequired"));

    Property<&Primary::SpouseHasPercent>(primary, "SpouseHasPercent");
    Property<&Primary::GuaranteeCount>(primary, "GuaranteeCount");

    Method<&PlanOpt::ClearCustomization>(option, "ClearCustomization");
    Property<&PlanOpt::planOption>(option, "PlanOption");
    Property<&PlanOpt::OptionTableMsg>(option, "OptionTableMsg").Kind = TatTypeKind::tkEnumeration;
    Property<&PlanOpt::OptionTableClientAge>(option, "OptionTableClientAge");
    Property<&PlanOpt::OptionTableSpouseAge>(option, "OptionTableSpouseAge");
}

} // namespace qarn::engine::bindings
