// Simple income-tax bracket tables of the projection: ordered tiers of an upper bound and a
// marginal percent, the model that owns one, the user-defined models of the retirement tax
// settings, and the income-and-taxes-by-bracket result list.
#pragma once

#include "core/money.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace qarn::engine {

using core::Money;

// The open bound markers of the top bracket.
inline constexpr std::int64_t kOpenBracketUnits = 9'000'000'000'000LL;
Money OpenBracketHigh();

class TTaxTableTier {
public:
    TTaxTableTier() = default;
    TTaxTableTier(Money aHigh, double aPercent) : High(aHigh) { SetPercent(aPercent); }

    Money High;
    double Percent() const { return percent_; }
    void SetPercent(double aPercent);
    double EffectivePercent() const { return effectivePercent_; }
    double TakeHomePercent() const { return takeHomePercent_; }
    double InverseTakeHome() const { return inverseTakeHome_; }
    Money AfterTaxIncome() const { return AfterTaxHigh - AfterTaxLow; }

    // Derived by Configure.
    Money Low;
    Money BaseTax;
    Money BracketTax;
    Money BracketIncome;
    Money PreTaxIncome;
    Money AfterTaxLow;
    Money AfterTaxHigh;

private:
    double percent_ = 0.0;
    double effectivePercent_ = 0.0;
    double takeHomePercent_ = 1.0;
    double inverseTakeHome_ = 1.0;
};

class TTaxTableTiers {
public:
    int Count() const { return static_cast<int>(tiers_.size()); }
    TTaxTableTier& operator[](int aIndex) { return tiers_.at(aIndex); }
    const TTaxTableTier& operator[](int aIndex) const { return tiers_.at(aIndex); }
    TTaxTableTier& Add(Money aHigh, double aPercent);
    TTaxTableTier& Add();
    void Clear() { tiers_.clear(); }
    void Assign(const TTaxTableTiers& aTiers);
    void Sort();
    void Configure();
    void InflateBrackets(double aRate);
    Money TaxDue(Money aIncome) const;
    // aTierCOLA is a growth fraction (0.25 raises every bound by a quarter) applied to a copy.
    Money TaxDue(Money aIncome, double aTierCOLA) const;
    QStringList Description;

private:
    std::vector<TTaxTableTier> tiers_;
};

class TBaseRetireTaxTableModel {
public:
    TBaseRetireTaxTableModel() = default;
    virtual ~TBaseRetireTaxTableModel() = default;
    TTaxTableTiers& TaxTableTiers() { return tiers_; }
    const TTaxTableTiers& TaxTableTiers() const { return tiers_; }
    // aHigh in dollars; a negative bound is the open top bracket.
    void AddTier(double aHigh, double aPercent);

private:
    TTaxTableTiers tiers_;
};

enum class TTaxTableType { tttFederal, tttState };

class TCustomTaxTableModel : public TBaseRetireTaxTableModel {
public:
    TCustomTaxTableModel();
    std::int32_t ID = 0;
    QString Name;
    TTaxTableType TableType = TTaxTableType::tttFederal;
    std::uint16_t Year = 0;
};

class TCustomTaxTableModels {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TCustomTaxTableModel& operator[](int aIndex) { return *items_.at(aIndex); }
    // A new model with the next free (negative, not yet stored) identifier.
    TCustomTaxTableModel& Add();
    TCustomTaxTableModel& Add(std::unique_ptr<TCustomTaxTableModel> aItem);
    int IndexByID(std::int32_t aID) const;
    bool IDExists(std::int32_t aID) const { return IndexByID(aID) >= 0; }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TCustomTaxTableModel>> items_;
};

struct TAfterTaxIncomeTier {
    double TaxBracket = 0.0;
    Money AfterTaxIncome;
    Money TaxesPaid;
    double PercentOfIncome = 0.0;
    double PercentOfTaxation = 0.0;
};

class TAfterTaxIncomeTiers {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TAfterTaxIncomeTier& Add() { return items_.emplace_back(); }
    const TAfterTaxIncomeTier& operator[](int aIndex) const { return items_.at(aIndex); }
    // The list must not be empty.
    const TAfterTaxIncomeTier& First() const { return items_.at(0); }
    double TotalAfterTaxIncome() const;
    double TopTiersIncome(int aCount) const;
    double TopTiersTaxes(int aCount) const;
    double TopTiersIncomePercent(int aCount) const;
    double TopTiersTaxPercent(int aCount) const;

private:
    template <class F> double topSum(int aCount, F field) const;
    std::vector<TAfterTaxIncomeTier> items_;
};

} // namespace qarn::engine
