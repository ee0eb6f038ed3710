#include "quickgap/general_overview_data.h"

#include "platform/report/data_pipeline.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

namespace qarn::quickgap {

using core::Variant;
using report::JitPipeline;

namespace {

Variant generalLineField(const std::vector<TGeneralReportLine>& aLines, int aRecord, const QString& aField, bool aSolutions, bool aNotation)
{
    if (aRecord < 0 || aRecord >= static_cast<int>(aLines.size()))
        return Variant(Variant::Null);
    const TGeneralReportLine& l = aLines[static_cast<std::size_t>(aRecord)];
    const QString f = aField.toLower();
    if (f == QLatin1String("caption"))
        return l.Caption;
    if (f == QLatin1String("indent"))
        return l.Indent;
    if (f == QLatin1String("showtotalline"))
        return l.ShowTotalLine;
    if (f == QLatin1String("showplussign"))
        return l.ShowPlusSign;
    if (f == QLatin1String("boldline"))
        return l.BoldLine;
    if (aNotation && f == QLatin1String("notation"))
        return l.Notation;
    if (aSolutions) {
        if (f == QLatin1String("value"))
            return l.Value1;
    } else {
        if (f == QLatin1String("value1"))
            return l.Value1;
        if (f == QLatin1String("value2"))
            return l.Value2;
    }
    return Variant(Variant::Null);
}

} // namespace

TdmRetireGeneralOverview::TdmRetireGeneralOverview()
{
    struct Def {
        const char* name;
        TGeneralValueType type;
        bool solutions, notation;
    };
    for (const Def& d : {Def{"plGONeeds", TGeneralValueType::gvtIncomeNeeded, false, false},
                         Def{"plGOIncomes", TGeneralValueType::gvtIncomeSource, false, true},
                         Def{"plGOSolutions", TGeneralValueType::gvtSavingsSolution, true, true}}) {
        auto p = std::make_unique<JitPipeline>(QString::fromLatin1(d.name), 0);
        p->onGetFieldValue = [this, d](const QString& field, int i) {
            return generalLineField(lines(d.type), i, field, d.solutions, d.notation);
        };
        FPipelines.push_back(std::move(p));
    }
    auto data = std::make_unique<JitPipeline>(QStringLiteral("plGOData"), 1);
    data->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i != 0)
            return Variant(Variant::Null);
        const QString f = field.toLower();
        if (f == QLatin1String("avgmonthlyneed"))
            return IncomeNeedAllYears;
        if (f == QLatin1String("showshortfallpercent")) {
            settings::TConfig* c = settings::Config();
            const auto* cfg = c ? c->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG")) : nullptr;
            return !cfg || cfg->ShortfallCalcMethod == settings::TGapShortfallCalcMethod::gscmPercentFunded;
        }
        if (f == QLatin1String("avgshortfallfirstyear"))
            return AvgShortfallFirstYear;
        if (f == QLatin1String("avgshortfallallyears"))
            return AvgShortfallAllYears;
        return Variant(Variant::Null);
    };
    FPipelines.push_back(std::move(data));
    auto pictures = std::make_unique<JitPipeline>(QStringLiteral("plGOPictures"), 1);
    pictures->addPictureField(QStringLiteral("Gap_GeneralValues"),
                              [this](int) { return DrawPicture ? DrawPicture(QStringLiteral("Gap_GeneralValues")) : QByteArray(); });
    FPipelines.push_back(std::move(pictures));
}

TdmRetireGeneralOverview::~TdmRetireGeneralOverview() = default;

void TdmRetireGeneralOverview::Clear()
{
    for (auto& l : FLines)
        l.clear();
    IncomeNeedAllYears = QStringLiteral("N/A");
}

TGeneralReportLine* TdmRetireGeneralOverview::AddNotation(TGeneralValueType aType, const QString& aNotation)
{
    TGeneralReportLine l;
    l.Notation = aNotation;
    lines(aType).push_back(l);
    return &lines(aType).back();
}

TGeneralReportLine* TdmRetireGeneralOverview::AddLine(TGeneralValueType aType, bool aIndent, const QString& aCaption,
                                                      const QString& aValue1, const QString& aValue2)
{
    TGeneralReportLine l;
    (aIndent ? l.Indent : l.Caption) = aCaption;
    l.Value1 = aValue1;
    l.Value2 = aValue2;
    lines(aType).push_back(l);
    return &lines(aType).back();
}

void TdmRetireGeneralOverview::AddPlusToLastLine(TGeneralValueType aType)
{
    if (lines(aType).size() >= 2)
        lines(aType).back().ShowPlusSign = true;
}

void TdmRetireGeneralOverview::AddTotalLineToLastLine(TGeneralValueType aType)
{
    if (lines(aType).size() >= 2)
        lines(aType).back().ShowTotalLine = true;
}

void TdmRetireGeneralOverview::BeforePrint()
{
    for (int i = 0; i < 3; ++i) {
        FPipelines[static_cast<std::size_t>(i)]->setRecordCount(static_cast<int>(FLines[i].size()));
        FPipelines[static_cast<std::size_t>(i)]->first();
    }
}

std::vector<report::DataPipeline*> TdmRetireGeneralOverview::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

report::JitPipeline* TdmRetireGeneralOverview::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::quickgap
