// Sizing grids and memos to their rows and lines, showing and hiding grid columns, filling a
// small in-memory table, keyboard accelerators for a bar's actions, and the buttons of editors.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QAction;
class QLineEdit;
class QPlainTextEdit;
class QStandardItemModel;
class QTableView;
class QTreeView;
class QWidget;

namespace qarn::core {

// The parts around a grid's rows that its height includes. The navigator and the footer (a
// summary row) are widgets placed under the grid; each counts when it is not hidden.
struct TGridHeightParts {
    bool NewItemRowShown = false;
    const QWidget* Navigator = nullptr;
    const QWidget* Footer = nullptr;
};

// The height that shows the grid's rows, counting at least minRows and at most maxRows of them:
// header + 2 + row height × rows (+ 1 row for the new-item row) + navigator + footer. The row
// height is that of the first row, 18 when there is none.
int GetGridHeightForRows(const QTableView* view, int minRows, int maxRows, const TGridHeightParts& parts = {});
// Header + 2 × frame + the heights of all rows shown when every expanded node is open to view.
int GetTreeListContentHeight(const QTreeView* tree);
// The height of the memo's lines plus extraLines more.
int GetMemoHeightForLines(const QPlainTextEdit* memo, int extraLines);

void SetGridItemsVisible(bool visible, QTableView* view, std::initializer_list<int> columns);

// Empties the table and adds one row per text: 0, the text's position and the text + suffix.
void FillMemDataRows(QStandardItemModel* table, const QStringList& texts, const QString& suffix);

// Bar item links: the actions of a bar or menu.
int IndexOfBarItemLink(const QList<QAction*>& links, const QAction* item);
// Gives each caption an accelerator letter of its own (see AssignAccelerators).
void AssignBarItemAccelerators(const QList<QAction*>& links);

// The program's picture of that name (":/images/" + name); a null icon when there is none.
QIcon LoadGlyphFromResource(const QString& resourceName);
// "BUTTON_DOWN_ARROW", or the style's down arrow when the program has no such picture.
void SetDownArrowGlyph(QAbstractButton* button);

enum class TEditButtonKind { bkDown, bkEllipsis, bkGlyph, bkText };
// A button at the editor's right edge with the picture; clicking it calls onClick.
QAction* AddGlyphEditButton(QLineEdit* editor, const QString& resourceName, const std::function<void()>& onClick);
// A button of the kind with the style's picture for it; onClick may be empty.
QAction* AddKindEditButton(QLineEdit* editor, TEditButtonKind kind, const std::function<void()>& onClick = {});

} // namespace qarn::core
