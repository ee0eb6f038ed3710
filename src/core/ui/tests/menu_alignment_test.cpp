// A configuration menu opens right-aligned under its button, wherever Qt would have put it.
#include "core/ui/menu_alignment.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(MenuAlignment, TheMenuOpensRightAlignedUnderItsButton)
{
    QWidget window;
    window.setGeometry(50, 50, 500, 300);
    auto* button = new QToolButton(&window);
    button->setText(QStringLiteral("Config"));
    button->setGeometry(300, 20, 60, 24);
    QMenu menu;
    for (const char* item : {"A rather long configuration choice", "Another choice"})
        menu.addAction(QLatin1String(item));
    AlignMenuRightUnder(button, &menu);
    window.show();
    QApplication::processEvents();
    menu.popup(button->mapToGlobal(QPoint(0, button->height()))); // where Qt opens it
    QApplication::processEvents();
    const QRect under(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_GT(menu.width(), button->width());
    EXPECT_EQ(menu.geometry().right(), under.right());
    EXPECT_EQ(menu.geometry().top(), under.bottom() + 1);
    menu.close();
}

} // namespace
} // namespace qarn::core
