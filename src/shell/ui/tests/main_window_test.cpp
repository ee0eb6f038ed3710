// The main window on a real client database: start-up, opening working windows, giving way,
// the event log, saving and switching clients, the setup commands, and closing.
#include "shell/ui/main_window.h"

#include "clients/client_data_store.h"
#include "clients/ui/calculate_form.h"
#include "clients/ui/client_database_window.h"
#include "core/command_line.h"
#include "core/reporter.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "db/db_access.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "reports/print/report_template_store.h"
#include "reports/print/ui/report_archive_viewer.h"
#include "reports/report_template_entry.h"
#include "settings/appearance_settings.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"
#include "settings/register_settings_classes.h"
#include "settings/reports_setup.h"
#include "settings/ui/settings_setup_pages.h"
#include "settings/ui/setup_editor.h"
#include "shell/bug_reports.h"
#include "shell/mru_clients_setup.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/about_box.h"
#include "shell/ui/file_view.h"
#include "shell/ui/other_backstage_page.h"
#include "shell/ui/ribbon.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "shell/ui/setup_ribbon_bar_page.h"
#include "support/shell_test_env.h"
#include "tax/table_year.h"
#include "tax/tax_table_manager.h"
#include "testsupport/answering_reporter.h"
#include "testsupport/grid_columns.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/test_environment.h"
#include "testsupport/typing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace qarn::shell {
namespace {

using clients::TCalculateForm;
using clients::TCalculateFormClassInfo;

struct Journal {
    QStringList calls;
    bool changed = false;
    // Windows holding changes of their own, by short name.
    QSet<QString> changedWindows;
    // What a window writes when it saves, and looks at after, by short name.
    std::map<QString, std::function<void()>> onSave, onAfterSave;
};
Journal journal;

class TestWindow : public TCalculateForm {
public:
    using TCalculateForm::TCalculateForm;
    QString ReportType() const override { return QStringLiteral("TST"); }
    QString CoverTitle() const override { return Class()->Name; }
    void GetReportInfo(reports::TQARNCalculatorReports&) override {}
    core::TQARNReportEnabled GetEnableReport(const QString&, const QString&, QString&, const QStringList&) override
    {
        return core::TQARNReportEnabled::treUnassigned;
    }
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override { return false; }
    void GetReportGraphics(core::TQARNReportGraphics&) override {}
    void LoadClient(bool&) override { journal.calls << Class()->ShortName + QStringLiteral(".LoadClient"); }
    bool DataChanged() const override { return journal.changed || journal.changedWindows.contains(Class()->ShortName); }
    void BeforeSave() override { journal.calls << Class()->ShortName + QStringLiteral(".BeforeSave"); }
    void SaveClient() override
    {
        journal.calls << Class()->ShortName + QStringLiteral(".SaveClient");
        if (auto hook = journal.onSave.find(Class()->ShortName); hook != journal.onSave.end())
            hook->second();
    }
    void AfterSave() override
    {
        journal.calls << Class()->ShortName + QStringLiteral(".AfterSave");
        if (auto hook = journal.onAfterSave.find(Class()->ShortName); hook != journal.onAfterSave.end())
            hook->second();
    }
    void CancelDataChanges() override
    {
        journal.calls << Class()->ShortName + QStringLiteral(".Cancel");
        journal.changedWindows.remove(Class()->ShortName);
    }
    void ClearDataChangeFlag() override
    {
        journal.changed = false;
        journal.changedWindows.remove(Class()->ShortName);
    }
    QString DefaultSetup() const override { return Class()->ShortName + QStringLiteral(" Page"); }
    void SetupDataChanged(const core::TSetupChangedDataSet&) override
    {
        journal.calls << Class()->ShortName + QStringLiteral(".SetupDataChanged");
    }
    void PensionPlanListChanged() override { journal.calls << Class()->ShortName + QStringLiteral(".PensionPlanListChanged"); }
};

TCalculateFormClassInfo makeClass(const char* className, const char* shortName, int order, int groupID, bool exclusive,
                                  core::TQARNCalcType type)
{
    TCalculateFormClassInfo c;
    c.ClassName = QLatin1String(className);
    c.Name = QLatin1String(className).mid(4);
    c.ShortName = QLatin1String(shortName);
    c.KeyTip = QLatin1String(shortName).left(2);
    c.CalculatorOrder = order;
    c.GroupID = groupID;
    c.Exclusive = exclusive;
    c.CalcType = type;
    if (exclusive) {
        c.CalcGroup = clients::TQARNCalculatorGroup::tcgGroup;
        c.UsesClientID = false;
    }
    return c;
}

TCalculateFormClassInfo quickGap = makeClass("TfrmQuickGap", "QG", 200, 101, false, core::TQARNCalcType::tctQuickGap);
TCalculateFormClassInfo paycheck = makeClass("TfrmPayCalc", "PA", 400, 101, false, core::TQARNCalcType::tctPaycheck);
TCalculateFormClassInfo interest = makeClass("TfrmChildInterest", "IC", 700, 0, false, core::TQARNCalcType::tctIntCalc);
TCalculateFormClassInfo database = makeClass("TfrmChildDataBase", "DB", 2000, 0, true, core::TQARNCalcType::tctDatabase);

void registerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (auto* c : {&quickGap, &paycheck, &interest, &database}) {
        c->Create = [c](QWidget*) -> TCalculateForm* { return new TestWindow(c); };
        clients::CalculateFormClassList().Add(c);
    }
    settings::registerSettingsClasses();
    RegisterShellSettings();
    RegisterRibbonBarSettings();
    settings::RegisterSettingsSetupPages();
    RegisterShellSetupPages();
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerClasses();
        journal = {};
        dbPath = test::ClientDatabaseCopy(
            QStringLiteral("main_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        core::SetCmdLineParams({QStringLiteral("/DB:") + dbPath});
        TShellHooks hooks;
        hooks.askYesNoCancel = [this](const QString&, const QString& text) {
            questions << text;
            const auto active = window->GetCalculatorForms(true);
            activeWhenAsked << (active.empty() ? QString() : active.front()->Class()->ShortName);
            return answer;
        };
        hooks.errorBox = [this](const QString& text, const QString&) { errors << text; };
        hooks.information = [this](const QString&, const QString& text) { infos << text; };
        hooks.exitProcess = [this](int code) { exitCode = code; };
        hooks.setupEditor = [this](QString& page, core::TSetupChangedDataSet& changed, bool& employerChanged, const QString& details) {
            if (!setupEditor)
                return settings::ShowSetupEditor(window.get(), page, changed, employerChanged, details);
            return setupEditor(page, changed, employerChanged, details);
        };
        hooks.connectionEditor = [this] { return connectionAnswer; };
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; })) << qPrintable(errors.join('\n'));
    }
    void TearDown() override
    {
        window.reset();
        core::SetCmdLineParams({});
    }
    QMdiArea* mdi() { return window->findChild<QMdiArea*>(QStringLiteral("MdiArea")); }
    int openCount() { return static_cast<int>(mdi()->subWindowList().size()); }
    void open(const TCalculateFormClassInfo& c)
    {
        window->OpenProgram(&c);
        test::WaitUntil([this] { return !window->OpeningProgram(); });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QStringList openClasses()
    {
        QStringList names;
        for (auto* f : window->GetCalculatorForms(false))
            names << f->Class()->ClassName;
        return names;
    }

    QString dbPath;
    std::unique_ptr<TfrmMaster> window;
    bool started = false;
    int answer = core::mrNo;
    int exitCode = -1;
    QStringList questions, errors, infos;
    QStringList activeWhenAsked; // the short name of the active window at each question
    std::function<int(QString&, core::TSetupChangedDataSet&, bool&, const QString&)> setupEditor;
    int connectionAnswer = core::mrCancel;
};

