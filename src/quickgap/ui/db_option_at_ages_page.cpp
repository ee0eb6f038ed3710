#include "quickgap/ui/db_option_at_ages_page.h"

#include "clients/ui/calculate_form.h"
#include "core/format.h"
#include "core/ui/auto_hide_panel.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_category_labels.h"
#include "core/ui/report_graphics.h"
#include "engine/pension/db_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "plans/pension_plan.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/result_chart_frame.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace qarn::quickgap {

namespace {

QCheckBox* atAgesCheck(QWidget* aParent, QLayout* aLayout, const QString& aName, const QString& aText)
{
    auto* c = new QCheckBox(aText, aParent);
    c->setObjectName(aName);
    c->setChecked(true);
    aLayout->addWidget(c);
    return c;
}

// The column-0 data of the grid's rows: the group of a row, and on a group's caption row whether
// it is one and whether its group is folded away.
constexpr int kGroupRole = Qt::UserRole;
constexpr int kGroupCaptionRole = Qt::UserRole + 1;
constexpr int kGroupFoldedRole = Qt::UserRole + 2;

} // namespace

TfrmDBCalcDBOptionAtAges::TfrmDBCalcDBOptionAtAges(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                   bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs), FdmDBOptionAtAges(&aPenData.Master())
{
    setObjectName(QStringLiteral("TfrmDBCalcDBOptionAtAges"));
    ++FLoading;
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* lctrlData = new QWidget(this);
    lctrlData->setObjectName(QStringLiteral("lctrlData"));
    auto* data = new QVBoxLayout(lctrlData);
    lgNoAnalysis = new QLabel(QStringLiteral("Analysis can only be provided for a defined benefit plan."), lctrlData);
    lgNoAnalysis->setObjectName(QStringLiteral("lgNoAnalysis"));
    {
        QFont f = lgNoAnalysis->font();
        f.setPointSizeF(f.pointSizeF() * 1.25);
        lgNoAnalysis->setFont(f);
    }
    data->addWidget(lgNoAnalysis);
    lgTabs = new QTabWidget(lctrlData);
    lgTabs->setObjectName(QStringLiteral("lgTabs"));
    auto* optionsButton = new QToolButton(lgTabs);
    optionsButton->setObjectName(QStringLiteral("btnDisplayOptions"));
    optionsButton->setText(QStringLiteral("Display Options"));
    optionsButton->setCheckable(true);
    lgTabs->setCornerWidget(optionsButton, Qt::TopRightCorner);
    data->addWidget(lgTabs, 1);

    auto* lgGrid = new QWidget(lgTabs);
    auto* gridLay = new QVBoxLayout(lgGrid);
    grdInfo = new QTableWidget(lgGrid);
    grdInfo->setObjectName(QStringLiteral("grdInfo"));
    grdInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdInfo->setSelectionMode(QAbstractItemView::NoSelection);
    grdInfo->verticalHeader()->hide();
    grdInfo->setWordWrap(false);
    grdInfo->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gridLay->addWidget(grdInfo, 1);
    // A group's caption row folds its rows away and back; the grid's menu does it for all.
    connect(grdInfo, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (isGroupRow(row))
            SetGroupExpanded(row, !GroupExpanded(row));
    });
    grdInfo->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* expandAll = new QAction(QStringLiteral("Expand All"), grdInfo);
    expandAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    expandAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(expandAll, &QAction::triggered, this, [this] { ExpandAllGroups(true); });
    auto* collapseAll = new QAction(QStringLiteral("Collapse All"), grdInfo);
    connect(collapseAll, &QAction::triggered, this, [this] { ExpandAllGroups(false); });
    grdInfo->addActions({expandAll, collapseAll});
    lgFootnote = new QWidget(lgGrid);
    auto* foot = new QVBoxLayout(lgFootnote);
    foot->setContentsMargins(0, 0, 0, 0);
    lliFootnoteCaption = new QLabel(lgFootnote);
    QFont bold = lliFootnoteCaption->font();
    bold.setBold(true);
    lliFootnoteCaption->setFont(bold);
    lgFootnotes = new QLabel(lgFootnote);
    lgFootnotes->setWordWrap(true);
    foot->addWidget(lliFootnoteCaption);
    foot->addWidget(lgFootnotes);
    gridLay->addWidget(lgFootnote);
    lgTabs->addTab(lgGrid, QStringLiteral("Grid"));

    chrtIncomeAtAges = new QChart;
    chrtIncomeAtAges->setTitle(QStringLiteral("Projected Monthly Income for Various Retirement Ages"));
    chrtIncomeAtAges->legend()->setAlignment(Qt::AlignBottom);
    chartView = new QChartView(chrtIncomeAtAges, lgTabs);
    chartView->setRenderHint(QPainter::Antialiasing);
    lgTabs->addTab(chartView, QStringLiteral("Chart"));
    outer->addWidget(lctrlData, 1);

    // Display options.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("dpnlDisplayOptions"));
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(300);
    // Shown on request, beside the grid (the panel hides itself otherwise).
    scroll->setVisible(false);
    // An auto-hide panel: it slides back once the adviser works elsewhere.
    connect(optionsButton, &QToolButton::toggled, scroll, &QWidget::setVisible);
    core::ui::AutoHideWithButton(scroll, optionsButton);
    auto* lctrlDisplayOptions = new QWidget(scroll);
    scroll->setWidget(lctrlDisplayOptions);
    auto* opts = new QVBoxLayout(lctrlDisplayOptions);
    auto* caption = new QLabel(QStringLiteral("Display Options"), lctrlDisplayOptions);
    caption->setFont(bold);
    opts->addWidget(caption);

    auto* gValues = new QGroupBox(QStringLiteral("Plan Values"), lctrlDisplayOptions);
    auto* vValues = new QVBoxLayout(gValues);
    lrbDisplayValuesMonthly = new QRadioButton(QStringLiteral("Monthly"), gValues);
    lrbDisplayValuesMonthly->setObjectName(QStringLiteral("lrbDisplayValuesMonthly"));
    lrbDisplayValuesAnnual = new QRadioButton(QStringLiteral("Annual"), gValues);
    lrbDisplayValuesAnnual->setObjectName(QStringLiteral("lrbDisplayValuesAnnual"));
    lrbDisplayValuesMonthlyAndAnnual = new QRadioButton(QStringLiteral("Monthly && Annual"), gValues);
    lrbDisplayValuesMonthlyAndAnnual->setObjectName(QStringLiteral("lrbDisplayValuesMonthlyAndAnnual"));
    lrbDisplayValuesMonthly->setChecked(true);
    vValues->addWidget(lrbDisplayValuesMonthly);
    vValues->addWidget(lrbDisplayValuesAnnual);
    vValues->addWidget(lrbDisplayValuesMonthlyAndAnnual);
    opts->addWidget(gValues);

    auto* gYears = new QGroupBox(QStringLiteral("Years to Display"), lctrlDisplayOptions);
    auto* vYears = new QVBoxLayout(gYears);
    auto* note = new QLabel(
        QStringLiteral(
            "In addition to retirement, up to nine additional years can be displayed. Dates prior to today will not be included."),
        gYears);
    note->setObjectName(QStringLiteral("lliNote"));
    note->setWordWrap(true);
    vYears->addWidget(note);
    lcbShowKeyDBPlanYears = atAgesCheck(gYears, vYears, QStringLiteral("lcbShowKeyDBPlanYears"),
                                        QStringLiteral("Show Key Years from Retirement Plan"));
    auto spin = [&](const QString& aName, const QString& aText, int aMin, int aMax) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(aText, gYears));
        auto* s = new QSpinBox(gYears);
        s->setObjectName(aName);
        s->setRange(aMin, aMax);
        s->setValue(3);
        row->addWidget(s);
        vYears->addLayout(row);
        return s;
    };
    spnYearsBeforeRetire = spin(QStringLiteral("spnYearsBeforeRetire"), QStringLiteral("Before Retirement"), 0, 99);
    spnYearsAfterRetire = spin(QStringLiteral("spnYearsAfterRetire"), QStringLiteral("After Retirement"), 1, 9);
    opts->addWidget(gYears);

    auto* gRows = new QGroupBox(QStringLiteral("Rows to Display"), lctrlDisplayOptions);
    auto* vRows = new QVBoxLayout(gRows);
    lcbShowDate = atAgesCheck(gRows, vRows, QStringLiteral("lcbShowDate"), QStringLiteral("Show Date"));
    lcbShowPrimaryOptionCalcValues = atAgesCheck(gRows, vRows, QStringLiteral("lcbShowPrimaryOptionCalcValues"),
                                                 QStringLiteral("Show the Primary Option's Calculation Values"));
    lgPenaltyOptions = new QWidget(gRows);
    lgPenaltyOptions->setObjectName(QStringLiteral("lgPenaltyOptions"));
    auto* vPenalty = new QVBoxLayout(lgPenaltyOptions);
    vPenalty->setContentsMargins(16, 0, 0, 0);
    auto* penaltyCaption = new QLabel(QStringLiteral("Penalty Value"), lgPenaltyOptions);
    penaltyCaption->setFont(bold);
    vPenalty->addWidget(penaltyCaption);
    lcbShowPenaltyDollar = atAgesCheck(lgPenaltyOptions, vPenalty, QStringLiteral("lcbShowPenaltyDollar"),
                                       QStringLiteral("Show Dollar Value ($)"));
    lcbShowPenaltyPercent = atAgesCheck(lgPenaltyOptions, vPenalty, QStringLiteral("lcbShowPenaltyPercent"),
                                        QStringLiteral("Show Penalty Percent (%)"));
    lcbDBPenaltyOnlyIfValue = atAgesCheck(lgPenaltyOptions, vPenalty, QStringLiteral("lcbDBPenaltyOnlyIfValue"),
                                          QStringLiteral("Include Penalty Only when a Penalty Occurs in Data"));
    vRows->addWidget(lgPenaltyOptions);
    lcbShowPensionComparisons = atAgesCheck(gRows, vRows, QStringLiteral("lcbShowPensionComparisons"),
                                            QStringLiteral("Show DB Plans Comparison Values"));
    lcbShowSurvivorBenefitOptions = atAgesCheck(gRows, vRows, QStringLiteral("lcbShowSurvivorBenefitOptions"),
                                                QStringLiteral("Show Values for Survivor Benefit Options"));
    opts->addWidget(gRows);

    auto* gChart = new QGroupBox(QStringLiteral("Chart"), lctrlDisplayOptions);
    auto* vChart = new QVBoxLayout(gChart);
    lcbChartShowChangeInIncome = atAgesCheck(gChart, vChart, QStringLiteral("lcbChartShowChangeInIncome"),
                                             QStringLiteral("Show Change in Income Series"));
    lcbChartUseSelectedDBOption = atAgesCheck(gChart, vChart, QStringLiteral("lcbChartUseSelectedDBOption"),
                                              QStringLiteral("Use Income from the Selected Survivor Benefit Option"));
    lcbChartDisplayMonthlyIncome = atAgesCheck(gChart, vChart, QStringLiteral("lcbChartDisplayMonthlyIncome"),
                                               QStringLiteral("Display Monthly Income"));
    lcbChartIncludeInReport = atAgesCheck(gChart, vChart, QStringLiteral("lcbChartIncludeInReport"),
                                          QStringLiteral("Include in the \"Option Values at Various Ages\" Report"));
    for (QCheckBox* c : {lcbShowKeyDBPlanYears, lcbShowDate, lcbShowPrimaryOptionCalcValues, lcbShowPenaltyDollar, lcbShowPenaltyPercent,
                         lcbDBPenaltyOnlyIfValue, lcbShowPensionComparisons, lcbShowSurvivorBenefitOptions, lcbChartShowChangeInIncome,
                         lcbChartUseSelectedDBOption, lcbChartDisplayMonthlyIncome})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (FLoading == 0)
                ApplyDisplayOptions();
        });
    for (QRadioButton* b : {lrbDisplayValuesMonthly, lrbDisplayValuesAnnual, lrbDisplayValuesMonthlyAndAnnual})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && FLoading == 0)
                ApplyDisplayOptions();
        });
    for (QSpinBox* s : {spnYearsBeforeRetire, spnYearsAfterRetire})
        connect(s, &QSpinBox::editingFinished, this, [this] {
            if (FLoading == 0)
                UpdateDisplayValues(WorkingWith());
        });
    opts->addWidget(gChart);
    opts->addStretch(1);
    outer->addWidget(scroll);

    FControlArray = {lrbDisplayValuesMonthly,
                     lrbDisplayValuesAnnual,
                     lrbDisplayValuesMonthlyAndAnnual,
                     lcbShowKeyDBPlanYears,
                     spnYearsBeforeRetire,
                     spnYearsAfterRetire,
                     lcbShowDate,
                     lcbShowPrimaryOptionCalcValues,
                     lcbShowPenaltyPercent,
                     lcbShowPenaltyDollar,
                     lcbDBPenaltyOnlyIfValue,
                     lcbShowPensionComparisons,
                     lcbShowSurvivorBenefitOptions,
                     lcbChartShowChangeInIncome,
                     lcbChartUseSelectedDBOption,
                     lcbChartDisplayMonthlyIncome,
                     lcbChartIncludeInReport};
    --FLoading;
}

