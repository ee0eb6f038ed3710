// The "Ribbon" setup page: loading, control states, row moves, the order reset and the save
// with its change rule; the page itself offscreen.
#include "shell/ui/setup_ribbon_bar_page.h"

#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "settings/system_setup.h"
#include "settings/ui/setup_system_page.h"
#include "shell/mru_clients_setup.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "support/shell_test_env.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

using clients::CalculateFormClassList;
using clients::TCalculateFormClassInfo;

// Registered in the order Charlie, Alpha, Bravo; their calculator order is Alpha, Bravo, Charlie.
TCalculateFormClassInfo alpha, bravo, charlie, archivedOne, groupOne;

void describeRibbonPageProgramsOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const struct {
        TCalculateFormClassInfo* info;
        const char* name;
        int order;
    } made[] = {{&charlie, "Charlie", 9003},
                {&alpha, "Alpha", 9001},
                {&bravo, "Bravo", 9002},
                {&archivedOne, "Archived", 9004},
                {&groupOne, "Group", 9005}};
    for (const auto& m : made) {
        m.info->ClassName = QStringLiteral("TfrmPage") + QString::fromLatin1(m.name);
        m.info->Name = QString::fromLatin1(m.name) + QStringLiteral(" Program");
        m.info->CalculatorOrder = m.order;
    }
    archivedOne.Archived = true;
    groupOne.CalcGroup = clients::TQARNCalculatorGroup::tcgGroup;
}

bool isOurs(clients::TCalculateFormClass cls) { return cls->ClassName.startsWith(QLatin1String("TfrmPage")); }

// "Alpha,-Bravo": our rows in order, '-' marking a hidden program.
QString rows(const TRibbonBarPageModel& model)
{
    QStringList out;
    for (const TRibbonProgramRow& r : model.Rows)
        if (isOurs(r.Class))
            out << (r.Visible ? QString() : QStringLiteral("-")) + r.Class->ClassName.mid(8);
    return out.join(QLatin1Char(','));
}

QString order(const TRibbonBarSetup& ribbon)
{
    QStringList out;
    for (auto cls : ribbon.TooolOrderList())
        if (isOurs(cls))
            out << cls->ClassName.mid(8);
    return out.join(QLatin1Char(','));
}

// A model holding only our programs, in registration order.
TRibbonBarPageModel ourModel(const TRibbonBarSetup& ribbon)
{
    TRibbonBarPageModel model;
    for (auto cls : ribbon.TooolOrderList())
        if (isOurs(cls))
            model.Rows.push_back({cls, ribbon.GetVisibleOnRibbon(cls)});
    model.FocusedRow = 0;
    return model;
}

// Our programs are registered before any settings object below lists the programs, and only
// for the test.
struct RibbonPagePrograms {
    RibbonPagePrograms() { describeRibbonPageProgramsOnce(); }
    test::ScopedPrograms programs{&charlie, &alpha, &bravo, &archivedOne, &groupOne};
};

class RibbonBarPage : public ::testing::Test, private RibbonPagePrograms {
protected:
    settings::TSystemSetup system{nullptr};
    TRibbonBarSetup ribbon{nullptr};
    TMRUClientsSetup mru{nullptr};
};

TEST_F(RibbonBarPage, LoadTakesEveryValueAndTheProgramsInTheirOrder)
{
    system.StatusVisible = false;
    system.ShowQuickAccessToolbar = false;
    system.LargeIconCount = 7;
    ribbon.SetCustomizePrograms(true);
    ribbon.SetVisibleOnRibbon(&bravo, false);
    mru.SetEnabled(false);
    mru.SetSaveCount(8);
    TRibbonBarPageModel model;
    model.Load(system, ribbon, mru);
    EXPECT_FALSE(model.StatusVisible);
    EXPECT_FALSE(model.ShowQuickAccessToolbar);
    EXPECT_EQ(model.LargeIconCount, 7);
    EXPECT_TRUE(model.CustomizePrograms);
    EXPECT_FALSE(model.MRUEnabled);
    EXPECT_EQ(model.MRUCount, 8);
    EXPECT_EQ(rows(model), "Charlie,Alpha,-Bravo,Archived"); // group programs are not listed
    EXPECT_EQ(model.FocusedRow, 0);
}

TEST_F(RibbonBarPage, ControlStates)
{
    struct Case {
        bool custom;
        int focused;
        bool mru;
        bool grid, up, down, mruCount;
    } cases[] = {
        {false, 1, true, false, false, false, true}, {true, 0, true, true, false, true, true},   {true, 1, false, true, true, true, false},
        {true, 3, true, true, true, false, true},    {true, -1, true, true, false, false, true},
    };
    TRibbonBarPageModel model = ourModel(ribbon);
    ASSERT_EQ(model.RowCount(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.custom << " " << c.focused << " " << c.mru);
        model.CustomizePrograms = c.custom;
        model.FocusedRow = c.focused;
        model.MRUEnabled = c.mru;
        EXPECT_EQ(model.GridEnabled(), c.grid);
        EXPECT_EQ(model.ResetEnabled(), c.grid);
        EXPECT_EQ(model.UpEnabled(), c.up);
        EXPECT_EQ(model.DownEnabled(), c.down);
        EXPECT_EQ(model.MRUCountEnabled(), c.mruCount);
    }
}

