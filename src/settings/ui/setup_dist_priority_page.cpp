#include "settings/ui/setup_dist_priority_page.h"

#include "core/ui/dialog_buttons.h"
#include "settings/pension_config.h"
#include "settings/ui/setup_page_widgets.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::settings {

namespace {

constexpr int kValueRole = Qt::UserRole;

int valueOf(const QListWidgetItem* item) { return item->data(kValueRole).toInt(); }

QListWidgetItem* newItem(const char* caption, int value)
{
    auto* item = new QListWidgetItem(QString::fromUtf8(caption));
    item->setData(kValueRole, value);
    return item;
}

QToolButton* flatButton(QWidget* page, const QString& hint, const char* image, QStyle::StandardPixmap fallback)
{
    auto* button = new QToolButton(page);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setIcon(core::ProgramIcon(QString::fromLatin1(image), fallback, page));
    button->setIconSize(QSize(24, 24));
    return button;
}

} // namespace

TPriorityListBox::TPriorityListBox(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void TPriorityListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (AcceptsDragFrom && AcceptsDragFrom(event->source()))
        QListWidget::dragEnterEvent(event);
    else
        event->ignore();
}

void TPriorityListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (AcceptsDragFrom && AcceptsDragFrom(event->source()))
        QListWidget::dragMoveEvent(event);
    else
        event->ignore();
}

void TPriorityListBox::dropEvent(QDropEvent* event)
{
    if (!AcceptsDragFrom || !AcceptsDragFrom(event->source())) {
        event->ignore();
        return;
    }
    if (event->source() == this) {
        // Within the list the item takes the place of the one under the drop point; elsewhere
        // nothing moves.
        QListWidgetItem* target = itemAt(event->position().toPoint());
        QListWidgetItem* moving = currentItem();
        if (target && moving && target != moving) {
            const int to = row(target);
            takeItem(row(moving));
            insertItem(to, moving);
            setCurrentItem(moving);
        }
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    } else {
        QListWidget::dropEvent(event);
    }
    if (OnDropped)
        OnDropped();
}

