// Which of one person's Quick Gap input rows are shown and with which captions, decided from the
// inputs and the facts of the person's plan; the editors only follow the answer.
#pragma once

#include "plans/store/plan_identity.h"
#include "quickgap/qg_person_inputs.h"

#include <QString>

namespace qarn::engine {
class TRetirePerson;
}

namespace qarn::quickgap {

// What the rows need to know of the person's plan account.
struct TQGPlanFacts {
    plans::TPensionPlanType Type = plans::TPensionPlanType::pptNone;
    QString PlanWarning;
    bool AcceptsDateYOS = false;
    bool RequiresDOE = false; // a defined-contribution plan that needs a date of employment
    // Defined benefit.
    bool OffersAddFunds = false, OffersAddCrediting = false, OffersAddQualifying = false;
    QString AddCreditingCaption, AddQualifyingCaption;
    double AddCreditingMax = 0, AddQualifyingMax = 0;
    bool HasCashDist = false;
    // Defined contribution.
    bool Elective = false;
    bool HasRoth = false;
    bool RequiresPercentOfMax = false;
    bool ShowERContribPercent = false; // the plan has an employer contribution
    bool CanHaveEEContrib = false;
    bool ERMatchEditable = false, ERPercentEditable = false;
    // A mandatory employee contribution of the plan (percent of pay, 0 when none).
    double EEMandatoryPercent = 0;
    // The employee classes of a profit-sharing contribution by class, and the one with the lowest rate.
    QStringList ProfitSharingClasses;
    QString LowestRateClass;
    // The plan's own simple employer contribution, the starting point of the adviser's entries.
    double ERMatchPercent = 0, ERMaxMatchPercent = 0, ERPercent = 0;
};

TQGPlanFacts PlanFactsOf(engine::TRetirePerson& aPerson);

// The highest initial payout percent of a market-responsive payout, by time horizon and asset
// allocation: both offer only None, whose entry is 0.
double MaxMarketResponsivePayoutPercent(plans::TRetirePayoutTimeHorizons aHorizon, plans::TRetirePayoutAssetAlloc aAlloc);

struct TQGViewSettings {
    bool HasSpouse = false; // a partner is in the illustration
    bool ShowDetailFields = true;
    bool AllowSocialSecurity = true;
    bool AlwaysShowAddFundsYOS = false;
    bool AlwaysShowCashPayoutStart = false;
    bool UseRiskProfile = false; // the payout follows a risk profile (never in the Quick Gap)
};

// The rows of one deferral's contribution increase.
struct TQGIncreaseRows {
    bool Group = false, Percentage = false, Dollar = false, Percent = false, Years = false;
    bool MaxIncPercent = false, MaxIncDollar = false, MaxPercent = false, MaxDollar = false;
};

struct TQGPersonView {
    QString PaycheckIncomeCaption;
    bool LifeExpectAddYears = false, LifeExpectAge = false, LifeExpectProb = false;
    bool SocialSecurity = true, SSValueGroup = false, SSStartAge = false, SSModels = false;
    bool SSFRAValuePresent = false, SSFRAValueFRA = false, SSSpecificValue = false;
    bool DOE = false, YOSForDate = false, PlanWarning = false, PlanConfigButton = false;
    // Defined benefit.
    bool DBGroup = false, DBSpousesDOB = false, DBAddFunds = false, DBAddYOSCrediting = false, DBAddYOSQualifying = false;
    QString DBAddYOSCreditingCaption, DBAddYOSQualifyingCaption;
    // Defined contribution.
    bool DCGroup = false, PreTaxPercent = false, PreTaxDollar = false, PreTaxMax = false, PercentOfMax = false;
    bool PreTaxYearsBeforeChange = false, NewPreTaxPercent = false, NewPreTaxDollar = false, NewPreTaxMax = false;
    bool RothGroup = false, RothPercent = false, RothDollar = false, RothMax = false;
    bool RothYearsBeforeChange = false, NewRothPercent = false, NewRothDollar = false, NewRothMax = false;
    TQGIncreaseRows PreTaxInc, RothInc;
    QString MandatoryNote; // empty: the note is hidden
    bool ProfitSharingClass = false;
    bool DCPreRetireROR = false, ERContribPercent = false, ERContribDropDown = false;
    QString PreTaxBalanceCaption, PreTaxElectiveCaption, NewPreTaxElectiveCaption, RothBalanceCaption, RothElectiveCaption,
        NewRothElectiveCaption;
    // Retirement distributions.
    bool PayoutGroup = false, UseForRetireIncome = false, PayoutMethod = false, PayoutROR = false;
    bool AnnuityReduceMethod = false, AnnuityReduceValue = false, PayoutPercent = false, PreTaxPayoutDollar = false;
    // The asset allocation and time horizon of a market-responsive payout; the percent's upper limit.
    bool PayoutAssetAlloc = false;
    double PayoutPercentMax = 100;
    bool PayoutStartMethod = false, PayoutStartValue = false, PayoutStartDate = false;
    QString PayoutRORCaption, AnnuityReduceValueCaption, PayoutPercentCaption, PreTaxPayoutDollarCaption;
    double PayoutRORMax = 12;
    int PayoutRORDecimals = 4;
    // An annuity's rate is dollars a month per $1,000 of balance, not a percent.
    bool PayoutRORInDollars = false;
};

// Whether the payout start method applies (with aCheckUseForIncome: the defined-benefit cash
// account must also be used for retirement income).
bool PayoutStartApplies(const TQGPersonInputs& aInputs, const TQGPlanFacts& aPlan, const TQGViewSettings& aSettings,
                        bool aCheckUseForIncome);
// Whether the date-of-employment row applies.
bool DOEVisible(const TQGPersonInputs& aInputs, const TQGPlanFacts& aPlan);
// The bounds of the date of employment: 15 years after birth up to the earliest of the retirement
// date, 90 years after birth and a year from today.
void DOERange(const TQGPersonInputs& aInputs, DateTime& aMin, DateTime& aMax);
// Puts the date of employment into its bounds when the check applies; answers the message for the
// adviser (empty when nothing was corrected). aRole is "Client" or "Spouse".
QString CheckDOERange(TQGPersonInputs& aInputs, const TQGPlanFacts& aPlan, const QString& aRole);
// The data-entry error of a missing date of employment where one is required (empty when none);
// aDOECaption is the row's caption as shown.
QString DOEDataError(const TQGPersonInputs& aInputs, const TQGPlanFacts& aPlan, TClientSpouse aCS, const QString& aDOECaption);

TQGPersonView PersonViewFor(const TQGPersonInputs& aInputs, const TQGPlanFacts& aPlan, const TQGViewSettings& aSettings);

} // namespace qarn::quickgap
