// The hook types of custom plan calculations: identifier, name shown in messages, routine run,
// required globals and membership of the retirement-scripting set.
#pragma once

#include <QString>

namespace qarn::scripting {

enum class TCustomPensionCalcTypes {
    cpcOverrideCrediting,
    cpcAfterCrediting,
    cpcCalculatePenalty,
    cpcAfterCalculatePenalty,
    cpcAfterCalculateValue,
    cpcAfterRequestFunds,
    cpcAfterReRequestFunds,
    cpcValuesChanged,
    cpcDBCalcSSIL,
    cpcOverrideInflation,
    cpcAfterFAS,
    cpcAfterCalcYearsEarly,
    cpcDBAfterSSIL,
    cpcInitPensionPlan,
    cpcBeforeCalculateValue,
    cpcBeginCalculate,
    cpcDBCalcFAS,
    cpcDCOverrideERContrib,
    cpcDBAfterCalcOptions,
    cpcOverrideContrib,
    cpcInitPensionAct,
    cpcDBCashActAdjContrib,
    cpcConfigPrompts,
    cpcCalcEarliestSeparation,
    cpcAfterCalcPrePenalty,
};
constexpr int kCustomPensionCalcTypeCount = 25;

struct TCustomPensionCalcTypeInfo {
    const char* ident;
    const char* name;
    const char* routine;
    const char* requiredGlobals;
    bool retirementScripting;
};

const TCustomPensionCalcTypeInfo& CustomPensionCalcTypeInfo(TCustomPensionCalcTypes t);

// The routines a defined-benefit payout option's script may define, by index (0 is empty).
struct TDBOptionCalcInfo {
    const char* routine;
    bool isFunction;
    int sortOrder;
    const char* variables;
    const char* description;
};
constexpr int kDBOptionCalcCount = 13;
const TDBOptionCalcInfo& DBOptionCalcInfo(int index);

} // namespace qarn::scripting
