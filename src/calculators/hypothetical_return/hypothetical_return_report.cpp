// The hypothetical-return illustration's report data.
#include "calculators/hypothetical_return/hypothetical_return_report.h"

#include "core/errors.h"
#include "core/format.h"
#include "platform/report/data_pipeline.h"

namespace qarn::calculators::hypothetical_return {

using core::Variant;
using report::JitPipeline;

QString HypotheticalTitle(THypotheticalCalcType aKind)
{
    return aKind == THypotheticalCalcType::hctPresentValue ? QStringLiteral("Hypothetical Present Value/Distribution Illustration")
                                                           : QStringLiteral("Hypothetical Future Value Illustration");
}

QString HypotheticalDisclaimer(THypotheticalCalcType aKind)
{
    if (aKind == THypotheticalCalcType::hctPresentValue)
        return QStringLiteral(
            "This hypothetical illustration shows a stream of hypothetical distributions over a specified period of time and "
            "what can happen if the investment underperforms.  It assumes a 0% gross rate of return less 2% expenses. This "
            "illustration does not consider income taxes or early withdrawal charges, which all have the effect of reducing "
            "performance.");
    return QStringLiteral(
        "This hypothetical illustration shows how a contribution can grow over a specified period of time and what can happen "
        "if the investment underperforms.  It assumes a gross 0% rate of return less 2% expenses. This illustration does not "
        "consider income taxes or early withdrawal charges, which all have the effect of reducing performance.");
}

QString HypotheticalModuleName(THypotheticalCalcType aKind)
{
    return aKind == THypotheticalCalcType::hctPresentValue ? QStringLiteral("Payout") : QStringLiteral("Accumulation");
}

namespace {
Variant masterField(THypotheticalReturnClass& c, const QString& f)
{
    const bool inc = c.AllowDepInc();
    if (f == QLatin1String("title"))
        return HypotheticalTitle(c.CalcType());
    if (f == QLatin1String("disclaimer"))
        return HypotheticalDisclaimer(c.CalcType());
    if (f == QLatin1String("currentvalue"))
        return c.StartingValue();
    if (f == QLatin1String("numyears"))
        return c.NumYears();
    if (f == QLatin1String("depperyear"))
        return c.DepPerYear();
    if (f == QLatin1String("initialdeposit"))
        return c.Deposit();
    if (f == QLatin1String("annualdeppercentinc"))
        return inc ? core::FormatFloat(QStringLiteral(",0.0000"), c.AnnualPercentIncInDep()) + QLatin1Char('%') : QStringLiteral("N/A");
    if (f == QLatin1String("annualdepdollarinc"))
        return inc ? QStringLiteral("$") + core::FormatFloat(QStringLiteral(",0.00"), c.AnnualDollarIncInDep()) : QStringLiteral("N/A");
    if (f == QLatin1String("depoccur"))
        return c.DepOccur() == TDepositsOccur::doEndOfPeriod ? QStringLiteral("End of Period") : QStringLiteral("Beginning of Period");
    if (f == QLatin1String("rate"))
        return c.Rate();
    if (f == QLatin1String("futurevalue"))
        return c.FutureValue();
    if (f == QLatin1String("annualfeepercent"))
        return c.AnnualFeePercent();
    if (f == QLatin1String("annualfeedollar"))
        return c.AnnualFeeDollar();
    return Variant(Variant::Null);
}

[[noreturn]] void notFound(const QString& field)
{
    throw core::EQARNError(QStringLiteral("Hypothetical Years Detial Field not found: \"%1\"").arg(field));
}
} // namespace

THypotheticalReturnReport::THypotheticalReturnReport(THypotheticalReturnClass& aValues, THypotheticalReturnClass& aValuesDist)
    : values_(aValues), dist_(aValuesDist)
{
    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plHypotheticalReturnValues"), [this](const QString& field) {
        QString f = field.toLower();
        if (f.endsWith(QLatin1String("dist")))
            return masterField(dist_, f.chopped(4));
        return masterField(values_, f);
    }));
    auto years = std::make_unique<JitPipeline>(QStringLiteral("plHypotheticalReturnYears"));
    years->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        const QString f = field.toLower();
        if (i < 0 || i >= values_.NumYears())
            return Variant(Variant::Null);
        const TReturnYear& y = values_.GetYear(i);
        if (f == QLatin1String("year"))
            return y.Year;
        if (f == QLatin1String("annualdep"))
            return y.AnnualDep;
        if (f == QLatin1String("age"))
            return ShowAge ? Variant(core::FormatFloat(QStringLiteral(",0.00"), y.Age)) : Variant(QStringLiteral("N/A"));
        if (f == QLatin1String("intrate"))
            return y.IntRate;
        if (f == QLatin1String("feepercent"))
            return y.FeePercent;
        if (f == QLatin1String("feeamount"))
            return y.FeeAmount;
        if (f == QLatin1String("eoyvalue"))
            return y.EOYValue;
        notFound(field);
    };
    pipelines_.push_back(std::move(years));
    auto dist = std::make_unique<JitPipeline>(QStringLiteral("plHypotheticalReturnYearsDist"));
    dist->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        const QString f = field.toLower();
        if (i < 0 || i >= dist_.NumYears())
            return Variant(Variant::Null);
        const TReturnYear& y = dist_.GetYear(i);
        if (f == QLatin1String("yeardist"))
            return y.Year;
        if (f == QLatin1String("annualdepdist"))
            return y.AnnualDep;
        if (f == QLatin1String("agedist"))
            return ShowAge ? Variant(core::FormatFloat(QStringLiteral(",0.00"), y.Age)) : Variant(QStringLiteral("N/A"));
        if (f == QLatin1String("feepercentdist"))
            return y.FeePercent;
        if (f == QLatin1String("feeamountdist"))
            return y.FeeAmount;
        if (f == QLatin1String("eoyvaluedist"))
            return y.EOYValue;
        notFound(field);
    };
    pipelines_.push_back(std::move(dist));
}

THypotheticalReturnReport::~THypotheticalReturnReport() = default;

void THypotheticalReturnReport::UpdateCounts()
{
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plHypotheticalReturnYears")))->setRecordCount(values_.NumYears());
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plHypotheticalReturnYearsDist")))
        ->setRecordCount(values_.CalcType() == THypotheticalCalcType::hctAccumAndDist ? dist_.NumYears() : 0);
}

std::vector<report::DataPipeline*> THypotheticalReturnReport::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : pipelines_)
        out.push_back(p.get());
    return out;
}

report::DataPipeline* THypotheticalReturnReport::Pipeline(const QString& aName) const
{
    for (const auto& p : pipelines_)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::calculators::hypothetical_return
