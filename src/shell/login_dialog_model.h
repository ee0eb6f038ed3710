// What the login dialog edits: the agent's name and password and whether to remember them.
#pragma once

#include <QString>

namespace qarn::shell {

struct TLoginDialogModel {
    QString UserName;
    QString Password;
    bool Persist = false;
    // Whether a desktop keyring can keep the password; without one only the name is remembered.
    bool PasswordKept = true;
    bool DBSettingsChanged = false;
    // The reason the dialog is shown (the last failure), empty on a plain request.
    QString Message;
};

} // namespace qarn::shell
