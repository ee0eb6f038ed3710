#include "quickgap/ui/retire_accum_chart.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_depth.h"
#include "engine/act_retire_months.h"
#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_account.h"
#include "quickgap/ui/result_chart_frame.h"
#include "settings/ui/chart_config.h"

#include <QActionGroup>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {

using core::DateTime;
using core::Money;

namespace {

int accumWholeDay(DateTime d) { return static_cast<int>(std::floor(d.serial())); }

qreal accumChartX(DateTime d) { return static_cast<qreal>(d.toQDateTime().toMSecsSinceEpoch()); }

} // namespace

int TChartDateValues::IndexOf(DateTime aDate) const
{
    for (std::size_t i = 0; i < FDates.size(); ++i)
        if (accumWholeDay(FDates[i]) == accumWholeDay(aDate))
            return static_cast<int>(i);
    return -1;
}

int TChartDateValues::Add(DateTime aDate)
{
    const int i = IndexOf(aDate);
    if (i >= 0)
        return i;
    FDates.push_back(aDate);
    return Count() - 1;
}

void TChartDateValues::Sort()
{
    std::stable_sort(FDates.begin(), FDates.end(), [](DateTime a, DateTime b) { return accumWholeDay(a) < accumWholeDay(b); });
}

TframeRetireAccumChart::TframeRetireAccumChart(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs)
    : QWidget(aOwner), FRetireCalcs(aRetireCalcs)
{
    setObjectName(QStringLiteral("TframeRetireAccumChart"));
    chrtAccumValues = new QChart;
    settings::TChartConfig::ConfigChart(chrtAccumValues, false);
    chrtAccumValues->legend()->setAlignment(Qt::AlignBottom);
    FView = new QChartView(chrtAccumValues, this);
    FView->setObjectName(QStringLiteral("chrtAccumValues"));
    FView->setRenderHint(QPainter::Antialiasing);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(FView);

    dxpumChart = new QMenu(this);
    dxpumChart->setObjectName(QStringLiteral("dxpumChart"));
    dxbbView3D = dxpumChart->addAction(QStringLiteral("View 3D"));
    dxbbView3D->setObjectName(QStringLiteral("dxbbView3D"));
    dxbbView3D->setCheckable(true);
    connect(dxbbView3D, &QAction::triggered, this, [this] { UpdateChart(); });
    QMenu* legend = dxpumChart->addMenu(QStringLiteral("Legend Location"));
    legend->setObjectName(QStringLiteral("dxbsLegend"));
    FLegendGroup = new QActionGroup(this);
    auto legendAction = [&](const QString& aName, const QString& aCaption) {
        QAction* a = legend->addAction(aCaption);
        a->setObjectName(aName);
        a->setCheckable(true);
        FLegendGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this] { UpdateChart(); });
        return a;
    };
    dxbbLegendLeft = legendAction(QStringLiteral("dxbbLegendLeft"), QStringLiteral("Left"));
    dxbbLegendTop = legendAction(QStringLiteral("dxbbLegendTop"), QStringLiteral("Top"));
    dxbbLegendRight = legendAction(QStringLiteral("dxbbLegendRight"), QStringLiteral("Right"));
    dxbbLegendBottom = legendAction(QStringLiteral("dxbbLegendBottom"), QStringLiteral("Bottom"));
    dxbbLegendBottom->setChecked(true);
    {
        QWidget* w = FView;
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& aPos) {
            // The buttons show where the legend is now.
            const Qt::Alignment a = chrtAccumValues->legend()->alignment();
            (a == Qt::AlignLeft    ? dxbbLegendLeft
             : a == Qt::AlignTop   ? dxbbLegendTop
             : a == Qt::AlignRight ? dxbbLegendRight
                                   : dxbbLegendBottom)
                ->setChecked(true);
            dxpumChart->popup(w->mapToGlobal(aPos));
        });
    }
    anntoolRetirement = new QGraphicsSimpleTextItem(chrtAccumValues);
    QFont f = anntoolRetirement->font();
    f.setPointSize(11);
    anntoolRetirement->setFont(f);
    anntoolRetirement->setBrush(QColor(0, 0, 0x80));
    anntoolRetirement->setZValue(10);
    anntoolRetirement->hide();
    connect(chrtAccumValues, &QChart::plotAreaChanged, this, [this] { updateRetirementMarker(); });
}

