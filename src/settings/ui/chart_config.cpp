#include "settings/ui/chart_config.h"

#include "core/ui/skin_colors.h"
#include "settings/config_registry.h"
#include "settings/gap_chart_config.h"
#include "settings/reports_setup.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

namespace qarn::settings {

QColor ChartColor(core::TColor aColor) { return QColor(aColor & 0xFF, (aColor >> 8) & 0xFF, (aColor >> 16) & 0xFF); }

namespace {

const QString kFont = QStringLiteral("Segoe UI");
const QString kTitleFont = QStringLiteral("Segoe UI Light");
const QColor kGrey = ChartColor(0x808080);
const QColor kGrid = ChartColor(0xC0C0C0);

// The colours of the report pages (always the active definition of the "Reports" settings).
TReportDef activeReportDef()
{
    if (TConfig* config = Config())
        if (TBaseConfig* reports = config->GetBaseConfigByClass(TReportsSetup::ClassInfo()))
            return static_cast<TReportsSetup*>(reports)->ReportDefs().ActiveDef();
    return TReportDefs().ActiveDef();
}

QFont withFamily(QFont font, const QString& family)
{
    font.setFamilies({family});
    return font;
}

// "No style": none of bold, italic, underline or strike-out.
QFont plain(QFont font, const QString& family)
{
    font = withFamily(font, family);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void setPenColor(QChart* chart, const QColor& colour)
{
    QPen pen = chart->backgroundPen();
    pen.setColor(colour);
    chart->setBackgroundPen(pen);
}

void configAxisTitle(QAbstractAxis* axis)
{
    axis->setTitleFont(plain(axis->titleFont(), kFont));
    axis->setTitleBrush(QBrush(Qt::black));
    QPen line = axis->linePen();
    line.setWidth(1);
    axis->setLinePen(line);
    axis->setMinorGridLineVisible(false);
    if (auto* values = qobject_cast<QValueAxis*>(axis))
        values->setMinorTickCount(0);
    else if (auto* logValues = qobject_cast<QLogValueAxis*>(axis))
        logValues->setMinorTickCount(0);
}

void configValueAxis(QAbstractAxis* axis)
{
    configAxisTitle(axis);
    axis->setGridLineVisible(true);
    QPen grid = axis->gridLinePen();
    grid.setColor(kGrid);
    grid.setStyle(Qt::DotLine);
    axis->setGridLinePen(grid);
}

void configCategoryAxis(QAbstractAxis* axis)
{
    configAxisTitle(axis);
    axis->setGridLineVisible(false);
}

void setLabelColor(QAbstractSeries* series, const QColor& colour)
{
    if (auto* xy = qobject_cast<QXYSeries*>(series))
        xy->setPointLabelsColor(colour);
    else if (auto* area = qobject_cast<QAreaSeries*>(series))
        area->setPointLabelsColor(colour);
    else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
        for (QPieSlice* slice : pie->slices())
            slice->setLabelColor(colour);
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
        for (QBarSet* set : bars->barSets())
            set->setLabelColor(colour);
    }
}

} // namespace

TChartConfig::TChartColors TChartConfig::ChartColors(TChartColorType aConfigFor)
{
    if (aConfigFor == TChartColorType::cctPrinting) {
        const TReportDef def = activeReportDef();
        return {ChartColor(def.CaptionFontColor), ChartColor(def.TitleFontColor), ChartColor(def.SubHeaderFontColor), QColor(Qt::white),
                ChartColor(def.VertLineColor)};
    }
    const core::TSkinColorMgr& skin = core::SkinColorMgr();
    return {skin.ContentTextColor(), skin.ContentTextColor(), skin.ContentTextColor(), skin.ContentColor(), skin.GridLine()};
}

QColor TChartConfig::GetFontColor(TChartColorType aConfigFor)
{
    if (aConfigFor == TChartColorType::cctPrinting)
        return Qt::black;
    return core::SkinColorMgr().ContentTextColor();
}

void TChartConfig::ConfigChart(QChart* aChart, bool aSwapAxis)
{
    if (!aChart)
        return;
    aChart->setTitleFont(plain(aChart->titleFont(), kTitleFont));
    aChart->setTitleBrush(QBrush(Qt::black));
    aChart->setDropShadowEnabled(false);
    aChart->setBackgroundRoundness(0);
    QPen border = aChart->backgroundPen();
    border.setStyle(Qt::NoPen);
    aChart->setBackgroundPen(border);

    const Qt::Alignment valueSide = aSwapAxis ? Qt::AlignBottom : Qt::AlignLeft;
    const Qt::Alignment categorySide = aSwapAxis ? Qt::AlignLeft : Qt::AlignBottom;
    for (QAbstractAxis* axis : aChart->axes()) {
        axis->setLabelsFont(withFamily(axis->labelsFont(), kFont));
        axis->setTitleFont(withFamily(axis->titleFont(), kFont));
        if (axis->alignment() == valueSide)
            configValueAxis(axis);
        else if (axis->alignment() == categorySide)
            configCategoryAxis(axis);
        else
            axis->setVisible(false); // right and top
    }

    aChart->setBackgroundVisible(true);
    aChart->setBackgroundBrush(QBrush(Qt::white));
    aChart->setPlotAreaBackgroundVisible(false);

    QLegend* legend = aChart->legend();
    legend->setFont(withFamily(legend->font(), kFont));
    legend->setMarkerShape(QLegend::MarkerShapeRectangle);
    for (QLegendMarker* marker : legend->markers())
        marker->setPen(Qt::NoPen);
    legend->setBackgroundVisible(false);

    if (QGraphicsScene* scene = aChart->scene())
        for (QGraphicsView* view : scene->views())
            if (auto* chartView = qobject_cast<QChartView*>(view))
                chartView->setRubberBand(QChartView::NoRubberBand);

    ConfigMarks(aChart);
}

void TChartConfig::ConfigureChartColors(TChartColorType aConfigFor, QChart* aChart)
{
    if (!aChart)
        return;
    const TChartColors colors = ChartColors(aConfigFor);
    aChart->setBackgroundBrush(QBrush(colors.B));
    aChart->setTitleBrush(QBrush(colors.T));
    setPenColor(aChart, colors.L);
    aChart->setPlotAreaBackgroundVisible(false);
    for (QAbstractAxis* axis : aChart->axes()) {
        axis->setLabelsColor(colors.C);
        axis->setTitleBrush(QBrush(colors.S));
        axis->setMinorGridLineColor(colors.L);
    }
    aChart->legend()->setLabelColor(colors.C);
    aChart->legend()->setBorderColor(colors.L);
    ConfigChartSeries(aConfigFor, aChart);
    ConfigMarks(aChart);
}

void TChartConfig::ConfigChartSeries(TChartColorType aConfigFor, QChart* aChart)
{
    if (!aChart)
        return;
    for (QAbstractSeries* series : aChart->series()) {
        setLabelColor(series, MarkFontColor());
        if (auto* points = qobject_cast<QScatterSeries*>(series))
            points->setBorderColor(Qt::black);
        else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            for (QPieSlice* slice : pie->slices())
                slice->setBorderColor(kGrey);
        } else if (auto* area = qobject_cast<QAreaSeries*>(series))
            area->setBorderColor(kGrey);
        else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets())
                set->setBorderColor(kGrey);
        }
        // Line series keep their pen: in Qt it is the line itself, not an outline.
    }
}

void TChartConfig::ConfigMarks(QChart* aChart)
{
    if (!aChart)
        return;
    for (QAbstractSeries* series : aChart->series())
        ConfigMarks(series);
}

void TChartConfig::ConfigMarks(QAbstractSeries* aMarks)
{
    // Labels carry no box in Qt Charts: transparent is the only look they have.
}

void ConfigChart(const TGapChartConfig& aConfig, QChart* aChart, bool aSwapAxis) { TChartConfig::ConfigChart(aChart, aSwapAxis); }

void ConfigMarks(const TGapChartConfig& aConfig, QAbstractSeries* aMarks, bool aScaleFonts) { TChartConfig::ConfigMarks(aMarks); }

} // namespace qarn::settings
