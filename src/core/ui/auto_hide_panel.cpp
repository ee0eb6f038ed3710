#include "core/ui/auto_hide_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace qarn::core::ui {

void HideWhenFocusLeaves(QWidget* panel, QWidget* window, std::function<void()> afterHide)
{
    // The window's widgets go one by one when it closes, and each may move the focus as it goes.
    QPointer<QWidget> guardedWindow(window);
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel, guardedWindow, afterHide](QWidget*, QWidget* now) {
        if (!guardedWindow || !panel->isVisible() || !now || !guardedWindow->isAncestorOf(now) || panel->isAncestorOf(now))
            return;
        panel->hide();
        if (afterHide)
            afterHide();
    });
}

void ShowWithFocus(QWidget* panel, QWidget* field)
{
    panel->show();
    field->setFocus(Qt::PopupFocusReason);
}

void AutoHideWithButton(QWidget* panel, QAbstractButton* button)
{
    QObject::connect(button, &QAbstractButton::toggled, panel, [panel](bool on) {
        if (!on || !panel->isVisible())
            return;
        QWidget* field = nullptr;
        for (QWidget* w : panel->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(panel)) {
                field = w;
                break;
            }
        (field ? field : panel)->setFocus(Qt::PopupFocusReason);
    });
    // The button may go before the panel while their window is taken down, moving the focus.
    QPointer<QAbstractButton> guardedButton(button);
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel, guardedButton](QWidget*, QWidget* now) {
        QAbstractButton* button = guardedButton.data();
        if (!button || !button->isChecked() || !now || now == button || now->window() != panel->window() || panel->isAncestorOf(now))
            return;
        button->setChecked(false);
    });
}

} // namespace qarn::core::ui
