// Benefit crediting of a defined-benefit plan: crediting methods (by service, age, date of
// employment, age plus service, integrated with Social Security, or an age grid) with their
// tiers and limits, the list chosen by date of employment, service purchases and the salary cap.
#pragma once

#include "core/money.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "platform/script/script_host_objects.h"

#include <memory>
#include <vector>

namespace qarn::plans {

class TDBCrediting;

// Items of the lists below live on their own, so that a script holding one keeps a valid object
// while the list grows or sorts.
struct TBenefitCreditingItem : public script::TatHostObject<TBenefitCreditingItem> {
    TBenefitCreditingItem(double aEnding = 0, double aCrediting = 0, double aBaseCrediting = 0)
        : Ending(aEnding), Crediting(aCrediting), BaseCrediting(aBaseCrediting)
    {}
    double Ending = 0;
    double Crediting = 0;
    double BaseCrediting = 0;
};

class TBenefitCreditingItems : public script::TatHostObject<TBenefitCreditingItems> {
public:
    explicit TBenefitCreditingItems(const TDBCrediting* aOwner) : FOwner(aOwner) {}
    TBenefitCreditingItem* Add(double aEnding, double aCrediting, double aBaseCrediting);
    const TBenefitCreditingItem* GetHighTier(double aHighValue) const;
    void Assign(const TBenefitCreditingItems& aItems);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TBenefitCreditingItem& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    const TDBCrediting* FOwner;
    std::vector<std::unique_ptr<TBenefitCreditingItem>> items_;
};

class TDBPlanISSCrediting : public script::TatHostObject<TDBPlanISSCrediting> {
public:
    double BelowCrediting = 0, AboveCrediting = 0, Factor = 0;
    int Years = 0;
    bool UseRetireYear = true;
    bool Round = false;
    double RoundValue = 0;
    TDBSSIFirstTierMethod FirstTierMethod = TDBSSIFirstTierMethod::dbssiftmIncomeBelowSSIL;
    bool LimitFASYears = false;
    int MaxFASYears = 0;
    void Assign(const TDBPlanISSCrediting& o) { *this = o; }
    core::Money FinalAvgSSIL(int aYear) const;
};

struct TDBCreditingYOSTier : public script::TatHostObject<TDBCreditingYOSTier> {
    TDBCreditingYOSTier(int aYOS = 0, double aCrediting = 0, bool aIsNull = true) : YOS(aYOS), Crediting(aCrediting), IsNull(aIsNull) {}
    void Assign(const TDBCreditingYOSTier& o) { *this = o; }
    int YOS = 0;
    double Crediting = 0;
    bool IsNull = true;
};

class TDBCreditingYOSTiers : public script::TatHostObject<TDBCreditingYOSTiers> {
public:
    TDBCreditingYOSTier* Add(int aYOS, double aCrediting);
    TDBCreditingYOSTier* AddNull(int aYOS);
    void Sort();
    const TDBCreditingYOSTier* ByYOS(int aYOS) const;
    void Assign(const TDBCreditingYOSTiers& o);
    int Count() const { return static_cast<int>(items_.size()); }
    const TDBCreditingYOSTier& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TDBCreditingYOSTier>> items_;
};

struct TDBCreditingAge : public script::TatHostObject<TDBCreditingAge> {
    explicit TDBCreditingAge(int aAge = 0) : Age(aAge) {}
    int Age;
    TDBCreditingYOSTiers Years;
    void Assign(const TDBCreditingAge& o) { Age = o.Age, Years.Assign(o.Years); }
};

class TDBCreditingAges : public script::TatHostObject<TDBCreditingAges> {
public:
    TDBCreditingAge* Add(int aAge);
    void Sort();
    TDBCreditingAge* ByAge(int aAge);
    void Assign(const TDBCreditingAges& o);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TDBCreditingAge& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TDBCreditingAge>> items_;
};

class TDBCreditingAgeTable : public script::TatHostObject<TDBCreditingAgeTable> {
public:
    int MinAge = 0, MaxAge = 0, MinYOS = 0, MaxYOS = 0;
    double AddCreditingYOS = 0, MaxCrediting = 0;
    TDBCreditingAges Ages;
    void Clear() { Ages.Clear(); }
    void Assign(const TDBCreditingAgeTable& o);
};

class TDBCrediting : public script::TatHostObject<TDBCrediting> {
public:
    TDBCrediting() : FTiers(this) {}
    TDBCrediting(const TDBCrediting&) = delete;
    TDBCrediting& operator=(const TDBCrediting&) = delete;

