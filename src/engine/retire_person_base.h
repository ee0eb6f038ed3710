// The client or spouse as the projection sees them: birth and employment dates, the chosen
// retirement age and month with the retirement date that follows, ages, life expectancy by
// method for the person and the spouse, the month table after retirement, service settings and
// pay (frequency, raises, income figures). Derived values are cached behind two flags - dates and
// income - so that a change of pay does not recompute the dates.
#pragma once

#include "core/date_time_list.h"
#include "core/integer_list.h"
#include "engine/dates_and_ages_items.h"
#include "engine/employment_history.h"
#include "engine/engine_types.h"
#include "engine/life_expectancy.h"
#include "engine/retire_accounts.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {

class TRetireActMgr;
class TPersonIncomeHistory;
enum class TYOSCalcType;

class TRetirePersonBase : public script::TatHostObject<TRetirePersonBase> {
public:
    using NotifyEvent = std::function<void(TRetirePersonBase&)>;

    // Records itself in the manager as its client or spouse person. Without a life-expectancy
    // holder the program's default table is read.
    explicit TRetirePersonBase(TRetireActMgr* aActMgr = nullptr, TClientSpouse aClientSpouse = TClientSpouse::csClient,
                               const TLifeExpectancyValues* aLifeValues = nullptr);
    // A person outside a projection (stand-alone calculators).
    TRetirePersonBase(TClientSpouse aClientSpouse, const TLifeExpectancyValues* aLifeValues)
        : TRetirePersonBase(nullptr, aClientSpouse, aLifeValues)
    {}
    virtual ~TRetirePersonBase();
    TRetirePersonBase(const TRetirePersonBase&) = delete;
    TRetirePersonBase& operator=(const TRetirePersonBase&) = delete;

    void Assign(const TRetirePersonBase& aItem) { aItem.AssignTo(*this); }

    // --- class functions ---
    static double CalcCurrAge(DateTime aDOB);
    static DateTime CalcRetireDate(DateTime aDOB, int aRetireAge, int aRetireMonth);
    static double CalcRetireAge(DateTime aDOB, DateTime aRetireDate);

    // --- stored inputs ---
    TClientSpouse ClientSpouse() const { return clientSpouse_; }
    DateTime DOB() const { return dob_; }
    void SetDOB(DateTime aValue);
    DateTime DOE() const { return doe_; }
    void SetDOE(DateTime aValue);
    int DOEYear() const { return doeYear_; }
    int RetireAgeInt() const { return retireAgeInt_; }
    void SetRetireAgeInt(int aValue);
    int RetireMonth() const { return retireMonth_; }
    void SetRetireMonth(int aValue);
    // The retirement the adviser chose, age and month: what a calculation that tries other
    // retirement dates puts back. The date is derived from it, and once the calendar has passed
    // that date it is this month's end, from which the choice cannot be told again.
    struct TRetireChoice {
        int AgeInt = 0;
        int Month = 1;
    };
    TRetireChoice RetireChoice() const { return {retireAgeInt_, retireMonth_}; }
    void SetRetireChoice(const TRetireChoice& aChoice)
    {
        SetRetireAgeInt(aChoice.AgeInt);
        SetRetireMonth(aChoice.Month);
    }
    TLifeExpectMethod RetireLifeExpectMethod() const { return lifeExpectMethod_; }
    void SetRetireLifeExpectMethod(TLifeExpectMethod aValue);
    double RetireLifeExpectOffset() const { return lifeExpectOffset_; }
    void SetRetireLifeExpectOffset(double aValue);
    double RetireLifeExpectAddYears() const { return lifeExpectAddYears_; }
    void SetRetireLifeExpectAddYears(double aValue);
    // For lemAge the entered age plus the offset; otherwise the calculated age.
    double RetireLifeExpectAgeData();
    void SetRetireLifeExpectAgeData(double aValue);
    double RetireLifeExpectProb() const { return lifeExpectProb_; }
    void SetRetireLifeExpectProb(double aValue);
    bool HasSpouse() const { return spouse_ != nullptr; }
    TRetirePersonBase* Spouse() const { return spouse_; }
    void SetSpouse(TRetirePersonBase* aSpouse) { spouse_ = aSpouse; }
    DateTime SpousesDOB() const { return spousesDOB_; }
    void SetSpousesDOB(DateTime aValue);
    bool SpousesDOBValid() const;
    bool ShowSpouse() const { return SpousesDOBValid(); }
    void InvalidateSpouseDOB();
    bool CustomizeSpouseLifeExpect() const { return customizeSpouseLifeExpect_; }
    void SetCustomizeSpouseLifeExpect(bool aValue);
    TLifeExpectMethod RetireSpouseLifeExpectMethod() const { return spouseLifeExpectMethod_; }
    void SetRetireSpouseLifeExpectMethod(TLifeExpectMethod aValue);
    double RetireSpouseLifeExpectAddYears() const { return spouseAddYears_; }
    void SetRetireSpouseLifeExpectAddYears(double aValue);
    double RetireSpouseLifeExpectAgeData() const { return spouseAgeData_; }
    void SetRetireSpouseLifeExpectAgeData(double aValue);
    double RetireSpouseLifeExpectProb() const { return spouseProb_; }
    void SetRetireSpouseLifeExpectProb(double aValue);
    TRetireYOSMethod YOSMethod() const { return yosMethod_; }
    void SetYOSMethod(TRetireYOSMethod aValue);
    DateTime YOSDate() const { return yosDate_; }
    void SetYOSDate(DateTime aValue);
    double YOSThroughDate() const { return yosThroughDate_; }
    void SetYOSThroughDate(double aValue);
    QString FirstName() const;
    void SetFirstName(const QString& aName) { firstName_ = aName; }

