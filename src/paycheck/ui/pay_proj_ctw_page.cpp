#include "paycheck/ui/pay_proj_ctw_page.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/ui/banded_header.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_value_labels.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/grid_editor_routines.h"
#include "core/ui/report_graphics.h"
#include "core/ui/ui_queue.h"
#include "paycheck/pay_proj_print.h"
#include "paycheck/pay_projection_ctw_text.h"
#include "paycheck/pay_projection_years.h"
#include "settings/pay_setup.h"
#include "settings/ui/chart_config.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <cmath>

namespace qarn::paycheck::ui {

namespace {

using CTWValue = settings::TCostToWaitDisplayData;

enum PayProjCTWColumn {
    ppctwYears,
    ppctwActValue,
    ppctwActValueChangeDollar,
    ppctwActValueChangePercent,
    ppctwAvgPayout,
    ppctwAvgPayoutChangeDollar,
    ppctwAvgPayoutChangePercent,
    ppctwCount
};

const char* const kScreenTitles[6] = {
    "Account Value",   "Loss in Account Value", "% Loss in Value", "Average Annual Withdrawal", "Avg. Monthly\nIncome Loss",
    "% Loss of Income"};
const char* const kReportTitles[6] = {"Account Value",           "Loss in Account Value",     "% Loss in Value",
                                      "Avg. Annual\nWithdrawal", "Avg. Monthly\nIncome Loss", "% Loss of Income"};

// A percent with up to one decimal.
QString payProjCTWPercent(double aValue)
{
    QString s = QString::number(std::round(aValue * 10) / 10, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s + QLatin1Char('%');
}

// The years of a bar: "Today", else up to 2 decimals without trailing zeros.
QString payProjCTWBarLabel(double aYears)
{
    if (aYears <= 0)
        return QStringLiteral("Today");
    QString s = QString::number(aYears, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// The value of a row that the chart shows (money in dollars, percents as percents).
double payProjCTWValue(const TPayPrjoCTWYear& aRow, int aValue)
{
    switch (aValue) {
    case 1: return aRow.BalanceDollarChange().toDouble();
    case 2: return aRow.BalancePercentChange().toDouble();
    case 3: return aRow.AvgPayout().toDouble();
    case 4: return aRow.PayoutDollarChange().toDouble();
    case 5: return aRow.PayoutPercentChange();
    default: return aRow.ActBalance().toDouble();
    }
}

} // namespace

// ---- Data source --------------------------------------------------------------------------

TPayProjCTWDS::TPayProjCTWDS(TPayPrjoCTWYears& aYears, QObject* aParent) : QAbstractTableModel(aParent), FYears(aYears)
{
    Captions = {"Years to Wait", "Balance", "Dollar Change", "Percent Change", "Balance", "Dollar Change", "Percent Change"};
    BandCaptions = {"", "Balance at Retirement", "Average Monthly Retirement Income"};
    Bands = {0, 1, 1, 1, 2, 2, 2};
}

int TPayProjCTWDS::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : FYears.Count(); }
int TPayProjCTWDS::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : ppctwCount; }

QString TPayProjCTWDS::CellText(int aRecord, int aColumn) const
{
    if (aRecord < 0 || aRecord >= FYears.Count())
        return {};
    const TPayPrjoCTWYear& r = *FYears.Items(aRecord);
    const bool first = aRecord == 0;
    const QString na = QStringLiteral("N/A");
    auto money = [](Money v) { return core::Format(QStringLiteral("%.0m"), {v}); };
    switch (aColumn) {
    case ppctwYears: return CTWYearsText(r.YearsToWait());
    case ppctwActValue: return money(r.ActBalance());
    case ppctwActValueChangeDollar: return first ? na : money(r.BalanceDollarChange());
    // The row keeps this change as a percent already.
    case ppctwActValueChangePercent: return first ? na : payProjCTWPercent(r.BalancePercentChange().toDouble());
    case ppctwAvgPayout: return money(r.AvgPayout());
    case ppctwAvgPayoutChangeDollar: return first ? na : money(r.PayoutDollarChange());
    case ppctwAvgPayoutChangePercent: return first ? na : payProjCTWPercent(r.PayoutPercentChange());
    default: return {};
    }
}

QVariant TPayProjCTWDS::data(const QModelIndex& aIndex, int aRole) const
{
    if (!aIndex.isValid())
        return {};
    if (aRole == Qt::DisplayRole)
        return CellText(aIndex.row(), aIndex.column());
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (aIndex.column() == ppctwYears ? Qt::AlignHCenter : Qt::AlignRight));
    return {};
}

QVariant TPayProjCTWDS::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= Captions.size())
        return {};
    if (aRole == Qt::DisplayRole)
        return Captions[aSection];
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignBottom);
    return {};
}

void TPayProjCTWDS::DataChanged()
{
    beginResetModel();
    endResetModel();
}

// ---- The page -------------------------------------------------------------------------------

