#include "socialsecurity/ui/ss_compare_page.h"

#include "clients/ui/calculate_form.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/text_literal.h"
#include "core/ui/chart_capture.h"
#include "settings/account_colours.h"
#include "settings/config_registry.h"
#include "settings/social_security_setup.h"
#include "settings/ui/chart_config.h"
#include "socialsecurity/ss_descriptions.h"
#include "socialsecurity/ss_page_logic.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace qarn::socialsecurity {

using settings::TSocialSecurityCompareConfig;

namespace {
using qarn::core::S;
QString moneyOrBlank(double v) { return v == 0 ? QString() : core::FormatFloat(S("$,0;($,0)"), v); }
} // namespace

// --- grid --------------------------------------------------------------------------------------

TframeScenarioCompare::TframeScenarioCompare(QWidget* parent, TSocialSecurityData* aData, TSocialSecurityCompareConfig& aConfig)
    : TSSBandedGrid(parent), FData(aData), FConfig(aConfig)
{
    View()->setSortingEnabled(false);
    // The star at the top left lists the scenarios: unticking one hides its band.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 2);
    star_ = new QToolButton(this);
    star_->setObjectName(S("btnBandCustomize"));
    star_->setText(QString(QChar(0x2605)));
    star_->setToolTip(S("Hide or show scenarios"));
    star_->setAutoRaise(true);
    star_->setPopupMode(QToolButton::InstantPopup);
    bandMenu_ = new QMenu(star_);
    star_->setMenu(bandMenu_);
    connect(bandMenu_, &QMenu::aboutToShow, this, [this] { FillBandMenu(); });
    row->addWidget(star_);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
}

void TframeScenarioCompare::FillBandMenu()
{
    bandMenu_->clear();
    for (std::size_t i = 0; i < FBandIDs.size(); ++i) {
        const int id = FBandIDs[i];
        QAction* a = bandMenu_->addAction(ShownAsWritten(FBandCaptions[i]));
        a->setCheckable(true);
        a->setChecked(ScenarioVisible(id));
        connect(a, &QAction::toggled, this, [this, id](bool on) { SetScenarioVisible(id, on); });
    }
}

void TframeScenarioCompare::SetScenarioVisible(int aScenarioID, bool aVisible)
{
    if (aVisible)
        FHiddenIDs.remove(aScenarioID);
    else
        FHiddenIDs.insert(aScenarioID);
    UpdateVisibleColumns();
}

void TframeScenarioCompare::UpdateControls(const TSSScenarios& aList)
{
    FMonthly = FConfig.GridMode == settings::TSocialSecurityGridMode::gmMonthly;
    FScenarioCount = aList.Count();
    QStandardItemModel* m = Model();
    m->clear();
    QStringList headers{FMonthly ? S("Date") : S("Year"), S("Client"), S("Spouse")};
    Bands() = {{FMonthly ? S("Month") : S("Year"), {0}}, {S("Ages"), {1, 2}}};
    FBandIDs.clear();
    FBandCaptions.clear();
    for (int i = 0; i < aList.Count(); ++i) {
        const TSSScenario& s = *aList[i];
        const int base = 3 + i * 4;
        headers << (s.HasSpouse() ? FData->Client().GetFirstName() : S("Client")) << FData->Spouse().GetFirstName() << S("Total")
                << S("Accumulated");
        Bands().push_back({s.TagName, {base, base + 1, base + 2, base + 3}});
        FBandIDs.push_back(s.ID);
        FBandCaptions.push_back(s.TagName);
    }
    m->setColumnCount(static_cast<int>(headers.size()));
    m->setHorizontalHeaderLabels(headers);
    if (aList.Count() > 0) {
        const DateTime first = aList.IncomeStartDate();
        const DateTime last = aList.IncomeEndDate();
        DateTime d = FMonthly ? core::FirstDayOfMonth(first) : core::EncodeDate(core::YearOf(first), 12, 1);
        std::vector<double> accum(static_cast<std::size_t>(aList.Count()), 0.0);
        auto within = [this](DateTime a, DateTime end) { return FMonthly ? a <= end : core::YearOf(a) <= core::YearOf(end); };
        while (within(d, last)) {
            QList<QStandardItem*> row;
            row << new QStandardItem(core::FormatDateTime(FMonthly ? S("mmm yyyy") : S("yyyy"), d))
                << new QStandardItem(GridAgeText(FData->Client(), d))
                << new QStandardItem(FData->IncludeSpouse ? GridAgeText(FData->Spouse(), d) : QString());
            for (int i = 0; i < aList.Count(); ++i) {
                const TSSScenario& s = *aList[i];
                const int y = core::YearOf(d), mo = core::MonthOf(d);
                const double c = FMonthly ? s.Client().Incomes().IncomeForMonth(y, mo) : s.Client().Incomes().IncomeForYear(y);
                const double sp = !s.HasSpouse() ? 0
                                  : FMonthly     ? s.Spouse().Incomes().IncomeForMonth(y, mo)
                                                 : s.Spouse().Incomes().IncomeForYear(y);
                double& a = accum[static_cast<std::size_t>(i)];
                a += c + sp;
                for (const QString& t : {moneyOrBlank(c), moneyOrBlank(sp), moneyOrBlank(c + sp), moneyOrBlank(a)}) {
                    auto* item = new QStandardItem(t);
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    row << item;
                }
            }
            m->appendRow(row);
            d = FMonthly ? core::FirstDayOfNextMonth(d) : core::IncMonth(d, 12);
        }
    }
    UpdateVisibleColumns();
}

