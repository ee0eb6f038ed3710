// The print centre's hooks over a printable working window: the window's printable-form
// answers forwarded, so that the print road reaches every registered window the same way.
#pragma once

#include "clients/ui/calculate_form.h"
#include "reports/print/print_window.h"

#include <memory>

namespace qarn::core {
class TfrmQARNPrintable;
}

namespace qarn::reports {

class TPrintableFormHooks : public TPrintWindow {
public:
    TPrintableFormHooks(core::TfrmQARNPrintable* form, QObject* printPage) : form_(form), page_(printPage) {}

    QString CoverTitle() const override;
    QString CoverSubTitle() const override;
    bool ShowClientInfoOnCover() const override;
    bool CoverRequired() const override;
    bool SupportsOpenPDFReport() const override;
    bool UseFileStreamForCreatingReports() const override;
    bool CustomHandlePrinting() const override;
    bool ClassSupportsAutoGenPreview() const override;
    bool GetPrintMultipleFiles() override;
    std::vector<int> LanguageIDs() const override;
    bool HasLiveImages() const override;
    void GetReportGraphics(TReportGraphicRequests& requests) override;
    TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                       const QStringList& properties) override;
    QString DefaultReportIds() override;
    void FindConfigAlias(QString& reportType, QString& category) override;
    void CheckSelectedReports(const QString& reportType, const TSelectedReport& report, TSelectedReports& selected) override;
    void BeforePrint(TPrintSetStatus setStatus, TPrintGetCancel getCancelled, TQARNReportInfoProc getReportInfo) override;
    void AfterPrint() override;
    std::vector<report::DataPipeline*> ReportPipelines() override;
    void HandleCustomPrinting(bool preview, bool& cancel) override;

private:
    core::TfrmQARNPrintable* form_;
    QObject* page_;
    // From BeforePrint to AfterPrint the run calls into the window and lets events through (its
    // progress): a working window closed meanwhile goes once the run has ended, not under it.
    std::unique_ptr<clients::TCalculateForm::TOwnModalLoop> printRun_;
};

// Printable windows answer through these hooks from now on (the print page is their sender).
void InstallPrintableFormHooks(QObject* printPage);

} // namespace qarn::reports
