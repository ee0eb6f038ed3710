#include "core/ui/auto_hide_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace qarn::core::ui {

void HideWhenFocusLeaves(QWidget* panel, QWidget* window, std::function<void()> afterHide)
{
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel, window, afterHide](QWidget*, QWidget* now) {
        if (!panel->isVisible() || !now || !window->isAncestorOf(now) || panel->isAncestorOf(now))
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
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel, button](QWidget*, QWidget* now) {
        if (!button->isChecked() || !now || now == button || now->window() != panel->window() || panel->isAncestorOf(now))
            return;
        button->setChecked(false);
    });
}

} // namespace qarn::core::ui
