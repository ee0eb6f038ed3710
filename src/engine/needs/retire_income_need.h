// The income need of one date of retirement: the need of the client and of the spouse, budget
// items, the custom expenses falling into the month, and what is known of each person on that
// date (ages, years retired, alive, RMD due, living and retirement status). Every monthly result
// period of a projection is one of these, so the need model writes straight into the results.
#pragma once

#include "engine/act_retire_months.h"
#include "engine/engine_types.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"

#include <array>
#include <memory>
#include <vector>

namespace qarn::engine {
enum class TCustomExpenseTaxType { cettNotTaxed, cettTaxed };
}
namespace qarn::plans {
template <> struct EnumTraits<engine::TCustomExpenseTaxType> {
    static constexpr int count = 2;
};
} // namespace qarn::plans

namespace qarn::engine {

class TRetireActMgr;
class TRetireAccount;

enum class TIncomeTimePeriods { itpFirstRetired, itpBothRetired, itpSurvivor };
enum class TRetireLivingStatus { rlsBothAlive, rlsClientAlone, rlsSpouseAlone };
using TCustomExpenseTaxTypeSet = plans::EnumSet<TCustomExpenseTaxType>;

inline int CSIndex(TClientSpouse aCS) { return aCS == TClientSpouse::csClient ? 0 : 1; }
inline TClientSpouse OtherCS(TClientSpouse aCS)
{
    return aCS == TClientSpouse::csClient ? TClientSpouse::csSpouse : TClientSpouse::csClient;
}

class TRetireCustomExpenseItem {
public:
    int ID = 0;
    TCustomExpenseTaxType TaxType = TCustomExpenseTaxType::cettNotTaxed;
    Money Value;
};

// At most one item per expense and tax type.
class TRetireCustomExpenseItems {
public:
    TRetireCustomExpenseItem& Add(int aID, TCustomExpenseTaxType aTaxType, Money aValue);
    void Add(const TRetireCustomExpenseItems& aExpenses);
    void Assign(const TRetireCustomExpenseItems& aItems);
    void Clear() { items_.clear(); }
    int IndexOf(int aID, TCustomExpenseTaxType aTaxType) const;
    Money GetExpense(int aID, TCustomExpenseTaxType aTaxType) const;
    Money GetExpense(TCustomExpenseTaxType aTaxType) const;
    Money GetByID(int aID) const;
    Money TotalExpense() const;
    void AverageValues(double aReciprocal);
    int Count() const { return static_cast<int>(items_.size()); }
    const TRetireCustomExpenseItem& Items(int i) const { return items_.at(i); }

private:
    std::vector<TRetireCustomExpenseItem> items_;
};

enum class TRetireBudgetPriority { rbpEssential, rbpImportant, rbpDiscretionary };
enum class TRetireBudgetCategory {
    rbcHousing,
    rbcMeals,
    rbcPersonal,
    rbcHealthCare,
    rbcFamilyCare,
    rbcTransport,
    rbcTaxes,
    rbcLeisure,
    rbcMisc
};
enum class TRetireBudgetDescrip {
    rbdMortage,
    rbdMaintenance,
    rbdUtilities,
    rbdHomeIns,
    rbdPropertyTax,
    rbdGroceries,
    rbdBeverages,
    rbdDiningOut,
    rbdEntertaining,
    rbdVacation,
    rbdHobbies,
    rbdClothing,
    rbdProducts,
    rbdFamilyCare,
    rbdEducation,
    rbdCharity,
    rbdGifts,
    rbdClubs,
    rbdHealthIns,
    rbdMedicareIns,
    rbdOutOfPocket,
    rbdLTCI,
    rbdLifeIns,
    rbdCarPayment,
    rbdAutoIns,
    rbdFuel,
    rbdFedStateTaxes,
    rbdOtherTaxes,
    rbdOther1,
    rbdOther2,
    rbdOther3,
    rbdHOA,
    rbdRegistration,
    rbdPublicTransport,
    rbdDental,
    rbdVision,
    rbdHearing,
    rbdMovies,
    rbdSportingEvents,
    rbdTheater
};

class TRetireBudgetItemID {
public:
    // The fixed id of a category and description; -1 for a pair outside the table.
    static int GetBugetItemID(TRetireBudgetCategory aCategory, TRetireBudgetDescrip aDescrip);
};

class TRetireBudgetIncomeNeed {
public:
    TRetireBudgetIncomeNeed(TRetireBudgetCategory aCategory, TRetireBudgetDescrip aDescrip);
    TRetireBudgetCategory Category;
    TRetireBudgetDescrip Descript;
    QString Name;
    int ID;
    std::array<Money, 3> Values{};
    void AddValue(TRetireBudgetPriority aPriority, Money aValue) { Values[static_cast<int>(aPriority)] += aValue; }
    void AverageValue(double aReciprocal);
    bool HasValue(TRetireBudgetPriority p) const { return Values[static_cast<int>(p)] > Money(); }
    Money Value(TRetireBudgetPriority p) const { return Values[static_cast<int>(p)]; }
    Money TotalValue() const { return Values[0] + Values[1] + Values[2]; }
};

class TRetireBudgetIncomeNeeds {
public:
    TRetireBudgetIncomeNeed& Add(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory, TRetireBudgetDescrip aDescrip,
                                 const QString& aName, Money aValue);
    TRetireBudgetIncomeNeed* FindItem(int aID) const;
    TRetireBudgetIncomeNeed* FindItem(TRetireBudgetCategory aCategory, TRetireBudgetDescrip aDescrip) const;
    void AddValues(const TRetireBudgetIncomeNeeds& aItems);
    void Assign(const TRetireBudgetIncomeNeeds& aItems);
    void AverageValues(double aReciprocal);
    void Clear() { items_.clear(); }
    Money TotalNeed() const;
    Money PriorityValue(TRetireBudgetPriority p) const;
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<std::unique_ptr<TRetireBudgetIncomeNeed>> items_;
};

// Shared by every item of one list.
class TRetireIncomeNeedConfig {
public:
    TRetireIncomeNeedConfig(TRetireMoneyType aMoneyType, TRetireAccount* aSideFund) : MoneyType(aMoneyType), SideFund(aSideFund) {}
    TRetireMoneyType MoneyType;
    TRetireAccount* SideFund;
    TRetireAccounts Acts;
};

struct TRetireYearIndex {
    int Year = 0;
    int StartIdx = 0;
    int EndIdx = -1;
};
using TRetireYearIndexes = std::vector<TRetireYearIndex>;

class TRetireNeedBase;

class TRetireIncomeNeed {
public:
    explicit TRetireIncomeNeed(TRetireActMgr* aActMgr = nullptr) : actMgr_(aActMgr) {}
    virtual ~TRetireIncomeNeed() = default;
    TRetireIncomeNeed(const TRetireIncomeNeed&) = delete;
    TRetireIncomeNeed& operator=(const TRetireIncomeNeed&) = delete;

