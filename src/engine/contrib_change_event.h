// Scheduled changes of a contribution: each change takes effect at an age, a calendar year, a
// date or a number of years from today, with a method and value from then on and its own
// automatic increases. The list stays sorted and is stored as INI-style text.
#pragma once

#include "engine/cash_contrib_deposit_inc.h"
#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {

class TRetirePersonBase;
class TCustomContribConfig;

class TContribChangeEvent : public script::TatHostObject<TContribChangeEvent> {
public:
    using Callback = std::function<void(TContribChangeEvent&)>;
    TContribChangeEvent(Callback aOnKeyChange = {}, Callback aOnInit = {}, Callback aOnChange = {});
    TContribChangeEvent(const TContribChangeEvent&) = delete;
    TContribChangeEvent& operator=(const TContribChangeEvent&) = delete;

    DateTime Date() const { return date_; }
    void SetDate(DateTime aValue);
    double Age() const { return age_; }
    void SetAge(double aValue);
    int CalendarYear() const { return calendarYear_; }
    void SetCalendarYear(int aValue);
    double Years() const { return years_; }
    void SetYears(double aValue);
    TRetireActDepMethod ContribMethod() const { return contribMethod_; }
    void SetContribMethod(TRetireActDepMethod aValue);
    double PercentContrib() const { return percentContrib_; }
    void SetPercentContrib(double aValue);
    Money DollarContrib() const { return dollarContrib_; }
    void SetDollarContrib(Money aValue);
    bool AlwaysFirst() const { return alwaysFirst_; }
    void SetAlwaysFirst(bool aValue);
    double ContribValue() const;
    void SetContribValue(double aValue);
    TCashContribDepositInc& IncInfo() { return incInfo_; }
    const TCashContribDepositInc& IncInfo() const { return incInfo_; }
    double Tag = 0;

    // Makes all four keys agree with the one the change method uses.
    void UpdateValues(int aChangeMethod, TRetirePersonBase* aPerson);
    bool ChangeItemsMatch(const TContribChangeEvent& aItem) const;
    void Assign(const TContribChangeEvent& aItem);

private:
    friend class TCustomContribConfig;
    friend class TContribChangeEvents;
    void changed();
    void keyChanged();

    DateTime date_;
    double age_ = 0;
    int calendarYear_ = 0;
    double years_ = 0;
    TRetireActDepMethod contribMethod_ = TRetireActDepMethod::radmPercentOfPay;
    double percentContrib_ = 0;
    Money dollarContrib_;
    bool alwaysFirst_ = false;
    TCashContribDepositInc incInfo_;
    Callback onKeyChange_, onChange_;
};

class TContribChangeEvents : public script::TatHostObject<TContribChangeEvents> {
public:
    explicit TContribChangeEvents(TCustomContribConfig* aCustomContribConfig) : config_(aCustomContribConfig) {}
    TCustomContribConfig* CustomContribConfig() const { return config_; }
    bool Loading() const { return loading_; }

    TContribChangeEvent& Add();
    void Clear() { items_.clear(); }
    void Delete(int aIndex);
    int Count() const { return static_cast<int>(items_.size()); }
    TContribChangeEvent& Items(int i) const { return *items_.at(i); }
    void Assign(const TContribChangeEvents& aList);
    void Sort();
    bool Sorted() const;
    TContribChangeEvent* GetEventForDate(DateTime aDate) const;
    bool DoChangeItemsMatch(const TContribChangeEvent& aItem) const;
    bool ListsDiffer(const TContribChangeEvents& aItems) const;
    bool UsesContribMethod(TRetireActDepMethod aMethod) const;
    void SetIncDate(DateTime aValue);
    void LoadFromString(TRetireActDepMethod aContribMethod, int aChangeMethod, const QString& aValues);
    void SaveToString(int aChangeMethod, QString& aValues) const;

private:
    TCustomContribConfig* config_;
    std::vector<std::unique_ptr<TContribChangeEvent>> items_;
    bool loading_ = false;
};

} // namespace qarn::engine
