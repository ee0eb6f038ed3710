#include "core/ui/layout_routines.h"

#include "core/exception_class_name.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <typeinfo>

namespace qarn::core {

namespace {

bool isSeparator(const QWidget* widget)
{
    const auto* frame = qobject_cast<const QFrame*>(widget);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

// Captions, choice boxes and separators belong to the layout; other controls may be reused.
bool belongsToLayout(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
           isSeparator(widget);
}

} // namespace

void ReleaseLayoutItems(QLayout* group, bool freeControls)
{
    while (group->count() > 0) {
        QLayoutItem* item = group->itemAt(0);
        if (QLayout* sub = item->layout()) {
            ReleaseLayoutItems(sub, freeControls);
            delete group->takeAt(0);
        } else if (QWidget* control = item->widget()) {
            delete group->takeAt(0);
            if (freeControls || belongsToLayout(control))
                delete control;
            else
                control->hide();
        } else if (item->spacerItem()) {
            delete group->takeAt(0);
        } else {
            throw ELayoutReleaseError(QStringLiteral("unhandled TdxCustomLayoutITem class in releasing objects: ") +
                                      ClassNameOf(typeid(*item)));
        }
    }
}

void SetLayoutItemsEnabled(bool enabled, std::initializer_list<QWidget*> items)
{
    for (QWidget* item : items)
        if (item)
            item->setEnabled(enabled);
}

int GetLayoutContentWidth(QScrollArea* layout)
{
    QWidget* content = layout->widget();
    int width = content ? content->sizeHint().width() : 0;
    if (layout->verticalScrollBar()->isVisible())
        width += layout->verticalScrollBar()->width();
    return width;
}

int GetLayoutContentHeight(QScrollArea* layout)
{
    QWidget* content = layout->widget();
    int height = content ? content->sizeHint().height() : 0;
    if (layout->horizontalScrollBar()->isVisible())
        height += layout->horizontalScrollBar()->height();
    return height;
}

} // namespace qarn::core
