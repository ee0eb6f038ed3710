// Printing: the page archive replayed onto a QPrinter as vectors (each page with its own
// layout), and a finished PDF handed to the print system as it is: to CUPS as a PDF job, or
// written as the file of a printer that prints to a PDF file. Nothing is rasterised.
#pragma once

#include "platform/report/page_archive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QPrinter;

namespace qarn::report {

// False when cancelled or when the printer could not start.
bool PrintArchive(const PageArchive& archive, QPrinter& printer, const QString& documentName,
                  const std::function<bool()>& isCancelled = {});
// False when the PDF is not a document or the print system refused the job; error (when given)
// gets the print system's reason.
bool PrintPdf(const QByteArray& pdf, QPrinter& printer, const QString& documentName, QString* error = nullptr);
// The CUPS job options that carry the printer's choices (copies, collation, sides, colour,
// page range, paper) with a PDF job.
std::vector<std::pair<QString, QString>> CupsJobOptions(const QPrinter& printer);
// Names of the installed printers; empty without CUPS printers.
QStringList InstalledPrinterNames();

} // namespace qarn::report
