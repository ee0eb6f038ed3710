#include "reports/print/print_centre.h"

#include "core/clock.h"
#include "core/command_line.h"
#include "core/file_helpers.h"
#include "core/format.h"
#include "core/private_files.h"
#include "core/program_files.h"
#include "core/program_folders.h"
#include "core/reporter.h"
#include "core/text_helpers.h"
#include "core/text_literal.h"
#include "db/phrasebooks/multilingual.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/pdf_output.h"
#include "platform/report/report.h"
#include "platform/report/report_language.h"
#include "platform/report/template_codec.h"
#include "reports/print/client_report_sources.h"
#include "reports/print/custom_reports.h"
#include "reports/print/print_window.h"
#include "reports/print/printer_settings_text.h"
#include "reports/print/program_settings.h"
#include "reports/print/report_archive_store.h"
#include "reports/print/report_template_store.h"
#include "reports/report_functions.h"
#include "reports/report_variables.h"
#include "reports/truncated_names.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/reports_setup.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace qarn::reports {

using report::PageOrientation;
using O = TQARNReportOutputOption;

namespace {
using qarn::core::S;
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The number an id reads as, or the default when it is not one.
int idNumber(const QString& id, int defaultValue)
{
    bool ok = false;
    const int n = id.trimmed().toInt(&ok);
    return ok ? n : defaultValue;
}

template <typename T> T& configOf()
{
    T* settings = ProgramSettings<T>();
    if (!settings)
        throw core::EQARNError(S("The settings are not available."));
    return *settings;
}
} // namespace

// --- parent bands -------------------------------------------------------------------------

int TParentBandSubReports::IndexOfID(const QString& aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (same(items_[static_cast<size_t>(i)]->ID, aID))
            return i;
    return -1;
}

TParentBandSubReport* TParentBandSubReports::Add(const QString& aID, report::ReportComponent* aSubReport)
{
    const int i = IndexOfID(aID);
    if (i >= 0)
        return items_[static_cast<size_t>(i)].get();
    items_.push_back(std::make_unique<TParentBandSubReport>(TParentBandSubReport{aID, aSubReport}));
    return items_.back().get();
}

report::ReportComponent* TParentBandSubReports::ByID(const QString& aID) const
{
    const int i = IndexOfID(aID);
    return i < 0 ? nullptr : items_[static_cast<size_t>(i)]->SubReport;
}

// --- set-up -------------------------------------------------------------------------------

TQARNPrintCentre::TQARNPrintCentre(db::TDBAccess& clientDB, TdmQARNPrint& store) : FClientDB(clientDB), FStore(store)
{
    FCoverPipeline = FStore.CreateCoverPipeline();
    FCalcMethodConfigPipeline = TdmQARNPrint::CreateCalcMethodConfigPipeline();
    FPipelines.add(FCoverPipeline.get());
    FPipelines.add(FCalcMethodConfigPipeline.get());
}

TQARNPrintCentre::~TQARNPrintCentre()
{
    ClearDrawChartImage();
    dropArchive();
}

void TQARNPrintCentre::SetClientSources(std::unique_ptr<TClientReportSources> sources)
{
    FPipelines.clear();
    FPipelines.add(FCoverPipeline.get());
    FPipelines.add(FCalcMethodConfigPipeline.get());
    FClientSources = std::move(sources);
    if (FClientSources)
        FClientSources->Register(FPipelines);
}

settings::TReportsSetup& TQARNPrintCentre::ReportSetup() const
{
    return FReportSetup ? *FReportSetup : configOf<settings::TReportsSetup>();
}

settings::TReportArchiveSetup& TQARNPrintCentre::ArchiveSetup() const
{
    return FArchiveSetup ? *FArchiveSetup : configOf<settings::TReportArchiveSetup>();
}

settings::TAgentSetup* TQARNPrintCentre::Agent() const
{
    if (FAgent)
        return FAgent;
    return ProgramSettings<settings::TAgentSetup>();
}

TPrintWindow* TQARNPrintCentre::windowOf(const TReportNode* node) const
{
    if (!node)
        return nullptr;
    if (node->IsCalculatorNode())
        return PrintWindowOf(node->Window.data());
    return PrintWindowOf(FTree.GetNodeCalculator(node));
}

// --- display ------------------------------------------------------------------------------

void TQARNPrintCentre::LoadReportsToDisplay()
{
    FCoverRequired = false;
    FCalculatorsSupportOpenPDF = true;
    // A language is offered only when every window's templates print in it.
    FOfferedLanguages = {db::DefaultLanguageID};
    bool firstWindow = true;
    std::vector<int> common;
    for (int e = 0; e < FReports.Count(); ++e) {
        TPrintWindow* window = PrintWindowOf(FReports.Items(e));
        const std::vector<int> ids = window ? window->LanguageIDs() : std::vector<int>{db::DefaultLanguageID};
        if (firstWindow)
            common = ids;
        else
            std::erase_if(common, [&](int id) { return std::find(ids.begin(), ids.end(), id) == ids.end(); });
        firstWindow = false;
    }
    for (int id : common)
        if (id != db::DefaultLanguageID && std::find(FOfferedLanguages.begin(), FOfferedLanguages.end(), id) == FOfferedLanguages.end())
            FOfferedLanguages.push_back(id);
    if (std::find(FOfferedLanguages.begin(), FOfferedLanguages.end(), FLanguageID) == FOfferedLanguages.end())
        FLanguageID = 0;
    settings::TReportsSetup& setup = ReportSetup();
    for (int e = 0; e < FReports.Count(); ++e) {
        TQARNCalculatorReport& entry = *FReports.Items(e);
        TPrintWindow* window = PrintWindowOf(&entry);
        FCalculatorsSupportOpenPDF = FCalculatorsSupportOpenPDF && window && window->SupportsOpenPDFReport();
        FCoverRequired = FCoverRequired || (window && window->CoverRequired());
        if (LoadTemplatesFromStore) {
            entry.Categories().Clear();
            FStore.LoadDBReports(entry, window, entry.ReportType, false);
            TQARNCustomReports::LoadCustomReportList(entry, FCoverRptProperties.get(), &FStore.ReportIcons());
        }
        for (int c = 0; c < entry.Categories().Count(); ++c) {
            TQARNReportCategory* category = entry.Categories().Items(c);
            if (const auto* config = setup.DefaultConfigs().GetByTypeAndCat(entry.ReportType, category->Name))
                if (config->OrderSet())
                    category->SortReportList(config->ReportIdOrder);
        }
        if (setup.DisclaimerPageInclusion == settings::TDisclaimerPageOption::dpoDoNotShow) {
            FLoadedDislclaimerID.clear();
        } else {
            const PageOrientation o = entry.PrimaryOrientation();
            if (LoadTemplatesFromStore)
                FStore.LoadCustomDisclaimer(entry, o);
            FLoadedDislclaimerID = o == PageOrientation::Landscape ? kDisclaimerLandscapeID : kDisclaimerPortraitID;
        }
    }
    FTree.Build(FReports, SharedPrinterSettingsList(false));
    if (FCoverRequired || setup.AlwaysSelectCoverPage)
        PrintCover = true;
    FDisclaimerErrors = FTree.CheckDisclaimers();
    if (FDisclaimerErrors.isEmpty())
        FTree.SelectDefaultReports(setup.DefaultConfigs(), setup.AutoSelectDefaultReports);
    SetupCoverProperties();
}

