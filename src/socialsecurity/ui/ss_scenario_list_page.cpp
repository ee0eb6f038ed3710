#include "socialsecurity/ui/ss_scenario_list_page.h"

#include "clients/ui/calculate_form.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/text_literal.h"
#include "core/ui/chart_capture.h"
#include "core/ui/menu_alignment.h"
#include "core/ui/progress_dialog.h"
#include "core/ui/ui_queue.h"
#include "platform/report/report_pictures.h"
#include "settings/config_registry.h"
#include "settings/gap_chart_config.h"
#include "settings/social_security_setup.h"
#include "settings/ui/chart_config.h"
#include "socialsecurity/ss_data_store.h"
#include "socialsecurity/ss_descriptions.h"
#include "socialsecurity/ss_page_logic.h"
#include "socialsecurity/ss_report_data.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <optional>

namespace qarn::socialsecurity {

using core::Money;
using Q = TSSQuickSelectType;

namespace {
using qarn::core::S;
QString moneyText(double v) { return core::FormatFloat(S("$,0;($,0)"), v); }
constexpr int kSortRole = Qt::UserRole + 1;
constexpr int kIndexRole = Qt::UserRole + 2;
const char* kSection = "TfrmSSCalcScenarios";

QString ageText(const TSocialSecurityData& aData, DateTime aDate, bool aSpouse)
{
    QString t = QString::number(static_cast<int>(core::CalculateAge(aData.Client().DOB(), aDate)));
    if (aSpouse)
        t += S("/") + QString::number(static_cast<int>(core::CalculateAge(aData.Spouse().DOB(), aDate)));
    return t;
}

QColor tcolor(settings::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

settings::TGapChartConfig* chartColours()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TGapChartConfig>(S("PensionSeriesClrs")) : nullptr;
}
} // namespace

// --- detail grid -------------------------------------------------------------------------------

TframeScenarioGrid::TframeScenarioGrid(QWidget* parent) : TSSBandedGrid(parent)
{
    Model()->setColumnCount(7);
    Model()->setHorizontalHeaderLabels(
        {S("Date"), S("Actual Date"), S("Age"), S("Monthly Income"), S("Actual Date"), S("Age"), S("Monthly Income")});
    Bands() = {{QString(), {0}}, {S("Client"), {1, 2, 3}}, {S("Spouse"), {4, 5, 6}}};
}

void TframeScenarioGrid::UpdateControls(TSSScenario* aScenario, const TSocialSecurityData& aData)
{
    Model()->removeRows(0, Model()->rowCount());
    if (!aScenario || aScenario->Client().Incomes().Count() == 0 || (aScenario->HasSpouse() && aScenario->Spouse().Incomes().Count() == 0))
        return;
    const bool spouse = aScenario->HasSpouse();
    Bands()[1].Caption = aData.Client().GetFirstName();
    Bands()[2].Caption = aData.Spouse().GetFirstName();
    SetBandHeadersVisible(spouse);
    for (int c = 4; c < 7; ++c)
        View()->setColumnHidden(c, !spouse);
    const TSSMonthlyIncomes& ci = aScenario->Client().Incomes();
    DateTime first = core::FirstDayOfMonth(ci[0].Date());
    DateTime last = ci[ci.Count() - 1].Date();
    if (spouse) {
        const TSSMonthlyIncomes& si = aScenario->Spouse().Incomes();
        first = std::min(first, core::FirstDayOfMonth(si[0].Date()));
        last = std::max(last, si[si.Count() - 1].Date());
    }
    std::array<int, 2> ptr{-1, -1};
    std::array<double, 2> totals{0, 0};
    for (DateTime d = first; d < last; d = core::FirstDayOfNextMonth(d)) {
        QList<QStandardItem*> row;
        row << new QStandardItem(core::FormatDateTime(S("mmm yyyy"), d));
        for (int p = 0; p < 2; ++p) {
            const TSSMonthlyIncomes& inc = p == 0 ? ci : aScenario->Spouse().Incomes();
            if (p == 1 && !spouse) {
                row << new QStandardItem << new QStandardItem << new QStandardItem;
                continue;
            }
            if (ptr[p] < 0 && inc.Count() > 0 && inc[0].Year() == core::YearOf(d) && inc[0].Month() == core::MonthOf(d))
                ptr[p] = 0;
            const TSSPerson& person = p == 0 ? static_cast<const TSSPerson&>(aData.Client()) : aData.Spouse();
            if (ptr[p] >= 0 && ptr[p] < inc.Count() && !GridShowsMonth(person, inc[ptr[p]].Date()))
                ptr[p] = inc.Count(); // the rest of the year after a death pays nothing
            if (ptr[p] >= 0 && ptr[p] < inc.Count()) {
                const TSSMonthlyIncome& m = inc[ptr[p]++];
                row << new QStandardItem(core::FormatDateTime(S("mmm yyyy"), m.Date())) << new QStandardItem(GridAgeText(person, m.Date()));
                auto* amount = new QStandardItem(m.Income() >= 0 ? moneyText(m.Income()) : QString());
                amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                row << amount;
                totals[static_cast<std::size_t>(p)] += m.Income();
            } else {
                row << new QStandardItem << new QStandardItem << new QStandardItem;
            }
        }
        Model()->appendRow(row);
    }
    // The footer row sums each person's monthly income.
    QList<QStandardItem*> footer{new QStandardItem(S("Total"))};
    for (int p = 0; p < 2; ++p) {
        footer << new QStandardItem << new QStandardItem;
        auto* t = new QStandardItem(p == 1 && !spouse ? QString() : core::FormatFloat(S("$,0"), totals[static_cast<std::size_t>(p)]));
        t->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        footer << t;
    }
    Model()->appendRow(footer);
    View()->resizeColumnsToContents();
    UpdateBands();
}

// --- page --------------------------------------------------------------------------------------

TfrmSSCalcScenarios::TfrmSSCalcScenarios(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmBaseSS(owner, aData, aCalcs)
{
    FLoading = true;
    core::SetHelpContext(this, 79300);
    QWidget* main = UseDockSite();
    auto* ml = new QVBoxLayout(main);
    ml->setContentsMargins(4, 4, 4, 4);
    stack_ = new QStackedWidget;
    ml->addWidget(stack_);

    // Progress while the scenarios are generated and calculated.
    pnlProgress_ = new QWidget;
    auto* pl = new QVBoxLayout(pnlProgress_);
    pl->addStretch(1);
    lblProgress_ = new QLabel(S("Generating scenarios..."));
    lblProgress_->setAlignment(Qt::AlignCenter);
    QFont big = lblProgress_->font();
    big.setPixelSize(14);
    big.setBold(true);
    lblProgress_->setFont(big);
    progress_ = new QProgressBar;
    progress_->setMinimumWidth(360);
    progress_->setMaximumWidth(520);
    btnStop_ = new QPushButton(S("Stop"));
    btnStop_->setObjectName(S("btnStop"));
    lblStopped_ = new QLabel(S("Scenario generation was stopped."));
    lblStopped_->setAlignment(Qt::AlignCenter);
    btnRestart_ = new QPushButton(S("Generate Scenarios"));
    auto center = [pl](QWidget* w) {
        auto* h = new QHBoxLayout;
        h->addStretch(1);
        h->addWidget(w);
        h->addStretch(1);
        pl->addLayout(h);
    };
    center(lblProgress_);
    center(progress_);
    center(btnStop_);
    center(lblStopped_);
    center(btnRestart_);
    pl->addStretch(2);
    lblStopped_->hide();
    btnRestart_->hide();
    connect(btnStop_, &QPushButton::clicked, this, [this] { StopCalculating(); });
    connect(btnRestart_, &QPushButton::clicked, this, [this] { StartCalculation(); });
    stack_->addWidget(pnlProgress_);

    pnlMain_ = new QWidget;
    auto* mainLayout = new QVBoxLayout(pnlMain_);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    grpErrors_ = new QGroupBox(S("Calculation Errors"));
    grpErrors_->setStyleSheet(S("QGroupBox { color: #b00000; font-weight: bold; }"));
    auto* el = new QVBoxLayout(grpErrors_);
    lblErrors_ = new QLabel;
    lblErrors_->setWordWrap(true);
    el->addWidget(lblErrors_);
    grpErrors_->hide();
    mainLayout->addWidget(grpErrors_);
    auto* split = new QSplitter(Qt::Horizontal);
    split_ = split;
    mainLayout->addWidget(split, 1);
    stack_->addWidget(pnlMain_);

    // The list and the picks.
    auto* left = new QWidget;
    auto* ll = new QVBoxLayout(left);
    ll->setContentsMargins(0, 0, 0, 0);
    grpList_ = new QGroupBox(S("Scenarios Available For Selection"));
    auto* gl = new QVBoxLayout(grpList_);
    auto* tools = new QHBoxLayout;
    btnQuickSelect_ = new QToolButton;
    btnQuickSelect_->setText(S("Quick Select"));
    btnQuickSelect_->setPopupMode(QToolButton::InstantPopup);
    btnQuickSelect_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    mnuQuickSelect_ = new QMenu(btnQuickSelect_);
    btnQuickSelect_->setMenu(mnuQuickSelect_);
    core::AlignMenuRightUnder(btnQuickSelect_, mnuQuickSelect_);
    connect(mnuQuickSelect_, &QMenu::aboutToShow, this, [this] { UpdateQuickSelectMenu(); });
    tools->addWidget(btnQuickSelect_);
    tools->addStretch(1);
    tools->addWidget(new QLabel(S("Group By")));
    icbGroupBy_ = new QComboBox;
    tools->addWidget(icbGroupBy_);
    gl->addLayout(tools);
    lstScenarios_ = new QTreeView;
    mdlScenarios_ = new QStandardItemModel(this);
    mdlScenarios_->setColumnCount(ColumnCount);
    mdlScenarios_->setHorizontalHeaderLabels({S("Compare"), S("Client Actions"), S("Spouse Actions"), S("Lifetime Income"),
                                              S("Time Value of Money"), S("Lump Sum Investment"), S("Income Start Date"), S("ID"),
                                              S("Index"), S("Client Age"), S("Spouse Age"), S("Strategy")});
    mdlScenarios_->setSortRole(kSortRole);
    lstScenarios_->setModel(mdlScenarios_);
    lstScenarios_->setRootIsDecorated(false);
    lstScenarios_->setSortingEnabled(true);
    lstScenarios_->setUniformRowHeights(true);
    lstScenarios_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstScenarios_->setAlternatingRowColors(true);
    for (int c : {gclScenarioID, gclScenarioIndex, gclClientAge, gclSpouseAge, gclStrategy})
        lstScenarios_->setColumnHidden(c, true);
    gl->addWidget(lstScenarios_, 1);
    ll->addWidget(grpList_, 3);

    grpCompare_ = new QGroupBox(S("Scenarios To Compare"));
    auto* cl = new QVBoxLayout(grpCompare_);
    lstCompare_ = new QTableWidget(0, 6);
    lstCompare_->setHorizontalHeaderLabels(
        {S("Compare"), S("Description"), S("Client Actions"), S("Spouse Actions"), S("Lifetime Income"), S("Income Start Date")});
    lstCompare_->verticalHeader()->hide();
    lstCompare_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstCompare_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstCompare_->horizontalHeader()->setStretchLastSection(true);
    lstCompare_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstCompare_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstCompare_->setColumnHidden(2, true);
    lstCompare_->setColumnHidden(3, true);
    cl->addWidget(lstCompare_);
    btnClear_ = new QPushButton(S("Clear"));
    auto* cb = new QHBoxLayout;
    cb->addStretch(1);
    cb->addWidget(btnClear_);
    cl->addLayout(cb);
    ll->addWidget(grpCompare_, 1);
    connect(btnClear_, &QPushButton::clicked, this, [this] { ClearCompareScenarios(); });
    split->addWidget(left);

    // The focused scenario.
    auto* right = new QWidget;
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    grpDescrip_ = new QGroupBox(S("Scenario Description"));
    auto* dl = new QVBoxLayout(grpDescrip_);
    lblDescrip_ = new QLabel;
    lblDescrip_->setWordWrap(true);
    lblDescrip_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dl->addWidget(lblDescrip_);
    rl->addWidget(grpDescrip_);
    tabCalcs_ = new QTabWidget;
    auto* chart = new QChart;
    settings::TChartConfig::ConfigChart(chart, false);
    chart_ = new QChartView(chart);
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumHeight(240);
    tabCalcs_->addTab(chart_, S("Chart"));
    grid_ = new TframeScenarioGrid;
    tabCalcs_->addTab(grid_, S("Grid"));
    rl->addWidget(tabCalcs_, 1);
    auto* footer = new QLabel(S("The values in the chart and grid above reflect income with COLA adjustments applied."));
    footer->setWordWrap(true);
    rl->addWidget(footer);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    // Side panels.
    auto* display = new QWidget;
    auto* dol = new QVBoxLayout(display);
    chkIncomeStartDate_ = new QCheckBox(S("Income Start Date"));
    chkShortDescrip_ = new QCheckBox(S("Scenario Actions"));
    dol->addWidget(chkIncomeStartDate_);
    dol->addWidget(chkShortDescrip_);
    auto* vert = new QGroupBox(S("Chart Values"));
    auto* vl = new QVBoxLayout(vert);
    rbAnnual_ = new QRadioButton(S("Annual Income"));
    rbAverage_ = new QRadioButton(S("Average Monthly Income"));
    vl->addWidget(rbAnnual_);
    vl->addWidget(rbAverage_);
    dol->addWidget(vert);
    auto* horz = new QGroupBox(S("Chart Axis"));
    auto* hl = new QVBoxLayout(horz);
    rbAges_ = new QRadioButton(S("Client/Spouse Age"));
    rbCalendar_ = new QRadioButton(S("Calendar Year"));
    hl->addWidget(rbAges_);
    hl->addWidget(rbCalendar_);
    dol->addWidget(horz);
    dol->addStretch(1);
    auto* g1 = new QButtonGroup(this);
    g1->addButton(rbAnnual_);
    g1->addButton(rbAverage_);
    auto* g2 = new QButtonGroup(this);
    g2->addButton(rbAges_);
    g2->addButton(rbCalendar_);
    FdpnlDisplayOptions = CreateDockPanel(S("dpnlDisplayOptions"), S("Display Options"), display);
    auto* instant = new QWidget;
    auto* il = new QVBoxLayout(instant);
    grpInstant_ = new QGroupBox(S("Default Comparison Scenarios"));
    auto* gil = new QVBoxLayout(grpInstant_);
    auto* explain = new QLabel(S("Check the Quick Select types that will automatically get added to Scenarios to Compare"));
    explain->setWordWrap(true);
    gil->addWidget(explain);
    il->addWidget(grpInstant_);
    il->addStretch(1);
    FdpnlInstantSelect = CreateDockPanel(S("dpnlInstantSelect"), S("Instant Select Scenarios"), instant);
    DockSite()->tabifyDockWidget(FdpnlDisplayOptions, FdpnlInstantSelect);
    FdpnlDisplayOptions->raise();
    display->setMinimumWidth(200);

    tmrCalculating_ = new QTimer(this);
    tmrCalculating_->setSingleShot(true);
    tmrCalculating_->setInterval(25);
    connect(tmrCalculating_, &QTimer::timeout, this, [this] { tmrCalculatingTimer(); });

    connect(mdlScenarios_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (FFilling || item->column() != gclCompare)
            return;
        const int index = item->data(kIndexRole).toInt();
        const bool ticked = item->checkState() == Qt::Checked;
        if (ticked && CompareCount() >= SSMaxCompareScenarios && !lstCompare_->findItems(QString(), Qt::MatchContains).isEmpty()) {
            bool listed = false;
            for (int r = 0; r < lstCompare_->rowCount(); ++r)
                listed |= lstCompare_->item(r, 0)->data(kIndexRole).toInt() == index;
            if (!listed) {
                FFilling = true;
                item->setCheckState(Qt::Unchecked);
                FFilling = false;
                // The list is still taking the tick: the box comes once it has.
                core::QueueCall(this, [this] { QMessageBox::warning(this, S("Scenarios To Compare"), PickLimitWarning()); });
                return;
            }
        }
        SelectionChanged();
        ToggleScenario(index);
        FocusScenario(index);
    });
    connect(lstScenarios_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (FFilling)
            return;
        lstCompare_->clearSelection();
        ShowFocusedScenario();
    });
    connect(lstCompare_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        QTableWidgetItem* item = lstCompare_->item(row, 0);
        if (!item)
            return;
        const int index = item->data(kIndexRole).toInt();
        if (column == 0) {
            SetCompare(index, false);
            return;
        }
        if (index >= 0 && index < Calcs()->GeneratedScenarios().Count())
            DisplayScenario(Calcs()->GeneratedScenarios()[index]);
    });
    connect(chkIncomeStartDate_, &QCheckBox::toggled, this, [this] { UpdateGridColumns(); });
    connect(chkShortDescrip_, &QCheckBox::toggled, this, [this] { UpdateGridColumns(); });
    connect(icbGroupBy_, &QComboBox::activated, this, [this] { ApplyGrouping(); });
    for (QRadioButton* b : {rbAnnual_, rbAverage_, rbAges_, rbCalendar_})
        connect(b, &QRadioButton::clicked, this, [this] {
            const TSSLeftAxisType v = rbAnnual_->isChecked() ? TSSLeftAxisType::sslatAnnual : TSSLeftAxisType::sslatAverage;
            const TBottomAxisType h = rbCalendar_->isChecked() ? TBottomAxisType::batCalendarYear : TBottomAxisType::batAges;
            if (v != FChartVertAxis || h != FChartHorzAxis) {
                FChartVertAxis = v;
                FChartHorzAxis = h;
                UpdateChart(FActiveScenario, chart_->chart(), false);
            }
        });
    LoadPageSettings();
    ShowProgress(false);
    FLoading = false;
}

