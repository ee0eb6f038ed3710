// Drawing a screen chart into a report picture with the fixed report look, and fitting a chart's
// left-axis title to a height.
//
// How the capture look maps onto Qt Charts:
// - gradient and colour: the chart's background brush (white, or no background when transparent);
// - outer bevel: the background pen and rounded corners (none while capturing); shadow: the drop
//   shadow; a running animation is switched off so that the picture shows the finished chart;
// - the picture's size: the chart is laid out at the rectangle's size and put back afterwards. A
//   chart outside any scene is put into a scene of its own for the drawing and taken out again;
// - a bitmap is a QImage, a metafile a QPicture.
// Skipped because Qt Charts has no such thing: the switch to the plain 2D canvas (Qt always draws
// through QPainter), scaling for 100 pixels per inch (the scene draws in device-independent
// pixels), the hover highlight, and the circled flag of pies (Qt always draws pies round).
#pragma once

#include <QBrush>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <functional>
#include <memory>

class QFontMetrics;
class QGraphicsScene;
class QPaintDevice;
class QRect;

namespace qarn::core {

// Qt draws axis titles as rich text, so a title's lines are separated by a line-break tag.
inline const QString kChartTitleBreak = QStringLiteral("<br>");

// The text with breakText inserted so that no line is wider than width, breaking after any of
// breakChars (or inside a word longer than the width). A width of 0 or less, or a text that fits,
// gives the text unchanged. textWidth measures a piece of text.
QString WrapChartTitle(const std::function<int(const QString&)>& textWidth, const QString& text, const QString& breakText, int width,
                       QStringView breakChars);
QString WrapChartTitle(const QFontMetrics& metrics, const QString& text, const QString& breakText, int width, QStringView breakChars);

// Money axis labels with thousands separators ("$12,500").
inline const QString kMoneyAxisLabelFormat = QStringLiteral("$%'.0f");

// A money axis from 0 to aTop plus aHeadroom (0.1 for 10%) in round steps, labels with thousands
// separators ("$40,167"). Without data (aTop 0 or less) the labels are hidden: a range of 0 to 1
// would only show "$0, $1, $1, $2".
void SetMoneyAxisRange(QValueAxis* axis, double aTop, double aHeadroom);

// Removes and deletes every axis of the chart. Qt deletes a removed axis's labels, grid and title
// only when the event loop runs again, and until then they are still drawn: a chart rebuilt and
// captured at once (printing) would show its old axes over the new ones. Hidden first, they are not.
void RemoveChartAxes(QChart* chart);

// The axis drawn at the chart's left side, nullptr when it has none.
QAbstractAxis* LeftAxis(const QChart* chart);

// Result-page charts re-wrap their left-axis title whenever they change size; the capture does the
// same for the picture's height on the charts marked so.
void SetFitsLeftAxisTitle(QChart* chart, bool value);
bool FitsLeftAxisTitle(const QChart* chart);

// Re-wraps the left-axis title into lines that fit 90% of height (with the legend above or below
// the plot, the plot's share of it), and never longer than the axis, which Qt would cut short.
// Qt's layout reserves room for the title's lines beside the axis, so no margin needs widening.
void FitLeftAxisTitle(QChart* chart, int height);

// Whether pie charts print flat (without the depth they may show on screen); the program's start-up
// hands in the adviser's setting. Without it they print as shown.
void SetPrintPiesFlat(std::function<bool()> aSource);

// The capture look for the life of the object: set on construction, and everything changed
// (including the size and the title fitted to it) put back on destruction, also when drawing
// throws.
class TChartCaptureLook {
public:
    TChartCaptureLook(QChart* chart, bool transparent);
    ~TChartCaptureLook();
    TChartCaptureLook(const TChartCaptureLook&) = delete;
    TChartCaptureLook& operator=(const TChartCaptureLook&) = delete;

    // Lays the chart out at size, with the left-axis title fitted to it when the chart is marked.
    void Resize(const QSizeF& size);
    // The scene the chart is drawn from (its own, or the temporary one).
    QGraphicsScene* Scene() const;

private:
    QChart* chart_;
    std::unique_ptr<QGraphicsScene> ownScene_;
    QRectF geometry_;
    QBrush brush_;
    QPen pen_;
    qreal roundness_;
    bool backgroundVisible_;
    bool dropShadow_;
    QChart::AnimationOptions animation_;
    QPointer<QAbstractAxis> leftAxis_;
    QString leftTitle_;
    QGraphicsItem* hiddenDepth_ = nullptr; // a pie's depth left out of the picture
};

// Draws the chart into picture (a QImage or a QPicture) at the rectangle's size with the capture
// look; a bitmap gets a white background. The chart is left exactly as it was.
void DrawChartToGraphic(QChart* chart, const QRect& rect, QPaintDevice* picture, bool transparent);

} // namespace qarn::core
