#include "db/backup/ui/data_restore_dialog.h"

#include "core/ui/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qarn::db {

TfrmDataRestoreDlg::TfrmDataRestoreDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Exception Occurred in Extracting Database"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("The following exception occured when attempting to extract the database file:"), this));
    message_ = new QPlainTextEdit(this);
    message_->setReadOnly(true);
    message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(message_);
    auto* hint = new QLabel(
        QStringLiteral("This may be caused by an improper password. You may re-enter those settings below or press 'Cancel' to quit "
                       "attempting to install the restored file."),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* form = new QFormLayout;
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password"), password_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* proceed = buttons->addButton(QStringLiteral("C&ontinue"), QDialogButtonBox::AcceptRole);
    proceed->setDefault(true);
    proceed->setIcon(core::ProgramIcon(QStringLiteral("CONTINUE_24"), QStyle::SP_DialogApplyButton, this));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setIcon(core::ProgramIcon(QStringLiteral("CANCEL_24"), QStyle::SP_DialogCancelButton, this));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    adjustSize();
}

void TfrmDataRestoreDlg::SetExceptionMessage(const QString& text) { message_->setPlainText(text); }

QString TfrmDataRestoreDlg::Password() const { return password_->text(); }

void TfrmDataRestoreDlg::SetPassword(const QString& password) { password_->setText(password); }

bool TfrmDataRestoreDlg::AskForPassword(QWidget* parent, const QString& errorText, QString& password)
{
    TfrmDataRestoreDlg dlg(parent);
    dlg.SetExceptionMessage(errorText);
    dlg.SetPassword(password);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    password = dlg.Password();
    return true;
}

} // namespace qarn::db
