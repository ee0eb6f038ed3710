// The "Interest Calculator" working window: an accumulation, distribution, loan or
// accumulation followed by distribution, with one value solved from the others, its year grid
// and chart, and the hypothetical-return illustration beside it.
#pragma once

#include "calculators/interest/int_calc_class.h"
#include "calculators/interest/interest_run.h"
#include "clients/ui/calculate_form.h"
#include "core/variant.h"
#include "reports/print/report_data_provider.h"

#include <memory>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;
QT_BEGIN_NAMESPACE
class QChart;
class QLineSeries;
QT_END_NAMESPACE

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::report {
class JitPipeline;
}
namespace qarn::settings {
class TIntCalcSetup;
}
namespace qarn::calculators::hypothetical_return {
class TframeHypotheticalReturn;
}

namespace qarn::calculators::interest {

class TdmInterestCalc;

class TfrmChildInterest : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 1057;
    explicit TfrmChildInterest(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmChildInterest() override;

    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    bool DataChanged() const override;
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& capture) override;

    QString ReportType() const override;
    QString CoverTitle() const override;
    QString GetReportCaption() const override { return QStringLiteral("Interest Calculator"); }
    QString DefaultReportIds() override { return QStringLiteral("1166,1167,1169,1172,1402,1403"); }
    bool PrintAvailable() const override;
    void GetReportInfo(reports::TQARNCalculatorReports& aReports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& aReportType, const QString& aCategory, QString& aReportName,
                                             const QStringList& aProperties) override;
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override;
    // "InterestCalcChart": the chart with the printing colours.
    void GetReportGraphics(core::TQARNReportGraphics& aGraphics) override;
    std::vector<report::DataPipeline*> ReportPipelines() override;

    TIntCalcClass& Calc1() { return FCalc1; }
    TIntCalcClass& DistCalc() { return FDistCalc; }
    TdmInterestCalc& DataModule() const { return *FdmIntCalc; }
    hypothetical_return::TframeHypotheticalReturn& HypotheticalReturn() const { return *FframeHypotheticalReturn; }
    QLabel* ResultLabel() const { return result_; }
    QLabel* DistResultLabel() const { return distResult_; }
    QLabel* ErrorHeading() const { return errorHeading_; }
    QTableWidget* Grid() const { return grid_; }
    QComboBox* CalcFieldCombo() const { return calcField_; }
    QChart* Chart() const { return chart_; }
    // Writes an input into the row and recalculates, as leaving its editor does.
    void SetInput(const char* aField, const core::Variant& aValue);
    void Refresh();

private:
    void buildLayout();
    void loadEditors();
    void editorChanged(QWidget* editor);
    void recalc();
    void updateLayout();
    void updateGrids();
    void updateChart();
    void setField(const char* name, const core::Variant& value);
    QByteArray drawPicture(const QString& aName);

    clients::TdmMaster& master_;
    settings::TIntCalcSetup& FSetupIntCalc;
    int FLoading = 0;
    TIntCalcClass FCalc1, FCalc2, FDistCalc;
    std::unique_ptr<TdmInterestCalc> FdmIntCalc;
    hypothetical_return::TframeHypotheticalReturn* FframeHypotheticalReturn = nullptr;
    std::unique_ptr<report::JitPipeline> FPictures;
    bool FErrorShown = false;

    QComboBox* type_ = nullptr;
    QComboBox* calcField_ = nullptr;
    QGroupBox* inputGroup_ = nullptr;
    QFormLayout* form_ = nullptr;
    QDoubleSpinBox* presentValue_ = nullptr;
    QDoubleSpinBox* rate_ = nullptr;
    QDoubleSpinBox* years_ = nullptr;
    QSpinBox* perYear_ = nullptr;
    QComboBox* depositType_ = nullptr;
    QDoubleSpinBox* amount_ = nullptr;
    QDoubleSpinBox* percentOfIncome_ = nullptr;
    QDoubleSpinBox* increase_ = nullptr;
    QComboBox* timing_ = nullptr;
    QDoubleSpinBox* taxRate_ = nullptr;
    QDoubleSpinBox* futureValue_ = nullptr;
    QGroupBox* distGroup_ = nullptr;
    QFormLayout* distForm_ = nullptr;
    QLabel* distStart_ = nullptr;
    QDoubleSpinBox* distRate_ = nullptr;
    QDoubleSpinBox* distYears_ = nullptr;
    QSpinBox* distPerYear_ = nullptr;
    QComboBox* distType_ = nullptr;
    QDoubleSpinBox* distAmount_ = nullptr;
    QDoubleSpinBox* distIncrease_ = nullptr;
    QComboBox* distTiming_ = nullptr;
    QDoubleSpinBox* distTaxRate_ = nullptr;
    QDoubleSpinBox* distFutureValue_ = nullptr;
    QComboBox* distCalcField_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* distResultCaption_ = nullptr;
    QLabel* distResult_ = nullptr;
    QWidget* errorPanel_ = nullptr;
    QLabel* errorHeading_ = nullptr;
    QLabel* errorText_ = nullptr;
    QTabWidget* results_ = nullptr;
    QToolButton* config_ = nullptr;
    QAction* includeTax_ = nullptr;
    QAction* display_[3] = {};
    QTableWidget* grid_ = nullptr;
    QTableWidget* distGrid_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* srsActBalance_ = nullptr;
    QLineSeries* srsAccumDep_ = nullptr;
    QLineSeries* srsDistValue_ = nullptr;
};

clients::TCalculateFormClass InterestCalculatorClass();
void RegisterInterestCalculator();

} // namespace qarn::calculators::interest
