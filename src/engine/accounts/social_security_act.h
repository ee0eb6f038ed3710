// A projection person's Social Security income: month records from retirement to the person's
// life expectancy with the benefit as required income, either from the person's own estimate or
// month by month from a claiming scenario chosen on the client. A survivor may receive the larger
// of its own benefit and one derived from the deceased spouse's last benefit.
#pragma once

#include "engine/retire_account.h"
#include "socialsecurity/ss_data.h"
#include "socialsecurity/ss_estimator.h"
#include "socialsecurity/ss_scenario.h"

#include <memory>
#include <vector>

namespace qarn::engine {

using socialsecurity::TSocialSecurityStartMethod;
using socialsecurity::TSocialSecurityValueMethod;

class TSocialSecurityAct;

// The explanation texts and values of the estimate that the reports print.
class TSSCalcDetails {
public:
    explicit TSSCalcDetails(TSocialSecurityAct* aSSAct) : act_(aSSAct) {}
    void Update();
    QString CurrentBenefitNote, BenefitAtAgesNote, PIANote, AIMENote, FRAShortDescrip;
    double COLA = 0;
    Money PIAValue, AIMEValue, Age62Value, FRAValue, Age70Value;
    QString Age62ValueFormatted, FRAValueFormatted, Age70ValueFormatted;

private:
    TSocialSecurityAct* act_;
};

class TSocialSecurityAct : public TRetireAccount {
public:
    TSocialSecurityAct(TRetireActMgr* aMgr, TRetirePersonBase* aPerson);
    ~TSocialSecurityAct() override;
    QString ClassName() const override { return QStringLiteral("TSocialSecurityAct"); }
    void Assign(const TRetireAccount& aSource) override;

    bool Active() const override;
    bool ActHasAccumu() const override { return false; }
    bool ActHasDist() const override { return Active(); }
    bool Dirty() const override;
    QString ActName(int aWithPerson) const override;
    bool HasBalance() override { return false; }
    bool HasRetireBalance() override { return false; }
    QString Name() const override;
    DateTime DistRequestEndDate() const override { return distRequestEndDate_; }
    QString UniqueName() const override;
    int ActID() const override;
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSS; }
    void Calculate() override;
    Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) override;
    Money ReRequestFunds(TRetireAccountRequestType, DateTime, Money, double, Money& aBalance, TRetireUpdatedBalances*) override
    {
        aBalance = Money();
        return Money();
    }
    bool AllowReRequest() const override { return false; }

    // Early-claiming reduction of a survivor benefit at an age, by the person's year of birth.
    static double SurvivorBenefitFactor(int aBirthYear, double aAge);
    // What a survivor receives on this person's record after the last payment, reduced by
    // aAgeFactor and held to the widow(er)'s limit when this person claimed early; for a person
    // who had not claimed by the death, on the PIA with the credits earned until then.
    Money SurvivorBenefit(double aAgeFactor);
    double FRA() const;
    // What the estimate leaves out, for the windows that show its figures: a benefit started before
    // full retirement age while the person still works goes through the earnings test, which only
    // the claiming models apply. Empty when nothing is left out.
    QString EstimateLeavesOut();
    // What the windows say beside the estimate's figures: how a start age already passed is read,
    // EstimateLeavesOut, and for a widow(er) that the survivor benefit is the claiming models'.
    // Empty when there is nothing to say.
    QString EstimateNotes();
    Money SSIncomeAtAge(double aAge);
    Money Age62Value() { return SSIncomeAtAge(62); }
    QString StartAgeDescrip();
    bool ScenarioMode() const;

    // --- inputs ---
    TSocialSecurityStartMethod StartMethod() const { return startMethod_; }
    void SetStartMethod(TSocialSecurityStartMethod aValue);
    TSocialSecurityValueMethod ValueMethod() const { return valueMethod_; }
    void SetValueMethod(TSocialSecurityValueMethod aValue);
    Money ManualValue() const { return manualValue_; }
    void SetManualValue(Money aValue);
    double ManualStartAge() const { return manualStartAge_; }
    void SetManualStartAge(double aValue);
    int NumIncomeYears() const { return numIncomeYears_; }
    void SetNumIncomeYears(int aValue);
    double PreRetirePercentCOLA() const { return preRetirePercentCOLA_; }
    void SetPreRetirePercentCOLA(double aValue);
    bool HasMaxRetireCOLA() const { return hasMaxRetireCOLA_; }
    void SetHasMaxRetireCOLA(bool aValue);
    double MaxRetireCOLA() const { return maxRetireCOLA_; }
    void SetMaxRetireCOLA(double aValue);
    double PercentOfCalcValue() const { return percentOfCalcValue_; }
    void SetPercentOfCalcValue(double aValue);
    double PercentTaxable() const { return percentTaxable_; }
    void SetPercentTaxable(double aValue);
    bool UseMinimumRaise() const { return useMinimumRaise_; }
    void SetUseMinimumRaise(bool aValue);
    double MinimumAnnualRaise() const { return minimumAnnualRaise_; }
    void SetMinimumAnnualRaise(double aValue);
    bool IncludeSurvivorBene() const { return includeSurvivorBene_; }
    void SetIncludeSurvivorBene(bool aValue);

    // --- results ---
    double SSStartAge();
    DateTime StartDate();
    double PenaltyPercent();
    Money PenaltyDollar();
    Money InitialValue();
    double COLAFactor() const { return colaFactor_; }
    DateTime LastMonthDate() const { return lastMonthDate_; }
    TSocialSecurityAct* SurvivorSource() const { return survivorSource_; }
    bool SurvivorApplies() const { return survivorApplies_; }
    DateTime SurvivorStartDate() const { return survivorStartDate_; }
    double SurvivorFactor() const { return survivorFactor_; }

    socialsecurity::TSSEstimator& Estimator() { return *estimator_; }
    TSSCalcDetails& CalcDetails() { return *calcDetails_; }
    // The client's account: the stored inputs of the client's claiming scenarios and the scenario
    // chosen on them (the spouse's account reads the client's).
    socialsecurity::TSocialSecurityData* ScenarioData() const { return data_.get(); }
    socialsecurity::TSSScenario* Scenario() const { return scenario_.get(); }
    // Takes a copy of the stored inputs and the chosen scenario; none clears the choice (the
    // inputs, given without a scenario, still tell the notes of the estimate).
    void SetScenario(const socialsecurity::TSocialSecurityData* aData, const socialsecurity::TSSScenario* aScenario);

