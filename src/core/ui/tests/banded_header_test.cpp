// The banded header wraps a column's caption over its lines and sizes the column for the
// wrapped caption: never narrower than its widest word, narrower than the caption on one line.
#include "core/ui/banded_header.h"

#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::core::ui {
namespace {

TEST(BandedHeader, CaptionsWrapOverTheirLinesAndColumnsFitThem)
{
    const std::vector<int> bands{0, 0, 1};
    const QStringList bandCaptions{QStringLiteral("End-of-Year Values"), QStringLiteral("Account Values")};
    struct Case {
        int lines;
        bool narrower; // than the caption on one line
    };
    for (const Case c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.lines);
        QTableWidget grid(1, 3);
        auto* header = new TBandedHeader(bands, bandCaptions, &grid, c.lines);
        grid.setHorizontalHeader(header);
        grid.setHorizontalHeaderLabels(
            {QStringLiteral("Beneficiary's Age"), QStringLiteral("Year"), QStringLiteral("Other Account(s) Balance")});
        grid.resizeColumnsToContents();
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int col : {0, 2}) {
            const QString text = grid.horizontalHeaderItem(col)->text();
            SCOPED_TRACE(text.toStdString());
            int widestWord = 0;
            for (const QString& w : text.split(QLatin1Char(' ')))
                widestWord = std::max(widestWord, metrics.horizontalAdvance(w));
            EXPECT_GT(grid.columnWidth(col), widestWord);
            EXPECT_EQ(grid.columnWidth(col) < metrics.horizontalAdvance(text), c.narrower);
        }
        EXPECT_TRUE(header->defaultAlignment() & Qt::TextWordWrap);
    }
}

} // namespace
} // namespace qarn::core::ui
