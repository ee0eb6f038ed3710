#include "quickgap/ui/retirement_years_page.h"

#include "clients/ui/calculate_form.h"
#include "core/mem_ini.h"
#include "core/ui/chart_capture.h"
#include "core/ui/chart_depth.h"
#include "core/ui/chart_legend_fit.h"
#include "core/ui/wait_cursor.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_time_periods.h"
#include "platform/report/report_pictures.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/ui/act_dist_priority_editor.h"
#include "quickgap/ui/gap_side_panels.h"
#include "quickgap/ui/pension_monthly_values.h"
#include "quickgap/ui/retire_years_print.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/ui/chart_config.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

const QString kRetireYearsSection = QStringLiteral("TfrmDBCalcRetirementYears");

settings::TPensionConfig& ryPensionConfig() { return settings::Config()->Get<settings::TPensionConfig>(); }

QRadioButton* ryRadio(const QString& aName, const QString& aCaption, QWidget* aParent, QLayout* aLayout)
{
    auto* r = new QRadioButton(aCaption, aParent);
    r->setObjectName(aName);
    aLayout->addWidget(r);
    return r;
}

QCheckBox* ryCheck(const QString& aName, const QString& aCaption, QWidget* aParent, QLayout* aLayout)
{
    auto* c = new QCheckBox(aCaption, aParent);
    c->setObjectName(aName);
    aLayout->addWidget(c);
    return c;
}

} // namespace

TfrmDBCalcBaseFrameClass TfrmDBCalcRetirementYears::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmDBCalcRetirementYears");
        c.PageOrder = 10;
        c.PageName = QStringLiteral("Retirement Years");
        c.Descrip = QStringLiteral("Illustrates in both a chart and a grid the income needs and the sources for each year of retirement.");
        c.ImageBase = QStringLiteral("RETIRE_YEARS");
        c.PageType = TGapPageType::gptRetireYears;
        c.CalcReportPageName = QStringLiteral("Gap_RetireYears");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* {
            return new TfrmDBCalcRetirementYears(owner, calcs, data, advanced, dbCalcs);
        };
        return c;
    }();
    return &info;
}

TRetireChartLegendPos TfrmDBCalcRetirementYears::ReadLegendPos(int aValue)
{
    return aValue >= 0 && aValue <= 3 ? static_cast<TRetireChartLegendPos>(aValue) : TRetireChartLegendPos::rclpBottom;
}
TRetireChartVertAxis TfrmDBCalcRetirementYears::ReadVertAxis(int aValue)
{
    return aValue >= 0 && aValue <= 2 ? static_cast<TRetireChartVertAxis>(aValue) : TRetireChartVertAxis::rvAvgMonthly;
}
TRetireIncomesBottomAxisType TfrmDBCalcRetirementYears::ReadHorzAxis(int aValue)
{
    return aValue >= 0 && aValue <= 3 ? static_cast<TRetireIncomesBottomAxisType>(aValue) : TRetireIncomesBottomAxisType::ribatDate;
}
TRetirementValuesView TfrmDBCalcRetirementYears::ReadValuesView(int aValue)
{
    return aValue >= 0 && aValue <= 2 ? static_cast<TRetirementValuesView>(aValue) : TRetirementValuesView::rvvIncomes;
}

