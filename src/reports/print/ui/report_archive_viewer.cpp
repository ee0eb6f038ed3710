#include "reports/print/ui/report_archive_viewer.h"

#include "core/format.h"
#include "core/reporter.h"
#include "platform/report/page_archive.h"
#include "platform/report/pdf_output.h"
#include "platform/report/printer_output.h"
#include "platform/report/ui/report_pdf_preview.h"
#include "reports/pdf_file_filter.h"
#include "reports/print/program_settings.h"
#include "reports/print/report_archive_store.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/reports_setup.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::reports {

namespace {
QString S(const char* text) { return QString::fromLatin1(text); }
enum Column { colArchiveID, colClientID, colFirst, colLast, colCalculator, colDate, colType, colCount };

} // namespace

// --- viewer frame -------------------------------------------------------------------------

TframeReportViewer::TframeReportViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("frameReportViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    save_ = new QPushButton(S("Save"), this);
    save_->setObjectName(S("btnSave"));
    save_->setIcon(QIcon(S(":/images/SAVE_32")));
    print_ = new QPushButton(S("Print..."), this);
    print_->setObjectName(S("btnPrint"));
    bar->addWidget(save_);
    bar->addWidget(print_);
    bar->addStretch();
    layout->addLayout(bar);
    viewer_ = new report::ReportPdfPreview(this);
    layout->addWidget(viewer_, 1);
    connect(save_, &QPushButton::clicked, this, &TframeReportViewer::btnSaveClick);
    connect(print_, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        QString error;
        if (!report::PrintPdf(FstmPDF, printer, FDescription, &error))
            core::reportError(S("Unable to Print Report"), error);
    });
    updateControls();
}

void TframeReportViewer::Clear()
{
    viewer_->clear();
    FstmPDF.clear();
    updateControls();
}

void TframeReportViewer::LoadFromStream(const QByteArray& pdf)
{
    FstmPDF = pdf;
    viewer_->loadPdf(FstmPDF);
    updateControls();
}

void TframeReportViewer::LoadFromStream(int aArchiveID, const QString& aClientName, const QByteArray& aStream,
                                        bool aIsPDF, const QString& aCategoryName, const QString& aDescription)
{
    FClientName = aClientName;
    FCategoryName = aCategoryName;
    FDescription = aDescription;
    viewer_->clear();
    FstmPDF.clear();
    if (!aStream.isEmpty()) {
        if (aIsPDF) {
            FstmPDF = aStream;
        } else {
            const report::PageArchive archive = report::PageArchive::fromByteArray(aStream);
            report::PdfDocumentSettings s;
            s.subject = S("LIN  Report");
            s.title = aDescription;
            const settings::TAgentSetup* agent = ProgramSettings<settings::TAgentSetup>();
            s.author = agent ? agent->FullName() : QString();
            s.keywords = aCategoryName;
            FstmPDF = report::RenderArchiveToPdf(archive, s);
            if (OnUpdateArchiveToPDF)
                OnUpdateArchiveToPDF(aArchiveID, FstmPDF);
        }
        viewer_->loadPdf(FstmPDF);
        viewer_->fitToWidth();
    }
    updateControls();
}

void TframeReportViewer::updateControls() { save_->setEnabled(!FstmPDF.isEmpty()); print_->setEnabled(!FstmPDF.isEmpty()); }

void TframeReportViewer::btnSaveClick()
{
    settings::TReportsSetup* setup = ProgramSettings<settings::TReportsSetup>();
    const QString folder = setup ? setup->ActiveReportPath() : QString();
    QString file = ChooseFileName ? ChooseFileName(folder)
                                  : QFileDialog::getSaveFileName(this, S("Save Report"), folder, S("PDF Document (*.pdf)"));
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    if (!info.suffix().isEmpty())
        file.chop(info.suffix().size() + 1);
    file += S(".PDF");
    if (setup)
        setup->LastReportPath = QFileInfo(file).absolutePath() + QLatin1Char('/');
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(FstmPDF) != FstmPDF.size() || !out.commit())
        core::reportError(S("Unable to Save Report to PDF"), out.errorString());
}

// --- confirmation -------------------------------------------------------------------------

