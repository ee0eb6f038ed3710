// The remote channel: where its settings come from, which addresses it refuses, service calls
// over HTTP and TCP/IP against a loopback server, and how failures of each kind come back.
#include "core/command_line.h"
#include "core/date_time.h"
#include "core/mem_ini.h"
#include "loopback_server.h"
#include "remote/kf_server_comm.h"
#include "remote/qarn_exceptions_svc.h"
#include "remote/seventy2t_svc.h"
#include "remote/tsp_history_svc.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::remote;
using test::Reply;
using test::TLoopbackServer;

namespace {

class CmdLineScope {
public:
    explicit CmdLineScope(const QStringList& params) { core::SetCmdLineParams(params); }
    ~CmdLineScope() { core::SetCmdLineParams({}); }
};

TEST(ServerCommSettings, ReadFromTheIniThenTheSwitches)
{
    struct Case {
        const char* ini;
        QStringList switches;
        QString url;
        bool tcp;
        QString address;
        int port;
    };
    const Case cases[] = {
        {"", {}, "", false, "127.0.0.1", 8090},
        {"[ServerComm]\nTargetURL= https://svc.test/api \nUseTCPIP=1\nTCPIPAddress=::1\nTCPIPPort=9100\n",
         {},
         "https://svc.test/api",
         true,
         "::1",
         9100},
        {"[ServerComm]\nUseTCPIP=1\n", {"/UseTCPIP:0"}, "", false, "127.0.0.1", 8090},
        {"", {"/usetcpip", "/TCPIPAddress:localhost", "/TCPIPPort:7000"}, "", true, "localhost", 7000},
        {"[ServerComm]\nTCPIPPort=9100\n", {"/TCPIPPort:abc"}, "", false, "127.0.0.1", 9100},
    };
    for (const Case& c : cases) {
        CmdLineScope scope(c.switches);
        core::MemIni ini;
        ini.SetText(QString::fromLatin1(c.ini));
        TServerCommSettings s;
        s.Load(ini);
        SCOPED_TRACE(c.ini);
        EXPECT_EQ(s.TargetURL, c.url);
        EXPECT_EQ(s.UseTCPIP, c.tcp);
        EXPECT_EQ(s.TCPIPAddress, c.address);
        EXPECT_EQ(s.TCPIPPort, c.port);
    }
}

TEST(ServerCommSettings, WithoutAnAddressEveryUseSaysSo)
{
    TServerCommSettings none;
    EXPECT_FALSE(none.HasAddress());
    try {
        TKFServerComm comm(none, QStringLiteral("The 72(t) rate download"));
        FAIL() << "a channel without an address";
    } catch (const ERemoteNotConfigured& e) {
        EXPECT_TRUE(e.message().startsWith(
            "The 72(t) rate download cannot reach the server: no server address is set up on this computer. Ask the person who installed"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("TargetURL"));
    }
    // The program-wide values start without one too.
    ResetServerCommSettings();
    EXPECT_EQ(ServerCommSettings().TargetURL, QString());
    EXPECT_THROW(TKFServerComm(), ERemoteNotConfigured);
}

TEST(RemoteTransport, RefusesAddressesThatWouldGoUnencryptedOrNowhere)
{
    struct Case {
        QString address;
        bool accepted;
    };
    const Case urls[] = {
        {"https://services.example.com/QARN/bin", true},
        {"http://127.0.0.1:8099/bin", true},
        {"http://localhost/bin", true},
        {"http://[::1]:80/bin", true},
        {"http://services.example.com/bin", false},
        {"ftp://127.0.0.1/bin", false},
        {"file:///etc/passwd", false},
        {"services.example.com", false},
        {"https://", false},
    };
    for (const Case& c : urls) {
        SCOPED_TRACE(c.address.toStdString());
        if (c.accepted)
            EXPECT_NO_THROW(THTTPTransportChannel{c.address});
        else
            EXPECT_THROW(THTTPTransportChannel{c.address}, ERemoteTransportError);
    }
    EXPECT_NO_THROW(TTCPTransportChannel("127.0.0.1", 8090));
    EXPECT_THROW(TTCPTransportChannel("10.1.2.3", 8090), ERemoteTransportError);
    EXPECT_THROW(TTCPTransportChannel("127.0.0.1", 0), ERemoteTransportError);
    EXPECT_THROW(TTCPTransportChannel("127.0.0.1", 70000), ERemoteTransportError);
}

// Every service over both transports: the request names namespace, interface, operation and
// parameters; the reply's results and records come back by name.
class RemoteServices : public ::testing::TestWithParam<TLoopbackServer::Mode> {
protected:
    TServerCommSettings settingsFor(const TLoopbackServer& server) const
    {
        TServerCommSettings s;
        if (GetParam() == TLoopbackServer::Mode::TCP) {
            s.UseTCPIP = true;
            s.TCPIPPort = server.Port();
        } else {
            s.TargetURL = server.URL();
        }
        return s;
    }
};

TEST_P(RemoteServices, SeventyTwoTRatesComeBackAsRecords)
{
    TLoopbackServer server(GetParam());
    server.SetHandler([](const QJsonObject&) {
        QJsonArray rates;
        rates.append(Seventy2TRateToWire({7, core::EncodeDate(2024, 11, 1), "November 2024", 4.6}));
        rates.append(Seventy2TRateToWire({8, core::EncodeDate(2024, 12, 1), "December 2024", 4.2}));
        return Reply({{"Result", true}, {"aRates", rates}, {"aErrorMsg", ""}});
    });
    TKFServerComm comm(settingsFor(server), "test");
    auto svc = CoSeventTDSvcs::Create(comm.Message(), comm.Transport());
    TSeventy2TRateArray rates;
    QString error = "stale";
    EXPECT_TRUE(svc->GetRateList(core::DateTime(0.0), rates, error));
    EXPECT_EQ(error, "");
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[1].RateID, 8);
    EXPECT_EQ(rates[1].RateDate, core::EncodeDate(2024, 12, 1));
    EXPECT_EQ(rates[1].DateDescrip, "December 2024");
    EXPECT_DOUBLE_EQ(rates[1].ROR, 4.2);

    const QJsonObject request = server.Requests().value(0);
    EXPECT_EQ(request["Namespace"].toString(), "QARNRegLib");
    EXPECT_EQ(request["Interface"].toString(), "SeventTDSvcs");
    EXPECT_EQ(request["Operation"].toString(), "GetRateList");
    EXPECT_EQ(TROMessage::DateTimeFromWire(request["Params"].toObject()["aStartDate"]), core::DateTime(0.0));
}

TEST_P(RemoteServices, TSPHistoryKeepsMissingFundsAndAsksFromTheGivenDate)
{
    TLoopbackServer server(GetParam());
    server.SetHandler([](const QJsonObject&) {
        QJsonArray rates;
        rates.append(TSPHistoricalInfoToWire({1, core::EncodeDate(2001, 1, 31), 0.5, 0.4, -1.2, 0.0, 0.0, false, false}));
        rates.append(TSPHistoricalInfoToWire({2, core::EncodeDate(2001, 5, 31), 0.5, 0.4, 1.2, 2.5, -0.75, true, true}));
        return Reply({{"Result", true}, {"aRates", rates}, {"aErrorMsg", ""}});
    });
    TKFServerComm comm(settingsFor(server), "test");
    auto svc = CoTSPHistory::Create(comm.Message(), comm.Transport());
    TTSPHistoricalInfoArray rates;
    QString error;
    EXPECT_TRUE(svc->GetTSPRateList(core::DateTime(-1.0), rates, error));
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_FALSE(rates[0].HasSRate);
    EXPECT_TRUE(rates[1].HasIRate);
    EXPECT_DOUBLE_EQ(rates[1].IRate, -0.75);
    EXPECT_DOUBLE_EQ(rates[0].CRate, -1.2);
    EXPECT_EQ(rates[1].RateDate, core::EncodeDate(2001, 5, 31));
    // -1 is the day before the date origin: the whole history.
    EXPECT_EQ(TROMessage::DateTimeFromWire(server.Requests().value(0)["Params"].toObject()["aStartDate"]), core::DateTime(-1.0));

    EXPECT_TRUE(svc->DeleteTSPValues("7.2", "desk", {3, 4}, error));
    EXPECT_EQ(server.Requests().value(1)["Params"].toObject()["aTSPRateIDs"].toArray(), (QJsonArray{3, 4}));
}

TEST_P(RemoteServices, ABugReportTravelsWholeAndARefusalCarriesTheServersText)
{
    TLoopbackServer server(GetParam());
    TQARNExceptionInfo received;
    server.SetHandler([&](const QJsonObject& request) {
        received = ExceptionInfoFromWire(request["Params"].toObject()["aException"].toObject());
        return Reply({{"Result", false}, {"aErrorMsg", "Server busy"}});
    });
    TQARNExceptionInfo report;
    report.Header = "Division by zero [EZeroDivide]";
    report.EventDateTime = core::EncodeDate(2025, 3, 4) + core::EncodeTime(13, 14, 15).serial();
    report.ExeName = "qarn";
    report.UserName = "Adviser";
    report.MachineName = "desk";
    report.Details = QByteArray("exception class : EZeroDivide\r\n\x01\x02", 32);
    report.ScreenShot = QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);

