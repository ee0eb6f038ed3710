#include "shell/ui/program_windows_registration.h"

#include "calculators/debt_minimizer/ui/debt_minimizer_window.h"
#include "calculators/interest/ui/interest_window.h"
#include "calculators/mac/ui/mac_window.h"
#include "calculators/rmd/ui/rmd_calculator_window.h"
#include "calculators/roth_conversion/ui/roth_conversion_window.h"
#include "calculators/t72/ui/t72_window.h"
#include "calculators/tax_deferral/ui/tax_deferral_window.h"
#include "clients/client_word_lists.h"
#include "clients/ui/client_database_setup_pages.h"
#include "clients/ui/client_database_window.h"
#include "clients/ui/employer_editor.h"
#include "clients/ui/setup_pages.h"
#include "core/errors.h"
#include "core/system_info.h"
#include "core/ui/chart_capture.h"
#include "db/backup/ui/setup_backup_restore_page.h"
#include "engine/asset_allocation/ui/setup_asset_alloc_page.h"
#include "paycheck/ui/paycheck_window.h"
#include "plans/ui/plan_setup_pages.h"
#include "quickgap/ui/quick_gap_window.h"
#include "reports/print/ui/printing_setup_pages.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "settings/ui/settings_setup_pages.h"
#include "settings/ui/setup_defaults_page.h"
#include "shell/mru_clients_setup.h"
#include "shell/program_registrations.h"
#include "shell/ui/database_window_frames.h"
#include "shell/ui/keyboard_locks.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "shell/ui/setup_bug_reporting_page.h"
#include "shell/ui/setup_ribbon_bar_page.h"
#include "shell/ui/setup_updates_page.h"
#include "socialsecurity/ui/ss_window.h"
#include "tax/tax_calc_class.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdint>

namespace qarn::shell {

namespace {

// The filing statuses of the federal income-tax table's active year; none when the tax tables
// cannot be read.
QStringList federalFilingStatuses()
{
    QStringList names;
    try {
        if (tax::TTaxTable* table = tax::TaxTables().FederalTable())
            if (tax::TTaxYear* year = table->ActiveYear())
                for (int i = 0; i < year->Statuses().Count(); ++i)
                    names << year->Statuses().Items(i)->StatusName;
    } catch (const core::EQARNError&) {
        names.clear();
    }
    return names;
}

} // namespace

void RegisterProgramWindows()
{
    RegisterProgramParts();
    RegisterShellSettings();
    settings::TSystemSetup::SetNumLockHandler([] { TurnNumLockOn(); });
    RegisterRibbonBarSettings();
    settings::RegisterSettingsSetupPages();
    reports::RegisterPrintingSetupPages();
    plans::RegisterPlanSetupPages();
    engine::asset_allocation::RegisterAssetAllocSetupPage();
    RegisterShellSetupPages();
    RegisterBugReportingSetupPage();
    RegisterUpdatesSetupPage();
    clients::RegisterClientWordLists();
    clients::RegisterClientSetupPages(nullptr);
    clients::RegisterClientDatabaseSetupPages();
    clients::RegisterClientDatabaseWindow();
    RegisterDatabaseWindowFrames();
    // In this order: a stored custom order of the ribbon finds the programs it does not name in
    // it, and the ribbon page lists them so until the adviser orders them.
    quickgap::RegisterQuickGapWindow();
    calculators::debt_minimizer::RegisterDebtMinimizer();
    calculators::interest::RegisterInterestCalculator();
    calculators::mac::RegisterMEACalculator();
    paycheck::ui::RegisterPaycheckWindow();
    calculators::rmd::RegisterRMDCalculator();
    calculators::roth_conversion::RegisterRothConversion();
    calculators::t72::Register72tCalculator();
    socialsecurity::RegisterSocialSecurityWindow();
    calculators::tax_deferral::RegisterTaxDeferralWindow();
    clients::TfrmEmployer::SetStateTableSource([] {
        std::vector<std::pair<int, QString>> tables;
        core::StringList names;
        tax::TaxTables().GetTaxTableNames(true, true, &names);
        for (int i = 0; i < names.Count(); ++i)
            tables.emplace_back(static_cast<int>(reinterpret_cast<std::intptr_t>(names.Objects(i))), names[i]);
        return tables;
    });
    db::RegisterBackupSetupPage();
    settings::SetFederalFilingStatusSource(federalFilingStatuses);
    // The system information (bug reports, the About page) names the screen the program runs on.
    core::SetScreenSizeProvider([] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            throw core::EQARNError(QStringLiteral("No screen"));
        return screen->size();
    });
    // "Print Pie Charts in 2D": on by default, so a pie shown with depth prints flat.
    core::SetPrintPiesFlat([] {
        settings::TConfig* config = settings::Config();
        const auto* system = config ? config->GetAs<settings::TSystemSetup>(QStringLiteral("System")) : nullptr;
        return !system || system->PieChartsIn2D;
    });
}

} // namespace qarn::shell
