// Counts of repeated items in plan text: a damaged or hostile count cannot make a loader walk
// billions of sections.
#pragma once

#include "core/mem_ini.h"

#include <algorithm>

namespace qarn::plans {

inline constexpr int kMaxPlanTextItems = 10000;

inline int BoundedCount(const core::MemIni& aIF, const QString& aSection)
{
    return std::clamp(aIF.ReadInteger(aSection, QStringLiteral("Count"), 0), 0, kMaxPlanTextItems);
}

} // namespace qarn::plans