void TframeScenarioCompare::UpdateVisibleColumns()
{
    const bool spouse = FData->IncludeSpouse;
    QTableView* v = View();
    v->setUpdatesEnabled(false);
    for (int c = 0; c < Model()->columnCount(); ++c)
        v->setColumnHidden(c, false);
    Bands()[1].Visible = FConfig.ClientSpouseAges;
    Bands()[1].Caption = spouse ? S("Ages") : QString();
    Model()->setHeaderData(1, Qt::Horizontal, spouse ? FData->Client().GetFirstName() : S("Age"));
    Model()->setHeaderData(2, Qt::Horizontal, FData->Spouse().GetFirstName());
    v->setColumnHidden(1, !FConfig.ClientSpouseAges);
    v->setColumnHidden(2, !FConfig.ClientSpouseAges || !spouse);
    const TSSBandColumns cols = CompareBandColumns(FConfig.ClientSpouseIncome, FConfig.TotalIncome, FConfig.AccumIncome, spouse);
    for (int i = 0; i < FScenarioCount; ++i) {
        const int base = 3 + i * 4;
        if (static_cast<std::size_t>(2 + i) < Bands().size() && static_cast<std::size_t>(i) < FBandIDs.size())
            Bands()[static_cast<std::size_t>(2 + i)].Visible = ScenarioVisible(FBandIDs[static_cast<std::size_t>(i)]);
        v->setColumnHidden(base, !cols.Client);
        v->setColumnHidden(base + 1, !cols.Spouse);
        v->setColumnHidden(base + 2, !cols.Total);
        v->setColumnHidden(base + 3, !cols.Accumulated);
    }
    v->resizeColumnsToContents();
    for (int c = 3; c < Model()->columnCount(); ++c)
        v->setColumnWidth(c, std::max(v->columnWidth(c), 78));
    UpdateBands();
    v->setUpdatesEnabled(true);
}

void TframeScenarioCompare::CheckForSettingsChanged(const TSSScenarios& aList)
{
    const bool monthly = FConfig.GridMode == settings::TSocialSecurityGridMode::gmMonthly;
    if (monthly != FMonthly)
        UpdateControls(aList);
    else
        UpdateVisibleColumns();
}

// --- descriptions ------------------------------------------------------------------------------

