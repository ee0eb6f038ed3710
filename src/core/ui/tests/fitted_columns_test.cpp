// Fitted grid columns: never narrower than caption and cells, room left over spread in
// proportion, hidden columns left hidden, refitted when rows change or a column is shown.
#include "core/ui/fitted_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::core::ui {
namespace {

TEST(FittedColumns, CaptionsStayWholeAndRoomIsSpread)
{
    QTableWidget grid(1, 4);
    grid.setHorizontalHeaderLabels({QStringLiteral("Type of Account"), QStringLiteral("Current Balance"),
                                    QStringLiteral("# of Monthly Payments Left"), QStringLiteral("Interest Paid")});
    grid.setColumnHidden(3, true);
    KeepColumnsFitted(&grid);
    QHeaderView* h = grid.horizontalHeader();
    for (int width : {200, 900}) {
        SCOPED_TRACE(width);
        grid.resize(width, 200);
        grid.show();
        QApplication::processEvents();
        int total = 0;
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c));
            total += h->sectionSize(c);
        }
        if (total > grid.viewport()->width())
            EXPECT_TRUE(grid.horizontalScrollBar()->maximum() > 0) << "too little room scrolls";
        else
            EXPECT_EQ(total, grid.viewport()->width());
        EXPECT_TRUE(h->isSectionHidden(3));
    }
    // A cell wider than its caption widens its column once the row is filled.
    grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("$1,234,567,890.00 and a long remark")));
    QApplication::processEvents();
    EXPECT_GE(h->sectionSize(1), grid.fontMetrics().horizontalAdvance(grid.item(0, 1)->text()));
    // A column shown again (from a columns menu) takes its share, and the others give way.
    grid.setColumnHidden(3, false);
    QApplication::processEvents();
    int total = 0;
    for (int c = 0; c < 4; ++c) {
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << c;
        total += h->sectionSize(c);
    }
    EXPECT_EQ(total, grid.viewport()->width());
}

} // namespace
} // namespace qarn::core::ui