TEST_F(MainWindowTest, StartsWithTheFirstClientAndTheProgramList)
{
    EXPECT_TRUE(window->StartupDone());
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(window->ClientBannerText(), QStringLiteral("Active Client File: Jane Doe"));
    // The sample is complete: the default plan's entry date and a pay give her results at once.
    EXPECT_EQ(test::QueryIntOn(dbPath, QStringLiteral("select count(*) from PersonInfo where Person_Type_Id = 0 and DOE is not null "
                                                      "and EnteredPlanDate = DOE and PaycheckValue > 0 and PayPerYear > 0")),
              1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Larkspur Income Navigator"));
    ASSERT_NE(window->ProgramAction(QStringLiteral("TfrmQuickGap")), nullptr);
    EXPECT_EQ(window->ProgramAction(QStringLiteral("TfrmQuickGap"))->objectName(), QStringLiteral("practQuickGap"));
    EXPECT_TRUE(window->ProgramAction(QStringLiteral("TfrmQuickGap"))->isEnabled());
    EXPECT_TRUE(window->BackdropVisible());
}

TEST_F(MainWindowTest, OpeningProgramsGivesWayByGroupAndExclusiveness)
{
    open(quickGap);
    EXPECT_EQ(openClasses(), QStringList{"TfrmQuickGap"});
    EXPECT_FALSE(window->BackdropVisible());
    open(quickGap); // already open: only brought to the front
    EXPECT_EQ(journal.calls.count(QStringLiteral("QG.LoadClient")), 1);
    open(interest); // group 0 closes nothing
    EXPECT_EQ(openClasses(), (QStringList{"TfrmQuickGap", "TfrmChildInterest"}));
    open(paycheck); // same group 101 as Quick Gap
    EXPECT_EQ(openClasses(), (QStringList{"TfrmChildInterest", "TfrmPayCalc"}));
    open(database); // exclusive: everything else goes
    EXPECT_EQ(openClasses(), QStringList{"TfrmChildDataBase"});
    open(interest); // the exclusive window gives way to anything
    EXPECT_EQ(openClasses(), QStringList{"TfrmChildInterest"});
    window->CloseChildren();
    EXPECT_EQ(openCount(), 0);
    EXPECT_TRUE(window->BackdropVisible());
    test::WaitUntil([] { return false; }, 100);
    auto& access = window->DBAccess();
    if (access.TableExists(QStringLiteral("CalculatorUseLog"))) {
        auto tx = access.CreateTransaction(true);
        auto cur = access.CreateCursor(
            tx.get(), QStringLiteral("select count(*), sum(case when Client_Id = 0 then 1 else 0 end) from CalculatorUseLog"));
        cur->First();
        EXPECT_EQ(cur->Field(0).AsInteger(), 5); // one row per opening, none for the repeat
        EXPECT_EQ(cur->Field(1).AsInteger(), 1); // the database window works without a client
        tx->Commit();
    }
}

TEST_F(MainWindowTest, SavingRunsEachPassOverAllWindowsThenTheStore)
{
    open(quickGap);
    open(interest);
    journal.calls.clear();
    journal.changed = true;
    EXPECT_TRUE(window->AnyDataChanged(false));
    window->SaveData(true);
    EXPECT_EQ(journal.calls,
              (QStringList{"QG.BeforeSave", "IC.BeforeSave", "QG.SaveClient", "IC.SaveClient", "QG.AfterSave", "IC.AfterSave"}));
    EXPECT_EQ(infos, QStringList{"Client data saved."});
    EXPECT_FALSE(window->AnyDataChanged(false));
}

// A save that fails tells the adviser, keeps the changes pending and says nothing of success;
// switching clients then stops rather than dropping them.
TEST_F(MainWindowTest, AFailedSaveIsReportedAndKeepsTheChanges)
{
    auto& store = clients::dmMaster();
    store.SetHasSpouse(true);
    auto& spouse = store.GetCSDataset(core::TClientSpouse::csSpouse);
    spouse.Refresh();
    auto& client = store.GetCSDataset(core::TClientSpouse::csClient);
    store.MasterDataset().FieldByName(QStringLiteral("SpouseName")).SetAsString(QStringLiteral("John"));
    spouse.FieldByName(QStringLiteral("Person_Id")).SetAsInteger(client.FieldByName(QStringLiteral("Person_Id")).AsInteger());
    window->SaveData(true);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("The client file could not be saved; none of its changes were written.")))
        << qPrintable(errors.front());
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_TRUE(store.EditingData());
    answer = core::mrYes;
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrCancel);
    spouse.Cancel();
    store.MasterDataset().Cancel();
}