TfrmDBCalcDBOptionAtAges::~TfrmDBCalcDBOptionAtAges() = default;

TfrmDBCalcBaseFrameClass TfrmDBCalcDBOptionAtAges::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmDBCalcDBOptionAtAges");
        c.PageOrder = 650;
        c.PageName = QStringLiteral("Option Values at Various Ages");
        c.Descrip = QStringLiteral("Illustrates the impact on the income from the pension plan of delaying retirement.");
        c.ImageBase = QStringLiteral("VIEW_GRID");
        c.PageType = TGapPageType::gptDBOptionsAtAges;
        c.CalcReportPageName = QStringLiteral("Gap_DBOptionsAtAges");
        c.ShowPage = [](TClientSpouse aCS, TPensionActionState, engine::TRetireCalcs& aCalcs) {
            return aCalcs.Person(aCS).PensionActType() == 1;
        };
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* {
            return new TfrmDBCalcDBOptionAtAges(owner, calcs, data, advanced, dbCalcs);
        };
        return c;
    }();
    return &info;
}

void TfrmDBCalcDBOptionAtAges::LoadSettings()
{
    ++FLoading;
    TfrmDBCalcBaseFrame::LoadSettings();
    --FLoading;
    lgPenaltyOptions->setEnabled(lcbShowPrimaryOptionCalcValues->isChecked());
}

