// The identity enumerations of a plan (kind, country, category, where its catalogue entry came
// from) and the plan-id ranges; their ordinals are stored in plan texts and catalogue streams.
#pragma once

#include "plans/vocabulary/enum_set.h"

#include <array>

namespace qarn::plans {

enum class TPensionPlanType { pptNone, pptDB, pptDC };
enum class TPensionPlanCountry { ppcUS, ppcCanada };
enum class TPensionPlanCategory { ppcState, ppcRegionalPublic, pccFederal, ppcPrivate, ppcGeneric };
inline constexpr std::array<const char*, 5> TPensionPlanCategoryTexts = {"State", "Regional (Public)", "Federal", "Private", "Generic"};
enum class TPensionPlanDataSource { ppdsDB, ppdsFile };
enum class TGroupItemType { gitGroup, gitPlan };

template <> struct EnumTraits<TPensionPlanCountry> {
    static constexpr int count = 2;
};
using TPensionPlanCountries = EnumSet<TPensionPlanCountry>;

// Built-in plans lie below the first custom id; custom plans up to the last.
inline constexpr int FIRST_CUSTOM_PLAN_ID = 10000000;
inline constexpr int LAST_CUSTOM_PLAN_ID = 99999999;

// An ordinal outside the enumeration becomes its first value.
template <typename E> E ClampEnum(int aValue, int aCount) { return static_cast<E>(aValue >= 0 && aValue < aCount ? aValue : 0); }

} // namespace qarn::plans