TfrmDBCalcRetirementYears::TfrmDBCalcRetirementYears(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                     bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs),
      FdmPensionMonthlyValues(std::make_unique<TdmPensionMonthlyValuesPrint>(aRetireCalcs))
{
    setObjectName(QStringLiteral("TfrmDBCalcRetirementYears"));
    ++FLoading;
    FdmPensionMonthlyValues->DrawPicture = [this](const QString& aName) {
        const QSize size(1500, 480); // the printed frame's shape
        return report::RecordVectorPicture(size,
                                           [this, aName, size](QPainter& p) { DrawReportGraphic(aName, p, QRect(QPoint(0, 0), size)); });
    };

    // The Chart tab: the multi-year button, the two charts, the excess-income note and the year slider.
    auto* main = new QWidget(this);
    auto* mainLay = new QVBoxLayout(main);
    mainLay->setContentsMargins(0, 0, 0, 0);
    lgTabs = new QTabWidget(main);
    lgTabs->setObjectName(QStringLiteral("lgTabs"));
    auto* chartTab = new QWidget(lgTabs);
    chartTab->setObjectName(QStringLiteral("lgChartGroup"));
    auto* chartLay = new QVBoxLayout(chartTab);
    btnMulltiYear = new QPushButton(QStringLiteral("Multi-Year"), chartTab);
    btnMulltiYear->setObjectName(QStringLiteral("btnMulltiYear"));
    btnMulltiYear->setFlat(true);
    btnMulltiYear->hide();
    chartLay->addWidget(btnMulltiYear, 0, Qt::AlignLeft);
    connect(btnMulltiYear, &QPushButton::clicked, this, [this] { ShowMultiYear(); });
    auto* charts = new QWidget(chartTab);
    charts->setObjectName(QStringLiteral("lgCharts"));
    auto* chartsLay = new QBoxLayout(QBoxLayout::TopToBottom, charts);
    chartsLay->setContentsMargins(0, 0, 0, 0);
    auto makeChart = [&](QChart*& aChart, QChartView*& aView, const QString& aName) {
        aChart = new QChart;
        settings::TChartConfig::ConfigChart(aChart, false);
        aChart->setTitle(QStringLiteral("Retirement years"));
        aView = new QChartView(aChart, charts);
        aView->setObjectName(aName);
        aView->setRenderHint(QPainter::Antialiasing);
        aView->setFocusPolicy(Qt::StrongFocus);
        chartsLay->addWidget(aView, 1);
    };
    makeChart(FChart1, FView1, QStringLiteral("chrtChart1"));
    makeChart(FChart2, FView2, QStringLiteral("chrtChart2"));
    FView2->hide();
    chartLay->addWidget(charts, 1);
    lgExcessIncomeNotShown = new QWidget(chartTab);
    lgExcessIncomeNotShown->setObjectName(QStringLiteral("lgExcessIncomeNotShown"));
    auto* note = new QHBoxLayout(lgExcessIncomeNotShown);
    note->setContentsMargins(0, 0, 0, 0);
    auto* noteCaption = new QLabel(QStringLiteral("Note:"), lgExcessIncomeNotShown);
    QFont bold = noteCaption->font();
    bold.setBold(true);
    noteCaption->setFont(bold);
    note->addWidget(noteCaption);
    note->addWidget(new QLabel(QStringLiteral("Income in Excess of the Need is not Displayed in the Chart"), lgExcessIncomeNotShown), 1);
    chartLay->addWidget(lgExcessIncomeNotShown);
    lgPieYear = new QWidget(chartTab);
    lgPieYear->setObjectName(QStringLiteral("lgPieYear"));
    auto* pie = new QHBoxLayout(lgPieYear);
    pie->setContentsMargins(0, 0, 0, 0);
    auto* pieCaption = new QLabel(QStringLiteral("Calendar Year"), lgPieYear);
    pieCaption->setFont(bold);
    pie->addWidget(pieCaption);
    tbrPieYear = new QSlider(Qt::Horizontal, lgPieYear);
    tbrPieYear->setObjectName(QStringLiteral("tbrPieYear"));
    tbrPieYear->setTickPosition(QSlider::TicksBelow);
    pie->addWidget(tbrPieYear, 1);
    chartLay->addWidget(lgPieYear);
    lgPieYear->hide();
    connect(tbrPieYear, &QSlider::valueChanged, this, [this](int aValue) {
        if (FLoading > 0 || lgPieYear->isHidden() || aValue == FYearIdx)
            return;
        FYearIdx = aValue;
        UpdateIncomeSourceChart();
    });
    lgTabs->addTab(chartTab, QStringLiteral("Chart"));
    // The Grid tab's view is made the first time the tab is shown: most advisers never open it.
    lgGridGroup = new QWidget(lgTabs);
    lgGridGroup->setObjectName(QStringLiteral("lgGridGroup"));
    auto* gridLay = new QVBoxLayout(lgGridGroup);
    gridLay->setContentsMargins(0, 0, 0, 0);
    lgTabs->addTab(lgGridGroup, QStringLiteral("Grid"));
    mainLay->addWidget(lgTabs, 1);
    connect(lgTabs, &QTabWidget::currentChanged, this, [this] {
        checkGridTab();
        QMetaObject::invokeMethod(
            this, [this] { showTabPanels(); }, Qt::QueuedConnection);
    });

    FPanels = new TGapSidePanels(this, main);
    FfrmActDistPriority = new TframeActDistPriorityEditor(nullptr, FRetireCalcs, aAdvanced);
    FfrmActDistPriority->OnOrderChanged = [this] { actDistOrderChanged(); };
    FPanels->AddPanel(QStringLiteral("dpnlActDist"), QStringLiteral("Distribution Priority"), FfrmActDistPriority);
    buildOptions();

    FControlArray = {lcbIncludeExcessIncome,     lcbShowShortfallYearsInRed,          lcbView3D,
                     chkUseAreaSeries,           chkShowCheckBoxesInLegend,           lcbIncludeIncomeNeedLine,
                     lcbHighlightActDistChanges, lcbSingleYearChartIncludeTotalIncome};
    lcbHighlightActDistChanges->setVisible(aAdvanced);
    const core::MemIni& ini = settings::Config()->INIFile();
    FChartLegendPos = ReadLegendPos(ini.ReadInteger(kRetireYearsSection, QStringLiteral("RetireYearsLegendPos"), 0));
    FChartVertAxis = ReadVertAxis(ini.ReadInteger(kRetireYearsSection, QStringLiteral("RetireYearsVertAxis"), 0));
    FChartHorzAxis = ReadHorzAxis(ini.ReadInteger(kRetireYearsSection, QStringLiteral("RetireYearsHorzAxis"), 1));
    lrbVertAxisMonthlyIncome->setVisible(core::TQARNBaseForm::DebugMode());
    chkUseAreaSeries->setVisible(core::TQARNBaseForm::DebugMode());
    chkShowCheckBoxesInLegend->setVisible(false);
    syncOptionControls();
    applyChartView();
    --FLoading;
}

