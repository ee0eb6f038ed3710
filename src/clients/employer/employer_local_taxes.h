// The local (city or county) taxes of an employer file: how each is figured, whether the client is
// asked for a value of his own, which deductions reduce its pay; kept as INI text in the file.
#pragma once

#include "core/shared_enums.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::clients {

using core::TLocalTaxMethod;

// The methods whose value the client may give.
bool LocalTaxMethodTakesValue(TLocalTaxMethod aMethod);

class TEmployerLocalTax {
public:
    using TNotifyEvent = std::function<void(TEmployerLocalTax*)>;
    TEmployerLocalTax(TNotifyEvent aOnChanged, int aID) : OnChanged(std::move(aOnChanged)), id_(aID) {}
    // Copies the settings; PromptUser as read, so a flag on a method without a value is dropped.
    void Assign(const TEmployerLocalTax& aLocalTax);

    TNotifyEvent OnChanged;
    int ID() const { return id_; }

    double Value() const { return value_; }
    void SetValue(double v);
    const QString& TaxName() const { return taxName_; }
    void SetTaxName(const QString& v);
    const QString& TaxPrompt() const { return taxPrompt_; }
    void SetTaxPrompt(const QString& v);
    TLocalTaxMethod TaxMethod() const { return taxMethod_; }
    void SetTaxMethod(TLocalTaxMethod v) { set(taxMethod_, v); }
    bool PromptUser() const { return promptUser_ && LocalTaxMethodTakesValue(taxMethod_); }
    void SetPromptUser(bool v) { set(promptUser_, v); }
    bool EditDollarValue() const { return taxMethod_ == TLocalTaxMethod::ltmDollar; }
    bool RoundValue() const { return roundValue_; }
    void SetRoundValue(bool v) { set(roundValue_, v); }
    bool After125() const { return after125_; }
    void SetAfter125(bool v) { set(after125_, v); }
    bool After457() const { return after457_; }
    void SetAfter457(bool v) { set(after457_, v); }
    bool AfterPension() const { return afterPension_; }
    void SetAfterPension(bool v) { set(afterPension_, v); }
    bool AfterTSA() const { return afterTSA_; }
    void SetAfterTSA(bool v) { set(afterTSA_, v); }
    bool IncludeInStateTax() const { return includeInState_; }
    void SetIncludeInStateTax(bool v) { set(includeInState_, v); }

private:
    template <typename T> void set(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        changed();
    }
    void changed()
    {
        if (OnChanged)
            OnChanged(this);
    }

    int id_;
    double value_ = 0.0;
    QString taxName_, taxPrompt_;
    TLocalTaxMethod taxMethod_ = TLocalTaxMethod::ltmNone;
    bool promptUser_ = false, roundValue_ = false, after125_ = false, after457_ = false, afterPension_ = false, afterTSA_ = false,
         includeInState_ = false;
};

class TEmployerLocalTaxes {
public:
    using TNotifyEvent = std::function<void(TEmployerLocalTax*)>;
    explicit TEmployerLocalTaxes(TNotifyEvent aOnChanged = {}) : OnChanged(std::move(aOnChanged)) {}
    TEmployerLocalTaxes(const TEmployerLocalTaxes&) = delete;
    TEmployerLocalTaxes& operator=(const TEmployerLocalTaxes&) = delete;

    TNotifyEvent OnChanged;

    int Count() const { return static_cast<int>(items_.size()); }
    TEmployerLocalTax* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    TEmployerLocalTax* Add();
    void Assign(const TEmployerLocalTaxes& aItems);
    void Clear() { items_.clear(); }
    int IndexByName(const QString& aName) const;
    int ClientPromptCount() const;
    bool HasClientPrompts() const { return ClientPromptCount() > 0; }
    bool GetHasClientPrompts() const { return HasClientPrompts(); }
    TEmployerLocalTax* GetPromptItems(int aIndex) const;
    bool HasLocalTaxCalcs() const;

    // The INI text of the list (CR LF lines); reading an empty text gives an empty list.
    QString SaveToText() const;
    void LoadFromText(const QString& aText);

private:
    std::vector<std::unique_ptr<TEmployerLocalTax>> items_;
};

} // namespace qarn::clients
