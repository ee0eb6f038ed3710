// The "System:Miscellaneous" page: every box shows and stores its setting, the status-bar
// details follow the status-bar box, only a changed archived-calculator choice reports the
// program list, saving shows every optional message again, and the archived list.
#include "settings/ui/setup_system_page.h"

#include "core/ui/modal_background.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/appearance_settings.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "settings/system_setup.h"
#include "settings/tests/support/settings_fixture.h"
#include "settings/ui/settings_setup_pages.h"
#include "settings/ui/setup_editor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qarn::settings {
namespace {

using core::TSetupChangedData;

struct BoxField {
    const char* caption;
    bool TSystemSetup::*field;
};
const BoxField kBoxes[] = {
    {"Show Status Bar", &TSystemSetup::StatusVisible},
    {"Show Date in Status Bar", &TSystemSetup::ShowDateInStatusBar},
    {"Show Time in Status Bar", &TSystemSetup::ShowTimeInStatusBar},
    {"Show Social Security Number Editor Field in New && Modify Client Dialogs", &TSystemSetup::ShowSSNInNewClientDlg},
    {"Allow Use of Gender Pronouns in Reports", &TSystemSetup::AllowGenderPronouns},
    {"Print Pie Charts in 2D (Maintains Aspect Ratio)", &TSystemSetup::PieChartsIn2D},
    {"Turn on NumLock Key when Program Starts", &TSystemSetup::TurnNumLocksOn},
    {"Show Fractional Months when Displaying Descriptive Age or Years of Service", &TSystemSetup::ShowFractionalMonthsInYearDescrip},
    {"Show Archived Calculators", &TSystemSetup::ShowArchivedCalculators},
    {"Dim Background when Showing Modal Dialogs", &TSystemSetup::DimBackgroundForModals},
    {"Explicitly Set Pop-up Mode for Modal Forms ", &TSystemSetup::SetPopupMode},
    {"Disable Date Editor Animation", &TSystemSetup::DisableDateEditorAnnimation},
};
const QString kLatestDialogs = QStringLiteral("Use Latest Common Dialog Themes");

class SetupSystemPageTest : public test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        registerSettingsClasses();
        ASSERT_NE(Config(), nullptr);
        system = Config()->GetAs<TSystemSetup>("System");
        showDialogs = Config()->GetAs<TShowDialogs>("ShowDialogs");
        ASSERT_NE(system, nullptr);
        ASSERT_NE(showDialogs, nullptr);
        // Every page test starts from the defaults of an agent without stored settings.
        Config()->LoadFromStream(nullptr);
        SetArchivedCalculatorNamesProvider(nullptr);
    }

    struct Page {
        TfrmSetupSystem page;
        std::vector<TSetupChangedData> reported;
        Page()
        {
            page.OnSetupDataChanged = [this](QObject*, TSetupChangedData d) { reported.push_back(d); };
            page.LoadSettings();
        }
    };

    TSystemSetup* system = nullptr;
    TShowDialogs* showDialogs = nullptr;
};

TEST_F(SetupSystemPageTest, EveryBoxShowsAndStoresItsSetting)
{
    EXPECT_EQ(TfrmSetupSystem::ClassCalculatorName(), "System:Miscellaneous");
    for (const BoxField& b : kBoxes) {
        SCOPED_TRACE(b.caption);
        const bool held = system->*(b.field);
        {
            Page p;
            QCheckBox* box = p.page.CheckBox(QString::fromLatin1(b.caption));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), held);
            box->setChecked(!held);
            p.page.SaveSettings();
        }
        EXPECT_EQ(system->*(b.field), !held);
        Page again; // a new page shows the stored value
        EXPECT_EQ(again.page.CheckBox(QString::fromLatin1(b.caption))->isChecked(), !held);
        system->*(b.field) = held;
    }
    EXPECT_EQ(TfrmSetupSystem().HelpContext(), 68400);
}

TEST_F(SetupSystemPageTest, AnUntouchedBoxLeavesWhatAnotherPageStored)
{
    // The Ribbon page edits the status bar too and is saved first; this page must not put back
    // the value it showed.
    Page p;
    const bool shown = system->StatusVisible;
    system->StatusVisible = !shown;
    p.page.SaveSettings();
    EXPECT_EQ(system->StatusVisible, !shown);
    system->StatusVisible = shown;
}

TEST_F(SetupSystemPageTest, LatestDialogThemesGoStraightToTheUserRegistry)
{
    ASSERT_TRUE(system->UseLatestCommonDialogs());
    Page p;
    ASSERT_TRUE(p.page.CheckBox(kLatestDialogs)->isChecked());
    p.page.CheckBox(kLatestDialogs)->setChecked(false);
    p.page.SaveSettings();
    EXPECT_FALSE(system->UseLatestCommonDialogs());
    platform::TRegistryIniFile reg(platform::RegRoot::CurrentUser, platform::kProgramRegistryKey, true);
    EXPECT_EQ(reg.ReadInteger("Dialogs", "UseLatestCommonDlgs", 1), 0);
    system->SetUseLatestCommonDialogs(true);
}

