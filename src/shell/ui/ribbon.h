// The main window's ribbon: a File button, tabs of tool-button groups and a quick-access
// toolbar whose buttons are stored by action name.
#pragma once

#include "shell/quick_access_toolbar.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMouseEvent;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace qarn::shell {

class TRibbonGroup : public QWidget {
    Q_OBJECT
public:
    TRibbonGroup(const QString& caption, QWidget* parent);
    QToolButton* AddLargeButton(QAction* action);
    QToolButton* AddSmallButton(QAction* action);
    // Small buttons added from now on stack in columns of this many (a group of many small
    // commands then fits the ribbon); 1, the default, keeps them in one row.
    void SetSmallButtonRows(int rows);
    // An editor or chooser of its own (a gallery, a field) with its label.
    QWidget* AddWidget(QWidget* widget, const QString& label = QString());
    // Removes and frees every button.
    void Clear();
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    QToolButton* Button(int i) const { return buttons_.at(i); }
    const std::vector<QToolButton*>& Buttons() const { return buttons_; }
    // A small button beside the caption (such as "Configure Order of Programs").
    void SetCaptionAction(QAction* action);
    QString Caption() const;
    // Compact, small buttons that stand in one row stack three to a column, so that the group
    // takes less width (the ribbon does so where the window is too narrow for its tab).
    void SetCompact(bool compact);
    bool Compact() const { return compact_; }
    // Whether compacting would change the group (it has small buttons in a row).
    bool CanCompact() const;

signals:
    // A right click on one of the group's buttons.
    void buttonContextMenu(QAction* action, const QPoint& globalPos);
    // Buttons or widgets were added or removed.
    void contentChanged();

private:
    enum class TEntryKind { Large, Small, Other };
    struct TEntry {
        QWidget* widget;
        TEntryKind kind;
        int rows; // small buttons: the rows of their column as added
    };
    void add(QWidget* widget, TEntryKind kind);
    // Lays the entries out anew in the row (and the columns of stacked small buttons).
    void relayout();

    QHBoxLayout* row_;
    QLabel* caption_;
    QHBoxLayout* captionRow_;
    int smallRows_ = 1;
    bool compact_ = false;
    std::vector<TEntry> entries_;
    std::vector<QToolButton*> buttons_;
};

class TRibbon : public QWidget {
    Q_OBJECT
public:
    explicit TRibbon(QWidget* parent = nullptr);

    int AddTab(const QString& caption);
    TRibbonGroup* AddGroup(int tab, const QString& caption);
    void SetTabVisible(int tab, bool visible);
    bool TabVisible(int tab) const;
    int TabCount() const;
    int ActiveTab() const;
    void SetActiveTab(int tab);
    QString TabCaption(int tab) const;

    // The quick-access toolbar: the commands linked there, in order, each shown or hidden.
    void SetQuickAccessActions(const std::vector<QAction*>& actions);
    void SetQuickAccessItems(const std::vector<std::pair<QAction*, bool>>& items);
    // The commands still linked (a command that was freed drops out).
    std::vector<QAction*> QuickAccessActions() const;
    // Every link by position, empty where the command was freed; names are object names.
    std::vector<std::optional<TQATItem>> QuickAccessLinks() const;
    bool IsOnQuickAccess(const QAction* action) const;
    void AddToQuickAccess(QAction* action);
    void RemoveFromQuickAccess(QAction* action);
    void SetQuickAccessVisible(bool visible);
    bool QuickAccessVisible() const;
    // The right-click menu of a command: add it to the toolbar or remove it from there. Only
    // named commands can be kept on the toolbar; others get no menu (nullptr).
    QMenu* CreateQuickAccessMenu(QAction* action, QWidget* parent);
    QToolBar* QuickAccessBar() const { return quickBar_; }
    QToolButton* HelpButton() const { return help_; }
    // The groups under the tabs (hidden: only the tab captions show).
    void SetTabGroupsVisible(bool visible);
    bool TabGroupsVisible() const;

signals:
    void fileClicked();
    void activeTabChanged(int tab);
    void helpClicked();
    // The adviser added or removed a command on the quick-access toolbar.
    void quickAccessChanged();
    // A left click with Ctrl and Shift held on the ribbon.
    void debugToggleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct QuickLink {
        QPointer<QAction> action;
        bool visible = true;
    };
    void rebuildQuickBar();
    void popupQuickAccessMenu(QAction* action, const QPoint& globalPos);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The shown tab's groups stand in one row where the width allows; where it does not, groups
    // with small buttons in a row are compacted, the widest saving first, until the tab fits.
    void fitGroups();
    void fitGroupsLater();
    bool fitQueued_ = false;

    QToolButton* file_;
    QTabBar* tabs_;
    QStackedWidget* pages_;
    QToolBar* quickBar_;
    QToolButton* help_;
    std::vector<QuickLink> quick_;
};

} // namespace qarn::shell
