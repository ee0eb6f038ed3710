// The DB Account Income page on screen: every line of it is as tall as its font needs, at the
// program's font and at a larger one (a larger desktop font or a higher DPI).
#include "quickgap/ui/db_plan_value_page.h"

#include "result_pages_fixture.h"

#include <QApplication>
#include <QLabel>

namespace qarn::quickgap {
namespace {

class DBPlanValuePageTest : public ResultPagesFixture {};

TEST_F(DBPlanValuePageTest, EveryLineIsAsTallAsItsFontAtAnyFontSize)
{
    const QFont programFont = QApplication::font();
    for (double scale : {1.0, 1.5}) {
        QFont f = programFont;
        f.setPointSizeF(programFont.pointSizeF() * scale);
        QApplication::setFont(f);
        auto w = openTeacherHousehold();
        auto* page = pageOf<TfrmDBCalcDBPlanValue>(*w);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->ValueGroup()->isVisibleTo(page)) << page->ErrorMessage()->text().toStdString();
        look(*page, QStringLiteral("db_account_income_%1.png").arg(scale));
        int checked = 0;
        for (QLabel* l : page->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            ++checked;
            // A wrapped text needs all its lines at the width it got.
            const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->fontMetrics().height();
            EXPECT_GE(l->height(), needed) << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" at " << scale;
        }
        EXPECT_GT(checked, 20);
    }
    QApplication::setFont(programFont);
}

} // namespace
} // namespace qarn::quickgap
