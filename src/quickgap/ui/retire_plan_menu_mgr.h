// The visible-plans menu of the plan editors: "Show All Plans", the states whose plans are all
// shown, single plans of the other states, and the private, federal and generic plan groups. A
// click edits the pension settings at once; the owner asks afterwards whether anything changed.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace qarn::plans {
class TPensionPlanAbstracts;
}

namespace qarn::settings {
class TPensionConfig;
}

namespace qarn::quickgap {

class TRetirePlanMenuMgr : public QObject {
    Q_OBJECT
public:
    // The plan-list groups that are not states, as they are kept among the shown state IDs.
    static constexpr int kPrivatePlansID = 0;
    static constexpr int kFederalPlansID = 100;
    static constexpr int kGenericPlansID = 101;

    TRetirePlanMenuMgr(QObject* aOwner, bool aFedPlans, settings::TPensionConfig& aConfig);

    // Builds the menu into aPopupMenu once; later calls do nothing.
    void InitMenu(QMenu* aPopupMenu, const plans::TPensionPlanAbstracts& aPlans);
    bool Initialized() const { return FInitialized; }
    // Check states from the settings, then which parts are enabled.
    void PrepareForPopup();
    // Set once a click changed the settings; never cleared.
    bool DataChanged() const { return FDataChanged; }

    QAction* AllVisible() const { return FdxbbAllVisible; }
    QMenu* StatesMenu() const { return FdxbsiStates; }
    QMenu* PlansByStateMenu() const { return FdxbsiPlansByState; }
    QMenu* OtherPlansMenu() const { return FdxsbiOtherPlans; }
    QAction* StateAction(int aStateID) const;
    QMenu* StatePlansMenu(int aStateID) const;
    QAction* PlanAction(int aPlanID) const;
    QAction* PrivatePlans() const { return FdxbbShowPrivatePlans; }
    QAction* FedPlans() const { return FdxbbShowFedPlans; }
    QAction* GenericPlans() const { return FdxbbShowGenericPlans; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QAction* addCheck(QMenu* aMenu, const QString& aCaption, int aTag);
    QMenu* keepOpen(QMenu* aMenu);
    void apply();
    void updateEnabling();

    QObject* FOwner;
    bool FFedPlans;
    settings::TPensionConfig& FConfig;
    bool FInitialized = false;
    bool FDataChanged = false;
    QAction* FdxbsiVisiblePlans = nullptr;
    QAction* FdxbbAllVisible = nullptr;
    QMenu* FdxbsiStates = nullptr;
    QMenu* FdxbsiPlansByState = nullptr;
    QMenu* FdxsbiOtherPlans = nullptr;
    QAction* FdxbbShowPrivatePlans = nullptr;
    QAction* FdxbbShowFedPlans = nullptr;
    QAction* FdxbbShowGenericPlans = nullptr;
    QList<QAction*> FStateActions;
    QList<QMenu*> FStatePlanMenus;
};

} // namespace qarn::quickgap
