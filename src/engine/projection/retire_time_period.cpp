#include "engine/projection/retire_time_period.h"

#include "core/format.h"
#include "engine/projection/side_fund_act.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

namespace qarn::engine {

using RT = TRetireAccountRequestType;

// --- tax information ---

void TRetireActTaxInfo::AverageValues(double aReciprocal)
{
    PreTaxIncome = Cents(PreTaxIncome.toExtended() * aReciprocal);
    TaxableIncome = Cents(TaxableIncome.toExtended() * aReciprocal);
    TaxableAfterTaxIncome = Cents(TaxableAfterTaxIncome.toExtended() * aReciprocal);
    NonTaxableIncome = Cents(NonTaxableIncome.toExtended() * aReciprocal);
}

TRetireActTaxInfo& TRetireActTaxInfos::appendToHeap(const TRetireActTaxInfo& aItem)
{
    if (count_ == InPlaceCount)
        heap_.assign(inPlace_.begin(), inPlace_.end());
    heap_.push_back(aItem);
    ++count_;
    return heap_.back();
}

int TRetireActTaxInfos::checkedIndex(int i) const
{
    if (i < 0 || i >= count_)
        throw std::out_of_range("TRetireActTaxInfos index out of range");
    return i;
}

// --- one account in one period ---

void TRetireAccountIncome::AddActValues(RT aRequestType, Money aPreTaxIncome, Money aTaxableIncome, Money aAfterTaxIncome,
                                        Money aNonTaxableIncome, Money aBalance, Money aAltBalance)
{
    CashFlowTypes.Add(aRequestType, aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome);
    Balance = aBalance;
    AltBalance = aAltBalance;
}

void TRetireAccountIncome::AddActValues(const TRetireAccountIncome& aAct)
{
    for (const auto& c : aAct.CashFlowTypes)
        CashFlowTypes.Add(c);
}

void TRetireAccountIncome::Assign(const TRetireAccountIncome& aAct)
{
    Balance = aAct.Balance;
    AltBalance = aAct.AltBalance;
    for (const auto& c : aAct.CashFlowTypes)
        CashFlowTypes.Add(c.RequestType) = c;
}

void TRetireAccountIncome::AverageValues(double aReciprocal)
{
    for (auto& c : CashFlowTypes)
        c.AverageValues(aReciprocal);
}

Money TRetireAccountIncome::GetTotalAfterTaxIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude) const
{
    Money s;
    for (const auto& c : CashFlowTypes)
        if (RequestTypePasses(c.RequestType, aInclude, aExclude))
            s += c.TaxableAfterTaxIncome + c.NonTaxableIncome;
    return s;
}

Money TRetireAccountIncome::GetTaxableAfterTaxIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude) const
{
    Money s;
    for (const auto& c : CashFlowTypes)
        if (RequestTypePasses(c.RequestType, aInclude, aExclude))
            s += c.TaxableAfterTaxIncome;
    return s;
}

Money TRetireAccountIncome::GetNonTaxableIncome(TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude) const
{
    Money s;
    for (const auto& c : CashFlowTypes)
        if (RequestTypePasses(c.RequestType, aInclude, aExclude))
            s += c.NonTaxableIncome;
    return s;
}

// --- the accounts of one period ---

void TRetireAccountIncomes::Clear()
{
    items_.clear();
    TaxRates.clear();
    WithdrawalRates.clear();
}

TRetireAccountIncome& TRetireAccountIncomes::append(TRetireAccount* aAct)
{
    // A period lists about every account of the projection: one allocation, not one per doubling.
    if (items_.empty() && actMgr_)
        items_.reserve(static_cast<std::size_t>(actMgr_->Accounts().Count()) + 1);
    items_.emplace_back(aAct);
    return items_.back();
}

