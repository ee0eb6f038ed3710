// Retirement eligibility of a defined-benefit plan: the ways to reach normal and early
// retirement, the early-retirement penalty tables (plain and by years of service) and deferral.
#pragma once

#include "platform/script/script_host_objects.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::plans {

struct TDBPlanNormalRequirement : public script::TatHostObject<TDBPlanNormalRequirement> {
    TDBPlanNormalRequirement(bool aSSAge = false, double aYOS = 0, double aAge = 0, double aAgePlusYOS = 0)
        : AgePlusYOS(aAgePlusYOS), Age(aAge), YOS(aYOS), SSAge(aSSAge)
    {}
    double AgePlusYOS, Age, YOS;
    bool SSAge;
    double RequiredAge(double aSSNormalAge) const { return SSAge ? aSSNormalAge : Age; }
    QString Descrip() const;
};

struct TDBPlanEarlyRequirement : public script::TatHostObject<TDBPlanEarlyRequirement> {
    TDBPlanEarlyRequirement(double aYOS = 0, double aAge = 0, double aAgePlusYOS = 0, int aYearsWithinNormalAge = 0)
        : AgePlusYOS(aAgePlusYOS), Age(aAge), YOS(aYOS), YearsWithinNormalAge(aYearsWithinNormalAge)
    {}
    double AgePlusYOS = 0, Age = 0, YOS = 0;
    int YearsWithinNormalAge = 0;
    QString Descrip() const;
};

template <typename T> class TRequirementList {
public:
    T* Append(const T& aItem)
    {
        items_.push_back(std::make_unique<T>(aItem));
        return items_.back().get();
    }
    void Assign(const TRequirementList& o)
    {
        if (&o == this)
            return;
        items_.clear();
        for (const auto& i : o.items_)
            Append(*i);
    }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    T& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    // The wordings joined by "; ", the last by "; or ".
    QString Descrip() const;

private:
    std::vector<std::unique_ptr<T>> items_;
};

class TDBPlanNormalRequirements : public script::TatHostObject<TDBPlanNormalRequirements>,
                                  public TRequirementList<TDBPlanNormalRequirement> {
public:
    TDBPlanNormalRequirement* Add(double aAge, double aYOS);
    TDBPlanNormalRequirement* AddAgePlusYOSRequire(double aAgePlusYOS);
    TDBPlanNormalRequirement* ByAge(int aAge) const;
};

class TDBPlanEarlyRequirements : public script::TatHostObject<TDBPlanEarlyRequirements>, public TRequirementList<TDBPlanEarlyRequirement> {
public:
    TDBPlanEarlyRequirement* Add(double aAge, double aYOS, int aYearsWihtinNormalAge);
    TDBPlanEarlyRequirement* AddAgePlusYOSRequire(double aAgePlusYOS);
};

// Items live on their own, so that a script holding one keeps a valid object while the table sorts.
struct TDBPlanEarlyRetirePenaltyItem : public script::TatHostObject<TDBPlanEarlyRetirePenaltyItem> {
    TDBPlanEarlyRetirePenaltyItem(int aEndMonth = 0, double aPenaltyPerMonth = 0) : EndMonth(aEndMonth), PenaltyPerMonth(aPenaltyPerMonth)
    {}
    int EndMonth = 0;
    double PenaltyPerMonth = 0;
};

class TDBPlanEarlyRetirePenaltyItems : public script::TatHostObject<TDBPlanEarlyRetirePenaltyItems> {
public:
    int Add(const TDBPlanEarlyRetirePenaltyItem& aItem) { return Add(std::make_unique<TDBPlanEarlyRetirePenaltyItem>(aItem)); }
    int Add(std::unique_ptr<TDBPlanEarlyRetirePenaltyItem> aItem);
    int Add(int aEndMonth, double aPenaltyPerMonth)
    {
        return Add(std::make_unique<TDBPlanEarlyRetirePenaltyItem>(aEndMonth, aPenaltyPerMonth));
    }
    void Assign(const TDBPlanEarlyRetirePenaltyItems& o);
    double GetPenaltyForAge(int aAge) const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TDBPlanEarlyRetirePenaltyItem& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TDBPlanEarlyRetirePenaltyItem>> items_;
};

