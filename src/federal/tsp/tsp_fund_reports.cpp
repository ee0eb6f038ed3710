#include "federal/tsp/tsp_fund_reports.h"

#include "core/clock.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/tsp/tsp_account.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <algorithm>
#include <cmath>

namespace qarn::federal {

using core::Money;

namespace {

// The fund's quarter for the date splits the amount over the five funds.
void addFundSplit(const TBaseTSPLifeCycleFund& aFund, Money aAmount, TTSPFundAllocs& aAllocation)
{
    if (aFund.Allocs().empty())
        return;
    const TTSPAllocQuarter& q = aFund.GetTSPValuesForDate(core::Clock::today());
    for (TGFCSIFundType t : kGFCSIFunds)
        aAllocation.Add(t, engine::Cents(q.GetAllocByFundType(t) * aAmount.toExtended()));
}
} // namespace

TTSPCurrentAlloc::TTSPCurrentAlloc(TTSPBaseAccount* aAct, const TBaseTSPLifeCycleFunds* aFunds)
    : act_(aAct), funds_(aFunds ? aFunds : &TSPLifeCycleFunds())
{}

void TTSPCurrentAlloc::GetClientAlloc(const TBaseTSPLifeCycleFund& aFund, TTSPFundAllocs& aAllocation) const
{
    if (!aFund.IsCustom()) {
        const Money balance = act_->CurrentBalance();
        if (balance > Money())
            addFundSplit(aFund, balance, aAllocation);
        return;
    }
    for (int i = 0; i < act_->Funds.Count(); ++i) {
        const TGFCSIFund& f = act_->Funds.Items(i);
        if (f.Balance() > Money())
            aAllocation.Add(f.FundType(), f.Balance());
    }
    if (!aFund.IsMixed())
        return;
    for (int i = 0; i < act_->MixedAllocs.Count(); ++i) {
        const TTSPMixedAlloc& m = act_->MixedAllocs.Items(i);
        if (m.Balance() > Money() && m.Fund())
            addFundSplit(*m.Fund(), m.Balance(), aAllocation);
    }
}

void TTSPCurrentAlloc::GetLifeCycleAlloc(int aID, TTSPFundAllocs& aAllocation) const
{
    if (const TBaseTSPLifeCycleFund* fund = funds_->ByID(aID))
        addFundSplit(*fund, Money::fromUnits(100000), aAllocation);
}

QString TTSPActFundContrib::Name(const TBaseTSPLifeCycleFunds& aFunds) const
{
    if (ActType == TTSPActType::tatGFCSIFund)
        return GFCSIFundName(FundType);
    const TBaseTSPLifeCycleFund* fund = aFunds.ByID(LifeCycleID);
    return fund ? fund->Name() : QStringLiteral("(unassigned)");
}

Money TTSPActFundContrib::GetValueByType(TTSPDataValueType aType) const
{
    switch (aType) {
    case TTSPDataValueType::ttdvtContrib: return TtlPayContrib();
    case TTSPDataValueType::ttdvtCurrBalance: return CurrentBalance;
    case TTSPDataValueType::ttdvtRetireBalance: return RetireBalance;
    }
    return Money();
}

void TTSPActFundContribs::Add(TGFCSIFundType aFundType, TTSPActTaxType aTaxType, Money aEEPay, Money aEEYear, Money aERPay, Money aERYear,
                              Money aCurrBalance, Money aRetireBalance)
{
    items_.push_back({TTSPActType::tatGFCSIFund, aFundType, aTaxType, 0, aEEPay, aEEYear, aERPay, aERYear, aCurrBalance, aRetireBalance});
}

void TTSPActFundContribs::Add(int aLifeCycleID, TTSPActTaxType aTaxType, Money aEEPay, Money aEEYear, Money aERPay, Money aERYear,
                              Money aCurrBalance, Money aRetireBalance)
{
    items_.push_back({TTSPActType::tatLifeCycleFund, TGFCSIFundType::tspG, aTaxType, aLifeCycleID, aEEPay, aEEYear, aERPay, aERYear,
                      aCurrBalance, aRetireBalance});
}

void TTSPContribAlloc::GetContribInfo(const TBaseTSPLifeCycleFund& aFund, TTSPActFundContribs& aContribs) const
{
    if (act_->Dirty())
        act_->Calculate();
    const auto* person = act_->Person();
    const int n = person ? std::max(person->PayPerYear(), 1) : 1;
    auto perYear = [n](Money aPay) { return TSPWholeDollars(aPay * static_cast<long double>(n)); };
    const TTSPActTaxType tax = act_->TaxType();
    if (aFund.IsCustom()) {
        for (int i = 0; i < act_->Funds.Count(); ++i) {
            const TGFCSIFund& f = act_->Funds.Items(i);
            const Money ee = act_->EEFundContrib(f.FundType()), er = act_->ERFundContrib(f.FundType());
            if (f.Balance() > Money() || f.RetireBalance > Money() || ee > Money() || er > Money())
                aContribs.Add(f.FundType(), tax, ee, perYear(ee), er, perYear(er), f.Balance(), f.RetireBalance);
        }
        if (aFund.IsMixed())
            for (int i = 0; i < act_->MixedAllocs.Count(); ++i) {
                const TTSPMixedAlloc& m = act_->MixedAllocs.Items(i);
                const Money ee = m.InitEEContrib(), er = m.InitERContrib();
                aContribs.Add(m.Fund() ? m.Fund()->ID() : 0, tax, ee, perYear(ee), er, perYear(er), m.Balance(), m.RetireBalance());
            }
        return;
    }
    const auto& rows = act_->FundPreRetireValues;
    const Money ee = rows.size() < 2 ? Money() : rows[1].EEContrib;
    const Money er = rows.size() < 2 ? Money() : rows[1].ERContrib;
    const Money retire = act_->RetireBalance();
    const Money current = act_->CurrentBalance();
    if (ee > Money() || er > Money() || current > Money() || retire > Money())
        aContribs.Add(aFund.ID(), tax, ee, perYear(ee), er, perYear(er), current, retire);
}

} // namespace qarn::federal
