// The rows of the Roth conversion analysis: each period's non-converted and converted side, by
// month and condensed into calendar years.
#pragma once

#include "core/date_time.h"
#include "core/money.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qarn::calculators::roth_conversion {

using core::DateTime;
using core::Money;

enum class TRothConversionRowType { rcrtBeforeConvert, rcrtAfterConvert, rcrtFuture };

// The IRA left untouched (with its non-qualified side account).
class TRothAnalysisTimeNonConvert {
public:
    virtual ~TRothAnalysisTimeNonConvert() = default;
    virtual Money GetTotalBalance() const { return IRABalance + NonQualBalance; }
    Money TotalBalance() const { return GetTotalBalance(); }
    virtual void Assign(const TRothAnalysisTimeNonConvert& aItem);
    virtual void AddValues(const TRothAnalysisTimeNonConvert& aItem);

    Money IRABalance;
    Money IRAInterest;
    Money IRARMD;
    Money NonQualBalance;
};

// The IRA converted to a Roth account.
class TRothAnalysisTimeConvert : public TRothAnalysisTimeNonConvert {
public:
    Money GetTotalBalance() const override { return TRothAnalysisTimeNonConvert::GetTotalBalance() + RothBalance; }
    void Assign(const TRothAnalysisTimeNonConvert& aItem) override;
    void AddValues(const TRothAnalysisTimeNonConvert& aItem) override;

    Money IRAConverted;
    Money IRAConvertTaxation;
    Money RothInterest;
    Money RothBalance;
};

class TRothAnalysisTime {
public:
    explicit TRothAnalysisTime(DateTime aDate);
    TRothAnalysisTime(const TRothAnalysisTime& aOther) { Assign(aOther); }
    TRothAnalysisTime& operator=(const TRothAnalysisTime& aOther)
    {
        Assign(aOther);
        return *this;
    }

    void Assign(const TRothAnalysisTime& aItem);
    // Adds the flows of a row to both sides.
    void AddValues(const TRothAnalysisTime& aMonth);
    QString Caption() const;

    DateTime Date;
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    bool LeapYear = false;
    std::int32_t Days = 0;
    double EOYAge = 0.0;
    TRothConversionRowType RowType = TRothConversionRowType::rcrtFuture;
    TRothAnalysisTimeNonConvert NonConvert;
    TRothAnalysisTimeConvert Convert;

private:
    mutable QString caption_;
};

using TRothAnalysisTotalValue = std::function<Money(const TRothAnalysisTime&)>;

class TRothAnalysisTimes {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TRothAnalysisTime& operator[](int aIndex) { return items_.at(aIndex); }
    const TRothAnalysisTime& operator[](int aIndex) const { return items_.at(aIndex); }
    TRothAnalysisTime& Add(DateTime aDate) { return items_.emplace_back(aDate); }
    TRothAnalysisTime& Last() { return items_.back(); }
    void Clear() { items_.clear(); }
    // Condenses monthly rows into the two rows of today and one row per year-end.
    void AnnualizeValues(const TRothAnalysisTimes& aMonths);
    // The sum over all rows, to the cent at each addition.
    Money TotalValue(const TRothAnalysisTotalValue& aFunc) const;

private:
    std::vector<TRothAnalysisTime> items_;
};

} // namespace qarn::calculators::roth_conversion