QGroupBox* AddDescripToGroup(QVBoxLayout* aParent, const TSocialSecurityData& aData, const TSSScenario& aScenario, bool aShowCaption)
{
    auto* group = new QGroupBox(aShowCaption ? ShownAsWritten(aScenario.TagName) : QString());
    auto* gl = new QBoxLayout(QBoxLayout::TopToBottom, group);
    const bool vertical = aData.Client().GetFirstName().size() > 10 || (aData.IncludeSpouse && aData.Spouse().GetFirstName().size() > 10);
    auto* persons = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    gl->addLayout(persons);
    auto person = [&](const TSSPersonScenario& p, const QString& name) {
        auto* box = new QWidget;
        auto* bl = new QVBoxLayout(box);
        bl->setContentsMargins(0, 0, 0, 0);
        auto* title = new QLabel(name);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        bl->addWidget(title);
        QStringList steps;
        for (int i = 0; i < p.Actions().Count(); ++i) {
            const QString t = TSSDescriptionCSSeparate::GetActionDescription(*p.Actions()[i]).trimmed();
            if (!t.isEmpty())
                steps << t;
        }
        for (int i = 0; i < steps.size(); ++i) {
            auto* row = new QHBoxLayout;
            if (steps.size() > 1) {
                auto* number = new QLabel(QStringLiteral("%1.").arg(i + 1));
                number->setAlignment(Qt::AlignTop | Qt::AlignRight);
                number->setFixedWidth(18);
                row->addWidget(number);
            }
            auto* text = new QLabel(steps[i]);
            text->setWordWrap(true);
            row->addWidget(text, 1);
            bl->addLayout(row);
        }
        bl->addStretch(1);
        persons->addWidget(box, 1);
    };
    person(aScenario.Client(), aData.Client().GetFirstName());
    if (aData.IncludeSpouse)
        person(aScenario.Spouse(), aData.Spouse().GetFirstName());
    aParent->addWidget(group);
    return group;
}

// --- page --------------------------------------------------------------------------------------