struct TDBPlanEarlyRetireYOSItem : public script::TatHostObject<TDBPlanEarlyRetireYOSItem> {
    explicit TDBPlanEarlyRetireYOSItem(int aYOS = 0) : YOS(aYOS) {}
    TDBPlanEarlyRetireYOSItem(const TDBPlanEarlyRetireYOSItem& o) : script::TatHostObject<TDBPlanEarlyRetireYOSItem>(o), YOS(o.YOS)
    {
        EarlyPenalties.Assign(o.EarlyPenalties);
    }
    int YOS;
    TDBPlanEarlyRetirePenaltyItems EarlyPenalties;
    void Assign(const TDBPlanEarlyRetireYOSItem& o) { YOS = o.YOS, EarlyPenalties.Assign(o.EarlyPenalties); }
};

class TDBPlanEarlyRetireYOSItems : public script::TatHostObject<TDBPlanEarlyRetireYOSItems> {
public:
    TDBPlanEarlyRetireYOSItem* Add(std::unique_ptr<TDBPlanEarlyRetireYOSItem> aItem);
    TDBPlanEarlyRetireYOSItem* FindAdd(int aYOS);
    TDBPlanEarlyRetireYOSItem* ByYOS(double aYOS) const;
    void Assign(const TDBPlanEarlyRetireYOSItems& o);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TDBPlanEarlyRetireYOSItem* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TDBPlanEarlyRetireYOSItem>> items_;
};

class TDBPlanEarlyRetire : public script::TatHostObject<TDBPlanEarlyRetire> {
public:
    TDBPlanNormalRequirements NormalRequirements;
    TDBPlanEarlyRequirements EarlyRequirements;
    bool Allowed = false;
    bool ShowPenaltyWarning = false;
    TDBPlanEarlyRetirePenaltyItems EarlyPenalty;
    TDBPlanEarlyRetireYOSItems YOSPenalties;
    bool PenaltyBaseOnYOS = false;
    int PenaltyMethod = 0; // epmUndefined ...
    int TermMethod = 0;    // eptMonthly, eptAnnual
    int CalcBasis = 0;     // epcbNormalGrid, epcbAge
    double PenaltyAge = 0;
    bool UseAllYearsAgePlusYOSPenalty = false;
    bool IncludeAddYOSInNormalRetire = false;
    bool LessThanFullTimeQualifiesForFullCrediting = false;
    double PercentYOSQualifesForFullYear = 0;
    int QualifingMethodLessThanThreshold = 0;
    int QualifingYOSTimePeriodMethod = 0;

    void Assign(const TDBPlanEarlyRetire& o);
    void Clear();
    TDBPlanNormalRequirement* AddNormalRetireRequirements(bool aSSAge, double aYOS, double aAge, double aAgePlusYOS);
    TDBPlanEarlyRequirement* AddEarlyRetireRequirements(double aYOS, double aAge, double aAgePlusYOS, int aYearsWithinNormalRetire);
    bool HasYearsWithinNormalAge() const;
};

class TDBPlanDeferredRetire : public script::TatHostObject<TDBPlanDeferredRetire> {
public:
    bool PlanAllows = false;
    bool ScriptAllows = true;
    bool Allowed() const { return PlanAllows && ScriptAllows; }
    int CalcsOccur = 0; // dbdrcoStartOfBenefit, dbdrcoSeparationOfService
    bool UserSelectsCalcTimeForSeparationBefore = false;
    void Assign(const TDBPlanDeferredRetire& o) { *this = o; }
};

} // namespace qarn::plans
