// The diagnostic message logger switched on by /CS or /CodeSite: named categories with a colour,
// a viewer destination (none exists on this platform) and a log-file destination.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace qarn::core {

struct TDiagnosticDestination {
    bool viewerActive = false;
    bool logFileActive = false;
    QString logFilePath; // folder
    QString logFileName;
};

// The logger's default destination; its log file lies in GetLocalAppDataDir + "Logs/".
TDiagnosticDestination& DefaultDiagnosticDestination();

// The category and colour the next message is sent under.
struct DiagnosticCategory {
    QString name;
    std::uint32_t colour = 0x1FFFFFFF;
};

class DiagnosticLogger {
public:
    static DiagnosticLogger& instance();
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    const DiagnosticCategory& category() const { return category_; }
    void setCategory(const DiagnosticCategory& category) { category_ = category; }
    // Sends under the current category to the active destinations and the hook.
    void send(const QString& message);
    void send(const QString& message, const QString& value);
    // Every sent line also goes here (tests, diagnostics window); null to remove.
    void setHook(std::function<void(const DiagnosticCategory&, const QString&)> hook) { hook_ = std::move(hook); }

private:
    bool enabled_ = false;
    DiagnosticCategory category_;
    std::function<void(const DiagnosticCategory&, const QString&)> hook_;
};

// Whether /CS or /CodeSite was given (set once by InitCodeSiteFromCmdLine).
bool CodeSiteLoggingOn();
void InitCodeSiteFromCmdLine();
// No viewer window exists here, so the viewer output stays inactive.
void ActivateCodeSiteViewer(TDiagnosticDestination& destination);
// Sends only when the logging flag is set; restores the logger's category afterwards.
void DebugMessage(const QString& category, std::uint32_t colour, const QString& message);
// Sends whatever the flag says (the logger's own enabled state decides).
void TaxDebugMessage(const QString& category, std::uint32_t colour, const QString& message, const QString& value);
QString CodeSiteDestinationText(const TDiagnosticDestination& destination);

} // namespace qarn::core
