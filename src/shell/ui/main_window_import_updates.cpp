// The main window's import and update commands: the import wizard over the closed working
// windows, and the update window, forced from the ribbon or once after start-up.
#include "shell/ui/main_window.h"

#include "clients/client_data_store.h"
#include "core/diagnostic_log.h"
#include "import/ui/import_wizard.h"
#include "remote/setup_updates.h"
#include "remote/ui/qarn_updater.h"
#include "settings/config_registry.h"

#include <QPointer>
#include <QTimer>

namespace qarn::shell {

void TfrmMaster::CheckForUpdates(bool aForce)
{
    core::DiagnosticLogger::instance().send(QStringLiteral("CheckForUpdates"));
    auto* updater = new remote::TfrmQARNUpdater(this);
    updater->setAttribute(Qt::WA_DeleteOnClose);
    updater->OnDisconnectData = [this] { DisconnectData(true); };
    updater->CheckForUpdates(aForce);
}

void TfrmMaster::scheduleUpdateCheck()
{
    static bool scheduled = false; // once per run, whatever reconnects follow
    if (scheduled)
        return;
    scheduled = true;
    QPointer<TfrmMaster> self(this);
    QTimer::singleShot(10000, this, [self] {
        if (!self || self->Closing())
            return;
        settings::TConfig* config = settings::Config();
        auto* updates = config ? config->GetAs<remote::TSetupUpdates>(QString::fromLatin1(remote::TSetupUpdates::kName)) : nullptr;
        if (updates && updates->CheckForUpdate)
            self->CheckForUpdates(false);
    });
}

void TfrmMaster::ImportFromFile()
{
    core::DiagnosticLogger::instance().send(QStringLiteral("ImportFromFile"));
    ShowFileView(false);
    if (!db_ || !db_->Connected() || CheckForChangesToSave(false) == core::mrCancel)
        return;
    CloseAll();
    import::TfrmSMIImportEx wizard(*db_, clients::dmMasterExists() ? clients::dmMaster().AgentID() : 0);
    wizard.OnEditEmployerFile = [this](int aEmployerID) { EditEmployerFile(aEmployerID); };
    wizard.ShowModal();
    if (clients::dmMasterExists())
        clients::dmMaster().RefreshData();
}

} // namespace qarn::shell
