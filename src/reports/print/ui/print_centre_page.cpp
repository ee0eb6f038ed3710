#include "reports/print/ui/print_centre_page.h"

#include "core/program_files.h"
#include "core/reporter.h"
#include "platform/report/pdf_output.h"
#include "platform/report/printer_output.h"
#include "platform/report/ui/report_pdf_preview.h"
#include "reports/pdf_file_filter.h"
#include "reports/print/custom_reports.h"
#include "reports/print/report_template_store.h"
#include "reports/print/ui/print_progress_dialog.h"
#include "reports/print/ui/report_sort_order_editor.h"
#include "reports/print/ui/report_thumbnail.h"
#include "reports/print/ui/printable_form_hooks.h"
#include "settings/config_registry.h"
#include "settings/reports_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QMouseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qarn::reports {

using O = TQARNReportOutputOption;
using settings::TAfterCreatePDFAction;

namespace {
QString S(const char* text) { return QString::fromLatin1(text); }
constexpr int kIdRole = Qt::UserRole + 1;

core::MemIni* agentIni()
{
    settings::TConfig* config = settings::Config();
    return config ? &config->INIFile() : nullptr;
}

// "PDF Document (*.pdf)|*.pdf|" as a Qt file-dialog filter.
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    return out.join(S(";;"));
}
} // namespace

TfrmQARNPrint::TfrmQARNPrint(db::TDBAccess& clientDB, TdmQARNPrint& store, QWidget* parent)
    : QWidget(parent), centre_(clientDB, store)
{
    setObjectName(S("frmQARNPrint"));
    InstallPrintableFormHooks(this);
    buildUi();
    centre_.OnStatus = [this](const QString& text) {
        if (progress_)
            progress_->SetStatus(text);
    };
    centre_.OnBusy = [this](bool busy) { setBusy(busy); };
    centre_.OnProcessEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); };
    centre_.OnPreview = [this](const QByteArray& pdf, int publication, bool) { showPreview(pdf, publication); };
    centre_.OnPreviewReset = [this] {
        preview_->clear();
        right_->setCurrentIndex(0);
        left_->show();
    };
    centre_.OnPrintPdf = [this](const QByteArray& pdf, const QString& name, int copies, QString* error) {
        QPrinter printer;
        if (!mainPrinterName_.isEmpty())
            printer.setPrinterName(mainPrinterName_);
        printer.setCopyCount(copies);
        return report::PrintPdf(pdf, printer, name, error);
    };
    centre_.OnPrintArchive = [this](const report::PageArchive& archive, const QString& name, int copies) {
        QPrinter printer;
        if (!mainPrinterName_.isEmpty())
            printer.setPrinterName(mainPrinterName_);
        printer.setCopyCount(copies);
        return report::PrintArchive(archive, printer, name, [this] { return centre_.PrintCancelled(); });
    };
    centre_.OnPdfSaved = [this](const QString& file) {
        if (afterOpen_->isChecked())
            core::ShellOpen(file);
        else if (afterFolder_->isChecked())
            core::OpenFolderAndSelect(file);
    };
    autoPreviewTimer_ = new QTimer(this);
    autoPreviewTimer_->setSingleShot(true);
    autoPreviewTimer_->setInterval(100);
    connect(autoPreviewTimer_, &QTimer::timeout, this, [this] {
        if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier))
            GeneratePreview();
    });
    disclaimerTimer_ = new QTimer(this);
    disclaimerTimer_->setSingleShot(true);
    disclaimerTimer_->setInterval(1000);
    connect(disclaimerTimer_, &QTimer::timeout, this, &TfrmQARNPrint::showDisclaimerErrors);
    thumbnail_ = new TfrmReportPreview(this);
    thumbnailTimer_ = new QTimer(this);
    thumbnailTimer_->setSingleShot(true);
    connect(thumbnailTimer_, &QTimer::timeout, this, [this] {
        const QByteArray icon = ReportIcon(FPreviewReportID);
        const QPoint topLeft = tree_->mapToGlobal(QPoint(0, 0));
        thumbnail_->ShowImage(icon, topLeft.x() + tree_->width() + 10, QCursor::pos().y());
    });
    tree_->setMouseTracking(true);
    tree_->viewport()->installEventFilter(this);
}

