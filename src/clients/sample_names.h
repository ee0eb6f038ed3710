// Name lists for anonymising client files: common US given and family names (sample data).
#pragma once

#include <QString>

#include <vector>

namespace qarn::clients {

// 201 common given names (female and male).
const std::vector<QString>& SampleGivenNames();
// 200 common family names.
const std::vector<QString>& SampleFamilyNames();

} // namespace qarn::clients
