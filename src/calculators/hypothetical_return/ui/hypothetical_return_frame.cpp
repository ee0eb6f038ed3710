// The "Hypothetical Return" tab of the interest calculator.
#include "calculators/hypothetical_return/ui/hypothetical_return_frame.h"

#include "core/format.h"
#include "settings/ui/chart_config.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace qarn::calculators::hypothetical_return {

using settings::TChartColorType;
using settings::TChartConfig;

namespace {
enum Column { hcYear, hcAge, hcAnnual, hcRate, hcFeePercent, hcFeeAmount, hcEOY, hcCount };

QTableWidget* yearGrid()
{
    auto* g = new QTableWidget(0, hcCount);
    g->setHorizontalHeaderLabels({QStringLiteral("Year #"), QStringLiteral("Age"), QStringLiteral("Annual Contributions"),
                                  QStringLiteral("Interest Rate"), QStringLiteral("Fee\nPercent"), QStringLiteral("Fee\nAmount"),
                                  QStringLiteral("EOY Value")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->setAlternatingRowColors(true);
    g->setColumnHidden(hcAge, true);
    return g;
}
} // namespace

TframeHypotheticalReturn::TframeHypotheticalReturn(QWidget* parent) : QWidget(parent)
{
    FValuesDist.SetCalcType(THypotheticalCalcType::hctPresentValue);
    FValuesDist.SetCalcDeposit(true);
    FReport = std::make_unique<THypotheticalReturnReport>(FValues, FValuesDist);
    auto* layout = new QVBoxLayout(this);
    caption_ = new QLabel;
    caption_->setWordWrap(true);
    layout->addWidget(caption_);
    auto* tabs = new QTabWidget;
    auto* gridPage = new QWidget;
    auto* gl = new QVBoxLayout(gridPage);
    grid_ = yearGrid();
    distGrid_ = yearGrid();
    distGrid_->setColumnHidden(hcRate, true);
    distGrid_->horizontalHeaderItem(hcAnnual)->setText(QStringLiteral("Annual Distributions"));
    distGrid_->hide();
    gl->addWidget(grid_, 1);
    gl->addWidget(distGrid_, 1);
    tabs->addTab(gridPage, QStringLiteral("Grid"));
    chart_ = new QChart;
    series_ = new QAreaSeries(new QLineSeries);
    series_->setName(QStringLiteral("Hypothetical Account Value"));
    chart_->addSeries(series_);
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Years"));
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Hypothetical Account Value"));
    y->setLabelFormat(QStringLiteral("$%'.0f"));
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    series_->attachAxis(x);
    series_->attachAxis(y);
    chart_->legend()->hide();
    TChartConfig::ConfigChart(chart_, false);
    TChartConfig::ConfigureChartColors(TChartColorType::cctDisplay, chart_);
    tabs->addTab(new QChartView(chart_), QStringLiteral("Chart"));
    layout->addWidget(tabs, 1);
    FValues.OnCalculated = [this](THypotheticalReturnClass&) { valuesCalculated(); };
    FValuesDist.OnCalculated = [this](THypotheticalReturnClass&) { distCalculated(); };
}

TframeHypotheticalReturn::~TframeHypotheticalReturn()
{
    FValues.OnCalculated = nullptr;
    FValuesDist.OnCalculated = nullptr;
}

QString TframeHypotheticalReturn::Caption() const { return caption_->text(); }

void TframeHypotheticalReturn::fillGrid(QTableWidget* grid, THypotheticalReturnClass& values)
{
    grid->setRowCount(values.NumYears());
    const QString money = QStringLiteral("$,0;-$,0");
    const QString percent = QStringLiteral(",0.0000%;-,0.0000%");
    for (int r = 0; r < values.NumYears(); ++r) {
        const TReturnYear& y = values.GetYear(r);
        const QString texts[hcCount] = {QString::number(y.Year),
                                        core::FormatFloat(QStringLiteral(",0.00"), y.Age),
                                        core::FormatFloat(money, y.AnnualDep),
                                        core::FormatFloat(percent, y.IntRate),
                                        core::FormatFloat(percent, y.FeePercent),
                                        core::FormatFloat(money, y.FeeAmount),
                                        core::FormatFloat(money, y.EOYValue)};
        for (int c = 0; c < hcCount; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    }
    grid->resizeColumnsToContents();
}

void TframeHypotheticalReturn::fillChart()
{
    // For accumulation & distribution the payout runs on from the accumulation's end.
    QLineSeries* upper = series_->upperSeries();
    upper->clear();
    upper->append(0, FValues.StartingValue());
    double top = FValues.StartingValue();
    int x = 0;
    auto add = [&](THypotheticalReturnClass& v) {
        for (int i = 0; i < v.NumYears(); ++i) {
            upper->append(++x, v.GetYear(i).EOYValue);
            top = std::max(top, v.GetYear(i).EOYValue);
        }
    };
    add(FValues);
    if (FValues.CalcType() == THypotheticalCalcType::hctAccumAndDist)
        add(FValuesDist);
    for (QAbstractAxis* a : chart_->axes(Qt::Horizontal))
        static_cast<QValueAxis*>(a)->setRange(0, std::max(1, x));
    for (QAbstractAxis* a : chart_->axes(Qt::Vertical)) {
        static_cast<QValueAxis*>(a)->setRange(0, top > 0 ? top * 1.05 : 1000);
        static_cast<QValueAxis*>(a)->applyNiceNumbers();
    }
}

void TframeHypotheticalReturn::valuesCalculated()
{
    const int kind = static_cast<int>(FValues.CalcType());
    if (kind != FCalcType || caption_->text().isEmpty()) {
        FCalcType = kind;
        caption_->setText(HypotheticalDisclaimer(FValues.CalcType()));
    }
    fillChart();
    fillGrid(grid_, FValues);
    grid_->horizontalHeaderItem(hcAnnual)->setText(FValues.CalcType() == THypotheticalCalcType::hctPresentValue
                                                       ? QStringLiteral("Annual Distributions")
                                                       : QStringLiteral("Annual Contributions"));
    const bool both = FValues.CalcType() == THypotheticalCalcType::hctAccumAndDist;
    grid_->setColumnHidden(hcRate, both);
    distGrid_->setVisible(both);
    FDMName = QStringLiteral("dmHypothetical") + HypotheticalModuleName(FValues.CalcType());
    FReport->UpdateCounts();
}

void TframeHypotheticalReturn::distCalculated()
{
    fillChart();
    fillGrid(distGrid_, FValuesDist);
    FReport->UpdateCounts();
}

} // namespace qarn::calculators::hypothetical_return
