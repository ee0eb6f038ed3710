// The main window's client dialogs (new, modify, load, delete) and the employer file editor.
#include "clients/client_data_store.h"
#include "clients/ui/delete_client_dialog.h"
#include "clients/ui/employer_editor.h"
#include "clients/ui/load_client_picker.h"
#include "clients/ui/new_client_dialog.h"
#include "core/diagnostic_log.h"
#include "core/ui/modal_background.h"
#include "db/db_access.h"
#include "shell/mru_clients_setup.h"
#include "shell/ui/main_window.h"

namespace qarn::shell {

void TfrmMaster::NewClientFile(bool aModify)
{
    ShowFileView(false);
    if (!db_ || !db_->Connected() || !clients::dmMasterExists())
        return;
    if (aModify && clients::dmMaster().ClientID() == 0)
        return;
    // The working windows close for either dialog; what they hold unsaved is asked about first,
    // not dropped.
    if (CheckForChangesToSave(false) == core::mrCancel)
        return;
    CloseChildren();
    clients::ShowNewClientDialog(clients::dmMaster(), aModify ? clients::TClientActionType::catEdit : clients::TClientActionType::catNew,
                                 this);
    RefreshClientBanner();
    if (!aModify)
        if (auto* mru = mruSetup())
            mru->AddMRUID(clients::dmMaster().ClientID());
}

void TfrmMaster::LoadClientFromPicker()
{
    ShowFileView(false);
    if (!db_ || !db_->Connected() || !clients::dmMasterExists())
        return;
    if (CheckForChangesToSave(false) == core::mrCancel)
        return;
    CloseChildren();
    clients::TfrmLoadClient picker(*db_, this);
    picker.SetClientID(clients::dmMaster().ClientID());
    if (core::ShowModalWithBackground(&picker) == core::mrOk)
        LoadClientFile(picker.GetClientID());
}

void TfrmMaster::DeleteClientFiles()
{
    if (!db_ || !db_->Connected() || !clients::dmMasterExists())
        return;
    if (CheckForChangesToSave(false) == core::mrCancel)
        return;
    auto& store = clients::dmMaster();
    clients::TfrmDeleteClient dialog(store);
    dialog.RemoveClientIDs().push_back(store.ClientID());
    if (core::ShowModalWithBackground(&dialog) == core::mrOk && dialog.SelectionCount() > 0) {
        if (dialog.DeleteAction() == clients::TClientDeleteAction::cdaGroupName)
            store.DeleteGroups(dialog.GroupIDs(), dialog.DeleteClientsInGroup());
        else
            store.DeleteClients(dialog.ClientIDs());
    }
    RefreshClientBanner();
}

void TfrmMaster::BroadcastEmployerFileChanged(int aEmployerID)
{
    const auto forms = GetCalculatorForms(false);
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        (*it)->EmployerFileChanged(aEmployerID);
}

void TfrmMaster::EditEmployerFile(int aEmployerID)
{
    core::DiagnosticLogger::instance().send(QStringLiteral("EditEmployerFile"));
    if (hooks_.employerEditor) {
        hooks_.employerEditor(aEmployerID);
        return;
    }
    if (!db_ || !db_->Connected())
        return;
    clients::ShowEmployerEditor(
        *db_, aEmployerID, this, [this](QObject*, int employerID) { BroadcastEmployerFileChanged(employerID); },
        [this](QObject*, const QString& page, const QString& details) { EditSystemSetup(page, details); });
}

} // namespace qarn::shell
