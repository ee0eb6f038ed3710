// Client switching and saving: the unsaved-changes question, the save passes over the working
// windows and the client store, loading another client, and the File view's client list.
#include "clients/client_data_store.h"
#include "clients/ui/agent_editor_window.h"
#include "clients/ui/client_notes_window.h"
#include "db/db_access.h"
#include "db/db_errors.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "shell/mru_clients_setup.h"
#include "shell/ui/file_view.h"
#include "shell/ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>
#include <iterator>
#include <memory>

namespace qarn::shell {

using clients::TCalculateForm;

TMRUClientsSetup* TfrmMaster::mruSetup() const
{
    settings::TConfig* config = settings::Config();
    return config ? dynamic_cast<TMRUClientsSetup*>(config->GetBaseConfig(QStringLiteral("MRU"))) : nullptr;
}

settings::TSystemSetup* TfrmMaster::systemSetup() const
{
    settings::TConfig* config = settings::Config();
    return config ? config->GetAs<settings::TSystemSetup>(QStringLiteral("System")) : nullptr;
}

int TfrmMaster::systemFileNumber() const
{
    auto* system = systemSetup();
    return system ? system->FileNumber : 0;
}

void TfrmMaster::setSystemFileNumber(int id)
{
    if (auto* system = systemSetup())
        system->FileNumber = id;
}

bool TfrmMaster::AnyDataChanged(bool aActiveOnly) const
{
    for (auto* f : GetCalculatorForms(aActiveOnly))
        if (f->DataChanged())
            return true;
    return clients::dmMasterExists() && clients::dmMaster().EditingData();
}

int TfrmMaster::CheckForChangesToSave(bool aActiveOnly) { return checkForChangesToSave(GetCalculatorForms(aActiveOnly), !aActiveOnly); }

int TfrmMaster::CheckForChangesToSave(TCalculateForm* aForm) { return checkForChangesToSave({aForm}, false); }

int TfrmMaster::checkForChangesToSave(const std::vector<TCalculateForm*>& aForms, bool aWholeClient)
{
    if (FClosing)
        return core::mrOk;
    // A value typed but not yet left counts as a change, as it would had the adviser moved on;
    // Cancel gives the editor its focus back.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    for (auto* f : aForms)
        f->FinishEditing();
    // Only what a No would discard is asked about: a window that has stored its changes itself
    // (Social Security stores each input as it is made) answers that it has none.
    std::vector<TCalculateForm*> changedForms;
    std::ranges::copy_if(aForms, std::back_inserter(changedForms), [](const TCalculateForm* f) { return f->DataChanged(); });
    const bool changed = !changedForms.empty() || (clients::dmMasterExists() && clients::dmMaster().EditingData());
    if (!changed)
        return core::mrOk;
    // The question names the windows whose changes are meant; a question about one window (one
    // that gives way, or is closed behind another) also shows it.
    QString question = QStringLiteral("Data has changed. Do you wish to save the changes?");
    if (aForms.size() == 1 && !aWholeClient && !FNoQuestions) {
        TCalculateForm* form = aForms.front();
        for (QMdiSubWindow* sub : mdi_->subWindowList())
            if (sub->widget() == form && mdi_->activeSubWindow() != sub)
                mdi_->setActiveSubWindow(sub);
        question = QStringLiteral("Data has changed in \"%1\". Do you wish to save the changes?").arg(form->windowTitle());
    } else if (!changedForms.empty()) {
        QStringList names;
        for (const TCalculateForm* f : changedForms)
            names << QStringLiteral("\"%1\"").arg(f->windowTitle());
        const QString last = names.takeLast();
        const QString listed = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
        question = QStringLiteral("Data has changed in %1. Do you wish to save the changes?").arg(listed);
    }
    const int answer = FNoQuestions ? core::mrYes : hooks_.askYesNoCancel(QStringLiteral("Confirm"), question);
    if (answer == core::mrCancel && focused)
        focused->setFocus();
    if (answer == core::mrYes) {
        // A failed save keeps the client: its changes are still pending, and leaving would lose them.
        if ((aWholeClient || !aForms.empty()) && !saveClientData(aForms, aWholeClient))
            return core::mrCancel;
    } else if (answer == core::mrNo) {
        for (auto* f : aForms)
            if (!aWholeClient || f->DataChanged())
                f->CancelDataChanges();
    }
    return answer;
}

bool TfrmMaster::SaveClientData(bool aActiveOnly) { return saveClientData(GetCalculatorForms(aActiveOnly), !aActiveOnly); }

bool TfrmMaster::saveClientData(const std::vector<TCalculateForm*>& forms, bool aWholeClient)
{
    for (auto* f : forms)
        f->FinishEditing();
    // The save may wait for the server, which lets events through: a window closed meanwhile
    // stays until the save is over, and what it holds is not written any more.
    std::vector<std::unique_ptr<TCalculateForm::TOwnModalLoop>> holds;
    for (auto* f : forms)
        holds.push_back(std::make_unique<TCalculateForm::TOwnModalLoop>(*f));
    auto passes = [&] {
        std::vector<TCalculateForm*> open;
        std::ranges::copy_if(forms, std::back_inserter(open), [](const TCalculateForm* f) { return !f->ClosedMeanwhile(); });
        for (auto* f : open)
            f->BeforeSave();
        for (auto* f : open)
            f->SaveClient();
        for (auto* f : open)
            f->AfterSave();
        if (aWholeClient && clients::dmMasterExists()) {
            clients::dmMaster().SaveData();
            clients::dmMaster().PostClientSpouseDS();
        }
    };
    try {
        // The windows' rows, the client row and the person rows are one save: it commits once,
        // and a failure anywhere keeps nothing of it and leaves every change pending.
        if (db_ && db_->Connected())
            clients::SaveClientFile(*db_, passes);
        else
            passes();
    } catch (const clients::EClientSavedElsewhere& e) {
        // Written, the changes made here would overwrite the other workstation's: the adviser
        // reloads to see them (and makes the changes again) or keeps them on screen for now.
        if (hooks_.askYesNo(QStringLiteral("Saved on Another Workstation"),
                            e.message() + QStringLiteral("\n\nLoad the client again now? Answer No to keep your changes on the "
                                                         "screen first, to note them.")))
            ReloadClientFile();
        return false;
    } catch (const clients::EClientSaveError& e) {
        hooks_.errorBox(e.message(), QStringLiteral("Save"));
        return false;
    } catch (const db::ENewerDatabase& e) {
        tellDatabaseChanged(e.message());
        return false;
    } catch (const db::EDBError& e) {
        hooks_.errorBox(QStringLiteral("The client file could not be saved.\n\n") + e.message(), QStringLiteral("Save"));
        return false;
    }
    for (auto* f : forms)
        f->ClearDataChangeFlag();
    // A saved name change shows in the banner at once.
    RefreshClientBanner();
    return true;
}

void TfrmMaster::ReloadClientFile()
{
    if (!clients::dmMasterExists())
        return;
    for (auto* f : GetCalculatorForms(false))
        f->CancelDataChanges();
    LoadClientFile(clients::dmMaster().ClientID());
}

void TfrmMaster::SaveData(bool aConfirm)
{
    if (!SaveClientData(false))
        return;
    if (aConfirm)
        hooks_.information(QStringLiteral("Save"), QStringLiteral("Client data saved."));
}

void TfrmMaster::LoadClientFile(int aClientID)
{
    if (auto* mru = mruSetup())
        mru->AddMRUID(aClientID);
    auto& store = clients::dmMaster();
    store.LoadFile(aClientID);
    if (auto* mru = mruSetup(); mru && store.ClientID() != aClientID)
        mru->AddMRUID(store.ClientID());
    for (auto* f : GetCalculatorForms(false)) {
        bool show = true;
        f->LoadClient(show);
        f->UpdateClientHeader();
    }
    RefreshClientBanner();
}

void TfrmMaster::ChooseRecentClient(int aClientID)
{
    if (CheckForChangesToSave(false) == core::mrCancel)
        return;
    CloseChildren();
    ShowFileView(false);
    LoadClientFile(aClientID);
}

void TfrmMaster::ShowFileView(bool show)
{
    if (show)
        refreshFileView();
    stack_->setCurrentIndex(show ? 1 : 0);
    SetProgramActionsEnabled(!show && db_ && db_->Connected());
}

bool TfrmMaster::FileViewVisible() const { return stack_->currentIndex() == 1; }

void TfrmMaster::refreshFileView()
{
    std::vector<std::pair<int, QString>> recent;
    bool enabled = true;
    QString active;
    if (clients::dmMasterExists() && db_->Connected()) {
        auto& store = clients::dmMaster();
        active = store.ClientSpouseName();
        if (auto* mru = mruSetup()) {
            enabled = mru->Enabled();
            std::vector<int> ids;
            for (int id : mru->IDs())
                if (id != store.ClientID() && static_cast<int>(ids.size()) < mru->SaveCount())
                    ids.push_back(id);
            try {
                recent = store.GetClientNames(ids);
            } catch (const db::EDBServerError& e) {
                // While the server is away the File view opens all the same (Exit is there),
                // without the names it cannot read.
                if (!db::IsConnectionLost(e))
                    throw;
            } catch (const db::ENewerDatabase& e) {
                tellDatabaseChanged(e.message());
            }
        }
    }
    fileView_->SetClients(active, recent, enabled);
    fileViewSave_->setEnabled(Action(QStringLiteral("actSaveClient"))->isEnabled() && db_->Connected() && AnyDataChanged(false));
    fileViewPrint_->setEnabled(Action(QStringLiteral("actPrint"))->isEnabled() && ActiveCalculator() != nullptr);
}

void TfrmMaster::addQuickNote()
{
    if (hooks_.clientNotes) {
        hooks_.clientNotes();
        return;
    }
    if (clients::dmMasterExists())
        clients::ShowClientNotes(nullptr, clients::dmMaster());
}

void TfrmMaster::setupAgents()
{
    if (hooks_.agentEditor)
        hooks_.agentEditor();
    else
        clients::ShowAgentEditor(nullptr);
}

} // namespace qarn::shell
