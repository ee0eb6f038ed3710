// The 72(t) window's result pages.
#include "calculators/t72/ui/t72_calc_pages.h"

#include "calculators/t72/seventy2t_calc.h"
#include "calculators/t72/seventy2t_setup.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/text_literal.h"
#include "core/ui/chart_capture.h"
#include "core/ui/report_graphics.h"
#include "settings/ui/chart_config.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace qarn::calculators::t72 {

namespace {
using qarn::core::S;

QChartView* chartView(QChart* chart)
{
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(225);
    return view;
}

void ensureRegistered()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Register72tCalcPage([](QWidget* o, TSeventy2Calc& c) { return new Tframe72tPayoutOptions(o, c); });
    Register72tCalcPage([](QWidget* o, TSeventy2Calc& c) { return new Tframe72tRateHistory(o, c); });
}
} // namespace

Tframe72TBaseCalc::Tframe72TBaseCalc(QWidget* aOwner, TSeventy2Calc& aCalcs) : QWidget(aOwner), FCalcs(aCalcs), F72Setup(Seventy2tSetup())
{}

std::vector<Tframe72TBaseCalcClass>& Frame72tCalcClasses()
{
    static std::vector<Tframe72TBaseCalcClass> classes;
    return classes;
}

void Register72tCalcPage(Tframe72TBaseCalcClass aClass) { Frame72tCalcClasses().push_back(std::move(aClass)); }

std::vector<Tframe72TBaseCalc*> Create72tCalcPages(QWidget* aOwner, TSeventy2Calc& aCalcs)
{
    ensureRegistered();
    std::vector<Tframe72TBaseCalc*> pages;
    for (const Tframe72TBaseCalcClass& c : Frame72tCalcClasses())
        pages.push_back(c(aOwner, aCalcs));
    std::stable_sort(pages.begin(), pages.end(), [](auto* a, auto* b) { return a->PageOrder() < b->PageOrder(); });
    return pages;
}

// --- payout options ------------------------------------------------------------------

Tframe72tPayoutOptions::Tframe72tPayoutOptions(QWidget* aOwner, TSeventy2Calc& aCalcs) : Tframe72TBaseCalc(aOwner, aCalcs)
{
    auto* chart = new QChart;
    settings::TChartConfig::ConfigChart(chart, true);
    chart->legend()->hide();
    auto* series = new QHorizontalBarSeries;
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    auto* values = new QValueAxis;
    chart->addAxis(categories, Qt::AlignLeft);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(categories);
    series->attachAxis(values);
    chrt72t_ = chartView(chart);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chrt72t_);
}

void Tframe72tPayoutOptions::UpdateDisplay()
{
    QChart* chart = chrt72t_->chart();
    auto* series = static_cast<QHorizontalBarSeries*>(chart->series().value(0));
    auto* categories = static_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    auto* values = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    values->setTitleText(S(T72tCalcMethodCaption(FCalcs.CalcMethod())));
    series->clear();
    const double results[3] = {FCalcs.DistByLifeExpect().toDouble(), FCalcs.DistAmortized().toDouble(), FCalcs.DistAnnuitized().toDouble()};
    auto* set = new QBarSet(S("Values"));
    set->setColor(QColor(0x00, 0x80, 0x00));
    for (double v : results)
        set->append(v);
    series->append(set);
    // Each bar names its amount in the currency format (the chart's own value labels cannot), on a
    // line of its own: the labels are rich text, and the axis cuts a label wider than its share of
    // a printed chart.
    auto mark = [](double v) { return S("<br>") + core::FormatFloat(S("$#,0.00"), v); };
    categories->setCategories(
        {S("Divided by Life Expectancy") + mark(results[0]), S("Amortized") + mark(results[1]), S("Annuitized") + mark(results[2])});
    categories->setLabelsColor(
        settings::TChartConfig::GetFontColor(FPrinting ? settings::TChartColorType::cctPrinting : settings::TChartColorType::cctDisplay));
    core::SetMoneyAxisRange(values, std::max({results[0], results[1], results[2]}), 0.2);
}

