#include "engine/pension/dc_accumulators.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/ss_yearly_constants.h"
#include "engine/pension/dc_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "engine/savings_act_accumulator.h"

#include <algorithm>

namespace qarn::engine {

using namespace plans;

DateTime ParticipationStartDate(double aWaitingYears, DateTime aDOE)
{
    if (aWaitingYears <= 0)
        return DateTime();
    if (aDOE.serial() <= 0)
        return core::EncodeDate(2999, 12, 31);
    return core::CalculateDate(aDOE, aWaitingYears);
}

static bool qualifiedToday(DateTime aStart) { return aStart.serial() <= 0 || core::Clock::today() >= aStart; }

static int quarterOf(DateTime aDate) { return (core::MonthOf(aDate) - 1) / 3 + 1; }

// --- Roth side ---

TDCRothAccumulator::TDCRothAccumulator(TDCRothAccount* aParentAct, TAnnualContribInfo* aContribLimits)
    : TCashValueActAccumulator(aParentAct, aContribLimits), FRothAct(aParentAct)
{
    ClearPending();
    FContribConfig.IncomeAllowsCatchUp = true;
    FContribConfig.TaxType = TDCRetireActTaxType::rattRoth;
}

void TDCRothAccumulator::ClearPending()
{
    FEERothDep = FPendingERPreTaxDeposit = Money();
    FPendingERDepositDate = DateTime();
}

void TDCRothAccumulator::Initialize(DateTime aBalanceDate)
{
    FBalance = FRothAct ? FRothAct->ActBalance() : Money();
    const TDCPlan* plan = FRothAct && FRothAct->DCAct() ? FRothAct->DCAct()->DCPlan() : nullptr;
    FParticipationStartDate = plan ? ParticipationStartDate(plan->QualifyingYears, FPerson ? FPerson->DOE() : DateTime()) : DateTime();
    FQualifiedForParticipation = qualifiedToday(FParticipationStartDate);
    TCashValueActAccumulator::Initialize(aBalanceDate);
    // The plan's loan is taken from the pre-tax money; the Roth side has no loan of its own.
    FHasLoan = false;
    FActualLoanPayment = Money();
    FMaxYOSRequired = 0;
    FRequiresAge = false;
    FActive = FRothAct && FRothAct->Active();
    FUseEEContribWithPreTax = plan && plan->ERRothContrib().ERMatchesWithPreTaxContrib;
    ClearPending();
    if (FRothAct)
        SetROR(FRothAct->AccumROR());
}

Money TDCRothAccumulator::GetEEDesiredContrib(const TAccumDate& aDate, Money aActBalance, Money aOtherDeposits)
{
    if (!FQualifiedForParticipation && aDate.Date >= FParticipationStartDate)
        FQualifiedForParticipation = true;
    return FQualifiedForParticipation ? TCashValueActAccumulator::GetEEDesiredContrib(aDate, aActBalance, aOtherDeposits) : Money();
}

void TDCRothAccumulator::AdjustERContrib(bool, Money& aERContrib, const TAccumDate& aDate, DateTime, Money aEEContrib)
{
    if (FUseEEContribWithPreTax) {
        if (aEEContrib > Money()) {
            FPendingERDepositDate = aDate.Date;
            FEERothDep = aEEContrib;
            FPendingERPreTaxDeposit = Money();
        }
    } else if (aERContrib > Money()) {
        // Employer money always goes to the pre-tax side.
        FPendingERDepositDate = aDate.Date;
        FPendingERPreTaxDeposit = aERContrib;
        aERContrib = Money();
    }
}

DateTime TDCRothAccumulator::EmploymentDate() const { return FPerson ? FPerson->DOE() : DateTime(); }

bool TDCRothAccumulator::GetRequiresResort() const
{
    const TDCAccount* dc = FRothAct ? FRothAct->DCAct() : nullptr;
    return dc && FRothAct->ContribMethod() == TRetireActDepMethod::radmMaximum && dc->DCPlan() && dc->DCPlan()->HasRothAct() &&
           dc->CustomContribChanges().Events().Count() > 0;
}

int TDCRothAccumulator::GetEEDesiredContribSortOrder(const TAccumDate& aDate) const
{
    return FRothAct ? PairedDesiredContribSortOrder(TDCRetireActTaxType::rattRoth, FRothAct->ContribMethodForDate(aDate.Date)) : 0;
}

// --- pre-tax side ---

TDCPreTaxAccumulator::TDCPreTaxAccumulator(TDCAccount* aParentAct, TDCRothAccumulator* aRothActMgr, TAnnualContribInfo* aContribLimits)
    : TBaseActAccumulator(aParentAct, aContribLimits), FiTxDepAct(aParentAct), FDCAct(aParentAct), FRothActMgr(aRothActMgr)
{
    FContribConfig.TaxType = TDCRetireActTaxType::rattPreTax;
}

void TDCPreTaxAccumulator::AssignTo(TBaseActAccumulator& aDest) const
{
    TBaseActAccumulator::AssignTo(aDest);
    if (auto* d = dynamic_cast<TDCPreTaxAccumulator*>(&aDest); d && d != this) {
        d->FProfitSharingRate = FProfitSharingRate;
        d->FProfitSharingMaxDollar = FProfitSharingMaxDollar;
        d->FQualifiedForParticipation = FQualifiedForParticipation;
        d->FAnnualFeeAccumFunc = FAnnualFeeAccumFunc;
    }
}

void TDCPreTaxAccumulator::Initialize(DateTime aBalanceDate)
{
    FBalance = FDCAct ? FDCAct->ActBalance() : Money();
    TBaseActAccumulator::Initialize(aBalanceDate);
    const TDCPlan* plan = FDCAct ? FDCAct->DCPlan() : nullptr;
    if (!plan)
        return;
    const TDCERContrib& er = plan->ERContrib();
    const bool allowER = FContribLimits && FContribLimits->AllowERContrib();
    FERDepositTiming = er.DepositTiming;
    SetROR(FDCAct->AccumROR());
    FHasBaseERActContrib = allowER && FRothActMgr && FDCAct->RothAct().Active();
    FProfitSharingRate = FProfitSharingSSIPercent = 0;
    FProfitSharingUsesSSI = false;
    if (allowER && er.ProfitSharing.HasContrib()) {
        const TDCProfitSharing& ps = er.ProfitSharing;
        if (ps.Method == TEmployerProfitSharingMethod::epsmFlatRate)
            FProfitSharingRate = ps.FlatPercent * 0.01;
        else if (ps.Method == TEmployerProfitSharingMethod::epsmEmployeeClass)
            FProfitSharingRate = ps.EmployeeClasses.RateByClass(FDCAct->ProfitSharingClass()) * 0.01;
        if (ps.SSIMethod != TDCERProfitSharingSSIMethod::depsssimNone) {
            FProfitSharingUsesSSI = true;
            const double integration = ps.SSIMethod == TDCERProfitSharingSSIMethod::depsssimDouble ? 0.057 : ps.SSICustomPercent * 0.01;
            FProfitSharingSSIPercent = std::min(integration, FProfitSharingRate);
        }
    }
    FParticipationStartDate = ParticipationStartDate(plan->QualifyingYears, FPerson ? FPerson->DOE() : DateTime());
    FQualifiedForParticipation = qualifiedToday(FParticipationStartDate);
    FProfitSharingMaxDollar = Money::fromDouble(er.ProfitSharing.MaxDollar);
    FHasProfitSharing = FProfitSharingRate > 0;
    FAnnualFeePercent = 0;
    FHasLoan = FDCAct->HasLoan() && FDCAct->LoanNumPayments() > 0 && FDCAct->LoanPayment() > Money();
    FNumLoanPayments = FDCAct->LoanNumPayments();
    FOngoingLoanPayment = FDCAct->LoanPayment();
    FActualLoanPayment = Money();
    const double yos = plan->MaxYOSRequired();
    FMaxYOSRequired = yos > 0 ? yos + 0.01 : 0;
    FRequiresAge = er.RequiresAge() || plan->ScriptedAgeRequired;
    FERDelayedDeposit = Money();
}

void TDCPreTaxAccumulator::InitForYear(int aYear) { FContribConfig.IncomeAllowsCatchUp = IncomeAllowsCatchUpForYear(FPerson, aYear); }

bool TDCPreTaxAccumulator::qualifies(const TAccumDate& aDate)
{
    if (!FQualifiedForParticipation && aDate.Date >= FParticipationStartDate)
        FQualifiedForParticipation = true;
    return FQualifiedForParticipation;
}

Money TDCPreTaxAccumulator::GetEEDesiredContrib(const TAccumDate& aDate, Money aActBalance, Money aOtherDeposits)
{
    return qualifies(aDate) ? TBaseActAccumulator::GetEEDesiredContrib(aDate, aActBalance, aOtherDeposits) : Money();
}

Money TDCPreTaxAccumulator::GetERContrib(const TAccumDate& aDate, Money aEEContribForMatch, Money aERBaseContrib, Money aAnnualSalaryLimit,
                                         Money aActBalance)
{
    return qualifies(aDate) ? TBaseActAccumulator::GetERContrib(aDate, aEEContribForMatch, aERBaseContrib, aAnnualSalaryLimit, aActBalance)
                            : Money();
}

Money TDCPreTaxAccumulator::GetEEContribForMatch(const TAccumDate& aDate, Money aEEContrib)
{
    if (FRothActMgr && FRothActMgr->FUseEEContribWithPreTax && FRothActMgr->HasPendingFor(aDate.Date)) {
        aEEContrib += FRothActMgr->FEERothDep;
        FRothActMgr->ClearPending();
    }
    return aEEContrib;
}

Money TDCPreTaxAccumulator::GetBaseERContrib(const TAccumDate& aDate)
{
    if (!FRothActMgr || FRothActMgr->FUseEEContribWithPreTax || !FRothActMgr->HasPendingFor(aDate.Date))
        return Money();
    const Money pending = FRothActMgr->FPendingERPreTaxDeposit;
    FRothActMgr->ClearPending();
    return pending;
}

Money TDCPreTaxAccumulator::GetProfitSharingContrib(const TAccumDate& aDate, Money aCappedSalary)
{
    if (!FQualifiedForParticipation)
        return Money();
    Money amount = Cents(FProfitSharingRate * aCappedSalary.toExtended());
    if (FProfitSharingUsesSSI) {
        const Money wageBase = core::GetSSILForYear(aDate.Year);
        if (aCappedSalary > wageBase)
            amount += Cents(FProfitSharingSSIPercent * (aCappedSalary - wageBase).toExtended());
    }
    if (!(amount > Money()))
        return Money();
    if (FProfitSharingMaxDollar > Money())
        amount = std::min(amount, FProfitSharingMaxDollar);
    return FContribLimits ? FContribLimits->GetERActualContrib(amount, aCappedSalary, Money()) : amount;
}

void TDCPreTaxAccumulator::AdjustERContrib(bool aIsLastDate, Money& aERContrib, const TAccumDate& aDate, DateTime aNextDate, Money)
{
    const bool holds = !aIsLastDate && ((FERDepositTiming == TDCERDepositTiming::dedtLastContribOfQuarter &&
                                         quarterOf(aNextDate) == quarterOf(aDate.Date)) ||
                                        (FERDepositTiming == TDCERDepositTiming::dedtLastContribOfYear &&
                                         core::YearOf(aNextDate) == core::YearOf(aDate.Date)));
    if (holds) {
        FERDelayedDeposit += aERContrib;
        aERContrib = Money();
    } else {
        aERContrib += FERDelayedDeposit;
        FERDelayedDeposit = Money();
    }
}

Money TDCPreTaxAccumulator::GetERTrueUp(int, Money aYTDEETotal, Money aYTDERContrib, Money aYTDSalary)
{
    if (!(aYTDSalary > Money()) || !(aYTDEETotal > Money()))
        return Money();
    const Money tiered = FERMatchTrueUpTiers.Count() > 0 ? FERMatchTrueUpTiers.ERTrueUpMatch(aYTDEETotal, aYTDSalary) : Money();
    Money single;
    if (FERMatchTrueUpMaxPercentOfIncome > 0 && FERMatchTrueUpPercentMatch > 0) {
        const long double pay = aYTDSalary.toExtended();
        const long double deferred = std::min<long double>(FERMatchTrueUpMaxPercentOfIncome, aYTDEETotal.toExtended() / pay);
        single = Cents(deferred * FERMatchTrueUpPercentMatch * pay);
    }
    const Money owed = std::max(tiered, single) - aYTDERContrib;
    return owed >= Money::fromUnits(1) ? owed : Money();
}

DateTime TDCPreTaxAccumulator::EmploymentDate() const { return FPerson ? FPerson->DOE() : DateTime(); }

double TDCPreTaxAccumulator::GetAnnualFeePercent(const TAccumDate& aDate)
{
    return FAnnualFeeAccumFunc ? FAnnualFeeAccumFunc(aDate.Date) : FAnnualFeePercent;
}

bool TDCPreTaxAccumulator::GetRequiresResort() const
{
    if (!FDCAct || !FDCAct->DCPlan())
        return false;
    return FDCAct->ContribMethod() == TRetireActDepMethod::radmMaximum && FDCAct->DCPlan()->HasRothAct() &&
           FDCAct->RothAct().CustomContribChanges().Events().Count() > 0;
}

int TDCPreTaxAccumulator::GetEEDesiredContribSortOrder(const TAccumDate& aDate) const
{
    return FDCAct ? PairedDesiredContribSortOrder(TDCRetireActTaxType::rattPreTax, FDCAct->ContribMethodForDate(aDate.Date)) : 0;
}

} // namespace qarn::engine