TfrmSSCalcScenarios::~TfrmSSCalcScenarios() { SavePageSettings(); }

bool TfrmSSCalcScenarios::PageEnabled() const { return !Data()->GetHasErrors(); }

bool TfrmSSCalcScenarios::Calculating() const { return tmrCalculating_->isActive() || Calcs()->Calculating(); }

int TfrmSSCalcScenarios::CompareCount() const { return lstCompare_->rowCount(); }

void TfrmSSCalcScenarios::LoadPageSettings()
{
    core::MemIni* ini = AgentIni();
    const QString s = S(kSection);
    auto b = [&](const char* k, bool d) { return ini ? ini->ReadBool(s, S(k), d) : d; };
    auto i = [&](const char* k, int d) { return ini ? ini->ReadInteger(s, S(k), d) : d; };
    chkIncomeStartDate_->setChecked(b("GrdIncomeStartDate", true));
    chkShortDescrip_->setChecked(b("GrdShortDescrip", false));
    FChartVertAxis = static_cast<TSSLeftAxisType>(std::clamp(i("ChrtVert", 0), 0, 1));
    FChartHorzAxis = static_cast<TBottomAxisType>(std::clamp(i("ChrtHorz", 0), 0, 1));
    tabCalcs_->setCurrentIndex(std::clamp(i("ActiveTab", 0), 0, 1));
    FFilterEnabled = b("FilterEnabled", false);
    FFilterClientMin = std::clamp(i("FilterClientMin", 62), 0, 95);
    FFilterSpouseMin = std::clamp(i("FilterSpouseMin", 62), 0, 95);
    FFiltersExpanded = b("FiltersExpanded", false);
    FScenarioPanelWidthStored = ini && ini->ValueExists(s, S("ScenarioPanelWidth"));
    FScenarioPanelWidth = FScenarioPanelWidthStored ? i("ScenarioPanelWidth", 0) : 0;
    FInstantSelects.clear();
    const QString list = ini ? ini->ReadString(s, S("InstantSelects"), QString()) : QString();
    for (const QString& t : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int type = t.trimmed().toInt(&ok);
        if (ok && type >= 0 && type <= Ord(Q::qstClientSpouseFRA) &&
            std::find(FInstantSelects.begin(), FInstantSelects.end(), type) == FInstantSelects.end())
            FInstantSelects.push_back(type);
    }
    UpdateAxisButtons();
}

