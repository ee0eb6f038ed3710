// One person's monthly benefit payments of a scenario, split by income type, with the queries of
// comparisons, charts and reports (month, year, average, lifetime, present value).
#pragma once

#include "socialsecurity/ss_calc_types.h"
#include "socialsecurity/ss_month_room.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qarn::socialsecurity {

class TSSIncomeType {
public:
    TSSIncomeType(TSSActionType aIncomeType = TSSActionType::ssaFile, double aIncome = 0);
    TSSActionType IncomeType;
    double Income = 0; // always positive
    // The signed share of the month's total: withholding counts negative.
    double IncomeAdder() const { return IncomeType == TSSActionType::ssaEarnedIncomeFRAAdj ? -Income : Income; }
    void AddIncome(double aIncome) { Income += aIncome; }
};

// At most one entry per type. Every scenario keeps hundreds of months, so the usual few entries
// are held inline and only a crowded month allocates.
class TSSIncomeTypes {
public:
    TSSIncomeTypes() = default;
    TSSIncomeTypes(const TSSIncomeTypes& a) : incomes_(a.incomes_), types_(a.types_), count_(a.count_)
    {
        if (a.more_)
            CopyMore(a);
    }
    // Inline: the month loop copies one month's incomes into most months.
    TSSIncomeTypes& operator=(const TSSIncomeTypes& a)
    {
        incomes_ = a.incomes_;
        types_ = a.types_;
        count_ = a.count_;
        if (a.more_ || more_)
            CopyMore(a);
        return *this;
    }
    TSSIncomeTypes(TSSIncomeTypes&&) noexcept = default;
    TSSIncomeTypes& operator=(TSSIncomeTypes&&) noexcept = default;

    void Add(TSSActionType aIncomeType, double aIncome);
    void Add() { Add(TSSActionType::ssaFile, 0); }
    int IndexOfIncomeType(TSSActionType aIncomeType) const;
    double IncomeByType(TSSActionType aIncomeType) const;
    double TotalIncome() const;
    // TotalIncome, adding the types present to aTypes on the way. Inline: it runs for every month
    // of every scenario of a grid when its calculation ends.
    double TotalCollectingTypes(TSSActionTypeSet& aTypes) const
    {
        constexpr auto withheld = static_cast<std::uint8_t>(TSSActionType::ssaEarnedIncomeFRAAdj);
        double sum = 0;
        const int inlineCount = count_ < InlineCount ? count_ : InlineCount;
        for (int i = 0; i < inlineCount; ++i) {
            const std::uint8_t t = types_[static_cast<std::size_t>(i)];
            aTypes.insert(static_cast<TSSActionType>(t));
            sum += t == withheld ? -incomes_[static_cast<std::size_t>(i)] : incomes_[static_cast<std::size_t>(i)];
        }
        return more_ ? AddMoreCollectingTypes(sum, aTypes) : sum;
    }
    int Count() const { return count_; }
    TSSIncomeType operator[](int i) const { return TSSIncomeType(TypeAt(i), IncomeAt(i)); }
    void Assign(const TSSIncomeTypes& a) { *this = a; }

    // Whether any entries beyond the inline ones are held anywhere in the process: while none
    // are, months can be dropped without visiting each one (see TSSMonthlyIncomes).
    static bool AnyOverflow() { return overflowLists_.load(std::memory_order_relaxed) != 0; }

private:
    // Entries beyond the inline ones, counted process-wide while they exist.
    class Overflow {
    public:
        Overflow() = default;
        ~Overflow() { reset(); }
        Overflow(Overflow&& a) noexcept : list_(std::exchange(a.list_, nullptr)) {}
        Overflow& operator=(Overflow&& a) noexcept
        {
            if (this != &a) {
                reset();
                list_ = std::exchange(a.list_, nullptr);
            }
            return *this;
        }
        Overflow(const Overflow&) = delete;
        Overflow& operator=(const Overflow&) = delete;
        explicit operator bool() const { return list_ != nullptr; }
        std::vector<TSSIncomeType>& operator*() const { return *list_; }
        std::vector<TSSIncomeType>* operator->() const { return list_; }
        // Replaces the entries by a copy of aFrom (none when aFrom holds none).
        void CopyFrom(const Overflow& aFrom);
        void Create();
        void reset();

