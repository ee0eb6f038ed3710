// The "Debt Analyzer" working window: the client's qualified account, loan terms and consumer
// debts, and the comparison of paying the debts as they are against paying them off with loans
// from the account (overview, recommended actions and a chart).
#pragma once

#include "calculators/debt_minimizer/debt_minimizer.h"
#include "clients/ui/calculate_form.h"
#include "reports/print/report_data_provider.h"

#include <memory>

class QButtonGroup;
class QChartView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineSeries;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace qarn::clients {
class TdmMaster;
}

namespace qarn::calculators::debt_minimizer {

class TdmDebtMinimizer;
class TLoanMinimizerConfig;

class TfrmDebtMinimizer : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 45100;
    TfrmDebtMinimizer(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmDebtMinimizer() override;

    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    bool DataChanged() const override;
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& capture) override;
    void SkinChanged() override;

    QString ReportType() const override { return QStringLiteral("DebtMin"); }
    QString CoverTitle() const override { return QStringLiteral("Debt Analysis Report"); }
    bool PrintAvailable() const override;
    QString PrintUnavailableText() const override;
    void GetReportInfo(reports::TQARNCalculatorReports& reports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                             const QStringList& properties) override;
    QString DefaultReportIds() override { return QStringLiteral("1257"); }
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override;
    void GetReportGraphics(core::TQARNReportGraphics& graphics) override;
    std::vector<report::DataPipeline*> ReportPipelines() override;

    TDebtMinimizer& Minimizer() { return FDM; }
    TdmDebtMinimizer& DataModule() const { return *FdmDebtMinimizer; }
    QTabWidget* RootTabs() const { return rootTabs_; }
    QTableWidget* DebtGrid() const { return debtGrid_; }
    QTableWidget* ActionsGrid() const { return actionsGrid_; }
    QChartView* Chart() const { return chartView_; }
    // The editor of a LoanInfo column (tests type into it as a user would).
    QWidget* Editor(const QString& field) const;
    QString CaptionText(const QString& name) const;
    // Chart modes: 0 balances, 1 total debt, 2 both.
    void SetChartMode(int aMode);
    // Adds a debt row and writes the cells as a user would.
    void AddDebt(int aTypeID, double aBalance, double aPayment, double aAPR);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QWidget* buildDataPage();
    QWidget* buildCalcPage();
    void loadEditors();
    void fillDebtGrid();
    void debtCellChanged(int row, int column);
    void editorLeft(QWidget* editor);
    void updateAvailability();
    void setPlanCaptions();
    void accountTypeChanged();
    void rootTabChanged(int index);
    void showResults();
    void fillChart();
    void payPerYearLeft();

    clients::TdmMaster& master_;
    TLoanMinimizerConfig& FConfig;
    TDebtMinimizer FDM;
    std::unique_ptr<TdmDebtMinimizer> FdmDebtMinimizer;
    int FLoading = 0;
    int FSubscription = 0;
    int FPayPerYearOnEnter = 0;

    QTabWidget* rootTabs_ = nullptr;
    QTabWidget* calcTabs_ = nullptr;
    QWidget* calcPage_ = nullptr;
    std::map<QString, QWidget*> editors_;
    std::map<QString, QLabel*> captions_;
    QGroupBox* accountGroup_ = nullptr;
    QGroupBox* loanGroup_ = nullptr;
    QCheckBox* currentLoan_ = nullptr;
    QLabel* percentCaption_ = nullptr;
    QTableWidget* debtGrid_ = nullptr;
    QLabel* debtTotals_ = nullptr;
    QLabel* totalDebt_ = nullptr;
    QLabel* totalPayment_ = nullptr;
    QLabel* balanceLabel_ = nullptr;
    QLabel* proposedHeader_ = nullptr;
    QLabel* values_[2][4] = {};
    QTableWidget* actionsGrid_ = nullptr;
    QButtonGroup* chartModes_ = nullptr;
    QChartView* chartView_ = nullptr;
    QLineSeries* series_[4] = {};
};

clients::TCalculateFormClass DebtMinimizerClass();
// Adds the window to the program list and its setup page to the setup dialog (once).
void RegisterDebtMinimizer();

} // namespace qarn::calculators::debt_minimizer
