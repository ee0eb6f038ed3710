#include "shell/ui/tools_editor.h"

#include "core/reporter.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/help_context.h"
#include "core/ui/modal_background.h"
#include "core/ui/modal_result.h"
#include "settings/config_registry.h"
#include "shell/tool_launcher.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace qarn::shell {

using settings::TToolFolder;
using settings::TToolItem;
using settings::TToolProgram;
using settings::TToolsItemType;
using settings::TToolSysDir;

namespace {

// Tools are dragged onto folders or empty space; the editor then follows the new arrangement.
class TToolsTree : public QTreeWidget {
public:
    std::function<void()> OnDropped;

protected:
    void dropEvent(QDropEvent* event) override
    {
        QTreeWidget::dropEvent(event);
        if (OnDropped)
            OnDropped();
    }
};

settings::TToolsSetup* agentTools()
{
    return settings::Config() ? settings::Config()->GetAs<settings::TToolsSetup>(QStringLiteral("Tools")) : nullptr;
}

QIcon iconOf(const QWidget* w, const TToolItem& item, bool expanded)
{
    switch (item.ItemType()) {
    case TToolsItemType::titToolsDir: return w->style()->standardIcon(expanded ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    case TToolsItemType::titSysDir: return w->style()->standardIcon(QStyle::SP_DirLinkIcon);
    case TToolsItemType::titProgram:
        return w->style()->standardIcon(
            QFileInfo(static_cast<const TToolProgram&>(item).ProgramName).isFile() ? QStyle::SP_FileIcon : QStyle::SP_MessageBoxWarning);
    }
    return {};
}

} // namespace

TfrmToolsEditor::TfrmToolsEditor(QWidget* owner, settings::TToolsSetup* aSetup)
    : core::TQARNBaseForm(owner, Qt::Dialog), FSetup(aSetup ? aSetup : agentTools()), FTools(nullptr, QString())
{
    setObjectName(QStringLiteral("frmToolsEditor"));
    setWindowTitle(QStringLiteral("Tool Options"));
    setWindowModality(Qt::ApplicationModal);
    core::SetHelpContext(this, kHelpContext);
    resize(620, 440);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* tree = new TToolsTree;
    tree->OnDropped = [this] { SyncFromTree(); };
    tvTools = tree;
    tvTools->setDragDropMode(QAbstractItemView::InternalMove);
    tvTools->setDefaultDropAction(Qt::MoveAction);
    tvTools->setObjectName(QStringLiteral("tvTools"));
    tvTools->setHeaderLabels({QStringLiteral("Tools")});
    tvTools->header()->setStretchLastSection(true);
    body->addWidget(tvTools, 1);

    auto* side = new QVBoxLayout;
    body->addLayout(side);
    auto addGroup = [this, side](const QString& title, std::initializer_list<std::pair<const char*, QString>> buttons) {
        auto* group = new QGroupBox(title);
        auto* gl = new QVBoxLayout(group);
        for (const auto& [name, caption] : buttons) {
            auto* b = new QPushButton(caption);
            b->setObjectName(QString::fromLatin1(name));
            gl->addWidget(b);
            FButtons.insert(QString::fromLatin1(name), b);
        }
        side->addWidget(group);
    };
    addGroup(QStringLiteral("Tool Folders"), {{"btnAddFolder", QStringLiteral("Add &Folder...")},
                                              {"btnDeleteFolder", QStringLiteral("De&lete Folder")},
                                              {"btnEditFolder", QStringLiteral("Edit F&older")}});
    addGroup(QStringLiteral("Programs"), {{"btnAddProgram", QStringLiteral("&Add Program...")},
                                          {"btnDeleteProgram", QStringLiteral("&Delete Program")},
                                          {"btnEditProgram", QStringLiteral("&Edit Program...")}});
    addGroup(QStringLiteral("System Folders"), {{"btnAddSysDir", QStringLiteral("Add &Folder...")},
                                                {"btnDeleteSysDir", QStringLiteral("De&lete Folder")},
                                                {"btnEditSysDir", QStringLiteral("Edit F&older")}});
    for (const auto& [name, caption] :
         {std::pair{"btnMoveUp", QStringLiteral("Move Up")}, std::pair{"btnMoveDown", QStringLiteral("Move Down")},
          std::pair{"btnRemoveUnused", QStringLiteral("Remove Unused Tools")}}) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        side->addWidget(b);
        FButtons.insert(QString::fromLatin1(name), b);
    }
    side->addStretch(1);
    const core::TDialogButtonRow row = core::AddDialogButtonRow(this, layout);
    FButtons.insert(QStringLiteral("btnOK"), row.accept);
    FButtons.insert(QStringLiteral("btnCancel"), row.cancel);