    // --- set with the birth date ---
    int BirthYear() const { return birthYear_; }
    int BirthMonth() const { return birthMonth_; }
    int BirthDay() const { return birthDay_; }
    int RMDYear() const { return birthYear_ + 72; }
    double SSFRA() const { return ssfra_; }

    // --- derived from the dates (recalculated when the date flag is set) ---
    double CurrentAge();
    double EmploymentAge();
    double EOYAgeCurrYear();
    DateTime RetireDate();
    void SetRetireDate(DateTime aValue);
    double RetireAgeDbl();
    void SetRetireAgeDbl(double aValue);
    int RetireYear();
    int RetireAgeNumMonths();
    double YearsUntilRetire();
    double RetireLifeExpectIRSTableValue();
    double RetireLifeExpectYears();
    DateTime RetireLifeExpectDate();
    int RetireLifeExpectYear();
    int MonthsRetired();
    double CurrentLifeExpect();
    double RetireLifeExpectAgeCalc();
    void IncLifeExpectDate();
    void DecLifeExpectDate();
    // Moves the life expectancy to a month end by changing the current method's input.
    void SetRetireLifeExpectDate(DateTime aDate);

    double EOYAge(int aYear) const;
    double SpousesAge();
    double RetireSpouseAge();

    // --- derived by the full recalculation (income flag) ---
    double SpousesLifeExpect();
    double RetireSpouseLifeExpectYears();
    double RetireSpouseLifeExpectAgeCalc();
    DateTime RetireSpouseLifeExpectDate();
    double RetireSpouseLifeExpectIRSTableValue();
    TDatesAndAgesItems& RetireValues();
    void Update();
    void ResetRequests();
    bool DatesDirty() const { return datesDirty_; }
    bool IncomeDirty() const { return incomeDirty_; }

    // --- pay ---
    int PayPerYear() const { return payPerYear_; }
    void SetPayPerYear(int aValue);
    double PayPerYearInverse() const { return payPerYearInverse_; }
    Money PayrollIncome() const { return payrollIncome_; }
    void SetPayrollIncome(Money aValue);
    Money AddIncome() const { return addIncome_; }
    void SetAddIncome(Money aValue);
    core::TIntegerList& AddIncomeChecks() { return addIncomeChecks_; }
    const core::TIntegerList& AddIncomeChecks() const { return addIncomeChecks_; }
    double Raises() const { return raises_; }
    void SetRaises(double aValue);
    double RaiseFactor() const { return raiseFactor_; }
    double RaiseFactorInverse() const { return raiseFactorInverse_; }
    int RaiseCheckNo() const { return raiseCheckNo_; }
    void SetRaiseCheckNo(int aValue);
    TPreRetireRaiseMethod RaiseMethod() const { return raiseMethod_; }
    void SetRaiseMethod(TPreRetireRaiseMethod aValue);
    DateTime RaiseStartDate() const { return raiseStartDate_; }
    void SetRaiseStartDate(DateTime aValue);
    int RaiseStartYear() const { return raiseStartYear_; }
    int NextCheckNo() const { return nextCheckNo_; }

