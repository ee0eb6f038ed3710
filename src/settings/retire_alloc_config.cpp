#include "settings/retire_alloc_config.h"

#include "core/command_line.h"

namespace qarn::settings {

TRetireAllocConfig::TRetireAllocConfig(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    const QString s = QStringLiteral("GapAllocations");
    auto& b = FBindings;
    b.Int(s, "BandTransparency", BandTransparency, 50);
    b.Int(s, "BandNormalColor", BandNormalColor, 12632256);
    b.Int(s, "BandHighlightColor", BandHighlightColor, 65535);
    b.Int(s, "ShortfallSrsHighlighColor", ChartHighlightSeriesColor, 170);
    b.Bool(s, "UseShortfallSrsHighlighColor", UseChartHighlightSeriesColor, true);
    b.Bool(s, "AllocationCustomNames", AllocationCustomNames, false);
    b.Enum(s, "RetireAllocChartOption", AllocationChartOption, TRetireAllocationChartOption::racoSimple, 3,
           TRetireAllocationChartOption::racoSimple);
    b.Int(s, "IncomeSrsColor", IncomeSeriesColor, 16711680);
    b.Enum(s, "ChartBottomAxis", ChartBottomAxis, TAllocChartBottomAxis::acbaCalendarYear, 3, TAllocChartBottomAxis::acbaCalendarYear);
    b.add([this] { FDefaultYearsMethod = 1; },
          [this, s](const core::MemIni& ini) { SetDefaultYearsMethod(ini.ReadInteger(s, "AllocYearsMethod", 1)); },
          [this, s](core::MemIni& ini) { ini.WriteInteger(s, "AllocYearsMethod", FDefaultYearsMethod); });
    b.Enum(s, "ChartDisplayValues", ChartDisplayValues, TAllocChartDisplayValues::acdvAnnual, 2, TAllocChartDisplayValues::acdvAnnual);
    b.Enum(s, "EditorLayoutDisplayOption", AccumDistLayoutOption, TAccumDistEditorDisplayOption::adedoTabs, 2,
           TAccumDistEditorDisplayOption::adedoTabs);
    b.Bool(s, "ShowPenniesInCalcs;", FShowPenniesInCalcs, false);
}

bool TRetireAllocConfig::ShowPenniesInCalcs() const { return FShowPenniesInCalcs && core::IsDebugMode(); }

} // namespace qarn::settings
