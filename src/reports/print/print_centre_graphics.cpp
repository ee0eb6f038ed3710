// The pictures the working windows draw into generated reports: live pictures while they
// print, the windows' charts by the name of the template image, and the report language's
// chart function.
#include "platform/report/report.h"
#include "reports/print/print_centre.h"
#include "reports/report_functions.h"

#include <QRegularExpression>

#include <cmath>

namespace qarn::reports {

namespace {
constexpr double kScreenPixelsPerInch = 96.0;
int toPixels(double microns) { return static_cast<int>(std::lround(microns / 25400.0 * kScreenPixelsPerInch)); }
bool isLiveImage(const QString& name) { return name.startsWith(QLatin1String("imgLive"), Qt::CaseInsensitive); }
bool isImage(const report::ReportComponent& c) { return c.componentClass() == report::ComponentClass::Image; }
} // namespace

QString TQARNPrintCentre::GraphicNameOfImage(const QString& aUserName, bool& aUseBitmap)
{
    aUseBitmap = false;
    if (aUserName.left(5).compare(QLatin1String("image"), Qt::CaseInsensitive) == 0 || aUserName.toUpper().contains(QLatin1String("COVER")))
        return {};
    QString name = aUserName;
    if (name.endsWith(QLatin1String("_B"))) {
        aUseBitmap = true;
        name.chop(2);
    }
    static const QRegularExpression copyNumber(QStringLiteral("_\\d$"));
    if (copyNumber.match(name).hasMatch())
        name.chop(2);
    return name;
}

std::vector<TPrintWindow*> TQARNPrintCentre::catalogueWindows(bool liveOnly) const
{
    std::vector<TPrintWindow*> out;
    for (int e = 0; e < FReports.Count(); ++e)
        if (TPrintWindow* w = PrintWindowOf(FReports.Items(e)); w && (!liveOnly || w->HasLiveImages()))
            out.push_back(w);
    return out;
}

void TQARNPrintCentre::fillGraphics(TReportGraphicRequests& requests, const std::vector<TPrintWindow*>& windows)
{
    for (TPrintWindow* w : windows)
        w->GetReportGraphics(requests);
}

void TQARNPrintCentre::AssignReportImageEvents(report::Report& aSection)
{
    for (report::ReportBand* band : aSection.allBands()) {
        bool marked = false;
        for (const auto& object : band->objects()) {
            if (report::Report* sub = object->subReport()) {
                AssignReportImageEvents(*sub);
                continue;
            }
            if (!isImage(*object))
                continue;
            bool bitmap = false;
            if (isLiveImage(object->userName))
                object->onPrint = [this](report::ReportComponent& c) { LiveImagePrint(c); };
            else if (!GraphicNameOfImage(object->userName, bitmap).isEmpty())
                marked = true;
        }
        // Refreshed before the band prints, so that the first printing shows the windows' pictures.
        if (marked && band->kind() != report::BandKind::PageStyle) {
            auto before = band->beforePrint;
            band->beforePrint = [this, before](report::ReportBand& b) {
                if (before)
                    before(b);
                UpdateReportGraphics(b);
            };
        }
    }
}

void TQARNPrintCentre::UpdateReportGraphics(report::ReportBand& aBand)
{
    TReportGraphicRequests requests;
    std::vector<report::ReportComponent*> images;
    for (int i = aBand.objectCount() - 1; i >= 0; --i) {
        report::ReportComponent* object = aBand.object(i);
        if (report::Report* sub = object->subReport()) {
            if (report::ReportBand* detail = sub->band(report::BandKind::Detail))
                UpdateReportGraphics(*detail);
            continue;
        }
        if (!isImage(*object) || aBand.kind() == report::BandKind::PageStyle)
            continue;
        if (object->userName.startsWith(QLatin1String("imgLive"))) {
            object->onPrint = [this](report::ReportComponent& c) { LiveImagePrint(c); };
            continue;
        }
        bool bitmap = false;
        const QString name = GraphicNameOfImage(object->userName, bitmap);
        if (name.isEmpty())
            continue;
        requests.push_back(TReportGraphicRequest{name, toPixels(object->width), toPixels(object->height), bitmap, true, {}});
        images.push_back(object);
    }
    if (requests.empty())
        return;
    fillGraphics(requests, FfrmPrintables);
    for (size_t i = 0; i < images.size(); ++i) {
        const TReportGraphicRequest& r = requests[i];
        if (r.Data.isEmpty())
            continue; // no window knows it: the template's picture stays
        images[i]->imageData = r.Data;
        images[i]->pictureSource.clear();
        images[i]->keepAspect = false;
        images[i]->transparent = r.AllowTransparent;
    }
}

void TQARNPrintCentre::LiveImagePrint(report::ReportComponent& aImage)
{
    TReportGraphicRequests requests{
        TReportGraphicRequest{aImage.userName, toPixels(aImage.width), toPixels(aImage.height), false, true, {}}};
    fillGraphics(requests, catalogueWindows(true));
    aImage.imageData = requests.front().Data;
}

void TQARNPrintCentre::DrawRAPChartImage(const QString& aImageName, report::ReportComponent* aDrawImage)
{
    if (!aDrawImage)
        return;
    QString name = aImageName;
    const bool bitmap = name.endsWith(QLatin1String("_B"));
    if (bitmap)
        name.chop(2);
    // Thousandths of a millimetre to pixels: value / 1000 x 0.03937 x resolution.
    const auto pixels = [](double microns) { return static_cast<int>(std::lround(microns / 1000.0 * 0.03937 * kScreenPixelsPerInch)); };
    TReportGraphicRequests requests{TReportGraphicRequest{name, pixels(aDrawImage->width), pixels(aDrawImage->height), bitmap, true, {}}};
    fillGraphics(requests, catalogueWindows(false));
    aDrawImage->imageData = requests.front().Data;
}

} // namespace qarn::reports
