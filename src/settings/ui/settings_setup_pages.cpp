#include "settings/ui/settings_setup_pages.h"

#include "core/ui/modal_background.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "settings/ui/setup_system_page.h"

namespace qarn::settings {

void RegisterSettingsSetupPages()
{
    RegisterSetupForm(TfrmSetupSystem::ClassInfo());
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
