// Extra retirement expenses of a household (a lump sum, or a monthly or annual amount between a
// start and an end event, in today's dollars with its own yearly increase) and the stored,
// editable special-expense item each one is made from.
#pragma once

#include "core/bad_data_msgs.h"
#include "engine/needs/retire_income_need.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::core {
class MemIni;
}

namespace qarn::engine {

class TRetireActMgr;
class TRetirePersonBase;

enum class TSpecialExpenseFreq { sefLumpSum, sefMonthly, sefAnnaully };
enum class TSpecialExpenseStartMethod { resmAge, resmDate, resmYearsAfterRetire, resmRetirement, resmSecondRetire, resmFirstDeceased };
enum class TSpecialExpenseEndMethod {
    seemOwnersLife,
    seemBothLifeExpect,
    seemmMonths,
    seemNumYears,
    seemSecondRetire,
    seemFirstDeceased,
    seemAge,
    seemDate
};
inline constexpr const char* SpecialExpenseFreqCaptions[3] = {"Lump Sum", "Monthly", "Annually"};
inline constexpr const char* SpecialExpenseStartCaptions[6] = {
    "Age", "Date", "Years After Client Retirement", "Retirement", "Second Retirement", "First Deceased"};
inline constexpr const char* SpecialExpenseEndCaptions[8] = {"Owner's Life Expectancy",
                                                             "Both Life Expectancy",
                                                             "Number of Months",
                                                             "Number of Years",
                                                             "Both Retired",
                                                             "First Deceased",
                                                             "Owner's Age",
                                                             "Date"};

enum class TSpecialExpenseSection { sesNormal, sesMedicare };

class TSpecialExpenseItems;

// One stored special expense (the household's editable list).
class TSpecialExpenseItem {
public:
    explicit TSpecialExpenseItem(TSpecialExpenseItems* aItems = nullptr);
    void Assign(const TSpecialExpenseItem& aItem);

    int ID = 0;
    TSpecialExpenseItems* Items;
    QString Name;
    bool Active = true;
    TClientSpouse Person = TClientSpouse::csClient;
    TSpecialExpenseFreq Freq = TSpecialExpenseFreq::sefMonthly;
    TSpecialExpenseStartMethod StartMethod = TSpecialExpenseStartMethod::resmAge;
    double StartYears = 10;
    DateTime StartDate;
    double StartAge = 75;
    TSpecialExpenseEndMethod EndMethod = TSpecialExpenseEndMethod::seemNumYears;
    double EndYears = 10;
    DateTime EndDate;
    double EndAge = 80;
    int EndMonths = 60;
    Money Value;
    double COLA = 0;
    bool Taxable = true;

    double StartValue() const;
    double EndValue() const;
    void GetErrors(bool aHasSpouse, core::TBadDataMsgs& aErrorMsgs) const;
    // aSections empty or holding the normal section: one item in one INI section.
    void LoadFromINIFile(const QString& aSection, const core::MemIni& aIF, bool aNormalSection = true);
    void SaveToINIFile(const QString& aSection, core::MemIni& aIF, bool aNormalSection = true) const;
};

class TSpecialExpenseItems {
public:
    TSpecialExpenseItems(TRetirePersonBase* aClient = nullptr, TRetirePersonBase* aSpouse = nullptr) : Client(aClient), Spouse(aSpouse) {}
    TSpecialExpenseItem& Add();
    TSpecialExpenseItem* ItemByID(int aID) const;
    int IndexOfName(const QString& aName) const;
    QString GetNewName(const QString& aBaseName) const;
    bool HasUnsavedItems() const;
    void Assign(const TSpecialExpenseItems& aItems);
    void Delete(int aIndex) { items_.erase(items_.begin() + aIndex); }
    TRetirePersonBase* OwnerOf(const TSpecialExpenseItem& aItem) const;
    void LoadFromINIFile(bool aCreateDefault, const QString& aSection, const core::MemIni& aIF);
    void SaveToINIFile(const QString& aSection, core::MemIni& aIF) const;
    int Count() const { return static_cast<int>(items_.size()); }
    TSpecialExpenseItem& Items(int i) const { return *items_.at(i); }
    TRetirePersonBase* Client;
    TRetirePersonBase* Spouse;

private:
    std::vector<std::unique_ptr<TSpecialExpenseItem>> items_;
};

class TRetireCustomExpenses;

class TRetireCustomExpense {
public:
    TRetireCustomExpense(TRetireCustomExpenses* aOwner, int aID);
    static DateTime CalcStartDate(TRetirePersonBase* aOwner, TSpecialExpenseStartMethod aStartMethod, double aStartValue);
    static DateTime CalcEndDate(TRetirePersonBase* aOwner, TSpecialExpenseFreq aFreq, TSpecialExpenseEndMethod aEndMethod, double aEndValue,
                                DateTime aStartDate);
    void Assign(const TRetireCustomExpense& aItem);
    void Invalidate() { dirty_ = true; }
    void AfterCalculate() {}
    Money ExpenseForDate(const TRetireIncomeNeed& aMonth, TCustomExpenseTaxTypeSet aTaxTypes);
    QString Description(bool aIncludeInflationNote) const;

