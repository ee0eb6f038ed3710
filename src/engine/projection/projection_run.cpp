// One complete projection run and its monthly distribution loop: every account computes itself,
// the need model lays out the retirement months, then each month books what the accounts pay by
// themselves and requests the remaining need account by account in the withdrawal order, with
// the side fund taking any excess. Money only: no income tax is computed here.
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/numbers.h"
#include "core/reporter.h"
#include "engine/accounts/social_security_act.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using RT = TRetireAccountRequestType;
using EI = TRetireHandleExcessIncome;

namespace {

void trace(const char* aName)
{
    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled())
        log.send(QString::fromLatin1(aName));
}

// The class order of the distribution list; accounts of none of these classes come first.
int classRank(TRetireAccount* a)
{
    if (dynamic_cast<TRetireSideFundAct*>(a))
        return 1;
    if (dynamic_cast<TSocialSecurityAct*>(a))
        return 2;
    if (dynamic_cast<TKnownIncomeAct*>(a))
        return 3;
    const QString name = a->ClassName();
    if (name == QLatin1String("TLumpSumAct"))
        return 5;
    if (dynamic_cast<TDBAccount*>(a))
        return 6;
    if (name == QLatin1String("TFedSupplemental"))
        return 7;
    if (dynamic_cast<TDCAccount*>(a))
        return 8;
    if (dynamic_cast<TCashValueAccount*>(a))
        return 9;
    return 0;
}

TDistActCategory categoryOf(TRetireAccount* a)
{
    if (dynamic_cast<TRetireSideFundAct*>(a))
        return TDistActCategory::dacSideFund;
    if (dynamic_cast<TDBCashAccount*>(a))
        return TDistActCategory::dacDBCash;
    if (dynamic_cast<TDCAccount*>(a) || a->ClassName().startsWith(QLatin1String("TTSP")))
        return TDistActCategory::dacRetirePlan;
    if (dynamic_cast<TSavingsAct*>(a))
        return TDistActCategory::dacSavings;
    return TDistActCategory::dacOther;
}

// Within one class the accounts end up in the reverse of their listed order.
std::vector<TRetireAccount*> sortRetireActs(const std::vector<TRetireAccount*>& aAccounts)
{
    std::vector<int> ranks(aAccounts.size());
    for (std::size_t i = 0; i < aAccounts.size(); ++i)
        ranks[i] = classRank(aAccounts[i]);
    std::vector<TRetireAccount*> sorted;
    sorted.reserve(aAccounts.size());
    for (std::size_t i = 0; i < aAccounts.size(); ++i)
        if (ranks[i] == 0)
            sorted.push_back(aAccounts[i]);
    for (int r = 1; r <= 9; ++r)
        for (std::size_t i = aAccounts.size(); i-- > 0;)
            if (ranks[i] == r)
                sorted.push_back(aAccounts[i]);
    return sorted;
}

// An account as the withdrawal order sees it, read once per run.
class SortOptions : public IRetireActDistSortOptions {
public:
    explicit SortOptions(IRetireActDistOptions& o)
        : balance_(o.RetireBalance()), ror_(o.GrowthROR()), method_(o.PayoutMethod()), id_(o.ActID()), act_(o.DistOptionsAccount())
    {}
    core::Money DistBalance() const override { return balance_; }
    bool HasDistROR() const override { return true; }
    double DistROR() const override { return ror_; }
    const void* DistAccount() const override { return act_; }
    plans::TRetirePayoutMethod DistPayoutMethod() const override { return method_; }
    bool HasDistPayoutMethod() const override { return true; }
    int DistActID() const override { return id_; }

private:
    Money balance_;
    double ror_;
    TRetirePayoutMethod method_;
    int id_;
    const void* act_;
};

struct DistAct {
    TRetireAccount* act;
    int personIndex;
    bool isSideFund;
};

} // namespace

