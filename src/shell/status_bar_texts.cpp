#include "shell/status_bar_texts.h"

#include "core/format.h"

#include <algorithm>

namespace qarn::shell {

QString StatusDateTimeText(bool aShowDate, bool aShowTime, const QDateTime& aNow, const QLocale& aLocale)
{
    QString text = aShowDate ? aLocale.toString(aNow.date(), QLocale::ShortFormat) : QString();
    if (aShowTime)
        text = QStringLiteral("%1 %2").arg(text, aLocale.toString(aNow.time(), QLocale::ShortFormat)).trimmed();
    return text;
}

int StatusTextPanelWidth(int aWindowWidth, const std::array<int, 4>& aWidths, const std::array<bool, 4>& aVisible)
{
    int others = 100;
    for (std::size_t i = 0; i < aWidths.size(); ++i)
        if (aVisible[i])
            others += aWidths[i];
    return std::max(0, aWindowWidth - others);
}

QString StatusHintText(const QString& aVersion, core::DateTime aProgramDate)
{
    return QStringLiteral("Version: ") + aVersion + QStringLiteral("; Program Date: ") +
           core::FormatDateTime(QStringLiteral("mmmm d, yyyy"), aProgramDate);
}

} // namespace qarn::shell
