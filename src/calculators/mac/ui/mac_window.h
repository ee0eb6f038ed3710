// The "Maximum Allowable Contribution" working window: the client's MAC inputs on four tabs,
// partly from the client's own row and partly from the client's MAC row, copied into the
// worksheet's inputs after every change; the result dialog and the MAC reports.
#pragma once

#include "calculators/mac/mea_input_class.h"
#include "calculators/mac/mea_window_model.h"
#include "calculators/mac/mea_worksheet.h"
#include "clients/ui/calculate_form.h"
#include "engine/employment_history.h"
#include "reports/print/report_data_provider.h"

#include <map>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace qarn::clients {
class TdmMaster;
class TPlanPickCombo;
} // namespace qarn::clients

namespace qarn::calculators::mac {

class TMEAClientPlan;
class TMEAInfoRow;
class TMEAReportData;
class TfrmMEACalculate;

enum class TMEADataError { mdeNone, mdeGrossIncome, mdeDOE };

class TfrmChildMEA : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 1067;
    TfrmChildMEA(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmChildMEA() override;

    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    bool DataChanged() const override;
    bool AllowMinimizeHeader() const override { return false; }
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& capture) override;
    QString GetReportCaption() const override { return QStringLiteral("Maximum Allowable Contribution"); }

    QString ReportType() const override { return QStringLiteral("2002MAC"); }
    QString CoverTitle() const override { return QStringLiteral("Maximum Allowable Contribution Report"); }
    void GetReportInfo(reports::TQARNCalculatorReports& reports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                             const QStringList& properties) override;
    QString DefaultReportIds() override { return QStringLiteral("1189, 1190, 1411"); }
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override;
    void GetReportGraphics(core::TQARNReportGraphics&) override {}
    std::vector<report::DataPipeline*> ReportPipelines() override;

    // Copies the editors and rows into the inputs; false when an input is wrong.
    bool AssignInputs(bool aShowErrors);
    void UpdateDisplay();
    // "Calculate MAC": checks the data, calculates and shows the result dialog.
    void ShowCalculations();
    void CheckDOERange();
    // The years-of-service dialog over the client's stored employment history; OK keeps the
    // date of employment and stores the periods as employment and plan-participation history.
    void EditYearsOfService();
    void EditUnused457Contributions();
    // The client's stored employment periods as the window last read them.
    const engine::TEmploymentHistory& StoredHistory() const { return FStoredHistory; }
    QToolButton* YearsOfServiceButton() const { return btnYOS_; }
    // A report name with "%MACYear%" in place of the calculation year ("MEAReportType" of the
    // window: the plan's kind of report).
    QString MEAReportType() const;

    TMEAInputClass& Inputs() { return FMEAInput; }
    TdmMEA& Calculation() { return FdmMEA; }
    TMEAInfoRow& Row() const { return *FRow; }
    TMEAReportData& ReportData() const { return *FReport; }
    TMEADataError DataError() const { return FDataError; }
    TfrmMEACalculate* ResultDialog() const { return FfrmMEACalc; }
    QTabWidget* Pages() const { return pages_; }
    QPushButton* CalculateButton() const { return btnCalcMEA_; }
    int CalcYear() const;
    void SetCalcYear(int aYear);