    connect(Button("btnAddFolder"), &QPushButton::clicked, this, &TfrmToolsEditor::AddToolFolder);
    connect(Button("btnAddProgram"), &QPushButton::clicked, this, &TfrmToolsEditor::AddProgram);
    connect(Button("btnAddSysDir"), &QPushButton::clicked, this, &TfrmToolsEditor::AddSysDir);
    for (const char* name : {"btnEditFolder", "btnEditProgram", "btnEditSysDir"})
        connect(Button(QString::fromLatin1(name)), &QPushButton::clicked, this, &TfrmToolsEditor::EditFocused);
    for (const char* name : {"btnDeleteFolder", "btnDeleteProgram", "btnDeleteSysDir"})
        connect(Button(QString::fromLatin1(name)), &QPushButton::clicked, this, &TfrmToolsEditor::DeleteFocused);
    connect(Button("btnMoveUp"), &QPushButton::clicked, this, &TfrmToolsEditor::MoveFocusedUp);
    connect(Button("btnMoveDown"), &QPushButton::clicked, this, &TfrmToolsEditor::MoveFocusedDown);
    connect(Button("btnRemoveUnused"), &QPushButton::clicked, this, &TfrmToolsEditor::RemoveUnused);
    connect(row.accept, &QPushButton::clicked, this, &TfrmToolsEditor::AcceptTools);
    connect(row.cancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    connect(tvTools, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
    connect(tvTools, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { showNode(node); });
    connect(tvTools, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) { showNode(node); });
    // A double click edits the item (so does F2); Enter is the dialog's OK, as in every dialog.
    connect(tvTools, &QTreeWidget::itemDoubleClicked, this, [this] { EditFocused(); });
    updateButtons();
}

QPushButton* TfrmToolsEditor::Button(const QString& aName) const { return FButtons.value(aName, nullptr); }

void TfrmToolsEditor::LoadTools()
{
    FItems.clear();
    tvTools->clear();
    if (FSetup)
        FTools.Assign(FSetup->Tools());
    fill(nullptr, FTools);
    if (tvTools->topLevelItemCount() > 0)
        tvTools->setCurrentItem(tvTools->topLevelItem(0));
    updateButtons();
}

void TfrmToolsEditor::fill(QTreeWidgetItem* aParentNode, const TToolFolder& aFolder)
{
    for (int i = 0; i < aFolder.Count(); ++i) {
        QTreeWidgetItem* node = addNode(aParentNode, aFolder.Items(i));
        if (aFolder.Items(i)->ItemType() == TToolsItemType::titToolsDir)
            fill(node, static_cast<const TToolFolder&>(*aFolder.Items(i)));
    }
}

QTreeWidgetItem* TfrmToolsEditor::addNode(QTreeWidgetItem* aParentNode, TToolItem* aItem)
{
    auto* node = aParentNode ? new QTreeWidgetItem(aParentNode) : new QTreeWidgetItem(tvTools);
    FItems.insert(node, aItem);
    setDropFlags(node);
    showNode(node);
    return node;
}

void TfrmToolsEditor::showNode(QTreeWidgetItem* aNode)
{
    if (TToolItem* item = ItemOf(aNode)) {
        aNode->setText(0, item->Title());
        aNode->setIcon(0, iconOf(this, *item, aNode->isExpanded()));
        if (item->ItemType() == TToolsItemType::titProgram)
            aNode->setToolTip(0, static_cast<TToolProgram*>(item)->ProgramName);
        else if (item->ItemType() == TToolsItemType::titSysDir)
            aNode->setToolTip(0, static_cast<TToolSysDir*>(item)->SysDir);
    }
}

void TfrmToolsEditor::setDropFlags(QTreeWidgetItem* aNode)
{
    // Only a folder takes other items; a program or system folder cannot hold any.
    const TToolItem* item = ItemOf(aNode);
    const bool folder = item && item->ItemType() == TToolsItemType::titToolsDir;
    aNode->setFlags(folder ? aNode->flags() | Qt::ItemIsDropEnabled : aNode->flags() & ~Qt::ItemIsDropEnabled);
}

void TfrmToolsEditor::SyncFromTree()
{
    std::map<const TToolItem*, std::unique_ptr<TToolItem>> pool;
    const std::function<void(TToolFolder&)> takeAll = [&](TToolFolder& folder) {
        while (folder.Count() > 0) {
            TToolItem* item = folder.Items(0);
            if (item->ItemType() == TToolsItemType::titToolsDir)
                takeAll(static_cast<TToolFolder&>(*item));
            pool[item] = folder.ExtractItem(item);
        }
    };
    takeAll(FTools);
    const std::function<void(QTreeWidgetItem*, TToolFolder&)> putBack = [&](QTreeWidgetItem* parent, TToolFolder& folder) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QTreeWidgetItem* node = parent->child(i);
            TToolItem* item = ItemOf(node);
            auto it = item ? pool.find(item) : pool.end();
            if (it == pool.end() || !it->second)
                continue;
            folder.AddItem(std::move(it->second));
            if (item->ItemType() == TToolsItemType::titToolsDir)
                putBack(node, static_cast<TToolFolder&>(*item));
        }
    };
    putBack(tvTools->invisibleRootItem(), FTools);
    updateButtons();
}

