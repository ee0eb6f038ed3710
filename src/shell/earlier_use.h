// A start that finds no settings file of the user's where the program has run before (the file
// was deleted): which database holds the adviser's clients is then not known, and a new one in
// the default place would hold only the sample client.
#pragma once

#include <QString>

namespace qarn::shell {

// Looks at the user's home before this start writes anything there.
void NoteSettingsMissingAfterEarlierUse();
// The folder whose files show the earlier use when the settings file was missing at the start;
// empty otherwise (also when nothing was noted).
QString SettingsMissingAfterEarlierUse();

} // namespace qarn::shell
