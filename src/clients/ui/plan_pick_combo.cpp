#include "clients/ui/plan_pick_combo.h"

#include "core/ui/combo_popup_width.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

namespace qarn::clients {

TPlanPickCombo::TPlanPickCombo(TdmMaster& aStore, TdmMaster::TPlanPickList aList, QWidget* aParent)
    : QWidget(aParent), FStore(aStore), FList(aList), FCombo(new QComboBox(this)), FEllipsis(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FCombo->setMinimumContentsLength(24);
    core::ui::FitComboPopupToItems(FCombo); // plan names are long; the list shows them whole
    FEllipsis->setText(QStringLiteral("..."));
    FEllipsis->setToolTip(QStringLiteral("Edit the custom plan or choose the plans listed"));
    layout->addWidget(FCombo, 1);
    layout->addWidget(FEllipsis);
    connect(FCombo, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT PlanChanged(PlanID()); });
    connect(FEllipsis, &QToolButton::clicked, this,
            [this] { FStore.PlanPickEllipsisClick(FList, true, FCombo->currentIndex() >= 0 ? FCombo->currentData() : QVariant()); });
    Refill();
}

void TPlanPickCombo::Refill()
{
    const int chosen = PlanID();
    {
        const QSignalBlocker block(FCombo);
        FCombo->clear();
        for (const plans::TPlanPickItem& item : FStore.PlanPickList(FList))
            FCombo->addItem(item.Text, item.PlanID);
        FCombo->setCurrentIndex(FCombo->findData(chosen));
    }
    if (PlanID() != chosen)
        Q_EMIT PlanChanged(PlanID());
}

int TPlanPickCombo::PlanID() const { return FCombo->currentIndex() >= 0 ? FCombo->currentData().toInt() : -1; }

void TPlanPickCombo::SetPlanID(int aPlanID) { FCombo->setCurrentIndex(FCombo->findData(aPlanID)); }

} // namespace qarn::clients
