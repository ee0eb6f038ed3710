#include "shell/ui/bug_report_viewer.h"

#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/ui/modal_result.h"
#include "shell/bug_reports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <thread>

namespace qarn::shell {
namespace {

enum BugReportViewerColumn { colBugDateTime, colBugSent, colBugError, colBugFileName, colBugCount };

QLabel* bugReportNotFoundLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    label->setFont(f);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return label;
}

// A log line edited by hand may hold a broken escape; it shows as written.
QString bugReportDecodedError(const QString& text)
{
    try {
        return core::URLDecodeText(text);
    } catch (const core::EQARNError&) {
        return text;
    }
}

QString bugReportSendError(const QString& aFileName)
{
    QString error;
    if (!TQARNExceptionsHandler::SendBugReport(aFileName, true, false, nullptr, error) && error.isEmpty())
        error = QStringLiteral("The server did not take the bug report.");
    return error;
}

} // namespace

TfrmBugReports::TfrmBugReports(QWidget* owner) : TQARNBaseForm(owner)
{
    setObjectName(QStringLiteral("frmBugReports"));
    setWindowTitle(QStringLiteral("LIN Bug Reports"));
    setWindowFlag(Qt::Dialog);
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    grid_ = new QTableWidget(0, colBugCount, this);
    grid_->setObjectName(QStringLiteral("grdBugReports"));
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Date/Time"), QStringLiteral("Sent"), QStringLiteral("Sending Exception"), QStringLiteral("File Name")});
    grid_->setColumnHidden(colBugFileName, true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setWordWrap(true);
    grid_->setMinimumWidth(320);
    body->addWidget(grid_, 2);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabBugReport"));
    auto* reportPage = new QWidget(tabs_);
    auto* reportLayout = new QVBoxLayout(reportPage);
    reportData_ = new QWidget(reportPage);
    auto* reportRow = new QHBoxLayout(reportData_);
    reportRow->setContentsMargins(0, 0, 0, 0);
    auto* reportCaption = new QLabel(QStringLiteral("Report File Name"), reportData_);
    reportCaption->setObjectName(QStringLiteral("lblReportFileNameCaption"));
    reportRow->addWidget(reportCaption);
    reportFileName_ = new core::ui::TElidedLabel(reportData_);
    reportFileName_->setObjectName(QStringLiteral("lblReportFileName"));
    reportRow->addWidget(reportFileName_, 1);
    reportLayout->addWidget(reportData_);
    reportText_ = new QPlainTextEdit(reportPage);
    reportText_->setObjectName(QStringLiteral("memReport"));
    reportText_->setReadOnly(true);
    reportText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reportLayout->addWidget(reportText_, 1);
    reportNotFound_ = bugReportNotFoundLabel(QStringLiteral("File not Found for the Bug Report"), reportPage);
    reportLayout->addWidget(reportNotFound_, 1);
    tabs_->addTab(reportPage, QStringLiteral("Report"));

    auto* imagePage = new QWidget(tabs_);
    auto* imageLayout = new QVBoxLayout(imagePage);
    imageData_ = new QWidget(imagePage);
    auto* imageRow = new QHBoxLayout(imageData_);
    imageRow->setContentsMargins(0, 0, 0, 0);
    auto* imageCaption = new QLabel(QStringLiteral("Image File Name"), imageData_);
    imageRow->addWidget(imageCaption);
    imageFileName_ = new core::ui::TElidedLabel(imageData_);
    imageFileName_->setObjectName(QStringLiteral("lblImageFileName"));
    imageRow->addWidget(imageFileName_, 1);
    imageLayout->addWidget(imageData_);
    auto* scroll = new QScrollArea(imagePage);
    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("imgScreen"));
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(image_);
    scroll->setWidgetResizable(true);
    imageLayout->addWidget(scroll, 1);
    imageNotFound_ = bugReportNotFoundLabel(QStringLiteral("Image File not Found for the Bug Report"), imagePage);
    imageLayout->addWidget(imageNotFound_, 1);
    tabs_->addTab(imagePage, QStringLiteral("Screen Image"));
    body->addWidget(tabs_, 3);
    imageScroll_ = scroll;

    auto* buttons = new QHBoxLayout;
    send_ = new QPushButton(QStringLiteral("&Send Report"), this);
    delete_ = new QPushButton(QIcon(QStringLiteral(":/images/RECYCLE_24")), QStringLiteral("&Delete Report"), this);
    deleteAll_ = new QPushButton(QStringLiteral("Delete All"), this);
    close_ = new QPushButton(QIcon(QStringLiteral(":/images/WINDOW_CLOSE_24")), QStringLiteral("Cl&ose"), this);
    buttons->addWidget(send_);
    buttons->addWidget(delete_);
    buttons->addWidget(deleteAll_);
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { LoadBugReport(); });
    connect(send_, &QPushButton::clicked, this, [this] { SendReport(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteReport(); });
    connect(deleteAll_, &QPushButton::clicked, this, [this] { DeleteAll(); });
    connect(close_, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = CreatePopupMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(mapToGlobal(pos));
    });
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = CreatePopupMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(grid_->viewport()->mapToGlobal(pos));
    });
    LoadBugReport();
    updateButtons();
    // The keyboard starts on the report list: with nothing focused, a viewer opened over the setup
    // window left Escape and the arrow keys with the window below until it was clicked.
    grid_->setFocus();
}