void TfrmDBCalcDBOptionAtAges::SetDirty(bool aValue)
{
    TfrmDBCalcBaseFrame::SetDirty(aValue);
    if (aValue) {
        FGridDS.Data().Clear();
        FGridDS.DBAct = nullptr;
        FGridDS.DataChanged();
    }
}

void TfrmDBCalcDBOptionAtAges::UpdateDisplay(bool)
{
    struct Clean {
        TfrmDBCalcDBOptionAtAges* page;
        ~Clean() { page->TfrmDBCalcBaseFrame::SetDirty(false); }
    } clean{this};
    UpdateDisplayValues(WorkingWith());
}

TDBPlanGridData TfrmDBCalcDBOptionAtAges::GetDisplayValuesChoice()
{
    if (lrbDisplayValuesAnnual->isChecked())
        return TDBPlanGridData::dbpgdAnnual;
    if (lrbDisplayValuesMonthly->isChecked())
        return TDBPlanGridData::dbpgdMonthly;
    ++FLoading;
    lrbDisplayValuesMonthlyAndAnnual->setChecked(true);
    --FLoading;
    return TDBPlanGridData::dbpgdAnnualAndMonthly;
}

void TfrmDBCalcDBOptionAtAges::ApplyDisplayOptions()
{
    FGridDS.ShowDate = lcbShowDate->isChecked();
    FGridDS.ShowAltOptions = lcbShowSurvivorBenefitOptions->isChecked();
    FGridDS.ShowCalcValues = lcbShowPrimaryOptionCalcValues->isChecked();
    FGridDS.DisplayValues = GetDisplayValuesChoice();
    FGridDS.ShowPenaltyDollar = lcbShowPenaltyDollar->isChecked();
    FGridDS.ShowPenaltyPercent = lcbShowPenaltyPercent->isChecked();
    FGridDS.ShowPensionComparisons = lcbShowPensionComparisons->isChecked();
    lgPenaltyOptions->setEnabled(lcbShowPrimaryOptionCalcValues->isChecked());
    // The key years, the comparisons and the chart's choices need the values again.
    UpdateDisplayValues(WorkingWith());
}

