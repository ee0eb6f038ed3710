// What the RMD reports read.
#include "calculators/rmd/rmd_report_data.h"

#include "calculators/rmd/rmd_data.h"
#include "calculators/rmd/rmd_setup.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/number_text.h"
#include "db/db_dataset.h"
#include "engine/required_minimum_distributions.h"
#include "platform/report/data_pipeline.h"

#include <cmath>

namespace qarn::calculators::rmd {

using core::Variant;
using report::FieldKind;
using report::JitPipeline;

namespace {

const QString kNotice = QStringLiteral(
    "Illustrated rates of return are compounded annually. This analysis is hypothetical and is for illustration "
    "purposes only; it does not reflect the performance of any specific product, and actual results may differ. "
    "{\\b The sale of a mutual fund or a variable annuity must be accompanied by a prospectus. Investment return and "
    "principal value will fluctuate with market conditions.} Under current federal income tax law, taxable "
    "distributions from annuities, life insurance contracts and qualified plans (including IRAs) are taxed at ordinary "
    "income tax rates and do not qualify for the reduced rates that apply to long-term capital gains and dividends. "
    "Consult your tax, legal or financial advisor before making any decision. Rates of return compounded annually.");

const QString kWindowDisclaimer = QStringLiteral(
    "Starting in 2006 changes in the IRS code requiring the \"Actuarial Value of death and living benefits\" associated "
    "with annuity contracts to be included in calculating the RMD payment require that the calculations  involving such "
    "annuities must be provided by the company providing the annuity product as the actuarial values of the benefits vary "
    "by company and by benefits included in the annuity contract. Therefore, the LIN calculations should only be used for "
    "illustration purposes.");

// %1: the start age of the client's birth year, as the report's own years use it.
const QString kDescrip = QStringLiteral(
    "Required minimum distributions (RMDs) generally are the minimum amounts that a retirement plan account owner must "
    "withdraw annually, starting with the year he or she reaches %1 years of age or, if later, the year in which he or "
    "she retires (limitations apply). The owner of an IRA, or a 5% owner of the business sponsoring the plan, must "
    "start from age %1 regardless of retirement.\r\r"
    "Participants in retirement plans and IRA owners are responsible for taking the correct RMD on time every year "
    "from their accounts, and they face stiff penalties for failing to take it.");

// RTF escapes for the plain parts of a paragraph (the notice carries its own bold group).
QString rtfPlain(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + QString(c);
        else if (c.unicode() > 127)
            out += QStringLiteral("\\u%1?").arg(static_cast<int>(c.unicode()));
        else
            out += c;
    }
    return out;
}

QString disclaimerRtf()
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil Segoe UI;}}\\f0\\fs16 ") + kNotice +
           QStringLiteral("\\par\\par ") + rtfPlain(kWindowDisclaimer) + QStringLiteral("\\par}");
}

QString ageText(double aAge, bool aFractional)
{
    if (aAge <= 0)
        return QStringLiteral("-");
    return RMDAgeText(aAge, aFractional);
}

} // namespace

TRMDPrompt* TRMDPrompts::Add(TRMDPromptType aType)
{
    TRMDPrompt* p = append();
    p->FPromptType = aType;
    return p;
}

TRMDPrompt* TRMDPrompts::Add(const QString& aHeader)
{
    TRMDPrompt* p = Add(TRMDPromptType::rmdptHeader);
    p->FPromptLabel = aHeader;
    return p;
}

TRMDPrompt* TRMDPrompts::Add(const QString& aLabel, const QString& aValue)
{
    TRMDPrompt* p = Add(TRMDPromptType::rmdptNormal);
    p->FPromptLabel = aLabel;
    p->FPromptValue = aValue;
    return p;
}

QString RMDReportAgeText(double aClientAge, bool aHasBene, double aBeneAge, bool aShowFractionalAges)
{
    QString text = ageText(aClientAge, aShowFractionalAges);
    if (aHasBene)
        text += QLatin1Char('/') + ageText(aBeneAge, aShowFractionalAges);
    return text;
}

