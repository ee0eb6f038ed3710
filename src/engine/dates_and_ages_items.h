// The month-by-month dates and ages of a person from retirement to life expectancy.
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <vector>

namespace qarn::engine {

class TDatesAndAgesItem : public script::TatHostObject<TDatesAndAgesItem> {
public:
    DateTime Date;
    int Days = 0;
    double Age = 0;
    bool LeapYear = false;
};

class TDatesAndAgesItems : public script::TatHostObject<TDatesAndAgesItems> {
public:
    DateTime StartDate() const { return startDate_; }
    void SetStartDate(DateTime aValue);
    double StartAge() const { return startAge_; }
    void SetStartAge(double aValue);
    int Count() const { return static_cast<int>(items_.size()); }
    void SetCount(int aValue);
    bool Dirty() const { return dirty_; }
    const TDatesAndAgesItem& Items(int i) const { return items_.at(i); }
    void Update();
    void Assign(const TDatesAndAgesItems& aItems) { *this = aItems; }

private:
    DateTime startDate_;
    double startAge_ = 0;
    bool dirty_ = true;
    std::vector<TDatesAndAgesItem> items_;
};

} // namespace qarn::engine
