// Configuration menu descriptions of the account lists.
#include "engine/acts_popup_menu_items.h"

#include <QStringList>

namespace qarn::engine {

QString TActsPopupMenuItem::ToString() const
{
    return QStringLiteral("%1,%2,%3%4").arg(Tag).arg(Kind).arg(Caption, Kind == 3 ? QStringLiteral(",%1").arg(GroupIndex) : QString());
}

TActsPopupMenuItem& TActsPopupMenuItems::Add(unsigned char aKind, int aTag, const QString& aCaption, int aGroupIndex, bool aChecked)
{
    items_.push_back({aKind, aGroupIndex, aTag, aCaption, aChecked});
    return items_.back();
}

QString TActsPopupMenuItems::ToString() const
{
    QStringList lines;
    for (const auto& i : items_)
        lines << i.ToString();
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace qarn::engine
