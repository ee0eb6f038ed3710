// The paycheck comparison charts.
#include "paycheck/ui/paycheck_charts.h"

#include "core/colour_blend.h"
#include "core/format.h"
#include "core/ui/chart_capture.h"
#include "core/ui/report_graphics.h"
#include "paycheck/ui/paycheck_bar_depth.h"
#include "settings/pay_setup.h"
#include "settings/ui/chart_config.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QGraphicsLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidgetAction>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;
using F = TPaycheckChartField;

namespace {
// The 3-D pies' edge: this many darker copies, each this share of the chart lower.
constexpr int kPieDepthLayers = 8;
constexpr double kPieDepthStep = 0.004;
} // namespace

double ChartFieldValue(TPaycheck& p, F aField)
{
    switch (aField) {
    case F::pcfTHP: return p.THP().toDouble();
    case F::pcfSummer: return p.SummerPayCalc().toDouble();
    case F::pcfSec125: return p.Sec125().toDouble();
    case F::pcfTSA: return p.TSADollarCalc().toDouble();
    case F::pcf457: return p.Four57DollarCalc().toDouble();
    case F::pcfPension: return p.PensionDollarCalc().toDouble();
    case F::pcfTotalTaxes: return p.TotalTaxCalc().toDouble();
    case F::pcfTSARoth: return p.RothTSADollarCalc().toDouble();
    case F::pcf457Roth: return p.Roth457DollarCalc().toDouble();
    case F::pcfAfterTax: return p.AfterTaxValue().toDouble();
    }
    return 0;
}

