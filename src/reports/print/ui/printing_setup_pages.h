// The printing pages of the setup window: archiving, file naming and folders, and the page
// disclaimer (inclusion, place, caption and tagged text with a menu that inserts the tags).
#pragma once

#include "settings/ui/setup_base.h"

#include <QPoint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qarn::settings {
class TReportArchiveSetup;
class TReportsSetup;
} // namespace qarn::settings

namespace qarn::reports {

class TfrmSetupReportsArchive : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupReportsArchive)
    static QString ClassCalculatorName() { return QStringLiteral("Printing:Archiving"); }
    static bool ClassRequiresDB() { return false; }
    explicit TfrmSetupReportsArchive(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    QCheckBox* AlwaysArchive() const { return always_; }
    QCheckBox* ArchivePreviewed() const { return previewed_; }

private:
    settings::TReportArchiveSetup* FSetup;
    QCheckBox* always_;
    QCheckBox* previewed_;
    bool FLoading = false;
};

class TfrmSetupReportFileAndDir : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupReportFileAndDir)
    static QString ClassCalculatorName() { return QStringLiteral("Printing:File and Directory"); }
    static bool ClassRequiresDB() { return false; }
    explicit TfrmSetupReportFileAndDir(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    QRadioButton* NamingItem(int method) const { return naming_[method]; }
    QCheckBox* UseImportID() const { return importID_; }
    QRadioButton* UsePrevious() const { return lastPath_; }
    QLineEdit* FolderBox() const { return folder_; }

private:
    void updateEnabling();
    settings::TReportsSetup* FSetup;
    QCheckBox* autoName_;
    QRadioButton* naming_[4];
    QCheckBox* importID_;
    QRadioButton* specificPath_;
    QRadioButton* lastPath_;
    QLineEdit* folder_;
    QPushButton* browse_;
    QLabel* lastPathLabel_;
    bool FLoading = false;
};

class TfrmSetupReportDisclaimer : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupReportDisclaimer)
    static QString ClassCalculatorName() { return QStringLiteral("Printing:Disclaimer Options"); }
    static bool ClassRequiresDB() { return false; }
    explicit TfrmSetupReportDisclaimer(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QComboBox* Inclusion() const { return inclusion_; }
    QComboBox* Location() const { return location_; }
    QCheckBox* UseDefault() const { return useDefault_; }
    QLineEdit* Caption() const { return caption_; }
    QPlainTextEdit* Text() const { return text_; }
    QPushButton* RestoreDefault() const { return restore_; }
    // Puts the closing tag after the selection and the opening tag before it.
    void WrapSelection(const QString& open, const QString& close);
    // Inserts the tag at the remembered menu position (nothing without one).
    void InsertTag(const QString& tag);
    void SetMenuPoint(const QPoint& p) { FCursorPt = p; }

private:
    void updateEnabling();
    void showMenu(const QPoint& pos);
    settings::TReportsSetup* FSetup;
    QComboBox* inclusion_;
    QComboBox* location_;
    QCheckBox* useDefault_;
    QLineEdit* caption_;
    QPlainTextEdit* text_;
    QPushButton* restore_;
    QPoint FCursorPt{-1, -1};
    bool FLoading = false;
};

// Registers the printing pages with the setup window; safe to call twice.
void RegisterPrintingSetupPages();

} // namespace qarn::reports
