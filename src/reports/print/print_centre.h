// The print centre without its window: the catalogue of a print request and its tree, the cover
// entry, the generation of the ticked reports into one page archive, and the publication of
// that archive as one PDF to the preview, a printer, a PDF file, the client's report archive
// and the /PDF folder, with the print counts and report log. The window binds its controls to
// this object and supplies what needs a display (preview pane, printer, dialogs).
#pragma once

#include "core/date_time.h"
#include "platform/report/page_archive.h"
#include "platform/report/report_generator.h"
#include "reports/print/child_report_items.h"
#include "reports/print/print_counts.h"
#include "reports/print/print_window.h"
#include "reports/print/printer_choices.h"
#include "reports/print/report_tree.h"
#include "reports/report_catalogue.h"
#include "reports/report_functions.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TMultilingual;
} // namespace qarn::db
namespace qarn::settings {
class TAgentSetup;
class TReportArchiveSetup;
class TReportsSetup;
} // namespace qarn::settings
namespace qarn::report {
class JitPipeline;
class Report;
class ReportBand;
class ReportComponent;
} // namespace qarn::report

namespace qarn::reports {

class TClientReportSources;
class TdmQARNPrint;
class TPrintWindow;

enum class TQARNReportOutputOption { trooPreview, trooPrinter, trooPDF, trooArchive, trooZORServer, trooReportIcons };
// A set of outputs: bit 1 << ordinal.
using TQARNReportOutputOptions = unsigned;
constexpr TQARNReportOutputOptions Out(TQARNReportOutputOption o) { return 1u << static_cast<unsigned>(o); }

// Protection of published PDFs: the deployment's owner password and the agent reference numbers
// exempt from it.
struct TPdfProtection {
    QString OwnerPassword;
    QStringList ExemptRefNos;
};

// Consecutive pages of the generated document that go to one printer (empty: the main printer).
struct TPrinterRun {
    QString PrinterName;
    QString PaperName;
    int FirstPage = 1; // from 1
    int LastPage = 1;
    bool Landscape = false; // the run's first page
    bool operator==(const TPrinterRun&) const = default;
};

// One printer job of a publication.
struct TPrintJob {
    QString DocName;
    int Copies = 1;
    QString PrinterName; // empty: the main printer
    QString PaperName;   // the paper of the job's first page
    int FirstPage = 0;   // 0: the whole document
    int LastPage = 0;
    bool Landscape = false; // the orientation of the job's first page
};

// A parent report's section, which hosts its child reports.
struct TParentBandSubReport {
    QString ID;
    report::ReportComponent* SubReport = nullptr; // belongs to the report
};
class TParentBandSubReports {
public:
    // The existing entry of that id (case ignored), else a new one.
    TParentBandSubReport* Add(const QString& aID, report::ReportComponent* aSubReport);
    report::ReportComponent* ByID(const QString& aID) const;
    int IndexOfID(const QString& aID) const;
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TParentBandSubReport>> items_;
};

class TQARNPrintCentre {
public:
    TQARNPrintCentre(db::TDBAccess& clientDB, TdmQARNPrint& store);
    db::TDBAccess& ClientDB() const { return FClientDB; }
    ~TQARNPrintCentre();
    TQARNPrintCentre(const TQARNPrintCentre&) = delete;
    TQARNPrintCentre& operator=(const TQARNPrintCentre&) = delete;

    // --- surroundings (the program's settings unless set) ---
    void SetReportSetup(settings::TReportsSetup* s) { FReportSetup = s; }
    void SetArchiveSetup(settings::TReportArchiveSetup* s) { FArchiveSetup = s; }
    void SetAgent(settings::TAgentSetup* s) { FAgent = s; }
    settings::TReportsSetup& ReportSetup() const;
    settings::TReportArchiveSetup& ArchiveSetup() const;
    settings::TAgentSetup* Agent() const;
    std::function<int()> ActiveClientID;
    std::function<QString()> ClientName;
    // Fields of the active client for file names ("FirstName", "LastName", "Client_ID", "ImportID").
    std::function<QString(const QString& field)> ClientField;
    report::PipelineRegistry& Pipelines() { return FPipelines; }
    // The client store's report data sources; their pipelines join the print's.
    void SetClientSources(std::unique_ptr<TClientReportSources> sources);
    TClientReportSources* ClientSources() const { return FClientSources.get(); }
    TPdfProtection Protection;
    // The reports database and the custom lists; disable to keep a catalogue filled by hand.
    bool LoadTemplatesFromStore = true;

