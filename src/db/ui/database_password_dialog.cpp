#include "db/ui/database_password_dialog.h"

#include "core/ui/dialog_buttons.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::db {

TfrmDatabasePassword::TfrmDatabasePassword(QWidget* parent, const QString& aServer, const QString& aUserName, bool aAgain) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatabasePassword"));
    setWindowTitle(QStringLiteral("Database Password"));
    auto* layout = new QVBoxLayout(this);
    const QString where = aServer.trimmed().isEmpty() ? QStringLiteral("The database")
                                                      : QStringLiteral("The database server \"%1\"").arg(aServer.trimmed());
    auto* text = new QLabel(
        (aAgain ? QStringLiteral("%1 did not accept that password for the database user \"%2\" either.")
                : QStringLiteral("%1 did not accept the password the settings hold for the database user \"%2\"."))
                .arg(where, aUserName) +
            QStringLiteral(" Without a desktop keyring the password is not kept between starts, so it is asked for here.\n\n"
                           "This is the database's password (the office's administrator knows it), not the agent's."),
        this);
    text->setObjectName(QStringLiteral("lblMessage"));
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Database &Password:"), edtPassword);
    layout->addLayout(form);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, layout);
    connect(buttons.accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    edtPassword->setFocus();
}

QString TfrmDatabasePassword::Password() const { return edtPassword->text(); }

std::optional<QString> AskDatabasePassword(QWidget* parent, const QString& aServer, const QString& aUserName, bool aAgain)
{
    TfrmDatabasePassword dialog(parent, aServer, aUserName, aAgain);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Password();
}

} // namespace qarn::db