QByteArray TfrmQARNPrint::ReportIcon(const QString& reportID)
{
    const TQARNReportIcon* icon = centre_.Store().ReportIcons().GetByID(reportID);
    if (!icon)
        return {};
    if (icon->HasIcon())
        return icon->IconStream();
    QFile file(icon->IconFileName);
    return !icon->IconFileName.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TfrmQARNPrint::HoverReport(const QString& reportID)
{
    if (!centre_.ReportSetup().ShowReportPreview || centre_.Store().ReportIcons().Count() == 0 || reportID.isEmpty() ||
        ReportIcon(reportID).isEmpty()) {
        thumbnailTimer_->stop();
        FPreviewReportID.clear();
        thumbnail_->HidePreview();
        return;
    }
    if (reportID == FPreviewReportID)
        return;
    FPreviewReportID = reportID;
    static const int delays[] = {1000, 500, 250, 10};
    thumbnailTimer_->start(delays[static_cast<int>(centre_.ReportSetup().PreviewTime)]);
}

bool TfrmQARNPrint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            QTreeWidgetItem* item = tree_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            const TReportNode* n = item ? centre_.Tree().FindNodeByReportID(item->data(0, kIdRole).toString()) : nullptr;
            HoverReport(n && n->IsReportNode() ? n->ReportID : QString());
        } else if (event->type() == QEvent::Leave) {
            HoverReport(QString());
        }
    }
    return QWidget::eventFilter(watched, event);
}

TfrmQARNPrint::~TfrmQARNPrint()
{
    centre_.OnBusy = {};
    centre_.OnPreviewReset = {};
    SetPrintWindowResolver({});
}

