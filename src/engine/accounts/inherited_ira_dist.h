// Withdrawals of an inherited IRA. Accounts inherited before 2020 follow the beneficiary's
// life-expectancy rule; later ones must be empty by 31 December of the tenth year after the year
// inherited (the owner's death), and the beneficiary chooses when withdrawals start and how they
// are sized (a share of the years left, a level amount, or custom weights per year); when the
// owner had reached the required beginning date, each year's RMD is the least that comes out.
#pragma once

#include "core/integer_list.h"
#include "engine/engine_types.h"

#include <memory>
#include <vector>

namespace qarn::engine {

using plans::TRetireActRMDSecureActDistMethod;
using plans::TRetireActRMDSecureActDistStartMethod;

class TInheritedIRADates;

// One date of the level-amount projection.
class TInheritedIRADate {
public:
    TInheritedIRADate(const TInheritedIRADates& aDates, DateTime aDate, bool aIsRetirement);
    int FDays = 0;
    int FYear = 0;
    DateTime FDate;
    double FROR = 1.0;
    bool FLeapYear = false;
    bool FIsRetirement = false;
    bool FHasDist = true;
};

class TInheritedIRADates {
public:
    TInheritedIRADate& Add(bool aIsRetirement, DateTime aDate);
    bool HasDists() const;
    int Count() const { return static_cast<int>(items_.size()); }
    TInheritedIRADate& Items(int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const TInheritedIRADate& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    const TInheritedIRADate* Last() const { return items_.empty() ? nullptr : items_.back().get(); }
    void Delete(int i) { items_.erase(items_.begin() + i); }

private:
    std::vector<std::unique_ptr<TInheritedIRADate>> items_;
};

// What the rules read of the account and its owner.
struct TInheritedIRAInputs {
    int YearInherited = 0;
    int OwnerBirthYear = 0;
    int OwnerRetireYear = 0;
    int OwnerRetireMonth = 12;
    DateTime OwnerRetireDate;
    TRetireActRMDSecureActDistStartMethod StartMethod = TRetireActRMDSecureActDistStartMethod::rsasImmediate;
    TRetireActRMDSecureActDistMethod DistMethod = TRetireActRMDSecureActDistMethod::rsadDivide;
    const core::TIntegerList* Weights = nullptr;
    // Yearly RMDs in years 1 to 9 (the original owner died on or after the required beginning date).
    bool AnnualRMDs = false;
};

// The withdrawal the accumulation takes at the end of aYear (aEOYBalance: the previous year-end
// balance; aBalance: the balance now); aEvenDist is the level amount of the even method.
Money InheritedYearlyWithdrawal(const TInheritedIRAInputs& aIn, Money aEvenDist, Money aEOYBalance, Money aBalance, int aYear);
// The part of it the law requires: the life-expectancy RMD, the ten-year rule's yearly RMD, or
// everything left in the deadline year.
Money InheritedRequiredWithdrawal(const TInheritedIRAInputs& aIn, Money aEOYBalance, Money aBalance, int aYear);

// The level yearly amount that empties the account by the deadline (0 when nothing is withdrawn);
// aStartYear is the projection's first year, aYesterday its start date.
Money SolveInheritedEvenDist(const TInheritedIRAInputs& aIn, Money aBalance, double aPreRetireROR, double aPayoutROR, int aStartYear,
                             DateTime aYesterday);

// The month's withdrawal during distribution; aMonthlyDist carries the amount from month to month.
Money InheritedMonthlyWithdrawal(const TInheritedIRAInputs& aIn, DateTime aDistStartDate, int aYear, int aMonth, Money aBalance,
                                 DateTime aDate, Money& aMonthlyDist);

} // namespace qarn::engine
