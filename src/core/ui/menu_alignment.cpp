#include "core/ui/menu_alignment.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qarn::core {
namespace {

class TRightUnder : public QObject {
public:
    TRightUnder(QWidget* button, QMenu* menu) : QObject(menu), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Placed as it shows, before it is drawn at Qt's place.
        if (event->type() == QEvent::Show && button_) {
            auto* menu = static_cast<QMenu*>(watched);
            QPoint at = button_->mapToGlobal(QPoint(button_->width() - menu->width(), button_->height()));
            if (const QScreen* screen = button_->screen()) {
                const QRect area = screen->availableGeometry();
                at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - menu->width())));
                if (at.y() + menu->height() > area.bottom() + 1) // no room below: above the button
                    at.setY(button_->mapToGlobal(QPoint(0, 0)).y() - menu->height());
            }
            menu->move(at);
        }
        return false;
    }

private:
    QPointer<QWidget> button_;
};

} // namespace

void AlignMenuRightUnder(QWidget* button, QMenu* menu)
{
    if (button && menu)
        menu->installEventFilter(new TRightUnder(button, menu));
}

} // namespace qarn::core
