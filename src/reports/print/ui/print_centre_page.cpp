#include "reports/print/ui/print_centre_page.h"

#include "core/command_line.h"
#include "core/ini_text_escape.h"
#include "core/program_files.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "core/ui/menu_alignment.h"
#include "db/db_access.h"
#include "db/db_errors.h"
#include "platform/report/page_setup.h"
#include "platform/report/pdf_output.h"
#include "platform/report/printer_output.h"
#include "platform/report/printer_setup.h"
#include "platform/report/ui/report_pdf_preview.h"
#include "reports/pdf_file_filter.h"
#include "reports/print/custom_reports.h"
#include "reports/print/printer_settings_text.h"
#include "reports/print/report_template_store.h"
#include "reports/print/ui/print_config_options.h"
#include "reports/print/ui/print_files_dir.h"
#include "reports/print/ui/print_progress_dialog.h"
#include "reports/print/ui/printable_form_hooks.h"
#include "reports/print/ui/report_sort_order_editor.h"
#include "reports/print/ui/report_thumbnail.h"
#include "reports/print/ui/system_printers.h"
#include "settings/config_registry.h"
#include "settings/reports_setup.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace qarn::reports {

using O = TQARNReportOutputOption;
using settings::TAfterCreatePDFAction;

namespace {
using qarn::core::S;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kRadioRole = Qt::UserRole + 2;
// The settings panel's usual widest, and the room its frames take around the report list.
constexpr int kSettingsPanelWidth = 420;
constexpr int kListMargins = 40;

// Members of a radio group show a radio button where other reports show a check box.
class RadioCheckStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == PE_IndicatorItemViewItemCheck)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option); item && item->index.data(kRadioRole).toBool()) {
                QStyleOptionButton radio;
                radio.QStyleOption::operator=(*option);
                QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &radio, painter, widget);
                return;
            }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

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

