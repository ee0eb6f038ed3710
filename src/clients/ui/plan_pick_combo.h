// A plan choice on one of the client store's plan pick lists: the drop-down of the list's plans
// and the ellipsis button that opens the chosen custom plan's editor or the plan-list setup page.
#pragma once

#include "clients/client_data_store.h"

#include <QWidget>

class QComboBox;
class QToolButton;

namespace qarn::clients {

class TPlanPickCombo : public QWidget {
    Q_OBJECT
public:
    TPlanPickCombo(TdmMaster& aStore, TdmMaster::TPlanPickList aList, QWidget* aParent = nullptr);

    // Refills from the store's list, keeping the chosen plan when it is still offered.
    void Refill();
    // -1 when none is chosen.
    int PlanID() const;
    void SetPlanID(int aPlanID);
    QComboBox* Combo() const { return FCombo; }
    QToolButton* EllipsisButton() const { return FEllipsis; }

Q_SIGNALS:
    void PlanChanged(int aPlanID);

private:
    TdmMaster& FStore;
    TdmMaster::TPlanPickList FList;
    QComboBox* FCombo;
    QToolButton* FEllipsis;
};

} // namespace qarn::clients
