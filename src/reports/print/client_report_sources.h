// The report data sources of the client data store: the adviser's contact block, the client
// and spouse rows, the program values, the page disclaimer, the client cover block and the
// report colours, as the pipelines templates name (plAgent, plMaster, plClient, plSpouse,
// plQARNConfig, plReportConfig, plClientCover, plReportDef); and the two preparation steps of a print.
#pragma once

#include "platform/report/data_pipeline.h"
#include "settings/report_defs.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::report {
class PipelineRegistry;
}
namespace qarn::settings {
class TAgentSetup;
class TReportsSetup;
} // namespace qarn::settings

namespace qarn::reports {

// The built-in page disclaimer (tagged text with the variables PreparePrint fills).
const QString& DefaultPageDisclaimer();

class TClientReportSources {
public:
    // The store is asked for when needed (it may be recreated on reconnecting); any of the
    // three may be missing: their pipelines then answer Null.
    TClientReportSources(std::function<clients::TdmMaster*()> master, settings::TAgentSetup* agent, settings::TReportsSetup* reports);
    ~TClientReportSources();

    void Register(report::PipelineRegistry& registry);
    // Builds the page disclaimer (rich text) from the settings.
    void PreparePrint();
    // Posts pending person edits, takes the active colours, logo and footer note.
    void BeforePrint();

    QString ReportCaption;
    QString ReportFooterNotation1, ReportFooterNotation2;
    const QString& PageDisclaimer() const { return FPageDisclaimer; }
    // The printing window's answers for the cover block; unset: the client's rows answer.
    std::function<core::Variant(const QString& field)> OnGetCoverPageFieldValue;
    std::function<core::Variant(const QString& field)> OnGetDisclaimerPageFieldValue;

    core::Variant AgentValue(const QString& field) const;
    core::Variant ClientCoverValue(const QString& field) const;
    core::Variant ReportConfigValue(const QString& field) const;
    core::Variant QARNConfigValue(const QString& field) const;
    core::Variant ReportDefValue(const QString& field) const;

private:
    clients::TdmMaster* master() const { return FMaster ? FMaster() : nullptr; }
    std::function<clients::TdmMaster*()> FMaster;
    settings::TAgentSetup* FAgent;
    settings::TReportsSetup* FReports;
    settings::TReportDef FReportDef;
    QByteArray FReportLogo;
    QString FPageDisclaimer;
    std::vector<std::unique_ptr<report::DataPipeline>> FPipelines;
};

} // namespace qarn::reports
