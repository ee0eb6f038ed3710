// The pay-date accumulation driver of a balance-bearing account: walks the owner's pay dates from
// today to retirement and steps every accumulator of a list through each date in the set order
// (contributions, their limits, employer money, interest), filling the pre-retirement values.
#pragma once

#include "engine/act_accumulators.h"
#include "plans/vocabulary/vocabulary_records.h"

#include <vector>

namespace qarn::engine {

class TRetireAccount;

class TCashCalcRetireBalance {
public:
    explicit TCashCalcRetireBalance(TRetirePersonBase* aPerson) : FPerson(aPerson) {}
    void Assign(const TCashCalcRetireBalance& o)
    {
        FPerson = o.FPerson, payPerYear_ = o.payPerYear_, annualPercentFee_ = o.annualPercentFee_;
    }
    void SetPayPerYear(int aValue) { payPerYear_ = aValue; }
    int PayPerYear() const { return payPerYear_; }
    void SetAnnualPercentFee(double aValue) { annualPercentFee_ = aValue; }
    double AnnualPercentFee() const { return annualPercentFee_; }
    void Calculate(TActAccumulators& aActs);
    // The run over dates made beforehand (AccumDates of the person).
    void Calculate(TActAccumulators& aActs, const std::vector<plans::TAccumDate>& aDates);

    // The accumulation dates of a person: today first, then every pay date up to retirement.
    static std::vector<plans::TAccumDate> AccumDates(TRetirePersonBase& aPerson);

    TRetirePersonBase* FPerson;

private:
    int payPerYear_ = 26;
    double annualPercentFee_ = 0;
};

} // namespace qarn::engine