db::TMultilingual* TQARNPrintCentre::Multilingual()
{
    if (FMultilingual)
        return FMultilingual;
    try {
        return &db::Multilingual();
    } catch (const core::EQARNError&) {
        return nullptr; // no phrase-book database: reports print their English wording
    }
}

void TQARNPrintCentre::SetLanguageID(int aLanguageID)
{
    auto printed = [](int id) { return id > 0 ? id : db::DefaultLanguageID; };
    if (printed(aLanguageID) != printed(FLanguageID)) {
        CancelPrint();
        ResetPreview();
    }
    FLanguageID = aLanguageID;
}

QString TQARNPrintCentre::LanguageName(int aLanguageID)
{
    db::TMultilingual* m = Multilingual();
    return m ? m->GetLanguageName(aLanguageID) : QString();
}

namespace {
// The run's report language, and the default one again when the run ends however it ends.
class TReportLanguageScope {
public:
    TReportLanguageScope(db::TMultilingual* multilingual, int language)
        : FMultilingual(language > 0 && language != db::DefaultLanguageID ? multilingual : nullptr)
    {
        if (FMultilingual)
            FMultilingual->SetActiveLanguage(language);
    }
    ~TReportLanguageScope()
    {
        if (FMultilingual)
            FMultilingual->SetActiveLanguage(db::DefaultLanguageID);
    }
    TReportLanguageScope(const TReportLanguageScope&) = delete;
    TReportLanguageScope& operator=(const TReportLanguageScope&) = delete;

private:
    db::TMultilingual* FMultilingual;
};
} // namespace

bool TQARNPrintCentre::AllowAutoGenPreview() const
{
    bool any = false;
    for (const auto& top : FTree.TopNodes()) {
        TPrintWindow* w = PrintWindowOf(top->Window.data());
        if (!w || !w->ClassSupportsAutoGenPreview())
            return false;
        any = true;
    }
    return any;
}

QString TQARNPrintCentre::PageCaption() const { return FReports.Count() == 1 ? FReports.Items(0)->Description : S("LIN Print"); }

bool TQARNPrintCentre::UseLandscapeCover() const
{
    switch (ReportSetup().CoverPageLayout) {
    case settings::TReportCoverPageLayout::rcplLandscape: return true;
    case settings::TReportCoverPageLayout::rcplPortrait: return false;
    default: break;
    }
    int portrait = 0, landscape = 0;
    for (TReportNode* n : FTree.Nodes())
        if (n->IsReportNode())
            (n->Orientation == PageOrientation::Landscape ? landscape : portrait) += 1;
    return landscape >= portrait;
}

