#include "reports/print/printer_settings_text.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"

namespace qarn::reports {

QString FormatPrinterSettings(const QString& aPrinterName, const QString& aPaperName, int aOrientation)
{
    // Joined, not formatted: the encoded names hold "%" escapes a format would read as markers.
    return core::URLEncodeText(aPrinterName) + QLatin1Char(',') + core::URLEncodeText(aPaperName) + QLatin1Char(',') +
           QString::number(aOrientation);
}

bool ParsePrinterSettings(const QString& aText, const QStringList& aInstalledPrinters, const QString& aDefaultPrinter,
                          const QString& aDefaultPaper, TParsedPrinterSettings& aOut)
{
    const auto fail = [&] {
        aOut = TParsedPrinterSettings{aDefaultPrinter, aDefaultPaper, 1};
        return false;
    };
    // Positions as the stored form counts them: a name needs at least one character.
    const qsizetype first = aText.indexOf(QLatin1Char(','));
    if (aText.isEmpty() || first < 1)
        return fail();
    QString printer, paper;
    try {
        printer = core::URLDecodeText(aText.left(first));
    } catch (const core::EQARNError&) {
        return fail();
    }
    if (!aInstalledPrinters.contains(printer))
        return fail();
    const QString rest = aText.mid(first + 1);
    const qsizetype second = rest.indexOf(QLatin1Char(','));
    if (second < 1)
        return fail();
    try {
        paper = core::URLDecodeText(rest.left(second));
    } catch (const core::EQARNError&) {
        return fail();
    }
    const QString tail = rest.mid(second + 1).trimmed();
    bool ok = tail.isEmpty();
    const int orientation = ok ? 1 : tail.toInt(&ok);
    if (!ok || (orientation != 0 && orientation != 1))
        return fail();
    aOut = TParsedPrinterSettings{printer, paper, orientation};
    return true;
}

} // namespace qarn::reports