void TfrmDBCalcDBOptionAtAges::UpdateDisplayValues(TClientSpouse aCS)
{
    FShownCS = aCS;
    FGridDS.Data().Clear();
    FGridDS.DBAct = nullptr;
    FFootnotes.clear();
    engine::TRetirePerson& person = FRetireCalcs.Person(aCS);
    engine::TDBAccount* act = person.PensionActType() == 1 ? person.DBAct() : nullptr;
    lgNoAnalysis->setVisible(!act);
    lgTabs->setVisible(act != nullptr);
    if (!act) {
        FResult = TRetirementAgeResult();
        FGridDS.DataChanged();
        fillGrid();
        return;
    }
    TRetirementAgeOptions options;
    options.ShowKeyYears = lcbShowKeyDBPlanYears->isChecked();
    options.YearsBefore = spnYearsBeforeRetire->value();
    options.YearsAfter = spnYearsAfterRetire->value();
    options.ShowComparisons = lcbShowPensionComparisons->isChecked();
    options.ChartUseSelectedOption = lcbChartUseSelectedDBOption->isChecked();
    FGridDS.ShowDate = lcbShowDate->isChecked();
    FGridDS.ShowAltOptions = lcbShowSurvivorBenefitOptions->isChecked();
    FGridDS.ShowCalcValues = lcbShowPrimaryOptionCalcValues->isChecked();
    FGridDS.DisplayValues = GetDisplayValuesChoice();
    FGridDS.ShowPenaltyDollar = lcbShowPenaltyDollar->isChecked();
    FGridDS.ShowPenaltyPercent = lcbShowPenaltyPercent->isChecked();
    FGridDS.ShowPensionComparisons = lcbShowPensionComparisons->isChecked();
    FResult = CalcRetirementAgeValues(FRetireCalcs, aCS, options, FGridDS.Data());
    FFootnotes = FResult.Footnotes;
    FGridDS.DBAct = act;
    FGridDS.ShowDelayedDate = FResult.ShowDelayedDate;
    const bool earlyAllowed = act->DBPlan() && act->DBPlan()->EarlyRetire.Allowed;
    FGridDS.ShowPenalties = earlyAllowed && (!lcbDBPenaltyOnlyIfValue->isChecked() || FGridDS.Data().PenaltyOccurs());
    FGridDS.DataChanged();
    fillGrid();
    fillChart();
}

