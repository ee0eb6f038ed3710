// The charts of the Retirement Years page: stacked bars of each period's incomes (with the
// shortfall on top and the need as a line) or balances, and the pie of one period.
#include "core/date_time.h"
#include "core/format.h"
#include "core/ui/chart_bar_clicks.h"
#include "core/ui/chart_category_labels.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/projection/retire_time_periods.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"
#include "engine/withdrawal_order.h"
#include "quickgap/ui/act_chart_colors.h"
#include "quickgap/ui/act_dist_priority_editor.h"
#include "quickgap/ui/retirement_years_page.h"
#include "settings/config_registry.h"
#include "settings/gap_chart_config.h"
#include "settings/pension_config.h"
#include "settings/ui/chart_config.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QSlider>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {

using core::Money;
using engine::TRetireAccount;
using engine::TRetireValuesTimePeriod;
using engine::TRetireValuesTimePeriods;

namespace {

settings::TPensionConfig& chartsPensionConfig() { return settings::Config()->Get<settings::TPensionConfig>(); }

settings::TGapChartConfig* ryChartColours()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TGapChartConfig>(QStringLiteral("PensionSeriesClrs")) : nullptr;
}

QColor ryShortfallColour()
{
    settings::TGapChartConfig* c = ryChartColours();
    return c ? settings::ChartColor(c->Shortfall()) : QColor(Qt::red);
}

QColor ryGroupedColour()
{
    settings::TGapChartConfig* c = ryChartColours();
    return c ? settings::ChartColor(c->GroupedIncome()) : QColor(0x33, 0x66, 0x99);
}

// A bar value: dollars, with 1 or less left out.
double ryBarValue(Money aValue)
{
    const double v = aValue.toDouble();
    return v <= 1.0 ? 0.0 : v;
}

QString ryVertAxisText(TRetireChartVertAxis aAxis)
{
    switch (aAxis) {
    case TRetireChartVertAxis::rvAnnual: return QStringLiteral("Annual");
    case TRetireChartVertAxis::rvMonthly: return QStringLiteral("Monthly");
    default: return QStringLiteral("Average Monthly");
    }
}

QString ryHorzAxisText(TRetireIncomesBottomAxisType aAxis)
{
    switch (aAxis) {
    case TRetireIncomesBottomAxisType::ribatDate: return QStringLiteral("Date");
    case TRetireIncomesBottomAxisType::ribatCalendarYear: return QStringLiteral("Calendar Year");
    case TRetireIncomesBottomAxisType::ribatRetireYear: return QStringLiteral("Retirement Year");
    default: return QStringLiteral("Client/Spouse's Age");
    }
}

Money ryActIncome(const TRetireValuesTimePeriod& aPeriod, TRetireAccount* aAct, bool aIncludeExcess)
{
    return aPeriod.IncomeByAccount(aAct, {}, {engine::TRetireAccountRequestType::rartTransfer}, engine::TRetireIncomeTaxType::rittAfterTax,
                                   aIncludeExcess);
}

} // namespace

TRetireValuesTimePeriods& TfrmDBCalcRetirementYears::GetChartPeriods()
{
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    if (FRetireValuesView == TRetirementValuesView::rvvBalances && chkUseAreaSeries->isChecked())
        return v.MonthlyValues();
    switch (FChartVertAxis) {
    case TRetireChartVertAxis::rvAnnual: return v.AnnualValues();
    case TRetireChartVertAxis::rvMonthly: return v.MonthlyValues();
    default: return v.MonthlyAvgs();
    }
}

QString TfrmDBCalcRetirementYears::PeriodCaption(int aIndex, const TRetireValuesTimePeriod& aPeriod) const
{
    switch (FChartHorzAxis) {
    case TRetireIncomesBottomAxisType::ribatDate: return core::DateToStr(aPeriod.Date());
    case TRetireIncomesBottomAxisType::ribatCalendarYear: return QString::number(aPeriod.Year());
    case TRetireIncomesBottomAxisType::ribatRetireYear:
        if (FChartVertAxis == TRetireChartVertAxis::rvMonthly)
            return aIndex % 12 == 0 ? QString::number(aIndex / 12 + 1) : QString();
        return QString::number(aIndex + 1);
    default: break;
    }
    // A person's age in the period; the periods before a person retires carry none, so it comes
    // from the birth date then.
    auto age = [this, &aPeriod](core::TClientSpouse aCS) {
        if (!aPeriod.GetAlive(aCS))
            return -1;
        double a = aPeriod.GetAge(aCS);
        if (a <= 0) {
            engine::TRetirePerson& p = aCS == core::TClientSpouse::csClient ? FRetireCalcs.Client() : FRetireCalcs.Spouse();
            if (!p.DOB().isZero())
                a = engine::TRetirePersonBase::CalcRetireAge(p.DOB(), aPeriod.Date());
        }
        return static_cast<int>(std::trunc(a));
    };
    const int client = age(core::TClientSpouse::csClient);
    if (!FRetireCalcs.HasSpouse())
        return QString::number(std::max(client, 0));
    const int spouse = age(core::TClientSpouse::csSpouse);
    auto text = [](int a) { return a < 0 ? QStringLiteral("--") : QString::number(a); };
    return text(client) + QLatin1Char('/') + text(spouse);
}