TRetireAccountIncome& TRetireAccountIncomes::Add(TRetireAccount* aAccount, RT aRequestType, Money aPreTaxIncome, Money aTaxableIncome,
                                                 Money aAfterTaxIncome, Money aNonTaxableIncome, Money aBalance, Money aAltBalance)
{
    if (TRetireAccountIncome* e = ByAccount(aAccount)) {
        e->AddActValues(aRequestType, aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome, aBalance, aAltBalance);
        return *e;
    }
    TRetireAccountIncome& e = append(aAccount);
    e.Balance = aBalance;
    e.AltBalance = aAltBalance;
    e.CashFlowTypes.Add(aRequestType, aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome);
    return e;
}

TRetireAccountIncome& TRetireAccountIncomes::AddActValues(TRetireAccount* aAccount, RT aRequestType, Money aPreTax, Money aTaxable,
                                                          Money aAfterTax, Money aNontaxable, Money aBalance, Money aAltBalance)
{
    TRetireAccountIncome* e = ByAccount(aAccount);
    if (!e)
        return Add(aAccount, aRequestType, aPreTax, aTaxable, aAfterTax, aNontaxable, aBalance, aAltBalance);
    e->AddActValues(aRequestType, aPreTax, aTaxable, aAfterTax, aNontaxable, aBalance, aAltBalance);
    return *e;
}

void TRetireAccountIncomes::AddActValues(const TRetireAccountIncome& aAct)
{
    if (TRetireAccountIncome* e = ByAccount(aAct.Account)) {
        e->AddActValues(aAct);
        return;
    }
    append(aAct.Account).Assign(aAct);
}

void TRetireAccountIncomes::AddActValues(const TRetireAccountIncomes& aAccounts)
{
    for (std::size_t i = 0; i < aAccounts.items_.size(); ++i) {
        const TRetireAccountIncome& a = aAccounts.items_[i];
        if (TRetireAccountIncome* e = byAccountFrom(i, a.Account))
            e->AddActValues(a);
        else
            append(a.Account).Assign(a);
    }
    Transfers.AddAll(aAccounts.Transfers);
    for (double r : aAccounts.TaxRates)
        if (std::find(TaxRates.begin(), TaxRates.end(), r) == TaxRates.end())
            TaxRates.push_back(r);
}

void TRetireAccountIncomes::Assign(const TRetireAccountIncomes& aAccounts)
{
    if (&aAccounts == this)
        return;
    Clear();
    items_ = aAccounts.items_;
    TaxRates = aAccounts.TaxRates;
    WithdrawalRates = aAccounts.WithdrawalRates;
    Transfers.Clear();
    Transfers.AddAll(aAccounts.Transfers);
}

int TRetireAccountIncomes::IndexOfAct(const TRetireAccount* aAccount) const
{
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (items_[i].Account == aAccount)
            return static_cast<int>(i);
    return -1;
}

TRetireAccountIncome* TRetireAccountIncomes::ByAccount(const TRetireAccount* aAccount)
{
    const int i = IndexOfAct(aAccount);
    return i < 0 ? nullptr : &items_[i];
}

const TRetireAccountIncome* TRetireAccountIncomes::ByAccount(const TRetireAccount* aAccount) const
{
    const int i = IndexOfAct(aAccount);
    return i < 0 ? nullptr : &items_[i];
}

Money TRetireAccountIncomes::BalanceByAccount(const TRetireAccount* aAccount) const
{
    const TRetireAccountIncome* e = ByAccount(aAccount);
    return e ? e->Balance : Money();
}

Money TRetireAccountIncomes::BalanceByAccountType(TRetireAccountType aType) const
{
    Money s;
    for (const auto& e : items_)
        if (e.Account && e.Account->RetireAccountType() == aType)
            s += e.Balance;
    return s;
}

int TRetireAccountIncomes::CountByType(TRetireAccountType aType) const
{
    int n = 0;
    for (const auto& e : items_)
        if (e.Account && e.Account->RetireAccountType() == aType)
            ++n;
    return n;
}

TRetireAccount* TRetireAccountIncomes::ByTypeIdx(TRetireAccountType aType, int aIdx) const
{
    for (const auto& e : items_)
        if (e.Account && e.Account->RetireAccountType() == aType && aIdx-- == 0)
            return e.Account;
    return nullptr;
}