TframePayProjCalcCTW::TframePayProjCalcCTW(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc)
    : TframePayProjBaseCalc(aOwner, aPrint, aDMPayCalc)
{
    FChartValue = DisplayValue(static_cast<int>(FPayConfig.CostToWaitDisplay));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    FDS = new TPayProjCTWDS(FdmProjData.CTWYears(), this);
    bndvwCTW = new QTableView(this);
    bndvwCTW->setModel(FDS);
    bndvwCTW->setHorizontalHeader(new core::ui::TBandedHeader(FDS->Bands, FDS->BandCaptions, bndvwCTW, 1));
    bndvwCTW->verticalHeader()->hide();
    bndvwCTW->setSelectionBehavior(QAbstractItemView::SelectRows);
    bndvwCTW->setSelectionMode(QAbstractItemView::SingleSelection);
    bndvwCTW->setEditTriggers(QAbstractItemView::NoEditTriggers);
    core::ui::KeepColumnsFitted(bndvwCTW); // captions whole; a narrow window scrolls the grid
    bndvwCTW->horizontalHeader()->setSectionsMovable(false);
    lay->addWidget(bndvwCTW);

    chtCTW = new QChart;
    FValueLabels = new core::TChartValueLabels(chtCTW);
    chtCTW->legend()->hide();
    FChartView = new QChartView(chtCTW, this);
    FChartView->setRenderHint(QPainter::Antialiasing);
    lay->addWidget(FChartView, 1);
    FXAxis = new QBarCategoryAxis;
    FXAxis->setTitleText(QStringLiteral("Years to Wait"));
    FYAxis = new QCategoryAxis;
    chtCTW->addAxis(FXAxis, Qt::AlignBottom);
    chtCTW->addAxis(FYAxis, Qt::AlignLeft);
    settings::TChartConfig::ConfigChart(chtCTW, false);
    // The config button sits on the chart, hidden; the view's options button opens the menu.
    btnConfig->setParent(FChartView);
    btnConfig->move(4, 1);
    btnConfig->hide();

    FConfigMenu = new QMenu(this);
    FConfigMenu->addSection(QStringLiteral("Chart Values"));
    auto* group = new QActionGroup(this);
    for (int i = 0; i < 6; ++i) {
        QString t = QString::fromLatin1(kScreenTitles[i]);
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QAction* a = FConfigMenu->addAction(t);
        a->setCheckable(true);
        group->addAction(a);
        FValueActions.push_back(a);
        connect(a, &QAction::triggered, this, [this, i] { chooseValue(i); });
    }
    connect(FConfigMenu, &QMenu::aboutToShow, this, [this] {
        const int v = DisplayValue(static_cast<int>(FPayConfig.CostToWaitDisplay));
        FValueActions[static_cast<std::size_t>(v)]->setChecked(true);
    });

    tmrResetChart = new QTimer(this);
    tmrResetChart->setSingleShot(true);
    tmrResetChart->setInterval(250);
    connect(tmrResetChart, &QTimer::timeout, this, [this] {
        settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chtCTW);
        core::QueueCall(this, [this] { chtCTW->update(); });
    });
}

int TframePayProjCalcCTW::DisplayValue(int aStored) { return aStored >= 0 && aStored < 6 ? aStored : 0; }

QString TframePayProjCalcCTW::LeftTitle() const
{
    const QList<QAbstractAxis*> axes = chtCTW->axes(Qt::Vertical);
    return axes.isEmpty() ? QString() : axes.first()->titleText();
}

void TframePayProjCalcCTW::UpdateDisplay()
{
    FdmProjData.UpdateCTW(static_cast<int>(ActiveScenario()));
    FDS->DataChanged();
    FChartValue = DisplayValue(static_cast<int>(FPayConfig.CostToWaitDisplay));
    DrawCTWChart(FChartValue, false);
    bndvwCTW->setFixedHeight(core::GetGridHeightForRows(bndvwCTW, 11, 11));
    FDataChanged = false;
}

void TframePayProjCalcCTW::chooseValue(int aValue)
{
    if (aValue < 0 || aValue >= 6 || aValue == DisplayValue(static_cast<int>(FPayConfig.CostToWaitDisplay)))
        return;
    FPayConfig.CostToWaitDisplay = static_cast<CTWValue>(aValue);
    FChartValue = aValue;
    DrawCTWChart(aValue, false);
}

