// The balance-bearing account: payout settings, growth table, retirement-year RMD and the month
// operations of the distribution loop.
#include "engine/cash_value_account.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/numbers.h"
#include "engine/required_minimum_distributions.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

namespace {
using RPM = TRetirePayoutMethod;
using RT = TRetireAccountRequestType;

const char* const kPayoutMethodNames[] = {
    "rpmAnnuitize", "rpmInterest",   "rpmAsNeeded",   "rpmAmortizeNoInflation", "rpmAmortizeWithInflation", "rpmPercentOfAct",
    "rpmOnlyRMD",   "rpmTSPAnnuity", "rpmDollarFlat", "rpmDollarCOLA",          "rpmMarketResponsive"};

QString payoutMethodName(RPM m)
{
    const int i = static_cast<int>(m);
    return i >= 0 && i <= 10 ? QString::fromLatin1(kPayoutMethodNames[i]) : QString::number(i);
}

bool isAnnuity(RPM m) { return m == RPM::rpmAnnuitize || m == RPM::rpmTSPAnnuity; }

// Market-responsive payouts are offered only for (time horizon, allocation) pairs marked available;
// the one pair known, (none, none), is not.
bool marketResponsiveAvailable(TRetirePayoutTimeHorizons, TRetirePayoutAssetAlloc) { return false; }
} // namespace

TCashValueAccount::TCashValueAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, double aPayoutROR,
                                     TRetirePayoutMethod aPayoutMethod, TSavingsDistStartMethods aDistStartMethod, double aDistStartValue)
    : TRetireAccount(aActMgr, aPerson), payoutMethod_(aPayoutMethod), payoutROR_(aPayoutROR), distStartMethod_(aDistStartMethod),
      distStartValue_(aDistStartValue), contribChanges_(std::make_unique<TCustomContribConfig>(aPerson, [this] { Changed(); }))
{}

TCashValueAccount::~TCashValueAccount() = default;

void TCashValueAccount::Assign(const TRetireAccount& aSource)
{
    if (&aSource == this)
        return;
    if (auto* s = dynamic_cast<const TCashValueAccount*>(&aSource)) {
        payoutMethod_ = s->payoutMethod_;
        payoutROR_ = s->payoutROR_;
        payoutPercent_ = s->payoutPercent_;
        payoutFraction_ = s->payoutFraction_;
        payoutDollar_ = s->payoutDollar_;
        amortizeEndingBalance_ = s->amortizeEndingBalance_;
        payoutTimeHorz_ = s->payoutTimeHorz_;
        payoutAssetAlloc_ = s->payoutAssetAlloc_;
        distStartMethod_ = s->distStartMethod_;
        distStartValue_ = s->distStartValue_;
        distStartYear_ = s->distStartYear_;
        annuityReduceMethod_ = s->annuityReduceMethod_;
        annuityReduceValue_ = s->annuityReduceValue_;
        survivorFactor_ = s->survivorFactor_;
        contribChanges_->Assign(*s->contribChanges_);
        retireBalance_ = s->retireBalance_;
        rmdDue_ = s->rmdDue_;
        startingBalance_ = s->startingBalance_;
        distStarted_ = s->distStarted_;
        marketResponsivePercent_ = s->marketResponsivePercent_;
        accumFlag_ = s->accumFlag_;
        growth_ = s->growth_;
        growthTableRate_ = s->growthTableRate_;
        growthValid_ = s->growthValid_;
    }
    TRetireAccount::Assign(aSource);
}

void TCashValueAccount::DoMonthsCleared(TActRetireMonths& aMonths)
{
    TRetireAccount::DoMonthsCleared(aMonths);
    distStarted_ = false;
    inheritedMonthlyYear_ = 0;
}

bool TCashValueAccount::HasBalance()
{
    TActRetireMonths& m = MonthlyValues();
    return m.Count() == 0 ? RetireBalance() > Money() : m.Last()->Balance() > Money();
}

bool TCashValueAccount::HasRetireBalance() { return RetireBalance() > Money() || MonthlyValues().HasBalance(); }

bool TCashValueAccount::AllowReRequest() const
{
    const RPM m = PayoutMethod();
    return m != RPM::rpmAnnuitize && m != RPM::rpmTSPAnnuity;
}

void TCashValueAccount::Changed()
{
    TRetireAccount::Changed();
    if (contribChanges_)
        contribChanges_->UpdateValues();
}

