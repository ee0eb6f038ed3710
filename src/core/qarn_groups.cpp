// The client groups list.
#include "core/qarn_groups.h"

#include <algorithm>

namespace qarn::core {

TQARNGroup* TQARNGroups::Add(int aID, DateTime aDateTime, const QString& aName)
{
    FItems.push_back(std::make_unique<TQARNGroup>(aID, aDateTime, aName));
    return FItems.back().get();
}

void TQARNGroups::SortByName()
{
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0; });
}

} // namespace qarn::core