std::vector<TChartPaycheckField> ChartedFields(TdmPayCalc& aPayCalc, TClientSpouse aCS, const std::vector<IT>& aCharted)
{
    TPaycheck& cur = aPayCalc.Paycheck(aCS, IT::pitCurrent);
    const TEmployer* er = cur.Employer();
    static const TEmployer kNoEmployer;
    const clients::TERHiddenFields& h = (er ? *er : kNoEmployer).HiddenFields();
    const QString tsa = er ? er->TSA().FundName() : QStringLiteral("401(k)");
    const QString f457 = er ? er->Four57().FundName() : QStringLiteral("457");
    const std::pair<F, std::pair<QString, bool>> kinds[] = {
        {F::pcfTHP, {QStringLiteral("Take Home"), true}},
        {F::pcfSummer, {QStringLiteral("Summer Pay"), !h.HideSummerPay()}},
        {F::pcfSec125, {QStringLiteral("Section 125"), !h.HideSec125()}},
        {F::pcfTSA, {tsa, true}},
        {F::pcf457, {f457, !h.Hide457()}},
        {F::pcfPension, {er ? er->UsedPensionPrompt() : QStringLiteral("Pension"), !h.HidePension()}},
        {F::pcfTotalTaxes, {QStringLiteral("Taxes"), true}},
        {F::pcfTSARoth, {tsa + QStringLiteral(" Roth"), !h.HideTSARoth()}},
        {F::pcf457Roth, {f457 + QStringLiteral(" Roth"), !h.Hide457Roth()}},
        {F::pcfAfterTax, {QStringLiteral("After Tax"), !h.HideAfterTax()}},
    };
    std::vector<TChartPaycheckField> out;
    for (const auto& [field, info] : kinds) {
        if (!info.second)
            continue;
        bool any = false;
        for (IT t : aCharted)
            any = any || ChartFieldValue(aPayCalc.Paycheck(aCS, t), field) > 0;
        if (any)
            out.push_back({field, info.first, QColor()});
    }
    const settings::TPaycheckChartHighlightItem hi = PaySetup().PayPieHighlightItem;
    const F highlight = hi == settings::TPaycheckChartHighlightItem::pchiTaxes ? F::pcfTotalTaxes : F::pcfTSA;
    const bool highlighted = hi != settings::TPaycheckChartHighlightItem::pchiNone &&
                             std::any_of(out.begin(), out.end(), [highlight](const auto& f) { return f.FieldType == highlight; });
    const int others = static_cast<int>(out.size()) - (highlighted ? 1 : 0);
    std::vector<core::TColor> gradient(static_cast<size_t>(std::max(1, others)));
    core::GradientColors(core::RGBColor(36, 63, 143), core::RGBColor(207, 228, 241), gradient);
    if (others == 1)
        gradient[0] = core::RGBColor(207, 228, 241);
    size_t k = 0;
    for (TChartPaycheckField& f : out) {
        core::TColor c = highlighted && f.FieldType == highlight ? core::RGBColor(242, 102, 72)
                                                                 : gradient[std::min(k++, gradient.size() - 1)];
        f.Colour = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    return out;
}

TfrmPaycheckCharts::TfrmPaycheckCharts(QWidget* aOwner, TdmPayCalc& aPayCalc)
    : QWidget(aOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FdmPayCalc(aPayCalc)
{
    setWindowTitle(QStringLiteral("Paycheck Comparison Graphs"));
    resize(900, 360);
    // Without a title bar the window draws its own edge.
    setObjectName(QStringLiteral("PaycheckCharts"));
    setStyleSheet(QStringLiteral("#PaycheckCharts { border: 1px solid palette(mid); }"));
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    outer->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    FLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    outer->addLayout(FLayout, 1);
    for (int i = 0; i < 3; ++i) {
        FCharts[i] = new QChart;
        settings::TChartConfig::ConfigChart(FCharts[i], false);
        // The slice labels stand outside the pie: every pixel of the chart is theirs.
        FCharts[i]->setMargins(QMargins(0, 0, 0, 0));
        FCharts[i]->layout()->setContentsMargins(0, 0, 0, 0);
        FViews[i] = new QChartView(FCharts[i], this);
        FViews[i]->setRenderHint(QPainter::Antialiasing);
        FViews[i]->viewport()->installEventFilter(this);
        FLayout->addWidget(FViews[i]);
    }
    connect(FCharts[1], &QChart::plotAreaChanged, this, [this] {
        if (FBarDepth)
            FBarDepth->Relayout();
    });
    buildSettingsMenu();
}

// ---- Moving and the settings menu -------------------------------------------------------

void TfrmPaycheckCharts::buildSettingsMenu()
{
    FMenu = new QMenu(this);
    auto* view = new QActionGroup(FMenu);
    F2DGraph = FMenu->addAction(QStringLiteral("2D Graph"));
    F3DGraph = FMenu->addAction(QStringLiteral("3D Graph"));
    for (QAction* a : {F2DGraph, F3DGraph}) {
        a->setCheckable(true);
        view->addAction(a);
    }
    connect(F2DGraph, &QAction::triggered, this, [this] { SetView3D(false); });
    connect(F3DGraph, &QAction::triggered, this, [this] { SetView3D(true); });
    FMenu->addSeparator();
    auto* state = new QActionGroup(FMenu);
    FNormal = FMenu->addAction(QStringLiteral("Normal"));
    FMaximized = FMenu->addAction(QStringLiteral("Maximized"));
    for (QAction* a : {FNormal, FMaximized}) {
        a->setCheckable(true);
        state->addAction(a);
    }
    connect(FNormal, &QAction::triggered, this, [this] {
        showNormal();
        queueRelayout();
    });
    connect(FMaximized, &QAction::triggered, this, [this] {
        showMaximized();
        queueRelayout();
    });
    FMenu->addSeparator();
    auto* types = new QActionGroup(FMenu);
    const char* captions[] = {"Pie Charts", "Stacked Bar-Vertical", "Stacked Bar-Horizontal"};
    for (int tag = 0; tag < 3; ++tag) {
        QAction* a = FMenu->addAction(QString::fromUtf8(captions[tag]));
        a->setCheckable(true);
        a->setData(tag);
        types->addAction(a);
        FTypeActions[tag] = a;
        connect(a, &QAction::triggered, this, [this, tag] {
            PaySetup().GraphType = static_cast<settings::TPaycheckChartType>(tag);
            updateMenuStates();
            UpdateDisplay(false);
        });
    }
    FMenu->addSeparator();
    FGroupAction = FMenu->addAction(QStringLiteral("Group Pie Slices below Percent"));
    FGroupAction->setCheckable(true);
    connect(FGroupAction, &QAction::triggered, this, [this](bool on) {
        PaySetup().GroupPieSlice = on;
        updateMenuStates();
        UpdateDisplay(false);
    });
    FGroupSpin = new QSpinBox(FMenu);
    FGroupSpin->setRange(1, 30);
    FGroupSpin->setPrefix(QStringLiteral("Group Pie Slices below %: "));
    auto* spinAct = new QWidgetAction(FMenu);
    spinAct->setDefaultWidget(FGroupSpin);
    FMenu->addAction(spinAct);
    connect(FGroupSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (PaySetup().GroupPieSlicePercent == v)
            return;
        PaySetup().GroupPieSlicePercent = v;
        // Several steps of the spin redraw once.
        if (!FRedrawQueued) {
            FRedrawQueued = true;
            QTimer::singleShot(0, this, [this] {
                FRedrawQueued = false;
                UpdateDisplay(false);
            });
        }
    });
    FMenu->addSeparator();
    FMenu->addAction(QStringLiteral("&Close"), this, &QWidget::hide);
    connect(FMenu, &QMenu::aboutToShow, this, [this] { updateMenuStates(); });
}

QMenu* TfrmPaycheckCharts::SettingsMenu()
{
    updateMenuStates();
    return FMenu;
}

void TfrmPaycheckCharts::updateMenuStates()
{
    const settings::TPaySetup& s = PaySetup();
    F3DGraph->setChecked(FView3D);
    F2DGraph->setChecked(!FView3D);
    FMaximized->setChecked(isMaximized());
    FNormal->setChecked(!isMaximized());
    FTypeActions[std::clamp(static_cast<int>(s.GraphType), 0, 2)]->setChecked(true);
    const bool pies = s.GraphType == settings::TPaycheckChartType::pctPie;
    FGroupAction->setChecked(s.GroupPieSlice);
    FGroupAction->setEnabled(pies);
    {
        const QSignalBlocker block(FGroupSpin);
        FGroupSpin->setValue(std::clamp(s.GroupPieSlicePercent, 1, 30));
    }
    FGroupSpin->setEnabled(pies && s.GroupPieSlice);
}

void TfrmPaycheckCharts::SetView3D(bool aValue)
{
    if (aValue == FView3D)
        return;
    FView3D = aValue;
    updateMenuStates();
    UpdateDisplay(false);
}

void TfrmPaycheckCharts::contextMenuEvent(QContextMenuEvent* e) { SettingsMenu()->popup(e->globalPos()); }

void TfrmPaycheckCharts::mousePressEvent(QMouseEvent* e)
{
    if (!startDrag(e))
        QWidget::mousePressEvent(e);
}

void TfrmPaycheckCharts::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragTo(e))
        QWidget::mouseMoveEvent(e);
}

