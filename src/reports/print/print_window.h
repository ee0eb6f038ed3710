// What the print centre asks of a working window whose reports it prints: which templates it
// allows, what the cover shows, and the calls around a generation run. Windows are known to the
// catalogue as QObjects; the resolver finds the hooks of one.
#pragma once

#include "core/variant.h"
#include "reports/report_catalogue.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qarn::report {
class DataPipeline;
}

namespace qarn::reports {

// What the report-info callback tells a window about one report id.
struct TQARNReportInfo {
    bool ReportFound = false;
    bool ReportSelected = false;
    double PrintableHeight = -1; // report units; -1 when there is no such section
    double PrintableWidth = -1;
};

// A picture a template asks the windows for by name: its size in pixels (96 per inch) and
// whether a bitmap or a vector picture is wanted. The window that knows the name fills Data
// (an encoded image, or the bytes of a vector picture).
struct TReportGraphicRequest {
    QString Name;
    int Width = 0, Height = 0;
    bool UseBitmap = false;
    bool AllowTransparent = true;
    QByteArray Data;
};
using TReportGraphicRequests = std::vector<TReportGraphicRequest>;

using TPrintSetStatus = std::function<void(const QString& status)>;
using TPrintGetCancel = std::function<bool()>;
using TQARNReportInfoProc = std::function<void(const core::Variant& reportID, TQARNReportInfo& info)>;

class TPrintWindow {
public:
    virtual ~TPrintWindow() = default;

    virtual QString CoverTitle() const = 0;
    virtual QString CoverSubTitle() const { return {}; }
    virtual bool ShowClientInfoOnCover() const { return true; }
    virtual bool CoverRequired() const { return false; }
    virtual bool SupportsOpenPDFReport() const { return true; }
    virtual bool UseFileStreamForCreatingReports() const { return false; }
    virtual bool CustomHandlePrinting() const { return false; }
    virtual bool ClassSupportsAutoGenPreview() const { return true; }
    virtual bool GetPrintMultipleFiles() { return false; }
    // The report languages the window's templates print in (phrase-book language numbers).
    virtual std::vector<int> LanguageIDs() const { return {16}; }
    // Pictures drawn while a report prints ("imgLive..." pictures).
    virtual bool HasLiveImages() const { return false; }
    // Fills the requests whose names the window knows and leaves the others.
    virtual void GetReportGraphics(TReportGraphicRequests& requests) {}

    virtual TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                               const QStringList& properties) = 0;
    virtual QString DefaultReportIds() { return {}; }
    virtual void FindConfigAlias(QString& reportType, QString& category) {}
    virtual void CheckSelectedReports(const QString& reportType, const TSelectedReport& report, TSelectedReports& selected) {}

    virtual void BeforePrint(TPrintSetStatus setStatus, TPrintGetCancel getCancelled, TQARNReportInfoProc getReportInfo) {}
    virtual void AfterPrint() {}
    // The window's data pipelines for the run (owned by the window).
    virtual std::vector<report::DataPipeline*> ReportPipelines() { return {}; }
    // Only for a window that prints itself: runs the print centre's engine, sets cancel when cancelled.
    virtual void HandleCustomPrinting(bool preview, bool& cancel) {}
};

// The hooks of a catalogue entry's window; none for an entry without a window. By default a
// window object that is itself a TPrintWindow answers; the windows layer installs its own.
using TPrintWindowResolver = std::function<TPrintWindow*(QObject* window)>;
void SetPrintWindowResolver(TPrintWindowResolver resolver);
TPrintWindow* PrintWindowOf(QObject* window);
TPrintWindow* PrintWindowOf(const TQARNCalculatorReport* entry);

} // namespace qarn::reports