TfrmSetupRetireDistPriority::TfrmSetupRetireDistPriority(QWidget* owner)
    : TfrmSetupBase(owner), FConfig(RegisteredSettings<TPensionConfig>(QStringLiteral("PENSION_CONFIG")))
{
    setObjectName(QStringLiteral("frmSetupRetireDistPriority"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Tax Neutral Distributions"));
    layout->addWidget(group);
    auto* gl = new QGridLayout(group);
    gl->addWidget(BoldLabel(QStringLiteral("Priority of Tax Neutral Distribution during Retirement")), 0, 0, 1, 4);
    gl->addWidget(new QLabel(QStringLiteral("Unselected Distribution Priority Items")), 1, 0);
    gl->addWidget(new QLabel(QStringLiteral("Distribution Priority Items and Order")), 1, 2);
    lbxTaxNeutralUnSelected = new TPriorityListBox;
    lbxTaxNeutralUnSelected->setObjectName(QStringLiteral("lbxTaxNeutralUnSelected"));
    lbxTaxNeutralSelected = new TPriorityListBox;
    lbxTaxNeutralSelected->setObjectName(QStringLiteral("lbxTaxNeutralSelected"));
    lbxTaxNeutralSelected->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gl->addWidget(lbxTaxNeutralUnSelected, 2, 0);
    gl->addWidget(lbxTaxNeutralSelected, 2, 2);

    auto* moves = new QVBoxLayout;
    btnTaxNeutralMoveRight = flatButton(this, QStringLiteral("Move Selected Items Right"), "MOVE_RIGHT_32", QStyle::SP_ArrowRight);
    btnTaxNeutralMoveLeft = flatButton(this, QStringLiteral("Move Selected Items Left"), "MOVE_LEFT_32", QStyle::SP_ArrowLeft);
    btnTaxNeutralClearRight = flatButton(this, QStringLiteral("Clear all Selected Items"), "MOVE_ALL_LEFT_32",
                                         QStyle::SP_MediaSeekBackward);
    moves->addStretch(1);
    for (QToolButton* b : {btnTaxNeutralMoveRight, btnTaxNeutralMoveLeft, btnTaxNeutralClearRight})
        moves->addWidget(b);
    moves->addStretch(1);
    gl->addLayout(moves, 2, 1);
    auto* order = new QVBoxLayout;
    btnTaxNeutralUp = flatButton(this, QStringLiteral("Move Up"), "UP_ARROW_32", QStyle::SP_ArrowUp);
    btnTaxNeutralDown = flatButton(this, QStringLiteral("Move Down"), "DOWN_ARROW_32", QStyle::SP_ArrowDown);
    order->addStretch(1);
    order->addWidget(btnTaxNeutralUp);
    order->addWidget(btnTaxNeutralDown);
    order->addStretch(1);
    gl->addLayout(order, 2, 3);

    gl->addWidget(new QLabel(QStringLiteral("Payout Method Distribution Priority")), 3, 2);
    lbxTaxNeutralPayoutMethods = new TPriorityListBox;
    lbxTaxNeutralPayoutMethods->setObjectName(QStringLiteral("lbxTaxNeutralPayoutMethods"));
    lbxTaxNeutralPayoutMethods->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gl->addWidget(lbxTaxNeutralPayoutMethods, 4, 2);
    auto* payoutOrder = new QVBoxLayout;
    btnTaxNeutralPayoutMethodUp = flatButton(this, QStringLiteral("Move Up"), "UP_ARROW_32", QStyle::SP_ArrowUp);
    btnTaxNeutralPayoutMethodDown = flatButton(this, QStringLiteral("Move Down"), "DOWN_ARROW_32", QStyle::SP_ArrowDown);
    payoutOrder->addStretch(1);
    payoutOrder->addWidget(btnTaxNeutralPayoutMethodUp);
    payoutOrder->addWidget(btnTaxNeutralPayoutMethodDown);
    payoutOrder->addStretch(1);
    gl->addLayout(payoutOrder, 4, 3);
    gl->setColumnStretch(0, 1);
    gl->setColumnStretch(2, 1);
    layout->addStretch(0);
    // Tab reads the page left to right: each list, then the buttons beside it.
    QWidget* const tabOrder[] = {lbxTaxNeutralUnSelected,     btnTaxNeutralMoveRight,
                                 btnTaxNeutralMoveLeft,       btnTaxNeutralClearRight,
                                 lbxTaxNeutralSelected,       btnTaxNeutralUp,
                                 btnTaxNeutralDown,           lbxTaxNeutralPayoutMethods,
                                 btnTaxNeutralPayoutMethodUp, btnTaxNeutralPayoutMethodDown};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The chosen list takes items from itself and from the other list; the other list only
    // takes them back; the payout methods move within their own list.
    lbxTaxNeutralSelected->AcceptsDragFrom = [this](const QObject* s) {
        return s == lbxTaxNeutralSelected || s == lbxTaxNeutralUnSelected;
    };
    lbxTaxNeutralUnSelected->AcceptsDragFrom = [this](const QObject* s) { return s == lbxTaxNeutralSelected; };
    lbxTaxNeutralPayoutMethods->AcceptsDragFrom = [this](const QObject* s) { return s == lbxTaxNeutralPayoutMethods; };
    lbxTaxNeutralUnSelected->OnDropped = [this] {
        sortUnselected();
        edited();
    };
    lbxTaxNeutralSelected->OnDropped = [this] { edited(); };
    lbxTaxNeutralPayoutMethods->OnDropped = [this] { edited(); };

    connect(btnTaxNeutralMoveRight, &QToolButton::clicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralMoveRightClick);
    connect(btnTaxNeutralMoveLeft, &QToolButton::clicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralMoveLeftClick);
    connect(btnTaxNeutralClearRight, &QToolButton::clicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralClearRightClick);
    connect(btnTaxNeutralUp, &QToolButton::clicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralUpClick);
    connect(btnTaxNeutralDown, &QToolButton::clicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralDownClick);
    connect(btnTaxNeutralPayoutMethodUp, &QToolButton::clicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralPayoutMethodUpClick);
    connect(btnTaxNeutralPayoutMethodDown, &QToolButton::clicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralPayoutMethodDownClick);
    connect(lbxTaxNeutralUnSelected, &QListWidget::itemDoubleClicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralMoveRightClick);
    connect(lbxTaxNeutralSelected, &QListWidget::itemDoubleClicked, this, &TfrmSetupRetireDistPriority::btnTaxNeutralMoveLeftClick);
    for (QListWidget* list : {static_cast<QListWidget*>(lbxTaxNeutralSelected), static_cast<QListWidget*>(lbxTaxNeutralUnSelected),
                              static_cast<QListWidget*>(lbxTaxNeutralPayoutMethods)})
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            if (FLoading == 0)
                updateStates();
        });
    lbxTaxNeutralSelected->installEventFilter(this);
}