void TfrmPaycheckCharts::mouseReleaseEvent(QMouseEvent* e)
{
    FDragOrigin = QPoint(-1, -1);
    QWidget::mouseReleaseEvent(e);
}

bool TfrmPaycheckCharts::startDrag(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || isMaximized())
        return false;
    FDragOrigin = e->globalPosition().toPoint() - frameGeometry().topLeft();
    return true;
}

bool TfrmPaycheckCharts::dragTo(QMouseEvent* e)
{
    if (FDragOrigin == QPoint(-1, -1) || !(e->buttons() & Qt::LeftButton))
        return false;
    move(e->globalPosition().toPoint() - FDragOrigin);
    return true;
}

bool TfrmPaycheckCharts::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // The charts fill the window, so a drag or a right-click on one acts on the window.
    switch (aEvent->type()) {
    case QEvent::MouseButtonPress:
        if (startDrag(static_cast<QMouseEvent*>(aEvent)))
            return true;
        break;
    case QEvent::MouseMove:
        if (dragTo(static_cast<QMouseEvent*>(aEvent)))
            return true;
        break;
    case QEvent::MouseButtonRelease: FDragOrigin = QPoint(-1, -1); break;
    case QEvent::ContextMenu: SettingsMenu()->popup(static_cast<QContextMenuEvent*>(aEvent)->globalPos()); return true;
    default: break;
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

void TfrmPaycheckCharts::queueRelayout()
{
    if (FRelayoutQueued)
        return;
    FRelayoutQueued = true;
    QTimer::singleShot(0, this, [this] {
        FRelayoutQueued = false;
        relayout();
    });
}

TfrmPaycheckCharts::~TfrmPaycheckCharts() = default;

void TfrmPaycheckCharts::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (OnHide)
        OnHide();
}

void TfrmPaycheckCharts::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    relayout();
}

void TfrmPaycheckCharts::relayout() { FLayout->setDirection(height() >= width() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight); }

void TfrmPaycheckCharts::SetChartCount(int aCount)
{
    if (aCount == FChartCount)
        return;
    FChartCount = std::clamp(aCount, 1, 3);
    queueRelayout();
}

