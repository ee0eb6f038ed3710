#include "core/ui/auto_hide_panel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace qarn::core::ui {

void HideWhenFocusLeaves(QWidget* panel, QWidget* window, std::function<void()> afterHide)
{
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel, window, afterHide](QWidget*, QWidget* now) {
        QWidget* within = window ? window : panel->window();
        if (!panel->isVisible() || !now || !within->isAncestorOf(now) || panel->isAncestorOf(now))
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

void ShowWhileButtonDown(QAbstractButton* button, QWidget* panel, std::function<QWidget*()> field)
{
    QObject::connect(button, &QAbstractButton::toggled, panel, [panel, field](bool on) {
        if (on)
            ShowWithFocus(panel, field());
        else
            panel->hide();
    });
    HideWhenFocusLeaves(panel, nullptr, [button] { button->setChecked(false); });
}

} // namespace qarn::core::ui
