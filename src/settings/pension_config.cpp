#include "settings/pension_config.h"

#include "core/column_highlight.h"
#include "settings/result_page_registry.h"

#include <algorithm>

namespace qarn::settings {

namespace {

using namespace qarn::plans;
const QString kPension = QStringLiteral("Pension");
const QString kPensionConfig = QStringLiteral("PENSION_CONFIG");
const QString kRetireYears = QStringLiteral("RetireYearsReport");
const QString kOldGridSection = QStringLiteral("TfrmPensionMonthlyValues");
const QString kExcluded = QStringLiteral("ExcludedRetirePayoutMethods");

const TResultPageClassInfo* pageClass(const QString& className)
{
    for (const TResultPageClassInfo& info : DBCalcBaseFrameClasses())
        if (info.className.compare(className, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

const char* const kSolutionKeys[] = {"Cost of Waiting Before Increasing Savings",
                                     "Options for the Retirement Plan",
                                     "Retirement Plan's Rate of Return Before Retirement",
                                     "Retirement Plan's Rate of Return During Retirement",
                                     "Retirement Ages",
                                     "Changes in Income Level",
                                     "Life Expectancies",
                                     "Inflation",
                                     "Rate of Return on Additional Savings Before Retirement",
                                     "Rate of Return on Additional Savings During Retirement"};

} // namespace

bool TPensionAnalysisWindow::Visible() const
{
    const TResultPageClassInfo* info = pageClass(ClassPageName);
    return info && info->pageVisible;
}

bool TPensionAnalysisWindow::IsDebug() const
{
    const TResultPageClassInfo* info = pageClass(ClassPageName);
    return info && info->debugPage;
}

int TPensionAnalysisWindows::Add(const QString& aClassName, const QString& aName, int aSortOrder, bool aDefaultVisible,
                                 bool aShowInQuickGap)
{
    auto w = std::make_unique<TPensionAnalysisWindow>();
    w->ClassPageName = aClassName;
    w->Name = aName;
    w->SortOrder = aSortOrder;
    w->DefaultVisibleInQuickGap = aDefaultVisible;
    w->ShowInQuickGap = aShowInQuickGap;
    FItems.push_back(std::move(w));
    const int index = Count() - 1;
    UpdateOrder();
    return index;
}

void TPensionAnalysisWindows::Assign(const TPensionAnalysisWindows& other)
{
    for (const auto& w : other.FItems)
        FItems.push_back(std::make_unique<TPensionAnalysisWindow>(*w));
}

TPensionAnalysisWindow* TPensionAnalysisWindows::GetByName(const QString& aName) const
{
    for (const auto& w : FItems)
        if (w->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return w.get();
    return nullptr;
}

TPensionAnalysisWindow* TPensionAnalysisWindows::GetByClassName(const QString& aName) const
{
    for (const auto& w : FItems)
        if (w->ClassPageName.compare(aName, Qt::CaseInsensitive) == 0)
            return w.get();
    return nullptr;
}

void TPensionAnalysisWindows::UpdateOrder()
{
    // A stable sort so that pages equal on both keys keep their order and renumbering makes it stick.
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
        if (a->ShowInQuickGap != b->ShowInQuickGap)
            return a->ShowInQuickGap;
        return a->SortOrder < b->SortOrder;
    });
    for (int i = 0; i < Count(); ++i)
        FItems[i]->SortOrder = i;
}

void TRetireSolutionsConfig::LoadSettings(const core::MemIni& ini)
{
    for (int i = 0; i < 10; ++i)
        ConfigValue[i] = ini.ReadBool("RetireSolutions_PrintChart", QString::fromLatin1(kSolutionKeys[i]), true);
}

void TRetireSolutionsConfig::SaveSettings(core::MemIni& ini) const
{
    for (int i = 0; i < 10; ++i)
        ini.WriteBool("RetireSolutions_PrintChart", QString::fromLatin1(kSolutionKeys[i]), ConfigValue[i]);
}

core::TColor TPensionGridConfig::HighlightColor(int id) { return core::GetColumnHighlightColor(id); }

void TPensionGridConfig::LoadSettings(const core::MemIni& ini)
{
    const QString s = QStringLiteral("PensionGridColors");
    UseColors = ini.ReadBool(s, "UseColors", false);
    RowHeaderColorID = ini.ReadInteger(s, "RowHeaderColor", 0);
    NeedColorID = ini.ReadInteger(s, "NeedColor", 0);
    IncomeColorID = ini.ReadInteger(s, "IncomeColor", 0);
    BalanceColorID = ini.ReadInteger(s, "BalanceColor", 0);
    ShortfallColorID = ini.ReadInteger(s, "ShortfallColor", 0);
    BoldTotalIncome = ini.ReadBool(s, "BoldTotalIncome", true);
    BoldShortfall = ini.ReadBool(s, "BoldShortfall", true);
    UseColorsInPrintedReport = ini.ReadBool(s, "UseColorsInPrintedReport", true);
}

void TPensionGridConfig::SaveSettings(core::MemIni& ini) const
{
    const QString s = QStringLiteral("PensionGridColors");
    ini.WriteBool(s, "UseColors", UseColors);
    ini.WriteInteger(s, "RowHeaderColor", RowHeaderColorID);
    ini.WriteInteger(s, "NeedColor", NeedColorID);
    ini.WriteInteger(s, "IncomeColor", IncomeColorID);
    ini.WriteInteger(s, "BalanceColor", BalanceColorID);
    ini.WriteInteger(s, "ShortfallColor", ShortfallColorID);
    ini.WriteBool(s, "BoldTotalIncome", BoldTotalIncome);
    ini.WriteBool(s, "BoldShortfall", BoldShortfall);
    ini.WriteBool(s, "UseColorsInPrintedReport", UseColorsInPrintedReport);
}

QList<int> TPensionConfig::toInts(const QStringList& list)
{
    QList<int> ids;
    for (const QString& text : list)
        ids << text.trimmed().toInt(); // text that is not a number counts as 0
    return ids;
}

QStringList TPensionConfig::toTexts(const QList<int>& ids)
{
    QStringList list;
    for (int id : ids)
        list << QString::number(id);
    return list;
}

void TPensionConfig::UpdateAnalysisWindows(TPensionAnalysisWindows& aList)
{
    aList.Clear();
    for (const TResultPageClassInfo& info : DBCalcBaseFrameClasses())
        aList.Add(info.className, info.pageName, info.pageOrder, info.defaultVisibleInQuickGap, true);
}

TPensionConfig::TPensionConfig(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    UpdateAnalysisWindows(AnalysisWindows);
    // The orders an agent without stored orders gets.
    const core::MemIni none;
    ActDist.LoadFromIni(none);
    auto& b = FBindings;
    const QString p = kPension;
    b.Enum(p, "OptionErrorAction", OptionErrorAction, TOptionErrorAction::oeaHideOption, 2, TOptionErrorAction::oeaHideOption);
    b.Enum(p, "MainReportOrder", MainReportOrder, TPensionMainReportOrder::pmroDataThenCalcs, 2,
           TPensionMainReportOrder::pmroDataThenCalcs);
    b.Bool(p, "PrintDataAndCalcsOnSeparatePages", PrintDataAndCalcsOnSeparatePages, false);
    b.Enum(p, "ReportTitle", ReportCaption, TPensionReportCaption::prtGapAnalysis, 5, TPensionReportCaption::prtGapAnalysis);
    b.Bool(p, "AllowSavingsSolutionsOneChartReport", AllowSavingsSolutionsOneChartReport, false);
    b.Bool(p, "IndexAnnualLimits", IndexAnnualLimits, true);
    b.Bool(p, "AlwaysShowTSPTab", AlwaysShowTSPTab, true);
    b.Enum(p, "FEGLISummaryPremiumCalcs", FEGLISummaryPremiumCalcs, TFEGLISummaryPremiumCalcs::fspcDetail, 2,
           TFEGLISummaryPremiumCalcs::fspcDetail);
    b.Enum(p, "FEGLIYearDisplayMethod", FEGLIYearDisplayMethod, TFEGLIYearsDisplayMethod::fydmShowKeyYears, 3,
           TFEGLIYearsDisplayMethod::fydmShowKeyYears);
    // The three print switches take the older single switch as their default.
    b.add([this] { PrintFEGLIAccumPremium = PrintFEGLIPremium = PrintFEGLICoverage = false; },
          [this](const core::MemIni& ini) {
              const bool old = ini.ReadBool(kPension, "PrintFEGLICharts", false);
              PrintFEGLIPremium = ini.ReadBool(kPension, "PrintFEGLIPremium", old);
              PrintFEGLIAccumPremium = ini.ReadBool(kPension, "PrintFEGLIAccumPremium", old);
              PrintFEGLICoverage = ini.ReadBool(kPension, "PrintFEGLICoverage", old);
          },
          [this](core::MemIni& ini) {
              ini.WriteBool(kPension, "PrintFEGLIPremium", PrintFEGLIPremium);
              ini.WriteBool(kPension, "PrintFEGLIAccumPremium", PrintFEGLIAccumPremium);
              ini.WriteBool(kPension, "PrintFEGLICoverage", PrintFEGLICoverage);
          });
    b.Bool(p, "FEGLICustomDefineKeyYears", FEGLICustomDefineKeyYears, false);
    b.Bool(p, "FEGLIShowCurrentYear", FEGLIShowCurrentYear, false);
    b.Bool(p, "FEGLIShowAgesDivisibleBy", FEGLIShowAgesDivisibleBy, true);
    b.Int(p, "FEGLIAgesDivisibleBy", FEGLIAgesDivisibleBy, 5);
    b.Bool(p, "FEGLIShowYearsDivisibleBy", FEGLIShowYearsDivisibleBy, false);
    b.Int(p, "FEGLIYearsDivisibleBy", FEGLIYearsDivisibleBy, 5);
    b.Bool(p, "FEGLIShowAllYearsBetween", FEGLIShowAllYearsBetween, true);
    b.Int(p, "FEGLIAllYearsStartAge", FEGLIAllYearsStartAge, 55);
    b.Int(p, "FEGLIAllYearsEndAge", FEGLIAllYearsEndAge, 65);
    b.Bool(p, "FEGLIShowAgesNearRetire", FEGLIShowAgesNearRetire, true);
    b.Int(p, "FEGLIShowAgesBeforeRetire", FEGLIShowAgesBeforeRetire, 5);
    b.Int(p, "FEGLIShowAgesAfterRetire", FEGLIShowAgesAfterRetire, 2);
    b.Bool(p, "UseDefaultValuesOnTSP", UseDefaultSettingsOnTSP, true);
    b.Enum(p, "GridPageOrientation", GridPageOrientation, TdxPrinterOrientation::poPortrait, 3, TdxPrinterOrientation::poPortrait);
    b.Enum(p, "FEGLIChartColors", FEGLIChartColors, TFEGLIChartColorMethod::fccmReportTheme, 2, TFEGLIChartColorMethod::fccmReportTheme);
    b.Enum(p, "GraphWindowState", GraphWindowState, TWindowState::wsNormal, 3, TWindowState::wsNormal);
    b.Enum(p, "GraphSelected", GraphSelected, TPensionGraph::pgPrimary, 3, TPensionGraph::pgPrimary);
    b.Bool(p, "ShowAllPlans", ShowAllPlans, true);
    b.Bool(p, "howPlanCateogryColumn", ShowPlanCateogryColumn, false);
    b.add(
        [this] {
            FShowPlanIDS.clear();
            FShowStateIDs = QStringList{"0", "100"};
        },
        [this](const core::MemIni& ini) {
            FShowPlanIDS = ini.ReadString(kPension, "ShowPlanIDS", QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (ini.ValueExists(kPension, "ShowStateIDs"))
                FShowStateIDs = ini.ReadString(kPension, "ShowStateIDs", QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
            else
                FShowStateIDs = QStringList{"0", "100"};
        },
        [this](core::MemIni& ini) {
            ini.WriteString(kPension, "ShowPlanIDS", FShowPlanIDS.join(QLatin1Char(',')));
            ini.WriteString(kPension, "ShowStateIDs", FShowStateIDs.join(QLatin1Char(',')));
        });
    b.Int(p, "DefaultPlanID", DefaultPlanID, 156);
    b.Int(p, "DefaultPlanTypeID", DefaultPlanTypeID, 2);
    b.add(
        [this] {
            GAPageOrder.clear();
            GAVisibleGroups.clear();
        },
        [this](const core::MemIni& ini) {
            GAPageOrder = ini.ReadSection("Gap Analysis Page Order");
            GAVisibleGroups = ini.ReadSection("Gap Analysis Calc Nav Bar Visible Groups");
        },
        [this](core::MemIni& ini) {
            ini.EraseSection("Gap Analysis Page Order");
            for (int i = 0; i < GAPageOrder.size(); ++i)
                ini.WriteInteger("Gap Analysis Page Order", GAPageOrder[i], i);
            ini.EraseSection("Gap Analysis Calc Nav Bar Visible Groups");
            for (const QString& name : GAVisibleGroups)
                ini.WriteInteger("Gap Analysis Calc Nav Bar Visible Groups", name, 0);
        });
    b.Bool(p, "AppendPlanNameWithID", AppendPlanNameWithID, false);
    b.add({},
          [this](core::MemIni& ini) {
              if (ini.ValueExists(kPension, "RetirementYearsGridContents"))
                  ini.DeleteKey(kPension, "RetirementYearsGridContents");
              TopTaxTierMinPercentIncome = 2.0;
          },
          {});
    b.Enum(p, "RetirementYearsDisplayMode", RetirementYearsGridContents, TRetireChartIncomeDisplay::rccByAct, 2,
           TRetireChartIncomeDisplay::rccByAct);
    b.Bool(kPensionConfig, "ShowAccumBalanceDetail", ShowDetailAccum, false);
    b.Bool(kPensionConfig, "ShowInterestColumns", ShowInterestClms, false);
    b.Enum(kPensionConfig, "AccumDisplayMethod", AccumPreRetireValueType, TAccumPreRetireValueType::aprvtAnnualized, 2,
           TAccumPreRetireValueType::aprvtAnnualized);
    b.Enum(kPensionConfig, "ReportVertLayout", ReportVerticalLayout, TGapReportVertLayout::grvlNormal, 3, TGapReportVertLayout::grvlNormal);
    b.Bool(kPensionConfig, "QuickGap2COLAS", QG2COLAs, false);
    b.add([this] { RetireSolutions = TRetireSolutionsConfig(); }, [this](const core::MemIni& ini) { RetireSolutions.LoadSettings(ini); },
          [this](core::MemIni& ini) { RetireSolutions.SaveSettings(ini); });
    b.Bool(kRetireYears, "ShowYearColumn", RetireYearsGridShowYear, true);
    b.Bool(kRetireYears, "ShowDate", RetireYearsGridShowDate, true);
    b.Enum(kRetireYears, "AgeOption", RetireYearsGridAgeOption, TRetireYearsGridRowHeaderAgeConfig::ryghacClientOnly, 4,
           TRetireYearsGridRowHeaderAgeConfig::ryghacClientOnly);
    b.Int(kRetireYears, "AgeDecimals", RetireYearsGridAgeDecimals, 0);
    b.Bool(p, "RetireYearsChartsFullPage", RetireYearsChartsFullPage, false);
    b.Bool(p, "ShowIncomeInOneColumn", ShowIncomeInOneColumn, false);
    b.Enum(p, "ShowSpecialExpenses", ShowSpecialExpenses, TShowSpecialExpenses::sseInIneed, 3, TShowSpecialExpenses::sseInIneed);
    b.Int(p, "GapCalcNavBarMaxVisibleGroups", GapCalcNavBarMaxVisibleGroups, -1);
    b.Bool(p, "GapAnalysisHideDisabledPages", GapAnalysisHideDisabledPages, true);
    b.Bool(p, "QuickGapDBAlwaysShowAddFundsYOSPrompts", QuickGapDBAlwaysShowAddFundsYOSPrompts, false);
    b.Bool(p, "QuickGapAlwaysShowCashActPayoutStartMethod", QuickGapAlwaysShowCashActPayoutStartMethod, false);
    b.Enum(p, "LifeExpectDisplayOption", LifeExpectDisplayOption, TLifeExpectDisplayOption::ledoLifeExpectAge, 2,
           TLifeExpectDisplayOption::ledoLifeExpectAge);
    b.Bool(p, "DBOptionsVertSizeToShowAll", DBOptionsVertSizeToShowAll, false);
    b.Bool(p, "DBOptionGridFullSize", DBOptionGridFullSize, false);
    b.Bool(p, "FDBOptionGridAllowHSizing", DBOptionGridAllowHSizing, false);
    b.Int(p, "FDBOptionGridHSizing", DBOptionGridHSizing, 0);
    b.Enum(p, "AddSavingsFreq", AddSavingsFreq, TAddSavingsFreq::asfMonthly, 2, TAddSavingsFreq::asfMonthly);
    b.add([this] { ActivePayoutMethods = TRetirePayoutMethodSet::All(); },
          [this](const core::MemIni& ini) {
              ActivePayoutMethods = {};
              for (int i = 0; i < EnumCount<TRetirePayoutMethod>(); ++i)
                  if (!ini.ValueExists(kExcluded, QString::number(i)))
                      ActivePayoutMethods.Include(static_cast<TRetirePayoutMethod>(i));
          },
          [this](core::MemIni& ini) {
              ini.EraseSection(kExcluded);
              for (int i = 0; i < EnumCount<TRetirePayoutMethod>(); ++i)
                  if (!ActivePayoutMethods.Contains(static_cast<TRetirePayoutMethod>(i)))
                      ini.WriteBool(kExcluded, QString::number(i), false);
          });
    b.add(
        {}, [this](const core::MemIni& ini) { ActDist.LoadFromIni(ini); }, [this](core::MemIni& ini) { ActDist.SaveToIni(ini); });
    b.Bool(p, "RMDsFrom401kRoth", RMDsFrom401kRoth, false);
    b.Bool(p, "RMDsFromTSPRoth", RMDsFromTSPRoth, false);
    b.Enum(p, "ShortfallCalcMethod", ShortfallCalcMethod, TGapShortfallCalcMethod::gscmPercentFunded, 2,
           TGapShortfallCalcMethod::gscmPercentFunded);
    // The print-grid keys of an older section are used while "Pension" lacks them.
    auto oldOrNew = [](const core::MemIni& ini, const char* key) {
        return ini.ValueExists(kOldGridSection, key) && !ini.ValueExists(kPension, key) ? kOldGridSection : kPension;
    };
    b.add([this] { GridDisplayValues = TRetireGridDisplayValues::rgdvMonthlyAvgs; },
          [this, oldOrNew](const core::MemIni& ini) {
              const int v = ini.ReadInteger(oldOrNew(ini, "DisplayValues"), "DisplayValues", 1);
              GridDisplayValues = EnumFromOrdinal(v, TRetireGridDisplayValues::rgdvMonthlyAvgs);
          },
          [this](core::MemIni& ini) { ini.WriteInteger(kPension, "DisplayValues", Ord(GridDisplayValues)); });
    const struct {
        const char* key;
        bool TPensionConfig::*field;
    } gridKeys[] = {{"IncludeExcessIncome", &TPensionConfig::PrintGridIncludeExcessIncome},
                    {"ShowTotalIncomeColumn", &TPensionConfig::PrintGridShowTotalIncomeColumn},
                    {"ShowAnnualPercentTaxed", &TPensionConfig::PrintGridShowAnnualPercentTaxed},
                    {"IgnoredIncomeCollumn", &TPensionConfig::RetireGridIgnoredIncomeColumn}};
    for (const auto& g : gridKeys)
        b.add([this, g] { this->*g.field = true; },
              [this, g, oldOrNew](const core::MemIni& ini) { this->*g.field = ini.ReadBool(oldOrNew(ini, g.key), g.key, true); },
              [this, g](core::MemIni& ini) { ini.WriteBool(kPension, g.key, this->*g.field); });
    b.Bool(p, "FedSummaryReportIncludeSocialSecurity", FedSummaryReportIncludeSocialSecurity, true);
    b.Bool(p, "SSCalcDetailsIncludeInReport", SSCalcDetailsIncludeInReport, true);
    b.add([this] { Grid = TPensionGridConfig(); }, [this](const core::MemIni& ini) { Grid.LoadSettings(ini); },
          [this](core::MemIni& ini) { Grid.SaveSettings(ini); });
}

void TPensionConfig::loadAnalysisWindows(core::MemIni& ini)
{
    for (int i = 0; i < AnalysisWindows.Count(); ++i) {
        TPensionAnalysisWindow& w = AnalysisWindows.Items(i);
        if (ini.ValueExists("Gap Calc Form-Up Front", w.Name))
            w.ShowInQuickGap = ini.ReadBool("Gap Calc Form-Up Front", w.Name, w.DefaultVisibleInQuickGap);
        else
            w.ShowInQuickGap = ini.ReadBool("QuickGapTabVisible", w.Name, w.DefaultVisibleInQuickGap);
        w.AdvancedCalc = ini.ReadBool("AdvanedCalc", w.Name, w.AdvancedCalc);
        w.SortOrder = ini.ReadInteger("Pension Analysis Sort Order", w.Name, w.SortOrder);
    }
    if (ini.ValueExists(kPension, "InitialAnalysisPage")) {
        if (TPensionAnalysisWindow* first = AnalysisWindows.GetByName(ini.ReadString(kPension, "InitialAnalysisPage", QString())))
            first->SortOrder = -1;
        ini.DeleteKey(kPension, "InitialAnalysisPage");
        ini.UpdateFile(); // the agent INI has no file: nothing is written
    }
    AnalysisWindows.UpdateOrder();
}

void TPensionConfig::LoadSettings(core::MemIni& aINIFile)
{
    const int gender = aINIFile.ReadInteger(kPension, "PensionGenderMethod", 0);
    PensionGenderMethod = EnumFromOrdinal(gender, TGenderMethod::gmGenderNeutral);
    GapAnalysisUseLargeCalcIcons = aINIFile.ReadBool(kPension, "GapAnalysisUseLargeCalcIcons", false);
    ShowAllAnalysisPages = aINIFile.ReadBool(kPension, "Show All Analysis", true);
    loadAnalysisWindows(aINIFile);
    OptionErrorOccurred = false;
    FBindings.Load(aINIFile);
}

void TPensionConfig::SaveSettings(core::MemIni& aINIFile)
{
    aINIFile.WriteInteger(kPension, "PensionGenderMethod", Ord(PensionGenderMethod));
    aINIFile.WriteBool(kPension, "GapAnalysisUseLargeCalcIcons", GapAnalysisUseLargeCalcIcons);
    aINIFile.WriteBool(kPension, "Show All Analysis", ShowAllAnalysisPages);
    aINIFile.EraseSection("Gap Calc Form-Up Front");
    for (int i = 0; i < AnalysisWindows.Count(); ++i) {
        const TPensionAnalysisWindow& w = AnalysisWindows.Items(i);
        aINIFile.WriteBool("QuickGapTabVisible", w.Name, w.ShowInQuickGap);
        aINIFile.WriteBool("AdvanedCalc", w.Name, w.AdvancedCalc);
        aINIFile.WriteInteger("Pension Analysis Sort Order", w.Name, w.SortOrder);
    }
    FBindings.Save(aINIFile);
}

TRetirePayoutMethodSet TPensionConfig::GetAvailablePayoutMethods(TRetirePayoutMethodSet aExclude) const
{
    const TRetirePayoutMethodSet excluded = ExcludedPayoutMethods() + aExclude;
    TRetirePayoutMethodSet result = ActivePayoutMethods - excluded;
    if (result.IsEmpty())
        result = TRetirePayoutMethodSet::All() - excluded;
    return result;
}

} // namespace qarn::settings