void TfrmQARNPrint::buildUi()
{
    auto* layout = new QHBoxLayout(this);
    left_ = new QWidget(this);
    left_->setObjectName(S("pnlSettings"));
    left_->setMaximumWidth(420);
    auto* l = new QVBoxLayout(left_);
    l->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(left_);
    caption_->setObjectName(S("lblCaption"));
    caption_->setStyleSheet(S("font-size: 16px; font-weight: bold;"));
    l->addWidget(caption_);

    auto* reports = new QGroupBox(S("Reports"), left_);
    auto* rl = new QVBoxLayout(reports);
    tree_ = new QTreeWidget(reports);
    tree_->setObjectName(S("treReports"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setMinimumHeight(220);
    rl->addWidget(tree_);
    auto* buttons = new QHBoxLayout;
    selectAll_ = new QPushButton(S("Select All"), reports);
    clearAll_ = new QPushButton(S("Clear All"), reports);
    configButton_ = new QToolButton(reports);
    configButton_->setObjectName(S("btnConfig"));
    configButton_->setText(S("Options"));
    configButton_->setPopupMode(QToolButton::InstantPopup);
    buttons->addWidget(selectAll_);
    buttons->addWidget(clearAll_);
    buttons->addStretch();
    buttons->addWidget(configButton_);
    rl->addLayout(buttons);
    l->addWidget(reports);

    cover_ = new QCheckBox(S("Cover Page"), left_);
    cover_->setObjectName(S("chkCoverPage"));
    l->addWidget(cover_);
    archive_ = new QCheckBox(S("Save Report to Archive"), left_);
    archive_->setObjectName(S("chkSaveToArchive"));
    l->addWidget(archive_);

    auto* outputRow = new QHBoxLayout;
    outputButton_ = new QToolButton(left_);
    outputButton_->setObjectName(S("btnOutput"));
    outputButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    outputButton_->setMinimumSize(96, 72);
    outputButton_->setStyleSheet(S("font-weight: bold;"));
    outputRow->addWidget(outputButton_);
    auto* printerGroup = new QGroupBox(S("Printer"), left_);
    auto* pg = new QVBoxLayout(printerGroup);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(new QLabel(S("Number of Copies"), printerGroup));
    copies_ = new QSpinBox(printerGroup);
    copies_->setRange(1, 99);
    copiesRow->addWidget(copies_);
    pg->addLayout(copiesRow);
    setupPrinter_ = new QPushButton(S("Setup Printer..."), printerGroup);
    setupPrinter_->setObjectName(S("btnSetupPrinter"));
    pg->addWidget(setupPrinter_);
    outputRow->addWidget(printerGroup);
    l->addLayout(outputRow);

    afterPdfGroup_ = new QGroupBox(S("After Creating PDF..."), left_);
    auto* ag = new QVBoxLayout(afterPdfGroup_);
    afterNone_ = new QRadioButton(S("Take No Action"), afterPdfGroup_);
    afterOpen_ = new QRadioButton(S("Open PDF"), afterPdfGroup_);
    afterFolder_ = new QRadioButton(S("Open Folder"), afterPdfGroup_);
    for (auto* r : {afterNone_, afterOpen_, afterFolder_})
        ag->addWidget(r);
    l->addWidget(afterPdfGroup_);

    selectOutput_ = new QToolButton(left_);
    selectOutput_->setObjectName(S("btnSelectOutput"));
    selectOutput_->setText(S("Select Output"));
    selectOutput_->setPopupMode(QToolButton::InstantPopup);
    auto* outputs = new QMenu(selectOutput_);
    for (O o : {O::trooPrinter, O::trooPreview, O::trooPDF})
        outputs->addAction(outputCaption(o), this, [this, o] { SelectOutput(o); });
    selectOutput_->setMenu(outputs);
    l->addWidget(selectOutput_);
    l->addStretch();
    layout->addWidget(left_);

    right_ = new QStackedWidget(this);
    auto* options = new QWidget(right_);
    auto* ol = new QVBoxLayout(options);
    ol->addStretch();
    generatePreview_ = new QPushButton(S("Generate\nPreview"), options);
    generatePreview_->setObjectName(S("btnGeneratePreview"));
    generatePreview_->setMinimumSize(140, 80);
    ol->addWidget(generatePreview_, 0, Qt::AlignHCenter);
    previewWithReport_ = new QCheckBox(S("Generate Preview when Creating Report"), options);
    ol->addWidget(previewWithReport_, 0, Qt::AlignHCenter);
    auto* note = new QLabel(S("Generating a preview for large reports may significantly slow performance."), options);
    note->setStyleSheet(S("color: #555;"));
    ol->addWidget(note, 0, Qt::AlignHCenter);
    ol->addStretch();
    right_->addWidget(options);
    auto* previewPage = new QWidget(right_);
    auto* pl = new QVBoxLayout(previewPage);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QPushButton(S("Toggle Preview Size"), previewPage);
    toggle->setObjectName(S("btnTogglePreviewSize"));
    pl->addWidget(toggle, 0, Qt::AlignLeft);
    preview_ = new report::ReportPdfPreview(previewPage);
    preview_->setObjectName(S("dxPDFViewer1"));
    pl->addWidget(preview_, 1);
    right_->addWidget(previewPage);
    layout->addWidget(right_, 1);

    buildConfigMenu();

    connect(tree_, &QTreeWidget::itemChanged, this, &TfrmQARNPrint::itemChanged);
    connect(selectAll_, &QPushButton::clicked, this, [this] {
        centre_.CancelPrint();
        ResetPreview();
        centre_.Tree().SelectAll();
        refreshChecks();
    });
    connect(clearAll_, &QPushButton::clicked, this, [this] {
        centre_.CancelPrint();
        ResetPreview();
        centre_.Tree().ClearAllSelectedReports();
        refreshChecks();
    });
    connect(cover_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        centre_.CancelPrint();
        ResetPreview();
        centre_.PrintCover = on;
    });
    connect(archive_, &QCheckBox::toggled, this, [this](bool on) { centre_.SaveToArchive = on; });
    connect(copies_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int n) { centre_.Copies = n; });
    connect(previewWithReport_, &QCheckBox::toggled, this, [this](bool on) { centre_.GeneratePreviewWithReport = on; });
    connect(generatePreview_, &QPushButton::clicked, this, &TfrmQARNPrint::GeneratePreview);
    connect(outputButton_, &QToolButton::clicked, this, &TfrmQARNPrint::RunSelectedOutput);
    connect(toggle, &QPushButton::clicked, this, [this] { left_->setVisible(!left_->isVisible()); });
    connect(setupPrinter_, &QPushButton::clicked, this, [this] {
        centre_.CancelPrint();
        ResetPreview();
        QPrinter printer;
        if (!mainPrinterName_.isEmpty())
            printer.setPrinterName(mainPrinterName_);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            mainPrinterName_ = printer.printerName();
    });
}

