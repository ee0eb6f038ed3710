#include "federal/tsp/tsp_accumulators.h"

#include "core/errors.h"
#include "engine/rounding.h"
#include "federal/tsp/tsp_life_cycle_accum.h"

#include <algorithm>
#include <cmath>

namespace qarn::federal {

using core::Money;
using engine::Cents;

TFedActAccum::TFedActAccum(TTSPActTaxType aTaxType, QString aFundName) : TBaseFedActAccum(aTaxType), fundName_(std::move(aFundName))
{
    SetPreRetireROR(0);
}

void TFedActAccum::SetPreRetireROR(double aRate)
{
    ror_ = aRate;
    for (int k = 0; k < 2; ++k) {
        daily_[k] = std::pow(1 + aRate / 100, 1.0 / (k == 0 ? 365 : 366));
        for (int d = 28; d <= 31; ++d)
            monthly_[k][d - 28] = std::pow(daily_[k], d);
    }
}

void TFedActAccum::Initialize(core::DateTime aDate)
{
    rows_.clear();
    balances_[0] = balances_[1] = Money();
    TTSPAccumRow r;
    r.Date = aDate;
    r.Balance = balances_[2];
    rows_.push_back(r);
}

void TFedActAccum::UpdateERContrib(bool aAllowContrib, Money, Money aTotalERContrib, Money)
{
    erContrib_ = aAllowContrib ? aTotalERContrib : Money();
}

double TFedActAccum::PeriodGrowth(bool aIsLeapYear, int aDays) const
{
    const int k = aIsLeapYear ? 1 : 0;
    if (aDays >= 28 && aDays <= 31)
        return monthly_[k][aDays - 28] - 1;
    return std::pow(daily_[k], aDays) - 1;
}

void TFedActAccum::ProcessNextDate(bool aIsLeapYear, int aDays, core::DateTime aDate)
{
    ProcessPeriod(PeriodGrowth(aIsLeapYear, aDays), aDate);
}

void TFedActAccum::ProcessPeriod(double g, core::DateTime aDate)
{
    if (!HasERContrib)
        erContrib_ = Money();
    TTSPAccumRow r;
    r.Date = aDate;
    r.Growth = g;
    r.EEInterest = Cents(g * balances_[0].toExtended());
    balances_[0] += r.EEInterest + eeContrib_ + loanPayment_;
    r.ERInterest = Cents(g * balances_[1].toExtended());
    balances_[1] += r.ERInterest + erContrib_;
    r.Interest = Cents(g * balances_[2].toExtended());
    balances_[2] += r.Interest;
    r.EEContrib = eeContrib_;
    r.EEBalance = balances_[0];
    r.ERContrib = erContrib_;
    r.ERBalance = balances_[1];
    r.LoanPayment = loanPayment_;
    r.Balance = balances_[2];
    rows_.push_back(r);
}

void TBaseTSPAccumulators::Clear()
{
    hasLoan_ = false;
    items_.clear();
}

void TBaseTSPAccumulators::SetHasERContrib(bool aValue)
{
    for (auto& i : items_)
        i->HasERContrib = aValue;
}

void TBaseTSPAccumulators::Initialize(core::DateTime aDate)
{
    for (auto& i : items_)
        i->Initialize(aDate);
}

void TBaseTSPAccumulators::ClearEEContrib()
{
    for (auto& i : items_)
        i->ClearEEContrib();
}

void TBaseTSPAccumulators::InitDesiredContribs(const TTSPActContribs& a)
{
    for (auto& i : items_)
        i->InitDesiredContribs(a);
}

void TBaseTSPAccumulators::InitContribs(const TTSPActContribs& a)
{
    for (auto& i : items_)
        i->InitContribs(a);
}

void TBaseTSPAccumulators::UpdateERContrib(bool aAllow, Money aTotalEE, Money aTotalER, Money aFixed)
{
    for (auto& i : items_)
        i->UpdateERContrib(aAllow, aTotalEE, aTotalER, aFixed);
}

void TBaseTSPAccumulators::ProcessNextDate(bool aIsLeapYear, int aDays, core::DateTime aDate)
{
    for (auto& i : items_)
        i->ProcessNextDate(aIsLeapYear, aDays, aDate);
}

void TBaseTSPAccumulators::ClearLoanPayments()
{
    hasLoan_ = false;
    for (auto& i : items_)
        i->ClearLoanPayment();
}

Money TBaseTSPAccumulators::EEContrib() const
{
    Money m;
    for (const auto& i : items_)
        m = TSPWholeDollars(m + i->EEContrib());
    return m;
}

Money TBaseTSPAccumulators::TotalTotalBalance() const
{
    Money m;
    for (const auto& i : items_)
        m = TSPWholeDollars(m + i->TotalTotalBalance());
    return m;
}

Money TBaseTSPAccumulators::BalanceByTaxType(TTSPActTaxType aType) const
{
    Money m;
    for (const auto& i : items_)
        if (i->TaxType() == aType)
            m = TSPWholeDollars(m + i->TotalTotalBalance());
    return m;
}

int TBaseTSPAccumulators::GetERAllocations() const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i->HasERContrib; }));
}

