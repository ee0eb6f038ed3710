#include "reports/print/ui/system_printers.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "platform/report/page_setup.h"
#include "platform/report/printer_setup.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace qarn::reports {

namespace {
// A paper by its name as the printers list it ("Letter", "A4", "Legal", ...).
bool pageSizeByName(const QString& name, QPageSize& out)
{
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        if (size.name().compare(name, Qt::CaseInsensitive) == 0 || size.key().compare(name, Qt::CaseInsensitive) == 0) {
            out = size;
            return true;
        }
    }
    return false;
}
} // namespace

TPrinterCatalogue SystemPrinterCatalogue()
{
    TPrinterCatalogue c;
    c.Printers = [] {
        QStringList names = QPrinterInfo::availablePrinterNames();
        names.sort(Qt::CaseInsensitive);
        return names;
    };
    c.DefaultPrinter = [] { return QPrinterInfo::defaultPrinterName(); };
    c.PaperNames = [](const QString& printer) {
        QStringList names;
        for (const QPageSize& size : QPrinterInfo::printerInfo(printer).supportedPageSizes())
            if (!names.contains(size.name()))
                names << size.name();
        names.sort(Qt::CaseInsensitive);
        return names;
    };
    c.DefaultPaper = [](const QString& printer) { return QPrinterInfo::printerInfo(printer).defaultPageSize().name(); };
    c.ApplyPaper = [](report::PageSetup& page, const QString& paper) {
        if (report::ApplyPaperName(page, paper))
            return true;
        QPageSize size;
        if (!pageSizeByName(paper, size))
            return false;
        const QSizeF mm = size.size(QPageSize::Millimeter);
        page.paperName = size.name();
        page.paperWidth = std::min(mm.width(), mm.height()) * 1000.0;
        page.paperHeight = std::max(mm.width(), mm.height()) * 1000.0;
        return true;
    };
    return c;
}

void PreparePrinterForJob(QPrinter& aPrinter, const TPrintJob& aJob, const TPrinterCatalogue& aPrinters)
{
    const TMainPrinterSettings& main = MainPrinterSettings();
    if (aJob.PrinterName.isEmpty()) {
        if (!main.DeviceSettings.isEmpty()) {
            try {
                report::PrinterSetup::fromText(core::URLDecodeText(main.DeviceSettings)).applyTo(aPrinter);
            } catch (const core::EQARNError&) {
                // A damaged remembered text leaves the printer's own choice.
            }
        }
        if (!main.PrinterName.isEmpty() && aPrinters.printers().contains(main.PrinterName))
            aPrinter.setPrinterName(main.PrinterName);
    } else {
        aPrinter.setPrinterName(aJob.PrinterName);
    }
    // Whichever printer it goes to, the job takes the paper and orientation of the report's own
    // pages, not the queue's default paper or the one remembered for the main printer.
    QPageSize size;
    if (!aJob.PaperName.isEmpty() && pageSizeByName(aJob.PaperName, size))
        aPrinter.setPageSize(size);
    aPrinter.setPageOrientation(aJob.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    aPrinter.setCopyCount(std::max(1, aJob.Copies));
    if (aJob.FirstPage > 0) {
        aPrinter.setPrintRange(QPrinter::PageRange);
        aPrinter.setFromTo(aJob.FirstPage, aJob.LastPage);
    }
}

} // namespace qarn::reports