    private:
        std::vector<TSSIncomeType>* list_ = nullptr;
    };
    static inline std::atomic<std::int64_t> overflowLists_{0};

    void CopyMore(const TSSIncomeTypes& a);
    // aSum plus the entries beyond the inline ones, adding their types to aTypes.
    double AddMoreCollectingTypes(double aSum, TSSActionTypeSet& aTypes) const;
    static constexpr int InlineCount = 3;
    TSSActionType TypeAt(int i) const
    {
        return i < InlineCount ? static_cast<TSSActionType>(types_[static_cast<std::size_t>(i)])
                               : (*more_)[static_cast<std::size_t>(i - InlineCount)].IncomeType;
    }
    double IncomeAt(int i) const
    {
        return i < InlineCount ? incomes_[static_cast<std::size_t>(i)] : (*more_)[static_cast<std::size_t>(i - InlineCount)].Income;
    }
    std::array<double, InlineCount> incomes_{};
    Overflow more_;
    std::array<std::uint8_t, InlineCount> types_{};
    std::uint8_t count_ = 0;
};

// A payment month worked out before: its date, the date's parts and the person's age on it.
struct TSSPaymentMonth {
    double Age = 0;
    std::int32_t DateInt = 0;
    std::uint16_t Year = 0;
    std::uint8_t Month = 0, Day = 0;
};

