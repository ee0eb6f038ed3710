// The fixed tables of hook types and payout-option routines.
#include "scripting/custom_pension_calc_types.h"

namespace qarn::scripting {

const TCustomPensionCalcTypeInfo& CustomPensionCalcTypeInfo(TCustomPensionCalcTypes t)
{
    static const TCustomPensionCalcTypeInfo table[kCustomPensionCalcTypeCount] = {
        {"cpcOverrideCrediting", "Override Crediting Calculation (Override)", "Calculate", "aMonthsAdj", false},
        {"cpcAfterCrediting", "After Crediting", "Calculate", "", false},
        {"cpcCalculatePenalty", "Calculate Penalty (Override)", "Calculate", "", false},
        {"cpcAfterCalculatePenalty", "After Calculate Penalty", "Calculate", "", false},
        {"cpcAfterCalculateValue", "After Calculate Value", "Calculate", "", false},
        {"cpcAfterRequestFunds", "After Request Funds", "Calculate", "Date, Requested, Granted, Balance, Status, YearsRetired, aCurrAge",
         true},
        {"cpcAfterReRequestFunds", "After Re-Request Funds", "Calculate", "Date, Requested, Granted, Balance", true},
        {"cpcValuesChanged", "On Values Changed", "Calculate", "", false},
        {"cpcDBCalcSSIL", "Override Calculate SSIL", "Calculate", "", false},
        {"cpcOverrideInflation", "Override Inflation", "Calculate", "", true},
        {"cpcAfterFAS", "After FAS", "Calculate", "", false},
        {"cpcAfterCalcYearsEarly", "After Calc Years Early", "Calculate", "", false},
        {"cpcDBAfterSSIL", "After SSIL", "Calculate", "", false},
        {"cpcInitPensionPlan", "Initialize Pension Plan", "InitializePlan", "", false},
        {"cpcBeforeCalculateValue", "Before Calculate Value", "Calculate", "", false},
        {"cpcBeginCalculate", "Begin Calculate", "Calculate", "", false},
        {"cpcDBCalcFAS", "Override FAS", "Calculate", "", false},
        {"cpcDCOverrideERContrib", "Override Employer Contribution", "Calculate",
         "aDate, aYOS, aAge, aEEContrib, aEROutsideContrib, aPaycheckSalary, aYTDSalary, aERDeposit", true},
        {"cpcDBAfterCalcOptions", "After Calc Alt. Options", "Calculate", "", false},
        {"cpcOverrideContrib", "Override Contrib", "Calculate", "aAnnualComp, aDOE, aDOB, aCurrYOS, aContrib", false},
        {"cpcInitPensionAct", "Initialize Account", "InitializeAccount", "", false},
        {"cpcDBCashActAdjContrib", "Cash Act Adj Contrib", "Calculate", "", true},
        {"cpcConfigPrompts", "Config Prompts", "ConfigAct", "", false},
        {"cpcCalcEarliestSeparation", "Earliest Separation", "Calculate",
         "aPenaltyLeaveDate,aPenaltyStartDate,aPenaltySameLeaveAndBenefitDate,aPenaltyCurrentLeaveAndBenefitDate,"
         "aNormalLeaveDate,aNormalStartDate,aNormalSameLeaveAndBenefitDate,aNormalCurrentLeaveAndBenefitDate",
         false},
        {"cpcAfterCalcPrePenalty", "After Calc Pre-Penalty Value", "Calculate", "", false},
    };
    return table[static_cast<int>(t)];
}

const TDBOptionCalcInfo& DBOptionCalcInfo(int index)
{
    static const TDBOptionCalcInfo table[kDBOptionCalcCount] = {
        {"", false, 0, "", ""},
        {"CalcPercentOfPrimary", false, 100, "", ""},
        {"CalcMonthlyDollar", false, 200, "", ""},
        {"AfterCalcMonthly", false, 300, "", ""},
        {"CalcClientPercent", false, 400, "", ""},
        {"CalcClientDollar", false, 500, "", ""},
        {"CalcSpousePercent", false, 600, "", ""},
        {"CalcSpouseDollar", false, 700, "", ""},
        {"GetOptionVisible", true, 800, "", ""},
        {"CalcMinActDist", false, 900, "", ""},
        {"AfterCalcOption", false, 1000, "", ""},
        {"LastParticipantRequest", false, 1100, "aTotalDist,aCurrDist",
         "Last distribution for participant, but may have survivor distributions after this."},
        {"LastRequest", false, 1200, "aTotalDist,aCurrDist", "Last distribution from the account, may be survivor benefit request."},
    };
    return table[index];
}

} // namespace qarn::scripting
