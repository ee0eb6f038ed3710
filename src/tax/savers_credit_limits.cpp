#include "tax/savers_credit_limits.h"

#include "core/errors.h"
#include "core/invariant_text.h"

#include <QFile>
#include <QRegularExpression>
#include <map>

static void initTaxReferenceResource() { Q_INIT_RESOURCE(tax_reference); }

namespace qarn::tax {

namespace {

// Joint-return limits by year.
const std::map<int, TSaversCreditLimits>& jointLimits()
{
    static const std::map<int, TSaversCreditLimits> table = [] {
        initTaxReferenceResource();
        const QString path = QStringLiteral(":/tax/savers_credit_limits.txt");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw core::EQARNError(QStringLiteral("Reference table not found: %1").arg(path));
        std::map<int, TSaversCreditLimits> rows;
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            const QStringList f = line.split(blanks, Qt::SkipEmptyParts);
            if (f.size() != 4) throw core::EQARNError(QStringLiteral("Savers credit limits: bad line \"%1\"").arg(line));
            const int year = f[0].toInt();
            rows[year] = {core::StrToFloatInvariant(f[1]), core::StrToFloatInvariant(f[2]), core::StrToFloatInvariant(f[3]), year};
        }
        if (rows.empty()) throw core::EQARNError(QStringLiteral("Savers credit limits: no years in %1").arg(path));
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

double SaversCreditRate(const TSaversCreditLimits& aLimits, long double aAGI)
{
    if (aAGI <= aLimits.Fifty) return 0.5;
    if (aAGI <= aLimits.Twenty) return 0.2;
    if (aAGI <= aLimits.Ten) return 0.1;
    return 0.0;
}

} // namespace qarn::tax
