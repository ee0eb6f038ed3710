// The program's bug report of a crash: the platform layer hands over the failing call stack,
// this adds when, where and who (agent and client, masked) and saves the numbered report with
// the screenshot the window layer takes.
#pragma once

#include "platform/crashreport/crash_handler.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace qarn::shell {

// The report text: "name: value" lines the viewer and the sender read, the context block and
// the call stack.
QString BuildCrashReportText(const platform::TCrashInfo& aInfo, const QString& aContext);

// Installs the crash handler. aContext gives the agent's and the active client's lines;
// aScreenshot the PNG of the program's windows (empty when there are none). The text is saved
// before the screenshot is taken, so a failing screenshot still leaves the report.
void InstallProgramCrashHandler(std::function<QString()> aContext, std::function<QByteArray()> aScreenshot);

} // namespace qarn::shell
