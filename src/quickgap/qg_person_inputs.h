// One person's Quick Gap inputs as plain values (what the person's editors hold), read from and
// written to the person's PersonInfo row. Writes go through the set-only-when-different field
// setters, so loading and saving an unchanged person leaves the row unedited.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/shared_enums.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "socialsecurity/ss_calc_types.h"

#include <QString>
#include <QStringList>

namespace qarn::db {
class TDBDataset;
}

namespace qarn::quickgap {

using core::DateTime;
using core::Money;
using core::TClientSpouse;
using plans::TAnnuitySurvivorReduceMethod;
using plans::TLifeExpectMethod;
using plans::TRetireActDepMethod;
using plans::TRetirePayoutMethod;
using plans::TRetireYOSMethod;
using plans::TSavingsActDepIncMethod;
using plans::TSavingsActIncLimiitMethod;
using plans::TSavingsDistStartMethods;
using socialsecurity::TSocialSecurityStartMethod;
using socialsecurity::TSocialSecurityValueMethod;

// The contribution settings of one deferral account (pre-tax or Roth).
struct TQGDeferral {
    double Balance = 0;
    double ElectivePercent = 0;
    double ElectiveDollar = 0;
    TRetireActDepMethod ContribMethod = TRetireActDepMethod::radmPercentOfPay;
    bool ChangeFutureContrib = false;
    double YearsBeforeChange = 0;
    TRetireActDepMethod NewContribMethod = TRetireActDepMethod::radmPercentOfPay;
    double NewElectiveDollar = 0;
    double NewElectivePercent = 0;
    TSavingsActDepIncMethod IncMethod = TSavingsActDepIncMethod::sadimNone;
    double IncDollar = 0;
    double IncPercent = 0;
    double IncPercentage = 0;
    TSavingsActIncLimiitMethod IncLimitMethod = TSavingsActIncLimiitMethod::saditYears;
    int IncYears = 0;
    double IncMaxIncDollar = 0;
    double IncMaxIncPercent = 0;
    bool IncHasMaxContrib = false;
    double IncMaxPercent = 0;
    double IncMaxDollar = 0;
    // The method that decides between the dollar and the percent increase values.
    TRetireActDepMethod EffectiveMethod() const { return ChangeFutureContrib ? NewContribMethod : ContribMethod; }
    bool operator==(const TQGDeferral&) const = default;
};

// The Social Security value-method panel's values.
struct TQGSSValueOptions {
    TSocialSecurityValueMethod ValueMethod = TSocialSecurityValueMethod::ssvmCalculate;
    bool IncludeSurvivor = false;
    int IncomeYears = 35;
    int CalculatedPercent = 100;
    bool HasMaxRetireCOLA = false;
    double MaxRetireCOLA = 0;
    bool UseMinimumRaise = false;
    double MinimumAnnualRaise = 0;
    bool operator==(const TQGSSValueOptions&) const = default;
};

struct TQGPersonInputs {
    // Pay and dates.
    int PaychecksPerYear = 12;
    double PaycheckIncome = 0; // dollars
    double AvgRaise = 0;
    int RaiseCheckNo = 1;
    DateTime DOB;
    int RetireAge = 65;
    int RetireMonth = 1; // 1..12
    TLifeExpectMethod LifeExpectMethod = TLifeExpectMethod::lemIRSTables;
    double LifeExpectAddYears = 0;
    double LifeExpectAge = 0;
    double LifeExpectProb = 0;

    // Social Security.
    TSocialSecurityStartMethod SSStartMethod = TSocialSecurityStartMethod::sssmNone;
    int SSModelID = -1;
    double SSStartAge = 0;
    TQGSSValueOptions SSOptions;
    Money OldSSMonthlyValue; // held aside until taken over or cleared
    double SSFRAValuePresent = 0;
    double SSFRAValueFRA = 0;
    double SSSpecificValue = 0;

    // Plan and years of service.
    int PlanID = 0;
    TRetireYOSMethod YOSMethod = TRetireYOSMethod::rymDOE;
    double YOSThroughDate = 0;
    DateTime YOSDate;
    DateTime DOE;       // zero: empty
    DateTime SpouseDOB; // zero: empty

    // Defined benefit.
    double DBAddYOSCrediting = 0;
    double DBAddYOSQualifying = 0;
    double DBAddFunds = 0;
    bool DBShowAddFunds = false;
    bool DBShowAddYOS = false;
    bool DBShowAddYOSQualifying = false;
    bool DBCashActAsIncome = false;

    // Defined contribution.
    bool DCShowPayoutStartMethod = false;
    TQGDeferral PreTax;
    TQGDeferral Roth;
    double DCMaxContribPercentPerTax = 0;
    double DCRate = 0;
    QString ProfitSharingClass;
    double ERMatchPercent = 0;
    double ERPercentMatchMax = 0;
    double ERPercent = 0;

    // Retirement distributions.
    TRetirePayoutMethod PayoutMethod = TRetirePayoutMethod::rpmAnnuitize;
    double PayoutROR = 0;
    TAnnuitySurvivorReduceMethod AnnuityReduceMethod = TAnnuitySurvivorReduceMethod::asrmNone;
    double AnnuityReduceValue = 0;
    int PayoutAssetAlloc = 0;
    int PayoutTimeHorz = 0;
    double PayoutPercent = 0;
    double PreTaxPayoutDollar = 0;
    double RothPayoutDollar = 0;
    TSavingsDistStartMethods DistStartMethod = TSavingsDistStartMethods::sdsmAtRetirement;
    double DistStartValue = 0;
    DateTime DistStartDate;

    // The person's custom-plan data (an INI text).
    QString CustomData;

    bool operator==(const TQGPersonInputs&) const = default;
};

// Where a save needs to know more than the values: whether the person has a partner in the
// illustration, whether the Roth group and the payout start method are shown, and whether the
// plan takes a years-of-service-through-date entry.
struct TQGSaveContext {
    bool HasSpouse = false;
    bool RothShown = false;
    bool PayoutStartApplies = false;
    bool AcceptsDateYOS = false;
};

// Accepted dates of birth (and of a partner's birth).
DateTime MinBirthDate();
DateTime MaxBirthDate();
DateTime ClampBirthDate(DateTime aDate);

void LoadPersonInputs(db::TDBDataset& aRow, TQGPersonInputs& aInputs, bool aAcceptsDateYOS, bool aReadSpouseDOB);
void SavePersonInputs(db::TDBDataset& aRow, const TQGPersonInputs& aInputs, const TQGSaveContext& aContext);

// Every PersonInfo column the inputs are read from and written to.
QStringList PersonInputColumns();

// The known Social Security value that a save stores: cleared when the chosen value method makes
// it obsolete.
Money StoredKnownSSValue(const TQGPersonInputs& aInputs);

// Merges the person's custom data into the stored text: the stored custom-prompt sections that
// the person holds are replaced, every other stored section is kept ahead.
QString MergeCustomData(const QString& aStored, const QString& aCustomData);
// The reading rules of the custom-data text (trimmed lines, comments skipped, the first of
// repeated sections wins), as a normalised INI text.
QString NormaliseCustomData(const QString& aText);

} // namespace qarn::quickgap
