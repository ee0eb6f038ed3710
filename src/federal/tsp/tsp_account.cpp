#include "federal/tsp/tsp_account.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/date_time_list.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_calc_settings.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "engine/savings_act_accumulator.h"
#include "federal/tsp/tsp_life_cycle_accum.h"
#include "federal/tsp/tsp_life_cycle_funds.h"
#include "plans/vocabulary/retire_fund_types.h"

#include <cmath>

namespace qarn::federal {

using core::DateTime;
using core::Money;

namespace {
// The program's name of the TSP (long or short), as the calculation settings give it.
QString tspSettingsName(const engine::TRetireActMgr* aMgr, bool aShort)
{
    if (aMgr)
        return aShort ? aMgr->Settings().TSPActNameShort() : aMgr->Settings().TSPActName();
    const engine::TRetireCalcSettings defaults;
    return aShort ? defaults.TSPActNameShort() : defaults.TSPActName();
}
} // namespace

TTSPBaseAccount::TTSPBaseAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct)
    : TDBBaseCashAccount(aActMgr, aPerson, aDBAct)
{
    // The TSP's elective, catch-up and total limits.
    ContribInfo().SetFundClass(plans::RetireFunds().GetByType(plans::TDCFundType::dcftTSP));
}

void TTSPBaseAccount::Assign(const engine::TRetireAccount& aSource)
{
    TDBBaseCashAccount::Assign(aSource);
    const auto* s = dynamic_cast<const TTSPBaseAccount*>(&aSource);
    if (!s || s == this)
        return;
    Funds.Assign(s->Funds);
    MixedAllocs.Assign(s->MixedAllocs);
    Balance = s->Balance, ContribPercent = s->ContribPercent, ContribDollar = s->ContribDollar;
    PreRetireROR = s->PreRetireROR, PreRetireRORSource = s->PreRetireRORSource;
    DepositInc.Assign(s->DepositInc);
    MaxContribMgr.Assign(s->MaxContribMgr);
    ContribMethod = s->ContribMethod;
}

void TTSPBaseAccount::SetContribMethod(TTSPContribMethod aValue)
{
    if (aValue != ContribMethod) {
        ContribMethod = aValue;
        Changed();
    }
}

void TTSPBaseAccount::SetContribPercent(double aValue)
{
    if (core::FloatsDiffer(aValue, ContribPercent)) {
        ContribPercent = aValue;
        Changed();
    }
}

void TTSPBaseAccount::SetContribDollar(Money aValue)
{
    if (core::CurrencyDiffers(aValue, ContribDollar)) {
        ContribDollar = aValue;
        Changed();
    }
}

void TTSPBaseAccount::SetPreRetireROR(double aValue)
{
    if (core::FloatsDiffer(aValue, PreRetireROR)) {
        PreRetireROR = aValue;
        Changed();
    }
}

engine::TAnnuitySurvivorReduceMethod TTSPBaseAccount::EffectiveAnnuityReduceMethod() const
{
    if (ActMgr() && ActMgr()->Settings().TSPUsesDefaultSettings)
        return TDBBaseCashAccount::AnnuityReduceMethod();
    return StoredAnnuityReduceMethod();
}

double TTSPBaseAccount::EffectiveAnnuityReduceValue() const
{
    if (ActMgr() && ActMgr()->Settings().TSPUsesDefaultSettings)
        return TDBBaseCashAccount::AnnuityReduceValue();
    return StoredAnnuityReduceValue();
}

double TTSPBaseAccount::EffectivePreRetireROR(std::uint8_t aSource) const
{
    if (aSource == 1 && ActMgr() && ActMgr()->Settings().UseDefaultAccumROR)
        return ActMgr()->Settings().DefaultAccumROR;
    return PreRetireROR;
}

