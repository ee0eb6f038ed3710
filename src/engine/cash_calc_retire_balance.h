// The pay-date accumulation driver of a balance-bearing account: walks the owner's pay dates from
// today to retirement and steps every accumulator of a list through each date in the set order
// (yearly limits, contributions, their limits, employer money, interest), filling the
// pre-retirement values. The dates are kept and rebuilt only when an input they depend on changed.
#pragma once

#include "core/date_time_list.h"
#include "engine/act_accumulators.h"
#include "engine/employment_history.h"
#include "plans/vocabulary/vocabulary_records.h"
#include "platform/script/script_host_objects.h"

#include <tuple>
#include <vector>

namespace qarn::engine {

class TRetireAccount;

// The inputs of the last build of the dates; equal inputs reuse the dates.
struct TAccumLastData : script::TatHostObject<TAccumLastData> {
    int PayPerYear = -1;
    int Date = 0;
    const TRetirePersonBase* Owner = nullptr;
    Money PayrollIncome, AddIncome;
    std::vector<int> AddIncomeSchedule;
    double Raises = 0;
    int RaiseCheckNo = 0;
    TPreRetireRaiseMethod RaiseMethod = TPreRetireRaiseMethod::prrmEveryYear;
    DateTime RaiseStartDate, InitDate, EndDate, DOB, DOE, YOSDate;
    TRetireYOSMethod YOSMethod = TRetireYOSMethod::rymDOE;
    double YOSThroughDate = 0, MaxYOSRequired = 0;
    bool RequiresAge = false, SSWBRequired = false;
    int OwnerPayPerYear = 0, PaycheckCount = 0;
    // The owner's employment history the dates were built from (compared on its own).
    TEmploymentHistory PlanHistory;
    void Assign(const TAccumLastData& aItem) { *this = aItem; }
    // Every input above (a new field joins the list); the host-object base is no input.
    auto Inputs() const
    {
        return std::tie(PayPerYear, Date, Owner, PayrollIncome, AddIncome, AddIncomeSchedule, Raises, RaiseCheckNo, RaiseMethod,
                        RaiseStartDate, InitDate, EndDate, DOB, DOE, YOSDate, YOSMethod, YOSThroughDate, MaxYOSRequired, RequiresAge,
                        SSWBRequired, OwnerPayPerYear, PaycheckCount);
    }
    bool operator==(const TAccumLastData& o) const { return Inputs() == o.Inputs(); }
};

class TCashCalcRetireBalance : public script::TatHostObject<TCashCalcRetireBalance> {
public:
    explicit TCashCalcRetireBalance(TRetirePersonBase* aPerson) : FPerson(aPerson) {}
    // Copies the settings and the last build's inputs, not the dates: a copy builds its own.
    void Assign(const TCashCalcRetireBalance& o);
    void SetPayPerYear(int aValue);
    int PayPerYear() const { return payPerYear_; }
    double PayPerYearInverse() const { return payPerYearInverse_; }
    void SetAnnualPercentFee(double aValue);
    double AnnualPercentFee() const { return annualPercentFee_; }
    double AnnualPercentFeeUsed() const { return annualPercentFeeUsed_; }
    Money AnnualRMD() const { return FAnnualRMD; }
    DateTime EndDate() const { return FEndDate; }
    double EmploymentAge() const { return FEmploymentAge; }
    TRetirePersonBase* Person() const { return FPerson; }
    void Calculate(TActAccumulators& aActs);
    // The run over dates made beforehand (AccumDates of the person).
    void Calculate(TActAccumulators& aActs, const std::vector<plans::TAccumDate>& aDates);
    // The dates of the last calculation (the first is the starting point, never processed).
    const std::vector<plans::TAccumDate>& Dates() const { return FDates; }
    // How many times the dates were built (they are reused while their inputs stay the same).
    int DateBuilds() const { return dateBuilds_; }

    // The accumulation dates of a person from its paychecks: today first, then every pay date up
    // to retirement.
    static std::vector<plans::TAccumDate> AccumDates(TRetirePersonBase& aPerson);
    // The same from aInitialDate, with the wage base on every date when aSSWB.
    static std::vector<plans::TAccumDate> AccumDates(TRetirePersonBase& aPerson, DateTime aInitialDate, bool aSSWB);
    // Dates on a generic schedule of aPayPerYear dates a year (when the deposits do not follow the
    // owner's paychecks): pay from the owner's payroll income, raises and additional income.
    std::vector<plans::TAccumDate> GeneratedDates(TRetirePersonBase& aPerson, DateTime aInitialDate, bool aSSWB);

    TRetirePersonBase* FPerson;

private:
    void prepareDates(TActAccumulators& aActs);
    TAccumLastData currentInputs(TActAccumulators& aActs, DateTime aInitialDate) const;
    void updateLimitsForYear(TActAccumulators& aActs, int aYear) const;

    int payPerYear_ = 26;
    double payPerYearInverse_ = 1.0 / 26;
    double annualPercentFee_ = 0, annualPercentFeeUsed_ = 0;
    Money FAnnualRMD;
    double FEmploymentAge = 0;
    int FAge50Year = 0, FAge60Year = 0, FAge63Year = 0, FRMDYear = 0;
    DateTime FEndDate{-1.0};
    std::vector<plans::TAccumDate> FDates;
    TAccumLastData FLastData;
    // The owner's employment history of the last build (years of service on the dates).
    core::TDateTimeList FDatesGen, FDatesLeap;
    int dateBuilds_ = 0;
};

} // namespace qarn::engine