    TKFServerComm comm(settingsFor(server), "test");
    auto svc = CoQARNExceptionsSvc::Create(comm.Message(), comm.Transport());
    QString error;
    EXPECT_FALSE(svc->UploadException(report, error));
    EXPECT_EQ(error, "Server busy");
    EXPECT_EQ(received.Header, report.Header);
    EXPECT_EQ(received.EventDateTime, report.EventDateTime);
    EXPECT_EQ(received.Details, report.Details);
    EXPECT_EQ(received.ScreenShot, report.ScreenShot);
    EXPECT_EQ(server.Requests().value(0)["Interface"].toString(), "QARNExceptionsSvc");
}

TEST_P(RemoteServices, FailuresOfEachKind)
{
    TLoopbackServer server(GetParam());
    TKFServerComm comm(settingsFor(server), "test");
    auto svc = CoSeventTDSvcs::Create(comm.Message(), comm.Transport());
    TSeventy2TRateArray rates;
    QString error;

    server.SetHandler([](const QJsonObject&) { return QJsonObject{{"Fault", "Unknown operation"}}; });
    try {
        svc->GetRateList(core::DateTime(0.0), rates, error);
        FAIL();
    } catch (const ERemoteServerError& e) {
        EXPECT_EQ(e.message(), "Unknown operation");
    }

    server.SetRawReply("<html>proxy error</html>");
    EXPECT_THROW(svc->GetRateList(core::DateTime(0.0), rates, error), ERemoteServerError);
    server.SetRawReply({});

    if (GetParam() == TLoopbackServer::Mode::HTTP) {
        server.SetStatus(503);
        try {
            svc->GetRateList(core::DateTime(0.0), rates, error);
            FAIL();
        } catch (const ERemoteTransportError& e) {
            EXPECT_TRUE(e.message().contains("HTTP status 503")) << e.message().toStdString();
        }
        server.SetStatus(200);
    }

    server.SetDelayMs(2500);
    comm.Transport().SetTimeoutSeconds(1);
    EXPECT_THROW(svc->GetRateList(core::DateTime(0.0), rates, error), ERemoteTransportError);
}

