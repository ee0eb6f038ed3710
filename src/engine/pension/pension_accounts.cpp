#include "engine/pension/pension_accounts.h"

#include "core/owned_value_list.h"

namespace qarn::engine {

TPensionAccount& TPensionAccounts::Add(std::unique_ptr<TPensionAccount> aAccount)
{
    items_.push_back(std::move(aAccount));
    return *items_.back();
}

TPensionAccount& TPensionAccounts::Items(int i) const
{
    if (i < 0 || i >= Count())
        throw core::EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *items_[static_cast<std::size_t>(i)];
}

} // namespace qarn::engine
