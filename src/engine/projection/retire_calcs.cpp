#include "engine/projection/retire_calcs.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/accounts/social_security_act.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/rounding.h"

namespace qarn::engine {

// --- the driver ---

TRetireCalcs::TRetireCalcs(bool aAdvanced) : advanced_(aAdvanced)
{
    actMgr_ = std::make_unique<TRetireActMgr>();
    actMgr_->OnInvalidateCalcs = [this](TRetireActMgr&) { Invalidate(); };
    actMgr_->OnGetIncomeForYear = [this](TRetireActMgr&, int aYear, Money& aAmount) { aAmount = HouseholdIncomeForYear(aYear); };
    lifeExpect_ = std::make_unique<TLifeExpectancyValues>();
    persons_.push_back(std::make_unique<TRetirePerson>(actMgr_.get(), lifeExpect_.get(), TClientSpouse::csClient));
    persons_.push_back(std::make_unique<TRetirePerson>(actMgr_.get(), lifeExpect_.get(), TClientSpouse::csSpouse));
    retireValues_ = std::make_unique<TRetireSavingValues>(this);
    retireValues_->OnChanged = [this](TRetireSavingValues&) { onChanged(); };
    bindPersons();
    savingsActs_ = std::make_unique<TSavingsActs>(actMgr_.get());
    knownIncomeActs_ = std::make_unique<TKnownIncomeActs>(actMgr_.get());
    lumpSumActs_ = std::make_unique<TLumpSumActs>(actMgr_.get());
    dirty_ = false;
}

TRetireCalcs::~TRetireCalcs()
{
    lumpSumActs_.reset();
    knownIncomeActs_.reset();
    savingsActs_.reset();
    persons_.clear();
    retireValues_.reset();
    lifeExpect_.reset();
    actMgr_.reset();
}

void TRetireCalcs::bindPersons()
{
    for (auto& p : persons_) {
        p->OnChanged = [this](TRetirePersonBase&) { onChanged(); };
        p->OnAccountChanged = [this](TRetirePersonBase&) {
            // An account changing inside the run is the run's own work, not an input change.
            if (actMgr_->Calculating())
                return;
            retireValues_->Invalidate();
            Changed();
        };
    }
    Client().SetSpouse(hasSpouse_ ? &Spouse() : nullptr);
    Spouse().SetSpouse(hasSpouse_ ? &Client() : nullptr);
}

void TRetireCalcs::onChanged()
{
    if (actMgr_->Calculating())
        return;
    // Whether a Social Security account takes part is known only once it is calculated: it is
    // invalidated either way, not calculated first just to be invalidated.
    TRetireAccounts acts;
    retireValues_->GetAccounts(acts, true, [](TRetireAccount& a) { return dynamic_cast<TSocialSecurityAct*>(&a) || a.Active(); });
    for (TRetireAccount* a : acts)
        a->Invalidate();
    retireValues_->Invalidate();
}

void TRetireCalcs::Calculate()
{
    for (int c = 0; c < PersonCount(); ++c) {
        const TClientSpouse cs = c == 0 ? TClientSpouse::csClient : TClientSpouse::csSpouse;
        auto invalidate = [cs](TRetireAccount* a) {
            if (a->HasPerson() && a->UsesPerson(cs))
                a->Invalidate();
        };
        for (TSavingsAct* a : *savingsActs_)
            invalidate(a);
        for (TKnownIncomeAct* a : *knownIncomeActs_)
            invalidate(a);
        for (TLumpSumAct* a : *lumpSumActs_)
            invalidate(a);
    }
    dirty_ = false;
}

void TRetireCalcs::Invalidate()
{
    dirty_ = true;
    Client().Invalidate();
    Spouse().Invalidate();
    retireValues_->Invalidate();
}

void TRetireCalcs::ResetRequests()
{
    Client().ResetRequests();
    Spouse().ResetRequests();
}

void TRetireCalcs::SetAccountIndexes()
{
    int i = 0;
    for (TSavingsAct* a : *savingsActs_)
        a->Tag = i++;
    for (TKnownIncomeAct* a : *knownIncomeActs_)
        a->Tag = i++;
    for (TLumpSumAct* a : *lumpSumActs_)
        a->Tag = i++;
}

void TRetireCalcs::Assign(const TRetireCalcs& aCalcs)
{
    if (&aCalcs == this)
        return;
    advanced_ = aCalcs.advanced_;
    dirty_ = true;
    SetHasSpouse(aCalcs.hasSpouse_);
    Client().Assign(*aCalcs.persons_[0]);
    Spouse().Assign(*aCalcs.persons_[1]);
    actMgr_->Assign(*aCalcs.actMgr_);
    knownIncomeActs_->Assign(*aCalcs.knownIncomeActs_);
    lumpSumActs_->Assign(*aCalcs.lumpSumActs_);
    retireValues_->Assign(*aCalcs.retireValues_);
    savingsActs_->Assign(*aCalcs.savingsActs_);
    actMgr_->Assign(*aCalcs.actMgr_);
}

bool TRetireCalcs::HasPreRetireInflation() const
{
    return retireValues_->IncomeModels().IncomeMethod() == TRetireIncomeTaxNeutralMethod::ritnmDollar;
}

DateTime TRetireCalcs::RetireStartDate()
{
    return hasSpouse_ ? std::min(Client().RetireDate(), Spouse().RetireDate()) : Client().RetireDate();
}

DateTime TRetireCalcs::BothRetiredDate()
{
    return hasSpouse_ ? std::max(Client().RetireDate(), Spouse().RetireDate()) : Client().RetireDate();
}

DateTime TRetireCalcs::RetireEndDate()
{
    return hasSpouse_ ? std::max(Client().RetireLifeExpectDate(), Spouse().RetireLifeExpectDate()) : Client().RetireLifeExpectDate();
}

int TRetireCalcs::RetireMonthCount()
{
    if (!hasSpouse_)
        return Client().MonthsRetired() + 1;
    return core::GetMonthCount(RetireStartDate(), RetireEndDate()) + 1;
}

int TRetireCalcs::FirstRetireYear() { return hasSpouse_ ? std::min(Client().RetireYear(), Spouse().RetireYear()) : Client().RetireYear(); }

double TRetireCalcs::SmallestYearsUntilRetire()
{
    return hasSpouse_ ? std::min(Client().YearsUntilRetire(), Spouse().YearsUntilRetire()) : Client().YearsUntilRetire();
}

Money TRetireCalcs::HouseholdIncomeForYear(int aYear)
{
    Money total;
    if (aYear <= Client().RetireYear())
        total = Cents(total.toExtended() + Client().AnnualIncomeForYear(aYear).toExtended());
    if (hasSpouse_ && aYear <= Spouse().RetireYear())
        total = Cents(total.toExtended() + Spouse().AnnualIncomeForYear(aYear).toExtended());
    if (aYear < FirstRetireYear())
        return total;
    Money other;
    if (actMgr_->Calculating()) {
        TRetireValuesMonthlyMonies& m = retireValues_->MonthlyValues();
        int s = 0, e = -1;
        m.GetIndexesForYear(aYear, s, e);
        for (int i = std::max(s, 0); i <= e && i < m.Count(); ++i)
            other = Cents(other.toExtended() + m[i].GetTotalIncome({}, {}, TRetireIncomeTaxType::rittAfterTax).toExtended());
    } else if (TRetireValuesTimePeriod* p = retireValues_->AnnualValues().ByYear(aYear)) {
        other = p->GetTotalIncome({}, {}, TRetireIncomeTaxType::rittAfterTax);
    }
    return Cents(total.toExtended() + other.toExtended());
}

bool TRetireCalcs::SpouseHasPlan()
{
    if (!hasSpouse_)
        return false;
    TPensionAccount* p = Spouse().Pension();
    const int id = p ? p->PlanID() : -1;
    return p && id != 212;
}

bool TRetireCalcs::OtherAccountNameAcceptable(const QString& aName)
{
    auto same = [&aName](const QString& n) { return n.compare(aName, Qt::CaseInsensitive) == 0; };
    if (same(QStringLiteral("Shortfall")))
        return false;
    for (TSavingsAct* a : *savingsActs_)
        if (same(a->Name()))
            return false;
    for (TKnownIncomeAct* a : *knownIncomeActs_)
        if (same(a->Name()))
            return false;
    for (TLumpSumAct* a : *lumpSumActs_)
        if (same(a->Name()))
            return false;
    for (int c = 0; c < PersonCount(); ++c) {
        TRetirePerson& p = Persons(c);
        if (p.PensionActType() == 0)
            continue;
        if (TPensionAccount* pa = p.Pension(); pa && same(pa->ActName(0)))
            return false;
        for (TRetireAccount* a : p.Accounts())
            if (same(a->Name()))
                return false;
    }
    return true;
}

void TRetireCalcs::GetMessages(TRetireActMsgs& aMsgs)
{
    TRetireAccounts acts;
    retireValues_->GetAccounts(acts, false);
    for (TRetireAccount* a : acts)
        aMsgs.Add(a->Errors());
    aMsgs.Add(retireValues_->CalcMessages());
}

bool TRetireCalcs::IsOtherAct(const TRetireAccount& aAct)
{
    return dynamic_cast<const TSavingsAct*>(&aAct) || dynamic_cast<const TKnownIncomeAct*>(&aAct) ||
           dynamic_cast<const TLumpSumAct*>(&aAct);
}

bool TRetireCalcs::HasPlanType(unsigned char aPensionActType)
{
    for (int c = 0; c < PersonCount(); ++c)
        if (Persons(c).PensionActType() == aPensionActType)
            return true;
    return false;
}

void TRetireCalcs::SetHasSpouse(bool aValue)
{
    if (aValue == hasSpouse_)
        return;
    hasSpouse_ = aValue;
    bindPersons();
    if (!aValue) {
        savingsActs_->MoveSpouseActsToClient();
        knownIncomeActs_->MoveSpouseActsToClient();
    }
    Client().Invalidate();
    Spouse().Invalidate();
    Changed();
    retireValues_->Invalidate();
}

// --- growth caches ---

const TDailyROR& TDailyRORs::Get(int aIndex, double aROR)
{
    for (const auto& d : items_)
        if (d.Index == aIndex && core::FloatsEqual(d.ROR, aROR))
            return d;
    items_.push_back({aROR, 0, 1.0 + core::DeAnnualizeReturn(aROR, 365)});
    items_.push_back({aROR, 1, 1.0 + core::DeAnnualizeReturn(aROR, 366)});
    return items_[items_.size() - 2 + (aIndex ? 1 : 0)];
}

int TPreRetireRORs::IndexOf(int aIndex, int aDays, double aROR) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i].Index == aIndex && items_[i].Days == aDays && core::FloatsEqual(items_[i].ROR, aROR))
            return i;
    return -1;
}