void TfrmSetupRetireDistPriority::LoadSettings()
{
    ++FLoading;
    lbxTaxNeutralSelected->clear();
    lbxTaxNeutralUnSelected->clear();
    for (int i = 0; i < kTaxNeutralDistPriorityCount; ++i)
        if (static_cast<TRetireTaxNeutralDistPriority>(i) != TRetireTaxNeutralDistPriority::rtndpIncomeAnnuity)
            lbxTaxNeutralUnSelected->addItem(newItem(TRetireTaxNeutralDistPriorityTexts[static_cast<std::size_t>(i)], i));
    for (TRetireTaxNeutralDistPriority p : FConfig.ActDist.TaxNeutral.Priorities)
        for (int r = 0; r < lbxTaxNeutralUnSelected->count(); ++r)
            if (valueOf(lbxTaxNeutralUnSelected->item(r)) == static_cast<int>(p)) {
                lbxTaxNeutralSelected->addItem(lbxTaxNeutralUnSelected->takeItem(r));
                break;
            }
    sortUnselected();
    for (QListWidget* list : {static_cast<QListWidget*>(lbxTaxNeutralSelected), static_cast<QListWidget*>(lbxTaxNeutralUnSelected)})
        if (list->count() > 0)
            list->setCurrentRow(0);

    lbxTaxNeutralPayoutMethods->clear();
    const TRetirePayoutMethods offered;
    QList<TRetirePayoutMethod> order;
    for (TRetirePayoutMethod m : FConfig.ActDist.TaxNeutral.PayoutMethodPriority)
        if (offered.contains(m) && !order.contains(m))
            order << m;
    for (TRetirePayoutMethod m : offered)
        if (!order.contains(m))
            order << m;
    for (TRetirePayoutMethod m : order)
        lbxTaxNeutralPayoutMethods->addItem(newItem(plans::TRetirePayoutMethodTexts[static_cast<std::size_t>(m)], static_cast<int>(m)));
    if (lbxTaxNeutralPayoutMethods->count() > 0)
        lbxTaxNeutralPayoutMethods->setCurrentRow(0);
    --FLoading;
    updateStates();
    FDataChanged = false;
}

void TfrmSetupRetireDistPriority::SaveSettings()
{
    TTaxNeutralDistSetup& neutral = FConfig.ActDist.TaxNeutral;
    neutral.Priorities.clear();
    for (int r = 0; r < lbxTaxNeutralSelected->count(); ++r) {
        const auto p = static_cast<TRetireTaxNeutralDistPriority>(valueOf(lbxTaxNeutralSelected->item(r)));
        if (!neutral.Priorities.contains(p))
            neutral.Priorities << p;
    }
    neutral.PayoutMethodPriority.clear();
    for (int r = 0; r < lbxTaxNeutralPayoutMethods->count(); ++r)
        neutral.PayoutMethodPriority << static_cast<TRetirePayoutMethod>(valueOf(lbxTaxNeutralPayoutMethods->item(r)));
    if (FDataChanged)
        SetupDataChanged(core::TSetupChangedData::scdRetireActDistPriority);
}

void TfrmSetupRetireDistPriority::btnTaxNeutralMoveRightClick() { moveFocused(lbxTaxNeutralUnSelected, lbxTaxNeutralSelected); }

