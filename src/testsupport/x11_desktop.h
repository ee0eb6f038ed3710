// Window tests that need a real X desktop (what a window manager does with a window, what the X
// server shows): the test program runs itself again under a private X server with the openbox
// window manager, and the test's own case runs there.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace qarn::testsupport {

// True in the program run on the private desktop.
bool OnPrivateDesktop();

struct DesktopRun {
    bool available = false; // xvfb-run and openbox were found
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    bool Passed() const { return finished && exitCode == 0 && output.contains("[  PASSED  ]") && !output.contains("[  FAILED  ]"); }
};

// Lets the window manager and the X server catch up: events are processed for that long.
void ProcessEventsFor(int ms);

// Runs the tests the filter names in this program again, on a private desktop of that size.
DesktopRun RunOnPrivateDesktop(const QString& gtestFilter, QSize screen = QSize(1024, 768));

} // namespace qarn::testsupport
