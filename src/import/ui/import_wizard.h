// The import wizard: page by page it reads a delimited or fixed-width text file or an .xlsx
// workbook, maps its columns to client, spouse and paycheck fields, picks the employer file,
// previews the rows with their problems and imports them in one transaction with progress and
// Cancel. It asks its owner to edit an employer file through OnEditEmployerFile.
#pragma once

#include "core/ui/base_form.h"
#include "db/db_access.h"
#include "import/client_importer.h"
#include "import/import_check.h"
#include "import/text_import_readers.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace qarn::import {

class TfrmSMIImportEx : public core::TQARNBaseForm {
    Q_OBJECT
public:
    enum Page { pgSource, pgColumns, pgEmployer, pgPreview, pgImport };
    enum Format { fmtDelimited, fmtFixedWidth, fmtXlsx };

    // aAgentID: the agent the imported client files belong to.
    TfrmSMIImportEx(db::TDBAccess& aDB, int aAgentID, QWidget* aOwner = nullptr);

    // The request to edit an employer file (0: a new one); the employer list is read again
    // once the handler returns. Without a handler the employer page offers no editing.
    std::function<void(int aEmployerID)> OnEditEmployerFile;

    // Starts on the source page with this file (format chosen by its extension).
    void SetFileName(const QString& aPath);
    Page CurrentPage() const;
    // Next and Back as the buttons do; false when the page's input keeps it (the reason shows).
    bool GoNext();
    void GoBack();
    // Runs the import from the preview page.
    void RunImport();

    const TImportTable& Table() const { return FTable; }
    TImportMapping& Mapping() { return FMapping; }
    const TImportCheck& Check() const { return FCheck; }
    const std::optional<TImportResult>& Result() const { return FResult; }
    int EmployerID() const;
    void SetEmployerID(int aEmployerID);
    QLabel* PageMessage() const { return FMessage; }
    QComboBox* FormatBox() const { return FFormat; }
    QComboBox* DelimiterBox() const { return FDelimiter; }
    QComboBox* EncodingBox() const { return FEncoding; }
    QTableWidget* FixedFields() const { return FFixedFields; }
    QTableWidget* MappingGrid() const { return FMappingGrid; }
    QTableWidget* ProblemGrid() const { return FProblems; }
    QPushButton* CancelButton() const { return FCancel; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSourcePage();
    QWidget* buildColumnsPage();
    QWidget* buildEmployerPage();
    QWidget* buildPreviewPage();
    QWidget* buildImportPage();
    void showPage(Page aPage);
    void updateButtons();
    void formatChanged();
    void loadRawPreview();
    bool readTable();
    TTextEncoding chosenEncoding() const;
    void fillMapping();
    void mappingChanged();
    void loadEmployers();
    void editEmployer();
    void fillPreview();
    void fillProblems(QTableWidget* aGrid);
    void cancelClicked();

    db::TDBAccess& FDB;
    int FAgentID;
    QStackedWidget* FPages = nullptr;
    QLabel* FTitle = nullptr;
    QLabel* FMessage = nullptr;
    QPushButton* FBack = nullptr;
    QPushButton* FNext = nullptr;
    QPushButton* FImport = nullptr;
    QPushButton* FCancel = nullptr;
    // Source page.
    QLineEdit* FFileName = nullptr;
    QComboBox* FFormat = nullptr;
    QStackedWidget* FFormatOptions = nullptr;
    QComboBox* FDelimiter = nullptr;
    QCheckBox* FHeadings = nullptr;
    QSpinBox* FSkipLines = nullptr;
    QComboBox* FEncoding = nullptr;
    QLabel* FEncodingLabel = nullptr;
    QTableWidget* FFixedFields = nullptr;
    QSpinBox* FFixedSkipLines = nullptr;
    QComboBox* FSheet = nullptr;
    QCheckBox* FSheetHeadings = nullptr;
    QPlainTextEdit* FRaw = nullptr;
    // Columns page.
    QTableWidget* FMappingGrid = nullptr;
    QLabel* FMappingProblems = nullptr;
    // Employer page.
    QComboBox* FEmployer = nullptr;
    QPushButton* FEditEmployer = nullptr;
    // Preview and import pages.
    QLabel* FSummary = nullptr;
    QTableWidget* FPreview = nullptr;
    QTableWidget* FProblems = nullptr;
    QProgressBar* FProgress = nullptr;
    QLabel* FImportStatus = nullptr;
    QTableWidget* FImportProblems = nullptr;

    TImportTable FTable;
    TImportMapping FMapping;
    TImportCheck FCheck;
    std::vector<TEmployerFileInfo> FEmployers;
    std::optional<TImportResult> FResult;
    bool FImporting = false;
    bool FCancelRequested = false;
    bool FFilling = false;
};

} // namespace qarn::import
