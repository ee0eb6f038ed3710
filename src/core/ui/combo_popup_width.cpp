#include "core/ui/combo_popup_width.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QStyle>
#include <algorithm>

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
    QAbstractItemModel* model = aCombo->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, aCombo, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, aCombo, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, aCombo, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, aCombo, fit);
    fit();
}

} // namespace qarn::core::ui