    virtual void Initialize(DateTime aDate, TRetireStatus aRetireStatus, TIncomeTimePeriods aIncomeStatus);
    virtual void Assign(const TRetireIncomeNeed& aValues);
    virtual void Clear();
    virtual void AddValues(const TRetireIncomeNeed& aValues);
    virtual void AverageValues(int aCount);

    DateTime Date() const { return date_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    int CalendarMonth() const { return month_ - 1; }
    int Days() const { return days_; }
    bool LeapYear() const { return leapYear_; }
    int NumberOfMonths() const { return numMonths_; }
    DateTime EOYDate() const { return eoyDate_; }
    TRetireStatus RetireStatus() const { return retireStatus_; }
    TIncomeTimePeriods IncomeStatus() const { return incomeStatus_; }
    Money TotalNeed() const { return BudgetedNeed() + need_[0] + need_[1] + customExpenses_.TotalExpense(); }
    Money BudgetedNeed() const { return budgetItems_.TotalNeed(); }
    TRetireCustomExpenseItems& CustomExpenses() { return customExpenses_; }
    const TRetireCustomExpenseItems& CustomExpenses() const { return customExpenses_; }
    TRetireBudgetIncomeNeeds& BudgetItems() { return budgetItems_; }
    double GetAge(TClientSpouse aCS) const { return age_[CSIndex(aCS)]; }
    double GetEOYAge(TClientSpouse aCS) const { return eoyAge_[CSIndex(aCS)]; }
    double GetYearsRetired(TClientSpouse aCS) const { return yearsRetired_[CSIndex(aCS)]; }
    bool GetRMDRequired(TClientSpouse aCS) const { return rmdRequired_[CSIndex(aCS)]; }
    bool GetAlive(TClientSpouse aCS) const { return alive_[CSIndex(aCS)]; }
    TRetireLivingStatus GetLivingStatus(TClientSpouse aCS) const { return livingStatus_[CSIndex(aCS)]; }
    Money GetNeed(TClientSpouse aCS) const { return need_[CSIndex(aCS)]; }
    void SetNeed(TClientSpouse aCS, Money aValue) { need_[CSIndex(aCS)] = aValue; }
    TRetireActMgr* ActMgr() const { return actMgr_; }
    TRetireIncomeNeedConfig* Config() const { return config_; }

    // Written by the owning list when the item is added.
    void SetDays(int aDays) { days_ = aDays; }
    void SetConfig(TRetireIncomeNeedConfig* aConfig) { config_ = aConfig; }

private:
    friend class TRetireNeedBase;
    DateTime date_;
    bool leapYear_ = false;
    int month_ = 0;
    int days_ = 0;
    int numMonths_ = 1;
    std::array<double, 2> age_{}, eoyAge_{}, yearsRetired_{};
    DateTime eoyDate_;
    std::array<bool, 2> rmdRequired_{}, alive_{true, true};
    std::array<TRetireLivingStatus, 2> livingStatus_{};
    TRetireStatus retireStatus_ = 0;
    std::array<Money, 2> need_{};
    TIncomeTimePeriods incomeStatus_ = TIncomeTimePeriods::itpFirstRetired;
    TRetireBudgetIncomeNeeds budgetItems_;
    TRetireCustomExpenseItems customExpenses_;
    TRetireActMgr* actMgr_;
    int year_ = 0;
    TRetireIncomeNeedConfig* config_ = nullptr;
};

// A need list as a need model fills it, whatever its item class.
class TRetireIncomeNeedList {
public:
    virtual ~TRetireIncomeNeedList() = default;
    virtual int Count() const = 0;
    virtual TRetireIncomeNeed& Need(int i) const = 0;
    virtual TRetireIncomeNeed& AddNeed(DateTime aDate, TRetireStatus aRetireStatus, TIncomeTimePeriods aIncomeStatus) = 0;
    virtual void Reserve(int aCount) = 0;
    virtual void UpdateAnnualIndexes() = 0;
};

// The date-ordered owning list of need dates (or of result periods built on them).
template <class T> class TRetireIncomeBaseNeeds : public TRetireIncomeNeedList {
public:
    TRetireIncomeBaseNeeds(TRetireMoneyType aMoneyType, TRetireActMgr* aActMgr, TRetireAccount* aSideFund)
        : config_(aMoneyType, aSideFund), actMgr_(aActMgr)
    {}

    virtual std::unique_ptr<T> CreateItem() { return std::make_unique<T>(); }

    T& Add(DateTime aDate, TRetireStatus aRetireStatus, TIncomeTimePeriods aIncomeStatus)
    {
        std::unique_ptr<T> item = CreateItem();
        item->Initialize(aDate, aRetireStatus, aIncomeStatus);
        T& ref = *item;
        Add(std::move(item));
        return ref;
    }
    int Add(std::unique_ptr<T> aItem)
    {
        if (items_.empty())
            ResetRetiredDates();
        int days = 0;
        if (!items_.empty() && aItem->Date().serial() > 0 && aItem->Date() > items_.back()->Date())
            days = static_cast<int>(aItem->Date() - items_.back()->Date());
        aItem->SetDays(days);
        aItem->SetConfig(&config_);
        const TRetireStatus status = aItem->RetireStatus();
        const DateTime date = aItem->Date();
        items_.push_back(std::move(aItem));
        if (clientRetiredDate_.serial() == -1.0 && (status & RetireStatusBit(TClientSpouse::csClient)))
            clientRetiredDate_ = date;
        if (spouseRetiredDate_.serial() == -1.0 && (status & RetireStatusBit(TClientSpouse::csSpouse)))
            spouseRetiredDate_ = date;
        return Count() - 1;
    }

    int Count() const override { return static_cast<int>(items_.size()); }
    T& Items(int i) const { return *items_.at(i); }
    T& operator[](int i) const { return *items_[i]; }
    T* Last() const { return items_.empty() ? nullptr : items_.back().get(); }
    TRetireIncomeNeed& Need(int i) const override { return *items_.at(i); }
    TRetireIncomeNeed& AddNeed(DateTime aDate, TRetireStatus aRetireStatus, TIncomeTimePeriods aIncomeStatus) override
    {
        return Add(aDate, aRetireStatus, aIncomeStatus);
    }
    void Reserve(int aCount) override { items_.reserve(static_cast<std::size_t>(std::max(aCount, 0))); }
    virtual void Clear()
    {
        items_.clear();
        annualIndexes_.clear();
    }
    void Truncate(int aCount)
    {
        if (aCount < Count())
            items_.resize(static_cast<std::size_t>(std::max(aCount, 0)));
    }

    void UpdateAnnualIndexes() override
    {
        annualIndexes_.clear();
        if (items_.empty())
            return;
        int year = items_[0]->Year(), start = 0;
        for (int k = 1; k < Count(); ++k)
            if (items_[k]->Year() > year) {
                annualIndexes_.push_back({year, start, k - 1});
                start = k;
                year = items_[k]->Year();
            }
        annualIndexes_.push_back({year, start, Count() - 1});
    }
    // Exact dates only.
    int IndexOfDate(DateTime aDate) const
    {
        if (items_.empty())
            return -1;
        const int whole = aDate.dayNumber();
        auto dayOf = [this](int i) { return items_[i]->Date().dayNumber(); };
        int lo = 0, hi = Count() - 1;
        if (whole < dayOf(lo) || whole > dayOf(hi))
            return -1;
        if (items_[lo]->Date() == aDate)
            return lo;
        if (items_[hi]->Date() == aDate)
            return hi;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const DateTime d = items_[mid]->Date();
            if (d == aDate)
                return mid;
            if (aDate < d)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return -1;
    }
    T* ByDate(DateTime aDate) const
    {
        const int i = IndexOfDate(aDate);
        return i < 0 ? nullptr : items_[i].get();
    }
    TRetireMoneyType MoneyType() const { return config_.MoneyType; }
    TRetireIncomeNeedConfig& Config() { return config_; }
    const TRetireYearIndexes& AnnualIndexes() const { return annualIndexes_; }
    DateTime ClientRetiredDate() const { return clientRetiredDate_; }
    DateTime SpouseRetiredDate() const { return spouseRetiredDate_; }
    TRetireActMgr* ActMgr() const { return actMgr_; }
    void ResetRetiredDates() { clientRetiredDate_ = spouseRetiredDate_ = DateTime(-1.0); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    std::vector<std::unique_ptr<T>> items_;

private:
    TRetireIncomeNeedConfig config_;
    DateTime spouseRetiredDate_{-1.0}, clientRetiredDate_{-1.0};
    TRetireActMgr* actMgr_;
    TRetireYearIndexes annualIndexes_;
};

using TRetireIncomeNeeds = TRetireIncomeBaseNeeds<TRetireIncomeNeed>;

} // namespace qarn::engine