void TQARNPrintCentre::SetupCoverProperties()
{
    const bool landscape = UseLandscapeCover();
    FCoverRptProperties = CreateCoverPageRptProperties(landscape ? kCoverLandscapeID : kCoverPortraitID,
                                                       landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
}

std::unique_ptr<TCalculatorReport> TQARNPrintCentre::CreateCoverPageRptProperties(const QString& aReportID, PageOrientation aOrientation)
{
    auto r = std::make_unique<TCalculatorReport>();
    const TQARNReportSource source = idNumber(aReportID, 1000000) <= 999999 ? TQARNReportSource::trsDBReport
                                                                            : TQARNReportSource::trsFileReport;
    r->SetValues(aReportID, S("COVER"), S("Cover Page"), {}, core::DateTime(), false, false, {}, source, true, false, false, {}, true,
                 aOrientation, true);
    r->IncludeInTOC = false;
    return r;
}

// --- outputs ------------------------------------------------------------------------------

TQARNReportOutputOptions TQARNPrintCentre::GetReportOutputs() const
{
    if (PreviewOnly)
        return Out(O::trooPreview);
    TQARNReportOutputOptions set = Out(SelectedOutput);
    if (GeneratePreviewWithReport)
        set |= Out(O::trooPreview);
    if (SaveToArchive && (ArchiveSetup().ArchivePreviewedReports || set > Out(O::trooPreview)))
        set |= Out(O::trooArchive);
    return set;
}

TQARNReportOutputOptions TQARNPrintCentre::GetArchiveOutputFlag(bool aAskAlreadyArchived) const
{
    if (!SaveToArchive)
        return 0;
    if (aAskAlreadyArchived && std::find(FArchiveReportIDs.begin(), FArchiveReportIDs.end(), FReportGenIdx) != FArchiveReportIDs.end())
        return 0;
    return Out(O::trooArchive);
}

QString TQARNPrintCentre::GetReportDescription() const
{
    const QString d = FReports.Count() == 1 ? FReports.Items(0)->Description.trimmed() : QString();
    // A description that names itself a report ("... Report") is not followed by "report" again.
    const bool namesReport = d.endsWith(S(" report"), Qt::CaseInsensitive) || d.compare(S("report"), Qt::CaseInsensitive) == 0;
    const QString described = d.isEmpty() ? S("report") : namesReport ? d : d + S(" report");
    return S("%1 %2 for %3").arg(S("LIN"), described, ClientName ? ClientName() : QString());
}

void TQARNPrintCentre::status(const QString& text)
{
    if (OnStatus)
        OnStatus(text);
}

bool TQARNPrintCentre::cancelled()
{
    if (OnProcessEvents)
        OnProcessEvents();
    return FPrintCancelled;
}

void TQARNPrintCentre::CancelPrint() { FPrintCancelled = true; }

void TQARNPrintCentre::dropArchive()
{
    FArchive.clear();
    FPagePrinters.clear();
    FHasArchive = false;
    if (!FArchiveFile.isEmpty()) {
        QFile::remove(FArchiveFile);
        FArchiveFile.clear();
    }
}

void TQARNPrintCentre::ResetArchiveStream(bool aCreate)
{
    dropArchive();
    if (aCreate && FCacheReportInFileStream)
        FArchiveFile = core::GetTempFileNameText(S("RPT"));
}

void TQARNPrintCentre::ResetPreview()
{
    FstmPDF.clear();
    dropArchive();
    FPreviewLog.Clear();
    if (OnPreviewReset)
        OnPreviewReset();
}

// --- generation ---------------------------------------------------------------------------

bool TQARNPrintCentre::customHandlePrinting() const
{
    if (FTree.TopNodes().size() != 1)
        return false;
    TPrintWindow* w = PrintWindowOf(FTree.TopNodes().front()->Window.data());
    return w && w->CustomHandlePrinting();
}

void TQARNPrintCentre::newRootReport()
{
    FppReport = std::make_unique<report::Report>();
    FppReport->name = S("ppReport");
    FppReport->addBand(report::BandKind::Detail);
    FParentBandSubReports.Clear();
    FReportNodeList.clear();
    FSectionPrinters.clear();
    FSectionStack.clear();
}

QByteArray TQARNPrintCentre::loadReportToStream(TQARNReportSource aSource, const QString& aReportID, core::DateTime& aRevised)
{
    aRevised = core::DateTime(-1.0);
    if (aSource == TQARNReportSource::trsDBReport)
        return FStore.LoadDBReport(idNumber(aReportID, 0), aRevised);
    if (aSource == TQARNReportSource::trsFileReport) {
        // A numeric file id names the report file kept with the cover properties of that id.
        QString fileID = aReportID;
        if (idNumber(aReportID, 1000000) <= 999999) {
            const auto prop = FStore.GetCoverPageProp(aReportID);
            fileID = prop ? prop->ReportFileName : QString();
        }
        const QString file = TQARNCustomReports::TemplateFileName(fileID);
        if (file.isEmpty())
            throw EReportTemplateError(S("The report template \"%1\" is not in the custom report folder.").arg(aReportID));
        aRevised = core::GetFileWriteDate(
            TQARNCustomReports::TemplateFileName(aReportID).isEmpty() ? file : TQARNCustomReports::TemplateFileName(aReportID));
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw EReportTemplateError(S("The report template \"%1\" cannot be read.").arg(aReportID));
        if (f.size() > report::kMaxTemplateFileSize)
            throw EReportTemplateError(
                S("The report template \"%1\" is larger than %2 MB.").arg(file).arg(report::kMaxTemplateFileSize / (1024 * 1024)));
        return f.readAll();
    }
    throw EReportTemplateError(S("Report type not supported"));
}

void TQARNPrintCentre::loadTemplate(report::Report& report, TQARNReportSource source, const QString& id, bool clearMargins)
{
    core::DateTime revised;
    const QByteArray text = loadReportToStream(source, id, revised);
    try {
        report::LoadTemplate(report, text);
    } catch (const report::ETemplateError& e) {
        throw EReportTemplateError(S("The report template \"%1\" is damaged: %2").arg(id, e.message()));
    }
    if (clearMargins)
        report.page.marginLeft = report.page.marginTop = report.page.marginRight = report.page.marginBottom = 0;
}

void TQARNPrintCentre::stampAgentInfo(report::Report& report)
{
    report::ReportBand* band = nullptr;
    for (report::BandKind k : {report::BandKind::Header, report::BandKind::Title, report::BandKind::Footer, report::BandKind::PageStyle,
                               report::BandKind::Detail})
        if (report::ReportBand* b = report.band(k); b && b->visible) {
            band = b;
            break;
        }
    if (!band)
        band = report.band(report::BandKind::Detail);
    if (!band)
        return;
    for (int i = band->objectCount() - 1; i >= 0; --i)
        if (same(band->object(i)->userName, S("lblInvisibleAgentInfo")))
            band->remove(band->object(i));
    report::ReportComponent& label = band->add(report::ComponentClass::Label, S("lblInvisibleAgentInfo"));
    const settings::TAgentSetup* agent = Agent();
    // An agent without a name leaves the part out rather than printing "Agent: ;".
    const QString agentName = agent ? agent->FullName().trimmed() : QString();
    label.caption = (agentName.isEmpty() ? QString() : S("Agent: %1; ").arg(agentName)) +
                    S("Date: %1; QARN Version: %2").arg(core::DateToStr(core::Clock::today()), S("LKP"));
    label.font.color = QColor(0xFF, 0xFF, 0xFF);
    label.font.size = 1;
    label.left = label.top = 0;
    label.width = 100000;
    label.height = 500;
    band->sendToBack(&label);
}

report::ReportComponent* TQARNPrintCentre::createParentBandSubReport(const QString& aParentID)
{
    report::ReportBand* detail = FppReport->band(report::BandKind::Detail);
    report::ReportComponent& sub = detail->add(report::ComponentClass::SubReport, S("ppParentBand_") + aParentID);
    sub.behavior = report::SubReportBehavior::Section;
    sub.resetPageNo = false;
    report::Report& r = sub.ensureSubReport();
    r.documentName = GetReportDescription();
    loadTemplate(r, TQARNReportSource::trsDBReport, aParentID, false);
    if (report::ReportBand* d = r.band(report::BandKind::Detail))
        d->dynamicHeight = true;
    trackSectionPrinter(r, QString());
    FParentBandSubReports.Add(aParentID, &sub);
    return &sub;
}

report::ReportComponent* TQARNPrintCentre::addChildReport(TReportNode* node, TCalculatorReport& entry)
{
    report::ReportBand* host = FppReport->band(report::BandKind::Detail);
    if (!entry.ParentReportID.isEmpty()) {
        report::ReportComponent* parent = FParentBandSubReports.ByID(entry.ParentReportID);
        if (!parent)
            parent = createParentBandSubReport(entry.ParentReportID);
        if (report::ReportBand* d = parent->subReport()->band(report::BandKind::Detail))
            host = d;
    }
    report::ReportComponent& section = host->add(report::ComponentClass::SubReport, S("sec") + entry.ReportID);
    section.behavior = report::SubReportBehavior::Section;
    section.parentPrinterSetup = false;
    section.resetPageNo = false;
    report::Report& r = section.ensureSubReport();
    loadTemplate(r, entry.ReportSource, entry.ReportID, entry.ClearParentMargins);
    AssignReportImageEvents(r);
    if (FClearedParentMargins && !entry.ClearParentMargins) {
        r.page.marginLeft += FParentMargins[0];
        r.page.marginTop += FParentMargins[1];
        r.page.marginRight += FParentMargins[2];
        r.page.marginBottom += FParentMargins[3];
    }
    const QString category = entry.IncludeInTOC && node ? TReportTree::GetReportCategoryName(node, false) : QString();
    FChildReports.Add(core::Variant(entry.ReportID), &r, entry.Caption, category, entry.IncludeInTOC);
    if (!entry.FixedOrientation)
        r.page.orientation = entry.Orientation;
    ApplyReportPrinterSettings(r, entry.FixedOrientation, entry.CustomPrinterCfg ? entry.CustomReportSettings : QString());
    r.caption = entry.Caption;
    stampAgentInfo(r);
    FReportNodeList.push_back(&r);
    return &section;
}

std::vector<TPrintWindow*> TQARNPrintCentre::collectSelectedPrintables() const
{
    std::vector<TPrintWindow*> out;
    for (TReportNode* n : FTree.Nodes())
        if (n->IsReportNode() && n->IsSelectedNode())
            if (TPrintWindow* w = windowOf(n); w && std::find(out.begin(), out.end(), w) == out.end())
                out.push_back(w);
    return out;
}

void TQARNPrintCentre::beforePrint(const std::vector<TPrintWindow*>& windows)
{
    if (!FChartDrawer)
        FChartDrawer = std::make_unique<ChartDrawer>(*this);
    SetDrawChartImage(FChartDrawer.get());
    if (FClientSources)
        FClientSources->BeforePrint();
    FStore.BeforePrint();
    if (!windows.empty()) {
        // A cover title the phrase books know prints in the run's language.
        const QString title = windows.front()->CoverTitle();
        FStore.CoverTitle = report::ReportPhrase(S("CoverTitles"), title, title);
        FStore.ShowClientInfoOnCover = windows.front()->ShowClientInfoOnCover();
    }
    TQARNReportInfoProc info = [this](const core::Variant& id, TQARNReportInfo& out) {
        out = TQARNReportInfo{};
        const TReportNode* n = FTree.FindNodeByReportID(id.toString());
        out.ReportFound = n != nullptr;
        out.ReportSelected = n && n->IsSelectedNode();
        if (out.ReportFound && out.ReportSelected) {
            const int i = FChildReports.IndexOfReportID(id);
            if (i >= 0 && FChildReports.Items(i)->ChildReport) {
                const report::Report& r = *FChildReports.Items(i)->ChildReport;
                out.PrintableHeight = r.toUnits(r.page.printableHeight());
                out.PrintableWidth = r.toUnits(r.page.printableWidth());
            }
        }
    };
    for (TPrintWindow* w : windows)
        w->BeforePrint([this](const QString& s) { status(s); }, [this] { return cancelled(); }, info);
    offerWindowData(windows);
}

void TQARNPrintCentre::offerWindowData(const std::vector<TPrintWindow*>& windows)
{
    for (TPrintWindow* w : windows)
        for (report::DataPipeline* p : w->ReportPipelines())
            if (p && !FPipelines.find(p->name())) {
                FPipelines.add(p);
                FWindowPipelineNames << p->name();
            }
}

void TQARNPrintCentre::afterPrint(const std::vector<TPrintWindow*>& windows)
{
    ClearDrawChartImage();
    for (TPrintWindow* w : windows)
        w->AfterPrint();
    for (const QString& name : std::as_const(FWindowPipelineNames))
        FPipelines.remove(name);
    FWindowPipelineNames.clear();
}

void TQARNPrintCentre::runWithPreparedWindows(const std::function<void()>& run)
{
    try {
        beforePrint(FfrmPrintables);
        run();
    } catch (...) {
        afterPrint(FfrmPrintables);
        throw;
    }
    afterPrint(FfrmPrintables);
}

void TQARNPrintCentre::printStandaloneReport(TReportNode* node)
{
    TPrintWindow* window = windowOf(node);
    FfrmPrintables.clear();
    if (window)
        FfrmPrintables.push_back(window);
    FPrintCancelled = false;
    TCalculatorReport* entry = FTree.GetNodeCalculatorReport(node);
    if (!entry)
        return;
    newRootReport();
    FppReport->removeBand(report::BandKind::Detail);
    loadTemplate(*FppReport, entry->ReportSource, entry->ReportID, node->ClearParentMargins);
    ApplyReportPrinterSettings(*FppReport, entry->FixedOrientation, entry->CustomPrinterCfg ? entry->CustomReportSettings : QString());
    bool wasCancelled = false;
    runWithPreparedWindows([&] {
        stampAgentInfo(*FppReport);
        wasCancelled = FPrintCancelled;
        if (wasCancelled)
            return;
        if (window && window->CustomHandlePrinting())
            window->HandleCustomPrinting(PreviewingReport(), wasCancelled);
        else
            PrintReport(FppReport->documentName.isEmpty() ? entry->Caption : FppReport->documentName, true, wasCancelled);
    });
    FPrintCancelled = FPrintCancelled || wasCancelled;
}

void TQARNPrintCentre::LoadReports()
{
    if (FGenerating)
        return;
    FChildReports.Clear();
    FCacheReportInFileStream = false;
    for (const auto& top : FTree.TopNodes())
        if (TPrintWindow* w = PrintWindowOf(top->Window.data()); w && w->UseFileStreamForCreatingReports())
            FCacheReportInFileStream = true;
    CancelPrint();
    FPrintCancelled = false;
    ResetPreview();
    FGenerating = true;
    struct Done {
        TQARNPrintCentre* self;
        ~Done()
        {
            self->FfrmPrintables.clear();
            self->FGenerating = false;
            if (self->OnBusy)
                self->OnBusy(false);
        }
    } done{this};
    const TReportLanguageScope language(FLanguageID > 0 ? Multilingual() : nullptr, FLanguageID);
    const bool selfPrinting = customHandlePrinting();
    if (OnBusy)
        OnBusy(true);
    if (!selfPrinting)
        status(S("Loading Reports"));
    ReportVariables().Clear();
    // Shortened names are marked 2, 3, ... within one run; a set kept from an earlier run would
    // mark this run's first heading as if another had come before it.
    NamedTruncatedNames().Clear();
    newRootReport();
    ResetArchiveStream(true);
    FfrmPrintables.clear();
    StartPrintJob = EndPrintJob = true;

    // Standalone reports are published each as a document of its own, before the rest.
    for (TReportNode* n : FTree.Nodes()) {
        if (!n->IsReportNode() || !n->IsLeaf() || !n->IsSelectedNode())
            continue;
        const TCalculatorReport* entry = FTree.GetNodeCalculatorReport(n);
        if (!entry || !entry->PrintStandalone)
            continue;
        printStandaloneReport(n);
        if (FPrintCancelled)
            return;
    }

    newRootReport();
    FClearedParentMargins = false;
    for (TReportNode* n : FTree.Nodes())
        if (n->IsLeaf() && n->IsSelectedNode() && n->ClearParentMargins) {
            const report::PageSetup& p = FppReport->page;
            FParentMargins[0] = p.marginLeft;
            FParentMargins[1] = p.marginTop;
            FParentMargins[2] = p.marginRight;
            FParentMargins[3] = p.marginBottom;
            FppReport->page.marginLeft = FppReport->page.marginTop = FppReport->page.marginRight = FppReport->page.marginBottom = 0;
            FClearedParentMargins = true;
            break;
        }

    bool added = false;
    QStringList addedIDs;
    for (TReportNode* n : FTree.Nodes()) {
        if (!n->IsReportNode() || !n->IsLeaf() || !n->IsSelectedNode())
            continue;
        TCalculatorReport* entry = FTree.GetNodeCalculatorReport(n);
        if (!entry || entry->PrintStandalone || addedIDs.contains(n->ReportID, Qt::CaseInsensitive))
            continue;
        addedIDs << n->ReportID;
        if (n->Required && !FTree.GetPrintRequiredReport(n))
            continue;
        // Only a document with a section of its own gets a cover: required reports alone
        // (disclaimers) make no document.
        if (!added && PrintCover && FCoverRptProperties) {
            TCalculatorReport cover = *FCoverRptProperties;
            addChildReport(nullptr, cover);
        }
        added = true;
        addChildReport(n, *entry);
    }
    if (!added)
        return;
    if (PageStyleImageSize.height() >= 1)
        makeComponentsShowBackground();

    FfrmPrintables = collectSelectedPrintables();
    status(S("Preparing Data"));
    bool wasCancelled = false;
    runWithPreparedWindows([&] {
        wasCancelled = FPrintCancelled;
        if (wasCancelled)
            return;
        FClientID = ActiveClientID ? ActiveClientID() : 0;
        if (selfPrinting) {
            TPrintWindow* w = PrintWindowOf(FTree.TopNodes().front()->Window.data());
            w->HandleCustomPrinting(PreviewingReport(), wasCancelled);
        } else {
            PrintReport(GetReportDescription(), true, wasCancelled);
        }
    });
    if (!wasCancelled && !FPrintCancelled)
        saveReportLog();
}

void TQARNPrintCentre::PrintReport(const QString& aDocName, bool aShowCancelDlg, bool& aCancelled)
{
    FPrintCancelled = false;
    FStore.CoverSubTitle = FfrmPrintables.empty() ? QString() : FfrmPrintables.front()->CoverSubTitle();
    FppReport->documentName = aDocName;
    report::ReportGenerator gen(&FPipelines);
    gen.twoPass = true;
    gen.outlineVisible = ReportSetup().OutlineVisible;
    gen.onStartJob = [this] { status(S("Starting...")); };
    const int firstPage = StartPrintJob ? 0 : FArchive.pageCount();
    std::vector<QString> runPrinters;
    gen.onPage = [this, &runPrinters](const report::PageProgress& p) {
        if (!p.complete && p.pass == p.passes) {
            runPrinters.resize(static_cast<size_t>(p.absolutePage));
            runPrinters.back() = FSectionStack.empty() ? QString() : sectionPrinter(FSectionStack.back());
        }
        QString text = p.pass < p.passes ? S("Pass 1 of 2: ") + p.pageNoDesc
                                         : S("Pass 2 of 2: %1 of %2").arg(p.pageNoDesc).arg(p.pageCount);
        text += p.complete ? S("...Complete") : S("...Calculating");
        status(text);
    };
    gen.onEndJob = [this] { status(S("Wrapping Up...")); };
    gen.isCancelled = [this] { return cancelled(); };
    gen.onOutlineNode = [this](report::OutlineNodeRequest& r) {
        if (r.isRoot)
            r.caption = S("Report");
        else if (std::find(FReportNodeList.begin(), FReportNodeList.end(), r.report) == FReportNodeList.end() && !r.report->owner())
            r.accept = false;
    };
    if (StartPrintJob) {
        FArchive.clear();
        FPagePrinters.clear();
    }
    FSectionStack.clear();
    const bool done = gen.generate(*FppReport, FArchive);
    if (done) {
        runPrinters.resize(static_cast<size_t>(FArchive.pageCount() - firstPage));
        FPagePrinters.resize(static_cast<size_t>(firstPage));
        FPagePrinters.insert(FPagePrinters.end(), runPrinters.begin(), runPrinters.end());
    }
    if (!done || FPrintCancelled) {
        FPrintCancelled = true;
        dropArchive();
    } else {
        FHasArchive = true;
        if (!FArchiveFile.isEmpty()) {
            QFile f(FArchiveFile);
            if (core::OpenPrivateFile(f, QIODevice::WriteOnly))
                FArchive.save(f);
        }
        if (EndPrintJob)
            PublishArciveToOutputs(GetReportOutputs());
        if (!FPrintCancelled)
            addToPrintCountLog();
    }
    aCancelled = FPrintCancelled;
}

void TQARNPrintCentre::addToPrintCountLog()
{
    TQARNCalculatorREportCountLog& log = PreviewingReport() ? FPreviewLog : FPrintLog;
    const QString cover = FCoverRptProperties && PrintCover ? FCoverRptProperties->ReportID : QString();
    for (TReportNode* n : FTree.Nodes()) {
        if (!n->IsReportNode() || !n->IsLeaf() || !n->IsSelectedNode())
            continue;
        const TQARNCalculatorReport* entry = FTree.GetNodeCalculator(n);
        if (entry && !entry->ReportType.isEmpty())
            log.Add(entry->ReportType, cover, n->ReportID);
    }
}

void TQARNPrintCentre::saveReportLog()
{
    if (PreviewingReport() || FClientID == 0)
        return;
    QStringList types;
    for (TReportNode* n : FTree.Nodes())
        if (n->IsReportNode() && n->IsLeaf() && n->IsSelectedNode())
            if (const TQARNCalculatorReport* entry = FTree.GetNodeCalculator(n))
                types << entry->ReportType;
    SaveReportLog(FClientDB, FClientID, types);
}

// --- publication --------------------------------------------------------------------------

bool TQARNPrintCentre::pdfFolderUsable(QString* folder) const
{
    const QString value = core::GetCmdLineSwitchValue(S("/PDF"));
    if (value.size() < 2 || !QFileInfo(value).isDir())
        return false;
    if (folder)
        *folder = core::IncludeTrailingPathDelimiter(value);
    return true;
}

void TQARNPrintCentre::PublishArciveToOutputs(TQARNReportOutputOptions aOutputs)
{
    FstmPDF.clear();
    if (!FArchiveFile.isEmpty() && FArchive.isEmpty()) {
        QFile f(FArchiveFile);
        if (f.open(QIODevice::ReadOnly))
            FArchive = report::PageArchive::load(f);
    }
    const bool direct = (aOutputs & Out(O::trooPrinter)) && ReportSetup().PrintDirectlyToPrinter;
    if (direct) {
        for (const TPrintJob& job : printJobs(GetReportDescription())) {
            if (!OnPrintArchive || FPrintCancelled)
                break;
            if (job.FirstPage == 0) {
                OnPrintArchive(FArchive, job);
                continue;
            }
            report::PageArchive part;
            for (int i = job.FirstPage - 1; i < job.LastPage; ++i)
                part.appendPage(FArchive.page(i));
            OnPrintArchive(part, job);
        }
        aOutputs &= ~Out(O::trooPrinter);
    }
    const bool needPdf = (aOutputs & (Out(O::trooPreview) | Out(O::trooPDF) | Out(O::trooArchive) | Out(O::trooPrinter))) ||
                         pdfFolderUsable(nullptr);
    if (!FPrintCancelled && needPdf) {
        report::PdfDocumentSettings s;
        s.subject = S("LIN  Report");
        s.title = GetReportDescription();
        const settings::TAgentSetup* agent = Agent();
        s.author = agent ? agent->FullName() : QString();
        QStringList calcs, names;
        FTree.GetSelectedReportNames(calcs, names);
        s.keywords = calcs.join(S(", "));
        s.encrypt = true;
        s.allowModify = false;
        const QString ref = agent ? agent->RefNo.trimmed() : QString();
        const bool exempt = !ref.isEmpty() && Protection.ExemptRefNos.contains(ref, Qt::CaseInsensitive);
        s.ownerPassword = exempt ? QString() : Protection.OwnerPassword;
        report::PdfRenderCallbacks cb;
        cb.isCancelled = [this] { return cancelled(); };
        cb.onPage = [this](int page, int pages) { status(S("Creating PDF: page %1 of %2").arg(page).arg(pages)); };
        FstmPDF = report::RenderArchiveToPdf(FArchive, s, cb);
        ++FReportGenIdx;
        if (!FPrintCancelled && !FstmPDF.isEmpty())
            PublishPDFStream(aOutputs);
    }
    if (FPrintCancelled) {
        dropArchive();
        FstmPDF.clear();
    }
}

void TQARNPrintCentre::PublishPDFStream(TQARNReportOutputOptions aOutputs)
{
    if (FstmPDF.isEmpty())
        return;
    if (!FPreviewLog.IsEmpty()) {
        FPrintLog.Add(FPreviewLog);
        FPreviewLog.Clear();
    }
    if ((aOutputs & Out(O::trooPreview)) && OnPreview)
        OnPreview(FstmPDF, FReportGenIdx, true);
    if ((aOutputs & Out(O::trooPrinter)) && !ReportSetup().PrintDirectlyToPrinter) {
        for (const TPrintJob& job : printJobs(GetReportDescription())) {
            QString error;
            if (OnPrintPdf && !OnPrintPdf(FstmPDF, job, &error)) {
                core::reportError(S("Unable to Print Report"), error);
                break;
            }
        }
    }
    if (aOutputs & Out(O::trooPDF))
        sendToFile();
    if ((aOutputs & Out(O::trooArchive)) && FClientID > 0)
        sendToArchive();
    if (pdfFolderUsable(nullptr))
        saveToPdfFolder();
}

void TQARNPrintCentre::sendToFile()
{
    QString name = ReportFileName;
    const QFileInfo info(name);
    if (!info.suffix().isEmpty())
        name.chop(info.suffix().size() + 1);
    name += S(".pdf");
    core::PrivateSaveFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(FstmPDF) != FstmPDF.size() || !f.commit()) {
        core::reportError(S("Unable to Save Report to PDF"), f.errorString());
        return;
    }
    if (OnPdfWritten)
        OnPdfWritten(name);
    if (OnPdfSaved && FCalculatorsSupportOpenPDF)
        OnPdfSaved(name);
}

