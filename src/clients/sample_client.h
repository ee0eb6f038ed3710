// The first start's sample client, made complete enough that every program shows results for
// her at once: a date of employment (also the plan's entry date, which the default retirement
// plan needs) and a pay.
#pragma once

namespace qarn::clients {

class TdmMaster;

// Fills the active client's person row, as loaded, and stores it.
void CompleteSampleClient(TdmMaster& aStore);

} // namespace qarn::clients
