// What the Roth conversion window shows.
#include "calculators/roth_conversion/roth_conversion_view.h"

#include "calculators/roth_conversion/roth_conversion_setup.h"
#include "core/format.h"
#include "core/text_literal.h"

namespace qarn::calculators::roth_conversion {

namespace {
using qarn::core::S;
QString viewDollars(Money m) { return core::Format(S("%.0m"), {m}); }
const QString kViewNA = QStringLiteral("N/A");
} // namespace

TRothConversionTaxesPaidBy EffectiveTaxesPaidBy(const TRothConversionInputs& aInputs, const TSetupRothConversion& aSetup)
{
    return aSetup.ShowTaxesPaidBy && aInputs.PayTaxWithDist == 1 ? TRothConversionTaxesPaidBy::rctpbIRADist
                                                                 : TRothConversionTaxesPaidBy::rctpbNonQualified;
}

TRothConversionTaxMethod EffectiveTaxMethod(const TRothConversionInputs& aInputs, const TSetupRothConversion& aSetup)
{
    return aSetup.AllowFedAGITaxation && aInputs.KnownAGI ? TRothConversionTaxMethod::ratmAGI : TRothConversionTaxMethod::ratmAvgTaxRate;
}

void AssignInputs(const TRothConversionInputs& in, DateTime aDOB, const TSetupRothConversion& aSetup, TRothAnlaysisCalc& c)
{
    c.SetDOB(aDOB);
    c.IRABalance = Money::fromDouble(in.ActValue);
    c.NonDeductibleBalance = Money::fromDouble(in.NonDeduct);
    c.GrowthYears = in.GrowthYears;
    c.ShowConvertBonus = aSetup.ShowConvertBonus;
    c.RothBonus = in.RothBonus;
    c.IRAROR = in.IRARate;
    c.RothROR = in.RothRate;
    c.AfterTaxROR = in.NonQualifiedRate;
    c.ConvertTimePeriod = in.Method == 1   ? TRothConversionTimePeriod::rctpNumYears
                          : in.Method == 2 ? TRothConversionTimePeriod::rctpAnnualAmt
                                           : TRothConversionTimePeriod::rctpSingle;
    c.ConvertYears = in.NumYears;
    c.ConvertValue = Money::fromDouble(in.AnnualAmount);
    c.TaxesPaidBy = EffectiveTaxesPaidBy(in, aSetup);
    c.NoTaxDistPenalty = in.NoPenalty;
    c.TaxMethod = EffectiveTaxMethod(in, aSetup);
    c.FedTaxTblID = in.FedTaxTableID;
    c.FedTaxTierCOLA = in.TierCOLA;
    c.AGI = Money::fromDouble(in.AGI);
    c.AGICOLA = in.AGI_COLA;
    c.StateTxBracket = in.StateTaxBracket;
    c.ConversionTaxBracket = in.ConversionBracket;
    c.PayoutTaxRate = in.PayoutTaxRate;
}

TRothComparison BuildComparison(const TRothAnlaysisCalc& c, TRothConversionTaxesPaidBy aPayer)
{
    const bool byIRA = aPayer == TRothConversionTaxesPaidBy::rctpbIRADist;
    TRothComparison r;
    r.Rows[0] = {S("IRA"), viewDollars(c.IRABalance), viewDollars(c.ConvertedIRA), viewDollars(c.FutureNonConvertIRA),
                 c.FutureConvertIRA > Money() ? viewDollars(c.FutureConvertIRA) : kViewNA};
    r.Rows[1] = {S("Non-Qualified"), byIRA ? kViewNA : viewDollars(c.CurrentNonQualBalance),
                 byIRA ? kViewNA : viewDollars(c.ConvertedNonQualified), byIRA ? kViewNA : viewDollars(c.FutureNonConvertNonQual), kViewNA};
    r.Rows[2] = {S("RMDs"), kViewNA, kViewNA, viewDollars(c.TotalIRARMD), kViewNA};
    r.Rows[3] = {S("Taxation"), kViewNA, viewDollars(c.ConvertedTaxesToday), viewDollars(c.FutureNonConvertTaxes), kViewNA};
    r.Rows[4] = {S("Roth"), kViewNA, viewDollars(c.ConvertedRoth), kViewNA, viewDollars(c.FutureConvertRoth)};
    r.Footers = {viewDollars(c.TotalCurrent), viewDollars(c.TotalConverted), viewDollars(c.FutureNonConvertAfterTax()),
                 viewDollars(c.TotalFutureConverted)};
    return r;
}

std::vector<TRothYearRow> BuildYearRows(const TRothAnalysisTimes& aRows, bool aShowPennies)
{
    const QString mask = aShowPennies ? S("$,0.00;($,0.00)") : S("$,0;($,0)");
    auto money = [&mask](Money m, bool always = false) {
        return always || m > Money() ? core::FormatFloat(mask, m.toDouble()) : QString();
    };
    std::vector<TRothYearRow> rows;
    for (int i = 0; i < aRows.Count(); ++i) {
        const TRothAnalysisTime& t = aRows[i];
        rows.push_back({t.Caption(), money(t.NonConvert.IRABalance, true), money(t.NonConvert.IRARMD), money(t.NonConvert.NonQualBalance),
                        money(t.Convert.IRABalance), money(t.Convert.IRAConverted), money(t.Convert.IRAConvertTaxation),
                        money(t.Convert.IRARMD), money(t.Convert.NonQualBalance), money(t.Convert.RothBalance)});
    }
    return rows;
}

std::array<TRothBar, 4> BuildComparisonBars(const TRothAnlaysisCalc& c, int aGrowthYears)
{
    return {TRothBar{S("Today\nPrior to Conversion"), c.IRABalance.toDouble(), c.CurrentNonQualBalance.toDouble(), 0},
            TRothBar{S("Today\nAfter Conversion"), 0, 0, c.ConvertedRoth.toDouble()},
            TRothBar{core::Format(S("%d Years\nWithout Conversion\nAfter Tax"), {aGrowthYears}),
                     (c.FutureNonConvertAfterTax() - c.FutureNonConvertNonQual).toDouble(), c.FutureNonConvertNonQual.toDouble(), 0},
            TRothBar{core::Format(S("%d Years\nWith Conversion\nAfter Tax"), {aGrowthYears}), 0, 0, c.FutureConvertRoth.toDouble()}};
}

const std::vector<TRothConversionQnA>& RothConversionQnA()
{
    static const std::vector<TRothConversionQnA> list = {
        {S("Who qualifies for Roth conversion?"),
         S("Starting in 2010, all tax payers. (Previously only those making less than $100,000 of modified adjusted gross "
           "income were eligible).")},
        {S("What is a Roth account?"),
         S("With Roth accounts, the deposits are made after paying taxes on the contributions, but taxes are not paid on the "
           "potential gains if withdrawals are made after 59½ and held for at least 5 years. If the tax rates at the "
           "contribution and distribution of funds are the same, the after-tax income will be the same.")},
        {S("Which qualified accounts can be converted?"),
         S("Balances from pre-tax qualified plans (including 401(k), 403(b)s, 457s, IRAs, SEP IRAs, SIMPLE IRAs, etc.).")},
        {S("Are there any limits to conversion?"),
         S("There are no minimum or maximum limitations but conversion may increase a client's tax bracket, and reduce tax "
           "deductions and/or credits. ")},
        {S("Should a person convert to a Roth IRA?"),
         S("It is a simple question without a simple answer. Generally the additional taxation for conversion should be paid "
           "for outside of the converted funds or other qualified plan money. Converting reduces future tax liability, "
           "reducing exposure to potential future tax increases. Other tax and estate issues should be taken into "
           "consideration when converting.")},
        {S("What estate issues are affected by a Roth conversion?"),
         S("Pre-tax qualified plans are required to Requirement Minimum Distributions (RMDs) starting the year the owner "
           "turns 73 (75 for those born in 1960 or later), while Roth accounts do not have this requirement. Non-spouse beneficiaries are subject to tax-free "
           "RMDs. If income is not needed from an IRA, and a person's goal is to maximize the after-tax assets left to one's "
           "heirs, a Roth IRA should be considered. The income taxes paid at conversion will reduce the client's assets and "
           "therefore reduce the taxable value of the estate.")},
        {S("Which is better—a pre-tax qualified plan or a Roth account?"),
         S("Both account types play an essential part in retirement and estate planning. Similar to how "
           "product-diversification is used with investments, tax-diversification should be considered when considering "
           "Roth accounts. Roth distributions may be used to reduce taxation for a client if tax rates should increase.  ")},
        {S("When can distributions be made?"),
         S("Distributions for Roth conversion accounts can be made without penalty 5 years after the first day of the "
           "calendar year which the conversion was made.  Otherwise a 10% penalty applies to the distribution.  (Each "
           "conversion is subject to a 5 year waiting period). ")},
        {S("Can Congress change the rules?"),
         S("Congress can always change the rules. (For example, adding a Value Added Tax may be implemented in lieu of "
           "income tax increases). Typically when changes are made, previous participants will be grandfathered in, but "
           "there are no guarantees.")},
    };
    return list;
}

} // namespace qarn::calculators::roth_conversion
