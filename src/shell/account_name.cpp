#include "shell/account_name.h"

#include <pwd.h>
#include <unistd.h>

namespace qarn::shell {

QString LoginAccountName()
{
    for (const char* variable : {"USER", "LOGNAME"})
        if (const QString name = qEnvironmentVariable(variable); !name.isEmpty())
            return name;
    const passwd* account = getpwuid(geteuid());
    return account && account->pw_name ? QString::fromLocal8Bit(account->pw_name) : QString();
}

} // namespace qarn::shell
