#include "shell/exception_reporting.h"

#include "core/bug_report_logs.h"
#include "core/command_line.h"
#include "db/db_errors.h"
#include "plans/vocabulary/vocabulary.h"
#include "remote/ro_transport.h"
#include "remote/server_comm_settings.h"
#include "shell/bug_reports.h"

#include <QCoreApplication>

#include <new>
#include <system_error>
#include <thread>

namespace qarn::shell {

namespace {

// The server the client database is on, as the settings (or the command line) name it.
QString activeServer(const settings::TINIFileConfig& ini)
{
    const QString fromSwitch = core::GetCmdLineSwitchValue(QStringLiteral("/DBServer")).trimmed();
    if (!fromSwitch.isEmpty())
        return fromSwitch;
    return ini.ActiveConnection() == settings::TDBConnType::dbctRemote ? ini.ConnSettings().DBRemote().Server() : QString();
}

} // namespace

TKnownExceptionMessage KnownExceptionMessage(const std::exception_ptr& aException, const QString& aClassName, const QString& aMessage,
                                             const QString& aServer)
{
    TKnownExceptionMessage m;
    if (!aException)
        return m;
    const auto known = [&](bool plain, const QString& caption, const QString& text) {
        m.Known = true;
        m.PlainDialog = plain;
        m.Caption = caption;
        m.Text = text;
    };
    try {
        std::rethrow_exception(aException);
    } catch (const remote::ERemoteTransportError&) {
        known(true, QStringLiteral("LIN"),
              QStringLiteral("An exception occurred in accessing the network and/or Internet: %1 [%2]").arg(aMessage, aClassName));
    } catch (const remote::ERemoteNotConfigured&) {
        known(true, QStringLiteral("LIN"),
              QStringLiteral("An exception occurred in accessing the network and/or Internet: %1 [%2]").arg(aMessage, aClassName));
    } catch (const db::EDBServerError& e) {
        // The server stopped or the database was shut down: no fault of the program to report.
        if (db::IsConnectionLost(e))
            known(false, QStringLiteral("Database Server Not Reached"), db::ConnectionLostText(aServer));
    } catch (const db::ENewerDatabase&) {
        // Another version changed the database meanwhile: the program leaves it, as the text says.
        known(false, QStringLiteral("Database Changed on the Server"), aMessage);
    } catch (const plans::EPensionRangeException&) {
        known(false, QStringLiteral("Value out of range"), aMessage);
    } catch (const std::bad_alloc&) {
        known(false, QStringLiteral("Insufficient system resources"), aMessage);
    } catch (const std::system_error&) {
        known(false, QStringLiteral("System Error"), aMessage);
    } catch (...) {}
    return m;
}

QString TExceptionReporting::save(const TUncaughtException& e)
{
    return SaveReport ? SaveReport(e.ReportText, e.Screenshot) : TQARNExceptionsHandler::SaveQARNException(e.ReportText, e.Screenshot);
}

void TExceptionReporting::send(const QString& file, bool deleteAfter, std::function<void(bool, const QString&)> done)
{
    if (file.isEmpty())
        return;
    if (SendReport) {
        SendReport(file, deleteAfter, std::move(done));
        return;
    }
    std::thread([file, deleteAfter, done = std::move(done)] {
        QString error;
        const bool sent = TQARNExceptionsHandler::SendBugReport(file, true, deleteAfter, nullptr, error);
        // The outcome is told on the main thread.
        if (done && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [done, sent, error] { done(sent, error); }, Qt::QueuedConnection);
    }).detach();
}

QString TExceptionReporting::Handle(TUncaughtException e)
{
    if (MainWindowDestroyed())
        return {};
    const settings::TINIFileConfig& ini = Settings ? Settings() : settings::INIFileConfig();
    const bool logExceptions = ini.SaveBugReports();
    const bool sendAutomatically = ini.BugReportAction() == settings::TBugReportAction::braAutomaticallySend;
    const bool sendButton = ini.BugReportAction() == settings::TBugReportAction::braPrompt;
    const TKnownExceptionMessage known = KnownExceptionMessage(e.Exception, e.ClassName, e.Message, activeServer(ini));
    if (!known.Known && Context)
        e.ReportText = Context() + e.ReportText;

    QString fileName;
    if (SaveAllExceptions())
        fileName = save(e);
    if (known.Known) {
        if (ShowKnownMessage)
            ShowKnownMessage(known);
        return fileName;
    }
    if (core::CustomLogs().HasLog())
        e.ReportText += QStringLiteral("\r\n") + core::CustomLogs().Log();
    if (sendAutomatically || logExceptions) {
        if (!SaveAllExceptions())
            fileName = save(e);
        if (sendAutomatically)
            send(fileName, !logExceptions, {});
    }
    if (ShowExceptionBox && ShowExceptionBox(e, sendButton) && sendButton) {
        // The send button: a report of its own, sent and then removed.
        send(save(e), true, [this](bool sent, const QString& error) {
            if (ShowSendResult)
                ShowSendResult(sent, error);
        });
    }
    return fileName;
}

TExceptionReporting& ProgramExceptionReporting()
{
    static TExceptionReporting reporting;
    return reporting;
}

} // namespace qarn::shell
