// Hands the projection the federal annuity account: a person on one of the federal plans gets a
// TFederalAccount (with its TSP pair, supplement and FEGLI) instead of a plain defined-benefit one.
#pragma once

namespace qarn::federal {

// Called once at start-up, and by tests that project federal employees.
void RegisterFederalAccounts();

} // namespace qarn::federal