TEST_F(SetupSystemPageTest, StatusBarDetailsAreEnabledOnlyWithTheStatusBar)
{
    system->StatusVisible = false;
    Page p;
    QCheckBox* status = p.page.CheckBox("Show Status Bar");
    QCheckBox* date = p.page.CheckBox("Show Date in Status Bar");
    QCheckBox* time = p.page.CheckBox("Show Time in Status Bar");
    EXPECT_FALSE(date->isEnabled());
    EXPECT_FALSE(time->isEnabled());
    status->setChecked(true);
    EXPECT_TRUE(date->isEnabled());
    EXPECT_TRUE(time->isEnabled());
    status->setChecked(false);
    EXPECT_FALSE(date->isEnabled());
    system->StatusVisible = true;
}

TEST_F(SetupSystemPageTest, OnlyAChangedArchivedChoiceReportsTheProgramList)
{
    struct Case {
        const char* name;
        const char* toggle; // caption of the box the adviser changes, null for none
        bool reports;
    } cases[] = {
        {"nothing changed", nullptr, false},
        {"archived calculators", "Show Archived Calculators", true},
        {"another box", "Show Status Bar", false},
        {"the theme box", "Use Latest Common Dialog Themes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config()->LoadFromStream(nullptr);
        showDialogs->ShortDateFormat = false;
        Page p;
        if (c.toggle)
            p.page.CheckBox(QString::fromLatin1(c.toggle))->toggle();
        p.page.SaveSettings();
        EXPECT_EQ(p.reported,
                  c.reports ? std::vector<TSetupChangedData>{TSetupChangedData::scdProgramList} : std::vector<TSetupChangedData>{});
        EXPECT_TRUE(showDialogs->ShortDateFormat); // every optional message shows again
    }
    system->SetUseLatestCommonDialogs(true);
}

TEST_F(SetupSystemPageTest, ArchivedCalculatorsAreListedAndTheGroupHiddenWithoutAny)
{
    {
        TfrmSetupSystem page;
        EXPECT_TRUE(page.ArchivedGroup()->isHidden());
    }
    SetArchivedCalculatorNamesProvider([] { return QStringList{"College Planner", "Annuity Calculator"}; });
    TfrmSetupSystem page;
    EXPECT_FALSE(page.ArchivedGroup()->isHidden());
    ASSERT_EQ(page.ArchivedList()->count(), 2);
    EXPECT_EQ(page.ArchivedList()->item(0)->text(), "College Planner");
    SetArchivedCalculatorNamesProvider(nullptr);
}

TEST_F(SetupSystemPageTest, RegistrationListsThePageAndTheModalDisplayFollowsTheSettings)
{
    RegisterSettingsSetupPages();
    EXPECT_EQ(FindSetupFormClass("TfrmSetupSystem"), TfrmSetupSystem::ClassInfo());
    system->DimBackgroundForModals = false;
    system->SetPopupMode = false;
    EXPECT_FALSE(core::GetModalDisplayOptions().dimBackground);
    EXPECT_FALSE(core::GetModalDisplayOptions().setPopupMode);
    system->DimBackgroundForModals = true;
    system->SetPopupMode = true;
    EXPECT_TRUE(core::GetModalDisplayOptions().dimBackground);
    EXPECT_TRUE(core::GetModalDisplayOptions().setPopupMode);
    core::SetModalDisplayOptionsSource(nullptr);
}

TEST_F(SetupSystemPageTest, InTheEditorOKStoresThePageAndReportsTheProgramList)
{
    const bool held = system->ShowArchivedCalculators;
    TfrmSetup editor(nullptr, {TfrmSetupSystem::ClassInfo()});
    editor.SetFocusDelay(0);
    editor.SetInitialSetup("System:Miscellaneous");
    editor.show();
    EXPECT_EQ(editor.HeaderText(), "System: Miscellaneous");
    auto* page = dynamic_cast<TfrmSetupSystem*>(editor.PageArea());
    ASSERT_NE(page, nullptr);
    page->CheckBox("Show Archived Calculators")->toggle();
    editor.OKButton()->click();
    EXPECT_EQ(system->ShowArchivedCalculators, !held);
    EXPECT_EQ(editor.SetupChangedDataSet(), core::TSetupChangedDataSet{TSetupChangedData::scdProgramList});
    system->ShowArchivedCalculators = held;
    system->SetUseLatestCommonDialogs(true);
}

} // namespace
} // namespace qarn::settings