private:
    TSocialSecurityAct* otherAct() const;
    TSocialSecurityAct* clientAct() const;
    bool analysisHasSpouse() const;
    void checkScenario();
    void giveEstimatorInputs();
    // The benefit claimed before a death that came before the retirement, at the death.
    Money claimedBenefitAtDeath() const;
    void addEstimatedMonths(double aStartAge);
    // The month ends from retirement to the life expectancy with the owner's age at each; they
    // follow the owner's dates alone, so a rerun reuses them.
    struct EstimatedMonthDates {
        DateTime DOB, RetireDate, LifeExpect;
        double RetireAge = -1;
        std::vector<DateTime> Dates;
        std::vector<double> Ages;
        std::vector<int> Months;
    };
    const EstimatedMonthDates& estimatedMonthDates();
    void addScenarioMonths(const socialsecurity::TSSMonthlyIncomes& aIncomes);
    void ensureCalculated();

    TSocialSecurityStartMethod startMethod_ = TSocialSecurityStartMethod::sssmNone;
    TSocialSecurityValueMethod valueMethod_ = TSocialSecurityValueMethod::ssvmCalculate;
    Money manualValue_;
    double manualStartAge_ = 0;
    int numIncomeYears_ = 35;
    double preRetirePercentCOLA_ = 100;
    bool hasMaxRetireCOLA_ = false;
    double maxRetireCOLA_ = 0;
    double percentOfCalcValue_ = 100;
    double percentTaxable_ = 100, taxableFraction_ = 1.0;
    bool useMinimumRaise_ = false;
    double minimumAnnualRaise_ = 0;
    bool includeSurvivorBene_ = false;

    double ssStartAge_ = 0;
    DateTime startDate_;
    double penaltyPercent_ = 0;
    Money penaltyDollar_, initialValue_;
    // The PIA initialValue_ was claimed on, at the same level (a survivor's benefit is measured by it).
    Money claimedPIA_;
    // With the start after the death: the benefit a survivor's is measured by (else 0).
    Money unclaimedAtDeath_;
    double colaFactor_ = 1.0;
    DateTime lastMonthDate_{-1.0};
    TSocialSecurityAct* survivorSource_ = nullptr;
    bool survivorApplies_ = false;
    DateTime survivorStartDate_;
    // The first month the survivor benefit is paid for (the first of that month).
    DateTime survivorFirstMonth_;
    double survivorFactor_ = 1.0;
    DateTime distRequestEndDate_;
    int ssCalcDepth_ = 0;
    EstimatedMonthDates monthDates_;

    std::unique_ptr<socialsecurity::TSSEstimator> estimator_;
    std::unique_ptr<TSSCalcDetails> calcDetails_;
    std::unique_ptr<socialsecurity::TSocialSecurityData> data_;
    std::unique_ptr<socialsecurity::TSSScenario> scenario_;
};

} // namespace qarn::engine
