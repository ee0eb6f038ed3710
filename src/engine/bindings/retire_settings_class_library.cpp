// "RetireSettingsClass": the calculation settings of one projection.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/retire_calc_settings.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

void TatRetireSettingsClassLibrary::Init()
{
    using S = TRetireCalcSettings;
    TatClass& c = Scripter().DefineClass<S>(QStringLiteral("TRetireCalcSettings"));
    Method<&S::Assign>(c, "Assign", "aItem: TRetireCalcSettings");
    // The model keeps the settings as they are for both; the file is not touched.
    for (const char* name : {"LoadSettings", "SaveSettings"})
        c.DefineMethod(
            QLatin1String(name), 1, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine&) {}, false, 0,
            QStringLiteral("aIF: TCustomINIFile"));

    Property<&S::TSPUseDetailMode>(c, "TSPUseDetailMode");
    Property<&S::TSPActName>(c, "TSPActName");
    Property<&S::TSPActNameShort>(c, "TSPActNameShort");
    Property<&S::EffectiveRetireCOLA>(c, "EffectiveRetireCOLA");

    Property<&S::UseDefaultAccumROR, &S::UseDefaultAccumROR>(c, "UseDefaultAccumROR");
    Property<&S::DefaultAccumROR, &S::DefaultAccumROR>(c, "DefaultAccumROR");
    Property<&S::AddSavingsFreq, &S::AddSavingsFreq>(c, "AddSavingsFreq");
    Property<&S::UseDefaultPayoutMethod, &S::UseDefaultPayoutMethod>(c, "UseDefaultPayoutMethod");
    Property<&S::DefaultPayoutMethod, &S::DefaultPayoutMethod>(c, "DefaultPayoutMethod");
    // Reads as set only with the default payout method; writing stores the flag alone.
    Property<&S::UseDefaultPayoutROR, &S::UseDefaultPayoutRORFlag>(c, "UseDefaultPayoutROR");
    Property<&S::DefaultPayoutROR, &S::DefaultPayoutROR>(c, "DefaultPayoutROR");
    Property<&S::DefaultAnnuityReduceMethod, &S::DefaultAnnuityReduceMethod>(c, "DefaultAnnuityReduceMethod");
    Property<&S::DefaultAnnuityReduceValue, &S::DefaultAnnuityReduceValue>(c, "DefaultAnnuityReduceValue");
    Property<&S::TSPUsesDefaultSettings, &S::TSPUsesDefaultSettings>(c, "TSPUsesDefaultSettings");
    Property<&S::DefaultPayoutAssetAlloc, &S::DefaultPayoutAssetAlloc>(c, "DefaultPayoutAssetAlloc");
    Property<&S::DefaultPayoutTimeHorz, &S::DefaultPayoutTimeHorz>(c, "DefaultPayoutTimeHorz");
    Property<&S::DefaultPayoutPercent, &S::DefaultPayoutPercent>(c, "DefaultPayoutPercent");
    Property<&S::DefaultAnnuityRate, &S::DefaultAnnuityRate>(c, "DefaultAnnuityRate");
    Property<&S::DefaultPayoutDollar, &S::DefaultPayoutDollar>(c, "DefaultPayoutDollar");
    Property<&S::PreRetireROR, &S::SetPreRetireROR>(c, "PreRetireROR");
    Property<&S::PreRetireCOLA, &S::SetPreRetireCOLA>(c, "PreRetireCOLA");
    Property<&S::RetireCOLA, &S::SetRetireCOLA>(c, "RetireCOLA");
    Property<&S::RMDsFrom401kRoth, &S::SetRMDsFrom401kRoth>(c, "RMDsFrom401kRoth");
    Property<&S::RMDsFromTSPRoth, &S::SetRMDsFromTSPRoth>(c, "RMDsFromTSPRoth");
    Property<&S::IndexContribLimits, &S::SetIndexContribLimits>(c, "IndexContribLimits");
    Property<&S::TrackAssetClasses, &S::TrackAssetClasses>(c, "TrackAssetClasses");
}

} // namespace qarn::engine::bindings
