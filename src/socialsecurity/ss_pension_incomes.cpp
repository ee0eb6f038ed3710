// Pension steps: one per year from the start age to the life-expectancy date.
#include "socialsecurity/ss_pension_incomes.h"

#include "core/date_helpers.h"
#include "socialsecurity/ss_person.h"
#include "socialsecurity/ss_pia_calc.h"

#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;

void TSSPensionIncomes::Assign(const TSSPensionIncomes& a)
{
    if (&a == this)
        return;
    income_ = a.income_;
    SubjectToGPO = a.SubjectToGPO;
    StartAge = a.StartAge;
    StartMonth = a.StartMonth;
    AnnualIncrease = a.AnnualIncrease;
    IsCompounded = a.IsCompounded;
    hasIncome_ = a.hasIncome_;
    steps_ = a.steps_;
}

DateTime TSSPensionIncomes::StartDate() const { return steps_.empty() ? DateTime() : steps_.front().Date; }

DateTime TSSPensionIncomes::EndDate() const { return steps_.empty() ? DateTime(-1) : steps_.back().Date; }

void TSSPensionIncomes::Add(DateTime aDate, Money aIncome)
{
    steps_.push_back({aDate, aIncome, MoneyRoundCurrency(aIncome * (2.0L / 3.0L))});
}

void TSSPensionIncomes::Calculate()
{
    steps_.clear();
    hasIncome_ = income_ > Money();
    if (!hasIncome_ || !person_)
        return;
    DateTime d = FirstDayOfMonth(CalculateDateOfRetire(person_->DOB(), StartAge, StartMonth));
    const DateTime lifeExpect = person_->LifeExpectDate();
    if (AnnualIncrease > 0) {
        const long double factor = std::nearbyint((1 + AnnualIncrease) * 10000) / 10000;
        const Money fixed = MoneyRoundCurrency(income_ * static_cast<long double>(AnnualIncrease));
        Money amount = income_;
        while (d <= lifeExpect) {
            Add(d, amount);
            d = IncMonth(d, 12);
            amount = IsCompounded ? amount * factor : amount + fixed;
        }
        if (!steps_.empty() && lifeExpect > steps_.back().Date)
            Add(lifeExpect, amount);
    } else {
        Add(d, income_);
        Add(lifeExpect, income_);
    }
}

Money TSSPensionIncomes::GetGPOReductionByDate(DateTime aDate) const
{
    if (!person_ || !person_->DOBValid() || !SSWEPAndGPOApplyTo(aDate))
        return Money();
    Money result;
    for (const auto& step : steps_) {
        if (step.Date > aDate)
            break;
        result = step.GPOReduction;
    }
    return result;
}

} // namespace qarn::socialsecurity
