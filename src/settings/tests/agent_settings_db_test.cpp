// The agent's settings stored compressed in the agent's row of a real client database: written,
// read back, and a damaged value kept as it was.
#include "core/reporter.h"
#include "db/client_database.h"
#include "db/db_access.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/register_settings_classes.h"
#include "support/settings_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::settings;

namespace {

QByteArray readSettings(db::TDBAccess& access, int agentId)
{
    auto tx = access.CreateTransaction(true);
    auto cursor = access.CreateCursor(tx.get(), QStringLiteral("select Settings from AgentInfo where Agent_Id=:agentid"));
    cursor->ParamByName(QStringLiteral("agentid")).SetVariant(core::Variant(agentId));
    cursor->Execute();
    QByteArray bytes;
    if (!cursor->Eof())
        bytes = cursor->FieldByName(QStringLiteral("SETTINGS")).bytes; // the raw blob: the column is a text blob
    cursor->Close();
    tx->Commit();
    return bytes;
}

class AgentSettingsDb : public test_support::SettingsFixture {};

TEST_F(AgentSettingsDb, StoredInTheAgentRowAndReadBack)
{
    const QString path = tmp.filePath("QARNClientData.FDB");
    db::CreateBaseSchemaDatabase(path, QStringLiteral("SYSDBA"), {}, false);
    db::TDBAccess access;
    ConnectionParams params;
    params.databasePath = path;
    access.ApplyConnectionParams(params);
    access.Connect();
    ASSERT_TRUE(access.Connected()) << access.Error().toStdString();
    access.ExecuteSQL(QStringLiteral("insert into AgentInfo (Agent_Id, Agent_Name) values (7, 'Ann')"), true);

    registerSettingsClasses();
    {
        TConfig config;
        config.LoadFromStoredValue(readSettings(access, 7)); // no value yet: defaults
        EXPECT_DOUBLE_EQ(config.Get<TEmployerSetup>().DefaultFICARate, 4.2);
        config.Get<TEmployerSetup>().DefaultFICARate = 5.5;
        QByteArray stored;
        ASSERT_TRUE(config.SaveToStoredValue(stored));
        access.SetFieldFromStream("AgentInfo", "Agent_Id", core::Variant(7), "Settings", &stored, true);
        EXPECT_EQ(readSettings(access, 7).toHex().toStdString(), stored.toHex().toStdString());
    }
    {
        TConfig config;
        config.LoadFromStoredValue(readSettings(access, 7));
        EXPECT_FALSE(config.StoredValueDamaged());
        EXPECT_DOUBLE_EQ(config.Get<TEmployerSetup>().DefaultFICARate, 5.5);
    }
    const QByteArray damaged("not a settings stream");
    access.SetFieldFromStream("AgentInfo", "Agent_Id", core::Variant(7), "Settings", &damaged, true);
    {
        TConfig config;
        config.LoadFromStoredValue(readSettings(access, 7));
        EXPECT_TRUE(config.StoredValueDamaged());
        EXPECT_DOUBLE_EQ(config.Get<TEmployerSetup>().DefaultFICARate, 4.2);
        QByteArray replacement;
        EXPECT_FALSE(config.SaveToStoredValue(replacement)); // not replaced without the adviser's yes
        EXPECT_EQ(readSettings(access, 7), damaged);
    }
    EXPECT_EQ(reporter.messages().size(), 1u);
    access.Disconnect();
}

} // namespace