TfrmSSCalcCompare::TfrmSSCalcCompare(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs) : TfrmBaseSS(owner, aData, aCalcs)
{
    ++FLoading;
    core::SetHelpContext(this, 79400);
    QWidget* main = UseDockSite();
    auto* ml = new QHBoxLayout(main);
    ml->setContentsMargins(4, 4, 4, 4);
    auto* split = new QSplitter(Qt::Horizontal);
    ml->addWidget(split);
    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    descriptions_ = new QWidget;
    new QVBoxLayout(descriptions_);
    scroll_->setWidget(descriptions_);
    split->addWidget(scroll_);
    tabs_ = new QTabWidget;
    auto* chartPage = new QWidget;
    auto* cl = new QVBoxLayout(chartPage);
    auto* types = new QHBoxLayout;
    chartTypes_ = new QButtonGroup(this);
    const char* names[] = {"Cash Flow", "Total Incomes", "Time Value of Money", "Accumulated Incomes"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(S(names[i]));
        chartTypes_->addButton(b, i);
        types->addWidget(b);
        if (i == 2)
            rbTimeValue_ = b;
    }
    types->addStretch(1);
    cl->addLayout(types);
    auto* chart = new QChart;
    settings::TChartConfig::ConfigChart(chart, false);
    chart_ = new QChartView(chart);
    chart_->setRenderHint(QPainter::Antialiasing);
    cl->addWidget(chart_, 1);
    tabs_->addTab(chartPage, S("Chart"));
    grid_ = new TframeScenarioCompare(this, aData, Config().Compare);
    tabs_->addTab(grid_, S("Grid"));
    split->addWidget(tabs_);
    split->setStretchFactor(1, 3);
    splitter_ = split;

    // Chart options.
    auto* chartOptions = new QWidget;
    auto* col = new QVBoxLayout(chartOptions);
    auto radioGroup = [&](const char* title, QRadioButton*& a, const char* ca, QRadioButton*& b, const char* cb) {
        auto* g = new QGroupBox(S(title));
        auto* l = new QVBoxLayout(g);
        a = new QRadioButton(S(ca));
        b = new QRadioButton(S(cb));
        l->addWidget(a);
        l->addWidget(b);
        auto* bg = new QButtonGroup(g);
        bg->addButton(a);
        bg->addButton(b);
        col->addWidget(g);
    };
    radioGroup("Time (Horizontal) Axis", rbAges_, "Client/Spouse Age", rbCalendar_, "Calendar Year");
    radioGroup("Income (Vertical) Axis", rbAnnualIncome_, "Annual Income", rbAverage_, "Average Monthly Income");
    auto* cf = new QGroupBox(S("Cash Flow Chart"));
    auto* cfl = new QFormLayout(cf);
    cmbLineType_ = new QComboBox;
    cmbLineType_->addItems({S("Always"), S("Printing"), S("Never")});
    cfl->addRow(S("Change Line Type"), cmbLineType_);
    col->addWidget(cf);
    col->addStretch(1);
    FdpnlChartOptions = CreateDockPanel(S("dpnlChartOptions"), S("Chart Options"), chartOptions, true);
    // Grid options.
    auto* gridOptions = new QWidget;
    auto* gol = new QVBoxLayout(gridOptions);
    auto* display = new QGroupBox(S("Display"));
    auto* dl = new QVBoxLayout(display);
    rbGridAnnual_ = new QRadioButton(S("Annual"));
    rbGridMonthly_ = new QRadioButton(S("Monthly"));
    dl->addWidget(rbGridAnnual_);
    dl->addWidget(rbGridMonthly_);
    gol->addWidget(display);
    auto* visible = new QGroupBox(S("Visible Columns"));
    auto* vl = new QVBoxLayout(visible);
    chkAges_ = new QCheckBox(S("Client and Spouse's Ages"));
    chkIncomes_ = new QCheckBox(S("Client and Spouse's Annual Incomes"));
    chkTotal_ = new QCheckBox(S("Total Income"));
    chkAccum_ = new QCheckBox(S("Accumulated Income"));
    for (QCheckBox* c : {chkAges_, chkIncomes_, chkTotal_, chkAccum_})
        vl->addWidget(c);
    auto* note = new QLabel(S("Click the star in the top left of the grid to hide or show specific scenarios."));
    note->setWordWrap(true);
    vl->addWidget(note);
    gol->addWidget(visible);
    gol->addStretch(1);
    FdpnlGridOptions = CreateDockPanel(S("dpnlGridOptions"), S("Grid Options"), gridOptions, true);
    chartOptions->setMinimumWidth(210);
    gridOptions->setMinimumWidth(210);

    tmrResetChart_ = new QTimer(this);
    tmrResetChart_->setSingleShot(true);
    tmrResetChart_->setInterval(250);
    connect(tmrResetChart_, &QTimer::timeout, this, [this] { chart_->update(); });
    tmrUpdateValues_ = new QTimer(this);
    tmrUpdateValues_->setSingleShot(true);
    tmrUpdateValues_->setInterval(25);
    connect(tmrUpdateValues_, &QTimer::timeout, this, [this] {
        BuildDescriptions();
        grid_->UpdateControls(Calcs()->SavedScenarios1());
    });
    auto optionChanged = [this] {
        if (FLoading > 0)
            return;
        StoreCompareSettings();
        UpdateControls();
    };
    connect(chartTypes_, &QButtonGroup::idClicked, this, optionChanged);
    for (QRadioButton* b : {rbAges_, rbCalendar_, rbAnnualIncome_, rbAverage_, rbGridAnnual_, rbGridMonthly_})
        connect(b, &QRadioButton::clicked, this, optionChanged);
    for (QCheckBox* c : {chkAges_, chkIncomes_, chkTotal_, chkAccum_})
        connect(c, &QCheckBox::clicked, this, optionChanged);
    connect(cmbLineType_, &QComboBox::activated, this, optionChanged);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { UpdateOptionPanels(); });
    LoadCompareSettings();
    --FLoading;
}

TfrmSSCalcCompare::~TfrmSSCalcCompare()
{
    if (FFormWasShown && !splitter_->sizes().isEmpty())
        Config().Compare.DescripWidth = splitter_->sizes().first();
}

bool TfrmSSCalcCompare::PageEnabled() const
{
    return !Data()->GetHasErrors() && Calcs()->SavedScenarios1().Count() > 0 && !Calcs()->Calculating() && FPageIsEnabled;
}

