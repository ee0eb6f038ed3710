// The diagnostic log's TCP/IP transport: lines reach only the configured viewer, masked, and
// only while the transport is active; the host field takes a host with an optional port.
#include "shell/diagnostic_tcp_transport.h"

#include "core/diagnostic_log.h"
#include "shell/tests/support/wait_until.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::shell {
namespace {

TEST(DiagnosticTcpTransport, HostTexts)
{
    TDiagnosticTcpTransport& t = TDiagnosticTcpTransport::Instance();
    const struct {
        const char* text;
        bool ok;
        const char* host;
        int port;
    } cases[] = {
        {"", true, "127.0.0.1", TDiagnosticTcpTransport::DefaultPort},
        {" viewer.example.com:9000 ", true, "viewer.example.com", 9000},
        {"10.0.0.5", true, "10.0.0.5", TDiagnosticTcpTransport::DefaultPort},
        {"::1", true, "::1", TDiagnosticTcpTransport::DefaultPort},
        {"viewer:0", false, "::1", TDiagnosticTcpTransport::DefaultPort},
        {"viewer:70000", false, "::1", TDiagnosticTcpTransport::DefaultPort},
        {"http://viewer/", false, "::1", TDiagnosticTcpTransport::DefaultPort},
        {"viewer -o x", false, "::1", TDiagnosticTcpTransport::DefaultPort},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.SetHostText(QString::fromLatin1(c.text)), c.ok) << c.text;
        EXPECT_EQ(t.Host(), QString::fromLatin1(c.host)) << c.text;
        EXPECT_EQ(t.Port(), c.port) << c.text;
    }
    ASSERT_TRUE(t.SetHostText(QStringLiteral("viewer.example.com:9000")));
    EXPECT_EQ(t.HostText(), QStringLiteral("viewer.example.com:9000"));
}

TEST(DiagnosticTcpTransport, SendsMaskedLinesToTheViewerOnlyWhileActive)
{
    core::DefaultDiagnosticDestination().logFileActive = false;
    core::DiagnosticLogger& log = core::DiagnosticLogger::instance();
    log.setEnabled(true);
    QTcpServer viewer;
    ASSERT_TRUE(viewer.listen(QHostAddress::LocalHost, 0));
    TDiagnosticTcpTransport& t = TDiagnosticTcpTransport::Instance();
    ASSERT_TRUE(t.SetHostText(QStringLiteral("127.0.0.1:%1").arg(viewer.serverPort())));
    log.send(QStringLiteral("before"));
    t.SetActive(true);
    // Sent before the connection is made: kept until it is.
    log.send(QStringLiteral("Login of 123-45-6789; password=hunter2"));
    ASSERT_TRUE(test::WaitUntil([&] { return viewer.hasPendingConnections(); }));
    QTcpSocket* peer = viewer.nextPendingConnection();
    QByteArray received;
    ASSERT_TRUE(test::WaitUntil([&] {
        received += peer->readAll();
        return received.endsWith('\n');
    }));
    EXPECT_TRUE(received.contains("123-45-XXXX")) << received.toStdString();
    EXPECT_FALSE(received.contains("6789")) << received.toStdString();
    EXPECT_FALSE(received.contains("hunter2")) << received.toStdString();
    EXPECT_FALSE(received.contains("before")) << "nothing sent before the transport was active";
    EXPECT_EQ(received.count('\n'), 1);
    log.send(QStringLiteral("second\nline"));
    ASSERT_TRUE(test::WaitUntil([&] {
        received += peer->readAll();
        return received.count('\n') == 2;
    }));
    EXPECT_TRUE(received.contains("second line\n")) << "one message is one line";

    t.SetActive(false);
    ASSERT_TRUE(test::WaitUntil([&] {
        received += peer->readAll();
        return peer->state() != QAbstractSocket::ConnectedState;
    }));
    log.send(QStringLiteral("after"));
    QCoreApplication::processEvents();
    received += peer->readAll();
    EXPECT_FALSE(received.contains("after"));
    EXPECT_FALSE(viewer.hasPendingConnections()) << "no new connection once inactive";
    log.setEnabled(false);
}

} // namespace
} // namespace qarn::shell