    Money AnnualIncome() const { return payrollIncome_ * static_cast<long double>(payPerYear_); }
    Money PaycheckIncomeForDate(DateTime aDate);
    // The amount moved to aDate by the raises of the income history.
    Money RaiseAdjustedAmount(Money aAmount, DateTime aDate);
    double YTDIncome();
    Money AnnualIncomeForYear(int aYear);
    double CalendarIncomeAfterDate(DateTime aStartDate);
    Money GetRetireMonthlyIncomeForDate(DateTime aDate);
    int NumPaychecksLastWorkYear();
    int PaychecksUntilRetire();
    Money RetireAnnualIncome();
    Money RetireMonthlyProratedIncome();
    Money RetireAnnualProratedIncome() { return RetireMonthlyProratedIncome() * 12.0L; }

    DateTime GetRaiseDate(int aYear = 0);
    int RaiseMonth();
    int RaiseDay();
    int RaiseDayOfTheYear();
    bool HadRaiseThisYear();
    int RaiseOffsetYear();
    int RetireRaiseMonth() { return core::MonthOf(RetireDate()); }
    bool AllowRaiseForYear(int aYear);
    bool AllowRaiseForDate(DateTime aDate);
    // The generic pay calendar of PayPerYear (ordinary year), built on first use.
    const core::TDateTimeList& PaySchedule();
    DateTime NextPayDate(DateTime aDate) { return PaySchedule().GetNextDate(aDate); }

    double PreRetireCOLA() const;
    double RetireCOLA() const;

    // --- links ---
    TRetireActMgr* ActMgr() const { return actMgr_; }
    const TLifeExpectancyValues& LifeValues() const;
    int CurrentProjectionYear() const { return currentYear_; }
    TRetireAccounts& Accounts() { return accounts_; }
    TEmploymentHistory& PlanHistory() { return planHistory_; }
    TPersonIncomeHistory& IncomeHistory() { return *incomeHistory_; }
    void RemoveAccount(TRetireAccount* aAct) { accounts_.Extract(aAct); }
    // An account of this person reported a change.
    void AccountChanged(TRetireAccount& aAct);

    NotifyEvent OnRecalculated;
    NotifyEvent OnChanged;
    NotifyEvent OnAccountChanged;

    // --- operations the derived person supplies; the base answers neutral values ---
    virtual int PlanID() const { return 0; }
    virtual void SetPlanID(int) {}
    virtual double RetireYOS() { return 0; }
    virtual double CurrentYOS() { return 0; }
    virtual double RetireYOSAdjust() { return 0; }
    virtual void Recalculate();
    virtual bool UsingSSModel() const { return false; }
    virtual void AssignTo(TRetirePersonBase& aDest) const;
    virtual bool RunningScript() const { return false; }
    virtual void UpdateYOS() {}
    virtual void Invalidate();
    virtual double CalcBaseYOS(TYOSCalcType) { return 0; }
    virtual double YOSBetween(DateTime, DateTime) { return 0; }
    virtual double YOSThrough(DateTime) { return 0; }
    virtual double AgeAtYOS(double, double) { return 0; }
    virtual DateTime DateAtYOS(double) { return DateTime(); }
    virtual double YOSAtAge(double) { return 0; }
    virtual double AgeAtQualifyingYOS(double, double, double) { return 0; }
    virtual DateTime DateForAgePlusQualifyingYOS(double, double) { return DateTime(); }
    virtual DateTime DateForQualifyingYOS(double, double) { return DateTime(); }
    virtual double YearsForQualifyingYOS(double, double) { return 0; }
    virtual double AgeAtCreditingYOS(double, double, double) { return 0; }
    virtual DateTime DateForAgePlusCreditingYOS(double, double) { return DateTime(); }
    virtual DateTime DateForCreditingYOS(double, double) { return DateTime(); }
    virtual double YearsForCreditingYOS(double, double) { return 0; }

