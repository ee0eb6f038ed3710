#include "support/ribbon_layout_check.h"

#include "shell/ui/ribbon.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qarn::shell::test {

void ExpectTabLaidOutWhole(TRibbon& aRibbon, const std::vector<TRibbonGroup*>& aGroups)
{
    QRect previous;
    for (TRibbonGroup* group : aGroups) {
        SCOPED_TRACE(qPrintable(group->Caption()));
        const QRect area(group->mapTo(&aRibbon, QPoint(0, 0)), group->size());
        EXPECT_FALSE(area.intersects(previous));
        previous = area;
        const QLabel* caption = nullptr;
        for (const QLabel* l : group->findChildren<QLabel*>())
            if (l->text() == group->Caption())
                caption = l;
        ASSERT_TRUE(caption);
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
        std::vector<QRect> taken;
        for (const QToolButton* b : group->Buttons()) {
            SCOPED_TRACE(qPrintable(b->text()));
            EXPECT_GE(b->width(), b->sizeHint().width());
            const QRect r(b->mapTo(group, QPoint(0, 0)), b->size());
            for (const QRect& other : taken)
                EXPECT_FALSE(r.intersects(other));
            taken.push_back(r);
            EXPECT_LE(r.bottom(), caption->mapTo(group, QPoint(0, 0)).y());
        }
    }
}

} // namespace qarn::shell::test
