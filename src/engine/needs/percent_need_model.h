// The need as a percentage of each retired person's own pay at retirement, carried forward with
// retirement inflation: three fixed percentages by phase, or a list of dated events.
#pragma once

#include "engine/needs/retire_need_base.h"

namespace qarn::core {
class MemIni;
}

namespace qarn::engine {

enum class TRetirePercentIncomeMethod { rpimPercent, rpimModel, rpimCustom };
enum class TRetireIncomeEvent {
    rieFirstRetire,
    rieYearsAfterFirstRetire,
    rieBothRetired,
    rieYearsAfterBothRetired,
    rieClientAge,
    rieFirstDeceased
};

class TPercentIncomeLevelEvent {
public:
    TPercentIncomeLevelEvent(TRetireIncomeEvent aEventType = TRetireIncomeEvent::rieYearsAfterFirstRetire, double aAge = 0,
                             double aYears = 5, double aPercent = 80)
        : EventType(aEventType), Age(aAge), Years(aYears), Percent(aPercent)
    {}
    TRetireIncomeEvent EventType;
    double Age, Years, Percent;
    double Value() const;
};

class TPercentIncomeModel {
public:
    QString Name;
    int ID = 0;
    std::vector<TPercentIncomeLevelEvent> Events;
    void Clear() { Events.clear(); }
    void Assign(const TPercentIncomeModel& aModel) { *this = aModel; }
    void LoadFromINIFile(const core::MemIni& aIF, const QString& aSection);
    void SaveToINIfile(core::MemIni& aIF, const QString& aSection) const;
};

struct TPercentRetireEventDate {
    DateTime Date;
    double Percent = 0;
};

class TPercentRetireEventDates {
public:
    void Add(DateTime aDate, double aPercent) { items_.push_back({aDate, aPercent}); }
    void Sort();
    double PercentForDate(DateTime aDate) const;
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TPercentRetireEventDate& Items(int i) const { return items_.at(i); }
    void AssignTo(TPercentRetireEventDates& aItems) const { aItems.items_ = items_; }

private:
    std::vector<TPercentRetireEventDate> items_;
};

class TRetireIncomePercentModel : public TRetireNeedBase {
public:
    static const TRetireNeedsModelClass Class;
    TRetireIncomePercentModel(TRetireActMgr* aActMgr, NotifyEvent aOnChanged) : TRetireNeedBase(aActMgr, std::move(aOnChanged)) {}
    const TRetireNeedsModelClass& ModelClass() const override { return Class; }
    void AssignTo(TRetireNeedBase& aDest) const override;
    void UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths) override;
    void ChangeIncomeLevel(double aPercentChange) override;
    double GetPercentForDate(DateTime aDate);

    TRetirePercentIncomeMethod PercentMethod() const { return percentMethod_; }
    void SetPercentMethod(TRetirePercentIncomeMethod aValue);
    double FirstRetired() const { return firstRetired_; }
    void SetFirstRetired(double aValue);
    double BothRetired() const { return bothRetired_; }
    void SetBothRetired(double aValue);
    double Survivor() const { return survivor_; }
    void SetSurvivor(double aValue);
    bool PercentValuesSame() const;
    // The events are read at the next calculation; call Changed after editing them.
    TPercentIncomeModel& Model() { return model_; }
    const TPercentRetireEventDates& EventDates() const { return eventDates_; }

private:
    void buildEventDates();
    TPercentRetireEventDates eventDates_;
    TPercentIncomeModel model_;
    TRetirePercentIncomeMethod percentMethod_ = TRetirePercentIncomeMethod::rpimPercent;
    double firstRetired_ = 0, bothRetired_ = 0, survivor_ = 0;
};

} // namespace qarn::engine