TfrmDBCalcRetirementYears::~TfrmDBCalcRetirementYears()
{
    if (settings::TConfig* c = settings::Config()) {
        core::MemIni& ini = c->INIFile();
        ini.WriteInteger(kRetireYearsSection, QStringLiteral("RetireYearsLegendPos"), static_cast<int>(FChartLegendPos));
        ini.WriteInteger(kRetireYearsSection, QStringLiteral("RetireYearsVertAxis"), static_cast<int>(FChartVertAxis));
        ini.WriteInteger(kRetireYearsSection, QStringLiteral("RetireYearsHorzAxis"), static_cast<int>(FChartHorzAxis));
    }
}

void TfrmDBCalcRetirementYears::buildOptions()
{
    auto* display = new QWidget;
    auto* d = new QVBoxLayout(display);
    lcbIncludeExcessIncome = ryCheck(QStringLiteral("lcbIncludeExcessIncome"),
                                     QStringLiteral("Include Income from Accounts Above the Client's Need"), display, d);
    auto group = [](const QString& aCaption, QWidget* aParent, QLayout* aInto) {
        auto* g = new QGroupBox(aCaption, aParent);
        new QVBoxLayout(g);
        aInto->addWidget(g);
        return g;
    };
    QGroupBox* values = group(QStringLiteral("Display Values"), display, d);
    lrbDisplayValueIncome = ryRadio(QStringLiteral("lrbDisplayValueIncome"), QStringLiteral("Income"), values, values->layout());
    lrbDisplayValueBalances = ryRadio(QStringLiteral("lrbDisplayValueBalances"), QStringLiteral("Balances"), values, values->layout());
    lrbDisplayValueBoth = ryRadio(QStringLiteral("lrbDisplayValueBoth"), QStringLiteral("Both"), values, values->layout());
    QGroupBox* mode = group(QStringLiteral("Display Mode"), display, d);
    lgDisplayMode = mode;
    lrbDisplayModeIncomeByAct = ryRadio(QStringLiteral("lrbDisplayModeIncomeByAct"), QStringLiteral("Income by Account"), mode,
                                        mode->layout());
    lrbDisplayModeSimplified = ryRadio(QStringLiteral("lrbDisplayModeSimplified"), QStringLiteral("Simplified"), mode, mode->layout());
    QGroupBox* type = group(QStringLiteral("Chart Type"), display, d);
    lrbChartTypeMultiYear = ryRadio(QStringLiteral("lrbChartTypeMultiYear"), QStringLiteral("Multiple Years"), type, type->layout());
    lrbChartTypeSingleYear = ryRadio(QStringLiteral("lrbChartTypeSingleYear"), QStringLiteral("Single Year"), type, type->layout());
    QGroupBox* vert = group(QStringLiteral("Income (Vertical) Axis"), display, d);
    lgVertAxis = vert;
    lrbVertAxisAvgMonthly = ryRadio(QStringLiteral("lrbVertAxisAvgMonthly"), QStringLiteral("Average Monthly Income"), vert,
                                    vert->layout());
    lrbVertAxisAnnualIncome = ryRadio(QStringLiteral("lrbVertAxisAnnualIncome"), QStringLiteral("Annual Income"), vert, vert->layout());
    lrbVertAxisMonthlyIncome = ryRadio(QStringLiteral("lrbVertAxisMonthlyIncome"), QStringLiteral("Monthly Income"), vert, vert->layout());
    FPanels->AddPanel(QStringLiteral("dpnlDisplayOptions"), QStringLiteral("Display Options"), display);

    auto* config = new QWidget;
    auto* c = new QVBoxLayout(config);
    QGroupBox* options = group(QStringLiteral("Options"), config, c);
    lcbView3D = ryCheck(QStringLiteral("lcbView3D"), QStringLiteral("View 3-D"), options, options->layout());
    lcbIncludeIncomeNeedLine = ryCheck(QStringLiteral("lcbIncludeIncomeNeedLine"), QStringLiteral("Include Income-Needed Line"), options,
                                       options->layout());
    lcbHighlightActDistChanges = ryCheck(QStringLiteral("lcbHighlightActDistChanges"),
                                         QStringLiteral("Highlight Account Distribution Order Changes"), options, options->layout());
    lcbSingleYearChartIncludeTotalIncome = ryCheck(QStringLiteral("lcbSingleYearChartIncludeTotalIncome"),
                                                   QStringLiteral("In Single Years Chart, Include Total Account Income or Balance"),
                                                   options, options->layout());
    lcbSingleYearChartIncludeTotalIncome->setChecked(true);
    QGroupBox* horz = group(QStringLiteral("Time (Horizontal) Axis"), config, c);
    lrbHorzAxisAge = ryRadio(QStringLiteral("lrbHorzAxisAge"), QStringLiteral("Client/Spouse Age"), horz, horz->layout());
    lrbHorzAxisDate = ryRadio(QStringLiteral("lrbHorzAxisDate"), QStringLiteral("Date"), horz, horz->layout());
    lrbHorzAxisCalendarYear = ryRadio(QStringLiteral("lrbHorzAxisCalendarYear"), QStringLiteral("Calendar Year"), horz, horz->layout());
    lrbHorzAxisRetireYear = ryRadio(QStringLiteral("lrbHorzAxisRetireYear"), QStringLiteral("Year of Retirement"), horz, horz->layout());
    lcbShowShortfallYearsInRed = ryCheck(QStringLiteral("lcbShowShortfallYearsInRed"),
                                         QStringLiteral("For Years with Shortfall, Show Captions in Red"), horz, horz->layout());
    QGroupBox* legend = group(QStringLiteral("Legend Location"), config, c);
    lrbLegendPosTop = ryRadio(QStringLiteral("lrbLegendPosTop"), QStringLiteral("Top"), legend, legend->layout());
    auto* sides = new QWidget(legend);
    auto* sidesLay = new QHBoxLayout(sides);
    sidesLay->setContentsMargins(0, 0, 0, 0);
    lrbLegendPosLeft = ryRadio(QStringLiteral("lrbLegendPosLeft"), QStringLiteral("Left"), sides, sidesLay);
    lrbLegendPosRight = ryRadio(QStringLiteral("lrbLegendPosRight"), QStringLiteral("Right"), sides, sidesLay);
    legend->layout()->addWidget(sides);
    lrbLegendPosBottom = ryRadio(QStringLiteral("lrbLegendPosBottom"), QStringLiteral("Bottom"), legend, legend->layout());
    // Kept with the options, never shown.
    chkUseAreaSeries = ryCheck(QStringLiteral("chkUseAreaSeries"), QStringLiteral("Use Area-Series for Balances"), config, c);
    chkShowCheckBoxesInLegend = ryCheck(QStringLiteral("chkShowCheckBoxesInLegend"), QStringLiteral("Show Check-Boxes in Legend"), config,
                                        c);
    FPanels->AddPanel(QStringLiteral("dpnlChartConfig"), QStringLiteral("Chart Configuration"), config);

    // Radio groups within a parent are exclusive already; every option reads the state anew.
    for (QRadioButton* r : config->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
            if (aOn)
                optionChanged();
        });
    for (QRadioButton* r : display->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
            if (aOn)
                optionChanged();
        });
    for (QCheckBox* b : {lcbIncludeExcessIncome, lcbIncludeIncomeNeedLine, lcbHighlightActDistChanges, lcbSingleYearChartIncludeTotalIncome,
                         lcbShowShortfallYearsInRed, chkUseAreaSeries})
        connect(b, &QCheckBox::toggled, this, [this] {
            if (FLoading == 0 && !IsLoadingSettings())
                UpdateDisplay(false);
        });
    for (QCheckBox* b : {lcbView3D, chkShowCheckBoxesInLegend})
        connect(b, &QCheckBox::toggled, this, [this] {
            if (FLoading == 0 && !IsLoadingSettings())
                applyChartView();
        });
}