void TfrmSSCalcScenarios::SavePageSettings()
{
    core::MemIni* ini = AgentIni();
    if (!ini)
        return;
    const QString s = S(kSection);
    ini->WriteBool(s, S("GrdIncomeStartDate"), chkIncomeStartDate_->isChecked());
    ini->WriteBool(s, S("GrdShortDescrip"), chkShortDescrip_->isChecked());
    ini->WriteInteger(s, S("ChrtVert"), Ord(FChartVertAxis));
    ini->WriteInteger(s, S("ChrtHorz"), Ord(FChartHorzAxis));
    ini->WriteInteger(s, S("ActiveTab"), tabCalcs_->currentIndex());
    ini->WriteBool(s, S("FilterEnabled"), FFilterEnabled);
    ini->WriteInteger(s, S("FilterClientMin"), FFilterClientMin);
    ini->WriteInteger(s, S("FilterSpouseMin"), FFilterSpouseMin);
    ini->WriteBool(s, S("FiltersExpanded"), FFiltersExpanded);
    if (FPanelWidthScheduled)
        ini->WriteInteger(s, S("ScenarioPanelWidth"), FPanelWidthApplied ? ScenarioPanelWidth() : FScenarioPanelWidth);
    QStringList types;
    for (int t : FInstantSelects)
        types << QString::number(t);
    ini->WriteString(s, S("InstantSelects"), types.join(QLatin1Char(',')));
}

