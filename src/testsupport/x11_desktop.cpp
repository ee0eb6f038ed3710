#include "testsupport/x11_desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace qarn::testsupport {
namespace {
constexpr const char* kChildSwitch = "QARN_X11_DESKTOP_CHILD";
}

bool OnPrivateDesktop() { return qEnvironmentVariableIsSet(kChildSwitch); }

void ProcessEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

DesktopRun RunOnPrivateDesktop(const QString& gtestFilter, QSize screen)
{
    DesktopRun run;
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfbRun.isEmpty() || openbox.isEmpty())
        return run;
    run.available = true;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(kChildSwitch), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The window manager needs a moment to take the screen before the first window maps.
    const QString script = QStringLiteral("\"$1\" & sleep 2; exec \"$0\" \"--gtest_filter=$2\"");
    child.start(xvfbRun,
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 %1x%2x24").arg(screen.width()).arg(screen.height()),
                 QStringLiteral("sh"), QStringLiteral("-c"), script, QCoreApplication::applicationFilePath(), openbox, gtestFilter});
    if (!child.waitForStarted())
        return run;
    run.finished = child.waitForFinished(180000);
    if (!run.finished)
        child.kill();
    run.output = child.readAll();
    run.exitCode = child.exitCode();
    return run;
}

} // namespace qarn::testsupport
