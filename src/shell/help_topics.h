// The program's own help: which page answers a help context number, and the main window's
// context by where the adviser is (ribbon focused, active ribbon tab).
#pragma once

#include <QString>

namespace qarn::shell {

namespace help {
inline constexpr int RibbonFocused = 1700;
inline constexpr int HomeTab = 37700;
inline constexpr int SetupTab = 33300;
inline constexpr int QuickToolsTab = 1900;
inline constexpr int AppearanceTab = 69300;
inline constexpr int MainWindow = 1061;
} // namespace help

// The main window's help context: the ribbon's while it has the focus, else the active tab's.
int MainWindowHelpContext(bool ribbonHasFocus, const QString& activeTabCaption);

// The resource path of the page for a context; unknown contexts (and 0) get the contents page.
QString HelpPageForContext(int context);
QString HelpContentsPage();

} // namespace qarn::shell
