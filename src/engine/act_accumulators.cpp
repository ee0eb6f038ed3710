// Accumulator state of one account and the ordered list of a run.
#include "engine/act_accumulators.h"

#include "core/numbers.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_account.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

TBaseActAccumulator::TBaseActAccumulator(TRetireAccount* aParentAct, plans::TAnnualContribInfo* aContribLimits)
    : FContribLimits(aContribLimits), FParentAct(aParentAct), FPerson(aParentAct ? aParentAct->Person() : nullptr)
{
    if (aParentAct)
        FAccumValues = &aParentAct->PreRetireValues().ItemizedValues();
    SetROR(0);
}

void TBaseActAccumulator::Assign(const TBaseActAccumulator& aItem)
{
    FDirty = true;
    aItem.AssignTo(*this);
}

void TBaseActAccumulator::AssignTo(TBaseActAccumulator& d) const
{
    if (&d == this)
        return;
    d.FHasEEContrib = FHasEEContrib;
    d.FHasERContrib = FHasERContrib;
    d._FDailyRORs = _FDailyRORs;
    d._FMonthlyRORs = _FMonthlyRORs;
    d.FROR = FROR;
    d.FEEInterest = FEEInterest;
    d.FEEHoldInterest = FEEHoldInterest;
    d.FEEActualContrib = FEEActualContrib;
    d.FERInterest = FERInterest;
    d.FERHoldInterest = FERHoldInterest;
    d.FHoldInterest = FHoldInterest;
    d.FRetireDate = FRetireDate;
    d.FInitialDate = FInitialDate;
    d.FInitialAnnualRMD = FInitialAnnualRMD;
    d.FUseRateOfReturnFunc = FUseRateOfReturnFunc;
    d.FInterestCredit = FInterestCredit;
    d.FERMatchHasTrueUp = FERMatchHasTrueUp;
    d.FSSWBRequired = FSSWBRequired;
    d.FHasPostEndDateProcessing = FHasPostEndDateProcessing;
    d.FBalance = FBalance;
    d.FEEBalance = FEEBalance;
    d.FERBalance = FERBalance;
    d.FHasLoan = FHasLoan;
    d.FNumLoanPayments = FNumLoanPayments;
    d.FOngoingLoanPayment = FOngoingLoanPayment;
    d.FActualLoanPayment = FActualLoanPayment;
    d.FHasBaseERActContrib = FHasBaseERActContrib;
    d.FHasProfitSharing = FHasProfitSharing;
    d.FProcessEEContribs = FProcessEEContribs;
    d.FHasInhertiedRMDs = FHasInhertiedRMDs;
    d.FHasOwnerRMDs = FHasOwnerRMDs;
    d.FAnnualFeePercent = FAnnualFeePercent;
    d.FUsedROR = FUsedROR;
    d.FMaxYOSRequired = FMaxYOSRequired;
    d.FRequiresAge = FRequiresAge;
    d.FEEDesiredContrib = FEEDesiredContrib;
    d.FERActualContrib = FERActualContrib;
    d.FDirty = true;
}

namespace {

// The daily factors and the factors of 2 to 366 days of one rate.
struct AccumRateTables {
    double Rate;
    std::array<double, 2> Daily;
    std::array<std::array<double, 365>, 2> Periods;
};

// Accumulators are made afresh for every calculation, nearly always at the few rates of the
// projection: the tables of the rates last used are kept (the calculating thread's own).
const AccumRateTables& accumRateTablesFor(double aROR)
{
    thread_local std::vector<AccumRateTables> recent;
    for (const AccumRateTables& t : recent)
        if (t.Rate == aROR)
            return t;
    if (recent.size() >= 16)
        recent.erase(recent.begin());
    AccumRateTables& t = recent.emplace_back();
    t.Rate = aROR;
    for (int k = 0; k < 2; ++k) {
        const double f = std::pow(1.0 + aROR / 100.0, k == 0 ? RECIPROCAL_365 : RECIPROCAL_366);
        t.Daily[k] = f;
        t.Periods[k][0] = f * f;
        for (int j = 3; j <= 366; ++j)
            t.Periods[k][j - 2] = std::pow(f, j);
    }
    return t;
}

} // namespace

void TBaseActAccumulator::SetROR(double aROR)
{
    if (!core::FloatsDiffer(aROR, FROR))
        return;
    FROR = aROR;
    const AccumRateTables& t = accumRateTablesFor(aROR);
    _FDailyRORs = t.Daily;
    _FMonthlyRORs = t.Periods;
}

void TBaseActAccumulator::SetRateForPeriodFunc(TAccumRateForPeriodFunc aFunc)
{
    FRateForPeriodFunc = std::move(aFunc);
    FUseRateOfReturnFunc = static_cast<bool>(FRateForPeriodFunc);
}