TfrmQARNPrint::TfrmQARNPrint(db::TDBAccess& clientDB, TdmQARNPrint& store, QWidget* parent) : QWidget(parent), centre_(clientDB, store)
{
    setObjectName(S("frmQARNPrint"));
    InstallPrintableFormHooks(this);
    centre_.Printers = SystemPrinterCatalogue();
    RegisterPrinterSettingsProgramEnd();
    buildUi();
    bool rememberMain = false, rememberReports = true;
    LoadPrinterPersistence(agentIni(), rememberMain, rememberReports);
    rememberMain_->setChecked(rememberMain);
    rememberReports_->setChecked(rememberReports);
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
    centre_.OnPrintPdf = [this](const QByteArray& pdf, const TPrintJob& job, QString* error) {
        QPrinter printer;
        PreparePrinterForJob(printer, job, centre_.Printers);
        return report::PrintPdf(pdf, printer, job.DocName, error);
    };
    centre_.OnPrintArchive = [this](const report::PageArchive& archive, const TPrintJob& job) {
        QPrinter printer;
        TPrintJob whole = job;
        whole.FirstPage = whole.LastPage = 0; // the archive holds only the job's pages
        PreparePrinterForJob(printer, whole, centre_.Printers);
        return report::PrintArchive(archive, printer, job.DocName, [this] { return centre_.PrintCancelled(); });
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
        // The page may have been left another way than by its Back (the main window showing
        // something else), and the windows it opened for may be gone since.
        if (isVisible() && !(QApplication::keyboardModifiers() & Qt::ShiftModifier))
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

void TfrmQARNPrint::mouseDoubleClickEvent(QMouseEvent* event)
{
    ToggleReportInformation();
    QWidget::mouseDoubleClickEvent(event);
}

void TfrmQARNPrint::ToggleReportInformation()
{
    if (infoGroup_->isVisible()) {
        infoGroup_->hide();
        return;
    }
    // The printable area of a new report on the default paper.
    const report::PageSetup page;
    printableHeight_->setText(S("%1\"").arg(page.printableHeight() / 25400.0, 0, 'f', 2));
    printableWidth_->setText(S("%1\"").arg(page.printableWidth() / 25400.0, 0, 'f', 2));
    infoGroup_->show();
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
    TMainPrinterSettings& main = MainPrinterSettings();
    main.RememberMain = rememberMain_->isChecked();
    main.RememberReports = rememberReports_->isChecked();
    main.FlagsKept = true;
    SetPrintWindowResolver({});
}

void TfrmQARNPrint::buildUi()
{
    auto* layout = new QHBoxLayout(this);
    left_ = new QWidget(this);
    left_->setObjectName(S("pnlSettings"));
    left_->setMaximumWidth(kSettingsPanelWidth);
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
    auto* radioStyle = new RadioCheckStyle;
    radioStyle->setParent(tree_);
    tree_->setStyle(radioStyle);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (QTreeWidgetItem* item = tree_->itemAt(pos))
            OpenReportPrinterMenu(item->data(0, kIdRole).toString(), tree_->viewport()->mapToGlobal(pos));
    });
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
    // Shown only when the windows' reports print in more than one language.
    languageRow_ = new QWidget(left_);
    auto* lr = new QHBoxLayout(languageRow_);
    lr->setContentsMargins(0, 0, 0, 0);
    auto* languageLabel = new QLabel(S("Report Language"), languageRow_);
    language_ = new QComboBox(languageRow_);
    language_->setObjectName(S("cbReportLanguage"));
    languageLabel->setBuddy(language_);
    lr->addWidget(languageLabel);
    lr->addWidget(language_, 1);
    languageRow_->hide();
    l->addWidget(languageRow_);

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
    // Which printer the reports go to, before they go there.
    printerName_ = new QLabel(printerGroup);
    printerName_->setObjectName(S("lblPrinterName"));
    printerName_->setWordWrap(true);
    pg->insertWidget(0, printerName_);
    pg->addWidget(setupPrinter_);
    showPrinterName();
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
    configOptions_ = new TPrintConfigOptions(left_);
    l->addWidget(configOptions_);
    // A window may show or hide its options a moment after the page changed.
    configOptionsTimer_ = new QTimer(this);
    configOptionsTimer_->setSingleShot(true);
    configOptionsTimer_->setInterval(50);
    connect(configOptionsTimer_, &QTimer::timeout, configOptions_, &TPrintConfigOptions::UpdateVisibility);
    configOptionsTimer_->start();

    // Only in debug mode: the footer's "Continue..." and the state of the generated archive.
    auto* debug = new QGroupBox(S("Debug"), left_);
    debugGroup_ = debug;
    auto* dl = new QGridLayout(debug);
    footerContinue_ = new QCheckBox(S("Show \"Continue...\" in Footer"), debug);
    dl->addWidget(footerContinue_, 0, 0, 1, 2);
    dl->addWidget(new QLabel(S("Footer \"Continue...\" Location"), debug), 1, 0);
    footerLocation_ = new QComboBox(debug);
    footerLocation_->addItems({S("Left of Branding"), S("Right of Branding")});
    dl->addWidget(footerLocation_, 1, 1);
    dl->addWidget(new QLabel(S("Raw Report Stream Status"), debug), 2, 0);
    rawStreamStatus_ = new QLabel(debug);
    rawStreamStatus_->setObjectName(S("lblRawStreamStatus"));
    dl->addWidget(rawStreamStatus_, 2, 1);
    auto* debugWindow = new QPushButton(S("Show Debug Window..."), debug);
    debugWindow->setObjectName(S("btnShowDebugWindow"));
    dl->addWidget(debugWindow, 3, 0, 1, 2);
    connect(debugWindow, &QPushButton::clicked, this, [this] {
        if (OnShowDebugWindow)
            OnShowDebugWindow();
    });
    debug->setVisible(core::IsDebugMode());
    l->addWidget(debug);
    connect(footerContinue_, &QCheckBox::clicked, this, [this](bool on) {
        footerLocation_->setEnabled(on);
        if (!filling_)
            centre_.ReportSetup().FooterShowContinue = on;
    });
    connect(footerLocation_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (!filling_)
            centre_.ReportSetup().FooterContinueLocation = static_cast<settings::TReportFooterContinuePos>(index);
    });

    auto* info = new QGroupBox(S("Report Information"), left_);
    infoGroup_ = info;
    auto* il = new QGridLayout(info);
    il->addWidget(new QLabel(S("Printable Height"), info), 0, 0);
    printableHeight_ = new QLabel(info);
    il->addWidget(printableHeight_, 0, 1);
    il->addWidget(new QLabel(S("Printable Width"), info), 1, 0);
    printableWidth_ = new QLabel(info);
    il->addWidget(printableWidth_, 1, 1);
    info->hide();
    l->addWidget(info);
    rawStatusTimer_ = new QTimer(this);
    rawStatusTimer_->setInterval(500);
    connect(rawStatusTimer_, &QTimer::timeout, this, [this] {
        if (!infoGroup_->isVisible())
            return;
        rawStreamStatus_->setText(centre_.HasArchive() ? S("Has Data [%1]").arg(centre_.Archive().toByteArray().size())
                                                       : S("Assigned, Empty"));
    });
    rawStatusTimer_->start();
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
    // A click on a report's name toggles it as a click on its box does; a click that already
    // toggled through the box (a check change during the click) is not counted twice.
    connect(tree_, &QTreeWidget::itemPressed, this, [this] { togglesAtPress_ = userToggles_; });
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (userToggles_ != togglesAtPress_)
            return;
        const TReportNode* n = centre_.Tree().FindNodeByReportID(item->data(0, kIdRole).toString());
        if (n && n->IsReportNode())
            ToggleNode(n->ReportID);
    });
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
    connect(language_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const int id = language_->itemData(index).toInt();
        if (!filling_)
            centre_.SetLanguageID(id); // drops what was generated in the other language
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
    connect(setupPrinter_, &QPushButton::clicked, this, &TfrmQARNPrint::SetupMainPrinter);
    buildPrinterMenu();
}

