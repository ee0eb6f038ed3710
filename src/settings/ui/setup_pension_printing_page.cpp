#include "settings/ui/setup_pension_printing_page.h"

#include "settings/pension_config.h"
#include "settings/ui/setup_page_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qarn::settings {

TfrmSetupPensionPrinting::TfrmSetupPensionPrinting(QWidget* owner)
    : TfrmSetupBase(owner), FPensionConfig(RegisteredSettings<TPensionConfig>(QStringLiteral("PENSION_CONFIG")))
{
    setObjectName(QStringLiteral("frmSetupPensionPrinting"));
    SetHelpContext(kHelpContext);
    auto* layout = new QVBoxLayout(this);

    auto* printing = new QGroupBox(QStringLiteral("Printing"));
    auto* form = new QFormLayout(printing);
    icbReportCaption = CaptionCombo(CaptionList(TPensionReportCaptionTexts));
    icbReportOrder = CaptionCombo(CaptionList(TPensionMainReportOrderTexts));
    icbReportVertLayout = CaptionCombo(CaptionList(TGapReportVertLayoutTexts));
    form->addRow(QStringLiteral("Caption on Reports"), icbReportCaption);
    form->addRow(QStringLiteral("Order for \"Client Data && Calculation Overview\" Report"), icbReportOrder);
    form->addRow(QStringLiteral("\"Client Data && Calculation Overview\" Report Vertical Layout"), icbReportVertLayout);
    lcbPrintDataAndCalcsOnSeparatePages = new QCheckBox(QStringLiteral("Print Calculations and Data on Separate Pages"));
    form->addRow(lcbPrintDataAndCalcsOnSeparatePages);
    lcbAllowSavingsSolutionOnceChartReport = new QCheckBox(QStringLiteral("Include \"Retirement Solutions - One Chart\" Report"));
    form->addRow(lcbAllowSavingsSolutionOnceChartReport);
    layout->addWidget(printing);

    auto* charts = new QGroupBox(QStringLiteral("Retirement Years Chart Report"));
    auto* cl = new QVBoxLayout(charts);
    lrbRetireYearChartsOnePage = new QRadioButton(QStringLiteral("Show Income and Balance Charts on One Page"));
    lrbRetireYearChartsSeparatePages = new QRadioButton(QStringLiteral("Show Income and Balance Charts on Separate Pages"));
    auto* group = new QButtonGroup(this);
    group->addButton(lrbRetireYearChartsOnePage);
    group->addButton(lrbRetireYearChartsSeparatePages);
    cl->addWidget(lrbRetireYearChartsOnePage);
    cl->addWidget(lrbRetireYearChartsSeparatePages);
    layout->addWidget(charts);
    layout->addStretch(1);
}

void TfrmSetupPensionPrinting::LoadSettings()
{
    SelectComboValue(icbReportCaption, static_cast<int>(FPensionConfig.ReportCaption));
    SelectComboValue(icbReportOrder, static_cast<int>(FPensionConfig.MainReportOrder));
    SelectComboValue(icbReportVertLayout, static_cast<int>(FPensionConfig.ReportVerticalLayout));
    lcbPrintDataAndCalcsOnSeparatePages->setChecked(FPensionConfig.PrintDataAndCalcsOnSeparatePages);
    lcbAllowSavingsSolutionOnceChartReport->setChecked(FPensionConfig.AllowSavingsSolutionsOneChartReport);
    lrbRetireYearChartsSeparatePages->setChecked(FPensionConfig.RetireYearsChartsFullPage);
    lrbRetireYearChartsOnePage->setChecked(!FPensionConfig.RetireYearsChartsFullPage);
}

void TfrmSetupPensionPrinting::SaveSettings()
{
    FPensionConfig.ReportCaption = static_cast<TPensionReportCaption>(ComboValue(icbReportCaption));
    FPensionConfig.MainReportOrder = static_cast<TPensionMainReportOrder>(ComboValue(icbReportOrder));
    FPensionConfig.ReportVerticalLayout = static_cast<TGapReportVertLayout>(ComboValue(icbReportVertLayout));
    FPensionConfig.PrintDataAndCalcsOnSeparatePages = lcbPrintDataAndCalcsOnSeparatePages->isChecked();
    FPensionConfig.AllowSavingsSolutionsOneChartReport = lcbAllowSavingsSolutionOnceChartReport->isChecked();
    FPensionConfig.RetireYearsChartsFullPage = lrbRetireYearChartsSeparatePages->isChecked();
}

} // namespace qarn::settings
