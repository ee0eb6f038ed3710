#include "testsupport/grid_columns.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>

#include <algorithm>

namespace qarn::testsupport {

std::string CutColumns(QTableView* aGrid)
{
    QStringList cut;
    const QHeaderView* header = aGrid->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        // The cells' need is public on the item view only.
        const int cells = static_cast<QAbstractItemView*>(aGrid)->sizeHintForColumn(c);
        const int need = std::max(cells, header->isHidden() ? 0 : header->sectionSizeHint(c));
        if (header->sectionSize(c) < need)
            cut << QStringLiteral("%1 %2<%3")
                       .arg(aGrid->model()->headerData(c, Qt::Horizontal).toString())
                       .arg(header->sectionSize(c))
                       .arg(need);
    }
    return cut.join(QStringLiteral("; ")).toStdString();
}

} // namespace qarn::testsupport
