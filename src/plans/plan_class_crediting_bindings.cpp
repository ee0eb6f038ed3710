// PensionPlanClass: crediting methods with their tiers, the Social Security integration, the
// crediting grid by age and service, and a plan's list of methods by date of employment.
#include "plans/db_crediting.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

void BindCrediting(TatPascalScripter& s)
{
    using Item = TBenefitCreditingItem;
    TatClass& item = *s.FindClass("TBenefitCreditingItem");
    Constructor<Item, double, double, double>(item, "aEnding: Double; aCrediting: Double; aBaseCrediting: Double");
    Property<&Item::Ending>(item, "Ending");
    Property<&Item::Crediting>(item, "Crediting");
    Property<&Item::BaseCrediting>(item, "BaseCrediting");

    using SSIL = TDBPlanISSCrediting;
    TatClass& ssil = *s.FindClass("TDBPlanISSCrediting");
    mb::AssignFrom<SSIL>(ssil, "aSSIL: TDBPlanISSCrediting");
    Property<&SSIL::BelowCrediting, &SSIL::BelowCrediting>(ssil, "BelowCrediting");
    Property<&SSIL::AboveCrediting, &SSIL::AboveCrediting>(ssil, "AboveCrediting");
    Property<&SSIL::Factor, &SSIL::Factor>(ssil, "Factor");
    Property<&SSIL::Years, &SSIL::Years>(ssil, "Years");
    Property<&SSIL::UseRetireYear, &SSIL::UseRetireYear>(ssil, "UseRetireYear");
    Property<&SSIL::Round, &SSIL::Round>(ssil, "Round");
    Property<&SSIL::RoundValue, &SSIL::RoundValue>(ssil, "RoundValue");
    Property<&SSIL::FirstTierMethod, &SSIL::FirstTierMethod>(ssil, "FirstTierMethod");
    Property<&SSIL::LimitFASYears, &SSIL::LimitFASYears>(ssil, "LimitFASYears");
    Property<&SSIL::MaxFASYears, &SSIL::MaxFASYears>(ssil, "MaxFASYears");
    Property<&SSIL::FinalAvgSSIL, nullptr, Policy<AsDouble>>(ssil, "FinalAvgSSIL");

    using Items = TBenefitCreditingItems;
    TatClass& items = *s.FindClass("TBenefitCreditingItems");
    mb::Meth<Items>(items, "GetHighTier", "aHighValue: double", [](Items* l, double v) { return l->GetHighTier(v); });
    mb::AssignFrom<Items>(items, "aItems: TBenefitCreditingItems");
    Method<&Items::Clear>(items, "Clear");
    mb::Get<Items>(items, "Items", [](Items* l, int i) { return &l->Items(i); });

    using Tier = TDBCreditingYOSTier;
    TatClass& tier = *s.FindClass("TDBCreditingYOSTier");
    Constructor<Tier>(tier);
    mb::AssignFrom<Tier>(tier, "aItem: TDBCreditingYOSTier");
    Property<&Tier::YOS>(tier, "YOS");
    Property<&Tier::Crediting>(tier, "Crediting");
    Property<&Tier::IsNull>(tier, "IsNull");

    using Tiers = TDBCreditingYOSTiers;
    TatClass& tiers = *s.FindClass("TDBCreditingYOSTiers");
    Method<&Tiers::Add>(tiers, "Add", "aYOS: integer; aCrediting: double");
    Method<&Tiers::AddNull>(tiers, "AddNull", "aYOS: integer");
    Method<&Tiers::Sort>(tiers, "Sort");
    mb::AssignFrom<Tiers>(tiers, "aYears: TDBCreditingYOSTiers");
    mb::Get<Tiers>(tiers, "ByYOS", [](Tiers* l, int aYOS) { return l->ByYOS(aYOS); });

    using Age = TDBCreditingAge;
    TatClass& age = *s.FindClass("TDBCreditingAge");
    Constructor<Age, int>(age, "aAge: integer");
    mb::Destroy(age);
    mb::AssignFrom<Age>(age, "aItem: TDBCreditingAge");
    Property<&Age::Age>(age, "Age");
    mb::Get<Age>(age, "Years", [](Age* a) { return &a->Years; });

    using Ages = TDBCreditingAges;
    TatClass& ages = *s.FindClass("TDBCreditingAges");
    Method<&Ages::Add>(ages, "Add", "aAge: integer");
    Method<&Ages::Sort>(ages, "Sort");
    mb::AssignFrom<Ages>(ages, "aAges: TDBCreditingAges");
    Property<&Ages::ByAge>(ages, "ByAge");

    using Grid = TDBCreditingAgeTable;
    TatClass& grid = *s.FindClass("TDBCreditingAgeTable");
    Constructor<Grid>(grid);
    mb::Destroy(grid);
    mb::AssignFrom<Grid>(grid, "aAgeGrid: TDBCreditingAgeTable");
    Method<&Grid::Clear>(grid, "Clear");
    Property<&Grid::MinAge, &Grid::MinAge>(grid, "MinAge");
    Property<&Grid::MaxAge, &Grid::MaxAge>(grid, "MaxAge");
    Property<&Grid::MinYOS, &Grid::MinYOS>(grid, "MinYOS");
    Property<&Grid::MaxYOS, &Grid::MaxYOS>(grid, "MaxYOS");
    Property<&Grid::AddCreditingYOS, &Grid::AddCreditingYOS>(grid, "AddCreditingYOS");
    Property<&Grid::MaxCrediting, &Grid::MaxCrediting>(grid, "MaxCrediting");
    mb::Get<Grid>(grid, "Ages", [](Grid* g) { return &g->Ages; });

    using C = TDBCrediting;
    TatClass& c = *s.FindClass("TDBCrediting");
    Constructor<C>(c);
    mb::Destroy(c);
    Method<&C::Clear>(c, "Clear");
    mb::AssignFrom<C>(c, "aCrediting: TDBCrediting");
    Method<&C::AddAgeCrediting>(c, "AddAgeCrediting", "aEnding: Double; aCrediting: Double");
    Method<&C::AddYOSCrediting>(c, "AddYOSCrediting", "aEnding: Double; aCrediting: Double");
    Method<&C::AddDOECrediting>(c, "AddDOECrediting", "aEnding: TDateTime; aCrediting: Double");
    Method<&C::AddAgePlusYOS>(c, "AddAgePlusYOS", "aEnding: double; aCrediting: double");
    Method<&C::AddYOSTierWithBase>(c, "AddYOSTierWithBase", "aEnding: double; aCrediting: double; aBaseCrediting: double");
    Property<&C::HasStartDate, &C::HasStartDate>(c, "HasStartDate");
    Property<&C::StartDate, &C::StartDate>(c, "StartDate");
    Property<&C::HasEndDate, &C::HasEndDate>(c, "HasEndDate");
    Property<&C::EndDate, &C::EndDate>(c, "EndDate");
    Property<&C::FASYears, &C::SetFASYears>(c, "FASYears");
    Property<&C::FASYearsInverse>(c, "FASYearsInverse");
    Property<&C::FASLimitMethod, &C::FASLimitMethod>(c, "FASLimitMethod");
    Property<&C::FASLimitValue, &C::FASLimitValue>(c, "FASLimitValue");
    Property<&C::FASLimitCOLA, &C::FASLimitCOLA>(c, "FASLimitCOLA");
    Property<&C::FASLimitBaseYear, &C::FASLimitBaseYear>(c, "FASLimitBaseYear");
    Property<&C::FASLimitRoundFactor, &C::FASLimitRoundFactor>(c, "FASLimitRoundFactor");
    Property<&C::MaxPercent, &C::MaxPercent>(c, "MaxPercent");
    Property<&C::MaxAnnualBenefitDollar, &C::MaxAnnualBenefitDollar>(c, "MaxAnnualBenefitDollar");
    Property<&C::AllowFractionalYears, &C::AllowFractionalYears>(c, "AllowFractionalYears");
    Property<&C::CreditingMethod, &C::CreditingMethod>(c, "CreditingMethod");
    Property<&C::ShowFAS, &C::ShowFAS>(c, "ShowFAS");
    Property<&C::ProrateMethod, &C::ProrateMethod>(c, "ProrateMethod");
    mb::Get<C>(c, "Tiers", [](C* m) { return &m->Tiers(); });
    mb::Get<C>(c, "SSIL", [](C* m) { return &m->SSIL; });
    mb::Get<C>(c, "AgeGrid", [](C* m) { return &m->AgeGrid; });

    using L = TDBCreditingList;
    TatClass& list = *s.FindClass("TDBCreditingList");
    Constructor<L>(list);
    // The method the script made becomes the list's.
    list.DefineMethod(
            "Add", 1, TatTypeKind::tkInteger, nullptr,
            [](TatVirtualMachine& vm) {
                const Value& arg = vm.GetInputArg(0);
                auto* item = vm.Scripter().ObjectArg<C>(arg);
                if (!item)
                    throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
                if (!vm.Scripter().IsScriptOwned(arg))
                    throw EScriptRuntime(QStringLiteral("The item belongs to another list and cannot be added"));
                vm.Scripter().Disown(arg);
                vm.ReturnOutputArg(Value(std::int64_t(mb::self<L>(vm)->Add(std::unique_ptr<C>(item)))));
            },
            false, 0, "AItem: TDBCrediting")
        .Adopts({0});
    Method<&L::GetCreditingMethodForDOEDate>(list, "GetCreditingMethodForDOEDate", "aDOE: TDate");
    Method<&L::Clear>(list, "Clear");
    mb::AssignFrom<L>(list, "aItems: TDBCreditingList");
    Property<&L::Items>(list, "Items");
    Property<&L::Methods>(list, "Methods");
    Property<&L::CreditingDateMethod, &L::CreditingDateMethod>(list, "CreditingDateMethod");
    Property<&L::ScriptAllowsDateYOSMethod, &L::ScriptAllowsDateYOSMethod>(list, "ScriptAllowsDateYOSMethod");
}

} // namespace qarn::plans::plan_class
