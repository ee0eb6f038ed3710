// The documents of the Help & Support page that ship inside the program: the getting-started
// guide and the user manual (the guide followed by every help topic), written out as the PDF
// files the page shows and opens, the first time the program starts without them.
#pragma once

#include <QString>

namespace qarn::shell {

// The guide's source text (HTML, built into the program).
QString GettingStartedGuideHtml();
// The manual: a title, the guide and the help topics in the order of the help's contents,
// each topic on a page of its own, links between topics turned into plain text.
QString UserManualHtml();
// Renders HTML into aFile as a Letter-size PDF; the file is replaced only when the whole
// document was written. False, with the reason in aError, when it could not be written.
bool WriteHtmlPdf(const QString& aHtml, const QString& aTitle, const QString& aFile, QString& aError);
bool WriteGettingStartedGuide(const QString& aFile, QString& aError);
bool WriteUserManual(const QString& aFile, QString& aError);
// Writes the guide and the manual to the files of the Help & Support page that are missing;
// an adviser's own file of that name is left alone. Failures are logged, not shown.
void InstallShippedDocuments();

} // namespace qarn::shell
