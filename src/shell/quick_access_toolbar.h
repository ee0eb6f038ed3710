// The stored layout of the Quick Access Toolbar: section "QuickAccessToolbar" of the agent's
// settings, "Count" and per item "QATComponent<i>_NAME" (the command's name) and
// "QATComponent<i>_VISIBLE".
#pragma once

#include "core/mem_ini.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qarn::shell {

struct TQATItem {
    QString Name;
    bool Visible = true;
    bool operator==(const TQATItem&) const = default;
};

inline const QString kQATSection = QStringLiteral("QuickAccessToolbar");

// The stored items in order; empty names and names isCommand does not know are skipped.
std::vector<TQATItem> LoadQuickAccessItems(const core::MemIni& aINI, const std::function<bool(const QString&)>& isCommand);

// Rewrites the section from the toolbar's links. A link whose command no longer exists is
// empty and is left out; the written items are numbered 0 to Count - 1.
void SaveQuickAccessItems(core::MemIni& aINI, const std::vector<std::optional<TQATItem>>& links);

} // namespace qarn::shell