TRetireAccount* TRetireAccountIncomes::GetAccountByType(TClientSpouse aCS, TRetireAccountType aType) const
{
    for (const auto& e : items_)
        if (e.Account && e.Account->RetireAccountType() == aType && (!e.Account->HasPerson() || e.Account->UsesPerson(aCS)))
            return e.Account;
    return nullptr;
}

Money TRetireAccountIncomes::GetTotalBalance() const
{
    Money s;
    for (const auto& e : items_)
        s += e.Balance;
    return s;
}

Money TRetireAccountIncomes::IncomeByAccountType(TRetireAccountType aType, TRetireAccountRequestTypes aInclude,
                                                 TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType) const
{
    return GetTotalIncome(aInclude, aExclude, aIncomeType, TRetireAccountTypes{aType});
}

void TRetireAccountIncomes::UpdateBalance(TRetireAccount* aAccount, Money aBalance)
{
    if (TRetireAccountIncome* e = ByAccount(aAccount))
        e->Balance = aBalance;
    else
        items_.emplace_back(aAccount, aBalance);
}

void TRetireAccountIncomes::SortForRetireYearsIncomeChart()
{
    std::stable_sort(items_.begin(), items_.end(), [](const TRetireAccountIncome& a, const TRetireAccountIncome& b) {
        TActRetireMonths& ma = a.Account->MonthlyValues();
        TActRetireMonths& mb = b.Account->MonthlyValues();
        const int fa = ma.FirstDistDate().dayNumber(), fb = mb.FirstDistDate().dayNumber();
        if (fa != fb)
            return fa < fb;
        const int ea = ma.DistEndDate().dayNumber(), eb = mb.DistEndDate().dayNumber();
        if (ea != eb)
            return ea > eb;
        return std::trunc(ma.TotalDist().toDouble()) < std::trunc(mb.TotalDist().toDouble());
    });
}

QString TRetireAccountIncomes::Data() const
{
    // No tax tiers are recorded by the tax-neutral projection, so there is nothing to list.
    return QString();
}

// --- ignored income ---

TActIgnoredIncome& TActIgnoredIncomes::Add(TRetireAccount* aAct, Money aIgnoredIncome)
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->Act == aAct) {
            it->IgnoredIncome += aIgnoredIncome;
            return *it;
        }
    items_.push_back({aAct, aIgnoredIncome});
    return items_.back();
}

void TActIgnoredIncomes::AddActs(const TActIgnoredIncomes& aActs)
{
    for (const auto& i : aActs.items_)
        Add(i.Act, i.IgnoredIncome);
}

void TActIgnoredIncomes::Assign(const TActIgnoredIncomes& aActs)
{
    if (&aActs == this)
        return;
    items_.clear();
    AddActs(aActs);
}

void TActIgnoredIncomes::AverageIncomes(double aReciprocal)
{
    for (auto& i : items_)
        i.IgnoredIncome = Cents(i.IgnoredIncome.toExtended() * aReciprocal);
}

Money TActIgnoredIncomes::Total() const
{
    Money s;
    for (const auto& i : items_)
        s += i.IgnoredIncome;
    return s;
}

Money TActIgnoredIncomes::IncomeFromAct(const TRetireAccount* aAct) const
{
    for (const auto& i : items_)
        if (i.Act == aAct)
            return i.IgnoredIncome;
    return Money();
}

// --- the period ---

void TRetireValuesTimePeriod::renew(TRetireActMgr* aActMgr)
{
    std::vector<TRetireAccountIncome> storage = std::move(accounts_.items_);
    storage.clear();
    // The destructor reports the period's end to scripts as when it is freed; nothing in the
    // constructor allocates, so it cannot fail half way.
    this->~TRetireValuesTimePeriod();
    auto* p = ::new (static_cast<void*>(this)) TRetireValuesTimePeriod(aActMgr);
    p->accounts_.items_ = std::move(storage);
}

void TRetireValuesTimePeriod::Clear()
{
    TRetireIncomeNeed::Clear();
    accounts_.Clear();
    ignored_.Clear();
    NewSavingsBalance = NewSavingsIncome = Money();
}