// The windows' rows are part of the client save. Here one window posts the person rows (the
// person row's trigger stamps the client row, which the save then holds) and another writes its
// own row through a transaction of its own, as the paycheck window does: that write must neither
// wait on the stamped client row nor commit before the rest.
class ClientSaveWithWindowsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        open(quickGap);
        open(interest);
        auto& store = clients::dmMaster();
        store.GetCSDataset(core::TClientSpouse::csClient).FieldByName(QStringLiteral("DearName")).SetAsString(QStringLiteral("Jan"));
        journal.onSave[QStringLiteral("QG")] = [&store] { store.PostClientSpouseDS(); };
        journal.changed = true;
    }
    // The window's own row, written as the paycheck window writes its federal values.
    void writeWindowRow(int id)
    {
        auto& access = window->DBAccess();
        auto tx = access.CreateTransaction(false);
        auto ins = access.CreateDSQL(
            tx.get(), QStringLiteral("insert into PaycheckFederalInfo (PaycheckFederal_Id, Client_Id) values (:id, :client)"));
        ins->ParamByName(QStringLiteral("id")).SetAsInteger(id);
        ins->ParamByName(QStringLiteral("client")).SetAsInteger(clients::dmMaster().ClientID());
        ins->Execute();
        tx->Commit();
    }
    int storedWindowRows() { return test::QueryIntOn(dbPath, QStringLiteral("select count(*) from PaycheckFederalInfo")); }
    QString storedDearName()
    {
        return test::QueryTextOn(dbPath, QStringLiteral("select coalesce(DearName, '') from PersonInfo where Person_Type_Id = 0"));
    }
};

TEST_F(ClientSaveWithWindowsTest, TheWindowsRowsAndThePersonRowsCommitOnce)
{
    const int id = static_cast<int>(window->DBAccess().GeneratorValue(QStringLiteral("GEN_PAYCHECKFEDERAL_ID"), 1));
    journal.onSave[QStringLiteral("IC")] = [&] { writeWindowRow(id); };
    int rowsSeenBeforeTheEnd = -1;
    QString dearNameSeenBeforeTheEnd;
    journal.onAfterSave[QStringLiteral("IC")] = [&] {
        rowsSeenBeforeTheEnd = storedWindowRows();
        dearNameSeenBeforeTheEnd = storedDearName();
    };
    QElapsedTimer clock;
    clock.start();
    window->SaveData(true);
    EXPECT_LT(clock.elapsed(), 5000) << "a window's write waited on the save";
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(infos, QStringList{"Client data saved."});
    EXPECT_EQ(rowsSeenBeforeTheEnd, 0);
    EXPECT_EQ(dearNameSeenBeforeTheEnd, QString());
    EXPECT_EQ(storedWindowRows(), 1);
    EXPECT_EQ(storedDearName(), QStringLiteral("Jan"));
    EXPECT_FALSE(window->AnyDataChanged(false));
}

TEST_F(ClientSaveWithWindowsTest, AWindowsFailingRowKeepsNothingOfTheSave)
{
    const int id = static_cast<int>(window->DBAccess().GeneratorValue(QStringLiteral("GEN_PAYCHECKFEDERAL_ID"), 1));
    journal.onSave[QStringLiteral("IC")] = [&] {
        writeWindowRow(id);
        writeWindowRow(id); // a taken key, after the person rows were posted
    };
    QElapsedTimer clock;
    clock.start();
    window->SaveData(true);
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().startsWith(QStringLiteral("The client file could not be saved; none of its changes were written.")))
        << qPrintable(errors.front());
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_EQ(storedWindowRows(), 0);
    EXPECT_EQ(storedDearName(), QString());
    auto& store = clients::dmMaster();
    EXPECT_TRUE(store.EditingData());
    EXPECT_EQ(store.GetCSDataset(core::TClientSpouse::csClient).FieldByName(QStringLiteral("DearName")).AsString(), QStringLiteral("Jan"));
    EXPECT_TRUE(window->AnyDataChanged(false));

    // Put right, the same changes save whole.
    journal.onSave[QStringLiteral("IC")] = [&] { writeWindowRow(id); };
    errors.clear();
    window->SaveData(false);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(storedWindowRows(), 1);
    EXPECT_EQ(storedDearName(), QStringLiteral("Jan"));
}

TEST_F(MainWindowTest, UnsavedChangesQuestion)
{
    open(quickGap);
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrOk);
    EXPECT_TRUE(questions.isEmpty());
    journal.changed = true;
    answer = core::mrCancel;
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrCancel);
    // The question names the window whose changes a No would discard.
    EXPECT_EQ(questions.value(0).toStdString(), QStringLiteral("Data has changed in \"%1\". Do you wish to save the changes?")
                                                    .arg(window->GetCalculatorForms(false).at(0)->windowTitle())
                                                    .toStdString());
    answer = core::mrNo;
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrNo);
    EXPECT_TRUE(journal.calls.contains(QStringLiteral("QG.Cancel")));
    answer = core::mrCancel;
    EXPECT_FALSE(window->close()); // Cancel keeps the program open with its windows
    EXPECT_EQ(openCount(), 1);
}

