// The Roth conversion analysis: one pre-tax IRA left untouched or converted to a Roth account
// (today, over several years or by a yearly amount), simulated month by month with conversion
// taxes, bonus, basis, the side account that pays the tax and December RMDs.
#pragma once

#include "calculators/roth_conversion/roth_analysis_times.h"
#include "engine/federal_tax_models.h"
#include "engine/required_minimum_distributions.h"

#include <QStringList>

#include <memory>

namespace qarn::calculators::roth_conversion {

enum class TRothConversionTimePeriod { rctpSingle, rctpNumYears, rctpAnnualAmt };
const char* RothConversionTimePeriodName(TRothConversionTimePeriod aValue);
enum class TRothConversionTaxMethod { ratmAGI, ratmAvgTaxRate };
enum class TRothConversionTaxesPaidBy { rctpbNonQualified, rctpbIRADist };
const char* RothConversionTaxesPaidByName(TRothConversionTaxesPaidBy aValue);

class TRothAnlaysisCalc {
public:
    TRothAnlaysisCalc();

    DateTime DOB() const { return dob_; }
    void SetDOB(DateTime aDate);
    int BirthYear() const { return birthYear_; }
    Money IRABalance;
    Money CurrentIRA() const { return IRABalance; }
    Money NonDeductibleBalance;
    double IRAROR = 0.0;
    double RothROR = 0.0;
    double AfterTaxROR = 0.0;
    Money AGI;
    int GrowthYears = 0;
    TRothConversionTimePeriod ConvertTimePeriod = TRothConversionTimePeriod::rctpSingle;
    int ConvertYears = 0;
    Money ConvertValue;
    bool ShowConvertBonus = false;
    double RothBonus = 0.0;
    TRothConversionTaxesPaidBy TaxesPaidBy = TRothConversionTaxesPaidBy::rctpbNonQualified;
    int FedTaxTblID = 0;
    TRothConversionTaxMethod TaxMethod = TRothConversionTaxMethod::ratmAGI;
    double StateTxBracket = 0.0;
    bool NoTaxDistPenalty = false;
    double FedTaxTierCOLA = 0.0;
    double AGICOLA = 0.0;
    double ConversionTaxBracket = 0.0;
    double PayoutTaxRate = 0.0;

    const TRothAnalysisTimes& Months() const { return months_; }
    const TRothAnalysisTimes& Years() const { return years_; }
    const QStringList& Errors() const { return errors_; }

    void Calculate();

    // Future non-converted values: TotalFutureNonConvert is the IRA, the non-qualified account and
    // the RMDs paid out; FutureNonConvertTaxes the tax on the IRA (less its basis) and on the
    // RMDs; FutureNonConvertIRAAfterTax the IRA less its own tax.
    Money TotalCurrent, CurrentNonQualBalance, ConvertedNonQualified, ConvertedTaxesToday, TotalConverted, ConvertedIRA, ConvertedRoth,
        RothAfterConversion, TotalFutureNonConvert, FutureNonConvertIRA, FutureNonConvertTaxes, FutureNonConvertIRAAfterTax,
        FutureNonConvertNonQual, TotalFutureConverted, FutureConvertRoth, FutureConvertNonQualified, FutureConvertIRA, TotalIRARMD,
        TotalCOnvertedRMD;
    int YearsToConvert = 0;
    // What the unconverted side comes to after tax.
    Money FutureNonConvertAfterTax() const { return TotalFutureNonConvert - FutureNonConvertTaxes; }

private:
    void reset();
    bool validate();
    Money taxOnConversion(int aYearsFromNow, Money aTaxable) const;
    void buildMonths();
    void fundSideAccount(int aLastConversionRow);
    void summarise(int aLastConversionRow);

    DateTime dob_;
    int birthYear_ = 0;
    engine::TRMDCalcClass rmdCalc_;
    std::unique_ptr<engine::TBaseFederalTaxTableModel> fedTaxCalc_;
    TRothAnalysisTimes months_;
    TRothAnalysisTimes years_;
    QStringList errors_;
    int lastConversionRow_ = -1;
};

} // namespace qarn::calculators::roth_conversion
