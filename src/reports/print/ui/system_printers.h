// The system's printers (CUPS through Qt Print Support) for the print centre, and a printer
// made ready for one job of a publication.
#pragma once

#include "reports/print/print_centre.h"

class QPrinter;

namespace qarn::reports {

TPrinterCatalogue SystemPrinterCatalogue();

// The job's printer (the main printer with its remembered device settings when the job names
// none), copies, page range, and the paper and orientation of the job's own pages.
void PreparePrinterForJob(QPrinter& aPrinter, const TPrintJob& aJob, const TPrinterCatalogue& aPrinters);

} // namespace qarn::reports