// A window with changes that gives way to a program being opened is asked about as it is when it
// is closed (Yes saves it, No drops its changes, Cancel keeps it and opens nothing), and so is a
// window closed while another is active: the question is about its own changes, names the window
// and is asked with that window shown.
TEST_F(MainWindowTest, AWindowGivingWayOrClosedBehindAnotherIsAskedAboutItsOwnChanges)
{
    const QStringList saved{"PA.BeforeSave", "PA.SaveClient", "PA.AfterSave"};
    const QStringList bothStay{"TfrmPayCalc", "TfrmChildInterest"};
    struct Case {
        const char* how;
        int answer;
        QStringList calls;
        QStringList open;
    };
    const Case cases[] = {
        {"gives way", core::mrYes, saved, {"TfrmChildInterest", "TfrmQuickGap"}},
        {"gives way", core::mrNo, {"PA.Cancel"}, {"TfrmChildInterest", "TfrmQuickGap"}},
        {"gives way", core::mrCancel, {}, bothStay},
        {"closed", core::mrYes, saved, {"TfrmChildInterest"}},
        {"closed", core::mrNo, {"PA.Cancel"}, {"TfrmChildInterest"}},
        {"closed", core::mrCancel, {}, bothStay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(QLatin1String(c.how)).arg(c.answer).toStdString());
        window->CloseChildren();
        journal = {};
        questions.clear();
        activeWhenAsked.clear();
        open(paycheck);
        open(interest); // Paycheck stays open behind the active window
        journal.calls.clear();
        journal.changedWindows = {QStringLiteral("PA")};
        answer = c.answer;
        if (QLatin1String(c.how) == QLatin1String("gives way")) {
            open(quickGap); // the group of Paycheck
        } else {
            for (QMdiSubWindow* sub : mdi()->subWindowList())
                if (qobject_cast<TCalculateForm*>(sub->widget())->Class() == &paycheck)
                    sub->close();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(questions, QStringList{QStringLiteral("Data has changed in \"PayCalc\". Do you wish to save the changes?")});
        EXPECT_EQ(activeWhenAsked, QStringList{QStringLiteral("PA")});
        QStringList paycheckCalls;
        for (const QString& call : journal.calls)
            if (call.startsWith(QStringLiteral("PA.")))
                paycheckCalls << call;
        EXPECT_EQ(paycheckCalls, c.calls);
        EXPECT_EQ(openClasses(), c.open);
    }
}

// A value still being typed when the program is closed or the client saved counts as entered,
// as it does once the adviser has left its editor.
TEST_F(MainWindowTest, AValueStillBeingTypedIsAskedAboutAndSaved)
{
    open(quickGap);
    TCalculateForm* f = window->GetCalculatorForms(false).at(0);
    auto* rate = new QDoubleSpinBox(f);
    rate->setKeyboardTracking(false); // as the windows' number editors: the value comes on leaving
    QObject::connect(rate, &QDoubleSpinBox::editingFinished, [] { journal.changed = true; });
    rate->show();
    QApplication::setActiveWindow(window.get());
    testsupport::TypeOver(rate, QStringLiteral("7"));
    ASSERT_TRUE(rate->hasFocus());
    answer = core::mrCancel;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(questions.value(0).toStdString(),
              QStringLiteral("Data has changed in \"%1\". Do you wish to save the changes?").arg(f->windowTitle()).toStdString());
    EXPECT_TRUE(rate->hasFocus()) << "Cancel goes back to the editor";

    double saved = 0;
    journal.onSave[QStringLiteral("QG")] = [&] { saved = rate->value(); };
    testsupport::TypeOver(rate, QStringLiteral("8"));
    window->SaveData(false);
    EXPECT_EQ(saved, 8);
}

TEST_F(MainWindowTest, EditedClientIsSavedAndTheRecentListSwitchesBack)
{
    auto& store = clients::dmMaster();
    const int jane = store.ClientID();
    auto& master = store.MasterDataset();
    master.Edit();
    master.FieldByName(QStringLiteral("SpouseName")).SetAsString(QStringLiteral("John"));
    EXPECT_TRUE(window->AnyDataChanged(false));
    window->SaveData(false);
    EXPECT_FALSE(store.EditingData());
    EXPECT_EQ(window->ClientBannerText(), QStringLiteral("Active Client File: Jane and John Doe"));

    const int other = store.AddClient();
    window->LoadClientFile(other);
    EXPECT_EQ(store.ClientID(), other);
    auto* mru = dynamic_cast<TMRUClientsSetup*>(settings::Config()->GetBaseConfig(QStringLiteral("MRU")));
    ASSERT_NE(mru, nullptr);
    EXPECT_EQ(mru->GetClientID(0), other);
    window->ShowFileView(true);
    EXPECT_TRUE(window->FileViewVisible());
    ASSERT_GE(window->FileView()->RecentCount(), 1);
    EXPECT_EQ(window->FileView()->RecentText(0), QStringLiteral("1  Jane & John Doe"));
    window->FileView()->ChooseRecent(0);
    EXPECT_FALSE(window->FileViewVisible());
    EXPECT_EQ(store.ClientID(), jane);
}

// Modify closes the working windows as New does, and asks about their unsaved changes first:
// Cancel keeps them open with nothing shown, No drops the changes and goes on to the dialog.
TEST_F(MainWindowTest, ModifyAsksAboutUnsavedChangesBeforeTheWindowsClose)
{
    open(quickGap);
    journal.changedWindows.insert(QStringLiteral("QG"));
    int dialogs = 0;
    testsupport::ModalAnswerer closeDialog([&](QWidget* modal) {
        ++dialogs;
        modal->close();
    });
    answer = core::mrCancel;
    window->Action(QStringLiteral("actModifyClient"))->trigger();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(openCount(), 1);
    EXPECT_EQ(dialogs, 0);

    answer = core::mrNo;
    window->Action(QStringLiteral("actModifyClient"))->trigger();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(journal.calls.contains(QStringLiteral("QG.Cancel")));
    EXPECT_EQ(openCount(), 0);
    EXPECT_EQ(dialogs, 1);
}

// The Client Management page: Save Changes only while something is unsaved, the active client's
// entry takes the adviser back, and the configure button sets up the recent-client list and
// shows it as set.
TEST_F(MainWindowTest, TheClientManagementPageSavesOnlyChangesAndConfiguresItsList)
{
    auto& store = clients::dmMaster();
    auto* save = window->findChild<QAction*>(QStringLiteral("actFileViewSaveChanges"));
    ASSERT_NE(save, nullptr);
    window->ShowFileView(true);
    EXPECT_FALSE(save->isEnabled());
    auto* print = window->findChild<QAction*>(QStringLiteral("actFileViewPrint"));
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->isEnabled()); // nothing to print from
    QStringList captions;
    for (auto* b : window->FileView()->findChildren<QToolButton*>())
        captions << b->text();
    for (const char* caption :
         {"Load...", "New...", "Modify...", "Save Changes", "Delete...", "Quick Note...", "Import from File...", "Report Archives"})
        EXPECT_TRUE(captions.contains(QLatin1String(caption))) << caption;
    EXPECT_EQ(window->FileView()->ActiveText(), store.ClientSpouseName());
    window->FileView()->findChild<QToolButton*>(QStringLiteral("btnActiveClient"))->click();
    EXPECT_FALSE(window->FileViewVisible());
    open(interest);
    window->ShowFileView(true);
    EXPECT_TRUE(print->isEnabled());
    window->ShowFileView(false);
    window->CloseChildren();

    store.MasterDataset().Edit();
    store.MasterDataset().FieldByName(QStringLiteral("SpouseName")).SetAsString(QStringLiteral("John"));
    window->ShowFileView(true);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_FALSE(window->FileViewVisible());
    EXPECT_FALSE(store.EditingData());
    EXPECT_EQ(infos, QStringList{QStringLiteral("Client data saved.")});

    window->LoadClientFile(store.AddClient());
    window->ShowFileView(true);
    auto* recent = window->FileView()->findChild<QListWidget*>(QStringLiteral("lstRecentClients"));
    ASSERT_NE(recent, nullptr);
    EXPECT_FALSE(recent->isHidden());
    QString openedOn;
    setupEditor = [&](QString& page, core::TSetupChangedDataSet&, bool&, const QString&) {
        openedOn = page;
        dynamic_cast<TMRUClientsSetup*>(settings::Config()->GetBaseConfig(QStringLiteral("MRU")))->SetEnabled(false);
        return static_cast<int>(core::mrOk);
    };
    window->FileView()->findChild<QToolButton*>(QStringLiteral("btnConfigureRecentClients"))->click();
    EXPECT_EQ(openedOn, QStringLiteral("Ribbon"));
    EXPECT_TRUE(window->FileViewVisible());
    EXPECT_TRUE(recent->isHidden());
}