void TBaseTSPAccumulators::InitLoanPayments(Money aPayment, double aPercentRoth, bool aHeldSidesOnly)
{
    Money roth, preTax = aPayment;
    std::vector<std::pair<TTSPActTaxType, Money>> sides;
    if (aPercentRoth > 0) {
        roth = std::min(Cents(aPayment.toExtended() * aPercentRoth / 100), aPayment);
        preTax = std::max(aPayment - roth, Money());
        sides = {{TTSPActTaxType::tspattRoth, roth}, {TTSPActTaxType::tspattPreTax, preTax}};
    } else
        sides = {{TTSPActTaxType::tspattPreTax, preTax}};
    ClearLoanPayments();
    hasLoan_ = true;
    for (const auto& [type, share] : sides) {
        std::vector<TBaseFedActAccum*> members;
        for (auto& i : items_)
            if (i->TaxType() == type && i->EEContrib() > Money())
                members.push_back(i.get());
        if (members.empty())
            for (auto& i : items_)
                if (i->TaxType() == type)
                    members.push_back(i.get());
        if (members.empty() && aHeldSidesOnly)
            continue;
        if (members.empty())
            throw core::EQARNError(QStringLiteral("Unable to locate accumulators for TSP ") + TSPTaxTypeName(type) +
                                   QStringLiteral(" for loan payments."));
        if (members.size() == 1) {
            members.front()->SetLoanPayment(share);
            continue;
        }
        Money total;
        for (auto* m : members)
            total += m->EEContrib();
        Money given;
        for (std::size_t k = 0; k < members.size(); ++k) {
            Money part;
            if (k + 1 == members.size())
                part = share - given;
            else if (total > Money())
                part = Cents(members[k]->EEContrib().toExtended() / total.toExtended() * share.toExtended());
            else
                part = Cents(share.toExtended() / members.size());
            given += part;
            if (part > Money())
                members[k]->SetLoanPayment(part);
        }
    }
}

TTSPLifeCyclePreTaxAccum* TBaseTSPAccumulators::FindLifeCyclePreTaxByFund(const TBaseTSPLifeCycleFund* aFund) const
{
    for (const auto& i : items_)
        if (auto* p = dynamic_cast<TTSPLifeCyclePreTaxAccum*>(i.get()); p && p->Fund() == aFund)
            return p;
    return nullptr;
}

QString TBaseTSPAccumulators::MatchingPreRetireObjects() const
{
    QString s = QStringLiteral("Count: %1: ").arg(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        for (std::size_t j = i + 1; j < items_.size(); ++j)
            if (&items_[i]->Rows() == &items_[j]->Rows())
                s = QStringLiteral("%1 %2 = %3; ").arg(s).arg(i).arg(j);
    return s;
}

Money CalcAgencyContrib(Money aPay, Money aEEContrib)
{
    if (aPay <= Money())
        return Money();
    const long double pay = aPay.toExtended();
    const long double r = aEEContrib.toExtended() / pay;
    if (r > 0.03L)
        return Cents((std::min(r, 0.05L) - 0.03L) * pay * 0.5L + 0.04L * pay);
    return Cents((0.01L + r) * pay);
}

} // namespace qarn::federal
