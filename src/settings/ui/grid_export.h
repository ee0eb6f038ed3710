// Export of a grid's rows to a file the adviser chooses: spreadsheet (.XLSX), HTML, XML or tab-
// separated text, with progress that can cancel, and the fixed message when the file cannot be
// written.
#pragma once

#include "core/errors.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace qarn::settings {

// The order of the save dialog's filters, from 1.
enum class TGridExportFormat { gefExcel = 1, gefHTML, gefXML, gefText };

QARN_DECLARE_ERROR(EGridExportError, core::EQARNError);

// Rows written so far and the row count; answering false cancels the export.
using TGridExportProgress = std::function<bool(int done, int total)>;

// "Excel (*.XLSX)", "HTML (*.HTML)", "XML (*.XML)", "Text (*.TXT)", in the formats' order.
QStringList GridExportFilters();
// The chosen name with its extension replaced by the format's (".XLSX", ".HTML", ".XML", ".TXT");
// a dot followed by more of the name ("Smith Jr. review") starts no extension.
QString GridExportFileName(const QString& chosenName, TGridExportFormat format);

// Writes the header and every row of the grid's visible columns in their shown order, then the
// rows of the footer model (a grid's totals shown beneath it, in the grid's columns). In a
// spreadsheet, numbers, amounts, percents and dates are typed cells in the grid's formats and the
// footer rows are bold. Answers false when the progress cancelled (the partial file is removed);
// EGridExportError when the file cannot be written.
bool ExportGridToFile(const QTableView& grid, TGridExportFormat format, const QString& fileName, const TGridExportProgress& progress = {},
                      const QAbstractItemModel* footer = nullptr);

// Shows the save dialog (the "System" settings' hooks around it); when a file was chosen, calls
// beforeExport and exports. resultFileName is the written file, or empty when nothing was
// written; an export error is reported as "Unable to Save Grid Data" and answers false.
bool ExportGridData(const QString& title, const QTableView& grid, const TGridExportProgress& progress, QString& resultFileName,
                    const std::function<void()>& beforeExport = {}, QWidget* parent = nullptr, const QAbstractItemModel* footer = nullptr);

} // namespace qarn::settings