int TfrmSSCalcScenarios::ScenarioPanelWidth() const
{
    const QList<int> sizes = split_->sizes();
    return sizes.isEmpty() ? 0 : sizes.first();
}

void TfrmSSCalcScenarios::showEvent(QShowEvent* event)
{
    TfrmBaseSS::showEvent(event);
    if (FPanelWidthScheduled)
        return;
    FPanelWidthScheduled = true;
    // The list panel takes its stored width; without one a quarter of the page, at least 350; a
    // stored width below 1 stands for 40 % of the page. It is held while the page takes its size,
    // until the adviser moves the splitter.
    const int page = width();
    if (!FScenarioPanelWidthStored)
        FScenarioPanelWidth = std::max(350, page / 4);
    else if (FScenarioPanelWidth < 1)
        FScenarioPanelWidth = page * 40 / 100;
    split_->installEventFilter(this);
    connect(split_, &QSplitter::splitterMoved, this, [this] { FPanelWidthApplied = true; });
    ApplyPanelWidth();
    UpdateControls();
}

bool TfrmSSCalcScenarios::eventFilter(QObject* watched, QEvent* event)
{
    // After the splitter has shared out its new width itself.
    if (watched == split_ && event->type() == QEvent::Resize && !FPanelWidthApplied)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!FPanelWidthApplied)
                    ApplyPanelWidth();
            },
            Qt::QueuedConnection);
    return TfrmBaseSS::eventFilter(watched, event);
}

void TfrmSSCalcScenarios::ApplyPanelWidth()
{
    const int w = FScenarioPanelWidth;
    split_->setSizes({w, std::max(1, split_->width() - w - split_->handleWidth())});
}

void TfrmSSCalcScenarios::UpdateAxisButtons()
{
    rbAnnual_->setChecked(FChartVertAxis == TSSLeftAxisType::sslatAnnual);
    rbAverage_->setChecked(FChartVertAxis == TSSLeftAxisType::sslatAverage);
    rbAges_->setChecked(FChartHorzAxis == TBottomAxisType::batAges);
    rbCalendar_->setChecked(FChartHorzAxis == TBottomAxisType::batCalendarYear);
    rbAges_->setText(GetAxisCaption(TBottomAxisType::batAges));
}

void TfrmSSCalcScenarios::LoadClient(core::MemIni&) { CreateInstantSelects(); }

void TfrmSSCalcScenarios::SaveClient(core::MemIni&)
{
    StoreScenarioIDs();
    FDataChanged = false;
}

void TfrmSSCalcScenarios::CreateInstantSelects()
{
    // A reload of the client replaces the boxes.
    for (QCheckBox* b : FInstantSelectItems)
        delete b;
    FInstantSelectItems.clear();
    const TSSQuickSelects& selects = Calcs()->QuickSelectManager().QuickSelects();
    for (int i = 0; i < selects.Count(); ++i) {
        const int type = Ord(selects[i]->SelectType());
        auto* box = new QCheckBox(selects[i]->TagName().replace(S("&"), S("&&")));
        box->setProperty("quickSelectType", type);
        box->setChecked(std::find(FInstantSelects.begin(), FInstantSelects.end(), type) != FInstantSelects.end());
        connect(box, &QCheckBox::clicked, this, [this, type](bool on) { SetInstantSelect(static_cast<Q>(type), on); });
        grpInstant_->layout()->addWidget(box);
        FInstantSelectItems.push_back(box);
    }
    UpdateInstantSelectItems();
}

void TfrmSSCalcScenarios::SetInstantSelect(TSSQuickSelectType aType, bool aTicked)
{
    const int type = Ord(aType);
    auto it = std::find(FInstantSelects.begin(), FInstantSelects.end(), type);
    if (aTicked && it == FInstantSelects.end())
        FInstantSelects.push_back(type);
    else if (!aTicked && it != FInstantSelects.end())
        FInstantSelects.erase(it);
    for (QCheckBox* b : FInstantSelectItems)
        if (b->property("quickSelectType").toInt() == type)
            b->setChecked(aTicked);
}

void TfrmSSCalcScenarios::UpdateInstantSelectItems()
{
    const TSSQuickSelectManager& m = Calcs()->QuickSelectManager();
    for (QCheckBox* b : FInstantSelectItems)
        if (const TSSQuickSelectBase* q = m.GetQuickSelectByType(static_cast<Q>(b->property("quickSelectType").toInt())))
            b->setEnabled(InstantSelectEnabled(*q, Data()->CalcAnalysis, Data()->IncludeSpouse));
}

void TfrmSSCalcScenarios::ActivatePage()
{
    if (!Calcs()->Calculating() && FFlagCalcsChanged)
        StartCalculation();
    UpdateInstantSelectItems();
    UpdateAxisButtons();
}

void TfrmSSCalcScenarios::StartCalculation()
{
    FStopped = false;
    lblStopped_->hide();
    btnRestart_->hide();
    btnStop_->show();
    progress_->show();
    Calcs()->Calculate();
    lblProgress_->setText(S("Generating scenarios..."));
    ShowProgress(true);
    progress_->setRange(0, 0); // moving bar while the count is unknown
    progress_->setValue(0);
    tmrCalculating_->start();
}

bool TfrmSSCalcScenarios::CalculateNow()
{
    if (!FFlagCalcsChanged && !Calculating())
        return Calcs()->LastError().isEmpty();
    if (!Calculating())
        StartCalculation();
    // Modal, so that nothing else is done while the run goes on; the page's own timer loads the
    // scenarios once the run ends. The window closed meanwhile all the same (another client
    // chosen) stays until this loop has ended, and the run stops.
    clients::TCalculateForm* form = owningForm();
    std::optional<clients::TCalculateForm::TOwnModalLoop> ownLoop;
    if (form)
        ownLoop.emplace(*form);
    core::TfrmProgressDlg progress(window(), true);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.SetTitle(S("Corvane Social Security"));
    progress.SetStatus(S("Calculating the scenarios to print..."));
    progress.show();
    while (Calculating()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents); // the page's timer ticks meanwhile
        progress.SetProgress(Calcs()->CalculatingPercent());
        if (progress.Cancelled() || (form && form->ClosedMeanwhile())) {
            StopCalculating();
            return false;
        }
    }
    return !(form && form->ClosedMeanwhile()) && Calcs()->LastError().isEmpty();
}

