#include "core/ui/fitted_columns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace qarn::core::ui {

namespace {

// The width each shown column needs for its caption and its cells (0 for a hidden one).
std::vector<int> wantedWidths(QTableView* aGrid)
{
    QHeaderView* header = aGrid->horizontalHeader();
    std::vector<int> want(static_cast<size_t>(header->count()), 0);
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i))
            want[static_cast<size_t>(i)] = std::max(static_cast<QAbstractItemView*>(aGrid)->sizeHintForColumn(i),
                                                    header->sectionSizeHint(i));
    return want;
}

} // namespace

void SpreadColumnsToFit(QTableView* aGrid)
{
    QHeaderView* header = aGrid->horizontalHeader();
    const int n = header->count();
    const std::vector<int> want = wantedWidths(aGrid);
    int total = 0;
    for (int w : want)
        total += w;
    const int room = aGrid->viewport()->width();
    int last = -1;
    for (int i = 0; i < n; ++i)
        if (!header->isSectionHidden(i))
            last = i;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        if (header->isSectionHidden(i))
            continue;
        int w = want[static_cast<size_t>(i)];
        if (total > 0 && total < room)
            w = i == last ? room - used : w * room / total;
        header->resizeSection(i, w);
        used += w;
    }
}

namespace {

class TColumnFitter : public QObject {
public:
    explicit TColumnFitter(QTableView* aGrid) : QObject(aGrid), grid_(aGrid)
    {
        aGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        aGrid->horizontalHeader()->setStretchLastSection(false);
        aGrid->viewport()->installEventFilter(this);
        QAbstractItemModel* model = aGrid->model();
        // Later, once per burst of changes: the model also reports its own end while the grid
        // is being freed.
        auto fit = [this] {
            if (pending_)
                return;
            pending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    pending_ = false;
                    refit();
                },
                Qt::QueuedConnection);
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, fit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, fit);
        connect(model, &QAbstractItemModel::modelReset, this, fit);
        connect(model, &QAbstractItemModel::dataChanged, this, fit);
        connect(model, &QAbstractItemModel::headerDataChanged, this, fit);
        connect(model, &QAbstractItemModel::columnsInserted, this, fit);
        // A column hidden or shown (from a columns menu) changes what the others may take.
        connect(aGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this, fit](int, int aOld, int aNew) {
            if (!fitting_ && (aOld == 0 || aNew == 0))
                fit();
        });
        refit();
    }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Resize && grid_ && aWatched == grid_->viewport())
            refit();
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    void refit()
    {
        if (grid_ && !fitting_) {
            fitting_ = true; // resizing a section may resize the viewport (a scroll bar comes or goes)
            SpreadColumnsToFit(grid_);
            fitting_ = false;
        }
    }
    QPointer<QTableView> grid_;
    bool fitting_ = false;
    bool pending_ = false;
};

} // namespace

void KeepColumnsFitted(QTableView* aGrid) { new TColumnFitter(aGrid); }

void WidenToShowColumns(QWidget* aWindow, QTableView* aGrid)
{
    if (QLayout* layout = aWindow->layout())
        layout->activate();
    int total = 0;
    for (int w : wantedWidths(aGrid))
        total += w;
    const int missing = total - aGrid->viewport()->width();
    QScreen* screen = aWindow->screen();
    if (missing <= 0 || !screen)
        return;
    const int frame = aWindow->frameGeometry().width() - aWindow->width();
    const int room = screen->availableGeometry().width() - std::max(0, frame);
    if (aWindow->width() < room)
        aWindow->resize(std::min(aWindow->width() + missing, room), aWindow->height());
}

} // namespace qarn::core::ui