void TRetireValuesTimePeriod::Assign(const TRetireIncomeNeed& aValues)
{
    if (&aValues == this)
        return;
    TRetireIncomeNeed::Assign(aValues);
    accounts_.Clear();
    if (const auto* p = dynamic_cast<const TRetireValuesTimePeriod*>(&aValues)) {
        accounts_.Assign(p->accounts_);
        MonthlyRate = p->MonthlyRate;
        NewSavingsBalance = p->NewSavingsBalance;
        NewSavingsIncome = p->NewSavingsIncome;
        ignored_.Assign(p->ignored_);
    }
}

void TRetireValuesTimePeriod::AddValues(const TRetireIncomeNeed& aValues)
{
    TRetireIncomeNeed::AddValues(aValues);
    if (const auto* p = dynamic_cast<const TRetireValuesTimePeriod*>(&aValues)) {
        accounts_.AddActValues(p->accounts_);
        ignored_.AddActs(p->ignored_);
    }
}

void TRetireValuesTimePeriod::AverageValues(int aCount)
{
    TRetireIncomeNeed::AverageValues(aCount);
    if (aCount == 0)
        return;
    reciprocal_ = 1.0 / aCount;
    for (int i = 0; i < accounts_.Count(); ++i)
        accounts_.Items(i).AverageValues(reciprocal_);
    ignored_.AverageIncomes(reciprocal_);
}

void TRetireValuesTimePeriod::AddBalanceToAct(TRetireAccount* aAccount, Money aBalance)
{
    if (TRetireAccountIncome* e = accounts_.ByAccount(aAccount))
        e->AddBalance(aBalance);
}

Money TRetireValuesTimePeriod::Shortfall() const
{
    const Money income = GetTotalIncome({}, {RT::rartTransfer, RT::rartGuaranteedAdj}, TRetireIncomeTaxType::rittAfterTax);
    const Money s = TotalNeed() - income;
    const Money tenCents = Money::fromRaw(1000);
    return (s >= -tenCents && s <= tenCents) ? Money() : s;
}

double TRetireValuesTimePeriod::ShortfallPercent() const
{
    const Money need = TotalNeed();
    return need > Money() ? Shortfall().toDouble() / need.toDouble() * 100.0 : 0.0;
}

double TRetireValuesTimePeriod::PercentShortfall() const
{
    const Money need = TotalNeed();
    return need > Money() ? RoundTo(std::max(Shortfall(), Money()).toDouble() / need.toDouble() * 100.0, 2) : 0.0;
}

double TRetireValuesTimePeriod::PercentFunded() const
{
    const Money need = TotalNeed();
    if (!(need > Money()))
        return 0.0;
    double f = GetTotalIncome({}, {RT::rartTransfer}, TRetireIncomeTaxType::rittAfterTax).toDouble() / need.toDouble() * 100.0;
    f = std::clamp(f, 0.0, 100.0);
    return RoundTo(f, 2);
}

Money TRetireValuesTimePeriod::GetSideFundIncome(TRetireIncomeTaxType aTaxType) const
{
    return accounts_.IncomeByAccountType(TRetireAccountType::ratSideFund, {}, {RT::rartTransfer}, aTaxType);
}

Money TRetireValuesTimePeriod::SideFundIncomeFromAct(const TRetireAccount* aAccount, TRetireAccountRequestTypes aInclude,
                                                     TRetireAccountRequestTypes aExclude) const
{
    const TRetireIncomeNeedConfig* config = Config();
    if (!config || !config->SideFund)
        return Money();
    const auto* fund = static_cast<const TRetireSideFundAct*>(config->SideFund);
    Money amount = fund->ExcessDepositsFromAct(aAccount, config->MoneyType, aInclude, aExclude, Date());
    if (amount > Money() && reciprocal_ != 1.0)
        amount = Cents(amount.toExtended() * reciprocal_);
    return amount;
}

