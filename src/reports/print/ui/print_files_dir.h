// The folder picker of the PDF command when the window writes one file per report: a folder
// tree and, when asked, the file type.
#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;
class QWidget;

namespace qarn::reports {

class TfrmPrintFilesDir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrintFilesDir(QWidget* owner = nullptr);

    QString Directory() const;
    void SetDirectory(const QString& path);
    // "description|mask|description|mask|": the descriptions, sorted; the first is selected.
    void SetFilter(const QString& filter);
    int FilterIndex() const;
    void SetFilterIndex(int index);
    // Shows the file-type row (read when the window is shown).
    bool IncludeFileTypes = false;

    QTreeView* FolderTree() const { return tree_; }
    QComboBox* FileTypes() const { return types_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFileSystemModel* model_;
    QTreeView* tree_;
    QWidget* typeRow_;
    QComboBox* types_;
};

} // namespace qarn::reports
