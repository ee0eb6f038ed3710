#include "tax/savers_credit_limits.h"

#include "core/invariant_text.h"
#include "tax/reference_table.h"

#include <map>

namespace qarn::tax {

namespace {

// Joint-return limits by year.
const std::map<int, TSaversCreditLimits>& jointLimits()
{
    static const std::map<int, TSaversCreditLimits> table = [] {
        std::map<int, TSaversCreditLimits> rows;
        for (const QStringList& f :
             ReadReferenceRows(QStringLiteral("savers_credit_limits.txt"), 4, QStringLiteral("Savers credit limits"))) {
            const int year = f[0].toInt();
            rows[year] = {core::StrToFloatInvariant(f[1]), core::StrToFloatInvariant(f[2]), core::StrToFloatInvariant(f[3]), year};
        }
        return rows;
    }();
    return table;
}

} // namespace

TSaversCreditLimits SaversCreditLimits(int aYear, const QString& aStatusAbbr)
{
    const auto& table = jointLimits();
    auto it = table.upper_bound(aYear);
    const TSaversCreditLimits joint = it == table.begin() ? it->second : std::prev(it)->second;
    const double share = aStatusAbbr.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0   ? 1.0
                         : aStatusAbbr.compare(QStringLiteral("H"), Qt::CaseInsensitive) == 0 ? 0.75
                                                                                              : 0.5;
    return {joint.Fifty * share, joint.Twenty * share, joint.Ten * share, joint.Year};
}

bool SaversCreditAllowed(int aTaxYear) { return aTaxYear <= 2026; }

double SaversCreditRate(const TSaversCreditLimits& aLimits, long double aAGI)
{
    if (aAGI <= aLimits.Fifty)
        return 0.5;
    if (aAGI <= aLimits.Twenty)
        return 0.2;
    if (aAGI <= aLimits.Ten)
        return 0.1;
    return 0.0;
}

} // namespace qarn::tax