// The working state of one run; freed at its end, also on an exception.
class TRetireProjectionRun {
public:
    explicit TRetireProjectionRun(TRetireSavingValues& aValues)
        : v(aValues), calcs(aValues.Owner()), mgr(calcs.ActMgr()), fund(*aValues.sideFund_), months(*aValues.monthlyValues_),
          excess(aValues.Settings().HandleExcessIncome())
    {}
    void Prepare();
    void CalcTaxNeutralIncome();

private:
    void fillPersonMonth(int aCS, const TRetireValuesTimePeriod& aPeriod);
    void recordAccountIncome(RT aRequestType, TRetireAccount* aAccount, Money aIncome, TRetireValuesTimePeriod& aPeriod);
    RT firstRequestType(bool aClientRMD, bool aSpouseRMD) const;
    TDistSortEntry sortEntry(TRetireAccount* a) const
    {
        const IRetireActDistSortOptions* options = nullptr;
        for (const auto& o : sortOptions)
            if (o.first == a)
                options = o.second.get();
        return {options, a->InternalName(), categoryOf(a), a->PaycheckActType};
    }
    void sortRequests(int aYear);

    TRetireSavingValues& v;
    TRetireCalcs& calcs;
    TRetireActMgr& mgr;
    TRetireSideFundAct& fund;
    TRetireValuesMonthlyMonies& months;
    EI excess;
    std::vector<DistAct> dist;
    std::vector<TRetireAccount*> requests;
    std::vector<std::pair<TRetireAccount*, std::unique_ptr<SortOptions>>> sortOptions;
    std::array<TRetirePersonMonth, 2> records{};
    Money S; // the need still open this month
    TRetireUpdatedBalances updated;
    TSideFundActAdjBalances yearEnd;
};

void TRetireProjectionRun::Prepare()
{
    calcs.SetAccountIndexes();
    for (TSavingsAct* a : calcs.SavingsActs())
        a->ResetRequests();
    for (TKnownIncomeAct* a : calcs.KnownIncomeActs())
        a->ResetRequests();
    for (TLumpSumAct* a : calcs.LumpSumActs())
        a->ResetRequests();
    if (core::FloatsDiffer(v.preRetireROR_, v.Settings().PreRetireROR())) {
        v.Settings().SetPreRetireROR(v.preRetireROR_);
        for (TKnownIncomeAct* a : calcs.KnownIncomeActs())
            a->Invalidate();
    }
    calcs.ResetRequests();
    calcs.RetireStartDate();
    months.Clear();
    if (TRetireNeedBase* model = v.needModels_->ActiveModel()) {
        model->SetHasSpouse(calcs.HasSpouse());
        model->SetPreRetireCOLA(v.Settings().PreRetireCOLA());
        model->SetRetireCOLA(v.Settings().RetireCOLA());
        model->UpdateDataAndIncomes(months.AsIncomeNeeds());
    }
    fund.ResetRequests();
    fund.SetRetireROR(v.retireROR_);
    fund.Calculate();
}

void TRetireProjectionRun::fillPersonMonth(int aCS, const TRetireValuesTimePeriod& aPeriod)
{
    const TClientSpouse cs = aCS == 0 ? TClientSpouse::csClient : TClientSpouse::csSpouse;
    const TClientSpouse other = OtherCS(cs);
    TRetirePerson& person = calcs.Persons(aCS);
    TRetirePersonMonth& r = records[aCS];
    r.Person = &person;
    r.Date = aPeriod.Date();
    r.Year = static_cast<quint16>(aPeriod.Year());
    r.Month = static_cast<quint16>(aPeriod.Month());
    r.LeapYear = aPeriod.LeapYear();
    r.RetireStatus = aPeriod.RetireStatus();
    r.Days = aPeriod.Days();
    switch (aPeriod.GetLivingStatus(cs)) {
    case TRetireLivingStatus::rlsBothAlive: r.LivingStatus = 0; break;
    case TRetireLivingStatus::rlsClientAlone: r.LivingStatus = 1; break;
    case TRetireLivingStatus::rlsSpouseAlone: r.LivingStatus = 2; break;
    }
    r.Age = aPeriod.GetAge(cs);
    r.OtherAge = aPeriod.GetAge(other);
    r.EOYAge = aPeriod.GetEOYAge(cs);
    r.OtherEOYAge = aPeriod.GetEOYAge(other);
    r.YearsRetired = aPeriod.GetYearsRetired(cs);
    if (person.HasSpouse() && person.RetireLifeExpectDate() <= aPeriod.EOYDate()) {
        r.RMDFromOther = true;
        r.RMDRequired = aPeriod.GetRMDRequired(other);
        r.RMDAge = r.OtherEOYAge;
        r.RMDBirthYear = static_cast<quint16>(person.Spouse()->BirthYear());
        r.RMDSpouseEOYAge = -1;
    } else {
        r.RMDFromOther = false;
        r.RMDRequired = aPeriod.GetRMDRequired(cs);
        r.RMDAge = r.EOYAge;
        r.RMDBirthYear = static_cast<quint16>(person.BirthYear());
        r.RMDSpouseEOYAge = person.HasSpouse() ? SpouseBeneficiaryEOYAge(&person, r.Year) : -1;
    }
}