void TfrmQARNPrint::buildConfigMenu()
{
    configMenu_ = new QMenu(configButton_);
    configMenu_->addSection(S("Selected Reports"));
    configMenu_->addAction(S("Set Current &Selected Reports as Default Selection"), this,
                           [this] { centre_.Tree().SaveDefaultReportList(centre_.ReportSetup().DefaultConfigs()); });
    configMenu_->addAction(S("Select &Default Reports"), this, [this] {
        centre_.CancelPrint();
        ResetPreview();
        centre_.Tree().SelectDefaultReports(centre_.ReportSetup().DefaultConfigs(), true);
        refreshChecks();
    });
    configMenu_->addSection(S("Report Order"));
    configMenu_->addAction(S("&Re-Order Reports..."), this, [this] { EditDefaultSortOrder(); });
    configMenu_->addAction(S("&Clear Customized Sort Order"), this, [this] {
        if (QMessageBox::question(this, S("Clear Customized Sort Order?"),
                                  S("Do you wish to clear the customized sort order?")) != QMessageBox::Yes)
            return;
        bool any = false;
        settings::TCalculatorReportConfigs& configs = centre_.ReportSetup().DefaultConfigs();
        for (int e = 0; e < Reports().Count(); ++e)
            for (int c = 0; c < Reports().Items(e)->Categories().Count(); ++c)
                if (auto* cfg = configs.GetByTypeAndCat(Reports().Items(e)->ReportType,
                                                        Reports().Items(e)->Categories().Items(c)->Name);
                    cfg && cfg->OrderSet()) {
                    cfg->ReportIdOrder.clear();
                    any = true;
                }
        if (any) {
            centre_.LoadReportsToDisplay();
            fillTree();
        }
    });
    printDirect_ = configMenu_->addAction(S("Print Directly to Printer"));
    printDirect_->setCheckable(true);
    connect(printDirect_, &QAction::triggered, this, [this] { ResetPreview(); });
    configMenu_->addSection(S("Miscellaneous"));
    autoPreview_ = configMenu_->addAction(S("Auto-&Generate Preview on Open"));
    autoPreview_->setCheckable(true);
    showThumbs_ = configMenu_->addAction(S("Show Report Previe&w"));
    showThumbs_->setCheckable(true);
    alwaysCover_ = configMenu_->addAction(S("Alwa&ys Select Cover Report on Open"));
    alwaysCover_->setCheckable(true);
    connect(configMenu_, &QMenu::aboutToShow, this, [this] {
        const settings::TReportsSetup& s = centre_.ReportSetup();
        autoPreview_->setChecked(s.AutoGeneratePreview);
        autoPreview_->setEnabled(centre_.AllowAutoGenPreview());
        printDirect_->setChecked(s.PrintDirectlyToPrinter);
        alwaysCover_->setChecked(s.AlwaysSelectCoverPage);
        showThumbs_->setChecked(s.ShowReportPreview);
    });
    connect(configMenu_, &QMenu::aboutToHide, this, [this] {
        settings::TReportsSetup& s = centre_.ReportSetup();
        s.AutoGeneratePreview = autoPreview_->isChecked();
        s.PrintDirectlyToPrinter = printDirect_->isChecked();
        s.AlwaysSelectCoverPage = alwaysCover_->isChecked();
        s.ShowReportPreview = showThumbs_->isChecked();
    });
    configButton_->setMenu(configMenu_);
}