clients::TCalculateForm* TfrmSSCalcScenarios::owningForm() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<clients::TCalculateForm*>(w))
            return form;
    return nullptr;
}

void TfrmSSCalcScenarios::StopCalculating()
{
    tmrCalculating_->stop();
    Calcs()->StopCalculations();
    FStopped = true;
    lblProgress_->setText(S("Scenario generation was stopped."));
    progress_->hide();
    btnStop_->hide();
    btnRestart_->show();
}

void TfrmSSCalcScenarios::FlagCalcChanged()
{
    FFlagCalcsChanged = true;
    if (tmrCalculating_->isActive())
        tmrCalculating_->stop();
}

void TfrmSSCalcScenarios::tmrCalculatingTimer()
{
    tmrCalculating_->stop();
    if (!Calcs()->Calculating()) {
        DoneCalculating();
        return;
    }
    UpdateCalcProgress();
    tmrCalculating_->start();
}

void TfrmSSCalcScenarios::UpdateCalcProgress()
{
    const int generated = Calcs()->GeneratedScenarios().Count();
    if (Calcs()->CalcState() == TCalculatingState::csGenerating) {
        lblProgress_->setText(core::Format(S("Generating %.0n Scenarios..."), {static_cast<double>(generated)}));
        return;
    }
    if (progress_->maximum() == 0)
        progress_->setRange(0, 100);
    lblProgress_->setText(core::Format(S("Calculating %.0n Scenarios..."), {static_cast<double>(generated)}));
    progress_->setValue(Calcs()->CalculatingPercent());
}

void TfrmSSCalcScenarios::DoneCalculating()
{
    LoadScenarios();
    UpdateAxisButtons();
    ShowProgress(false);
    if (!Calcs()->LastError().isEmpty()) {
        grpErrors_->show();
        lblErrors_->setText(Calcs()->LastError());
    }
}

void TfrmSSCalcScenarios::ShowProgress(bool aOn)
{
    stack_->setCurrentWidget(aOn ? pnlProgress_ : pnlMain_);
    FdpnlDisplayOptions->widget()->setEnabled(!aOn);
    // The list panel comes into view: it takes its width once it is laid out.
    if (!aOn && FPanelWidthScheduled && !FPanelWidthApplied)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!FPanelWidthApplied)
                    ApplyPanelWidth();
            },
            Qt::QueuedConnection);
}

