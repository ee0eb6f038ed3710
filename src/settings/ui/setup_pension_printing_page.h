// The setup page "Gap Analysis:Printing": the caption of the gap reports, the order and vertical
// layout of the client data and calculation overview, and which charts share a page.
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qarn::settings {

class TPensionConfig;

class TfrmSetupPensionPrinting : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupPensionPrinting)
    static constexpr int kHelpContext = 1151;
    static QString ClassCalculatorName() { return QStringLiteral("Gap Analysis:Printing"); }
    explicit TfrmSetupPensionPrinting(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    QComboBox* ReportCaption() const { return icbReportCaption; }
    QComboBox* ReportOrder() const { return icbReportOrder; }
    QComboBox* ReportVertLayout() const { return icbReportVertLayout; }
    QCheckBox* PrintDataAndCalcsOnSeparatePages() const { return lcbPrintDataAndCalcsOnSeparatePages; }
    QCheckBox* AllowSavingsSolutionOneChartReport() const { return lcbAllowSavingsSolutionOnceChartReport; }
    QRadioButton* ChartsOnOnePage() const { return lrbRetireYearChartsOnePage; }
    QRadioButton* ChartsOnSeparatePages() const { return lrbRetireYearChartsSeparatePages; }

private:
    TPensionConfig& FPensionConfig;
    QComboBox* icbReportCaption = nullptr;
    QComboBox* icbReportOrder = nullptr;
    QComboBox* icbReportVertLayout = nullptr;
    QCheckBox* lcbPrintDataAndCalcsOnSeparatePages = nullptr;
    QCheckBox* lcbAllowSavingsSolutionOnceChartReport = nullptr;
    QRadioButton* lrbRetireYearChartsOnePage = nullptr;
    QRadioButton* lrbRetireYearChartsSeparatePages = nullptr;
};

} // namespace qarn::settings
