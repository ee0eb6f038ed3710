#include "paycheck/fed_1040_inputs.h"

#include "core/clock.h"
#include "core/date_time.h"
#include "tax/salt_deduction_limits.h"
#include "tax/tax_table_manager.h"

#include <algorithm>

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
    return GetTotalDeductions(aStatusAbbr, aStateTaxes, core::YearOf(core::Clock::today()), Money());
}

Money TFedSchedA::GetTotalDeductions(const QString& aStatusAbbr, Money aStateTaxes, int aTaxYear, Money aMAGI, Money aAddStandard) const
{
    // State and local income and real property taxes count together up to the year's limit; the
    // other taxes of the schedule are not limited.
    const Money salt = std::min(aStateTaxes + realEstateTaxes_, tax::SaltDeductionLimit(aTaxYear, aMAGI));
    const Money itemized = salt + casualtyLosses_ + otherTaxes_ + jobExpenses_ + points_ + otherInterest_ + otherDeductions_ +
                           investmentInterest_ + medicalDental_ + homeInterest_ + totalGifts_ + otherHomeInterest_;
    const Money standard = Money::fromDouble(tax::TaxTableManager().GetFederalDeduction(aStatusAbbr, aTaxYear)) + aAddStandard;
    return std::max(standard, itemized);
}

} // namespace qarn::paycheck
