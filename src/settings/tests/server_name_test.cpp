// A server named with its port is still judged by its host: "127.0.0.1/3051" is this machine.
#include "settings/server_name.h"

#include "settings/connection_settings.h"

#include <QHostInfo>

#include <gtest/gtest.h>

using namespace qarn::settings;

namespace {

TEST(ServerName, HostAndPortOfEachForm)
{
    struct Case {
        const char* server;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"db.office", "db.office", 3050},
        {" 127.0.0.1/37461 ", "127.0.0.1", 37461},
        {"localhost/3051", "localhost", 3051},
        {"[::1]/3052", "::1", 3052},
        {"[::1]", "::1", 3050},
        {"server/gds_db", "server", 3050}, // a service name: the default port
        {"", "", 3050},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerHost(QString::fromLatin1(c.server)), QString::fromLatin1(c.host)) << c.server;
        EXPECT_EQ(ServerPort(QString::fromLatin1(c.server)), c.port) << c.server;
    }
    EXPECT_EQ(ServerPort(QStringLiteral("db.office"), 3055), 3055);
    EXPECT_EQ(ServerPort(QStringLiteral("db.office/3056"), 3055), 3056);
}

TEST(ServerName, AServerOfThisMachineCountsAsLocalWithAPort)
{
    struct Case {
        QString server;
        bool local;
    };
    const Case cases[] = {
        {QStringLiteral("127.0.0.1/37461"), true},
        {QStringLiteral("localhost/3051"), true},
        {QHostInfo::localHostName() + QStringLiteral("/3051"), true},
        {QStringLiteral("[::1]/3051"), true},
        {QStringLiteral("127.0.0.1"), true},
        {QStringLiteral("db.example/3051"), false},
        {QStringLiteral("192.0.2.7/3050"), false},
    };
    for (const Case& c : cases) {
        TDBRemoteSettings remote({});
        remote.SetServer(c.server);
        EXPECT_EQ(remote.DBServerIsLocal(), c.local) << c.server.toStdString();
    }
}

} // namespace
