// The small dialog that names a new client group: at least five characters, not a name in use.
#pragma once

#include "core/ui/base_form.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qarn::clients {

class TfrmGroupEditorNewGroup : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmGroupEditorNewGroup(QWidget* aOwner = nullptr);
    QString GroupName() const;
    void SetGroupName(const QString& aName);
    // Existing group names, compared without regard to case.
    QStringList FCurrentGroupNames;
    QString NoteMessage() const;
    bool OKEnabled() const;

    // Runs on every change of the name; again when shown, as the caller fills the names late.
    void checkName();

protected:
    void DoShow() override
    {
        core::TQARNBaseForm::DoShow();
        checkName();
    }

private:
    QLineEdit* edtNewGroupName;
    QWidget* note_;
    QLabel* lliNoteMsg;
    QPushButton *btnOK, *btnCancel;
};

} // namespace qarn::clients
