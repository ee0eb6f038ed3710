// The "Tool Options" editor: the adviser's tree of programs, documents, folders to open and
// folders grouping them, edited on a copy that replaces the stored tree only on OK.
#pragma once

#include "core/ui/base_form.h"
#include "settings/tools_setup.h"
#include "shell/ui/tool_item_properties.h"

#include <QHash>

#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qarn::shell {

class TfrmToolsEditor : public core::TQARNBaseForm {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 2100;
    explicit TfrmToolsEditor(QWidget* owner = nullptr, settings::TToolsSetup* aSetup = nullptr);

    // Fills the editor with a copy of the stored tree.
    void LoadTools();
    // The edited copy (the stored tree changes only on OK).
    const settings::TToolFolder& Tools() const { return FTools; }
    QTreeWidget* Tree() const { return tvTools; }
    settings::TToolItem* ItemOf(const QTreeWidgetItem* aNode) const { return FItems.value(aNode, nullptr); }
    QTreeWidgetItem* NodeOf(const settings::TToolItem* aItem) const;

    // Asks for an item's values in its property dialog; the tests answer in its place.
    using TEditItem = std::function<bool(settings::TToolsItemType aKind, TToolItemValues& ioValues)>;
    void SetEditItemDialog(TEditItem aEdit) { FEditItem = std::move(aEdit); }

    void AddProgram();
    void AddToolFolder();
    void AddSysDir();
    void EditFocused();
    void DeleteFocused();
    void MoveFocusedUp() { moveFocused(-1); }
    void MoveFocusedDown() { moveFocused(1); }
    void RemoveUnused();
    void AcceptTools();

    QPushButton* Button(const QString& aName) const;
    // Puts the working tree in the order and nesting the tree view shows (after a drag).
    void SyncFromTree();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    settings::TToolFolder& targetFolderOfFocused(bool aFolderItself) const;
    void setDropFlags(QTreeWidgetItem* aNode);
    void fill(QTreeWidgetItem* aParentNode, const settings::TToolFolder& aFolder);
    QTreeWidgetItem* addNode(QTreeWidgetItem* aParentNode, settings::TToolItem* aItem);
    void showNode(QTreeWidgetItem* aNode);
    void moveFocused(int aStep);
    void updateButtons();
    bool edit(settings::TToolsItemType aKind, TToolItemValues& ioValues);

    settings::TToolsSetup* FSetup = nullptr;
    settings::TToolFolder FTools;
    QTreeWidget* tvTools = nullptr;
    QHash<const QTreeWidgetItem*, settings::TToolItem*> FItems;
    QHash<QString, QPushButton*> FButtons;
    TEditItem FEditItem;
};

// Shows the editor on the agent's tools over the dimmed main window; true after OK.
bool ShowToolsEditor(QWidget* owner);

} // namespace qarn::shell
