// The getting-started page of the Help & Support page: the guide built into the program,
// written out as the PDF that page shows, the first time the program starts without it.
#pragma once

#include <QString>

namespace qarn::shell {

// The guide's source text (HTML, built into the program).
QString GettingStartedGuideHtml();
// Renders the guide into aFile as a Letter-size PDF; the file is replaced only when the whole
// document was written. False, with the reason in aError, when it could not be written.
bool WriteGettingStartedGuide(const QString& aFile, QString& aError);
// Writes the guide to the getting-started file of the Help & Support page when that file is
// missing; an adviser's own file of that name is left alone. Failures are logged, not shown.
void InstallGettingStartedGuide();

} // namespace qarn::shell