void TQARNPrintCentre::sendToArchive()
{
    FArchiveReportIDs.push_back(FReportGenIdx);
    QStringList calcs, names;
    FTree.GetSelectedReportNames(calcs, names);
    FCategoryName = calcs.join(S(", "));
    InsertArchivedPdf(FClientDB, FClientID, FstmPDF, FCategoryName, names);
}

void TQARNPrintCentre::saveToPdfFolder()
{
    QString folder;
    if (!pdfFolderUsable(&folder) || !core::IsDirectoryWritable(folder))
        return;
    QFile f(core::UniqueFileName(folder + S("QARN Report%d.PDF")));
    if (core::OpenPrivateFile(f, QIODevice::WriteOnly))
        f.write(FstmPDF);
}

// --- printers -----------------------------------------------------------------------------

void TQARNPrintCentre::SaveCustomReportPrinterSettings(const TReportNode* aNode)
{
    if (!aNode || !aNode->IsReportNode())
        return;
    TReportPrinterSettingsList* list = SharedPrinterSettingsList(true);
    if (!aNode->HasPrinterSettings || aNode->PrinterSettings.isEmpty()) {
        if (const int i = list->IndexByID(aNode->ReportID); i >= 0)
            list->Remove(i);
        return;
    }
    list->Add(aNode->ReportID, aNode->CustomPrinterCfg, aNode->PrinterSettings);
}

