// A working window's report generated as the Print command does it: the window's catalogue
// entry, the print centre over a copy of the shipped reports database, the client's report
// sources, the window's pipelines and pictures; no cover page. The preview's PDF.
#pragma once

#include <QByteArray>
#include <QString>

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::core {
class TfrmQARNPrintable;
}

namespace qarn::testsupport {

// Empty when the report is not offered or nothing was generated. The window must have prepared
// its data (PreparePrint).
QByteArray WindowReportPdf(clients::TdmMaster& master, core::TfrmQARNPrintable& window, const QString& reportID);

} // namespace qarn::testsupport
