// One person's Social Security inputs: benefit method, entered FRA benefit, pre-retirement pay,
// current benefit and earnings record, with the input checks and their error list.
#pragma once

#include "socialsecurity/ss_calc_types.h"
#include "socialsecurity/ss_earnings.h"

#include <QString>

#include <vector>

namespace qarn::socialsecurity {

class TSSPreRetireIncome {
public:
    Money Income; // pay per pay period
    int PayPerYear = 0;
    double Raises() const { return raises_; }
    void SetRaises(double aValue)
    {
        raises_ = aValue;
        raiseFactor_ = 1 + aValue / 100;
    }
    double RaiseFactor() const { return raiseFactor_; }
    Money AnnualIncome() const { return Income * static_cast<long double>(PayPerYear); }
    int GetPayPeriodsBetweenDate(DateTime aStart, DateTime aEnd) const;
    int GetPayPeriodsThroughDate(DateTime aDate) const;
    void Assign(const TSSPreRetireIncome& a) { *this = a; }

private:
    double raises_ = 0;
    double raiseFactor_ = 1;
};

class TSSError {
public:
    TSSError(TClientSpouse aOwner, const QString& aErrorMsg) : Owner(aOwner), ErrorMsg(aErrorMsg) {}
    TClientSpouse Owner;
    QString ErrorMsg;
};

class TSSErrors {
public:
    TSSError& Add(TClientSpouse aOwner, const QString& aErrorMsg);
    void Assign(const TSSErrors& aErrors) { items_ = aErrors.items_; }
    void GetPersonErrors(TClientSpouse aPerson, TSSErrors& aErrors) const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TSSError& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }

private:
    std::vector<TSSError> items_;
};

// "Client" or "Spouse".
QString RoleName(TClientSpouse aCS);

class TSSPersonData : public TSSBasePerson {
public:
    explicit TSSPersonData(TClientSpouse aCS);
    TSSPersonData(const TSSPersonData&) = delete;
    TSSPersonData& operator=(const TSSPersonData&) = delete;

    TClientSpouse CS() const { return cs_; }
    double LifeExpectAge = 0;
    TSSBenefitMethod BenefitMethod = TSSBenefitMethod::ssbmProjectedValue;
    Money SSIncomeFRA;
    QString GetFirstName() const;
    void SetFirstName(const QString& aName) { firstName_ = aName; }
    bool SubjectToWEP = false;
    int WEPYears = 0;
    TSSPreRetireIncome Income;
    Money CurrentBenefit;
    TSSAnnualEarnings& Earnings() { return earnings_; }
    const TSSAnnualEarnings& Earnings() const { return earnings_; }

    void Assign(const TSSPersonData& aPerson);
    void CheckData(TSSErrors& aErrors) const;

protected:
    // What Assign copies besides the date of birth.
    void AssignDetails(const TSSPersonData& aPerson);

private:
    TClientSpouse cs_;
    QString firstName_;
    TSSAnnualEarnings earnings_;
};

} // namespace qarn::socialsecurity