void TfrmDBCalcDBOptionAtAges::fillGrid()
{
    grdInfo->clear();
    // The group captions span their rows; a refill lays its groups out on other rows.
    grdInfo->clearSpans();
    const int columns = FGridDS.Data().Count();
    grdInfo->setColumnCount(columns + 1);
    QStringList headers{QString()};
    for (int c = 0; c < columns; ++c)
        headers << FGridDS.Data().Items(c).Caption();
    grdInfo->setHorizontalHeaderLabels(headers);
    grdInfo->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grdInfo->setColumnWidth(0, 220);
    for (int c = 1; c <= columns; ++c)
        grdInfo->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    const int current = FGridDS.Data().CurrentColumnIdx();
    if (current >= 0) {
        if (QTableWidgetItem* h = grdInfo->horizontalHeaderItem(current + 1)) {
            QFont f = h->font();
            f.setBold(true);
            h->setFont(f);
        }
    }
    // One row per group caption, then the group's rows.
    int rows = 0;
    int lastGroup = -1;
    for (int r = 0; r < FGridDS.GetRecordCount(); ++r) {
        if (FGridDS.Row(r).CategoryIdx != lastGroup)
            ++rows, lastGroup = FGridDS.Row(r).CategoryIdx;
        ++rows;
    }
    grdInfo->setRowCount(rows);
    lastGroup = -1;
    int at = 0;
    const QColor headerBack = palette().color(QPalette::Button);
    for (int r = 0; r < FGridDS.GetRecordCount(); ++r) {
        if (FGridDS.Row(r).CategoryIdx != lastGroup) {
            lastGroup = FGridDS.Row(r).CategoryIdx;
            auto* g = new QTableWidgetItem(FGridDS.GetCategoryName(lastGroup));
            QFont f = g->font();
            f.setBold(true);
            g->setFont(f);
            g->setBackground(headerBack);
            g->setData(kGroupRole, lastGroup);
            g->setData(kGroupCaptionRole, true);
            grdInfo->setItem(at, 0, g);
            grdInfo->setSpan(at, 0, 1, columns + 1);
            ++at;
        }
        auto* h = new QTableWidgetItem(FGridDS.GetValue(r, 1));
        h->setBackground(headerBack);
        h->setData(kGroupRole, lastGroup);
        grdInfo->setItem(at, 0, h);
        for (int c = 0; c < columns; ++c) {
            auto* v = new QTableWidgetItem(FGridDS.GetValue(r, c + 2));
            v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == current) {
                QFont f = v->font();
                f.setBold(true);
                v->setFont(f);
            }
            grdInfo->setItem(at, c + 1, v);
        }
        ++at;
    }
    ExpandAllGroups(true);
    lgFootnote->setVisible(!FFootnotes.isEmpty());
    lliFootnoteCaption->setText(FFootnotes.size() > 1 ? QStringLiteral("Notes") : QStringLiteral("Note"));
    lgFootnotes->setText(FFootnotes.join(QLatin1Char('\n')));
}

