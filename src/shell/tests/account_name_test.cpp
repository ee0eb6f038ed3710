// The account's name: from USER, else LOGNAME, else the system's entry for the account, so that a
// session without those variables still shows who runs the program.
#include "shell/account_name.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace qarn::shell {
namespace {

class Environment {
public:
    Environment()
        : user_(qgetenv("USER")), logname_(qgetenv("LOGNAME")), hadUser_(qEnvironmentVariableIsSet("USER")),
          hadLogname_(qEnvironmentVariableIsSet("LOGNAME"))
    {}
    ~Environment()
    {
        hadUser_ ? qputenv("USER", user_) : qunsetenv("USER");
        hadLogname_ ? qputenv("LOGNAME", logname_) : qunsetenv("LOGNAME");
    }
    static void set(const char* name, const char* value) { value ? qputenv(name, value) : qunsetenv(name); }

private:
    QByteArray user_, logname_;
    bool hadUser_, hadLogname_;
};

TEST(LoginAccountName, FromTheSessionElseFromTheSystem)
{
    Environment kept;
    const QString system = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    struct Case {
        const char* user;
        const char* logname;
        QString expected;
    } cases[] = {
        {"ann", "bob", QStringLiteral("ann")},
        {nullptr, "bob", QStringLiteral("bob")},
        {"", "", system},
        {nullptr, nullptr, system},
    };
    for (const Case& c : cases) {
        Environment::set("USER", c.user);
        Environment::set("LOGNAME", c.logname);
        EXPECT_EQ(LoginAccountName().toStdString(), c.expected.toStdString()) << (c.user ? c.user : "(no USER)");
    }
    EXPECT_FALSE(system.isEmpty());
}

} // namespace
} // namespace qarn::shell
