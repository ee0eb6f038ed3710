#include "core/ui/grid_editor_routines.h"

#include "core/menu_accelerators.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTextBlock>
#include <QTreeView>

#include <algorithm>

namespace qarn::core {

namespace {

constexpr int kDefaultRowHeight = 18;

// A widget laid out on screen has its height; one not yet shown will get its size hint.
int shownHeight(const QWidget* widget)
{
    if (!widget || widget->isHidden())
        return 0;
    if (widget->isVisible() || !widget->sizeHint().isValid())
        return widget->height();
    return widget->sizeHint().height();
}

// The letter key of the action's first short-cut, or a null character.
QChar shortCutLetter(const QAction* action)
{
    const QKeySequence shortcut = action->shortcut();
    if (shortcut.isEmpty())
        return QChar();
    const Qt::Key key = shortcut[0].key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(QLatin1Char(static_cast<char>('A' + (key - Qt::Key_A))));
    return QChar();
}

} // namespace

int GetGridHeightForRows(const QTableView* view, int minRows, int maxRows, const TGridHeightParts& parts)
{
    const QAbstractItemModel* model = view->model();
    const int records = model ? model->rowCount() : 0;
    int rows = std::min(std::max(records, minRows), maxRows);
    if (parts.NewItemRowShown)
        ++rows;
    const QHeaderView* header = view->horizontalHeader();
    const int headerHeight = shownHeight(header);
    const int rowHeight = records > 0 ? view->rowHeight(0) : kDefaultRowHeight;
    return headerHeight + 2 + rowHeight * rows + shownHeight(parts.Navigator) + shownHeight(parts.Footer);
}

int GetTreeListContentHeight(const QTreeView* tree)
{
    const QAbstractItemModel* model = tree->model();
    int height = shownHeight(tree->header()) + 2 * tree->frameWidth();
    if (!model)
        return height;
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.font = tree->font();
    option.decorationSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(16, 16);
    // A node's row is as high as its highest cell; children count while their parent is expanded.
    std::function<void(const QModelIndex&)> addRows = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex first = model->index(row, 0, parent);
            if (tree->isRowHidden(row, parent))
                continue;
            int rowHeight = 0;
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex cell = model->index(row, column, parent);
                rowHeight = std::max(rowHeight, tree->itemDelegateForIndex(cell)->sizeHint(option, cell).height());
            }
            height += rowHeight;
            if (tree->isExpanded(first))
                addRows(first);
        }
    };
    addRows(QModelIndex());
    return height;
}

int GetMemoHeightForLines(const QPlainTextEdit* memo, int extraLines)
{
    // An empty memo holds no lines, though its document has one empty block.
    const int lines = memo->document()->isEmpty() ? 0 : memo->document()->blockCount();
    return memo->fontMetrics().height() * (lines + extraLines) + 6;
}

void SetGridItemsVisible(bool visible, QTableView* view, std::initializer_list<int> columns)
{
    for (int column : columns)
        view->setColumnHidden(column, !visible);
}

void FillMemDataRows(QStandardItemModel* table, const QStringList& texts, const QString& suffix)
{
    table->removeRows(0, table->rowCount());
    if (table->columnCount() < 3)
        table->setColumnCount(3);
    for (int i = 0; i < texts.size(); ++i) {
        QList<QStandardItem*> row;
        row << new QStandardItem << new QStandardItem << new QStandardItem(texts.at(i) + suffix);
        row[0]->setData(0, Qt::DisplayRole);
        row[1]->setData(i, Qt::DisplayRole);
        table->appendRow(row);
    }
}

int IndexOfBarItemLink(const QList<QAction*>& links, const QAction* item)
{
    for (int i = 0; i < links.size(); ++i)
        if (links.at(i) == item)
            return i;
    return -1;
}

void AssignBarItemAccelerators(const QList<QAction*>& links)
{
    std::vector<TAcceleratorItem> items;
    for (const QAction* action : links)
        items.push_back({action->text(), shortCutLetter(action)});
    AssignAccelerators(items);
    for (int i = 0; i < links.size(); ++i)
        if (links.at(i)->text() != items[static_cast<std::size_t>(i)].Caption)
            links.at(i)->setText(items[static_cast<std::size_t>(i)].Caption);
}

QIcon LoadGlyphFromResource(const QString& resourceName)
{
    const QPixmap pixmap(QStringLiteral(":/images/") + resourceName);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

void SetDownArrowGlyph(QAbstractButton* button)
{
    QIcon icon = LoadGlyphFromResource(QStringLiteral("BUTTON_DOWN_ARROW"));
    if (icon.isNull())
        icon = button->style()->standardIcon(QStyle::SP_ArrowDown);
    button->setIcon(icon);
}

QAction* AddGlyphEditButton(QLineEdit* editor, const QString& resourceName, const std::function<void()>& onClick)
{
    QAction* button = editor->addAction(LoadGlyphFromResource(resourceName), QLineEdit::TrailingPosition);
    if (onClick)
        QObject::connect(button, &QAction::triggered, editor, [onClick] { onClick(); });
    return button;
}

QAction* AddKindEditButton(QLineEdit* editor, TEditButtonKind kind, const std::function<void()>& onClick)
{
    QStyle* style = editor->style();
    QIcon icon;
    switch (kind) {
    case TEditButtonKind::bkDown: icon = style->standardIcon(QStyle::SP_ArrowDown); break;
    case TEditButtonKind::bkEllipsis: icon = style->standardIcon(QStyle::SP_FileDialogContentsView); break;
    case TEditButtonKind::bkGlyph:
    case TEditButtonKind::bkText: break;
    }
    QAction* button = editor->addAction(icon, QLineEdit::TrailingPosition);
    if (kind == TEditButtonKind::bkEllipsis || kind == TEditButtonKind::bkText)
        button->setText(QStringLiteral("..."));
    if (onClick)
        QObject::connect(button, &QAction::triggered, editor, [onClick] { onClick(); });
    return button;
}

} // namespace qarn::core
