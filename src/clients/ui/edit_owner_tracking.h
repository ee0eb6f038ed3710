// Tells the client store which working window makes a change of the client's shared rows: the
// window whose editor is being left (an editor takes what was typed as the focus leaves it, when
// the focus may already be in another window), else the window holding the focus.
#pragma once

namespace qarn::clients {

class TdmMaster;

void TrackEditOwners(TdmMaster& aStore);

} // namespace qarn::clients
