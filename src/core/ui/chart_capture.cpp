#include "core/ui/chart_capture.h"

#include "core/errors.h"
#include "core/startup_hooks.h"
#include "core/ui/chart_depth.h"

#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QLegend>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace qarn::core {

QString WrapChartTitle(const std::function<int(const QString&)>& textWidth, const QString& text, const QString& breakText, int width,
                       QStringView breakChars)
{
    if (width <= 0 || text.isEmpty() || textWidth(text) <= width)
        return text;
    QString result;
    const qsizetype last = text.size() - 1;
    qsizetype lineStart = 0;
    qsizetype goodBreak = -1;
    for (qsizetype i = 0; i <= last; ++i) {
        if (!breakChars.contains(text.at(i)) && i != last)
            continue;
        if (textWidth(text.mid(lineStart, i - lineStart + 1).trimmed()) < width) {
            goodBreak = i;
            continue;
        }
        const qsizetype cut = goodBreak >= lineStart ? goodBreak : i;
        result += text.mid(lineStart, cut - lineStart + 1);
        lineStart = cut + 1;
        goodBreak = -1;
        // A cut at the very end needs no break after it.
        if (lineStart > last)
            return result;
        result += breakText;
        // The piece after the cut is measured again as the start of the new line.
        i = cut;
    }
    return result + text.mid(lineStart);
}

QString WrapChartTitle(const QFontMetrics& metrics, const QString& text, const QString& breakText, int width, QStringView breakChars)
{
    return WrapChartTitle([&metrics](const QString& piece) { return metrics.horizontalAdvance(piece); }, text, breakText, width,
                          breakChars);
}

void SetMoneyAxisRange(QValueAxis* axis, double aTop, double aHeadroom)
{
    if (!axis)
        return;
    axis->setLabelFormat(kMoneyAxisLabelFormat);
    const bool data = aTop > 0;
    axis->setLabelsVisible(data);
    // Without its labels the chart has no room for the title and draws "..." in its place.
    axis->setTitleVisible(data);
    axis->setRange(0, data ? aTop * (1.0 + aHeadroom) : 1.0);
    if (data)
        axis->applyNiceNumbers();
}

void RemoveChartAxes(QChart* chart)
{
    if (!chart)
        return;
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setVisible(false);
        chart->removeAxis(axis);
        delete axis;
    }
}

QAbstractAxis* LeftAxis(const QChart* chart)
{
    if (!chart)
        return nullptr;
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
        if (axis->alignment() == Qt::AlignLeft)
            return axis;
    return nullptr;
}

