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

} // namespace qarn::calculators::rmd
