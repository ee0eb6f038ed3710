// The per-report printer choice as it is stored: printer name, paper name and orientation,
// "printer,paper,orientation" with both names URL-encoded so that a comma in a name is kept.
#pragma once

#include <QString>
#include <QStringList>

namespace qarn::reports {

QString FormatPrinterSettings(const QString& aPrinterName, const QString& aPaperName, int aOrientation);

struct TParsedPrinterSettings {
    QString PrinterName;
    QString PaperName;
    int Orientation = 1;
};

// False (the default printer, its paper and landscape in aOut) for an empty or damaged text, a
// printer that is not installed or an orientation other than 0 and 1.
bool ParsePrinterSettings(const QString& aText, const QStringList& aInstalledPrinters, const QString& aDefaultPrinter,
                          const QString& aDefaultPaper, TParsedPrinterSettings& aOut);

} // namespace qarn::reports
