// The tax deferral illustration.
#include "calculators/tax_deferral/tax_product_comparison.h"

#include "core/finance_functions.h"
#include "core/money.h"
#include "core/numbers.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::calculators::tax_deferral {

using core::MoneyRound;

void TTaxProductComparison::setRate(double& field, double value)
{
    if (std::fabs(field - value) > 0.0001) {
        field = value;
        dirty_ = true;
    }
}

void TTaxProductComparison::setMoney(double& field, double value)
{
    if (std::fabs(field - value) > 0.01) {
        field = value;
        dirty_ = true;
    }
}

const std::vector<TTaxProductYear>& TTaxProductComparison::Years()
{
    if (dirty_)
        Calculate();
    return years_;
}

const TTaxProductFinalYearValues& TTaxProductComparison::FinalYear()
{
    if (dirty_)
        Calculate();
    return final_;
}

void TTaxProductComparison::Calculate()
{
    years_.clear();
    const double r = core::DeAnnualizeReturn(interestRate_, depPerYear_);
    const double a = accumTaxRate_ / 100.0;
    const int timing = depositsOccur_ == 1 ? 1 : 0;
    double pretax = depositConfig_ == TTaxProductDepositsOccur::fvdPercetOfPaycheck
                        ? MoneyRound(incomePerPaycheck_ * percentOfIncome_ / 100.0)
                        : depValue_;

    auto step = [&](const TTaxProductAct& prev, double deposit, bool taxedYearly) {
        TTaxProductAct act;
        double balance = MoneyRound(-core::FutureValue(r, depPerYear_, deposit, prev.Balance, timing));
        act.AnnualDep = deposit * depPerYear_;
        double gain = balance - (act.AnnualDep + prev.Balance);
        if (taxedYearly) {
            const double tax = MoneyRound(gain * a);
            balance -= tax;
            gain -= tax;
        }
        act.Balance = balance;
        act.AccumDep = prev.AccumDep + act.AnnualDep;
        act.AnnualInt = gain;
        act.AccumInt = prev.AccumInt + gain;
        return act;
    };

    TTaxProductYear prev;
    for (int y = 0; y < numYears_; ++y) {
        const double aftertax = MoneyRound((1.0 - a) * pretax);
        TTaxProductYear year;
        year.AfterTax = step(prev.AfterTax, aftertax, true);
        year.TaxDeferredGrowth = step(prev.TaxDeferredGrowth, aftertax, false);
        year.TaxFreeGrowth = step(prev.TaxFreeGrowth, aftertax, false);
        year.TaxDeferred = step(prev.TaxDeferred, pretax, false);
        years_.push_back(year);
        prev = year;
        switch (depositConfig_) {
        case TTaxProductDepositsOccur::fvdPercentIncrease:
        case TTaxProductDepositsOccur::fvdPercetOfPaycheck: pretax = MoneyRound(pretax * (1.0 + depIncPercent_ / 100.0)); break;
        case TTaxProductDepositsOccur::fvdDollarIncrease: pretax += depIncDollar_; break;
        case TTaxProductDepositsOccur::fvdLevel: break;
        }
    }
    final_ = {};
    if (!years_.empty()) {
        const double s = distTaxRate_ / 100.0;
        const TTaxProductYear& last = years_.back();
        final_.AfterTax = last.AfterTax.Balance;
        final_.TaxDeferredGrowth = last.TaxDeferredGrowth.Balance - MoneyRound(s * last.TaxDeferredGrowth.AccumInt);
        final_.TaxFreeGrowth = last.TaxFreeGrowth.Balance;
        final_.TaxDeferred = MoneyRound((1.0 - s) * last.TaxDeferred.Balance);
    }
    dirty_ = false;
}

} // namespace qarn::calculators::tax_deferral
