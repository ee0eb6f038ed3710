// The pension account of a FERS, CSRS or CSRS Offset employee: a defined-benefit account whose
// crediting, eligibility, early reduction, benefit start and cost-of-living adjustments follow the
// federal rules, with sick-leave credit, the FERS supplement, the CSRS offset from 62 and the
// employee's FEGLI projection.
#pragma once

#include "engine/pension/db_account.h"
#include "federal/annuity/fed_annual_leave.h"
#include "federal/annuity/fed_crediting.h"
#include "federal/annuity/fed_csrs_offset.h"
#include "federal/annuity/fed_deposit.h"
#include "federal/annuity/fed_dur_rec.h"
#include "federal/annuity/fed_eligibility.h"
#include "federal/annuity/fed_retire_eligibility_cache.h"
#include "federal/annuity/fed_sick_leave.h"
#include "federal/annuity/fed_types.h"
#include "federal/annuity/fegli.h"
#include "federal/tsp/tsp_account.h"

#include <memory>

namespace qarn::federal {

class TFedSupplemental;

class TFederalAccount : public engine::TDBAccount {
public:
    TFederalAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson);
    ~TFederalAccount() override;
    QString ClassName() const override { return QStringLiteral("TFederalAccount"); }

    // Inputs (the owner sets them; a change needs Changed()).
    TFedEmployeeType EmployeeType = TFedEmployeeType::fetRegular;
    TFedRetireType RetireType = TFedRetireType::frtRegular;
    // When the annuity starts: 0 at the no-penalty age, 1 as early as possible, 2 at a specific
    // age (SpecificStartAge, never before the deferred eligibility age). A changed value changes
    // the account.
    int BenefitStartMethod() const { return benefitStartMethod_; }
    void SetBenefitStartMethod(int aValue);
    double SpecificStartAge() const { return specificStartAge_; }
    void SetSpecificStartAge(double aValue);
    // Sick-leave credit counts toward crediting service (off while an eligibility date is sought).
    bool IncludeSickLeave = true;
    // The yearly growth factor of the CSRS offset from 62.
    double OffsetInflationFactor() const;
    // Military service: counted toward service, years bought back by a deposit and years not.
    bool IncludeMilitarySvc = false;
    double MilitarySvcUnpurchased = 0;
    double MilitarySvcPurchased = 0;
    // A CSRS employee who moved to FERS: the CSRS component runs from the SCD to the transfer.
    TFedFERSTransferMethod FERSTransferMethod = TFedFERSTransferMethod::ftmNone;
    core::DateTime FERSTransferDate;
    // Customs and Border Protection officers.
    bool CBPOOptOut = false;
    bool CBPOHiredPre2008 = false;
    double CBPOYOSBefore2008 = 0;

    int PlanID() const;
    bool IsFERS() const { return PlanID() == FERS_ID; }
    bool IsCSRSOffsetPlan() const { return PlanID() == CSRS_OFFSET_ID; }
    double MRA() const;
    core::DateTime Age62Date() const;
    core::DateTime IncomeStartDate()
    {
        ensure();
        return incomeStart_;
    }
    // The age at which the annuity starts, 4 decimals.
    double IncomeStartAge();
    bool IsCSRSOrOffset() const { return IsCSRSOrOffsetPlan(PlanID()); }
    // Reports show both service figures when they differ.
    bool ShowCreditingAndQualifingYOS() override;

    // Sick-leave hours as years of service (2,087-hour year).
    double CurrYOSAdjust() override;
    double RetireYOSAdjust() override;
    // Decimal crediting service: the person's service, added years and sick-leave credit.
    double FedCreditingYOS() { return CreditingYOS(); }

    // Service in years, months and days: civilian service to the separation (or to aThrough when
    // earlier), the employment-history periods, deposit and redeposit service, and the
    // compositions that the crediting percent and the eligibility read.
    TFedDurRec CivilianService(core::DateTime aThrough);
    TFedDurRec HistoryService(bool aWeighted, core::DateTime aThrough);
    TFedDurRec DepositService();
    TFedDurRec RedepositService();
    TFedDurRec RedepositFullService();
    TFedDurRec CreditingService();
    TFedDurRec CreditingServiceThrough(core::DateTime aDate);
    TFedDurRec QualifyingService();
    TFedDurRec QualifyingServiceThrough(core::DateTime aDate);
    TFedDurRec CivilianServiceWithSickLeave();
    TFedDurRec CBPOService();
    TFedDurRec CurrentSickLeaveTime() const;
    TFedDurRec RetireSickLeaveTime() const;
    double CreditingYOS() override;
    double CreditingYOSThrough(core::DateTime aDate) override;
    double QualifyingYOS() override;
    double QualifyingYOSThrough(core::DateTime aDate) override;
    // An unpaid CSRS deposit for service before October 1982, or an unpaid redeposit for service
    // that ended before March 1991: the service counts and the annuity is reduced.
    bool DepositReducesAnnuity();
    bool RedepositReducesAnnuity();
    double DepositYears() { return DurToYears(DepositService()); }
    double RedepositYears() { return DurToYears(RedepositService()); }

    // Unpurchased military service of a CSRS employee hired before October 1982 counts until 62;
    // from 62 the annuity is recomputed without it (MilitaryFactor).
    bool MilitaryRecomputation() const;
    double MilitaryFactor()
    {
        ensure();
        return militaryFactor_;
    }
    // The two parts of a FERS transferee's crediting percent; -1 when not a transferee.
    double CSRSComponentCrediting()
    {
        ensure();
        return csrsComponent_;
    }
    double FERSComponentCrediting()
    {
        ensure();
        return fersComponent_;
    }

