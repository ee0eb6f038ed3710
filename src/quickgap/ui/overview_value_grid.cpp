#include "quickgap/ui/overview_value_grid.h"

#include <QHeaderView>

namespace qarn::quickgap {

TOverviewValueGrid::TOverviewValueGrid(QWidget* aParent, const QString& aName, const QStringList& aHeaders, int aValueColumns)
    : QTableWidget(0, aValueColumns + 1, aParent)
{
    setObjectName(aName);
    SetColumns(aHeaders, aValueColumns);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(110);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
}

void TOverviewValueGrid::SetColumns(const QStringList& aHeaders, int aValueColumns)
{
    setColumnCount(aValueColumns + 1);
    horizontalHeader()->setVisible(!aHeaders.isEmpty());
    setHorizontalHeaderLabels(aHeaders);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= aValueColumns; ++c) {
        horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        setColumnHidden(c, false);
    }
}

int TOverviewValueGrid::AddRow(const QString& aCaption, const QStringList& aValues)
{
    const int r = rowCount();
    insertRow(r);
    setItem(r, 0, new QTableWidgetItem(aCaption));
    for (int c = 1; c < columnCount(); ++c) {
        auto* item = new QTableWidgetItem(c - 1 < aValues.size() ? aValues[c - 1] : QString());
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(r, c, item);
    }
    return r;
}

int TOverviewValueGrid::AddResultRow(const QString& aCaption, const QString& aValue)
{
    QStringList values;
    for (int c = 2; c < columnCount(); ++c)
        values << QString();
    return AddRow(aCaption, values << aValue);
}

QString TOverviewValueGrid::Value(const QString& aCaption, int aColumn) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (item(r, 0) && item(r, 0)->text() == aCaption && item(r, aColumn))
            return item(r, aColumn)->text();
    return {};
}

void TOverviewValueGrid::FitHeight()
{
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    setFixedHeight(header + verticalHeader()->defaultSectionSize() * rowCount() + 2 * frameWidth());
}

} // namespace qarn::quickgap