void TfrmQARNPrint::EditDefaultSortOrder(const std::function<bool(TfrmQARNPrintSort&)>& runEditor)
{
    TfrmQARNPrintSort editor(this);
    for (int e = 0; e < Reports().Count(); ++e) {
        const TQARNCalculatorReport* entry = Reports().Items(e);
        TQARNCalculatorReport all(entry->Calculator.data(), entry->ReportType, entry->Description);
        try {
            centre_.Store().LoadDBReports(all, nullptr, all.ReportType, true);
        } catch (const core::EQARNError& err) {
            core::reportError(S("Edit Report Sort Order"), err.message());
            return;
        }
        TQARNCustomReports::LoadCustomReportList(all);
        // Every template of the type, in the categories the print page offers.
        TQARNCalculatorReport* copy = editor.Reports().Add(entry->Calculator.data(), entry->ReportType, entry->Description);
        for (int c = 0; c < all.Categories().Count(); ++c) {
            const TQARNReportCategory* from = all.Categories().Items(c);
            if (!entry->Categories().CategoryExists(from->Name))
                continue;
            TQARNReportCategory* to = copy->Categories().Add(from->Name);
            for (int r = 0; r < from->Reports().Count(); ++r)
                to->Reports().Add()->Assign(*from->Reports().Items(r));
        }
        for (int c = 0; c < copy->Categories().Count(); ++c)
            if (const auto* cfg = centre_.ReportSetup().DefaultConfigs().GetByTypeAndCat(copy->ReportType,
                                                                                        copy->Categories().Items(c)->Name);
                cfg && cfg->OrderSet())
                copy->Categories().Items(c)->SortReportList(cfg->ReportIdOrder);
    }
    const bool ok = runEditor ? runEditor(editor) : editor.exec() == QDialog::Accepted;
    if (!ok)
        return;
    ResetPreview();
    const settings::TReportsSetup& setup = centre_.ReportSetup();
    for (int i = 0; i < editor.Configs().Count(); ++i) {
        const settings::TCalculatorReportConfig& changed = editor.Configs().Items(i);
        QString type = changed.ReportType, category = changed.Category;
        if (TPrintWindow* w = centre_.Tree().FirstWindow())
            w->FindConfigAlias(type, category);
        centre_.ReportSetup().DefaultConfigs().Add(type, category).ReportIdOrder = changed.ReportIdOrder;
        centre_.Tree().ReorderReportTree(changed.Category, changed.ReportIdOrder,
                                         setup.DisclaimerPageInclusion != settings::TDisclaimerPageOption::dpoDoNotShow,
                                         setup.DisclaimerPageLocation == settings::TDisclaimerPageLocation::dplLast,
                                         centre_.LoadedDisclaimerID());
    }
    fillTree();
}

QString TfrmQARNPrint::outputCaption(O o) const
{
    switch (o) {
    case O::trooPrinter:
        return S("Print");
    case O::trooPDF:
        return S("PDF");
    default:
        return S("Preview");
    }
}

bool TfrmQARNPrint::printersAvailable() const { return !report::InstalledPrinterNames().isEmpty(); }

void TfrmQARNPrint::PrepareDisplay()
{
    centre_.ResetArchiveStream(false);
    if (core::MemIni* ini = agentIni()) {
        const int stored = ini->ReadInteger(S("Printing"), S("Output"), 0);
        centre_.SelectedOutput = stored == 1 ? O::trooPrinter : stored == 2 ? O::trooPDF : O::trooPreview;
    }
    ResetPreview();
    const settings::TReportsSetup& setup = centre_.ReportSetup();
    filling_ = true;
    archive_->setChecked(centre_.ArchiveSetup().AlwaysPrintToArchive);
    centre_.SaveToArchive = archive_->isChecked();
    switch (setup.AfterCreatePDFAction) {
    case TAfterCreatePDFAction::acpaOpenFile:
        afterOpen_->setChecked(true);
        break;
    case TAfterCreatePDFAction::acpaOpenFolder:
        afterFolder_->setChecked(true);
        break;
    default:
        afterNone_->setChecked(true);
    }
    filling_ = false;
    caption_->setText(centre_.PageCaption());
    centre_.PrintCover = setup.PrintCoverPage;
    centre_.LoadReportsToDisplay();
    fillTree();
    if (!centre_.DisclaimerErrors().isEmpty()) {
        disclaimerTimer_->start();
    } else if (centre_.AllowAutoGenPreview() && setup.AutoGeneratePreview && centre_.Tree().AnyReportSelected(false)) {
        autoPreviewTimer_->start();
    }
    SelectOutput(centre_.SelectedOutput);
}