    int ID() const { return id_; }
    TClientSpouse Person() const { return person_; }
    QString Name() const { return name_; }
    TSpecialExpenseFreq Freq() const { return freq_; }
    TSpecialExpenseStartMethod StartMethod() const { return startMethod_; }
    double StartValue() const { return startValue_; }
    TSpecialExpenseEndMethod EndMethod() const { return endMethod_; }
    double EndValue() const { return endValue_; }
    Money Expense() const { return expense_; }
    double ExpenseCOLA() const { return expenseCOLA_; }
    TCustomExpenseTaxType TaxType() const { return taxType_; }
    DateTime StartDate();
    DateTime EndDate();
    bool Dirty() const { return dirty_; }
    bool Active() const { return active_; }
    void SetActive(bool aValue);

private:
    friend class TRetireCustomExpenses;
    TRetirePersonBase* ownerPerson() const;
    void calcDates();

    TRetireCustomExpenses* owner_;
    int id_;
    TClientSpouse person_ = TClientSpouse::csClient;
    QString name_;
    TSpecialExpenseFreq freq_ = TSpecialExpenseFreq::sefLumpSum;
    TSpecialExpenseStartMethod startMethod_ = TSpecialExpenseStartMethod::resmAge;
    double startValue_ = 0;
    TSpecialExpenseEndMethod endMethod_ = TSpecialExpenseEndMethod::seemOwnersLife;
    double endValue_ = 0;
    Money expense_;
    double expenseCOLA_ = 0, effectiveCOLA_ = 1.0;
    TCustomExpenseTaxType taxType_ = TCustomExpenseTaxType::cettNotTaxed;
    DateTime startDate_, endDate_;
    int expenseMonth_ = 0;
    bool dirty_ = true;
    bool active_ = false;
};

class TRetireCustomExpenses {
public:
    explicit TRetireCustomExpenses(TRetireActMgr* aActMgr) : actMgr_(aActMgr) {}
    TRetireCustomExpense& Add(const TSpecialExpenseItem& aItem);
    void AssignTo(TRetireCustomExpenses& aExpenses) const;
    void Invalidate();
    void AfterCalculate();
    bool IDExists(int aID) const { return ByID(aID) != nullptr; }
    TRetireCustomExpense* ByID(int aID) const;
    Money ExpenseForDate(const TRetireIncomeNeed& aMonth, TCustomExpenseTaxTypeSet aTaxTypes);
    void ExpensesForDates(const TRetireIncomeNeed& aMonth, TRetireCustomExpenseItems& aExpenses);
    int ActiveCount() const;
    bool HasActiveExpenses() const { return ActiveCount() > 0; }
    bool HasSpouse() const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TRetireCustomExpense& Items(int i) const { return *items_.at(i); }
    TRetireActMgr* ActMgr() const { return actMgr_; }
    std::function<void(TRetireCustomExpenses&)> OnChanged;

private:
    std::vector<std::unique_ptr<TRetireCustomExpense>> items_;
    TRetireActMgr* actMgr_;
};

} // namespace qarn::engine
