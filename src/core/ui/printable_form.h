// Base of every window that prints: the contract between a window and the print centre (which
// catalogue it offers, which templates it allows, what the cover shows, preparing and cleaning up).
#pragma once

#include "core/ui/base_form.h"
#include "core/ui/report_graphics.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QGroupBox;

namespace qarn::reports {
class TQARNCalculatorReports;
class TSelectedReport;
class TSelectedReports;
} // namespace qarn::reports

namespace qarn::core {

enum class TQARNReportEnabled { treUnassigned, treTrue, treFalse };

using TPrintSetStatus = std::function<void(const QString& status)>;
using TPrintGetCancel = std::function<bool()>;
// What the print centre tells a window about one of its report ids: whether the report is in
// the tree and ticked, and the printable size of its section (report units, -1 when unknown).
struct TQARNReportInfo {
    bool ReportFound = false;
    bool ReportSelected = false;
    double PrintableHeight = -1;
    double PrintableWidth = -1;
};
using TQARNReportInfoProc = std::function<void(const QVariant& reportID, TQARNReportInfo& info)>;

class TfrmQARNPrintable : public TQARNBaseForm {
    Q_OBJECT
public:
    using TOnResetPrinter = std::function<void(QObject* sender, bool destroying)>;
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TfrmQARNPrintable(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~TfrmQARNPrintable() override;

    virtual const std::vector<int>& LanguageIDs();
    virtual QString ReportType() const = 0;
    virtual QString CoverTitle() const = 0;
    virtual QString CoverSubTitle() const { return {}; }
    virtual bool ShowClientInfoOnCover() const { return true; }
    virtual bool PrintAvailable() const { return printAvailable_; }
    virtual bool AllowPrintToFile() const { return true; }
    virtual bool CoverRequired() const { return false; }
    virtual bool ReportsOnlyAsActiveCalculator() const { return false; }
    virtual bool HasPrintConfig() const { return false; }
    virtual bool HasLiveImages() const { return false; }
    virtual bool CustomHandlePrinting() const { return false; }
    virtual bool SupportsOpenPDFReport() const { return true; }
    virtual bool SupportsReportColorScheme() const { return true; }
    virtual bool UseFileStreamForCreatingReports() const { return false; }
    virtual bool ClassSupportsAutoGenPreview() const { return true; }
    virtual bool ClassOverrideClientCoverInfo() const { return false; }

    virtual void GetReportInfo(reports::TQARNCalculatorReports& reports) = 0;
    virtual TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                               const QStringList& properties) = 0;
    virtual void ConfigPrintOptions(QGroupBox* group) {}
    virtual QVariant GetClientCoverFieldValue(QObject* sender, const QString& fieldName) { return {}; }
    virtual void FindConfigAlias(QString& reportType, QString& category) {}
    virtual void HandleCustomPrinting(QObject* sender, bool preview, bool& cancel) {}
    virtual void RequestPrint(QObject* sender) = 0;
    virtual bool GetPrintMultipleFiles() { return false; }
    virtual void PrepareToPrint() {}
    virtual bool PreparePrint() = 0;
    // What the adviser is told when Print finds the window unable to print as it stands (not
    // PrintAvailable, or PreparePrint false).
    virtual QString PrintUnavailableText() const;
    virtual QString DefaultReportIds() { return {}; }
    virtual void BeforePrint(QObject* sender, TPrintSetStatus setStatus, TPrintGetCancel getCancelled, TQARNReportInfoProc getReportInfo) {}
    virtual void AfterPrint(QObject* sender) {}
    virtual void GetReportGraphics(TQARNReportGraphics& graphics) = 0;
    virtual void CheckSelectedReports(QObject* sender, const QString& reportType, const reports::TSelectedReport& report,
                                      reports::TSelectedReports& selected)
    {}
    virtual void SelectedReportsChanged(reports::TSelectedReports& selected) {}
    virtual void AfterPrintPrepared() {}

    // Always landscape.
    bool DefaultOrientationLandscape() const { return true; }

    TNotifyEvent OnPrint;
    TNotifyEvent OnPrintStatusChanged;
    TOnResetPrinter OnResetPrinter;
    TNotifyEvent OnCancelPrint;

    void PrintStatusChanged();
    void DoPrint();
    void DoCancelPrint();

protected:
    void SetPrintAvailable(bool value) { printAvailable_ = value; }

private:
    bool printAvailable_ = false;
    std::vector<int> languageIDs_;
};

// A list of printable windows (not owned).
class TfrmQARNPrintables : public std::vector<TfrmQARNPrintable*> {
public:
    // True when every listed window allows the automatic preview.
    bool GetSupportsAutoGenPreview() const;
};

} // namespace qarn::core
