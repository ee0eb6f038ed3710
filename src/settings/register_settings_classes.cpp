#include "settings/register_settings_classes.h"

#include "settings/agent_setup.h"
#include "settings/appearance_settings.h"
#include "settings/asset_alloc_config.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/employer_setup.h"
#include "settings/gap_chart_config.h"
#include "settings/pay_setup.h"
#include "settings/pension_config.h"
#include "settings/qualified_plans_setup.h"
#include "settings/reports_setup.h"
#include "settings/retire_alloc_config.h"
#include "settings/social_security_setup.h"
#include "settings/system_setup.h"
#include "settings/tools_setup.h"
#include "settings/vodored_edu_config.h"

namespace qarn::settings {

void registerSettingsClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSetupClass(QStringLiteral("System"), TSystemSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("IntCalc"), TIntCalcSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("Agents"), TAgentSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("Employer"), TEmployerSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("Reports"), TReportsSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("ReportArchives"), TReportArchiveSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("Tools"), TToolsSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("ShowDialogs"), TShowDialogs::ClassInfo());
    RegisterSetupClass(QStringLiteral("Default"), TDefaultSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("VodoredEdu"), TVodoredEduConfig::ClassInfo());
    RegisterSetupClass(QStringLiteral("GapAllocations"), TRetireAllocConfig::ClassInfo());
    RegisterSetupClass(QStringLiteral("Paycheck"), TPaySetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("QualifedPlans"), TQualifiedPlansSetup::ClassInfo());
    RegisterSetupClass(QStringLiteral("AssetAlloc"), TAssetAllocConfig::ClassInfo());
    RegisterSetupClass(QStringLiteral("Social Security Timing"), TSetupSocialSecurity::ClassInfo());
    RegisterSetupClass(QStringLiteral("PensionSeriesClrs"), TGapChartConfig::ClassInfo());
    RegisterSetupClass(QStringLiteral("PENSION_CONFIG"), TPensionConfig::ClassInfo());
}

} // namespace qarn::settings
