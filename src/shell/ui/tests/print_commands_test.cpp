// Print as the adviser meets it in the program's working windows: a window's own Print button
// (the MAC results) opens the print page with the window's reports, and a window that cannot
// print as it stands says why instead of nothing happening.
#include "calculators/debt_minimizer/ui/debt_minimizer_window.h"
#include "calculators/mac/ui/mac_calculate_dialog.h"
#include "calculators/mac/ui/mac_window.h"
#include "calculators/tax_deferral/ui/tax_deferral_window.h"
#include "clients/client_data_store.h"
#include "clients/ui/calculate_form.h"
#include "core/command_line.h"
#include "core/reporter.h"
#include "core/ui/progress_dialog.h"
#include "db/db_dataset.h"
#include "db/stored/person_info_init.h"
#include "db/ui/server_wait_dialog.h"
#include "paycheck/ui/paycheck_window.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/report_generator.h"
#include "quickgap/ui/quick_gap_window.h"
#include "reports/print/report_data_provider.h"
#include "reports/print/ui/print_centre_page.h"
#include "reports/report_catalogue.h"
#include "shell/program_registrations.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_windows_registration.h"
#include "socialsecurity/ui/ss_person_page.h"
#include "socialsecurity/ui/ss_window.h"
#include "support/shell_test_env.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/typing.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qarn::shell {
namespace {

using clients::TCalculateForm;

class PrintCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        programList = std::make_unique<test::KeptProgramList>();
        RegisterProgramWindows();
    }
    static void TearDownTestSuite() { programList.reset(); }
    void SetUp() override
    {
        core::setReporter(&reporter);
        InstallSupportDatabases();
        const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        core::SetCmdLineParams({QStringLiteral("/DB:") + test::ClientDatabaseCopy(QStringLiteral("print_%1.fdb").arg(name))});
        TShellHooks hooks;
        hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
        hooks.errorBox = [this](const QString& text, const QString&) { errors << text; };
        hooks.information = [this](const QString&, const QString& text) { told << text; };
        hooks.exitProcess = [](int) {};
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; })) << qPrintable(errors.join('\n'));
    }
    void TearDown() override
    {
        window.reset();
        core::SetCmdLineParams({});
        core::setReporter(nullptr);
    }
    TCalculateForm* open(clients::TCalculateFormClass cls)
    {
        window->OpenProgram(cls);
        TCalculateForm* opened = nullptr;
        test::WaitUntil([&] {
            for (TCalculateForm* f : window->GetCalculatorForms(false))
                if (f->Class() == cls && !window->OpeningProgram())
                    opened = f;
            return opened != nullptr;
        });
        // A working window may print from its first tick after showing, as an adviser meets it;
        // a window that opened quickly could otherwise be asked to print before that tick. The
        // windows' own conditions (a page to choose, data to enter) stay for the test to see.
        if (opened)
            test::WaitUntil([&] { return opened->core::TfrmQARNPrintable::PrintAvailable(); });
        QCoreApplication::processEvents();
        return opened;
    }
    // A birth date, an income and a hire date: enough for the windows to have something to print.
    static void giveTheClientAJob()
    {
        db::TDBDataset& client = clients::dmMaster().GetCSDataset(core::TClientSpouse::csClient);
        client.Edit();
        client.FieldByName(QStringLiteral("DOB")).SetAsDateTime(core::EncodeDate(1962, 3, 1));
        client.FieldByName(QStringLiteral("AnnualIncome")).SetAsFloat(80000);
        client.FieldByName(QStringLiteral("DOE")).SetAsDateTime(core::EncodeDate(2000, 1, 1));
        // No retirement plan: the default plan of a new client would first ask for its plan date.
        client.FieldByName(QStringLiteral("PensionPlan_Id")).SetAsInteger(db::stored::TPersonInfoInit::kFallbackPlanID);
        client.Post();
    }
    int listedReports() const
    {
        reports::TfrmQARNPrint* page = window->PrintPage();
        return page ? page->Reports().Count() : 0;
    }

    static inline std::unique_ptr<test::KeptProgramList> programList;
    core::CollectingReporter reporter;
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 1);
    std::unique_ptr<TfrmMaster> window;
    bool started = false;
    QStringList errors, told;
};

