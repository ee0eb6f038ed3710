// The main window's look is stored when its settings object goes, and read back by the next one.
#include "settings/appearance_settings.h"

#include "platform/registry/registry.h"
#include "support/settings_fixture.h"

using namespace qarn;
using namespace qarn::settings;

namespace {

using AppearanceSettingsTest = test_support::SettingsFixture;

const QString kAppearance = platform::kProgramRegistryKey + QStringLiteral("\\Appearance");

TEST_F(AppearanceSettingsTest, DestructionStoresTheLookForTheNextStart)
{
    {
        TQARNUISettings ui;
        ui.SkinName = "Other";
        ui.PaletteName = "Dusk";
        ui.RibbonBarStyle = TRibbonBarStyle::rsOffice365;
        ui.ShowRibbonTabGroups = false;
        ui.RibbonForm = false;
        ui.SupportNonClientDrawing = false;
    }
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kAppearance, false));
    for (const char* name : {"RibbonStyle", "RibbonForm", "RibbonTabGroups", "RibbonSupportsNonClientDrawing"})
        EXPECT_EQ(reg.GetDataType(QString::fromLatin1(name)), platform::RegDataType::rdInteger) << name;
    EXPECT_EQ(reg.ReadInteger("RibbonStyle"), 6);
    EXPECT_EQ(reg.ReadInteger("RibbonForm"), 0);

    TQARNUISettings next;
    EXPECT_EQ(next.SkinName, "Other");
    EXPECT_EQ(next.PaletteName, "Dusk");
    EXPECT_EQ(next.RibbonBarStyle, TRibbonBarStyle::rsOffice365);
    EXPECT_FALSE(next.ShowRibbonTabGroups);
    EXPECT_FALSE(next.RibbonForm);
    EXPECT_FALSE(next.SupportNonClientDrawing);
}

TEST_F(AppearanceSettingsTest, FirstStartStoresTheDefaultsAtTheEnd)
{
    EXPECT_FALSE(platform::TRegistry().KeyExists(kAppearance));
    {
        TQARNUISettings ui;
    }
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kAppearance, false));
    EXPECT_EQ(reg.ReadString("SkinName"), "WXICompact");
    EXPECT_EQ(reg.ReadString("PaletteName"), "");
    EXPECT_EQ(reg.ReadInteger("RibbonStyle"), 5);
    EXPECT_EQ(reg.ReadInteger("RibbonTabGroups"), 1);
}

} // namespace
