#include "federal/annuity/federal_account_factory.h"

#include "engine/projection/federal_account_hook.h"
#include "federal/annuity/federal_account.h"

namespace qarn::federal {

void RegisterFederalAccounts()
{
    engine::SetFederalAccountFactory([](engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson) {
        return std::make_unique<TFederalAccount>(aActMgr, aPerson);
    });
}

} // namespace qarn::federal
