// Grid heights by row count between the bounds, memo heights, column visibility, the in-memory
// rows, and accelerators given to real actions.
#include "core/ui/grid_editor_routines.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(GridEditorRoutines, GridHeightCountsRowsBetweenTheBounds)
{
    QStandardItemModel model(0, 2);
    QTableView view;
    view.setModel(&model);
    const int header = view.horizontalHeader()->sizeHint().height();
    // No rows: the minimum count at the default row height.
    EXPECT_EQ(GetGridHeightForRows(&view, 3, 10), header + 2 + 18 * 3);

    model.setRowCount(25);
    const int row = view.rowHeight(0);
    struct Case {
        int records;
        int min;
        int max;
        TGridHeightParts parts;
        int rows;
    };
    // Parts under the grid, in the grid's window (the footer is switched off).
    QWidget window;
    QWidget navigator(&window);
    navigator.setFixedHeight(24);
    QWidget hiddenFooter(&window);
    hiddenFooter.setFixedHeight(30);
    hiddenFooter.hide();
    const Case cases[] = {
        {25, 3, 10, {}, 10},
        {5, 3, 10, {}, 5},
        {1, 3, 10, {}, 3},
        {5, 3, 10, {true, nullptr, nullptr}, 6},
    };
    for (const Case& c : cases) {
        model.setRowCount(c.records);
        EXPECT_EQ(GetGridHeightForRows(&view, c.min, c.max, c.parts), header + 2 + row * c.rows) << c.records;
    }
    EXPECT_EQ(GetGridHeightForRows(&view, 3, 10, {false, &navigator, &hiddenFooter}), header + 2 + row * 5 + 24);
    view.horizontalHeader()->hide();
    EXPECT_EQ(GetGridHeightForRows(&view, 3, 10), 2 + row * 5);
}

TEST(GridEditorRoutines, TreeHeightCountsExpandedNodesOnly)
{
    QStandardItemModel model;
    auto* parent = new QStandardItem(QStringLiteral("Accounts"));
    parent->appendRow(new QStandardItem(QStringLiteral("IRA")));
    parent->appendRow(new QStandardItem(QStringLiteral("401(k)")));
    model.appendRow(parent);
    model.appendRow(new QStandardItem(QStringLiteral("Pensions")));
    QTreeView tree;
    tree.setModel(&model);
    const int collapsed = GetTreeListContentHeight(&tree);
    tree.expand(parent->index());
    const int expanded = GetTreeListContentHeight(&tree);
    const int base = tree.header()->sizeHint().height() + 2 * tree.frameWidth();
    EXPECT_GT(collapsed, base);
    // Four rows of one height against two.
    EXPECT_EQ(expanded - base, 2 * (collapsed - base));
}

TEST(GridEditorRoutines, MemoHeightAndColumns)
{
    QPlainTextEdit memo;
    const int line = memo.fontMetrics().height();
    EXPECT_EQ(GetMemoHeightForLines(&memo, 2), line * 2 + 6);
    memo.setPlainText(QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(GetMemoHeightForLines(&memo, 1), line * 4 + 6);

    QStandardItemModel model(1, 4);
    QTableView view;
    view.setModel(&model);
    SetGridItemsVisible(false, &view, {1, 3});
    EXPECT_TRUE(view.isColumnHidden(1) && view.isColumnHidden(3) && !view.isColumnHidden(2));
    SetGridItemsVisible(true, &view, {3});
    EXPECT_FALSE(view.isColumnHidden(3));
}

TEST(GridEditorRoutines, MemDataRows)
{
    QStandardItemModel table;
    table.appendRow(new QStandardItem(QStringLiteral("old")));
    FillMemDataRows(&table, {"Client", "Spouse"}, QStringLiteral(":"));
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.data(table.index(1, 0)).toInt(), 0);
    EXPECT_EQ(table.data(table.index(1, 1)).toInt(), 1);
    EXPECT_EQ(table.data(table.index(1, 2)).toString(), QStringLiteral("Spouse:"));
}

TEST(GridEditorRoutines, BarActionsGetAccelerators)
{
    QAction save(QStringLiteral("Save")), saveAs(QStringLiteral("Save As")), open(QStringLiteral("Open"));
    QAction print(QStringLiteral("Print"));
    print.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    const QList<QAction*> links{&save, &saveAs, &open, &print};
    AssignBarItemAccelerators(links);
    EXPECT_EQ(save.text(), QStringLiteral("&Save"));
    EXPECT_EQ(saveAs.text(), QStringLiteral("Save &As"));
    EXPECT_EQ(open.text(), QStringLiteral("&Open"));
    EXPECT_EQ(print.text(), QStringLiteral("P&rint"));
    EXPECT_EQ(IndexOfBarItemLink(links, &open), 2);
    EXPECT_EQ(IndexOfBarItemLink(links, nullptr), -1);
}

TEST(GridEditorRoutines, EditButtonsCallTheirHandler)
{
    QLineEdit editor;
    int clicks = 0;
    QAction* button = AddKindEditButton(&editor, TEditButtonKind::bkEllipsis, [&] { ++clicks; });
    button->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(LoadGlyphFromResource(QStringLiteral("NO_SUCH_PICTURE")).isNull());
    EXPECT_EQ(editor.actions().size(), 1);
}

} // namespace
} // namespace qarn::core