QString TBaseActAccumulator::GetName() const { return FParentAct ? FParentAct->Name() : QString(); }

// --- contributions ---

Money TBaseActAccumulator::GetEEDesiredContrib(const TAccumDate& aDate, Money aActBalance, Money aOtherDeposits)
{
    return FOnGetEEDesiredContrib ? FOnGetEEDesiredContrib(*this, FContribConfig, aDate, aActBalance, aOtherDeposits) : Money();
}

Money TBaseActAccumulator::GetEELimitedContrib(Money aTransfers)
{
    const Money wanted = FEEDesiredContrib + aTransfers;
    return Cents((FContribLimits ? FContribLimits->GetEEActualContrib(FContribConfig, wanted) : wanted).toExtended());
}

Money TBaseActAccumulator::GetERContrib(const TAccumDate& aDate, Money aEEContribForMatch, Money aERBaseContrib, Money aAnnualSalaryLimit,
                                        Money aActBalance)
{
    return FOnGetERContrib ? FOnGetERContrib(*this, aDate, aEEContribForMatch, aERBaseContrib, aAnnualSalaryLimit, aActBalance) : Money();
}

// --- the steps of a date ---

void TBaseActAccumulator::Initialize(DateTime aBalanceDate)
{
    FRetireDate = FPerson ? FPerson->RetireDate() : DateTime();
    FHasBaseERActContrib = FProcessEEContribs = FHasProfitSharing = FHasInhertiedRMDs = FHasOwnerRMDs = false;
    FEEBalance = FERBalance = Money();
    FEEHoldInterest = FERHoldInterest = FHoldInterest = Money();
    if (FAccumValues) {
        FAccumValues->Clear();
        FAccumValues->Add(aBalanceDate, FBalance);
    }
}

void TBaseActAccumulator::AfterActInitialized()
{
    FAccumBalance = FBalance;
    FAccumEEBalance = FEEBalance;
    FAccumERBalance = FERBalance;
    FHasEEContrib = FEEBalance > Money() || static_cast<bool>(FOnGetEEDesiredContrib);
    FHasERContrib = FERBalance > Money() || static_cast<bool>(FOnGetERContrib);
}

void TBaseActAccumulator::InitForDate(const TAccumDate& aAccumDate)
{
    const int days = aAccumDate.Days;
    const int k = aAccumDate.IsLeapYear ? 1 : 0;
    if (FUseRateOfReturnFunc)
        FUsedROR = FRateForPeriodFunc(aAccumDate.Date - static_cast<double>(days), aAccumDate.Date, FRetireDate) - 1.0;
    else if (days >= 2 && days <= 366)
        FUsedROR = _FMonthlyRORs[k][days - 2] - 1.0;
    else
        FUsedROR = std::pow(_FDailyRORs[k], days) - 1.0;
    FEEDesiredContrib = FEEActualContrib = FERActualContrib = Money();
    FContribConfig.ExcessContrib = Money();
}

void TBaseActAccumulator::ProcessDateForLoanPayment(int aPaymentNumber, DateTime)
{
    FActualLoanPayment = FHasLoan && aPaymentNumber <= FNumLoanPayments ? FOngoingLoanPayment : Money();
}

void TBaseActAccumulator::CalcEEDesiredContrib(const TAccumDate& aAccumDate, Money& aEEDepositsForDate)
{
    if (!aAccumDate.HasDeposit || FHasInhertiedRMDs || !FHasEEContrib)
        return;
    FEEDesiredContrib = GetEEDesiredContrib(aAccumDate, TotalAccumBalance(), aEEDepositsForDate);
    if (FProcessEEContribs)
        ProcessEEContribs(FEEDesiredContrib);
    aEEDepositsForDate += FEEDesiredContrib;
}

void TBaseActAccumulator::CalcEEActualContrib(const TAccumDate& aAccumDate, TActAccumulators& aAccums)
{
    FEEInterest = CalcEEInterest(aAccumDate);
    // Only a member that could not place its money has anything to move.
    const Money transfers = FParentAct && aAccums.HasEEDepositTransfers() ? aAccums.GetEEContribsForAct(FParentAct->UniqueName()) : Money();
    FEEActualContrib = GetEELimitedContrib(transfers);
    FAccumEEBalance += FEEInterest + FEEActualContrib;
}