Variant RMDReportFactor(double aFactor)
{
    if (aFactor <= 0)
        return Variant(Variant::Null);
    return core::TrimTrailingZeros(core::Format(QStringLiteral("%.1f"), {aFactor}));
}

Variant TRMDReportData::ConfigField(const QString& aFieldName, int aRMDStartAge)
{
    if (aFieldName.compare(QLatin1String("Disclaimer"), Qt::CaseInsensitive) == 0)
        return disclaimerRtf();
    if (aFieldName.compare(QLatin1String("Descrip"), Qt::CaseInsensitive) == 0)
        return kDescrip.arg(aRMDStartAge);
    throw core::EQARNError(QStringLiteral("unable to access RMD Config Field: ") + aFieldName);
}

TRMDReportData::TRMDReportData(TdmRMD& aDM) : dm_(aDM)
{
    // The stored row, current record only.
    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plRMD"), [this](const QString& field) {
        db::TDBDataset& ds = dm_.dsqRMD();
        if (field.compare(QLatin1String("ActDepIncMethod_Lkp"), Qt::CaseInsensitive) == 0)
            return Variant(dm_.IncreaseMethodText(ds.FieldByName(QStringLiteral("ActDepIncMethod")).AsInteger()));
        return ds.HasField(field) ? ds.FieldByName(field).AsVariant() : Variant(Variant::Null);
    }));
    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plRMDCalcs"), [this](const QString& field) {
        auto it = Calcs.find(field.toLower());
        return it == Calcs.end() ? Variant(Variant::Null) : it->second;
    }));

    auto details = std::make_unique<JitPipeline>(QStringLiteral("plRMDDetails"));
    details->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i < 0 || i >= static_cast<int>(Details.size()))
            return Variant(Variant::Null);
        const TRMDDetailRow& r = Details[static_cast<size_t>(i)];
        const QString f = field.toLower();
        if (f == QLatin1String("clientbene"))
            return r.ClientBene;
        if (f == QLatin1String("year"))
            return r.Year;
        if (f == QLatin1String("clientage"))
            return r.ClientAge;
        if (f == QLatin1String("beneage"))
            return r.BeneAge;
        if (f == QLatin1String("startofyearbalance"))
            return r.StartOfYearBalance;
        if (f == QLatin1String("annualdeposit"))
            return r.AnnualDeposit;
        if (f == QLatin1String("requireddistribution"))
            return r.HasRMD ? Variant(r.RequiredDistribution) : Variant(Variant::Null);
        if (f == QLatin1String("interestearned"))
            return r.InterestEarned;
        if (f == QLatin1String("endofyearbalance"))
            return r.EndOfYearBalance;
        if (f == QLatin1String("rmdfactor"))
            return r.RMDFactor;
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(details));

    // The fixed texts; the design count stands (every record answers the same).
    auto config = std::make_unique<JitPipeline>(QStringLiteral("plRMDConfig"), 99999999);
    config->addField(QStringLiteral("Disclaimer"), FieldKind::Memo,
                     [this](int) { return ConfigField(QStringLiteral("Disclaimer"), rmdStartAge()); });
    config->addField(QStringLiteral("Descrip"), FieldKind::Memo,
                     [this](int) { return ConfigField(QStringLiteral("Descrip"), rmdStartAge()); });
    config->onGetFieldValue = [this](const QString& field, int) { return ConfigField(field, rmdStartAge()); };
    pipelines_.push_back(std::move(config));

    auto prompts = std::make_unique<JitPipeline>(QStringLiteral("plRMDPrompts"));
    prompts->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i < 0 || i >= FPrompts.Count())
            return Variant(Variant::Null);
        const TRMDPrompt* p = FPrompts.Items(i);
        const QString f = field.toLower();
        if (f == QLatin1String("prompttype"))
            return static_cast<int>(p->FPromptType);
        if (f == QLatin1String("promptlabel"))
            return p->FPromptLabel;
        if (f == QLatin1String("promptvalue"))
            return p->FPromptValue;
        if (f == QLatin1String("checkboxchecked"))
            return p->FCheckBoxChecked;
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(prompts));

    auto years = std::make_unique<JitPipeline>(QStringLiteral("plRMDYears"));
    years->onGetFieldValue = [this](const QString& field, int i) { return yearField(field, i); };
    pipelines_.push_back(std::move(years));

    auto quick = std::make_unique<JitPipeline>(QStringLiteral("plRMDQuickCalcs"));
    quick->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i < 0 || i >= FQuickCalcs.Count())
            return Variant(Variant::Null);
        const reports::TTwoDataColumnItem* r = FQuickCalcs.Items(i);
        const QString f = field.toLower();
        if (f == QLatin1String("rectype"))
            return static_cast<int>(r->RecType);
        if (f == QLatin1String("prompt"))
            return r->Prompt;
        if (f == QLatin1String("value1"))
            return r->Value1;
        if (f == QLatin1String("value2"))
            return r->Value2;
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(quick));

    auto pictures = std::make_unique<JitPipeline>(QStringLiteral("plRMDPictures"), 1);
    for (const char* name : {"imgRMDChart", "imgRMD_Balances", "imgRMD_Dist"}) {
        const QString n = QString::fromLatin1(name);
        pictures->addPictureField(n, [this, n](int) { return DrawPicture ? DrawPicture(n) : QByteArray(); });
    }
    pipelines_.push_back(std::move(pictures));
}

