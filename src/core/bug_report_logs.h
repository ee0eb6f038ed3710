// Context for bug reports beyond the call stack: the bounded diagnostic list and the extra logs
// (the diagnostic list's own, the pension monthly values page's and the OpenGL steps) whose
// texts are appended to a report. Fragile work anywhere in the program writes into them.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::core {

class TDiagnostic {
public:
    void Add(const QString& aMsg);
    int MaxEntries() const { return FMaxEntries; }
    // Zero or more; the oldest messages beyond the limit go.
    void SetMaxEntries(int aValue);
    const QStringList& Messages() const { return FLog; }
    // The messages, each followed by CR LF.
    QString Text() const;
    void Clear() { FLog.clear(); }

private:
    void trim();
    QStringList FLog;
    int FMaxEntries = 200;
};

// One extra log; creating one through the accessors below adds it to CustomLogs().
class TCustomLog {
public:
    virtual ~TCustomLog() = default;
    virtual QString Log() const = 0;
    virtual bool HasLog() const = 0;
};

class TCustomLogs {
public:
    void Add(std::unique_ptr<TCustomLog> aLog);
    bool HasLog() const;
    // Each log with content after CR LF, in list order (so the text starts with CR LF).
    QString Log() const;
    int Count() const { return static_cast<int>(logs_.size()); }

private:
    std::vector<std::unique_ptr<TCustomLog>> logs_;
};

class TDiagnosticsLog : public TCustomLog {
public:
    QString Log() const override;
    bool HasLog() const override;
};

class TPensionMVLog : public TCustomLog {
public:
    QString Status, ClmCount, BandCount;
    QString Log() const override;
    bool HasLog() const override;
};

class TOpenGLLog : public TCustomLog {
public:
    void Add(const QString& aVal) { FLogList << aVal; }
    QString Log() const override;
    bool HasLog() const override { return !FLogList.isEmpty(); }

private:
    QStringList FLogList;
};

TDiagnostic& DiagnosticList();
// Made on first use with the diagnostic list's log as its first member.
TCustomLogs& CustomLogs();
TPensionMVLog& PensionMVLog();
TOpenGLLog& OpenGLLog();

// The diagnostic list as "Diagnostic.txt" in the "Diagnostics" folder of the local application
// data (made when missing), one message per line; answers the file written, "" on failure.
QString SaveDiagnosticFile();

} // namespace qarn::core
