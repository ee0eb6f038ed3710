#include "core/ui/chart_category_labels.h"

#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>

#include <algorithm>
#include <cmath>

namespace qarn::core {

namespace {

// Room kept clear between two neighbouring labels, and between the axis line and the labels.
constexpr double kLabelGap = 6;
constexpr double kAxisGap = 4;
const QChar kBlank(0x200B); // zero-width space: the axis's stand-in labels show nothing

QStringList labelLines(QString aLabel)
{
    aLabel.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    static const QRegularExpression breakTag(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    return aLabel.split(breakTag);
}

QString plainText(QString aRich)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    aRich.remove(tag);
    aRich.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    aRich.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    aRich.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return aRich;
}

// The label's lines wrapped at spaces to the width; false when a word is wider.
bool wrapLabel(const QString& aLabel, const QFontMetricsF& aMetrics, double aWidth, QStringList& aLines)
{
    aLines.clear();
    for (const QString& line : labelLines(aLabel)) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (aMetrics.horizontalAdvance(plainText(word)) > aWidth)
                return false;
            const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (current.isEmpty() || aMetrics.horizontalAdvance(plainText(joined)) <= aWidth) {
                current = joined;
            } else {
                aLines << current;
                current = word;
            }
        }
        aLines << current;
    }
    return true;
}

} // namespace

TChartCategoryLabels::TChartCategoryLabels(QChart* aChart, QBarCategoryAxis* aAxis, const QStringList& aLabels)
    : QObject(aAxis), FChart(aChart), FAxis(aAxis), FLabels(aLabels)
{
    connect(aChart, &QChart::plotAreaChanged, this, [this] { Refit(); });
    // The chart's colours (screen or print) reach the labels with the axis's own.
    connect(aAxis, &QAbstractAxis::labelsBrushChanged, this, [this] { Refit(); });
    connect(aAxis, &QAbstractAxis::labelsColorChanged, this, [this] { Refit(); });
    connect(aAxis, &QAbstractAxis::labelsFontChanged, this, [this] { Refit(); });
}

TChartCategoryLabels::~TChartCategoryLabels()
{
    for (const QPointer<QGraphicsTextItem>& item : FItems)
        delete item.data();
}

TChartCategoryLabels* TChartCategoryLabels::Of(QBarCategoryAxis* aAxis)
{
    return aAxis ? aAxis->findChild<TChartCategoryLabels*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TChartCategoryLabels* TChartCategoryLabels::Fit(QChart* aChart, QBarCategoryAxis* aAxis)
{
    return aAxis ? Fit(aChart, aAxis, aAxis->categories()) : nullptr;
}

TChartCategoryLabels* TChartCategoryLabels::Fit(QChart* aChart, QBarCategoryAxis* aAxis, const QStringList& aLabels)
{
    // Labels beside bars that lie across (an axis at the left) have the room of the chart's width.
    if (!aChart || !aAxis || aAxis->alignment() != Qt::AlignBottom)
        return nullptr;
    if (TChartCategoryLabels* existing = Of(aAxis))
        return existing;
    auto* fit = new TChartCategoryLabels(aChart, aAxis, aLabels);
    fit->Refit();
    return fit;
}

void TChartCategoryLabels::SetLabelColor(int aIndex, const QColor& aColor)
{
    FColors[aIndex] = aColor;
    Refit();
}

QStringList TChartCategoryLabels::ShownTexts() const
{
    QStringList texts;
    for (const QPointer<QGraphicsTextItem>& item : FItems)
        texts << (item && item->isVisible() ? item->toPlainText() : QString());
    return texts;
}

void TChartCategoryLabels::Refit()
{
    if (FFitting || !FChart || FLabels.isEmpty())
        return;
    FFitting = true;
    const int n = static_cast<int>(FLabels.size());
    while (static_cast<int>(FItems.size()) < n) {
        auto* item = new QGraphicsTextItem(FChart);
        item->setZValue(100);
        FItems.push_back(item);
    }
    const QFont font = FAxis->labelsFont();
    const QFontMetricsF metrics(font);
    const double slot = FChart->plotArea().width() / n;
    const double room = slot - kLabelGap;
    std::vector<QStringList> lines(static_cast<std::size_t>(n));
    bool upright = room <= 0;
    for (int i = 0; i < n && !upright; ++i)
        upright = !wrapLabel(FLabels[i], metrics, room, lines[static_cast<std::size_t>(i)]);
    // Upright, a label takes a line's height of the width for each of its lines.
    int step = 1;
    double longest = 0;
    if (upright) {
        for (int i = 0; i < n; ++i) {
            lines[static_cast<std::size_t>(i)] = labelLines(FLabels[i]);
            for (const QString& l : lines[static_cast<std::size_t>(i)])
                longest = std::max(longest, metrics.horizontalAdvance(plainText(l)));
        }
        const double thickness = metrics.height() * static_cast<double>(lines.front().size());
        step = std::max(1, static_cast<int>(std::ceil((thickness + kLabelGap) / std::max(1.0, slot))));
    }
    FUpright = upright;

    // The axis keeps labels of the same height that show nothing, so the chart leaves the room.
    int rows = 1;
    for (const QStringList& l : lines)
        rows = std::max(rows, static_cast<int>(l.size()));
    if (upright)
        rows = std::max(1, static_cast<int>(std::ceil(longest / metrics.height())));
    QStringList standIns;
    for (int i = 0; i < n; ++i) {
        QStringList standIn(rows, QString(kBlank));
        standIn.first() = QString(i + 1, kBlank); // the categories must differ
        standIns << standIn.join(QStringLiteral("<br>"));
    }
    if (FAxis->categories() != standIns) {
        FAxis->setCategories(standIns);
        FAxis->setLabelsAngle(0);
    }

    const QColor axisColor = FAxis->labelsBrush().color();
    const double axisY = FChart->plotArea().bottom() + kAxisGap;
    for (int i = 0; i < n; ++i) {
        QGraphicsTextItem* item = FItems[static_cast<std::size_t>(i)];
        if (!item)
            continue;
        const bool shown = i % step == 0;
        item->setVisible(shown);
        if (!shown)
            continue;
        const auto colour = FColors.find(i);
        item->setDefaultTextColor(colour != FColors.end() ? colour->second : axisColor);
        item->setFont(font);
        item->document()->setDocumentMargin(0);
        item->setHtml(
            QStringLiteral("<div align=\"center\">%1</div>").arg(lines[static_cast<std::size_t>(i)].join(QStringLiteral("<br>"))));
        item->setTextWidth(-1);
        item->adjustSize();
        const QRectF box = item->boundingRect();
        const double x = FChart->plotArea().left() + slot * (i + 0.5);
        item->setRotation(upright ? -90 : 0);
        if (upright) // turned about its top left corner: the text runs upwards from its bottom end
            item->setPos(x - box.height() / 2, axisY + box.width());
        else
            item->setPos(x - box.width() / 2, axisY);
    }
    FFitting = false;
}

} // namespace qarn::core