void TQARNPrintCentre::SaveAllCustomReportPrinterSettings()
{
    for (TReportNode* n : FTree.Nodes())
        if (n->IsReportNode())
            SaveCustomReportPrinterSettings(n);
}

void TQARNPrintCentre::ClearAllCustomPrinterSettings()
{
    for (TReportNode* n : FTree.Nodes())
        if (n->HasPrinterSettings) {
            n->CustomPrinterCfg = false;
            n->HasPrinterSettings = false;
            n->PrinterSettings.clear();
        }
    MainPrinterSettings().PrinterName.clear();
    MainPrinterSettings().DeviceSettings.clear();
    if (TReportPrinterSettingsList* list = SharedPrinterSettingsList(false))
        list->Clear();
}

bool TQARNPrintCentre::HasCustomPrinterSettings() const
{
    for (TReportNode* n : FTree.Nodes())
        if (n->IsReportNode() && n->CustomPrinterCfg && n->HasPrinterSettings && !n->PrinterSettings.isEmpty())
            return true;
    return false;
}

void TQARNPrintCentre::ApplyReportPrinterSettings(report::Report& aReport, bool aFixedOrientation, const QString& aText)
{
    QString printer;
    TParsedPrinterSettings parsed;
    const QString defaultPrinter = Printers.defaultPrinter();
    if (!aText.isEmpty() &&
        ParsePrinterSettings(aText, Printers.printers(), defaultPrinter, Printers.defaultPaper(defaultPrinter), parsed)) {
        // Margins stay the template's; only the paper changes.
        Printers.applyPaper(aReport.page, parsed.PaperName);
        if (!aFixedOrientation)
            aReport.page.orientation = parsed.Orientation == 1 ? PageOrientation::Landscape : PageOrientation::Portrait;
        printer = parsed.PrinterName;
    }
    trackSectionPrinter(aReport, printer);
    if (aReport.band(report::BandKind::PageStyle) || PageStyleImage.isEmpty() || PageStyleImageSize.height() < 1)
        return;
    report::ReportBand& band = aReport.addBand(report::BandKind::PageStyle);
    band.height = aReport.page.printableHeight();
    report::ReportComponent& image = band.add(report::ComponentClass::Image, S("imgPageStyle"));
    image.imageData = PageStyleImage;
    constexpr double kMicronsPerPixel = 25400.0 / 96.0;
    image.width = PageStyleImageSize.width() * kMicronsPerPixel;
    image.height = PageStyleImageSize.height() * kMicronsPerPixel;
    image.left = (aReport.page.pageWidth() - image.width) * 0.5;
    image.top = (aReport.page.pageHeight() - image.height) * 0.5;
}

