// The "Corvane Social Security" working window: the page host with one tab per registered page
// (client, spouse, "Select Scenarios", "Scenario Compare", "Disclosure"), the background claiming
// engine, saving 100 ms after the last change, and the reports.
#pragma once

#include "clients/ui/calculate_form.h"
#include "reports/print/report_data_provider.h"
#include "socialsecurity/ss_data_store.h"
#include "socialsecurity/ss_report_data.h"
#include "socialsecurity/ui/ss_page_base.h"

#include <memory>

class QPlainTextEdit;
class QTabWidget;
class QTimer;

namespace qarn::socialsecurity {

class TfrmSSDisclosure : public TfrmBaseSS {
    Q_OBJECT
public:
    QARN_SS_PAGE(TfrmSSDisclosure)
    TfrmSSDisclosure(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs);
    QPlainTextEdit* Memo() const { return memDisclosure_; }

private:
    QPlainTextEdit* memDisclosure_;
};

class TfrmSocialSecurityCalc : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmSocialSecurityCalc(QWidget* owner);
    ~TfrmSocialSecurityCalc() override;

    void LoadClient();
    void SaveClient();
    void SetupDataChanged();
    void SkinChanged();
    bool PreparePrint();
    void BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo);
    void AfterPrint();
    bool HasCapture() const;
    void GetCapture(clients::TCaptureList& aCapture);
    bool HasDataChanged() const;
    // A store refused earlier is written now by the adviser's save, or declined.
    void StoreKept() { FStoreRefused = false; }
    void CancelDataChanges();
    // True while a tab other than the first is active.
    bool AllowPrinting() const;
    void RefreshCalcs();

    std::function<void()> OnPrintStatusChanged;
    std::function<void()> OnViewChange;
    // Runs the store of the inputs (100 ms after the last change) as the window's save of the
    // client; false: refused, and told.
    std::function<bool(const std::function<void()>& aWrites)> OnStore;

    TSocialSecurityData* Data() const { return FData; }
    TSSCalcsAsync& Calcs() const { return *FCalcs; }
    const TBaseSSForms& Pages() const { return FCalcPages; }
    QTabWidget* PageControl() const { return pgctrlPages_; }
    TdmSSReporting* Reporting() const { return FdmSSReporting.get(); }
    TfrmBaseSS* LastCalcPage() const { return FframeLastCalcPage; }
    int SaveCount() const { return saves_; }
    // Makes a tab the active one as a click on it does.
    void SelectPage(int aIndex);

private:
    void ReportRetainedScenarios(const std::vector<TSSRetainedScenario>& aRetained);
    void CreatePages();
    void UpdatePages(bool aAllowFlagCalcChanged);
    void ActivateCurrentPage();
    void PageDataChanged();
    void SavedScenariosChanged();
    void pgctrlPagesChange();
    QByteArray DrawPicture(const QString& aImageName, int aIndex, const std::vector<TSSScenario*>& aList);

    TSocialSecurityData* FData = nullptr;
    std::unique_ptr<TSocialSecurityData> FOwnData; // without a data store (no database)
    std::unique_ptr<TSSCalcsAsync> FCalcs;
    std::unique_ptr<TdmSSReporting> FdmSSReporting;
    TBaseSSForms FCalcPages;
    TfrmBaseSS* FframeLastCalcPage = nullptr;
    bool FLastAllowPrinting = false;
    bool FStoreRefused = false;
    QTabWidget* pgctrlPages_ = nullptr;
    QTimer* tmrSaveData_ = nullptr;
    int saves_ = 0;
};

class TfrmEstSocialSecurity : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    explicit TfrmEstSocialSecurity(QWidget* owner = nullptr);
    ~TfrmEstSocialSecurity() override;

    QString ReportType() const override { return QStringLiteral("SocialSecurity"); }
    QString CoverTitle() const override { return QStringLiteral("Corvane Social Security Report"); }
    QString GetReportCaption() const override { return QStringLiteral("Corvane Social Security"); }
    QString DefaultSetup() const override { return QStringLiteral("Social Security Timing"); }
    QString DefaultReportIds() override { return QStringLiteral("1386, 1387, 1392, 1389, 1388, 1400, 1401, 1391, 1394"); }
    void GetReportInfo(reports::TQARNCalculatorReports& aReports) override;
    core::TQARNReportEnabled GetEnableReport(const QString&, const QString&, QString&, const QStringList&) override
    {
        return core::TQARNReportEnabled::treTrue;
    }
    bool PrintAvailable() const override;
    bool PreparePrint() override;
    QString PrintUnavailableText() const override;
    void BeforePrint(QObject* sender, core::TPrintSetStatus setStatus, core::TPrintGetCancel getCancelled,
                     core::TQARNReportInfoProc getReportInfo) override;
    void AfterPrint(QObject* sender) override;
    void GetReportGraphics(core::TQARNReportGraphics&) override {}
    void RequestPrint(QObject*) override {}
    std::vector<report::DataPipeline*> ReportPipelines() override;

    bool DataChanged() const override { return FfrmCalcs->HasDataChanged(); }
    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    void ClearDataChangeFlag() override;
    void CancelDataChanges() override;
    void SetupDataChanged(const core::TSetupChangedDataSet& changed) override;
    void SkinChanged() override;
    bool HasCapture() const override { return FfrmCalcs->HasCapture(); }
    void GetCapture(clients::TCaptureList& aCapture) override { FfrmCalcs->GetCapture(aCapture); }

    TfrmSocialSecurityCalc& Host() const { return *FfrmCalcs; }

private:
    TfrmSocialSecurityCalc* FfrmCalcs;
};

clients::TCalculateFormClass EstSocialSecurityClass();
// Adds the window to the program list, its pages to the page registry and its setup page.
void RegisterSocialSecurityWindow();

} // namespace qarn::socialsecurity