void TRetireProjectionRun::recordAccountIncome(RT aRequestType, TRetireAccount* aAccount, Money aIncome, TRetireValuesTimePeriod& aPeriod)
{
    const Money before = S;
    const Money applied = std::min(aIncome, std::max(before, Money()));
    S = before - aIncome;
    if (S < Money() && excess == EI::rheiIgnore) {
        aPeriod.AddIgnoredIncome(aAccount, -S);
        S = Money();
    }
    const DateTime date = aPeriod.Date();
    const Money balance = Cents(aAccount->GetBalanceAtDate(true, date).toExtended());
    const Money alternate = aAccount->HasAltBalance(date) ? aAccount->GetAltBalance(date) : Money();
    aPeriod.AddAccount(aAccount, aRequestType, aIncome, Money(), applied, Money(), balance, alternate);
    const Money newExcess = -S - std::max(-before, Money());
    if (newExcess > Money() && excess != EI::rheiIgnore)
        fund.DepositExcessIncome(aAccount, aRequestType, newExcess, date);
}

RT TRetireProjectionRun::firstRequestType(bool aClientRMD, bool aSpouseRMD) const
{
    for (TSavingsAct* a : calcs.SavingsActs())
        if (a->RMDMethod() == plans::rarmInheritedRMD)
            return RT::rartRMDRequirements;
    if (aClientRMD || (aSpouseRMD && calcs.HasSpouse()))
        for (TRetireAccount* a : requests)
            if (a->HasRMDMoney())
                return RT::rartRMDRequirements;
    return RT::rartRestrictedNeed;
}

void TRetireSavingValues::SortDistAccounts(int aYear, std::vector<TRetireAccount*>& aActs)
{
    std::vector<std::unique_ptr<SortOptions>> options;
    std::vector<std::pair<TRetireAccount*, const SortOptions*>> seen;
    for (TRetireAccount* a : aActs)
        if (auto* o = dynamic_cast<IRetireActDistOptions*>(a)) {
            options.push_back(std::make_unique<SortOptions>(*o));
            seen.emplace_back(a, options.back().get());
        }
    distMgr_->TaxNeutral.SortRetireActs(aYear, aActs, [&seen](TRetireAccount* a) {
        const IRetireActDistSortOptions* o = nullptr;
        for (const auto& s : seen)
            if (s.first == a)
                o = s.second;
        return TDistSortEntry{o, a->InternalName(), categoryOf(a), a->PaycheckActType};
    });
}

void TRetireProjectionRun::sortRequests(int aYear)
{
    v.distMgr_->TaxNeutral.SortRetireActs(aYear, requests, [this](TRetireAccount* a) { return sortEntry(a); });
}

