// One result period of a projection (a month, a calendar year, a monthly average or the whole
// retirement): the income need of that stretch and, for every account that paid or held money,
// its income by request type and its balance, plus the excess income that was ignored. Every
// result page reads figures only through these operations.
#pragma once

#include "engine/needs/retire_income_need.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <array>
#include <vector>

namespace qarn::engine {

using plans::TRetireIncomeTaxType;
using TRetireAccountTypes = plans::EnumSet<TRetireAccountType>;

inline bool RequestTypePasses(TRetireAccountRequestType aType, TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude)
{
    return (aInclude.IsEmpty() || aInclude.Contains(aType)) && (aExclude.IsEmpty() || !aExclude.Contains(aType));
}

// An account's income of one request type in one period.
class TRetireActTaxInfo {
public:
    TRetireActTaxInfo(TRetireAccountRequestType aRequestType = TRetireAccountRequestType::rartRequired, Money aPreTaxIncome = {},
                      Money aTaxableIncome = {}, Money aTaxableAfterTaxIncome = {}, Money aNontaxableIncome = {})
        : RequestType(aRequestType), PreTaxIncome(aPreTaxIncome), TaxableIncome(aTaxableIncome),
          TaxableAfterTaxIncome(aTaxableAfterTaxIncome), NonTaxableIncome(aNontaxableIncome)
    {}
    TRetireAccountRequestType RequestType;
    Money PreTaxIncome, TaxableIncome, TaxableAfterTaxIncome, NonTaxableIncome;
    void AddIncomes(Money aPreTaxIncome, Money aTaxableIncome, Money aTaxableAfterTaxIncome, Money aNontaxableIncome)
    {
        PreTaxIncome += aPreTaxIncome;
        TaxableIncome += aTaxableIncome;
        TaxableAfterTaxIncome += aTaxableAfterTaxIncome;
        NonTaxableIncome += aNontaxableIncome;
    }
    void AddIncomes(const TRetireActTaxInfo& aItem)
    {
        AddIncomes(aItem.PreTaxIncome, aItem.TaxableIncome, aItem.TaxableAfterTaxIncome, aItem.NonTaxableIncome);
    }
    void AverageValues(double aReciprocal);
    Money GetTotalIncome(TRetireIncomeTaxType aIncomeType) const
    {
        return aIncomeType == TRetireIncomeTaxType::rittPreTax ? PreTaxIncome : TaxableAfterTaxIncome + NonTaxableIncome;
    }
    Money GetTotalAfterTaxIncome() const { return TaxableAfterTaxIncome + NonTaxableIncome; }
};

// An account's incomes of one period by request type. Almost every account has one or two types
// in a period, and a projection holds thousands of these lists: the first few entries live in
// place, more move to the heap.
class TRetireActTaxInfos {
public:
    // Merges into the entry of the request type, or appends one.
    TRetireActTaxInfo& Add(TRetireAccountRequestType aRequestType, Money aPreTaxIncome, Money aTaxableIncome, Money aTaxableAfterTaxIncome,
                           Money aNonTaxableIncome)
    {
        return Add(TRetireActTaxInfo(aRequestType, aPreTaxIncome, aTaxableIncome, aTaxableAfterTaxIncome, aNonTaxableIncome));
    }
    TRetireActTaxInfo& Add(const TRetireActTaxInfo& aItem)
    {
        if (TRetireActTaxInfo* item = ItemByType(aItem.RequestType)) {
            item->AddIncomes(aItem);
            return *item;
        }
        return append(aItem);
    }
    // Appends an empty entry without looking for one of the type.
    TRetireActTaxInfo& Add(TRetireAccountRequestType aRequestType) { return append(TRetireActTaxInfo(aRequestType)); }
    TRetireActTaxInfo* ItemByType(TRetireAccountRequestType aRequestType)
    {
        for (auto& i : *this)
            if (i.RequestType == aRequestType)
                return &i;
        return nullptr;
    }
    Money GetTotalIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType) const
    {
        Money s;
        for (const auto& i : *this)
            if (RequestTypePasses(i.RequestType, aInclude, aExclude))
                s += i.GetTotalIncome(aIncomeType);
        return s;
    }
    int Count() const { return count_; }
    const TRetireActTaxInfo& Items(int i) const { return data()[checkedIndex(i)]; }
    TRetireActTaxInfo& Items(int i) { return data()[checkedIndex(i)]; }
    void Clear()
    {
        count_ = 0;
        heap_.clear();
    }
    const TRetireActTaxInfo* begin() const { return data(); }
    const TRetireActTaxInfo* end() const { return data() + count_; }
    TRetireActTaxInfo* begin() { return data(); }
    TRetireActTaxInfo* end() { return data() + count_; }

private:
    static constexpr int InPlaceCount = 3;
    const TRetireActTaxInfo* data() const { return count_ <= InPlaceCount ? inPlace_.data() : heap_.data(); }
    TRetireActTaxInfo* data() { return count_ <= InPlaceCount ? inPlace_.data() : heap_.data(); }
    int checkedIndex(int i) const;
    TRetireActTaxInfo& append(const TRetireActTaxInfo& aItem)
    {
        if (count_ < InPlaceCount) {
            inPlace_[static_cast<std::size_t>(count_)] = aItem;
            return inPlace_[static_cast<std::size_t>(count_++)];
        }
        return appendToHeap(aItem);
    }
    TRetireActTaxInfo& appendToHeap(const TRetireActTaxInfo& aItem);