void TfrmDBCalcRetirementYears::optionChanged()
{
    if (FLoading > 0)
        return;
    settings::TPensionConfig& cfg = ryPensionConfig();
    const auto view = lrbDisplayValueBalances->isChecked() ? TRetirementValuesView::rvvBalances
                      : lrbDisplayValueBoth->isChecked()   ? TRetirementValuesView::rvvBoth
                                                           : TRetirementValuesView::rvvIncomes;
    const auto mode = lrbDisplayModeSimplified->isChecked() ? settings::TRetireChartIncomeDisplay::rccIncomeVsShortfall
                                                            : settings::TRetireChartIncomeDisplay::rccByAct;
    const auto vert = lrbVertAxisAnnualIncome->isChecked()    ? TRetireChartVertAxis::rvAnnual
                      : lrbVertAxisMonthlyIncome->isChecked() ? TRetireChartVertAxis::rvMonthly
                                                              : TRetireChartVertAxis::rvAvgMonthly;
    const auto horz = lrbHorzAxisDate->isChecked()           ? TRetireIncomesBottomAxisType::ribatDate
                      : lrbHorzAxisCalendarYear->isChecked() ? TRetireIncomesBottomAxisType::ribatCalendarYear
                      : lrbHorzAxisRetireYear->isChecked()   ? TRetireIncomesBottomAxisType::ribatRetireYear
                                                             : TRetireIncomesBottomAxisType::ribatAges;
    const auto legend = lrbLegendPosLeft->isChecked()    ? TRetireChartLegendPos::rclpLeft
                        : lrbLegendPosRight->isChecked() ? TRetireChartLegendPos::rclpRight
                        : lrbLegendPosTop->isChecked()   ? TRetireChartLegendPos::rclpTop
                                                         : TRetireChartLegendPos::rclpBottom;
    const int yearIdx = lrbChartTypeSingleYear->isChecked() ? std::max(FYearIdx, 0) : -1;
    const bool redraw = view != FRetireValuesView || mode != cfg.RetirementYearsGridContents || vert != FChartVertAxis ||
                        horz != FChartHorzAxis || (yearIdx < 0) != (FYearIdx < 0);
    FRetireValuesView = view;
    cfg.RetirementYearsGridContents = mode;
    FChartVertAxis = vert;
    FChartHorzAxis = horz;
    FYearIdx = yearIdx;
    if (legend != FChartLegendPos) {
        FChartLegendPos = legend;
        applyChartView();
    }
    if (redraw)
        UpdateDisplay(false);
}

