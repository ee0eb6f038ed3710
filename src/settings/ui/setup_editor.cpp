#include "settings/ui/setup_editor.h"

#include "core/errors.h"
#include "core/reporter.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/dialog_tab_order.h"
#include "core/ui/modal_background.h"
#include "core/ui/wait_cursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qarn::settings {
namespace {

const QString kCaption = QStringLiteral("Larkspur Income Navigator Configuration Editor");

} // namespace

TfrmSetup::TfrmSetup(QWidget* owner, std::vector<TSetupFormClass> classes)
    : core::TQARNBaseForm(owner, Qt::Window | Qt::Tool), FModel(std::move(classes))
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(kCaption);
    resize(kOpeningSize);

    FTree = new QTreeWidget(this);
    FTree->setObjectName(QStringLiteral("tlSetup"));
    FTree->setColumnCount(1);
    FTree->setHeaderLabels({QStringLiteral("Navigator")});
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setSortingEnabled(false);
    FTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FTree->setFixedWidth(kTreeWidth);

    FHeader = new QLabel(this);
    FHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont bold = FHeader->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    FHeader->setFont(bold);

    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("pnlSetup"));
    FModel.SetPageOwner(FPages);

    FOK = new QPushButton(core::ProgramIcon(QStringLiteral("CHECK_24"), QStyle::SP_DialogOkButton, this), QStringLiteral("&OK"), this);
    FOK->setObjectName(QStringLiteral("btnOK"));
    FOK->setDefault(true); // Enter in a page's field is OK
    FCancel = new QPushButton(core::ProgramIcon(QStringLiteral("CANCEL_24"), QStyle::SP_DialogCancelButton, this),
                              QStringLiteral("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* right = new QVBoxLayout;
    right->addWidget(FHeader);
    right->addWidget(FPages, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(FTree);
    body->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    FFocusTimer = new QTimer(this);
    FFocusTimer->setSingleShot(true);
    FFocusTimer->setInterval(kFocusDelayMs);
    connect(FFocusTimer, &QTimer::timeout, this, [this] { settleFocus(); });
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (FSyncing || !FCreated)
            return;
        if (FFocusTimer->interval() <= 0)
            settleFocus();
        else
            FFocusTimer->start();
    });
    connect(FOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { SetModalResult(core::mrCancel); });
    FCreated = true;
}

TfrmSetup::~TfrmSetup() = default;

void TfrmSetup::SetFocusDelay(int ms) { FFocusTimer->setInterval(std::max(0, ms)); }

QString TfrmSetup::HeaderText() const { return FHeader->text(); }

QWidget* TfrmSetup::PageArea() const
{
    auto* scroll = qobject_cast<QScrollArea*>(FPages->currentWidget());
    return scroll ? scroll->widget() : nullptr;
}

void TfrmSetup::buildTree()
{
    FSyncing = true;
    FTree->setUpdatesEnabled(false);
    FTree->clear();
    FNodes.clear();
    FItems.clear();
    FModel.LoadSetupForms();
    for (TSetupNode* node : FModel.Entries()) {
        QTreeWidgetItem* parentItem = FItems.value(node->Parent, nullptr);
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(FTree);
        item->setText(0, node->Description);
        FNodes.insert(item, node);
        FItems.insert(node, item);
    }
    FTree->collapseAll();
    fitTreeWidth();
    FTree->setUpdatesEnabled(true);
    FSyncing = false;
}

void TfrmSetup::fitTreeWidth()
{
    // At least the usual width, and wide enough that no page's name is cut short.
    int widest = 0;
    for (auto it = FItems.cbegin(); it != FItems.cend(); ++it) {
        int depth = 1;
        for (const TSetupNode* p = it.key()->Parent; p && p->Parent; p = p->Parent)
            ++depth;
        widest = std::max(widest, depth * FTree->indentation() + FTree->fontMetrics().horizontalAdvance(it.key()->Description));
    }
    const int chrome = 2 * FTree->frameWidth() + FTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * FTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    FTree->setFixedWidth(std::max(kTreeWidth, widest + chrome));
}

