// The plan-list and qualified-plan setup pages: what they show from the settings, what saving
// stores, when the plan lists are rebuilt, and the last visible fund type.
#include "plans/ui/plan_setup_pages.h"

#include "core/command_line.h"
#include "core/mem_ini.h"
#include "plans/plan_pick_lists.h"
#include "plans/ui/setup_pension_plans_page.h"
#include "plans/ui/setup_qualified_plans_page.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/qualified_plans_setup.h"
#include "settings/register_settings_classes.h"
#include "settings/tests/support/settings_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::plans {
namespace {

class PlanSetupPagesTest : public settings::test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        settings::registerSettingsClasses();
        ASSERT_NE(settings::Config(), nullptr);
        settings::Config()->LoadFromStream(nullptr);
        pension = settings::Config()->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG"));
        qualified = settings::Config()->GetAs<settings::TQualifiedPlansSetup>(QStringLiteral("QualifedPlans"));
        ASSERT_TRUE(pension && qualified);
        SetPlanPickListsRebuild([this] { ++rebuilds; });
    }
    void TearDown() override
    {
        SetPlanPickListsRebuild(nullptr);
        SettingsFixture::TearDown();
    }
    struct Page {
        TfrmSetupPensionPlans page;
        std::vector<core::TSetupChangedData> reported;
        Page()
        {
            page.OnSetupDataChanged = [this](QObject*, core::TSetupChangedData d) { reported.push_back(d); };
            page.LoadSettings();
        }
        std::set<int> marked() const
        {
            std::set<int> ids;
            for (int r = 0; r < page.PlanGrid()->rowCount(); ++r)
                if (page.PlanVisible(r))
                    ids.insert(page.PlanGrid()->item(r, 0)->data(Qt::UserRole).toInt());
            return ids;
        }
        int stateRow(int id) const
        {
            for (int r = 0; r < page.StateGrid()->rowCount(); ++r)
                if (page.StateGrid()->item(r, 0)->data(Qt::UserRole).toInt() == id)
                    return r;
            return -1;
        }
    };

    settings::TPensionConfig* pension = nullptr;
    settings::TQualifiedPlansSetup* qualified = nullptr;
    int rebuilds = 0;
};

TEST_F(PlanSetupPagesTest, LoadingShowsTheGroupBoxesPlansAndStates)
{
    pension->ShowAllPlans = false;
    pension->SetShowStateIDs({0, 100});
    pension->SetShowPlanIDS({183, 999999});
    Page p;
    EXPECT_EQ(p.page.ClassCalculatorName(), QStringLiteral("Gap Analysis:Retirement Plans"));
    EXPECT_TRUE(p.page.ShowPrivatePlans()->isChecked());
    EXPECT_TRUE(p.page.ShowFedPlans()->isChecked());
    EXPECT_FALSE(p.page.ShowGenericPlans()->isChecked());
    EXPECT_EQ(p.page.StateGrid()->rowCount(), 51);
    for (int r = 0; r < p.page.StateGrid()->rowCount(); ++r)
        EXPECT_EQ(p.page.StateGrid()->item(r, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(p.marked(), std::set<int>{183}); // an id no longer in the catalogue is not marked
    EXPECT_EQ(p.page.VisibleCount()->text(), QStringLiteral("1"));
    EXPECT_TRUE(p.reported.empty());
    // Default plan combo: the marked plan and the federal and private groups' plans.
    QList<int> offered;
    for (int i = 0; i < p.page.DefaultPension()->count(); ++i)
        offered << p.page.DefaultPension()->itemData(i).toInt();
    EXPECT_TRUE(offered.contains(183) && offered.contains(440));
    EXPECT_FALSE(offered.contains(156));
    EXPECT_EQ(p.page.PlanGrid()->item(p.page.PlanRow(183), 3)->text(), QStringLiteral("State"));
    EXPECT_TRUE(p.page.PlanGrid()->isColumnHidden(3));

    // Appending ids renames the rows and keeps the marks.
    p.page.AppendPlanNameWithID()->setChecked(true);
    EXPECT_TRUE(p.page.PlanGrid()->item(p.page.PlanRow(183), 2)->text().endsWith(QLatin1String(" [183]")));
    EXPECT_EQ(p.marked(), std::set<int>{183});
}

TEST_F(PlanSetupPagesTest, SavingStoresTheSelectionAndRebuildsOnlyOnAChange)
{
    pension->ShowAllPlans = false;
    pension->SetShowPlanIDS({183, 156});
    pension->SetShowStateIDs({44});
    {
        Page p; // the same plan ids in another order: no change
        p.page.SetPlanVisible(p.page.PlanRow(156), false);
        p.page.SetPlanVisible(p.page.PlanRow(156), true);
        p.page.SaveSettings();
        EXPECT_EQ(rebuilds, 0);
    }
    {
        Page p; // a mark more and a state: stored, lists rebuilt, the page reported at once
        p.page.SetPlanVisible(p.page.PlanRow(300), true);
        p.page.StateGrid()->item(p.stateRow(35), 0)->setCheckState(Qt::Checked);
        p.page.ShowGenericPlans()->setChecked(true);
        EXPECT_GE(std::count(p.reported.begin(), p.reported.end(), core::TSetupChangedData::scdPensionPlanList), 3);
        p.page.SaveSettings();
        EXPECT_EQ(rebuilds, 1);
        const QList<int> plans = pension->ShowPlanIDS();
        EXPECT_EQ(std::set<int>(plans.begin(), plans.end()), (std::set<int>{156, 183, 300}));
        EXPECT_EQ(pension->ShowStateIDs(), (QList<int>{35, 44, 101}));
    }
    {
        Page p; // show all after changing marks: the id lists stay, the switch is stored
        p.page.ClearAll();
        p.page.ShowAllPlans()->setChecked(true);
        p.page.SaveSettings();
        EXPECT_EQ(rebuilds, 2);
        EXPECT_TRUE(pension->ShowAllPlans);
        EXPECT_EQ(pension->ShowPlanIDS().size(), 3);
    }
}

TEST_F(PlanSetupPagesTest, MarkingActionsAndTheDefaultPlan)
{
    pension->ShowAllPlans = false;
    pension->SetShowStateIDs({});
    pension->DefaultPlanID = 183;
    Page p;
    EXPECT_EQ(p.page.DefaultPension()->count(), 0);
    p.page.SaveSettings();
    EXPECT_EQ(pension->DefaultPlanID, -1); // nothing offered

    p.page.MarkSpecificPlanIDs(QStringLiteral("183, x, -3,426"));
    EXPECT_EQ(p.marked(), (std::set<int>{183, 426}));
    p.page.RefillDefaultPlans();
    EXPECT_EQ(p.page.DefaultPension()->currentData().toInt(), 183);
    p.page.MarkDBPlans();
    EXPECT_TRUE(p.marked().count(183) && p.marked().count(156) && !p.marked().count(426));
    p.page.Invert();
    EXPECT_TRUE(!p.marked().count(183) && p.marked().count(426));
    p.page.SelectAll();
    EXPECT_EQ(static_cast<int>(p.marked().size()), p.page.PlanGrid()->rowCount());
    EXPECT_EQ(p.page.VisibleCount()->text(), QString::number(p.page.PlanGrid()->rowCount()));
    p.page.ClearAll();
    EXPECT_TRUE(p.marked().empty());

    // Without 183 the default falls back to the "(No Plan)" entry.
    p.page.SetPlanVisible(p.page.PlanRow(212), true);
    p.page.SetPlanVisible(p.page.PlanRow(300), true);
    p.page.RefillDefaultPlans();
    EXPECT_EQ(p.page.DefaultPension()->currentData().toInt(), 212);

    p.page.CopyPlanListToClipboard();
    const QString text = QApplication::clipboard()->text();
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), p.page.PlanGrid()->rowCount());
    EXPECT_TRUE(text.startsWith(p.page.PlanGrid()->item(0, 2)->text() + QStringLiteral("\r\n")));

    EXPECT_FALSE(p.page.SelectPlansButton()->isVisibleTo(&p.page));
    core::SetDebugMode(true);
    TfrmSetupPensionPlans debug;
    core::SetDebugMode(false);
    EXPECT_TRUE(debug.SelectPlansButton()->isVisibleTo(&debug));

    p.page.ShowCategoryColumnAction()->setChecked(true);
    EXPECT_TRUE(pension->ShowPlanCateogryColumn);
    EXPECT_FALSE(p.page.PlanGrid()->isColumnHidden(3));
}