std::vector<QObject*> TframeRetireAccumChart::MenuActions() const
{
    return {dxbbView3D, dxbbLegendLeft, dxbbLegendTop, dxbbLegendRight, dxbbLegendBottom};
}

core::TChartDepth* TframeRetireAccumChart::DepthChart() const { return core::TChartDepth::Of(chrtAccumValues); }

void TframeRetireAccumChart::UpdateChart()
{
    Qt::Alignment a = Qt::AlignBottom;
    if (dxbbLegendLeft->isChecked())
        a = Qt::AlignLeft;
    else if (dxbbLegendTop->isChecked())
        a = Qt::AlignTop;
    else if (dxbbLegendRight->isChecked())
        a = Qt::AlignRight;
    else if (!dxbbLegendBottom->isChecked())
        dxbbLegendBottom->setChecked(true);
    chrtAccumValues->legend()->setAlignment(a);
    // The same chart, drawn with depth (printed the same way).
    core::TChartDepth::Set(chrtAccumValues, dxbbView3D->isChecked());
}

void TframeRetireAccumChart::SkinChanged()
{
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chrtAccumValues);
    FView->update();
}

void TframeRetireAccumChart::collectAccountDates(TChartDateValues& aDates, engine::TRetireAccount* aAct, DateTime aEndDate)
{
    engine::TPreRetireValues& v = aAct->PreRetireValues();
    const engine::TPreRetireBalances& annual = v.AnnualValues();
    const engine::TPreRetireBalances& itemized = v.ItemizedValues();
    for (int i = 0; i < annual.Count(); ++i) {
        const engine::TPreRetireBalance& row = annual.Items(i);
        // The series starts from zero: the last itemized row before a first balance that is not above zero.
        if ((i == 0 || annual.Items(i - 1).TotalBalance() == Money()) && row.TotalBalance() > Money()) {
            for (int j = itemized.IndexOfDate(row.Date()) - 1; j >= 0; --j)
                if (!(itemized.Items(j).TotalBalance() > Money())) {
                    aDates.Add(itemized.Items(j).Date());
                    break;
                }
        }
        aDates.Add(row.Date());
    }
    engine::TActRetireMonths& months = aAct->MonthlyValues();
    if (ShowBalancesUntilSecondRetire && annual.Count() > 0 && aEndDate > annual.Items(0).Date() && months.Count() > 1 &&
        months.Items(1).Balance() > Money()) {
        for (int m = 1; m < months.Count(); ++m) {
            if (!(months.Items(m).Date() < aEndDate))
                break;
            if (months.Items(m).Balance() == Money()) {
                aDates.Add(months.Items(m - 1).Date());
                aDates.Add(months.Items(m).Date());
                break;
            }
        }
    }
}