void TfrmDBCalcDBOptionAtAges::fillChart()
{
    // A fresh chart each time: old axes and their labels go with the old one.
    QChart* old = chrtIncomeAtAges;
    chrtIncomeAtAges = new QChart;
    chrtIncomeAtAges->setTitle(old->title());
    chrtIncomeAtAges->legend()->setAlignment(Qt::AlignBottom);
    chartView->setChart(chrtIncomeAtAges);
    delete old;
    const bool showChange = lcbChartShowChangeInIncome->isChecked();
    const bool marks = lcbChartDisplayMonthlyIncome->isChecked();
    auto* series = new QStackedBarSeries;
    auto* income = new QBarSet(QStringLiteral("Monthly Income"));
    auto* loss = new QBarSet(QStringLiteral("Loss of Income"));
    auto* increase = new QBarSet(QStringLiteral("Increase in Income"));
    income->setColor(QColor(0x2e, 0x6d, 0xb4));
    loss->setColor(QColor(0xc0, 0x39, 0x2b));
    increase->setColor(QColor(0x2e, 0x8b, 0x57));
    QStringList labels;
    bool anyLoss = false;
    double top = 0, bottom = 0;
    const core::Money planned = FResult.PlannedChart;
    for (const TRetirementAgeColumn& c : FResult.Columns) {
        labels << QString(c.ChartLabel).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                      (marks ? QStringLiteral("<br><b>") + core::Format(QStringLiteral("%.0m"), {c.ChartValue}) + QStringLiteral("</b>")
                             : QString());
        const core::Money change = c.ChartValue - planned;
        const double bar = (showChange && c.ChartValue > planned ? planned : c.ChartValue).toDouble();
        income->append(bar);
        loss->append(showChange && change < core::Money() ? change.toDouble() : 0.0);
        increase->append(showChange && change > core::Money() ? change.toDouble() : 0.0);
        anyLoss = anyLoss || (showChange && change < core::Money());
        top = std::max(top, c.ChartValue.toDouble());
        bottom = std::min(bottom, change.toDouble());
    }
    series->append(income);
    if (showChange) {
        series->append(loss);
        series->append(increase);
    } else {
        delete loss;
        delete increase;
    }
    // The monthly income stands under each bar with its caption.
    series->setLabelsVisible(false);
    chrtIncomeAtAges->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    chrtIncomeAtAges->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    core::TChartCategoryLabels::Fit(chrtIncomeAtAges, x);
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Monthly Value"));
    y->setLabelFormat(kResultChartMoneyFormat);
    y->setRange(anyLoss ? bottom * 1.15 : 0, top * 1.1 + 1);
    y->applyNiceNumbers();
    chrtIncomeAtAges->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chrtIncomeAtAges->legend()->setVisible(showChange);
}