QTreeWidgetItem* TfrmToolsEditor::NodeOf(const TToolItem* aItem) const
{
    for (auto it = FItems.cbegin(); it != FItems.cend(); ++it)
        if (it.value() == aItem)
            return const_cast<QTreeWidgetItem*>(it.key());
    return nullptr;
}

TToolFolder& TfrmToolsEditor::targetFolderOfFocused(bool aFolderItself) const
{
    TToolItem* item = ItemOf(tvTools->currentItem());
    if (!item)
        return const_cast<TToolFolder&>(FTools);
    if (aFolderItself && item->ItemType() == TToolsItemType::titToolsDir)
        return static_cast<TToolFolder&>(*item);
    return item->Parent() ? *item->Parent() : const_cast<TToolFolder&>(FTools);
}

bool TfrmToolsEditor::edit(TToolsItemType aKind, TToolItemValues& ioValues)
{
    if (FEditItem)
        return FEditItem(aKind, ioValues);
    TfrmToolItemProperties dialog(aKind, this);
    dialog.SetValues(ioValues);
    if (core::ShowModalWithBackground(&dialog) != QDialog::Accepted)
        return false;
    ioValues = dialog.Values();
    return true;
}

void TfrmToolsEditor::AddProgram()
{
    TToolItemValues v;
    if (!edit(TToolsItemType::titProgram, v))
        return;
    TToolFolder& folder = targetFolderOfFocused(true);
    TToolItem* item = folder.AddProgram(v.Title, v.ProgramName, v.WorkingDir);
    QTreeWidgetItem* node = addNode(NodeOf(&folder), item);
    tvTools->setCurrentItem(node);
    updateButtons();
}

void TfrmToolsEditor::AddToolFolder()
{
    TToolItemValues v;
    if (!edit(TToolsItemType::titToolsDir, v))
        return;
    TToolFolder& folder = targetFolderOfFocused(false);
    QTreeWidgetItem* node = addNode(NodeOf(&folder), folder.AddFolder(v.Title));
    tvTools->setCurrentItem(node);
    updateButtons();
}

void TfrmToolsEditor::AddSysDir()
{
    TToolItemValues v;
    if (!edit(TToolsItemType::titSysDir, v))
        return;
    TToolFolder& folder = targetFolderOfFocused(false);
    QTreeWidgetItem* node = addNode(NodeOf(&folder), folder.AddSysDir(v.Title, v.SysDir));
    tvTools->setCurrentItem(node);
    updateButtons();
}

void TfrmToolsEditor::EditFocused()
{
    QTreeWidgetItem* node = tvTools->currentItem();
    TToolItem* item = ItemOf(node);
    if (!item)
        return;
    TToolItemValues v{item->Title(), {}, {}, {}};
    if (auto* program = dynamic_cast<TToolProgram*>(item)) {
        v.ProgramName = program->ProgramName;
        v.WorkingDir = program->WorkingDir;
    } else if (auto* dir = dynamic_cast<TToolSysDir*>(item)) {
        v.SysDir = dir->SysDir;
    }
    if (!edit(item->ItemType(), v))
        return;
    item->SetTitle(v.Title);
    if (auto* program = dynamic_cast<TToolProgram*>(item)) {
        program->ProgramName = v.ProgramName;
        program->WorkingDir = v.WorkingDir;
    } else if (auto* dir = dynamic_cast<TToolSysDir*>(item)) {
        dir->SysDir = v.SysDir;
    }
    showNode(node);
    updateButtons();
}

