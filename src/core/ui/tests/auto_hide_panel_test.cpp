// A panel shown by its check button: the focus goes into it, and work elsewhere in the window
// brings the button up again, also while the window is being taken down.
#include "core/ui/auto_hide_panel.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qarn::core::ui {
namespace {

TEST(AutoHidePanel, WorkElsewhereRaisesTheButtonAndAPageGoesSafelyWithTheFocusInItsPanel)
{
    QWidget top;
    (new QVBoxLayout(&top))->setContentsMargins(0, 0, 0, 0);
    // A page of the window, as the calculation pages are: it goes while the window stays.
    auto* window = new QWidget(&top);
    top.layout()->addWidget(window);
    auto* layout = new QVBoxLayout(window);
    // The button before the panel: the window takes down its children in that order.
    auto* button = new QToolButton(window);
    button->setCheckable(true);
    auto* panel = new QWidget(window);
    auto* field = new QLineEdit(panel);
    (new QVBoxLayout(panel))->addWidget(field);
    auto* elsewhere = new QLineEdit(window);
    for (QWidget* w : std::initializer_list<QWidget*>{button, panel, elsewhere})
        layout->addWidget(w);
    QObject::connect(button, &QToolButton::toggled, panel, &QWidget::setVisible);
    AutoHideWithButton(panel, button);
    HideWhenFocusLeaves(panel, window);
    panel->hide();
    top.show();
    QApplication::setActiveWindow(&top);
    QApplication::processEvents();

    button->setChecked(true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field) << "the panel's first field takes the focus";
    elsewhere->setFocus();
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(panel->isVisible());

    button->setChecked(true);
    ASSERT_EQ(QApplication::focusWidget(), field);
    delete window; // the button goes first, then the focused field moves the focus
}

} // namespace
} // namespace qarn::core::ui