    TDBPlanCreditingMethod CreditingMethod = TDBPlanCreditingMethod::dbcmNone;
    TBenefitCreditingItems& Tiers() { return FTiers; }
    const TBenefitCreditingItems& Tiers() const { return FTiers; }
    TDBPlanISSCrediting SSIL;
    TDBCreditingAgeTable AgeGrid;
    bool HasStartDate = false;
    double StartDate = 0;
    bool HasEndDate = false;
    double EndDate = 2147483647.0;
    int FASYears() const { return FFASYears; }
    void SetFASYears(int aValue);
    double FASYearsInverse() const { return FFASYearsInverse; }
    TDBFASLimitMethod FASLimitMethod = TDBFASLimitMethod::faslmNone;
    core::Money FASLimitValue;
    double FASLimitCOLA = 0;
    int FASLimitBaseYear = 0;
    double FASLimitRoundFactor = 1;
    double MaxPercent = 0;
    core::Money MaxAnnualBenefitDollar;
    bool AllowFractionalYears = false;
    TDBCreditingProrateMethod ProrateMethod = TDBCreditingProrateMethod::dbprmTruncate;
    bool ShowFAS = false;
    int FASVerbiage = 0;
    bool FASConsecutive = false;
    TValueLimitMethod CreditingUpperLimitMethod = TValueLimitMethod::vlmInclude;
    TDBAddCreditingYOSMethod AddCreditingYOSMethod = TDBAddCreditingYOSMethod::dbcaymLastTier;
    double AddCreditingYOSCustomRate = 0;

    void Clear() { FTiers.Clear(); }
    void Assign(const TDBCrediting& o);
    void AddAgeCrediting(double aEnding, double aCrediting);
    void AddYOSCrediting(double aEnding, double aCrediting);
    void AddYOSTierWithBase(double aEnding, double aCrediting, double aBaseCrediting);
    void AddDOECrediting(double aEnding, double aCrediting);
    void AddAgePlusYOS(double aEnding, double aCrediting);
    double AddCreditingYOSRate(double aValue) const;

private:
    TBenefitCreditingItems FTiers;
    int FFASYears = 0;
    double FFASYearsInverse = 1;
};

class TDBCreditingList : public script::TatHostObject<TDBCreditingList> {
public:
    int CreditingDateMethod = dbdcmSingle;
    bool ScriptAllowsDateYOSMethod = false;
    int Add(std::unique_ptr<TDBCrediting> aItem);
    TDBCrediting* Add();
    void Assign(const TDBCreditingList& o);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TDBCrediting* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    TDBCrediting* Methods(int i) const { return Items(i); }
    TDBCrediting* GetCreditingMethodForDOEDate(double aDOE) const;

private:
    std::vector<std::unique_ptr<TDBCrediting>> items_;
};

class TDBAddYOS {
public:
    bool Allow = false;
    QString CustomPrompt;
    int NumDecimals = 2;
    double MaxAddYOS = 0;
    bool InverseFactor = false;
    double AnnualizationFactor() const { return FAnnualizationFactor; }
    void SetAnnualizationFactor(double x);
    double ApplyAnnualization(double x) const;
    void Assign(const TDBAddYOS& o) { *this = o; }

private:
    double FAnnualizationFactor = 1, FFactor = 1, FInverse = 1;
};

class TDBSalaryCap : public script::TatHostObject<TDBSalaryCap> {
public:
    int Method = scvmNone;
    core::Money CustomValue;
    int CustomYear = 0;
    int IndexMethod = scimNone;
    double CustomCOLA = 0;
    void Assign(const TDBSalaryCap& o) { *this = o; }
    core::Money GetCapForYear(int aYear, double aCustomCOLA) const;
};

} // namespace qarn::plans
