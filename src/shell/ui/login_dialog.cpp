#include "shell/ui/login_dialog.h"

#include "core/ui/layout_looks.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::shell {

TfrmQARNLoginDlg::TfrmQARNLoginDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmQARNLoginDlg"));
    setWindowTitle(QStringLiteral("Database Connection"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* advanced = new QPushButton(QStringLiteral("&Edit Connection Settings"), this);
    advanced->setObjectName(QStringLiteral("btnAdvanced"));
    advanced_ = advanced;
    layout->addWidget(advanced, 0, Qt::AlignLeft);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError));
    message_->setWordWrap(true);
    message_->hide();
    layout->addWidget(message_);
    auto* group = new QGroupBox(QStringLiteral("Login"), this);
    auto* form = new QFormLayout(group);
    user_ = new QLineEdit(group);
    user_->setObjectName(QStringLiteral("edtAgentName"));
    password_ = new QLineEdit(group);
    password_->setObjectName(QStringLiteral("edtPassword"));
    password_->setEchoMode(QLineEdit::Password);
    remember_ = new QCheckBox(QStringLiteral("Remember Login Information"), group);
    remember_->setObjectName(QStringLiteral("chkRemember"));
    form->addRow(QStringLiteral("User Name"), user_);
    form->addRow(QStringLiteral("Password"), password_);
    form->addRow(QString(), remember_);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    ok->setIcon(QIcon(QStringLiteral(":/images/CHECK_24")));
    auto* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(advanced, &QPushButton::clicked, this, [this] {
        if (OnEditConnectionSettings)
            dbSettingsChanged_ = OnEditConnectionSettings(this) || dbSettingsChanged_;
    });
}

void TfrmQARNLoginDlg::SetModel(const TLoginDialogModel& model)
{
    user_->setText(model.UserName);
    password_->setText(model.Password);
    remember_->setChecked(model.Persist);
    passwordKept_ = model.PasswordKept;
    remember_->setText(model.PasswordKept ? QStringLiteral("Remember Login Information")
                                          : QStringLiteral("Remember Login Information (the user name only: without a desktop "
                                                           "keyring the password cannot be remembered)"));
    message_->setText(model.Message);
    message_->setVisible(!model.Message.isEmpty());
    if (model.UserName.isEmpty())
        user_->setFocus();
    else
        password_->setFocus();
}

void TfrmQARNLoginDlg::showEvent(QShowEvent* event)
{
    // Decided when shown, so that the order in which the caller set the model and the hook does
    // not matter: a hidden button locked the adviser out behind a wrong database setting.
    advanced_->setVisible(static_cast<bool>(OnEditConnectionSettings));
    QDialog::showEvent(event);
}

TLoginDialogModel TfrmQARNLoginDlg::Model() const
{
    TLoginDialogModel m;
    m.UserName = UserName();
    m.Password = Password();
    m.Persist = Persist();
    m.PasswordKept = passwordKept_;
    m.DBSettingsChanged = dbSettingsChanged_;
    m.Message = message_->text();
    return m;
}

QString TfrmQARNLoginDlg::UserName() const { return user_->text().trimmed(); }
QString TfrmQARNLoginDlg::Password() const { return password_->text(); }
bool TfrmQARNLoginDlg::Persist() const { return remember_->isChecked(); }

} // namespace qarn::shell