    std::array<TRetireActTaxInfo, InPlaceCount> inPlace_{};
    // All entries once there are more than fit in place.
    std::vector<TRetireActTaxInfo> heap_;
    int count_ = 0;
};

// One account in one period.
class TRetireAccountIncome {
public:
    TRetireAccountIncome(TRetireAccount* aAccount = nullptr, Money aBalance = {}, Money aAltBalance = {})
        : Account(aAccount), Balance(aBalance), AltBalance(aAltBalance)
    {}
    TRetireAccount* Account;
    Money Balance;
    Money AltBalance;
    TRetireActTaxInfos CashFlowTypes;

    void AddActValues(TRetireAccountRequestType aRequestType, Money aPreTaxIncome, Money aTaxableIncome, Money aAfterTaxIncome,
                      Money aNonTaxableIncome, Money aBalance, Money aAltBalance);
    void AddActValues(const TRetireAccountIncome& aAct);
    void AddBalance(Money aBalance) { Balance = std::max(Balance + aBalance, Money()); }
    void Assign(const TRetireAccountIncome& aAct);
    void AverageValues(double aReciprocal);
    Money GetTotalIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType) const
    {
        return CashFlowTypes.GetTotalIncome(aInclude, aExclude, aIncomeType);
    }
    Money GetTotalIncomeByType(TRetireIncomeTaxType aIncomeType) const { return GetTotalIncome({}, {}, aIncomeType); }
    Money GetTotalAfterTaxIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude) const;
    Money GetTaxableAfterTaxIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude) const;
    Money GetNonTaxableIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude) const;
};

// The accounts of one period, at most one entry per account: every way in adds to the entry of
// the account when there is one.
class TRetireAccountIncomes {
public:
    explicit TRetireAccountIncomes(TRetireActMgr* aActMgr = nullptr) : actMgr_(aActMgr) {}
    void Clear();
    TRetireAccountIncome& Add(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Money aPreTaxIncome, Money aTaxableIncome,
                              Money aAfterTaxIncome, Money aNonTaxableIncome, Money aBalance, Money aAltBalance);
    // The account must be listed.
    TRetireAccountIncome& AddActValues(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Money aPreTax, Money aTaxable,
                                       Money aAfterTax, Money aNontaxable, Money aBalance, Money aAltBalance);
    void AddActValues(const TRetireAccountIncome& aAct);
    void AddActValues(const TRetireAccountIncomes& aAccounts);
    void Assign(const TRetireAccountIncomes& aAccounts);

