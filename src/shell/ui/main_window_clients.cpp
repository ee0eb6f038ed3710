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
#include <optional>
#include <set>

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

namespace {

// A window's changes: its own, and what it changed of the client's shared rows.
bool formChanged(const TCalculateForm* f)
{
    return f->DataChanged() || (clients::dmMasterExists() && clients::dmMaster().SharedEdits().HasEditsBy(f));
}

// Changes of the shared rows that no open window answers for (none made in a window, or made by
// a window since closed).
bool storeChangedBeyond(const std::vector<TCalculateForm*>& aForms)
{
    if (!clients::dmMasterExists() || !clients::dmMaster().EditingData())
        return false;
    for (clients::TEditOwner owner : clients::dmMaster().SharedEdits().Owners())
        if (std::ranges::find(aForms, owner) == aForms.end())
            return true;
    // A row left in edit whose changes nobody owns any more.
    return clients::dmMaster().SharedEdits().Owners().empty();
}

// "A", "A and B", "A, B and C".
QString listedNames(const std::vector<TCalculateForm*>& aForms)
{
    QStringList names;
    for (const TCalculateForm* f : aForms)
        names << QStringLiteral("\"%1\"").arg(f->windowTitle());
    if (names.isEmpty())
        return {};
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

QString TfrmMaster::changedWindowNames() const
{
    std::vector<TCalculateForm*> changed;
    std::ranges::copy_if(GetCalculatorForms(false), std::back_inserter(changed), formChanged);
    return listedNames(changed);
}

bool TfrmMaster::AnyDataChanged(bool aActiveOnly) const
{
    const std::vector<TCalculateForm*> forms = GetCalculatorForms(aActiveOnly);
    return std::ranges::any_of(forms, formChanged) || (!aActiveOnly && storeChangedBeyond(forms));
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
    // A window closed alone answers for its own changes only (what another window changed of the
    // client is asked about when that window closes).
    std::vector<TCalculateForm*> changedForms;
    std::ranges::copy_if(aForms, std::back_inserter(changedForms), formChanged);
    const bool changed = !changedForms.empty() || (aWholeClient && storeChangedBeyond(aForms));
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
        question = QStringLiteral("Data has changed in %1. Do you wish to save the changes?").arg(listedNames(changedForms));
    }
    const int answer = FNoQuestions ? core::mrYes : hooks_.askYesNoCancel(QStringLiteral("Confirm"), question);
    if (answer == core::mrCancel && focused)
        focused->setFocus();
    if (answer == core::mrYes) {
        // A failed save keeps the client: its changes are still pending, and leaving would lose them.
        if ((aWholeClient || !aForms.empty()) && !saveClientData(aForms, aWholeClient))
            return core::mrCancel;
    } else if (answer == core::mrNo) {
        // What the window changed of the shared rows goes back first, so that the window reloads
        // them as stored and no other window reads or stores the declined values.
        for (auto* f : aForms)
            if (!aWholeClient || formChanged(f)) {
                std::optional<clients::TSharedRowEdits::TOwnerScope> owner;
                if (clients::dmMasterExists()) {
                    clients::dmMaster().SharedEdits().CancelEditsBy(f);
                    owner.emplace(clients::dmMaster().SharedEdits(), f);
                }
                f->CancelDataChanges();
            }
    }
    return answer;
}

bool TfrmMaster::SaveClientData(bool aActiveOnly) { return saveClientData(GetCalculatorForms(aActiveOnly), !aActiveOnly); }

bool TfrmMaster::saveClientData(const std::vector<TCalculateForm*>& forms, bool aWholeClient)
{
    // Another version changed the database: nothing is written to it any more, which is said again.
    if (databaseChangedElsewhere_ && notingUnwrittenChanges_) {
        hooks_.errorBox(databaseChangedText_, QStringLiteral("Database Changed on the Server"));
        return false;
    }
    for (auto* f : forms)
        f->FinishEditing();
    // The save may wait for the server, which lets events through: a window closed meanwhile
    // stays until the save is over, and what it holds is not written any more.
    std::vector<std::unique_ptr<TCalculateForm::TOwnModalLoop>> holds;
    for (auto* f : forms)
        holds.push_back(std::make_unique<TCalculateForm::TOwnModalLoop>(*f));
    // Each window's part is its own: what it posts of the shared rows is what it changed, and
    // what it writes back of them unchanged does not undo another window's change.
    auto each = [&](void (TCalculateForm::*aPass)()) {
        for (auto* f : forms) {
            if (f->ClosedMeanwhile())
                continue;
            const bool store = clients::dmMasterExists();
            std::optional<clients::TSharedRowEdits::TOwnerScope> owner;
            if (store)
                owner.emplace(clients::dmMaster().SharedEdits(), f);
            (f->*aPass)();
            if (store && !aWholeClient && aPass == &TCalculateForm::AfterSave)
                clients::dmMaster().SaveData();
        }
    };
    auto passes = [&] {
        each(&TCalculateForm::BeforeSave);
        each(&TCalculateForm::SaveClient);
        each(&TCalculateForm::AfterSave);
        if (aWholeClient && clients::dmMasterExists()) {
            clients::dmMaster().SaveData();
            clients::dmMaster().PostClientSpouseDS();
        }
    };
    if (!runClientSave(passes))
        return false;
    for (auto* f : forms)
        f->ClearDataChangeFlag();
    showStoredSharedFields();
    // A saved name change shows in the banner at once.
    RefreshClientBanner();
    return true;
}

bool TfrmMaster::runClientSave(const std::function<void()>& aWrites)
{
    try {
        // The windows' rows, the client row and the person rows are one save: it commits once,
        // and a failure anywhere keeps nothing of it and leaves every change pending.
        if (db_ && db_->Connected())
            clients::SaveClientFile(*db_, aWrites);
        else
            aWrites();
    } catch (const clients::EClientSavedElsewhere& e) {
        // Written, the changes made here would overwrite the other workstation's: the adviser
        // reloads to see them (and makes the changes again) or keeps them on screen for now.
        const bool restored = dynamic_cast<const clients::EClientRestoredMeanwhile*>(&e) != nullptr;
        if (hooks_.askYesNo(restored ? QStringLiteral("Database Restored on the Server") : QStringLiteral("Saved on Another Workstation"),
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
    return true;
}

bool TfrmMaster::storeOwnInputs(TCalculateForm* aForm, const std::function<void()>& aWrites)
{
    // A window that stores its inputs as they change (Social Security) stores them as a save of
    // the client: what another workstation saved meanwhile, or a server away, is asked about and
    // said as for every save, and nothing of it is written then.
    if (databaseChangedElsewhere_)
        return false; // told once already
    const TCalculateForm::TOwnModalLoop hold(*aForm);
    return runClientSave([&] {
        std::optional<clients::TSharedRowEdits::TOwnerScope> owner;
        if (clients::dmMasterExists())
            owner.emplace(clients::dmMaster().SharedEdits(), aForm);
        aWrites();
    });
}

void TfrmMaster::showStoredSharedFields()
{
    if (!clients::dmMasterExists())
        return;
    // A window other than the one whose change of the shared rows was stored shows its older copy
    // of them: one without changes of its own is loaded again, and shows what was stored (what the
    // adviser types there afterwards, the value the save replaced too, is a change like any
    // other); one with changes keeps them, and its older copy written back changes nothing.
    clients::TSharedRowEdits& edits = clients::dmMaster().SharedEdits();
    const std::set<clients::TEditOwner> stored = edits.TakeStoredOwners();
    std::set<clients::TEditOwner> olderCopies;
    for (TCalculateForm* f : GetCalculatorForms(false)) {
        if (!std::ranges::any_of(stored, [f](clients::TEditOwner o) { return o && o != f; }))
            continue;
        if (formChanged(f)) {
            olderCopies.insert(f);
            continue;
        }
        clients::TSharedRowEdits::TOwnerScope owner(edits, f);
        bool show = true;
        f->LoadClient(show);
        edits.ForgetOwner(f); // nor an older copy from an earlier save
    }
    edits.KeepOlderCopies(olderCopies);
}

void TfrmMaster::ReloadClientFile()
{
    if (!clients::dmMasterExists())
        return;
    for (auto* f : GetCalculatorForms(false))
        f->CancelDataChanges();
    LoadClientFile(clients::dmMaster().ClientID());
}

bool TfrmMaster::SaveData(bool aConfirm)
{
    if (!SaveClientData(false))
        return false;
    if (aConfirm)
        hooks_.information(QStringLiteral("Save"), QStringLiteral("Client data saved."));
    return true;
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
    // The note after a restore on the server asked for this: the client shown is the stored one now.
    if (StatusText() == db::ReconnectedText(true, false))
        SetStatusText(QString());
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
    if (show) {
        // The File view opens on Client Management, whichever page it was left on.
        fileView_->ShowPage(0);
        refreshFileView();
    }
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
