// A non-covered pension in yearly steps, with the government pension offset of each step.
#pragma once

#include "socialsecurity/ss_calc_types.h"

#include <vector>

namespace qarn::socialsecurity {

class TSSPerson;

struct TSSPensionIncome {
    DateTime Date;
    Money Income;       // monthly pension from Date
    Money GPOReduction; // two thirds of it
};

class TSSPensionIncomes {
public:
    explicit TSSPensionIncomes(const TSSPerson* aPerson) : person_(aPerson) {}
    TSSPensionIncomes(const TSSPensionIncomes&) = delete;
    TSSPensionIncomes& operator=(const TSSPensionIncomes&) = delete;

    // The pension counts only when it is subject to the offset.
    Money Income() const { return SubjectToGPO ? income_ : Money(); }
    Money StoredIncome() const { return income_; }
    void SetIncome(Money aValue) { income_ = aValue; }
    bool SubjectToGPO = false;
    int StartAge = 0;
    int StartMonth = 1;
    double AnnualIncrease = 0; // fraction a year
    bool IsCompounded = false;
    DateTime StartDate() const;
    DateTime EndDate() const;
    bool HasIncome() const { return hasIncome_; }
    bool Active() const { return SubjectToGPO && hasIncome_; }

    void Assign(const TSSPensionIncomes& a);
    void Add(DateTime aDate, Money aIncome);
    void Calculate();
    void Clear() { steps_.clear(); }
    // The offset of the step in force on aDate; none for a month after December 2023, when the
    // offset was repealed.
    Money GetGPOReductionByDate(DateTime aDate) const;
    int Count() const { return static_cast<int>(steps_.size()); }
    const TSSPensionIncome& operator[](int i) const { return steps_[static_cast<std::size_t>(i)]; }

private:
    const TSSPerson* person_;
    Money income_;
    bool hasIncome_ = false;
    std::vector<TSSPensionIncome> steps_;
};

} // namespace qarn::socialsecurity
