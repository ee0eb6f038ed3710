#include "engine/savings_act_accumulator.h"

#include "core/date_helpers.h"
#include "engine/cash_value_account.h"
#include "engine/person_income_history.h"
#include "engine/required_minimum_distributions.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_calc_settings.h"
#include "engine/retire_person_base.h"
#include "plans/vocabulary/contrib_limits.h"

namespace qarn::engine {

using plans::TDCRetireActTaxType;
using RDM = TRetireActDepMethod;

int PairedDesiredContribSortOrder(TDCRetireActTaxType aTaxType, TRetireActDepMethod aMethod)
{
    const int roth = aTaxType == TDCRetireActTaxType::rattRoth ? 1 : 0;
    switch (aMethod) {
    case RDM::radmPercentOfPay: return roth ? 0 : 2;
    case RDM::radmDollar: return roth ? 1 : 3;
    case RDM::radmMaximum: return roth ? 4 : 5;
    }
    return 0;
}

bool IncomeAllowsCatchUpForYear(TRetirePersonBase* aPerson, int aYear)
{
    if (!aPerson)
        return false;
    // The law looks at the year before's wages; the first year of the history has only its own.
    const auto& annual = aPerson->IncomeHistory().Annual();
    const TPersonAnnualIncome* income = annual.ForYear(aYear);
    if (!income)
        return false;
    const TPersonAnnualIncome* before = annual.ForYear(aYear - 1);
    return plans::TContribLimits::CatchupMayBePreTax(aYear, (before ? before : income)->Income);
}

TSavingsActAccumulator::TSavingsActAccumulator(TCashValueAccount* aParentAct, ISavingsActAccum* aSavings,
                                               plans::TAnnualContribInfo* aContribLimits)
    : TCashValueActAccumulator(aParentAct, aContribLimits), FSavingsAct(aSavings)
{}

void TSavingsActAccumulator::Initialize(DateTime aBalanceDate)
{
    FBalance = FCashValueAct ? FCashValueAct->CurrentBalance() : Money();
    TCashValueActAccumulator::Initialize(aBalanceDate);
    if (!FSavingsAct)
        return;
    FHasInhertiedRMDs = false;
    if (FCashValueAct && FCashValueAct->RMDMethod() == plans::rarmInheritedRMD) {
        const int inherited = FCashValueAct->RMDYearInherited();
        const int retireYear = FPerson ? core::YearOf(FPerson->RetireDate()) : 0;
        // Under the ten-year rule an account inherited after 2019 whose withdrawals wait for the
        // owner's retirement takes nothing before it, unless retirement lies past the deadline
        // year or yearly RMDs are due (the original owner died on or after the required
        // beginning date).
        FHasInhertiedRMDs = !(inherited > 2019 &&
                              FSavingsAct->SecureActDistStartMethod() != plans::TRetireActRMDSecureActDistStartMethod::rsasImmediate &&
                              retireYear < TRMDCalcClass::InheritedTenYearDeadline(inherited)) ||
                            (inherited > 2019 && FSavingsAct->InheritedAnnualRMDs());
    }
    // The owner's own RMDs before retirement: those of an IRA, whose required beginning date does
    // not wait for retirement, and the retirement year's of another plan when it ends with the
    // year (see GetOwnerRMD).
    FHasOwnerRMDs = FCashValueAct && FPerson && FCashValueAct->TakesOwnerRMDs();
    FOnGetInheritedRMD = nullptr;
    if (FHasInhertiedRMDs) {
        ISavingsActAccum* act = FSavingsAct;
        FOnGetInheritedRMD = [act](TSavingsActAccumulator&, Money aEOYBalance, Money aBalance, int aYear) {
            return act->InheritedWithdrawal(aEOYBalance, aBalance, aYear);
        };
    }
    FAnnualFeePercent = 0;
    FAnnualFeeAccumFunc = FSavingsAct->AccumAnnualFeeFunc();
    const TRetireActMgr* mgr = FParentAct ? FParentAct->ActMgr() : nullptr;
    SetROR(mgr && mgr->Settings().UseDefaultAccumROR ? mgr->Settings().DefaultAccumROR : FSavingsAct->AccumPreRetireROR());
    if (FContribLimits && FContribLimits->FundClass() && FContribLimits->FundClass()->HighIncomeLimitsPreTaxContribToBasic())
        FContribConfig.TaxType = FSavingsAct->AccumTaxType();
    FRothAct = FSavingsAct->RothPartnerAct();
    FSortEEDesiredContrib = FRothAct || FSavingsAct->IsRothPartnerOfPreTaxAct();
    // The pre-tax side of a pair sets both shares; its Roth partner, whichever runs first, leaves
    // them be.
    if (!FSavingsAct->IsRothPartnerOfPreTaxAct())
        FSavingsAct->SetMaxContribPercent(100);
    FUpdateMaxContribPercent = false;
    if (!FRothAct)
        return;
    const bool custom = FSavingsAct->DepositIncMethod() == TSavingsActDepIncMethod::sadimCustomize ||
                        FRothAct->DepositIncMethod() == TSavingsActDepIncMethod::sadimCustomize;
    if (!custom && FSavingsAct->DepositMethod() == RDM::radmMaximum && FRothAct->DepositMethod() == RDM::radmMaximum) {
        FSavingsAct->SetMaxContribPercent(50);
        FRothAct->SetMaxContribPercent(50);
    } else {
        FRothAct->SetMaxContribPercent(100);
        FUpdateMaxContribPercent = custom && FSavingsAct->UsesMaxContribMethod() && FRothAct->UsesMaxContribMethod();
    }
}

void TSavingsActAccumulator::AssignTo(TBaseActAccumulator& aDest) const
{
    TCashValueActAccumulator::AssignTo(aDest);
    if (auto* d = dynamic_cast<TSavingsActAccumulator*>(&aDest); d && d != this) {
        d->FOnGetInheritedRMD = FOnGetInheritedRMD;
        d->FAnnualFeeAccumFunc = FAnnualFeeAccumFunc;
    }
}

void TSavingsActAccumulator::InitForYear(int aYear) { FContribConfig.IncomeAllowsCatchUp = IncomeAllowsCatchUpForYear(FPerson, aYear); }

void TSavingsActAccumulator::InitForDate(const TAccumDate& aAccumDate)
{
    TCashValueActAccumulator::InitForDate(aAccumDate);
    if (!FUpdateMaxContribPercent || !FSavingsAct)
        return;
    if (!FRothAct) {
        FSavingsAct->SetMaxContribPercent(100);
        return;
    }
    const bool bothMax = FSavingsAct->DepositMethodForDate(aAccumDate.Date) == RDM::radmMaximum &&
                         FRothAct->DepositMethodForDate(aAccumDate.Date) == RDM::radmMaximum;
    const double split = bothMax ? 50 : 100;
    FSavingsAct->SetMaxContribPercent(split);
    FRothAct->SetMaxContribPercent(split);
}

int TSavingsActAccumulator::GetEEDesiredContribSortOrder(const TAccumDate& aDate) const
{
    if (!FSortEEDesiredContrib || !FSavingsAct)
        return 0;
    return PairedDesiredContribSortOrder(FSavingsAct->AccumTaxType(), FSavingsAct->DepositMethodForDate(aDate.Date));
}

int TSavingsActAccumulator::GetEEContribLimitSortOrder() const
{
    return FSavingsAct && FSavingsAct->AccumTaxType() == TDCRetireActTaxType::rattRoth ? 1 : 0;
}

double TSavingsActAccumulator::GetAnnualFeePercent(const TAccumDate& aDate)
{
    return FAnnualFeeAccumFunc ? FAnnualFeeAccumFunc(aDate.Date) : FAnnualFeePercent;
}

// An IRA (also a SEP or SIMPLE IRA) distributes every year from the one of the RMD start age,
// working or not: the still-working exception of IRC 401(a)(9)(C)(i)(II) is for employer plans
// only (401(a)(9)(C)(ii)(II) with 408(a)(6); Treas. Reg. 1.408-8 A-3). An employer plan's first
// distribution year is the year of retirement, which the accumulation finishes only for a
// December retirement (a retirement earlier in the year takes that year's RMD when it starts).
Money TSavingsActAccumulator::GetOwnerRMD(int aCurrentYear, Money aEOYBalance)
{
    const core::DateTime eoy = core::EncodeDate(aCurrentYear, 12, 31);
    const double age = core::YearsToEndOfYearOf(FPerson->DOB(), eoy);
    if (!RMDRequiredAtAge(FPerson->BirthYear(), age))
        return Money();
    const plans::TBaseRetireFundTypeClass fund = FContribLimits ? FContribLimits->FundClass() : nullptr;
    const plans::TDCFundType type = fund ? fund->FundType() : plans::TDCFundType::dcftNone;
    const bool ira = type == plans::TDCFundType::dcftIRA || type == plans::TDCFundType::dcftSEP_IRA ||
                     type == plans::TDCFundType::dcftSimpleIRA;
    if (!ira && aCurrentYear != core::YearOf(FPerson->RetireDate()))
        return Money();
    return FCashValueAct->RMDCalc().QuickCalcRMD(FPerson->BirthYear(), age, aEOYBalance, SpouseBeneficiaryEOYAge(FPerson, aCurrentYear));
}

Money TSavingsActAccumulator::GetInheritedRMD(int aCurrentYear, Money aEOYBalance, Money aBalance)
{
    if (!FHasInhertiedRMDs || !FOnGetInheritedRMD)
        return Money();
    return FOnGetInheritedRMD(*this, aEOYBalance, aBalance, aCurrentYear);
}

Money TSavingsActAccumulator::GetInheritedRequiredRMD(int aCurrentYear, Money aEOYBalance, Money aBalance)
{
    return FHasInhertiedRMDs && FCashValueAct ? FCashValueAct->InheritedRMDDue(aCurrentYear, aEOYBalance, aBalance) : Money();
}

} // namespace qarn::engine