void TfrmDBCalcRetirementYears::syncOptionControls()
{
    ++FLoading;
    (FYearIdx >= 0 ? lrbChartTypeSingleYear : lrbChartTypeMultiYear)->setChecked(true);
    (FRetireValuesView == TRetirementValuesView::rvvBalances ? lrbDisplayValueBalances
     : FRetireValuesView == TRetirementValuesView::rvvBoth   ? lrbDisplayValueBoth
                                                             : lrbDisplayValueIncome)
        ->setChecked(true);
    (ryPensionConfig().RetirementYearsGridContents == settings::TRetireChartIncomeDisplay::rccIncomeVsShortfall ? lrbDisplayModeSimplified
                                                                                                                : lrbDisplayModeIncomeByAct)
        ->setChecked(true);
    (FChartVertAxis == TRetireChartVertAxis::rvAnnual    ? lrbVertAxisAnnualIncome
     : FChartVertAxis == TRetireChartVertAxis::rvMonthly ? lrbVertAxisMonthlyIncome
                                                         : lrbVertAxisAvgMonthly)
        ->setChecked(true);
    (FChartHorzAxis == TRetireIncomesBottomAxisType::ribatDate           ? lrbHorzAxisDate
     : FChartHorzAxis == TRetireIncomesBottomAxisType::ribatCalendarYear ? lrbHorzAxisCalendarYear
     : FChartHorzAxis == TRetireIncomesBottomAxisType::ribatRetireYear   ? lrbHorzAxisRetireYear
                                                                         : lrbHorzAxisAge)
        ->setChecked(true);
    (FChartLegendPos == TRetireChartLegendPos::rclpLeft    ? lrbLegendPosLeft
     : FChartLegendPos == TRetireChartLegendPos::rclpRight ? lrbLegendPosRight
     : FChartLegendPos == TRetireChartLegendPos::rclpTop   ? lrbLegendPosTop
                                                           : lrbLegendPosBottom)
        ->setChecked(true);
    const bool incomes = FRetireValuesView != TRetirementValuesView::rvvBalances;
    lgVertAxis->setVisible(incomes);
    lcbIncludeIncomeNeedLine->setVisible(incomes && FYearIdx == -1);
    chkUseAreaSeries->setEnabled(FRetireValuesView == TRetirementValuesView::rvvIncomes);
    --FLoading;
}