void TfrmSSCalcScenarios::LoadScenarioRow(QList<QStandardItem*>& aRow, int aIndex)
{
    TSSScenario& s = *Calcs()->GeneratedScenarios()[aIndex];
    const bool spouse = Data()->IncludeSpouse;
    for (int c = 0; c < ColumnCount; ++c)
        aRow << new QStandardItem;
    auto set = [&](int c, const QString& text, const QVariant& sort) {
        aRow[c]->setText(text);
        aRow[c]->setData(sort, kSortRole);
        aRow[c]->setData(aIndex, kIndexRole);
    };
    aRow[gclCompare]->setCheckable(true);
    aRow[gclCompare]->setData(aIndex, kIndexRole);
    aRow[gclCompare]->setCheckState(s.ID >= 0 ? Qt::Checked : Qt::Unchecked);
    aRow[gclCompare]->setData(s.ID >= 0 ? 1 : 0, kSortRole);
    set(gclClientActions, TSSDescriptionShort::GetActionsDescription(s.Client().Actions()), {});
    aRow[gclClientActions]->setData(aRow[gclClientActions]->text(), kSortRole);
    set(gclSpouseActions, spouse ? TSSDescriptionShort::GetActionsDescription(s.Spouse().Actions()) : QString(), {});
    aRow[gclSpouseActions]->setData(aRow[gclSpouseActions]->text(), kSortRole);
    set(gclTotalIncome, moneyText(s.LifetimeIncome()), s.LifetimeIncome());
    const double tvm = Data()->CalcAnalysis == TSSCompareIncomeMethod::sscaNone ? 0 : s.TimeValueOfMoney();
    set(gclTimeValue, Data()->CalcAnalysis == TSSCompareIncomeMethod::sscaTimeValueMoney ? moneyText(tvm) : QString(), tvm);
    set(gclLumpSum, Data()->CalcAnalysis == TSSCompareIncomeMethod::sscaLumpSumInvestment ? moneyText(tvm) : QString(), tvm);
    set(gclIncomeStartDate, core::FormatDateTime(S("mmm yyyy"), s.IncomeStartDate()), s.IncomeStartDate().serial());
    set(gclScenarioID, s.ID >= 0 ? QString::number(s.ID) : QString(), s.ID);
    set(gclScenarioIndex, QString::number(aIndex), aIndex);
    const int clientAge = static_cast<int>(s.Client().IncomeStartAge());
    const int spouseAge = spouse ? static_cast<int>(s.Spouse().IncomeStartAge()) : 0;
    set(gclClientAge, QString::number(clientAge), clientAge);
    set(gclSpouseAge, spouse ? QString::number(spouseAge) : QString(), spouseAge);
    set(gclStrategy, s.Category(), s.Category());
    for (QStandardItem* i : aRow)
        i->setEditable(false);
    aRow[gclTotalIncome]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    aRow[gclTimeValue]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    aRow[gclLumpSum]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmSSCalcScenarios::LoadScenarios()
{
    TSSGenScenarios& generated = Calcs()->GeneratedScenarios();
    FFilling = true;
    mdlScenarios_->removeRows(0, mdlScenarios_->rowCount());
    lstCompare_->setRowCount(0);
    if (Calcs()->RanOutOfMemory()) {
        grpErrors_->show();
        lblErrors_->setText(S("Ran out of memory, try generating fewer scenarios."));
        FFilling = false;
        return;
    }
    Calcs()->UpdateQuickSelectScenarios();
    Calcs()->SaveGeneratedScenarios();
    Calcs()->UpdateScenarioAnalysis();
    FFilling = false;
    ApplyGrouping();
    FFilling = true;
    for (int i = 0; i < generated.Count(); ++i)
        if (generated[i]->ID >= 0)
            AddCompareScenario(i);
    FFilling = false;
    for (int index : InstantSelectPicks(FInstantSelects, Calcs()->QuickSelectManager(), CompareCount()))
        SetCompare(index, true);
    if (mdlScenarios_->rowCount() > 0 && !mdlScenarios_->item(0, gclCompare)->hasChildren())
        lstScenarios_->setCurrentIndex(mdlScenarios_->index(0, gclTotalIncome));
    ShowFocusedScenario();
    btnQuickSelect_->setEnabled(generated.Count() > 0);
    grpList_->setTitle(core::Format(S("Scenarios Available For Selection (%0.0n Total)"), {static_cast<double>(generated.Count())}));
    DoSavedScenariosChanged();
    UpdateControls();
    FFlagCalcsChanged = false;
    UpdateGridColumns();
}

QStandardItem* TfrmSSCalcScenarios::RecordOf(int aScenarioIndex) const
{
    std::function<QStandardItem*(QStandardItem*)> find = [&](QStandardItem* parent) -> QStandardItem* {
        for (int r = 0; r < parent->rowCount(); ++r) {
            QStandardItem* item = parent->child(r, gclCompare);
            if (item && item->isCheckable() && item->data(kIndexRole).toInt() == aScenarioIndex)
                return item;
            if (QStandardItem* group = parent->child(r, 0); group && group->hasChildren())
                if (QStandardItem* found = find(group))
                    return found;
        }
        return nullptr;
    };
    return find(mdlScenarios_->invisibleRootItem());
}

bool TfrmSSCalcScenarios::SetCompare(int aScenarioIndex, bool aTicked)
{
    QStandardItem* item = RecordOf(aScenarioIndex);
    if (!item)
        return false;
    if ((item->checkState() == Qt::Checked) == aTicked)
        return true;
    if (aTicked && CompareCount() >= SSMaxCompareScenarios)
        return false;
    FFilling = true;
    item->setCheckState(aTicked ? Qt::Checked : Qt::Unchecked);
    FFilling = false;
    SelectionChanged();
    ToggleScenario(aScenarioIndex);
    return true;
}

void TfrmSSCalcScenarios::ToggleScenario(int aScenarioIndex)
{
    if (aScenarioIndex < 0 || aScenarioIndex >= Calcs()->GeneratedScenarios().Count())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStandardItem* item = RecordOf(aScenarioIndex);
    if (item && item->checkState() == Qt::Checked) {
        AddCompareScenario(aScenarioIndex);
        UpdateControls();
    } else {
        // Deferred so that the row goes away after the current edit has ended.
        QTimer::singleShot(0, this, [this, aScenarioIndex] { RemoveCompareRow(aScenarioIndex); });
    }
    QApplication::restoreOverrideCursor();
    FitCompareHeight();
}

void TfrmSSCalcScenarios::AddCompareScenario(int aScenarioIndex)
{
    for (int r = 0; r < lstCompare_->rowCount(); ++r)
        if (lstCompare_->item(r, 0)->data(kIndexRole).toInt() == aScenarioIndex)
            return;
    TSSScenario& s = *Calcs()->GeneratedScenarios()[aScenarioIndex];
    const int r = lstCompare_->rowCount();
    lstCompare_->insertRow(r);
    auto* check = new QTableWidgetItem;
    check->setCheckState(s.ID >= 0 ? Qt::Checked : Qt::Unchecked);
    check->setData(kIndexRole, aScenarioIndex);
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    lstCompare_->setItem(r, 0, check);
    lstCompare_->setItem(r, 1, new QTableWidgetItem(s.TagName));
    lstCompare_->setItem(r, 2, new QTableWidgetItem(TSSDescriptionShort::GetActionsDescription(s.Client().Actions())));
    lstCompare_->setItem(
        r, 3, new QTableWidgetItem(Data()->IncludeSpouse ? TSSDescriptionShort::GetActionsDescription(s.Spouse().Actions()) : QString()));
    auto* income = new QTableWidgetItem(moneyText(s.LifetimeIncome()));
    income->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lstCompare_->setItem(r, 4, income);
    lstCompare_->setItem(r, 5, new QTableWidgetItem(core::FormatDateTime(S("mmm yyyy"), s.IncomeStartDate())));
    lstCompare_->resizeColumnsToContents();
    FitCompareHeight();
}

void TfrmSSCalcScenarios::RemoveCompareRow(int aScenarioIndex)
{
    for (int r = 0; r < lstCompare_->rowCount(); ++r)
        if (lstCompare_->item(r, 0)->data(kIndexRole).toInt() == aScenarioIndex) {
            lstCompare_->removeRow(r);
            break;
        }
    UpdateControls();
    FitCompareHeight();
}

void TfrmSSCalcScenarios::FitCompareHeight()
{
    const int rows = std::clamp(lstCompare_->rowCount(), 1, SSMaxCompareScenarios);
    const int rowHeight = lstCompare_->verticalHeader()->defaultSectionSize();
    lstCompare_->setFixedHeight(lstCompare_->horizontalHeader()->sizeHint().height() + rows * rowHeight + 2 * lstCompare_->frameWidth() +
                                2);
}

void TfrmSSCalcScenarios::SelectionChanged()
{
    FDataChanged = true;
    UpdateControls();
    StoreScenarioIDs();
}

void TfrmSSCalcScenarios::StoreScenarioIDs()
{
    const bool changed = AssignIDs();
    Calcs()->SaveGeneratedScenarios();
    if (changed)
        DoSavedScenariosChanged();
}

bool TfrmSSCalcScenarios::AssignIDs()
{
    TSSGenScenarios& generated = Calcs()->GeneratedScenarios();
    std::vector<TSSPickRecord> records;
    std::vector<QStandardItem*> items;
    for (int i = 0; i < generated.Count(); ++i) {
        QStandardItem* item = RecordOf(i);
        if (!item)
            continue;
        records.push_back({generated[i], item->checkState() == Qt::Checked, generated[i]->ID});
        items.push_back(item);
    }
    TdmSocialSecData* store = dmSocialSecData();
    int fallback = 1;
    for (int i = 0; i < generated.Count(); ++i)
        fallback = std::max(fallback, generated[i]->ID + 1);
    const bool changed = AssignSaveIDs(records, [&] { return store ? store->NextSaveID() : fallback++; });
    FFilling = true;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (QStandardItem* id = mdlScenarios_->itemFromIndex(items[i]->index().siblingAtColumn(gclScenarioID)))
            id->setText(records[i].ShownID >= 0 ? QString::number(records[i].ShownID) : QString());
    FFilling = false;
    return changed;
}

void TfrmSSCalcScenarios::ClearCompareScenarios()
{
    FFilling = true;
    for (int i = 0; i < Calcs()->GeneratedScenarios().Count(); ++i)
        if (QStandardItem* item = RecordOf(i); item && item->checkState() == Qt::Checked)
            item->setCheckState(Qt::Unchecked);
    FFilling = false;
    lstCompare_->setRowCount(0);
    SelectionChanged();
    FitCompareHeight();
}

void TfrmSSCalcScenarios::UpdateQuickSelectMenu()
{
    mnuQuickSelect_->clear();
    const TSSGenScenarios& generated = Calcs()->GeneratedScenarios();
    const bool canPick = generated.Count() > 0 && CompareCount() < SSMaxCompareScenarios;
    QAction* heading = mnuQuickSelect_->addSection(core::Format(S("%d Scenarios Selected"), {CompareCount()}));
    Q_UNUSED(heading);
    const TSSQuickSelects& selects = Calcs()->QuickSelectManager().QuickSelects();
    for (int i = 0; i < selects.Count(); ++i) {
        TSSQuickSelectBase* q = selects[i];
        const Q type = q->SelectType();
        QAction* a = mnuQuickSelect_->addAction(QuickSelectMenuCaption(type));
        a->setCheckable(true);
        a->setData(Ord(type));
        const bool inList = q->Tag >= 0 && q->Tag < generated.Count();
        QStandardItem* record = inList ? RecordOf(q->Tag) : nullptr;
        a->setChecked(record && record->checkState() == Qt::Checked);
        bool enabled = canPick || a->isChecked();
        if (type == Q::qstClientFRA || type == Q::qstClientSpouseFRA)
            enabled = enabled && q->Tag >= 0;
        a->setEnabled(enabled && inList);
        a->setVisible(QuickSelectItemVisible(type, Data()->CalcAnalysis, Data()->IncludeSpouse));
        connect(a, &QAction::triggered, this, [this, type](bool down) { PickQuickSelect(type, down); });
    }
    mnuQuickSelect_->addSeparator();
    QAction* clear = mnuQuickSelect_->addAction(S("Clear All"));
    clear->setEnabled(CompareCount() > 0);
    connect(clear, &QAction::triggered, this, [this] { ClearCompareScenarios(); });
}

void TfrmSSCalcScenarios::PickQuickSelect(TSSQuickSelectType aType, bool aDown)
{
    const TSSQuickSelectBase* q = Calcs()->QuickSelectManager().GetQuickSelectByType(aType);
    if (q && q->Tag >= 0 && q->Tag < Calcs()->GeneratedScenarios().Count())
        SetCompare(q->Tag, aDown);
}

void TfrmSSCalcScenarios::FillGroupByItems()
{
    const int current = std::max(0, icbGroupBy_->currentIndex());
    icbGroupBy_->clear();
    icbGroupBy_->addItem(S("None"), 0);
    icbGroupBy_->addItem(S("Client Age"), 1);
    if (Data()->IncludeSpouse)
        icbGroupBy_->addItem(S("Spouse Age"), 2);
    icbGroupBy_->setCurrentIndex(std::min(current, icbGroupBy_->count() - 1));
}

void TfrmSSCalcScenarios::SetGroupBy(int aGroup)
{
    icbGroupBy_->setCurrentIndex(std::max(0, icbGroupBy_->findData(aGroup)));
    ApplyGrouping();
}

void TfrmSSCalcScenarios::ApplyGrouping()
{
    // Rebuilt from the engine's list: flat, or under one group row per income start age.
    const int group = icbGroupBy_->currentData().toInt();
    TSSGenScenarios& generated = Calcs()->GeneratedScenarios();
    const QModelIndex focused = lstScenarios_->currentIndex();
    const int focusedIndex = focused.isValid() ? focused.siblingAtColumn(gclScenarioIndex).data(kSortRole).toInt() : -1;
    FFilling = true;
    lstScenarios_->setUpdatesEnabled(false);
    mdlScenarios_->removeRows(0, mdlScenarios_->rowCount());
    std::map<int, QStandardItem*> groups;
    std::map<int, std::pair<double, double>> ranges;
    for (int i = 0; i < generated.Count(); ++i) {
        QList<QStandardItem*> row;
        LoadScenarioRow(row, i);
        if (group == 0) {
            mdlScenarios_->appendRow(row);
            continue;
        }
        const int age = row[group == 1 ? gclClientAge : gclSpouseAge]->data(kSortRole).toInt();
        QStandardItem*& g = groups[age];
        if (!g) {
            g = new QStandardItem;
            g->setEditable(false);
            g->setData(age, kSortRole);
            QList<QStandardItem*> groupRow{g};
            for (int c = 1; c < ColumnCount; ++c) {
                auto* filler = new QStandardItem;
                filler->setEditable(false);
                filler->setData(age, kSortRole);
                groupRow << filler;
            }
            mdlScenarios_->appendRow(groupRow);
            ranges[age] = {generated[i]->LifetimeIncome(), generated[i]->LifetimeIncome()};
        }
        auto& r = ranges[age];
        r.first = std::min(r.first, generated[i]->LifetimeIncome());
        r.second = std::max(r.second, generated[i]->LifetimeIncome());
        g->appendRow(row);
    }
    for (auto& [age, g] : groups) {
        QString text = core::Format(S("%s: %d   Scenarios: %0.0n"),
                                    {group == 1 ? S("Client Age") : S("Spouse Age"), age, static_cast<double>(g->rowCount())});
        if (lstScenarios_->width() > 450)
            text += core::Format(S("   Range: %.0m - %.0m"), {Money::fromDouble(ranges[age].first), Money::fromDouble(ranges[age].second)});
        g->setText(text);
        QFont f = g->font();
        f.setBold(true);
        g->setFont(f);
        lstScenarios_->setFirstColumnSpanned(g->row(), QModelIndex(), true);
    }
    lstScenarios_->setRootIsDecorated(group != 0);
    lstScenarios_->sortByColumn(gclTotalIncome, Qt::DescendingOrder);
    if (group != 0)
        lstScenarios_->sortByColumn(group == 1 ? gclClientAge : gclSpouseAge, Qt::AscendingOrder);
    lstScenarios_->collapseAll();
    if (QStandardItem* item = focused.isValid() ? RecordOf(focusedIndex) : nullptr) {
        if (item->parent())
            lstScenarios_->expand(item->parent()->index());
        lstScenarios_->setCurrentIndex(item->index().siblingAtColumn(gclTotalIncome));
    }
    lstScenarios_->setUpdatesEnabled(true);
    FFilling = false;
}

void TfrmSSCalcScenarios::UpdateGridColumns()
{
    const bool spouse = Data()->IncludeSpouse;
    lstScenarios_->setColumnHidden(gclTimeValue, Data()->CalcAnalysis != TSSCompareIncomeMethod::sscaTimeValueMoney);
    lstScenarios_->setColumnHidden(gclLumpSum, Data()->CalcAnalysis != TSSCompareIncomeMethod::sscaLumpSumInvestment);
    lstScenarios_->setColumnHidden(gclClientActions, !chkShortDescrip_->isChecked());
    lstScenarios_->setColumnHidden(gclSpouseActions, !chkShortDescrip_->isChecked() || !spouse);
    lstScenarios_->setColumnHidden(gclIncomeStartDate, !chkIncomeStartDate_->isChecked());
    lstCompare_->setColumnHidden(2, !chkShortDescrip_->isChecked());
    lstCompare_->setColumnHidden(3, !chkShortDescrip_->isChecked() || !spouse);
    lstCompare_->setColumnHidden(5, !chkIncomeStartDate_->isChecked());
    for (int c = 0; c < ColumnCount; ++c)
        if (!lstScenarios_->isColumnHidden(c))
            lstScenarios_->resizeColumnToContents(c);
    lstCompare_->resizeColumnsToContents();
}

void TfrmSSCalcScenarios::UpdateControls()
{
    // Showing or hiding parts of the panels lets the splitter share its width out again.
    if (FPanelWidthScheduled && !FPanelWidthApplied)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!FPanelWidthApplied)
                    ApplyPanelWidth();
            },
            Qt::QueuedConnection);
    UpdateInstantSelectItems();
    const bool empty = Calcs()->GeneratedScenarios().Count() == 0 && !FStopped;
    if (!Calcs()->RanOutOfMemory()) {
        grpErrors_->setVisible(empty && !FFlagCalcsChanged);
        lblErrors_->setText(S("No possible scenarios were generated that would provide income for both the client and the spouse."));
    }
    btnClear_->setEnabled(CompareCount() > 0);
    grpCompare_->setTitle(core::Format(S("Scenarios To Compare - %d Selected (%d Max)"), {CompareCount(), SSMaxCompareScenarios}));
    FillGroupByItems();
}

