#include "quickgap/savings_analysis_print.h"

#include "clients/client_data_store.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/savings_solutions.h"
#include "reports/report_variables.h"

namespace qarn::quickgap {

using core::TClientSpouse;
using core::Variant;
using SavingsSol = plans::TRetireSavingsSolution;

TSavingsScenario& TSavingsScenarios::Add(const QString& aDescrip, double aShortfallPercent, double aMonthlySavings)
{
    auto s = std::make_unique<TSavingsScenario>();
    s->FDescrip = aDescrip;
    s->FShortfallPercent = aShortfallPercent;
    s->FMonthlySavings = aMonthlySavings;
    s->FScenario = FScenario;
    s->FScenarioNo = Count() + 1;
    FItems.push_back(std::move(s));
    return *FItems.back();
}

TRetirementScenario& TRetirementScenarios::Add(TClientSpouse aCS, SavingsSol aScenario, const QString& aDescription, const QString& aTitle)
{
    FItems.push_back(std::make_unique<TRetirementScenario>(aCS, aDescription, aTitle, aScenario));
    return *FItems.back();
}

TRetirementScenario* TRetirementScenarios::GetScenarios(SavingsSol aIndex) const
{
    for (const auto& s : FItems)
        if (s->FScenario == aIndex)
            return s.get();
    return nullptr;
}

const TSavingsScenario* TRetirementScenarios::GetScanrioByIdx(int aIndex) const
{
    for (const auto& s : FItems) {
        if (aIndex < s->FScenarios.Count())
            return aIndex >= 0 ? &s->FScenarios.Items(aIndex) : nullptr;
        aIndex -= s->FScenarios.Count();
    }
    return nullptr;
}

int TRetirementScenarios::GetScenarioCount() const
{
    int n = 0;
    for (const auto& s : FItems)
        n += s->FScenarios.Count();
    return n;
}

TdmDBCalcSavingsAnalysis::TdmDBCalcSavingsAnalysis(TdmDBCalcs* aGACalcs, clients::TdmMaster* aMaster) : FGACalcs(aGACalcs), FMaster(aMaster)
{
    createPipelines();
}

TdmDBCalcSavingsAnalysis::~TdmDBCalcSavingsAnalysis() = default;

QString TdmDBCalcSavingsAnalysis::ReplaceReportVariables(const QString& aText)
{
    QString text = aText;
    int from = 0;
    while (true) {
        const int start = text.indexOf(QStringLiteral("<!"), from);
        if (start < 0)
            break;
        const int end = text.indexOf(QStringLiteral("!>"), start + 2);
        if (end < 0)
            break;
        const QString name = text.mid(start + 2, end - start - 2);
        const reports::TQARNReportVariable* v = reports::ReportVariables().GetByName(name);
        const QString value = v && !v->Value.isNull() ? v->Value.toString() : QStringLiteral("N/A");
        text.replace(start, end + 2 - start, value);
        from = start + value.size();
    }
    return text;
}

void TdmDBCalcSavingsAnalysis::BeforePrint(bool aHasSpouse)
{
    Pipeline(QStringLiteral("plSavingsAnalysis"))->setRecordCount(FPrintingOptions.Count());
    const int current = !FCurrDescrip[1].isEmpty() ? 2 : !FCurrDescrip[0].isEmpty() ? 1 : 0;
    Pipeline(QStringLiteral("plGASavingsAnalysisCurrent"))->setRecordCount(current);
    FPageHeader = QStringLiteral(
        "Retirement planning is important.  But every individual has a unique and complex set of circumstances, making retirement "
        "planning a complex issue. With so many factors to consider (e.g. retirement age, inflation, income needed, life expectancy, "
        "rates of return, risk tolerance), many are overwhelmed by the complexity of the process. For example, how does changing the "
        "retirement age (one retirement factor) change the additional monthly savings needed? Below are a variety of scenarios that "
        "illustrate how changing a particular factor affects the additional savings calculations needed for retirement. In the charts "
        "below, unless otherwise noted, the middle bar represents the current scenario. The bars on either side represent what happens "
        "to the additional savings needed when the illustrated factor is changed.");
    if (aHasSpouse)
        FPageHeader += QStringLiteral(" Additional savings occurs until the first retirement.");
}

QString TdmDBCalcSavingsAnalysis::personName(TClientSpouse aCS) const
{
    const QString fallback = QStringLiteral("the ") +
                             (aCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
    const QString name = FMaster ? FMaster->PersonsFirstName(aCS, fallback).trimmed() : QString();
    return name.isEmpty() ? fallback : name;
}

std::vector<report::DataPipeline*> TdmDBCalcSavingsAnalysis::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

report::JitPipeline* TdmDBCalcSavingsAnalysis::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

void TdmDBCalcSavingsAnalysis::createPipelines()
{
    auto make = [this](const char* aName, int aCount) {
        FPipelines.push_back(std::make_unique<report::JitPipeline>(QString::fromLatin1(aName), aCount));
        return FPipelines.back().get();
    };
    auto is = [](const QString& f, const char* aName) { return f.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0; };

    report::JitPipeline* scenarios = make("plSavingsAnalysis", 0);
    scenarios->onGetFieldValue = [this, is](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= FPrintingOptions.Count())
            return is(f, "IsLastGroup") && FPrintingOptions.Count() == 0 ? Variant(true) : Variant(Variant::Null);
        const TRetirementScenario& s = FPrintingOptions.Items(rec);
        if (is(f, "RecIdx"))
            return rec;
        if (is(f, "CS_ID"))
            return static_cast<int>(s.FCS);
        if (is(f, "ClientSpouseName"))
            return personName(s.FCS);
        if (is(f, "Scenario"))
            return static_cast<int>(s.FScenario);
        if (is(f, "Title"))
            return s.FTitle;
        if (is(f, "Description"))
            return ReplaceReportVariables(s.FDescrip);
        if (is(f, "PageHeader"))
            return FPageHeader;
        if (is(f, "IsLastGroup"))
            return s.FCS == FPrintingOptions.Items(FPrintingOptions.Count() - 1).FCS;
        if (is(f, "ChartHeight"))
            return FChartHeight;
        return Variant::Null;
    };
    scenarios->addPictureField(QStringLiteral("Chart"), [this](int rec) {
        return rec >= 0 && rec < FPrintingOptions.Count() ? FPrintingOptions.Items(rec).FPicture : QByteArray();
    });

    report::JitPipeline* current = make("plGASavingsAnalysisCurrent", 0);
    current->onGetFieldValue = [this, is](const QString& f, int rec) -> Variant {
        if (rec < 0)
            return Variant::Null;
        if (is(f, "CS_ID"))
            return rec;
        if (is(f, "Description"))
            return rec > 1 ? QStringLiteral("Error in accessing data") : FCurrDescrip[static_cast<std::size_t>(rec)];
        return Variant::Null;
    };
    if (FGACalcs)
        if (report::JitPipeline* persons = FGACalcs->Pipeline(QStringLiteral("plGapClientSpouse")))
            current->setMasterLink(persons, QStringLiteral("CS_ID"), QStringLiteral("CS_ID"));

    report::JitPipeline* oneChart = make("plSavingsAnalysis_OneChart", 1);
    oneChart->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        if (rec != 0)
            return Variant::Null;
        for (int i = 0; i < 10; ++i) {
            const SavingsSol s = static_cast<SavingsSol>(i);
            const QString shortName = SavingsSolutionInfo(s).ShortName;
            const bool title = f.compare(QStringLiteral("Title_") + shortName, Qt::CaseInsensitive) == 0;
            if (!title && f.compare(QStringLiteral("Descrip_") + shortName, Qt::CaseInsensitive) != 0)
                continue;
            const TRetirementScenario* printed = FPrintingOptions.GetScenarios(s);
            if (!printed)
                return Variant::Null;
            return title ? printed->FTitle : printed->FDescrip;
        }
        return Variant::Null;
    };
}

} // namespace qarn::quickgap