    void InvalidateDates();

private:
    void calcDates();
    void ensureDates()
    {
        if (datesDirty_)
            calcDates();
    }
    void ensureIncome()
    {
        if (incomeDirty_ && !recalculating_)
            Recalculate();
    }
    double lifeYears(TLifeExpectMethod aMethod, double aAge, double aAgeData, double aAddYears, double aProb) const;
    void calcRetireIncomes();
    void updateNextCheckNo();
    void updateHistoryStart();
    void raiseCalendar();
    void notifyChanged();

    TRetireActMgr* actMgr_;
    TClientSpouse clientSpouse_;
    const TLifeExpectancyValues* lifeValues_;
    int currentYear_;

    DateTime dob_, doe_;
    int doeYear_ = 0, doeMonth_ = 0;
    int retireAgeInt_ = 0, retireMonth_ = 1;
    TLifeExpectMethod lifeExpectMethod_ = TLifeExpectMethod::lemIRSTables;
    double lifeExpectOffset_ = 0, lifeExpectAddYears_ = 0, lifeExpectAgeData_ = 0, lifeExpectProb_ = 0;
    TRetirePersonBase* spouse_ = nullptr;
    DateTime spousesDOB_;
    bool customizeSpouseLifeExpect_ = false;
    TLifeExpectMethod spouseLifeExpectMethod_ = TLifeExpectMethod::lemIRSTables;
    double spouseAddYears_ = 0, spouseAgeData_ = 0, spouseProb_ = 0;
    TRetireYOSMethod yosMethod_ = TRetireYOSMethod::rymDOE;
    DateTime yosDate_;
    double yosThroughDate_ = 0;
    QString firstName_;
    int birthYear_ = 0, birthMonth_ = 0, birthDay_ = 0;
    double ssfra_ = 0;

    // date-derived
    bool datesDirty_ = true;
    double currentAge_ = 0, employmentAge_ = 0, eoyAgeCurrYear_ = 0, retireAgeDbl_ = 0, yearsUntilRetire_ = 0;
    // lifeExpectRawDate_: the life-expectancy date before it snaps to a month end.
    DateTime retireDate_, lifeExpectDate_, lifeExpectRawDate_;
    // The monthly retirement income of each year retired, from the prorated income and the COLA
    // they were worked out with.
    std::vector<Money> retireIncomeByYear_;
    double retireIncomeCOLA_ = 0;
    int retireYear_ = 0, retireAgeNumMonths_ = 0, lifeExpectYear_ = 0, monthsRetired_ = 0;
    double irsTableValue_ = 0, lifeExpectYears_ = 0, currentLifeExpect_ = 0;

    // income-derived
    bool incomeDirty_ = true;
    bool recalculating_ = false;
    double spousesLifeExpect_ = 0, retireSpouseLifeExpectYears_ = 0, retireSpouseLifeExpectAgeCalc_ = 0;
    DateTime retireSpouseLifeExpectDate_;
    Money retireAnnualIncome_, retireMonthlyProratedIncome_;
    TDatesAndAgesItems retireValues_;

    // pay
    int payPerYear_ = 12;
    double payPerYearInverse_ = 1.0 / 12.0;
    Money payrollIncome_, addIncome_;
    core::TIntegerList addIncomeChecks_;
    double raises_ = 0, raiseFactor_ = 1.0, raiseFactorInverse_ = 1.0;
    int raiseCheckNo_ = 1;
    TPreRetireRaiseMethod raiseMethod_ = TPreRetireRaiseMethod::prrmEveryYear;
    DateTime raiseStartDate_;
    int raiseStartYear_ = 0;
    int nextCheckNo_ = 1;
    bool raiseDirty_ = true;
    DateTime raiseDate_;
    int raiseMonth_ = 0, raiseDay_ = 0, raiseDayOfTheYear_ = 0, raiseOffsetYear_ = 0;
    bool hadRaiseThisYear_ = false;
    std::unique_ptr<core::TDateTimeList> schedule_;

    TRetireAccounts accounts_;
    TEmploymentHistory planHistory_;
    std::unique_ptr<TPersonIncomeHistory> incomeHistory_;
};

} // namespace qarn::engine
