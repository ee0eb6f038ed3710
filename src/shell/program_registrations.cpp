#include "shell/program_registrations.h"

#include "calculators/debt_minimizer/loan_minimizer_config.h"
#include "calculators/mac/mea_setup.h"
#include "calculators/rmd/rmd_setup.h"
#include "calculators/roth_conversion/roth_conversion_setup.h"
#include "calculators/t72/seventy2t_setup.h"
#include "calculators/tax_deferral/tax_deferral_setup.h"
#include "clients/employer_store.h"
#include "core/diagnostic_log.h"
#include "core/name_tables.h"
#include "core/program_folders.h"
#include "core/reporter.h"
#include "db/backup/backup_restore_setup.h"
#include "db/phrasebooks/languages_database.h"
#include "db/phrasebooks/multilingual.h"
#include "db/steps/late_schema_steps.h"
#include "db/stored/base_db_init.h"
#include "engine/asset_allocation/aa_database.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/retire_tax_table_settings.h"
#include "federal/annuity/federal_account_factory.h"
#include "federal/tsp/tsp_historical_data.h"
#include "paycheck/default_employer_taxes.h"
#include "plans/pension_plan_data.h"
#include "plans/plan_script_libraries.h"
#include "remote/setup_updates.h"
#include "reports/print/report_language_books.h"
#include "reports/print/report_template_store.h"
#include "reports/report_functions.h"
#include "scripting/tms_scripted_units.h"
#include "settings/register_settings_classes.h"
#include "tax/state_wage_rules.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_script_holder.h"

namespace qarn::shell {

void RegisterProgramParts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    core::InitProgramStartDate();
    core::InitCodeSiteFromCmdLine();
    settings::registerSettingsClasses();
    db::registerBackupSettings();
    db::registerLateSchemaSteps();
    engine::registerRetireTaxTableSettings();
    engine::asset_allocation::RegisterAssetAllocation();
    federal::RegisterFederalAccounts();
    federal::RegisterTSPSettings();
    calculators::rmd::RegisterRMDSettings();
    calculators::debt_minimizer::RegisterDebtMinimizerSettings();
    calculators::roth_conversion::RegisterRothConversionSettings();
    calculators::t72::RegisterT72tSettings();
    calculators::tax_deferral::RegisterTaxDeferralSettings();
    calculators::mac::RegisterMEASettings();
    remote::RegisterUpdateSettings();
    scripting::RegisterScriptLibraries();
    tax::RegisterTaxCalcClassLibrary();
    plans::RegisterPlanScriptLibraries();
    engine::bindings::RegisterEngineScriptLibraries();
    // A new person's plan is the default retirement plan only while the plan data holds it.
    db::stored::TBaseDBInit::SetPlanIdExistsFunc(
        [](int aPlanID, std::uint8_t aFilter) { return plans::GetPensionPlanIDExists(aPlanID, aFilter != 0); });
    // A new paycheck starts with the default employer file's state table and local taxes.
    db::stored::TBaseDBInit::SetLoadEmployerTaxesFunc([](int aEmployerID) {
        clients::TEmployer employer;
        clients::dmEmployer().LoadEmployer(aEmployerID, employer);
        return db::stored::TDefaultEmployerTaxes{employer.StateTaxTableID(), paycheck::DefaultLocalTaxesText(employer)};
    });
    // Employer files check their state table against the tax tables, which sit above them.
    clients::TdmEmployer::SetStateTableValidator([](int aID) { return tax::TaxTables().ValidTaxTableID(aID); });
    // and take their states' deduction rules (the defaults of a new file) from the tax data.
    tax::RegisterStateWageRules();
    reports::RegisterReportFunctions();
    // A missing phrase-book database leaves the reports in their English wording.
    reports::InstallReportLanguageBooks([] { return &db::Multilingual(); });
}

void InstallSupportDatabases()
{
    try {
        db::InstallLanguagesDatabase(core::GetProgramDataDir());
    } catch (const core::EQARNError& e) {
        core::reportWarning(QStringLiteral("LIN"), e.message());
    }
    try {
        reports::InstallReportsDatabase(core::GetProgramDataDir());
    } catch (const core::EQARNError& e) {
        core::reportWarning(QStringLiteral("LIN"), e.message());
    }
    try {
        engine::asset_allocation::InstallAssetAllocationDatabase(core::GetProgramDataDir());
    } catch (const core::EQARNError& e) {
        core::reportWarning(QStringLiteral("LIN"), e.message());
    }
}

} // namespace qarn::shell