void TRetireProjectionRun::CalcTaxNeutralIncome()
{
    trace("CalcTaxNeutralIncome");
    const RT highType = v.distMgr_->HighRequestType();
    for (TRetireAccount* a : v.accounts_)
        if (a->IsStandalone())
            a->Calculate();

    TRetireAccounts found;
    v.GetAccounts(found, false, [](TRetireAccount& a) { return a.ActHasDist(); });
    std::vector<TRetireAccount*> distActs(found.begin(), found.end());
    distActs = sortRetireActs(distActs);
    for (TRetireAccount* a : distActs)
        if (a->Dirty())
            a->Calculate();
    dist.clear();
    for (TRetireAccount* a : distActs)
        dist.push_back({a, a->HasPerson() && a->Person() ? CSIndex(a->Person()->ClientSpouse()) : 0, a == &fund});

    v.GetAccounts(found, false, [&distActs](TRetireAccount& a) {
        return a.AllowReRequest() && std::find(distActs.begin(), distActs.end(), &a) != distActs.end();
    });
    requests.assign(found.begin(), found.end());
    for (TRetireAccount* a : requests)
        if (auto* o = dynamic_cast<IRetireActDistOptions*>(a))
            sortOptions.emplace_back(a, std::make_unique<SortOptions>(*o));
    sortRequests(0);
    // Any stored order counts, also one for the first retirement year alone: the sort without a
    // year above does not see it.
    const bool usesYearOrder = calcs.Advanced() && v.distMgr_->HasCustomOrdering();
    TRetireNeedBase* model = v.needModels_->ActiveModel();
    const bool hasExpenses = model && model->CustomExpenses().ActiveCount() > 0;
    std::vector<TRetireAccount*> even;
    Money evenTotal;
    // Where each account stands in the distribution list, for its month records and dates.
    std::vector<DateTime> actRetire(dist.size()), actEnd(dist.size());
    for (std::size_t i = 0; i < dist.size(); ++i) {
        actRetire[i] = dist[i].act->RetireDate();
        actEnd[i] = dist[i].act->DistRequestEndDate();
    }

    // A solve's probe asks only whether savings are needed: whether the shortfall of some month,
    // discounted as the savings needed discount it, comes to a cent. It stops at the first such
    // month, as no later month takes a shortfall back.
    long double probeGrowth = 1.0L;
    int probeChecked = 0;
    auto probeMeetsShortfall = [&](int aUpTo) {
        while (probeChecked < aUpTo) {
            const TRetireValuesTimePeriod& p = months[++probeChecked];
            probeGrowth *= p.MonthlyRate;
            const Money s = p.Shortfall();
            if (s > Money() && Cents(s.toExtended() / probeGrowth) > Money())
                return true;
        }
        return false;
    };
    if (v.probe_)
        months.SetRetireRate(v.retireROR_);
    const TRetireYearIndexes& years = months.AnnualIndexes();
    for (std::size_t y = 0; y < years.size(); ++y) {
        fund.ClearYearDeposits();
        for (int pi = years[y].StartIdx; pi <= years[y].EndIdx; ++pi) {
            TRetireValuesTimePeriod& P = months[pi];
            const DateTime date = P.Date();
            for (int c = 0; c < calcs.PersonCount(); ++c)
                fillPersonMonth(c, P);
            if (hasExpenses)
                model->CustomExpenses().ExpensesForDates(P, P.CustomExpenses());
            for (std::size_t i = 0; i < dist.size(); ++i)
                if (actRetire[i] <= date)
                    dist[i].act->BeginMonth(records[dist[i].personIndex]);
            S = Cents(P.TotalNeed().toExtended());
            for (std::size_t i = 0; i < dist.size(); ++i) {
                if (!(dist[i].isSideFund || (actRetire[i] <= date && date <= actEnd[i])))
                    continue;
                TRetirePersonMonth copy = records[dist[i].personIndex];
                double taxable = 0;
                const Money u = Cents(dist[i].act->RequestFunds(copy, taxable).toExtended());
                recordAccountIncome(RT::rartRequired, dist[i].act, u, P);
            }
            if (S < Money() && excess != EI::rheiIgnore)
                P.AddBalanceToAct(&fund, -S);
            if (usesYearOrder && (P.Month() == 1 || (y == 0 && pi == years[y].StartIdx)))
                sortRequests(P.Year());
            Money W = Cents(P.GetTotalIncome({}, {RT::rartTransfer}, TRetireIncomeTaxType::rittAfterTax).toExtended());
            S = Cents((P.TotalNeed() - W).toExtended());
            if (P.Shortfall() > Money()) {
                const RT first = firstRequestType(P.GetRMDRequired(TClientSpouse::csClient), P.GetRMDRequired(TClientSpouse::csSpouse));
                bool started = false, proportional = false, done = false;
                RT current = RT::rartRequired;
                for (int t = static_cast<int>(first); t <= static_cast<int>(highType) && !done; ++t) {
                    if (started && t <= static_cast<int>(current))
                        continue;
                    current = static_cast<RT>(t);
                    do {
                        if (v.EvenDistributions && !proportional && t == static_cast<int>(first)) {
                            evenTotal = Money();
                            even.clear();
                            for (TRetireAccount* a : requests) {
                                TActRetireMonth* last = a->MonthlyValues().Last();
                                if (a->HasBalance() && last && last->Balance() > Money()) {
                                    even.push_back(a);
                                    evenTotal += last->Balance();
                                }
                            }
                            proportional = evenTotal > Money();
                            current = RT::rartRestrictedNeed;
                            started = true;
                        } else if (proportional) {
                            proportional = false;
                        }
                        if (current == RT::rartRestrictedNeed && S > Money() && fund.HasYearDepositsForDate(date)) {
                            Money balance;
                            const Money V = Cents(fund.WithdrawYearDeposits(balance, S, date).toExtended());
                            if (V > Money()) {
                                P.Accounts().AddActValues(&fund, current, V, Money(), Money(), V, balance, Money());
                                S -= V;
                                W += V;
                                if (S <= Money()) {
                                    done = true;
                                    break;
                                }
                            }
                        }
                        for (TRetireAccount* a : requests) {
                            if (!(proportional || current != RT::rartRMDRequirements || a->HasRMDMoney()))
                                continue;
                            const DateTime ar = a->RetireDate();
                            if (!(ar <= date && date <= a->DistRequestEndDate()))
                                continue;
                            if (!a->MonthlyValues().DateInRange(date))
                                continue;
                            Money requested = S;
                            if (proportional && evenTotal > Money()) {
                                if (std::find(even.begin(), even.end(), a) == even.end()) {
                                    requested = Money();
                                } else {
                                    TActRetireMonth* last = a->HasBalance() ? a->MonthlyValues().Last() : nullptr;
                                    const Money b = last ? last->Balance() : Money();
                                    const long double share = std::ceil(b.toExtended() / evenTotal.toExtended() * S.toExtended());
                                    requested = std::min(Money::fromDouble(share), S);
                                    evenTotal -= b;
                                }
                            }
                            Money balance;
                            const Money u = Cents(a->ReRequestFunds(current, date, requested, 0, balance, &updated).toExtended());
                            if (u > Money())
                                recordAccountIncome(current, a, u, P);
                            if (updated.Count() > 0) {
                                const int k = months.IndexOfDate(date) + 1;
                                for (int i = 0; i < updated.Count() && k + i < months.Count(); ++i)
                                    months[k + i].Accounts().UpdateBalance(a, updated.Items(i).Balance);
                                updated.Clear();
                            }
                            if (S <= Money())
                                break;
                        }
                    } while (proportional && S > Money());
                    if (S <= Money())
                        done = true;
                }
            }
            if (P.Month() == 12) {
                for (std::size_t i = 0; i < dist.size(); ++i) {
                    TRetireAccount* a = dist[i].act;
                    if (actRetire[i] < date && a->HasRMDMoney()) {
                        const Money u = Cents(a->GetEOYRMDDist(date).toExtended());
                        if (u > Money())
                            recordAccountIncome(RT::rartRMDRequirements, a, u, P);
                    }
                }
                if (excess == EI::rheiSideFundForYear) {
                    fund.RemoveYearDeposits(yearEnd);
                    if (yearEnd.Count() > 0) {
                        if (TRetireValuesTimePeriod* p = months.ByDate(date))
                            p->Accounts().UpdateBalance(&fund, Money());
                        for (int i = 0; i < yearEnd.Count(); ++i)
                            P.AddIgnoredIncome(yearEnd.Items(i).Act, yearEnd.Items(i).Balance);
                        yearEnd.Clear();
                    }
                }
            }
            if (S < Money() && excess != EI::rheiIgnore)
                P.AddBalanceToAct(&fund, -S);
            if (v.probe_ && probeMeetsShortfall(pi)) {
                v.probeNeedsSavings_ = true;
                return;
            }
        }
    }

    // The balances below change no shortfall.
    if (v.probe_) {
        v.probeNeedsSavings_ = probeMeetsShortfall(months.Count() - 1);
        return;
    }
    // Accounts that report their own balances overwrite the recorded ones.
    for (const DistAct& d : dist) {
        const bool reports = d.isSideFund || (dynamic_cast<TDBCashAccount*>(d.act) && d.act->HasBalance());
        TActRetireMonths& m = d.act->MonthlyValues();
        if (!reports || m.Count() == 0)
            continue;
        const int k = months.IndexOfDate(m.Items(0).Date());
        for (int i = 0; i < m.Count(); ++i) {
            const TActRetireMonth& item = m.Items(i);
            TRetireValuesTimePeriod* p = nullptr;
            if (k >= 0 && k + i < months.Count() && months[k + i].Date() == item.Date())
                p = &months[k + i];
            else
                p = months.ByDate(item.Date());
            if (p)
                p->Accounts().UpdateBalance(d.act, item.Balance());
        }
    }
    for (const DistAct& d : dist)
        d.act->MonthlyValues().UpdateTotals();
}