    int IndexOfAct(const TRetireAccount* aAccount) const;
    TRetireAccountIncome* ByAccount(const TRetireAccount* aAccount);
    const TRetireAccountIncome* ByAccount(const TRetireAccount* aAccount) const;
    Money BalanceByAccount(const TRetireAccount* aAccount) const;
    Money BalanceByAccountType(TRetireAccountType aType) const;
    int CountByType(TRetireAccountType aType) const;
    TRetireAccount* ByTypeIdx(TRetireAccountType aType, int aIdx) const;
    TRetireAccount* GetAccountByType(TClientSpouse aCS, TRetireAccountType aType) const;
    Money GetTotalBalance() const;
    Money GetTotalIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType,
                         TRetireAccountTypes aActTypes = {}) const
    {
        Money s;
        for (const auto& e : items_)
            if (aActTypes.IsEmpty() || (e.Account && aActTypes.Contains(e.Account->RetireAccountType())))
                s += e.GetTotalIncome(aInclude, aExclude, aIncomeType);
        return s;
    }
    Money IncomeByAccountType(TRetireAccountType aType, TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude,
                              TRetireIncomeTaxType aIncomeType) const;
    void UpdateBalance(TRetireAccount* aAccount, Money aBalance);
    void SortForRetireYearsIncomeChart();
    QString Data() const;

    int Count() const { return static_cast<int>(items_.size()); }
    const TRetireAccountIncome& Items(int i) const { return items_.at(i); }
    TRetireAccountIncome& Items(int i) { return items_.at(i); }
    Money TotalBalance() const { return GetTotalBalance(); }
    TRetireActMgr* ActMgr() const { return actMgr_; }
    std::vector<double> TaxRates, WithdrawalRates;
    TRetireActTransfers Transfers;
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    friend class TRetireValuesTimePeriod;
    // Appends the entry of an account not listed yet.
    TRetireAccountIncome& append(TRetireAccount* aAct);
    // The entry of the account, looked for first at aHint: lists built from one another keep
    // their accounts in the same places.
    TRetireAccountIncome* byAccountFrom(std::size_t aHint, const TRetireAccount* aAccount)
    {
        if (aHint < items_.size() && items_[aHint].Account == aAccount)
            return &items_[aHint];
        return ByAccount(aAccount);
    }

    std::vector<TRetireAccountIncome> items_;
    TRetireActMgr* actMgr_;
};

struct TActIgnoredIncome {
    TRetireAccount* Act = nullptr;
    Money IgnoredIncome;
};

class TActIgnoredIncomes {
public:
    TActIgnoredIncome& Add(TRetireAccount* aAct, Money aIgnoredIncome);
    void AddActs(const TActIgnoredIncomes& aActs);
    void Assign(const TActIgnoredIncomes& aActs);
    void AverageIncomes(double aReciprocal);
    Money Total() const;
    Money IncomeFromAct(const TRetireAccount* aAct) const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TActIgnoredIncome& Items(int i) const { return items_.at(i); }

private:
    std::vector<TActIgnoredIncome> items_;
};

class TRetireValuesTimePeriodPool;

class TRetireValuesTimePeriod : public script::TatHostObject<TRetireValuesTimePeriod>, public TRetireIncomeNeed {
public:
    explicit TRetireValuesTimePeriod(TRetireActMgr* aActMgr = nullptr) : TRetireIncomeNeed(aActMgr), accounts_(aActMgr) {}

    void Clear() override;
    void Assign(const TRetireIncomeNeed& aValues) override;
    void AddValues(const TRetireIncomeNeed& aValues) override;
    void AverageValues(int aCount) override;