    TQARNCalculatorReports& Reports() { return FReports; }
    TReportTree& Tree() { return FTree; }
    TdmQARNPrint& Store() { return FStore; }

    // --- the display of a print request ---
    // Rebuilds the tree from the catalogue's entries, checks the disclaimers and applies the
    // default selection; the window then shows the result.
    void LoadReportsToDisplay();
    const QStringList& DisclaimerErrors() const { return FDisclaimerErrors; }
    bool CoverRequired() const { return FCoverRequired; }
    bool CalculatorsSupportOpenPDF() const { return FCalculatorsSupportOpenPDF; }
    bool AllowAutoGenPreview() const;
    const QString& LoadedDisclaimerID() const { return FLoadedDislclaimerID; }
    bool PrintCover = false; // the "Cover Page" box
    void SetupCoverProperties();
    bool UseLandscapeCover() const;
    TCalculatorReport* CoverEntry() const { return FCoverRptProperties.get(); }
    static std::unique_ptr<TCalculatorReport> CreateCoverPageRptProperties(const QString& aReportID, report::PageOrientation aOrientation);
    // The caption of the page: the entry's description, or "LIN Print" for several.
    QString PageCaption() const;

    // --- report language ---
    // The languages every window of the request offers, the default one first; set by
    // LoadReportsToDisplay.
    const std::vector<int>& OfferedLanguages() const { return FOfferedLanguages; }
    // The language box's choice; 0 when none is chosen, and the default language prints. A new
    // choice drops what was generated in the other language.
    int LanguageID() const { return FLanguageID; }
    void SetLanguageID(int aLanguageID);
    // The language's name in the phrase books; empty when they do not know it.
    QString LanguageName(int aLanguageID);
    // The phrase books whose active language a run sets: the program's unless set.
    void SetMultilingual(db::TMultilingual* aMultilingual) { FMultilingual = aMultilingual; }
    // Null when the phrase-book database cannot be opened.
    db::TMultilingual* Multilingual();

    // --- outputs ---
    TQARNReportOutputOption SelectedOutput = TQARNReportOutputOption::trooPreview;
    bool PreviewOnly = false;
    bool SaveToArchive = false;             // "Save Report to Archive"
    bool GeneratePreviewWithReport = false; // "Generate Preview when Creating Report"
    int Copies = 1;
    QString ReportFileName;
    TQARNReportOutputOptions GetReportOutputs() const;
    bool PreviewingReport() const { return GetReportOutputs() < 2; }
    bool PrintingToFile() const { return GetReportOutputs() & Out(TQARNReportOutputOption::trooPDF); }
    TQARNReportOutputOptions GetArchiveOutputFlag(bool aAskAlreadyArchived) const;

    // --- printers ---
    TPrinterCatalogue Printers;
    // The node's printer choice into the shared list (removed when it has none).
    void SaveCustomReportPrinterSettings(const TReportNode* aNode);
    void SaveAllCustomReportPrinterSettings();
    // Every node with a stored choice loses it; the main printer and the shared list are emptied.
    void ClearAllCustomPrinterSettings();
    bool HasCustomPrinterSettings() const;
    // A stored choice takes the report to its printer and paper; a report whose orientation is
    // not fixed also takes the chosen orientation. Adds the page background when there is one.
    void ApplyReportPrinterSettings(report::Report& aReport, bool aFixedOrientation, const QString& aText);
    // The page background (a picture centred on every page); empty: none.
    QByteArray PageStyleImage;
    QSize PageStyleImageSize; // pixels at 96 per inch
    void LoadReportImages();
    // --- report pictures from the windows ---
    // The windows' picture name of a template image ("chtGrowth_1_B" gives "chtGrowth" as a
    // bitmap); empty for images the windows do not fill (pictures named image..., cover art).
    static QString GraphicNameOfImage(const QString& aUserName, bool& aUseBitmap);
    // Live pictures get their print hook, the other window pictures a refresh before their band prints.
    void AssignReportImageEvents(report::Report& aSection);
    void UpdateReportGraphics(report::ReportBand& aBand);
    void LiveImagePrint(report::ReportComponent& aImage);
    // The report-language chart function: "name_B" asks for a bitmap named "name".
    void DrawRAPChartImage(const QString& aImageName, report::ReportComponent* aDrawImage);
    // The pages of the generated document grouped by their printer.
    std::vector<TPrinterRun> PrinterRuns() const;

