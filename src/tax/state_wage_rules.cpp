#include "tax/state_wage_rules.h"

#include "tax/reference_table.h"
#include "tax/tax_calc_class.h"

#include <map>

namespace qarn::tax {

namespace {

const std::map<int, clients::TStateWageRule>& rules()
{
    static const std::map<int, clients::TStateWageRule> table = [] {
        std::map<int, clients::TStateWageRule> rows;
        auto on = [](const QString& aFlag) { return aFlag == QLatin1String("1"); };
        for (const QStringList& f : ReadReferenceRows(QStringLiteral("state_wage_rules.txt"), 9, QStringLiteral("State wage rules")))
            rows[f[0].toInt()] = {{on(f[1]), on(f[2]), on(f[3]), on(f[4])}, {on(f[5]), on(f[6]), on(f[7]), on(f[8])}};
        return rows;
    }();
    return table;
}

} // namespace

clients::TStateWageRule StateWageRuleOf(int aTaxTableID)
{
    const auto& table = rules();
    const auto it = table.find(TaxTables().ValidTaxTableID(aTaxTableID));
    return it == table.end() ? clients::TStateWageRule{} : it->second;
}

void RegisterStateWageRules() { clients::SetStateWageRuleSource(&StateWageRuleOf); }

} // namespace qarn::tax