Money TTSPBaseAccount::CalcDesiredContrib(Money aPay, DateTime aDate, Money aAnnualLimit, double aPercentOfMax,
                                          const engine::TMaxContribMgr& aMaxContribMgr) const
{
    const engine::TContribTerms terms = engine::ContribTermsForDate(
        aDate, {ContribMethod, ContribPercent, ContribDollar, &DepositInc, DateTime()}, CustomContribChanges().Events());
    const double percentOfMax = terms.Method == TTSPContribMethod::radmMaximum ? aPercentOfMax : 100;
    return engine::TCalcContributionValue::CalcElectiveContribValue(aDate, terms.BaseIncDate, aAnnualLimit, aPay, Money(), terms.Method,
                                                                    terms.Percent, terms.Dollar, terms.IncInfo, percentOfMax,
                                                                    aMaxContribMgr);
}

TTSPContribMethod TTSPBaseAccount::ContribMethodForDate(DateTime aDate) const
{
    if (DepositInc.Method() != engine::TSavingsActDepIncMethod::sadimCustomize)
        return ContribMethod;
    return engine::ContribMethodForDate(aDate, ContribMethod, CustomContribChanges().Events());
}

Money TTSPBaseAccount::AnnualEELimit(bool aIncludeCatchUp, bool aIncludeAge60Increase, double aCOLA)
{
    auto* person = Person();
    if (!person)
        return Money();
    const int year = ActMgr() ? ActMgr()->CurrentYear() : core::YearOf(core::Clock::today());
    ContribInfo().UpdateLimitsForYear(year, person->BirthYear(), false, aIncludeCatchUp, aIncludeAge60Increase, year >= person->RMDYear(),
                                      aCOLA);
    return TSPWholeDollars(ContribInfo().EEAnnualLimit.TotalLimit());
}

QString TTSPBaseAccount::ActName(int aWithOwner) const
{
    const auto* person = Person();
    if (aWithOwner && person)
        return (person->ClientSpouse() == core::TClientSpouse::csSpouse ? QStringLiteral("Spouse ") : QStringLiteral("Client ")) + Name();
    return Name();
}

