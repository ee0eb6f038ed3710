// The login dialog ("Database Connection"): agent name, masked password, remember-login, and
// the button that edits the connection settings.
#pragma once

#include "shell/login_dialog_model.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qarn::shell {

class TfrmQARNLoginDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQARNLoginDlg(QWidget* parent = nullptr);

    void SetModel(const TLoginDialogModel& model);
    TLoginDialogModel Model() const;

    QString UserName() const;
    QString Password() const;
    bool Persist() const;
    bool DBSettingsChanged() const { return dbSettingsChanged_; }

    // Edits the connection settings; answers whether they changed. Unset: the button is hidden.
    std::function<bool(QWidget* parent)> OnEditConnectionSettings;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* user_;
    QLineEdit* password_;
    QCheckBox* remember_;
    QLabel* message_;
    QWidget* advanced_;
    bool dbSettingsChanged_ = false;
    bool passwordKept_ = true;
};

} // namespace qarn::shell