void TfrmDBCalcRetirementYears::applyChartView()
{
    const Qt::Alignment a = FChartLegendPos == TRetireChartLegendPos::rclpRight  ? Qt::AlignRight
                            : FChartLegendPos == TRetireChartLegendPos::rclpTop  ? Qt::AlignTop
                            : FChartLegendPos == TRetireChartLegendPos::rclpLeft ? Qt::AlignLeft
                                                                                 : Qt::AlignBottom;
    for (QChart* c : {FChart1, FChart2}) {
        c->legend()->setAlignment(a);
        core::KeepLegendNamesWhole(c);
    }
    showDepthCharts();
}

core::TChartDepth* TfrmDBCalcRetirementYears::DepthChart(int aIndex) const
{
    return core::TChartDepth::Of(aIndex == 0 ? FChart1 : FChart2);
}

void TfrmDBCalcRetirementYears::showDepthCharts()
{
    // The same charts, drawn with depth while "View 3-D" is on (printed the same way).
    for (QChart* c : {FChart1, FChart2})
        core::TChartDepth::Set(c, lcbView3D->isChecked());
    FView1->setVisible(true);
    FView2->setVisible(FChart2Shown);
}

void TfrmDBCalcRetirementYears::SetValuesView(TRetirementValuesView aValue)
{
    FRetireValuesView = aValue;
    UpdateDisplay(false);
}

void TfrmDBCalcRetirementYears::SetVertAxis(TRetireChartVertAxis aValue)
{
    FChartVertAxis = aValue;
    UpdateDisplay(false);
}

void TfrmDBCalcRetirementYears::SetHorzAxis(TRetireIncomesBottomAxisType aValue)
{
    FChartHorzAxis = aValue;
    UpdateDisplay(false);
}