TAccumChartData TframeRetireAccumChart::BuildChartData(const std::vector<engine::TRetireAccount*>& aActs)
{
    TAccumChartData data;
    const bool untilSecond = ShowBalancesUntilSecondRetire && FRetireCalcs.HasSpouse();
    const DateTime endDate = untilSecond ? FRetireCalcs.BothRetiredDate() : DateTime(-1.0);
    TChartDateValues dates;
    for (engine::TRetireAccount* a : aActs)
        collectAccountDates(dates, a, endDate);
    dates.Sort();
    if (dates.Count() == 0)
        return data;
    const DateTime today = core::Clock::today();
    const DateTime monthEnd = core::EncodeDate(core::YearOf(today), core::MonthOf(today), core::DaysInMonthOf(today));
    if (dates.Count() <= 2 && accumWholeDay(dates[0]) > accumWholeDay(monthEnd))
        dates.Insert(0, monthEnd);
    data.Bars = dates.Count() == 1;

    // Balances per account and date.
    const int n = dates.Count();
    std::vector<std::vector<double>> balances;
    for (engine::TRetireAccount* a : aActs) {
        engine::TPreRetireValues& v = a->PreRetireValues();
        const engine::TPreRetireBalance* last = v.ItemizedValues().Last();
        std::vector<double> b(static_cast<std::size_t>(n), 0.0);
        for (int i = 0; i < n; ++i) {
            const DateTime d = dates[i];
            Money m;
            if (last && accumWholeDay(d) <= accumWholeDay(last->Date())) {
                const int ai = v.AnnualValues().IndexOfDate(d);
                m = ai >= 0 && accumWholeDay(v.AnnualValues().Items(ai).Date()) == accumWholeDay(d)
                        ? v.AnnualValues().Items(ai).TotalBalance()
                        : v.ItemizedValues().BalanceForDate(d);
            } else if (ShowBalancesUntilSecondRetire) {
                m = a->MonthlyValues().BalanceForDate(d);
            }
            b[static_cast<std::size_t>(i)] = m.toDouble();
        }
        balances.push_back(std::move(b));
    }
    // Positions: each date, and once more where an account steps down to zero after it.
    std::vector<std::vector<std::optional<double>>> values(aActs.size());
    for (int i = 0; i < n; ++i) {
        std::vector<std::size_t> stepping;
        data.Dates.push_back(dates[i]);
        for (std::size_t s = 0; s < aActs.size(); ++s) {
            const double v = balances[s][static_cast<std::size_t>(i)];
            const double prev = i > 0 ? balances[s][static_cast<std::size_t>(i - 1)] : 0.0;
            const double next = i + 1 < n ? balances[s][static_cast<std::size_t>(i + 1)] : 0.0;
            if (v > 0 || prev > 0 || next > 0)
                values[s].push_back(v);
            else
                values[s].push_back(std::nullopt);
            if (!ShowBalancesUntilSecondRetire && v > 0 && !(next > 0) && i + 1 < n)
                stepping.push_back(s);
        }
        if (!stepping.empty()) {
            // The stepping accounts drop vertically; every other account keeps its value there.
            data.Dates.push_back(dates[i]);
            for (std::size_t s = 0; s < aActs.size(); ++s) {
                const bool steps = std::find(stepping.begin(), stepping.end(), s) != stepping.end();
                values[s].push_back(steps ? std::optional<double>() : values[s].back());
            }
        }
    }
    for (std::size_t s = 0; s < aActs.size(); ++s) {
        TAccumChartSeries series;
        series.Name = aActs[s]->Name();
        series.Color = OnGetActColor ? OnGetActColor(aActs[s]) : QColor(Qt::gray);
        series.Values = std::move(values[s]);
        data.Series.push_back(std::move(series));
    }
    return data;
}

