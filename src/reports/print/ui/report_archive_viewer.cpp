#include "reports/print/ui/report_archive_viewer.h"

#include "core/exception_class_name.h"
#include "core/format.h"
#include "core/private_files.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "platform/report/page_archive.h"
#include "platform/report/pdf_output.h"
#include "platform/report/printer_output.h"
#include "platform/report/ui/report_pdf_preview.h"
#include "reports/pdf_file_filter.h"
#include "reports/print/program_settings.h"
#include "reports/print/report_archive_store.h"
#include "reports/print/ui/database_archive_frame.h"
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
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qarn::reports {

namespace {
using qarn::core::S;
// The hidden id columns come last so that a group row's caption can span from the first shown column.
enum Column { colFirst, colLast, colCalculator, colDate, colType, colArchiveID, colClientID, colCount };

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

void TframeReportViewer::LoadFromStream(int aArchiveID, const QString& aClientName, const QByteArray& aStream, bool aIsPDF,
                                        const QString& aCategoryName, const QString& aDescription)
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

void TframeReportViewer::updateControls()
{
    save_->setEnabled(!FstmPDF.isEmpty());
    print_->setEnabled(!FstmPDF.isEmpty());
}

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
    core::PrivateSaveFile out(file);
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
    grid_ = new QTreeWidget(left);
    grid_->setObjectName(S("grdArchives"));
    grid_->setColumnCount(colCount);
    grid_->setHeaderLabels(
        {S("First Name"), S("Last Name"), S("Calculator"), S("Date Printed"), S("Archive Type"), S("Archive_ID"), S("Client_ID")});
    grid_->setColumnHidden(colArchiveID, true);
    grid_->setColumnHidden(colClientID, true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setItemsExpandable(true);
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
        listed->setEnabled(!ArchiveRows().empty());
        all->setEnabled(!ArchiveRows().empty());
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
        for (QTreeWidgetItem* row : ArchiveRows())
            if (ArchiveIDOf(row) == id)
                row->setText(colType, S("1"));
    };
    splitter->addWidget(left);
    splitter->addWidget(viewer_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({460, 600});
    layout->addWidget(splitter);
    connect(activeOnly_, &QCheckBox::clicked, this, &TfrmArchiveViewer::LoadArchiveList);
    connect(showTime_, &QCheckBox::clicked, this, &TfrmArchiveViewer::LoadArchiveList);
    connect(grid_, &QTreeWidget::currentItemChanged, this, [this] { showFocused(); });
    connect(delete_, &QToolButton::clicked, this, &TfrmArchiveViewer::DeleteFocused);
}

void TfrmArchiveViewer::LoadArchiveList()
{
    ++FLoading;
    const int client = ActiveClientID ? ActiveClientID() : 0;
    const bool grouped = !activeOnly_->isChecked();
    const auto rows = ListArchives(FAccess, !grouped, client);
    grid_->clear();
    grid_->setRootIsDecorated(grouped);
    for (const TArchiveListRow& a : rows) {
        QTreeWidgetItem* parent = nullptr;
        if (grouped)
            parent = groupRow(groupRow(nullptr, S("Last Name"), a.LastName), S("First Name"), a.FirstName);
        const QString date = showTime_->isChecked() ? core::FormatDateTime(S("m/d/yyyy h:nn am/pm"), a.PrintDateTime)
                                                    : core::DateToStr(a.PrintDateTime);
        auto* item = new QTreeWidgetItem(QStringList{a.FirstName, a.LastName, a.Calculator, date, QString::number(a.ArchiveType),
                                                     QString::number(a.ArchiveID), QString::number(a.ClientID)});
        item->setData(colDate, Qt::UserRole, a.PrintDateTime.serial());
        if (parent)
            parent->addChild(item);
        else
            grid_->addTopLevelItem(item);
    }
    grid_->expandAll();
    grid_->setColumnHidden(colFirst, !grouped);
    grid_->setColumnHidden(colLast, !grouped);
    counts_->setText(ArchiveCountsText(static_cast<int>(rows.size()), TotalArchiveCount(FAccess)));
    for (int c = 0; c < colCount; ++c)
        grid_->resizeColumnToContents(c);
    --FLoading;
    FPrintedArchiveID = 0;
    FocusLatestOfActiveClient();
    delete_->setEnabled(focusedArchiveID() > 0);
}

QTreeWidgetItem* TfrmArchiveViewer::groupRow(QTreeWidgetItem* parent, const QString& caption, const QString& value)
{
    // Groups stand in name order; the archive rows inside a group keep the order they were listed in.
    const int n = parent ? parent->childCount() : grid_->topLevelItemCount();
    int at = 0;
    for (; at < n; ++at) {
        QTreeWidgetItem* g = parent ? parent->child(at) : grid_->topLevelItem(at);
        const int order = QString::localeAwareCompare(g->data(colFirst, Qt::UserRole).toString(), value);
        if (order == 0)
            return g;
        if (order > 0)
            break;
    }
    auto* g = new QTreeWidgetItem;
    g->setText(colFirst, S("%1 : %2").arg(caption, value));
    g->setData(colFirst, Qt::UserRole, value);
    QFont bold = g->font(colFirst);
    bold.setBold(true);
    g->setFont(colFirst, bold);
    if (parent)
        parent->insertChild(at, g);
    else
        grid_->insertTopLevelItem(at, g);
    g->setFirstColumnSpanned(true);
    return g;
}

std::vector<QTreeWidgetItem*> TfrmArchiveViewer::ArchiveRows() const
{
    std::vector<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(grid_); *it; ++it)
        if (ArchiveIDOf(*it) != 0)
            rows.push_back(*it);
    return rows;
}

int TfrmArchiveViewer::ArchiveIDOf(const QTreeWidgetItem* row) { return row ? row->text(colArchiveID).toInt() : 0; }

void TfrmArchiveViewer::FocusLatestOfActiveClient()
{
    const int client = ActiveClientID ? ActiveClientID() : 0;
    QTreeWidgetItem* best = nullptr;
    double latest = 0;
    for (QTreeWidgetItem* row : ArchiveRows()) {
        if (row->text(colClientID).toInt() != client)
            continue;
        const double d = row->data(colDate, Qt::UserRole).toDouble();
        if (!best || d > latest) {
            best = row;
            latest = d;
        }
    }
    if (best)
        grid_->setCurrentItem(best, colCalculator);
    else
        showFocused();
}

int TfrmArchiveViewer::focusedArchiveID() const { return ArchiveIDOf(grid_->currentItem()); }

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
    const QTreeWidgetItem* row = grid_->currentItem();
    const QString name = S("%1 %2").arg(row->text(colFirst), row->text(colLast));
    QString stage = S("accessing");
    grid_->setEnabled(false);
    try {
        int type = 1;
        const QByteArray doc = LoadArchivedDocument(FAccess, id, &type);
        stage = S("loading");
        viewer_->LoadFromStream(id, name, doc, type != 0, QString(), row->text(colCalculator));
        FPrintedArchiveID = id;
    } catch (const core::EQARNError& e) {
        core::reportError(S("Print Archive Viewer"), S("An exception occurred %1 the the archive report.  Unable to create preview. [%2, "
                                                       "Exception Class: %3]")
                                                         .arg(stage, e.message(), core::ExceptionClassName(e)));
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
    // One click must not lose a client's printed report for good.
    if (id <= 0 || !ConfirmArchivedReportDeletion())
        return;
    DeleteArchive(FAccess, id);
    // A group left without archive rows goes with its last row.
    QTreeWidgetItem* row = grid_->currentItem();
    while (row) {
        QTreeWidgetItem* parent = row->parent();
        delete row;
        row = parent && parent->childCount() == 0 ? parent : nullptr;
    }
    counts_->setText(ArchiveCountsText(static_cast<int>(ArchiveRows().size()), TotalArchiveCount(FAccess)));
    FPrintedArchiveID = -1;
    showFocused();
}

void TfrmArchiveViewer::DeleteListed()
{
    std::vector<int> ids;
    for (QTreeWidgetItem* row : ArchiveRows())
        ids.push_back(ArchiveIDOf(row));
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
