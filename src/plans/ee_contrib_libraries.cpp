// The PensionPlanEEContrib and RetireEEContribYOSIncomeTier script libraries: a plan's employee
// contribution rule, and the tier lists and service-year bands it and the cash-balance
// accumulation evaluate.
#include "plans/ee_contrib.h"
#include "plans/plan_script_libraries.h"
#include "platform/script/script_binding.h"
#include "platform/script/script_events.h"
#include "scripting/model_binding.h"

namespace qarn::plans {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;

namespace {

// Whether a custom calculation of a type is active, asked of a hooked script routine.
struct TatPensionPlanEEContribDispatcher {
    static bool GetCustomCalcTypeActive(TatEventDispatcher& d, void* aSender, int aCalcType)
    {
        std::vector<Value> args{d.Scripter()->ObjectValueOfKnown(aSender), Value(aCalcType)};
        return d.Dispatch(args).toBool();
    }
};

// A tier list or band list needs the configuration it reads; nil is refused when made.
TEEContribTierConfig* config(TatVirtualMachine& vm) { return &mb::need(vm.Scripter().ObjectArg<TEEContribTierConfig>(vm.GetInputArg(0))); }

template <class T, class... More> void makeWithConfig(TatClass& cls, int argCount, const QString& argText)
{
    Constructible<T, TEEContribTierConfig*, More...>(cls); // the lifetime probe
    cls.DefineMethod(
        QStringLiteral("Create"), argCount, TatTypeKind::tkClass, &cls,
        [](TatVirtualMachine& vm) {
            T* made;
            if constexpr (std::is_same_v<T, TEEContribYOSIncomeTier>)
                made = new T(config(vm), static_cast<int>(vm.GetInputArg(1).toInt()));
            else
                made = new T(config(vm));
            vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(made, vm.Scripter().ClassOfType(std::type_index(typeid(T))), true));
        },
        true, 0, argText);
}

} // namespace

void TatRetireEEContribYOSIncomeTierLibrary::Init()
{
    auto& s = Scripter();
    using Config = TEEContribTierConfig;
    using Item = TEEContribTierItem;
    using Items = TEEContribTierItems;
    using Band = TEEContribYOSIncomeTier;
    using Bands = TEEContribYOSIncomeTiers;
    TatClass& config = s.DefineClass<Config>("TEEContribTierConfig");
    TatClass& item = s.DefineClass<Item>("TEEContribTierItem");
    TatClass& items = s.DefineClass<Items>("TEEContribTierItems");
    TatClass& band = s.DefineClass<Band>("TEEContribYOSIncomeTier");
    TatClass& bands = s.DefineClass<Bands>("TEEContribYOSIncomeTiers");
    s.LibraryClass(LibraryName());

    mb::AssignFrom<Config>(config, "aConfig: TEEContribTierConfig");
    Property<&Config::CapLastYear, &Config::CapLastYear>(config, "CapLastYear");

    Constructor<Item, double, double>(item, "aHigh: double; aPercent: double");
    mb::AssignFrom<Item>(item, "aItem: TEEContribTierItem");
    Property<&Item::High>(item, "High");
    Property<&Item::Percent>(item, "Percent");

    makeWithConfig<Items>(items, 1, "aConfig: TEEContribTierConfig");
    Method<&Items::Clear>(items, "Clear");
    mb::AssignFrom<Items>(items, "aItems: TEEContribTierItems");
    Method<&Items::Add>(items, "Add", "aHigh: double; aPercent: double");
    Method<&Items::GetTieredIncomeContrib>(items, "GetTieredIncomeContrib", "aYTDSalary: currency; aSalary: currency");
    Method<&Items::GetYOSPercentContrib>(items, "GetYOSPercentContrib", "aYOS: double");
    Method<&Items::GetTieredIncomePercentContrib>(items, "GetTieredIncomePercentContrib", "aYTDSalary: currency; aSalary: currency");
    Method<&Items::GetEmploymentDatePercentContrib>(items, "GetEmploymentDatePercentContrib", "aDOE: TDate");
    Method<&Items::GetDatePercentContrib>(items, "GetDatePercentContrib", "aDate: TDate");
    Method<&Items::GetContribAgePercentContrib>(items, "GetContribAgePercentContrib", "aAge: double");
    Method<&Items::GetEmploymentAgePercentContrib>(items, "GetEmploymentAgePercentContrib", "aEmploymentAge: double");

    makeWithConfig<Band, int>(band, 2, "aConfig: TEEContribTierConfig; aMaxYOS: integer");
    mb::Destroy(band);
    mb::AssignFrom<Band>(band, "aItem: TEEContribYOSIncomeTier");
    Property<&Band::MaxYOS>(band, "MaxYOS");
    mb::Get<Band>(band, "Tiers", [](Band* b) { return &b->Tiers; });

    makeWithConfig<Bands>(bands, 1, "aConfig: TEEContribTierConfig");
    mb::Meth<Bands>(bands, "IndexByYOS", "aYOS: double", [](Bands* b, double aYOS) { return b->IndexByYOS(static_cast<int>(aYOS)); });
    Method<&Bands::ByYOS>(bands, "ByYOS", "aYOS: integer");
    Method<&Bands::ByExactYOS>(bands, "ByExactYOS", "aMaxYOS: integer");
    Method<&Bands::Add>(bands, "Add", "aMaxYOS: integer");
    Method<&Bands::GetTieredYOSIncomeContrib>(bands, "GetTieredYOSIncomeContrib", "aYOS: integer; aYTDSalary: currency; aSalary: currency");
    Method<&Bands::GetTieredYOSIncomePercentContrib>(bands, "GetTieredYOSIncomePercentContrib",
                                                     "aYOS: integer; aYTDSalary: currency; aSalary: currency");
    mb::Meth<Bands>(bands, "Assign", "aItems: TEEContribYOSIncomeTiers", [](Bands* b, Bands* other) {
        const Config* source = mb::need(other).Config();
        b->Assign(*other, source ? *source : Config());
    });
}