// Print (the command and Ctrl+P) with no program window open says what to open first instead of
// doing nothing.
TEST_F(PrintCommandsTest, PrintWithNoProgramWindowSaysWhatToOpen)
{
    ASSERT_TRUE(window->GetCalculatorForms(false).empty());
    QAction* print = window->findChild<QAction*>(QStringLiteral("actPrint"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    print->trigger();
    test::WaitUntil([&] { return !told.isEmpty(); }, 2000);
    EXPECT_EQ(told, QStringList{QStringLiteral("Print prints the reports of the program window in front, and none is open. Open a "
                                               "program on the Home tab first (Quick Gap, for example), then choose Print.")});
    EXPECT_FALSE(window->PrintPageVisible());
}

// "Print" in the MAC Calculations dialog closes it and opens the print page with the MAC's
// reports (the window asked to print, and nothing listened).
TEST_F(PrintCommandsTest, TheMACResultsPrintButtonPrints)
{
    giveTheClientAJob();
    auto* mac = qobject_cast<calculators::mac::TfrmChildMEA*>(open(calculators::mac::ChildMEAClass()));
    ASSERT_NE(mac, nullptr);
    bool pressed = false;
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<calculators::mac::TfrmMEACalculate*>(modal)) {
                pressed = true;
                dialog->PrintButton()->click();
            }
        });
        mac->CalculateButton()->click();
    }
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(test::WaitUntil([this] { return window->PrintPageVisible(); })) << qPrintable(told.join('\n'));
    EXPECT_GT(listedReports(), 0);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
}

// Working windows closed while the print page shows their reports (Close All, another client,
// a tab's close button): the page goes first, so that nothing it lists is a window that is gone.
TEST_F(PrintCommandsTest, ClosingTheWindowsLeavesThePrintPage)
{
    giveTheClientAJob();
    const struct {
        const char* how;
        std::function<void()> close;
    } cases[] = {
        {"Close All", [this] { window->CloseAll(); }},
        {"the tab's close button", [this] { window->findChild<QMdiArea*>(QStringLiteral("MdiArea"))->subWindowList().value(0)->close(); }},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(calculators::mac::ChildMEAClass()), nullptr) << c.how;
        window->PrintReports();
        ASSERT_TRUE(test::WaitUntil([this] { return window->PrintPageVisible(); })) << c.how << ": " << qPrintable(told.join('\n'));
        c.close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->GetCalculatorForms(false).empty()) << c.how;
        EXPECT_FALSE(window->PrintPageVisible()) << c.how;
    }
}

// Print asked for just before a database call had to wait for the server: the print is prepared
// once that call is over, not from inside its wait (where the window it reads may go meanwhile).
TEST_F(PrintCommandsTest, APrintAskedForBeforeAWaitForTheServerIsPreparedAfterIt)
{
    giveTheClientAJob();
    ASSERT_NE(open(calculators::mac::ChildMEAClass()), nullptr);
    window->RequestPrint();
    bool printedInTheWait = false;
    QElapsedTimer clock;
    clock.start();
    db::WaitForServerOnScreen(QStringLiteral("server"), 10, [&] {
        printedInTheWait = printedInTheWait || window->PrintPageVisible();
        return clock.elapsed() > 200;
    });
    EXPECT_FALSE(printedInTheWait);
    EXPECT_TRUE(test::WaitUntil([this] { return window->PrintPageVisible(); })) << qPrintable(told.join('\n'));
}

// The Quick Gap makes its missing pages for Print inside a progress of its own; the windows closed
// from inside that loop (another client chosen in the same turn) leave it there until the loop has
// ended, and the print stops quietly, instead of the window and its progress freed under them.
TEST_F(PrintCommandsTest, WindowsClosedWhileTheQuickGapMakesItsPagesForPrint)
{
    giveTheClientAJob();
    auto* gap = qobject_cast<quickgap::TfrmQuickGap*>(open(quickgap::QuickGapClass()));
    ASSERT_NE(gap, nullptr);
    QPointer<quickgap::TfrmQuickGap> alive(gap);
    bool closed = false;
    gap->OnCreatingCalcPage = [&](const QString&) {
        if (closed)
            return;
        closed = true;
        window->CloseChildren();
        EXPECT_TRUE(window->GetCalculatorForms(false).empty()) << "out of the working windows at once";
        EXPECT_TRUE(alive) << "the window stays while its own loop runs";
    };
    window->PrintReports();
    ASSERT_TRUE(closed) << qPrintable(told.join('\n') + errors.join('\n'));
    EXPECT_FALSE(window->PrintPageVisible());
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('\n'));
    // The test runs outside an event loop: the deferred delete is carried out on request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "it goes once its loop has ended";
}