TfrmDeleteAllArchive::TfrmDeleteAllArchive(QWidget* parent) : QDialog(parent)
{
    setObjectName(S("frmDeleteAllArchive"));
    setWindowTitle(S("Delete Archives"));
    auto* layout = new QVBoxLayout(this);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    layout->addWidget(message_);
    editor_ = new QLineEdit(this);
    layout->addWidget(editor_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(S("&OK"), this);
    ok_->setIcon(QIcon(S(":/images/CHECK_24")));
    auto* cancel = new QPushButton(S("&Cancel"), this);
    cancel->setIcon(QIcon(S(":/images/CANCEL_24")));
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    ok_->setEnabled(false);
    connect(editor_, &QLineEdit::textChanged, this,
            [this](const QString& t) { ok_->setEnabled(t.compare(S("yes"), Qt::CaseInsensitive) == 0); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDeleteAllArchive::SetRecordCount(int n)
{
    message_->setText(S("To delete all %1 archive reports displayed, type \"yes\" (case insensitive) in the editor "
                        "below and press the \"Ok\" button,")
                          .arg(n));
}

// --- archive window -----------------------------------------------------------------------

TfrmArchiveViewer::TfrmArchiveViewer(db::TDBAccess& access, QWidget* parent) : QWidget(parent), FAccess(access)
{
    setObjectName(S("frmArchiveViewer"));
    setWindowTitle(S("Print Archive Viewer"));
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(this);
    auto* left = new QWidget(splitter);
    auto* l = new QVBoxLayout(left);
    l->setContentsMargins(0, 0, 0, 0);
    activeOnly_ = new QCheckBox(S("Show Archives only for Active Client "), left);
    showTime_ = new QCheckBox(S("View Time in Date/Time"), left);
    l->addWidget(activeOnly_);
    l->addWidget(showTime_);
    grid_ = new QTableWidget(0, colCount, left);
    grid_->setObjectName(S("grdArchives"));
    grid_->setHorizontalHeaderLabels(
        {S("Archive_ID"), S("Client_ID"), S("First Name"), S("Last Name"), S("Calculator"), S("Date Printed"), S("ArchiveType_ID")});
    grid_->setColumnHidden(colArchiveID, true);
    grid_->setColumnHidden(colClientID, true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grid_, 1);
    auto* row = new QHBoxLayout;
    delete_ = new QToolButton(left);
    delete_->setObjectName(S("btnDeleteArchive"));
    delete_->setText(S("&Delete Archive"));
    delete_->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(delete_);
    QAction* listed = menu->addAction(S("Delete Archives in List"), this, &TfrmArchiveViewer::DeleteListed);
    QAction* all = menu->addAction(S("Delete All Archives"), this, &TfrmArchiveViewer::DeleteAll);
    connect(menu, &QMenu::aboutToShow, this, [this, listed, all] {
        listed->setEnabled(grid_->rowCount() > 0);
        all->setEnabled(grid_->rowCount() > 0);
    });
    delete_->setMenu(menu);
    row->addWidget(delete_);
    counts_ = new QLabel(left);
    counts_->setObjectName(S("lblCounts"));
    row->addWidget(counts_, 1);
    l->addLayout(row);
    viewer_ = new TframeReportViewer(splitter);
    viewer_->OnUpdateArchiveToPDF = [this](int id, const QByteArray& pdf) {
        UpdateArchiveToPDF(FAccess, id, pdf);
        for (int r = 0; r < grid_->rowCount(); ++r)
            if (grid_->item(r, colArchiveID)->text().toInt() == id)
                grid_->item(r, colType)->setText(S("1"));
    };
    splitter->addWidget(left);
    splitter->addWidget(viewer_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({460, 600});
    layout->addWidget(splitter);
    connect(activeOnly_, &QCheckBox::clicked, this, &TfrmArchiveViewer::LoadArchiveList);
    connect(showTime_, &QCheckBox::clicked, this, &TfrmArchiveViewer::LoadArchiveList);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { showFocused(); });
    connect(delete_, &QToolButton::clicked, this, &TfrmArchiveViewer::DeleteFocused);
}

void TfrmArchiveViewer::LoadArchiveList()
{
    ++FLoading;
    const int client = ActiveClientID ? ActiveClientID() : 0;
    const auto rows = ListArchives(FAccess, activeOnly_->isChecked(), client);
    grid_->setRowCount(0);
    grid_->setSortingEnabled(false);
    for (const TArchiveListRow& a : rows) {
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        const QString date = showTime_->isChecked() ? core::FormatDateTime(S("m/d/yyyy h:nn am/pm"), a.PrintDateTime)
                                                    : core::DateToStr(a.PrintDateTime);
        const QStringList values{QString::number(a.ArchiveID), QString::number(a.ClientID), a.FirstName, a.LastName,
                                 a.Calculator, date, QString::number(a.ArchiveType)};
        for (int c = 0; c < colCount; ++c) {
            auto* item = new QTableWidgetItem(values[c]);
            if (c == colDate)
                item->setData(Qt::UserRole, a.PrintDateTime.serial());
            grid_->setItem(r, c, item);
        }
    }
    // Without the active-client box the list reads as groups of clients.
    grid_->setColumnHidden(colFirst, activeOnly_->isChecked());
    grid_->setColumnHidden(colLast, activeOnly_->isChecked());
    if (!activeOnly_->isChecked())
        grid_->sortItems(colFirst), grid_->sortItems(colLast);
    counts_->setText(ArchiveCountsText(static_cast<int>(rows.size()), TotalArchiveCount(FAccess)));
    grid_->resizeColumnsToContents();
    --FLoading;
    FPrintedArchiveID = 0;
    FocusLatestOfActiveClient();
    delete_->setEnabled(focusedArchiveID() > 0);
}

void TfrmArchiveViewer::FocusLatestOfActiveClient()
{
    const int client = ActiveClientID ? ActiveClientID() : 0;
    int best = -1;
    double latest = 0;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        if (grid_->item(r, colClientID)->text().toInt() != client)
            continue;
        const double d = grid_->item(r, colDate)->data(Qt::UserRole).toDouble();
        if (best < 0 || d > latest) {
            best = r;
            latest = d;
        }
    }
    if (best < 0 && grid_->rowCount() > 0 && client == 0)
        best = -1;
    if (best >= 0)
        grid_->setCurrentCell(best, colCalculator);
    else
        showFocused();
}

int TfrmArchiveViewer::focusedArchiveID() const
{
    const int r = grid_->currentRow();
    return r >= 0 && grid_->item(r, colArchiveID) ? grid_->item(r, colArchiveID)->text().toInt() : 0;
}

void TfrmArchiveViewer::showFocused()
{
    if (FLoading > 0)
        return;
    delete_->setEnabled(focusedArchiveID() > 0);
    const int id = focusedArchiveID();
    if (id <= 0) {
        viewer_->Clear();
        FPrintedArchiveID = 0;
        return;
    }
    if (id == FPrintedArchiveID)
        return;
    const int r = grid_->currentRow();
    const QString name = S("%1 %2").arg(grid_->item(r, colFirst)->text(), grid_->item(r, colLast)->text());
    QString stage = S("accessing");
    grid_->setEnabled(false);
    try {
        int type = 1;
        const QByteArray doc = LoadArchivedDocument(FAccess, id, &type);
        stage = S("loading");
        viewer_->LoadFromStream(id, name, doc, type != 0, QString(), grid_->item(r, colCalculator)->text());
        FPrintedArchiveID = id;
    } catch (const core::EQARNError& e) {
        core::reportError(S("Print Archive Viewer"),
                          S("An exception occurred %1 the the archive report.  Unable to create preview. [%2, "
                            "Exception Class: %3]")
                              .arg(stage, e.message(), S(typeid(e).name())));
    }
    grid_->setEnabled(true);
}

bool TfrmArchiveViewer::confirm(int n)
{
    if (ConfirmDelete)
        return ConfirmDelete(n);
    TfrmDeleteAllArchive dialog(this);
    dialog.SetRecordCount(n);
    return dialog.exec() == QDialog::Accepted;
}

void TfrmArchiveViewer::DeleteFocused()
{
    const int id = focusedArchiveID();
    if (id <= 0)
        return;
    DeleteArchive(FAccess, id);
    grid_->removeRow(grid_->currentRow());
    counts_->setText(ArchiveCountsText(grid_->rowCount(), TotalArchiveCount(FAccess)));
    FPrintedArchiveID = -1;
    showFocused();
}

void TfrmArchiveViewer::DeleteListed()
{
    std::vector<int> ids;
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (const int id = grid_->item(r, colArchiveID)->text().toInt(); id != 0)
            ids.push_back(id);
    if (confirm(static_cast<int>(ids.size())))
        DeleteArchives(FAccess, ids);
    LoadArchiveList();
}

void TfrmArchiveViewer::DeleteAll()
{
    if (confirm(TotalArchiveCount(FAccess)))
        DeleteAllArchives(FAccess);
    LoadArchiveList();
}

} // namespace qarn::reports
