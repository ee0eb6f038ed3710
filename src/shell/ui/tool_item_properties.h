// The property dialogs of the tools editor: a program (title, program file, working folder), a
// folder of tools (title) and a system folder (caption, folder). One dialog class shows the
// fields of the kind it was made for.
#pragma once

#include "settings/tools_setup.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qarn::shell {

// The values the dialogs edit; a kind uses only its own.
struct TToolItemValues {
    QString Title;
    QString ProgramName;
    QString WorkingDir;
    QString SysDir;
};

class TfrmToolItemProperties : public QDialog {
    Q_OBJECT
public:
    TfrmToolItemProperties(settings::TToolsItemType aKind, QWidget* parent = nullptr);
    static QString CaptionOf(settings::TToolsItemType aKind);

    TToolItemValues Values() const;
    void SetValues(const TToolItemValues& aValues);
    QLineEdit* TitleEdit() const { return edtTitle; }
    QPushButton* OKButton() const { return FOK; }

private:
    void browseProgram();
    void browseFolder(QLineEdit* aEdit);
    void updateOK();

    settings::TToolsItemType FKind;
    QLineEdit* edtTitle = nullptr;
    QLineEdit* edtProgram = nullptr;
    QLineEdit* edtWorkingDir = nullptr;
    QLineEdit* edtSysDir = nullptr;
    QPushButton* FOK = nullptr;
};

} // namespace qarn::shell
