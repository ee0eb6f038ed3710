// When a defined-benefit member may leave and start a benefit: the eligibility record, the cache
// of earlier results with the inputs they came from, and the early-retirement penalty part.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "engine/employment_history.h"
#include "engine/pension/db_account_parts.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <vector>

namespace qarn::engine {

class TDBAccount;
class TRetirePersonBase;

// Ages and service are held as currency-typed years (four decimals); a date of 0 is unreachable.
struct TDBRetireAgeElgibilityOptions {
    DateTime EarliestLeaveDate;
    Money EarliestLeaveAge, EarliestLeaveYOS;
    DateTime DeferredStartDate;
    Money DeferredStartAge;
    DateTime SameLeaveAndBenefitDate;
    Money SameLeaveAndBenefitAge, SameLeaveAndBenefitYOS;
    DateTime CurrentBenefitDate;
    Money CurrentBenefitAge, CurrentBenefitYOS;
    void Clear() { *this = TDBRetireAgeElgibilityOptions(); }
    void CopySameLeaveToCurrent()
    {
        CurrentBenefitDate = SameLeaveAndBenefitDate, CurrentBenefitAge = SameLeaveAndBenefitAge;
        CurrentBenefitYOS = SameLeaveAndBenefitYOS;
    }
};

// The record's age: the 30/360 age cut to whole days.
Money EligibilityAge(DateTime aDOB, DateTime aDate);

// Earlier eligibility results keyed by every input they depend on.
class TDBRetireElgibilityCache {
public:
    void Clear() { entries_.clear(); }
    void Assign(const TDBRetireElgibilityCache& o) { entries_ = o.entries_; }
    void Add(TDBAccount& aAccount, const TDBRetireAgeElgibilityOptions& aResult);
    bool Lookup(TDBAccount& aAccount, TDBRetireAgeElgibilityOptions& aResult);
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Inputs {
        int PlanID = 0;
        DateTime DOB, DOE, RetireDate, YOSDate;
        double AddQualifyingYOS = 0, YOSThroughDate = 0;
        int YOSMethod = 0;
        std::vector<TEmploymentHistoryItem> History;
        std::vector<std::pair<QString, QString>> Prompts;
        int Election = 0, ElectionMethod = 0, SepAge = 0, SepMonth = 0, SepBenefitStart = 0, DelayAge = 0, DelayMonth = 0;
        DateTime SepDate, DelayDate;
        bool operator==(const Inputs& o) const;
    };
    struct Entry {
        Inputs inputs;
        TDBRetireAgeElgibilityOptions result;
    };
    static Inputs inputsOf(TDBAccount& aAccount);
    std::vector<Entry> entries_;
};

// The early-retirement part of a defined-benefit account: months early, whether retirement is
// allowed at all, and the penalty.
class TDBEarlyRetire : public script::TatHostObject<TDBEarlyRetire> {
public:
    explicit TDBEarlyRetire(TDBAccount* aDBAct) : dbAct_(aDBAct) {}
    virtual ~TDBEarlyRetire() = default;
    virtual QString Descrip() const { return {}; }
    virtual void Calculate(DateTime aRetireDate, DateTime aBenefitStart);
    virtual void Assign(const TDBEarlyRetire& o);

    void BeforeCalc() { calculated_ = false; }
    bool IsEarly();
    bool RetireAllowed() const { return retireAllowed_; }
    double PenaltyPercent() const { return penaltyPercent_; }
    Money PenaltyValue() const { return penaltyValue_; }
    int MonthsEarly() const { return monthsEarly_; }
    // Only plan scripts set these (while the account calculates).
    void SetIsEarly(bool aValue);
    void SetRetireAllowed(bool aValue);
    void SetPenaltyPercent(double aValue);
    void SetPenaltyValue(Money aValue);
    void SetMonthsEarly(int aValue);

    // The months still missing to a normal requirement for the age and service.
    int CalcMonthsEarly(double aAge, double aYOS) const;
    // The penalty percent for the age and the months early (MonthsEarly by default).
    double CalcPenaltyPercent(double aAge) { return CalcPenaltyPercent(aAge, monthsEarly_); }
    double CalcPenaltyPercent(double aAge, int aMonthsEarly);
    // The youngest age at which a benefit may start with that service (99 when none qualifies).
    double YoungestBenefitAge(double aYOS) const;

protected:
    void checkSetter() const;
    TDBAccount* dbAct_;
    bool calculated_ = false;
    bool retireAllowed_ = true, isEarly_ = false;
    double penaltyPercent_ = 0;
    Money penaltyValue_;
    int monthsEarly_ = 0;
};

} // namespace qarn::engine