void TCashValueAccount::Invalidate()
{
    TRetireAccount::Invalidate();
    retireBalance_ = Money();
    growthValid_ = false;
}

// --- settings ---

TRetirePayoutMethod TCashValueAccount::PayoutMethod() const
{
    if (actMgr_ && actMgr_->Settings().UseDefaultPayoutMethod)
        return actMgr_->Settings().DefaultPayoutMethod;
    return payoutMethod_;
}

double TCashValueAccount::PayoutROR() const
{
    if (actMgr_ && actMgr_->Settings().UseDefaultPayoutROR()) {
        const TRetireCalcSettings& s = actMgr_->Settings();
        return s.DefaultPayoutMethod == RPM::rpmAnnuitize ? s.DefaultAnnuityRate : s.DefaultPayoutROR;
    }
    return payoutROR_;
}

TAnnuitySurvivorReduceMethod TCashValueAccount::AnnuityReduceMethod() const
{
    if (actMgr_ && actMgr_->Settings().UseDefaultPayoutROR())
        return actMgr_->Settings().DefaultAnnuityReduceMethod;
    return annuityReduceMethod_;
}

double TCashValueAccount::AnnuityReduceValue() const
{
    if (actMgr_ && actMgr_->Settings().UseDefaultPayoutROR())
        return actMgr_->Settings().DefaultAnnuityReduceValue;
    return annuityReduceValue_;
}

unsigned char TCashValueAccount::ActOwner() const { return person_ ? static_cast<unsigned char>(person_->ClientSpouse()) : 0; }

#define QARN_CASH_SETTER(Name, Type, field, differs, extra)                                                                                \
    void TCashValueAccount::Name(Type aValue)                                                                                              \
    {                                                                                                                                      \
        if (differs) {                                                                                                                     \
            field = aValue;                                                                                                                \
            extra;                                                                                                                         \
            Changed();                                                                                                                     \
        }                                                                                                                                  \
    }
QARN_CASH_SETTER(SetPayoutMethod, TRetirePayoutMethod, payoutMethod_, aValue != payoutMethod_, )
QARN_CASH_SETTER(SetPayoutROR, double, payoutROR_, core::FloatsDiffer(aValue, payoutROR_), growthValid_ = false)
QARN_CASH_SETTER(SetPayoutPercent, double, payoutPercent_, core::FloatsDiffer(aValue, payoutPercent_), payoutFraction_ = aValue / 1200.0)
QARN_CASH_SETTER(SetPayoutDollar, Money, payoutDollar_, core::CurrencyDiffers(aValue, payoutDollar_), )
QARN_CASH_SETTER(SetAmortizeEndingBalance, Money, amortizeEndingBalance_, core::CurrencyDiffers(aValue, amortizeEndingBalance_), )
QARN_CASH_SETTER(SetPayoutTimeHorz, TRetirePayoutTimeHorizons, payoutTimeHorz_, aValue != payoutTimeHorz_, )
QARN_CASH_SETTER(SetPayoutAssetAlloc, TRetirePayoutAssetAlloc, payoutAssetAlloc_, aValue != payoutAssetAlloc_, )
QARN_CASH_SETTER(SetDistStartMethod, TSavingsDistStartMethods, distStartMethod_, aValue != distStartMethod_, )
QARN_CASH_SETTER(SetDistStartValue, double, distStartValue_,
                 core::CurrencyDiffers(Money::fromDouble(aValue), Money::fromDouble(distStartValue_)), )
QARN_CASH_SETTER(SetAnnuityReduceMethod, TAnnuitySurvivorReduceMethod, annuityReduceMethod_, aValue != annuityReduceMethod_, )
#undef QARN_CASH_SETTER

void TCashValueAccount::SetAnnuityReduceValue(double aValue)
{
    aValue = std::clamp(aValue, 0.0, 100.0);
    if (core::FloatsDiffer(aValue, annuityReduceValue_)) {
        annuityReduceValue_ = aValue;
        Changed();
    }
}

void TCashValueAccount::SetPeriodGrowthSource(TRateForPeriodFunc aSource)
{
    periodGrowth_ = std::move(aSource);
    MonthlyValues().UsesFixedDistROR = !periodGrowth_;
}

// --- growth ---