TEST_F(RibbonBarPage, RowsMoveAndTakeTheFocus)
{
    struct Case {
        int from, to;
        QString rows;
        int focused;
    } cases[] = {
        {0, 1, "Alpha,Charlie,Bravo,Archived", 1},  // down one
        {2, 1, "Charlie,Bravo,Alpha,Archived", 1},  // up one
        {0, 3, "Alpha,Bravo,Archived,Charlie", 3},  // dragged onto the last row
        {3, 0, "Archived,Charlie,Alpha,Bravo", 0},  // dragged onto the first row
        {2, 2, "Charlie,Alpha,Bravo,Archived", 0},  // onto itself: nothing
        {0, -1, "Charlie,Alpha,Bravo,Archived", 0}, // first row up: nothing
        {3, 4, "Charlie,Alpha,Bravo,Archived", 0},  // last row down: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        TRibbonBarPageModel model = ourModel(ribbon);
        model.MoveRow(c.from, c.to);
        EXPECT_EQ(rows(model), c.rows);
        EXPECT_EQ(model.FocusedRow, c.focused);
    }
}

TEST_F(RibbonBarPage, ResetOrderSortsByCalculatorOrderAndKeepsVisibility)
{
    TRibbonBarPageModel model = ourModel(ribbon);
    model.Rows[2].Visible = false; // Bravo hidden on the page, not yet saved
    model.MoveRow(3, 0);
    model.ResetOrder();
    EXPECT_EQ(rows(model), "Alpha,-Bravo,Charlie,Archived");
    EXPECT_EQ(model.FocusedRow, 0);
}