    // The editors by their stored field ("AnnualIncome", "DOB" and "DOE" for the client row).
    QWidget* Editor(const QString& aField) const;
    // Types a value into a number editor and leaves it.
    void TypeValue(const QString& aField, double aValue);
    QCheckBox* Check(const QString& aField) const;
    QRadioButton* PartTime() const { return rbPartTime_; }
    QRadioButton* FringeYes() const { return rbFringeYes_; }
    QRadioButton* MatchedYes(bool a457) const { return a457 ? rb457MatchYes_ : rb403bMatchYes_; }
    QRadioButton* MatchedNo(bool a457) const { return a457 ? rb457MatchNo_ : rb403bMatchNo_; }
    QComboBox* PlanTypes() const { return cbCalcType_; }
    QString DerivedText(int aIndex) const; // 0 age, 1 years until retirement, 2 retirement year, 3 double-up years
    // The note shown under the year when its limits come from an earlier year (empty when hidden).
    QString LimitsNoteText() const;
    QString ContributionsText() const;
    QString ERCaption(bool a457, int aEditor) const;
    QWidget* Item(const QString& aName) const; // the layout items the display shows and hides

private:
    void buildLayout();
    QWidget* buildClientPage();
    QWidget* buildRetirementPage();
    QWidget* buildLimitPage();
    QWidget* buildContributionsPage();
    QDoubleSpinBox* moneyEditor(const char* aField, double aMax, int aDecimals = 2);
    QCheckBox* checkEditor(const char* aField, const QString& aCaption);
    void loadEditors();
    void editorLeft(QDoubleSpinBox* aEditor);
    void clientEditorLeft();
    void configureERGroup(bool a457);
    void matchedClicked(bool a457, bool aYes);
    void setEditorValue(QDoubleSpinBox* aEditor, double aValue);
    TMEAClientValues clientValues() const;
    void refreshPlan();
    void showItem(QWidget* aEditor);
    void reloadStoredHistory();
    void doeEditorLeft();
    // The editors' date range for the date of employment: the 15th birthday to the earlier of
    // the 90th birthday and a year from today.
    std::pair<QDate, QDate> doeRange() const;
    QString fieldOf(QDoubleSpinBox* aEditor) const;

    clients::TdmMaster& master_;
    int FLoading = 0;
    bool FUpdatingDisplay = false;
    TMEAInputClass FMEAInput;
    TdmMEA FdmMEA;
    std::unique_ptr<TMEAInfoRow> FRow;
    std::unique_ptr<TMEAReportData> FReport;
    std::unique_ptr<TMEAClientPlan> FPlan;
    engine::TEmploymentHistory FStoredHistory;
    TfrmMEACalculate* FfrmMEACalc = nullptr;
    TMEADataError FDataError = TMEADataError::mdeNone;

    std::map<QString, QDoubleSpinBox*> numbers_;
    std::map<QString, QCheckBox*> checks_;
    std::map<QString, QWidget*> items_;
    QTabWidget* pages_ = nullptr;
    QPushButton* btnCalcMEA_ = nullptr;
    QDateEdit* dteDOB_ = nullptr;
    QSpinBox* spnRetireAge_ = nullptr;
    QSpinBox* spnYear_ = nullptr;
    QDoubleSpinBox* curGrossIncome_ = nullptr;
    QLabel* derived_[4] = {};
    QComboBox* cbCalcType_ = nullptr;
    QLabel* lblDoubleUpRule_ = nullptr;
    QLabel* lblLimitsNote_ = nullptr; // which year's limits stand in for a later year
    clients::TPlanPickCombo* plan_ = nullptr;
    QRadioButton* rbFullTime_ = nullptr;
    QRadioButton* rbPartTime_ = nullptr;
    QDateEdit* dteDOE_ = nullptr;
    QToolButton* btnYOS_ = nullptr;
    QLabel* lblYOSCaption_ = nullptr;
    QLabel* lblYOSText_ = nullptr;
    QLabel* lblContributions_ = nullptr;
    QRadioButton* rbFringeNo_ = nullptr;
    QRadioButton* rbFringeYes_ = nullptr;
    QLabel* lblPriorContribs_ = nullptr;
    QLabel* lblCurrentQuestion_ = nullptr;
    QLabel* lblERText_ = nullptr;
    QRadioButton* rb403bMatchNo_ = nullptr;
    QRadioButton* rb403bMatchYes_ = nullptr;
    QRadioButton* rb457MatchNo_ = nullptr;
    QRadioButton* rb457MatchYes_ = nullptr;
    QLabel* erCaptions_[2][2] = {};
};

clients::TCalculateFormClass ChildMEAClass();
// Adds the window to the program list and its setup page to the setup dialog (once).
void RegisterMEACalculator();

} // namespace qarn::calculators::mac