void TCashValueAccount::CalcGrowthFactors()
{
    const double r = GrowthROR();
    // The table depends on the rate alone; every run recalculates the account, mostly at the
    // rate the table already holds.
    if (growthTableRate_ == r) {
        growthValid_ = true;
        return;
    }
    growthTableRate_ = r;
    for (int k = 0; k < 2; ++k) {
        const double daily = std::pow(1.0 + r / 100.0, k == 0 ? RECIPROCAL_365 : RECIPROCAL_366);
        growth_[0][k] = daily;
        growth_[1][k] = daily;
        for (int d = 2; d <= 366; ++d)
            growth_[d][k] = std::pow(daily, d);
    }
    growthValid_ = true;
}

double TCashValueAccount::GrowthFactor(int aDays, bool aLeapYear)
{
    if (!growthValid_)
        CalcGrowthFactors();
    const int k = aLeapYear ? 1 : 0;
    return aDays >= 2 && aDays <= 366 ? growth_[aDays][k] : std::pow(growth_[0][k], aDays);
}

Money TCashValueAccount::RetireBalance()
{
    if (Dirty() && !Calculating())
        Calculate();
    return retireBalance_;
}

// --- calculation ---

void TCashValueAccount::CalcDistStartDate()
{
    if (payoutMethod_ == RPM::rpmAnnuitize)
        distStartDate_ = person_ ? person_->RetireDate() : DateTime();
    else
        distStartDate_ = DateForDistStartMethod(distStartMethod_, distStartValue_);
    distStartYear_ = core::YearOf(distStartDate_);
}

void TCashValueAccount::Calculate()
{
    const core::CalculationDay day; // its deposit dates each ask for today
    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled())
        log.send(QStringLiteral("%1: %2 [%3]").arg(QStringLiteral("Calculate"), Name(), ClassName()));
    ResetNotations();
    if (!growthValid_)
        CalcGrowthFactors();
    retireDate_ = person_ ? person_->RetireDate() : DateTime();
    TRetireAccount::Calculate();
    distStarted_ = false;
    inheritedMonthly_ = Money();
    inheritedMonthlyYear_ = 0;
    survivorFactor_ = PayoutMethod() == RPM::rpmAnnuitize && AnnuityReduceMethod() != TAnnuitySurvivorReduceMethod::asrmNone
                          ? 1.0 - AnnuityReduceValue() / 100.0
                          : 0.0;
    CalcDistStartDate();
}

void TCashValueAccount::EndCalculate()
{
    CalcDepth depth(endCalcDepth_);
    TRetireAccount::EndCalculate();
    ownerRetireDate_ = person_ ? person_->RetireDate() : DateTime(-1.0);
    accumFlag_ = Active() && PreRetireValues().ItemizedValues().Count() > 0;
    CalcRetireYearRMD(ownerRetireDate_);
}

void TCashValueAccount::CalcRetireYearRMD(DateTime aDate)
{
    rmdDue_ = Money();
    if (isAnnuity(PayoutMethod()) || !person_)
        return;
    if (TakesOwnerRMDs()) {
        // The year's RMD divides the balance at the end of the year before by the factor of the age
        // reached in the year itself, as in every later January.
        const double eoyAge = core::YearsToEndOfYearOf(person_->DOB(), aDate);
        if (RMDRequiredAtAge(person_->BirthYear(), eoyAge) && retireBalance_ > Money() && person_->RetireMonth() != 12) {
            const Money priorEOY = PreRetireValues().ItemizedValues().EOYBalance(person_->RetireYear() - 1);
            rmdDue_ = RMDCalc().QuickCalcRMD(person_->BirthYear(), eoyAge, priorEOY > Money() ? priorEOY : retireBalance_,
                                             SpouseBeneficiaryEOYAge(person_, core::YearOf(aDate)));
        }
    } else if (RMDMethod() == plans::rarmInheritedRMD && person_->RetireMonth() < 12) {
        const Money b = PreRetireValues().ItemizedValues().RMDBaseBalance(person_->RetireYear());
        if (b > Money())
            rmdDue_ = InheritedRMDDue(person_->RetireYear(), b, b);
    }
}

Money TCashValueAccount::InheritedRMDDue(int aYear, Money aEOYBalance, Money) const
{
    return person_ ? TRMDCalcClass::QuickCalcInheritedRMD(person_->BirthYear(), RMDYearInherited(), aYear, aEOYBalance) : Money();
}