void TfrmDBCalcRetirementYears::LoadSettings()
{
    ++FLoading;
    TfrmDBCalcBaseFrame::LoadSettings();
    const core::MemIni& ini = settings::Config()->INIFile();
    FRetireValuesView = ReadValuesView(ini.ReadInteger(kRetireYearsSection, QStringLiteral("ChartDisplayType"), 0));
    FDataChanged = false;
    // Options kept under the former check box's name are taken over once.
    const QString section = GetSettingsSection();
    const QString key = PageClass()->ClassName + QStringLiteral("lcbIncludeExcessIncome");
    if (!ini.ValueExists(section, key) && ini.ValueExists(section, QStringLiteral("TcxCheckBoxchkIncludeExcessIncome")))
        lcbIncludeExcessIncome->setChecked(ini.ReadBool(section, QStringLiteral("TcxCheckBoxchkIncludeExcessIncome"), false));
    --FLoading;
    syncOptionControls();
    applyChartView();
}

void TfrmDBCalcRetirementYears::SaveSettings()
{
    TfrmDBCalcBaseFrame::SaveSettings();
    settings::Config()->INIFile().WriteInteger(kRetireYearsSection, QStringLiteral("ChartDisplayType"),
                                               static_cast<int>(FRetireValuesView));
}

void TfrmDBCalcRetirementYears::SaveData()
{
    TfrmDBCalcBaseFrame::SaveData();
    FDataChanged = false;
}

void TfrmDBCalcRetirementYears::SkinChanged()
{
    TfrmDBCalcBaseFrame::SkinChanged();
    for (QChart* c : {FChart1, FChart2})
        settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, c);
    FfrmActDistPriority->SkinChanged();
}

void TfrmDBCalcRetirementYears::UpdateDisplay(bool aState)
{
    btnMulltiYear->setVisible(FYearIdx >= 0);
    syncOptionControls();
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    if (v.Dirty())
        v.Calculate();
    if (!aState)
        lgDisplayMode->setEnabled(FYearIdx == -1);
    ++FLoading;
    const int count = GetChartPeriods().Count();
    tbrPieYear->setMaximum(std::max(count - 1, 0));
    if (FYearIdx >= 0 && tbrPieYear->value() != FYearIdx)
        tbrPieYear->setValue(std::min(FYearIdx, tbrPieYear->maximum()));
    --FLoading;
    lcbIncludeExcessIncome->setEnabled(v.HasExcessIncome());
    UpdateIncomeSourceChart();
    if (ffrmMonthlyValues)
        ffrmMonthlyValues->DataChanged();
    FfrmActDistPriority->UpdateDisplay();
    SetDirty(false);
}

bool TfrmDBCalcRetirementYears::gridTabActive() const { return lgTabs->currentWidget() == lgGridGroup; }

void TfrmDBCalcRetirementYears::checkGridTab()
{
    if (gridTabActive() && !ffrmMonthlyValues)
        createGridView();
    if (ffrmMonthlyValues)
        ffrmMonthlyValues->SetDisplayActive(gridTabActive());
}

void TfrmDBCalcRetirementYears::createGridView()
{
    core::TWaitCursor wait;
    ffrmMonthlyValues = new TfrmPensionMonthlyValues(lgGridGroup, FdmDBCalcs, FRetireCalcs);
    lgGridGroup->layout()->addWidget(ffrmMonthlyValues);
    // The view makes its options hidden until they have a panel to go in.
    ffrmMonthlyValues->lctrlConfig()->show();
    FPanels->AddPanel(QStringLiteral("dpnlGridOptions"), QStringLiteral("Grid Options"), ffrmMonthlyValues->lctrlConfig());
    FPanels->AddPanel(QStringLiteral("dpnlGridDebug"), QStringLiteral("Grid Debug"), ffrmMonthlyValues->lctrlDebug());
    showTabPanels();
}

void TfrmDBCalcRetirementYears::showTabPanels()
{
    // Each tab offers only its own panels.
    const bool grid = gridTabActive();
    for (const char* name : {"dpnlActDist", "dpnlDisplayOptions", "dpnlChartConfig"})
        FPanels->SetPanelAvailable(QLatin1String(name), !grid);
    if (ffrmMonthlyValues) {
        FPanels->SetPanelAvailable(QStringLiteral("dpnlGridOptions"), grid);
        FPanels->SetPanelAvailable(QStringLiteral("dpnlGridDebug"), grid && core::TQARNBaseForm::DebugMode());
    }
}