void TfrmQARNPrint::fillTree()
{
    filling_ = true;
    tree_->clear();
    tree_->setRootIsDecorated(true);
    std::function<void(QTreeWidgetItem*, const TReportNode&)> add = [&](QTreeWidgetItem* parent, const TReportNode& n) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        item->setText(0, n.DisplayName());
        item->setData(0, kIdRole, n.ReportID);
        QFont f = item->font(0);
        if (n.IsCalculatorNode()) {
            f.setBold(true);
            f.setPixelSize(13);
            item->setFlags(Qt::ItemIsEnabled);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            if (n.IsRequiredNode()) {
                f.setItalic(true);
                item->setToolTip(0, S("Required report"));
            } else if (!n.RadioGroup.isEmpty()) {
                item->setToolTip(0, S("One report of the group \"%1\" prints").arg(n.RadioGroup));
            }
            if (n.IsCategoryNode())
                f.setPixelSize(12);
        }
        item->setFont(0, f);
        for (const auto& c : n.Children)
            add(item, *c);
    };
    for (const auto& top : centre_.Tree().TopNodes())
        add(nullptr, *top);
    tree_->expandAll();
    filling_ = false;
    refreshChecks();
    cover_->setEnabled(!centre_.CoverRequired());
    filling_ = true;
    cover_->setChecked(centre_.PrintCover);
    filling_ = false;
    updateControls(true);
}

QTreeWidgetItem* TfrmQARNPrint::ItemOf(const QString& reportID) const
{
    QTreeWidgetItemIterator it(tree_);
    for (; *it; ++it)
        if ((*it)->data(0, kIdRole).toString() == reportID)
            return *it;
    return nullptr;
}

void TfrmQARNPrint::refreshChecks()
{
    filling_ = true;
    QTreeWidgetItemIterator it(tree_);
    for (; *it; ++it) {
        const TReportNode* n = centre_.Tree().FindNodeByReportID((*it)->data(0, kIdRole).toString());
        if (!n || n->IsCalculatorNode())
            continue;
        const Qt::CheckState state = n->Selected == QLatin1String("Gray") ? Qt::PartiallyChecked
                                     : n->IsSelectedNode()               ? Qt::Checked
                                                                         : Qt::Unchecked;
        (*it)->setCheckState(0, state);
    }
    filling_ = false;
    updateControls(!centre_.GeneratingReport());
}

void TfrmQARNPrint::ToggleNode(const QString& reportID)
{
    centre_.CancelPrint();
    ResetPreview();
    centre_.Tree().TogglePrintReport(centre_.Tree().FindNodeByReportID(reportID));
    refreshChecks();
}

void TfrmQARNPrint::itemChanged(QTreeWidgetItem* item)
{
    if (filling_)
        return;
    ToggleNode(item->data(0, kIdRole).toString());
}

void TfrmQARNPrint::updateControls(bool enabled)
{
    setEnabled(centre_.DisclaimerErrors().isEmpty());
    const bool printers = printersAvailable();
    const TQARNReportOutputOptions outs = printers ? centre_.GetReportOutputs() : Out(O::trooPrinter);
    const bool anySelected = centre_.Tree().AnyReportSelected(false);
    setupPrinter_->setText(printers ? S("Setup Printer...") : S("No Printers Available"));
    setupPrinter_->parentWidget()->setVisible(outs & Out(O::trooPrinter));
    afterPdfGroup_->setVisible((outs & Out(O::trooPDF)) && centre_.CalculatorsSupportOpenPDF());
    generatePreview_->setEnabled(enabled && anySelected);
    previewWithReport_->setEnabled(enabled);
    tree_->setEnabled(enabled);
    cover_->setEnabled(enabled && !centre_.CoverRequired());
    const bool p = enabled && anySelected && (printers || centre_.SelectedOutput != O::trooPrinter);
    outputButton_->setEnabled(p);
    copies_->setEnabled(p && printers);
    setupPrinter_->setEnabled(enabled && printers);
    selectOutput_->setEnabled(enabled);
    selectAll_->setEnabled(enabled && !Reports().HasRadioGroups() && centre_.Tree().HasUnselectedReports());
    clearAll_->setEnabled(enabled && centre_.Tree().AnyReportSelected(false));
    configButton_->setEnabled(enabled);
}

void TfrmQARNPrint::SelectOutput(O output)
{
    centre_.SelectedOutput = output;
    outputButton_->setText(outputCaption(output));
    selectOutput_->setText(S("Output: ") + outputCaption(output));
    updateControls(!centre_.GeneratingReport());
}

