// The 72(t) rate download through the remote channel: the server's list fills the table, an
// error text or a missing address leaves it as it was.
#include "calculators/t72/seventy2t_server_rates.h"

#include "core/clock.h"
#include "loopback_server.h"
#include "remote/seventy2t_svc.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::calculators::t72;

namespace {

class ServerRates : public ::testing::Test {
protected:
    void SetUp() override
    {
        remote::TServerCommSettings s;
        s.TargetURL = server.URL();
        remote::SetServerCommSettings(s);
    }
    void TearDown() override { remote::ResetServerCommSettings(); }
    remote::test::TLoopbackServer server;
};

TEST_F(ServerRates, TheCurrentRateComesFromTheServerWhenTheTableLacksIt)
{
    server.SetHandler([](const QJsonObject&) {
        QJsonArray rates;
        rates.append(remote::Seventy2TRateToWire({11, core::EncodeDate(2024, 12, 1), "December 2024", 4.2}));
        rates.append(remote::Seventy2TRateToWire({10, core::EncodeDate(2024, 11, 1), "November 2024", 4.6}));
        return remote::test::Reply({{"Result", true}, {"aRates", rates}, {"aErrorMsg", ""}});
    });
    core::FixedClock clock(core::EncodeDate(2025, 1, 10));
    T72Rates rates;
    T72tServerRateService service;
    EXPECT_DOUBLE_EQ(RequestCurrentRate(service, rates), 4.6);
    ASSERT_EQ(rates.Count(), 2);
    EXPECT_EQ(rates[0].Date, core::EncodeDate(2024, 11, 1));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(ServerRates, AnErrorTextOrNoAddressKeepsTheTable)
{
    server.SetHandler([](const QJsonObject&) {
        return remote::test::Reply({{"Result", false}, {"aErrorMsg", "Rates are being updated"}});
    });
    T72Rates rates;
    rates.Add(4.0, core::EncodeDate(2025, 2, 1));
    T72tServerRateService service;
    try {
        DownloadRates(service, rates);
        FAIL();
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), "Rates are being updated");
    }
    EXPECT_EQ(rates.Count(), 1);

    remote::SetServerCommSettings({});
    EXPECT_THROW(DownloadRates(service, rates), remote::ERemoteNotConfigured);
    EXPECT_EQ(rates.Count(), 1);
}

} // namespace