void TBaseActAccumulator::ProcessDateForER(const TAccumDate& aAccumDate)
{
    FERInterest = CalcERInterest(aAccumDate);
    FAccumERBalance += FERInterest;
    if (!aAccumDate.HasDeposit || FHasInhertiedRMDs || !(FHasERContrib || FERActualContrib > Money()))
        return;
    if (FERActualContrib == Money()) {
        if (FHasBaseERActContrib)
            FERActualContrib = GetBaseERContrib(aAccumDate);
        FERActualContrib = GetERContrib(aAccumDate, GetEEContribForMatch(aAccumDate, FEEActualContrib), FERActualContrib,
                                        FContribLimits ? FContribLimits->AnnualSalaryLimit : Money(), TotalAccumBalance());
    }
    AdjustERContrib(aAccumDate.IsLastDate, FERActualContrib, aAccumDate, aAccumDate.NextDate, FEEActualContrib);
    FAccumERBalance += FERActualContrib;
}

// --- interest ---

Money TBaseActAccumulator::creditHeld(Money aInterest, Money& aHeld, bool aCredit)
{
    if (aCredit) {
        const Money result = aInterest + aHeld;
        aHeld = Money();
        return result;
    }
    aHeld += aInterest;
    return Money();
}

Money TBaseActAccumulator::CalcEEInterest(const TAccumDate& d)
{
    const Money c = Cents(FUsedROR * FAccumEEBalance.toExtended());
    const bool credit = d.HasDeposit && (FInterestCredit == TInterestCredit::icEachDeposit ||
                                         (FInterestCredit == TInterestCredit::icQuarterly && d.Quarter != d.NextQuarter) ||
                                         (FInterestCredit == TInterestCredit::icAnnually && d.Year != d.NextYear));
    return creditHeld(c, FEEHoldInterest, credit);
}

Money TBaseActAccumulator::CalcERInterest(const TAccumDate& d)
{
    const Money c = Cents(FUsedROR * FAccumERBalance.toExtended());
    const bool credit = d.HasDeposit && (FInterestCredit == TInterestCredit::icEachDeposit ||
                                         (FInterestCredit == TInterestCredit::icQuarterly && d.Quarter != d.NextQuarter) ||
                                         (FInterestCredit == TInterestCredit::icAnnually && d.LastInYear));
    return creditHeld(c, FERHoldInterest, credit);
}

Money TBaseActAccumulator::CalcInterest(const TAccumDate&, bool aDepositInterest)
{
    const Money c = Cents(FUsedROR * FAccumBalance.toExtended());
    if (!aDepositInterest) {
        FHoldInterest += c;
        return Money();
    }
    const Money result = c + FHoldInterest + FActualLoanPayment;
    FHoldInterest = Money();
    if (FEEHoldInterest > Money())
        FAccumEEBalance += FEEHoldInterest;
    if (FERHoldInterest > Money())
        FAccumERBalance += FERHoldInterest;
    return result;
}

void TBaseActAccumulator::EndDateProcessing(const TAccumDate& d, bool aDepositInterest)
{
    const Money interest = CalcInterest(d, aDepositInterest);
    FAccumBalance += interest;
    Money dist, fee;
    if (d.LastInYear) {
        if (FERMatchHasTrueUp && FContribLimits) {
            const Money t = GetERTrueUp(d.Year, FContribLimits->YTDEEContrib.YTDTotal(), FContribLimits->YTDERContrib, d.YTDSalary);
            FERActualContrib += t;
            FAccumERBalance += t;
        }
        if (FHasProfitSharing) {
            const Money cap = FContribLimits ? FContribLimits->AnnualSalaryLimit : d.YTDSalary;
            const Money p = GetProfitSharingContrib(d, std::min(d.YTDSalary, cap));
            if (p > Money()) {
                FERActualContrib += p;
                FAccumERBalance += p;
            }
        }
        if (FHasInhertiedRMDs && FAccumValues) {
            // The planned withdrawals wait for a year-end balance; what the law requires is due in
            // the first year projected too, on today's balance.
            const Money b = FAccumValues->EOYBalance(d.Year - 1);
            if (b > Money())
                dist = GetInheritedRMD(d.Year, b, FAccumBalance);
            else if (const Money today = FAccumValues->RMDBaseBalance(d.Year); today > Money())
                dist = GetInheritedRequiredRMD(d.Year, today, FAccumBalance);
            dist = std::min(dist, FAccumBalance);
            FAccumBalance = std::max(Money(), FAccumBalance - dist);
        } else if (FHasOwnerRMDs && FAccumValues) {
            const Money b = FAccumValues->RMDBaseBalance(d.Year);
            if (b > Money()) {
                dist = std::clamp(GetOwnerRMD(d.Year, b), Money(), std::max(FAccumBalance, Money()));
                FAccumBalance -= dist;
            }
        }
        const double p = GetAnnualFeePercent(d);
        if (p > 0) {
            for (Money* bal : {&FAccumEEBalance, &FAccumERBalance, &FAccumBalance})
                if (*bal > Money()) {
                    const Money cut = Cents(bal->toExtended() * p / 100.0L);
                    *bal -= cut;
                    fee += cut;
                }
        }
    }
    if (!FAccumValues)
        return;
    // An accumulation date carries its year and month; without them they are worked out.
    int year = d.Year, month = d.Month;
    if (year == 0 || month == 0) {
        const auto ymd = core::DecodeDate(d.Date);
        year = ymd.year;
        month = ymd.month;
    }
    TPreRetireBalance& record = FAccumValues->Emplace(d.Date, year, month, FUsedROR, FEEActualContrib, FEEInterest, FAccumEEBalance,
                                                      FERActualContrib, FERInterest, FAccumERBalance, FActualLoanPayment, interest,
                                                      FAccumBalance, fee, dist);
    if (FHasPostEndDateProcessing)
        PostEndDateProcessing(d, record);
}