const TPreRetireROR& TPreRetireRORs::Get(int aIndex, int aDays, double aROR)
{
    const int i = IndexOf(aIndex, aDays, aROR);
    if (i >= 0)
        return items_[i];
    const TDailyROR& d = daily_.Get(aIndex, aROR);
    items_.push_back({aDays, std::pow(d.Factor, aDays), aROR, aIndex});
    return items_.back();
}

// --- the projection state ---

TRetireSavingValues::TRetireSavingValues(TRetireCalcs* aRetireCalcs) : owner_(aRetireCalcs)
{
    TRetireActMgr* mgr = &aRetireCalcs->ActMgr();
    needModels_ = std::make_unique<TRetireIncomeModels>(mgr, [this](TRetireIncomeModels&) { Changed(); });
    settings_ = &mgr->Settings();
    sideFund_ = std::make_unique<TRetireSideFundAct>(mgr);
    makeResultLists();
    distMgr_ = std::make_unique<TRetireActDistMgr>();
    distMgr_->OnChanged = [this](TRetireActDistMgr*) { owner_->Invalidate(); };
    buildDailyGrowthTable();
}

TRetireSavingValues::~TRetireSavingValues() = default;

void TRetireSavingValues::buildDailyGrowthTable()
{
    for (int k = 0; k < 2; ++k) {
        const long double f = 1.0L + core::DeAnnualizeReturn(preRetireROR_, k == 0 ? 365 : 366);
        long double g = 1.0L;
        dailyGrowth_[k][0] = 1.0L;
        for (int d = 1; d <= 366; ++d) {
            g *= f;
            dailyGrowth_[k][d] = g;
        }
    }
}

