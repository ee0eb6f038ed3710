// The printers of the print centre that outlive one page: the main printer and its device
// settings, the two "remember" flags, and the shared list of per-report printer choices that is
// written back to the registry when the program ends. Also the printers the system offers, as a
// set of functions so that the model runs without a print system.
#pragma once

#include "reports/report_printer_settings.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qarn::core {
class MemIni;
}
namespace qarn::report {
struct PageSetup;
}

namespace qarn::reports {

// What the system's print set-up answers.
struct TPrinterCatalogue {
    std::function<QStringList()> Printers;                 // installed, sorted
    std::function<QString()> DefaultPrinter;               // empty without printers
    std::function<QStringList(const QString&)> PaperNames; // of one printer
    std::function<QString(const QString&)> DefaultPaper;   // of one printer
    // Sets the paper of a page by name; false leaves the page as it was.
    std::function<bool(report::PageSetup&, const QString&)> ApplyPaper;

    QStringList printers() const { return Printers ? Printers() : QStringList(); }
    QString defaultPrinter() const { return DefaultPrinter ? DefaultPrinter() : QString(); }
    QStringList paperNames(const QString& printer) const { return PaperNames ? PaperNames(printer) : QStringList(); }
    QString defaultPaper(const QString& printer) const { return DefaultPaper ? DefaultPaper(printer) : QString(); }
    bool applyPaper(report::PageSetup& page, const QString& paper) const;
};

// Shared by every print page for the life of the program.
struct TMainPrinterSettings {
    QString PrinterName;
    QString DeviceSettings;    // URL-encoded device settings text
    bool RememberMain = false; // the flags the last destroyed page left
    bool RememberReports = false;
    bool FlagsKept = false; // some page was destroyed and left them
};
TMainPrinterSettings& MainPrinterSettings();

// The shared per-report list; null until some page created it (create: make it now).
TReportPrinterSettingsList* SharedPrinterSettingsList(bool aCreate);

// Reads the two remember flags from the agent settings' "Printer" section (the older key
// "RememberMainPrinter" wins over "PersistMainPrinter" and is removed) and, when the shared list
// does not exist yet and either is set, loads the list from the registry and takes its default
// printer as the main printer.
void LoadPrinterPersistence(core::MemIni* aIni, bool& aRememberMain, bool& aRememberReports);
void SavePrinterPersistence(core::MemIni* aIni, bool aRememberMain, bool aRememberReports);

// Program end: writes the shared list with the flags of the last page (the main printer as the
// list's default when remembered) and forgets everything. Runs once however often called.
void SavePrinterSettingsAtProgramEnd();
// Installs the program-end step (once).
void RegisterPrinterSettingsProgramEnd();
// Forgets the shared state without writing it (tests).
void ResetPrinterChoices();

} // namespace qarn::reports