std::vector<int> TfrmDBCalcRetirementYears::DistOrderChangeIndexes()
{
    std::vector<int> out;
    if (!FAdvanced || !lcbHighlightActDistChanges->isChecked())
        return out;
    TRetireValuesTimePeriods& periods = GetChartPeriods();
    const engine::TRetireDateActPriorties& years = FRetireCalcs.RetireValues().DistMgr().TaxNeutral.Years;
    const core::DateTime start = FRetireCalcs.RetireStartDate();
    for (int i = years.Count() - 1; i >= 0; --i) {
        // The order at retirement is stored as year 0.
        const int year = years.Items(i).Year > 0 ? years.Items(i).Year : (start.isZero() ? 0 : core::YearOf(start));
        const int idx = periods.GetStartOfYearIdx(year);
        if (idx >= 0 && std::find(out.begin(), out.end(), idx) == out.end())
            out.push_back(idx);
    }
    return out;
}

QChart* TfrmDBCalcRetirementYears::clearChart(QChartView* aView)
{
    // A new chart each time: removed axes of a chart in a view can stay painted.
    auto* chart = new QChart;
    settings::TChartConfig::ConfigChart(chart, false);
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chart);
    QChart* old = aView->chart();
    aView->setChart(chart);
    delete old;
    return chart;
}

void TfrmDBCalcRetirementYears::UpdateIncomeSourceChart()
{
    FChart1 = clearChart(FView1);
    FChart2 = clearChart(FView2);
    applyChartView();
    FRedIndexes.clear();
    FCaptions.clear();
    InitActChartColors(FRetireCalcs);
    lgPieYear->setVisible(FYearIdx >= 0);
    const bool both = FRetireValuesView == TRetirementValuesView::rvvBoth;
    FChart2Shown = both;
    lgExcessIncomeNotShown->setVisible(!lcbIncludeExcessIncome->isChecked() && FRetireCalcs.RetireValues().HasExcessIncome());

    const core::DateTime start = FRetireCalcs.RetireStartDate();
    FfrmActDistPriority->SetRetireYear(start.isZero() ? 0 : core::YearOf(start));
    FfrmActDistPriority->SetAllowPostRetireChanges(FYearIdx > 0);
    auto* layout = static_cast<QBoxLayout*>(FView1->parentWidget()->layout());
    const int view = FRetireValuesView == TRetirementValuesView::rvvBalances ? 1 : 0;
    if (FYearIdx < 0) {
        FfrmActDistPriority->SetDisplayYear(FfrmActDistPriority->RetireYear());
        layout->setDirection(QBoxLayout::TopToBottom);
        if (both) {
            chartMultiYear(0, FChart1);
            chartMultiYear(1, FChart2);
        } else {
            chartMultiYear(view, FChart1);
        }
    } else {
        layout->setDirection(QBoxLayout::LeftToRight);
        if (both) {
            chartSingleYearIncome(0, FChart1);
            chartSingleYearIncome(1, FChart2);
        } else {
            chartSingleYearIncome(view, FChart1);
        }
    }
    showDepthCharts();
}