void TfrmSSCalcCompare::LoadCompareSettings()
{
    ++FLoading;
    const TSocialSecurityCompareConfig& c = Config().Compare;
    if (QAbstractButton* b = chartTypes_->button(std::clamp(Ord(c.ChartType), 0, 3)))
        b->setChecked(true);
    rbAges_->setChecked(c.ChartHorzAxis == settings::TBottomAxisType::batAges);
    rbCalendar_->setChecked(c.ChartHorzAxis == settings::TBottomAxisType::batCalendarYear);
    rbAnnualIncome_->setChecked(c.ChartVertAxis == settings::TSSLeftAxisType::sslatAnnual);
    rbAverage_->setChecked(c.ChartVertAxis == settings::TSSLeftAxisType::sslatAverage);
    cmbLineType_->setCurrentIndex(Ord(c.CashFlowLineType));
    rbGridAnnual_->setChecked(c.GridMode == settings::TSocialSecurityGridMode::gmAnnual);
    rbGridMonthly_->setChecked(c.GridMode == settings::TSocialSecurityGridMode::gmMonthly);
    chkAges_->setChecked(c.ClientSpouseAges);
    chkIncomes_->setChecked(c.ClientSpouseIncome);
    chkTotal_->setChecked(c.TotalIncome);
    chkAccum_->setChecked(c.AccumIncome);
    --FLoading;
}

int TfrmSSCalcCompare::ChartType() const
{
    const int id = chartTypes_->checkedId();
    if (id == 2 && rbTimeValue_->isVisible())
        return 2;
    if (id == 1 || id == 3)
        return id;
    return 0;
}

void TfrmSSCalcCompare::StoreCompareSettings()
{
    TSocialSecurityCompareConfig& c = Config().Compare;
    c.ClientSpouseAges = chkAges_->isChecked();
    c.ClientSpouseIncome = chkIncomes_->isChecked();
    c.TotalIncome = chkTotal_->isChecked();
    c.AccumIncome = chkAccum_->isChecked();
    c.GridMode = rbGridMonthly_->isChecked() ? settings::TSocialSecurityGridMode::gmMonthly : settings::TSocialSecurityGridMode::gmAnnual;
    rbGridAnnual_->setChecked(!rbGridMonthly_->isChecked());
    c.CashFlowLineType = static_cast<settings::TSSCashFlowChangeLineType>(std::clamp(cmbLineType_->currentIndex(), 0, 2));
    const int type = ChartType();
    if (type == 0)
        chartTypes_->button(0)->setChecked(true);
    c.ChartType = static_cast<settings::TSSCompareChartDisplayType>(type);
    c.ChartHorzAxis = rbCalendar_->isChecked() ? settings::TBottomAxisType::batCalendarYear : settings::TBottomAxisType::batAges;
    rbAges_->setChecked(!rbCalendar_->isChecked());
    c.ChartVertAxis = rbAnnualIncome_->isChecked() ? settings::TSSLeftAxisType::sslatAnnual : settings::TSSLeftAxisType::sslatAverage;
    rbAverage_->setChecked(!rbAnnualIncome_->isChecked());
    grid_->CheckForSettingsChanged(Calcs()->SavedScenarios1());
}

void TfrmSSCalcCompare::SetChartType(int aType)
{
    if (QAbstractButton* b = chartTypes_->button(aType))
        b->setChecked(true);
    StoreCompareSettings();
    UpdateControls();
}

void TfrmSSCalcCompare::SetGridMonthly(bool aMonthly)
{
    rbGridMonthly_->setChecked(aMonthly);
    rbGridAnnual_->setChecked(!aMonthly);
    StoreCompareSettings();
    UpdateControls();
}

void TfrmSSCalcCompare::ActivatePage()
{
    if (!FFormWasShown) {
        // The description panel: its stored width, or a quarter of the page.
        FFormWasShown = true;
        const int stored = Config().Compare.DescripWidth;
        const int w = stored >= 1 ? stored : std::max(260, width() / 4);
        splitter_->setSizes({w, std::max(200, width() - w)});
    }
    const QString tv = TimeValueCaption(Data()->CalcAnalysis);
    rbTimeValue_->setVisible(!tv.isEmpty());
    rbTimeValue_->setText(tv);
    chkTotal_->setVisible(Data()->IncludeSpouse);
    rbAges_->setText(GetAxisCaption(TBottomAxisType::batAges));
    UpdateControls();
    UpdateOptionPanels();
}

