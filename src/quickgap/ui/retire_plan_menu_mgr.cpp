#include "quickgap/ui/retire_plan_menu_mgr.h"

#include "core/states.h"
#include "core/string_list.h"
#include "plans/store/plan_catalogue.h"
#include "settings/pension_config.h"

#include <QMenu>
#include <QMouseEvent>

namespace qarn::quickgap {

TRetirePlanMenuMgr::TRetirePlanMenuMgr(QObject* aOwner, bool aFedPlans, settings::TPensionConfig& aConfig)
    : QObject(aOwner), FOwner(aOwner), FFedPlans(aFedPlans), FConfig(aConfig)
{}

QMenu* TRetirePlanMenuMgr::keepOpen(QMenu* aMenu)
{
    aMenu->installEventFilter(this);
    return aMenu;
}

QAction* TRetirePlanMenuMgr::addCheck(QMenu* aMenu, const QString& aCaption, int aTag)
{
    QAction* a = aMenu->addAction(aCaption);
    a->setCheckable(true);
    a->setData(aTag);
    connect(a, &QAction::triggered, this, [this] { apply(); });
    return a;
}

bool TRetirePlanMenuMgr::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // A check item toggles without closing its menu, so that several can be set in one go.
    if (aEvent->type() == QEvent::MouseButtonRelease)
        if (auto* menu = qobject_cast<QMenu*>(aWatched)) {
            QAction* a = menu->actionAt(static_cast<QMouseEvent*>(aEvent)->position().toPoint());
            if (a && a->isCheckable() && a->isEnabled()) {
                a->trigger();
                return true;
            }
        }
    return QObject::eventFilter(aWatched, aEvent);
}

void TRetirePlanMenuMgr::InitMenu(QMenu* aPopupMenu, const plans::TPensionPlanAbstracts& aPlans)
{
    if (FInitialized)
        return;
    keepOpen(aPopupMenu);
    FdxbsiVisiblePlans = aPopupMenu->addSection(QStringLiteral("Visible Retirement Plans"));
    FdxbbAllVisible = addCheck(aPopupMenu, QStringLiteral("Show All Plans"), -1);
    FdxbsiStates = keepOpen(aPopupMenu->addMenu(QStringLiteral("States")));
    FdxbsiPlansByState = keepOpen(aPopupMenu->addMenu(QStringLiteral("Plans by State")));
    for (const core::TQARNState& state : core::QARNStates()) {
        if (!state.IsState)
            continue;
        const QString name = QString::fromLatin1(state.Name);
        FStateActions << addCheck(FdxbsiStates, name, state.StateID);
        QMenu* plans = keepOpen(FdxbsiPlansByState->addMenu(name));
        plans->menuAction()->setData(state.StateID);
        core::StringList list;
        aPlans.PlansByStateID(state.StateID, list);
        for (int i = 0; i < list.Count(); ++i) {
            QString caption = list.Strings(i);
            caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
            addCheck(plans, caption, static_cast<int>(reinterpret_cast<quintptr>(list.Objects(i))));
        }
        plans->menuAction()->setEnabled(list.Count() > 0);
        FStatePlanMenus << plans;
    }
    FdxsbiOtherPlans = keepOpen(aPopupMenu->addMenu(QStringLiteral("Other Plans")));
    FdxbbShowPrivatePlans = addCheck(FdxsbiOtherPlans, QStringLiteral("Private Plans"), kPrivatePlansID);
    if (FFedPlans)
        FdxbbShowFedPlans = addCheck(FdxsbiOtherPlans, QStringLiteral("Federal Plans"), kFederalPlansID);
    FdxbbShowGenericPlans = addCheck(FdxsbiOtherPlans, QStringLiteral("Generic Plans"), kGenericPlansID);
    FInitialized = true;
}

QAction* TRetirePlanMenuMgr::StateAction(int aStateID) const
{
    for (QAction* a : FStateActions)
        if (a->data().toInt() == aStateID)
            return a;
    return nullptr;
}

QMenu* TRetirePlanMenuMgr::StatePlansMenu(int aStateID) const
{
    for (QMenu* m : FStatePlanMenus)
        if (m->menuAction()->data().toInt() == aStateID)
            return m;
    return nullptr;
}

QAction* TRetirePlanMenuMgr::PlanAction(int aPlanID) const
{
    for (QMenu* m : FStatePlanMenus)
        for (QAction* a : m->actions())
            if (a->data().toInt() == aPlanID)
                return a;
    return nullptr;
}

void TRetirePlanMenuMgr::PrepareForPopup()
{
    if (!FInitialized)
        return;
    const QList<int> states = FConfig.ShowStateIDs();
    const QList<int> planIDs = FConfig.ShowPlanIDS();
    FdxbbAllVisible->setChecked(FConfig.ShowAllPlans);
    for (QAction* a : FStateActions)
        a->setChecked(states.contains(a->data().toInt()));
    for (QAction* a : {FdxbbShowPrivatePlans, FdxbbShowFedPlans, FdxbbShowGenericPlans})
        if (a)
            a->setChecked(states.contains(a->data().toInt()));
    for (QMenu* m : FStatePlanMenus)
        for (QAction* a : m->actions())
            a->setChecked(planIDs.contains(a->data().toInt()));
    updateEnabling();
}

void TRetirePlanMenuMgr::apply()
{
    const bool showAll = FdxbbAllVisible->isChecked();
    bool changed = showAll != FConfig.ShowAllPlans;
    FConfig.ShowAllPlans = showAll;
    QList<int> states;
    for (QAction* a : FStateActions)
        if (a->isChecked())
            states << a->data().toInt();
    for (QAction* a : {FdxbbShowPrivatePlans, FdxbbShowFedPlans, FdxbbShowGenericPlans})
        if (a && a->isChecked())
            states << a->data().toInt();
    if (states != FConfig.ShowStateIDs()) {
        FConfig.SetShowStateIDs(states);
        changed = true;
    }
    QList<int> planIDs;
    for (QMenu* m : FStatePlanMenus)
        for (QAction* a : m->actions())
            if (a->isChecked())
                planIDs << a->data().toInt();
    if (planIDs != FConfig.ShowPlanIDS()) {
        FConfig.SetShowPlanIDS(planIDs);
        changed = true;
    }
    if (changed)
        FDataChanged = true;
    updateEnabling();
}

void TRetirePlanMenuMgr::updateEnabling()
{
    const bool pick = !FdxbbAllVisible->isChecked();
    FdxbsiStates->menuAction()->setEnabled(pick);
    FdxbsiPlansByState->menuAction()->setEnabled(pick);
    FdxsbiOtherPlans->menuAction()->setEnabled(pick);
    // A checked state shows all its plans; single plans of it mean nothing.
    for (int i = 0; i < FStatePlanMenus.size(); ++i)
        FStatePlanMenus[i]->menuAction()->setEnabled(pick && !FStateActions[i]->isChecked());
}

} // namespace qarn::quickgap