// The note that a client loaded before a restore on the server is to be loaded again goes once
// the client is loaded again.
TEST_F(MainWindowTest, LoadingTheClientAgainEndsTheNoteAfterARestoreOnTheServer)
{
    window->SetStatusText(db::ReconnectedText(true, false));
    window->LoadClientFile(clients::dmMaster().ClientID());
    EXPECT_FALSE(window->StatusText().contains(QStringLiteral("load it again"))) << window->StatusText().toStdString();
}

// The File view always opens on Client Management, and its lines stay at the page's top when the
// recent-client list is switched off.
TEST_F(MainWindowTest, TheFileViewOpensOnClientManagementWithItsLinesAtTheTop)
{
    window->resize(1200, 900);
    window->ShowFileView(true);
    window->FileView()->ShowPage(3);
    window->ShowFileView(false);
    window->ShowFileView(true);
    EXPECT_EQ(window->FileView()->CurrentPage(), 0);

    dynamic_cast<TMRUClientsSetup*>(settings::Config()->GetBaseConfig(QStringLiteral("MRU")))->SetEnabled(false);
    window->ShowFileView(false);
    window->ShowFileView(true);
    QApplication::processEvents();
    auto* active = window->FileView()->findChild<QToolButton*>(QStringLiteral("btnActiveClient"));
    ASSERT_NE(active, nullptr);
    EXPECT_LT(active->mapTo(window->FileView(), QPoint(0, 0)).y(), 200) << window->FileView()->height();
}

// A second start brings the running window to the front as it was: a maximized window stays
// maximized, a minimized one comes back to the state it had before.
TEST_F(MainWindowTest, BroughtToFrontTheWindowKeepsItsState)
{
    window->showMaximized();
    QCoreApplication::processEvents();
    window->BringToFront();
    EXPECT_TRUE(window->isMaximized());
    window->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    window->BringToFront();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    window->BringToFront();
    EXPECT_FALSE(window->isMaximized());
}

// A normal window opens where it was closed, frame corner and all: restart after restart it stays
// put instead of creeping by its title bar.
TEST_F(MainWindowTest, ANormalWindowReopensWhereItWasClosed)
{
    EXPECT_TRUE(window->close());
    window.reset();
    auto& mf = settings::INIFileConfig().MainForm();
    const QPoint place(120, 90);
    mf.SetLeft(place.x());
    mf.SetTop(place.y());
    mf.SetWidth(500);
    mf.SetHeight(400);
    mf.SetWindowState(0);
    for (int start = 0; start < 2; ++start) {
        started = false;
        window = std::make_unique<TfrmMaster>();
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(window->frameGeometry().topLeft(), place) << "start " << start;
        EXPECT_EQ(window->size(), QSize(500, 400));
        EXPECT_TRUE(window->close());
        window.reset();
        EXPECT_EQ(QPoint(mf.Left(), mf.Top()), place) << "saved at start " << start;
    }
}

TEST_F(MainWindowTest, ClosingStoresTheActiveClientForTheNextStart)
{
    auto& store = clients::dmMaster();
    const int other = store.AddClient();
    window->LoadClientFile(other);
    EXPECT_TRUE(window->close());
    window.reset();
    started = false;
    window = std::make_unique<TfrmMaster>();
    window->OnStartupFinished = [this] { started = true; };
    window->show();
    ASSERT_TRUE(test::WaitUntil([this] { return started; }));
    EXPECT_EQ(clients::dmMaster().ClientID(), other);
}

// A custom disclaimer converted from the older layout asks once whether to reconfigure it now.
TEST_F(MainWindowTest, AModifiedCustomDisclaimerIsRemindedOnceAndOpensItsPage)
{
    auto* reports = settings::Config()->GetAs<settings::TReportsSetup>(QStringLiteral("Reports"));
    ASSERT_TRUE(reports);
    reports->DisclaimerPageInclusion = settings::TDisclaimerPageOption::dpoRequired;
    reports->UseDefaultPageDisclaimer = false;
    reports->CustomDisclaimerUpdated = true;
    testsupport::AnsweringReporter reporter(true);
    core::setReporter(&reporter);
    QString openedOn, details;
    setupEditor = [&](QString& page, core::TSetupChangedDataSet&, bool&, const QString& d) {
        openedOn = page;
        details = d;
        return core::mrCancel;
    };
    EXPECT_TRUE(window->CheckCustomDisclaimer());
    EXPECT_FALSE(window->CheckCustomDisclaimer()) << "the reminder comes once";
    core::setReporter(nullptr);
    ASSERT_EQ(reporter.asked.size(), 1);
    EXPECT_TRUE(reporter.asked[0].startsWith(QStringLiteral("Disclaimer Modified: The custom disclaimer has been modified, and needs "
                                                            "to be reconfigured (in Setup/Config/Reports/Disclaimer Options).\r\n\r\n"
                                                            "Do you want to do this now? (This reminder will not appear again.")))
        << qPrintable(reporter.asked[0]);
    EXPECT_EQ(openedOn, QStringLiteral("Printing:Disclaimer Options"));
    EXPECT_EQ(details, QStringLiteral("PAGE"));
}

TEST_F(MainWindowTest, ResetMenuToDefaultAsksThenPutsTheQuickAccessToolbarAndRibbonBack)
{
    window->Ribbon()->AddToQuickAccess(window->Action(QStringLiteral("actExit")));
    settings::QARNUISettings().ShowRibbonTabGroups = false;
    window->ApplyLookAndFeel();
    struct Answering : core::CollectingReporter {
        bool answer = false;
        int asked = 0;
        bool confirm(const QString&, const QString&, bool) override
        {
            ++asked;
            return answer;
        }
    } reporter;
    core::setReporter(&reporter);
    EXPECT_FALSE(window->ResetMenuToDefault());
    EXPECT_TRUE(window->Ribbon()->IsOnQuickAccess(window->Action(QStringLiteral("actExit")))) << "No changes nothing";
    reporter.answer = true;
    EXPECT_TRUE(window->ResetMenuToDefault());
    core::setReporter(nullptr);
    EXPECT_EQ(reporter.asked, 2);
    EXPECT_FALSE(window->Ribbon()->IsOnQuickAccess(window->Action(QStringLiteral("actExit"))));
    EXPECT_TRUE(window->Ribbon()->IsOnQuickAccess(window->Action(QStringLiteral("actSaveClient"))));
    EXPECT_TRUE(window->Ribbon()->TabGroupsVisible());
}

