// The Roth conversion reports' data.
#include "calculators/roth_conversion/roth_conversion_report_data.h"

#include "calculators/roth_conversion/roth_conversion_setup.h"
#include "calculators/roth_conversion/roth_conversion_view.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/text_literal.h"
#include "engine/federal_tax_models.h"
#include "platform/report/data_pipeline.h"
#include "reports/report_row_pipelines.h"

#include <stdexcept>

namespace qarn::calculators::roth_conversion {

using core::Variant;
using reports::TGrid4ColumnRecType;

namespace {
using qarn::core::S;
bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
QString dollars(Money m) { return core::Format(S("%.0m"), {m}); }
const QString kNA = QStringLiteral("N/A");

QString fedTableName(int aID)
{
    const engine::TBaseFederalTaxTableModelClass* c = engine::FederalTaxTableModelClasses().ByID(aID);
    return c ? c->Descrip : QString();
}

const char* const kDisclaimer =
    "Values are hypothetical and for illustration purposes only.  Actual values may (and most likely will) vary "
    "significantly from the illustrated values.  Past performance is not a guarantee of future results.  Illustrated "
    "interest rates and taxation are hypothetical.  A Roth conversion may reduce or eliminate tax deductions and tax "
    "credits in the tax year that it occurs.  The sale of certain securities must be accompanied or preceded by a "
    "prospectus.  Mutual Fund and Variable Annuity account performance will fluctuate with market conditions.  "
    "Products may have annual fees and expenses, not illustrated here, which have the effect of reducing performance.  "
    "You should consult your Tax, Legal, or Financial Advisor before making any investment.";
} // namespace

bool FullyConverted(const TRothAnlaysisCalc& aCalcs)
{
    const TRothAnalysisTimes& months = aCalcs.Months();
    return months.Count() == 0 || months[months.Count() - 1].Convert.IRABalance <= Money();
}

TdmRothCalcs::TdmRothCalcs(const TRothAnlaysisCalc& aCalcs, const TSetupRothConversion& aSetup) : FCalcs(aCalcs), FSetupRoth(aSetup)
{
    createPipelines();
}

TdmRothCalcs::~TdmRothCalcs() = default;

void TdmRothCalcs::createPipelines()
{
    const TRothAnlaysisCalc& c = FCalcs;
    plRothConvertData = std::make_unique<report::JitPipeline>(S("plRothConvertData"), 1);
    plRothConvertData->onGetFieldValue = [this, &c](const QString& f, int) -> Variant {
        const bool byIRA = c.TaxesPaidBy == TRothConversionTaxesPaidBy::rctpbIRADist;
        if (is(f, "ConvertAmount"))
            return Variant(c.IRABalance);
        if (is(f, "NonDeductibleBalance"))
            return Variant(c.NonDeductibleBalance);
        if (is(f, "NumYears"))
            return Variant(c.GrowthYears);
        if (is(f, "ShowConvertBonus"))
            return Variant(c.ShowConvertBonus);
        if (is(f, "ConvertBonus"))
            return Variant(c.RothBonus);
        if (is(f, "IRAROR"))
            return Variant(c.IRAROR);
        if (is(f, "RothIRAROR"))
            return Variant(c.RothROR);
        if (is(f, "NonQualROR"))
            return Variant(c.AfterTaxROR);
        if (is(f, "KnownAGI"))
            return Variant(c.TaxMethod == TRothConversionTaxMethod::ratmAGI);
        if (is(f, "FedTaxTable"))
            return Variant(fedTableName(c.FedTaxTblID));
        if (is(f, "AGI"))
            return Variant(c.AGI);
        if (is(f, "StateTaxBracket"))
            return Variant(c.StateTxBracket);
        if (is(f, "FederalSateTaxBracket"))
            return Variant(c.ConversionTaxBracket);
        if (is(f, "DistributionTaxBracket"))
            return Variant(c.PayoutTaxRate);
        if (is(f, "ShowTaxPaidMethod"))
            return Variant(FSetupRoth.ShowTaxesPaidBy);
        if (is(f, "ShowNonQualfROR"))
            return Variant(!FSetupRoth.ShowTaxesPaidBy && !byIRA);
        if (is(f, "TaxesPaidMethod"))
            return Variant(S(RothConversionTaxesPaidByName(c.TaxesPaidBy)));
        if (is(f, "NoTaxDistPenalty"))
            return Variant(c.NoTaxDistPenalty);
        if (is(f, "ShowNoTaxDistPenaltyPrompt"))
            return Variant(FSetupRoth.ShowTaxesPaidBy && byIRA);
        if (is(f, "Disclaimer"))
            return Variant(S(kDisclaimer));
        return Variant(QString());
    };

    plRothConvertCalcs = std::make_unique<report::JitPipeline>(S("plRothConvertCalcs"), 1);
    plRothConvertCalcs->onGetFieldValue = [&c](const QString& f, int) -> Variant {
        const std::pair<const char*, QString> values[] = {
            {"PreConvertIRA", dollars(c.IRABalance)},
            {"PreConvertNonQual", dollars(c.CurrentNonQualBalance)},
            {"PreConvertTaxation", kNA},
            {"PreConvertRoth", kNA},
            {"ConvertIRA", dollars(c.ConvertedIRA)},
            {"ConvertNonQual", dollars(c.ConvertedNonQualified)},
            {"ConvertTaxation", dollars(c.ConvertedTaxesToday)},
            {"ConvertRoth", dollars(c.ConvertedRoth)},
            {"FutureNonConvIRARMD", dollars(c.TotalIRARMD)},
            {"FutureNonConvIRA", dollars(c.FutureNonConvertIRA)},
            {"FutureNonConvRoth", kNA},
            {"FutureNonConvTaxation", dollars(c.FutureNonConvertTaxes)},
            {"FutureNonConvNonQual", dollars(c.FutureNonConvertNonQual)},
            {"FutureConvertIRA", kNA},
            {"FutureConvertNonQual", kNA},
            {"FutureConvertTaxation", kNA},
            {"FutureConvertRoth", dollars(c.FutureConvertRoth)},
            {"TotalPreConvert", dollars(c.TotalCurrent)},
            {"TotalConvert", dollars(c.TotalConverted)},
            {"TotalFutureNonConvert", dollars(c.TotalFutureNonConvert)},
            {"TotalFutureConvert", dollars(c.TotalFutureConverted)},
        };
        for (const auto& [name, value] : values)
            if (is(f, name))
                return Variant(value);
        return Variant(QString());
    };

    plRothConvertPrompts = reports::MakePromptItemsPipeline(S("plRothConvertPrompts"), FPrompts);
    plRothConvertCompareGrid = reports::MakeGrid4ColumnPipeline(S("plRothConvertCompareGrid"), F4ciCompareGrid);
    // This report's templates name the two band headers this way round.
    plRothConvertCompareGrid->addField(S("2ClmHeaderLeft"), report::FieldKind::Text,
                                       [this](int rec) { return Variant(F4ciCompareGrid.Items(rec)->Left2ClmHeader); });
    plRothConvertCompareGrid->addField(S("2ClmHeaderRight"), report::FieldKind::Text,
                                       [this](int rec) { return Variant(F4ciCompareGrid.Items(rec)->Right2ClmHeader); });

    auto grid = [this](const char* name) {
        auto p = std::make_unique<report::JitPipeline>(S(name), 0);
        p->onGetFieldValue = [this](const QString& f, int rec) { return gridValue(f, rec); };
        return p;
    };
    plRothConvertGridNoAct = grid("plRothConvertGridNoAct");
    plRothConvertGridSideAct = grid("plRothConvertGridSideAct");

    plRothConvQnA = std::make_unique<report::JitPipeline>(S("plRothConvQnA"), kNumQuestions);
    plRothConvQnA->onGetFieldValue = [](const QString& f, int rec) -> Variant {
        const auto& list = RothConversionQnA();
        if (rec < 0 || rec >= kNumQuestions || rec >= static_cast<int>(list.size()))
            return Variant(QString());
        if (is(f, "Number"))
            return Variant(core::Format(S("#%s."), {QString::number(rec + 1)}));
        if (is(f, "Question"))
            return Variant(list[static_cast<size_t>(rec)].Question);
        if (is(f, "Answer"))
            return Variant(list[static_cast<size_t>(rec)].Answer);
        if (is(f, "IsDisclaimer"))
            return Variant(rec == kNumQuestions - 1);
        return Variant(QString());
    };
}

Variant TdmRothCalcs::gridValue(const QString& f, int rec) const
{
    if (!FGridData || rec < 0 || rec >= FGridData->Count())
        return Variant(QString());
    const TRothAnalysisTime& t = (*FGridData)[rec];
    if (is(f, "Date"))
        return Variant(t.Caption());
    const std::pair<const char*, Money> values[] = {
        {"NonConvertIRABalance", t.NonConvert.IRABalance},
        {"NonConvertRMD", t.NonConvert.IRARMD},
        {"NonConvertNonQualBalance", t.NonConvert.NonQualBalance},
        {"ConvertIRABalance", t.Convert.IRABalance},
        {"ConvertIRAConvert", t.Convert.IRAConverted},
        {"ConvertIRAConvertTax", t.Convert.IRAConvertTaxation},
        {"ConvertIRARMD", t.Convert.IRARMD},
        {"ConvertRothBalance", t.Convert.RothBalance},
        {"ConvertNonQualBalance", t.Convert.NonQualBalance},
    };
    for (const auto& [name, value] : values)
        if (is(f, name))
            return value > Money() ? Variant(value.toDouble()) : Variant(core::Variant::Null);
    return Variant(QString());
}

std::vector<report::DataPipeline*> TdmRothCalcs::Pipelines() const
{
    return {plRothConvertData.get(),      plRothConvertCalcs.get(),       plRothConvertPrompts.get(), plRothConvertCompareGrid.get(),
            plRothConvertGridNoAct.get(), plRothConvertGridSideAct.get(), plRothConvQnA.get()};
}

report::JitPipeline& TdmRothCalcs::Pipeline(const QString& aName) const
{
    for (report::DataPipeline* p : Pipelines())
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return static_cast<report::JitPipeline&>(*p);
    throw std::out_of_range(aName.toStdString());
}

void TdmRothCalcs::PreparePrint()
{
    FGridData = FSetupRoth.GridShowMonthlyValues ? &FCalcs.Months() : &FCalcs.Years();
    plRothConvertGridNoAct->setRecordCount(0);
    plRothConvertGridSideAct->setRecordCount(0);
    const bool byIRA = FCalcs.TaxesPaidBy == TRothConversionTaxesPaidBy::rctpbIRADist;
    if (!FSetupRoth.ShowTaxesPaidBy || byIRA)
        plRothConvertGridNoAct->setRecordCount(FGridData->Count());
    else
        plRothConvertGridSideAct->setRecordCount(FGridData->Count());
    buildPrompts();
    buildCompareGrid();
}

void TdmRothCalcs::buildPrompts()
{
    const TRothAnlaysisCalc& c = FCalcs;
    auto pct = [](double v, int decimals) { return core::TrimmedPercent(v, decimals); };
    const bool byIRA = c.TaxesPaidBy == TRothConversionTaxesPaidBy::rctpbIRADist;
    FPrompts.Clear();
    FPrompts.AddHeader(S("Data"));
    FPrompts.Add(S("Client's DOB"), core::DateToStr(c.DOB()));
    FPrompts.AddSubHeader(S("Account Information"), QString());
    FPrompts.Add(S("Amount for Roth Conversion"), dollars(c.IRABalance));
    if (c.NonDeductibleBalance > Money())
        FPrompts.Add(S("Non-Deductible IRA Balance"), dollars(c.NonDeductibleBalance));
    FPrompts.Add(S("Number of Accumulation Years"), QString::number(c.GrowthYears));
    if (c.ShowConvertBonus && c.RothBonus > 0)
        FPrompts.Add(S("Single Premium Conversion Bonus"), pct(c.RothBonus, 1));
    FPrompts.Add(S("Conversion Method"), S(RothConversionTimePeriodName(c.ConvertTimePeriod)));
    if (c.ConvertTimePeriod == TRothConversionTimePeriod::rctpNumYears)
        FPrompts.Add(S("Number of Years to Convert"), QString::number(c.ConvertYears));
    else if (c.ConvertTimePeriod == TRothConversionTimePeriod::rctpAnnualAmt)
        FPrompts.Add(S("Annual Amount to Convert"), dollars(c.ConvertValue));
    FPrompts.AddSubHeader(S("Federal & State Marginal Taxes"), QString());
    if (FSetupRoth.ShowTaxesPaidBy)
        FPrompts.Add(S("Taxes Paid By"), S(RothConversionTaxesPaidByName(c.TaxesPaidBy)));
    if (byIRA)
        FPrompts.Add(S("Account Owner is at Least 59½ at Conversion and is Not Subject to a 10% Penalty"),
                     c.NoTaxDistPenalty ? S("Yes") : S("No"));
    if (!FSetupRoth.AllowFedAGITaxation || c.TaxMethod == TRothConversionTaxMethod::ratmAvgTaxRate) {
        FPrompts.Add(S("Conversion Marginal Tax Rate"), pct(c.ConversionTaxBracket, 2));
    } else {
        FPrompts.Add(S("Federal Tax Table"), fedTableName(c.FedTaxTblID));
        FPrompts.Add(S("Annual Increase in Tax Table"), pct(c.FedTaxTierCOLA, 2));
        FPrompts.Add(S("Current Calendar Year Adjusted Gross Income (AGI)"), dollars(c.AGI));
        FPrompts.Add(S("Annual Increase in AGI"), pct(c.AGICOLA, 2));
        FPrompts.Add(S("Marginal State Tax Bracket"), pct(c.StateTxBracket, 2));
    }
    FPrompts.Add(S("Distribution Marginal Tax Rate"), pct(c.PayoutTaxRate, 2));
    FPrompts.AddSubHeader(S("Rates of Return"), QString());
    FPrompts.Add(S("Qualified Plan Rate of Return"), pct(c.IRAROR, 4));
    FPrompts.Add(S("Roth IRA Rate of Return"), pct(c.RothROR, 4));
    if (FSetupRoth.ShowTaxesPaidBy && !byIRA)
        FPrompts.Add(S("Non-Qualified After-Tax Rate of Return"), pct(c.AfterTaxROR, 4));
}

void TdmRothCalcs::buildCompareGrid()
{
    const TRothAnlaysisCalc& c = FCalcs;
    F4ciCompareGrid.Clear();
    F4ciCompareGrid.Add(S("Comparison of Options"));
    F4ciCompareGrid.Add(S("Current Values"), S("Estimated Future Values"));
    F4ciCompareGrid.Add(S("Pre-Conversion"), S("Converted Values"), S("Non-Converted"), S("Converted"));
    F4ciCompareGrid.Add(S("IRA"), dollars(c.IRABalance), dollars(c.ConvertedIRA), dollars(c.FutureNonConvertIRA), kNA);
    F4ciCompareGrid.Add(S("Non-Qualified"), dollars(c.CurrentNonQualBalance), dollars(c.ConvertedNonQualified),
                        dollars(c.FutureNonConvertNonQual), kNA);
    F4ciCompareGrid.Add(S("RMDs"), kNA, kNA, dollars(c.TotalIRARMD), kNA);
    F4ciCompareGrid.Add(S("Taxation"), kNA, dollars(c.ConvertedTaxesToday), dollars(c.FutureNonConvertTaxes), kNA);
    F4ciCompareGrid.Add(S("Roth"), kNA, dollars(c.ConvertedRoth), kNA, dollars(c.FutureConvertRoth));
    reports::TGrid4ColumnItem* total = F4ciCompareGrid.Add(S("Total Account Values"), dollars(c.TotalCurrent), dollars(c.TotalConverted),
                                                           dollars(c.FutureNonConvertAfterTax()), dollars(c.TotalFutureConverted));
    total->RecType = TGrid4ColumnRecType::g4tTotal;
}

bool TdmRothCalcs::GetEnableReport(const QStringList& aProperties) const
{
    for (const QString& p : aProperties)
        if (p.trimmed().compare(S("Storyboard"), Qt::CaseInsensitive) == 0)
            return FullyConverted(FCalcs);
    return true;
}

} // namespace qarn::calculators::roth_conversion
