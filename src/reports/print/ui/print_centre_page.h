// The print centre page: the tree of the active window's reports with their checks, the cover
// box, the output (preview, printer, PDF file) with copies and printer, the archive switch and
// the configuration menu on the left; the preview of the generated PDF on the right.
#pragma once

#include "reports/print/print_centre.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qarn::report {
class ReportPdfPreview;
}
namespace qarn::settings {
class TCalculatorReportConfig;
}

namespace qarn::reports {

class TfrmReportPreview;
class TPrintConfigOptions;
class TppQARNCancelDialog;

class TfrmQARNPrint : public QWidget {
    Q_OBJECT
public:
    TfrmQARNPrint(db::TDBAccess& clientDB, TdmQARNPrint& store, QWidget* parent = nullptr);
    ~TfrmQARNPrint() override;

    TQARNPrintCentre& Centre() { return centre_; }
    TQARNCalculatorReports& Reports() { return centre_.Reports(); }

    // Called once the active window filled the catalogue.
    void PrepareDisplay();
    void CancelPrint() { centre_.CancelPrint(); }
    void ResetPreview();
    // The page is left: cancels a run and writes the print counts.
    void ClosePrint();
    void BeginClose() { centre_.PrintEventLog(); }
    void SaveSettings();
    bool GeneratingReport() const { return centre_.GeneratingReport(); }

    // Commands, as the buttons run them.
    void GeneratePreview();
    void PrintCommand();
    void PdfCommand();
    void SelectOutput(TQARNReportOutputOption output);
    // "Re-Order Reports...": the order editor over every template of the catalogue's types;
    // runEditor shows it (unset: modally) and answers whether OK was chosen.
    void EditDefaultSortOrder(const std::function<bool(class TfrmQARNPrintSort&)>& runEditor = {});
    void RunSelectedOutput();

    // --- for tests and the main window ---
    QTreeWidget* TreeView() const { return tree_; }
    QTreeWidgetItem* ItemOf(const QString& reportID) const;
    // Toggles a node as a click on its check would.
    void ToggleNode(const QString& reportID);
    report::ReportPdfPreview* Preview() const { return preview_; }
    bool PreviewShown() const;
    QCheckBox* CoverBox() const { return cover_; }
    QCheckBox* ArchiveBox() const { return archive_; }
    // "Report Language": the languages the catalogue's windows print in (hidden for one).
    QComboBox* LanguageBox() const { return language_; }
    // The thumbnail of a report (empty when it has none) and the pop-up that shows it on hover.
    QByteArray ReportIcon(const QString& reportID);
    TfrmReportPreview* Thumbnail() const { return thumbnail_; }
    void HoverReport(const QString& reportID);
    // The printer, paper and orientation menu of one report (right click on the tree); false
    // when the report has no catalogue entry or a fixed orientation. Opens without blocking.
    bool OpenReportPrinterMenu(const QString& reportID, const QPoint& globalPos);
    QMenu* ReportPrinterMenu() const { return printerMenu_; }
    QMenu* ConfigMenu() const { return configMenu_; }
    // "Clear All Custom Printer Settings", after the question.
    void ClearAllCustomPrinterSettings();
    // "Setup Printer...": the system's print dialog over the main printer.
    void SetupMainPrinter();
    // The printer the reports go to: the one set up here, else the system's default.
    QString PrinterNameShown() const;
    // Asked for the PDF file name (unset: a save dialog); empty cancels.
    std::function<QString(const QString& proposed)> ChooseFileName;
    // Asked for the folder of a window that writes one file per report (unset: the folder
    // picker); empty cancels.
    std::function<QString(const QString& folder)> ChooseFolder;
    // The page asks to be closed (the disclaimer check failed).
    std::function<void()> OnCloseRequest;
    // "Show Debug Window..." of the debug group: the data sets behind the reports.
    std::function<void()> OnShowDebugWindow;

