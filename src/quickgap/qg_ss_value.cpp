#include "quickgap/qg_ss_value.h"

#include "db/db_access.h"

#include <QStringList>

namespace qarn::quickgap {

using SSVM = TSocialSecurityValueMethod;

bool CanSSValueBeUpdated(const TQGPersonInputs& p)
{
    if (!(p.OldSSMonthlyValue > Money()))
        return false;
    switch (p.SSOptions.ValueMethod) {
    case SSVM::ssvmFRAValueFuture: return p.SSFRAValueFRA == 0;
    case SSVM::ssvmFRAToday: return p.SSFRAValuePresent == 0;
    default: return false;
    }
}

void UpdateSSValue(TQGPersonInputs& p)
{
    const double dollars = p.OldSSMonthlyValue.toDouble();
    if (p.SSOptions.ValueMethod == SSVM::ssvmFRAValueFuture)
        p.SSFRAValueFRA = dollars;
    else if (p.SSOptions.ValueMethod == SSVM::ssvmFRAToday)
        p.SSFRAValuePresent = dollars;
    ClearOldSSValue(p);
}

void ClearOldSSValue(TQGPersonInputs& p) { p.OldSSMonthlyValue = Money(); }

void UpdateEveryonesSSValues(db::TDBAccess& aAccess, bool aClearPrevious, bool aUpdateCurrent, const QList<int>& aExceptPersons)
{
    QStringList ids;
    for (int id : aExceptPersons)
        if (id > 0)
            ids << QString::number(id);
    const QString except = ids.isEmpty() ? QString() : QStringLiteral(" and Person_Id not in (%1)").arg(ids.join(QLatin1Char(',')));
    auto tx = aAccess.CreateTransaction(false);
    if (aUpdateCurrent) {
        const struct {
            SSVM method;
            const char* column;
        } targets[] = {{SSVM::ssvmFRAValueFuture, "SSFRAValueFRA"}, {SSVM::ssvmFRAToday, "SSFRAValuePresent"}};
        for (const auto& t : targets)
            aAccess
                .CreateDSQL(tx.get(),
                            QStringLiteral("update PersonInfo set %1 = SSKnownValue where SSVALUEMETHOD = %2 and SSKnownValue > 0 "
                                           "and coalesce(%1, 0) = 0%3")
                                .arg(QLatin1String(t.column))
                                .arg(static_cast<int>(t.method))
                                .arg(except))
                ->Execute();
    }
    if (aClearPrevious)
        aAccess.CreateDSQL(tx.get(), QStringLiteral("update PersonInfo set SSKnownValue = 0 where SSKnownValue <> 0%1").arg(except))
            ->Execute();
    tx->Commit();
}

} // namespace qarn::quickgap
