#include "settings/ui/grid_export.h"

#include "core/format.h"
#include "core/reporter.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

namespace qarn::settings {

namespace {

// What is exported: the grid's visible columns in their shown order, every row of its model.
struct GridContent {
    const QAbstractItemModel* model;
    std::vector<int> columns;
    int rows;

    explicit GridContent(const QTableView& grid) : model(grid.model()), rows(model ? model->rowCount() : 0)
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
    QVariant value(int row, int column) const { return model->data(model->index(row, column)); }
    QString text(int row, int column) const { return value(row, column).toString(); }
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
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
    for (int row = 0; row < grid.rows; ++row) {
        out = QStringLiteral("<tr>");
        for (int column : grid.columns) {
            const QVariant value = grid.value(row, column);
            out += (isNumber(value) ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) +
                   value.toString().toHtmlEscaped() + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\r\n");
        file.write(out.toUtf8());
        if (!progress.rowDone(row))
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
    for (int row = 0; row < grid.rows; ++row) {
        xml.writeStartElement(QStringLiteral("Row"));
        for (int column : grid.columns) {
            xml.writeStartElement(QStringLiteral("Cell"));
            xml.writeAttribute(QStringLiteral("Column"), grid.caption(column));
            xml.writeCharacters(grid.text(row, column));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        if (!progress.rowDone(row))
            return false;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        throw EGridExportError(QStringLiteral("Cannot write file \"%1\". %2").arg(file.fileName(), file.errorString()));
    return true;
}

bool writeXLSX(const GridContent& grid, const QString& fileName, RowProgress& progress)
{
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook* workbook = workbook_new(path.constData());
    if (!workbook)
        throw EGridExportError(QStringLiteral("Cannot create file \"%1\".").arg(fileName));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    auto text = [](const QString& s) { return s.toUtf8(); };
    for (std::size_t c = 0; c < grid.columns.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), text(grid.caption(grid.columns[c])).constData(), bold);
    bool complete = true;
    for (int row = 0; row < grid.rows && complete; ++row) {
        const auto sheetRow = static_cast<lxw_row_t>(row + 1);
        for (std::size_t c = 0; c < grid.columns.size(); ++c) {
            const QVariant value = grid.value(row, grid.columns[c]);
            const auto col = static_cast<lxw_col_t>(c);
            if (isNumber(value))
                worksheet_write_number(sheet, sheetRow, col, value.toDouble(), nullptr);
            else if (value.metaType().id() == QMetaType::Bool)
                worksheet_write_boolean(sheet, sheetRow, col, value.toBool() ? 1 : 0, nullptr);
            else if (!value.toString().isEmpty())
                worksheet_write_string(sheet, sheetRow, col, text(value.toString()).constData(), nullptr);
        }
        complete = progress.rowDone(row);
    }
    // The workbook is written (or fails) only when it is closed, which also frees it.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR && complete)
        throw EGridExportError(QStringLiteral("Cannot create file \"%1\". %2")
                                   .arg(fileName, QString::fromUtf8(lxw_strerror(error))));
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
    static const char* const extensions[] = {".XLSX", ".HTML", ".XML", ".TXT"};
    const QFileInfo info(chosenName);
    QString base = chosenName;
    if (!info.suffix().isEmpty())
        base.chop(info.suffix().size() + 1);
    return base + QLatin1String(extensions[static_cast<int>(format) - 1]);
}

bool ExportGridToFile(const QTableView& grid, TGridExportFormat format, const QString& fileName,
                      const TGridExportProgress& progress)
{
    const GridContent content(grid);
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

bool ExportGridData(const QString& title, const QTableView& grid, const TGridExportProgress& progress,
                    QString& resultFileName, const std::function<void()>& beforeExport, QWidget* parent)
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
        // The dialog adds the chosen format's extension, so the overwrite question names the file
        // that is written.
        const auto suffixOf = [](const QString& filter) { return filter.section(QStringLiteral("*."), 1).chopped(1); };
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
        if (!ExportGridToFile(grid, format, fileName, progress))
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