TfrmBugReports::~TfrmBugReports() = default;

void TfrmBugReports::showEvent(QShowEvent* event)
{
    TQARNBaseForm::showEvent(event);
    if (!listed_) {
        listed_ = true;
        LoadBugReportList();
    }
}

QString TfrmBugReports::RowFileName(int aRow) const
{
    const QTableWidgetItem* item = aRow >= 0 ? grid_->item(aRow, colBugFileName) : nullptr;
    return item ? item->text() : QString();
}

void TfrmBugReports::setRowValues(int aRow, core::DateTime aWhen, bool aSent, const QString& aError)
{
    auto* when = new QTableWidgetItem(QLocale().toString(aWhen.toQDateTime(), QLocale::ShortFormat));
    when->setData(Qt::UserRole, aWhen.serial());
    grid_->setItem(aRow, colBugDateTime, when);
    auto* sent = new QTableWidgetItem;
    sent->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    sent->setCheckState(aSent ? Qt::Checked : Qt::Unchecked);
    grid_->setItem(aRow, colBugSent, sent);
    grid_->setItem(aRow, colBugError, new QTableWidgetItem(aError));
}

void TfrmBugReports::addRow(core::DateTime aWhen, bool aSent, const QString& aError, const QString& aFileName)
{
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    setRowValues(row, aWhen, aSent, aError);
    grid_->setItem(row, colBugFileName, new QTableWidgetItem(aFileName));
}

void TfrmBugReports::LoadBugReportList()
{
    core::DiagnosticLogger::instance().send(QStringLiteral("LoadBugReportList"));
    {
        const QSignalBlocker block(grid_);
        grid_->setRowCount(0);
        QFile log(TQARNExceptionsHandler::GetBugRptLogFileName());
        if (log.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& raw : lines) {
                const QString line = raw.trimmed();
                const QString name = line.section(QLatin1Char('='), 0, 0);
                if (name.isEmpty() || name.compare(QLatin1String("Index"), Qt::CaseInsensitive) == 0)
                    continue;
                bool sent = false;
                QString error;
                core::DateTime when;
                TQARNExceptionsHandler::GetValuesFromLogFileRecord(line.section(QLatin1Char('='), 1), sent, error, when);
                addRow(when, sent, bugReportDecodedError(error), TQARNExceptionsHandler::GeBugRptPath() + name);
            }
        }
    }
    grid_->resizeColumnToContents(colBugDateTime);
    grid_->resizeColumnToContents(colBugSent);
    if (grid_->rowCount() == 0)
        LoadBugReport();
    else
        grid_->setCurrentCell(0, colBugDateTime);
    updateButtons();
}

void TfrmBugReports::LoadBugReport()
{
    const QString base = RowFileName(grid_->currentRow());
    const QString text = base + QStringLiteral(".TXT");
    if (!base.isEmpty() && QFileInfo::exists(text)) {
        reportText_->show();
        reportData_->show();
        reportNotFound_->hide();
        reportFileName_->SetFullText(QFileInfo(text).fileName());
        QFile file(text);
        reportText_->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString());
    } else {
        reportText_->hide();
        reportText_->clear();
        reportData_->hide();
        reportNotFound_->show();
    }
    QWidget* scroll = imageScroll_;
    const QString png = base + QStringLiteral(".PNG");
    imageFileName_->SetFullText(png);
    const bool imageExists = !base.isEmpty() && QFileInfo::exists(png);
    scroll->setVisible(imageExists);
    imageNotFound_->setText(QStringLiteral("Image File not Found for the Bug Report"));
    imageNotFound_->setVisible(!imageExists);
    image_->clear();
    if (imageExists) {
        QImageReader reader(png);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            scroll->hide();
            imageNotFound_->setText(QStringLiteral("Unble to Looad Bug Report Image (Exception: %1 [%2])")
                                        .arg(reader.errorString(), QStringLiteral("EInvalidGraphic")));
            imageNotFound_->show();
        } else {
            image_->setPixmap(QPixmap::fromImage(picture));
        }
    }
    updateButtons();
}