void TQARNPrintCentre::LoadReportImages()
{
    PageStyleImage.clear();
    PageStyleImageSize = QSize();
    QFile f(S(":/reports/REPORTPAGESTYLE"));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = f.readAll();
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (data.isEmpty() || !size.isValid())
        return;
    PageStyleImage = data;
    PageStyleImageSize = size;
}

void TQARNPrintCentre::makeComponentsShowBackground()
{
    // Small texts on white, memos and (when allowed) pictures let the page background show.
    const bool images = ReportSetup().AllowTransparentImages;
    FppReport->forEachComponent([images](report::ReportComponent& c) {
        if (c.band() && c.band()->kind() == report::BandKind::PageStyle)
            return;
        const bool smallOnWhite = c.isText() && c.font.size < 13 && c.backColor == QColor(Qt::white);
        const bool image = c.componentClass() == report::ComponentClass::Image || c.componentClass() == report::ComponentClass::DBImage;
        if (smallOnWhite || c.isMemoLike() || (image && images))
            c.transparent = true;
    });
}

void TQARNPrintCentre::trackSectionPrinter(report::Report& section, const QString& printerName)
{
    for (auto& [report, printer] : FSectionPrinters)
        if (report == &section) {
            printer = printerName;
            return;
        }
    FSectionPrinters.emplace_back(&section, printerName);
    auto before = section.beforePrint;
    section.beforePrint = [this, before](report::Report& r) {
        if (before)
            before(r);
        FSectionStack.push_back(&r);
    };
    auto after = section.afterPrint;
    section.afterPrint = [this, after](report::Report& r) {
        if (!FSectionStack.empty() && FSectionStack.back() == &r)
            FSectionStack.pop_back();
        if (after)
            after(r);
    };
}