Money TCashValueAccount::annuityPayment(Money aBalance) const
{
    const double rate = PayoutROR();
    if (rate > 0.00001)
        return Cents(rate * aBalance.toExtended() / 1000.0L);
    const int months = PayoutMonthCount(distStartDate_);
    return months > 0 ? Cents(aBalance.toExtended() / static_cast<long double>(months)) : aBalance;
}

void TCashValueAccount::CalcPayout(Money aBalance)
{
    CalcDepth depth(calcDepth_);
    monthlyPayout_ = Money();
    const DateTime ownerRetire = person_ ? person_->RetireDate() : DateTime();
    switch (PayoutMethod()) {
    case RPM::rpmAnnuitize: monthlyPayout_ = distStartDate_ <= ownerRetire + 1.0 ? annuityPayment(aBalance) : Money::fromUnits(-1); break;
    case RPM::rpmAmortizeNoInflation:
    case RPM::rpmAmortizeWithInflation: {
        Money b = aBalance;
        if (ownerRetire < distStartDate_) {
            DateTime prev = ownerRetire;
            for (DateTime d = core::NextMonthLastDay(ownerRetire, 1); d <= distStartDate_; d = core::NextMonthLastDay(d, 1)) {
                b = Cents(b.toExtended() * GrowthFactor(d.dayNumber() - prev.dayNumber(), core::IsLeapYearOf(d)));
                prev = d;
            }
        }
        monthlyPayout_ = CalcAmortizedPayment(PayoutMethod() == RPM::rpmAmortizeWithInflation, distStartDate_, 0, amortizeEndingBalance_,
                                              GrowthROR(), b);
        break;
    }
    case RPM::rpmDollarFlat:
    case RPM::rpmDollarCOLA: monthlyPayout_ = payoutDollar_; break;
    case RPM::rpmInterest:
    case RPM::rpmAsNeeded:
    case RPM::rpmPercentOfAct:
    case RPM::rpmOnlyRMD: break;
    case RPM::rpmMarketResponsive:
        if (marketResponsiveAvailable(payoutTimeHorz_, payoutAssetAlloc_)) {
            marketResponsivePercent_ = payoutPercent_;
            monthlyPayout_ = Cents(aBalance.toExtended() * marketResponsivePercent_ / 1200.0L);
        } else {
            marketResponsivePercent_ = 0;
        }
        break;
    default: {
        Money value;
        if (!CalcOtherPayout(false, value))
            throw core::EQARNError(
                QStringLiteral("Undefined retirement payout method in %1: %2").arg(ClassName(), payoutMethodName(PayoutMethod())));
        monthlyPayout_ = value;
        break;
    }
    }
}

// --- distribution months ---

Money TCashValueAccount::EOYBalanceForYear(int aYear)
{
    TActRetireMonths& m = MonthlyValues();
    if (m.Count() > 0 && aYear >= m.Items(0).Year())
        return m.EOYBalance(aYear);
    const TPreRetireBalances& pre = PreRetireValues().ItemizedValues();
    if (pre.Count() > 0 && aYear >= pre.Items(0).Year() && aYear <= pre.Last()->Year())
        return PreRetireValues().AnnualValues().EOYBalance(aYear);
    return Money();
}

void TCashValueAccount::BeginMonth(TRetireMonthContext& aContext)
{
    if (Dirty() && !Calculating())
        Calculate();
    TActRetireMonths& months = MonthlyValues();
    if (months.Count() == 0 && !(person_ && (aContext.RetireStatus & RetireStatusBit(person_->ClientSpouse()))))
        return;
    const bool annuityMonth = aContext.Date > distStartDate_ && isAnnuity(PayoutMethod());
    if (months.Count() == 0) {
        distStarted_ = true;
        Money b = Cents(retireBalance_.toExtended());
        if (ActHasDist())
            CalcPayout(b);
        CalcOtherPayout(true, b);
        months.AddMonth(1.0, 0, b, aContext.Age, aContext.Date);
        startingBalance_ = b;
        return;
    }
    const TActRetireMonth& last = *months.Last();
    if (RMDMethod() != plans::rarmNone && last.Balance() > Money() && !annuityMonth && aContext.Month == 1 && AllowRMDCalc(aContext)) {
        if (TakesOwnerRMDs() && aContext.RMDRequired)
            rmdDue_ = RMDCalc().QuickCalcRMD(aContext.RMDBirthYear, aContext.RMDAge, last.Balance(), aContext.RMDSpouseEOYAge);
        else if (RMDMethod() == plans::rarmInheritedRMD) {
            const Money eoy = EOYBalanceForYear(last.Year());
            rmdDue_ = InheritedRMDDue(last.Year() + 1, eoy, eoy);
        }
    }
    double f = 1.0;
    if (!annuityMonth && MonthGrowth(aContext, f)) {
        if (periodGrowth_)
            f = periodGrowth_(last.Date(), aContext.Date, person_ ? person_->RetireDate() : DateTime());
        else
            f = GrowthFactor(aContext.Days, aContext.LeapYear);
    }
    Money interest, balance;
    if (!annuityMonth) {
        interest = Cents((f - 1.0L) * last.Balance().toExtended());
        balance = last.Balance() + interest;
    }
    months.AddMonth(f, interest.toExtended(), balance, aContext.Age, aContext.Date);
}

