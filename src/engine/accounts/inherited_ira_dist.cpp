#include "engine/accounts/inherited_ira_dist.h"

#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "engine/required_minimum_distributions.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using SDM = TRetireActRMDSecureActDistMethod;
using SSM = TRetireActRMDSecureActDistStartMethod;

namespace {

DateTime deadlineOf(const TInheritedIRAInputs& aIn)
{
    return core::EncodeDate(TRMDCalcClass::InheritedTenYearDeadline(aIn.YearInherited), 12, 31);
}

[[noreturn]] void unhandledMethod(SDM aMethod)
{
    const int i = static_cast<int>(aMethod);
    const QString name = i >= 0 && i < static_cast<int>(plans::TRetireActRMDSecureActDistMethodTexts.size())
                             ? QString::fromLatin1(plans::TRetireActRMDSecureActDistMethodTexts[static_cast<std::size_t>(i)])
                             : QString::number(i);
    throw core::EQARNError(QStringLiteral("Unhandled method for Secure Act Inherited RMD distribution method: ") + name);
}

// The sum of the weights from aFrom to aTo (both cut to the list).
std::int64_t weightSum(const core::TIntegerList& aWeights, int aFrom, int aTo)
{
    std::int64_t s = 0;
    for (int i = std::max(aFrom, 0); i <= std::min(aTo, aWeights.Count() - 1); ++i)
        s += aWeights[i];
    return s;
}

} // namespace

TInheritedIRADate::TInheritedIRADate(const TInheritedIRADates& aDates, DateTime aDate, bool aIsRetirement)
    : FYear(core::YearOf(aDate)), FDate(aDate), FLeapYear(core::IsLeapYear(FYear)), FIsRetirement(aIsRetirement)
{
    if (const TInheritedIRADate* last = aDates.Last())
        FDays = aDate.dayNumber() - last->FDate.dayNumber();
}

TInheritedIRADate& TInheritedIRADates::Add(bool aIsRetirement, DateTime aDate)
{
    items_.push_back(std::make_unique<TInheritedIRADate>(*this, aDate, aIsRetirement));
    return *items_.back();
}

bool TInheritedIRADates::HasDists() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& e) { return e->FHasDist; });
}

namespace {

// The yearly RMD due under the ten-year rule, 0 when none is.
Money annualRMD(const TInheritedIRAInputs& aIn, int aYear, Money aBalance)
{
    return aIn.AnnualRMDs ? TRMDCalcClass::QuickCalcTenYearAnnualRMD(aIn.OwnerBirthYear, aIn.YearInherited, aYear, aBalance) : Money();
}

// The withdrawal the beneficiary planned for the year (before the yearly RMD is applied).
Money plannedYearlyWithdrawal(const TInheritedIRAInputs& aIn, Money aEvenDist, Money aEOYBalance, int aYear)
{
    const int y0 = aIn.YearInherited;
    if (aIn.StartMethod != SSM::rsasImmediate)
        return Money();
    const int k = aYear - y0;
    switch (aIn.DistMethod) {
    case SDM::rsadDivide:
        // An even share of the years left up to and including the deadline year.
        return Cents(aEOYBalance.toExtended() / (TRMDCalcClass::InheritedTenYearDeadline(y0) - aYear + 1));
    case SDM::rsadEven: return std::min(aEOYBalance, aEvenDist);
    case SDM::rsadCustom: {
        if (k < 0)
            return Money();
        const core::TIntegerList* w = aIn.Weights;
        const int last = w ? w->Count() - 1 : -1;
        const std::int64_t s = w ? weightSum(*w, k, last) : 0;
        const long double fraction = k < last && s > 0 ? static_cast<long double>((*w)[k]) / s : 1.0L;
        return Cents(fraction * aEOYBalance.toExtended());
    }
    }
    unhandledMethod(aIn.DistMethod);
}

} // namespace

Money InheritedRequiredWithdrawal(const TInheritedIRAInputs& aIn, Money aEOYBalance, Money aBalance, int aYear)
{
    const int y0 = aIn.YearInherited;
    if (y0 <= 2019)
        return TRMDCalcClass::QuickCalcInheritedRMD(aIn.OwnerBirthYear, y0, aYear, aEOYBalance);
    if (aYear >= TRMDCalcClass::InheritedTenYearDeadline(y0))
        return aBalance;
    return annualRMD(aIn, aYear, aEOYBalance);
}

Money InheritedYearlyWithdrawal(const TInheritedIRAInputs& aIn, Money aEvenDist, Money aEOYBalance, Money aBalance, int aYear)
{
    const Money required = InheritedRequiredWithdrawal(aIn, aEOYBalance, aBalance, aYear);
    if (aIn.YearInherited <= 2019 || aYear >= TRMDCalcClass::InheritedTenYearDeadline(aIn.YearInherited))
        return required;
    return std::max(plannedYearlyWithdrawal(aIn, aEvenDist, aEOYBalance, aYear), required);
}