Money TRetireValuesTimePeriod::incomeByOwnerAndTypes(int aOwnerMask, TRetireAccountTypes aTypes, TRetireAccountRequestTypes aInclude,
                                                     TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType,
                                                     bool aIncludeExcess) const
{
    Money s;
    for (const auto& e : accounts_) {
        TRetireAccount* a = e.Account;
        if (!a)
            continue;
        if (!aTypes.IsEmpty() && !aTypes.Contains(a->RetireAccountType()))
            continue;
        if (aOwnerMask && (!a->Person() || !(aOwnerMask & RetireStatusBit(a->Person()->ClientSpouse()))))
            continue;
        s += e.GetTotalIncome(aInclude, aExclude, aIncomeType);
        if (aIncomeType == TRetireIncomeTaxType::rittAfterTax && aIncludeExcess)
            s += SideFundIncomeFromAct(a, aInclude, aExclude) + ignored_.IncomeFromAct(a);
    }
    return s;
}

Money TRetireValuesTimePeriod::balanceByOwnerAndTypes(int aOwnerMask, TRetireAccountTypes aTypes) const
{
    Money s;
    for (const auto& e : accounts_) {
        TRetireAccount* a = e.Account;
        if (!a)
            continue;
        if (!aTypes.IsEmpty() && !aTypes.Contains(a->RetireAccountType()))
            continue;
        if (aOwnerMask && (!a->Person() || !(aOwnerMask & RetireStatusBit(a->Person()->ClientSpouse()))))
            continue;
        s += e.Balance;
    }
    return s;
}

Money TRetireValuesTimePeriod::BalanceByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType) const
{
    return balanceByOwnerAndTypes(RetireStatusBit(aOwner), {aAccountType});
}

Money TRetireValuesTimePeriod::BalanceByAccountType(TRetireAccountType aAccountType) const
{
    return balanceByOwnerAndTypes(0, {aAccountType});
}

Money TRetireValuesTimePeriod::BalanceByAccountType(TRetireAccountTypes aActTypes) const { return balanceByOwnerAndTypes(0, aActTypes); }

Money TRetireValuesTimePeriod::IncomeByAccount(TRetireAccount* aAccount, TRetireAccountRequestTypes aInclude,
                                               TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType,
                                               bool aIncludeExcess) const
{
    const TRetireAccountIncome* e = accounts_.ByAccount(aAccount);
    Money s = e ? e->GetTotalIncome(aInclude, aExclude, aIncomeType) : Money();
    if (aIncomeType == TRetireIncomeTaxType::rittAfterTax && aIncludeExcess) {
        s += SideFundIncomeFromAct(aAccount, aInclude, aExclude);
        const TRetireActMgr* mgr = ActMgr();
        if (!(mgr && mgr->Settings().HandleExcessIncome() == TRetireHandleExcessIncome::rheiSideFundForYear))
            s += ignored_.IncomeFromAct(aAccount);
    }
    return s;
}

Money TRetireValuesTimePeriod::IncomeByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType,
                                                   TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude,
                                                   TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const
{
    return incomeByOwnerAndTypes(RetireStatusBit(aOwner), {aAccountType}, aInclude, aExclude, aIncomeType, aIncludeExcess);
}

Money TRetireValuesTimePeriod::IncomeByAccountType(TRetireAccountType aAccountType, TRetireAccountRequestTypes aInclude,
                                                   TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType,
                                                   bool aIncludeExcess) const
{
    return incomeByOwnerAndTypes(0, {aAccountType}, aInclude, aExclude, aIncomeType, aIncludeExcess);
}

Money TRetireValuesTimePeriod::IncomeByAccountType(TRetireAccountTypes aActTypes, TRetireAccountRequestTypes aInclude,
                                                   TRetireAccountRequestTypes aExclude, TRetireIncomeTaxType aIncomeType,
                                                   bool aIncludeExcess) const
{
    return incomeByOwnerAndTypes(0, aActTypes, aInclude, aExclude, aIncomeType, aIncludeExcess);
}

Money TRetireValuesTimePeriod::IncomeByAccountType(TRetireAccountType aAccountType, TRetireIncomeTaxType aIncomeType,
                                                   bool aIncludeExcess) const
{
    return incomeByOwnerAndTypes(0, {aAccountType}, {}, {}, aIncomeType, aIncludeExcess);
}

} // namespace qarn::engine
