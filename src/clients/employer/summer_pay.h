// Summer pay: a share of every regular paycheck set aside and paid out over the summer checks,
// with the deductions it is figured after and those also taken from the summer checks.
#pragma once

#include "core/shared_enums.h"

#include <functional>

namespace qarn::clients {

using core::TSummerPaySubtractMethod;

class TSummerPay {
public:
    using TNotifyEvent = std::function<void(TSummerPay*)>;
    explicit TSummerPay(TNotifyEvent aOnChanged = {}) : OnChanged(std::move(aOnChanged)) {}
    // Copies every setting; the event stays and nothing fires.
    void Assign(const TSummerPay& aSummerPay);

    TNotifyEvent OnChanged;

    bool Active() const { return active_; }
    void SetActive(bool v) { active_ = v; } // fires nothing
    int AfterCheckNo() const { return afterCheckNo_; }
    void SetAfterCheckNo(int v) { set(afterCheckNo_, v); }
    int NumberOfChecks() const { return numberOfChecks_; }
    void SetNumberOfChecks(int v) { set(numberOfChecks_, v); }
    TSummerPaySubtractMethod Method() const { return method_; }
    void SetMethod(TSummerPaySubtractMethod v) { set(method_, v); }
    double SubtractValue() const { return subtractValue_; }
    void SetSubtractValue(double v);

#define QARN_SUMMER_FLAG(Name, field)                                                                                                      \
    bool Name() const { return field; }                                                                                                    \
    void Set##Name(bool v) { set(field, v); }
    QARN_SUMMER_FLAG(AddIncomeSubToSummerPay, addIncomeSub_)
    QARN_SUMMER_FLAG(Withhold125, withhold125_)
    QARN_SUMMER_FLAG(WithholdTSA, withholdTSA_)
    QARN_SUMMER_FLAG(WithholdPension, withholdPension_)
    QARN_SUMMER_FLAG(Withhold457, withhold457_)
    QARN_SUMMER_FLAG(CalcAfter125, calcAfter125_)
    QARN_SUMMER_FLAG(CalcAfterFICAMedicare, calcAfterFICA_)
    QARN_SUMMER_FLAG(CalcAfterTSA, calcAfterTSA_)
    QARN_SUMMER_FLAG(CalcAfter457, calcAfter457_)
    QARN_SUMMER_FLAG(CalcAfterPension, calcAfterPension_)
    QARN_SUMMER_FLAG(CalcAfterFedStateTaxes, calcAfterTaxes_)
    QARN_SUMMER_FLAG(CalcAfterLocalTaxes, calcAfterLocal_)
    QARN_SUMMER_FLAG(CalcAfterAfterTax, calcAfterAfterTax_)
#undef QARN_SUMMER_FLAG

private:
    template <typename T> void set(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        if (OnChanged)
            OnChanged(this);
    }

    bool active_ = false;
    int afterCheckNo_ = 0;
    int numberOfChecks_ = 0;
    TSummerPaySubtractMethod method_ = TSummerPaySubtractMethod::spsmPercent;
    double subtractValue_ = 0.0;
    bool addIncomeSub_ = false, withhold125_ = false, withholdTSA_ = false, withholdPension_ = false, withhold457_ = false;
    bool calcAfter125_ = false, calcAfterFICA_ = false, calcAfterTSA_ = false, calcAfter457_ = false;
    bool calcAfterPension_ = false, calcAfterTaxes_ = false, calcAfterLocal_ = false, calcAfterAfterTax_ = false;
};

} // namespace qarn::clients
