// The value formats the gap report's rows share: money without cents, dates, years, percents,
// plain numbers and the names of stored choices.
#pragma once

#include "core/date_time.h"
#include "core/format.h"
#include "core/money.h"
#include "core/number_text.h"

#include <QString>

#include <array>

namespace qarn::quickgap::gaprows {

inline QString Money0(core::Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }
inline QString Dollars(core::Money aValue) { return core::TrimmedDollar(aValue.toDouble()); }
inline QString ShortDate(core::DateTime aDate) { return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, aDate); }
inline QString MonthYear(core::DateTime aDate) { return core::FormatDateTime(QStringLiteral("mmmm yyyy"), aDate); }
inline QString LongYears(double aYears) { return core::GetYearsDescription(aYears, false, false, true); }
inline QString ShortYears(double aYears) { return core::GetYearsDescription(aYears, true, false, true); }
inline QString Pct(double aValue, int aDecimals) { return core::TrimmedPercent(aValue, aDecimals); }
inline QString Num(double aValue, int aDecimals) { return core::TrimmedValue(aValue, aDecimals); }
inline QString YesNo(bool aValue) { return aValue ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The entry of a name table, empty for a stored value outside it.
template <std::size_t N> QString Name(const std::array<const char*, N>& aTable, int aIndex)
{
    return aIndex >= 0 && aIndex < static_cast<int>(N) ? QString::fromUtf8(aTable[static_cast<std::size_t>(aIndex)]) : QString();
}

// "Estimated 401(k) Account Balance at Retirement": " Account" joins a name that does not end in it.
inline QString EstimatedBalanceCaption(const QString& aName)
{
    const QString name = aName.trimmed();
    return QStringLiteral("Estimated %1 Balance at Retirement")
        .arg(name.endsWith(QStringLiteral("Account")) ? name : name + QStringLiteral(" Account"));
}

} // namespace qarn::quickgap::gaprows