void TCashValueAccount::setPayout(Money& aDist, Money aBalance, Money aR, TActRetireMonth& aLast)
{
    aDist = std::max(Money(), std::min(aR, aBalance));
    aLast.SetDistNoBalanceAdj(RT::rartRequired, aDist);
    aLast.SetBalance(aBalance - aDist);
}

Money TCashValueAccount::RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable)
{
    aPercentTaxable = 0;
    TActRetireMonths& months = MonthlyValues();
    const DateTime ownerRetire = person_ ? person_->RetireDate() : DateTime();
    const bool retired = person_ && (aContext.RetireStatus & RetireStatusBit(person_->ClientSpouse()));
    if (distStartDate_ > aContext.Date || !retired || months.Count() == 0 ||
        (ownerRetire == distStartDate_ && distStartDate_ == aContext.Date))
        return Money();
    TActRetireMonth& last = *months.Last();
    const Money b = last.Balance();
    Money r;
    const RPM method = PayoutMethod();
    const bool inherited = !isAnnuity(method) && RMDMethod() == plans::rarmInheritedRMD && RMDYearInherited() >= 2020;
    if (inherited) {
        Money payout;
        if (aContext.Year == TRMDCalcClass::InheritedTenYearDeadline(RMDYearInherited()) && aContext.Month == 12)
            payout = b;
        else if (b > Money() && (aContext.Month == 1 || inheritedMonthlyYear_ != aContext.Year)) {
            payout = inheritedMonthly_ = CalcInheritedDist(aContext.Year, aContext.Month, b, aContext.Date);
            inheritedMonthlyYear_ = aContext.Year;
        } else if (b > Money())
            // The amount set in January (or the first month paid) is paid in each month of the year.
            payout = inheritedMonthly_;
        r = std::min(payout, b);
        last.SetDistNoBalanceAdj(RT::rartRequired, r);
        last.SetBalance(b - r);
    } else {
        switch (method) {
        case RPM::rpmAnnuitize: {
            if (monthlyPayout_ < Money()) {
                const Money base = months.Count() > 0 ? b : retireBalance_;
                monthlyPayout_ = annuityPayment(base);
            }
            r = monthlyPayout_;
            if (actMgr_ && actMgr_->HasSpouse() && survivorFactor_ < 1 && aContext.LivingStatus != 0) {
                const TAnnuitySurvivorReduceMethod rm = AnnuityReduceMethod();
                if (rm == TAnnuitySurvivorReduceMethod::asrmFirstDemise ||
                    (rm == TAnnuitySurvivorReduceMethod::asrmOwnerDemise && aContext.LivingStatus == 2))
                    r = Cents(monthlyPayout_.toExtended() * survivorFactor_);
            }
            if (r > Money()) {
                last.SetDistNoBalanceAdj(RT::rartRequired, r);
                last.SetBalance(Money());
            }
            break;
        }
        case RPM::rpmAmortizeNoInflation:
        case RPM::rpmAmortizeWithInflation:
            if (method == RPM::rpmAmortizeWithInflation && person_ && aContext.Month == person_->RetireRaiseMonth())
                monthlyPayout_ = Cents(monthlyPayout_.toExtended() * (actMgr_ ? actMgr_->Settings().EffectiveRetireCOLA() : 1.0));
            setPayout(r, b, monthlyPayout_, last);
            break;
        case RPM::rpmPercentOfAct: setPayout(r, b, Cents(b.toExtended() * payoutFraction_), last); break;
        case RPM::rpmDollarFlat:
        case RPM::rpmDollarCOLA: {
            Money want = monthlyPayout_;
            if (method == RPM::rpmDollarCOLA) {
                const DateTime first = core::FirstDayOfNextMonth(distStartDate_);
                const int k = core::CountDOYBetween(distStartDate_, aContext.Date, core::MonthOf(first), core::DayOf(first)) - 1;
                if (k > 0)
                    want = Cents(monthlyPayout_.toExtended() *
                                 std::pow(actMgr_ ? actMgr_->Settings().EffectiveRetireCOLA() : 1.0L, static_cast<long double>(k)));
            }
            setPayout(r, b, want, last);
            break;
        }
        case RPM::rpmMarketResponsive: setPayout(r, b, monthlyPayout_, last); break;
        case RPM::rpmInterest:
        case RPM::rpmAsNeeded:
        case RPM::rpmOnlyRMD: break;
        default: {
            Money amount, balance = b;
            if (!RequestOtherFunds(aContext, amount, balance))
                throw core::EQARNError(QStringLiteral("undefined method to handle request funds: %1").arg(static_cast<int>(method)));
            r = amount;
            last.SetDistNoBalanceAdj(RT::rartRequired, r);
            last.SetBalance(balance);
            break;
        }
        }
    }
    if (r > Money() && rmdDue_ > Money())
        rmdDue_ = std::max(Money(), core::MoneyRoundCurrency(rmdDue_ - r));
    if (aContext.Month == 12 && annualFee_)
        last.AssessFee(annualFee_(aContext.Date));
    last.SetPercentTaxable(0);
    return r;
}

