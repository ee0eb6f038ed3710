// What the MAC window works out without a display: the stored row and the client's own values
// copied into the worksheet's inputs (with the corrections the row takes on the way), the
// employer contributions, the percent and dollar conversions, and the window's derived texts.
#pragma once

#include "calculators/mac/mea_input_class.h"

#include <QString>

namespace qarn::calculators::mac {

class TMEAInfoRow;
class TMEAClientPlan;

// The client's own values the calculator reads (they belong to the client row).
struct TMEAClientValues {
    DateTime DOB;
    bool HasDOB = false;
    double AnnualIncome = 0;
    DateTime DOE;
    bool HasDOE = false;
    // The client's retirement month (1-12).
    int RetireMonth = 6;
    // The client's stored employment history (none read: no periods).
    const engine::TEmploymentHistory* EmploymentHistory = nullptr;
};

enum class TMEAInputError { mieNone, mieDOB, mieYear };

struct TMEAAssignResult {
    TMEAInputError Error = TMEAInputError::mieNone;
    QString Text;
    bool ok() const { return Error == TMEAInputError::mieNone; }
};

// Copies the row and the client's values into aInput inside one bulk assignment. The row may be
// corrected on the way: an empty or out-of-range retirement age becomes 65, an empty "CalcYOS"
// becomes "T", and an unmatched employer plan's annual dollars follow its percent of income.
TMEAAssignResult AssignMEAInputs(TMEAInfoRow& aRow, const TMEAClientValues& aClient, int aYear, TMEAClientPlan* aPlan,
                                 TMEAInputClass& aInput, bool aShowErrors);

// The employer contribution of one plan ("Op403b" or "457") from its two stored fields, its
// employee dollars and the gross income; an unmatched plan's annual dollars are brought in line
// with its percent of income first.
double EmployerContribution(TMEAInfoRow& aRow, const char* aPlan, double aGrossIncome);

// Dollars from a percent of the gross income (rounded to the cent) and back (4 decimals; 0
// without income).
double DollarsOfPercent(double aGrossIncome, double aPercent);
double PercentOfDollars(double aGrossIncome, double aDollars);

// "The Maximum Allowable Contribution under the Double Up Rule is the Lesser of ..." for a year.
QString DoubleUpRuleNote(int aYear);
// The text about the plan's own contributions; "Pension Plan is Undefined." without a plan.
QString RetirementContributionsText(const TMEAClientPlan* aPlan, TMEAInputClass& aInput);

// The window's fixed prompts, shared with the report.
QString NonProfitPrompt();
QString FifteenYearCatchupPrompt();
QString DoubleUpPrompt();
QString ControlOwnerPrompt();
QString CalcTypeName(TMEACalcType aType);

} // namespace qarn::calculators::mac