void TRetireSavingValues::buildYearlyValues()
{
    TRetireValuesTimePeriods& annual = *annualValues_;
    TRetireValuesTimePeriods& avgs = *monthlyAvgs_;
    TRetireAverageValuesTimePeriod& totals = *totals_;
    TRetireAverageValuesTimePeriod& averages = *averages_;
    TRetireValuesMonthlyMonies& M = *monthlyValues_;
    // The sums are those of the months as the run left them: the savings-needed pass rewrites
    // their growth and new-savings columns afterwards.
    auto swapColumns = [this, &M] {
        for (int i = 0; i < M.Count() && i < static_cast<int>(runEndColumns_.size()); ++i) {
            TRetireValuesTimePeriod& p = M[i];
            TRunEndColumns& c = runEndColumns_[static_cast<std::size_t>(i)];
            std::swap(p.MonthlyRate, c.MonthlyRate);
            std::swap(p.NewSavingsBalance, c.NewSavingsBalance);
            std::swap(p.NewSavingsIncome, c.NewSavingsIncome);
        }
    };
    swapColumns();
    struct SwapBack {
        decltype(swapColumns)& swap;
        ~SwapBack() { swap(); }
    } swapBack{swapColumns};
    const int n = M.Count() < 2 ? 0 : M[M.Count() - 1].Year() - M[1].Year() + 1;
    annual.SetCount(n);
    avgs.SetCount(n);
    auto copyTransfers = [&M](TRetireValuesTimePeriod& aTarget) {
        if (M[0].Accounts().Transfers.Count() > 0)
            aTarget.Accounts().Transfers.AddAll(M[0].Accounts().Transfers);
    };
    int b = 0;
    for (int k = 0; k < n; ++k) {
        const int first = b + 1;
        const int last = M.GetYearEndIndex(first, M[first].Year());
        annual[k].Assign(M[last]);
        for (int i = first; i < last; ++i)
            annual[k].AddValues(M[i]);
        if (k == 0)
            copyTransfers(annual[0]);
        avgs[k].Assign(annual[k]);
        avgs[k].AverageValues(last - b);
        b = last;
    }
    totals.Clear();
    averages.Clear();
    if (M.Count() > 0) {
        const int lastIdx = M.Count() - 1;
        totals.Assign(M[lastIdx]);
        for (int i = lastIdx - 1; i >= 1; --i)
            totals.AddValues(M[i]);
        copyTransfers(totals);
        averages.Assign(totals);
        averages.AverageValues(M.Count() - 1);
    }
}

