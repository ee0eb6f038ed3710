// A check that a shown ribbon tab's buttons and captions are whole and clear of each other.
#pragma once

#include <vector>

namespace qarn::shell {
class TRibbon;
class TRibbonGroup;
} // namespace qarn::shell

namespace qarn::shell::test {

// Every button of the groups (in their order on the tab) as wide as its label, above its group's
// caption and clear of the others; the captions whole; no two groups over each other.
void ExpectTabLaidOutWhole(TRibbon& aRibbon, const std::vector<TRibbonGroup*>& aGroups);

} // namespace qarn::shell::test
