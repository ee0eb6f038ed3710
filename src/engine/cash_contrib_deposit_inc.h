// The automatic yearly increase of a contribution: by a value, by a percentage or customised,
// limited by a number of increases or a maximum increase, optionally capped.
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <functional>

namespace qarn::engine {

class TContribChangeEvents;

class TCashContribDepositInc : public script::TatHostObject<TCashContribDepositInc> {
public:
    explicit TCashContribDepositInc(std::function<void()> aOnChange = {}) : OnChange(std::move(aOnChange)) {}
    TCashContribDepositInc(const TCashContribDepositInc&) = delete;
    TCashContribDepositInc& operator=(const TCashContribDepositInc&) = delete;

    void Clear();
    // Every field; not the change callback.
    void Assign(const TCashContribDepositInc& aItem);
    bool Equals(const TCashContribDepositInc& aOther) const;

    TSavingsActDepIncMethod Method() const { return method_; }
    void SetMethod(TSavingsActDepIncMethod aValue);
    DateTime IncDate() const { return incDate_; }
    void SetIncDate(DateTime aValue);
    Money IncDollar() const { return incDollar_; }
    void SetIncDollar(Money aValue);
    double IncPercent() const { return incPercent_; }
    void SetIncPercent(double aValue);
    double IncPercentage() const { return incPercentage_; }
    void SetIncPercentage(double aValue);
    TSavingsActIncLimiitMethod IncLimitMethod() const { return incLimitMethod_; }
    void SetIncLimitMethod(TSavingsActIncLimiitMethod aValue);
    int IncYears() const { return incYears_; }
    void SetIncYears(int aValue);
    double MaxIncValue() const { return maxIncValue_; }
    void SetMaxIncValue(double aValue);
    bool HasMaxContrib() const { return hasMaxContrib_; }
    void SetHasMaxContrib(bool aValue);
    double MaxContrib() const { return maxContrib_; }
    void SetMaxContrib(double aValue);
    DateTime EndDate;
    int IncMonth() const;
    int IncDay() const;

    double IncValue(TRetireActDepMethod aContribMethod) const;
    // The increase limit is usable: a number of increases, or a maximum increase above 0.
    bool LimitUsable() const;
    bool HasDepositIncrease(double aRaises, TRetireActDepMethod aContribMethod, double aContribValue,
                            const TContribChangeEvents* aEvents) const;

    std::function<void()> OnChange;

private:
    void changed();
    TSavingsActDepIncMethod method_ = TSavingsActDepIncMethod::sadimNone;
    DateTime incDate_;
    Money incDollar_;
    double incPercent_ = 0, incPercentage_ = 0;
    TSavingsActIncLimiitMethod incLimitMethod_ = TSavingsActIncLimiitMethod::saditYears;
    int incYears_ = 0;
    double maxIncValue_ = 0;
    bool hasMaxContrib_ = false;
    double maxContrib_ = 0;
    mutable bool monthDayStale_ = true;
    mutable int incMonth_ = 0, incDay_ = 0;
};

} // namespace qarn::engine
