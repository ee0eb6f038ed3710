// Bug reports: each one a numbered text (with the call stack) and screenshot pair in the
// bug-report folder with a line in the report log; their upload to the maker's server only with
// the adviser's consent, and the removal of old ones. Secrets never reach a report.
#pragma once

#include "core/date_time.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace qarn::remote {
struct TServerCommSettings;
}

namespace qarn::shell {

class TQARNExceptionsHandler {
public:
    // The bug-report folder (local application data + "Bug Reports/"), with a trailing "/".
    static QString GeBugRptPath();
    static QString GetBugRptLogFileName();
    // Writes the next numbered pair (the picture only when given) and its log line; answers the
    // text file's full name. Passwords, keys and whole social security numbers are masked first.
    static QString SaveQARNException(const QString& aReportText, const QByteArray& aPNG);
    static void GetValuesFromLogFileRecord(const QString& aRecord, bool& aSent, QString& aExceptionMsg, core::DateTime& aDateTime);
    // Removes the report's log line and both files (name with or without extension).
    static void DeleteBugReport(const QString& aFileName);
    // Removes every report dated before the date.
    static void DeleteOldBugReports(core::DateTime aOldestReportDate);
    // The value of the first "name: value" line whose name matches (case ignored); "" when none.
    static QString GetReportFieldValue(const QStringList& aLines, const QString& aName);

    // Uploads a saved report through the remote services. Sends nothing unless aConsent: the
    // adviser's choice (the send button, or the "send automatically" setting). Answers whether the
    // server took it; the log line records the result.
    static bool SendBugReport(const QString& aFileName, bool aConsent, bool aDeleteAfterSend, const remote::TServerCommSettings* aSettings,
                              QString& aErrorMsg);

    // Log lines (base name -> value) in file order.
    static QStringList LogRecords();
};

// Debug command "Save all Exceptions to File": every exception that reaches the handler is saved.
bool SaveAllExceptions();
void SetSaveAllExceptions(bool aValue);
// Set at the very end of the main window's destruction: later exceptions leave no report.
bool MainWindowDestroyed();
void SetMainWindowDestroyed(bool aValue);

// Masks what must never be stored: whole social security numbers become 123-45-XXXX, and the
// values of lines naming a password, pass phrase, secret, token or key become "********".
QString MaskSensitiveText(const QString& aText);

} // namespace qarn::shell
