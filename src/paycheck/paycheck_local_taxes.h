// A paycheck's own local taxes: one item per tax of the employer file, with the client's value
// where the file asks for one and the amount the calculation found.
#pragma once

#include "core/mem_ini.h"
#include "core/money.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::paycheck {

using core::Money;
class TPaycheck;
class TPaycheckLocalTaxes;

class TPaycheckLocalTax {
public:
    TPaycheckLocalTax(const QString& aName, TPaycheckLocalTaxes* aOwner) : TaxName(aName), owner_(aOwner) {}
    void Assign(const TPaycheckLocalTax& s);
    void ClearTaxation()
    {
        bracket_ = 0;
        tax_ = Money();
    }

    QString TaxName;
    bool Active() const { return active_; }
    void SetActive(bool v);
    double Value() const { return value_; }
    void SetValue(double v);
    // Reading the results brings a changed paycheck up to date first.
    double Bracket() const;
    Money Tax() const;
    void SetBracket(double v) { bracket_ = v; }
    void SetTax(Money v) { tax_ = v; }
    double RawBracket() const { return bracket_; }
    Money RawTax() const { return tax_; }

private:
    TPaycheckLocalTaxes* owner_;
    bool active_ = true;
    double value_ = 0.0;
    double bracket_ = 0.0;
    Money tax_;
};

class TPaycheckLocalTaxes {
public:
    using TEvent = std::function<void()>;
    TPaycheckLocalTaxes(TPaycheck* aPaycheck, TEvent aOnChange, TEvent aOnCheckCalcs)
        : OnCheckCalcs(std::move(aOnCheckCalcs)), OnChanged(std::move(aOnChange)), paycheck_(aPaycheck)
    {}
    TPaycheckLocalTaxes(const TPaycheckLocalTaxes&) = delete;
    TPaycheckLocalTaxes& operator=(const TPaycheckLocalTaxes&) = delete;

    TEvent OnCheckCalcs;
    TEvent OnChanged;
    TPaycheck* Paycheck() const { return paycheck_; }

    int Count() const { return static_cast<int>(items_.size()); }
    TPaycheckLocalTax* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    TPaycheckLocalTax* Add(const QString& aName);
    void Clear() { items_.clear(); }
    void Assign(const TPaycheckLocalTaxes& aLocalTaxes);
    void AssignTaxValues(const TPaycheckLocalTaxes& aLocalTaxes);
    void ClearTaxation();
    TPaycheckLocalTax* GetByName(const QString& aName) const;
    Money GetValueByName(const QString& aName) const;
    Money GetTaxTotal() const;
    double GetBracketTotal() const;
    QString GetDescription(bool aShowPennies) const;
    // Client values of the taxes that the employer file asks for, in section "LocalTax".
    void LoadFromINIFile(const core::MemIni& aIF);
    void SaveToINIFile(core::MemIni& aIF) const;

    void changed() const
    {
        if (OnChanged)
            OnChanged();
    }
    void checkCalcs() const
    {
        if (OnCheckCalcs)
            OnCheckCalcs();
    }

private:
    TPaycheck* paycheck_;
    std::vector<std::unique_ptr<TPaycheckLocalTax>> items_;
};

} // namespace qarn::paycheck