void TframePayProjCalcCTW::DrawCTWChart(int aValue, bool aForReport)
{
    aValue = DisplayValue(aValue);
    chtCTW->removeAllSeries();
    auto* series = new QBarSeries;
    auto* set = new QBarSet(QStringLiteral("Cost of Waiting"));
    set->setColor(settings::ChartColor(FPayConfig.Projection.CTWColor()));
    set->setBorderColor(settings::ChartColor(FPayConfig.Projection.CTWColor()));
    FBarLabels.clear();
    FBarValues.clear();
    const TPayPrjoCTWYears& rows = FdmProjData.CTWYears();
    const bool percent = aValue == 2 || aValue == 5;
    double lo = 0, hi = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        const TPayPrjoCTWYear& r = *rows.Items(i);
        // Whole dollars, percents to a tenth: the bar labels show the value as it is.
        const double raw = payProjCTWValue(r, aValue);
        const double v = percent ? std::round(raw * 10) / 10 : std::round(raw);
        FBarLabels << payProjCTWBarLabel(r.YearsToWait());
        FBarValues.push_back(v);
        *set << v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    series->append(set);
    chtCTW->addSeries(series);
    // The axes stay from drawing to drawing: the chart deletes a removed axis's items only later,
    // and a report picture drawn at once would show them.
    QBarCategoryAxis* x = FXAxis;
    QCategoryAxis* y = FYAxis;
    x->clear();
    x->append(FBarLabels);
    for (const QString& label : y->categoriesLabels())
        y->remove(label);
    y->setTitleText(QString::fromLatin1(aForReport ? kReportTitles[aValue] : kScreenTitles[aValue]));
    // Room above the tallest bar for its label; gridlines on round values.
    const double step = hi > 0 ? PayProjNiceStep(hi * 1.1) : (percent ? 1.0 : 100.0);
    const double bottom = lo < 0 ? std::floor(lo / step) * step : 0.0;
    const double top = std::max(step, std::ceil(hi * 1.1 / step) * step);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(bottom, top);
    y->setStartValue(bottom);
    for (double v = bottom; v <= top + step / 2; v += step) {
        const double at = std::abs(v) < step / 1000 ? 0.0 : v;
        y->append(percent ? core::TrimmedPercent(at, 1) : core::Format(QStringLiteral("%.0m"), {Money::fromDouble(at)}), at);
    }
    series->attachAxis(x);
    series->attachAxis(y);

    settings::TChartConfig::ConfigureChartColors(
        aForReport ? settings::TChartColorType::cctPrinting : settings::TChartColorType::cctDisplay, chtCTW);
    // Money with thousands separators, percents to a tenth, as everywhere else.
    FValueLabels->Show(series, [percent](double v) {
        return percent ? core::TrimmedPercent(v, 1) : core::Format(QStringLiteral("%.0m"), {Money::fromDouble(v)});
    });
}

QStringList TframePayProjCalcCTW::BarValueTexts() const { return FValueLabels->Texts(); }

void TframePayProjCalcCTW::ShowConfigMenu() { PopupUnderConfig(FConfigMenu); }

void TframePayProjCalcCTW::SkinChanged()
{
    settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chtCTW);
    FValueLabels->Reposition();
}

bool TframePayProjCalcCTW::GetGraphic(core::TQARNReportGraphic& aRG)
{
    QString n = aRG.ChartName();
    auto is = [&n](const char* s) { return n.compare(QLatin1String(s), Qt::CaseInsensitive) == 0; };
    if (is("PayProjCTW_Balance"))
        n = FPayConfig.CTWBalanceChart == settings::TCTWBalanceChart::ctwbcBalance ? QStringLiteral("PayProjCTW_ActValue")
                                                                                   : QStringLiteral("PayProjCTW_ActValueDollarChange");
    else if (is("PayProjCTW_Income"))
        n = FPayConfig.CTWIncomeChart == settings::TCTWIncomeChart::ctwicIncome ? QStringLiteral("PayProjCTW_AvgPayout")
                                                                                : QStringLiteral("PayProjCTW_AvgPayoutDollarChange");
    int value = -1;
    if (is("PayProjCTW_ActValue"))
        value = 0;
    else if (is("PayProjCTW_ActValueDollarChange"))
        value = 1;
    else if (is("PayProjCTW_AvgPayout"))
        value = 3;
    else if (is("PayProjCTW_AvgPayoutDollarChange"))
        value = 4;
    if (value < 0)
        return false;
    DrawCTWChart(value, true);
    core::DrawChartToGraphic(chtCTW, aRG.Rect(), aRG.Graphic(), aRG.AllowTransparent());
    // Back to the screen's value, titles and colours.
    DrawCTWChart(DisplayValue(static_cast<int>(FPayConfig.CostToWaitDisplay)), false);
    tmrResetChart->start();
    return true;
}

namespace {
const TframePayProjBaseCalcClassInfo kPayProjCTWClass{
    TframePayProjCalcCTW::PageTitle(), TframePayProjCalcCTW::DefaultDisplayOrder(),
    [](QWidget* o, TdmPayProjPrint& p, TdmPayCalc& d) -> TframePayProjBaseCalc* { return new TframePayProjCalcCTW(o, p, d); }};
} // namespace

TframePayProjBaseCalcClass PayProjCTWPageClass() { return &kPayProjCTWClass; }

} // namespace qarn::paycheck::ui