// A plan list rebuilt while working windows are open (a custom plan saved, the visible plans
// changed) reaches every open window, so their plan lists offer what is new.
TEST_F(MainWindowTest, AChangedPlanListReachesTheOpenWindows)
{
    open(quickGap);
    open(interest);
    ASSERT_EQ(openClasses().size(), 2);
    journal.calls.clear();
    clients::dmMaster().UpdatePensionPlanList();
    QStringList told;
    for (clients::TCalculateForm* form : window->GetCalculatorForms(false))
        told << form->Class()->ShortName + QStringLiteral(".PensionPlanListChanged");
    EXPECT_EQ(journal.calls, told);
}

TEST_F(MainWindowTest, ConfigOpensTheRightPageAndPassesOnWhatChanged)
{
    struct Call {
        const char* action;
        bool windowOpen;
        const char* expectedPage; // the page the editor is opened on
        int answer;
        const char* shownLast;
        bool programListChanged;
        bool programsRebuilt;
        bool windowsTold;
    };
    const Call calls[] = {
        {"actConfig", false, "", core::mrOk, "System:Miscellaneous", true, true, false},
        {"actConfig", false, "System:Miscellaneous", core::mrOk, "Agent", false, false, false},
        {"actConfig", false, "Agent", core::mrCancel, "Employer", true, false, false}, // Cancel passes nothing on
        {"actConfigureProgramOrder", false, "Ribbon", core::mrOk, "Ribbon", true, true, false},
        {"actConfig", true, "QG Page", core::mrOk, "Printing:Config", false, false, true}, // the window's own page
    };
    window->Ribbon()->AddToQuickAccess(window->Action(QStringLiteral("actExit")));
    const QStringList toolbar = [this] {
        QStringList n;
        for (auto* a : window->Ribbon()->QuickAccessActions())
            n << a->objectName();
        return n;
    }();
    for (const Call& c : calls) {
        if (c.windowOpen)
            open(quickGap);
        journal.calls.clear();
        QString openedOn;
        setupEditor = [&](QString& page, core::TSetupChangedDataSet& changed, bool&, const QString&) {
            openedOn = page;
            page = QString::fromLatin1(c.shownLast);
            if (c.programListChanged)
                changed.insert(core::TSetupChangedData::scdProgramList);
            return c.answer;
        };
        const QPointer<QAction> before = window->ProgramActions().front();
        QAction* action = window->Action(QString::fromLatin1(c.action));
        ASSERT_TRUE(action->isEnabled()) << c.action;
        action->trigger();
        EXPECT_EQ(openedOn, QString::fromLatin1(c.expectedPage)) << c.shownLast;
        EXPECT_EQ(before.isNull(), c.programsRebuilt) << c.shownLast;
        EXPECT_TRUE(window->ProgramActions().front()->isEnabled()) << c.shownLast;
        EXPECT_EQ(journal.calls.contains(QStringLiteral("QG.SetupDataChanged")), c.windowsTold) << c.shownLast;
        QStringList now;
        for (auto* a : window->Ribbon()->QuickAccessActions())
            now << a->objectName();
        EXPECT_EQ(now, toolbar) << c.shownLast;
    }
}

TEST_F(MainWindowTest, ConfigShowsTheConfigurationEditor)
{
    QString shown, page;
    QTimer::singleShot(0, [&] {
        if (auto* editor = qobject_cast<settings::TfrmSetup*>(QApplication::activeModalWidget())) {
            shown = QString::fromLatin1(editor->metaObject()->className());
            page = editor->ActiveSetup();
            editor->close();
        }
    });
    window->Action(QStringLiteral("actConfigureProgramOrder"))->trigger();
    EXPECT_EQ(shown, QStringLiteral("qarn::settings::TfrmSetup"));
    EXPECT_EQ(page, QStringLiteral("Ribbon"));
}

TEST_F(MainWindowTest, OkInTheConnectionEditorReconnectsOnTheLastClient)
{
    const int jane = clients::dmMaster().ClientID();
    open(quickGap);
    connectionAnswer = core::mrCancel;
    window->Action(QStringLiteral("actDBConnection"))->trigger();
    EXPECT_EQ(openCount(), 1) << "Cancel keeps the connection and the windows";

    connectionAnswer = core::mrOk;
    window->Action(QStringLiteral("actDBConnection"))->trigger();
    ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(openCount(), 0);
    EXPECT_EQ(clients::dmMaster().ClientID(), jane);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

// The support databases follow connection settings edited while the program runs: here the
// custom reports connection of debug mode, and back to the support folder's file.
TEST_F(MainWindowTest, OkInTheConnectionEditorPointsTheReportsAtTheEditedSettings)
{
    const QString custom = testsupport::TempPath(QStringLiteral("custom-reports.fdb"));
    QFile::remove(custom);
    ASSERT_TRUE(QFile::copy(reports::ShippedReportsDatabase(), custom));
    settings::TDBLocalSettings& local = settings::INIFileConfig().ConnSettings().DBLocal();
    const settings::TCustomSupportDB before = local.Reports();
    core::SetCmdLineParams({QStringLiteral("/DB:") + dbPath, QStringLiteral("/debug")});
    connectionAnswer = core::mrOk;
    local.SetReports({true, QString(), custom, QStringLiteral("SYSDBA"), QString()});
    window->Action(QStringLiteral("actDBConnection"))->trigger();
    ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(reports::dmQARNPrint().Connection().DatabaseName, custom);

    local.SetReports(before);
    window->Action(QStringLiteral("actDBConnection"))->trigger();
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    // Where no reports database is installed, the default one is named in the failure.
    const QString folderFile = local.SupportPath() + QString::fromLatin1(reports::ReportsDatabaseFileName);
    try {
        EXPECT_EQ(reports::dmQARNPrint().Connection().DatabaseName, folderFile);
    } catch (const core::EQARNError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Unable to open the reports database (%1)").arg(folderFile)))
            << qPrintable(e.message());
    }
}

TEST_F(MainWindowTest, RetirementPlansOpensTheCustomPlanEditor)
{
    QAction* command = window->Action(QStringLiteral("actRetirementPlans"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Retirement Plans..."));
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P));
    int shownPlan = -2;
    testsupport::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* editor = qobject_cast<plans::TfrmCustomPensionPlans*>(modal)) {
            shownPlan = editor->PlanID();
            editor->close();
        }
    });
    command->trigger();
    EXPECT_NE(shownPlan, -2) << "the editor was not shown modally";
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

