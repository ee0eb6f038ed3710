#include "settings/ui/grid_export.h"

#include "core/file_helpers.h"
#include "core/format.h"
#include "core/private_files.h"
#include "core/program_folders.h"
#include "core/reporter.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "settings/ui/grid_sheet_cell.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeView>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>

namespace qarn::settings {

namespace {

// What is exported: the grid's visible columns in their shown order, every row of its model, then
// the rows of its footer (the totals a grid shows beneath itself, in the grid's columns).
struct GridContent {
    const QAbstractItemModel* model;
    const QAbstractItemModel* footer;
    std::vector<int> columns;
    int rows;
    int footerRows;

    GridContent(const QTableView& grid, const QAbstractItemModel* footerModel)
        : model(grid.model()), footer(model ? footerModel : nullptr), rows(model ? model->rowCount() : 0),
          footerRows(footer ? footer->rowCount() : 0)
    {
        if (!model)
            return;
        const QHeaderView* header = grid.horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!grid.isColumnHidden(logical))
                columns.push_back(logical);
        }
    }
    QString caption(int column) const { return model->headerData(column, Qt::Horizontal).toString(); }
    // Rows past the model's are the footer's.
    QVariant value(int row, int column, int role = Qt::DisplayRole) const
    {
        if (row < rows)
            return model->data(model->index(row, column), role);
        return column < footer->columnCount() ? footer->data(footer->index(row - rows, column), role) : QVariant();
    }
    QString text(int row, int column) const { return value(row, column).toString(); }
    bool isFooter(int row) const { return row >= rows; }
    bool bold(int row, int column) const
    {
        const QVariant font = value(row, column, Qt::FontRole);
        return isFooter(row) || (font.canConvert<QFont>() && font.value<QFont>().bold());
    }
};

bool isNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// Calls the progress after each row; false once it asked to stop.
class RowProgress {
public:
    RowProgress(const TGridExportProgress& progress, int total) : progress_(progress), total_(total) {}
    bool rowDone(int row) { return !progress_ || progress_(row + 1, total_); }

private:
    const TGridExportProgress& progress_;
    int total_;
};

// Opens the file for the text formats; the error names the file and the reason.
void openFile(QFile& file)
{
    if (!core::OpenPrivateFile(file, QIODevice::WriteOnly | QIODevice::Truncate))
        throw EGridExportError(QStringLiteral("Cannot create file \"%1\". %2").arg(file.fileName(), file.errorString()));
}

void finishFile(QFile& file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw EGridExportError(QStringLiteral("Cannot write file \"%1\". %2").arg(file.fileName(), file.errorString()));
    file.close();
}

