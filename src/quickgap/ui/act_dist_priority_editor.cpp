#include "quickgap/ui/act_dist_priority_editor.h"

#include "engine/projection/retire_calcs.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"
#include "engine/withdrawal_order.h"

#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

// The account list: a row dropped onto another row takes that row's place.
class TDistPriorityList : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void(int aFrom, int aTo)> OnMove;

protected:
    void dropEvent(QDropEvent* aEvent) override
    {
        const int from = currentRow();
        const QModelIndex at = indexAt(aEvent->position().toPoint());
        aEvent->setDropAction(Qt::IgnoreAction);
        aEvent->accept();
        if (at.isValid() && from >= 0 && OnMove)
            OnMove(from, at.row());
    }
};

} // namespace

TframeActDistPriorityEditor::TframeActDistPriorityEditor(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, bool aAdvanced)
    : QWidget(aOwner), FRetireCalcs(aRetireCalcs), FAdvanced(aAdvanced)
{
    setObjectName(QStringLiteral("TframeActDistPriorityEditor"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lgOrderChanges = new QGroupBox(QStringLiteral("Apply Order Change To..."), this);
    auto* changes = new QVBoxLayout(lgOrderChanges);
    lrbChangeAllYears = new QRadioButton(QStringLiteral("First Year of Retirement"), lgOrderChanges);
    lrbChangeSelectedYear = new QRadioButton(QStringLiteral("Selected Year and Forward "), lgOrderChanges);
    changes->addWidget(lrbChangeAllYears);
    changes->addWidget(lrbChangeSelectedYear);
    lay->addWidget(lgOrderChanges);
    lliChangesStart = new QLabel(this);
    lliChangesStart->setObjectName(QStringLiteral("lliChangesStart"));
    lay->addWidget(lliChangesStart);
    auto* list = new TDistPriorityList(this);
    list->setObjectName(QStringLiteral("grdAccounts"));
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::MoveAction);
    list->OnMove = [this](int aFrom, int aTo) { MoveRow(aFrom, aTo); };
    grdAccounts = list;
    lay->addWidget(grdAccounts, 1);
    lgFooter = new QWidget(this);
    auto* footer = new QHBoxLayout(lgFooter);
    footer->setContentsMargins(0, 0, 0, 0);
    btnClearActive = new QPushButton(QStringLiteral("Clear Active Customization"), lgFooter);
    btnClearAll = new QPushButton(QStringLiteral("Clear All Customization"), lgFooter);
    btnClear = new QPushButton(QStringLiteral("Clear Customization"), lgFooter);
    footer->addWidget(btnClearActive);
    footer->addWidget(btnClearAll);
    footer->addWidget(btnClear);
    lay->addWidget(lgFooter);
    connect(btnClearActive, &QPushButton::clicked, this, [this] { ClearActive(); });
    connect(btnClearAll, &QPushButton::clicked, this, [this] { ClearAll(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { ClearAll(); });
    AskClearAll = [](QWidget* aOwner) {
        // Deleting the customised orders cannot be undone: the box warns with the stop sign.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Delete Custom Distribution Priority"),
                        QStringLiteral("Do you wish to delete custom distribution priorities?"), QMessageBox::Yes | QMessageBox::No,
                        aOwner);
        box.setObjectName(QStringLiteral("DeleteCustomDistributionPriority"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    updateControls();
}

engine::TRetireActDistMgr& TframeActDistPriorityEditor::distMgr() const { return FRetireCalcs.RetireValues().DistMgr(); }

int TframeActDistPriorityEditor::RequiredWidth() const { return std::max(sizeHint().width(), 260); }

void TframeActDistPriorityEditor::SetDisplayYear(int aYear)
{
    if (aYear == FDisplayYear)
        return;
    FDisplayYear = aYear;
    UpdateDisplay();
}

void TframeActDistPriorityEditor::SetAllowPostRetireChanges(bool aValue)
{
    if (aValue == FAllowPostRetireChanges)
        return;
    FAllowPostRetireChanges = aValue;
    UpdateDisplay();
}

int TframeActDistPriorityEditor::OrderYear(bool aForChange) const
{
    if (aForChange && lrbChangeAllYears->isChecked())
        return 0;
    return FDisplayYear == FRetireYear ? 0 : FDisplayYear;
}

void TframeActDistPriorityEditor::updateReRequestActs()
{
    engine::TRetireAccounts acts;
    FRetireCalcs.RetireValues().GetAccounts(acts, false, [](engine::TRetireAccount& a) { return a.AllowReRequest(); });
    FRetireActs.assign(acts.begin(), acts.end());
}

void TframeActDistPriorityEditor::UpdateDisplay()
{
    updateReRequestActs();
    FRetireCalcs.RetireValues().SortDistAccounts(FAdvanced ? OrderYear(false) : 0, FRetireActs);
    grdAccounts->clear();
    for (engine::TRetireAccount* a : FRetireActs)
        grdAccounts->addItem(a->Name());
    updateControls();
}

QStringList TframeActDistPriorityEditor::Names() const
{
    QStringList out;
    for (int i = 0; i < grdAccounts->count(); ++i)
        out << grdAccounts->item(i)->text();
    return out;
}

void TframeActDistPriorityEditor::updateControls()
{
    const bool post = FAdvanced && FAllowPostRetireChanges;
    lliChangesStart->setText(post && FRetireYear < FDisplayYear ? QStringLiteral("Priority Starting %1.").arg(FDisplayYear)
                                                                : QStringLiteral("Priority at Retirement"));
    lgOrderChanges->setVisible(post);
    const bool custom = distMgr().HasCustomOrdering();
    lgFooter->setVisible(custom);
    if (custom) {
        btnClearAll->setVisible(FAdvanced);
        btnClearActive->setVisible(FAdvanced);
        btnClear->setVisible(!FAdvanced);
        btnClearActive->setEnabled(distMgr().GetHasCustomizationForYear(OrderYear(true)));
    }
}

void TframeActDistPriorityEditor::MoveRow(int aFrom, int aTo)
{
    if (aFrom == aTo || aFrom < 0 || aTo < 0 || aFrom >= static_cast<int>(FRetireActs.size()) ||
        aTo >= static_cast<int>(FRetireActs.size()))
        return;
    engine::TRetireAccount* moved = FRetireActs[static_cast<std::size_t>(aFrom)];
    FRetireActs.erase(FRetireActs.begin() + aFrom);
    FRetireActs.insert(FRetireActs.begin() + aTo, moved);
    QListWidgetItem* item = grdAccounts->takeItem(aFrom);
    grdAccounts->insertItem(aTo, item);
    grdAccounts->setCurrentRow(aTo);
    QStringList names;
    for (engine::TRetireAccount* a : FRetireActs)
        names << a->InternalName();
    distMgr().TaxNeutral.SetOrder(OrderYear(true), names);
    updateControls();
    if (OnOrderChanged)
        OnOrderChanged();
}

void TframeActDistPriorityEditor::ClearAll()
{
    if (!AskClearAll || !AskClearAll(this))
        return;
    if (!distMgr().HasCustomOrdering())
        return;
    distMgr().ClearCustomOrdering();
    UpdateDisplay();
    if (OnOrderChanged)
        OnOrderChanged();
}

void TframeActDistPriorityEditor::ClearActive()
{
    const int year = OrderYear(true);
    if (!distMgr().GetHasCustomizationForYear(year))
        return;
    distMgr().ClearCustomOrderingForYear(year);
    UpdateDisplay();
    if (OnOrderChanged)
        OnOrderChanged();
}

void TframeActDistPriorityEditor::SkinChanged() { grdAccounts->viewport()->update(); }

} // namespace qarn::quickgap