void TfrmSSCalcScenarios::FocusScenario(int aScenarioIndex)
{
    if (QStandardItem* item = RecordOf(aScenarioIndex))
        lstScenarios_->setCurrentIndex(item->index().siblingAtColumn(gclTotalIncome));
    ShowFocusedScenario();
}

void TfrmSSCalcScenarios::ShowFocusedScenario()
{
    const QModelIndex current = lstScenarios_->currentIndex();
    const QVariant index = current.isValid() ? current.siblingAtColumn(gclScenarioIndex).data(kSortRole) : QVariant();
    TSSGenScenarios& generated = Calcs()->GeneratedScenarios();
    if (index.isValid() && index.toInt() >= 0 && index.toInt() < generated.Count())
        DisplayScenario(generated[index.toInt()]);
    else
        DisplayScenario(nullptr);
}

void TfrmSSCalcScenarios::DisplayScenario(TSSScenario* aScenario)
{
    FActiveScenario = aScenario;
    if (aScenario) {
        QString caption = aScenario->TagName.isEmpty() ? aScenario->GetDescription(TSSDescriptionType::ssdtShort) : aScenario->TagName;
        grpDescrip_->setTitle(caption.replace(S("&"), S("&&")));
        lblDescrip_->setText(aScenario->GetDescription(TSSDescriptionType::ssdtCSSeparate));
    } else {
        grpDescrip_->setTitle(S("Scenario Description"));
        lblDescrip_->clear();
    }
    grid_->UpdateControls(aScenario, *Data());
    UpdateChart(aScenario, chart_->chart(), false);
}

