// A seeded random walk through every window of the program on three households: the ribbon's
// programs, the Setup pages, the Database window, the print page and its preview, and the
// dialogs each of them opens. No step may crash, hang or let an exception escape. Between steps
// the walk meets what an office meets too: the server restarted or the database shut down and
// brought online again (the server cases), a progress box left with Escape or its close box while
// its work runs, a window closed while its print is prepared, a damaged backup restored.
//
// Every case prints each step before taking it; a failure names the seed and the steps so far.
// To walk one seed again, longer or shorter:
//   QARN_WALK_SEED=7 QARN_WALK_STEPS=400 qarn_shell_walk_tests --gtest_filter='*SingleClient*'
// The sanitizer build walks more seeds, longer (QARN_WALK_LONG).
#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "clients/ui/calculate_form.h"
#include "clients/ui/plan_pick_combo.h"
#include "core/command_line.h"
#include "core/reporter.h"
#include "core/ui/message_box_reporter.h"
#include "damaged_backup.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "db/server_attach.h"
#include "db/ui/server_wait_dialog.h"
#include "desktop_stand_in.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/quick_gap_window.h"
#include "reports/print/ui/print_centre_page.h"
#include "reports/print/ui/report_archive_viewer.h"
#include "shell/program_registrations.h"
#include "shell/tests/support/wait_until.h"
#include "shell/tool_launcher.h"
#include "shell/ui/file_view.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_windows_registration.h"
#include "support/shell_test_env.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/random_walk.h"
#include "testsupport/test_environment.h"
#include "walk_faults.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace qarn::shell {
namespace {

using core::EncodeDate;
using CS = core::TClientSpouse;
using testsupport::RandomWalk;
using testsupport::WalkMove;

#ifndef QARN_WALK_LONG
#define QARN_WALK_LONG 0
#endif
// The normal suite walks a few hundred steps per case; the sanitizer build walks longer.
constexpr int kDefaultSteps = QARN_WALK_LONG ? 900 : 400;
// How long the server cases' server takes to answer a connection.
constexpr int kSlowServerMs = 700;

// The steps of a case: QARN_WALK_STEPS, else the case's own or the default; a run of the whole
// test program (it looks for state one test leaves to the next, scripts/test) walks each case briefly.
int walkSteps(int aCaseSteps)
{
    const int steps = testsupport::WalkSteps(aCaseSteps > 0 ? aCaseSteps : kDefaultSteps);
    return qEnvironmentVariableIsSet("QARN_WHOLE_DIR") && !qEnvironmentVariableIsSet("QARN_WALK_STEPS") ? std::min(steps, 60) : steps;
}

// ---- households --------------------------------------------------------------------------

// Plans of the shipped plan set: a 401(k) with a match, a final-pay pension, and no plan.
constexpr int kDCPlan = 427;
constexpr int kDBPlan = 183;

void type(quickgap::TQGPersonDataFields& p, const char* aBase, double v)
{
    QWidget* e = p.Editor(QString::fromLatin1(aBase));
    ASSERT_NE(e, nullptr) << aBase;
    if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
        d->setValue(v);
    else if (auto* s = qobject_cast<QSpinBox*>(e))
        s->setValue(static_cast<int>(v));
    emit static_cast<QAbstractSpinBox*>(e)->editingFinished();
}

void typeDate(quickgap::TQGPersonDataFields& p, const char* aBase, core::DateTime d)
{
    auto* e = static_cast<quickgap::TQGDateEdit*>(p.Editor(QString::fromLatin1(aBase)));
    ASSERT_NE(e, nullptr) << aBase;
    e->SetValue(d);
    emit e->editingFinished();
}

void choosePlan(quickgap::TQGPersonDataFields& p, int aPlanID)
{
    auto* combo = p.Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->findData(aPlanID), 0) << aPlanID;
    combo->setCurrentIndex(combo->findData(aPlanID));
}

struct Earner {
    core::DateTime DOB;
    double MonthlyIncome;
    int RetireAge;
    int PlanID;
    core::DateTime PlanDate; // the date of entering a defined-benefit plan
    double DCBalance;
};

