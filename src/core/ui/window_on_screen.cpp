#include "core/ui/window_on_screen.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qarn::core {
namespace {

QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    QMargins m(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (m.isNull() && window->parentWidget())
        return frameOf(window->parentWidget()->window()); // not framed yet: framed as its owner is
    return m;
}

} // namespace

void KeepWindowOnScreen(QWidget* window)
{
    if (!window || !window->isWindow() || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    if (window->width() > room.width() || window->height() > room.height()) {
        const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
        if (fitted != window->size())
            window->resize(fitted);
    }
    const QSize outer = window->size().grownBy(frame);
    // The frame's corner is the window's place (as move() takes it).
    const QPoint corner = window->geometry().topLeft() - QPoint(frame.left(), frame.top());
    const QPoint placed(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())),
                        std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    if (placed != corner)
        window->move(placed);
}

} // namespace qarn::core
