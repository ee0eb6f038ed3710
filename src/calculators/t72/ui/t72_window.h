// The "72(t)" working window: the client's date of birth, the IRS rate and either an account
// value or a required income, the three approved methods' results at once, and the result pages.
#pragma once

#include "calculators/t72/seventy2t_calc.h"
#include "clients/ui/calculate_form.h"
#include "reports/print/report_data_provider.h"

#include <memory>
#include <vector>

class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace qarn::clients {
class TdmMaster;
}

namespace qarn::calculators::t72 {

struct T72RateChoice;

class Tdm72t;
class Tframe72TBaseCalc;
class T72tSetup;
class I72tRateService;

class TfrmChild72t : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 1000;
    TfrmChild72t(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmChild72t() override;

    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    bool DataChanged() const override;
    QString DefaultSetup() const override { return QStringLiteral("72(t)"); }
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& capture) override;
    void SkinChanged() override;

    QString ReportType() const override { return QStringLiteral("72T"); }
    QString CoverTitle() const override { return QStringLiteral("72(t) Report"); }
    void GetReportInfo(reports::TQARNCalculatorReports& reports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                             const QStringList& properties) override;
    QString DefaultReportIds() override { return QStringLiteral("1152"); }
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override;
    void GetReportGraphics(core::TQARNReportGraphics& graphics) override;
    std::vector<report::DataPipeline*> ReportPipelines() override;

    // Refreshes the results and the pages now (the display timer does it after an edit).
    void RefreshResults();
    // "Get Current Rate": the table's rate, downloading once when it is missing.
    void RequestCurrentRate();
    // Where the rate download goes (the program's remote service unless set).
    void SetRateService(I72tRateService* aService) { FRateService = aService; }

    TSeventy2Calc& Calculation() { return FSeventy2Calc; }
    Tdm72t& DataModule() const { return *Fdm72t; }
    QTabWidget* Pages() const { return pc72t_; }
    const std::vector<Tframe72TBaseCalc*>& CalcPages() const { return F72tCalcPages; }
    QDoubleSpinBox* ActValueEditor() const { return dbcurActValue_; }
    QDoubleSpinBox* DistributionEditor() const { return dbcurDistribution_; }
    QDoubleSpinBox* IncomeEditor() const { return dbcurIncomeRequired_; }
    QDoubleSpinBox* RateEditor() const { return dbcur72tInterestRate_; }
    QRadioButton* BalanceMethod() const { return rbBalance_; }
    QString ResultText(int aIndex) const; // 0 factor, 1 life expectancy, 2 header, 3-5 the results
    // The line under the rate that explains the last "Get Current Rate" (empty when hidden).
    QString RateNoteText() const;

private:
    void buildLayout();
    void loadEditors();
    // The "not found" message with how to load a rate file; true when the adviser takes the 5 %
    // floor it offers (with the floor option on).
    bool askForFloorRate(const T72RateChoice& aNotFound);
    void editorLeft(QDoubleSpinBox* editor);
    void methodClicked();

    clients::TdmMaster& master_;
    T72tSetup& F72Setup;
    TSeventy2Calc FSeventy2Calc;
    std::unique_ptr<Tdm72t> Fdm72t;
    std::vector<Tframe72TBaseCalc*> F72tCalcPages;
    std::unique_ptr<I72tRateService> FOwnService;
    I72tRateService* FRateService = nullptr;
    int FLoading = 0;
    QTimer* FDisplayTimer = nullptr;

    QDateEdit* dbdteDOB_ = nullptr;
    QDoubleSpinBox* dbcur72tInterestRate_ = nullptr;
    QPushButton* btnGetRate_ = nullptr;
    QLabel* lli72tLink_ = nullptr;
    QLabel* lblRateNote_ = nullptr; // how the last "Get Current Rate" chose its rate, when not plainly
    QRadioButton* rbIncome_ = nullptr;
    QRadioButton* rbBalance_ = nullptr;
    QDoubleSpinBox* dbcurActValue_ = nullptr;
    QDoubleSpinBox* dbcurDistribution_ = nullptr;
    QDoubleSpinBox* dbcurIncomeRequired_ = nullptr;
    QWidget* actRow_ = nullptr;
    QWidget* distRow_ = nullptr;
    QWidget* incomeRow_ = nullptr;
    QLabel* results_[6] = {};
    QTabWidget* pc72t_ = nullptr;
};

clients::TCalculateFormClass Child72tClass();
// Adds the window to the program list and its setup page to the setup dialog (once).
void Register72tCalculator();

} // namespace qarn::calculators::t72
