// A person's earnings record: entered and projected years, wage indexing and the average
// indexed monthly earnings (AIME).
#pragma once

#include "socialsecurity/ss_calc_types.h"

#include <memory>
#include <vector>

namespace qarn::socialsecurity {

class TSSAnnualIncome {
public:
    int Year = 0;
    Money SSEarnings = Money::fromUnits(-1); // negative: no entry for the year
    Money AvgWage;
    double EarningsIndex = 0;
    Money IndexedEarnings;
    Money MaxEarnings;
    bool TempYear = false;
};

// The national average wage index of a year, projected past the last published year.
Money AvgWageForYear(int aYear);

class TSSAnnualEarnings {
public:
    explicit TSSAnnualEarnings(const TSSBasePerson* aPerson);
    TSSAnnualEarnings(const TSSAnnualEarnings&) = delete;
    TSSAnnualEarnings& operator=(const TSSAnnualEarnings&) = delete;

    const TSSBasePerson* Person() const { return person_; }
    void SetPerson(const TSSBasePerson* aPerson) { person_ = aPerson; }
    void Assign(const TSSAnnualEarnings& aIncomes);

    int StartYear = 0;
    int EndYear = 0;
    bool AdjustRetireYearIncome = true;
    double COLA() const { return cola_; }
    void SetCOLA(double aValue)
    {
        cola_ = aValue;
        effectiveCOLA_ = 1 + aValue / 100;
    }
    int PrevYear() const;
    const TSSAnnualIncome* LastIncomeItem() const { return lastIncome_; }
    bool HasEarnings() const;

    int Count() const { return static_cast<int>(items_.size()); }
    TSSAnnualIncome& operator[](int i) { return *items_[static_cast<std::size_t>(i)]; }
    const TSSAnnualIncome& operator[](int i) const { return *items_[static_cast<std::size_t>(i)]; }

    TSSAnnualIncome* Add(int aYear, Money aIncome);
    TSSAnnualIncome* Add();
    TSSAnnualIncome* ByYear(int aYear) const;
    int IndexByYear(int aYear) const;
    void DeleteByYear(int aYear);
    void Clear();
    Money IncomeByYear(int aYear) const;
    Money GetAnnualIncomeByYear(int aYear);
    Money CalcIncomeByYear(int aYear) const;
    Money CalcAvgIndexedMonthlyEarnings(DateTime aLastIncomeDate);

    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    void Notify();
    void SortByYear();
    void FindLastIncomeItem();
    void AddProjectedYears();
    void DeleteProjectedYears();
    void IndexEarnings();

    const TSSBasePerson* person_;
    std::vector<std::unique_ptr<TSSAnnualIncome>> items_;
    double cola_ = 0;
    double effectiveCOLA_ = 1;
    mutable int prevYear_ = 0; // found on first use: copies made in bulk need no clock
    int updating_ = 0;
    const TSSAnnualIncome* lastIncome_ = nullptr;
};

} // namespace qarn::socialsecurity
