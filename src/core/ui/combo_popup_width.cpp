#include "core/ui/combo_popup_width.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace qarn::core::ui {

int ComboPopupWidthForItems(const QComboBox* aCombo)
{
    QAbstractItemView* view = aCombo->view();
    int width = view->sizeHintForColumn(aCombo->modelColumn());
    width += 2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
    if (aCombo->count() > aCombo->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    return width;
}

void FitComboPopupToItems(QComboBox* aCombo)
{
    QPointer<QComboBox> combo(aCombo);
    auto fit = [combo] {
        if (combo)
            combo->view()->setMinimumWidth(std::max(0, ComboPopupWidthForItems(combo)));
    };
    // Once per burst of changes, after it: a list filled item by item is measured once.
    auto pending = std::make_shared<bool>(false);
    auto fitLater = [aCombo, fit, pending] {
        if (*pending)
            return;
        *pending = true;
        QMetaObject::invokeMethod(
            aCombo,
            [fit, pending] {
                *pending = false;
                fit();
            },
            Qt::QueuedConnection);
    };
    QAbstractItemModel* model = aCombo->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, aCombo, fitLater);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, aCombo, fitLater);
    QObject::connect(model, &QAbstractItemModel::modelReset, aCombo, fitLater);
    QObject::connect(model, &QAbstractItemModel::dataChanged, aCombo, fitLater);
    fit();
}

} // namespace qarn::core::ui
