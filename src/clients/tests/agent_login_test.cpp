#include "clients/agent_password.h"
#include "clients/client_data_store.h"
#include "db/db_access.h"
#include "settings/config_registry.h"
#include "support/client_db.h"
#include "support/password_hash.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

class AgentLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = test::OpenClientDatabase(
            QStringLiteral("login_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        store = std::make_unique<TdmMaster>(*access);
    }
    void addAgent(int id, const QString& name, const QString& password)
    {
        auto tx = access->CreateTransaction(false);
        auto ins = access->CreateDSQL(
            tx.get(), QStringLiteral("insert into AgentInfo (Agent_Id, LoginName, LoginPassword, AdminRights) values (:id, :n, :p, 'F')"));
        ins->ParamByName(QStringLiteral("id")).SetAsInteger(id);
        ins->ParamByName(QStringLiteral("n")).SetAsString(name);
        ins->ParamByName(QStringLiteral("p")).SetAsString(password);
        ins->Execute();
        tx->Commit();
    }
    // A schema whose password column holds the hashed form.
    void widenPasswordColumn() { Exec(*access, QStringLiteral("alter table AgentInfo alter LoginPassword type varchar(128)")); }
    // Databases upgraded by an older program keep the 20-character column.
    void narrowPasswordColumn()
    {
        Exec(*access, QStringLiteral("alter table AgentInfo drop LoginPassword"));
        Exec(*access, QStringLiteral("alter table AgentInfo add LoginPassword varchar(20) default '' not null"));
    }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
};

TEST_F(AgentLoginTest, AnEmptyAgentTableGetsTheDefaultAgentWithDefaultSettings)
{
    ASSERT_TRUE(store->LoginAgent(false, false, {}, {}));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select LoginName from AgentInfo")), QStringLiteral("Default"));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select AdminRights from AgentInfo")), QStringLiteral("T"));
    EXPECT_EQ(store->AgentID(), QueryInt(*access, QStringLiteral("select Agent_Id from AgentInfo")));
    EXPECT_TRUE(store->FirstTime());
}

TEST_F(AgentLoginTest, AnAgentWithAPasswordIsNeverLetInUnchecked)
{
    widenPasswordColumn();
    addAgent(1, QStringLiteral("Anne"), HashAgentPassword(QStringLiteral("pw-anne")));
    addAgent(2, QStringLiteral("Bill"), QString());
    EXPECT_FALSE(store->LoginAgent(false, false, {}, {}));
    EXPECT_EQ(store->AgentID(), 0);
    struct Case {
        const char* user;
        const char* password;
        int agent;
    } cases[] = {
        {"anne", "pw-anne", 1}, // name without regard to case
        {"Anne", "PW-ANNE", 0}, // password with it
        {"Anne", "", 0},        {"Nobody", "pw-anne", 0}, {"bill", "", 2},
    };
    for (const auto& c : cases) {
        TdmMaster fresh(*access);
        EXPECT_EQ(fresh.LoginAgent(true, true, QLatin1String(c.user), QLatin1String(c.password)), c.agent != 0) << c.user;
        EXPECT_EQ(fresh.AgentID(), c.agent) << c.user;
    }
}

TEST_F(AgentLoginTest, OlderPasswordFormsAreAcceptedOnceAndHashedAgain)
{
    widenPasswordColumn();
    const QString older[] = {QStringLiteral("old-pass"), test::HashWithIterations(QStringLiteral("old-pass"), 120000)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(older[i].toStdString());
        addAgent(3 + i, QStringLiteral("Carl%1").arg(i), older[i]);
        TdmMaster first(*access);
        ASSERT_TRUE(first.LoginAgent(true, true, QStringLiteral("Carl%1").arg(i), QStringLiteral("old-pass")));
        const QString stored = QueryText(*access, QStringLiteral("select LoginPassword from AgentInfo where Agent_Id = %1").arg(3 + i));
        EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$600000$"))) << stored.toStdString();
        EXPECT_TRUE(AgentPasswordMatches(stored, QStringLiteral("old-pass")));
        TdmMaster again(*access);
        EXPECT_TRUE(again.LoginAgent(true, true, QStringLiteral("Carl%1").arg(i), QStringLiteral("old-pass")));
        EXPECT_FALSE(again.LoginAgent(true, true, QStringLiteral("Carl%1").arg(i), QStringLiteral("wrong")));
    }
}

TEST_F(AgentLoginTest, ANarrowPasswordColumnKeepsTheStoredValue)
{
    narrowPasswordColumn();
    addAgent(3, QStringLiteral("Carl"), QStringLiteral("old-pass"));
    ASSERT_TRUE(store->LoginAgent(true, true, QStringLiteral("Carl"), QStringLiteral("old-pass")));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select LoginPassword from AgentInfo where Agent_Id = 3")), QStringLiteral("old-pass"));
}

TEST_F(AgentLoginTest, SettingsTravelWithTheAgentRow)
{
    ASSERT_TRUE(store->LoginAgent(false, false, {}, {}));
    settings::TConfig* config = settings::Config();
    ASSERT_NE(config, nullptr);
    config->INIFile().WriteString(QStringLiteral("Probe"), QStringLiteral("Value"), QStringLiteral("kept"));
    store->SaveConfig();
    config->INIFile().Clear();
    TdmMaster again(*access);
    ASSERT_TRUE(again.LoginAgent(false, false, {}, {}));
    EXPECT_FALSE(again.FirstTime());
    EXPECT_EQ(config->INIFile().ReadString(QStringLiteral("Probe"), QStringLiteral("Value"), {}), QStringLiteral("kept"));
    again.ClearDBConfigOnExit = true;
    again.SaveConfig();
    TdmMaster third(*access);
    ASSERT_TRUE(third.LoginAgent(false, false, {}, {}));
    EXPECT_TRUE(third.FirstTime());
}

} // namespace
} // namespace qarn::clients