QString TQARNPrintCentre::sectionPrinter(const report::Report* section) const
{
    for (const auto& [report, printer] : FSectionPrinters)
        if (report == section)
            return printer;
    return {};
}

std::vector<TPrinterRun> TQARNPrintCentre::PrinterRuns() const
{
    std::vector<TPrinterRun> runs;
    for (int i = 0; i < FArchive.pageCount(); ++i) {
        const QString printer = i < static_cast<int>(FPagePrinters.size()) ? FPagePrinters[static_cast<size_t>(i)] : QString();
        if (runs.empty() || runs.back().PrinterName != printer) {
            const report::PageSetup& page = FArchive.pageSetup(i);
            runs.push_back(TPrinterRun{printer, page.paperName, i + 1, i + 1, page.orientation == report::PageOrientation::Landscape});
        } else
            runs.back().LastPage = i + 1;
    }
    return runs;
}

std::vector<TPrintJob> TQARNPrintCentre::printJobs(const QString& docName) const
{
    const std::vector<TPrinterRun> runs = PrinterRuns();
    const int copies = std::max(1, Copies);
    if (runs.size() <= 1)
        return {TPrintJob{docName, copies, runs.empty() ? QString() : runs.front().PrinterName,
                          runs.empty() ? QString() : runs.front().PaperName, 0, 0, !runs.empty() && runs.front().Landscape}};
    std::vector<TPrintJob> jobs;
    for (const TPrinterRun& run : runs)
        jobs.push_back(TPrintJob{docName, copies, run.PrinterName, run.PaperName, run.FirstPage, run.LastPage, run.Landscape});
    return jobs;
}