void TfrmSSCalcCompare::UpdateOptionPanels()
{
    FdpnlChartOptions->setVisible(tabs_->currentIndex() == 0);
    FdpnlGridOptions->setVisible(tabs_->currentIndex() == 1);
}

void TfrmSSCalcCompare::UpdateControls()
{
    tmrUpdateValues_->start();
    UpdateCompareChart(Ord(Config().Compare.ChartType), chart_->chart(), false);
}

void TfrmSSCalcCompare::BuildNow()
{
    tmrUpdateValues_->stop();
    BuildDescriptions();
    grid_->UpdateControls(Calcs()->SavedScenarios1());
    UpdateCompareChart(Ord(Config().Compare.ChartType), chart_->chart(), false);
}

void TfrmSSCalcCompare::BuildDescriptions()
{
    auto* layout = static_cast<QVBoxLayout*>(descriptions_->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    TSSScenarios& saved = Calcs()->SavedScenarios1();
    for (int i = 0; i < saved.Count(); ++i)
        AddDescripToGroup(layout, *Data(), *saved[i], true);
    layout->addStretch(1);
}

void TfrmSSCalcCompare::UpdateCompareChart(int aType, QChart* aChart, bool aPrinting, const std::vector<TSSScenario*>* aScenarios)
{
    if (aChart == chart_->chart()) {
        // A new chart each time: its axes follow the chart type.
        auto* fresh = new QChart;
        settings::TChartConfig::ConfigChart(fresh, false);
        chart_->setChart(fresh);
        delete aChart;
        aChart = fresh;
    }
    if (aType == 1 || aType == 2) {
        std::vector<TSSScenario*> saved;
        if (!aScenarios) {
            TSSScenarios& list = Calcs()->SavedScenarios1();
            for (int i = 0; i < list.Count(); ++i)
                saved.push_back(list[i]);
        }
        BuildBarChart(aType, aChart, aScenarios ? *aScenarios : saved);
    } else
        BuildCashFlowChart(aType, aChart, aPrinting);
    if (QAbstractAxis* left = core::LeftAxis(aChart); left)
        left->setTitleText(
            CompareLeftAxisTitle(aType, Data()->CalcAnalysis, static_cast<TSSLeftAxisType>(Ord(Config().Compare.ChartVertAxis))));
    settings::TChartConfig::ConfigureChartColors(aPrinting ? settings::TChartColorType::cctPrinting : settings::TChartColorType::cctDisplay,
                                                 aChart);
}

std::map<int, QColor> TfrmSSCalcCompare::ScenarioColours() const
{
    // The saved scenarios in their order, then any other picked one the cash-flow chart draws.
    std::vector<int> ids;
    auto add = [&ids](const TSSScenario& s) {
        if (s.ID >= 0 && std::find(ids.begin(), ids.end(), s.ID) == ids.end())
            ids.push_back(s.ID);
    };
    TSSScenarios& saved = Calcs()->SavedScenarios1();
    for (int i = 0; i < saved.Count(); ++i)
        add(*saved[i]);
    TSSGenScenarios& generated = Calcs()->GeneratedScenarios();
    for (int i = 0; i < generated.Count(); ++i)
        add(*generated[i]);
    const settings::TColorList colours = settings::DistinctSeriesColors(static_cast<int>(ids.size()));
    std::map<int, QColor> out;
    for (std::size_t i = 0; i < ids.size(); ++i)
        out[ids[i]] = settings::ChartColor(colours.value(static_cast<qsizetype>(i)));
    return out;
}

void TfrmSSCalcCompare::BuildBarChart(int aType, QChart* aChart, const std::vector<TSSScenario*>& aScenarios)
{
    auto* series = new QBarSeries;
    double low = 0, high = 0;
    bool first = true;
    const std::map<int, QColor> colours = ScenarioColours();
    for (TSSScenario* scenario : aScenarios) {
        TSSScenario& s = *scenario;
        if (s.ID < 0 || !colours.count(s.ID))
            continue;
        const double v = aType == 2 ? s.TimeValueOfMoney() : s.LifetimeIncome();
        auto* set = new QBarSet(QString(s.WrappedTagName()).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        set->append(v);
        set->setColor(colours.at(s.ID));
        set->setBorderColor(set->color());
        set->setLabelColor(Qt::black);
        series->append(set);
        low = first ? v : std::min(low, v);
        high = first ? v : std::max(high, v);
        first = false;
    }
    aChart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(QStringList{S(" ")});
    x->setTitleText(S("Scenarios"));
    QCategoryAxis* y = SSMoneyAxis(0.95 * low, high > 0 ? high : 1);
    aChart->addAxis(x, Qt::AlignBottom);
    aChart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    aChart->legend()->setVisible(true);
    aChart->legend()->setAlignment(Qt::AlignBottom);
}

void TfrmSSCalcCompare::BuildCashFlowChart(int aType, QChart* aChart, bool aPrinting)
{
    TSSGenScenarios& generated = Calcs()->GeneratedScenarios();
    std::vector<TSSScenario*> picked;
    int firstYear = 0, lastYear = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        TSSScenario* s = generated[i];
        if (s->ID < 0)
            continue;
        picked.push_back(s);
        const int a = core::YearOf(s->IncomeStartDate()), b = core::YearOf(s->IncomeEndDate());
        firstYear = firstYear == 0 ? a : std::min(firstYear, a);
        lastYear = std::max(lastYear, b);
    }
    const TSocialSecurityCompareConfig& c = Config().Compare;
    const bool styled = c.CashFlowLineType == settings::TSSCashFlowChangeLineType::sscfcltAlways ||
                        (c.CashFlowLineType == settings::TSSCashFlowChangeLineType::sscfcltPrinting && aPrinting);
    const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    double top = 0;
    const bool spouse = Data()->IncludeSpouse;
    const std::map<int, QColor> colours = ScenarioColours();
    for (std::size_t k = 0; k < picked.size(); ++k) {
        TSSScenario& s = *picked[k];
        auto* line = new QLineSeries;
        line->setName(s.TagName);
        QPen pen(colours.at(s.ID));
        pen.setWidth(3);
        if (styled)
            pen.setStyle(styles[k % 5]);
        line->setPen(pen);
        double running = 0;
        for (int year = firstYear; year <= lastYear; ++year) {
            const double annual = s.IncomeForYear(year);
            running += annual;
            const double v = aType == 3                                                  ? running
                             : c.ChartVertAxis == settings::TSSLeftAxisType::sslatAnnual ? annual
                                                                                         : s.AvgMonthlyIncome(year);
            if (v > 0)
                line->append(year, v);
            top = std::max(top, v);
        }
        aChart->addSeries(line);
    }
    // Labels every few years so that they stay readable: a couple's "64/62" needs about twice the
    // room of a year, so it takes at most eight labels.
    const int span = std::max(1, lastYear - firstYear);
    const bool pairs = spouse && c.ChartHorzAxis != settings::TBottomAxisType::batCalendarYear;
    const int most = pairs ? 8 : 16;
    int step = 10;
    for (const int s : {1, 2, 5})
        if (span / s <= most) {
            step = s;
            break;
        }
    for (int year = firstYear; picked.size() > 0 && year <= lastYear; year += step) {
        const DateTime d = core::EncodeDate(year, 12, 30);
        QString label = c.ChartHorzAxis == settings::TBottomAxisType::batCalendarYear
                            ? QString::number(year)
                            : QString::number(static_cast<int>(core::CalculateAge(Data()->Client().DOB(), d))) +
                                  (spouse ? S("/") + QString::number(static_cast<int>(core::CalculateAge(Data()->Spouse().DOB(), d)))
                                          : QString());
        x->append(label, year);
    }
    x->setRange(firstYear, std::max(firstYear + 1, lastYear));
    x->setTitleText(GetAxisCaption(static_cast<TBottomAxisType>(Ord(c.ChartHorzAxis))));
    QCategoryAxis* y = SSMoneyAxis(0, top > 0 ? top * 1.05 : 1);
    aChart->addAxis(x, Qt::AlignBottom);
    aChart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : aChart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    aChart->legend()->setVisible(picked.size() > 1);
    aChart->legend()->setAlignment(Qt::AlignBottom);
    if (!aPrinting && aChart == chart_->chart()) {
        FAntClickedIndex = -1;
        const QList<QLegendMarker*> markers = aChart->legend()->markers();
        for (int i = 0; i < markers.size(); ++i)
            connect(markers[i], &QLegendMarker::hovered, this, [this, i](bool over) { LegendHovered(i, over); });
    }
}

// Hovering a legend item shows its line in the highlight colour; leaving the items puts the colour
// back, and the chart is repainted once the reset timer has run out.
void TfrmSSCalcCompare::LegendHovered(int aIndex, bool aOver)
{
    if (ChartType() == 1)
        return;
    QChart* chart = chart_->chart();
    const QColor highlight(255, 165, 0);
    auto restore = [&] {
        for (QAbstractSeries* s : chart->series())
            if (auto* line = qobject_cast<QLineSeries*>(s); line && line->color() == highlight)
                line->setColor(FSavedColor);
    };
    if (!aOver) {
        if (aIndex == FAntClickedIndex) {
            restore();
            FAntClickedIndex = -1;
            tmrResetChart_->start();
        }
        return;
    }
    if (aIndex == FAntClickedIndex)
        return;
    tmrResetChart_->stop();
    restore();
    const QList<QLegendMarker*> markers = chart->legend()->markers();
    if (aIndex >= 0 && aIndex < markers.size())
        if (auto* line = qobject_cast<QLineSeries*>(markers[aIndex]->series())) {
            FSavedColor = line->color();
            line->setColor(highlight);
        }
    FAntClickedIndex = aIndex;
}

bool TfrmSSCalcCompare::GetGraphic(const QString& aImageName, const QSize& aSize, const std::vector<TSSScenario*>& aList, int,
                                   QByteArray& aPicture)
{
    // A report without a scenario has nothing to compare: no chart (not an empty one).
    if (std::none_of(aList.begin(), aList.end(), [](const TSSScenario* s) { return s && s->ID >= 0; }))
        return false;
    int type = -1;
    if (aImageName.compare(S("dbimgSSCompareCashFlow"), Qt::CaseInsensitive) == 0)
        type = chartTypes_->checkedId() == 3 ? 3 : 0;
    else if (aImageName.compare(S("dbimgSSCompareIncomes"), Qt::CaseInsensitive) == 0)
        type = 1;
    if (type < 0)
        return false;
    // A chart of its own in the printing colours; the screen chart stays as it is.
    QChart chart;
    settings::TChartConfig::ConfigChart(&chart, false);
    UpdateCompareChart(type, &chart, true, &aList);
    aPicture = SSChartPicture(&chart, aSize);
    return true;
}

void TfrmSSCalcCompare::GetCapture(clients::TCaptureList& aCapture) { aCapture.Add(this, S("Corvane Social Security Compare")); }

TfrmBaseSSClass TfrmSSCalcCompare::ClassInfo()
{
    static const TfrmBaseSSClassInfo info = [] {
        TfrmBaseSSClassInfo c;
        c.ClassName = S("TfrmSSCalcCompare");
        c.PageTitle = [] { return S("Scenario Compare"); };
        c.PageOrder = 200;
        c.Create = [](QWidget* o, TSocialSecurityData* d, TSSCalcsAsync* e) -> TfrmBaseSS* { return new TfrmSSCalcCompare(o, d, e); };
        c.IsInstance = [](const TfrmBaseSS* p) { return dynamic_cast<const TfrmSSCalcCompare*>(p) != nullptr; };
        return c;
    }();
    return &info;
}

} // namespace qarn::socialsecurity