    // "Report Information" (shown by a double click on the page) and the debug group.
    QWidget* ReportInformation() const { return infoGroup_; }
    QWidget* DebugGroup() const { return debugGroup_; }
    // "Configuration Options": the print options of the catalogue's windows.
    TPrintConfigOptions* ConfigOptions() const { return configOptions_; }
    void ToggleReportInformation();
    QMenu* CoverLayoutMenu() const { return coverLayoutMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void buildUi();
    void buildConfigMenu();
    void fillTree();
    void fitTreeToNames();
    void fillLanguages();
    void refreshChecks();
    void itemChanged(QTreeWidgetItem* item);
    void updateControls(bool enabled);
    void showPreview(const QByteArray& pdf, int publication);
    void setBusy(bool busy);
    void showDisclaimerErrors();
    QString outputCaption(TQARNReportOutputOption o) const;
    bool printersAvailable() const;
    void buildPrinterMenu();
    void updateReportPrinterMenu();
    void listPaperSizes(const QString& printer);
    void storeCustomPrinterSettings(bool listChanged);
    TReportNode* popupNode();
    // The saved choices (checks, order) of the groups the catalogue offers.
    std::vector<settings::TCalculatorReportConfig*> catalogueConfigs();

    TQARNPrintCentre centre_;
    QTreeWidget* tree_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    QToolButton* configButton_ = nullptr;
    QMenu* configMenu_ = nullptr;
    QCheckBox* cover_ = nullptr;
    QWidget* languageRow_ = nullptr;
    QComboBox* language_ = nullptr;
    QToolButton* outputButton_ = nullptr;
    QToolButton* selectOutput_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QPushButton* setupPrinter_ = nullptr;
    QLabel* printerName_ = nullptr;
    void showPrinterName();
    QWidget* afterPdfGroup_ = nullptr;
    QRadioButton* afterNone_ = nullptr;
    QRadioButton* afterOpen_ = nullptr;
    QRadioButton* afterFolder_ = nullptr;
    QCheckBox* archive_ = nullptr;
    QAction* printDirect_ = nullptr;
    QAction* autoPreview_ = nullptr;
    QAction* alwaysCover_ = nullptr;
    QAction* showThumbs_ = nullptr;
    QStackedWidget* right_ = nullptr;
    QCheckBox* previewWithReport_ = nullptr;
    QPushButton* generatePreview_ = nullptr;
    report::ReportPdfPreview* preview_ = nullptr;
    QWidget* left_ = nullptr;
    QLabel* caption_ = nullptr;
    QTimer* autoPreviewTimer_ = nullptr;
    QTimer* disclaimerTimer_ = nullptr;
    QTimer* thumbnailTimer_ = nullptr;
    TfrmReportPreview* thumbnail_ = nullptr;
    QString FPreviewReportID;
    QPointer<TppQARNCancelDialog> progress_;
    bool filling_ = false;
    // Check changes made by the user, to tell a click on a box from a click on a name.
    int userToggles_ = 0;
    int togglesAtPress_ = 0;
    // The per-report printer menu.
    QMenu* printerMenu_ = nullptr;
    QAction* customizePrint_ = nullptr;
    QComboBox* printerList_ = nullptr;
    QComboBox* paperList_ = nullptr;
    QAction* portrait_ = nullptr;
    QAction* landscape_ = nullptr;
    QAction* clearCustom_ = nullptr;
    QList<QAction*> customItems_;
    QString popupReportID_;
    QPoint menuPos_;
    bool reopenMenu_ = false;
    bool menuUpdating_ = false;
    QString lastPrinterName_;
    QWidget* debugGroup_ = nullptr;
    TPrintConfigOptions* configOptions_ = nullptr;
    QTimer* configOptionsTimer_ = nullptr;
    QCheckBox* footerContinue_ = nullptr;
    QComboBox* footerLocation_ = nullptr;
    QLabel* rawStreamStatus_ = nullptr;
    QWidget* infoGroup_ = nullptr;
    QLabel* printableHeight_ = nullptr;
    QLabel* printableWidth_ = nullptr;
    QTimer* rawStatusTimer_ = nullptr;
    QMenu* coverLayoutMenu_ = nullptr;
    QAction* rememberMain_ = nullptr;
    QAction* rememberReports_ = nullptr;
    QAction* clearAllPrinters_ = nullptr;
    QAction* selectDefaults_ = nullptr;
    QAction* clearOrder_ = nullptr;
};

} // namespace qarn::reports
