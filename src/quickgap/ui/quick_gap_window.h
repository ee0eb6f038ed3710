// The "Quick Gap" working window: the client's and spouse's retirement inputs on the left, the
// registered result pages as tabs on the right (created when first shown), or the numbered list
// of data-entry errors while the inputs cannot be calculated. Every input change copies the
// inputs into the projection, marks the pages dirty and recalculates the visible one.
#pragma once

#include "clients/ui/calculate_form.h"
#include "quickgap/ui/db_calc_base_frame.h"
#include "reports/print/report_data_provider.h"

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class QWidget;

namespace qarn::clients {
class TdmMaster;
}

namespace qarn::settings {
class TPensionAnalysisWindow;
class TPensionConfig;
} // namespace qarn::settings

namespace qarn::quickgap {

class TfrmCreatingCalcPages;
class TfrmSSUpdateValue;
class TQuickGapPrintConfig;

class TdmFedPenData;
class TdmDBCalcs;
class TframeOtherActs;
class TframeQGClientData;

class TfrmQuickGap : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    TfrmQuickGap(clients::TdmMaster& aMaster, QWidget* aOwner = nullptr);
    ~TfrmQuickGap() override;

    // --- client binding ---
    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    bool DataChanged() const override;
    void ClearDataChangeFlag() override;
    // Declined: the other accounts go back to what is stored (nothing of their edits was written).
    void CancelDataChanges() override;
    void SetupDataChanged(const core::TSetupChangedDataSet& aChanged) override;
    void CustomPlansChanged() override;
    void PensionPlanListChanged() override;
    void EmployerFileChanged(int aEmployerID) override;
    void ReloadPension() override;
    void SkinChanged() override;
    bool AllowPensionReload() const override;
    int PensionPlanID() const override;
    QColor ContextColor() const override { return QColor(0, 0, 0x80); }
    QString DefaultSetup() const override { return QStringLiteral("Gap Analysis:Calculator"); }
    QString GetReportCaption() const override;

    // --- printing ---
    QString ReportType() const override { return QStringLiteral("PENSION"); }
    QString CoverTitle() const override { return GetReportCaption(); }
    bool HasPrintConfig() const override { return true; }
    // The option-values chart is drawn for the person its report prints.
    bool HasLiveImages() const override { return true; }
    // The shipped templates a first print ticks: the data and the retirement years.
    QString DefaultReportIds() override { return QStringLiteral("1175, 1178"); }
    void GetReportInfo(reports::TQARNCalculatorReports& aReports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& aReportType, const QString& aCategory, QString& aReportName,
                                             const QStringList& aProperties) override;
    void RequestPrint(QObject*) override {}
    // Every page prepares its own print data, then the gap report's data is built.
    bool PreparePrint() override;
    std::vector<report::DataPipeline*> ReportPipelines() override;
    TdmDBCalcs& DBCalcs() const { return *FdmDBCalcs; }
    void ConfigPrintOptions(QGroupBox* aGroup) override;
    void AfterPrintPrepared() override;
    // Makes every result page that shows for anyone with aAction, with a progress window while
    // pages are missing; pages without a tab stay hidden.
    void CreateAllCalcPages(TPensionActionState aAction);
    TQuickGapPrintConfig* PrintCfg() const { return FPrintCfg.get(); }
    // Each progress text the page creation showed, for tests.
    std::function<void(const QString& aMsg)> OnCreatingCalcPage;
    void BeforePrint(QObject* sender, core::TPrintSetStatus setStatus, core::TPrintGetCancel getCancelled,
                     core::TQARNReportInfoProc getReportInfo) override;
    void AfterPrint(QObject* sender) override;
    void GetReportGraphics(core::TQARNReportGraphics& aGraphics) override;
    bool HasCapture() const override;
    void GetCapture(clients::TCaptureList& aCapture) override;