void enterPerson(quickgap::TQGPersonDataFields& p, const Earner& e)
{
    typeDate(p, "dteDOB", e.DOB);
    type(p, "spnPaychecksPerYear", 12);
    type(p, "curPaycheckIncome", e.MonthlyIncome);
    type(p, "spnRetireAge", e.RetireAge);
    choosePlan(p, e.PlanID);
    if (e.PlanID == kDBPlan)
        typeDate(p, "dteDOE", e.PlanDate);
    if (e.DCBalance > 0) {
        type(p, "curDCPreTaxActBalance", e.DCBalance);
        type(p, "curDCPreRetireROR", 5);
    }
}

struct Household {
    const char* Name;
    Earner Client;
    bool HasSpouse;
    Earner Spouse;
};

const Household kHouseholds[] = {
    {"SingleClient", {EncodeDate(1968, 4, 10), 6500, 65, kDCPlan, {}, 85000}, false, {}},
    // The client's final-pay pension (its overview shows the final-average-salary method) and the
    // spouse's 401(k).
    {"CoupleWithPensionAnd401k",
     {EncodeDate(1966, 9, 2), 7200, 62, kDBPlan, EncodeDate(2001, 7, 1), 0},
     true,
     {EncodeDate(1969, 1, 15), 4100, 64, kDCPlan, {}, 140000}},
    // Eleven years apart: the client retires in 2027, the spouse in 2038.
    {"CoupleRetiringYearsApart",
     {EncodeDate(1964, 2, 20), 5800, 63, kDCPlan, {}, 60000},
     true,
     {EncodeDate(1971, 11, 5), 3900, 67, kDCPlan, {}, 22000}},
};

struct WalkCase {
    const Household* Home;
    std::uint64_t Seed;
    int Steps = 0; // 0: the default
    // On the private test server, which also restarts and shuts the database down meanwhile.
    bool OnServer = false;
};

// The case as test names show it (not the household's address, which changes from run to run).
void PrintTo(const WalkCase& aCase, std::ostream* os)
{
    *os << aCase.Home->Name << " seed " << aCase.Seed << (aCase.OnServer ? " on the server" : "");
}

std::vector<WalkCase> walkCases()
{
    // Each household on the same few seeds; the sanitizer build walks more of them.
    const int seeds = QARN_WALK_LONG ? 4 : 2;
    std::vector<WalkCase> cases;
    for (int s = 1; s <= seeds; ++s)
        for (const Household& h : kHouseholds)
            cases.push_back({&h, static_cast<std::uint64_t>(s)});
    // Seeds that once met a fault, walked just past it: New... and "No" to saving closed the working
    // windows while a repaint of them was pending, which the New Client dialog's loop then flushed.
    cases.push_back({&kHouseholds[2], 12, 100});
    // On the private test server, where the connection is lost and comes back between steps.
    for (int s = 1; s <= seeds; ++s)
        cases.push_back({&kHouseholds[s % 3], static_cast<std::uint64_t>(20 + s), 200, true});
    return cases;
}

// ---- the program kept at home --------------------------------------------------------------

// Buttons and menu items that would leave the test's private home: a printer, the network,
// the program's exit (the walk closes the program itself at the end).
bool leavesHome(const QString& aText)
{
    static const QStringList texts = {QStringLiteral("Print"),
                                      QStringLiteral("Setup Printer..."),
                                      QStringLiteral("Print Directly to Printer"),
                                      QStringLiteral("Check for Update"),
                                      QStringLiteral("Check for Updates"),
                                      QStringLiteral("Check Now"),
                                      QStringLiteral("Send"),
                                      QStringLiteral("Send Report"),
                                      QStringLiteral("Send Bug Report"),
                                      QStringLiteral("Exit"),
                                      QStringLiteral("Download"),
                                      QStringLiteral("Install")};
    return texts.contains(aText);
}

// ---- the fixture ---------------------------------------------------------------------------