bool Tframe72tPayoutOptions::GetReportGraphic(core::TQARNReportGraphic& aGraphic)
{
    if (aGraphic.ChartName().compare(S("img72tChart"), Qt::CaseInsensitive) != 0)
        return false;
    QChart* chart = chrt72t_->chart();
    FPrinting = true;
    struct Restore {
        Tframe72tPayoutOptions* self;
        QChart* chart;
        ~Restore()
        {
            settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chart);
            self->FPrinting = false;
            self->UpdateDisplay();
        }
    } restore{this, chart};
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctPrinting, chart);
    UpdateDisplay();
    core::DrawChartToGraphic(chart, aGraphic.Rect(), aGraphic.Graphic(), aGraphic.AllowTransparent());
    return true;
}

void Tframe72tPayoutOptions::SkinChanged()
{
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chrt72t_->chart());
    chrt72t_->update();
}

// --- rate history --------------------------------------------------------------------

Tframe72tRateHistory::Tframe72tRateHistory(QWidget* aOwner, TSeventy2Calc& aCalcs) : Tframe72TBaseCalc(aOwner, aCalcs)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    chkShowAllYears_ = new QCheckBox(S("Show Rates for All Years"));
    lastXCaption_ = new QLabel(S("Show Rates for Last \"X\" Years:"));
    spnLastXYears_ = new QSpinBox;
    spnLastXYears_->setRange(1, 99);
    spnLastXYears_->setKeyboardTracking(false);
    bar->addWidget(chkShowAllYears_);
    bar->addSpacing(24);
    bar->addWidget(lastXCaption_);
    bar->addWidget(spnLastXYears_);
    bar->addStretch(1);
    layout->addLayout(bar);
    auto* chart = new QChart;
    settings::TChartConfig::ConfigChart(chart, false);
    chart->setTitle(S("Historic 72(t) Rate"));
    chart->legend()->hide();
    auto* line = new QLineSeries;
    QPen pen(QColor(0x00, 0x00, 0x80));
    pen.setWidth(2);
    line->setPen(pen);
    line->setPointsVisible(true);
    chart->addSeries(line);
    auto* x = new QCategoryAxis;
    x->setLabelsAngle(-90);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    auto* y = new QValueAxis;
    y->setLabelFormat(S("%.2f%"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    line->attachAxis(x);
    line->attachAxis(y);
    chr72tHistoricRates_ = chartView(chart);
    layout->addWidget(chr72tHistoricRates_, 1);

    chkShowAllYears_->setChecked(F72Setup.HistoryChartShowAllYears);
    spnLastXYears_->setValue(std::clamp(F72Setup.HistoryChartYears, 1, 99));
    connect(chkShowAllYears_, &QCheckBox::clicked, this, [this] { UpdateDisplay(); });
    connect(spnLastXYears_, &QSpinBox::editingFinished, this, [this] { UpdateDisplay(); });
}

Tframe72tRateHistory::~Tframe72tRateHistory()
{
    F72Setup.HistoryChartShowAllYears = chkShowAllYears_->isChecked();
    F72Setup.HistoryChartYears = spnLastXYears_->value();
}

bool Tframe72tRateHistory::PageEnabled() const { return F72Setup.Rates.Count() > 0; }

void Tframe72tRateHistory::UpdateDisplay()
{
    const T72Rates& rates = F72Setup.Rates;
    double start = 0;
    if (!chkShowAllYears_->isChecked() && rates.Count() > 0)
        start = std::floor(core::IncMonth(rates[rates.Count() - 1].Date, -12 * spnLastXYears_->value()).serial());
    QChart* chart = chr72tHistoricRates_->chart();
    auto* line = static_cast<QLineSeries*>(chart->series().value(0));
    auto* x = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* y = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    line->clear();
    line->setColor(QColor(0x00, 0x00, 0x80));
    for (const QString& label : x->categoriesLabels())
        x->remove(label);
    double lo = 1e9, hi = -1e9;
    int n = 0;
    for (int i = 0; i < rates.Count(); ++i) {
        if (rates[i].Date.serial() < start)
            continue;
        line->append(n, rates[i].Value);
        x->append(core::FormatDateTime(S("mmmm"), rates[i].Date) + S("\n") + core::FormatDateTime(S("yyyy"), rates[i].Date), n);
        lo = std::min(lo, rates[i].Value);
        hi = std::max(hi, rates[i].Value);
        ++n;
    }
    if (n > 0) {
        x->setRange(-0.5, n - 0.5);
        y->setRange(std::max(0.0, lo - 0.25), hi + 0.25);
    }
    lastXCaption_->setEnabled(!chkShowAllYears_->isChecked());
    spnLastXYears_->setEnabled(!chkShowAllYears_->isChecked());
}

} // namespace qarn::calculators::t72
