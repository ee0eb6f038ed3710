// The household-wide Quick Gap inputs (inflation, the retirement income need, whether the spouse
// is included) with the PensionInfo columns they live in, and their copy into the projection.
#pragma once

#include "engine/needs/retire_need_base.h"

#include <QString>

namespace qarn::db {
class TDBDataset;
}

namespace qarn::engine {
class TRetireCalcs;
}

namespace qarn::quickgap {

using engine::TRetireIncomeTaxNeutralMethod;

// The income need of both persons by method (the need-method drop-down's values).
struct TQGNeedValues {
    TRetireIncomeTaxNeutralMethod Method = TRetireIncomeTaxNeutralMethod::ritnmPercent;
    double PercentFirst = 0, PercentBoth = 0, PercentSurvivor = 0;
    double DollarFirst = 0, DollarBoth = 0, DollarSurvivor = 0;
    bool operator==(const TQGNeedValues&) const = default;
};

struct TQGHouseholdInputs {
    double PreRetireInflation = 0;
    double RetireInflation = 0;
    double OneInflation = 0;
    bool IncludeSpouse = false;
    double NeedPercent = 0; // without spouse, percent method
    double NeedDollar = 0;  // without spouse, dollar method (monthly, today's dollars)
    TQGNeedValues Need;
};

void LoadNeedValues(db::TDBDataset& aPension, TQGNeedValues& aNeed);
void SaveNeedValues(db::TDBDataset& aPension, const TQGNeedValues& aNeed);
// "N/A" without spouse; else the three values of the chosen method, e.g. "80%/80%/60%".
QString NeedDisplayText(const TQGNeedValues& aNeed, bool aIncludeSpouse);

// aHasSpouseRow: the client file has a spouse row; aDefaultPercent: the default percent of income
// for a missing need.
void LoadHouseholdInputs(db::TDBDataset& aPension, bool aHasSpouseRow, double aDefaultPercent, TQGHouseholdInputs& aInputs);
void SaveHouseholdInputs(db::TDBDataset& aPension, const TQGHouseholdInputs& aInputs);
void AssignHouseholdToCalcs(const TQGHouseholdInputs& aInputs, bool aSingleInflation, engine::TRetireCalcs& aCalcs);
void AssignCalcsToHousehold(engine::TRetireCalcs& aCalcs, bool aSingleInflation, bool aInflation, bool aNeed, TQGHouseholdInputs& aInputs);

} // namespace qarn::quickgap
