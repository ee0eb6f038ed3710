// The server goes away while a client with an edit is open: a save meanwhile says that the server
// cannot be reached and keeps the edit; once the server is back the next save opens the
// connection again and writes it.
#include "clients/client_data_store.h"
#include "db/db_access.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"
#include "testsupport/db/firebird_test_server.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using testsupport::DbBackend;
using testsupport::FirebirdTestServer;

class ClientSaveOutage : public ::testing::Test {
protected:
    void SetUp() override
    {
        QARN_NEED_TEST_SERVER();
        settings::registerSettingsClasses();
        testsupport::SetActiveBackend(DbBackend::Server);
        access = test::OpenClientDatabase(QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        testsupport::SetActiveBackend(DbBackend::Embedded);
        store = std::make_unique<TdmMaster>(*access);
        ASSERT_TRUE(store->LoginAgent(false, false, {}, {}));
        store->LoadFile(store->AddClient());
    }
    void editRetireAge(int age)
    {
        auto& person = store->GetCSDataset(TClientSpouse::csClient);
        person.Edit();
        person.FieldByName(QStringLiteral("RetireAge")).SetAsInteger(age);
    }
    int storedRetireAge()
    {
        auto other = testsupport::OpenDatabase(access->DatabasePath());
        return test::QueryInt(
            *other, QStringLiteral("select RetireAge from PersonInfo where Client_Id = %1 and Person_Type_Id = 0").arg(store->ClientID()));
    }
    FirebirdTestServer& server() { return FirebirdTestServer::Shared(); }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(ClientSaveOutage, AfterTheServerRestartsTheNextSaveWritesThePendingEdit)
{
    editRetireAge(61);
    ASSERT_TRUE(server().Restart());
    store->SaveData();
    EXPECT_FALSE(store->EditingData());
    EXPECT_EQ(storedRetireAge(), 61);
    // The connection works on as before: another edit and save.
    editRetireAge(62);
    store->SaveData();
    EXPECT_EQ(storedRetireAge(), 62);
}

TEST_F(ClientSaveOutage, WhileTheDatabaseIsShutDownASaveKeepsTheEditUntilItIsBack)
{
    editRetireAge(63);
    ASSERT_TRUE(server().ShutDownDatabase(access->DatabasePath()));
    try {
        store->SaveData();
        ADD_FAILURE() << "saved on a database that is shut down";
    } catch (const EClientSaveError& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("The database server \"%1\" cannot be reached; your changes are kept.").arg(server().Server())))
            << e.message().toStdString();
    }
    EXPECT_TRUE(store->EditingData()) << "the edit is still there to save";
    ASSERT_TRUE(server().BringDatabaseOnline(access->DatabasePath()));
    store->SaveData();
    EXPECT_FALSE(store->EditingData());
    EXPECT_EQ(storedRetireAge(), 63);
}

} // namespace
} // namespace qarn::clients
