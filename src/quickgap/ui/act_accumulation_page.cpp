#include "quickgap/ui/act_accumulation_page.h"

#include "clients/ui/calculate_form.h"
#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"
#include "platform/report/report_pictures.h"
#include "quickgap/act_accum_report_data.h"
#include "quickgap/ui/accum_grids_window.h"
#include "quickgap/ui/act_chart_colors.h"
#include "quickgap/ui/gap_side_panels.h"
#include "quickgap/ui/retire_accum_chart.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qarn::quickgap {

TfrmDBCalcBaseFrameClass TframeActAccumulationValues::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TframeActAccumulationValues");
        c.PageOrder = 400;
        c.PageName = QStringLiteral("Account Accumulation");
        c.Descrip = QStringLiteral("View in both grid and charts the accumulation of the retirement accounts until retirement.");
        c.ImageBase = QStringLiteral("ACCOUNT_ACCUM");
        c.PageType = TGapPageType::gptActAccum;
        c.CalcReportPageName = QStringLiteral("Gap_PreRetireGrowth");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* {
            return new TframeActAccumulationValues(owner, calcs, data, advanced, dbCalcs);
        };
        return c;
    }();
    return &info;
}

TframeActAccumulationValues::TframeActAccumulationValues(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                         bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TframeActAccumulationValues"));
    ++FLoading;
    FdmAccumActs = std::make_unique<TdmRetireAccumActs>();
    auto* main = new QWidget(this);
    auto* lay = new QVBoxLayout(main);
    lay->setContentsMargins(0, 0, 0, 0);
    lliNoData = new QLabel(QStringLiteral("No Accounts with Accumulation Data to Display."), main);
    lliNoData->setObjectName(QStringLiteral("lliNoData"));
    lliNoData->setAlignment(Qt::AlignCenter);
    QFont f = lliNoData->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    lliNoData->setFont(f);
    lay->addWidget(lliNoData);
    lgCalcs = new QTabWidget(main);
    lgCalcs->setObjectName(QStringLiteral("lgCalcs"));
    FframeChart = new TframeRetireAccumChart(lgCalcs, FRetireCalcs);
    FframeChart->OnGetActColor = [this](engine::TRetireAccount* aAct) { return ActChartColor(FRetireCalcs, aAct); };
    lgCalcs->addTab(FframeChart, QStringLiteral("Chart"));
    FframeGrids = new TfrmRetireAccumGrids(lgCalcs);
    lgCalcs->addTab(FframeGrids, QStringLiteral("Grid"));
    lay->addWidget(lgCalcs, 1);
    connect(lgCalcs, &QTabWidget::currentChanged, this, [this](int aIndex) {
        if (lgCalcs->widget(aIndex) == FframeGrids)
            FframeGrids->UpdateActiveGrid();
    });
    lgCalcs->hide();

    auto* config = new QGroupBox(QStringLiteral("Chart Option"));
    auto* cfg = new QVBoxLayout(config);
    lcbShowBalancesUntilSecondRetire1 = new QCheckBox(QStringLiteral("Show Balances for Client and Spouse Until Second Retirement"),
                                                      config);
    lcbShowBalancesUntilSecondRetire1->setObjectName(QStringLiteral("lcbShowBalancesUntilSecondRetire1"));
    lcbShowBalancesUntilSecondRetire1->setChecked(true);
    cfg->addWidget(lcbShowBalancesUntilSecondRetire1);
    connect(lcbShowBalancesUntilSecondRetire1, &QCheckBox::toggled, this, [this](bool aOn) {
        if (FLoading > 0 || IsLoadingSettings() || aOn == FframeChart->ShowBalancesUntilSecondRetire)
            return;
        UpdateDisplay(false);
    });
    FPanels = new TGapSidePanels(this, main);
    FPanels->AddPanel(QStringLiteral("dpnlChartOptions"), QStringLiteral("Chart Options"), config);
    // The legend buttons and the check box are the page's view options.
    FControlArray = FframeChart->MenuActions();
    FControlArray.push_back(lcbShowBalancesUntilSecondRetire1);
    FdmAccumActs->DrawPicture = [this](const QString&) {
        const QSize size(720, 420);
        return report::RecordVectorPicture(size,
                                           [this, size](QPainter& p) { FframeChart->GetReportGraphic(p, QRect(QPoint(0, 0), size)); });
    };
    --FLoading;
}

