// The identity enumerations of a plan (kind, country, category, where its catalogue entry came
// from) and the plan-id ranges; their ordinals are stored in plan texts and catalogue streams.
#pragma once

#include "plans/vocabulary/enum_set.h"

namespace qarn::plans {

enum class TPensionPlanType { pptNone, pptDB, pptDC };
enum class TPensionPlanCountry { ppcUS, ppcCanada };
enum class TPensionPlanCategory { ppcState, ppcRegionalPublic, pccFederal, ppcPrivate, ppcGeneric };
enum class TPensionPlanDataSource { ppdsDB, ppdsFile };
enum class TGroupItemType { gitGroup, gitPlan };

template <> struct EnumTraits<TPensionPlanCountry> { static constexpr int count = 2; };
using TPensionPlanCountries = EnumSet<TPensionPlanCountry>;

inline constexpr int FIRST_CUSTOM_PLAN_ID = 10000000;

// An ordinal outside the enumeration becomes its first value.
template <typename E> E ClampEnum(int aValue, int aCount)
{
    return static_cast<E>(aValue >= 0 && aValue < aCount ? aValue : 0);
}

} // namespace qarn::plans
