// The floating "Paycheck Comparison Graphs": how each charted paycheck splits into take-home
// pay, contributions, deductions and taxes, as pies (Current and one or two illustrations) or one
// stacked bar chart; it also draws the report pictures of the paycheck reports.
#pragma once

#include "paycheck/pay_calc_data.h"
#include "paycheck/paycheck_print.h"

#include <QWidget>

#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE
class QAction;
class QBoxLayout;
class QMenu;
class QSpinBox;

namespace qarn::core {
class TQARNReportGraphics;
}

namespace qarn::paycheck::ui {

class TBarDepthItem;

enum class TPaycheckChartField {
    pcfTHP,
    pcfSummer,
    pcfSec125,
    pcfTSA,
    pcf457,
    pcfPension,
    pcfTotalTaxes,
    pcfTSARoth,
    pcf457Roth,
    pcfAfterTax
};

struct TChartPaycheckField {
    TPaycheckChartField FieldType;
    QString Caption;
    QColor Colour;
};

// The kinds charted for a person's paychecks: offered by the employer file and above 0 in at
// least one charted paycheck, in chart order, with their colours.
std::vector<TChartPaycheckField> ChartedFields(TdmPayCalc& aPayCalc, TClientSpouse aCS,
                                               const std::vector<TPaycheckIllustrationType>& aCharted);
double ChartFieldValue(TPaycheck& aPaycheck, TPaycheckChartField aField);

struct TPieSliceValue {
    QString Caption;
    double Value;
    QColor Colour;
};
// With aGroup, the slices below aBelowPercent of the pie become one "Other" slice at the end
// (when there are at least two of them).
std::vector<TPieSliceValue> GroupPieSlices(const std::vector<TPieSliceValue>& aSlices, bool aGroup, double aBelowPercent);

class TfrmPaycheckCharts : public QWidget {
    Q_OBJECT
public:
    TfrmPaycheckCharts(QWidget* aOwner, TdmPayCalc& aPayCalc);
    ~TfrmPaycheckCharts() override;

    std::function<void()> OnHide;
    TClientSpouse ClientSpouse = TClientSpouse::csClient;
    TPaycheckIllustrationType Chart2Illustration = TPaycheckIllustrationType::pitMaximum;
    TPaycheckIllustrationType Chart3Illustration = TPaycheckIllustrationType::pitProposed1;
    TPaycheckIllustrationType ActiveIllustration = TPaycheckIllustrationType::pitMaximum;
    std::vector<TPaycheckLegendLine> LegendItems;

    void SetChartCount(int aCount);
    int ChartCount() const { return FChartCount; }
    void UpdateDisplay(bool aPrinting);
    void GetGraphics(core::TQARNReportGraphics& aGraphics);
    QChart* Chart(int i) const { return FCharts[i]; }
    // Charts drawn with depth: darker copies stacked below each pie (reports print pies flat),
    // side and top faces beside the bars.
    bool View3D() const { return FView3D; }
    void SetView3D(bool aValue);
    // The right-click menu: window state, chart type and slice grouping.
    QMenu* SettingsMenu();

protected:
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void relayout();
    void queueRelayout();
    void buildSettingsMenu();
    void updateMenuStates();
    bool startDrag(QMouseEvent* e);
    bool dragTo(QMouseEvent* e);
    QMenu* FMenu = nullptr;
    QAction* F2DGraph = nullptr;
    QAction* F3DGraph = nullptr;
    bool FView3D = false;
    QAction* FNormal = nullptr;
    QAction* FMaximized = nullptr;
    QAction* FTypeActions[3] = {};
    QAction* FGroupAction = nullptr;
    QSpinBox* FGroupSpin = nullptr;
    QPoint FDragOrigin{-1, -1};
    bool FRelayoutQueued = false;
    bool FRedrawQueued = false;
    TdmPayCalc& FdmPayCalc;
    int FChartCount = -1;
    QChart* FCharts[3] = {};
    QChartView* FViews[3] = {};
    QBoxLayout* FLayout = nullptr;
    TBarDepthItem* FBarDepth = nullptr;

public:
    TBarDepthItem* BarDepth() const { return FBarDepth; }
};

} // namespace qarn::paycheck::ui