TframeActAccumulationValues::~TframeActAccumulationValues() = default;

std::vector<engine::TRetireAccount*> TframeActAccumulationValues::GetAccumAccounts(bool aRequiresDist) const
{
    engine::TRetireAccounts acts;
    FRetireCalcs.RetireValues().GetAccounts(acts, false, [aRequiresDist](engine::TRetireAccount& a) {
        return a.ActHasAccumu() && a.PreRetireValues().ItemizedValues().Count() > 0 && (!aRequiresDist || a.ActHasDist());
    });
    std::vector<engine::TRetireAccount*> list;
    for (int i = 0; i < acts.Count(); ++i)
        list.push_back(acts[i]);
    return list;
}

void TframeActAccumulationValues::UpdateDisplay(bool aState)
{
    // Asking for the savings needed runs the projection when it is not up to date; the rows below
    // are read from it.
    FRetireCalcs.RetireValues().GetMonthlySavingsNeededNoTax(TClientSpouse::csClient, 0);
    QWidget* selected = lgCalcs->currentWidget();
    InitActChartColors(FRetireCalcs);
    FframeChart->ShowBalancesUntilSecondRetire = lcbShowBalancesUntilSecondRetire1->isChecked();
    const std::vector<engine::TRetireAccount*> chartActs = GetAccumAccounts(true);
    FframeChart->UpdateDisplay(chartActs);
    const std::vector<engine::TRetireAccount*> acts = GetAccumAccounts(false);
    FframeGrids->UpdateDisplay(acts);
    FframeGrids->GridsActive(true);
    lliNoData->setVisible(acts.empty());
    lgCalcs->setVisible(!acts.empty());
    lgCalcs->setTabVisible(lgCalcs->indexOf(FframeChart), !chartActs.empty());
    if (selected && lgCalcs->isTabVisible(lgCalcs->indexOf(selected)))
        lgCalcs->setCurrentWidget(selected);
    SetDirty(false);
}

void TframeActAccumulationValues::LoadSettings()
{
    TfrmDBCalcBaseFrame::LoadSettings();
    FframeChart->UpdateChart();
}

void TframeActAccumulationValues::SkinChanged()
{
    TfrmDBCalcBaseFrame::SkinChanged();
    FframeChart->SkinChanged();
}

void TframeActAccumulationValues::BeforePrint(const core::TQARNReportInfoProc&)
{
    FRetireCalcs.RetireValues().MonthlyValues();
    FdmAccumActs->Acts = GetAccumAccounts(false);
    FdmAccumActs->PreparePrint();
    // The report picture is the chart as it stands now.
    InitActChartColors(FRetireCalcs);
    FframeChart->ShowBalancesUntilSecondRetire = lcbShowBalancesUntilSecondRetire1->isChecked();
    FframeChart->UpdateDisplay(GetAccumAccounts(true));
}

std::vector<report::DataPipeline*> TframeActAccumulationValues::ReportPipelines() const { return FdmAccumActs->Pipelines(); }

bool TframeActAccumulationValues::ShowReport(const QStringList& aProperties)
{
    const bool chart = aProperties.contains(QStringLiteral("Chart"), Qt::CaseInsensitive);
    return !GetAccumAccounts(chart).empty();
}

void TframeActAccumulationValues::Display() { FframeGrids->GridsActive(true); }

void TframeActAccumulationValues::DeactivatePage() { FframeGrids->GridsActive(false); }

void TframeActAccumulationValues::hideEvent(QHideEvent* aEvent)
{
    // A hidden page keeps no links into accounts a later calculation may replace.
    if (!aEvent->spontaneous()) {
        FframeGrids->ClearAccounts();
        SetDirty(true);
    }
    TfrmDBCalcBaseFrame::hideEvent(aEvent);
}

void TframeActAccumulationValues::GetCapture(clients::TCaptureList& aCapture)
{
    if (lgCalcs->currentWidget() == FframeChart)
        aCapture.Add(FframeChart, QStringLiteral("Account Accumulations (Chart)"));
    else
        aCapture.Add(FframeGrids, QStringLiteral("Account Accumulations (Grid)"));
}

} // namespace qarn::quickgap
