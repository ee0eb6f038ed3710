// Start-up registration of this library's setup pages.
#pragma once

namespace qarn::settings {

// Registers the setup pages of the settings library and lets the modal display read the
// current "System" choices (dimmed backdrop, pop-up mode) at every dialog. Safe to call twice.
void RegisterSettingsSetupPages();

} // namespace qarn::settings
