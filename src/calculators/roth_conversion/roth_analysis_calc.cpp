// The Roth conversion analysis.
#include "calculators/roth_conversion/roth_analysis_calc.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::calculators::roth_conversion {

namespace {

struct DailyFactors {
    double f365, f366;
    DailyFactors(double percent) : f365(std::pow(1.0 + percent / 100.0, 1.0 / 365)), f366(std::pow(1.0 + percent / 100.0, 1.0 / 366)) {}
    double growth(bool leap, int days) const { return std::pow(leap ? f366 : f365, days); }
};

} // namespace

const char* RothConversionTimePeriodName(TRothConversionTimePeriod aValue)
{
    static const char* const names[] = {"Single Year", "Number of Years", "Annual Amount"};
    return names[static_cast<int>(aValue)];
}

const char* RothConversionTaxesPaidByName(TRothConversionTaxesPaidBy aValue)
{
    return aValue == TRothConversionTaxesPaidBy::rctpbNonQualified ? "Non-Qualified Account" : "IRA Account Distribution";
}

TRothAnlaysisCalc::TRothAnlaysisCalc()
{
    if (const auto* def = engine::FederalTaxTableModelClasses().DefaultTable()) {
        fedTaxCalc_ = def->Create();
        FedTaxTblID = def->ID;
    }
}

void TRothAnlaysisCalc::SetDOB(DateTime aDate)
{
    dob_ = aDate;
    birthYear_ = core::YearOf(aDate);
}

void TRothAnlaysisCalc::reset()
{
    errors_.clear();
    months_.Clear();
    years_.Clear();
    for (Money* m : {&TotalCurrent, &CurrentNonQualBalance, &ConvertedNonQualified, &ConvertedTaxesToday, &TotalConverted, &ConvertedIRA,
                     &ConvertedRoth, &RothAfterConversion, &TotalFutureNonConvert, &FutureNonConvertIRA, &FutureNonConvertTaxes,
                     &FutureNonConvertIRAAfterTax, &FutureNonConvertNonQual, &TotalFutureConverted, &FutureConvertRoth,
                     &FutureConvertNonQualified, &FutureConvertIRA, &TotalIRARMD, &TotalCOnvertedRMD})
        *m = Money();
    YearsToConvert = 0;
    lastConversionRow_ = -1;
}

bool TRothAnlaysisCalc::validate()
{
    if (GrowthYears == 0)
        errors_ << QStringLiteral("\"Number of Years until Distribution\" must be greater than zero.");
    if (NonDeductibleBalance > IRABalance)
        errors_ << QStringLiteral("The non-deductible balance of the IRA cannot be greater than the balance of the IRA.");
    if (ConvertTimePeriod == TRothConversionTimePeriod::rctpNumYears) {
        if (ConvertYears < 1)
            errors_ << QStringLiteral("The value for \"Number of Years to Convert\" must be greather than zero.");
        else if (ConvertYears > GrowthYears)
            errors_ << QStringLiteral(
                "The value for \"Number of Years to Convert\" cannot be greather  than :Number of Years until Distribution\".");
    }
    if (ConvertTimePeriod == TRothConversionTimePeriod::rctpAnnualAmt && ConvertValue <= Money())
        errors_ << QStringLiteral("The value for \"Annual Amount to Convert\" must be greather than zero.");
    if (TaxMethod == TRothConversionTaxMethod::ratmAGI && (!fedTaxCalc_ || fedTaxCalc_->ClassType().ID != FedTaxTblID)) {
        const auto* cls = engine::FederalTaxTableModelClasses().ByID(FedTaxTblID);
        if (!cls) {
            errors_ << QStringLiteral("Unable to locate federal tax table for calculating taxation");
            fedTaxCalc_.reset();
        } else {
            fedTaxCalc_ = cls->Create();
        }
    }
    return errors_.isEmpty();
}

Money TRothAnlaysisCalc::taxOnConversion(int aYearsFromNow, Money aTaxable) const
{
    if (TaxMethod == TRothConversionTaxMethod::ratmAvgTaxRate)
        return engine::Cents(aTaxable.toExtended() * ConversionTaxBracket / 100.0);
    const Money agi = engine::Cents(AGI.toExtended() * std::pow(1.0L + AGICOLA / 100.0L, aYearsFromNow));
    const double growth = std::pow(1.0 + FedTaxTierCOLA / 100.0, aYearsFromNow) - 1.0;
    const auto& tiers = fedTaxCalc_->TaxTableTiers();
    const Money federal = tiers.TaxDue(agi + aTaxable, growth) - tiers.TaxDue(agi, growth);
    return federal + engine::Cents(aTaxable.toExtended() * StateTxBracket / 100.0);
}

