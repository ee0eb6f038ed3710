#include "core/ui/grid_select_all.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace qarn::core::ui {

namespace {

class TSelectAllFilter : public QObject {
public:
    explicit TSelectAllFilter(QAbstractItemView* aGrid) : QObject(aGrid), grid_(aGrid) {}

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aWatched != grid_ || (aEvent->type() != QEvent::ShortcutOverride && aEvent->type() != QEvent::KeyPress) ||
            !static_cast<QKeyEvent*>(aEvent)->matches(QKeySequence::SelectAll))
            return false;
        aEvent->accept();
        if (aEvent->type() == QEvent::KeyPress) {
            const QModelIndex at = grid_->currentIndex();
            if (at.isValid() && (at.flags() & Qt::ItemIsEditable))
                grid_->edit(at);
            QWidget* editor = grid_->indexWidget(at);
            if (auto* e = qobject_cast<QLineEdit*>(editor))
                e->selectAll();
            else if (auto* s = qobject_cast<QAbstractSpinBox*>(editor))
                s->selectAll();
        }
        return true;
    }

private:
    QAbstractItemView* grid_;
};

} // namespace

void SelectAllEditsTheCell(QAbstractItemView* aGrid) { aGrid->installEventFilter(new TSelectAllFilter(aGrid)); }

} // namespace qarn::core::ui
