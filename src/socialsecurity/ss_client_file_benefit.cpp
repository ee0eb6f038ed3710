#include "socialsecurity/ss_client_file_benefit.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "socialsecurity/ss_estimator.h"
#include "socialsecurity/ss_pia_calc.h"

#include <algorithm>
#include <cmath>

namespace qarn::socialsecurity {

using core::Money;
using SM = TSocialSecurityStartMethod;
using VM = TSocialSecurityValueMethod;

TSSHeldBenefit SSBenefitOfClientFile(core::DateTime aDOB, const TSSClientFileBenefit& aFile)
{
    TSSHeldBenefit held;
    if (aFile.StartMethod == SM::sssmNone || aFile.StartMethod == SM::sssmScenario)
        return held;
    switch (aFile.ValueMethod) {
    case VM::ssvmFRAValueFuture: held.Amount = Money::fromDouble(aFile.FRAValueFRA); break;
    case VM::ssvmFRAToday: held.Amount = Money::fromDouble(aFile.FRAValuePresent); break;
    case VM::ssvmSpecificValue: {
        if (aFile.SpecificValue <= 0 || aDOB.serial() <= 0)
            break;
        TSSEstimator e;
        e.SetDOB(aDOB);
        e.SetRetireAgeInt(aFile.RetireAge);
        e.SetRetireMonth(aFile.RetireMonth);
        e.SetStartMethod(aFile.StartMethod);
        if (aFile.StartMethod == SM::sssmManualAge)
            e.SetManualStartAge(aFile.StartAge);
        e.SetValueMethod(VM::ssvmSpecificValue);
        e.SetManualValue(Money::fromDouble(aFile.SpecificValue));
        if (e.StartDate() <= core::Clock::today()) {
            held.Method = TSSBenefitMethod::ssbmMonthlyIncome;
            held.Amount = e.MonthlyValue();
        } else if (e.StartDate() <= e.SSFullRetireDate()) {
            held.Amount = e.ClaimedPIA();
        }
        break;
    }
    case VM::ssvmCalculate: {
        if (aFile.AnnualIncome <= 0 || aDOB.serial() <= 0)
            break;
        TSSEstimator e;
        e.SetDOB(aDOB);
        e.SetAnnualIncome(Money::fromDouble(aFile.AnnualIncome));
        e.SetRetireAgeInt(aFile.RetireAge);
        e.SetRetireMonth(aFile.RetireMonth);
        // Pay rising with the average wage, the bend points too; the PIA of the year 62 is
        // reached is then brought back to this year's wage level.
        constexpr double wageGrowth = 1.03420101;
        e.SetRaises((wageGrowth - 1) * 100);
        e.SetStartMethod(SM::sssmNoPenalty);
        e.SetValueMethod(VM::ssvmCalculate);
        e.MonthlyValue();
        const int years = std::max(0, core::YearOf(aDOB) + 62 - core::YearOf(core::Clock::today()));
        held.Amount = SSBenefitRoundDown(Money::fromDouble(e.PIA().toDouble() / std::pow(wageGrowth, years)));
        break;
    }
    default: break;
    }
    return held;
}

} // namespace qarn::socialsecurity