void TRothAnlaysisCalc::Calculate()
{
    reset();
    if (!validate())
        return;
    buildMonths();
    fundSideAccount(lastConversionRow_);
    years_.AnnualizeValues(months_);
    summarise(lastConversionRow_);
}

void TRothAnlaysisCalc::buildMonths()
{
    const DateTime today = core::Clock::today();
    const int y0 = core::YearOf(today);
    int windowFrom = y0, windowTo = y0;
    if (ConvertTimePeriod == TRothConversionTimePeriod::rctpNumYears) {
        windowFrom = y0 + 1;
        windowTo = y0 + ConvertYears - 1;
    } else if (ConvertTimePeriod == TRothConversionTimePeriod::rctpAnnualAmt) {
        windowFrom = y0 + 1;
        windowTo = y0 + 99;
    }
    const DateTime endDate = core::EncodeDate(y0 + GrowthYears, 12, 31);
    const int firstRMDYear = std::max(y0 + 1, birthYear_ + 72);
    const DailyFactors ira(IRAROR), roth(RothROR);
    Money basis = NonDeductibleBalance;

    for (DateTime d = today; d <= endDate; d = core::NextMonthLastDay(d, 1)) {
        int current;
        if (months_.Count() == 0) {
            TRothAnalysisTime& r0 = months_.Add(d);
            r0.RowType = TRothConversionRowType::rcrtBeforeConvert;
            r0.EOYAge = core::YearsToEndOfYearOf(dob_, today);
            r0.NonConvert.IRABalance = IRABalance;
            r0.Convert.IRABalance = IRABalance;
            TRothAnalysisTime copy(r0);
            TRothAnalysisTime& r1 = months_.Add(d);
            r1 = copy;
            r1.RowType = TRothConversionRowType::rcrtAfterConvert;
            current = 1;
        } else {
            const TRothAnalysisTime prev = months_.Last();
            TRothAnalysisTime& row = months_.Add(d);
            row.Days = static_cast<std::int32_t>(d.dayNumber() - prev.Date.dayNumber());
            row.EOYAge = row.Year == prev.Year ? prev.EOYAge : prev.EOYAge + 1;
            const double gIRA = ira.growth(row.LeapYear, row.Days) - 1.0;
            row.NonConvert.IRAInterest = engine::Cents(prev.NonConvert.IRABalance.toExtended() * gIRA);
            row.NonConvert.IRABalance = prev.NonConvert.IRABalance + row.NonConvert.IRAInterest;
            row.Convert.IRABalance = prev.Convert.IRABalance;
            if (prev.Convert.IRABalance > Money()) {
                row.Convert.IRAInterest = engine::Cents(prev.Convert.IRABalance.toExtended() * gIRA);
                row.Convert.IRABalance = prev.Convert.IRABalance + row.Convert.IRAInterest;
            }
            row.Convert.RothBalance = prev.Convert.RothBalance;
            if (prev.Convert.RothBalance > Money()) {
                const double gRoth = roth.growth(row.LeapYear, row.Days) - 1.0;
                row.Convert.RothInterest = engine::Cents(prev.Convert.RothBalance.toExtended() * gRoth);
                row.Convert.RothBalance = prev.Convert.RothBalance + row.Convert.RothInterest;
            }
            current = months_.Count() - 1;
        }
        TRothAnalysisTime& row = months_[current];

        const bool inWindow = row.Month == 1 && row.Year >= windowFrom && row.Year <= windowTo;
        if (row.Convert.IRABalance > Money() && (current == 1 || inWindow)) {
            const Money balance = row.Convert.IRABalance;
            Money amount;
            switch (ConvertTimePeriod) {
            case TRothConversionTimePeriod::rctpNumYears: {
                const int n = std::max(1, ConvertYears - (row.Year - y0));
                amount = engine::Cents(balance.toExtended() / n);
                break;
            }
            case TRothConversionTimePeriod::rctpAnnualAmt: amount = std::min(ConvertValue, balance); break;
            case TRothConversionTimePeriod::rctpSingle: amount = balance; break;
            }
            Money bonus;
            if (ShowConvertBonus && RothBonus > 0) {
                bonus = engine::Cents(amount.toExtended() * RothBonus / 100.0);
                amount += bonus;
            }
            Money taxable = amount;
            if (basis > Money()) {
                const long double share = 1.0L - basis.toExtended() / (balance + bonus).toExtended();
                taxable = engine::Cents(amount.toExtended() * share);
                basis -= amount - taxable;
            }
            row.Convert.IRABalance = std::max(Money(), balance - (amount - bonus));
            Money tax = taxOnConversion(row.Year - y0, taxable);
            row.Convert.IRAConverted = amount;
            if (TaxesPaidBy == TRothConversionTaxesPaidBy::rctpbIRADist) {
                if (!NoTaxDistPenalty && row.EOYAge < 59.5)
                    tax = engine::Cents(tax.toExtended() / 0.9L);
                amount -= tax;
            }
            row.Convert.IRAConvertTaxation = tax;
            row.Convert.RothBalance += amount;
            lastConversionRow_ = current;
        }

        if (row.Year >= firstRMDYear && row.Month == 12) {
            Money conversions;
            int k = current - 1;
            while (k >= 0 && months_[k].Month != 12) {
                conversions += months_[k].Convert.IRAConverted;
                --k;
            }
            if (k >= 0 && months_[k].NonConvert.IRABalance > Money()) {
                const TRothAnalysisTime& december = months_[k];
                const Money r = rmdCalc_.QuickCalcRMD(birthYear_, row.EOYAge, december.NonConvert.IRABalance);
                row.NonConvert.IRABalance -= r;
                row.NonConvert.IRARMD = r;
                const Money rc = std::max(Money(),
                                          rmdCalc_.QuickCalcRMD(birthYear_, row.EOYAge, december.Convert.IRABalance) - conversions);
                if (rc > Money()) {
                    row.Convert.IRABalance -= rc;
                    row.Convert.IRARMD = rc;
                }
            }
        }
    }
}