void TBaseActAccumulator::Finalize(int aDepPerYear)
{
    if (FParentAct)
        FParentAct->PreRetireValues().UpdateAnnualizedList(aDepPerYear);
}

// --- the list ---

bool TActAccumulators::Dirty() const
{
    return std::any_of(items_.begin(), items_.end(), [](auto* a) { return a->FDirty; });
}

Money TActAccumulators::GetEEContribsForAct(const QString& aActUniqueName)
{
    Money sum;
    for (TBaseActAccumulator* a : items_)
        if (a->FContribConfig.TargetActUniqueName.compare(aActUniqueName, Qt::CaseInsensitive) == 0 && !aActUniqueName.isEmpty()) {
            sum += a->FContribConfig.ExcessContrib;
            a->FContribConfig.ExcessContrib = Money();
        }
    return sum;
}

bool TActAccumulators::HasEEDepositTransfers() const
{
    return std::any_of(items_.begin(), items_.end(), [](auto* a) { return a->FContribConfig.ExcessContrib > Money(); });
}

bool TActAccumulators::HasLoan() const
{
    return std::any_of(items_.begin(), items_.end(), [](auto* a) { return a->FHasLoan; });
}

bool TActAccumulators::RequiresAge() const
{
    return std::any_of(items_.begin(), items_.end(), [](auto* a) { return a->FRequiresAge; });
}

bool TActAccumulators::SSWBRequired() const
{
    return std::any_of(items_.begin(), items_.end(), [](auto* a) { return a->FSSWBRequired; });
}

double TActAccumulators::MaxYOSRequired() const
{
    double m = 0;
    for (TBaseActAccumulator* a : items_)
        m = std::max(m, a->FMaxYOSRequired);
    return m;
}

DateTime TActAccumulators::InitialDate() const
{
    if (!items_.empty() && items_.front()->FInitialDate.serial() > 0)
        return items_.front()->FInitialDate;
    return FActMgr ? FActMgr->StartDate() : DateTime();
}

namespace {
// A run sorts a handful of accumulators several times per pay date: a stable insertion sort
// needs no buffer (two members come down to one compare and swap).
template <class Less> void stableSmallSort(std::vector<TBaseActAccumulator*>& aItems, Less aLess)
{
    for (std::size_t i = 1; i < aItems.size(); ++i) {
        TBaseActAccumulator* item = aItems[i];
        std::size_t j = i;
        for (; j > 0 && aLess(item, aItems[j - 1]); --j)
            aItems[j] = aItems[j - 1];
        aItems[j] = item;
    }
}
} // namespace

template <class Key> void TActAccumulators::sortBy(Key aKey)
{
    stableSmallSort(items_, [&](TBaseActAccumulator* a, TBaseActAccumulator* b) { return aKey(a) < aKey(b); });
}

void TActAccumulators::SortDefault()
{
    stableSmallSort(items_, [](TBaseActAccumulator* a, TBaseActAccumulator* b) {
        const QString na = a->ParentAct() ? a->ParentAct()->UniqueName() : QString();
        const QString nb = b->ParentAct() ? b->ParentAct()->UniqueName() : QString();
        return na.compare(nb, Qt::CaseInsensitive) < 0;
    });
}

void TActAccumulators::SortForDesiredEEContrib(const TAccumDate& aDate)
{
    sortBy([&](TBaseActAccumulator* a) { return a->GetEEDesiredContribSortOrder(aDate); });
}

void TActAccumulators::SortForEEContribLimits()
{
    sortBy([](TBaseActAccumulator* a) { return a->GetEEContribLimitSortOrder(); });
}

void TActAccumulators::SortForERContribs()
{
    sortBy([](TBaseActAccumulator* a) { return a->GetERContribSortOrder(); });
}

void TActAccumulators::SortForEndDateProcessing()
{
    sortBy([](TBaseActAccumulator* a) { return a->GetEndDateSortOrder(); });
}

} // namespace qarn::engine
