#include "testsupport/window/window_report_pdf.h"

#include "clients/client_data_store.h"
#include "core/ui/printable_form.h"
#include "reports/print/client_report_sources.h"
#include "reports/print/print_centre.h"
#include "reports/print/report_template_store.h"
#include "reports/print/ui/printable_form_hooks.h"
#include "reports/report_template_entry.h"
#include "settings/agent_setup.h"
#include "settings/reports_setup.h"
#include "testsupport/test_environment.h"

#include <QFile>

namespace qarn::testsupport {

QByteArray WindowReportPdf(clients::TdmMaster& master, core::TfrmQARNPrintable& window, const QString& reportID)
{
    const QString copy = TempPath(QStringLiteral("reports_%1.fdb").arg(reportID));
    QFile::remove(copy);
    if (!QFile::copy(reports::ShippedReportsDatabase(), copy))
        return {};
    settings::ConnectionParams params;
    params.databasePath = copy;
    params.sqlDialect = 3;
    settings::TReportsSetup reportSetup(nullptr);
    settings::TReportArchiveSetup archiveSetup(nullptr);
    settings::TAgentSetup agent(nullptr);
    reports::TdmQARNPrint store;
    store.SetConnection(params);
    store.SetReportSetup(&reportSetup);
    reports::InstallPrintableFormHooks(nullptr);
    QByteArray pdf;
    {
        reports::TQARNPrintCentre centre(master.DBAccess(), store);
        centre.SetReportSetup(&reportSetup);
        centre.SetArchiveSetup(&archiveSetup);
        centre.SetAgent(&agent);
        centre.ActiveClientID = [&master] { return master.ClientID(); };
        centre.SetClientSources(std::make_unique<reports::TClientReportSources>([&master] { return &master; }, &agent, &reportSetup));
        centre.ClientSources()->PreparePrint();
        centre.OnPreview = [&pdf](const QByteArray& p, int, bool) { pdf = p; };
        window.GetReportInfo(centre.Reports());
        centre.LoadReportsToDisplay();
        reports::TReportNode* node = centre.Tree().FindNodeByReportID(reportID);
        if (!node)
            return {};
        if (!node->IsSelectedNode())
            centre.Tree().TogglePrintReport(node);
        centre.PrintCover = false;
        centre.GeneratePreview();
    }
    reports::SetPrintWindowResolver({});
    return pdf;
}

} // namespace qarn::testsupport
