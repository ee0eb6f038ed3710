// A small read-only grid of captioned value rows that sizes itself to its rows, as the result
// pages show their values: a caption column and one or more value columns.
#pragma once

#include <QStringList>
#include <QTableWidget>

namespace qarn::quickgap {

class TOverviewValueGrid : public QTableWidget {
    Q_OBJECT
public:
    // An empty header list shows no column headers.
    TOverviewValueGrid(QWidget* aParent, const QString& aName, const QStringList& aHeaders, int aValueColumns);
    void Clear() { setRowCount(0); }
    // Sets the value columns and their headers; an empty header list hides the header row.
    void SetColumns(const QStringList& aHeaders, int aValueColumns);
    // Appends a row: the caption and the values (missing values stay empty). Answers its index.
    int AddRow(const QString& aCaption, const QStringList& aValues);
    // Appends a row whose one value sits in the last column, under the other rows' results.
    int AddResultRow(const QString& aCaption, const QString& aValue);
    // The text of a column in the row of that caption; empty when there is none.
    QString Value(const QString& aCaption, int aColumn = 1) const;
    // Fixes the height to the rows, so the page scrolls instead of the grid.
    void FitHeight();
};

} // namespace qarn::quickgap
