// Asks for the database password when the server did not accept the one the settings hold: where
// no desktop keyring keeps passwords between starts, this is how the password comes in. What is
// typed lives in memory only (the settings hand it to the keyring, if one answers, never to a file).
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace qarn::db {

class TfrmDatabasePassword : public QDialog {
    Q_OBJECT
public:
    // aAgain: the password typed before was not accepted either.
    TfrmDatabasePassword(QWidget* parent, const QString& aServer, const QString& aUserName, bool aAgain);
    QString Password() const;
    QLineEdit* PasswordEdit() const { return edtPassword; }

private:
    QLineEdit* edtPassword;
};

// The typed password, or nothing when the adviser cancelled.
std::optional<QString> AskDatabasePassword(QWidget* parent, const QString& aServer, const QString& aUserName, bool aAgain);

} // namespace qarn::db