// --- commands -----------------------------------------------------------------------------

void TQARNPrintCentre::GeneratePreview()
{
    PreviewOnly = true;
    FPrintCancelled = false;
    try {
        LoadReports();
    } catch (...) {
        PreviewOnly = false;
        throw;
    }
    PreviewOnly = false;
}

void TQARNPrintCentre::Print()
{
    FPrintCancelled = false;
    if (!customHandlePrinting()) {
        const TQARNReportOutputOptions out = Out(O::trooPrinter) | GetArchiveOutputFlag(true);
        if (!ReportSetup().PrintDirectlyToPrinter && !FstmPDF.isEmpty()) {
            PublishPDFStream(out);
            return;
        }
        if (ReportSetup().PrintDirectlyToPrinter && FHasArchive) {
            PublishArciveToOutputs(out);
            return;
        }
    }
    LoadReports();
}

QString TQARNPrintCentre::NumberedReportFileName(const QString& aFolder) const
{
    const QString folder = aFolder.isEmpty() ? ReportSetup().ActiveReportPath() : aFolder;
    return core::UniqueFileName(QDir(QDir(folder).absolutePath()).filePath(S("QARN Report%d.") + report::PdfDefaultExtension()));
}

void TQARNPrintCentre::PrintToFile(const QString& aFileName)
{
    QString name = aFileName;
    const QFileInfo info(name);
    if (!info.suffix().isEmpty())
        name.chop(info.suffix().size() + 1);
    // A client without a name still gets a named file, and a bare name goes to the reports
    // folder, never to wherever the program was started from.
    if (QFileInfo(name).fileName().isEmpty()) {
        name = NumberedReportFileName(QFileInfo(name).path() == S(".") ? QString() : QFileInfo(name).path());
        name.chop(QFileInfo(name).suffix().size() + 1);
    }
    if (QFileInfo(name).isRelative())
        name = QDir(QDir(ReportSetup().ActiveReportPath()).absolutePath()).filePath(name);
    ReportFileName = name + QLatin1Char('.') + report::PdfDefaultExtension();
    ReportSetup().LastReportPath = core::IncludeTrailingPathDelimiter(QFileInfo(ReportFileName).absolutePath());
    FPrintCancelled = false;
    const bool self = customHandlePrinting();
    const TQARNReportOutputOptions out = Out(O::trooPDF) | GetArchiveOutputFlag(true);
    if (!self && !FstmPDF.isEmpty()) {
        PublishPDFStream(out);
        return;
    }
    if (self || !FHasArchive) {
        const TQARNReportOutputOption keep = SelectedOutput;
        SelectedOutput = O::trooPDF;
        LoadReports();
        SelectedOutput = keep;
        return;
    }
    PublishArciveToOutputs(out);
}

bool TQARNPrintCentre::PrintsMultipleFiles() const
{
    if (FTree.TopNodes().size() != 1)
        return false;
    TPrintWindow* w = PrintWindowOf(FTree.TopNodes().front()->Window.data());
    return w && w->GetPrintMultipleFiles();
}

void TQARNPrintCentre::PrintToMultipleFiles(const QString& aFolder)
{
    PrintDirectory = core::IncludeTrailingPathDelimiter(aFolder);
    ReportSetup().LastReportPath = aFolder;
    LoadReports();
}

QString TQARNPrintCentre::GetDefaultReportFileName() const
{
    auto field = [this](const char* name) { return ClientField ? ClientField(S(name)) : QString(); };
    const settings::TReportsSetup& setup = ReportSetup();
    QString id = field("ImportID");
    if (!setup.DefaultNameUseImportID || id.isEmpty())
        id = field("Client_ID");
    QString name;
    switch (setup.DefaultFileNameMethod) {
    case settings::TReportDefaultFileNaming::rdfnLastFirstID: name = S("%1 %2 %3").arg(field("LastName"), field("FirstName"), id); break;
    case settings::TReportDefaultFileNaming::rdfnFirstLastID: name = S("%1 %2 %3").arg(field("FirstName"), field("LastName"), id); break;
    case settings::TReportDefaultFileNaming::rdfnIDLastFirst: name = S("%1 %2 %3").arg(id, field("LastName"), field("FirstName")); break;
    default: name = ClientName ? ClientName() : QString(); break;
    }
    return core::RemoveInvalidFileNameChars(name.trimmed());
}

void TQARNPrintCentre::PrintEventLog() { WritePrintEventLog(FClientDB, FPrintLog); }

void TQARNPrintCentre::ClosePrint()
{
    if (FGenerating || FHasArchive)
        CancelPrint();
    PrintEventLog();
}

} // namespace qarn::reports
