// Quick Gap parts with paragraphs kept to a readable width (the DB Account Income page, the plan
// warning in the person fields, the side fund's description): every line of them is as tall as
// its font needs, and every check box as wide as its caption, at the program's font and at a larger
// one (a larger desktop font or a higher DPI).
#include "quickgap/ui/db_plan_value_page.h"

#include "engine/pension/pension_account.h"
#include "engine/projection/retire_person.h"
#include "plans/pension_plan.h"
#include "quickgap/ui/other_acts_panel.h"
#include "quickgap/ui/qg_side_fund_frame.h"
#include "result_pages_fixture.h"
#include "testsupport/label_heights.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <functional>

namespace qarn::quickgap {
namespace {

class DBPlanValuePageTest : public ResultPagesFixture {};

TEST_F(DBPlanValuePageTest, EveryLineIsAsTallAsItsFontAtAnyFontSize)
{
    // The warning a custom plan made for older service rules carries.
    const QString warning = QStringLiteral(
        "The plan uses years of service requirements entered before the plan editor kept them per contribution type. "
        "(This message can be removed by opening the Custom Retirement Plan Editor and saving the changes to the retirement plan).");
    const struct {
        const char* Name;
        // Shows the part in the window and answers the widget that holds it.
        std::function<QWidget*(TfrmQuickGap&)> Show;
    } parts[] = {
        {"DB Account Income",
         [this](TfrmQuickGap& w) -> QWidget* {
             auto* page = pageOf<TfrmDBCalcDBPlanValue>(w);
             if (page && !page->ValueGroup()->isVisibleTo(page))
                 ADD_FAILURE() << page->ErrorMessage()->text().toStdString();
             return page;
         }},
        {"plan warning",
         [&warning](TfrmQuickGap& w) -> QWidget* {
             w.RetireCalcs().Client().Pension()->Plan()->PlanWarning = warning;
             TQGPersonDataFields& client = w.DataEntry().Person(TClientSpouse::csClient);
             client.UpdateControls();
             settle();
             auto* note = w.findChild<QLabel*>(QStringLiteral("lliPlanWarningNote_C"));
             if (!note || !note->isVisible() || note->text() != warning)
                 ADD_FAILURE() << "the warning is not shown";
             return w.findChild<QWidget*>(QStringLiteral("lgRetirePlan_C"));
         }},
        {"side fund",
         [](TfrmQuickGap& w) -> QWidget* {
             w.MainTabs()->setCurrentIndex(1);
             settle();
             TframeQGSideFund* sideFund = w.OtherActs().SideFund();
             if (!sideFund || !sideFund->isVisible())
                 ADD_FAILURE() << "the side fund is not shown";
             return sideFund;
         }},
    };
    const QFont programFont = QApplication::font();
    for (double scale : {1.0, 1.5}) {
        QFont f = programFont;
        f.setPointSizeF(programFont.pointSizeF() * scale);
        QApplication::setFont(f);
        for (const auto& part : parts) {
            SCOPED_TRACE(testing::Message() << part.Name << " at " << scale);
            auto w = openTeacherHousehold();
            QWidget* shown = part.Show(*w);
            if (!shown) {
                ADD_FAILURE() << "not shown";
                continue;
            }
            settle();
            look(*shown, QStringLiteral("%1_%2.png").arg(QString::fromLatin1(part.Name)).arg(scale));
            int checked = 0;
            EXPECT_EQ(testsupport::SqueezedLabels(*shown, &checked).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_GT(checked, 1);
            // A check box shows its whole caption.
            for (const QCheckBox* box : shown->findChildren<QCheckBox*>())
                if (box->isVisible())
                    EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        }
    }
    QApplication::setFont(programFont);
}

} // namespace
} // namespace qarn::quickgap