TEST_F(PlanSetupPagesTest, QualifiedPlansKeepOneTypeVisible)
{
    RegisterPlanSetupPages();
    for (const char* name : {"TfrmSetupPensionPlans", "TfrmSetupQualifiedPlans"})
        EXPECT_NE(settings::FindSetupFormClass(QString::fromLatin1(name)), nullptr) << name;
    TfrmSetupQualifiedPlans page;
    EXPECT_EQ(page.ClassCalculatorName(), QStringLiteral("Qualified Plans"));
    QListWidget* list = page.HiddenPlans();
    ASSERT_GE(list->count(), 3);
    qualified->HiddenPlanIDs().Clear();
    qualified->HiddenPlanIDs().Add(list->item(1)->data(Qt::UserRole).toInt());
    page.LoadSettings();
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);

    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
    list->item(2)->setCheckState(Qt::Unchecked); // two visible now: every item can change
    for (int i = 0; i < list->count(); ++i)
        EXPECT_TRUE(list->item(i)->flags() & Qt::ItemIsEnabled) << i;
    list->item(0)->setCheckState(Qt::Checked); // all but item 2 hidden: 2 cannot be hidden
    EXPECT_FALSE(list->item(2)->flags() & Qt::ItemIsEnabled);

    page.SaveSettings();
    EXPECT_EQ(qualified->HiddenPlanIDs().Count(), list->count() - 1);
    EXPECT_FALSE(qualified->HiddenPlanIDs().ValueExists(list->item(2)->data(Qt::UserRole).toInt()));
    EXPECT_EQ(qualified->DefaultPlanID(), list->item(2)->data(Qt::UserRole).toInt());
}

// With the category column shown the plan names keep their room; the category takes its text's
// width (the names were squeezed to a few letters beside a wide category column).
TEST_F(PlanSetupPagesTest, ShowingTheCategoryColumnKeepsThePlanNamesReadable)
{
    Page p;
    p.page.resize(900, 600);
    p.page.show();
    QApplication::processEvents();
    QTableWidget* grid = p.page.PlanGrid();
    p.page.ShowCategoryColumnAction()->setChecked(true);
    QApplication::processEvents();
    ASSERT_FALSE(grid->isColumnHidden(3));
    const int categoryText = grid->horizontalHeader()->sectionSizeHint(3);
    EXPECT_GE(grid->columnWidth(3), categoryText - 1);
    EXPECT_LE(grid->columnWidth(3), grid->fontMetrics().horizontalAdvance(QStringLiteral("Regional (Public)")) + categoryText);
    EXPECT_GT(grid->columnWidth(2), grid->columnWidth(3));
    EXPECT_GE(grid->columnWidth(2), 300);
}

} // namespace
} // namespace qarn::plans
