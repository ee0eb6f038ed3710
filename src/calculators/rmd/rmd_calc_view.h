// What the RMD calculator shows: the stored inputs pushed into the account model, one text row
// per projected year, and the summary of ages and the current year's distribution.
#pragma once

#include "calculators/rmd/rmd_setup.h"
#include "core/date_time.h"
#include "core/money.h"
#include "engine/required_minimum_distributions.h"

#include <QString>

#include <vector>

namespace qarn::db {
class TDBDataset;
}

namespace qarn::calculators::rmd {

// Pushes the current RMDInfo row and the client's birth date into the account, in the order the
// model expects (life expectancies only while they are typed, whole dollars for the balances).
void AssignCalcValues(db::TDBDataset& aRMD, core::DateTime aClientsDOB, engine::TRMDAccount& aAccount);

struct TRMDDetailRow {
    QString ClientBene; // "Client" or "Beneficiary"
    int Year = 0;
    QString ClientAge;
    QString BeneAge;
    core::Money StartOfYearBalance;
    core::Money AnnualDeposit;
    bool HasRMD = false; // RequiredDistribution and RMDFactor are empty without
    core::Money RequiredDistribution;
    core::Money InterestEarned;
    core::Money EndOfYearBalance;
    QString RMDFactor;
};

// An age as the grid shows it: empty at 0 or less, else whole years or (with fractional ages)
// truncated to two decimals.
QString RMDAgeText(double aAge, bool aShowFractionalAges);

std::vector<TRMDDetailRow> BuildRMDDetails(engine::TRMDAccount& aAccount, const TRMDSetup& aSetup);

struct TRMDSummary {
    QString ClientsAge;
    QString ClientsLifeExpectAge;
    QString BenesAge;
    QString BenesLifeExpectAge;
    QString RMDFirstYearLabel;
    bool HasRMDFirstYear = false;
    core::Money RMDFirstYear;
    QString RMDFirstYearText;
    QString RemainingDistributionLabel;
    QString RemainingDistribution;
};

TRMDSummary BuildRMDSummary(engine::TRMDAccount& aAccount, core::Money aYTDDistributions);

// The chart's marked years: retirement, the first RMD year, and the last year of each life
// expectancy (-1 when a mark has no year).
struct TRMDChartMarks {
    int RetireIdx = -1;
    int RMDAgeIdx = -1;
    int ClientLifeExpIdx = -1;
    int BeneLifeExpIdx = -1;
};
TRMDChartMarks FindRMDChartMarks(engine::TRMDAccount& aAccount);
// The texts marked on the account-value point, joined by line breaks; empty for an unmarked one.
QString RMDMarkText(const TRMDChartMarks& aMarks, int aIndex, int aRMDStartAge);
// A left-axis label: on an axis reaching 10,000 or more "1,250,000" reads "1,250k".
QString RMDLeftAxisLabel(const QString& aLabel, double aAxisMax);
// A bottom-axis label read as a point index: the client's (and beneficiary's) whole age, truncated
// as in the grid.
QString RMDBottomAxisLabel(engine::TRMDAccount& aAccount, const QString& aLabel);
// Axis titles for the series shown.
QString RMDBottomAxisTitle(engine::TRMDAccount& aAccount);
QString RMDLeftAxisTitle(bool aValueShown, bool aDistShown, const QString& aCurrent);

} // namespace qarn::calculators::rmd