void TfrmDBCalcRetirementYears::chartMultiYear(int aValues, QChart* aChart)
{
    TRetireValuesTimePeriods& periods = GetChartPeriods();
    engine::TRetireSavingValues& values = FRetireCalcs.RetireValues();
    const bool red = lcbShowShortfallYearsInRed->isChecked();
    const bool includeExcess = lcbIncludeExcessIncome->isChecked();
    const bool byAct = chartsPensionConfig().RetirementYearsGridContents == settings::TRetireChartIncomeDisplay::rccByAct;
    aChart->legend()->setVisible(true);

    QStringList captions;
    for (int i = 0; i < periods.Count(); ++i)
        captions << PeriodCaption(i, periods.Items(i));

    auto* bars = new QStackedBarSeries;
    QLineSeries* need = nullptr;
    auto addSet = [&](const QString& aName, const QColor& aColour) {
        auto* set = new QBarSet(aName);
        set->setColor(aColour);
        set->setBorderColor(aColour.darker(130));
        return set;
    };
    std::vector<QBarSet*> sets;
    if (aValues == 0) {
        QBarSet* shortfall = addSet(QStringLiteral("Shortfall"), ryShortfallColour());
        settings::TGapChartConfig* colours = ryChartColours();
        const int transparency = colours ? colours->ShortfallTransparency : 25;
        if (transparency > 99) {
            shortfall->setColor(Qt::transparent);
            shortfall->setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
        } else {
            QColor c = shortfall->color();
            c.setAlphaF(1.0 - transparency / 100.0);
            shortfall->setColor(c);
        }
        if (lcbIncludeIncomeNeedLine->isChecked()) {
            need = new QLineSeries;
            need->setName(QStringLiteral("Income Needed"));
            need->setPen(QPen(QColor(Qt::black), 2));
        }
        if (byAct) {
            engine::TRetireAccounts acts;
            values.GetAccounts(acts, false, [](TRetireAccount& a) { return a.ActHasDist() && a.HasIncome(); });
            acts.SortForRetireYearsIncomeChart();
            for (TRetireAccount* a : acts) {
                QBarSet* set = addSet(a->Name(), ActChartColor(FRetireCalcs, a));
                for (int i = 0; i < periods.Count(); ++i)
                    *set << ryBarValue(ryActIncome(periods.Items(i), a, includeExcess));
                sets.push_back(set);
            }
            for (int i = 0; i < periods.Count(); ++i) {
                const Money s = periods.Items(i).Shortfall();
                *shortfall << (s < Money::fromDouble(1.0) ? 0.0 : s.toDouble());
                if (red && s >= Money::fromDouble(1.0))
                    FRedIndexes.push_back(i);
            }
        } else {
            QBarSet* income = addSet(QStringLiteral("Income"), ryGroupedColour());
            for (int i = 0; i < periods.Count(); ++i) {
                const TRetireValuesTimePeriod& p = periods.Items(i);
                *income << ryBarValue(
                    p.GetTotalIncome({}, {engine::TRetireAccountRequestType::rartTransfer}, engine::TRetireIncomeTaxType::rittAfterTax));
                *shortfall << ryBarValue(p.Shortfall());
                if (red && p.Shortfall() > Money::fromDouble(0.05))
                    FRedIndexes.push_back(i);
            }
            sets.push_back(income);
        }
        sets.push_back(shortfall); // on top of the incomes
        if (need)
            for (int i = 0; i < periods.Count(); ++i)
                need->append(i, periods.Items(i).TotalNeed().toDouble());
    } else if (byAct) {
        engine::TRetireAccounts acts;
        engine::TRetireValuesMonthlyMonies& months = values.MonthlyValues();
        values.GetAccounts(acts, false, [&months](TRetireAccount& a) {
            for (int m = 0; m < months.Count(); ++m)
                if (months.Items(m).BalanceByAccount(&a) > Money())
                    return true;
            return false;
        });
        acts.SortForRetireYearsBalanceChart();
        for (TRetireAccount* a : acts) {
            QBarSet* set = addSet(a->Name(), ActChartColor(FRetireCalcs, a));
            for (int i = 0; i < periods.Count(); ++i)
                *set << ryBarValue(periods.Items(i).BalanceByAccount(a));
            sets.push_back(set);
        }
    } else {
        QBarSet* balances = addSet(QStringLiteral("Balances"), ryGroupedColour());
        for (int i = 0; i < periods.Count(); ++i) {
            *balances << ryBarValue(periods.Items(i).TotalBalance());
            if (red && periods.Items(i).Shortfall() > Money::fromDouble(0.05))
                FRedIndexes.push_back(i);
        }
        sets.push_back(balances);
    }
    // Taken once the click's mouse event is over: showing the year rebuilds this chart.
    for (QBarSet* s : sets) {
        bars->append(s);
        core::OnBarClickedAfterEvent(s, bars, this, [this](int aIndex) { SelectYear(aIndex); });
    }
    bars->setBarWidth(0.8);
    // Orange bands behind the bars mark where a custom withdrawal order starts; added first so
    // that they are drawn underneath.
    std::vector<std::pair<int, QAreaSeries*>> bands;
    for (int idx : DistOrderChangeIndexes()) {
        auto* lower = new QLineSeries;
        auto* upper = new QLineSeries;
        *lower << QPointF(idx - 0.4, 0) << QPointF(idx + 0.4, 0);
        *upper << QPointF(idx - 0.4, 0) << QPointF(idx + 0.4, 0);
        auto* band = new QAreaSeries(upper, lower);
        band->setName(QStringLiteral("Distribution Order Change"));
        band->setColor(kDistOrderBandColour);
        band->setPen(Qt::NoPen);
        aChart->addSeries(band);
        bands.emplace_back(idx, band);
    }
    aChart->addSeries(bars);
    if (need)
        aChart->addSeries(need);

    auto* x = new QBarCategoryAxis;
    x->append(captions);
    x->setTitleText(FChartHorzAxis == TRetireIncomesBottomAxisType::ribatAges && !FRetireCalcs.HasSpouse()
                        ? QStringLiteral("Client's Age")
                        : ryHorzAxisText(FChartHorzAxis));
    auto* y = new QValueAxis;
    y->setTitleText(aValues == 1 ? QStringLiteral("Estimated End-of-Year<br>Account Balances")
                                 : QStringLiteral("Estimated %1 Incomes").arg(ryVertAxisText(FChartVertAxis)));
    y->setMin(0);
    aChart->addAxis(x, Qt::AlignBottom);
    aChart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : aChart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // Years with a shortfall can show their captions in red (the option of the chart's settings).
    core::TChartCategoryLabels* labels = core::TChartCategoryLabels::Fit(aChart, x, captions);
    for (int i : FRedIndexes)
        labels->SetLabelColor(i, QColor(Qt::red));
    // Nothing to show leaves the axis at $0 to $0, which Qt's nice numbers turn into NaN.
    if (!(y->max() > y->min()))
        y->setRange(0, 1);
    y->applyNiceNumbers();
    y->setMin(0);
    for (auto& [idx, band] : bands) {
        band->upperSeries()->replace({QPointF(idx - 0.4, y->max()), QPointF(idx + 0.4, y->max())});
        for (QLegendMarker* m : aChart->legend()->markers(band))
            m->setVisible(false);
    }
    // Money labels with thousands separators.
    y->setLabelFormat(QStringLiteral("$%.0f"));
    aChart->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    aChart->setLocalizeNumbers(true);
    settings::TChartConfig::ConfigChart(aChart, false);
    FCaptions = captions;
}

