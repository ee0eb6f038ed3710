#include "shell/ui/setup_updates_page.h"

#include "core/mem_ini.h"
#include "remote/setup_updates.h"
#include "settings/config_registry.h"
#include "shell/program_registrations.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

// The idle update check can be switched off, and the choice survives in the agent's settings.
TEST(SetupUpdatesPage, SwitchesTheIdleUpdateCheckOffAndKeepsIt)
{
    remote::RegisterUpdateSettings();
    ASSERT_NE(settings::Config(), nullptr);
    settings::Config()->LoadFromStream(nullptr);
    auto* updates = settings::Config()->GetAs<remote::TSetupUpdates>(QString::fromLatin1(remote::TSetupUpdates::kName));
    ASSERT_TRUE(updates);
    EXPECT_TRUE(updates->CheckForUpdate) << "on by default";
    TfrmSetupUpdates page;
    page.LoadSettings();
    EXPECT_TRUE(page.CheckBox()->isChecked());
    page.CheckBox()->setChecked(false);
    page.SaveSettings();
    EXPECT_FALSE(updates->CheckForUpdate);
    core::MemIni ini;
    updates->SaveSettings(ini);
    remote::TSetupUpdates reread;
    reread.LoadSettings(ini);
    EXPECT_FALSE(reread.CheckForUpdate);
}

} // namespace
} // namespace qarn::shell