long double TRetireSavingValues::PreRetireGrowth(int aDays, bool aLeap) const
{
    const int k = aLeap ? 1 : 0;
    if (aDays >= 0 && aDays <= 366)
        return dailyGrowth_[k][aDays];
    return std::pow(dailyGrowth_[k][1], static_cast<long double>(aDays));
}

void TRetireSavingValues::Assign(const TRetireSavingValues& aItem)
{
    if (&aItem == this)
        return;
    savingsNeededPreTax_ = aItem.savingsNeededPreTax_;
    savingsNeededAfterTax_ = aItem.savingsNeededAfterTax_;
    retireSavingsNeeded_ = aItem.retireSavingsNeeded_;
    sideFund_->AssignSideFund(aItem.sideFund_.get());
    dirty_ = true;
    initialNeed_ = aItem.initialNeed_;
    preRetireROR_ = aItem.preRetireROR_;
    buildDailyGrowthTable();
    retireROR_ = aItem.retireROR_;
    yearsUntilRetire_ = aItem.yearsUntilRetire_;
    increaseMonthlySavings_ = aItem.increaseMonthlySavings_;
    EvenDistributions = aItem.EvenDistributions;
    needModels_->Assign(*aItem.needModels_);
    distMgr_->Assign(*aItem.distMgr_);
}