// --- TRetireSavingValues: the run ---

void TRetireSavingValues::runProjection()
{
    TRetireActMgr& mgr = owner_->ActMgr();
    mgr.EnterCalcs();
    struct Exit {
        TRetireActMgr& m;
        ~Exit() { m.ExitCalcs(); }
    } exit{mgr};
    TRetireProjectionRun run(*this);
    run.Prepare();
    annualValues_->Clear();
    monthlyAvgs_->Clear();
    averages_->Clear();
    totals_->Clear();
    for (TRetireAccount* a : mgr.Accounts())
        a->BeginDistCalcs();
    run.CalcTaxNeutralIncome();
    if (probe_) {
        runEndColumns_.clear();
        yearlyBuilt_ = false;
        return;
    }
    if (TRetireNeedBase* model = needModels_->ActiveModel())
        model->AfterCalculate();
    for (TRetireAccount* a : mgr.Accounts())
        a->EndDistCalcs();
    monthlyValues_->AfterCalculate();
    runEndColumns_.clear();
    runEndColumns_.reserve(static_cast<std::size_t>(monthlyValues_->Count()));
    for (int i = 0; i < monthlyValues_->Count(); ++i) {
        const TRetireValuesTimePeriod& p = (*monthlyValues_)[i];
        runEndColumns_.push_back({p.MonthlyRate, p.NewSavingsBalance, p.NewSavingsIncome});
    }
    yearlyBuilt_ = false;
}

