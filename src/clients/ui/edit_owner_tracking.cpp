#include "clients/ui/edit_owner_tracking.h"

#include "clients/client_data_store.h"
#include "clients/ui/calculate_form.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace qarn::clients {
namespace {

TCalculateForm* formOf(QObject* aObject)
{
    for (QObject* o = aObject; o; o = o->parent())
        if (auto* form = qobject_cast<TCalculateForm*>(o))
            return form;
    return nullptr;
}

class TFocusWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The editor that loses the focus finishes its entry while handling this event; the
        // next one to gain it ends that.
        if (event->type() == QEvent::FocusOut && watched->isWidgetType()) {
            leaving_ = formOf(watched);
            // Without a next one (the focus cleared, another program's window), it ends once
            // the event has been handled.
            QMetaObject::invokeMethod(
                this, [this] { leaving_ = nullptr; }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusIn) {
            leaving_ = nullptr;
        }
        return false;
    }
    TCalculateForm* owner() const
    {
        if (leaving_)
            return leaving_;
        return formOf(QApplication::focusWidget());
    }

private:
    QPointer<TCalculateForm> leaving_;
};

} // namespace

void TrackEditOwners(TdmMaster& aStore)
{
    static TFocusWatch* watch = nullptr;
    if (!watch && qApp) {
        watch = new TFocusWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    aStore.SharedEdits().SetOwnerResolver([](const QObject* aPart) -> TEditOwner {
        if (aPart)
            return formOf(const_cast<QObject*>(aPart));
        return watch ? watch->owner() : nullptr;
    });
}

} // namespace qarn::clients
