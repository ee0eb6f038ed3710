#include "federal/tsp/tsp_life_cycle_accum.h"

#include "engine/rounding.h"
#include "federal/tsp/tsp_fund_rates.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <algorithm>

namespace qarn::federal {

using core::Money;
using engine::Cents;

void TBaseTSPContribInfo::ApplyROR(double g)
{
    EEInterest = Cents(g * Balances[0].toExtended());
    Balances[0] += LoanPayment + EEInterest + EEContrib;
    ERInterest = Cents(g * Balances[1].toExtended());
    Balances[1] += ERInterest + ERContrib;
    Interest = Cents(g * Balances[2].toExtended());
    Balances[2] += Interest;
}

Money TBaseTSPContribInfo::ReduceBalances(Money aAmount)
{
    const Money total = TotalBalance();
    if (total <= Money())
        return Money();
    const long double ratio = std::min(aAmount.toExtended() / total.toExtended(), 1.0L);
    int last = -1;
    for (int i = 0; i < 3; ++i)
        if (Balances[i] > Money())
            last = i;
    Money taken;
    for (int i = 0; i < 3; ++i) {
        if (Balances[i] <= Money())
            continue;
        const Money part = i == last ? std::min(aAmount - taken, Balances[i]) : Cents(Balances[i].toExtended() * ratio);
        Balances[i] -= part;
        taken += part;
    }
    return taken;
}

void TBaseTSPContribInfo::UpdateERContrib(bool aAllowContrib, Money aTotalEEContrib, Money aTotalERContrib, Money aERFixedContrib)
{
    if (!aAllowContrib)
        ERContrib = Money();
    else if (aERFixedContrib > Money())
        ERContrib = aERFixedContrib;
    else if (aTotalEEContrib == Money())
        ERContrib = aTotalERContrib;
    else if (EEContrib > Money())
        ERContrib = Cents(EEContrib.toExtended() / aTotalEEContrib.toExtended() * aTotalERContrib.toExtended());
    else
        ERContrib = Money();
}

TBaseTSPLifeCycleAccum::TBaseTSPLifeCycleAccum(TTSPActTaxType aTaxType, const TBaseTSPLifeCycleFund* aFund, const TTSPFundRates* aRates,
                                               std::vector<TTSPAccumRow>* aRows, bool aWithSide)
    : TBaseFedActAccum(aTaxType), fund_(aFund), rates_(aRates), rows_(aRows), withSide_(aWithSide)
{}

QString TBaseTSPLifeCycleAccum::FundName() const
{
    if (!fund_ || !TSPLifeCycleFunds().IDExists(fund_->ID()))
        return QStringLiteral("(unassigned)");
    if (!withSide_)
        return fund_->Name();
    return fund_->Name() + (TaxType() == TTSPActTaxType::tspattRoth ? QStringLiteral(" Roth") : QStringLiteral(" Pre-Tax"));
}

void TBaseTSPLifeCycleAccum::Initialize(core::DateTime aDate)
{
    rows_->clear();
    TTSPAccumRow r;
    r.Date = aDate;
    r.Balance = info_.Balance();
    rows_->push_back(r);
}

void TBaseTSPLifeCycleAccum::InitDesiredContribs(const TTSPActContribs& a)
{
    info_.EEDesiredContrib = Cents(info_.EEAllocatePercent * a[static_cast<int>(TaxType())].toExtended());
}

void TBaseTSPLifeCycleAccum::InitContribs(const TTSPActContribs& a)
{
    info_.EEContrib = Cents(info_.EEAllocatePercent * a[static_cast<int>(TaxType())].toExtended());
}

void TBaseTSPLifeCycleAccum::UpdateERContrib(bool aAllowContrib, Money aTotalEEContrib, Money aTotalERContrib, Money aERFixedContrib)
{
    // A fixed amount, or the agency money of a pay date without employee money, belongs to the
    // whole account: each holding takes its allocated share of it, not all of it.
    const long double share = info_.EEAllocatePercent;
    if (aERFixedContrib > Money())
        aERFixedContrib = Cents(aERFixedContrib.toExtended() * share);
    else if (aTotalEEContrib == Money())
        aTotalERContrib = Cents(aTotalERContrib.toExtended() * share);
    info_.UpdateERContrib(aAllowContrib && info_.EEAllocatePercent > 0, aTotalEEContrib, aTotalERContrib, aERFixedContrib);
}

void TBaseTSPLifeCycleAccum::ProcessNextDate(bool aIsLeapYear, int aDays, core::DateTime aDate)
{
    if (HasERContrib)
        TakeERContrib(info_.ERContrib, aDate);
    else
        info_.ERContrib = Money();
    const double g = fund_ && rates_ ? rates_->GetLifeCycleROR(*fund_, aIsLeapYear, aDate, aDays) - 1 : 0.0;
    info_.ApplyROR(g);
    TTSPAccumRow r;
    r.Date = aDate;
    r.Growth = g;
    r.EEContrib = info_.EEContrib;
    r.EEInterest = info_.EEInterest;
    r.EEBalance = info_.EEBalance();
    r.ERContrib = info_.ERContrib;
    r.ERInterest = info_.ERInterest;
    r.ERBalance = info_.ERBalance();
    r.LoanPayment = info_.LoanPayment;
    r.Interest = info_.Interest;
    r.Balance = info_.Balance();
    rows_->push_back(r);
}

void TTSPLifeCycleRothAccum::TakeERContrib(Money& aERContrib, core::DateTime aDate)
{
    if (aERContrib <= Money())
        return;
    PendingERDepDate = aDate;
    PendingERDep = aERContrib;
    aERContrib = Money();
}

void TTSPLifeCyclePreTaxAccum::TakeERContrib(Money& aERContrib, core::DateTime aDate)
{
    if (!RothAccum || RothAccum->PendingERDepDate != aDate)
        return;
    aERContrib += RothAccum->PendingERDep;
    RothAccum->ClearPendingDep();
}

} // namespace qarn::federal