void TRetireSavingValues::ensureYearlyValues()
{
    if (yearlyBuilt_)
        return;
    buildYearlyValues();
    yearlyBuilt_ = true;
}

void TRetireSavingValues::makeResultLists()
{
    TRetireActMgr* mgr = &owner_->ActMgr();
    monthlyValues_ = std::make_unique<TRetireValuesMonthlyMonies>(mgr, sideFund_.get());
    annualValues_ = std::make_unique<TRetireValuesTimePeriods>(TRetireMoneyType::rmtAnnualTotal, mgr, sideFund_.get());
    monthlyAvgs_ = std::make_unique<TRetireValuesTimePeriods>(TRetireMoneyType::rmtMonthlyAverage, mgr, sideFund_.get());
    averages_ = std::make_unique<TRetireAverageValuesTimePeriod>(mgr, sideFund_.get());
    totals_ = std::make_unique<TRetireAverageValuesTimePeriod>(mgr, sideFund_.get());
    for (TRetireValuesTimePeriods* list :
         {static_cast<TRetireValuesTimePeriods*>(monthlyValues_.get()), annualValues_.get(), monthlyAvgs_.get()})
        list->SetPool(&periodPool_);
}

void TRetireSavingValues::Calculate()
{
    const core::CalculationDay day;
    trace("Calculate");
    GetAccounts(accounts_, true);
    const DateTime today = core::Clock::today();
    const DateTime start = owner_->RetireStartDate();
    yearsUntilRetire_ = today < start ? RoundTo(core::CalculateYears(today, start), 2) : 0.0;
    if (!owner_->HasSpouse()) {
        owner_->SavingsActs().MoveSpouseActsToClient();
        owner_->KnownIncomeActs().MoveSpouseActsToClient();
    }
    // A run that cannot finish must not leave half-written periods: it runs into fresh lists and
    // the previous results come back when it fails. The periods of the lists let go serve the
    // next run.
    auto prevMonthly = std::move(monthlyValues_);
    auto prevAnnual = std::move(annualValues_);
    auto prevAvgs = std::move(monthlyAvgs_);
    auto prevAverages = std::move(averages_);
    auto prevTotals = std::move(totals_);
    auto prevColumns = std::move(runEndColumns_);
    const bool prevYearlyBuilt = yearlyBuilt_;
    makeResultLists();
    auto recycle = [this](std::initializer_list<TRetireValuesTimePeriods*> aLists) {
        for (TRetireValuesTimePeriods* list : aLists)
            periodPool_.Give(*list);
    };
    try {
        probeNeedsSavings_ = false;
        runProjection();
        // A probe knows only whether savings are needed, not how much: a cent stands for some.
        if (probe_)
            retireSavingsNeeded_ = probeNeedsSavings_ ? Money::fromRaw(100) : Money();
        else
            retireSavingsNeeded_ = Cents(GetAddSavingsNeeded(TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0).toExtended());
    } catch (const std::exception& e) {
        recycle({monthlyValues_.get(), annualValues_.get(), monthlyAvgs_.get()});
        monthlyValues_ = std::move(prevMonthly);
        annualValues_ = std::move(prevAnnual);
        monthlyAvgs_ = std::move(prevAvgs);
        averages_ = std::move(prevAverages);
        totals_ = std::move(prevTotals);
        runEndColumns_ = std::move(prevColumns);
        yearlyBuilt_ = prevYearlyBuilt;
        dirty_ = true;
        calcMessages_.Clear();
        calcMessages_.Add(TRetireMsgType::rmtError, TRetireMessageOccurs::rmoInRetire, QStringLiteral("Projection"),
                          QStringLiteral("The projection could not be completed: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    recycle({prevMonthly.get(), prevAnnual.get(), prevAvgs.get()});
    calcMessages_.Clear();
    savingsNeededPreTax_ = Money::fromUnits(-1);
    savingsNeededAfterTax_ = Money::fromUnits(-1);
    dirty_ = false;
}

} // namespace qarn::engine
