// What the Roth conversion window shows, without a display: the stored inputs handed to the
// calculation (with the settings that decide who pays the tax and how it is taxed), the
// comparison of values, the year rows, the comparison bars and the questions and answers.
#pragma once

#include "calculators/roth_conversion/roth_analysis_calc.h"
#include "calculators/roth_conversion/roth_conversion_data.h"

#include <QString>

#include <array>
#include <vector>

namespace qarn::calculators::roth_conversion {

class TSetupRothConversion;

// The payer that applies: the stored choice only while the settings show it.
TRothConversionTaxesPaidBy EffectiveTaxesPaidBy(const TRothConversionInputs& aInputs, const TSetupRothConversion& aSetup);
// Tax by the federal table only while the settings allow it and the AGI is known.
TRothConversionTaxMethod EffectiveTaxMethod(const TRothConversionInputs& aInputs, const TSetupRothConversion& aSetup);
void AssignInputs(const TRothConversionInputs& aInputs, DateTime aDOB, const TSetupRothConversion& aSetup, TRothAnlaysisCalc& aCalc);

// The comparison grid: rows "IRA", "Non-Qualified", "Taxation", "Roth"; columns Pre-Conversion,
// Converted Values, Non-Converted, Converted; money as whole dollars, "N/A" where nothing applies.
struct TRothComparison {
    std::array<std::array<QString, 5>, 5> Rows;
    std::array<QString, 4> Footers;
};
TRothComparison BuildComparison(const TRothAnlaysisCalc& aCalc, TRothConversionTaxesPaidBy aPayer);

// One year-grid row: the caption and nine money texts (empty where the value is not above 0,
// except the non-converted IRA balance).
using TRothYearRow = std::array<QString, 10>;
std::vector<TRothYearRow> BuildYearRows(const TRothAnalysisTimes& aRows, bool aShowPennies = false);

struct TRothBar {
    QString Caption;
    double Qualified = 0, NonQualified = 0, Roth = 0;
};
std::array<TRothBar, 4> BuildComparisonBars(const TRothAnlaysisCalc& aCalc, int aGrowthYears);

struct TRothConversionQnA {
    QString Question;
    QString Answer;
};
const std::vector<TRothConversionQnA>& RothConversionQnA();

} // namespace qarn::calculators::roth_conversion
