// The rules of the Social Security window's pages that need no display: the earnings years and
// their INI section, the person page's visible parts and error lines, picking scenarios for the
// comparison (identifiers, the limit, instant selects, the quick-select menu), and the captions
// of axes and charts.
#pragma once

#include "core/mem_ini.h"
#include "socialsecurity/ss_calcs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qarn::socialsecurity {

// --- person pages ---

// The earnings years shown: a start year outside min .. max + 1 becomes min, an end year
// outside min + 1 .. max becomes max; -1 stands for an empty editor.
struct TSSEarningsYears {
    int Start = -1;
    int End = -1;
};
TSSEarningsYears FixEarningsYears(TSSEarningsYears aYears, int aMin, int aMax);
// The span an earnings record may hold: from the year the person turns 16 to the year of 70.
TSSEarningsYears EarningsMinMaxYear(int aBirthYear);

// "Client_EEEarnings" / "Spouse_EEEarnings".
QString EarningsSectionName(TClientSpouse aCS);
// Years 1900 to 2199 with an amount of 0 or more are read; anything else is skipped.
void LoadEarningsSection(const core::MemIni& aIni, TClientSpouse aCS, TSSAnnualEarnings& aEarnings);
// Nothing is written without earnings.
void SaveEarningsSection(core::MemIni& aIni, TClientSpouse aCS, const TSSAnnualEarnings& aEarnings);

// The person's errors: "Error:" with the message, or "Errors:" with numbered lines.
struct TSSErrorText {
    QString Header;
    QString Text;
    bool Visible() const { return !Text.isEmpty(); }
};
TSSErrorText PersonErrorText(const TSSErrors& aErrors, TClientSpouse aCS);

struct TSSPersonPageParts {
    bool CalculatedPIALine = false; // "Calculated Monthly Primary Insurance Amount (PIA) ..."
    bool PIAEditor = false;
    bool CalculatedBenefits = false; // the age 62 / 70 amounts
    bool CurrentBenefit = false;
    bool Earnings = false;
    bool PayInputs = false; // pay periods, income per paycheck, raises
    bool WEPCheck = false;
    bool WEPYears = false;
    bool Pension = false;
    bool PensionCompound = false;
};
TSSPersonPageParts PersonPageParts(TSSBenefitMethod aMethod, bool aWEP, bool aGPO, double aPensionIncrease);

// --- scenario picks ---

constexpr int SSMaxCompareScenarios = 5;
QString PickLimitWarning();

// One list record: its scenario and whether Compare is ticked.
struct TSSPickRecord {
    TSSScenario* Scenario = nullptr;
    bool Compare = false;
    int ShownID = -1; // the identifier cell; -1 when null
};
// Gives ticked records a save identifier and takes it from unticked ones (and a tag name that
// contains "Scenario"); true when any identifier changed.
bool AssignSaveIDs(std::vector<TSSPickRecord>& aRecords, const std::function<int()>& aNextSaveID);

// The instant selects in the order they were ticked, until the comparison holds the maximum.
std::vector<int> InstantSelectPicks(const std::vector<int>& aTypesInOrder, const TSSQuickSelectManager& aManager, int aAlreadyPicked);
bool InstantSelectEnabled(const TSSQuickSelectBase& aSelect, TSSCompareIncomeMethod aAnalysis, bool aIncludeSpouse);
bool QuickSelectItemVisible(TSSQuickSelectType aType, TSSCompareIncomeMethod aAnalysis, bool aIncludeSpouse);
// The quick-select menu's caption of a type, written for a menu ("&&" shows one "&").
QString QuickSelectMenuCaption(TSSQuickSelectType aType);
// A text shown as written in a group title or menu caption, where "&" would mark a key.
QString ShownAsWritten(QString aText);

// --- the month-by-month income grid ---

// A person's age in the month of aDate as the grid shows it, "67y 1m": the age attained in that
// month, as the claiming actions count it (SSAgeMonthsInMonth), so that each month is one more.
QString GridAgeText(const TSSBasePerson& aPerson, DateTime aDate);
// Whether the grid shows the person's month of aDate: none after the person's death.
bool GridShowsMonth(const TSSPerson& aPerson, DateTime aDate);

// --- captions ---

QString SSAxisCaption(TBottomAxisType aAxis, const TSocialSecurityData& aData);
// The comparison chart's left-axis title by chart type (0 cash flow, 1 total incomes, 2 time
// value, 3 accumulated).
QString CompareLeftAxisTitle(int aChartType, TSSCompareIncomeMethod aAnalysis, TSSLeftAxisType aVertAxis);
// The time-value chart button's caption; empty when the analysis has none.
QString TimeValueCaption(TSSCompareIncomeMethod aAnalysis);

// Columns of one scenario band of the comparison grid.
struct TSSBandColumns {
    bool Client = false, Spouse = false, Total = false, Accumulated = false;
};
TSSBandColumns CompareBandColumns(bool aClientSpouseIncome, bool aTotalIncome, bool aAccumIncome, bool aIncludeSpouse);

} // namespace qarn::socialsecurity
