#include "settings/pay_setup.h"

#include "core/ini_text_escape.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"
#include "settings/reports_setup.h"

namespace qarn::settings {

namespace {
const QString kPaycheck = QStringLiteral("Paycheck");
const QString kPayProj = QStringLiteral("PayProj");
constexpr int kPalette[15] = {5880950, 5299112,  3142106, 1697276, 2018301, 2665982, 3314943, 3631354,
                              6491559, 13942290, 5576230, 5708069, 7032100, 7296305, 3830859};

QStringList decodeList(const QString& stored, const QStringList& fallback)
{
    if (stored.isEmpty())
        return fallback;
    QString text;
    try {
        text = core::URLDecodeText(stored);
    } catch (const std::exception&) {
        return fallback;
    }
    QStringList lines = text.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.isEmpty() ? fallback : lines;
}

QString encodeList(const QStringList& list) { return core::URLEncodeText(list.join(QStringLiteral("\r\n"))); }
} // namespace

// --- TPayProjSetup ---

TPayProjSetup::TPayProjSetup()
{
    AssignDefaultCustomColors();
    AssignDefaultArrayColors();
}

int TPayProjSetup::DefaultOtherActColor(int i) { return kPalette[5 + ((i % 10) + 10) % 10]; }

void TPayProjSetup::AssignDefaultCustomColors()
{
    FPrimaryClr = kPalette[0];
    FPrimaryRothClr = kPalette[1];
    FSecondaryClr = kPalette[2];
    FSecondaryRothClr = kPalette[3];
    FGroupedDistClr = kPalette[4];
    FOtherActClrs.clear();
    for (int i = 5; i < 15; ++i)
        FOtherActClrs << kPalette[i];
}

void TPayProjSetup::AssignDefaultArrayColors()
{
    TReportDef def = TReportDefs().ActiveDef();
    if (TConfig* config = Config())
        if (TBaseConfig* reports = config->GetBaseConfigByClass(TReportsSetup::ClassInfo()))
            def = static_cast<TReportsSetup*>(reports)->ReportDefs().ActiveDef();
    ColorArrayLo = 5570560;
    ColorArrayHi = 16711680;
    for (const TReportDefColorArray* colors : {&def.PrimaryColorArray, &def.SecondaryColorArray, &def.ContrastColorArray})
        if (!colors->isEmpty()) {
            ColorArrayLo = colors->first();
            ColorArrayHi = colors->last();
            break;
        }
    HighlightOption = TPayProjHighlightOption::pphoPrimaryAct;
    HighlightColor = 4744946;
}

int TPayProjSetup::PrimaryClr() const { return UseDefaultCustomColors ? kPalette[0] : FPrimaryClr; }
int TPayProjSetup::PrimaryRothClr() const { return UseDefaultCustomColors ? kPalette[1] : FPrimaryRothClr; }
int TPayProjSetup::SecondaryClr() const { return UseDefaultCustomColors ? kPalette[2] : FSecondaryClr; }
int TPayProjSetup::SecondaryRothClr() const { return UseDefaultCustomColors ? kPalette[3] : FSecondaryRothClr; }
int TPayProjSetup::GroupedDistClr() const { return UseDefaultCustomColors ? kPalette[4] : FGroupedDistClr; }

int TPayProjSetup::OtherActClrs(int aIndex) const
{
    if (UseDefaultCustomColors)
        return (aIndex >= 0 && aIndex <= 9) ? kPalette[5 + aIndex] : 0;
    return (aIndex >= 0 && aIndex < FOtherActClrs.size()) ? FOtherActClrs[aIndex] : 0;
}

void TPayProjSetup::SetOtherActClrs(int aIndex, int aValue)
{
    if (aIndex >= 0 && aIndex < FOtherActClrs.size())
        FOtherActClrs[aIndex] = aValue;
}

int TPayProjSetup::OtherActCount() const { return UseDefaultCustomColors ? 9 : static_cast<int>(FOtherActClrs.size()); }

void TPayProjSetup::LoadSettings(const core::MemIni& ini)
{
    ShowProjRetireIncomePercent = ini.ReadBool(kPaycheck, "ProjectRetirePercentOfIncome", true);
    UseDefaultCustomColors = ini.ReadBool(kPayProj, "UseDefaultCustomColors", true);
    const int method = ini.ReadInteger(kPayProj, "ColorMethod", 0);
    ColorMethod = (method == 0 || method == 1) ? static_cast<TPayProjColorMethod>(method) : TPayProjColorMethod::ppcmArray;
    AssignDefaultArrayColors();
    ColorArrayLo = ini.ReadInteger(kPayProj, "ColorArrayLo", ColorArrayLo);
    ColorArrayHi = ini.ReadInteger(kPayProj, "ColorArrayHi", ColorArrayHi);
    const int highlight = ini.ReadInteger(kPayProj, "HighlightOption", static_cast<int>(HighlightOption));
    HighlightOption = (highlight == 0 || highlight == 1) ? static_cast<TPayProjHighlightOption>(highlight)
                                                         : TPayProjHighlightOption::pphoNone;
    HighlightColor = ini.ReadInteger(kPayProj, "ColorArrayHighlight", HighlightColor);
    const int count = ini.ReadInteger(kPayProj, "OtherActCount", -1);
    if (count > 0) {
        FPrimaryClr = ini.ReadInteger(kPayProj, "PrimaryColor", kPalette[0]);
        FPrimaryRothClr = ini.ReadInteger(kPayProj, "PrimaryRothColor", kPalette[1]);
        FSecondaryClr = ini.ReadInteger(kPayProj, "SecondaryColor", kPalette[2]);
        FSecondaryRothClr = ini.ReadInteger(kPayProj, "SecondaryRothColor", kPalette[3]);
        FGroupedDistClr = ini.ReadInteger(kPayProj, "GroupedDistColor", kPalette[4]);
        FOtherActClrs.clear();
        for (int i = 0; i < count; ++i)
            FOtherActClrs << ini.ReadInteger(kPayProj, QStringLiteral("OtherActClr%1").arg(i + 1), DefaultOtherActColor(i));
    } else {
        AssignDefaultCustomColors();
    }
    UseCustomCTWColor = ini.ReadBool(kPayProj, "UseCustomCTWColor", false);
    CTWCustomColor = ini.ReadInteger(kPayProj, "CTWCustomColor", 9387812);
}

void TPayProjSetup::SaveSettings(core::MemIni& ini) const
{
    ini.WriteBool(kPaycheck, "ProjectRetirePercentOfIncome", ShowProjRetireIncomePercent);
    ini.WriteInteger(kPayProj, "ColorArrayLo", ColorArrayLo);
    ini.WriteInteger(kPayProj, "ColorArrayHi", ColorArrayHi);
    ini.WriteInteger(kPayProj, "HighlightOption", static_cast<int>(HighlightOption));
    ini.WriteInteger(kPayProj, "ColorArrayHighlight", HighlightColor);
    ini.WriteBool(kPayProj, "UseDefaultCustomColors", UseDefaultCustomColors);
    ini.WriteInteger(kPayProj, "ColorMethod", static_cast<int>(ColorMethod));
    ini.WriteInteger(kPayProj, "PrimaryColor", FPrimaryClr);
    ini.WriteInteger(kPayProj, "PrimaryRothColor", FPrimaryRothClr);
    ini.WriteInteger(kPayProj, "SecondaryColor", FSecondaryClr);
    ini.WriteInteger(kPayProj, "SecondaryRothColor", FSecondaryRothClr);
    ini.WriteInteger(kPayProj, "GroupedDistColor", FGroupedDistClr);
    ini.WriteInteger(kPayProj, "OtherActCount", static_cast<int>(FOtherActClrs.size()));
    for (int i = 0; i < FOtherActClrs.size(); ++i)
        ini.WriteInteger(kPayProj, QStringLiteral("OtherActClr%1").arg(i + 1), FOtherActClrs[i]);
    ini.WriteBool(kPayProj, "UseCustomCTWColor", UseCustomCTWColor);
    ini.WriteInteger(kPayProj, "CTWCustomColor", CTWCustomColor);
}

// --- TPaySetup ---

QStringList TPaySetup::DefaultSec125ItemNames()
{
    return {"Major Medical",
            "Dental",
            "Orthodontia",
            "Vision",
            "Long Term Disability",
            "Cancer Insurance",
            "Term Life Insurance",
            "Deductible/Co-Pays",
            "Child Care",
            "Health Savings Account (HSA)",
            "Other"};
}

QStringList TPaySetup::DefaultAfterTaxItemNames()
{
    return {"After-Tax Retirement", "Union Dues", "Credit Union",         "Major Medical",    "Dental",
            "Orthodontia",          "Vision",     "Long Term Disability", "Cancer Insurance", "Term Life Insurance",
            "Deductibles/Co-Pays",  "Child Care", "Other Deduction(s)"};
}

TPaySetup::TPaySetup(core::MemIni* aINIFile)
    : TBaseConfig(aINIFile), Default125Items(DefaultSec125ItemNames()), DefaultAfterTaxItems(DefaultAfterTaxItemNames())
{
    auto& b = FBindings;
    const QString p = kPaycheck;
    b.add([this] { InitialCheckCount = 1; },
          [this](const core::MemIni& ini) {
              const int def = ini.SectionExists(kPaycheck) ? 3 : 1;
              const int v = ini.ReadInteger(kPaycheck, "InitialCheckCount", def);
              InitialCheckCount = (v >= 1 && v <= 3) ? v : def;
          },
          [this](core::MemIni& ini) { ini.WriteInteger(kPaycheck, "InitialCheckCount", InitialCheckCount); });
    b.add({},
          [this](const core::MemIni& ini) {
              // Read only: the names of fund types as an older layout stored them.
              auto lookup = [&ini](const char* key, const char* def, int fallbackID, int& target) {
                  if (!ini.ValueExists(kPaycheck, key))
                      return;
                  const QString name = ini.ReadString(kPaycheck, key, QString::fromLatin1(def));
                  const int index = plans::RetireFunds().GetIdxByName(name);
                  target = index >= 0 ? plans::RetireFunds().Items(index)->ID() : fallbackID;
              };
              lookup("TSAType", "TSA", plans::TTSAFund::Class().ID(), TSA1TypeID);
              lookup("TSAType2", "TSA2", plans::T457Fund::Class().ID(), TSA2TypeID);
          },
          {});
    b.add([this] { PaycheckShowState1040 = false; }, [this](const core::MemIni&) { PaycheckShowState1040 = false; },
          [this](core::MemIni& ini) { ini.WriteBool(kPaycheck, "Show State 1040", PaycheckShowState1040); });
    b.Enum(p, "PayGraphType", GraphType, TPaycheckChartType::pctPie, 3, TPaycheckChartType::pctPie);
    b.Enum(p, "TaxDisplayMethod", TaxDisplayMethod, TPaycheckTaxDisplayMethod::ptdmDetails, 2, TPaycheckTaxDisplayMethod::ptdmDetails);
    b.Enum(p, "PayProjDetails", PayProjShowing, TPayProjectionShowing::ppsDetails, 2, TPayProjectionShowing::ppsDetails);
    b.Enum(p, "PayProjGridLayout", PayProjGridLayout, TPayProjGridLayout::ppglVert, 2, TPayProjGridLayout::ppglVert);
    b.Bool(p, "PayProjOneChart1", PayProjShowAsOneChart, true);
    b.Bool(p, "PayProjGroupAddSavings", PayProjGroupAddSavings, true);
    b.Bool(p, "PayProjGroupDistYears", PayProjGroupDistYears, true);
    b.Enum(p, "PayProjHorzAxisType", PayProjAccumChartHorzAxisTitle, TPayProjChartHortzAxisTitleType::ppchattYear, 3,
           TPayProjChartHortzAxisTitleType::ppchattYear);
    b.Enum(p, "PaycheckReportWithholding", PaycheckReportWithholding, TPaycheckReportWithholding::prwCopyUI, 3,
           TPaycheckReportWithholding::prwCopyUI);
    b.Enum(p, "ERContribInReports", ERContribInReports, TPaycheckERContribReportDisplay::pecrdAlways, 3,
           TPaycheckERContribReportDisplay::pecrdAlways);
    b.Bool(p, "ShowQuickGapOnRightInReport", ShowQuickGapOnRightInreport, false);
    b.Bool(p, "PrintItemizeSec125", PrintItemizeSec125, false);
    b.Bool(p, "PrintItemizeAfterTax", PrintItemizeAfterTax, false);
    b.Bool(p, "PrintShowItemizationTotal", PrintShowItemizationTotal, true);
    b.Bool(p, "GroupPieSlices", GroupPieSlice, false);
    b.Int(p, "GroupPieSlicePercent", GroupPieSlicePercent, 5);
    b.Bool(p, "HighlightFederalTaxes", HighlightFederalTaxes, false);
    b.Bool(p, "HighlightStateTaxes", HighlightStateTaxes, false);
    b.Enum(p, "InitialCalc", InitialCalc, TProposed1Options::pp1MaxContrib, 2, TProposed1Options::pp1MaxContrib);
    b.Bool(p, "BandEditors", BandEditors, false);
    b.Enum(p, "CostToWait", CostToWaitDisplay, TCostToWaitDisplayData::ctwddActValueChangeDollar, 6, TCostToWaitDisplayData::ctwddActValue);
    b.Enum(p, "FICACalcMethod", FICACalcMethod, TFICACalcMethod::fcmPaycheckIncome, 3, TFICACalcMethod::fcmPaycheckIncome);
    b.Enum(p, "Init1040Ill", Initial1040Ill, T1040InitialIll::tfiiWholeYear, 4, T1040InitialIll::tfiiWholeYear);
    b.Bool(p, "ShowFedBrackets", ShowFedBrackets, true);
    b.Bool(p, "ShowFedSummary", ShowFed1040TopBracketAnalysis, true);
    b.Bool(p, "ShowFedBracketTotals", ShowFedBracketTotals, true);
    b.Bool(p, "FedShowAnnualContrib", FedShowAnnualContrib, true);
    b.Enum(p, "FICAMedicareValue", FICAMedicareMethod, TFICAMedicareMethod::fmvShowSeparately, 2, TFICAMedicareMethod::fmvShowSeparately);
    b.Enum(p, "ChartHighlight", PayPieHighlightItem, TPaycheckChartHighlightItem::pchiTaxes, 3, TPaycheckChartHighlightItem::pchiTaxes);
    b.Enum(p, "FedPre2020W4", FedPre2020W4Option, TPaycheckFedPre2020W4::pfpwPrompt, 3, TPaycheckFedPre2020W4::pfpwPrompt);
    b.add(
        [this] {
            Default125Items = DefaultSec125ItemNames();
            DefaultAfterTaxItems = DefaultAfterTaxItemNames();
        },
        [this](const core::MemIni& ini) {
            Default125Items = decodeList(ini.ReadString(kPaycheck, "Default125Items", QString()), DefaultSec125ItemNames());
            DefaultAfterTaxItems = decodeList(ini.ReadString(kPaycheck, "DefaultAfterTaxItems", QString()), DefaultAfterTaxItemNames());
        },
        [this](core::MemIni& ini) {
            ini.WriteString(kPaycheck, "Default125Items", encodeList(Default125Items));
            ini.WriteString(kPaycheck, "DefaultAfterTaxItems", encodeList(DefaultAfterTaxItems));
        });
    b.Bool(p, "ItemizeReportValues", ItemizeReportValues, false);
    b.Enum(p, "ReportVertSpacing", ReportVertSpacing, TPaycheckReportVertSpacing::prvsNormal, 3, TPaycheckReportVertSpacing::prvsNormal);
    b.Bool(p, "Print1040Data", Fed1040PrintData, true);
    b.Bool(p, "Print1040Overview", Fed1040PrintOverview, true);
    b.Bool(p, "Print1040Brackets", Fed1040PrintBrackets, true);
    b.add(
        {}, [this](const core::MemIni& ini) { Projection.LoadSettings(ini); }, [this](core::MemIni& ini) { Projection.SaveSettings(ini); });
    b.Enum(p, "ReportBoldValues", ReportBoldValues, TPayReportBoldValues::pbvCalcs, 3, TPayReportBoldValues::pbvCalcs);
    b.Enum(p, "CTWBalanceChart", CTWBalanceChart, TCTWBalanceChart::ctwbcChangeInBalnce, 2, TCTWBalanceChart::ctwbcChangeInBalnce);
    b.Enum(p, "CTWIncomeChart", CTWIncomeChart, TCTWIncomeChart::ctwicChangeInIncome, 2, TCTWIncomeChart::ctwicChangeInIncome);
    b.Enum(p, "FedWithholdChange", FedWithholdChage, TPayFedWithholdChange::pfwcPreTax, 3, TPayFedWithholdChange::pfwcPreTax);
}

void TPaySetup::LoadSettings(core::MemIni& aINIFile) { FBindings.Load(aINIFile); }

void TPaySetup::SaveSettings(core::MemIni& aINIFile) { FBindings.Save(aINIFile); }

} // namespace qarn::settings