void TfrmQARNPrint::SetupMainPrinter()
{
    centre_.CancelPrint();
    ResetPreview();
    TMainPrinterSettings& main = MainPrinterSettings();
    QPrinter printer;
    if (!main.DeviceSettings.isEmpty()) {
        TPrintJob job;
        PreparePrinterForJob(printer, job, centre_.Printers);
    } else {
        // A printer without stored settings starts in landscape.
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    centre_.ResetArchiveStream(true);
    main.PrinterName = printer.printerName();
    main.DeviceSettings = core::URLEncodeText(report::PrinterSetup::fromPrinter(printer).toText());
    showPrinterName();
}

QString TfrmQARNPrint::PrinterNameShown() const { return printerName_->text(); }

void TfrmQARNPrint::showPrinterName()
{
    QString name = MainPrinterSettings().PrinterName;
    if (name.isEmpty())
        name = QPrinterInfo::defaultPrinterName();
    printerName_->setText(name.isEmpty() ? S("No printer is set up on this computer") : name);
}

TReportNode* TfrmQARNPrint::popupNode()
{
    TReportNode* n = popupReportID_.isEmpty() ? nullptr : centre_.Tree().FindNodeByReportID(popupReportID_);
    return n && n->IsReportNode() ? n : nullptr;
}

void TfrmQARNPrint::buildPrinterMenu()
{
    printerMenu_ = new QMenu(this);
    printerMenu_->setObjectName(S("pmReportPrinterSetup"));
    printerMenu_->addSection(S("Printer Settings"));
    customizePrint_ = printerMenu_->addAction(S("Customize Print Settings"));
    customizePrint_->setCheckable(true);
    customItems_ << printerMenu_->addSection(S("Page Size"));
    auto listAction = [this](const QString& label, QComboBox*& box, const char* name) {
        auto* holder = new QWidget(printerMenu_);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(24, 2, 8, 2);
        auto* caption = new QLabel(label, holder);
        caption->setMinimumWidth(64);
        row->addWidget(caption);
        box = new QComboBox(holder);
        box->setObjectName(S(name));
        box->setMinimumWidth(200);
        row->addWidget(box, 1);
        auto* action = new QWidgetAction(printerMenu_);
        action->setDefaultWidget(holder);
        printerMenu_->addAction(action);
        customItems_ << action;
    };
    listAction(S("Printer"), printerList_, "cbxPrinter");
    listAction(S("Page Size"), paperList_, "cbxPageSize");
    customItems_ << printerMenu_->addSection(S("Orientation"));
    auto* orientation = new QActionGroup(printerMenu_);
    portrait_ = printerMenu_->addAction(S("Portrait"));
    landscape_ = printerMenu_->addAction(S("Landscape"));
    for (QAction* a : {portrait_, landscape_}) {
        a->setCheckable(true);
        orientation->addAction(a);
        customItems_ << a;
    }
    printerMenu_->addSeparator();
    clearCustom_ = printerMenu_->addAction(S("Clear Custom Printer Settings"));

    connect(customizePrint_, &QAction::toggled, this, [this] { storeCustomPrinterSettings(false); });
    connect(portrait_, &QAction::triggered, this, [this] { storeCustomPrinterSettings(false); });
    connect(landscape_, &QAction::triggered, this, [this] { storeCustomPrinterSettings(false); });
    connect(printerList_, &QComboBox::currentTextChanged, this, [this](const QString& printer) {
        if (menuUpdating_)
            return;
        listPaperSizes(printer);
        storeCustomPrinterSettings(true);
    });
    connect(paperList_, &QComboBox::currentTextChanged, this, [this] {
        if (!menuUpdating_)
            storeCustomPrinterSettings(true);
    });
    connect(clearCustom_, &QAction::triggered, this, [this] {
        if (TReportNode* n = popupNode()) {
            n->CustomPrinterCfg = false;
            n->HasPrinterSettings = false;
            n->PrinterSettings.clear();
            centre_.CancelPrint();
            ResetPreview();
        }
    });
    connect(printerMenu_, &QMenu::aboutToHide, this, [this] {
        if (!reopenMenu_)
            menuPos_ = QPoint();
    });
}

bool TfrmQARNPrint::OpenReportPrinterMenu(const QString& reportID, const QPoint& globalPos)
{
    if (menuPos_.isNull() || reportID != popupReportID_) {
        popupReportID_.clear();
        TReportNode* n = centre_.Tree().FindNodeByReportID(reportID);
        if (!n || !n->IsReportNode())
            return false;
        popupReportID_ = reportID;
        menuPos_ = globalPos;
    }
    const TCalculatorReport* entry = centre_.Tree().GetNodeCalculatorReport(popupNode());
    if (!entry || entry->FixedOrientation)
        return false;
    updateReportPrinterMenu();
    printerMenu_->popup(menuPos_);
    return true;
}

void TfrmQARNPrint::listPaperSizes(const QString& printer)
{
    if (printer == lastPrinterName_)
        return;
    const bool updating = menuUpdating_;
    menuUpdating_ = true;
    paperList_->clear();
    paperList_->addItems(centre_.Printers.paperNames(printer));
    lastPrinterName_ = printer;
    menuUpdating_ = updating;
}

void TfrmQARNPrint::updateReportPrinterMenu()
{
    const TReportNode* n = popupNode();
    if (!n)
        return;
    menuUpdating_ = true;
    const TPrinterCatalogue& printers = centre_.Printers;
    customizePrint_->setChecked(n->CustomPrinterCfg);
    clearCustom_->setVisible(n->HasPrinterSettings && !n->PrinterSettings.isEmpty());
    if (printerList_->count() == 0)
        printerList_->addItems(printers.printers());
    const QString defaultPrinter = printers.defaultPrinter();
    const QString defaultPaper = printers.defaultPaper(defaultPrinter);
    TParsedPrinterSettings parsed;
    ParsePrinterSettings(n->HasPrinterSettings ? n->PrinterSettings : QString(), printers.printers(), defaultPrinter, defaultPaper, parsed);
    const QString printer = printerList_->findText(parsed.PrinterName) >= 0 ? parsed.PrinterName : defaultPrinter;
    printerList_->setCurrentIndex(printerList_->findText(printer));
    listPaperSizes(printer);
    const int paper = paperList_->findText(parsed.PaperName);
    paperList_->setCurrentIndex(paper >= 0 ? paper : paperList_->findText(printers.defaultPaper(printer)));
    (parsed.Orientation == 0 ? portrait_ : landscape_)->setChecked(true);
    const bool custom = customizePrint_->isChecked();
    for (QAction* a : customItems_)
        a->setEnabled(custom);
    printerList_->setEnabled(custom);
    paperList_->setEnabled(custom);
    clearCustom_->setEnabled(!(landscape_->isChecked() && printer == defaultPrinter && paperList_->currentText() == defaultPaper));
    menuUpdating_ = false;
}

void TfrmQARNPrint::storeCustomPrinterSettings(bool listChanged)
{
    TReportNode* n = popupNode();
    if (menuUpdating_ || !n)
        return;
    n->CustomPrinterCfg = customizePrint_->isChecked();
    n->HasPrinterSettings = true;
    n->PrinterSettings = FormatPrinterSettings(printerList_->currentText(), paperList_->currentText(), portrait_->isChecked() ? 0 : 1);
    // A generated document no longer matches the report's paper.
    centre_.CancelPrint();
    ResetPreview();
    if (listChanged && !menuPos_.isNull()) {
        reopenMenu_ = true;
        QTimer::singleShot(0, this, [this] {
            reopenMenu_ = false;
            if (!printerMenu_->isVisible() && !menuPos_.isNull())
                OpenReportPrinterMenu(popupReportID_, menuPos_);
        });
    } else {
        updateReportPrinterMenu();
    }
}

void TfrmQARNPrint::ClearAllCustomPrinterSettings()
{
    if (QMessageBox::question(this, S("Clear Custom Printer Settings"), S("Do you wish to clear all custom printer settings?")) !=
        QMessageBox::Yes)
        return;
    centre_.ClearAllCustomPrinterSettings();
}

void TfrmQARNPrint::buildConfigMenu()
{
    configMenu_ = new QMenu(configButton_);
    configMenu_->addSection(S("Selected Reports"));
    configMenu_->addAction(S("Set Current &Selected Reports as Default Selection"), this,
                           [this] { centre_.Tree().SaveDefaultReportList(centre_.ReportSetup().DefaultConfigs()); });
    selectDefaults_ = configMenu_->addAction(S("Select &Default Reports"), this, [this] {
        centre_.CancelPrint();
        ResetPreview();
        centre_.Tree().SelectDefaultReports(centre_.ReportSetup().DefaultConfigs(), true);
        refreshChecks();
    });
    configMenu_->addSection(S("Report Order"));
    configMenu_->addAction(S("&Re-Order Reports..."), this, [this] { EditDefaultSortOrder(); });
    clearOrder_ = configMenu_->addAction(S("&Clear Customized Sort Order"), this, [this] {
        if (QMessageBox::question(this, S("Clear Customized Sort Order?"), S("Do you wish to clear the customized sort order?")) !=
            QMessageBox::Yes)
            return;
        bool any = false;
        for (settings::TCalculatorReportConfig* cfg : catalogueConfigs())
            if (cfg->OrderSet()) {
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
    configMenu_->addSection(S("Printer Settings"));
    rememberMain_ = configMenu_->addAction(S("Remember &Main Printer Settings"));
    rememberMain_->setCheckable(true);
    rememberReports_ = configMenu_->addAction(S("Remember &Individual Report Settings"));
    rememberReports_->setCheckable(true);
    clearAllPrinters_ = configMenu_->addAction(S("Clear &All Custom Printer Settings"), this,
                                               &TfrmQARNPrint::ClearAllCustomPrinterSettings);
    configMenu_->addSection(S("Miscellaneous"));
    autoPreview_ = configMenu_->addAction(S("Auto-&Generate Preview on Open"));
    autoPreview_->setCheckable(true);
    showThumbs_ = configMenu_->addAction(S("Show Report Previe&w"));
    showThumbs_->setCheckable(true);
    alwaysCover_ = configMenu_->addAction(S("Alwa&ys Select Cover Report on Open"));
    alwaysCover_->setCheckable(true);
    coverLayoutMenu_ = configMenu_->addMenu(S("Cover Page Layout"));
    coverLayoutMenu_->addSection(S("Cover Page Layout"));
    auto* layouts = new QActionGroup(coverLayoutMenu_);
    using settings::TReportCoverPageLayout;
    for (const auto& [caption, value] :
         {std::pair{"&Automatic", TReportCoverPageLayout::rcplAuto}, std::pair{"&Portrait", TReportCoverPageLayout::rcplPortrait},
          std::pair{"&Landscape", TReportCoverPageLayout::rcplLandscape}}) {
        QAction* a = coverLayoutMenu_->addAction(S(caption));
        a->setCheckable(true);
        a->setData(static_cast<int>(value));
        layouts->addAction(a);
        connect(a, &QAction::triggered, this, [this, value = value] {
            settings::TReportsSetup& s = centre_.ReportSetup();
            if (s.CoverPageLayout == value)
                return;
            s.CoverPageLayout = value;
            centre_.SetupCoverProperties();
            centre_.CancelPrint();
            ResetPreview();
        });
    }
    connect(coverLayoutMenu_, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : coverLayoutMenu_->actions())
            if (a->isCheckable())
                a->setChecked(a->data().toInt() == static_cast<int>(centre_.ReportSetup().CoverPageLayout));
    });
    connect(configMenu_, &QMenu::aboutToShow, this, [this] {
        const settings::TReportsSetup& s = centre_.ReportSetup();
        autoPreview_->setChecked(s.AutoGeneratePreview);
        autoPreview_->setEnabled(centre_.AllowAutoGenPreview());
        printDirect_->setChecked(s.PrintDirectlyToPrinter);
        alwaysCover_->setChecked(s.AlwaysSelectCoverPage);
        showThumbs_->setChecked(s.ShowReportPreview);
        // Nothing to select or to clear where no group of the offered reports has a saved choice.
        const auto configs = catalogueConfigs();
        selectDefaults_->setEnabled(std::any_of(configs.begin(), configs.end(), [](const auto* c) { return c->HasSelectedReports(); }));
        clearOrder_->setEnabled(std::any_of(configs.begin(), configs.end(), [](const auto* c) { return c->OrderSet(); }));
        rememberMain_->setEnabled(!MainPrinterSettings().DeviceSettings.isEmpty());
        rememberReports_->setEnabled(centre_.HasCustomPrinterSettings());
        clearAllPrinters_->setEnabled(rememberMain_->isEnabled() || rememberReports_->isEnabled());
    });
    // Each check is stored as it toggles: a click closes the menu before it toggles the item, so
    // reading the checks when the menu hides would keep the old values.
    for (const auto& [action, field] : {std::pair{autoPreview_, &settings::TReportsSetup::AutoGeneratePreview},
                                        std::pair{printDirect_, &settings::TReportsSetup::PrintDirectlyToPrinter},
                                        std::pair{alwaysCover_, &settings::TReportsSetup::AlwaysSelectCoverPage},
                                        std::pair{showThumbs_, &settings::TReportsSetup::ShowReportPreview}})
        connect(action, &QAction::toggled, this, [this, field = field](bool on) { centre_.ReportSetup().*field = on; });
    configButton_->setMenu(configMenu_);
    core::AlignMenuRightUnder(configButton_, configMenu_);
}

std::vector<settings::TCalculatorReportConfig*> TfrmQARNPrint::catalogueConfigs()
{
    std::vector<settings::TCalculatorReportConfig*> found;
    const settings::TCalculatorReportConfigs& configs = centre_.ReportSetup().DefaultConfigs();
    for (int e = 0; e < Reports().Count(); ++e)
        for (int c = 0; c < Reports().Items(e)->Categories().Count(); ++c) {
            QString type = Reports().Items(e)->ReportType, category = Reports().Items(e)->Categories().Items(c)->Name;
            if (TPrintWindow* w = centre_.Tree().FirstWindow())
                w->FindConfigAlias(type, category);
            if (auto* cfg = configs.GetByTypeAndCat(type, category); cfg && std::find(found.begin(), found.end(), cfg) == found.end())
                found.push_back(cfg);
        }
    return found;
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
        settings::TCalculatorReportConfigs& configs = centre_.ReportSetup().DefaultConfigs();
        const bool added = !configs.GetByTypeAndCat(type, category);
        settings::TCalculatorReportConfig& config = configs.Add(type, category);
        // A saved entry replaces the window's default selection, so an entry made for the order
        // alone carries that selection on.
        if (added)
            config.CheckedReportIDs = centre_.Tree().WindowDefaultReportIDs(setup.AutoSelectDefaultReports);
        config.ReportIdOrder = changed.ReportIdOrder;
        centre_.Tree().ReorderReportTree(
            changed.Category, changed.ReportIdOrder, setup.DisclaimerPageInclusion != settings::TDisclaimerPageOption::dpoDoNotShow,
            setup.DisclaimerPageLocation == settings::TDisclaimerPageLocation::dplLast, centre_.LoadedDisclaimerID());
    }
    fillTree();
}

QString TfrmQARNPrint::outputCaption(O o) const
{
    switch (o) {
    case O::trooPrinter: return S("Print");
    case O::trooPDF: return S("PDF");
    default: return S("Preview");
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
    centre_.LoadReportImages();
    const settings::TReportsSetup& setup = centre_.ReportSetup();
    filling_ = true;
    archive_->setChecked(centre_.ArchiveSetup().AlwaysPrintToArchive);
    centre_.SaveToArchive = archive_->isChecked();
    switch (setup.AfterCreatePDFAction) {
    case TAfterCreatePDFAction::acpaOpenFile: afterOpen_->setChecked(true); break;
    case TAfterCreatePDFAction::acpaOpenFolder: afterFolder_->setChecked(true); break;
    default: afterNone_->setChecked(true);
    }
    footerContinue_->setChecked(setup.FooterShowContinue);
    footerLocation_->setCurrentIndex(static_cast<int>(setup.FooterContinueLocation));
    footerLocation_->setEnabled(setup.FooterShowContinue);
    filling_ = false;
    caption_->setText(centre_.PageCaption());
    centre_.PrintCover = setup.PrintCoverPage;
    configOptions_->UpdateConfigOptions(Reports());
    centre_.LoadReportsToDisplay();
    fillLanguages();
    fillTree();
    // The keyboard starts on the first report (a window's own line takes no focus).
    if (QTreeWidgetItem* top = tree_->topLevelItem(0); top && top->childCount() > 0)
        tree_->setCurrentItem(top->child(0));
    if (!centre_.DisclaimerErrors().isEmpty()) {
        disclaimerTimer_->start();
    } else if (centre_.AllowAutoGenPreview() && setup.AutoGeneratePreview && centre_.Tree().AnyReportSelected(false)) {
        autoPreviewTimer_->start();
    }
    SelectOutput(centre_.SelectedOutput);
}

void TfrmQARNPrint::fillLanguages()
{
    filling_ = true;
    language_->clear();
    if (centre_.OfferedLanguages().size() > 1)
        for (int id : centre_.OfferedLanguages())
            if (const QString name = centre_.LanguageName(id); !name.isEmpty())
                language_->addItem(name, id);
    if (language_->count() < 2) {
        language_->clear();
        centre_.SetLanguageID(0);
    } else {
        int chosen = language_->findData(centre_.LanguageID());
        if (chosen < 0)
            chosen = language_->findData(centre_.ReportSetup().LanguageID);
        language_->setCurrentIndex(std::max(0, chosen));
        centre_.SetLanguageID(language_->currentData().toInt());
    }
    languageRow_->setVisible(language_->count() > 1);
    filling_ = false;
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
                item->setData(0, kRadioRole, true);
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
    fitTreeToNames();
    filling_ = false;
    refreshChecks();
    cover_->setEnabled(!centre_.CoverRequired());
    filling_ = true;
    cover_->setChecked(centre_.PrintCover);
    filling_ = false;
    updateControls(true);
}

void TfrmQARNPrint::fitTreeToNames()
{
    // The list as wide as its widest report name, indent and check box included (the preview
    // beside it gives way), up to a width that still leaves the preview most of the page.
    constexpr int kWidestList = 600;
    // A column exactly as wide as its widest name still ends that name in "...": a few pixels more.
    constexpr int kSlack = 8;
    const int needed = static_cast<QAbstractItemView*>(tree_)->sizeHintForColumn(0) + 2 * tree_->frameWidth() +
                       tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree_) + kSlack;
    const int width = std::min(needed, kWidestList);
    tree_->setMinimumWidth(width);
    left_->setMaximumWidth(std::max(kSettingsPanelWidth, width + kListMargins));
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
                                     : n->IsSelectedNode()                ? Qt::Checked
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
    ++userToggles_;
    ToggleNode(item->data(0, kIdRole).toString());
}

void TfrmQARNPrint::updateControls(bool enabled)
{
    setEnabled(centre_.DisclaimerErrors().isEmpty());
    const bool printers = printersAvailable();
    // Without a printer a PDF file is still made: its after-creating choice stays on offer.
    const TQARNReportOutputOptions outs = printers || centre_.SelectedOutput != O::trooPrinter ? centre_.GetReportOutputs()
                                                                                               : Out(O::trooPrinter);
    const bool anySelected = centre_.Tree().AnyReportSelected(false);
    setupPrinter_->setText(printers ? S("Setup Printer...") : S("No Printers Available"));
    setupPrinter_->parentWidget()->setVisible(outs & Out(O::trooPrinter));
    afterPdfGroup_->setVisible((outs & Out(O::trooPDF)) && centre_.CalculatorsSupportOpenPDF());
    generatePreview_->setEnabled(enabled && anySelected);
    // The preview options are for a run, which needs a report besides the required ones.
    previewWithReport_->setEnabled(enabled && anySelected);
    tree_->setEnabled(enabled);
    cover_->setEnabled(enabled && !centre_.CoverRequired());
    language_->setEnabled(enabled);
    const bool p = enabled && anySelected && (printers || centre_.SelectedOutput != O::trooPrinter);
    outputButton_->setEnabled(p);
    copies_->setEnabled(p && printers);
    setupPrinter_->setEnabled(enabled && printers);
    selectOutput_->setEnabled(enabled);
    selectAll_->setEnabled(enabled && !Reports().HasRadioGroups() && centre_.Tree().HasUnselectedReports());
    clearAll_->setEnabled(enabled && centre_.Tree().AnyReportSelected(false));
    configButton_->setEnabled(enabled);
    if (configOptions_) {
        configOptions_->UpdateVisibility();
        configOptions_->setEnabled(p);
        configOptionsTimer_->start();
    }
}

void TfrmQARNPrint::SelectOutput(O output)
{
    centre_.SelectedOutput = output;
    outputButton_->setText(outputCaption(output));
    selectOutput_->setText(S("Output: ") + outputCaption(output));
    updateControls(!centre_.GeneratingReport());
}

namespace {

// A run whose database connection went is told as what it is, never in the engine's words.
QString runFailureText(const core::EQARNError& e, const db::TDBAccess& clientDB)
{
    const auto* engine = dynamic_cast<const db::EDBServerError*>(&e);
    if (!engine || !db::IsConnectionLost(*engine))
        return e.message();
    const QString server = clientDB.ConnectionParams().server;
    const QString what = S("the report was not made");
    return db::IsDatabaseShutDown(engine->gdsCodes()) ? db::DatabaseShutDownText(server, what) : db::ConnectionLostDuringText(server, what);
}

} // namespace

void TfrmQARNPrint::RunSelectedOutput()
{
    if (core::MemIni* ini = agentIni())
        ini->WriteInteger(S("Printing"), S("Output"), static_cast<int>(centre_.SelectedOutput));
    switch (centre_.SelectedOutput) {
    case O::trooPrinter: PrintCommand(); break;
    case O::trooPDF: PdfCommand(); break;
    default: try { centre_.LoadReports();
        } catch (const core::EQARNError& e) {
            core::reportError(S("Unable to Create Report"), runFailureText(e, centre_.ClientDB()));
        }
    }
}

void TfrmQARNPrint::GeneratePreview()
{
    try {
        centre_.GeneratePreview();
    } catch (const core::EQARNError& e) {
        core::reportError(S("Unable to Create Report"), runFailureText(e, centre_.ClientDB()));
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
        core::reportError(S("Unable to Print Report"), runFailureText(e, centre_.ClientDB()));
    }
}

void TfrmQARNPrint::PdfCommand()
{
    const settings::TReportsSetup& setup = centre_.ReportSetup();
    const QString folder = setup.ActiveReportPath();
    if (centre_.PrintsMultipleFiles()) {
        QString chosen;
        if (ChooseFolder) {
            chosen = ChooseFolder(folder);
        } else {
            TfrmPrintFilesDir picker(this);
            picker.IncludeFileTypes = true;
            picker.SetFilter(GetPDFFileFilter());
            picker.SetFilterIndex(0);
            picker.SetDirectory(folder);
            if (picker.exec() == QDialog::Accepted)
                chosen = picker.Directory();
        }
        if (chosen.isEmpty())
            return;
        try {
            centre_.PrintToMultipleFiles(chosen);
        } catch (const core::EQARNError& e) {
            core::reportError(S("Unable to Save Report to PDF"), runFailureText(e, centre_.ClientDB()));
        }
        return;
    }
    QString proposed = setup.AutoNameReports ? centre_.GetDefaultReportFileName() : QString();
    if (setup.AutoNameReports && proposed.isEmpty())
        proposed = centre_.NumberedReportFileName(folder);
    else if (!folder.isEmpty() && !proposed.isEmpty())
        proposed = QDir(folder).filePath(proposed);
    else if (proposed.isEmpty())
        proposed = folder;
    const QString file = ChooseFileName
                             ? ChooseFileName(proposed)
                             : QFileDialog::getSaveFileName(this, S("Save Report to PDF"), proposed, qtFilter(GetPDFFileFilter()));
    if (file.isEmpty())
        return;
    try {
        centre_.PrintToFile(file);
    } catch (const core::EQARNError& e) {
        core::reportError(S("Unable to Save Report to PDF"), runFailureText(e, centre_.ClientDB()));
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
            progress_->setWindowModality(Qt::ApplicationModal);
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
            // It closes and deletes itself; the next run, which may start before that, shows a
            // progress of its own.
            progress_->Finish();
            progress_ = nullptr;
        }
        updateControls(true);
    }
}