class ProgramWalk : public ::testing::TestWithParam<WalkCase> {
protected:
    static void SetUpTestSuite()
    {
        programList = std::make_unique<test::KeptProgramList>();
        RegisterProgramWindows();
        // Nothing reaches the network: every request goes to a port where nobody listens.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
        for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            qputenv(v, "http://127.0.0.1:9");
        qputenv("no_proxy", "");
        // A program the desktop would open (a PDF, a folder) is a script that does nothing.
        const QString bin = testsupport::TempPath(QStringLiteral("walk-bin/xdg-open"));
        QFile script(bin);
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\nexit 0\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(QFileInfo(bin).absolutePath()) + ":" + qgetenv("PATH"));
        desktop = new walk::DesktopStandIn;
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), desktop, "open");
        SetToolStarter([](const TToolLaunch&) { return true; });
        // A file written to the working folder (a PDF of no name) stays in the private folder.
        QDir().mkpath(testsupport::TempPath(QStringLiteral("walk-work")));
        QDir::setCurrent(testsupport::TempPath(QStringLiteral("walk-work")));
    }
    static void TearDownTestSuite()
    {
        SetToolStarter(nullptr);
        programList.reset();
    }

    void SetUp() override
    {
        walk::Faults().clear();
        walk::Warnings().clear();
        walk::Told().clear();
        core::setReporter(&boxes);
        InstallSupportDatabases();
        const QString name = QString::fromLatin1(GetParam().Home->Name);
        const QString file = QStringLiteral("walk_%1_%2%3.fdb").arg(name).arg(GetParam().Seed).arg(GetParam().OnServer ? "_server" : "");
        if (GetParam().OnServer) {
            QARN_NEED_TEST_SERVER();
            testsupport::SetActiveBackend(testsupport::DbBackend::Server);
            database = test::ClientDatabaseCopy(file);
            testsupport::SetActiveBackend(testsupport::DbBackend::Embedded);
            core::SetCmdLineParams({QStringLiteral("/DB:") + database, QStringLiteral("/DBServer:") + server().Server()});
            // The wait for the server on screen, as the program's start installs it, of a server
            // that answers only once the wait's box has shown: the walk meets the box too.
            db::SetServerWaitHook([](const QString& server, int seconds, const std::function<bool()>& finished) {
                QElapsedTimer slow;
                slow.start();
                return db::WaitForServerOnScreen(server, seconds, [&] { return finished() && slow.elapsed() >= kSlowServerMs; });
            });
        } else {
            database = test::ClientDatabaseCopy(file);
            core::SetCmdLineParams({QStringLiteral("/DB:") + database});
            // One damaged backup for every case (made of a database of its own).
            QString why;
            if (damagedBackup.isEmpty())
                damagedBackup = walk::MakeDamagedBackup(test::ClientDatabaseCopy(QStringLiteral("walk_backup.fdb")),
                                                        testsupport::TempPath(QStringLiteral("walk-backup")), &why);
            ASSERT_FALSE(damagedBackup.isEmpty()) << qPrintable(why);
        }
        TShellHooks hooks;
        // The program's own message boxes and questions, answered by the walk.
        hooks.exitProcess = [](int) {};
        hooks.autoBackup = [](bool& cancel, bool) { cancel = false; };
        hooks.connectionEditor = [] { return static_cast<int>(core::mrCancel); };
        hooks.databasePassword = [](const QString&, const QString&, bool) { return std::optional<QString>(); };
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; }, 30000));
        clients::dmEmployer().EnsureFirstEmployer(); // the paycheck window's inputs need one
        otherClient = clients::dmMaster().AddClient();
        enterHousehold(*GetParam().Home);
    }

    void TearDown() override
    {
        if (GetParam().OnServer && testsupport::FirebirdTestServer::IfStarted()) {
            db::SetServerWaitHook({});
            server().BringDatabaseOnline(database);
        }
        walk::CurrentWalk() = nullptr;
        clients::SetEmployerStoreDatabase(nullptr); // the next test's main window has its own database
        window.reset();
        core::SetCmdLineParams({});
        core::setReporter(nullptr);
        db::SetServerWaitHook({});
    }

    // The household typed into the Quick Gap inputs as an adviser does, and saved.
    void enterHousehold(const Household& h)
    {
        quickgap::TfrmQuickGap* gap = nullptr;
        window->OpenProgram(quickgap::QuickGapClass());
        ASSERT_TRUE(test::WaitUntil([&] {
            for (clients::TCalculateForm* f : window->GetCalculatorForms(false))
                if (f->Class() == quickgap::QuickGapClass() && !window->OpeningProgram())
                    gap = qobject_cast<quickgap::TfrmQuickGap*>(f);
            return gap != nullptr;
        }));
        quickgap::TframeQGClientData& frame = gap->DataEntry();
        enterPerson(frame.Person(CS::csClient), h.Client);
        if (h.HasSpouse) {
            frame.SetIncludeSpouse(true);
            frame.ShowPerson(CS::csSpouse);
            enterPerson(frame.Person(CS::csSpouse), h.Spouse);
            frame.ShowPerson(CS::csClient);
        }
        ASSERT_TRUE(window->SaveClientData(false));
        window->CloseChildren();
        QCoreApplication::processEvents();
    }

    QMdiArea* mdi() const { return window->findChild<QMdiArea*>(QStringLiteral("MdiArea")); }
    static testsupport::FirebirdTestServer& server() { return testsupport::FirebirdTestServer::Shared(); }

    // Where the walk's clicks into the main window go: the page in front.
    QWidget* mainSurface() const
    {
        if (window->PrintPageVisible())
            return window->PrintPage()->parentWidget();
        if (reports::TfrmArchiveViewer* archive = window->ArchivePage(); archive && archive->isVisible())
            return archive->parentWidget();
        if (window->FileViewVisible())
            return window->FileView();
        return window->ActiveCalculator();
    }

    void addProgramActions(RandomWalk& w)
    {
        TfrmMaster* m = window.get();
        // A program of the ribbon (the more windows are open, the less often another).
        w.AddAction({QStringLiteral("open"), 14, [m](RandomWalk& walk) -> WalkMove {
                         const size_t open = m->GetCalculatorForms(false).size();
                         if (walk.Random().Below(4) < static_cast<int>(open) - 1)
                             return {};
                         QList<QAction*> programs;
                         for (QAction* a : m->ProgramActions())
                             if (a->isEnabled() && a->isVisible())
                                 programs << a;
                         if (programs.isEmpty())
                             return {};
                         // The two programs with the most windows and dialogs come up most.
                         QAction* pick = programs[walk.Random().Below(static_cast<int>(programs.size()))];
                         for (const auto& [name, percent] : {std::pair{"Quick Gap", 35}, std::pair{"Paycheck", 25}})
                             for (QAction* p : programs)
                                 if (p->text().remove(QLatin1Char('&')) == QLatin1String(name) && walk.Random().Chance(percent))
                                     pick = p;
                         QPointer<QAction> a = pick;
                         return {a->text().remove(QLatin1Char('&')), [a] {
                                     if (a && a->isEnabled())
                                         a->trigger();
                                 }};
                     }});
        // Another working window's tab.
        w.AddAction({QStringLiteral("switch to"), 8, [this](RandomWalk& walk) -> WalkMove {
                         QList<QMdiSubWindow*> subs = mdi()->subWindowList();
                         subs.removeAll(mdi()->activeSubWindow());
                         if (subs.isEmpty() || window->PrintPageVisible())
                             return {};
                         QPointer<QMdiSubWindow> sub = subs[walk.Random().Below(static_cast<int>(subs.size()))];
                         return {sub->windowTitle(), [this, sub] {
                                     if (sub)
                                         mdi()->setActiveSubWindow(sub);
                                 }};
                     }});
        // Home > Print: the print page over the working window (a preview and Back come next).
        w.AddAction({QStringLiteral("ribbon"), 6, [m](RandomWalk&) -> WalkMove {
                         QPointer<QAction> print = m->Action(QStringLiteral("actPrint"));
                         if (!print || !print->isEnabled() || m->PrintPageVisible() || !m->ActiveCalculator())
                             return {};
                         return {QStringLiteral("Print"), [print] {
                                     if (print && print->isEnabled())
                                         print->trigger();
                                 }};
                     }});
        // A retirement plan changed in the window in front, "(No Plan)" often, while its other
        // pages (and any dialog open on the old plan) wait.
        w.AddAction({QStringLiteral("change plan"), 7, [m](RandomWalk& walk) { return planChangePlan(m, walk); }});
        // Beside a dialog left open (a click elsewhere), the plan is changed more often: what
        // the dialog holds of the old plan must not be written to.
        w.AddAction({QStringLiteral("change plan beside a dialog"), 20, [m](RandomWalk& walk) -> WalkMove {
                         bool dialogOpen = false;
                         for (QWidget* t : QApplication::topLevelWidgets())
                             dialogOpen = dialogOpen ||
                                          (t != m && t->isVisible() && (t->windowType() == Qt::Tool || t->windowType() == Qt::Dialog));
                         if (!dialogOpen)
                             return {};
                         return planChangePlan(m, walk);
                     }});
        // A command of the working window's own ribbon tab (the paycheck's Projections, its charts).
        w.AddAction({QStringLiteral("window ribbon"), 8, [m](RandomWalk& walk) -> WalkMove {
                         clients::TCalculateForm* form = m->ActiveCalculator();
                         if (!form || m->PrintPageVisible() || m->FileViewVisible())
                             return {};
                         QList<QAction*> commands;
                         for (QToolBar* bar : form->findChildren<QToolBar*>())
                             if (bar->property("qarnRibbonTab").isValid())
                                 for (QAction* a : bar->actions())
                                     if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu() &&
                                         !leavesHome(a->text().remove(QLatin1Char('&'))))
                                         commands << a;
                         if (commands.isEmpty())
                             return {};
                         QPointer<QAction> a = commands[walk.Random().Below(static_cast<int>(commands.size()))];
                         return {a->text().remove(QLatin1Char('&')), [a] {
                                     if (a && a->isEnabled())
                                         a->trigger();
                                 }};
                     }});
        // The other client, from the recent list or the client picker, and back.
        w.AddAction({QStringLiteral("client"), 3, [this, m](RandomWalk& walk) -> WalkMove {
                         const int now = clients::dmMaster().ClientID();
                         switch (walk.Random().Below(3)) {
                         case 0: {
                             const int to = now == otherClient ? firstClient : otherClient;
                             return {QStringLiteral("recent client %1").arg(to), [m, to] { m->ChooseRecentClient(to); }};
                         }
                         case 1: return commandMove(m, "actLoadClient");
                         default: return commandMove(m, "actNewClient");
                         }
                     }});
        // Setup, and the ribbon's other commands that stay in the program.
        w.AddAction({QStringLiteral("ribbon"), 6, [m](RandomWalk& walk) -> WalkMove {
                         static const char* commands[] = {
                             "actConfig",   "actConfig",          "actSaveClient",    "actModifyClient",         "actQuickNote",
                             "actAgents",   "actRetirementPlans", "actEmployerFiles", "actReportArchive",        "actCloseCurrent",
                             "actCloseAll", "actMinimizeHeader",  "actHideTabs",      "actConfigureProgramOrder"};
                         return commandMove(m, commands[walk.Random().Below(static_cast<int>(std::size(commands)))]);
                     }});
        // The File tab (the recent clients, About, Support) and back.
        w.AddAction({QStringLiteral("file tab"), 2, [m](RandomWalk&) -> WalkMove {
                         const bool show = !m->FileViewVisible();
                         return {show ? QStringLiteral("shown") : QStringLiteral("left"), [m, show] { m->ShowFileView(show); }};
                     }});
        // The working window's close button.
        w.AddAction({QStringLiteral("close tab"), 3, [this](RandomWalk&) -> WalkMove {
                         QPointer<QMdiSubWindow> sub = mdi()->activeSubWindow();
                         if (!sub || window->PrintPageVisible())
                             return {};
                         return {sub->windowTitle(), [sub] {
                                     if (sub)
                                         sub->close();
                                 }};
                     }});
        w.AddAction({QStringLiteral("main window"), 2, [m](RandomWalk& walk) -> WalkMove {
                         const QSize size(640 + walk.Random().Below(1000), 480 + walk.Random().Below(560));
                         QPointer<TfrmMaster> win(m);
                         return {QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()), [win, size] {
                                     if (win)
                                         win->resize(size);
                                 }};
                     }});
    }

    // A retirement plan chosen in the window in front, "(No Plan)" often.
    static WalkMove planChangePlan(TfrmMaster* m, RandomWalk& walk)
    {
        clients::TCalculateForm* form = m->ActiveCalculator();
        if (!form || m->PrintPageVisible() || m->FileViewVisible())
            return {};
        QList<clients::TPlanPickCombo*> combos;
        for (clients::TPlanPickCombo* c : form->findChildren<clients::TPlanPickCombo*>())
            if (c->isVisible() && c->isEnabled() && c->Combo()->count() > 1)
                combos << c;
        if (combos.isEmpty())
            return {};
        clients::TPlanPickCombo* c = combos[walk.Random().Below(static_cast<int>(combos.size()))];
        int index = c->Combo()->findData(212); // "(No Plan)"
        if (index < 0 || walk.Random().Chance(60))
            index = walk.Random().Below(c->Combo()->count());
        QPointer<QComboBox> combo = c->Combo();
        return {QStringLiteral("\"%1\" in %2").arg(combo->itemText(index), RandomWalk::Describe(c)), [combo, index] {
                    if (combo && index < combo->count())
                        RandomWalk::ChooseInCombo(combo, index);
                }};
    }

    static WalkMove commandMove(TfrmMaster* m, const char* name)
    {
        QPointer<QAction> a = m->Action(QString::fromLatin1(name));
        if (!a || !a->isEnabled())
            return {};
        return {a->text().remove(QLatin1Char('&')), [a] {
                    if (a && a->isEnabled())
                        a->trigger();
                }};
    }

    // The widgets worth reaching more often: a button that opens a dialog, the way back from
    // the print page, a grid's cells.
    static int interest(const QWidget* w)
    {
        if (w->objectName() == QLatin1String("btnBack"))
            return 500;
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const QString text = b->text();
            if (text.endsWith(QLatin1String("...")))
                return 400;
            if (text == QLatin1String("Add") || text == QLatin1String("&Add") || text == QLatin1String("Insert"))
                return 400;
            if (text == QLatin1String("&OK") || text == QLatin1String("OK"))
                return 200;
        }
        // A grid in a small window of its own (the other accounts' names and balances).
        if (w->inherits("QAbstractItemView"))
            return w->window()->windowType() == Qt::Tool ? 500 : 150;
        if (w->inherits("QTabBar"))
            return 200;
        return 100;
    }

    // What an office meets besides the windows: the connection lost and back, a window closed
    // while its print is prepared, a damaged backup restored.
    void addOfficeEvents(RandomWalk& w)
    {
        TfrmMaster* m = window.get();
        if (GetParam().OnServer) {
            // Between steps: the server stopped and started again, or the database shut down for
            // everyone and brought online again.
            w.AddAction({QStringLiteral("server"), 3, [this](RandomWalk& walk) -> WalkMove {
                             const bool restart = walk.Random().Chance(50);
                             return {restart ? QStringLiteral("restarted") : QStringLiteral("database shut down and online again"),
                                     [this, restart] {
                                         const bool back = restart ? server().Restart()
                                                                   : server().ShutDownDatabase(database) &&
                                                                         server().BringDatabaseOnline(database);
                                         if (!back)
                                             walk::Faults() << QStringLiteral("the test server did not come back");
                                     }};
                         }});
        }
        // Print, and the window closed before its print page shows it.
        w.AddAction({QStringLiteral("print and close"), 3, [this, m](RandomWalk&) -> WalkMove {
                         QPointer<QAction> print = m->Action(QStringLiteral("actPrint"));
                         QPointer<QMdiSubWindow> sub = mdi()->activeSubWindow();
                         if (!print || !print->isEnabled() || !sub || m->PrintPageVisible())
                             return {};
                         return {sub->windowTitle(), [print, sub] {
                                     QTimer::singleShot(0, sub, [sub] {
                                         if (sub)
                                             sub->close();
                                     });
                                     if (print && print->isEnabled())
                                         print->trigger();
                                 }};
                     }});
        // The working window closed behind a progress box (a print's run of scenarios, say).
        w.AddModalAction({QStringLiteral("behind it"), 15, [this](RandomWalk&, QWidget* modal) -> WalkMove {
                              QPointer<QMdiSubWindow> sub = mdi()->activeSubWindow();
                              // The wait for the server is no work of a window: nothing closes behind it.
                              if (!RandomWalk::IsProgressBox(modal) || db::IsServerWaitBox(modal) || !sub)
                                  return {};
                              return {QStringLiteral("close \"%1\"").arg(sub->windowTitle()), [sub] {
                                          if (sub)
                                              sub->close();
                                      }};
                          }});
        // File > Other > Restore from File..., and in the restore window the damaged backup.
        w.AddAction({QStringLiteral("restore"), 1, [m](RandomWalk&) -> WalkMove {
                         return {QStringLiteral("File > Other > Restore from File..."), [m] {
                                     m->ShowFileView(true);
                                     TFileView* view = m->FileView();
                                     for (int i = 0; view && view->Page(i); ++i)
                                         if (auto* b = view->Page(i)->findChild<QPushButton*>(QStringLiteral("btnRestore"))) {
                                             view->ShowPage(i);
                                             if (b->isEnabled())
                                                 b->click();
                                             return;
                                         }
                                 }};
                     }});
        if (!damagedBackup.isEmpty())
            w.AddModalAction({QStringLiteral("the damaged backup"), 50, [this](RandomWalk&, QWidget* modal) -> WalkMove {
                                  QPointer<db::TfrmRestoreData> restore = qobject_cast<db::TfrmRestoreData*>(modal);
                                  if (!restore || !restore->RestoreButton()->isVisible())
                                      return {};
                                  return {damagedBackup + QStringLiteral(" over the database, Restore"), [this, restore] {
                                              if (!restore)
                                                  return;
                                              restore->Source()->setCurrentText(damagedBackup);
                                              restore->Action()->setCurrentIndex(0);
                                              restore->Overwrite()->setChecked(true);
                                              restore->Validate();
                                              if (restore && restore->RestoreButton()->isVisible() && restore->RestoreButton()->isEnabled())
                                                  restore->RestoreButton()->click();
                                          }};
                              }});
    }

    static inline std::unique_ptr<test::KeptProgramList> programList;
    static inline walk::DesktopStandIn* desktop = nullptr;
    core::MessageBoxReporter boxes;
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
    std::unique_ptr<TfrmMaster> window;
    QString database;
    // Embedded only: the server's database is restored on the server.
    static inline QString damagedBackup;
    bool started = false;
    int firstClient = 1;
    int otherClient = 0;
};

