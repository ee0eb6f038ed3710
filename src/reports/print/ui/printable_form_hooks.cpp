#include "reports/print/ui/printable_form_hooks.h"

#include "core/ui/printable_form.h"
#include "core/ui/report_graphics.h"
#include "platform/report/report_pictures.h"
#include "reports/print/report_data_provider.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace qarn::reports {

QString TPrintableFormHooks::CoverTitle() const { return form_->CoverTitle(); }
QString TPrintableFormHooks::CoverSubTitle() const { return form_->CoverSubTitle(); }
bool TPrintableFormHooks::ShowClientInfoOnCover() const { return form_->ShowClientInfoOnCover(); }
bool TPrintableFormHooks::CoverRequired() const { return form_->CoverRequired(); }
std::vector<int> TPrintableFormHooks::LanguageIDs() const { return form_->LanguageIDs(); }
bool TPrintableFormHooks::SupportsOpenPDFReport() const { return form_->SupportsOpenPDFReport(); }
bool TPrintableFormHooks::UseFileStreamForCreatingReports() const { return form_->UseFileStreamForCreatingReports(); }
bool TPrintableFormHooks::CustomHandlePrinting() const { return form_->CustomHandlePrinting(); }
bool TPrintableFormHooks::ClassSupportsAutoGenPreview() const { return form_->ClassSupportsAutoGenPreview(); }
bool TPrintableFormHooks::GetPrintMultipleFiles() { return form_->GetPrintMultipleFiles(); }
bool TPrintableFormHooks::HasLiveImages() const { return form_->HasLiveImages(); }

void TPrintableFormHooks::GetReportGraphics(TReportGraphicRequests& requests)
{
    core::TQARNReportGraphics graphics;
    for (const TReportGraphicRequest& r : requests) {
        core::TQARNReportGraphic* g = graphics.Add(r.Name, QRect(0, 0, r.Width, r.Height));
        g->SetUseBitmap(r.UseBitmap);
        g->SetAllowTransparent(r.AllowTransparent);
    }
    form_->GetReportGraphics(graphics);
    for (int i = 0; i < graphics.Count() && i < static_cast<int>(requests.size()); ++i) {
        core::TQARNReportGraphic* g = graphics.Items(i);
        TReportGraphicRequest& r = requests[static_cast<size_t>(i)];
        if (r.UseBitmap && !g->Bitmap().isNull()) {
            QBuffer buffer(&r.Data);
            buffer.open(QIODevice::WriteOnly);
            g->Bitmap().save(&buffer, "PNG");
        } else if (!r.UseBitmap && !g->Metafile().isNull()) {
            r.Data = report::RecordVectorPicture(QSize(r.Width, r.Height), [g](QPainter& p) { g->Metafile().play(&p); });
        }
    }
}

TQARNReportEnabled TPrintableFormHooks::GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                                        const QStringList& properties)
{
    switch (form_->GetEnableReport(reportType, category, reportName, properties)) {
    case core::TQARNReportEnabled::treTrue: return TQARNReportEnabled::treTrue;
    case core::TQARNReportEnabled::treFalse: return TQARNReportEnabled::treFalse;
    default: return TQARNReportEnabled::treUnassigned;
    }
}

QString TPrintableFormHooks::DefaultReportIds() { return form_->DefaultReportIds(); }
void TPrintableFormHooks::FindConfigAlias(QString& reportType, QString& category) { form_->FindConfigAlias(reportType, category); }

void TPrintableFormHooks::CheckSelectedReports(const QString& reportType, const TSelectedReport& report, TSelectedReports& selected)
{
    form_->CheckSelectedReports(page_, reportType, report, selected);
}

void TPrintableFormHooks::BeforePrint(TPrintSetStatus setStatus, TPrintGetCancel getCancelled, TQARNReportInfoProc getReportInfo)
{
    core::TQARNReportInfoProc info = [getReportInfo](const QVariant& id, core::TQARNReportInfo& out) {
        TQARNReportInfo in;
        getReportInfo(core::Variant(id.toString()), in);
        out.ReportFound = in.ReportFound;
        out.ReportSelected = in.ReportSelected;
        out.PrintableHeight = in.PrintableHeight;
        out.PrintableWidth = in.PrintableWidth;
    };
    if (auto* working = qobject_cast<clients::TCalculateForm*>(form_); working && !printRun_)
        printRun_ = std::make_unique<clients::TCalculateForm::TOwnModalLoop>(*working);
    form_->BeforePrint(page_, setStatus, getCancelled, info);
}

void TPrintableFormHooks::AfterPrint()
{
    form_->AfterPrint(page_);
    printRun_.reset();
}
std::vector<report::DataPipeline*> TPrintableFormHooks::ReportPipelines()
{
    if (auto* provider = dynamic_cast<TReportDataProvider*>(form_))
        return provider->ReportPipelines();
    return {};
}

void TPrintableFormHooks::HandleCustomPrinting(bool preview, bool& cancel) { form_->HandleCustomPrinting(page_, preview, cancel); }

void InstallPrintableFormHooks(QObject* printPage)
{
    auto hooks = std::make_shared<QHash<QObject*, std::shared_ptr<TPrintableFormHooks>>>();
    QPointer<QObject> page(printPage);
    SetPrintWindowResolver([hooks, page](QObject* window) -> TPrintWindow* {
        auto* form = qobject_cast<core::TfrmQARNPrintable*>(window);
        if (!form)
            return nullptr;
        auto it = hooks->find(window);
        if (it == hooks->end()) {
            it = hooks->insert(window, std::make_shared<TPrintableFormHooks>(form, page.data()));
            QObject::connect(window, &QObject::destroyed, [hooks, window] { hooks->remove(window); });
        }
        return it->get();
    });
}

} // namespace qarn::reports
