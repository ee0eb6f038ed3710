// The program list on the ribbon and the tabbed working windows: opening, giving way, wiring,
// the event log and closing.
#include "clients/client_data_store.h"
#include "core/ui/ui_queue.h"
#include "db/db_access.h"
#include "db/db_errors.h"
#include "db/ui/server_wait_dialog.h"
#include "reports/print/ui/print_centre_page.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "shell/program_names.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon.h"
#include "shell/ui/ribbon_bar_setup.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QToolButton>

namespace qarn::shell {

using clients::CalculateFormClassList;
using clients::TCalculateForm;
using clients::TCalculateFormClass;
using clients::TQARNCalculatorGroup;

void TfrmMaster::CreateProgramList(bool aEnable)
{
    clientPrograms_->Clear();
    groupPrograms_->Clear();
    for (auto it = programActions_.rbegin(); it != programActions_.rend(); ++it)
        delete *it;
    programActions_.clear();
    const bool enabled = aEnable && db_->Connected();

    auto& registry = CalculateFormClassList();
    TRibbonBarSetup* ribbonSetup = nullptr;
    if (settings::TConfig* config = settings::Config())
        ribbonSetup = dynamic_cast<TRibbonBarSetup*>(config->GetBaseConfig(QStringLiteral("Ribbonbar")));
    const bool custom = ribbonSetup && ribbonSetup->CustomizePrograms();
    const settings::TSystemSetup* system = systemSetup();
    const int largeIconCount = system ? system->LargeIconCount : 4;
    const bool showArchived = system && system->ShowArchivedCalculators;
    if (custom)
        registry.CustomSort(ribbonSetup->TooolOrderList());
    else
        registry.Sort();

    QStringList keyTips;
    std::vector<QToolButton*> buttons;
    for (TCalculateFormClass cls : registry) {
        if (custom && !ribbonSetup->GetVisibleOnRibbon(cls))
            continue;
        if (cls->Archived && !showArchived)
            continue;
        const bool group = cls->CalcGroup == TQARNCalculatorGroup::tcgGroup;
        const bool compact = !group && clientPrograms_->ButtonCount() >= largeIconCount;
        const QString caption = compact ? cls->ClassGetShortName() : cls->ClassGetName();
        auto* action = new QAction(caption, this);
        action->setObjectName(MakeUniqueComponentName(
            QStringLiteral("act") + caption, [this](const QString& n) { return findChild<QObject*>(n) != nullptr; },
            [this](const QString& n) {
                for (auto* a : programActions_)
                    if (a->objectName() == n)
                        return true;
                return false;
            }));
        action->setProperty("qarnClassName", cls->ClassName);
        if (!cls->ShortCut.isEmpty())
            action->setShortcut(cls->ShortCut);
        const QPixmap small = cls->ClassGetBitmap(16);
        const QPixmap large = cls->ClassGetBitmap(32);
        QIcon icon;
        icon.addPixmap(small.width() == 16 ? small : QPixmap(QStringLiteral(":/images/ERROR_16")));
        icon.addPixmap(large.width() == 32 ? large : QPixmap(QStringLiteral(":/images/ERROR_32")));
        action->setIcon(icon);
        action->setToolTip(
            QStringLiteral("<b>%1</b><br>%2").arg(cls->ClassGetName().toHtmlEscaped(), cls->CalcDescription.toHtmlEscaped()));
        action->setEnabled(enabled);
        QWidget::addAction(action);
        connect(action, &QAction::triggered, this, [this, cls] { OpenProgram(cls); });
        programActions_.push_back(action);
        auto* bar = group ? groupPrograms_ : clientPrograms_;
        QToolButton* b = compact ? bar->AddSmallButton(action) : bar->AddLargeButton(action);
        b->setObjectName(MakeUniqueComponentName(QStringLiteral("dxblb") + caption,
                                                 [this](const QString& n) { return findChild<QObject*>(n) != nullptr; }, {}));
        keyTips << cls->KeyTip;
        buttons.push_back(b);
    }
    const QStringList shortTips = ShortenKeyTips(keyTips);
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setProperty("qarnKeyTip", shortTips[static_cast<int>(i)]);
    clientPrograms_->setVisible(clientPrograms_->ButtonCount() > 0);
    groupPrograms_->setVisible(groupPrograms_->ButtonCount() > 0);
}

QAction* TfrmMaster::ProgramAction(const QString& className) const
{
    for (auto* a : programActions_)
        if (a->property("qarnClassName").toString().compare(className, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

void TfrmMaster::SetProgramActionsEnabled(bool aEnabled)
{
    for (auto* a : programActions_)
        a->setEnabled(aEnabled);
}

void TfrmMaster::OpenProgram(TCalculateFormClass cls)
{
    if (FOpeningProgram || !cls)
        return;
    SetProgramActionsEnabled(false);
    core::QueueCall(this, [this, cls] { umOpenProgram(cls); });
}

TCalculateForm* TfrmMaster::ActiveCalculator() const
{
    if (auto* sub = mdi_->currentSubWindow())
        return qobject_cast<TCalculateForm*>(sub->widget());
    if (!mdi_->subWindowList().isEmpty())
        return qobject_cast<TCalculateForm*>(mdi_->subWindowList().last()->widget());
    return nullptr;
}

std::vector<TCalculateForm*> TfrmMaster::GetCalculatorForms(bool aActiveOnly) const
{
    std::vector<TCalculateForm*> forms;
    if (aActiveOnly) {
        if (auto* f = ActiveCalculator())
            forms.push_back(f);
        return forms;
    }
    for (auto* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* f = qobject_cast<TCalculateForm*>(sub->widget()))
            forms.push_back(f);
    return forms;
}

void TfrmMaster::umOpenProgram(TCalculateFormClass cls)
{
    ShowFileView(false);
    FOpeningProgram = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Finish {
        TfrmMaster* w;
        ~Finish()
        {
            QApplication::restoreOverrideCursor();
            w->SetProgramActionsEnabled(true);
            w->FOpeningProgram = false;
        }
    } finish{this};

    for (auto* sub : mdi_->subWindowList()) {
        auto* f = qobject_cast<TCalculateForm*>(sub->widget());
        if (f && f->Class()->ClassName.compare(cls->ClassName, Qt::CaseInsensitive) == 0) {
            if (mdi_->activeSubWindow() != sub)
                mdi_->setActiveSubWindow(sub);
            return;
        }
    }
    const auto subs = mdi_->subWindowList(QMdiArea::CreationOrder);
    bool activeSaved = false;
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        auto* f = qobject_cast<TCalculateForm*>((*it)->widget());
        if (!f)
            continue;
        const bool givesWay = f->Class()->Exclusive || (cls->GroupID > 0 && f->Class()->GroupID == cls->GroupID);
        if (givesWay) {
            if (!activeSaved) {
                // A refused save keeps the window, its changes with it, and opens nothing.
                if (!SaveClientData(true))
                    return;
                activeSaved = true;
            }
            // It goes as it would be closed: asked about its own changes (the active window's
            // save above covers no other), and Cancel keeps it and opens nothing.
            if (!f->IgnoreDataChanges() && CheckForChangesToSave(f) == core::mrCancel)
                return;
            f->OnCloseQuery = nullptr;
            leavePrintPage();
            closeSubWindow(*it);
        }
    }
    SetProgramActionsEnabled(false);
    if (cls->Exclusive && !mdi_->subWindowList().isEmpty()) {
        // Closed after a refused save, the windows would drop what could not be written.
        if (!SaveData(false))
            return;
        CloseChildren();
    }
    TCalculateForm* form = nullptr;
    try {
        // A connection the server let go is made again before the window is built: its
        // constructor reads the database, and a wait for the server there would run its queued
        // calls on the half-made window.
        db_->ReconnectIfLost();
        db::TWaitWithoutEvents building;
        form = cls->Create(nullptr);
    } catch (const core::EQARNError& e) {
        HideSplash();
        // The server went away: said as a save says it, not as a fault in making the window.
        const auto* server = dynamic_cast<const db::EDBServerError*>(&e);
        if (server && db::IsConnectionLost(*server))
            hooks_.errorBox(db::ConnectionLostText(db_->ConnectionParams().server), QStringLiteral("Database Server Not Reached"));
        else
            hooks_.errorBox(QStringLiteral("Exception occurred in creation: ") + e.message(), QStringLiteral("Error"));
        return;
    }
    if (!form)
        return;
    wireWorkingWindow(form);
    bool show = true;
    form->LoadClient(show);
    if (!show) {
        delete form;
        return;
    }
    QMdiSubWindow* sub = mdi_->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(form->windowIcon());
    form->show();
    sub->showMaximized();
    mdi_->setActiveSubWindow(sub);
    ApplyProgramHeaderOptions();
    updateBackdrop();
    updateCloseCommands();
    if (ribbon_->ActiveTab() == debugTab_)
        UpdatePensionReload();
    const int calcType = static_cast<int>(cls->CalcType) & 0x7F;
    const int clientID = cls->UsesClientID && clients::dmMasterExists() ? clients::dmMaster().ClientID() : 0;
    core::QueueCall(this, [calcType, clientID] {
        if (clients::dmMasterExists())
            clients::dmMaster().LogProgramEvent(0, calcType, clientID, QString());
    });
}

void TfrmMaster::wireWorkingWindow(TCalculateForm* form)
{
    form->OnCloseQuery = [this](TCalculateForm* f) {
        // About the window that closes, which need not be the active one (a tab's close button);
        // none when its changes can no longer be written (the database another version changed).
        if (!databaseChangedElsewhere_ && !f->IgnoreDataChanges() && CheckForChangesToSave(f) == core::mrCancel)
            return false;
        leavePrintPage();
        // Its tab closed while its own loop runs (a print's progress): a close the window took
        // would free it under that loop's code, so it leaves as the program's own closes do.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget()); sub && f->InOwnModalLoop()) {
            closeSubWindow(sub);
            return false;
        }
        return true;
    };
    form->OnStoreOwnInputs = [this](TCalculateForm* f, const std::function<void()>& writes) { return storeOwnInputs(f, writes); };
    form->OnEmployerFileChanged = [this](QObject*, int employerID) { BroadcastEmployerFileChanged(employerID); };
    form->OnEditEmployer = [this](QObject*, int employerID) { EditEmployerFile(employerID); };
    form->OnNotifySetupChanged = [this](QObject*, const core::TSetupChangedDataSet& changed) { NotifySetupDataChanged(changed); };
    form->OnEditSetup = [this](QObject*, const QString& setupName, const QString& initDetails) { EditSystemSetup(setupName, initDetails); };
    form->OnEditCustomRetirePlan = [this](QObject*, int planID) { EditCustomRetirePlan(planID); };
    // A window's own Print (the MAC results' button) prints as the Print command does.
    form->OnPrint = [this](QObject*) { RequestPrint(); };
    form->OnRequestPrintDlg = [this](QObject*) { RequestPrint(); };
    form->OnCancelPrint = [this](QObject*) {
        if (printPage_)
            printPage_->CancelPrint();
    };
    const TCalculateFormClass cls = form->Class();
    connect(form, &QObject::destroyed, this, [this, cls, owner = static_cast<clients::TEditOwner>(form)] {
        // A window made later at its address holds none of its older copies.
        if (clients::dmMasterExists())
            clients::dmMaster().SharedEdits().ForgetOwner(owner);
        windowDestroyed(cls);
    });
}

void TfrmMaster::windowDestroyed(TCalculateFormClass cls)
{
    if (FDestroying || QCoreApplication::closingDown())
        return;
    // The sub-window goes after its widget; look again once it has.
    core::QueueCall(this, [this] {
        updateBackdrop();
        updateCloseCommands();
        if (mdi_->subWindowList().isEmpty())
            UpdatePensionReload();
        // The last window kept for noting its unwritten changes has gone: so does the database.
        if (notingUnwrittenChanges_ && mdi_->subWindowList().isEmpty())
            leaveChangedDatabase();
    });
    if (cls->RefreshDataAfterClose && clients::dmMasterExists())
        clients::dmMaster().RefreshData();
}

void TfrmMaster::leavePrintPage()
{
    // The print page lists the working windows' reports and reads the windows to print them:
    // it goes before any of them does.
    if (PrintPageVisible())
        ClosePrintPage();
}

void TfrmMaster::closeSubWindow(QMdiSubWindow* sub)
{
    auto* f = qobject_cast<TCalculateForm*>(sub->widget());
    // A print run reading the windows stops: it would print a window that is gone. (The page
    // may already be out of sight, left for the working windows, while the run goes on.)
    if (printPage_ && printPage_->Centre().GeneratingReport())
        printPage_->CancelPrint();
    sub->hide();
    if (!f || !f->InOwnModalLoop()) {
        delete sub;
        return;
    }
    // Out of the working windows at once (the area lets go of a frame that leaves it); the window
    // itself goes once its own loop has ended. It stays under this window, whose pending repaints
    // then let go of it as it goes (a frame without a parent would leave them pointing at it).
    sub->setParent(this);
    f->DeleteWhenIdle(sub);
}

void TfrmMaster::CloseChildren()
{
    leavePrintPage();
    const auto subs = mdi_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        if (auto* f = qobject_cast<TCalculateForm*>((*it)->widget()))
            f->OnCloseQuery = nullptr;
        closeSubWindow(*it);
    }
    updateBackdrop();
    updateCloseCommands();
}

void TfrmMaster::CloseAll()
{
    if (CheckForChangesToSave(false) == core::mrCancel)
        return;
    CloseChildren();
}

void TfrmMaster::CloseCurrent()
{
    if (auto* sub = mdi_->activeSubWindow())
        sub->close();
}

void TfrmMaster::updateCloseCommands()
{
    const bool any = !mdi_->subWindowList().isEmpty() && db_ && db_->Connected();
    Action(QStringLiteral("actCloseAll"))->setEnabled(any);
    Action(QStringLiteral("actCloseCurrent"))->setEnabled(any);
}

void TfrmMaster::updateBackdrop() { backdrop_->setVisible(mdi_->subWindowList().isEmpty()); }

bool TfrmMaster::BackdropVisible() const { return !backdrop_->isHidden(); }

} // namespace qarn::shell
