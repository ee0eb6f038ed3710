#include "core/ui/dialogs_above_tools.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace qarn::core {
namespace {

bool stayOnTopWindowOpenBesides(const QWidget* dialog)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

class TDialogsAboveToolWindows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || (!qobject_cast<QDialog*>(w) && w->windowModality() == Qt::NonModal))
            return false;
        QWindow* handle = w->windowHandle();
        // Told before the window is mapped, so that the window manager stacks it so at once; the
        // widget's own flags stay as they are (changing them now would hide it again).
        if (handle && !(handle->flags() & Qt::WindowStaysOnTopHint) && stayOnTopWindowOpenBesides(w))
            handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
        return false;
    }
};

} // namespace

void KeepDialogsAboveToolWindows()
{
    static QPointer<TDialogsAboveToolWindows> filter;
    if (filter || !qApp)
        return;
    filter = new TDialogsAboveToolWindows(qApp);
    qApp->installEventFilter(filter);
}

} // namespace qarn::core
