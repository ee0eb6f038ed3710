#include "shell/quick_access_toolbar.h"

namespace qarn::shell {

namespace {
QString nameKey(int i) { return QStringLiteral("QATComponent%1_NAME").arg(i); }
QString visibleKey(int i) { return QStringLiteral("QATComponent%1_VISIBLE").arg(i); }
} // namespace

std::vector<TQATItem> LoadQuickAccessItems(const core::MemIni& aINI, const std::function<bool(const QString&)>& isCommand)
{
    std::vector<TQATItem> items;
    const int count = aINI.ReadInteger(kQATSection, QStringLiteral("Count"), 0);
    for (int i = 0; i < count; ++i) {
        const QString name = aINI.ReadString(kQATSection, nameKey(i), QString()).trimmed();
        if (name.isEmpty() || (isCommand && !isCommand(name)))
            continue;
        items.push_back({name, aINI.ReadBool(kQATSection, visibleKey(i), true)});
    }
    return items;
}

void SaveQuickAccessItems(core::MemIni& aINI, const std::vector<std::optional<TQATItem>>& links)
{
    aINI.EraseSection(kQATSection);
    int written = 0;
    for (size_t i = 0; i < links.size(); ++i) {
        if (!links[i] || links[i]->Name.isEmpty())
            continue;
        // Numbered by items, not by link positions: loading reads 0 to Count - 1, so a gap
        // left by a vanished command would otherwise lose the items after it.
        aINI.WriteString(kQATSection, nameKey(written), links[i]->Name);
        aINI.WriteBool(kQATSection, visibleKey(written), links[i]->Visible);
        ++written;
    }
    aINI.WriteInteger(kQATSection, QStringLiteral("Count"), written);
}

} // namespace qarn::shell