bool writeText(const GridContent& grid, QFile& file, RowProgress& progress)
{
    // Tab-separated lines; a tab or line break inside a cell would break the columns.
    auto clean = [](QString text) {
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    };
    auto line = [&](const std::function<QString(int)>& cell) {
        QStringList cells;
        for (int column : grid.columns)
            cells << clean(cell(column));
        file.write((cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n")).toUtf8());
    };
    line([&](int column) { return grid.caption(column); });
    for (int row = 0; row < grid.rows; ++row) {
        line([&](int column) { return grid.text(row, column); });
        if (!progress.rowDone(row))
            return false;
    }
    for (int row = grid.rows; row < grid.rows + grid.footerRows; ++row)
        line([&](int column) { return grid.text(row, column); });
    return true;
}

bool writeHTML(const GridContent& grid, QFile& file, RowProgress& progress)
{
    QString out = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head><meta charset=\"utf-8\"></head>\r\n<body>\r\n"
                                 "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n<tr>");
    for (int column : grid.columns)
        out += QStringLiteral("<th>") + grid.caption(column).toHtmlEscaped() + QStringLiteral("</th>");
    out += QStringLiteral("</tr>\r\n");
    file.write(out.toUtf8());
    for (int row = 0; row < grid.rows + grid.footerRows; ++row) {
        out = QStringLiteral("<tr>");
        for (int column : grid.columns) {
            const QVariant value = grid.value(row, column);
            const QString cell = value.toString().toHtmlEscaped();
            out += (isNumber(value) ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) +
                   (grid.isFooter(row) ? QStringLiteral("<b>") + cell + QStringLiteral("</b>") : cell) + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\r\n");
        file.write(out.toUtf8());
        if (!grid.isFooter(row) && !progress.rowDone(row))
            return false;
    }
    file.write(QByteArrayLiteral("</table>\r\n</body>\r\n</html>\r\n"));
    return true;
}

bool writeXML(const GridContent& grid, QFile& file, RowProgress& progress)
{
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Grid"));
    xml.writeStartElement(QStringLiteral("Columns"));
    for (int column : grid.columns)
        xml.writeTextElement(QStringLiteral("Column"), grid.caption(column));
    xml.writeEndElement();
    for (int row = 0; row < grid.rows + grid.footerRows; ++row) {
        xml.writeStartElement(grid.isFooter(row) ? QStringLiteral("Footer") : QStringLiteral("Row"));
        for (int column : grid.columns) {
            xml.writeStartElement(QStringLiteral("Cell"));
            xml.writeAttribute(QStringLiteral("Column"), grid.caption(column));
            xml.writeCharacters(grid.text(row, column));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        if (!grid.isFooter(row) && !progress.rowDone(row))
            return false;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        throw EGridExportError(QStringLiteral("Cannot write file \"%1\". %2").arg(file.fileName(), file.errorString()));
    return true;
}

// The workbook's cell formats, one per number format and weight.
class SheetFormats {
public:
    explicit SheetFormats(lxw_workbook* workbook) : workbook_(workbook) {}
    lxw_format* get(const QString& numberFormat, bool bold)
    {
        if (numberFormat.isEmpty() && !bold)
            return nullptr;
        lxw_format*& format = formats_[{numberFormat, bold}];
        if (!format) {
            format = workbook_add_format(workbook_);
            if (!numberFormat.isEmpty())
                format_set_num_format(format, numberFormat.toUtf8().constData());
            if (bold)
                format_set_bold(format);
        }
        return format;
    }

private:
    lxw_workbook* workbook_;
    std::map<std::pair<QString, bool>, lxw_format*> formats_;
};

void writeSheetCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const TGridSheetCell& cell, lxw_format* format)
{
    switch (cell.kind) {
    case TGridSheetCell::Kind::Empty:
        if (format)
            worksheet_write_blank(sheet, row, col, format);
        break;
    case TGridSheetCell::Kind::Text: worksheet_write_string(sheet, row, col, cell.text.toUtf8().constData(), format); break;
    case TGridSheetCell::Kind::Number: worksheet_write_number(sheet, row, col, cell.number, format); break;
    case TGridSheetCell::Kind::Boolean: worksheet_write_boolean(sheet, row, col, cell.number != 0 ? 1 : 0, format); break;
    case TGridSheetCell::Kind::Date: {
        lxw_datetime when{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
        worksheet_write_datetime(sheet, row, col, &when, format);
        break;
    }
    }
}

bool writeXLSX(const GridContent& grid, const QString& fileName, RowProgress& progress)
{
    const QByteArray path = QFile::encodeName(fileName);
    // The writer keeps the mode of the file it finds there.
    core::MakePrivateFile(fileName);
    lxw_workbook* workbook = workbook_new(path.constData());
    if (!workbook)
        throw EGridExportError(QStringLiteral("Cannot create file \"%1\".").arg(fileName));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    SheetFormats formats(workbook);
    // Each column as wide as its longest text, so that no date or amount shows as "####".
    std::vector<qsizetype> widths(grid.columns.size());
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
        const QString caption = grid.caption(grid.columns[c]);
        widths[c] = caption.size();
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), caption.toUtf8().constData(), formats.get({}, true));
    }
    bool complete = true;
    for (int row = 0; row < grid.rows + grid.footerRows && complete; ++row) {
        const auto sheetRow = static_cast<lxw_row_t>(row + 1);
        for (std::size_t c = 0; c < grid.columns.size(); ++c) {
            const QVariant value = grid.value(row, grid.columns[c]);
            const TGridSheetCell cell = GridSheetCell(value);
            widths[c] = std::max(widths[c], value.toString().size());
            writeSheetCell(sheet, sheetRow, static_cast<lxw_col_t>(c), cell,
                           formats.get(cell.numberFormat, grid.bold(row, grid.columns[c])));
        }
        if (!grid.isFooter(row))
            complete = progress.rowDone(row);
    }
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        worksheet_set_column(sheet, col, col, std::clamp<double>(static_cast<double>(widths[c]) + 2, 8.43, 80), nullptr);
    }
    // The workbook is written (or fails) only when it is closed, which also frees it.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR && complete)
        throw EGridExportError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, QString::fromUtf8(lxw_strerror(error))));
    return complete;
}

// Restores the "System" dialog value also when the dialog throws.
class CommonDialogHooks {
public:
    CommonDialogHooks()
    {
        if (TConfig* config = Config())
            system_ = config->GetAs<TSystemSetup>(QStringLiteral("System"));
        latest_ = system_ ? system_->BeforeShowCmnDlg() : true;
    }
    ~CommonDialogHooks()
    {
        if (system_)
            system_->AfterShowCmnDlg();
    }
    bool useLatest() const { return latest_; }

private:
    TSystemSetup* system_ = nullptr;
    bool latest_ = true;
};

} // namespace