void TfrmSetupRetireDistPriority::btnTaxNeutralMoveLeftClick()
{
    moveFocused(lbxTaxNeutralSelected, lbxTaxNeutralUnSelected);
    sortUnselected();
    updateStates();
}

void TfrmSetupRetireDistPriority::btnTaxNeutralClearRightClick()
{
    if (lbxTaxNeutralSelected->count() == 0)
        return;
    while (lbxTaxNeutralSelected->count() > 0)
        lbxTaxNeutralUnSelected->addItem(lbxTaxNeutralSelected->takeItem(0));
    sortUnselected();
    edited();
}

void TfrmSetupRetireDistPriority::moveFocused(QListWidget* from, QListWidget* to)
{
    QListWidgetItem* item = from->currentItem();
    if (!item)
        return;
    const int oldRow = from->row(item);
    from->takeItem(oldRow);
    to->addItem(item);
    to->clearSelection();
    to->setCurrentItem(item);
    if (from->count() > 0)
        from->setCurrentRow(std::min(oldRow, from->count() - 1));
    edited();
}

void TfrmSetupRetireDistPriority::moveSelected(QListWidget* list, int step)
{
    QList<int> rows;
    for (QListWidgetItem* item : list->selectedItems())
        rows << list->row(item);
    if (rows.isEmpty() && list->currentItem())
        rows << list->currentRow();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    if ((step < 0 && rows.first() == 0) || (step > 0 && rows.last() == list->count() - 1))
        return;
    QListWidgetItem* current = list->currentItem();
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    QList<QListWidgetItem*> moved;
    for (int r : rows) {
        QListWidgetItem* item = list->takeItem(r);
        list->insertItem(r + step, item);
        moved << item;
    }
    list->clearSelection();
    for (QListWidgetItem* item : moved)
        item->setSelected(true);
    if (current)
        list->setCurrentItem(current, QItemSelectionModel::NoUpdate);
    edited();
}

void TfrmSetupRetireDistPriority::sortUnselected() { lbxTaxNeutralUnSelected->sortItems(Qt::AscendingOrder); }

void TfrmSetupRetireDistPriority::edited()
{
    if (FLoading == 0)
        FDataChanged = true;
    updateStates();
}

void TfrmSetupRetireDistPriority::updateStates()
{
    const auto focusedNotAt = [](const QListWidget* list, bool first) {
        const int r = list->currentRow();
        return r >= 0 && (first ? r > 0 : r < list->count() - 1);
    };
    btnTaxNeutralMoveLeft->setEnabled(lbxTaxNeutralSelected->currentItem() != nullptr);
    btnTaxNeutralMoveRight->setEnabled(lbxTaxNeutralUnSelected->currentItem() != nullptr);
    btnTaxNeutralClearRight->setEnabled(lbxTaxNeutralSelected->count() > 0);
    btnTaxNeutralUp->setEnabled(focusedNotAt(lbxTaxNeutralSelected, true));
    btnTaxNeutralDown->setEnabled(focusedNotAt(lbxTaxNeutralSelected, false));
    bool payoutChosen = false;
    for (int r = 0; r < lbxTaxNeutralSelected->count(); ++r)
        payoutChosen = payoutChosen ||
                       valueOf(lbxTaxNeutralSelected->item(r)) == static_cast<int>(TRetireTaxNeutralDistPriority::rtndpPayoutMethod);
    lbxTaxNeutralPayoutMethods->setEnabled(payoutChosen);
    btnTaxNeutralPayoutMethodUp->setEnabled(payoutChosen && focusedNotAt(lbxTaxNeutralPayoutMethods, true));
    btnTaxNeutralPayoutMethodDown->setEnabled(payoutChosen && focusedNotAt(lbxTaxNeutralPayoutMethods, false));
}

bool TfrmSetupRetireDistPriority::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Up and Ctrl+Down move the chosen items like the arrow buttons.
    if (watched == lbxTaxNeutralSelected && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSelected(lbxTaxNeutralSelected, key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return TfrmSetupBase::eventFilter(watched, event);
}

} // namespace qarn::settings
