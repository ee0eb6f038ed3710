#include "shell/ui/application_main.h"

#include "calculators/debt_minimizer/ui/debt_minimizer_window.h"
#include "calculators/interest/ui/interest_window.h"
#include "calculators/mac/ui/mac_window.h"
#include "calculators/rmd/ui/rmd_calculator_window.h"
#include "calculators/roth_conversion/ui/roth_conversion_window.h"
#include "calculators/t72/ui/t72_window.h"
#include "calculators/tax_deferral/ui/tax_deferral_window.h"
#include "clients/client_data_store.h"
#include "clients/client_word_lists.h"
#include "clients/progress_sink.h"
#include "clients/ui/client_database_setup_pages.h"
#include "clients/ui/client_database_window.h"
#include "clients/ui/employer_editor.h"
#include "clients/ui/progress_dialog_sink.h"
#include "clients/ui/setup_pages.h"
#include "core/command_line.h"
#include "core/errors.h"
#include "core/exception_class_name.h"
#include "core/main_ended.h"
#include "core/reporter.h"
#include "core/ui/message_box_reporter.h"
#include "db/db_access.h"
#include "db/server_attach.h"
#include "db/ui/server_wait_dialog.h"
#include "db/ui/setup_database_config.h"
#include "engine/asset_allocation/ui/setup_asset_alloc_page.h"
#include "paycheck/ui/paycheck_window.h"
#include "plans/ui/plan_setup_pages.h"
#include "reports/print/ui/printing_setup_pages.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "settings/ui/settings_setup_pages.h"
#include "shell/bug_reports.h"
#include "shell/crash_reporting.h"
#include "shell/earlier_use.h"
#include "shell/mru_clients_setup.h"
#include "shell/program_registrations.h"
#include "shell/single_instance.h"
#include "shell/termination_signals.h"
#include "shell/ui/database_window_frames.h"
#include "shell/ui/exception_box.h"
#include "shell/ui/held_keys.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_windows_registration.h"
#include "shell/ui/qarn_application.h"
#include "shell/ui/reset_settings_query.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "shell/ui/setup_ribbon_bar_page.h"
#include "shell/ui/shipped_documents.h"
#include "shell/ui/splash_screen.h"
#include "socialsecurity/ui/ss_window.h"
#include "tax/tax_calc_class.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <typeinfo>

static void initShellResources() { Q_INIT_RESOURCE(shell_resources); }

namespace qarn::shell {
namespace {

// A shut-down asked for by the system ends within this bound; past it the process ends with
// the code below.
constexpr int kStopSeconds = 9;
constexpr int kStopWatchdogExitCode = 124;

// The main window whose context goes on top of bug reports (none before or after its life).
QPointer<TfrmMaster>& reportingWindowRef()
{
    static QPointer<TfrmMaster> window;
    return window;
}

TfrmMaster* reportingWindow() { return reportingWindowRef().data(); }

std::function<void()>& registrationHook()
{
    static std::function<void()> hook;
    return hook;
}

// Messages of unattended runs go to standard error instead of message boxes.
class StderrReporter : public core::Reporter {
public:
    void report(const core::ReportedMessage& m) override { std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text)); }
};

void startMessage(const QString& text)
{
    if (core::ShowStartMsgs())
        QMessageBox::information(nullptr, QStringLiteral("LIN"), text);
}

} // namespace

void SetRegistrationHook(std::function<void()> hook) { registrationHook() = std::move(hook); }

