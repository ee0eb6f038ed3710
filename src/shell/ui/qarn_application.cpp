#include "shell/ui/qarn_application.h"

#include "platform/crashreport/crash_handler.h"
#include "shell/crash_reporting.h"
#include "shell/exception_reporting.h"

#include <QBuffer>
#include <QWidget>

#include <cstdio>

namespace qarn::shell {
namespace {

int& exceptionDepth()
{
    static int depth = 0;
    return depth;
}

QByteArray exceptionScreenshot()
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->width() > 50) {
                window = w;
                break;
            }
    QByteArray png;
    if (window) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        window->grab().save(&buffer, "PNG");
    }
    return png;
}

} // namespace

TQARNApplication::TQARNApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQARNApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

void HandleCurrentException()
{
    const platform::TCrashInfo info = platform::DescribeCurrentException();
    // One box at a time: an exception inside the box's own loop is only noted.
    if (exceptionDepth() > 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(info.ExceptionClass), qPrintable(info.ExceptionMessage));
        return;
    }
    ++exceptionDepth();
    try {
        TUncaughtException e;
        e.Exception = std::current_exception();
        e.ClassName = info.ExceptionClass;
        e.Message = info.ExceptionMessage;
        e.ReportText = BuildCrashReportText(info, QString());
        e.Screenshot = exceptionScreenshot();
        ProgramExceptionReporting().Handle(e);
    } catch (...) {
        std::fprintf(stderr, "The exception handling failed for %s\n", qPrintable(info.ExceptionClass));
    }
    --exceptionDepth();
}

} // namespace qarn::shell