TEST_F(MainWindowTest, TheSetupTabOffersTheAgentEditorAndNoUpgradeThatCanNeverRun)
{
    QStringList shown;
    for (QToolButton* b : window->findChildren<QToolButton*>())
        if (b->defaultAction() && b->defaultAction()->objectName().startsWith(QStringLiteral("act")) && !b->isHidden())
            shown << b->defaultAction()->objectName();
    EXPECT_TRUE(shown.contains(QStringLiteral("actAgents"))) << qPrintable(shown.join(' '));
    EXPECT_FALSE(shown.contains(QStringLiteral("actForceDBUpgrade")));
}

TEST_F(MainWindowTest, EmployerFilesAreEditedFromTheRibbonAndTheImportWizard)
{
    std::vector<int> edited;
    window->Hooks().employerEditor = [&](int id) { edited.push_back(id); };
    QAction* employers = window->findChild<QAction*>(QStringLiteral("actEmployerFiles"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(employers, nullptr);
    EXPECT_EQ(employers->text(), QStringLiteral("Employer Files.."));
    employers->trigger();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], 0); // no working window: the editor picks the last or the default file
    for (const char* name : {"actLoadClient", "actNewClient", "actModifyClient", "actDeleteClient"})
        EXPECT_TRUE(window->findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly)->isEnabled()) << name;

    bool clicked = false;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (!clicked) {
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Edit Employer File...")) {
                    clicked = true;
                    b->click();
                    return;
                }
        }
        modal->close();
    });
    window->ImportFromFile();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(edited.size(), 2u);
}

} // namespace
} // namespace qarn::shell

