#include "quickgap/ui/act_accumulation_page.h"

#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"
#include "quickgap/ui/accum_grids_window.h"

#include <QHideEvent>
#include <QLabel>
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
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* { return new TframeActAccumulationValues(owner, calcs, data, advanced, dbCalcs); };
        return c;
    }();
    return &info;
}

TframeActAccumulationValues::TframeActAccumulationValues(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                         bool aAdvanced, TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TframeActAccumulationValues"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lliNoData = new QLabel(QStringLiteral("No Accounts with Accumulation Data to Display."), this);
    lliNoData->setObjectName(QStringLiteral("lliNoData"));
    lliNoData->setAlignment(Qt::AlignCenter);
    QFont f = lliNoData->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    lliNoData->setFont(f);
    lay->addWidget(lliNoData);
    lgCalcs = new QTabWidget(this);
    lgCalcs->setObjectName(QStringLiteral("lgCalcs"));
    FframeGrids = new TfrmRetireAccumGrids(lgCalcs);
    lgCalcs->addTab(FframeGrids, QStringLiteral("Grid"));
    lay->addWidget(lgCalcs, 1);
    connect(lgCalcs, &QTabWidget::currentChanged, this, [this](int aIndex) {
        if (lgCalcs->widget(aIndex) == FframeGrids)
            FframeGrids->UpdateActiveGrid();
    });
    lgCalcs->hide();
}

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
    const std::vector<engine::TRetireAccount*> acts = GetAccumAccounts(false);
    FframeGrids->UpdateDisplay(acts);
    FframeGrids->GridsActive(true);
    lliNoData->setVisible(acts.empty());
    lgCalcs->setVisible(!acts.empty());
    SetDirty(false);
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

} // namespace qarn::quickgap
