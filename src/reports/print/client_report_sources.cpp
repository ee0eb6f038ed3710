#include "reports/print/client_report_sources.h"

#include "clients/client_data_store.h"
#include "core/text_literal.h"
#include "db/db_dataset.h"
#include "platform/report/report_generator.h"
#include "reports/report_variables.h"
#include "reports/rtf_text_preparer.h"
#include "settings/agent_setup.h"
#include "settings/reports_setup.h"

#include <QFile>

namespace qarn::reports {

namespace {

using qarn::core::S;
bool is(const QString& field, const char* name) { return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }
core::Variant text(const QString& t) { return core::Variant(t); }
core::Variant null() { return core::Variant(core::Variant::Null); }

// The current row of one of the store's datasets.
class TDatasetPipeline : public report::DataPipeline {
public:
    TDatasetPipeline(const QString& name, std::function<db::TDBDataset*()> ds) : DataPipeline(name), ds_(std::move(ds)) {}
    void first() override { at_ = 0; }
    void next() override { ++at_; }
    bool eof() const override { return at_ > 0 || !ds_(); }
    int recordCount() const override { return ds_() ? 1 : 0; }
    int recordNo() const override { return at_; }
    core::Variant fieldValue(const QString& field) const override
    {
        db::TDBDataset* ds = ds_();
        return ds && ds->HasField(field) ? ds->FieldByName(field).AsVariant() : null();
    }
    bool hasField(const QString& field) const override
    {
        db::TDBDataset* ds = ds_();
        return !ds || ds->HasField(field);
    }

private:
    std::function<db::TDBDataset*()> ds_;
    int at_ = 0;
};

} // namespace

const QString& DefaultPageDisclaimer()
{
    // Sample wording authored for this program; the deploying firm supplies its own.
    static const QString t = S(
        "<%DefaultFont%>This report is provided by %QARN_LONG% (%QARN%) for general informational, educational and "
        "illustrative purposes only.\r\n\r\n"
        "All values shown are hypothetical. They are not predictions of future results and do not represent any "
        "particular investment.\r\n\r\n"
        "Fees, expenses, taxes and market risk are not reflected unless the report says so; actual results will "
        "differ.\r\n\r\n"
        "This report is not tax or legal advice. Consult a tax or legal professional about your own situation.\r\n\r\n"
        "This report is not an account statement. Rely on the statements of your plan or account provider.\r\n\r\n"
        "Social Security reductions that may apply to you are estimated, not calculated by the Social Security "
        "Administration.\r\n\r\n"
        "The results depend on the information you and your adviser provided; please review it for accuracy.\r\n\r\n"
        "<BOLD>Securities are offered through %BrokerDealer%. Read each prospectus carefully before investing. "
        "More information: <UNDERLINE>%BDWebSite%</UNDERLINE></BOLD>\r\n\r\n"
        "%BrokerDealer%, %BDAddress%, telephone %BDPhone%.");
    return t;
}

TClientReportSources::TClientReportSources(std::function<clients::TdmMaster*()> master, settings::TAgentSetup* agent,
                                           settings::TReportsSetup* reports)
    : FMaster(std::move(master)), FAgent(agent), FReports(reports)
{
    auto field = [](const QString& name, std::function<core::Variant(const QString&)> answer, int records) {
        auto p = std::make_unique<report::JitPipeline>(name, records);
        p->onGetFieldValue = [answer](const QString& f, int) { return answer(f); };
        return p;
    };
    FPipelines.push_back(field(
        S("plAgent"), [this](const QString& f) { return AgentValue(f); }, 99999999));
    FPipelines.push_back(field(
        S("plQARNConfig"), [this](const QString& f) { return QARNConfigValue(f); }, 99999999));
    FPipelines.push_back(field(
        S("plReportConfig"), [this](const QString& f) { return ReportConfigValue(f); }, 99999999));
    FPipelines.push_back(field(
        S("plClientCover"), [this](const QString& f) { return ClientCoverValue(f); }, 99999999));
    auto def = field(
        S("plReportDef"), [this](const QString& f) { return ReportDefValue(f); }, 1);
    def->addPictureField(S("ReportBranding"), [this](int) { return FReportLogo; });
    FPipelines.push_back(std::move(def));
    auto dataset = [this](core::TClientSpouse cs) -> db::TDBDataset* {
        clients::TdmMaster* m = this->master();
        return m && m->ClientID() > 0 ? &m->GetCSDataset(cs) : nullptr;
    };
    FPipelines.push_back(std::make_unique<TDatasetPipeline>(S("plMaster"), [this]() -> db::TDBDataset* {
        clients::TdmMaster* m = this->master();
        return m && m->ClientID() > 0 ? &m->MasterDataset() : nullptr;
    }));
    FPipelines.push_back(std::make_unique<TDatasetPipeline>(S("plClient"), [dataset] { return dataset(core::TClientSpouse::csClient); }));
    FPipelines.push_back(std::make_unique<TDatasetPipeline>(S("plSpouse"), [dataset] { return dataset(core::TClientSpouse::csSpouse); }));
}

TClientReportSources::~TClientReportSources() = default;

void TClientReportSources::Register(report::PipelineRegistry& registry)
{
    for (const auto& p : FPipelines)
        registry.add(p.get());
}

core::Variant TClientReportSources::AgentValue(const QString& f) const
{
    if (!FAgent)
        return null();
    const settings::TAgentSetup& a = *FAgent;
    const bool withFax = FReports && FReports->CoverHasFaxNumber && !a.Fax.trimmed().isEmpty();
    if (is(f, "FirstName"))
        return text(a.FirstName());
    if (is(f, "LastName"))
        return text(a.LastName());
    if (is(f, "FullName"))
        return text(a.FullName());
    if (is(f, "FullAddress"))
        return text(a.FullAddress());
    if (is(f, "FullAddressMultiLine"))
        return text(a.FullAddressMultiLine());
    if (is(f, "FullAddressOneLine"))
        return text(a.FullAddressOneLine());
    if (is(f, "Address"))
        return text(a.Address);
    if (is(f, "City"))
        return text(a.City);
    if (is(f, "State"))
        return text(a.State);
    if (is(f, "Zip"))
        return text(a.Zip);
    if (is(f, "CityStateZip"))
        return text(a.CityStateZip());
    if (is(f, "Phone"))
        return text(a.Phone);
    if (is(f, "EMail"))
        return text(a.EMail);
    if (is(f, "Fax"))
        return text(a.Fax);
    if (is(f, "Carrier"))
        return text(a.CompanyName);
    if (is(f, "NameAndContactInfo"))
        return text(a.NameAndContactInfoMultiLine());
    if (is(f, "PhoneDescrip"))
        return text(a.Phone.trimmed().isEmpty() ? QString() : S("p: ") + a.Phone);
    if (is(f, "FaxDescrip"))
        return text(a.Fax.trimmed().isEmpty() ? QString() : S("f: ") + a.Fax);
    if (is(f, "PhoneInfo")) {
        if (!a.Phone.trimmed().isEmpty())
            return text(withFax ? S("p: ") + a.Phone + S("\r\nf: ") + a.Fax : a.Phone);
        return withFax ? text(S("f: ") + a.Fax) : null();
    }
    if (is(f, "AdvisorTitle") || is(f, "AdvisorLicenseID") || is(f, "DBA") || is(f, "WexburyCoverFooter"))
        return null();
    return text(S("plAgent:ERROR: ") + f);
}

core::Variant TClientReportSources::QARNConfigValue(const QString& f) const
{
    if (is(f, "ReportCaption"))
        return text(ReportCaption);
    if (is(f, "Circular230Disclosure") || is(f, "GeneralDisclaimer") || is(f, "CoverFooter"))
        return text(QString());
    if (is(f, "ShowCoverFooter"))
        return core::Variant(false);
    if (is(f, "FooterNotation"))
        return text(QString()); // nothing is assigned to it: an empty field prints nothing
    if (is(f, "ReportPrintDateTime"))
        return text(QString()); // no longer used: prints nothing
    if (is(f, "DisclaimerRefNo"))
        return OnGetDisclaimerPageFieldValue ? OnGetDisclaimerPageFieldValue(f) : null();
    return null();
}

core::Variant TClientReportSources::ReportConfigValue(const QString& f) const
{
    if (is(f, "PageDisclaimerHeader"))
        return text(!FReports || FReports->UseDefaultPageDisclaimer ? S("Disclaimer") : FReports->CustomPageDisclaimerHeader);
    if (is(f, "PageDisclaimer"))
        return text(FPageDisclaimer);
    return null();
}

core::Variant TClientReportSources::ClientCoverValue(const QString& f) const
{
    if (OnGetCoverPageFieldValue)
        return OnGetCoverPageFieldValue(f);
    clients::TdmMaster* m = master();
    if (!m || m->ClientID() <= 0)
        return null();
    int tag = -1;
    if (is(f, "ClientAndSpouseName") || is(f, "FullAddress") || is(f, "HomePhone"))
        tag = 0;
    else if (is(f, "EMail"))
        tag = 1;
    else if (is(f, "ClientEmployer"))
        tag = 2;
    if (tag < 0)
        return null();
    db::TDBDataset& ds = tag == 1 ? m->GetCSDataset(core::TClientSpouse::csClient) : m->MasterDataset();
    return ds.HasField(f) ? ds.FieldByName(f).AsVariant() : null();
}

core::Variant TClientReportSources::ReportDefValue(const QString& f) const
{
    const settings::TReportDef& d = FReportDef;
    const std::pair<const char*, settings::TColor> colours[] = {{"CaptionFontColor", d.CaptionFontColor},
                                                                {"TitleFontColor", d.TitleFontColor},
                                                                {"HeaderFontColor", d.HeaderFontColor},
                                                                {"SubHeaderFontColor", d.SubHeaderFontColor},
                                                                {"TeriaryFontColor", d.TeriaryFontColor},
                                                                {"CaptionLineColor", d.CaptionLineColor},
                                                                {"TitleLineColor", d.TitleLineColor},
                                                                {"VertLineColor", d.VertLineColor},
                                                                {"HorzLineColor", d.HorzLineColor},
                                                                {"FooterLineColor", d.FooterLineColor},
                                                                {"FooterFontColor", d.FooterFontColor},
                                                                {"ShadePrimaryColor", d.ShadePrimaryColor},
                                                                {"ShadeSecondaryColor", d.ShadeSecondaryColor},
                                                                {"GridGroupHeaderFontColor", settings::GridGroupHeaderPrintColor(d)},
                                                                {"GridHeaderFontColor", settings::GridHeaderPrintColor(d)},
                                                                {"GridAltRowBackColor", d.GridAltRowBackColor},
                                                                {"TeriaryGradiantStartColor", d.TeriaryGradiantStart}};
    for (const auto& [name, value] : colours)
        if (is(f, name))
            return core::Variant(static_cast<std::int64_t>(value));
    if (is(f, "ContentBtmOffset"))
        return core::Variant(static_cast<double>(d.ContentBtmOffset));
    if (is(f, "HorzLineBtmOffset"))
        return core::Variant(static_cast<double>(d.HorzLineBtmOffset));
    if (is(f, "TitleBottomOffset"))
        return core::Variant(static_cast<double>(d.TitleBottomOffset));
    if (is(f, "HeaderFooterHMargin"))
        return core::Variant(2000.0);
    if (is(f, "FooterNotation1"))
        return text(ReportFooterNotation1);
    if (is(f, "FooterNotation2"))
        return text(ReportFooterNotation2);
    if (is(f, "Copyright"))
        return text(S("Copyright Kestrel Forge, Inc. All rights reserved."));
    if (is(f, "HasBranding"))
        return core::Variant(!FReportLogo.isEmpty());
    if (is(f, "FooterShowContinue"))
        return core::Variant(FReports && FReports->FooterShowContinue);
    if (is(f, "FooterContinuePos"))
        return core::Variant(static_cast<std::int64_t>(FReports ? static_cast<int>(FReports->FooterContinueLocation) : 0));
    return null();
}

void TClientReportSources::PreparePrint()
{
    FPageDisclaimer.clear();
    if (!FReports || FReports->DisclaimerPageInclusion == settings::TDisclaimerPageOption::dpoDoNotShow)
        return;
    QString source = FReports->UseDefaultPageDisclaimer ? DefaultPageDisclaimer() : FReports->CustomPageDisclaimerText;
    if (source.isEmpty())
        return;
    TRTFTextPreparrer preparer;
    preparer.Vars().Set(S("%DefaultFont%"), S("DefaultFont \"Name=%1\" Size=%2").arg(S("Segoe UI")).arg(8));
    preparer.Vars().Set(S("%QARN_LONG%"), S("Larkspur Income Navigator"));
    preparer.Vars().Set(S("%QARN%"), S("LIN"));
    const settings::TAgentSetup* a = FAgent;
    const QString dealer = a ? a->BDName.trimmed() : QString();
    QString address = a ? a->BDAddress : QString();
    if (address.isEmpty() && a) {
        const QString street = QString(a->Address.trimmed()).replace(QLatin1Char('\r'), S(", ")).remove(QLatin1Char('\n')).trimmed();
        if (!street.isEmpty() && !a->City.isEmpty() && !a->State.isEmpty() && !a->Zip.isEmpty())
            address = S("%1, %2, %3  %4").arg(street, a->City, a->State, a->Zip);
    }
    const QString phone = a ? (a->BDPhone.isEmpty() ? a->Phone : a->BDPhone).trimmed() : QString();
    const QString website = a ? a->BDWebsite.trimmed() : QString();
    preparer.Vars().Set(S("%BrokerDealer%"), dealer);
    preparer.Vars().Set(S("%BDAddress%"), address.trimmed());
    preparer.Vars().Set(S("%BDPhone%"), phone);
    preparer.Vars().Set(S("%BDWebSite%"), website);
    // The securities sentence and the dealer's contact line only when a broker-dealer is named (the
    // company is not one); within them an empty field prints nothing rather than "N/A".
    QStringList paragraphs = QString(source).split(S("\r\n\r\n"));
    for (qsizetype i = paragraphs.size() - 1; i >= 0; --i) {
        QString& para = paragraphs[i];
        if (!para.contains(S("%BrokerDealer%")))
            continue;
        if (dealer.isEmpty()) {
            paragraphs.removeAt(i);
            continue;
        }
        if (website.isEmpty())
            para.remove(S(" More information: <UNDERLINE>%BDWebSite%</UNDERLINE>"));
        if (address.trimmed().isEmpty())
            para.remove(S(", %BDAddress%"));
        if (phone.isEmpty())
            para.remove(S(", telephone %BDPhone%"));
    }
    source = paragraphs.join(S("\r\n\r\n"));
    FPageDisclaimer = preparer.Process(source, true);
}

void TClientReportSources::BeforePrint()
{
    if (clients::TdmMaster* m = master())
        m->PostClientSpouseDS();
    FReportDef = FReports ? FReports->ReportDefs().ActiveDef() : settings::TReportDef{};
    ReportVariables().Clear();
    QFile logo(S(":/reports/REPORTLOGOTOPRIGHT"));
    FReportLogo = logo.open(QIODevice::ReadOnly) ? logo.readAll() : QByteArray();
    ReportFooterNotation1 = S("Report is incomplete without attached disclaimer.");
}

} // namespace qarn::reports
