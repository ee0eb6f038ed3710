// The Paycheck window's 1040 analysis view, its Input and Calculations actions, and the 1040
// print options.
#include "paycheck/ui/fed_1040_analysis.h"
#include "paycheck/ui/pay_proj_view.h"
#include "paycheck/ui/paycheck_comparison_frame.h"
#include "paycheck/ui/paycheck_print_config.h"
#include "paycheck/ui/paycheck_window.h"

#include <QAction>
#include <QActionGroup>
#include <QStackedWidget>
#include <QToolBar>

namespace qarn::paycheck::ui {

void TfrmPayCalc::build1040Actions(QToolBar* aBar)
{
    act1040Analysis_ = new QAction(QStringLiteral("1&040 Analysis"), this);
    act1040Analysis_->setIconText(QStringLiteral("1040 Analysis"));
    act1040Analysis_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    act1040Analysis_->setCheckable(true);
    aBar->insertAction(actProjection_, act1040Analysis_);
    FViewGroup->addAction(act1040Analysis_);
    connect(act1040Analysis_, &QAction::triggered, this, [this] { Show1040Analysis(); });
    aBar->addSeparator();
    atFed1040Input_ = aBar->addAction(QStringLiteral("Input"));
    atFed1040Calcs_ = aBar->addAction(QStringLiteral("Calculations"));
    auto* sides = new QActionGroup(this);
    for (QAction* a : {atFed1040Input_, atFed1040Calcs_}) {
        a->setCheckable(true);
        sides->addAction(a);
    }
    connect(atFed1040Input_, &QAction::triggered, this, [this] {
        if (Showing1040())
            Ffrm1040Analysis->ShowInput();
    });
    connect(atFed1040Calcs_, &QAction::triggered, this, [this] {
        if (Showing1040())
            Ffrm1040Analysis->ShowCalcs();
    });
}

bool TfrmPayCalc::Showing1040() const { return Ffrm1040Analysis && FViews->currentWidget() == Ffrm1040Analysis; }

void TfrmPayCalc::Show1040Analysis()
{
    if (!Ffrm1040Analysis) {
        Ffrm1040Analysis = new Tfrm1040Analysis(FViews);
        FViews->addWidget(Ffrm1040Analysis);
        Ffrm1040Analysis->OnDataChanged = [this](QObject*) {
            FDataChanged = true;
            RefreshCharts(false);
        };
        Ffrm1040Analysis->OnStateChanged = [this](QObject*) { UpdateActionStates(true); };
        Ffrm1040Analysis->SetdmPayCalcs(FdmPayCalc.get());
    }
    if (!Showing1040()) {
        if (ProjectionsShowing())
            FfrmProjections->SaveClient();
        Ffrm1040Analysis->ShowInput();
        Ffrm1040Analysis->SetActiveScenario(FframeCalcs->ActiveScenario());
        showView(Ffrm1040Analysis);
        Ffrm1040Analysis->RefreshDisplay();
    }
    FLastShowingPaycheckEditor = TLastShowingPaycheckEditor::lspe1040;
    if (!act1040Analysis_->isChecked())
        act1040Analysis_->setChecked(true);
    UpdateActionStates(true);
    RefreshCharts(false);
}

void TfrmPayCalc::ConfigPrintOptions(QGroupBox* aGroup)
{
    if (!FPrintCfg)
        FPrintCfg = new TPayPrintConfig(this);
    FPrintCfg->PrepareLayout(aGroup, Showing1040());
}

} // namespace qarn::paycheck::ui