namespace qarn::shell {
namespace {

// The archive opened from the File view: its Back returns to the working windows with the program
// buttons usable again.
TEST_F(MainWindowTest, BackFromTheReportArchiveReenablesThePrograms)
{
    window->ShowFileView(true);
    ASSERT_FALSE(window->ProgramActions().empty());
    EXPECT_FALSE(window->ProgramActions().front()->isEnabled()) << "the File view holds the programs";
    window->Action(QStringLiteral("actReportArchive"))->trigger();
    QPushButton* back = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>(QStringLiteral("btnBack")))
        if (b->isVisible())
            back = b;
    ASSERT_NE(back, nullptr) << "the archive page shows";
    back->click();
    EXPECT_FALSE(window->FileViewVisible());
    for (QAction* a : window->ProgramActions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

// The archive list and viewer start right below the Back bar and take the page's height.
TEST_F(MainWindowTest, TheReportArchiveFillsItsPage)
{
    window->resize(1200, 800);
    window->Action(QStringLiteral("actReportArchive"))->trigger();
    QApplication::processEvents();
    QWidget* archive = window->ArchivePage();
    ASSERT_NE(archive, nullptr);
    ASSERT_TRUE(archive->isVisible());
    QWidget* page = archive->parentWidget();
    const QRect shown(archive->mapTo(page, QPoint(0, 0)), archive->size());
    EXPECT_LT(shown.top(), page->height() / 10) << "the list starts at " << shown.top() << " of " << page->height();
    EXPECT_GT(shown.height(), page->height() * 8 / 10) << shown.height() << " of " << page->height();
}

TEST_F(MainWindowTest, FileViewAboutOtherAndABackupFromIt)
{
    window->ShowFileView(true);
    TFileView* view = window->FileView();
    view->ShowPage(2); // after Client Management and Help & Support
    EXPECT_EQ(window->AboutPage()->Value(QStringLiteral("Product Name")), QStringLiteral("Larkspur Income Navigator"));
    EXPECT_TRUE(window->AboutPage()->Value(QStringLiteral("Connection Info:")).size() > 0);
    // The tax tables' line gives the set's year and never claims it alone for a set with older tables.
    const QString taxTables = window->AboutPage()->Value(QStringLiteral("Tax Tables"));
    EXPECT_TRUE(taxTables.startsWith(tax::TaxTableManager().TaxYearStr())) << taxTables.toStdString();
    EXPECT_EQ(taxTables, tax::TaxSetLabel(tax::TaxTableManager()));
    // The latest changes lie beside the program.
    ASSERT_TRUE(QFileInfo::exists(TfrmAboutQARN::ReadmeFile()));
    window->AboutPage()->ShowReadme();
    EXPECT_TRUE(window->AboutPage()->ReadmeGroup()->isVisibleTo(window->AboutPage()));
    window->AboutPage()->HideReadme();
    view->ShowPage(3);
    ASSERT_TRUE(window->OtherPage()->BackupButton()->isEnabled());
    EXPECT_FALSE(window->OtherPage()->NotLocalNoteShown());

    QTemporaryDir dir;
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    testsupport::ModalAnswerer answer([&dir](QWidget* modal) {
        if (auto* backup = qobject_cast<db::TfrmBackupData*>(modal)) {
            backup->Names()->setCurrentText(dir.filePath(QStringLiteral("Data")));
            backup->DoBackup();
        }
    });
    window->OtherPage()->BackupButton()->click();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Data1.zip")))) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(window->DBAccess().Connected());
    EXPECT_EQ(window->ClientBannerText(), QStringLiteral("Active Client File: Jane Doe"));
}

// The About page's version history shows its run dates and captions whole once opened.
TEST_F(MainWindowTest, TheVersionHistorysColumnsAreWhole)
{
    {
        auto tx = window->DBAccess().CreateTransaction(false);
        window->DBAccess()
            .CreateDSQL(
                tx.get(),
                QStringLiteral(
                    "insert into AppVersionLog (APPVERSION, EXE_DATE, APP_TYPE) values ('12.10.3.1457', '2026-12-19 17:25:41', 'LKP')"))
            ->Execute();
        tx->Commit();
    }
    window->ShowFileView(true);
    window->FileView()->ShowPage(2);
    QToolButton* history = nullptr;
    for (QToolButton* b : window->AboutPage()->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("&Version History"))
            history = b;
    ASSERT_NE(history, nullptr);
    history->click();
    QApplication::processEvents();
    QTableWidget* grid = window->AboutPage()->VersionHistory();
    ASSERT_TRUE(grid->isVisible());
    ASSERT_GT(grid->rowCount(), 0);
    EXPECT_EQ(testsupport::CutColumns(grid), "");
}

TEST_F(MainWindowTest, OldBugReportsAreRemovedAsTheSettingsSay)
{
    const QString report = TQARNExceptionsHandler::SaveQARNException(QStringLiteral("A report"), {});
    ASSERT_TRUE(QFileInfo::exists(report));
    settings::INIFileConfig().SetBugReportDays(30);
    window->CleanOldBugReports();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_TRUE(QFileInfo::exists(report)) << "a report of today is kept for 30 days";
    settings::INIFileConfig().SetBugReportDays(0);
    window->CleanOldBugReports();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_FALSE(QFileInfo::exists(report));
    EXPECT_TRUE(TQARNExceptionsHandler::LogRecords().isEmpty());
    settings::INIFileConfig().SetBugReportDays(30);
}

TEST_F(MainWindowTest, TheDatabaseWindowBrowsesEveryClient)
{
    open(*clients::ChildDataBaseClass());
    test::WaitUntil([this] { return !window->GetCalculatorForms(false).empty(); });
    const auto forms = window->GetCalculatorForms(false);
    ASSERT_EQ(forms.size(), 1u) << qPrintable(errors.join('\n'));
    auto* db = dynamic_cast<clients::TfrmChildDataBase*>(forms.front());
    ASSERT_NE(db, nullptr);
    EXPECT_GE(db->GridModel()->rowCount(), 1);
    EXPECT_EQ(db->dmDatabase().ActiveClientID(), clients::dmMaster().ClientID());
}

TEST_F(MainWindowTest, TheDatabaseWindowsToolBarIsARibbonTabWhileItIsActive)
{
    open(*clients::ChildDataBaseClass());
    ASSERT_TRUE(test::WaitUntil([this] { return !window->GetCalculatorForms(false).empty(); })) << qPrintable(errors.join('\n'));
    auto* db = dynamic_cast<clients::TfrmChildDataBase*>(window->GetCalculatorForms(false).front());
    ASSERT_NE(db, nullptr);
    TRibbon* ribbon = window->Ribbon();
    const int tab = window->WindowRibbonTab(QStringLiteral("Database"));
    ASSERT_GE(tab, 0);
    EXPECT_TRUE(ribbon->TabVisible(tab));
    EXPECT_EQ(ribbon->ActiveTab(), tab);
    EXPECT_TRUE(db->findChild<QToolBar*>(QStringLiteral("tbDatabase"))->isHidden());
    QStringList captions;
    QStringList buttons;
    for (auto* g : ribbon->findChildren<TRibbonGroup*>()) {
        if (g->isHidden() || (g->Caption() != QStringLiteral("Filters") && g->Caption() != QStringLiteral("Groups")))
            continue;
        captions << g->Caption();
        for (auto* b : g->Buttons())
            buttons << b->defaultAction()->text();
    }
    EXPECT_EQ(captions, (QStringList{"Filters", "Groups"}));
    EXPECT_EQ(buttons, (QStringList{"Filter by Group", "Filter by Employer", "Clear Filters", "Create Group"}));
    // The group filter button opens its menu.
    for (auto* g : ribbon->findChildren<TRibbonGroup*>())
        if (g->Caption() == QStringLiteral("Filters") && g->ButtonCount() > 0)
            EXPECT_EQ(g->Button(0)->popupMode(), QToolButton::InstantPopup);

    window->CloseAll();
    ASSERT_TRUE(test::WaitUntil([this] { return window->GetCalculatorForms(false).empty(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ribbon->TabVisible(tab));
    EXPECT_NE(ribbon->ActiveTab(), tab);
    // The ribbon goes back to Home, not to the neighbouring Appearance tab.
    EXPECT_EQ(ribbon->ActiveTab(), 0);
}

// Every command of the Home tab shows its picture (Load, New, Print, Report Archive and the close
// commands had none; the Print picture was not built in).
TEST_F(MainWindowTest, TheHomeTabsCommandsShowTheirPictures)
{
    for (const char* name : {"actLoadClient", "actNewClient", "actSaveClient", "actPrint", "actReportArchive", "actCloseAll",
                             "actCloseCurrent", "actModifyClient", "actDeleteClient", "actConfig"}) {
        QAction* action = window->Action(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->icon().pixmap(QSize(16, 16)).isNull()) << name;
    }
    // The setup and appearance commands have a picture drawn for each size, 16 and 32 pixels.
    for (const char* name : {"actQuickNote", "actAgents", "actDBConnection", "actCheckForUpdate", "actEmployerFiles", "actRetirementPlans",
                             "actColorPalette"}) {
        QAction* action = window->Action(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        const QList<QSize> sizes = action->icon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32))) << name;
    }
    // Their screen tips: title, text and the 128-pixel picture.
    const struct {
        const char* action;
        const char* title;
        const char* image;
    } tips[] = {{"actCheckForUpdate", "Check for Update", ":/images/DOWNLOAD_128"},
                {"actRetirementPlans", "Custom Retirement Plan Editor", ":/plans/RETIRE_PLAN_128"},
                {"actEmployerFiles", "Employer File Editor", ":/images/EMPLOYER_128"},
                {"actDBConnection", "Database Connection", ":/images/DB_CONNECT_128"}};
    for (const auto& t : tips) {
        const QString tip = window->Action(QLatin1String(t.action))->toolTip();
        EXPECT_TRUE(tip.contains(QStringLiteral("<b>%1</b>").arg(QLatin1String(t.title)))) << tip.toStdString();
        EXPECT_TRUE(tip.contains(QLatin1String(t.image))) << tip.toStdString();
        EXPECT_EQ(QImage(QLatin1String(t.image)).size(), QSize(128, 128)) << t.image;
    }
    const QString help = window->findChild<TRibbon*>()->HelpButton()->toolTip();
    EXPECT_TRUE(help.contains(QStringLiteral("<b>LIN Help</b>")) && help.contains(QStringLiteral(":/images/HELP_128")))
        << help.toStdString();
    EXPECT_EQ(QImage(QStringLiteral(":/images/HELP_128")).size(), QSize(128, 128));
}

} // namespace
} // namespace qarn::shell