QStringList GridExportFilters()
{
    return {QStringLiteral("Excel (*.XLSX)"), QStringLiteral("HTML (*.HTML)"), QStringLiteral("XML (*.XML)"),
            QStringLiteral("Text (*.TXT)")};
}

QString GridExportFileName(const QString& chosenName, TGridExportFormat format)
{
    static const char* const extensions[] = {".xlsx", ".html", ".xml", ".txt"};
    // The file is written under the name the adviser typed; only a name without an extension of
    // its own takes the format's. What follows the last dot is an extension only when it reads as
    // one, a few letters and digits ("accum.csv"); else it is part of the name ("Smith Jr. review",
    // "Plan v2.1").
    static const QRegularExpression extensionLike(QStringLiteral("^(?=.*[A-Za-z])[A-Za-z0-9]{1,4}$"));
    if (extensionLike.match(QFileInfo(chosenName).suffix()).hasMatch())
        return chosenName;
    return chosenName + QLatin1String(extensions[static_cast<int>(format) - 1]);
}

bool ExportGridToFile(const QTableView& grid, TGridExportFormat format, const QString& fileName, const TGridExportProgress& progress,
                      const QAbstractItemModel* footer)
{
    const GridContent content(grid, footer);
    RowProgress rows(progress, content.rows);
    bool complete = true;
    if (format == TGridExportFormat::gefExcel) {
        complete = writeXLSX(content, fileName, rows);
    } else {
        QFile file(fileName);
        openFile(file);
        try {
            switch (format) {
            case TGridExportFormat::gefHTML: complete = writeHTML(content, file, rows); break;
            case TGridExportFormat::gefXML: complete = writeXML(content, file, rows); break;
            default: complete = writeText(content, file, rows); break;
            }
            if (complete)
                finishFile(file);
        } catch (...) {
            file.close();
            file.remove();
            throw;
        }
        if (!complete)
            file.close();
    }
    if (!complete)
        QFile::remove(fileName);
    return complete;
}

// The file list's columns whole ("Date Modified" was cut): the dialog as wide as they and the
// list of places beside them need.
static void ShowFileDialogColumnsWhole(QFileDialog& dialog)
{
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files)
        return;
    QHeaderView* header = files->header();
    int needed = 0;
    for (int i = 0; i < header->count(); ++i) {
        header->resizeSection(i, std::max(header->sectionSize(i), header->sectionSizeHint(i)));
        needed += header->sectionSize(i);
    }
    int places = 0;
    if (auto* sidebar = dialog.findChild<QWidget*>(QStringLiteral("sidebar")))
        places = sidebar->sizeHint().width();
    dialog.resize(std::max(dialog.width(), needed + places + 80), std::max(dialog.height(), 480));
}

bool ExportGridData(const QString& title, const QTableView& grid, const TGridExportProgress& progress, QString& resultFileName,
                    const std::function<void()>& beforeExport, QWidget* parent, const QAbstractItemModel* footer)
{
    resultFileName.clear();
    const QStringList filters = GridExportFilters();
    QString chosen;
    int filterIndex = 0;
    {
        CommonDialogHooks hooks;
        QFileDialog dialog(parent, title);
        dialog.setNameFilters(filters);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog.setOption(QFileDialog::ReadOnly, false);
        dialog.setOption(QFileDialog::DontUseNativeDialog, !hooks.useLatest());
        // Where the adviser's other files from the program go (the start folder is the program's).
        const QString documents = core::GetMyDocumentsDir();
        core::MakePrivatePath(documents);
        dialog.setDirectory(documents);
        ShowFileDialogColumnsWhole(dialog);
        // The dialog adds the chosen format's extension, so the overwrite question names the file
        // that is written.
        const auto suffixOf = [](const QString& filter) { return filter.section(QStringLiteral("*."), 1).chopped(1).toLower(); };
        dialog.setDefaultSuffix(suffixOf(filters.constFirst()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        chosen = dialog.selectedFiles().constFirst();
        filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    }
    if (beforeExport)
        beforeExport();
    const auto format = static_cast<TGridExportFormat>(filterIndex >= 1 ? filterIndex : 1);
    const QString fileName = GridExportFileName(chosen, format);
    try {
        if (!ExportGridToFile(grid, format, fileName, progress, footer))
            return false;
    } catch (const EGridExportError& e) {
        core::reportError(QStringLiteral("Unable to Save Grid Data"),
                          core::Format(QStringLiteral("Unable to save the data to the file.  File is possibly in use.  "
                                                      "\r\n\r\n(The following message was returned: %s [%s])."),
                                       {e.message(), "EGridExportError"}));
        return false;
    }
    resultFileName = fileName;
    return true;
}

} // namespace qarn::settings