void TatPensionPlanEEContribLibrary::Init()
{
    auto& s = Scripter();
    using E = TEEContrib;
    s.DefineClass<TEEContribTierConfig>("TEEContribTierConfig");
    s.DefineClass<TEEContribTierItems>("TEEContribTierItems");
    s.DefineClass<TEEContribYOSIncomeTiers>("TEEContribYOSIncomeTiers");
    s.DefineClass<core::TIntegerList>("TIntegerList");
    TatClass& ee = s.DefineClass<E>("TEEContrib");

    Constructor<E>(ee);
    mb::Destroy(ee);
    mb::AssignFrom<E>(ee, "aEEContrib: TEEContrib");
    Method<&E::ClearPreTaxTiers>(ee, "ClearPreTaxTiers");
    Method<&E::Clear>(ee, "Clear");
    Method<&E::PaycheckHasContribution>(ee, "PaycheckHasContribution", "aPaycheckInYear: integer");
    Method<&E::AfterTaxPercentContrib>(ee, "AfterTaxPercentContrib", "aSalary: currency");
    Method<&E::AfterTaxDollarContrib>(ee, "AfterTaxDollarContrib", "aSalary: currency");
    Method<&E::HasEEPlanContrib1>(ee, "HasEEPlanContrib1", "aDOE: TDate; aCurrDate: TDate");
    mb::Get<E>(ee, "Config", [](E* e) { return &e->Config(); });
    Property<&E::CapLastYear, &E::SetCapLastYear>(ee, "CapLastYear");
    mb::Get<E>(ee, "TieredContribs", [](E* e) { return &e->TieredContribs(); });
    mb::Get<E>(ee, "YOSIncomeTiers", [](E* e) { return &e->YOSIncomeTiers(); });
    Property<&E::RateChanges, &E::RateChanges>(ee, "RateChanges");
    Property<&E::PreTaxMethod, &E::PreTaxMethod>(ee, "PreTaxMethod");
    Property<&E::PreTaxPercent, &E::PreTaxPercent>(ee, "PreTaxPercent");
    Property<&E::DollarOffset, &E::DollarOffset>(ee, "DollarOffset");
    Property<&E::AddPercentContribAboveSSIL, &E::AddPercentContribAboveSSIL>(ee, "AddPercentContribAboveSSIL");
    Property<&E::PromptForContrib, &E::PromptForContrib>(ee, "PromptForContrib");
    Property<&E::Mandatory, &E::Mandatory>(ee, "Mandatory");
    Property<&E::AllowElective, &E::AllowElective>(ee, "AllowElective");
    Property<&E::RequiresDOE>(ee, "RequiresDOE");
    mb::Get<E>(ee, "SkipPaycheckDepSchedule", [](E* e) { return &e->SkipPaycheckDepSchedule(); });
    Property<&E::DollarContrib, &E::DollarContrib>(ee, "DollarContrib");
    Property<&E::AfterTaxPercent, &E::AfterTaxPercent>(ee, "AfterTaxPercent");
    Property<&E::PreTaxContribRequiresEmploymentAge>(ee, "PreTaxContribRequiresEmploymentAge");
    Property<&E::PreTaxContribRequiresYOS>(ee, "PreTaxContribRequiresYOS");

    s.DefineEventAdapter("TGetCustomCalcTypeActive", "TatPensionPlanEEContribDispatcher",
                         reinterpret_cast<const void*>(&TatPensionPlanEEContribDispatcher::GetCustomCalcTypeActive));
    s.LibraryClass(LibraryName());
}

} // namespace qarn::plans