std::vector<TPieSliceValue> GroupPieSlices(const std::vector<TPieSliceValue>& aSlices, bool aGroup, double aBelowPercent)
{
    double total = 0;
    for (const TPieSliceValue& s : aSlices)
        total += s.Value;
    if (!aGroup || total <= 0)
        return aSlices;
    std::vector<TPieSliceValue> out;
    double other = 0;
    int grouped = 0;
    for (const TPieSliceValue& s : aSlices) {
        if (s.Value * 100 / total < aBelowPercent) {
            other += s.Value;
            ++grouped;
        } else {
            out.push_back(s);
        }
    }
    // One small slice stays as it is: joining it would only rename it.
    if (grouped < 2)
        return aSlices;
    out.push_back({QStringLiteral("Other"), other, QColor(160, 160, 160)});
    return out;
}

void TfrmPaycheckCharts::UpdateDisplay(bool aPrinting)
{
    if (!isVisible() && !aPrinting)
        return;
    const int count = std::max(1, FChartCount);
    std::vector<IT> charted{IT::pitCurrent};
    if (count > 1)
        charted.push_back(Chart2Illustration);
    if (count > 2)
        charted.push_back(Chart3Illustration);
    const std::vector<TChartPaycheckField> fields = ChartedFields(FdmPayCalc, ClientSpouse, charted);
    if (aPrinting) {
        LegendItems.clear();
        for (const auto& f : fields)
            LegendItems.push_back({f.Caption, static_cast<TColour>(f.Colour.rgb() & 0xFFFFFF)});
    }
    const bool pies = PaySetup().GraphType == settings::TPaycheckChartType::pctPie;
    delete FBarDepth;
    FBarDepth = nullptr;
    for (QChart* c : FCharts) {
        c->removeAllSeries();
        core::RemoveChartAxes(c);
    }
    FViews[0]->setVisible(pies);
    FViews[2]->setVisible(pies && count == 3);
    FViews[1]->setVisible(true);
    if (pies) {
        const IT shown[3] = {IT::pitCurrent, count > 1 ? Chart2Illustration : IT::pitCurrent, Chart3Illustration};
        const int order[3] = {0, 1, 2};
        for (int i : order) {
            QChart* chart = FCharts[i];
            chart->setTitle(IllustrationName(shown[i]));
            chart->legend()->hide();
            TPaycheck& p = FdmPayCalc.Paycheck(ClientSpouse, shown[i]);
            std::vector<TPieSliceValue> slices;
            for (const auto& f : fields)
                if (const double v = ChartFieldValue(p, f.FieldType); v > 0)
                    slices.push_back({f.Caption, v, f.Colour});
            slices = GroupPieSlices(slices, PaySetup().GroupPieSlice, PaySetup().GroupPieSlicePercent);
            auto newPie = [](double aVerticalPosition) {
                auto* pie = new QPieSeries;
                pie->setPieSize(0.5);
                pie->setPieStartAngle(90);
                pie->setPieEndAngle(450);
                pie->setVerticalPosition(aVerticalPosition);
                return pie;
            };
            // Depth: darker copies a little lower each, drawn first so that the pie lies on them.
            if (FView3D && !aPrinting)
                for (int layer = kPieDepthLayers; layer >= 1; --layer) {
                    QPieSeries* depth = newPie(0.5 + layer * kPieDepthStep);
                    for (const TPieSliceValue& sv : slices) {
                        QPieSlice* d = depth->append(QString(), sv.Value);
                        d->setColor(sv.Colour.darker(150));
                        d->setBorderColor(sv.Colour.darker(150));
                    }
                    chart->addSeries(depth);
                }
            auto* series = newPie(0.5);
            for (const TPieSliceValue& sv : slices) {
                const double v = sv.Value;
                QPieSlice* s = series->append(core::Format(QStringLiteral("%s %.0m"), {sv.Caption, core::Money::fromDouble(v)}), v);
                s->setColor(sv.Colour);
                s->setBorderColor(Qt::white);
                s->setLabelVisible(true);
                s->setLabelArmLengthFactor(0.08);
                QFont font = s->labelFont();
                font.setPointSizeF(7.5);
                s->setLabelFont(font);
            }
            chart->addSeries(series);
        }
    } else {
        const bool vertical = PaySetup().GraphType == settings::TPaycheckChartType::pctBarVert;
        QChart* chart = FCharts[1];
        chart->setTitle(QString());
        chart->legend()->show();
        chart->legend()->setAlignment(Qt::AlignBottom);
        QAbstractBarSeries* series = vertical ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                              : static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries);
        QStringList categories;
        for (auto it = charted.rbegin(); it != charted.rend(); ++it)
            categories << IllustrationName(*it);
        std::vector<TBarDepthItem::TSegmentSet> depthSets;
        for (const auto& f : fields) {
            auto* set = new QBarSet(f.Caption);
            set->setColor(f.Colour);
            set->setBorderColor(f.Colour);
            TBarDepthItem::TSegmentSet segments{f.Colour, {}};
            for (auto it = charted.rbegin(); it != charted.rend(); ++it) {
                const double v = std::max(0.0, ChartFieldValue(FdmPayCalc.Paycheck(ClientSpouse, *it), f.FieldType));
                *set << v;
                segments.Values.push_back(v);
            }
            series->append(set);
            depthSets.push_back(std::move(segments));
        }
        chart->addSeries(series);
        auto* cats = new QBarCategoryAxis;
        cats->append(categories);
        auto* values = new QValueAxis;
        values->setLabelFormat(core::kMoneyAxisLabelFormat);
        chart->addAxis(cats, vertical ? Qt::AlignBottom : Qt::AlignLeft);
        chart->addAxis(values, vertical ? Qt::AlignLeft : Qt::AlignBottom);
        series->attachAxis(cats);
        series->attachAxis(values);
        if (FView3D) {
            // Printed pictures keep the depth of the bars.
            FBarDepth = new TBarDepthItem(chart, series, vertical, std::move(depthSets));
        }
    }
}