void TfrmQARNPrint::RunSelectedOutput()
{
    if (core::MemIni* ini = agentIni())
        ini->WriteInteger(S("Printing"), S("Output"), static_cast<int>(centre_.SelectedOutput));
    switch (centre_.SelectedOutput) {
    case O::trooPrinter:
        PrintCommand();
        break;
    case O::trooPDF:
        PdfCommand();
        break;
    default:
        try {
            centre_.LoadReports();
        } catch (const core::EQARNError& e) {
            core::reportError(S("Unable to Create Report"), e.message());
        }
    }
}

void TfrmQARNPrint::GeneratePreview()
{
    try {
        centre_.GeneratePreview();
    } catch (const core::EQARNError& e) {
        core::reportError(S("Unable to Create Report"), e.message());
    }
    updateControls(true);
}

void TfrmQARNPrint::PrintCommand()
{
    if (!printersAvailable()) {
        core::reportError(S("Print"), S("No Printers Available"));
        return;
    }
    try {
        centre_.Print();
    } catch (const core::EQARNError& e) {
        core::reportError(S("Unable to Print Report"), e.message());
    }
}

void TfrmQARNPrint::PdfCommand()
{
    const settings::TReportsSetup& setup = centre_.ReportSetup();
    const QString folder = setup.ActiveReportPath();
    QString proposed = setup.AutoNameReports ? centre_.GetDefaultReportFileName() : QString();
    if (!folder.isEmpty() && !proposed.isEmpty())
        proposed = QDir(folder).filePath(proposed);
    else if (proposed.isEmpty())
        proposed = folder;
    const QString file = ChooseFileName ? ChooseFileName(proposed)
                                        : QFileDialog::getSaveFileName(this, S("Save Report to PDF"), proposed,
                                                                       qtFilter(GetPDFFileFilter()));
    if (file.isEmpty())
        return;
    try {
        centre_.PrintToFile(file);
    } catch (const core::EQARNError& e) {
        core::reportError(S("Unable to Save Report to PDF"), e.message());
    }
}

void TfrmQARNPrint::showPreview(const QByteArray& pdf, int publication)
{
    preview_->loadPdf(pdf);
    preview_->fitToWidth();
    preview_->publication = publication;
    right_->setCurrentIndex(1);
}

bool TfrmQARNPrint::PreviewShown() const { return right_->currentIndex() == 1; }

void TfrmQARNPrint::ResetPreview() { centre_.ResetPreview(); }

void TfrmQARNPrint::setBusy(bool busy)
{
    if (busy) {
        updateControls(false);
        if (!progress_) {
            progress_ = new TppQARNCancelDialog(this);
            progress_->setAttribute(Qt::WA_DeleteOnClose);
            progress_->OnCancel = [this] { centre_.CancelPrint(); };
        }
        const TQARNReportOutputOptions outs = centre_.GetReportOutputs();
        progress_->setWindowTitle(outs == Out(O::trooPrinter)   ? S("Printing")
                                  : outs == Out(O::trooPreview) ? S("Generating Preview")
                                                                : S("Generating Report"));
        progress_->show();
    } else {
        if (progress_) {
            progress_->OnCancel = {};
            progress_->close();
        }
        updateControls(true);
    }
}

void TfrmQARNPrint::showDisclaimerErrors()
{
    QMessageBox box(QMessageBox::Critical, S("Disclaimer Report(s) not Found"), centre_.DisclaimerErrors().join(S("\n")),
                    QMessageBox::Ok, this);
    box.exec();
    if (OnCloseRequest)
        OnCloseRequest();
}

void TfrmQARNPrint::ClosePrint()
{
    centre_.ClosePrint();
    HoverReport(QString());
}

void TfrmQARNPrint::SaveSettings()
{
    settings::TReportsSetup& setup = centre_.ReportSetup();
    if (!centre_.CoverRequired())
        setup.PrintCoverPage = cover_->isChecked();
    setup.AfterCreatePDFAction = !centre_.CalculatorsSupportOpenPDF() ? TAfterCreatePDFAction::acpaNone
                                 : afterOpen_->isChecked()            ? TAfterCreatePDFAction::acpaOpenFile
                                 : afterFolder_->isChecked()          ? TAfterCreatePDFAction::acpaOpenFolder
                                                                      : TAfterCreatePDFAction::acpaNone;
}

} // namespace qarn::reports
