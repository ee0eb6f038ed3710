// The "Paycheck" working window: the active client's (or spouse's) Current paycheck on the left,
// its comparison with two proposals on the right (or the list of what the inputs lack), the
// floating charts, the configuration menu, and the paycheck comparison reports.
#pragma once

#include "clients/ui/calculate_form.h"
#include "paycheck/pay_calc_data.h"
#include "paycheck/paycheck_print.h"
#include "reports/print/report_data_provider.h"

#include <memory>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace qarn::paycheck::ui {

class TframePaycheckData;
class TframePayCalcs;
class TfrmPaycheckCharts;
class TfrmPaycheckProjections;
class Tfrm1040Analysis;
class TPayPrintConfig;

// Which of the paycheck editors and the 1040 analysis was shown last (the projections view does
// not count): it decides which comparison reports apply.
enum class TLastShowingPaycheckEditor { lspeMain, lspe1040 };

class TfrmPayCalc : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    TfrmPayCalc(clients::TdmMaster& aMaster, QWidget* aOwner = nullptr, std::unique_ptr<TdmPayCalc> aPayCalc = nullptr);
    ~TfrmPayCalc() override;

    void LoadClient(bool& aContinue) override;
    void BeforeSave() override;
    bool DataChanged() const override { return FDataChanged; }
    void ClearDataChangeFlag() override { FDataChanged = false; }
    int ActiveEmployerFileID() const override;
    void EmployerFileChanged(int aEmployerID) override;
    void CustomPlansChanged() override;
    void SetupDataChanged(const core::TSetupChangedDataSet& aChanged) override;
    bool HasCapture() const override { return true; }
    QString DefaultSetup() const override;
    QColor ContextColor() const override { return QColor(255, 128, 0); }
    void GetCapture(clients::TCaptureList& aCapture) override;
    void SkinChanged() override;

    QString ReportType() const override { return QStringLiteral("PAYCHECK"); }
    QString CoverTitle() const override { return QStringLiteral("Paycheck Analysis Report"); }
    QString GetReportCaption() const override { return QStringLiteral("Paycheck Analysis"); }
    QString DefaultReportIds() override { return QStringLiteral("1335, 1341, 1359, 1358"); }
    void GetReportInfo(reports::TQARNCalculatorReports& aReports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& aReportType, const QString& aCategory, QString& aReportName,
                                             const QStringList& aProperties) override;
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override;
    void GetReportGraphics(core::TQARNReportGraphics& aGraphics) override;
    std::vector<report::DataPipeline*> ReportPipelines() override;
    // The illustrations the window's last editor does not show: they stay out of print.
    std::vector<TPaycheckIllustrationType> UnshownScenarios() const;
    bool HasPrintConfig() const override { return true; }
    void ConfigPrintOptions(QGroupBox* aGroup) override;

    TClientSpouse ActivePerson() const;
    void SetActivePerson(TClientSpouse aCS);
    TPaycheckIllustrationType ActiveScenario() const;
    // The views of the window (one radio group): the paycheck editors, the 1040 analysis and the
    // account projections.
    void ShowPaycheckEditors();
    void Show1040Analysis();
    void ShowProjections();
    bool ProjectionsShowing() const;
    bool Showing1040() const;
    Tfrm1040Analysis* Analysis1040() const { return Ffrm1040Analysis; }
    QAction* Analysis1040Action() const { return act1040Analysis_; }
    QAction* Fed1040InputAction() const { return atFed1040Input_; }
    QAction* Fed1040CalcsAction() const { return atFed1040Calcs_; }
    TPayPrintConfig* PrintConfig() const { return FPrintCfg; }
    TfrmPaycheckProjections* Projections() const { return FfrmProjections; }
    QAction* PaychecksAction() const { return actPaychecks_; }
    QAction* ProjectionAction() const { return actProjection_; }
    QActionGroup* ViewGroup() const { return FViewGroup; }
    TLastShowingPaycheckEditor LastShowingPaycheckEditor() const { return FLastShowingPaycheckEditor; }
    void AddSpousePaycheck();
    // Asks first; answers whether the paycheck was deleted.
    bool DeleteSpousePaycheck();
    void ValidateData();
    void UpdateActionStates(bool a);
    void ShowCharts(bool aShow);
    void RefreshCharts(bool aPrinting);

    TdmPayCalc& PayCalc() const { return *FdmPayCalc; }
    TframePaycheckData* InputFrame() const { return FframeData; }
    TframePayCalcs* ComparisonFrame() const { return FframeCalcs; }
    TfrmPaycheckCharts* Charts() const { return FfrmPayCharts; }
    TdmPayPrint* PrintData() const { return FdmPayPrint.get(); }
    QWidget* ErrorPanel() const { return FErrorPanel; }
    QLabel* ErrorText() const { return FErrorText; }
    // Shown on the error panel while no employer file exists: opens the employer editor.
    QToolButton* CreateEmployerButton() const { return FCreateEmployer; }
    QWidget* DataPanel() const { return FDataPanel; }
    // The input panel takes the input frame's width (later, while the frame is being updated).
    void FitDataPanel();
    QAction* ViewChartsAction() const { return actViewCharts_; }
    QAction* ContribSolverAction() const { return actContribSolver_; }
    QToolButton* ClientButton() const { return FClientButton; }
    QToolButton* SpouseButton() const { return FSpouseButton; }
    QToolButton* AddSpouseButton() const { return FAddSpouseButton; }
    QMenu* ConfigMenu();
    void SetStateTableMethod(TStateMethod aMethod, int aTableID);
    void SetEmployerFundType(bool aSecondary, int aFundID);
    void SetEmployerPromptVisible(int aFieldID, bool aVisible);
    void ConvertToNewW4();
    void NetTaxableSolver();
    QAction* ConvertW4Action() const { return actConvertW4_; }
    QAction* NetTaxableSolverAction() const { return actNetTaxableSolver_; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void inputDataChanged();
    QString statePromptSection() const;
    void showStoredProposals();
    void loadStateCustomPrompts();
    void saveStateCustomPrompts();
    void updatePersonButtons();
    void employerSettingsChanged();
    // Hides the input panel and the comparison for another view, and shows that view.
    void showView(QWidget* aView);
    void buildConfigMenu();
    void fillConfigMenu();
    TEmployer* activeEmployer() const;
    void saveEmployerFile(TEmployer& aEmployer, bool aHiddenFieldsOnly);
    QByteArray drawPicture(const QString& aName);
    void build1040Actions(QToolBar* aBar);

    clients::TdmMaster& FMaster;
    std::unique_ptr<TdmPayCalc> FdmPayCalc;
    std::unique_ptr<TdmPayPrint> FdmPayPrint;
    TframePaycheckData* FframeData = nullptr;
    TframePayCalcs* FframeCalcs = nullptr;
    TfrmPaycheckCharts* FfrmPayCharts = nullptr;
    TfrmPaycheckProjections* FfrmProjections = nullptr;
    QStackedWidget* FViews = nullptr;
    QWidget* FEditorsView = nullptr;
    QStackedWidget* FRight = nullptr;
    QWidget* FErrorPanel = nullptr;
    QLabel* FErrorText = nullptr;
    QToolButton* FCreateEmployer = nullptr;
    QWidget* FDataPanel = nullptr;
    QToolButton* FClientButton = nullptr;
    QToolButton* FSpouseButton = nullptr;
    QToolButton* FAddSpouseButton = nullptr;
    QToolButton* FConfigButton = nullptr;
    QMenu* FConfigMenu = nullptr;
    QAction* actViewCharts_ = nullptr;
    QAction* actContribSolver_ = nullptr;
    QAction* actConvertW4_ = nullptr;
    QAction* actNetTaxableSolver_ = nullptr;
    QAction* actPaychecks_ = nullptr;
    QAction* actProjection_ = nullptr;
    QAction* act1040Analysis_ = nullptr;
    QAction* atFed1040Input_ = nullptr;
    QAction* atFed1040Calcs_ = nullptr;
    Tfrm1040Analysis* Ffrm1040Analysis = nullptr;
    TPayPrintConfig* FPrintCfg = nullptr;
    QActionGroup* FViewGroup = nullptr;
    TLastShowingPaycheckEditor FLastShowingPaycheckEditor = TLastShowingPaycheckEditor::lspeMain;
    bool FLoading = false;
    bool FDataChanged = false;
};

// The visible state tax tables a menu offers, sorted by name, with their table IDs.
QList<QPair<QString, int>> StateTableChoices();

clients::TCalculateFormClass PaycheckClass();
void RegisterPaycheckWindow();

} // namespace qarn::paycheck::ui