    // --- generation and publication ---
    void LoadReports();
    void PrintReport(const QString& aDocName, bool aShowCancelDlg, bool& aCancelled);
    void PublishArciveToOutputs(TQARNReportOutputOptions aOutputs);
    void PublishPDFStream(TQARNReportOutputOptions aOutputs);
    void CancelPrint();
    void ResetPreview();
    void ResetArchiveStream(bool aCreate);
    QString GetReportDescription() const;
    bool GeneratingReport() const { return FGenerating; }
    bool PrintCancelled() const { return FPrintCancelled; }
    bool StartPrintJob = true, EndPrintJob = true;
    int ClientID() const { return FClientID; }
    void SetClientID(int id) { FClientID = id; }

    // --- commands ---
    void GeneratePreview();
    // Prints the generated document again when there is one, else generates it.
    void Print();
    // Writes the PDF file (name chosen by the window) from what was generated, else generates.
    void PrintToFile(const QString& aFileName);
    // The only window writes one file per report: true when it asks for a folder.
    bool PrintsMultipleFiles() const;
    // Generates into the folder (the window reads PrintDirectory and writes its files there).
    void PrintToMultipleFiles(const QString& aFolder);
    QString PrintDirectory;
    QString GetDefaultReportFileName() const;
    // The program's own numbered name in aFolder (the reports folder when empty): "QARN Report1.pdf".
    QString NumberedReportFileName(const QString& aFolder = QString()) const;
    // Writes the print counts and empties them (the page is left).
    void PrintEventLog();
    void ClosePrint();

    // --- results ---
    const QByteArray& PdfStream() const { return FstmPDF; }
    bool HasArchive() const { return FHasArchive; }
    const report::PageArchive& Archive() const { return FArchive; }
    QString ArchiveFileName() const { return FArchiveFile; }
    int ReportGenIdx() const { return FReportGenIdx; }
    const TChildReportItems& ChildReports() const { return FChildReports; }
    TQARNCalculatorREportCountLog& PrintLog() { return FPrintLog; }
    TQARNCalculatorREportCountLog& PreviewLog() { return FPreviewLog; }
    QString CategoryName() const { return FCategoryName; }
    // The last generated report, for tests and the debug view; null before a run.
    report::Report* LastReport() const { return FppReport.get(); }