Money SolveInheritedEvenDist(const TInheritedIRAInputs& aIn, Money aBalance, double aPreRetireROR, double aPayoutROR, int aStartYear,
                             DateTime aYesterday)
{
    if (aBalance.raw() == 0)
        return Money();
    const DateTime deadline = deadlineOf(aIn);
    auto dailyFactors = [](double aRate) {
        return std::array<double, 2>{1.0 + core::DeAnnualizeReturn(aRate, 365), 1.0 + core::DeAnnualizeReturn(aRate, 366)};
    };
    auto grow = [](TInheritedIRADate& e, const std::array<double, 2>& d) { e.FROR = std::pow(d[e.FLeapYear ? 1 : 0], e.FDays); };

    TInheritedIRADates dates;
    const auto pre = dailyFactors(aPreRetireROR);
    dates.Add(false, aYesterday);
    bool withdraw = aIn.StartMethod == SSM::rsasImmediate;
    const DateTime accumEnd = std::min(deadline, aIn.OwnerRetireDate);
    for (int year = aStartYear; dates.Last()->FDate < accumEnd; ++year) {
        DateTime d = core::EncodeDate(year, 12, 31);
        if (d > aIn.OwnerRetireDate) {
            d = aIn.OwnerRetireDate;
            withdraw = false;
        }
        TInheritedIRADate& e = dates.Add(false, d);
        e.FHasDist = withdraw && year > aStartYear;
        grow(e, pre);
    }
    dates.Delete(0);

    const auto payout = dailyFactors(aPayoutROR);
    DateTime from = dates.Last() ? dates.Last()->FDate : aYesterday;
    while (from < deadline) {
        TInheritedIRADate& e = dates.Add(true, core::NextMonthLastDay(from, 1));
        e.FHasDist = !(aIn.StartMethod == SSM::rsasYearAfterRetire && e.FYear <= aIn.OwnerRetireYear);
        grow(e, payout);
        from = e.FDate;
    }
    if (!dates.HasDists())
        return Money();

    const Money ceiling = Money::fromRaw(aBalance.raw() * 3);
    const Money tolerance = Money::fromRaw(100);
    auto simulate = [&](Money aAmount) {
        Money b = aBalance;
        const Money monthly = Cents(aAmount.toExtended() / 12);
        for (int i = 0; i < dates.Count(); ++i) {
            const TInheritedIRADate& e = dates.Items(i);
            b = Cents(b.toExtended() * e.FROR);
            if (e.FHasDist)
                b -= e.FIsRetirement ? monthly : aAmount;
            if (b < -tolerance || b > ceiling)
                break;
        }
        return b;
    };

    const Money guess = std::max(Cents(aBalance.toExtended() / 120), Money()) - tolerance;
    if (simulate(guess) < Money())
        return guess;
    Money lower = guess;
    Money upper = Cents(aBalance.toExtended() * std::pow(1.12L, 10));
    for (int i = 0; simulate(upper) >= Money(); ++i) {
        if (i == 10)
            throw core::EQARNError(QStringLiteral("Unable to find maximum distribution value for inherited IRA"));
        lower = upper;
        upper = Money::fromRaw(upper.raw() * 2);
    }
    for (int round = 0; round < 41 && upper - lower >= Money::fromRaw(200); ++round) {
        const Money mid = Cents((lower + upper).toExtended() / 2);
        const Money r = simulate(mid);
        if (r < -tolerance)
            upper = mid;
        else if (r > tolerance)
            lower = mid;
        else
            return mid;
    }
    return lower;
}

Money InheritedMonthlyWithdrawal(const TInheritedIRAInputs& aIn, DateTime aDistStartDate, int aYear, int aMonth, Money aBalance,
                                 DateTime aDate, Money& aMonthlyDist)
{
    const int y0 = aIn.YearInherited;
    const int deadline = TRMDCalcClass::InheritedTenYearDeadline(y0);
    if (aBalance.raw() == 0)
        return Money();
    // The rest of the year's RMD spread over the months left, this one included; it is due even
    // while the planned withdrawals wait.
    const Money rmdShare = Cents(annualRMD(aIn, aYear, aBalance).toExtended() / (13 - aMonth));
    if (aDistStartDate > aDate) {
        aMonthlyDist = rmdShare;
        return std::min(aMonthlyDist, aBalance);
    }
    if (aYear >= deadline && aMonth == 12)
        return aBalance;
    if (aIn.DistMethod != SDM::rsadEven) {
        long double f = 0;
        switch (aIn.DistMethod) {
        case SDM::rsadCustom: {
            int index = 0, endIndex = 0;
            switch (aIn.StartMethod) {
            case SSM::rsasRetire:
                index = aYear - aIn.OwnerRetireYear;
                endIndex = deadline - aIn.OwnerRetireYear;
                break;
            case SSM::rsasYearAfterRetire:
                index = aYear - (aIn.OwnerRetireYear + 1);
                endIndex = deadline - aIn.OwnerRetireYear - 1;
                break;
            case SSM::rsasImmediate:
                index = aYear - (y0 + 1);
                endIndex = 9;
                break;
            }
            const core::TIntegerList* w = aIn.Weights;
            if (w && index >= 0 && index < w->Count()) {
                const std::int64_t s = weightSum(*w, index, endIndex);
                if (s >= 1)
                    f = static_cast<long double>((*w)[index]) / s;
            }
            break;
        }
        case SDM::rsadDivide: {
            // The years left up to and including the deadline year; past it everything is due.
            const int yearsLeft = deadline - aYear + 1;
            f = yearsLeft > 0 ? 1.0L / yearsLeft : 1.0L;
            break;
        }
        default: unhandledMethod(aIn.DistMethod);
        }
        if (aYear == aIn.OwnerRetireYear && aIn.OwnerRetireMonth < 12)
            f = f * (12 - aIn.OwnerRetireMonth) / 12;
        const Money yearAmount = Cents(aBalance.toExtended() * f);
        aMonthlyDist = Cents(yearAmount.toExtended() * (1.0L / (13 - aMonth)));
    }
    return std::min(std::max(aMonthlyDist, rmdShare), aBalance);
}

} // namespace qarn::engine