class TSSMonthlyIncome {
public:
    // The person is only needed for the age; the list keeps it.
    TSSMonthlyIncome(const TSSBasePerson* aPerson, DateTime aDate);
    // aDate already decoded.
    TSSMonthlyIncome(const TSSBasePerson* aPerson, DateTime aDate, const core::YearMonthDay& aYmd);
    explicit TSSMonthlyIncome(const TSSPaymentMonth& aMonth)
        : age_(aMonth.Age), dateInt_(aMonth.DateInt), year_(aMonth.Year), month_(aMonth.Month), day_(aMonth.Day)
    {}
    TSSMonthlyIncome(const TSSPaymentMonth& aMonth, const TSSIncomeTypes& aIncomes)
        : age_(aMonth.Age), dateInt_(aMonth.DateInt), year_(aMonth.Year), month_(aMonth.Month), day_(aMonth.Day), incomes_(aIncomes)
    {}
    TSSMonthlyIncome() = default;
    TSSPaymentMonth PaymentMonth() const { return {age_, dateInt_, year_, month_, day_}; }
    DateTime Date() const { return DateTime(static_cast<double>(dateInt_)); }
    int DateInt() const { return dateInt_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    DateTime DateFirstOfMonth() const { return DateTime(static_cast<double>(dateInt_ - (day_ - 1))); }
    double Age() const { return age_; }
    TSSIncomeTypes& Incomes() { return incomes_; }
    const TSSIncomeTypes& Incomes() const { return incomes_; }
    double Income() const { return incomes_.TotalIncome(); }
    void SetDate(const TSSBasePerson* aPerson, DateTime aDate);
    void SetDate(const TSSBasePerson* aPerson, DateTime aDate, const core::YearMonthDay& aYmd);
    void Assign(const TSSMonthlyIncome& aItem) { *this = aItem; }

private:
    double age_ = 0;
    std::int32_t dateInt_ = 0;
    std::uint16_t year_ = 0;
    std::uint8_t month_ = 0, day_ = 0;
    TSSIncomeTypes incomes_;
};

// The months' storage: cut from per-thread slabs (see ss_month_room.h); vectors built on it leave
// the months' destruction to their owner.
template <class T> struct TSSMonthStorage {
    using value_type = T;
    using is_always_equal = std::true_type;
    static_assert(alignof(T) <= 16, "month room is aligned to 16 bytes");
    TSSMonthStorage() = default;
    template <class U> TSSMonthStorage(const TSSMonthStorage<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakeMonthRoom(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GiveBackMonthRoom(p, n * sizeof(T)); }
    template <class U> void destroy(U*) noexcept {}
    template <class U> bool operator==(const TSSMonthStorage<U>&) const noexcept { return true; }
};

class TSSMonthlyIncomes {
public:
    explicit TSSMonthlyIncomes(const TSSBasePerson* aPerson) : person_(aPerson) {}
    ~TSSMonthlyIncomes() { DropMonths(); }
    TSSMonthlyIncomes(const TSSMonthlyIncomes&) = delete;
    TSSMonthlyIncomes& operator=(const TSSMonthlyIncomes&) = delete;

    const TSSBasePerson* Person() const { return person_; }
    void SetPerson(const TSSBasePerson* aPerson) { person_ = aPerson; }
    int Count() const { return static_cast<int>(items_.size()); }
    const TSSMonthlyIncome& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    TSSMonthlyIncome& operator[](int i)
    {
        totalKnown_ = false;
        return items_[static_cast<std::size_t>(i)];
    }
    TSSActionTypeSet IncomeTypes() const { return incomeTypes_; }
    DateTime StartDate() const { return items_.empty() ? DateTime() : items_.front().Date(); }
    int StartYear() const { return items_.empty() ? 0 : items_.front().Year(); }

    TSSMonthlyIncome& Add(DateTime aDate, TSSActionType aIncomeType, double aIncome);
    TSSMonthlyIncome& Add(const TSSMonthlyIncome& aItem);
    // The month loop's form: a new last month takes the prepared date and age as they are.
    TSSMonthlyIncome& Add(const TSSPaymentMonth& aMonth, TSSActionType aIncomeType, double aIncome);
    // A new last month paying aIncomes as they stand; false, adding nothing, when the month is not
    // after the last one. No incomes add no month, as adding none would.
    bool AppendMonth(const TSSPaymentMonth& aMonth, const TSSIncomeTypes& aIncomes)
    {
        if (aIncomes.Count() == 0)
            return true;
        if (!sorted_ || (!items_.empty() && items_.back().DateInt() >= aMonth.DateInt))
            return false;
        totalKnown_ = false;
        items_.emplace_back(aMonth, aIncomes);
        return true;
    }
    void Reserve(int aMonths) { items_.reserve(static_cast<std::size_t>(aMonths)); }
    void Assign(const TSSMonthlyIncomes& aIncomes);
    void Clear();
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    void SortIncomesByDate();
    int IndexOfDate(DateTime aDate) const;
    int IndexOfYearMonth(int aYear, int aMonth) const;

    double IncomeForMonth(int aYear, int aMonth) const;
    double IncomeForYear(int aYear) const;
    double AvgMonthlyIncome(int aYear) const;
    DateTime LastDateForYear(int aYear) const;
    double TotalIncome() const;
    double TotalIncomeAtDate(DateTime aDate) const;
    double IncomeByType(DateTime aDate, TSSActionTypeSet aIncomeTypes) const;
    double EarnedIncomeReduction(DateTime aDate, TClientSpouse aPerson);
    double TotalTimeValueOfMoneyAtAge(double aAge, double aRate) const;
    void UpdateTotals();
    void ForEach(const std::function<void(const TSSMonthlyIncome&)>& aProc) const;
    void ForEach(const std::function<void(const TSSMonthlyIncome&)>& aProc,
                 const std::function<bool(const TSSMonthlyIncome&)>& aPredicate) const;

private:
    // The parts of aDate, a date after the last month's: from the last month's when it falls in
    // the month after it (the month loop's case), else decoded.
    core::YearMonthDay DecodeNext(DateTime aDate) const;
    // Empties the list, keeping its room. A couple's grid drops hundreds of megabytes of months
    // on the calculating thread at every calculation; a month owns nothing but the rare entries
    // beyond its inline ones, so while no such entries exist anywhere the months are dropped
    // without reading each one again.
    void DropMonths()
    {
        if (TSSIncomeTypes::AnyOverflow())
            std::destroy(items_.begin(), items_.end());
        items_.clear();
    }

    const TSSBasePerson* person_;
    // Destroyed only by DropMonths (the storage's destroy does nothing).
    std::vector<TSSMonthlyIncome, TSSMonthStorage<TSSMonthlyIncome>> items_;
    int updating_ = 0;
    bool sorted_ = true;
    TSSActionTypeSet incomeTypes_;
    // The total of the months, worked out when the calculation ends (on its thread, while the
    // months are in its cache) or when first asked for; every change forgets it.
    mutable double total_ = 0;
    mutable bool totalKnown_ = false;
};

} // namespace qarn::socialsecurity