void TRetireSavingValues::Invalidate()
{
    dirty_ = true;
    needModels_->Invalidate();
}

void TRetireSavingValues::Changed()
{
    Invalidate();
    if (OnChanged)
        OnChanged(*this);
}

void TRetireSavingValues::SetInitialNeed(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, initialNeed_))
        return;
    initialNeed_ = aValue;
    Changed();
}

void TRetireSavingValues::SetPreRetireROR(double aValue)
{
    if (!core::FloatsDiffer(aValue, preRetireROR_))
        return;
    preRetireROR_ = aValue;
    buildDailyGrowthTable();
    Changed();
}

void TRetireSavingValues::SetRetireROR(double aValue)
{
    if (!core::FloatsDiffer(aValue, retireROR_))
        return;
    retireROR_ = aValue;
    Changed();
}

void TRetireSavingValues::SetIncreaseMonthlySavings(bool aValue)
{
    if (aValue == increaseMonthlySavings_)
        return;
    increaseMonthlySavings_ = aValue;
    Changed();
}

void TRetireSavingValues::GetAccounts(TRetireAccounts& aActs, bool aIncludeInactive, const std::function<bool(TRetireAccount&)>& aCheckAct)
{
    aActs.Clear();
    if (!aCheckAct || aCheckAct(*sideFund_))
        aActs.Add(sideFund_.get());
    auto consider = [&](TRetireAccount* a) {
        if (aActs.Contains(a))
            return;
        if (!aIncludeInactive && !a->Active())
            return;
        if (aCheckAct && !aCheckAct(*a))
            return;
        aActs.Add(a);
    };
    for (int c = 0; c < owner_->PersonCount(); ++c)
        for (TRetireAccount* a : owner_->Persons(c).Accounts())
            consider(a);
    for (TSavingsAct* a : owner_->SavingsActs())
        consider(a);
    for (TKnownIncomeAct* a : owner_->KnownIncomeActs())
        consider(a);
    for (TLumpSumAct* a : owner_->LumpSumActs())
        consider(a);
}

int TRetireSavingValues::RerequestActListCount()
{
    TRetireAccounts acts;
    GetAccounts(acts, false, [](TRetireAccount& a) { return a.AllowReRequest(); });
    return acts.Count();
}

