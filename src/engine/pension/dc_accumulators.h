// The accumulators of a defined-contribution account: the pre-tax side (participation waiting
// period, employer match and its deposit timing, profit sharing with Social Security
// integration, the year-end match true-up, loans) and the Roth side, whose employer money is
// always deposited on the pre-tax side.
#pragma once

#include "engine/cash_act_interfaces.h"
#include "engine/cash_value_act_accumulator.h"
#include "engine/er_match_true_up_tiers.h"

namespace qarn::engine {

class TDCAccount;
class TDCRothAccount;
class ITxDepostAct;

class TDCRothAccumulator : public TCashValueActAccumulator {
public:
    TDCRothAccumulator(TDCRothAccount* aParentAct, plans::TAnnualContribInfo* aContribLimits);

    void Initialize(DateTime aBalanceDate) override;
    Money GetEEDesiredContrib(const TAccumDate& aDate, Money aActBalance, Money aOtherDeposits) override;
    void AdjustERContrib(bool aIsLastDate, Money& aERContrib, const TAccumDate& aDate, DateTime aNextDate, Money aEEContrib) override;
    DateTime EmploymentDate() const override;
    bool GetRequiresResort() const override;
    int GetEEDesiredContribSortOrder(const TAccumDate& aDate) const override;
    int GetEEContribLimitSortOrder() const override { return 2; }
    int GetERContribSortOrder() const override { return 2; }
    int GetEndDateSortOrder() const override { return 2; }

    void ClearPending();
    bool HasPendingFor(DateTime aDate) const { return FPendingERDepositDate.serial() > 0 && FPendingERDepositDate == aDate; }

    Money FPendingERPreTaxDeposit;
    DateTime FPendingERDepositDate;
    bool FActive = false;
    Money FEERothDep;
    bool FUseEEContribWithPreTax = false;
    DateTime FParticipationStartDate;
    bool FQualifiedForParticipation = true;

private:
    TDCRothAccount* FRothAct;
};

class TDCPreTaxAccumulator : public TBaseActAccumulator {
public:
    TDCPreTaxAccumulator(TDCAccount* aParentAct, TDCRothAccumulator* aRothActMgr, plans::TAnnualContribInfo* aContribLimits);

    void Initialize(DateTime aBalanceDate) override;
    void AssignTo(TBaseActAccumulator& aDest) const override;
    void InitForYear(int aYear) override;
    Money GetEEDesiredContrib(const TAccumDate& aDate, Money aActBalance, Money aOtherDeposits) override;
    Money GetERContrib(const TAccumDate& aDate, Money aEEContribForMatch, Money aERBaseContrib, Money aAnnualSalaryLimit,
                       Money aActBalance) override;
    Money GetEEContribForMatch(const TAccumDate& aDate, Money aEEContrib) override;
    Money GetBaseERContrib(const TAccumDate& aDate) override;
    Money GetProfitSharingContrib(const TAccumDate& aDate, Money aCappedSalary) override;
    void AdjustERContrib(bool aIsLastDate, Money& aERContrib, const TAccumDate& aDate, DateTime aNextDate, Money aEEContrib) override;
    Money GetERTrueUp(int aYear, Money aYTDEETotal, Money aYTDERContrib, Money aYTDSalary) override;
    DateTime EmploymentDate() const override;
    double GetAnnualFeePercent(const TAccumDate& aDate) override;
    bool GetRequiresResort() const override;
    int GetEEDesiredContribSortOrder(const TAccumDate& aDate) const override;
    int GetERContribSortOrder() const override { return 3; }
    int GetEndDateSortOrder() const override { return 3; }

    TDCRothAccumulator* RothActMgr() const { return FRothActMgr; }

    ITxDepostAct* FiTxDepAct = nullptr;
    double FProfitSharingRate = 0;
    Money FProfitSharingMaxDollar;
    bool FProfitSharingUsesSSI = false;
    double FProfitSharingSSIPercent = 0;
    DateTime FParticipationStartDate;
    bool FQualifiedForParticipation = true;
    plans::TDCERDepositTiming FERDepositTiming = plans::TDCERDepositTiming::dedtWithDeposit;
    Money FERDelayedDeposit;
    TRateForAnnualFee FAnnualFeeAccumFunc;
    TERMatchTrueUpTiers FERMatchTrueUpTiers;
    double FERMatchTrueUpMaxPercentOfIncome = 0;
    double FERMatchTrueUpPercentMatch = 0;

private:
    bool qualifies(const TAccumDate& aDate);
    TDCAccount* FDCAct;
    TDCRothAccumulator* FRothActMgr;
};

// The participation start after a waiting period of aYears from the date of employment: none
// without a waiting period, never (31 December 2999) without a date of employment.
DateTime ParticipationStartDate(double aWaitingYears, DateTime aDOE);

} // namespace qarn::engine
