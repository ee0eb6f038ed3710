#include "shell/support_links.h"

#include "core/mem_ini.h"
#include "settings/config_registry.h"

namespace qarn::shell {

TSupportLinks TSupportLinks::Load(const core::MemIni& aINIFile)
{
    TSupportLinks links;
    links.WebSite = aINIFile.ReadString(QStringLiteral("Support"), QStringLiteral("WebSite"), QString()).trimmed();
    links.EMail = aINIFile.ReadString(QStringLiteral("Support"), QStringLiteral("EMail"), QString()).trimmed();
    return links;
}

TSupportLinks TSupportLinks::Program() { return Load(settings::ProgramINIFile()); }

QUrl TSupportLinks::Page(const QString& aPath) const
{
    if (WebSite.isEmpty())
        return {};
    QString site = WebSite;
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    const QUrl url(site + aPath);
    // Only web addresses are opened.
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) ? url : QUrl();
}

QUrl TSupportLinks::Mail() const
{
    if (EMail.isEmpty() || EMail.contains(QLatin1Char('?')) || !EMail.contains(QLatin1Char('@')))
        return {};
    return QUrl(QStringLiteral("mailto:") + EMail);
}

} // namespace qarn::shell
