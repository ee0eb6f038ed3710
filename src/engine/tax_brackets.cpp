// Simple income-tax bracket tables of the projection.
#include "engine/tax_brackets.h"

#include "core/clock.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

namespace {

bool isOpen(Money high) { return high <= Money() || high >= OpenBracketHigh(); }

} // namespace

Money OpenBracketHigh() { return Money::fromUnits(kOpenBracketUnits); }

void TTaxTableTier::SetPercent(double aPercent)
{
    percent_ = aPercent;
    effectivePercent_ = aPercent / 100.0;
    takeHomePercent_ = 1.0 - effectivePercent_;
    // A 100 % bracket leaves nothing to take home; its inverse is unbounded, kept at 0.
    inverseTakeHome_ = takeHomePercent_ != 0.0 ? 1.0 / takeHomePercent_ : 0.0;
}

TTaxTableTier& TTaxTableTiers::Add(Money aHigh, double aPercent) { return tiers_.emplace_back(aHigh, aPercent); }

TTaxTableTier& TTaxTableTiers::Add() { return tiers_.emplace_back(); }

void TTaxTableTiers::Assign(const TTaxTableTiers& aTiers)
{
    tiers_ = aTiers.tiers_;
    Description = aTiers.Description;
}

void TTaxTableTiers::Sort()
{
    std::stable_sort(tiers_.begin(), tiers_.end(), [](const TTaxTableTier& a, const TTaxTableTier& b) {
        const bool an = a.High < Money();
        const bool bn = b.High < Money();
        if (an != bn)
            return bn; // negative bounds go last
        return a.High < b.High;
    });
    if (!tiers_.empty())
        tiers_.back().High = OpenBracketHigh();
}

void TTaxTableTiers::Configure()
{
    Sort();
    const auto negatives = std::count_if(tiers_.begin(), tiers_.end(), [](const TTaxTableTier& t) { return t.High < Money(); });
    if (negatives == 0 && !tiers_.empty()) {
        tiers_.back().High = Money::fromUnits(-1);
    } else if (negatives > 1) {
        for (std::size_t i = 0; i + 1 < tiers_.size(); ++i)
            if (tiers_[i].High < Money())
                tiers_[i].High = Money();
    }
    Money low, tax, afterTax;
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        TTaxTableTier& t = tiers_[i];
        const bool last = i + 1 == tiers_.size();
        t.BaseTax = tax;
        t.Low = low;
        if (!last) {
            t.BracketTax = Cents((t.High - t.Low).toExtended() * t.EffectivePercent());
            t.BracketIncome = t.High - t.Low - t.BracketTax;
            t.PreTaxIncome = t.High - t.Low;
        } else {
            t.BracketTax = t.BracketIncome = t.PreTaxIncome = Money::fromUnits(-1);
        }
        t.AfterTaxLow = afterTax;
        tax += Cents((t.High - t.Low).toExtended() * t.EffectivePercent());
        afterTax = t.High - tax;
        t.AfterTaxHigh = afterTax;
        low = t.High;
    }
}

void TTaxTableTiers::InflateBrackets(double aRate)
{
    for (auto& t : tiers_)
        if (t.High > Money() && t.High < OpenBracketHigh())
            t.High = Money::fromUnits(static_cast<std::int64_t>(std::nearbyintl(t.High.toExtended() * aRate)));
    Configure();
}

Money TTaxTableTiers::TaxDue(Money aIncome) const
{
    Money prev, tax;
    for (const auto& t : tiers_) {
        const bool reachesTop = !isOpen(t.High) && aIncome > t.High;
        const Money reach = reachesTop ? t.High : aIncome;
        tax += Cents((reach - prev).toExtended() * t.EffectivePercent());
        if (!reachesTop)
            break;
        prev = t.High;
    }
    return tax;
}

Money TTaxTableTiers::TaxDue(Money aIncome, double aTierCOLA) const
{
    if (aTierCOLA > 0) {
        TTaxTableTiers copy;
        copy.Assign(*this);
        copy.InflateBrackets(1.0 + aTierCOLA);
        return copy.TaxDue(aIncome);
    }
    return TaxDue(aIncome);
}

void TBaseRetireTaxTableModel::AddTier(double aHigh, double aPercent)
{
    tiers_.Add(aHigh < 0 ? OpenBracketHigh() : Money::fromDouble(aHigh), aPercent);
}

TCustomTaxTableModel::TCustomTaxTableModel() : Year(static_cast<std::uint16_t>(core::YearOf(core::Clock::today()))) {}

TCustomTaxTableModel& TCustomTaxTableModels::Add()
{
    std::int32_t smallest = -1;
    for (const auto& m : items_)
        smallest = std::min(smallest, m->ID);
    auto& model = Add(std::make_unique<TCustomTaxTableModel>());
    model.ID = smallest - 1;
    return model;
}

TCustomTaxTableModel& TCustomTaxTableModels::Add(std::unique_ptr<TCustomTaxTableModel> aItem)
{
    items_.push_back(std::move(aItem));
    return *items_.back();
}

int TCustomTaxTableModels::IndexByID(std::int32_t aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->ID == aID)
            return i;
    return -1;
}

double TAfterTaxIncomeTiers::TotalAfterTaxIncome() const
{
    Money sum;
    for (const auto& t : items_)
        sum += t.AfterTaxIncome;
    return sum.toDouble();
}

template <class F> double TAfterTaxIncomeTiers::topSum(int aCount, F field) const
{
    if (aCount <= 0)
        return 0.0;
    const int from = std::max(0, Count() - aCount);
    double sum = 0.0;
    for (int i = from; i < Count(); ++i)
        sum += field(items_[i]);
    return sum;
}

double TAfterTaxIncomeTiers::TopTiersIncome(int aCount) const
{
    return topSum(aCount, [](const TAfterTaxIncomeTier& t) { return t.AfterTaxIncome.toDouble(); });
}

double TAfterTaxIncomeTiers::TopTiersTaxes(int aCount) const
{
    return topSum(aCount, [](const TAfterTaxIncomeTier& t) { return t.TaxesPaid.toDouble(); });
}

double TAfterTaxIncomeTiers::TopTiersIncomePercent(int aCount) const
{
    return topSum(aCount, [](const TAfterTaxIncomeTier& t) { return t.PercentOfIncome; });
}

double TAfterTaxIncomeTiers::TopTiersTaxPercent(int aCount) const
{
    return topSum(aCount, [](const TAfterTaxIncomeTier& t) { return t.PercentOfTaxation; });
}

} // namespace qarn::engine