void TfrmToolsEditor::DeleteFocused()
{
    QTreeWidgetItem* node = tvTools->currentItem();
    TToolItem* item = ItemOf(node);
    if (!item || !item->Parent())
        return;
    if (item->ItemType() == TToolsItemType::titToolsDir && node->childCount() > 0 &&
        !core::confirm(core::MessageKind::Warning, QStringLiteral("Clear Folder and Sub-Items"),
                       QStringLiteral("This will clear the selected folder and all items underneath it. Do you wish to continue?"), false))
        return;
    const std::function<void(QTreeWidgetItem*)> forget = [&](QTreeWidgetItem* n) {
        FItems.remove(n);
        for (int i = 0; i < n->childCount(); ++i)
            forget(n->child(i));
    };
    forget(node);
    item->Parent()->RemoveItem(item);
    delete node;
    updateButtons();
}

void TfrmToolsEditor::moveFocused(int aStep)
{
    QTreeWidgetItem* node = tvTools->currentItem();
    TToolItem* item = ItemOf(node);
    if (!item || !item->Parent())
        return;
    QTreeWidgetItem* parentNode = node->parent();
    const int at = parentNode ? parentNode->indexOfChild(node) : tvTools->indexOfTopLevelItem(node);
    const int count = parentNode ? parentNode->childCount() : tvTools->topLevelItemCount();
    const int to = at + aStep;
    if (to < 0 || to >= count)
        return;
    if (aStep < 0)
        item->Parent()->MoveUp(item);
    else
        item->Parent()->MoveDown(item);
    const bool expanded = node->isExpanded();
    if (parentNode) {
        parentNode->takeChild(at);
        parentNode->insertChild(to, node);
    } else {
        tvTools->takeTopLevelItem(at);
        tvTools->insertTopLevelItem(to, node);
    }
    node->setExpanded(expanded);
    tvTools->setCurrentItem(node);
    updateButtons();
}

void TfrmToolsEditor::RemoveUnused()
{
    const int unused = CountUnusedTools(FTools);
    if (unused == 0)
        return;
    const QString text = unused < 2 ? QStringLiteral("This will delete the unused tool. Continue?")
                                    : QStringLiteral("This will delete all %1 unused tools. Continue?").arg(unused);
    if (!core::confirm(QStringLiteral("Delete All Unused Tools"), text, false))
        return;
    RemoveUnusedTools(FTools);
    FItems.clear();
    tvTools->clear();
    fill(nullptr, FTools);
    updateButtons();
}

void TfrmToolsEditor::AcceptTools()
{
    if (FSetup)
        FSetup->Tools().Assign(FTools);
    SetModalResult(core::mrOk);
}

void TfrmToolsEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier && tvTools->currentItem()) {
        EditFocused();
        return;
    }
    core::TQARNBaseForm::keyPressEvent(event);
}

void TfrmToolsEditor::updateButtons()
{
    QTreeWidgetItem* node = tvTools->currentItem();
    const TToolItem* item = ItemOf(node);
    const auto is = [item](TToolsItemType kind) { return item && item->ItemType() == kind; };
    for (const char* name : {"btnDeleteFolder", "btnEditFolder"})
        Button(QString::fromLatin1(name))->setEnabled(is(TToolsItemType::titToolsDir));
    for (const char* name : {"btnDeleteProgram", "btnEditProgram"})
        Button(QString::fromLatin1(name))->setEnabled(is(TToolsItemType::titProgram));
    for (const char* name : {"btnDeleteSysDir", "btnEditSysDir"})
        Button(QString::fromLatin1(name))->setEnabled(is(TToolsItemType::titSysDir));
    const QTreeWidgetItem* parentNode = node ? node->parent() : nullptr;
    const int at = !node ? -1 : parentNode ? parentNode->indexOfChild(node) : tvTools->indexOfTopLevelItem(node);
    const int count = parentNode ? parentNode->childCount() : tvTools->topLevelItemCount();
    Button(QStringLiteral("btnMoveUp"))->setEnabled(node && at > 0);
    Button(QStringLiteral("btnMoveDown"))->setEnabled(node && at >= 0 && at < count - 1);
    Button(QStringLiteral("btnRemoveUnused"))->setEnabled(CountUnusedTools(FTools) > 0);
}

bool ShowToolsEditor(QWidget* owner)
{
    TfrmToolsEditor editor(owner);
    editor.LoadTools();
    return core::ShowModalWithBackground(&editor) == core::mrOk;
}

} // namespace qarn::shell
