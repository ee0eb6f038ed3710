// The main window's setup commands: the configuration editor with what it changed passed on to
// the working windows, and the connection editor with the reconnect that follows it.
#include "clients/client_data_store.h"
#include "clients/progress_sink.h"
#include "core/diagnostic_log.h"
#include "core/reporter.h"
#include "db/ui/db_conn_editor.h"
#include "settings/system_setup.h"
#include "settings/ui/setup_editor.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon.h"

#include <QScopedValueRollback>

namespace qarn::shell {

using clients::TCalculateForm;

int TfrmMaster::EditSystemSetup(const QString& aInitialSetup, const QString& aSetupDetails)
{
    core::DiagnosticLogger::instance().send(QStringLiteral("EditSystemSetup"));
    QString page = aInitialSetup;
    QString details = aSetupDetails;
    if (page.isEmpty()) {
        details.clear();
        if (TCalculateForm* active = ActiveCalculator())
            page = active->DefaultSetup();
        if (page.isEmpty())
            page = FLastSetupPage;
    }
    core::TSetupChangedDataSet changed;
    bool employerChanged = false;
    const int result = hooks_.setupEditor ? hooks_.setupEditor(page, changed, employerChanged, details)
                                          : settings::ShowSetupEditor(this, page, changed, employerChanged, details);
    if (result != core::mrOk)
        return result;
    {
        clients::TBusyCursor busy;
        statusTimer_.start();
        ApplyStatusBarSettings();
        if (employerChanged) {
            const auto forms = GetCalculatorForms(false);
            for (auto it = forms.rbegin(); it != forms.rend(); ++it)
                (*it)->EmployerFileChanged(-1);
        }
        NotifySetupDataChanged(changed);
    }
    FLastSetupPage = page;
    return result;
}

void TfrmMaster::NotifySetupDataChanged(const core::TSetupChangedDataSet& aChangedData)
{
    clients::TBusyCursor busy;
    if (aChangedData.contains(core::TSetupChangedData::scdToolbarConfig) ||
        aChangedData.contains(core::TSetupChangedData::scdProgramList)) {
        // The toolbar refers to program commands by name; they are made anew.
        SaveQuickAccessToolbar();
        CreateProgramList(true);
        LoadQuickAccessToolbar();
    }
    UpdateRibbonTabControls();
    if (aChangedData.contains(core::TSetupChangedData::scdPensionPlanList) && clients::dmMasterExists())
        core::RunReportingErrors(QStringLiteral("Retirement Plans"), [] { clients::dmMaster().UpdatePensionPlanList(); });
    for (TCalculateForm* form : GetCalculatorForms(false))
        form->SetupDataChanged(aChangedData);
}

void TfrmMaster::EditDBConnection()
{
    const int result = hooks_.connectionEditor ? hooks_.connectionEditor() : db::ShowDBConnEditor(this);
    if (result == core::mrOk) {
        const QScopedValueRollback reconnecting(FReconnectFromSettings, true);
        ResetConnection();
    }
}

bool TfrmMaster::ResetConnection()
{
    core::DiagnosticLogger::instance().send(QStringLiteral("ResetConnection"));
    if (CheckForChangesToSave(false) == core::mrCancel)
        return false;
    CloseChildren();
    DisconnectData(true);
    return ReconnectAndLogin();
}

bool TfrmMaster::ReconnectAndLogin()
{
    if (!ConnectAndLogin(true, -1))
        return false;
    // A start that found no database it could open gets the rest of its start-up now.
    if (!FStartupDone)
        completeStartup();
    return true;
}

} // namespace qarn::shell
