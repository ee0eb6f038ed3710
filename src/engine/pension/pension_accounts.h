// The owning list of a person's further plan accounts (plans of the person beyond the first),
// with the account manager they are registered with. Freeing an account takes it out of the
// manager's and the person's lists.
#pragma once

#include "engine/pension/pension_account.h"

#include <memory>
#include <vector>

namespace qarn::engine {

class TPensionAccounts {
public:
    explicit TPensionAccounts(TRetireActMgr* aActMgr) : actMgr_(aActMgr) {}
    TPensionAccounts(const TPensionAccounts&) = delete;
    TPensionAccounts& operator=(const TPensionAccounts&) = delete;

    TRetireActMgr* ActMgr() const { return actMgr_; }
    TPensionAccount& Add(std::unique_ptr<TPensionAccount> aAccount);
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    // Raises the list index error for a position outside the list.
    TPensionAccount& Items(int i) const;
    void Clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    TRetireActMgr* actMgr_;
    std::vector<std::unique_ptr<TPensionAccount>> items_;
};

} // namespace qarn::engine