TEST_P(ProgramWalk, NoStepCrashesHangsOrLetsAnExceptionEscape)
{
    firstClient = clients::dmMaster().ClientID();
    RandomWalk walk(testsupport::WalkSeed(GetParam().Seed), walkSteps(GetParam().Steps));
    walk::CurrentWalk() = &walk;
    // Its steps take the box of the wait for the server too (Escape, its close box, Cancel).
    walk.setProperty(db::kActsOnTheBoxInFront, true);
    walk.MainWindow = window.get();
    walk.MainSurface = [this] { return mainSurface(); };
    walk.Denied = [](const QWidget* w) {
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            return leavesHome(b->text().remove(QLatin1Char('&')).trimmed()) || w->objectName() == QLatin1String("btnSetupPrinter");
        return false;
    };
    walk.DeniedMenuItem = [](const QString& text) { return leavesHome(text); };
    walk.Interest = &ProgramWalk::interest;
    walk.FaultCheck = [] {
        QStringList& escaped = walk::Faults();
        const QString fault = escaped.isEmpty() ? QString() : escaped.join(QStringLiteral("; "));
        escaped.clear();
        return fault;
    };
    addProgramActions(walk);
    addOfficeEvents(walk);
    std::fprintf(stderr, "walk: household %s; again with QARN_WALK_SEED=%llu QARN_WALK_STEPS=%d --gtest_filter='%s'\n",
                 GetParam().Home->Name, static_cast<unsigned long long>(walk.Seed()), walkSteps(GetParam().Steps),
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    walk.Run();
    if (!walk::Warnings().isEmpty())
        std::fprintf(stderr, "walk: Qt warned of a grid's lost editor:\n  %s\n", qPrintable(walk::Warnings().join(QStringLiteral("\n  "))));
    EXPECT_FALSE(walk.Failed()) << qPrintable(walk.Report());

    // The program closed with its close button: the questions about changes answered No, and
    // what a window still has to say answered as it asks.
    window->Hooks().askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
    const testsupport::ModalAnswerer answerer([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().value(0))->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    EXPECT_TRUE(window->close()) << qPrintable(walk.Report());
    EXPECT_TRUE(walk::Faults().isEmpty()) << qPrintable(walk::Faults().join('\n')) << qPrintable(walk.Report());
}

INSTANTIATE_TEST_SUITE_P(Households, ProgramWalk, ::testing::ValuesIn(walkCases()), [](const ::testing::TestParamInfo<WalkCase>& info) {
    return std::string(info.param.Home->Name) + "_seed" + std::to_string(info.param.Seed) + (info.param.OnServer ? "_server" : "");
});

} // namespace
} // namespace qarn::shell