void TfrmDBCalcRetirementYears::Display() { checkGridTab(); }

void TfrmDBCalcRetirementYears::DeactivatePage()
{
    if (ffrmMonthlyValues)
        ffrmMonthlyValues->SetDisplayActive(false);
}

void TfrmDBCalcRetirementYears::actDistOrderChanged()
{
    FDataChanged = true;
    DoCalcValueChanged(TPensionCalcValuesAction::pcvaNone, {}, QString());
}

void TfrmDBCalcRetirementYears::SelectYear(int aIndex)
{
    FYearIdx = aIndex;
    ++FLoading;
    tbrPieYear->setValue(aIndex);
    --FLoading;
    UpdateDisplay(false);
}

void TfrmDBCalcRetirementYears::ShowMultiYear()
{
    FYearIdx = -1;
    UpdateDisplay(false);
}

void TfrmDBCalcRetirementYears::keyPressEvent(QKeyEvent* aEvent)
{
    // Escape leaves the single year; in the multi-year view the key passes on.
    if (aEvent->key() == Qt::Key_Escape && FYearIdx >= 0) {
        aEvent->accept();
        ShowMultiYear();
        return;
    }
    TfrmDBCalcBaseFrame::keyPressEvent(aEvent);
}

void TfrmDBCalcRetirementYears::BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo)
{
    if (FdmDBCalcs)
        FdmDBCalcs->RetireYearsChartShowIncomeAboveNeed = FRetireCalcs.RetireValues().HasExcessIncome() &&
                                                          !lcbIncludeExcessIncome->isChecked();
    if (TdmPensionMonthlyValuesPrint::GetNeededForReport(aGetReportInfo))
        FdmPensionMonthlyValues->PreparePrint(aGetReportInfo);
}

std::vector<report::DataPipeline*> TfrmDBCalcRetirementYears::ReportPipelines() const { return FdmPensionMonthlyValues->Pipelines(); }

bool TfrmDBCalcRetirementYears::ShowReport(const QStringList& aProperties)
{
    if (aProperties.contains(QStringLiteral("RetireYearsGrid"), Qt::CaseInsensitive))
        return true;
    const bool fullPage = aProperties.contains(QStringLiteral("FullPageChart"), Qt::CaseInsensitive);
    return fullPage == ryPensionConfig().RetireYearsChartsFullPage;
}

bool TfrmDBCalcRetirementYears::DrawReportGraphic(const QString& aName, QPainter& aPainter, const QRect& aRect)
{
    auto is = [&aName](const char* a, const char* b) {
        return aName.compare(QLatin1String(a), Qt::CaseInsensitive) == 0 || aName.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    const bool incomes = is("Gap_RetireIncomes", "imgLiveGap_RetireIncomes");
    if (!incomes && !is("Gap_RetireBalances", "imgLiveGap_RetireBalances"))
        return false;
    // Both views: chart 1 holds the incomes, chart 2 the balances.
    const TRetirementValuesView kept = FRetireValuesView;
    const int keptYear = FYearIdx;
    auto restore = [&] {
        FRetireValuesView = kept;
        FYearIdx = keptYear;
        UpdateDisplay(false);
    };
    FRetireValuesView = TRetirementValuesView::rvvBoth;
    FYearIdx = -1;
    try {
        UpdateDisplay(true);
        QChart* chart = incomes ? FChart1 : FChart2;
        settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctPrinting, chart);
        QPicture picture;
        core::DrawChartToGraphic(chart, QRect(QPoint(0, 0), aRect.size()), &picture, true);
        aPainter.drawPicture(aRect.topLeft(), picture);
        settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chart);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return true;
}

void TfrmDBCalcRetirementYears::GetCapture(clients::TCaptureList& aCapture)
{
    aCapture.Add(lgTabs->currentWidget(),
                 gridTabActive() ? QStringLiteral("Retirement Years (Grid)") : QStringLiteral("Retirement Years (Chart)"));
}

} // namespace qarn::quickgap
