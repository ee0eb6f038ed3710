// A combo's drop-down list shows its widest item whole in every style, also after items change.
#include "core/ui/combo_popup_width.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace qarn::core::ui {
namespace {

// Every item is as wide in the open list as its delegate asks for.
void expectItemsWhole(QComboBox& combo)
{
    QApplication::processEvents(); // the list is measured after a change
    combo.showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = combo.view();
    for (int r = 0; r < combo.count(); ++r) {
        SCOPED_TRACE(combo.itemText(r).toStdString());
        EXPECT_GE(view->viewport()->width(), view->sizeHintForIndex(combo.model()->index(r, 0)).width());
    }
    combo.hidePopup();
}

TEST(ComboPopupWidth, TheListShowsItsWidestItemWholeInEveryStyle)
{
    for (const char* name : {"Windows", "Fusion"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(name)));
        ASSERT_TRUE(style);
        QComboBox combo;
        combo.setStyle(style.get());
        combo.addItems({QStringLiteral("(No Plan)"), QStringLiteral("Sample 401(k) Plan, Scripted Automatic and Matching Contributions")});
        FitComboPopupToItems(&combo);
        combo.setFixedWidth(160);
        combo.show();
        expectItemsWhole(combo);
        // Items added afterwards count too, past the point where the list scrolls.
        for (int i = 0; i < combo.maxVisibleItems(); ++i)
            combo.addItem(QStringLiteral("Sample Ohio Public Employees Plan (Traditional) %1").arg(i));
        combo.addItem(QStringLiteral("Sample California State Teachers Plan (2% at 62), Reduced Benefit With Survivor"));
        expectItemsWhole(combo);
        combo.setStyle(nullptr);
    }
}

} // namespace
} // namespace qarn::core::ui