Money TCashValueAccount::ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double, Money& aBalance,
                                        TRetireUpdatedBalances* aUpdatedBalances)
{
    aBalance = Money();
    TActRetireMonths& months = MonthlyValues();
    const RPM method = PayoutMethod();
    if (distStartDate_ > aDate || months.Count() <= 1 || isAnnuity(method)) {
        aBalance = months.Count() ? months.Last()->Balance() : Money();
        return Money();
    }
    const int mi = months.IndexOfDate(aDate);
    if (mi < 0)
        return Money();
    TActRetireMonth& m = months.Items(mi);
    Money g;
    if (aDate > ownerRetireDate_) {
        switch (aRequestType) {
        case RT::rartRMDRequirements:
            if (rmdDue_ > Money())
                g = std::min(rmdDue_, aRequested);
            break;
        case RT::rartRestrictedNeed:
            if (method == RPM::rpmInterest)
                g = std::min(aRequested, std::max(Money(), m.Balance() - startingBalance_));
            else if (method == RPM::rpmAsNeeded)
                g = std::min(aRequested, std::max(Money(), m.Balance()));
            break;
        case RT::rartUnrestrictedNeed:
        case RT::rartTransfer: g = std::min(aRequested, m.Balance()); break;
        default: break;
        }
    }
    g = core::MoneyRoundCurrency(g);
    if (g > Money())
        g = std::min(g, months.EstMaxDist(mi, {}));
    if (g > Money()) {
        m.IncDist(aRequestType, g, true, false);
        if (rmdDue_ > Money())
            rmdDue_ = std::max(Money(), core::MoneyRoundCurrency(rmdDue_ - g));
        Money running = m.Balance();
        for (int i = mi + 1; i < months.Count(); ++i) {
            TActRetireMonth& later = months.Items(i);
            later.SetInterest(Cents((later.MonthlyRate() - 1.0L) * running.toExtended()));
            running = later.TotalDeposits() + running + later.Interest() - later.TotalDist();
            later.SetBalance(running);
            if (aUpdatedBalances)
                aUpdatedBalances->Add(later.Date(), running);
        }
    }
    aBalance = m.Balance();
    return std::max(g, Money());
}

Money TCashValueAccount::GetEOYRMDDist(DateTime)
{
    TActRetireMonths& months = MonthlyValues();
    if (rmdDue_ <= Money() || months.Count() <= 1)
        return Money();
    const Money amount = rmdDue_;
    rmdDue_ = Money();
    months.Last()->IncDist(RT::rartEOYRMD, amount, true, isAnnuity(PayoutMethod()));
    return amount;
}

} // namespace qarn::engine
