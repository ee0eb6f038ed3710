#include "quickgap/ui/retire_years_print.h"

#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "platform/report/data_pipeline.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

namespace qarn::quickgap {

using core::Variant;
using report::JitPipeline;

const char* const TdmPensionMonthlyValuesPrint::ReportIds[2] = {"1364", "1467"};

namespace {

settings::TPensionConfig* ryPrintPensionConfig()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG")) : nullptr;
}

} // namespace

TdmPensionMonthlyValuesPrint::TdmPensionMonthlyValuesPrint(engine::TRetireCalcs& aRetireCalcs) : FRetireCalcs(aRetireCalcs)
{
    auto config = std::make_unique<JitPipeline>(QStringLiteral("plRYGConfig"), 1);
    config->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i != 0)
            return {};
        if (field.compare(QLatin1String("ReportTitle"), Qt::CaseInsensitive) == 0)
            return FReportTitle;
        if (field.compare(QLatin1String("SummaryReportTitle"), Qt::CaseInsensitive) == 0)
            return FSummaryReportTitle;
        if (field.compare(QLatin1String("HasTruncatedNames"), Qt::CaseInsensitive) == 0)
            return false;
        if (field.compare(QLatin1String("TruncatedNames"), Qt::CaseInsensitive) == 0)
            return QString();
        return {};
    };
    FPipelines.push_back(std::move(config));

    auto pictures = std::make_unique<JitPipeline>(QStringLiteral("plRYPictures"), 1);
    for (const QString name : {QStringLiteral("Gap_RetireIncomes"), QStringLiteral("Gap_RetireBalances")})
        pictures->addPictureField(name, [this, name](int) { return DrawPicture ? DrawPicture(name) : QByteArray(); });
    FPipelines.push_back(std::move(pictures));
}

TdmPensionMonthlyValuesPrint::~TdmPensionMonthlyValuesPrint() = default;

bool TdmPensionMonthlyValuesPrint::GetNeededForReport(const core::TQARNReportInfoProc& aGetReportInfo)
{
    if (!aGetReportInfo)
        return false;
    for (const char* id : ReportIds) {
        core::TQARNReportInfo info;
        aGetReportInfo(QString::fromLatin1(id), info);
        if (info.ReportSelected)
            return true;
    }
    return false;
}

QString TdmPensionMonthlyValuesPrint::PeriodText()
{
    const settings::TPensionConfig* c = ryPrintPensionConfig();
    switch (c ? c->GridDisplayValues : plans::TRetireGridDisplayValues::rgdvMonthlyAvgs) {
    case plans::TRetireGridDisplayValues::rgdvAnnual:
        return QStringLiteral("Annual");
    case plans::TRetireGridDisplayValues::rgdvMonthly:
        return QStringLiteral("Monthly");
    default:
        return QStringLiteral("Average Monthly");
    }
}

void TdmPensionMonthlyValuesPrint::PreparePrint(const core::TQARNReportInfoProc& aGetReportInfo)
{
    FAvailableWidth = 0;
    bool chosen = false;
    if (aGetReportInfo) {
        for (int i = 0; i < 2; ++i) {
            core::TQARNReportInfo info;
            aGetReportInfo(QString::fromLatin1(ReportIds[i]), info);
            chosen = chosen || info.ReportSelected;
            if (i == 0 && FAvailableWidth == 0 && info.PrintableWidth > 0)
                FAvailableWidth = info.PrintableWidth - 0.4375;
        }
    }
    if (!chosen)
        return;
    const QString period = PeriodText();
    FReportTitle = QStringLiteral("Estimated %1 Retirement Needs and Incomes").arg(period);
    FSummaryReportTitle = QStringLiteral("Estimated %1 Retirement Need and Income").arg(period);
    FClientFirstName = FRetireCalcs.Client().FirstName();
    FSpouseFirstName = FRetireCalcs.HasSpouse() ? FRetireCalcs.Spouse().FirstName() : QString();
}

std::vector<report::DataPipeline*> TdmPensionMonthlyValuesPrint::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

report::JitPipeline* TdmPensionMonthlyValuesPrint::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::quickgap