    // Eligibility: the date a service target is reached (sick leave not counted), the option
    // records of the reports and scripts, and the ages and dates read from them.
    core::DateTime DateAtServiceYears(double aYears);
    core::DateTime Age60Date() const;
    void CalcNormalRetireOptions(engine::TDBRetireAgeElgibilityOptions& aOptions) override;
    void CalcEarlyRetireOptions(engine::TDBRetireAgeElgibilityOptions& aOptions) override;
    double NoPenaltyAge();
    core::DateTime NoPenaltyDate();
    double EarlyRetireAge();
    core::DateTime EarlyRetireDate();
    bool EarlyReductionApplies();
    const TFedRetireElgibility& NormalOptionsCache() const { return normalOptionsCache_; }
    const TFedRetireElgibility& EarlyOptionsCache() const { return earlyOptionsCache_; }

    TFedDeposit& Deposit() { return deposit_; }
    TFedRedeposit& Redeposit() { return redeposit_; }
    TFedAnnualLeave& AnnualLeave() { return annualLeave_; }
    TFedATCVision100& ATCVision100() { return atcVision100_; }

    TFedSickLeave& SickLeave() { return sickLeave_; }
    const TFedSickLeave& SickLeave() const { return sickLeave_; }
    TCSRSOffset& CSRSOffset() { return csrsOffset_; }
    const TCSRSOffset& CSRSOffset() const { return csrsOffset_; }
    // CSRS Offset: the monthly offset at 62.
    core::Money OffsetAmount()
    {
        ensure();
        return offsetAmount_;
    }

    TFEGLIClass& FEGLI() { return fegli_; }
    // The Thrift Savings Plan pair; agency money only under FERS.
    TTSPAccount& TSPAccount() { return *tsp_; }
    TTSPRothAccount& TSPRothAccount() { return *tspRoth_; }
    // The supplement as an income account of the projection.
    TFedSupplemental& Supplement() { return *supplement_; }
    // Fills the FEGLI inputs that follow from the person (birth date, pay, retirement) and projects it.
    void CalculateFEGLI();

    void Calculate() override;
    void CalcCrediting(int aMonthsAdj) override;
    std::unique_ptr<engine::TDBEarlyRetire> CreateEarlyRetire() override;
    void GetBenefitStart(core::DateTime& aDate, double& aAge, double& aYOS) override;
    core::Money ApplyCOLA(int aYear, int aMonth, core::DateTime aDate, double aPercentOfCOLA, double aAge, core::Money aCurrValue,
                          core::Money aBaseValue) override;
    QString RetireCOLADescrip() const override;
    bool AllowDeferredRetire() const override { return false; }
    core::Money RequestFunds(engine::TRetireMonthContext& aContext, double& aPercentTaxable) override;
    void Changed() override;
    void ApplyBenefitAdjustments() override;
    // Agency TSP money only under FERS; the plan's cash account carries the TSP's name.
    void SetPlan(std::unique_ptr<plans::TPensionPlan> aPlan) override;
    // Every input and derived figure, the owned parts and the TSP pair (not the option caches).
    void AssignTo(engine::TRetireAccount& aDest) const override;

    // The age at which the person has aYOS years of service (99 when never).
    double AgeAtServiceYears(double aYOS);
    void SetIncomeStart(core::DateTime aDate) { incomeStart_ = aDate; }

private:
    // Books an age-62 adjusted amount on the month the base account recorded for aDate.
    void storeAdjustedMonth(core::DateTime aDate, core::Money aPaid, core::Money aAdjusted);
    // Report notations: no survivor benefit (1001), a later start of the income (1007), the
    // mandatory retirement age (1008).
    void updateWarnings();
    // Subtracts unpurchased military service unless the annuity is recomputed at 62.
    void militaryAdjust(TFedDurRec& d) const;
    bool creditingByDates() const;
    // The crediting service of the FERS rules: by dates the years and months of D, else t.
    double fersRegularServiceTest(bool aByDates);
    core::DateTime scdForService() const;
    double serviceThrough(core::DateTime aDate);
    // FERS special categories, VERA and post-2008 CBPO officers: the 20- and 25-year options.
    bool specialOptionRules() const;
    void optionDates(core::DateTime aDate, double aYOS, double aAge, core::DateTime& aLeave, core::DateTime& aBenefit);
    TFedRetireElgibilitySet eligibilityKey();
    TFedRetireElgibility normalOptionsCache_, earlyOptionsCache_;
    double militaryFactor_ = 1, csrsComponent_ = -1, fersComponent_ = -1;
    TFedDeposit deposit_{this};
    TFedRedeposit redeposit_{this};
    TFedAnnualLeave annualLeave_;
    TFedATCVision100 atcVision100_;
    core::DateTime incomeStart_{-1.0};
    core::Money offsetAmount_;
    int benefitStartMethod_ = 0;
    double specificStartAge_ = 0;
    TFedSickLeave sickLeave_;
    TCSRSOffset csrsOffset_{this};
    TFEGLIClass fegli_;
    std::unique_ptr<TTSPRothAccount> tspRoth_;
    std::unique_ptr<TTSPAccount> tsp_;
    std::unique_ptr<TFedSupplemental> supplement_;
};

class TFedEarlyRetire : public engine::TDBEarlyRetire {
public:
    explicit TFedEarlyRetire(TFederalAccount* aAct) : TDBEarlyRetire(aAct), fedAct_(aAct) {}
    QString Descrip() const override { return descrip_; }
    void Calculate(core::DateTime aRetireDate, core::DateTime aBenefitStart) override;
    void Assign(const engine::TDBEarlyRetire& aSource) override;

private:
    TFederalAccount* fedAct_;
    QString descrip_;
};

} // namespace qarn::federal
