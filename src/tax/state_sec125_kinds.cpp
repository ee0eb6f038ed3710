#include "tax/state_sec125_kinds.h"

#include "tax/reference_table.h"
#include "tax/tax_calc_class.h"

#include <array>
#include <map>

namespace qarn::tax {

namespace {

using TKindsOff = std::array<bool, kSec125KindCount>;

const std::map<int, TKindsOff>& kindRules()
{
    static const std::map<int, TKindsOff> table = [] {
        std::map<int, TKindsOff> rows;
        for (const QStringList& f :
             ReadReferenceRows(QStringLiteral("state_sec125_kinds.txt"), 1 + kSec125KindCount, QStringLiteral("State Section 125 kinds"))) {
            TKindsOff off{};
            for (int k = 0; k < kSec125KindCount; ++k)
                off[static_cast<std::size_t>(k)] = f[k + 1] == QLatin1String("1");
            rows[f[0].toInt()] = off;
        }
        return rows;
    }();
    return table;
}

} // namespace

bool StateTakesOffSec125Kind(int aTaxTableID, TSec125Kind aKind)
{
    const auto& table = kindRules();
    const auto it = table.find(TaxTables().ValidTaxTableID(aTaxTableID));
    return it == table.end() || it->second[static_cast<std::size_t>(aKind)];
}

} // namespace qarn::tax