void TframeRetireAccumChart::UpdateDisplay(const std::vector<engine::TRetireAccount*>& aActs)
{
    // Reading the accounts' rows brings the projection up to date.
    FRetireCalcs.RetireValues().MonthlyValues();
    chrtAccumValues->removeAllSeries();
    core::RemoveChartAxes(chrtAccumValues);
    const TAccumChartData data = BuildChartData(aActs);
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Projected Value of Account(s)"));
    y->setLabelFormat(kResultChartMoneyFormat);
    y->setMin(0);
    chrtAccumValues->addAxis(y, Qt::AlignLeft);
    // Without a date to chart there is no date axis, and nothing may be attached to one.
    QAbstractAxis* dateAxis = nullptr;
    double top = 0;
    if (data.Bars) {
        auto* bars = new QStackedBarSeries;
        for (const TAccumChartSeries& s : data.Series) {
            auto* set = new QBarSet(s.Name);
            set->setColor(s.Color);
            set->setBorderColor(s.Color);
            const double v = s.Values.empty() || !s.Values[0] ? 0.0 : *s.Values[0];
            set->append(v);
            top += v;
            bars->append(set);
        }
        chrtAccumValues->addSeries(bars);
        auto* x = new QBarCategoryAxis;
        x->append(data.Dates.empty() ? QString() : data.Dates[0].toQDate().toString(QStringLiteral("MM/yyyy")));
        chrtAccumValues->addAxis(x, Qt::AlignBottom);
        bars->attachAxis(x);
        bars->attachAxis(y);
    } else if (!data.Dates.empty()) {
        auto* x = new QDateTimeAxis;
        dateAxis = x;
        x->setFormat(QStringLiteral("MM/yyyy"));
        x->setRange(data.Dates.front().toQDateTime(), data.Dates.back().toQDateTime());
        chrtAccumValues->addAxis(x, Qt::AlignBottom);
        std::vector<double> below(data.Dates.size(), 0.0);
        for (const TAccumChartSeries& s : data.Series) {
            auto* upper = new QLineSeries;
            auto* lower = new QLineSeries;
            for (std::size_t i = 0; i < data.Dates.size(); ++i) {
                const double v = s.Values[i].value_or(0.0);
                lower->append(accumChartX(data.Dates[i]), below[i]);
                upper->append(accumChartX(data.Dates[i]), below[i] + v);
                below[i] += v;
                top = std::max(top, below[i]);
            }
            auto* area = new QAreaSeries(upper, lower);
            upper->setParent(area);
            lower->setParent(area);
            area->setName(s.Name);
            area->setColor(s.Color);
            area->setBorderColor(s.Color);
            QPen pen = area->pen();
            pen.setWidth(0);
            pen.setColor(s.Color);
            area->setPen(pen);
            chrtAccumValues->addSeries(area);
            area->attachAxis(x);
            area->attachAxis(y);
        }
    }
    // Nothing to chart leaves the amounts off (not "$0 $0 $1 $1" on an axis of 0 to 1).
    core::SetMoneyAxisRange(y, top, 0.05);
    for (QLegendMarker* m : chrtAccumValues->legend()->markers())
        m->setShape(QLegend::MarkerShapeRectangle);
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chrtAccumValues);

    // The first of two different retirement dates.
    FMarkerCaption.clear();
    if (FRetireCalcs.HasSpouse() && dateAxis) {
        const DateTime c = FRetireCalcs.Client().RetireDate(), s = FRetireCalcs.Spouse().RetireDate();
        if (accumWholeDay(c) != accumWholeDay(s)) {
            FMarkerDate = c < s ? c : s;
            FMarkerCaption = c < s ? QStringLiteral("Client's Retirement") : QStringLiteral("Spouse's Retirement");
            auto* line = new QLineSeries;
            line->setName(FMarkerCaption);
            line->append(accumChartX(FMarkerDate), 0);
            line->append(accumChartX(FMarkerDate), y->max());
            QPen pen(QColor(0, 0, 0x80));
            pen.setWidth(2);
            line->setPen(pen);
            chrtAccumValues->addSeries(line);
            line->attachAxis(dateAxis);
            line->attachAxis(y);
            for (QLegendMarker* m : chrtAccumValues->legend()->markers(line))
                m->setVisible(false);
        }
    }
    UpdateChart();
    updateRetirementMarker();
}

QString TframeRetireAccumChart::RetirementMarkerCaption() const { return FMarkerCaption; }

void TframeRetireAccumChart::updateRetirementMarker()
{
    if (FMarkerCaption.isEmpty() || chrtAccumValues->series().isEmpty()) {
        anntoolRetirement->hide();
        return;
    }
    anntoolRetirement->setText(FMarkerCaption);
    const QRectF plot = chrtAccumValues->plotArea();
    const QPointF at = chrtAccumValues->mapToPosition(QPointF(accumChartX(FMarkerDate), 0), chrtAccumValues->series().last());
    const QRectF box = anntoolRetirement->boundingRect();
    const qreal left = std::min(at.x() - box.width() / 2, chrtAccumValues->size().width() - box.width() - 20);
    anntoolRetirement->setPos(left, plot.center().y() - box.height() / 2);
    anntoolRetirement->show();
}

void TframeRetireAccumChart::GetReportGraphic(QPainter& aPainter, const QRect& aRect)
{
    // Printing colours for the picture, the screen's again afterwards, also on failure.
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctPrinting, chrtAccumValues);
    try {
        QPicture picture;
        core::DrawChartToGraphic(chrtAccumValues, QRect(QPoint(0, 0), aRect.size()), &picture, true);
        aPainter.drawPicture(aRect.topLeft(), picture);
    } catch (...) {
        SkinChanged();
        throw;
    }
    SkinChanged();
}

} // namespace qarn::quickgap
