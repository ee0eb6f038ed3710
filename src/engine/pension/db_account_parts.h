// Small parts of a defined-benefit account: the deferred-retirement election with its dates, the
// adviser's COLA override, the plan's reduction prompt, and the cache of qualifying service.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "engine/employment_history.h"
#include "plans/vocabulary/vocabulary.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {

class TDBAccount;
class TDBActDeferredRetire;
using core::DateTime;
using core::Money;

// The adviser's election: leave service earlier than the retirement date, or delay the benefit.
class TDBActDeferredRetireData : public script::TatHostObject<TDBActDeferredRetireData> {
public:
    explicit TDBActDeferredRetireData(TDBActDeferredRetire* aOwner) : owner_(aOwner) {}
    int Election() const { return election_; }
    void SetElection(int aValue) { set(election_, aValue); }
    int SeparationStartAge() const { return separationStartAge_; }
    void SetSeparationStartAge(int aValue) { set(separationStartAge_, aValue); }
    int SeparationStartMonth() const { return separationStartMonth_; }
    void SetSeparationStartMonth(int aValue) { set(separationStartMonth_, aValue); }
    int DelayStartAge() const { return delayStartAge_; }
    void SetDelayStartAge(int aValue) { set(delayStartAge_, aValue); }
    int DelayStartMonth() const { return delayStartMonth_; }
    void SetDelayStartMonth(int aValue) { set(delayStartMonth_, aValue); }
    // 0 by age and month, 1 by date.
    int Method() const { return method_; }
    void SetMethod(int aValue) { set(method_, aValue); }
    DateTime SeparationStartDate() const { return separationStartDate_; }
    void SetSeparationStartDate(DateTime aValue) { set(separationStartDate_, aValue); }
    DateTime DelayStartDate() const { return delayStartDate_; }
    void SetDelayStartDate(DateTime aValue) { set(delayStartDate_, aValue); }
    // 0 the plan decides; 1 normal benefit start, 2 early benefit start (after separating before).
    int SeparationStartBenefitStart() const { return separationStartBenefitStart_; }
    void SetSeparationStartBenefitStart(int aValue) { set(separationStartBenefitStart_, aValue); }
    void Assign(const TDBActDeferredRetireData& o);
    bool SameAs(const TDBActDeferredRetireData& o) const;

private:
    template <typename T> void set(T& field, T value);
    TDBActDeferredRetire* owner_;
    int election_ = 0, separationStartAge_ = 0, separationStartMonth_ = 0, delayStartAge_ = 0, delayStartMonth_ = 0;
    int method_ = 0, separationStartBenefitStart_ = 0;
    DateTime separationStartDate_, delayStartDate_;
};

class TDBActDeferredRetire : public script::TatHostObject<TDBActDeferredRetire> {
public:
    TDBActDeferredRetire(TDBAccount* aDBAct, std::function<void()> aOnChange);
    script::HostLife Life; // election data a script made for this deferral see when it is gone
    TDBActDeferredRetireData& Data() { return data_; }
    const TDBActDeferredRetireData& Data() const { return data_; }
    DateTime SeparationDate()
    {
        check();
        return separationDate_;
    }
    double SeparationAge()
    {
        check();
        return separationAge_;
    }
    double SeparationSpousesAge()
    {
        check();
        return separationSpousesAge_;
    }
    DateTime DelayDate()
    {
        check();
        return delayDate_;
    }
    double DelayAge()
    {
        check();
        return delayAge_;
    }
    double DelaySpousesAge()
    {
        check();
        return delaySpousesAge_;
    }
    void Assign(const TDBActDeferredRetire& o);
    void MarkDirty() { dirty_ = true; }
    void Recalculate();
    void DataChanged();

private:
    void check()
    {
        if (dirty_)
            Recalculate();
    }
    TDBAccount* dbAct_;
    std::function<void()> onChange_;
    TDBActDeferredRetireData data_{this};
    bool dirty_ = true;
    DateTime separationDate_, delayDate_;
    double separationAge_ = 0, separationSpousesAge_ = 0, delayAge_ = 0, delaySpousesAge_ = 0;
};

// The adviser's override of the plan's cost-of-living adjustment.
class TDBCOLAConfig : public script::TatHostObject<TDBCOLAConfig> {
public:
    TDBCOLAConfig(TDBAccount* aDBAct, std::function<void()> aOnChange) : dbAct_(aDBAct), onChange_(std::move(aOnChange)) {}
    plans::TDBCustomCOLAMethod Method() const { return method_; }
    void SetMethod(plans::TDBCustomCOLAMethod aValue);
    // 0 annually, 1 every other year, 2 every third year.
    int Frequency() const { return frequency_; }
    void SetFrequency(int aValue);
    bool Override() const { return override_; }
    void SetOverride(bool aValue);
    // The flag and the plan COLA's permission together.
    bool OverrideCOLA() const;
    double MaxCOLA() const { return maxCOLA_; }
    void SetMaxCOLA(double aValue);
    double PercentOfCOLA() const { return percentOfCOLA_; }
    void SetPercentOfCOLA(double aValue);
    double FixedRate() const { return fixedRate_; }
    void SetFixedRate(double aValue);
    double EffectiveMaxCOLA() const { return 1 + maxCOLA_ / 100; }
    double EffectivePercentOfCOLA() const { return percentOfCOLA_ / 100; }
    double EffectiveFixedRate() const { return 1 + fixedRate_ / 100; }
    void Assign(const TDBCOLAConfig& o);
    QString ReportDescription() const;

private:
    void changed()
    {
        if (onChange_)
            onChange_();
    }
    TDBAccount* dbAct_;
    std::function<void()> onChange_;
    plans::TDBCustomCOLAMethod method_ = plans::TDBCustomCOLAMethod::dbccmInflation;
    int frequency_ = 0;
    bool override_ = false;
    double maxCOLA_ = 0, percentOfCOLA_ = 100, fixedRate_ = 0;
};

// The account named by the plan's reduction prompt.
class TDBReduceAccount : public script::TatHostObject<TDBReduceAccount> {
public:
    explicit TDBReduceAccount(TDBAccount* aDBAct) : dbAct_(aDBAct) {}
    void Assign(const TDBReduceAccount& o) { Value = o.Value, Text = o.Text, Active = o.Active; }
    bool Visible() const;
    void Reset();
    Money Value;
    QString Text;
    bool Active = false;

private:
    TDBAccount* dbAct_;
};

// One qualifying-service result with the inputs it came from.
struct THoldQualifiedHistory : script::TatHostObject<THoldQualifiedHistory> {
    int PlanID = -1;
    DateTime DOE{-1.0}, EndDate{-1.0}, SeparationDate{-1.0};
    std::vector<TEmploymentHistoryItem> History;
    double YOS = 0;
    bool Matches(int aPlanID, const TEmploymentHistory& aHistory, DateTime aEndDate, DateTime aSeparation, DateTime aDOE) const;
};

class THoldQualifiedHistoryItems : public script::TatHostObject<THoldQualifiedHistoryItems> {
public:
    THoldQualifiedHistory& Add(int aPlanID, DateTime aDOE, DateTime aEndDate, DateTime aSeparation);
    int ByEndDate(DateTime aDate) const;
    THoldQualifiedHistory& Items(int i) { return *items_.at(static_cast<std::size_t>(i)); }
    void Delete(int i) { items_.erase(items_.begin() + i); }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<std::unique_ptr<THoldQualifiedHistory>> items_;
};

} // namespace qarn::engine