void TfrmSetup::DoShow()
{
    core::TQARNBaseForm::DoShow();
    if (FBuilt)
        return;
    FBuilt = true;
    buildTree();
    core::RunReportingErrors(kCaption, [this] { FModel.Show(); });
    syncTree();
    fitOpeningSize();
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(main->frameGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmSetup::fitOpeningSize()
{
    // Opened large enough for the page it opens on, within the screen, and kept so: pages
    // larger still scroll rather than stretch the editor.
    // A list widened for a long page name takes its room beside the pages, not from them.
    QSize wanted = size() + QSize(FTree->maximumWidth() - kTreeWidth, 0);
    if (TfrmSetupBase* page = FModel.ActivePage())
        wanted += (page->minimumSizeHint().expandedTo(page->minimumSize()) - FPages->size()).expandedTo(QSize(0, 0));
    if (const QScreen* shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() - (frameGeometry().size() - size()));
    if (wanted != size())
        resize(wanted);
}

void TfrmSetup::settleFocus()
{
    FFocusTimer->stop();
    core::RunReportingErrors(kCaption, [this] { FModel.FocusChanged(FNodes.value(FTree->currentItem(), nullptr)); });
    syncTree();
}

void TfrmSetup::syncTree()
{
    FSyncing = true;
    for (auto it = FItems.cbegin(); it != FItems.cend(); ++it)
        if (it.key()->Expanded && !it.value()->isExpanded())
            it.value()->setExpanded(true);
    if (QTreeWidgetItem* item = FItems.value(FModel.Focused(), nullptr); item && FTree->currentItem() != item)
        FTree->setCurrentItem(item);
    if (TfrmSetupBase* page = FModel.ActivePage()) {
        FPages->setCurrentWidget(pageScroller(page));
        FHeader->setText(FModel.Header());
    }
    FSyncing = false;
}

QScrollArea* TfrmSetup::pageScroller(TfrmSetupBase* page)
{
    if (auto* scroll = qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
        scroll && FPages->indexOf(scroll) >= 0)
        return scroll;
    // Each page scrolls inside the editor: a stacked page's size would otherwise become the
    // editor's minimum, so the window grew with the largest page visited.
    auto* scroll = new QScrollArea(FPages);
    scroll->setObjectName(page->objectName() + QStringLiteral("Scroller"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    // The model frees its pages; the scroller goes with its page.
    connect(page, &QObject::destroyed, scroll, &QObject::deleteLater);
    FPages->addWidget(scroll);
    // A page is made after the editor was shown: its memos hand Tab on as the editor's own fields do.
    core::LetTabPassThrough(page);
    // Tab goes from the list through the page's fields to OK and Cancel: a page made later would
    // come after the buttons, and its scroller is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    QWidget* last = previousInFocusChain();
    while (last != this && last->focusPolicy() == Qt::NoFocus) // Qt orders only widgets that take the focus
        last = last->previousInFocusChain();
    if (last != this && last != FCancel) {
        setTabOrder(last, FOK);
        setTabOrder(FOK, FCancel);
    }
    return scroll;
}

void TfrmSetup::btnOKClick()
{
    // The editor stays open so that nothing typed is lost.
    const bool saved = core::RunReportingErrors(kCaption, [this] {
        core::TWaitCursor wait;
        FModel.SaveAll();
    });
    if (saved)
        SetModalResult(core::mrOk);
}

int ShowSetupEditor(QWidget* owner, QString& ioActiveSetup, core::TSetupChangedDataSet& changed, bool& employerChanged,
                    const QString& details, const QString& screenInfo)
{
    TfrmSetup editor(owner);
    editor.SetInitialSetup(ioActiveSetup);
    editor.SetSetupDetails(details);
    editor.SetSetupScreenInfo(screenInfo);
    const int result = core::ShowModalWithBackground(&editor);
    if (result == core::mrOk) {
        changed = editor.SetupChangedDataSet();
        employerChanged = editor.EmployerChanged();
        ioActiveSetup = editor.ActiveSetup();
    }
    return result;
}

} // namespace qarn::settings