void TRothAnlaysisCalc::fundSideAccount(int aLastConversionRow)
{
    if (TaxesPaidBy != TRothConversionTaxesPaidBy::rctpbNonQualified || aLastConversionRow < 0)
        return;
    const DailyFactors afterTax(AfterTaxROR);
    for (int i = aLastConversionRow - 1; i >= 0; --i) {
        const TRothAnalysisTime& later = months_[i + 1];
        const double h = afterTax.growth(later.LeapYear, later.Days);
        months_[i].Convert.NonQualBalance = engine::Cents((later.Convert.NonQualBalance + later.Convert.IRAConvertTaxation).toExtended() /
                                                          h);
    }
    months_[0].NonConvert.NonQualBalance = months_[0].Convert.NonQualBalance + months_[0].Convert.IRAConvertTaxation;
    for (int i = 1; i < months_.Count(); ++i) {
        TRothAnalysisTime& row = months_[i];
        row.NonConvert.NonQualBalance = engine::Cents(months_[i - 1].NonConvert.NonQualBalance.toExtended() *
                                                      afterTax.growth(row.LeapYear, row.Days));
    }
}

void TRothAnlaysisCalc::summarise(int aLastConversionRow)
{
    if (months_.Count() < 2)
        return;
    const TRothAnalysisTime& today = months_[1];
    TotalCurrent = today.NonConvert.IRABalance + today.NonConvert.NonQualBalance;
    CurrentNonQualBalance = today.NonConvert.NonQualBalance;
    ConvertedNonQualified = today.Convert.NonQualBalance;
    ConvertedTaxesToday = today.Convert.IRAConvertTaxation;
    TotalConverted = today.Convert.TotalBalance();
    ConvertedIRA = today.Convert.IRABalance;
    ConvertedRoth = today.Convert.RothBalance;
    const TRothAnalysisTime& last = months_[months_.Count() - 1];
    TotalIRARMD = months_.TotalValue([](const TRothAnalysisTime& r) { return r.NonConvert.IRARMD; });
    TotalCOnvertedRMD = months_.TotalValue([](const TRothAnalysisTime& r) { return r.Convert.IRARMD; });
    // The RMDs the unconverted IRA paid out belong to that side too, taxed as they were paid:
    // its total holds them and its taxation their tax.
    TotalFutureNonConvert = last.NonConvert.TotalBalance() + TotalIRARMD;
    FutureNonConvertIRA = last.NonConvert.IRABalance;
    const Money iraTax = engine::Cents((FutureNonConvertIRA - NonDeductibleBalance).toExtended() * PayoutTaxRate / 100.0);
    FutureNonConvertTaxes = iraTax + engine::Cents(TotalIRARMD.toExtended() * PayoutTaxRate / 100.0);
    FutureNonConvertIRAAfterTax = FutureNonConvertIRA - iraTax;
    FutureNonConvertNonQual = last.NonConvert.NonQualBalance;
    TotalFutureConverted = last.Convert.TotalBalance();
    FutureConvertRoth = last.Convert.RothBalance;
    FutureConvertNonQualified = last.Convert.NonQualBalance;
    FutureConvertIRA = last.Convert.IRABalance;
    if (aLastConversionRow >= 0) {
        YearsToConvert = months_[aLastConversionRow].Year - months_[0].Year + 1;
        RothAfterConversion = months_[aLastConversionRow].Convert.RothBalance;
    }
}

} // namespace qarn::calculators::roth_conversion
