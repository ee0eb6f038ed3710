// Category labels of a bar chart that fit the width each category gets. Qt Charts cuts a label
// to its category's width less its padding ("67...", "Waiting 1 Y...", upright ones to "⋮"), so
// the labels are drawn here as items of the chart under each bar: a long label wraps at its
// spaces, labels that do not fit on their lines stand upright, and where even upright labels would
// crowd only every second (third, ...) one is shown. The axis keeps invisible labels of the same
// height, so that the chart leaves them their room. Laid out anew whenever the plot area changes.
#pragma once

#include <QColor>
#include <QGraphicsTextItem>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <map>
#include <vector>

class QChart;
class QBarCategoryAxis;

namespace qarn::core {

class TChartCategoryLabels : public QObject {
public:
    // Takes over the categories of an axis at the chart's bottom (after it was added to the chart);
    // made as a child of the axis, and gone with it. Other axes are left as they are (nullptr).
    static TChartCategoryLabels* Fit(QChart* aChart, QBarCategoryAxis* aAxis);
    // The same with labels given one a bar: an axis keeps a category only once, so labels that
    // repeat (the same age in each month of a year, blanks) would leave bars past its last one.
    static TChartCategoryLabels* Fit(QChart* aChart, QBarCategoryAxis* aAxis, const QStringList& aLabels);
    // The fitter of an axis, or nullptr.
    static TChartCategoryLabels* Of(QBarCategoryAxis* aAxis);
    ~TChartCategoryLabels() override;

    // The labels as given (rich text; lines separated by a break tag or a line feed).
    const QStringList& Labels() const { return FLabels; }
    // A label of its own colour (such as a year with a shortfall in red).
    void SetLabelColor(int aIndex, const QColor& aColor);
    // The labels drawn now, their text as shown (empty for one left out) and whether upright.
    QStringList ShownTexts() const;
    bool Upright() const { return FUpright; }
    void Refit();

private:
    TChartCategoryLabels(QChart* aChart, QBarCategoryAxis* aAxis, const QStringList& aLabels);
    QPointer<QChart> FChart;
    QBarCategoryAxis* FAxis;
    QStringList FLabels;
    std::map<int, QColor> FColors;
    std::vector<QPointer<QGraphicsTextItem>> FItems; // items of the chart, which may delete them first
    bool FUpright = false;
    bool FFitting = false;
};

} // namespace qarn::core
