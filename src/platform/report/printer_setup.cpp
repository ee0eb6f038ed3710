// Printer choices as stored texts.
#include "platform/report/printer_setup.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace qarn::report {

namespace {
QString decoded(const QString& text)
{
    try {
        return core::URLDecodeText(text);
    } catch (const core::EQARNError&) {
        return text;
    }
}
} // namespace

QString PrinterSetup::toText() const
{
    // Joined, not filled in with arg(): escaped names hold "%3B" and the like.
    return QStringLiteral("Printer=") + core::URLEncodeText(printerName) + QStringLiteral(";Copies=") + QString::number(copies) +
           QStringLiteral(";Paper=") + core::URLEncodeText(paperName) + QStringLiteral(";Orientation=") +
           QString::number(orientation == PageOrientation::Landscape ? 1 : 0) + QStringLiteral(";Duplex=") + QString::number(duplex) +
           QStringLiteral(";Color=") + QString::number(color ? 1 : 0);
}

PrinterSetup PrinterSetup::fromText(const QString& text)
{
    PrinterSetup setup;
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = pair.left(eq).trimmed();
        const QString value = pair.mid(eq + 1);
        bool ok = false;
        const int number = value.toInt(&ok);
        if (key.compare(QLatin1String("Printer"), Qt::CaseInsensitive) == 0)
            setup.printerName = decoded(value);
        else if (key.compare(QLatin1String("Paper"), Qt::CaseInsensitive) == 0)
            setup.paperName = decoded(value);
        else if (!ok)
            continue;
        else if (key.compare(QLatin1String("Copies"), Qt::CaseInsensitive) == 0)
            setup.copies = std::max(1, number);
        else if (key.compare(QLatin1String("Orientation"), Qt::CaseInsensitive) == 0)
            setup.orientation = number == 1 ? PageOrientation::Landscape : PageOrientation::Portrait;
        else if (key.compare(QLatin1String("Duplex"), Qt::CaseInsensitive) == 0)
            setup.duplex = std::clamp(number, 0, 3);
        else if (key.compare(QLatin1String("Color"), Qt::CaseInsensitive) == 0)
            setup.color = number != 0;
    }
    return setup;
}

PrinterSetup PrinterSetup::fromPrinter(const QPrinter& printer)
{
    PrinterSetup setup;
    setup.printerName = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    setup.copies = std::max(1, printer.copyCount());
    setup.paperName = printer.pageLayout().pageSize().name();
    setup.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                                     : PageOrientation::Portrait;
    setup.duplex = static_cast<int>(printer.duplex());
    setup.color = printer.colorMode() == QPrinter::Color;
    return setup;
}

void PrinterSetup::applyTo(QPrinter& printer) const
{
    if (!printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printerName))
        printer.setPrinterName(printerName);
    printer.setCopyCount(std::max(1, copies));
    PageSetup page;
    if (ApplyPaperName(page, paperName))
        printer.setPageSize(page.toPageLayout().pageSize());
    printer.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDuplex(static_cast<QPrinter::DuplexMode>(duplex));
    printer.setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}

} // namespace qarn::report