namespace {

const char* const kFitsLeftAxisTitle = "qarnFitsLeftAxisTitle";
constexpr int kTitleTextMargins = 2;

void refreshLayout(QChart* chart)
{
    if (QGraphicsLayout* layout = chart->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// The title as one line: earlier line breaks (ours or typed ones) become single spaces.
QString unwrappedTitle(QString title)
{
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    static const QRegularExpression breakTag(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    title.replace(breakTag, QStringLiteral(" "));
    while (title.contains(QStringLiteral("  ")))
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    return title;
}

} // namespace

void SetFitsLeftAxisTitle(QChart* chart, bool value) { chart->setProperty(kFitsLeftAxisTitle, value); }

bool FitsLeftAxisTitle(const QChart* chart) { return chart && chart->property(kFitsLeftAxisTitle).toBool(); }

void FitLeftAxisTitle(QChart* chart, int height)
{
    QAbstractAxis* axis = LeftAxis(chart);
    if (!axis)
        return;
    refreshLayout(chart);
    const QString title = unwrappedTitle(axis->titleText());
    int available = qRound(height * 0.9);
    const Qt::Alignment legendAt = chart->legend() ? chart->legend()->alignment() : Qt::Alignment();
    const qreal chartHeight = chart->size().height();
    const qreal plotHeight = chart->plotArea().height();
    if (chartHeight > 0 && plotHeight > 0) {
        if (legendAt == Qt::AlignTop || legendAt == Qt::AlignBottom)
            available = qRound(height * plotHeight / chartHeight);
        // Qt cuts a title line longer than its axis short with "...": at the given height the
        // axis is as much longer or shorter as the chart (less the title's text margins).
        available = std::min(available, static_cast<int>(plotHeight + height - chartHeight) - kTitleTextMargins);
    }
    axis->setTitleText(WrapChartTitle(QFontMetrics(axis->titleFont()), title, kChartTitleBreak, available, u" -"));
}

namespace {
std::function<bool()>& printPiesFlat()
{
    static std::function<bool()> source;
    return source;
}

bool hasPie(const QChart* chart)
{
    const auto all = chart->series();
    return std::any_of(all.begin(), all.end(), [](const QAbstractSeries* s) { return s->type() == QAbstractSeries::SeriesTypePie; });
}
} // namespace

void SetPrintPiesFlat(std::function<bool()> aSource)
{
    NoteStartupHook("core::SetPrintPiesFlat", bool(aSource));
    printPiesFlat() = std::move(aSource);
}

TChartCaptureLook::TChartCaptureLook(QChart* chart, bool transparent)
    : chart_(chart), geometry_(chart->geometry()), brush_(chart->backgroundBrush()), pen_(chart->backgroundPen()),
      roundness_(chart->backgroundRoundness()), backgroundVisible_(chart->isBackgroundVisible()), dropShadow_(chart->isDropShadowEnabled()),
      animation_(chart->animationOptions()), leftAxis_(LeftAxis(chart)), leftTitle_(leftAxis_ ? leftAxis_->titleText() : QString())
{
    if (!chart_->scene()) {
        ownScene_ = std::make_unique<QGraphicsScene>();
        ownScene_->addItem(chart_);
    }
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundVisible(!transparent);
    chart_->setBackgroundBrush(transparent ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->setBackgroundRoundness(0);
    chart_->setDropShadowEnabled(false);
    if (TChartDepth* depth = TChartDepth::Of(chart_);
        depth && depth->isVisible() && printPiesFlat() && hasPie(chart_) && printPiesFlat()()) {
        depth->setVisible(false);
        hiddenDepth_ = depth;
    }
}

TChartCaptureLook::~TChartCaptureLook()
{
    if (hiddenDepth_ && TChartDepth::Of(chart_) == hiddenDepth_)
        hiddenDepth_->setVisible(true);
    if (leftAxis_)
        leftAxis_->setTitleText(leftTitle_);
    chart_->setGeometry(geometry_);
    chart_->setDropShadowEnabled(dropShadow_);
    chart_->setBackgroundRoundness(roundness_);
    chart_->setBackgroundPen(pen_);
    chart_->setBackgroundBrush(brush_);
    chart_->setBackgroundVisible(backgroundVisible_);
    chart_->setAnimationOptions(animation_);
    if (ownScene_)
        ownScene_->removeItem(chart_);
    refreshLayout(chart_);
}

void TChartCaptureLook::Resize(const QSizeF& size)
{
    chart_->setGeometry(QRectF(QPointF(0, 0), size));
    refreshLayout(chart_);
    if (FitsLeftAxisTitle(chart_)) {
        FitLeftAxisTitle(chart_, qRound(size.height()));
        refreshLayout(chart_);
    }
}

QGraphicsScene* TChartCaptureLook::Scene() const { return chart_->scene(); }

namespace {

void renderChart(const TChartCaptureLook& look, QChart* chart, QPaintDevice& device, const QSize& size)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    look.Scene()->render(&painter, QRectF(QPointF(0, 0), size), chart->sceneBoundingRect(), Qt::IgnoreAspectRatio);
}

} // namespace

void DrawChartToGraphic(QChart* chart, const QRect& rect, QPaintDevice* picture, bool transparent)
{
    if (!chart)
        throw EQARNError(QStringLiteral("There is no chart to draw."));
    auto* bitmap = dynamic_cast<QImage*>(picture);
    auto* metafile = dynamic_cast<QPicture*>(picture);
    if (!bitmap && !metafile)
        throw EQARNError(QStringLiteral("A chart can be drawn only into a bitmap or a metafile."));
    const QSize size = rect.size();
    if (size.isEmpty())
        throw EQARNError(QStringLiteral("The picture for the chart has no size."));

    TChartCaptureLook look(chart, transparent);
    if (metafile) {
        QPicture drawn;
        drawn.setBoundingRect(QRect(QPoint(0, 0), size));
        look.Resize(size);
        renderChart(look, chart, drawn, size);
        *metafile = drawn;
        return;
    }
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull())
        throw EQARNError(QStringLiteral("The picture for the chart is too large to draw."));
    drawn.fill(Qt::white);
    look.Resize(size);
    renderChart(look, chart, drawn, size);
    *bitmap = drawn;
}

} // namespace qarn::core