    void AddAccount(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Money aPreTaxIncome, Money aTaxableIncome,
                    Money aAfterTaxIncome, Money aNonTaxableIncome, Money aBalance, Money aAltBalance)
    {
        accounts_.Add(aAccount, aRequestType, aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome, aBalance, aAltBalance);
    }
    void AddIgnoredIncome(TRetireAccount* aAct, Money aAfterTaxIncome) { ignored_.Add(aAct, aAfterTaxIncome); }
    void AddBalanceToAct(TRetireAccount* aAccount, Money aBalance);

    Money BalanceByAccount(const TRetireAccount* aAccount) const { return accounts_.BalanceByAccount(aAccount); }
    Money BalanceByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType) const;
    Money BalanceByAccountType(TRetireAccountType aAccountType) const;
    Money BalanceByAccountType(TRetireAccountTypes aActTypes) const;
    Money IncomeByAccount(TRetireAccount* aAccount, TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude,
                          TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
    Money IncomeByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType, TRetireAccountRequestTypes aInclude,
                              TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
    Money IncomeByAccountType(TRetireAccountType aAccountType, TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude,
                              TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
    Money IncomeByAccountType(TRetireAccountTypes aActTypes, TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude,
                              TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
    Money IncomeByAccountType(TRetireAccountType aAccountType, TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
    Money GetTotalIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType,
                         TRetireAccountTypes aActTypes = {}) const
    {
        return accounts_.GetTotalIncome(aInclude, aExclude, aIncomeType, aActTypes);
    }
    Money GetSideFundIncome(TRetireIncomeTaxType aTaxType) const;
    // The excess the side fund received from an account in this period.
    Money SideFundIncomeFromAct(const TRetireAccount* aAccount, TRetireAccountRequestTypes aInclude,
                                TRetireAccountRequestTypes aExclude) const;

    TRetireAccountIncomes& Accounts() { return accounts_; }
    const TRetireAccountIncomes& Accounts() const { return accounts_; }
    TActIgnoredIncomes& IgnoredIncomes() { return ignored_; }
    const TActIgnoredIncomes& IgnoredIncomes() const { return ignored_; }
    Money IgnoredIncome() const { return ignored_.Total(); }
    Money TotalBalance() const { return accounts_.GetTotalBalance(); }
    Money Shortfall() const;
    double ShortfallPercent() const;
    double PercentShortfall() const;
    double PercentFunded() const;
    Money SideFundBalance() const { return accounts_.BalanceByAccountType(TRetireAccountType::ratSideFund); }
    Money GrossIncome() const { return GetTotalIncome({}, {}, TRetireIncomeTaxType::rittPreTax); }
    double MonthlyRate = 0;
    Money NewSavingsBalance, NewSavingsIncome;
    double Reciprocal() const { return reciprocal_; }

private:
    friend class TRetireValuesTimePeriodPool;
    // Ends this period and makes a new one of the manager in its place, as the constructor
    // makes it, keeping only the storage of the account list. The period must be of this very
    // class.
    void renew(TRetireActMgr* aActMgr);

    Money incomeByOwnerAndTypes(int aOwnerMask, TRetireAccountTypes aTypes, TRetireAccountRequestTypes aInclude,
                                TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
    Money balanceByOwnerAndTypes(int aOwnerMask, TRetireAccountTypes aTypes) const;

    TRetireAccountIncomes accounts_;
    double reciprocal_ = 1.0;
    TActIgnoredIncomes ignored_;
};

// The retirement totals and averages.
class TRetireAverageValuesTimePeriod : public TRetireValuesTimePeriod {
public:
    TRetireAverageValuesTimePeriod(TRetireActMgr* aActMgr, TRetireAccount* aSideFund)
        : TRetireValuesTimePeriod(aActMgr), config_(TRetireMoneyType::rmtRetireAverage, aSideFund)
    {
        SetConfig(&config_);
    }

private:
    TRetireIncomeNeedConfig config_;
};

} // namespace qarn::engine
