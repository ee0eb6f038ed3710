// The local (city or county) taxes of an employer file, kept as INI text in the employer row.
#pragma once

#include "core/shared_enums.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::clients {

using TNotifyEvent = std::function<void(void* aSender)>;

class TEmployerLocalTax {
public:
    TEmployerLocalTax(TNotifyEvent aOnChanged, int aID) : FOnChanged(std::move(aOnChanged)), FID(aID) {}

    int ID() const { return FID; }
    core::TLocalTaxMethod TaxMethod() const { return FTaxMethod; }
    void SetTaxMethod(core::TLocalTaxMethod v);
    double Value() const { return FValue; }
    void SetValue(double v);
    // The stored flag counts only for the methods that take a value from the client.
    bool PromptUser() const;
    void SetPromptUser(bool v);
    bool RoundValue() const { return FRoundValue; }
    void SetRoundValue(bool v);
    bool After125() const { return FAfter125; }
    void SetAfter125(bool v);
    bool AfterTSA() const { return FAfterTSA; }
    void SetAfterTSA(bool v);
    bool After457() const { return FAfter457; }
    void SetAfter457(bool v);
    bool AfterPension() const { return FAfterPension; }
    void SetAfterPension(bool v);
    bool IncludeInStateTax() const { return FIncludeInStateTax; }
    void SetIncludeInStateTax(bool v);
    const QString& TaxName() const { return FTaxName; }
    // A prompt that read as the old name follows the new one.
    void SetTaxName(const QString& v);
    const QString& TaxPrompt() const { return FTaxPrompt; }
    void SetTaxPrompt(const QString& v);
    bool EditDollarValue() const { return FTaxMethod == core::TLocalTaxMethod::ltmDollar; }
    void Assign(const TEmployerLocalTax& aLocalTax);

    static bool MethodTakesValue(core::TLocalTaxMethod aMethod);

private:
    void changed();
    template <typename T> void store(T& field, const T& value);

    TNotifyEvent FOnChanged;
    int FID;
    double FValue = 0;
    QString FTaxName;
    core::TLocalTaxMethod FTaxMethod = core::TLocalTaxMethod::ltmNone;
    bool FRoundValue = false, FAfter125 = false, FAfter457 = false, FAfterPension = false, FAfterTSA = false;
    bool FPromptUser = false, FIncludeInStateTax = false;
    QString FTaxPrompt;
};

class TEmployerLocalTaxes {
public:
    explicit TEmployerLocalTaxes(TNotifyEvent aOnChanged = {}) : FOnChanged(std::move(aOnChanged)) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    TEmployerLocalTax* Items(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }
    TEmployerLocalTax* Add();
    void Delete(int i);
    void Clear() { FItems.clear(); }
    void Assign(const TEmployerLocalTaxes& aItems);
    int IndexByName(const QString& aName) const;
    int ClientPromptCount() const;
    bool HasClientPrompts() const { return ClientPromptCount() > 0; }
    TEmployerLocalTax* GetPromptItems(int aIndex) const;
    bool HasLocalTaxCalcs() const;

    QString SaveToText() const;
    void LoadFromText(const QString& aText);

private:
    TNotifyEvent FOnChanged;
    std::vector<std::unique_ptr<TEmployerLocalTax>> FItems;
};

} // namespace qarn::clients
