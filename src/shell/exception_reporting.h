// What the program does with an exception no code caught: a few known kinds get a plain
// message; every other one becomes a bug report that is saved, sent or offered for sending as
// the bug-report settings say, and is then shown in the exception box. Nothing is sent without
// the adviser's consent: the "send automatically" setting or a press of the box's send button.
#pragma once

#include "settings/ini_file_config.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

namespace qarn::shell {

struct TKnownExceptionMessage {
    bool Known = false;
    bool PlainDialog = false; // a plain message rather than an error box
    QString Caption;
    QString Text;
};

// The kinds the program answers itself: network errors, a database server that cannot be reached
// (aServer names it), a database another version changed meanwhile, plan values out of range, lack of memory and system errors. aClassName
// is the exception's class as reports name it.
TKnownExceptionMessage KnownExceptionMessage(const std::exception_ptr& aException, const QString& aClassName, const QString& aMessage,
                                             const QString& aServer = {});

struct TUncaughtException {
    std::exception_ptr Exception;
    QString ClassName;
    QString Message;
    QString ReportText; // the report as collected (fields and call stack)
    QByteArray Screenshot;
};

class TExceptionReporting {
public:
    // The known kinds' message (caption, text; plain or error box).
    std::function<void(const TKnownExceptionMessage&)> ShowKnownMessage;
    // The exception box; answers true when the adviser pressed the send button (offered only
    // with aSendButton).
    std::function<bool(const TUncaughtException& aException, bool aSendButton)> ShowExceptionBox;
    // The outcome of a send from the box: true with "" or false with the error.
    std::function<void(bool aSent, const QString& aError)> ShowSendResult;
    // Saves a report (masked) and answers the .TXT file; the saver of the bug-report folder unless set.
    std::function<QString(const QString& aText, const QByteArray& aPNG)> SaveReport;
    // Sends a saved report in the background and tells the outcome (may be unset); the
    // bug-report sender unless set. Only called with the adviser's consent.
    std::function<void(const QString& aFileName, bool aDeleteAfterSend, std::function<void(bool, const QString&)> aDone)> SendReport;
    // The lines on top of the report (the main window's agent and client block).
    std::function<QString()> Context;
    // The settings (unset: the program's registry settings).
    std::function<const settings::TINIFileConfig&()> Settings;

    // The whole road of one exception; answers the report file saved first ("" when none).
    QString Handle(TUncaughtException aException);

private:
    QString save(const TUncaughtException& e);
    void send(const QString& file, bool deleteAfter, std::function<void(bool, const QString&)> done);
};

// The program's one handler (its hooks are set by the window layer).
TExceptionReporting& ProgramExceptionReporting();

} // namespace qarn::shell