    // --- the calculation road ---
    // An input changed: copy the inputs into the projection and recalculate the visible page.
    void DataChanged(bool aRepaintOtherActs);
    void AssignFromEditors();
    void AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const QString& aActUniqueName);
    void UpdateControls();
    void UpdateCalcPages();
    TClientSpouse GetCSShowing() const;
    void ActivateCalcTab(int aIndex);
    TfrmDBCalcBaseFrame* CreateCalcPage(TfrmDBCalcBaseFrameClass aClass);
    void SetInputVisible(bool aVisible);

    // --- result tabs the adviser arranges ---
    // The tabs' pop-up menu: a button per offered page, and "Show/Hide Calculation Page".
    QMenu* CalcPagesMenu() const { return dxbpumCalcPages; }
    void ConfigCalcPagesMenu();
    // Tabs move while there are three or more; only the active optional page shows a close button.
    void UpdateCalcPageControl();
    int GetCalcTabIndex(TfrmDBCalcBaseFrameClass aClass) const;
    // Takes the page's tab away (the page is kept) and stops showing it in Quick Gap.
    void FreeCalcTab(TfrmDBCalcBaseFrameClass aClass, bool aFreeSheet);
    // Shows the page in a new tab right after the active one.
    void ShowCalcPage(TfrmDBCalcBaseFrameClass aClass);
    void CalcPageMenuClick(TfrmDBCalcBaseFrameClass aClass);

    engine::TRetireCalcs& RetireCalcs() const { return *FRetireCalcs; }
    TdmFedPenData& PensionData() const { return *FdmPensionData; }
    TframeQGClientData& DataEntry() const { return *FframeDataEntry; }
    TframeOtherActs& OtherActs() const { return *FframeOtherActs; }
    QTabWidget* MainTabs() const { return pgcMain; }
    // The other-accounts panel's refresh.
    void UpdateOtherActs();
    QTabWidget* CalcPages() const { return pgcCalcPages; }
    const TfrmDBCalcBaseFrames& Pages() const { return FCalcPages; }
    TfrmDBCalcBaseFrame* LastCalcPage() const { return FframeLastCalcPage; }
    // The numbered data-entry errors shown instead of the result tabs.
    QStringList ErrorMessages() const { return FErrorLines; }
    bool DataLoaded() const { return FDataLoaded; }

    // Shortly after the window opens, a Social Security benefit held from the former method is
    // offered for taking over. The question is asked through this (modal over the dimmed window
    // unless a test puts its own answer here); true for OK.
    std::function<bool(TfrmSSUpdateValue& aDialog)> AskSSUpdate;
    // Asks the question when a held value can be taken over; false when there was nothing to ask.
    bool CheckSocialSecurityValue();

private:
    void ConfigureCalcPages();
    int AddCalcPage(TfrmDBCalcBaseFrameClass aClass);
    void UpdateCalcPage(TfrmDBCalcBaseFrame* aPage);
    void InputPageChanged();
    void pgcCalcPagesChange();
    void pgcMainChange();
    TfrmDBCalcBaseFrameClass tabClass(int aIndex) const;
    TfrmDBCalcBaseFrame* tabPage(int aIndex) const;
    bool showsForAnyone(TfrmDBCalcBaseFrameClass aClass, TPensionActionState aAction) const;
    void calcTabMoved(int aFrom, int aTo);
    void settleCalcTabs();
    void syncCalcTabOrder();
    settings::TPensionAnalysisWindow& analysisEntry(TfrmDBCalcBaseFrameClass aClass);

    clients::TdmMaster& FMaster;
    std::unique_ptr<engine::TRetireCalcs> FRetireCalcs;
    std::unique_ptr<TdmFedPenData> FdmPensionData;
    std::unique_ptr<TdmDBCalcs> FdmDBCalcs;
    TframeQGClientData* FframeDataEntry = nullptr;
    TframeOtherActs* FframeOtherActs = nullptr;
    TfrmDBCalcBaseFrames FCalcPages;
    TfrmDBCalcBaseFrame* FframeLastCalcPage = nullptr;
    settings::TPensionConfig* FPensionConfig = nullptr;
    std::unique_ptr<TQuickGapPrintConfig> FPrintCfg;
    TfrmCreatingCalcPages* FfrmCreateCalcPages = nullptr;
    int FLoading = 0;
    int FConfiguringCalcPages = 0;
    bool FDataLoaded = false;
    bool FDataChanged = false;
    QStringList FErrorLines;

    QTabWidget* pgcMain = nullptr;
    QWidget* lctrlCalcHeader = nullptr;
    QVBoxLayout* lgDataErrorMsgs = nullptr;
    QTabWidget* pgcCalcPages = nullptr;
    QWidget* pnlInputs = nullptr;
    QWidget* btnShowHideInput = nullptr;
    QTimer* tmrCreateActiveCalcPage = nullptr;
    QMenu* dxbpumCalcPages = nullptr;
    int FMovingCalcTab = 0;
};

clients::TCalculateFormClass QuickGapClass();
// Adds the window to the program list and its result pages to the page registry.
void RegisterQuickGapWindow();

} // namespace qarn::quickgap