void TfrmBugReports::updateButtons()
{
    const bool focused = grid_->currentRow() >= 0 && grid_->rowCount() > 0;
    send_->setEnabled(focused);
    delete_->setEnabled(focused);
    deleteAll_->setEnabled(focused);
}

void TfrmBugReports::SendReport()
{
    const QString base = RowFileName(grid_->currentRow());
    if (base.isEmpty())
        return;
    const auto sender = Sender ? Sender : std::function<QString(const QString&)>(bugReportSendError);
    QPointer<TfrmBugReports> guard(this);
    ++pendingSends_;
    // The window stays usable meanwhile; a result that comes after it closed is dropped.
    std::thread([sender, base, guard] {
        const QString error = sender(base + QStringLiteral(".TXT"));
        QMetaObject::invokeMethod(
            qApp,
            [guard, base, error] {
                if (!guard)
                    return;
                --guard->pendingSends_;
                bool sent = false;
                QString logged;
                core::DateTime when;
                const QString name = QFileInfo(base).fileName();
                for (const QString& line : TQARNExceptionsHandler::LogRecords())
                    if (line.section(QLatin1Char('='), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
                        TQARNExceptionsHandler::GetValuesFromLogFileRecord(line.section(QLatin1Char('='), 1), sent, logged, when);
                guard->OnReportSent(base, error.isEmpty(), when, error);
            },
            Qt::QueuedConnection);
    }).detach();
}

void TfrmBugReports::OnReportSent(const QString& aFileName, bool aSent, core::DateTime aSentDateTime, const QString& aErrorMsg)
{
    for (int row = 0; row < grid_->rowCount(); ++row)
        if (RowFileName(row).compare(aFileName, Qt::CaseInsensitive) == 0) {
            const QSignalBlocker block(grid_);
            setRowValues(row, aSentDateTime, aSent, aErrorMsg);
            return;
        }
}

void TfrmBugReports::DeleteReport()
{
    const int row = grid_->currentRow();
    const QString base = RowFileName(row);
    if (base.isEmpty())
        return;
    TQARNExceptionsHandler::DeleteBugReport(base);
    grid_->removeRow(row);
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(std::min(row, grid_->rowCount() - 1), colBugDateTime);
    else
        LoadBugReport();
    updateButtons();
}

void TfrmBugReports::DeleteAll()
{
    const bool ok = ConfirmDeleteAll
                        ? ConfirmDeleteAll()
                        : QMessageBox::question(nullptr, QStringLiteral("Delete All"), QStringLiteral("Confirm to delete all bug reports."),
                                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    if (!ok)
        return;
    // The log goes too, so numbering starts again at 1.
    QDir folder(TQARNExceptionsHandler::GeBugRptPath());
    for (const QString& name : folder.entryList(
             {QStringLiteral("*.TXT"), QStringLiteral("*.PNG"), QStringLiteral("*.txt"), QStringLiteral("*.png")}, QDir::Files))
        folder.remove(name);
    LoadBugReportList();
}

QMenu* TfrmBugReports::CreatePopupMenu()
{
    auto* menu = new QMenu(this);
    const QString base = RowFileName(grid_->currentRow());
    const bool hasText = !base.isEmpty() && QFileInfo::exists(base + QStringLiteral(".TXT"));
    const auto open = [this](const QString& path) {
        if (OpenPath)
            OpenPath(path);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    menu->addAction(QStringLiteral("Open Bug Reports directory"), this, [open] { open(TQARNExceptionsHandler::GeBugRptPath()); });
    menu->addAction(QStringLiteral("Load Bug Report"), this, [open, base] { open(base + QStringLiteral(".TXT")); })->setEnabled(hasText);
    menu->addAction(QStringLiteral("Load Screen Image"), this, [open, base] { open(base + QStringLiteral(".PNG")); })->setEnabled(hasText);
    QAction* showName = menu->addAction(QStringLiteral("Show File Name in Grid"));
    showName->setCheckable(true);
    showName->setChecked(!grid_->isColumnHidden(colBugFileName));
    showName->setVisible(false);
    connect(showName, &QAction::toggled, this, [this](bool on) { grid_->setColumnHidden(colBugFileName, !on); });
    return menu;
}

} // namespace qarn::shell