TRMDReportData::~TRMDReportData() = default;

int TRMDReportData::rmdStartAge() const { return engine::GetRMDStartAge(dm_.RMDAct() ? dm_.RMDAct()->ClientsBirthYear() : 0); }

Variant TRMDReportData::yearField(const QString& aField, int aRecord) const
{
    engine::TRMDAccount* act = dm_.RMDAct();
    if (!act || aRecord < 0 || aRecord >= act->YearCount())
        return Variant(Variant::Null);
    const engine::TRMDYear& y = act->Year(aRecord);
    const TRMDSetup& setup = dm_.RMDConfig();
    const QString f = aField.toLower();
    if (f == QLatin1String("year"))
        return setup.YearType == TRMDYearType::rytSequential ? aRecord + 1 : y.Year;
    if (f == QLatin1String("age"))
        return RMDReportAgeText(y.ClientAge, act->HasBene(), y.BeneAge, setup.ShowFactionalAges);
    if (f == QLatin1String("rmdfactor"))
        return RMDReportFactor(y.RMDFactor);
    if (f == QLatin1String("boybalance"))
        return y.StdRMD.BOYValue;
    if (f == QLatin1String("interestearned"))
        return y.StdRMD.InterestEarned;
    if (f == QLatin1String("eoybalance"))
        return y.StdRMD.EOYValue;
    if (f == QLatin1String("rmd"))
        return y.StdRMD.RMD > core::Money() ? Variant(y.StdRMD.RMD) : Variant(Variant::Null);
    if (f == QLatin1String("comparedist"))
        return y.CompareRMD.RMD > core::Money() ? Variant(y.CompareRMD.RMD) : Variant(Variant::Null);
    if (f == QLatin1String("comparebalance"))
        return y.CompareRMD.EOYValue;
    if (f == QLatin1String("deposits"))
        return y.Deposit;
    return Variant(Variant::Null);
}

void TRMDReportData::PreparePrint()
{
    db::TDBDataset& ds = dm_.dsqRMD();
    if (ds.State() == db::TDataSetState::dsEdit || ds.State() == db::TDataSetState::dsInsert)
        ds.Post();
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plRMDPrompts")))->setRecordCount(FPrompts.Count());
    // The last summary row (the remaining RMD) reaches the templates through plRMDCalcs.
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plRMDQuickCalcs")))->setRecordCount(std::max(0, FQuickCalcs.Count() - 1));
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plRMDYears")))->setRecordCount(dm_.RMDAct() ? dm_.RMDAct()->YearCount() : 0);
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plRMDDetails")))->setRecordCount(static_cast<int>(Details.size()));
}

std::vector<report::DataPipeline*> TRMDReportData::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : pipelines_)
        out.push_back(p.get());
    return out;
}

report::DataPipeline* TRMDReportData::Pipeline(const QString& aName) const
{
    for (const auto& p : pipelines_)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::calculators::rmd