void TfrmSSCalcScenarios::UpdateChart(TSSScenario* aScenario, QChart* aChart, bool aPrinting)
{
    if (aChart == chart_->chart()) {
        // A new chart each time: its axes follow the scenario.
        auto* fresh = new QChart;
        settings::TChartConfig::ConfigChart(fresh, false);
        chart_->setChart(fresh);
        delete aChart;
        aChart = fresh;
    }
    if (!aScenario)
        return;
    const bool spouse = aScenario->HasSpouse();
    settings::TGapChartConfig* colours = chartColours();
    auto* series = new QStackedBarSeries;
    auto* client = new QBarSet(Data()->Client().GetFirstName());
    QBarSet* wife = spouse ? new QBarSet(Data()->Spouse().GetFirstName()) : nullptr;
    client->setColor(colours ? tcolor(colours->SourceColor(settings::TGapColorSource::ClientPension)) : QColor(0x43, 0x86, 0xAC));
    client->setBorderColor(client->color());
    if (wife) {
        wife->setColor(colours ? tcolor(colours->SourceColor(settings::TGapColorSource::SpousePension)) : QColor(0x67, 0x62, 0x9E));
        wife->setBorderColor(wife->color());
    }
    QStringList labels;
    double top = 0;
    for (DateTime d = aScenario->IncomeStartDate(); d < aScenario->IncomeEndDate(); d = core::FirstDayOfNextMonth(d)) {
        if (core::MonthOf(d) != 12)
            continue;
        const int y = core::YearOf(d);
        labels << (FChartHorzAxis == TBottomAxisType::batCalendarYear ? QString::number(y) : ageText(*Data(), d, spouse));
        auto value = [&](const TSSPersonScenario& p) {
            return FChartVertAxis == TSSLeftAxisType::sslatAnnual ? p.Incomes().IncomeForYear(y) : p.Incomes().AvgMonthlyIncome(y);
        };
        const double c = value(aScenario->Client());
        const double s = spouse ? value(aScenario->Spouse()) : 0;
        client->append(c);
        if (wife)
            wife->append(s);
        top = std::max(top, c + s);
    }
    series->append(client);
    if (wife)
        series->append(wife);
    series->setBarWidth(0.6);
    aChart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    // Long projections label every other or fifth bar so that the labels stay readable; the
    // others get distinct invisible texts (categories must differ).
    const int room = std::max(1, (aPrinting ? TSSReportPictureSizes::ScenarioWidth : chart_->width()) - 120) / 52;
    const int step = std::max(1, static_cast<int>((labels.size() + room - 1) / room));
    QStringList shown;
    for (int i = 0; i < labels.size(); ++i)
        shown << (i % step == 0 ? labels[i] : QString(i + 1, QChar(0x200B)));
    x->append(shown);
    x->setTruncateLabels(false);
    x->setTitleText(GetAxisCaption(FChartHorzAxis));
    QCategoryAxis* yaxis = SSMoneyAxis(0, top > 0 ? top * 1.05 : 1);
    yaxis->setTitleText(FChartVertAxis == TSSLeftAxisType::sslatAverage ? S("Average Monthly Income") : S("Annual Income"));
    aChart->addAxis(x, Qt::AlignBottom);
    aChart->addAxis(yaxis, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(yaxis);
    aChart->legend()->setVisible(spouse);
    aChart->legend()->setAlignment(Qt::AlignBottom);
    settings::TChartConfig::ConfigureChartColors(aPrinting ? settings::TChartColorType::cctPrinting : settings::TChartColorType::cctDisplay,
                                                 aChart);
}

bool TfrmSSCalcScenarios::GetGraphic(const QString& aImageName, const QSize& aSize, const std::vector<TSSScenario*>& aList, int aIndex,
                                     QByteArray& aPicture)
{
    if (aImageName.compare(S("dbimgSSScenario"), Qt::CaseInsensitive) != 0)
        return false;
    if (aIndex < 0 || aIndex >= static_cast<int>(aList.size()))
        return true;
    // Drawn on a chart of its own, so that the screen keeps showing the active scenario.
    QChart chart;
    settings::TChartConfig::ConfigChart(&chart, false);
    UpdateChart(aList[static_cast<std::size_t>(aIndex)], &chart, true);
    aPicture = SSChartPicture(&chart, aSize);
    return true;
}

void TfrmSSCalcScenarios::DeactivatePage()
{
    if (!Calcs()->Calculating())
        StoreScenarioIDs();
}

void TfrmSSCalcScenarios::GetCapture(clients::TCaptureList& aCapture) { aCapture.Add(this, S("Corvane Social Security Scenarios")); }

TfrmBaseSSClass TfrmSSCalcScenarios::ClassInfo()
{
    static const TfrmBaseSSClassInfo info = [] {
        TfrmBaseSSClassInfo c;
        c.ClassName = S("TfrmSSCalcScenarios");
        c.PageTitle = [] { return S("Select Scenarios"); };
        c.PageOrder = 100;
        c.Create = [](QWidget* o, TSocialSecurityData* d, TSSCalcsAsync* e) -> TfrmBaseSS* { return new TfrmSSCalcScenarios(o, d, e); };
        c.IsInstance = [](const TfrmBaseSS* p) { return dynamic_cast<const TfrmSSCalcScenarios*>(p) != nullptr; };
        return c;
    }();
    return &info;
}

} // namespace qarn::socialsecurity
