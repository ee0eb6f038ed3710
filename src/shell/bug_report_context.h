// The lines the main window puts on top of every bug report: who was working, on which client,
// over which database connection.
#pragma once

#include <QString>

namespace qarn::shell {

struct TBugReportContext {
    QString FirstName, LastName, Phone, EMail, RefNo;
    QString ClientName;
    int ClientID = 0;
    QString ConnectionInfo;
    QString UILibraryVersion;
};

// "Agent information", the agent's name and phone (e-mail address and reference number only
// when known), the active client, the connection and the library version, then an empty line;
// each value line is the label padded to 18 characters, ": " and the value.
QString BugReportContextBlock(const TBugReportContext& aContext);

} // namespace qarn::shell
