#include "paycheck/fed_1040_inputs.h"

#include "tax/tax_table_manager.h"

namespace qarn::paycheck {

void TFed1040InputHolder::setMoney(Money& f, Money v)
{
    if (!core::CurrencyDiffers(f, v))
        return;
    f = v;
    if (OnChanged)
        OnChanged();
}

void TFed1040InputHolder::setBool(bool& f, bool v)
{
    if (f == v)
        return;
    f = v;
    if (OnChanged)
        OnChanged();
}

void TFederalAnnualValues::Assign(const TFederalAnnualValues& s)
{
    include_ = s.include_;
    income_ = s.income_;
    stateTaxes_ = s.stateTaxes_;
    federalTaxes_ = s.federalTaxes_;
}

void TFedAddIncome::Assign(const TFedAddIncome& s)
{
    TNotifyEvent keep = std::move(OnChanged);
    *this = s;
    OnChanged = std::move(keep);
}

void TFedSchedA::Assign(const TFedSchedA& s)
{
    TNotifyEvent keep = std::move(OnChanged);
    *this = s;
    OnChanged = std::move(keep);
}

void TAdjToIncome::Assign(const TAdjToIncome& s)
{
    TNotifyEvent keep = std::move(OnChanged);
    *this = s;
    OnChanged = std::move(keep);
}

Money TFedSchedA::GetTotalDeductions(const QString& aStatusAbbr, Money aStateTaxes) const
{
    const Money cap = Money::fromUnits(10000);
    const Money stateTaxes = aStateTaxes >= cap ? cap : aStateTaxes;
    const Money itemized = stateTaxes + realEstateTaxes_ + casualtyLosses_ + otherTaxes_ + jobExpenses_ + points_ + otherInterest_ +
                           otherDeductions_ + investmentInterest_ + medicalDental_ + homeInterest_ + totalGifts_ + otherHomeInterest_;
    const Money standard = Money::fromDouble(tax::TaxTableManager().GetFederalDeduction(aStatusAbbr));
    return std::max(standard, itemized);
}

} // namespace qarn::paycheck