int runApplication(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    TQARNApplication app(argc, argv);
    initShellResources();
    QApplication::setApplicationName(QStringLiteral("LIN"));
    QApplication::setOrganizationName(QStringLiteral("Kestrel Forge"));
    NoteSettingsMissingAfterEarlierUse();
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(QApplication::font().pointSize());
    QApplication::setFont(font);

    // A crash leaves a bug report: who and which client (masked when saved), the call stack, and
    // a picture of the program's windows.
    InstallProgramCrashHandler(
        [] {
            // Who was working on which client, as the main window tells it while it exists.
            TfrmMaster* window = reportingWindow();
            return window && !MainWindowDestroyed() ? window->BugReportContext() : QString();
        },
        [] {
            QByteArray png;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isWindow() && w->width() > 50) {
                    QBuffer buffer(&png);
                    buffer.open(QIODevice::WriteOnly);
                    w->grab().save(&buffer, "PNG");
                    break;
                }
            return png;
        });

    // An exception that escapes an event handler: the exception box, and a report as the
    // bug-report settings say.
    InstallExceptionBoxes([] {
        TfrmMaster* window = reportingWindow();
        return window && !MainWindowDestroyed() ? window->BugReportContext() : QString();
    });

    TpwtOneInstanceApp guard;
    if (!guard.Acquire()) {
        // The running copy does not take another database over: said here, not left unsaid.
        if (const QString text = SecondStartDatabaseText(); !text.isEmpty()) {
            if (qEnvironmentVariableIsSet("QARN_NONINTERACTIVE"))
                std::fprintf(stderr, "Program Already Running: %s\n", qPrintable(text));
            else
                QMessageBox::information(nullptr, QStringLiteral("Program Already Running"), text);
        }
        return TpwtOneInstanceApp::kSecondInstanceExitCode;
    }

    if (core::ShowStartMsgs()) {
        startMessage(QStringLiteral("Starting"));
        QString lines;
        const QStringList args = QCoreApplication::arguments();
        for (int i = 0; i < args.size(); ++i)
            lines += QStringLiteral("%1) %2\r\n").arg(i).arg(args[i]);
        startMessage(QStringLiteral("Command Line: ") + lines.trimmed());
    }

    RegisterProgramWindows();
    if (registrationHook())
        registrationHook()();

    const bool unattended = qEnvironmentVariableIsSet("QARN_NONINTERACTIVE");
    core::MessageBoxReporter boxes;
    StderrReporter toStderr;
    core::setReporter(unattended ? static_cast<core::Reporter*>(&toStderr) : &boxes);
    if (!guard.Problem().isEmpty())
        core::reportWarning(QStringLiteral("Starting Without the Single-Copy Check"), guard.Problem());
    InstallSupportDatabases();
    InstallShippedDocuments();
    // A server that is slow to answer is waited for with the windows responsive and a Cancel.
    if (!unattended)
        db::InstallServerWaitDialog();
    clients::SetProgressSinkFactory(clients::MakeProgressDialogSink);
    clients::TBusyCursor::SetHooks([] { QApplication::setOverrideCursor(Qt::WaitCursor); }, [] { QApplication::restoreOverrideCursor(); });

    int code = 0;
    try {
        startMessage(QStringLiteral("Creating Splash Screen"));
        auto* splash = new TfrmSplashScreen();
        splash->show();
        splash->repaint();
        startMessage(QStringLiteral("Creating main form"));
        TfrmMaster window;
        reportingWindowRef() = &window;
        db::registerDbSetupPages([&window]() -> db::TDBAccess* { return window.DBAccess().Connected() ? &window.DBAccess() : nullptr; });
        // Holding the left Shift and Ctrl while the agent's settings load offers to start from the defaults.
        if (!unattended)
            clients::TdmMaster::SetResetSettingsQuery([&window] { return AskResetSettingsAtStart(&window, LeftShiftAndLeftCtrlHeld); });
        // Asked to stop by the system (or the session ends): save without questions and quit,
        // within the watchdog's bound whatever happens.
        bool stopping = false;
        const auto stopNow = [&window, &toStderr, &stopping] {
            if (stopping)
                return;
            stopping = true;
            StartExitWatchdog(kStopSeconds, kStopWatchdogExitCode);
            core::setReporter(&toStderr);
            window.ShutDownWithoutQuestions();
        };
        TerminationSignals stopSignals([&stopNow](int) { QTimer::singleShot(0, stopNow); });
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&stopNow](QSessionManager& manager) {
            manager.setRestartHint(QSessionManager::RestartNever);
            QTimer::singleShot(0, stopNow);
        });
        guard.OnRaiseRequest = [&window] { window.BringToFront(); };
        // Hidden switches for timing start-up: say when the window is up and idle, and quit then.
        const bool quitWhenIdle = qEnvironmentVariableIsSet("QARN_QUIT_WHEN_IDLE");
        if (quitWhenIdle || qEnvironmentVariableIsSet("QARN_REPORT_READY")) {
            window.OnStartupFinished = [&started, quitWhenIdle] {
                QTimer::singleShot(0, [&started, quitWhenIdle] {
                    std::fprintf(stderr, "qarn: ready after %lld ms\n", static_cast<long long>(started.elapsed()));
                    std::fflush(stderr);
                    if (quitWhenIdle)
                        QCoreApplication::exit(0);
                });
            };
        }
        window.show();
        startMessage(QStringLiteral("Main form created"));
        code = QApplication::exec();
        clients::TdmMaster::SetResetSettingsQuery({});
        db::registerDbSetupPages({});
        if (auto* s = TfrmSplashScreen::Instance())
            delete s;
    } catch (const core::EQARNError& e) {
        const QString text = QStringLiteral("Unexpected Exception Occurred in QARN: ") + e.message() + QStringLiteral("[") +
                             core::ExceptionClassName(e) + QStringLiteral("]");
        core::reportError(QStringLiteral("LIN"), text);
    }
    if (settings::TConfig* config = settings::Config(); config && config->SaveOnExit())
        config->SetSaveOnExit(false);
    core::setReporter(nullptr);
    // Everything is saved: an attempt to reach a server that was given up on must not hold the
    // process in the database client's shutdown.
    db::EndAtOnceIfAttachesAbandoned(code);
    // Connections kept in statics are the engine's to close at exit.
    core::MainHasEnded() = true;
    return code;
}

} // namespace qarn::shell