TEST_F(RibbonBarPage, SaveStoresEverythingAndCountsOnlyTheRibbonChanges)
{
    struct Case {
        const char* name;
        std::function<void(TRibbonBarPageModel&)> edit;
        bool changed;
    } cases[] = {
        {"nothing", [](TRibbonBarPageModel&) {}, false},
        {"status bar", [](TRibbonBarPageModel& m) { m.StatusVisible = false; }, true},
        {"large icons", [](TRibbonBarPageModel& m) { m.LargeIconCount = 2; }, true},
        {"custom order off", [](TRibbonBarPageModel& m) { m.CustomizePrograms = false; }, true},
        {"a hidden program", [](TRibbonBarPageModel& m) { m.Rows[1].Visible = false; }, true},
        {"a moved program", [](TRibbonBarPageModel& m) { m.MoveRow(0, 2); }, true},
        {"quick access toolbar", [](TRibbonBarPageModel& m) { m.ShowQuickAccessToolbar = false; }, false},
        {"recent clients",
         [](TRibbonBarPageModel& m) {
             m.MRUEnabled = false;
             m.MRUCount = 15;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::TSystemSetup sys(nullptr);
        TRibbonBarSetup rib(nullptr);
        TMRUClientsSetup recent(nullptr);
        rib.SetCustomizePrograms(true);
        TRibbonBarPageModel model;
        model.Load(sys, rib, recent);
        TRibbonBarPageModel before = model;
        c.edit(model);
        EXPECT_EQ(model.Save(sys, rib, recent), c.changed);
        EXPECT_EQ(sys.StatusVisible, model.StatusVisible);
        EXPECT_EQ(sys.ShowQuickAccessToolbar, model.ShowQuickAccessToolbar);
        EXPECT_EQ(sys.LargeIconCount, model.LargeIconCount);
        EXPECT_EQ(rib.CustomizePrograms(), model.CustomizePrograms);
        EXPECT_EQ(recent.Enabled(), model.MRUEnabled);
        EXPECT_EQ(recent.SaveCount(), std::min(model.MRUCount, 10)); // the editor allows 18, 10 are kept
        TRibbonBarPageModel after;
        after.Load(sys, rib, recent);
        if (model.CustomizePrograms)
            EXPECT_EQ(rows(after), rows(model));
        else
            EXPECT_EQ(order(rib), QStringList(rows(before).remove('-')).join(','));
        // Saving what was just saved changes nothing.
        EXPECT_FALSE(after.Save(sys, rib, recent));
    }
}

TEST_F(RibbonBarPage, UntouchedBoxesLeaveWhatAnotherPageStored)
{
    // The System page edits the status bar too; whichever page is saved last must not put back
    // the value it showed.
    settings::TSystemSetup sys(nullptr);
    TRibbonBarSetup rib(nullptr);
    TMRUClientsSetup recent(nullptr);
    TRibbonBarPageModel model;
    model.Load(sys, rib, recent);
    sys.StatusVisible = !model.StatusVisible;
    sys.ShowQuickAccessToolbar = !model.ShowQuickAccessToolbar;
    EXPECT_FALSE(model.Save(sys, rib, recent));
    EXPECT_NE(sys.StatusVisible, model.StatusVisible);
    EXPECT_NE(sys.ShowQuickAccessToolbar, model.ShowQuickAccessToolbar);
}

class RibbonBarPageWindow : public RibbonBarPage {
protected:
    void SetUp() override
    {
        RibbonBarPage::SetUp();
        settings::registerSettingsClasses();
        RegisterShellSettings();
        RegisterRibbonBarSettings();
        config = settings::Config();
        ASSERT_NE(config, nullptr);
        liveRibbon = config->GetAs<TRibbonBarSetup>("Ribbonbar");
        ASSERT_NE(liveRibbon, nullptr);
        // An object made before our programs were registered does not list them yet.
        for (auto cls : {&charlie, &alpha, &bravo, &archivedOne})
            if (liveRibbon->TooolOrderList().IndexOf(cls) < 0)
                liveRibbon->TooolOrderList().Add(cls);
        liveRibbon->SetCustomizePrograms(false);
    }
    settings::TConfig* config = nullptr;
    TRibbonBarSetup* liveRibbon = nullptr;
};

TEST_F(RibbonBarPageWindow, ButtonsFollowTheCustomOrderAndMovesAreSaved)
{
    TfrmSetupRibbonBar page;
    std::vector<core::TSetupChangedData> reported;
    page.OnSetupDataChanged = [&](QObject*, core::TSetupChangedData d) { reported.push_back(d); };
    page.LoadSettings();
    page.show();
    EXPECT_FALSE(page.Grid()->isEnabled());
    EXPECT_FALSE(page.ResetButton()->isEnabled());
    EXPECT_FALSE(page.UpButton()->isEnabled());
    EXPECT_TRUE(page.Grid()->selectedItems().isEmpty()) << "a grid that takes no input shows no chosen row";
    EXPECT_TRUE(page.Grid()->isColumnHidden(0));
    EXPECT_EQ(page.Grid()->horizontalHeaderItem(1)->text(), "Visible");
    EXPECT_EQ(page.Grid()->horizontalHeaderItem(2)->text(), "Program");
    EXPECT_EQ(page.LargeIconsEdit()->maximum(), 10);
    EXPECT_EQ(page.MRUNumberEdit()->maximum(), 18);

    page.CustomOrderBox()->setChecked(true);
    EXPECT_TRUE(page.Grid()->isEnabled());
    EXPECT_FALSE(page.Grid()->selectedItems().isEmpty()) << "the focused row is chosen again";
    EXPECT_FALSE(page.UpButton()->isEnabled()); // first row focused
    EXPECT_TRUE(page.DownButton()->isEnabled());
    const int first = liveRibbon->TooolOrderList().IndexOf(&charlie);
    page.Grid()->setCurrentCell(first, 2);
    EXPECT_TRUE(page.UpButton()->isEnabled() == (first > 0));
    page.DownButton()->click();
    EXPECT_EQ(page.Grid()->currentRow(), first + 1);
    EXPECT_EQ(page.Grid()->item(first + 1, 0)->text(), "TfrmPageCharlie");
    page.Grid()->item(first, 1)->setCheckState(Qt::Unchecked); // Alpha moved up into Charlie's place
    page.DropRow(first + 1, first + 1);                        // onto itself: nothing

    page.MRUActiveBox()->click();
    EXPECT_FALSE(page.MRUNumberEdit()->isEnabled());

    page.SaveSettings();
    EXPECT_EQ(reported, std::vector<core::TSetupChangedData>{core::TSetupChangedData::scdToolbarConfig});
    EXPECT_TRUE(liveRibbon->CustomizePrograms());
    EXPECT_EQ(liveRibbon->TooolOrderList().IndexOf(&charlie), first + 1);
    EXPECT_FALSE(liveRibbon->GetVisibleOnRibbon(&alpha));
    liveRibbon->SetVisibleOnRibbon(&alpha, true);
    liveRibbon->SetCustomizePrograms(false);
    config->GetAs<TMRUClientsSetup>("MRU")->SetEnabled(true);
}

TEST_F(RibbonBarPageWindow, RegistrationListsThePageAndTheArchivedCalculators)
{
    RegisterShellSetupPages();
    EXPECT_EQ(settings::FindSetupFormClass("TfrmSetupRibbonBar"), TfrmSetupRibbonBar::ClassInfo());
    EXPECT_EQ(TfrmSetupRibbonBar::ClassCalculatorName(), "Ribbon");
    EXPECT_TRUE(settings::ArchivedCalculatorNames().contains("Archived Program"));
    EXPECT_FALSE(settings::ArchivedCalculatorNames().contains("Alpha Program"));
}

} // namespace
} // namespace qarn::shell
