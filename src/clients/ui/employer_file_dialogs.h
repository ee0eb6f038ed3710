// The small dialogs of the employer file editor: picking a file to load or delete, naming a new
// file and the file it copies, renaming, and ticking the paychecks a deduction is taken from.
#pragma once

#include "clients/employer_editor_rules.h"
#include "core/integer_list.h"
#include "core/string_list.h"
#include "core/ui/base_form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace qarn::db {
class TDBAccess;
}

namespace qarn::clients {

class TfrmEmployerSelect : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmEmployerSelect(db::TDBAccess& aDB, QWidget* aOwner = nullptr);
    int EmployerID() const;
    void SetEmployerID(int aID) { FEmployerID = aID; }
    core::TIntegerList& HideIDs() { return FHideIDs; }
    bool Deleting() const { return FDeleting; }
    void SetDeleting(bool v);
    void RefreshList();
    QListWidget* List() const { return list_; }
    QLineEdit* Filter() const { return edtEmployerName; }

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::TDBAccess& FDB;
    int FEmployerID = 0;
    bool FDeleting = false;
    bool FOpened = false;
    core::TIntegerList FHideIDs;
    std::vector<std::pair<int, QString>> FRows;
    QLineEdit* edtEmployerName;
    QListWidget* list_;
    QWidget* lgDeleteNote;
    QPushButton* btnOK;
};

// The new-file and rename dialogs: a name of at least 5 characters.
class TfrmEmployerNew : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmEmployerNew(bool aRename, QWidget* aOwner = nullptr);
    void SetSourceEmployers(const core::StringList& aEmployers);
    int SourceERID() const;
    void SetSourceERID(int aID);
    QString NewEmployerName() const;
    void SetNewEmployerName(const QString& aName);
    QLineEdit* NameEdit() const { return edtERName; }
    QPushButton* OKButton() const { return btnOK; }

protected:
    void DoShow() override;

private:
    void UpdateOKEnabled();
    bool FRename;
    QLineEdit* edtERName;
    QComboBox* comSourceEmployer = nullptr;
    QPushButton* btnOK;
};

class TfrmEmployerPay : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmEmployerPay(QWidget* aOwner = nullptr);
    ~TfrmEmployerPay() override;
    void SetPaycheckCount(int aCount);
    QString WithdrawlSchedule() const;
    void SetWithdrawlSchedule(const QString& aSchedule);
    void SetCarryAction(TPayCarryAction aAction);
    void Carry();
    QCheckBox* Box(int aNumber) const { return boxes_.at(static_cast<std::size_t>(aNumber - 1)); }
    QPushButton* OKButton() const { return btnOK; }
    bool Changed() const { return FChanged; }

private:
    void MarkChanged();
    void UpdateButtons();
    int focusedBox() const;

    std::array<QCheckBox*, 52> boxes_{};
    int FPaycheckCount = 0;
    int FLoading = 0;
    bool FChanged = false;
    int FLastFocused = 0;
    TPayCarryAction FCarry = TPayCarryAction::pcaCarryValue;
    QToolButton* btnCarryValues;
    QPushButton* btnOK;
    QMetaObject::Connection focusWatch_;
};

} // namespace qarn::clients
