// Where the projection person gets the account of a federal plan. The federal-benefits library
// builds on the engine, so it hands its factory in at start-up; without one (engine-only programs
// and tests) a federal plan is valued as a defined-benefit plan.
#pragma once

#include <functional>
#include <memory>

namespace qarn::engine {

class TPensionAccount;
class TRetireActMgr;
class TRetirePersonBase;

using FederalAccountFactory = std::function<std::unique_ptr<TPensionAccount>(TRetireActMgr*, TRetirePersonBase*)>;

void SetFederalAccountFactory(FederalAccountFactory aFactory);

} // namespace qarn::engine
