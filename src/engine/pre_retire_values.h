// An accumulating account's pre-retirement values: one row per accumulation step (pay date),
// the annual rows built from them, and the display switches and captions of the grids.
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::engine {

class TRetireActMgr;
class TPreRetireValues;

class TRetireActTransfer {
public:
    unsigned char Kind = 0;
    unsigned char Flag = 0;
    DateTime Date;
    double Value = 0;
    Money Amount;
    QString Texts[2];
    // The first text is the description transfer reports show.
    const QString& Text(int aIndex) const { return Texts[aIndex == 1 ? 1 : 0]; }
};

class TRetireActTransfers {
public:
    void Add(const TRetireActTransfer& aItem) { items_.push_back(aItem); }
    // Appends copies of every item.
    void AddAll(const TRetireActTransfers& aList);
    int Count() const { return static_cast<int>(items_.size()); }
    const TRetireActTransfer& Items(int i) const { return items_.at(i); }
    void Clear() { items_.clear(); }

private:
    std::vector<TRetireActTransfer> items_;
};

class TPreRetireBalance : public script::TatHostObject<TPreRetireBalance> {
public:
    TPreRetireBalance(DateTime aDate, double aROR, Money aEEContrib, Money aEEInterest, Money aEEBalance, Money aERContrib,
                      Money aERInterest, Money aERBalance, Money aLoanPayment, Money aInterest, Money aBalance, Money aFee, Money aRMD);
    TPreRetireBalance(DateTime aDate, Money aBalance);
    // The same row for a date whose year and month the caller knows already.
    TPreRetireBalance(DateTime aDate, int aYear, int aMonth, double aROR, Money aEEContrib, Money aEEInterest, Money aEEBalance,
                      Money aERContrib, Money aERInterest, Money aERBalance, Money aLoanPayment, Money aInterest, Money aBalance,
                      Money aFee, Money aRMD);
    explicit TPreRetireBalance(DateTime aDate);

    DateTime Date() const { return date_; }
    void SetDate(DateTime aDate);
    int Year() const { return year_; }
    int Month() const { return month_; }
    double ROR() const { return ror_; }
    void SetROR(double aValue) { ror_ = aValue; }
    Money EEContrib() const { return eeContrib_; }
    Money EEInterest() const { return eeInterest_; }
    Money EEBalance() const { return eeBalance_; }
    Money ERContrib() const { return erContrib_; }
    Money ERInterest() const { return erInterest_; }
    Money ERBalance() const { return erBalance_; }
    Money LoanPayment() const { return loanPayment_; }
    Money Interest() const { return interest_; }
    Money Balance() const { return balance_; }
    Money TotalContrib() const { return totalContrib_; }
    Money Fee() const { return fee_; }
    Money RMD() const { return rmd_; }
    Money FurtherBalance() const { return furtherBalance_; }
    void SetFurtherBalance(Money aValue) { furtherBalance_ = aValue; }
    Money TotalBalance() const { return balance_ + erBalance_ + eeBalance_; }
    TRetireActTransfers& Transfers() { return transfers_; }
    const TRetireActTransfers& Transfers() const { return transfers_; }

    void AddValues(const TPreRetireBalance& aItem, bool aAddBalances);
    void AssignDateValues(const TPreRetireBalance& aItem);

private:
    DateTime date_;
    int year_ = 0, month_ = 0;
    double ror_ = 0;
    Money eeContrib_, eeInterest_, eeBalance_, erContrib_, erInterest_, erBalance_;
    Money loanPayment_, interest_, balance_, totalContrib_, fee_, rmd_, furtherBalance_;
    TRetireActTransfers transfers_;
};

class TPreRetireBalances : public script::TatHostObject<TPreRetireBalances> {
public:
    explicit TPreRetireBalances(TPreRetireValues* aOwner = nullptr) : owner_(aOwner) {}
    TPreRetireValues* Owner() const { return owner_; }

    // Keeps the capacity: an account's rows are rebuilt at every calculation.
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TPreRetireBalance& Items(int i) { return items_.at(i); }
    const TPreRetireBalance& Items(int i) const { return items_.at(i); }
    TPreRetireBalance* Last() { return items_.empty() ? nullptr : &items_.back(); }
    const TPreRetireBalance* Last() const { return items_.empty() ? nullptr : &items_.back(); }
    void Reserve(int aCapacity) { items_.reserve(aCapacity); }

    // The reference holds until the next row is added.
    TPreRetireBalance& Add(TPreRetireBalance aItem)
    {
        items_.push_back(std::move(aItem));
        return items_.back();
    }
    TPreRetireBalance& Add(std::unique_ptr<TPreRetireBalance> aItem) { return Add(std::move(*aItem)); }
    // A row built in place from TPreRetireBalance's constructor arguments.
    template <class... Args> TPreRetireBalance& Emplace(Args&&... aArgs) { return items_.emplace_back(std::forward<Args>(aArgs)...); }
    TPreRetireBalance& Add(DateTime aDate, Money aBalance) { return Add(TPreRetireBalance(aDate, aBalance)); }
    TPreRetireBalance& Add(DateTime aDate) { return Add(TPreRetireBalance(aDate)); }

    int IndexOfDate(DateTime aDate) const;
    int IndexOfNearestDate(DateTime aDate) const;
    const TPreRetireBalance* ItemNearestDate(DateTime aDate) const;
    Money BalanceForDate(DateTime aDate) const;
    Money EOYBalance(int aYear) const;
    // The balance a year's RMD divides: the one at the end of the year before; the first year
    // projected has none, and the starting balance stands in.
    Money RMDBaseBalance(int aYear) const;
    Money ContribsForYear(int aYear) const;
    Money EEContribForYear(int aYear) const;
    void AddAllValues(const TPreRetireBalances& aPreRetireValues);
    int TransferCount() const;

private:
    TPreRetireValues* owner_;
    std::vector<TPreRetireBalance> items_;
};

class TPreRetireValues : public script::TatHostObject<TPreRetireValues> {
public:
    explicit TPreRetireValues(TRetireActMgr* aActMgr);

    TPreRetireBalances& ItemizedValues() { return itemized_; }
    const TPreRetireBalances& ItemizedValues() const { return itemized_; }
    TPreRetireBalances& AnnualValues() { return annual_; }
    const TPreRetireBalances& AnnualValues() const { return annual_; }
    TRetireActMgr* ActMgr() const { return actMgr_; }

    void Clear();
    void UpdateAnnualizedList(int aPayPerYear);
    bool HasLoanPayment() const;
    bool HasTotalContrib() const { return HasEEContrib() && HasERContrib(); }
    Money RetireBalance() const;

    bool HasContrib = true;
    bool HasEEContrib() const { return hasEEContrib_; }
    void SetHasEEContrib(bool aValue) { hasEEContrib_ = HasEEBalance = aValue; }
    bool HasERContrib() const { return hasERContrib_; }
    void SetHasERContrib(bool aValue) { hasERContrib_ = HasERBalance = aValue; }
    bool HasEEBalance = true, HasERBalance = true, ShowBalanceAccum = true, ShowContribBalance = true;
    QString ContribHeader, ContribGroupItemizedHeader, ContribGroupAnnualHeader, ERContribHeader, ERBalanceHeader, BalanceHeader,
        BalanceGroupHeader;
    QString Caption = QStringLiteral("Unassigned");
    int Tag = 0;
    bool HasRMD() const { return hasRMD_; }
    bool HasAnnualBalance() const { return hasAnnualBalance_; }

private:
    TRetireActMgr* actMgr_;
    TPreRetireBalances itemized_, annual_;
    bool hasEEContrib_ = true, hasERContrib_ = true;
    bool hasRMD_ = false, hasAnnualBalance_ = false;
};

} // namespace qarn::engine
