#include "core/bug_report_logs.h"

#include "core/file_helpers.h"
#include "core/program_folders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace qarn::core {

void TDiagnostic::Add(const QString& aMsg)
{
    FLog << aMsg;
    trim();
}

void TDiagnostic::SetMaxEntries(int aValue)
{
    FMaxEntries = std::max(0, aValue);
    trim();
}

void TDiagnostic::trim()
{
    while (FLog.size() > FMaxEntries)
        FLog.removeFirst();
}

QString TDiagnostic::Text() const
{
    QString text;
    for (const QString& line : FLog)
        text += line + QStringLiteral("\r\n");
    return text;
}

void TCustomLogs::Add(std::unique_ptr<TCustomLog> aLog) { logs_.push_back(std::move(aLog)); }

bool TCustomLogs::HasLog() const
{
    for (const auto& log : logs_)
        if (log->HasLog())
            return true;
    return false;
}

QString TCustomLogs::Log() const
{
    QString text;
    for (const auto& log : logs_)
        if (log->HasLog())
            text = QStringLiteral("%1\r\n%2").arg(text, log->Log());
    return text;
}

QString TDiagnosticsLog::Log() const { return DiagnosticList().Text(); }

bool TDiagnosticsLog::HasLog() const { return !DiagnosticList().Messages().isEmpty(); }

QString TPensionMVLog::Log() const
{
    return QStringLiteral("Pension Monthly Values Log\r\n    %1\r\n    %2\r\n    %3\r\n").arg(Status, BandCount, ClmCount);
}

bool TPensionMVLog::HasLog() const
{
    const QString unassigned = QStringLiteral("Unassigned");
    return Status != unassigned || ClmCount != unassigned || BandCount != unassigned;
}

QString TOpenGLLog::Log() const
{
    QString text;
    for (const QString& line : FLogList)
        text += line + QStringLiteral("\r\n");
    return text;
}

TDiagnostic& DiagnosticList()
{
    static TDiagnostic list;
    return list;
}

TCustomLogs& CustomLogs()
{
    static TCustomLogs* logs = [] {
        static TCustomLogs instance;
        instance.Add(std::make_unique<TDiagnosticsLog>());
        return &instance;
    }();
    return *logs;
}

namespace {

template <typename TLog> TLog& joinedCustomLog()
{
    static TLog* log = [] {
        auto owned = std::make_unique<TLog>();
        TLog* raw = owned.get();
        CustomLogs().Add(std::move(owned));
        return raw;
    }();
    return *log;
}

} // namespace

TPensionMVLog& PensionMVLog() { return joinedCustomLog<TPensionMVLog>(); }

TOpenGLLog& OpenGLLog() { return joinedCustomLog<TOpenGLLog>(); }

QString SaveDiagnosticFile()
{
    // What the diagnostics list holds may be a client's: for the user alone, as bug reports are
    // (the saved file keeps the mode of the one it replaces).
    const QString folder = QDir(GetLocalAppDataDir()).filePath(QStringLiteral("Diagnostics"));
    if (!MakePrivateFolder(folder))
        return {};
    const QString name = QDir(folder).filePath(QStringLiteral("Diagnostic.txt"));
    if (!MakePrivateFile(name))
        return {};
    QSaveFile out(name);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(DiagnosticList().Messages().join(QStringLiteral("\r\n")).toLocal8Bit());
    if (!DiagnosticList().Messages().isEmpty())
        out.write("\r\n");
    return out.commit() ? name : QString();
}

} // namespace qarn::core