bool TRetireSavingValues::Dirty() const
{
    if (dirty_)
        return true;
    if (monthlyValues_->Count() != owner_->RetireMonthCount())
        return true;
    if (TRetireNeedBase* m = needModels_->ActiveModel(); m && m->Dirty())
        return true;
    return owner_->SavingsActs().MonthsOutOfStep() || owner_->KnownIncomeActs().MonthsOutOfStep() ||
           owner_->LumpSumActs().MonthsOutOfStep();
}

void TRetireSavingValues::ensureCalculated()
{
    if (Dirty())
        Calculate();
}

void TRetireSavingValues::ensureClean()
{
    if (dirty_)
        Calculate();
}

TRetireValuesMonthlyMonies& TRetireSavingValues::MonthlyValues()
{
    if (!owner_->ActMgr().Calculating() && Dirty())
        Calculate();
    return *monthlyValues_;
}

TRetireValuesTimePeriods& TRetireSavingValues::AnnualValues()
{
    ensureClean();
    ensureYearlyValues();
    return *annualValues_;
}

TRetireValuesTimePeriods& TRetireSavingValues::MonthlyAvgs()
{
    ensureClean();
    ensureYearlyValues();
    return *monthlyAvgs_;
}

TRetireAverageValuesTimePeriod& TRetireSavingValues::Averages()
{
    ensureClean();
    ensureYearlyValues();
    return *averages_;
}

TRetireAverageValuesTimePeriod& TRetireSavingValues::Totals()
{
    ensureClean();
    ensureYearlyValues();
    return *totals_;
}

double TRetireSavingValues::YearsUntilRetire()
{
    ensureClean();
    return yearsUntilRetire_;
}

Money TRetireSavingValues::RetireSavingsNeeded()
{
    ensureCalculated();
    return retireSavingsNeeded_;
}

Money TRetireSavingValues::SavingsNeededPreTax()
{
    ensureCalculated();
    return savingsNeededPreTax_;
}

Money TRetireSavingValues::SavingsNeededAfterTax()
{
    ensureCalculated();
    return savingsNeededAfterTax_;
}

Money TRetireSavingValues::FinalBalanceTotal()
{
    ensureCalculated();
    Money s;
    for (TRetireAccount* a : accounts_)
        if (a->Active() && a->MonthlyValues().Count() > 0)
            s += a->MonthlyValues().Last()->Balance();
    return s;
}

namespace {
// The household's savings: plan accounts with their Roth side, savings accounts and the TSP.
bool isSavingsKind(TRetireAccount* a)
{
    return dynamic_cast<TDCAccount*>(a) || dynamic_cast<TDCRothAccount*>(a) || dynamic_cast<TSavingsAct*>(a) ||
           a->ClassName().startsWith(QLatin1String("TTSP"));
}
} // namespace

Money TRetireSavingValues::RetireBalance()
{
    ensureCalculated();
    Money s;
    TRetireAccounts acts;
    GetAccounts(acts, false);
    for (TRetireAccount* a : acts) {
        if (auto* dc = dynamic_cast<TDCAccount*>(a))
            s += dc->RetireActBalance();
        else if (auto* c = dynamic_cast<TCashValueAccount*>(a); c && isSavingsKind(a))
            s += c->RetireBalance();
    }
    return s;
}

Money TRetireSavingValues::CurrBalance()
{
    Money s;
    TRetireAccounts acts;
    GetAccounts(acts, false);
    for (TRetireAccount* a : acts) {
        if (auto* dc = dynamic_cast<TDCAccount*>(a))
            s += dc->ActBalance();
        else if (auto* c = dynamic_cast<TCashValueAccount*>(a); c && isSavingsKind(a))
            s += c->CurrentBalance();
    }
    return s;
}

bool TRetireSavingValues::HasShortfall() { return Averages().Shortfall() > Money(); }

bool TRetireSavingValues::HasExcessIncome()
{
    if (sideFund_->HasDeposits())
        return true;
    ensureYearlyValues();
    return averages_->IgnoredIncome() > Money();
}

} // namespace qarn::engine
