// Diagnostic message logger on spdlog.
#include "core/diagnostic_log.h"

#include "core/command_line.h"
#include "core/file_helpers.h"
#include "core/format.h"
#include "core/program_folders.h"

#include <QDir>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace qarn::core {

namespace {

bool loggingFlag = false;

std::shared_ptr<spdlog::logger> fileLogger(const TDiagnosticDestination& destination)
{
    static std::shared_ptr<spdlog::logger> logger;
    static QString openedPath;
    const QString path = QDir(destination.logFilePath).filePath(destination.logFileName);
    if (!logger || openedPath != path) {
        // The log holds clients' pay: for the user alone, as bug reports are.
        MakePrivateFolder(destination.logFilePath);
        MakePrivateFile(path);
        try {
            logger = std::make_shared<spdlog::logger>("qarn.diagnostic",
                                                      std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.toStdString()));
            logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
            logger->flush_on(spdlog::level::info);
            openedPath = path;
        } catch (const spdlog::spdlog_ex&) {
            logger.reset();
        }
    }
    return logger;
}

class CategoryScope {
public:
    CategoryScope(const QString& name, std::uint32_t colour) : saved_(DiagnosticLogger::instance().category())
    {
        DiagnosticLogger::instance().setCategory({name, colour});
    }
    ~CategoryScope() { DiagnosticLogger::instance().setCategory(saved_); }

private:
    DiagnosticCategory saved_;
};

} // namespace

TDiagnosticDestination& DefaultDiagnosticDestination()
{
    static TDiagnosticDestination destination{false, true, GetLocalAppDataDir() + QStringLiteral("Logs/"), QStringLiteral("QARN.csl")};
    return destination;
}

DiagnosticLogger& DiagnosticLogger::instance()
{
    static DiagnosticLogger logger;
    return logger;
}

void DiagnosticLogger::send(const QString& message)
{
    if (!enabled_)
        return;
    const QString line = QStringLiteral("[%1] %2").arg(category_.name, message);
    const TDiagnosticDestination& destination = DefaultDiagnosticDestination();
    if (destination.logFileActive)
        if (auto logger = fileLogger(destination))
            logger->info(line.toStdString());
    if (hook_)
        hook_(category_, message);
}

void DiagnosticLogger::send(const QString& message, const QString& value) { send(message + QStringLiteral(" = ") + value); }

bool CodeSiteLoggingOn() { return loggingFlag; }

void InitCodeSiteFromCmdLine()
{
    loggingFlag = HasCmdLineSwitch(QStringLiteral("/CS")) || HasCmdLineSwitch(QStringLiteral("/CodeSite"));
    DiagnosticLogger::instance().setEnabled(loggingFlag);
    if (loggingFlag)
        ActivateCodeSiteViewer(DefaultDiagnosticDestination());
}

void ActivateCodeSiteViewer(TDiagnosticDestination& destination) { destination.viewerActive = false; }

void DebugMessage(const QString& category, std::uint32_t colour, const QString& message)
{
    if (!loggingFlag)
        return;
    CategoryScope scope(category, colour);
    DiagnosticLogger::instance().send(message);
}

void TaxDebugMessage(const QString& category, std::uint32_t colour, const QString& message, const QString& value)
{
    CategoryScope scope(category, colour);
    DiagnosticLogger::instance().send(message, value);
}

QString CodeSiteDestinationText(const TDiagnosticDestination& destination)
{
    const auto boolText = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    return Format(QStringLiteral("Viewer: %s; Log File: %s [File: %s]"),
                  {boolText(destination.viewerActive), boolText(destination.logFileActive),
                   IncludeTrailingPathDelimiter(destination.logFilePath) + destination.logFileName});
}

} // namespace qarn::core
