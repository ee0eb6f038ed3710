// Where passwords the program remembers are kept: the desktop keyring. Settings files never hold
// a new password; where no keyring answers, the password is not remembered and the user is told
// once. The scrambled form of older settings is still read.
#pragma once

#include <QString>

#include <optional>

namespace qarn::settings {

class PasswordVault {
public:
    virtual ~PasswordVault() = default;
    // False when the keyring could not take it.
    virtual bool Store(const QString& key, const QString& password) = 0;
    // Nothing when the keyring has no entry or does not answer.
    virtual std::optional<QString> Read(const QString& key) = 0;
    virtual void Remove(const QString& key) = 0;
    // Whether anything can be kept at all (a keyring answers, with or without the entry).
    virtual bool Available() = 0;
};

// The desktop keyring (secret service) unless another vault was installed.
PasswordVault& passwordVault();
// Installs a vault (not owned); nullptr returns to the desktop keyring.
void setPasswordVault(PasswordVault* vault);

// Stores the password, or tells the user once that it could not be remembered. A password equal
// to aDefault is nothing to remember: its entry is removed, since reading gives the default back.
void RememberPassword(const QString& key, const QString& password, const QString& aDefault = {});
// Whether the user was told that passwords are not remembered; the settings keep it between starts
// so that the warning is given once, not at every close.
bool KeyringWarningGiven();
void SetKeyringWarningGiven(bool aGiven);

// The protected form older settings hold: scrambled, then escaped for an INI value.
QString ProtectPassword(const QString& password);
QString UnprotectPassword(const QString& stored);

} // namespace qarn::settings
