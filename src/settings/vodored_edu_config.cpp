#include "settings/vodored_edu_config.h"

#include "core/ini_text_escape.h"

#include <cmath>

namespace qarn::settings {

namespace {
const QString kChart = QStringLiteral("PM_CashFlowChart");
const QString kVodoredEdu = QStringLiteral("VodoredEdu");
const QString kReport = QStringLiteral("VodoredEdu_Report");
const QString kDisclaimer = QStringLiteral("Pension_Max_Custom_Disclaimer");
const QString kEduColors = QStringLiteral("PM_ChartColor");

struct ColorKey {
    const char* key;
    int TPMChartColors::*field;
    int def;
};
const ColorKey kEduColorKeys[] = {{"CostOfOptionPirmary", &TPMChartColors::CostOfOptionPirmary, 13343875},
                                  {"CostOfOptionAltOption", &TPMChartColors::CostOfOptionAltOption, 31191},
                                  {"CashFlowPensionPreTax", &TPMChartColors::CashFlowPensionPreTax, 10708548},
                                  {"CashFlowPensionAfterTax", &TPMChartColors::CashFlowPensionAfterTax, 13343875},
                                  {"CashFlowAnnuityPreTax", &TPMChartColors::CashFlowAnnuityPreTax, 21930},
                                  {"CashFlowAnnuityAfterTax", &TPMChartColors::CashFlowAnnuityAfterTax, 31191},
                                  {"CashFlowSideFundDepositWithdrawal", &TPMChartColors::CashFlowSideFundWithdrawalDeposit, 11141205},
                                  {"CashFlowAccumDifference", &TPMChartColors::CashFlowAccumDifference, 25600},
                                  {"CostOfOptionAccumDiff", &TPMChartColors::CostOfOptionAccumDiff, 25600},
                                  {"CashFlowSideFundBalance", &TPMChartColors::CashFlowSideFundBalance, 43520}};

TQARNReportFontRec font(const char* prefix, const char* name, int size, int color, bool bold)
{
    return {QString::fromLatin1(prefix), QString::fromLatin1(name), size, color, bold};
}
} // namespace

void TPMChartColors::AssignDefaultColors()
{
    for (const ColorKey& k : kEduColorKeys)
        this->*k.field = k.def;
}

void TPMChartColors::LoadSettings(const core::MemIni& ini)
{
    for (const ColorKey& k : kEduColorKeys)
        this->*k.field = ini.ReadInteger(kEduColors, QString::fromLatin1(k.key), k.def);
}

void TPMChartColors::SaveSettings(core::MemIni& ini) const
{
    for (const ColorKey& k : kEduColorKeys)
        ini.WriteInteger(kEduColors, QString::fromLatin1(k.key), this->*k.field);
}

const QString& TVodoredEduConfig::DefaultDisclaimer()
{
    static const QString text = QStringLiteral(
        "When retiring, important decisions must be made concerning pension benefits. Once made, in most cases the decisions "
        "cannot be revoked. The decisions can dramatically affect your income and standard of living for the rest of your life."
        "\r\n\r\n"
        "Every effort has been made to assure the greatest accuracy in your retirement estimates. However, the contents of this "
        "study are only estimates of future benefits. These are only approximations only. They should not be relied upon and are "
        "subject to change. Actual values may differ significantly, including calculated values and cost-of-living adjustments "
        "during retirement. You should consult your tax, legal, and/or retirement system advisor(s). Benefits available from "
        "Social Security are not discussed in this analysis."
        "\r\n\r\n"
        "Illustrated taxation is for illustrative purposes; actual taxation will most likely be different from this illustration. "
        "Future changes in taxation and tax law may affect this illustration and are not considered in this analysis."
        "\r\n\r\n"
        "Many assumptions are made in this illustration, including but not limited to, rate of returns, tax rates, estimated "
        "inflation, income from the pension plan, annuity rates, and life expectancy. Changes in these assumptions will affect "
        "the actual results.");
    return text;
}

TVodoredEduConfig::TVodoredEduConfig(core::MemIni* aINIFile)
    : TBaseConfig(aINIFile), HeaderFont(kReport, font("Font_Header", "Calibri Light", 18, 10512391, true)),
      SubheaderFont(kReport, font("Font_Subheader", "Calibri Light", 14, 8885065, true)),
      BodyFont(kReport, font("Font_Body", "Calibri Light", 11, 0, false)),
      NotationFont(kReport, font("Font_Notation", "Calibri", 9, 0, false)),
      GridHeaderFont(kReport, font("Font_GridHeader", "Calibri", 9, 10512391, true)),
      GridFont(kReport, font("Font_Grid", "Calibri", 9, 0, false)), FooterFont(kReport, font("Font_Footer", "Calibri", 8, 8421504, false)),
      CustomDisclaimer(DefaultDisclaimer())
{
    auto& b = FBindings;
    b.Enum(kChart, "BottomAxisTypeID", CashFlowChartBottomAxis, TPenMaxChartBottomAxis::pmcbaSpouseAge, 3,
           TPenMaxChartBottomAxis::pmcbaSpouseAge);
    b.Enum(kChart, "LeftAxisTypeID", ChartCashFlowIncomeType1, TPenMaxCashFlowIncomeType::pmcfitAnnual, 2,
           TPenMaxCashFlowIncomeType::pmcfitAnnual);
    b.Bool(kChart, "ViewPensionAfterTax", ChartSeriesPensionAfterTax, true);
    b.Bool(kChart, "ViewPensionPreTax", ChartSeriesPensionPreTax, false);
    b.Bool(kChart, "ViewAnnuityPreTax", ChartSeriesAnnuityPreTax, false);
    b.Bool(kChart, "ViewAnnuityAfterTax", ChartSeriesAnnuityAfterTax, true);
    b.Bool(kChart, "ViewSideFundDepositWithdrawal", ChartSeriesSideFundWithdrawalDeposit, false);
    b.Bool(kChart, "ViewSideFundBalance", ChartSeriesSideFundBalance, true);
    b.Bool(kChart, "ViewAccumAfterTaxDiff", ChartSeriesAccumAfterTaxDiff, true);
    b.Enum(kVodoredEdu, "GridCashFlowIncomeType", GridCashFlowIncomeType, TPenMaxCashFlowIncomeType::pmcfitAvgMonthly, 2,
           TPenMaxCashFlowIncomeType::pmcfitAnnual);
    b.add([this] { ChartColors.AssignDefaultColors(); }, [this](const core::MemIni& ini) { ChartColors.LoadSettings(ini); },
          [this](core::MemIni& ini) { ChartColors.SaveSettings(ini); });
    b.Bool(kVodoredEdu, "AlwaysAllowVodoredEduReports", AlwaysAllowVodoredEduReports, false);
    b.Enum(kVodoredEdu, "VodoredEduName", VodoredEduName, TVodoredEduName::pmnPMax, 2, TVodoredEduName::pmnPMax);
    b.Enum(kVodoredEdu, "SideFundName", ReserveFundName, TPMaxReserveFundName::pmrfnRerserve, 2, TPMaxReserveFundName::pmrfnRerserve);
}

void TVodoredEduConfig::LoadSettings(core::MemIni& aINIFile)
{
    FBindings.Load(aINIFile);
    for (TQARNReportFont* f : fonts())
        f->LoadFromINIFile(aINIFile);
    ReportPMaxColor = aINIFile.ReadInteger(kReport, "ReportPMaxColor", kDefaultPMaxColor);
    ReportPensionColor = aINIFile.ReadInteger(kReport, "ReportPensionColor", kDefaultPensionColor);
    BottomOffsetHeader = aINIFile.ReadFloat(kReport, "BottomOffsetHeader", 0.1);
    BottomOffsetBody = aINIFile.ReadFloat(kReport, "BottomOffsetBody", 0.25);
    UseCustomDisclaimer = aINIFile.ReadBool(kDisclaimer, "UseCustomDisclaimer", false);
    auto unescaped = [&](const char* key, const QString& def) {
        if (!aINIFile.ValueExists(kDisclaimer, key))
            return def;
        try {
            return core::URLDecodeText(aINIFile.ReadString(kDisclaimer, key, QString()));
        } catch (const std::exception&) {
            return aINIFile.ReadString(kDisclaimer, key, QString());
        }
    };
    CustomDisclaimerHeader = unescaped("CustomDisclaimerHeader", QStringLiteral("Disclaimer"));
    CustomDisclaimer = unescaped("CustomDisclaimer", DefaultDisclaimer());
}

void TVodoredEduConfig::SaveSettings(core::MemIni& aINIFile)
{
    FBindings.Save(aINIFile);
    aINIFile.EraseSection(kReport);
    for (TQARNReportFont* f : fonts())
        f->SaveToINIFile(aINIFile);
    if (ReportPMaxColor != kDefaultPMaxColor)
        aINIFile.WriteInteger(kReport, "ReportPMaxColor", ReportPMaxColor);
    if (ReportPensionColor != kDefaultPensionColor)
        aINIFile.WriteInteger(kReport, "ReportPensionColor", ReportPensionColor);
    if (std::fabs(BottomOffsetHeader - 0.1) > 0.0001)
        aINIFile.WriteFloat(kReport, "BottomOffsetHeader", BottomOffsetHeader);
    if (std::fabs(BottomOffsetBody - 0.25) > 0.0001)
        aINIFile.WriteFloat(kReport, "BottomOffsetBody", BottomOffsetBody);
    aINIFile.EraseSection(kDisclaimer);
    if (UseCustomDisclaimer)
        aINIFile.WriteBool(kDisclaimer, "UseCustomDisclaimer", true);
    if (CustomDisclaimerHeader.compare(QLatin1String("Disclaimer"), Qt::CaseInsensitive) != 0)
        aINIFile.WriteString(kDisclaimer, "CustomDisclaimerHeader", core::URLEncodeText(CustomDisclaimerHeader));
    if (CustomDisclaimer.compare(DefaultDisclaimer(), Qt::CaseInsensitive) != 0)
        aINIFile.WriteString(kDisclaimer, "CustomDisclaimer", core::URLEncodeText(CustomDisclaimer));
}

QString TVodoredEduConfig::LongName() const
{
    return VodoredEduName == TVodoredEduName::pmnPMax ? QStringLiteral("Pension Maximization")
                                                      : QStringLiteral("Retirement Income Maximization");
}

QString TVodoredEduConfig::ShortName() const
{
    return VodoredEduName == TVodoredEduName::pmnPMax ? QStringLiteral("Pension Max") : QStringLiteral("Retire Income Max");
}

QString TVodoredEduConfig::ReserveName() const
{
    return ReserveFundName == TPMaxReserveFundName::pmrfnRerserve ? QStringLiteral("Reserve") : QStringLiteral("Side");
}

} // namespace qarn::settings
