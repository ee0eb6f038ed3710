// The services the libraries leave for the program's start-up to hand in are installed by the
// start-up registration itself: a hook that only a test installs leaves the program without it.
#include "core/startup_hooks.h"

#include "shell/ui/program_windows_registration.h"
#include "support/shell_test_env.h"

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

TEST(StartupHooks, TheProgramsStartUpInstallsEveryHook)
{
    // The program windows it registers leave the list again: the next test's main window would
    // meet them in place of its own.
    test::KeptProgramList programList;
    RegisterProgramWindows();
    const QStringList installed = core::InstalledStartupHooks();
    for (const char* hook :
         {"TBaseDBInit::SetPlanIdExistsFunc", "TBaseDBInit::SetLoadEmployerTaxesFunc", "TdmEmployer::SetStateTableValidator",
          "TfrmEmployer::SetStateTableSource", "TSystemSetup::SetNumLockHandler", "core::SetScreenSizeProvider", "core::SetPrintPiesFlat",
          "reports::SetPhraseBookLookup", "settings::SetArchivedCalculatorNamesProvider", "settings::SetFederalFilingStatusSource",
          "settings::RegisterSocialSecuritySetupPage"})
        EXPECT_TRUE(installed.contains(QString::fromLatin1(hook))) << hook;
}

} // namespace
} // namespace qarn::shell