void TfrmPaycheckCharts::GetGraphics(core::TQARNReportGraphics& aGraphics)
{
    const bool pies = PaySetup().GraphType == settings::TPaycheckChartType::pctPie;
    // Reports print the pies flat; the screen gets its depth back afterwards.
    struct FlatWhilePrinting {
        TfrmPaycheckCharts& w;
        bool depth;
        ~FlatWhilePrinting()
        {
            if (depth)
                w.UpdateDisplay(false);
        }
    } flat{*this, FView3D && pies};
    if (flat.depth)
        UpdateDisplay(true);
    for (int i = 0; i < aGraphics.Count(); ++i) {
        core::TQARNReportGraphic* g = aGraphics.Items(i);
        const QString n = g->ChartName();
        auto is = [&n](const char* s) { return n.compare(QLatin1String(s), Qt::CaseInsensitive) == 0; };
        QChart* chart = nullptr;
        if (!pies && is("PaycheckCurrentActiveBar"))
            chart = FCharts[1];
        if (pies && is("PaycheckCurrentPie"))
            chart = FCharts[0];
        if (pies && is("PaycheckProposed1Pie"))
            chart = FCharts[1];
        if (pies && is("PaycheckProposed2Pie"))
            chart = FCharts[2];
        if (pies && is("PaycheckActivePie")) {
            if (FChartCount < 3)
                chart = FCharts[1];
            else if (Chart2Illustration == Chart3Illustration)
                chart = FCharts[2];
            else
                chart = ActiveIllustration == Chart3Illustration ? FCharts[2] : FCharts[1];
        }
        if (!chart)
            continue;
        const QString title = chart->title();
        chart->setTitle(QString());
        // Printed pies keep their slices' labels (caption and amount), as on screen: the report's
        // legend prints after the comparison grid, pages away from the pies. The picture is drawn
        // smaller than the screen's chart, so the labels are drawn larger for it.
        std::vector<std::pair<QPieSlice*, QFont>> labels;
        for (QAbstractSeries* series : chart->series())
            if (auto* pie = qobject_cast<QPieSeries*>(series))
                for (QPieSlice* slice : pie->slices())
                    if (slice->isLabelVisible()) {
                        labels.emplace_back(slice, slice->labelFont());
                        QFont font = slice->labelFont();
                        font.setPointSizeF(font.pointSizeF() * 1.5);
                        slice->setLabelFont(font);
                    }
        auto restoreLabels = [&labels] {
            for (auto& [slice, font] : labels)
                slice->setLabelFont(font);
        };
        settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctPrinting, chart);
        try {
            core::DrawChartToGraphic(chart, g->Rect(), g->Graphic(), g->AllowTransparent());
        } catch (...) {
            restoreLabels();
            chart->setTitle(title);
            settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chart);
            throw;
        }
        restoreLabels();
        chart->setTitle(title);
        settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chart);
    }
}

} // namespace qarn::paycheck::ui