    // --- what the window supplies ---
    std::function<void(const QString& text)> OnStatus;
    // The run started (true) or ended (false): the window disables or enables its controls.
    std::function<void(bool busy)> OnBusy;
    std::function<void(const QByteArray& pdf, int publication, bool showPage)> OnPreview;
    std::function<void()> OnPreviewReset;
    // Prints a finished PDF; false with a reason when the printer refused it.
    // Called once per printer of the document.
    std::function<bool(const QByteArray& pdf, const TPrintJob& job, QString* error)> OnPrintPdf;
    // Prints the archive directly (the pages of one printer); false when cancelled or refused.
    std::function<bool(const report::PageArchive& archive, const TPrintJob& job)> OnPrintArchive;
    // Lets the progress dialog's Cancel act during long steps.
    std::function<void()> OnProcessEvents;
    // After a PDF file was written (the after-PDF choice acts on it).
    std::function<void(const QString& fileName)> OnPdfSaved;
    // After every PDF file written, whatever the after-PDF choice: the shell says where it went.
    std::function<void(const QString& fileName)> OnPdfWritten;

private:
    TPrintWindow* windowOf(const TReportNode* node) const;
    std::vector<TPrintWindow*> collectSelectedPrintables() const;
    bool customHandlePrinting() const;
    void printStandaloneReport(TReportNode* node);
    report::ReportComponent* addChildReport(TReportNode* node, TCalculatorReport& entry);
    report::ReportComponent* createParentBandSubReport(const QString& aParentID);
    QByteArray loadReportToStream(TQARNReportSource aSource, const QString& aReportID, core::DateTime& aRevised);
    void loadTemplate(report::Report& report, TQARNReportSource source, const QString& id, bool clearMargins);
    void stampAgentInfo(report::Report& report);
    void beforePrint(const std::vector<TPrintWindow*>& windows);
    void afterPrint(const std::vector<TPrintWindow*>& windows);
    // Runs between the printed windows' BeforePrint and AfterPrint, the AfterPrint also when the
    // run fails: a window's pipeline left registered would be read by a later run after the
    // window has let it go.
    void runWithPreparedWindows(const std::function<void()>& run);
    void offerWindowData(const std::vector<TPrintWindow*>& windows);
    void addToPrintCountLog();
    void saveReportLog();
    void sendToArchive();
    void sendToFile();
    void saveToPdfFolder();
    bool pdfFolderUsable(QString* folder) const;
    void status(const QString& text);
    bool cancelled();
    void newRootReport();
    void dropArchive();
    void makeComponentsShowBackground();
    void fillGraphics(TReportGraphicRequests& requests, const std::vector<TPrintWindow*>& windows);
    std::vector<TPrintWindow*> catalogueWindows(bool liveOnly) const;
    class ChartDrawer : public IDrawChartImage {
    public:
        explicit ChartDrawer(TQARNPrintCentre& centre) : centre_(centre) {}
        void DrawChartImage(const QString& aName, report::ReportComponent* aDrawImage) override
        {
            centre_.DrawRAPChartImage(aName, aDrawImage);
        }

    private:
        TQARNPrintCentre& centre_;
    };
    std::unique_ptr<ChartDrawer> FChartDrawer;
    void trackSectionPrinter(report::Report& section, const QString& printerName);
    QString sectionPrinter(const report::Report* section) const;
    std::vector<TPrintJob> printJobs(const QString& docName) const;

    db::TDBAccess& FClientDB;
    TdmQARNPrint& FStore;
    settings::TReportsSetup* FReportSetup = nullptr;
    settings::TReportArchiveSetup* FArchiveSetup = nullptr;
    settings::TAgentSetup* FAgent = nullptr;
    report::PipelineRegistry FPipelines;
    std::unique_ptr<report::JitPipeline> FCoverPipeline;
    std::unique_ptr<report::JitPipeline> FCalcMethodConfigPipeline;
    std::unique_ptr<TClientReportSources> FClientSources;
    QStringList FWindowPipelineNames; // the windows' pipelines offered to the running print

    db::TMultilingual* FMultilingual = nullptr;
    std::vector<int> FOfferedLanguages{16};
    int FLanguageID = 0;

    TQARNCalculatorReports FReports;
    TReportTree FTree;
    std::unique_ptr<TCalculatorReport> FCoverRptProperties;
    QStringList FDisclaimerErrors;
    bool FCoverRequired = false;
    bool FCalculatorsSupportOpenPDF = true;
    QString FLoadedDislclaimerID;

    std::unique_ptr<report::Report> FppReport;
    TChildReportItems FChildReports;
    TParentBandSubReports FParentBandSubReports;
    std::vector<report::Report*> FReportNodeList;
    std::vector<TPrintWindow*> FfrmPrintables;
    bool FCacheReportInFileStream = false;
    bool FClearedParentMargins = false;
    double FParentMargins[4] = {0, 0, 0, 0};
    report::PageArchive FArchive;
    bool FHasArchive = false;
    QString FArchiveFile;
    QByteArray FstmPDF;
    // The printer of each page of FArchive, and the printer of each section of the run.
    std::vector<QString> FPagePrinters;
    std::vector<std::pair<const report::Report*, QString>> FSectionPrinters;
    std::vector<const report::Report*> FSectionStack;
    int FReportGenIdx = 0;
    std::vector<int> FArchiveReportIDs;
    QString FCategoryName;
    int FClientID = 0;
    bool FPrintCancelled = false;
    bool FGenerating = false;
    TQARNCalculatorREportCountLog FPrintLog, FPreviewLog;
};

} // namespace qarn::reports