// The print page's preview asks the Quick Gap for its data inside the page's progress; another
// program opened there (the Quick Gap gives way to Paycheck) closes the Quick Gap, which stays until
// the run has ended instead of being freed under it, and the preview stops.
TEST_F(PrintCommandsTest, AWindowClosedWhileThePreviewIsMadeStaysUntilTheRunEnds)
{
    giveTheClientAJob();
    auto* gap = qobject_cast<quickgap::TfrmQuickGap*>(open(quickgap::QuickGapClass()));
    ASSERT_NE(gap, nullptr);
    QPointer<quickgap::TfrmQuickGap> alive(gap);
    window->PrintReports();
    ASSERT_TRUE(test::WaitUntil([this] { return window->PrintPageVisible(); })) << qPrintable(told.join('\n') + errors.join('\n'));
    bool closed = false;
    // Carried out at the first events the run lets through.
    QTimer::singleShot(0, window.get(), [&] {
        closed = true;
        window->CloseChildren();
    });
    window->PrintPage()->GeneratePreview();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(window->GetCalculatorForms(false).empty());
    EXPECT_FALSE(window->PrintPageVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "it goes once the run has ended";
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

// Another program of the group opened while the print page makes its preview (the run's status
// and Cancel let the click in) closes the window the run is reading: the window stays until the
// run is over and the run stops, instead of the window freed under the run's calls into it.
TEST_F(PrintCommandsTest, AProgramOpenedWhileThePreviewIsMadeStopsItSafely)
{
    giveTheClientAJob();
    auto* gap = qobject_cast<quickgap::TfrmQuickGap*>(open(quickgap::QuickGapClass()));
    ASSERT_NE(gap, nullptr);
    window->PrintReports();
    ASSERT_TRUE(window->PrintPageVisible()) << qPrintable(told.join('\n') + errors.join('\n'));
    reports::TQARNPrintCentre& centre = window->PrintPage()->Centre();
    QPointer<quickgap::TfrmQuickGap> alive(gap);
    const clients::TCalculateFormClass paycheck = paycheck::ui::PaycheckClass();
    const auto paycheckOpen = [&] {
        const auto forms = window->GetCalculatorForms(false);
        return std::any_of(forms.begin(), forms.end(), [&](TCalculateForm* f) { return f->Class() == paycheck; });
    };
    bool asked = false, openedDuringRun = false, gapKeptDuringRun = true;
    const auto pageStatus = centre.OnStatus;
    centre.OnStatus = [&](const QString& text) {
        pageStatus(text);
        // The adviser's click on the ribbon, just before the windows are read for the run.
        if (!asked && text == QLatin1String("Preparing Data")) {
            asked = true;
            window->OpenProgram(paycheck);
        }
    };
    const auto pageEvents = centre.OnProcessEvents;
    centre.OnProcessEvents = [&] {
        pageEvents();
        if (asked && paycheckOpen()) {
            openedDuringRun = true;
            gapKeptDuringRun = gapKeptDuringRun && alive;
        }
    };
    window->PrintPage()->GeneratePreview();
    centre.OnStatus = pageStatus;
    centre.OnProcessEvents = pageEvents;
    ASSERT_TRUE(asked);
    // Opening the other program waits for the run's next look at its Cancel.
    test::WaitUntil([&] { return paycheckOpen() && !window->OpeningProgram(); });
    EXPECT_TRUE(openedDuringRun) << "the program opened while the run read the windows";
    EXPECT_TRUE(gapKeptDuringRun) << "the window the run reads stays until the run is over";
    EXPECT_TRUE(centre.PrintCancelled()) << "the run stops once its window is closed";
    EXPECT_FALSE(centre.GeneratingReport());
    const auto forms = window->GetCalculatorForms(false);
    EXPECT_EQ(std::count(forms.begin(), forms.end(), gap), 0) << "out of the working windows at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "it goes once the run is over";
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

// Print from Social Security runs the scenarios first, inside a progress of its own ("Calculating
// the scenarios to print..."), where the case acts at the progress's first look at events. Escape stops the
// run as Cancel does; the windows closed meanwhile (another client chosen in the same turn) leave
// the window there until the progress has ended. Either way nothing is printed.
TEST_F(PrintCommandsTest, SocialSecurityStoppedOrClosedWhileItsScenariosRunForPrint)
{
    giveTheClientAJob();
    struct Case {
        const char* how;
        std::function<void(QWidget* progress)> act;
        bool closes;
    };
    const Case cases[] = {
        {"Escape", [](QWidget* progress) { testsupport::PressKey(progress, Qt::Key_Escape); }, false},
        {"the windows closed", [this](QWidget*) { window->CloseChildren(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto* ss = qobject_cast<socialsecurity::TfrmEstSocialSecurity*>(open(socialsecurity::EstSocialSecurityClass()));
        ASSERT_NE(ss, nullptr);
        socialsecurity::TfrmSocialSecurityCalc& host = ss->Host();
        testsupport::TypeOver(
            qobject_cast<QAbstractSpinBox*>(host.Pages().Get<socialsecurity::TfrmSSClient>()->Editor(QStringLiteral("ClientSSFRA"))),
            QStringLiteral("2400"));
        for (int i = 0; i < host.PageControl()->count(); ++i)
            if (host.PageControl()->tabText(i) == QLatin1String("Disclosure"))
                host.SelectPage(i);
        ASSERT_TRUE(ss->PrintAvailable());
        QPointer<socialsecurity::TfrmEstSocialSecurity> alive(ss);
        bool acted = false, keptMeanwhile = false;
        {
            testsupport::ModalAnswerer answer(
                [&](QWidget* modal) {
                    auto* progress = qobject_cast<core::TfrmProgressDlg*>(modal);
                    if (acted || !progress || !progress->Status().startsWith(QLatin1String("Calculating the scenarios to print")))
                        return;
                    acted = true;
                    c.act(progress);
                    keptMeanwhile = !alive.isNull();
                },
                0);
            window->PrintReports();
        }
        ASSERT_TRUE(acted) << qPrintable(told.join('\n'));
        EXPECT_TRUE(keptMeanwhile);
        EXPECT_FALSE(window->PrintPageVisible());
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(alive.isNull(), c.closes) << "a closed window goes once its progress has ended";
        window->CloseChildren();
        QCoreApplication::processEvents();
        told.clear();
    }
}

// A window whose reports the print page was opened for takes its report data with it when it
// closes after the page was left: a later preview or print reads none of it.
TEST_F(PrintCommandsTest, AClosedWindowsReportDataLeavesThePrintPage)
{
    giveTheClientAJob();
    TCalculateForm* tax = open(calculators::tax_deferral::TaxDeferralClass());
    ASSERT_NE(tax, nullptr);
    auto* provider = dynamic_cast<reports::TReportDataProvider*>(tax);
    ASSERT_NE(provider, nullptr);
    window->PrintReports();
    ASSERT_TRUE(window->PrintPageVisible()) << qPrintable(told.join('\n'));
    QStringList names;
    for (report::DataPipeline* p : provider->ReportPipelines())
        names << p->name();
    ASSERT_FALSE(names.isEmpty());
    window->ClosePrintPage();
    window->CloseChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window->GetCalculatorForms(false).empty());
    for (const QString& name : names)
        EXPECT_EQ(window->PrintPage()->Centre().Pipelines().find(name), nullptr) << name.toStdString();
}

// Print where the window has nothing to print as it stands tells the adviser why: the Social
// Security client page, the Debt Analyzer without its data.
TEST_F(PrintCommandsTest, PrintSaysWhyAWindowCannotPrint)
{
    struct Case {
        const char* name;
        clients::TCalculateFormClass (*cls)();
        const char* told;
    } cases[] = {
        {"Social Security on the client's page", socialsecurity::EstSocialSecurityClass,
         "The client's page has no report of its own. Choose one of the pages \"Select Scenarios\" or \"Disclosure\", then "
         "print."},
        {"Debt Analyzer without debts", calculators::debt_minimizer::DebtMinimizerClass, "enter the debts to pay off"},
    };
    for (const Case& c : cases) {
        told.clear();
        ASSERT_NE(open(c.cls()), nullptr) << c.name;
        window->PrintReports();
        EXPECT_FALSE(window->PrintPageVisible()) << c.name;
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_TRUE(told[0].contains(QLatin1String(c.told))) << c.name << ": " << qPrintable(told[0]);
        window->CloseChildren();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace qarn::shell