QString TTSPBaseAccount::UniqueName() const
{
    return ClassName() + QLatin1Char('_') + QString::number(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

void TTSPBaseAccount::PublishPreRetireRows(int aPayPerYear, bool aHasERContrib)
{
    engine::TPreRetireValues& values = PreRetireValues();
    values.Clear();
    engine::TPreRetireBalances& items = values.ItemizedValues();
    items.Reserve(static_cast<int>(FundPreRetireValues.size()));
    for (std::size_t i = 0; i < FundPreRetireValues.size(); ++i) {
        const TTSPAccumRow& r = FundPreRetireValues[i];
        if (i == 0)
            items.Add(r.Date, r.Balance);
        else
            items.Emplace(r.Date, r.Growth, r.EEContrib, r.EEInterest, r.EEBalance, r.ERContrib, r.ERInterest, r.ERBalance, r.LoanPayment,
                          r.Interest, r.Balance, Money(), Money());
    }
    values.SetHasERContrib(aHasERContrib);
    values.UpdateAnnualizedList(aPayPerYear);
}

Money TTSPBaseAccount::ElectiveContrib(Money aPay) const
{
    if (ContribMethod == TTSPContribMethod::radmDollar)
        return ContribDollar;
    return engine::Cents(aPay.toExtended() * ContribPercent / 100);
}

Money TTSPBaseAccount::CurrentBalance()
{
    const bool detail = ActMgr() && ActMgr()->Settings().TSPUseDetailMode;
    if (detail && (UsesMixedAlloc() || UsesCustomAlloc()))
        return MixedAllocs.TotalBalance() + Funds.TotalBalance();
    return Balance;
}

Money TTSPBaseAccount::EEFundContrib(TGFCSIFundType aFund) const
{
    const TGFCSIFund* fund = Funds.ByType(aFund);
    if (!UsesCustomAlloc() || !fund || FundPreRetireValues.size() < 2)
        return Money();
    return engine::Cents(FundPreRetireValues[1].EEContrib.toExtended() * fund->EEFundsWeightedAlloc);
}

Money TTSPBaseAccount::ContribValue() const
{
    return ContribMethod == TTSPContribMethod::radmPercentOfPay ? Money::fromDouble(ContribPercent) : ContribDollar;
}

QString TTSPBaseAccount::ContribText() const
{
    switch (ContribMethod) {
    case TTSPContribMethod::radmPercentOfPay: return core::TrimmedPercent(ContribPercent, 4);
    case TTSPContribMethod::radmDollar: return core::TrimmedDollar(ContribDollar.toDouble());
    case TTSPContribMethod::radmMaximum: return QStringLiteral("Maximum");
    }
    return QStringLiteral("N/A");
}

void TTSPRothAccount::Assign(const engine::TRetireAccount& aSource)
{
    TTSPBaseAccount::Assign(aSource);
    if (const auto* s = dynamic_cast<const TTSPRothAccount*>(&aSource); s && s != this)
        RothEnabled = s->RothEnabled, MixedAlloc = s->MixedAlloc, CustomAlloc = s->CustomAlloc;
}

QString TTSPRothAccount::Name() const { return tspSettingsName(ActMgr(), false) + QStringLiteral(" Roth") + GetOwnerSuffix(); }

QString TTSPRothAccount::ShortName() const { return tspSettingsName(ActMgr(), true) + QStringLiteral(" Roth") + GetOwnerSuffix(); }

int TTSPRothAccount::RMDMethod() const { return ActMgr() && ActMgr()->Settings().RMDsFromTSPRoth() ? plans::rarmRMD : plans::rarmNone; }

engine::TRetireAccount* TTSPRothAccount::ParentAccount() const { return TSPAct; }

double TTSPRothAccount::ContribPreTaxShareOfMax() const { return TSPAct ? TSPAct->PreTaxPercent : 0; }

double TTSPRothAccount::ContribShare() const { return RothEnabled && TSPAct ? 100 - TSPAct->ContribShare() : 0; }

void TTSPRothAccount::Calculate()
{
    if (TSPAct)
        TSPAct->Calculate();
}

TTSPAccount::TTSPAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct,
                         TTSPRothAccount* aRoth)
    : TTSPBaseAccount(aActMgr, aPerson, aDBAct), roth_(aRoth)
{
    if (roth_) {
        roth_->TSPAct = this;
        roth_->ContribMethod = ContribMethod;
    }
    PreTaxContribConfig.TaxType = plans::TDCRetireActTaxType::rattPreTax;
    PreTaxContribConfig.IncomeAllowsCatchUp = true;
    RothContribConfig.TaxType = plans::TDCRetireActTaxType::rattRoth;
    RothContribConfig.IncomeAllowsCatchUp = true;
}

bool TTSPAccount::UsesMixedAlloc() const { return LifeCycleFund && LifeCycleFund->IsMixed(); }

bool TTSPAccount::UsesCustomAlloc() const { return LifeCycleFund && LifeCycleFund->IsCustom(); }

Money TTSPAccount::ERFundContrib(TGFCSIFundType aFund) const
{
    const TGFCSIFund* fund = Funds.ByType(aFund);
    if (!UsesCustomAlloc() || !fund || FundPreRetireValues.size() < 2)
        return Money();
    return engine::Cents(FundPreRetireValues[1].ERContrib.toExtended() * fund->ERFundsWeightedAlloc);
}

Money TTSPAccount::desiredContrib(const TTSPBaseAccount& aSide, Money aPay, DateTime aDate)
{
    const Money limit = ContribInfo().EEAnnualLimit.TotalLimit();
    // A maximum election covers both sides: each takes its share of the year's limit.
    if (&aSide != this && ContribMethodForDate(aDate) == TTSPContribMethod::radmMaximum)
        return CalcDesiredContrib(aPay, aDate, limit, aSide.ContribShare(), MaxContribMgr);
    return aSide.CalcDesiredContrib(aPay, aDate, limit, aSide.ContribShare(), MaxContribMgr);
}

void TTSPAccount::updateLimitsForYear(int aYear)
{
    auto* person = Person();
    const int by = person->BirthYear();
    // One set of limits carries the year-to-date money of both sides.
    ContribInfo().UpdateLimitsForYear(aYear, by, true, aYear >= by + 50, aYear >= by + 60 && aYear <= by + 63, aYear >= person->RMDYear(),
                                      person->PreRetireCOLA());
    PreTaxContribConfig.IncomeAllowsCatchUp = engine::IncomeAllowsCatchUpForYear(person, aYear);
}

void TTSPAccount::Assign(const engine::TRetireAccount& aSource)
{
    TTSPBaseAccount::Assign(aSource);
    const auto* s = dynamic_cast<const TTSPAccount*>(&aSource);
    if (!s || s == this)
        return;
    LifeCycleFund = s->LifeCycleFund;
    HasERContrib = s->HasERContrib;
    if (roth_ && s->roth_)
        roth_->Assign(*s->roth_);
    TSPRates.Assign(s->TSPRates);
    HasLoan = s->HasLoan, LoanRothPercent = s->LoanRothPercent, LoanPaymentsLeft = s->LoanPaymentsLeft;
    LoanPayment = s->LoanPayment, PreTaxPercent = s->PreTaxPercent;
}

QString TTSPAccount::Name() const
{
    return tspSettingsName(ActMgr(), false) + (RothActive() ? QStringLiteral(" Pre-Tax") : QString()) + GetOwnerSuffix();
}

QString TTSPAccount::ShortName() const
{
    return tspSettingsName(ActMgr(), true) + (RothActive() ? QStringLiteral(" Pre-Tax") : QString()) + GetOwnerSuffix();
}

void TTSPAccount::Invalidate()
{
    TTSPBaseAccount::Invalidate();
    if (roth_)
        roth_->Invalidate();
}

double TTSPAccount::AdjustDailyRate(int aLeapYear, double aRate, DateTime aDate)
{
    auto* person = Person();
    const bool leap = aLeapYear != 0 || core::IsLeapYearOf(aDate);
    if (person && aDate >= person->RetireDate())
        return GrowthFactor(1, leap) - 1;
    if (!LifeCycleFund)
        return aRate;
    if (LifeCycleFund->IsCustom())
        return 0;
    if (LifeCycleFund->Allocs().empty() || !TSPRates.AllAssigned())
        return aRate;
    return TSPRates.GetAllocROR(LifeCycleFund->GetTSPValuesForDate(aDate), leap) - 1;
}

double TTSPAccount::periodGrowth(const TFedActAccum& aAccum, bool aLeap, int aDays, DateTime aDate) const
{
    if (LifeCycleFund && !LifeCycleFund->IsCustom() && !LifeCycleFund->Allocs().empty() && TSPRates.AllAssigned())
        return TSPRates.GetLifeCycleROR(*LifeCycleFund, aLeap, aDate, aDays) - 1;
    return aAccum.PeriodGrowth(aLeap, aDays);
}

void TTSPAccount::buildHoldingAccumulators(TBaseTSPAccumulators& aHoldings)
{
    auto addSide = [&](TTSPBaseAccount& aSide, bool aRoth) {
        if (!aSide.UsesMixedAlloc())
            return;
        const Money totalContrib = aSide.MixedAllocs.TotalContrib();
        for (int i = 0; i < aSide.MixedAllocs.Count(); ++i) {
            TTSPMixedAlloc& h = aSide.MixedAllocs.Items(i);
            h.Clear();
            // A holding grows by its fund's quarters, which need all five fund rates.
            if (!h.HasValues() || !h.Fund() || h.Fund()->Allocs().empty() || !TSPRates.AllAssigned())
                continue;
            TBaseTSPLifeCycleAccum* a = nullptr;
            if (aRoth)
                a = &aHoldings.Add(std::make_unique<TTSPLifeCycleRothAccum>(h.Fund(), &TSPRates, &h.PreRetireValues));
            else
                a = &aHoldings.Add(
                    std::make_unique<TTSPLifeCyclePreTaxAccum>(nullptr, h.Fund(), &TSPRates, &h.PreRetireValues, RothActive()));
            a->ContribInfo().SetBalanceByType(2, h.Balance());
            // The holding's share of the side's contribution: as weighted, else by its own amount.
            a->ContribInfo().EEAllocatePercent = h.EEWeightedAlloc > 0 ? h.EEWeightedAlloc
                                                 : totalContrib > Money()
                                                     ? static_cast<double>(h.Contrib().toExtended() / totalContrib.toExtended())
                                                     : 0.0;
        }
    };
    if (RothActive())
        addSide(*roth_, true);
    addSide(*this, false);
    // Agency money earned on a Roth holding goes to the pre-tax holding of the same fund.
    for (int i = 0; i < aHoldings.Count(); ++i)
        if (auto* r = dynamic_cast<TTSPLifeCycleRothAccum*>(&aHoldings.Items(i)))
            if (TTSPLifeCyclePreTaxAccum* p = aHoldings.FindLifeCyclePreTaxByFund(r->Fund()))
                p->RothAccum = r;
}

void TTSPAccount::Calculate()
{
    auto* person = Person();
    if (calculating_ || !person)
        return;
    calculating_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{calculating_};

    // Increases of both sides' contributions fall on the person's raise day.
    engine::SetRaiseDayIncDate(person->RaiseDayOfTheYear(), DepositInc, CustomContribChanges());
    engine::SetRaiseDayIncDate(person->RaiseDayOfTheYear(), roth_->DepositInc, roth_->CustomContribChanges());

    TBaseTSPAccumulators accs;
    TFedActAccum* rothAcc = nullptr;
    if (RothActive())
        rothAcc = &accs.Add(std::make_unique<TFedRothActAccum>(roth_->Name()));
    TFedActAccum& preAcc = accs.Add(std::make_unique<TFedPreTaxActAccum>(Name()));
    preAcc.SetBalance(Balance);
    preAcc.SetPreRetireROR(EffectivePreRetireROR(PreRetireRORSource));
    if (rothAcc) {
        rothAcc->SetBalance(roth_->Balance);
        rothAcc->SetPreRetireROR(roth_->EffectivePreRetireROR(PreRetireRORSource));
    }
    accs.SetHasERContrib(HasERContrib);

    // Life-cycle holdings of the Mixed choice grow beside the account, into their own rows.
    TBaseTSPAccumulators holdings;
    buildHoldingAccumulators(holdings);
    holdings.SetHasERContrib(HasERContrib);

    const DateTime retire = person->RetireDate();
    DateTime date = core::Clock::today() - 1;
    accs.Initialize(date);
    holdings.Initialize(date);
    core::TDateTimeList schedule;
    schedule.CreateGenericYearSchedule(std::max(person->PayPerYear(), 1), false);
    const bool loan = HasLoan && LoanPaymentsLeft > 0 && LoanPayment > Money();
    if (loan)
        accs.InitLoanPayments(LoanPayment, RothActive() ? LoanRothPercent : 0);
    Money pay = person->PayrollIncome();
    int year = core::YearOf(date), processed = 0;
    MaxContribMgr.SetContribPerYear(std::max(person->PayPerYear(), 1));
    PreTaxContribConfig.RolloverCatchupContrib = RothActive();
    PreTaxContribConfig.TargetActUniqueName = UniqueName();
    PreTaxContribConfig.Clear();
    RothContribConfig.Clear();
    updateLimitsForYear(year);
    Money ytdSalary;
    // The number of the pay date within its year; the first date is the person's next paycheck.
    int payNo = 0;
    bool holdingLoanSet = false;
    while (date < retire) {
        DateTime next = schedule.GetNextDate(date).datePart();
        const bool payDate = next <= retire;
        if (!payDate)
            next = retire;
        const int days = static_cast<int>(std::trunc(next - date));
        if (core::YearOf(next) != year) {
            year = core::YearOf(next);
            updateLimitsForYear(year);
            ytdSalary = Money();
            payNo = 0;
        }
        if (payDate)
            ++payNo;
        if (processed == 0)
            payNo = person->NextCheckNo();
        ++processed;
        // A raise takes effect on the person's raise paycheck of a year that has one.
        if (payDate && payNo == person->RaiseCheckNo() && person->AllowRaiseForYear(year))
            pay = engine::Cents(pay.toExtended() * person->RaiseFactor());
        TTSPActContribs desired{}, actual{};
        constexpr int kPre = static_cast<int>(TTSPActTaxType::tspattPreTax), kRoth = static_cast<int>(TTSPActTaxType::tspattRoth);
        if (payDate) {
            ytdSalary += pay;
            desired[kPre] = desiredContrib(*this, pay, next);
            desired[kRoth] = RothActive() ? desiredContrib(*roth_, pay, next) : Money();
            // Both sides share the year's limit; catch-up that may not go pre-tax goes to Roth.
            actual[kPre] = ContribInfo().GetEEActualContrib(PreTaxContribConfig, desired[kPre]);
            if (RothActive())
                actual[kRoth] = ContribInfo().GetEEActualContrib(RothContribConfig, desired[kRoth] + PreTaxContribConfig.ExcessContrib);
            if (PreTaxContribConfig.ExcessContrib > Money())
                PreTaxContribConfig.ExcessContrib = Money();
        }
        accs.InitDesiredContribs(desired);
        accs.InitContribs(actual);
        holdings.InitDesiredContribs(desired);
        holdings.InitContribs(actual);
        // The repayment of a Mixed account goes to its fund holdings by their contributions.
        if (loan && payDate && !holdingLoanSet && holdings.Count() > 0) {
            holdings.InitLoanPayments(LoanPayment, RothActive() ? LoanRothPercent : 0, true);
            holdingLoanSet = true;
        }
        if (accs.HasLoan() && LoanPaymentsLeft < processed)
            accs.ClearLoanPayments();
        if (holdings.HasLoan() && LoanPaymentsLeft < processed)
            holdings.ClearLoanPayments();
        if (HasERContrib && payDate) {
            const Money total = accs.EEContrib();
            const Money allowed = ContribInfo().GetERActualContrib(CalcAgencyContrib(pay, total), ytdSalary,
                                                                   accs.BalanceByTaxType(TTSPActTaxType::tspattPreTax));
            const Money fixed = total == Money() && allowed > Money() && accs.Count() > 0 ? allowed : Money();
            accs.UpdateERContrib(true, total, allowed, fixed);
            holdings.UpdateERContrib(true, total, allowed, fixed);
        } else {
            accs.UpdateERContrib(false, Money(), Money(), Money());
            holdings.UpdateERContrib(false, Money(), Money(), Money());
        }
        const bool leap = core::IsLeapYear(core::YearOf(next));
        for (int i = 0; i < accs.Count(); ++i)
            if (auto* whole = dynamic_cast<TFedActAccum*>(&accs.Items(i)))
                whole->ProcessPeriod(periodGrowth(*whole, leap, days, next), next);
        holdings.ProcessNextDate(leap, days, next);
        date = next;
    }
    preTaxRows_ = preAcc.Rows();
    rothRows_ = rothAcc ? rothAcc->Rows() : std::vector<TTSPAccumRow>{};
    FundPreRetireValues = preTaxRows_;
    roth_->FundPreRetireValues = rothRows_;
    const int payPerYear = std::max(person->PayPerYear(), 1);
    PublishPreRetireRows(payPerYear, HasERContrib);
    roth_->PublishPreRetireRows(payPerYear, false);
    FinishAccumulation(accs.BalanceByTaxType(TTSPActTaxType::tspattPreTax));
    if (rothAcc)
        roth_->FinishAccumulation(accs.BalanceByTaxType(TTSPActTaxType::tspattRoth));
}

} // namespace qarn::federal
