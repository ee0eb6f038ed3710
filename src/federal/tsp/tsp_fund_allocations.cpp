#include "federal/tsp/tsp_fund_allocations.h"

#include "core/money.h"
#include "core/numbers.h"
#include "engine/rounding.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <cmath>

namespace qarn::federal {

using core::Money;

TGFCSIFund::TGFCSIFund(TGFCSIFundType aFundType, std::function<void()> aOnChanged) : fundType_(aFundType), onChanged_(std::move(aOnChanged))
{}

void TGFCSIFund::Assign(const TGFCSIFund& f)
{
    fundType_ = f.fundType_, eeContribAlloc_ = f.eeContribAlloc_, balance_ = f.balance_, RetireBalance = f.RetireBalance;
    EEWeightedAlloc = f.EEWeightedAlloc, ERWeightedAlloc = f.ERWeightedAlloc;
    EEFundsWeightedAlloc = f.EEFundsWeightedAlloc, ERFundsWeightedAlloc = f.ERFundsWeightedAlloc;
}

void TGFCSIFund::SetEEContribAlloc(double aValue)
{
    if (core::FloatsDiffer(aValue, eeContribAlloc_))
        eeContribAlloc_ = aValue, changed();
}

void TGFCSIFund::SetBalance(Money aValue)
{
    if (core::CurrencyDiffers(aValue, balance_))
        balance_ = aValue, changed();
}

void TGFCSIFund::SetValues1(double aEEContribAlloc, Money aBalance)
{
    SetEEContribAlloc(aEEContribAlloc);
    SetBalance(aBalance);
}

TGFCSIFund& TGFCSIFunds::Add(TGFCSIFundType aFundType, double aEEContribAlloc, Money aBalance)
{
    auto fund = std::make_unique<TGFCSIFund>(aFundType, [this] { changed(); });
    fund->SetValues1(aEEContribAlloc, aBalance);
    items_.push_back(std::move(fund));
    return *items_.back();
}

void TGFCSIFunds::Assign(const TGFCSIFunds& aFunds)
{
    if (&aFunds == this)
        return;
    Allocation = aFunds.Allocation;
    items_.clear();
    for (const auto& f : aFunds.items_) {
        auto copy = std::make_unique<TGFCSIFund>(f->FundType(), [this] { changed(); });
        copy->Assign(*f);
        items_.push_back(std::move(copy));
    }
}

TGFCSIFund* TGFCSIFunds::ByType(TGFCSIFundType aType) const
{
    for (const auto& f : items_)
        if (f->FundType() == aType)
            return f.get();
    return nullptr;
}

double TGFCSIFunds::TotalEEContribAlloc() const
{
    double sum = 0;
    for (const auto& f : items_)
        sum += f->EEContribAlloc();
    return sum;
}

Money TGFCSIFunds::TotalBalance() const
{
    Money sum;
    for (const auto& f : items_)
        sum = TSPWholeDollars(sum + f->Balance());
    return sum;
}

double TGFCSIFunds::ElectivePercent(TGFCSIFundType aType) const
{
    const TGFCSIFund* f = ByType(aType);
    return f ? f->EEWeightedAlloc * 100 : 0;
}

TTSPMixedAlloc::TTSPMixedAlloc(const TBaseTSPLifeCycleFund* aFund, Money aBalance, Money aContrib) : contrib_(aContrib), fund_(aFund)
{
    balance_ = aBalance;
}

void TTSPMixedAlloc::Assign(const TTSPMixedAlloc& a)
{
    balance_ = a.balance_, contrib_ = a.contrib_, fund_ = a.fund_, EEWeightedAlloc = a.EEWeightedAlloc;
}

Money TTSPMixedAlloc::InitEEContrib() const { return PreRetireValues.size() < 2 ? contrib_ : PreRetireValues[1].EEContrib; }

Money TTSPMixedAlloc::InitERContrib() const { return PreRetireValues.size() < 2 ? Money() : PreRetireValues[1].ERContrib; }

Money TTSPMixedAlloc::RetireBalance() const { return PreRetireValues.empty() ? Money() : TSPWholeDollars(PreRetireValues.back().Total()); }

void TTSPMixedAllocs::Add(std::unique_ptr<TTSPMixedAlloc> aItem)
{
    items_.push_back(std::move(aItem));
    changed();
}

TTSPMixedAlloc& TTSPMixedAllocs::Add(const TBaseTSPLifeCycleFund* aFund, Money aBalance, Money aContrib)
{
    Add(std::make_unique<TTSPMixedAlloc>(aFund, aBalance, aContrib));
    return *items_.back();
}

void TTSPMixedAllocs::Clear()
{
    if (items_.empty())
        return;
    items_.clear();
    changed();
}

void TTSPMixedAllocs::Assign(const TTSPMixedAllocs& aAllocs)
{
    if (&aAllocs == this)
        return;
    Allocation = aAllocs.Allocation;
    Clear();
    for (const auto& a : aAllocs.items_) {
        auto copy = std::make_unique<TTSPMixedAlloc>(a->Fund(), a->Balance(), a->Contrib());
        copy->Assign(*a);
        Add(std::move(copy));
    }
}

TTSPMixedAlloc* TTSPMixedAllocs::FindByFund(const TBaseTSPLifeCycleFund* aFund) const
{
    if (!aFund)
        return nullptr;
    for (const auto& a : items_)
        if (a->Fund() && a->Fund()->ID() == aFund->ID())
            return a.get();
    return nullptr;
}

Money TTSPMixedAllocs::TotalBalance() const
{
    Money sum;
    for (const auto& a : items_)
        sum = TSPWholeDollars(sum + a->Balance());
    return sum;
}

Money TTSPMixedAllocs::TotalContrib() const
{
    Money sum;
    for (const auto& a : items_)
        sum = TSPWholeDollars(sum + a->Contrib());
    return sum;
}

bool TTSPMixedAllocs::HasExpiredFunds() const
{
    for (const auto& a : items_)
        if (a->Fund() && a->Fund()->HasExpired())
            return true;
    return false;
}

TTSPFundAlloc& TTSPFundAllocs::Add(TGFCSIFundType aFund, Money aBalance)
{
    for (auto& e : items_)
        if (e.Fund == aFund) {
            e.Balance = TSPWholeDollars(e.Balance + aBalance);
            return e;
        }
    items_.push_back({TSPWholeDollars(aBalance), aFund});
    return items_.back();
}

Money TTSPFundAllocs::GetBalanceByFundType(TGFCSIFundType aFund) const
{
    for (const auto& e : items_)
        if (e.Fund == aFund)
            return e.Balance;
    return Money();
}

Money TTSPFundAllocs::GetTotalBalance() const
{
    Money sum;
    for (const auto& e : items_)
        sum += e.Balance;
    return sum;
}

double TTSPFundAllocs::GetFundTypeAlloc(TGFCSIFundType aFund) const
{
    const Money total = TSPWholeDollars(GetTotalBalance());
    if (total <= Money())
        return 0;
    return GetBalanceByFundType(aFund).toExtended() / total.toExtended() * 100;
}

} // namespace qarn::federal