void TfrmDBCalcRetirementYears::chartSingleYearIncome(int aValues, QChart* aChart)
{
    TRetireValuesTimePeriods& periods = GetChartPeriods();
    if (periods.Count() == 0)
        return; // nothing to show
    if (FYearIdx > periods.Count() - 1)
        FYearIdx = periods.Count() - 1;
    const TRetireValuesTimePeriod& period = periods.Items(FYearIdx);
    engine::TRetireValuesMonthlyMonies& months = FRetireCalcs.RetireValues().MonthlyValues();
    const int first = months.GetStartOfYearIdx(period.Year());
    FfrmActDistPriority->SetDisplayYear(first >= 0 ? months.Items(first).Year() : period.Year());

    const bool balances = aValues == 1;
    QString title = QStringLiteral("Estimated %1 %2 for %3%4")
                        .arg(ryVertAxisText(FChartVertAxis), balances ? QStringLiteral("Balances") : QStringLiteral("Incomes"),
                             balances ? QStringLiteral("Year Ending ") : QString())
                        .arg(period.Year());

    engine::TRetireAccounts all;
    FRetireCalcs.RetireValues().GetAccounts(all, false);
    const bool includeExcess = lcbIncludeExcessIncome->isChecked();
    auto value = [&](TRetireAccount* a) { return balances ? period.BalanceByAccount(a) : ryActIncome(period, a, includeExcess); };
    std::vector<TRetireAccount*> acts;
    for (TRetireAccount* a : all)
        if (value(a) > Money())
            acts.push_back(a);
    std::stable_sort(acts.begin(), acts.end(), [&](TRetireAccount* a, TRetireAccount* b) { return value(a) < value(b); });

    auto* pie = new QPieSeries;
    pie->setName(QStringLiteral("Incomes"));
    Money total;
    for (TRetireAccount* a : acts) {
        const Money v = value(a);
        total = total + v;
        const double dollars = std::trunc(v.toDouble());
        if (dollars <= 0)
            continue;
        QPieSlice* slice = pie->append(a->Name(), dollars);
        slice->setColor(ActChartColor(FRetireCalcs, a));
        slice->setBorderWidth(2);
        slice->setLabel(QStringLiteral("%1:\n%2").arg(a->Name(), core::Format(QStringLiteral("%.0m"), {v})));
    }
    if (!balances && period.Shortfall() > Money()) {
        QPieSlice* slice = pie->append(QStringLiteral("Shortfall"), period.Shortfall().toDouble());
        slice->setColor(ryShortfallColour());
        slice->setLabel(QStringLiteral("Shortfall:\n%1").arg(core::Format(QStringLiteral("%.0m"), {period.Shortfall()})));
    }
    pie->setLabelsVisible(true);
    pie->setPieSize(0.6);
    aChart->addSeries(pie);
    aChart->legend()->setVisible(true);
    if (lcbSingleYearChartIncludeTotalIncome->isChecked())
        title += QStringLiteral("<br><small>%1</small>")
                     .arg(core::Format(balances ? QStringLiteral("Total Account Balances: %.0m")
                                                : QStringLiteral("Total Account Incomes: %.0m"),
                                       {total}));
    aChart->setTitle(title);
}

} // namespace qarn::quickgap
