#include "settings/ui/settings_setup_pages.h"

#include "core/ui/modal_background.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "settings/ui/pension_series_colors_page.h"
#include "settings/ui/setup_defaults_page.h"
#include "settings/ui/setup_dist_priority_page.h"
#include "settings/ui/setup_pension_page.h"
#include "settings/ui/setup_pension_printing_page.h"
#include "settings/ui/setup_reports_page.h"
#include "settings/ui/setup_system_page.h"
#include "settings/ui/setup_vodored_edu_page.h"

namespace qarn::settings {

void RegisterSettingsSetupPages()
{
    RegisterSetupForm(TfrmSetupSystem::ClassInfo());
    RegisterSetupForm(TfrmSetupReports::ClassInfo());
    RegisterSetupForm(TfrmSetupDefaults::ClassInfo());
    RegisterSetupForm(TfrmSetupPension::ClassInfo());
    RegisterSetupForm(TfrmSetupVodoredEdu::ClassInfo());
    RegisterSetupForm(TfrmSetupPensionPrinting::ClassInfo());
    RegisterSetupForm(TfrmSetupRetireDistPriority::ClassInfo());
    RegisterSetupForm(TfrmPensionSeriesColors::ClassInfo());
    core::SetModalDisplayOptionsSource([] {
        core::ModalDisplayOptions options;
        if (TConfig* config = Config())
            if (auto* system = config->GetAs<TSystemSetup>(QStringLiteral("System"))) {
                options.dimBackground = system->DimBackgroundForModals;
                options.setPopupMode = system->SetPopupMode;
            }
        return options;
    });
}

} // namespace qarn::settings
