// "Turn on NumLock Key when Program Starts" on a real X server: the program's windows install the
// Num Lock handler, and loading the system settings with the box ticked switches the key on (with
// it unticked the key is left as it is). The test runs itself again on a private X server.
#include "core/mem_ini.h"
#include "settings/system_setup.h"
#include "shell/ui/keyboard_locks.h"
#include "shell/ui/program_windows_registration.h"
#include "support/shell_test_env.h"
#include "testsupport/x11_desktop.h"

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

bool numLockOn() { return ReadKeyboardLocks()[1]; }

void loadSystemSettings(bool numLockBoxTicked)
{
    core::MemIni ini;
    ini.WriteBool(QStringLiteral("Main"), QStringLiteral("NumLocksOn"), numLockBoxTicked);
    settings::TSystemSetup system(nullptr);
    system.LoadSettings(ini);
    testsupport::ProcessEventsFor(200);
}

void startWithNumLockOff()
{
    const test::KeptProgramList programList;
    RegisterProgramWindows();
    ASSERT_FALSE(numLockOn()) << "the private X server starts with Num Lock off";
    loadSystemSettings(false);
    EXPECT_FALSE(numLockOn()) << "unticked";
    loadSystemSettings(true);
    EXPECT_TRUE(numLockOn()) << "ticked";
    settings::TSystemSetup::SetNumLockHandler(nullptr);
}

TEST(NumLockAtStartUp, TheTickedSettingSwitchesNumLockOn)
{
    if (testsupport::OnPrivateDesktop()) {
        startWithNumLockOff();
        return;
    }
    const testsupport::DesktopRun run = testsupport::RunOnPrivateDesktop(QStringLiteral("NumLockAtStartUp.*"));
    if (!run.available)
        GTEST_SKIP() << "xvfb-run and openbox are needed";
    EXPECT_TRUE(run.Passed()) << run.output.constData();
}

} // namespace
} // namespace qarn::shell