void TfrmDBCalcDBOptionAtAges::BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo)
{
    TfrmDBCalcBaseFrame::BeforePrint(aGetReportInfo);
    TdmDBOptionAtAges& dm = FdmDBOptionAtAges;
    dm.Reset();
    for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse}) {
        dm.SetShowDeferredElectionNote(cs, false);
        dm.SetColumnCount(cs, 0);
    }
    // The page shows its own person again afterwards, also when a person's values fail.
    struct Restore {
        TfrmDBCalcDBOptionAtAges& page;
        ~Restore()
        {
            if (page.FShownCS != page.WorkingWith())
                page.UpdateDisplayValues(page.WorkingWith());
        }
    } restore{*this};
    for (int i = 0; i < FRetireCalcs.PersonCount(); ++i) {
        const TClientSpouse cs = i == 0 ? TClientSpouse::csClient : TClientSpouse::csSpouse;
        engine::TRetirePerson& person = FRetireCalcs.Person(cs);
        engine::TDBAccount* act = person.PensionActType() == 1 ? person.DBAct() : nullptr;
        if (!act)
            continue;
        dm.AddPerson(cs);
        if (cs != FShownCS)
            UpdateDisplayValues(cs);
        const int columns = FGridDS.Data().Count();
        const int current = FGridDS.Data().CurrentColumnIdx() + 2;
        dm.SetShowDeferredElectionNote(cs, act->DeferredRetire().Data().Election() != 0);
        for (int c = 2; c < columns + 2; ++c)
            dm.ColumnHeaders().Add(cs, FGridDS.Data().Items(c - 2).Caption(), c == current);
        dm.SetColumnCount(cs, columns);
        for (int r = 0; r < FGridDS.GetRecordCount(); ++r) {
            const TDBOVRecord& rec = dm.Records().Add(cs, FGridDS.GetCategoryName(FGridDS.Row(r).CategoryIdx), FGridDS.GetValue(r, 1));
            for (int c = 2; c < columns + 2; ++c)
                dm.ColumnValues().Add(rec.FRecordID, FGridDS.GetValue(r, c)).FIsCurrent = c == current;
        }
        dm.AddFootnotes(cs, FFootnotes);
    }
    dm.IncludeChartInReport = lcbChartIncludeInReport->isChecked();
    dm.PreparePrint();
}

bool TfrmDBCalcDBOptionAtAges::GetReportGraphic(core::TQARNReportGraphic& aRG)
{
    if (aRG.ChartName().compare(QStringLiteral("imgLive_DBIncomeAtAges"), Qt::CaseInsensitive) != 0)
        return false;
    const TClientSpouse cs = FdmDBOptionAtAges.GetActivePerson();
    UpdateDisplayValues(cs);
    core::DrawChartToGraphic(chrtIncomeAtAges, aRG.Rect(), aRG.Graphic(), aRG.AllowTransparent());
    if (cs != WorkingWith())
        UpdateDisplayValues(WorkingWith());
    return true;
}

bool TfrmDBCalcDBOptionAtAges::isGroupRow(int aRow) const
{
    const QTableWidgetItem* i = grdInfo->item(aRow, 0);
    return i && i->data(kGroupCaptionRole).toBool();
}

bool TfrmDBCalcDBOptionAtAges::GroupExpanded(int aRow) const
{
    return isGroupRow(aRow) && !grdInfo->item(aRow, 0)->data(kGroupFoldedRole).toBool();
}

void TfrmDBCalcDBOptionAtAges::SetGroupExpanded(int aRow, bool aExpand)
{
    if (!isGroupRow(aRow))
        return;
    QTableWidgetItem* caption = grdInfo->item(aRow, 0);
    caption->setData(kGroupFoldedRole, !aExpand);
    caption->setIcon(style()->standardIcon(aExpand ? QStyle::SP_ArrowDown : QStyle::SP_ArrowRight));
    for (int r = aRow + 1; r < grdInfo->rowCount() && !isGroupRow(r); ++r)
        grdInfo->setRowHidden(r, !aExpand);
}

void TfrmDBCalcDBOptionAtAges::ExpandAllGroups(bool aExpand)
{
    for (int r = 0; r < grdInfo->rowCount(); ++r)
        if (isGroupRow(r))
            SetGroupExpanded(r, aExpand);
}

QStringList TfrmDBCalcDBOptionAtAges::RowTexts() const
{
    QStringList out;
    for (int r = 0; r < grdInfo->rowCount(); ++r) {
        const QTableWidgetItem* i = grdInfo->item(r, 0);
        const QString t = i ? i->text() : QString();
        out << (grdInfo->columnSpan(r, 0) > 1 ? QStringLiteral("[%1]").arg(t) : t);
    }
    return out;
}

void TfrmDBCalcDBOptionAtAges::GetCapture(clients::TCaptureList& aCapture) { aCapture.Add(grdInfo, QStringLiteral("Options at Ages")); }

} // namespace qarn::quickgap