void TfrmQARNPrint::showDisclaimerErrors()
{
    QMessageBox box(QMessageBox::Critical, S("Disclaimer Report(s) not Found"), centre_.DisclaimerErrors().join(S("\n")), QMessageBox::Ok,
                    this);
    box.exec();
    if (OnCloseRequest)
        OnCloseRequest();
}

void TfrmQARNPrint::ClosePrint()
{
    // What the page was about to do on opening is for the windows it opened for: they may be
    // gone once the page is left.
    autoPreviewTimer_->stop();
    disclaimerTimer_->stop();
    centre_.ClosePrint();
    HoverReport(QString());
}

void TfrmQARNPrint::SaveSettings()
{
    centre_.SaveAllCustomReportPrinterSettings();
    SavePrinterPersistence(agentIni(), rememberMain_->isChecked(), rememberReports_->isChecked());
    settings::TReportsSetup& setup = centre_.ReportSetup();
    if (!centre_.CoverRequired())
        setup.PrintCoverPage = cover_->isChecked();
    if (centre_.LanguageID() > 0)
        setup.LanguageID = centre_.LanguageID();
    setup.AfterCreatePDFAction = !centre_.CalculatorsSupportOpenPDF() ? TAfterCreatePDFAction::acpaNone
                                 : afterOpen_->isChecked()            ? TAfterCreatePDFAction::acpaOpenFile
                                 : afterFolder_->isChecked()          ? TAfterCreatePDFAction::acpaOpenFolder
                                                                      : TAfterCreatePDFAction::acpaNone;
}

} // namespace qarn::reports
