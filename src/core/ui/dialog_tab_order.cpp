#include "core/ui/dialog_tab_order.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVariant>

namespace qarn::core {
namespace {

constexpr const char* kTabOut = "qarnLinkTabOut";

// A label steps through its links round and round and never lets Tab out of the last one.
class TLinkTabOut : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        auto* label = static_cast<QWidget*>(watched);
        for (QWidget* w = forward ? label->nextInFocusChain() : label->previousInFocusChain(); w && w != label;
             w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
            if (w->window() == label->window() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
                w->isEnabled()) {
                w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        return true;
    }
};

} // namespace

void LetTabPassThrough(QWidget* dialog)
{
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>())
        view->setTabKeyNavigation(false);
    for (QPlainTextEdit* memo : dialog->findChildren<QPlainTextEdit*>())
        if (!memo->property(kTakesTab).toBool())
            memo->setTabChangesFocus(true);
    for (QTextEdit* memo : dialog->findChildren<QTextEdit*>())
        if (!memo->property(kTakesTab).toBool())
            memo->setTabChangesFocus(true);
    for (QScrollArea* area : dialog->findChildren<QScrollArea*>())
        area->setFocusPolicy(Qt::NoFocus);
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if ((label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard) && !label->property(kTabOut).toBool()) {
            label->setProperty(kTabOut, true);
            label->installEventFilter(new TLinkTabOut(label));
        }
}

} // namespace qarn::core
