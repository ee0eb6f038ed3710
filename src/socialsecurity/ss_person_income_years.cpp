// Earnings-test years: $1 withheld for every $2 above the lower exempt amount, and in the year
// full retirement age is reached $1 for every $3 above the higher one.
#include "socialsecurity/ss_person_income_years.h"

#include <algorithm>

namespace qarn::socialsecurity {

using namespace qarn::core;

TSSPersonIncomeYear::TSSPersonIncomeYear(int aYear, bool aIsFRAYear, Money aIncome, Money aLoEarningsTest, Money aHiEarningsTest)
    : Year(aYear), IsFRAYear(aIsFRAYear), Income(aIncome), LoEarningsTest(aLoEarningsTest), HiEarningsTest(aHiEarningsTest)
{
    EarningsAboveLoEarningsTest = std::max(Income - LoEarningsTest, Money());
    EarningsAboveHiEarningsTest = std::max(Income - HiEarningsTest, Money());
    IncomeExceedsLoEarningsTest = EarningsAboveLoEarningsTest > Money();
    IncomeExceedsHiEarningsTest = EarningsAboveHiEarningsTest > Money();
    if (IncomeExceedsLoEarningsTest) {
        LoEarningsReduction = MoneyRoundCurrency(EarningsAboveLoEarningsTest / 2);
        HiEarningsReduction = IncomeExceedsHiEarningsTest ? MoneyRoundCurrency(EarningsAboveHiEarningsTest / 3) : Money();
    }
    EarningsReduction = IsFRAYear ? HiEarningsReduction : LoEarningsReduction;
    HasEarningsReduction = EarningsReduction > Money();
}

TSSPersonIncomeYear& TSSPersonIncomeYears::Add(int aYear, bool aIsFRAYear, Money aIncome, Money aLoEarningsTest, Money aHiEarningsTest)
{
    items_.emplace_back(aYear, aIsFRAYear, aIncome, aLoEarningsTest, aHiEarningsTest);
    return items_.back();
}

const TSSPersonIncomeYear* TSSPersonIncomeYears::GetByYear(int aYear) const
{
    for (const auto& y : items_)
        if (y.Year == aYear)
            return &y;
    return nullptr;
}

Money TSSPersonIncomeYears::ReductionByYear(int aYear) const
{
    for (const auto& y : items_) {
        if (y.Year > aYear)
            break;
        if (y.Year == aYear)
            return y.EarningsReduction;
    }
    return Money();
}

} // namespace qarn::socialsecurity