INSTANTIATE_TEST_SUITE_P(Transports, RemoteServices, ::testing::Values(TLoopbackServer::Mode::HTTP, TLoopbackServer::Mode::TCP),
                         [](const auto& info) { return info.param == TLoopbackServer::Mode::HTTP ? "HTTP" : "TCP"; });

TEST(RemoteTransport, NoServerAndNoTrustedCertificateAreTransportErrors)
{
    quint16 closedPort;
    {
        TLoopbackServer gone;
        closedPort = gone.Port();
    }
    THTTPTransportChannel nobody(QStringLiteral("http://127.0.0.1:%1/svc").arg(closedPort));
    EXPECT_THROW(nobody.Dispatch("{}"), ERemoteTransportError);
    TTCPTransportChannel nobodyTCP("127.0.0.1", closedPort);
    nobodyTCP.SetTimeoutSeconds(2);
    EXPECT_THROW(nobodyTCP.Dispatch("{}"), ERemoteTransportError);

    // A server that cannot show a certificate the system trusts is never talked to over https.
    TLoopbackServer plain;
    THTTPTransportChannel tls(QStringLiteral("https://127.0.0.1:%1/svc").arg(plain.Port()));
    tls.SetTimeoutSeconds(2);
    EXPECT_THROW(tls.Dispatch("{}"), ERemoteTransportError);
    EXPECT_TRUE(plain.Requests().isEmpty());
}

} // namespace
