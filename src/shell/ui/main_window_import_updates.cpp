// The main window's import and update commands: the import wizard over the closed working
// windows, and the update window, forced from the ribbon or once after start-up.
#include "clients/client_data_store.h"
#include "core/diagnostic_log.h"
#include "core/reporter.h"
#include "import/ui/import_wizard.h"
#include "remote/setup_updates.h"
#include "remote/ui/qarn_updater.h"
#include "settings/config_registry.h"
#include "settings/reports_setup.h"
#include "shell/support_links.h"
#include "shell/ui/main_window.h"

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
    // The disclaimer reminder follows the update step, so that two questions never meet.
    auto remindLater = [self] {
        QTimer::singleShot(2500, self, [self] {
            if (self && !self->Closing())
                self->CheckCustomDisclaimer();
        });
    };
    QTimer::singleShot(10000, this, [self, remindLater] {
        if (!self || self->Closing())
            return;
        settings::TConfig* config = settings::Config();
        auto* updates = config ? config->GetAs<remote::TSetupUpdates>(QString::fromLatin1(remote::TSetupUpdates::kName)) : nullptr;
        if (!updates || !updates->CheckForUpdate) {
            remindLater();
            return;
        }
        self->CheckForUpdates(false);
        if (auto* updater = self->findChild<remote::TfrmQARNUpdater*>(QString(), Qt::FindDirectChildrenOnly))
            self->updateReminder_ = connect(updater, &QObject::destroyed, self, remindLater);
        else
            remindLater();
    });
}

bool TfrmMaster::CheckCustomDisclaimer()
{
    settings::TConfig* config = settings::Config();
    auto* reports = config ? config->GetAs<settings::TReportsSetup>(QStringLiteral("Reports")) : nullptr;
    if (!reports || reports->DisclaimerPageInclusion == settings::TDisclaimerPageOption::dpoDoNotShow ||
        reports->UseDefaultPageDisclaimer || !reports->CustomDisclaimerUpdated)
        return false;
    reports->CustomDisclaimerUpdated = false; // the reminder comes once
    const QString email = TSupportLinks::Program().EMail;
    const QString help = email.isEmpty() ? QString() : QStringLiteral(" For help, write to %1.").arg(email);
    const QString text = QStringLiteral("The custom disclaimer has been modified, and needs to be reconfigured (in "
                                        "Setup/Config/Reports/Disclaimer Options).\r\n\r\nDo you want to do this now? "
                                        "(This reminder will not appear again.%1)")
                             .arg(help);
    if (core::confirm(QStringLiteral("Disclaimer Modified"), text, false))
        EditSystemSetup(QStringLiteral("Printing:Disclaimer Options"), QStringLiteral("PAGE"));
    return true;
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
