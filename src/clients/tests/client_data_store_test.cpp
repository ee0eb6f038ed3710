#include "clients/client_data_store.h"

#include "clients/agent_password.h"
#include "core/date_helpers.h"
#include "db/db_access.h"
#include "db/stored/default_settings_access.h"
#include "plans/pension_plan_data.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/register_settings_classes.h"
#include "settings/system_setup.h"
#include "support/client_db.h"
#include "testsupport/db/firebird_test_server.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

// Each case runs on the embedded engine and on the private test server.
class ClientStoreTest : public testsupport::BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settings::registerSettingsClasses(); // new person rows take their defaults from the settings
        access = test::OpenClientDatabase(QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        store = std::make_unique<TdmMaster>(*access);
    }
    void TearDown() override
    {
        store.reset();
        access.reset();
        BackendTest::TearDown();
    }
    int clients() { return QueryInt(*access, QStringLiteral("select count(*) from ClientInfo")); }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_P(ClientStoreTest, LoadingAnEmptyDatabaseCreatesJaneDoeWithHerPersonRow)
{
    ASSERT_TRUE(store->LoginAgent(false, false, {}, {}));
    store->LoadFile(5);
    EXPECT_EQ(clients(), 1);
    EXPECT_GT(store->ClientID(), 0);
    EXPECT_EQ(store->ClientName(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(store->ClientSpouseName(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select Agent_Id from ClientInfo")), store->AgentID());
    EXPECT_EQ(QueryText(*access, QStringLiteral("select Encrypted from ClientInfo")), QStringLiteral("F"));
    EXPECT_NE(store->PersonID(TClientSpouse::csClient), 0);
    EXPECT_EQ(store->PersonID(TClientSpouse::csSpouse), 0);
    EXPECT_FALSE(store->HasSpouse());
}

TEST_P(ClientStoreTest, AnUnknownIdLoadsTheLowestClient)
{
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (40, 'Ann', 'Lee', 'F')"));
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (30, 'Bob', 'Ray', 'F')"));
    store->LoadFile(999);
    EXPECT_EQ(store->ClientID(), 30);
    store->LoadFile(40);
    EXPECT_EQ(store->ClientID(), 40);
    EXPECT_EQ(store->ClientName(), QStringLiteral("Ann Lee"));
}

TEST_P(ClientStoreTest, ClientAndSpouseNames)
{
    struct Case {
        const char* spouse;
        const char* spouseLast;
        const char* expected;
    } cases[] = {
        {"", "", "Tom Hill"},
        {"Sue", "", "Tom and Sue Hill"},
        {"Sue", "HILL", "Tom and Sue Hill"},
        {"Sue", "Park", "Tom Hill and Sue Park"},
    };
    int id = 100;
    for (const auto& c : cases) {
        Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, SpouseName, Spouse_LastName, Encrypted) "
                                     "values (%1, 'Tom', 'Hill', '%2', '%3', 'F')")
                          .arg(id)
                          .arg(QLatin1String(c.spouse), QLatin1String(c.spouseLast)));
        store->LoadFile(id);
        EXPECT_EQ(store->ClientSpouseName(), QLatin1String(c.expected));
        ++id;
    }
}

TEST_P(ClientStoreTest, EditsStayPendingUntilSaved)
{
    store->LoadFile(0);
    EXPECT_FALSE(store->EditingData());
    auto& master = store->MasterDataset();
    master.Edit();
    master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Janet"));
    EXPECT_TRUE(store->EditingData());
    store->SaveData();
    EXPECT_FALSE(store->EditingData());
    EXPECT_EQ(QueryText(*access, QStringLiteral("select FirstName from ClientInfo")), QStringLiteral("Janet"));
}

// One save writes the client row and both person rows, whichever of the two posts comes first:
// posting the client row must not reload the person rows and drop their edits.
TEST_P(ClientStoreTest, AClientSaveKeepsEveryDatasetsEdits)
{
    for (const bool personsFirst : {false, true}) {
        store->LoadFile(0);
        store->SetHasSpouse(true);
        store->GetCSDataset(TClientSpouse::csSpouse).Refresh();
        const QString tag = personsFirst ? QStringLiteral("B") : QStringLiteral("A");
        auto& master = store->MasterDataset();
        master.FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Janet") + tag);
        store->GetCSDataset(TClientSpouse::csClient).FieldByName(QStringLiteral("DearName")).SetAsString(QStringLiteral("Jan") + tag);
        store->GetCSDataset(TClientSpouse::csSpouse).FieldByName(QStringLiteral("DearName")).SetAsString(QStringLiteral("Bo") + tag);
        if (personsFirst) {
            store->PostClientSpouseDS();
            store->SaveData();
        } else {
            store->SaveData();
            store->PostClientSpouseDS();
        }
        EXPECT_FALSE(store->EditingData());
        EXPECT_EQ(QueryText(*access, QStringLiteral("select FirstName from ClientInfo")), QStringLiteral("Janet") + tag);
        EXPECT_EQ(QueryText(*access, QStringLiteral("select DearName from PersonInfo where Person_Type_Id=0")),
                  QStringLiteral("Jan") + tag);
        EXPECT_EQ(QueryText(*access, QStringLiteral("select DearName from PersonInfo where Person_Type_Id=1")), QStringLiteral("Bo") + tag);
    }
}

// A save that fails part-way keeps nothing of itself and leaves every edit pending to try again.
TEST_P(ClientStoreTest, AFailedSaveWritesNothingAndKeepsTheEdits)
{
    store->LoadFile(0);
    store->SetHasSpouse(true);
    auto& spouse = store->GetCSDataset(TClientSpouse::csSpouse);
    spouse.Refresh();
    auto& client = store->GetCSDataset(TClientSpouse::csClient);
    store->MasterDataset().FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Janet"));
    client.FieldByName(QStringLiteral("DearName")).SetAsString(QStringLiteral("Jan"));
    const int spouseID = spouse.FieldByName(QStringLiteral("Person_Id")).AsInteger();
    spouse.FieldByName(QStringLiteral("DearName")).SetAsString(QStringLiteral("Bo"));
    spouse.FieldByName(QStringLiteral("Person_Id"))
        .SetAsInteger(client.FieldByName(QStringLiteral("Person_Id")).AsInteger()); // a taken key
    EXPECT_THROW(store->SaveData(), EClientSaveError);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select FirstName from ClientInfo")), QStringLiteral("Jane"));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select coalesce(DearName, '') from PersonInfo where Person_Type_Id=0")), QString());
    EXPECT_TRUE(store->EditingData());
    EXPECT_EQ(store->MasterDataset().FieldByName(QStringLiteral("FirstName")).AsString(), QStringLiteral("Janet"));
    EXPECT_EQ(client.FieldByName(QStringLiteral("DearName")).AsString(), QStringLiteral("Jan"));

    spouse.FieldByName(QStringLiteral("Person_Id")).SetAsInteger(spouseID);
    store->SaveData();
    EXPECT_FALSE(store->EditingData());
    EXPECT_EQ(QueryText(*access, QStringLiteral("select FirstName from ClientInfo")), QStringLiteral("Janet"));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select DearName from PersonInfo where Person_Type_Id=0")), QStringLiteral("Jan"));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select DearName from PersonInfo where Person_Type_Id=1")), QStringLiteral("Bo"));
}

// A person saved with a date of birth but no retirement month yet keeps the date and shows no
// retirement date, rather than failing the save.
TEST_P(ClientStoreTest, DateOfBirthWithoutARetirementMonthSaves)
{
    store->LoadFile(0);
    store->SetHasSpouse(true);
    auto& spouse = store->GetCSDataset(TClientSpouse::csSpouse);
    spouse.Edit();
    spouse.FieldByName(QStringLiteral("RetireMonth")).Clear();
    spouse.FieldByName(QStringLiteral("DOB")).SetAsDateTime(core::EncodeDate(1970, 5, 20));
    EXPECT_NO_THROW(store->SaveData());
    EXPECT_TRUE(spouse.FieldByName(QStringLiteral("RetireDateCalc")).IsNull());
    EXPECT_GT(spouse.FieldByName(QStringLiteral("CurrAgeCalc")).AsFloat(), 50);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select cast(DOB as date) from PersonInfo where Person_Type_Id=1")),
              QStringLiteral("1970-05-20"));
}

TEST_P(ClientStoreTest, SpouseIsAddedAndRemovedAfterTheQuestion)
{
    store->LoadFile(0);
    store->SetHasSpouse(true);
    EXPECT_NE(store->PersonID(TClientSpouse::csSpouse), 0);
    reporter.answer = false;
    store->SetHasSpouse(false);
    EXPECT_NE(store->PersonID(TClientSpouse::csSpouse), 0);
    reporter.answer = true;
    store->SetHasSpouse(false);
    EXPECT_EQ(store->PersonID(TClientSpouse::csSpouse), 0);
}

TEST_P(ClientStoreTest, AnAddedSpouseStartsWithTheNewPersonDefaults)
{
    store->LoadFile(0);
    store->SetHasSpouse(true);
    store->SaveData();
    const QString where = QStringLiteral(" from PersonInfo where Person_Type_Id=1");
    // The same defaults a new person row gets everywhere else, not zeros.
    auto& defaults = db::stored::RegisteredSettings<settings::TDefaultSetup>();
    EXPECT_EQ(QueryInt(*access, "select SSStartMethod" + where), static_cast<int>(defaults.SSStartMethod));
    EXPECT_EQ(QueryInt(*access, "select cast(SSPercent as integer)" + where), qRound(defaults.SSPercentOfCalc));
    EXPECT_EQ(QueryInt(*access, "select cast(PercentOfIncome as integer)" + where), 100);
    EXPECT_GT(QueryInt(*access, "select cast(DCPayoutRate * 100 as integer)" + where), 0);
    EXPECT_EQ(QueryInt(*access, "select Person_Type_Id" + where), 1);
}

TEST_P(ClientStoreTest, ClientNamesFollowTheOrderAsked)
{
    Exec(*access, QStringLiteral(
                      "insert into ClientInfo (Client_Id, FirstName, LastName, SpouseName, Encrypted) values (1, 'Al', 'Bee', 'Cy', 'F')"));
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (2, 'Di', 'Eck', 'F')"));
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (3, 'Fay', 'Gee', 'F')"));
    const TClientNames names = store->GetClientNames({3, 1});
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], std::make_pair(3, QStringLiteral("Fay Gee")));
    EXPECT_EQ(names[1], std::make_pair(1, QStringLiteral("Al & Cy Bee")));
    EXPECT_TRUE(store->GetClientNames({}).empty());
}

// The shipped plan set renumbers plan 9002 as 183.
TEST_P(ClientStoreTest, LoadingAClientMovesARenumberedPlanToItsNewId)
{
    Exec(*access,
         QStringLiteral(
             "insert into ClientInfo (Client_Id, FirstName, LastName, SpouseName, Encrypted) values (40, 'Ann', 'Lee', 'Bo', 'F')"));
    Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id, PensionPlan_ID) values (41, 40, 0, 9002)"));
    Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id, PensionPlan_ID) values (42, 40, 1, 183)"));
    store->LoadFile(40);
    EXPECT_EQ(store->GetCSDataset(TClientSpouse::csClient).FieldByName(QStringLiteral("PensionPlan_ID")).AsInteger(), 183);
    EXPECT_EQ(store->GetCSDataset(TClientSpouse::csSpouse).FieldByName(QStringLiteral("PensionPlan_ID")).AsInteger(), 183);
    EXPECT_TRUE(store->EditingData()) << "the new id is an edit the next save writes";
    store->SaveData();
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select PensionPlan_ID from PersonInfo where Person_Id = 41")), 183);
    EXPECT_EQ(store->GetRetirePlanName(TClientSpouse::csClient), plans::GetPensionPlanName(183).trimmed());
    store->LoadFile(40);
    EXPECT_FALSE(store->EditingData()) << "an id already current is left alone";
}

TEST_P(ClientStoreTest, PronounsSalutationDatesAndKeysOfTheActiveClient)
{
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, SpouseName, Spouse_LastName, Encrypted) "
                                 "values (40, 'Ann', 'Lee', 'Bo', 'Park', 'F')"));
    Exec(*access,
         QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id, Gender_Id, Salutation, DOB, DOE, RetireAge, "
                        "RetireMonth) values (41, 40, 0, 0, ' Dr. Lee ', '1960-06-15', '1990-01-02', 66, 6)"));
    store->LoadFile(40);
    auto* system = settings::Config()->GetAs<settings::TSystemSetup>(QStringLiteral("System"));
    ASSERT_TRUE(system);
    system->AllowGenderPronouns = true;
    // Without a spouse row the spouse is taken as the client's opposite.
    EXPECT_EQ(store->PersonHisHer(TClientSpouse::csClient) + store->PersonHeShe(TClientSpouse::csClient) +
                  store->PersonHimHer(TClientSpouse::csClient),
              QStringLiteral("hersheher"));
    EXPECT_EQ(store->PersonHisHer(TClientSpouse::csSpouse) + store->PersonHeShe(TClientSpouse::csSpouse) +
                  store->PersonHimHer(TClientSpouse::csSpouse),
              QStringLiteral("hishehim"));
    system->AllowGenderPronouns = false;
    EXPECT_EQ(store->PersonHisHer(TClientSpouse::csClient, QStringLiteral("the client")), QStringLiteral("Ann"));
    EXPECT_EQ(store->PersonHimHer(TClientSpouse::csSpouse), QStringLiteral("Bo"));
    system->AllowGenderPronouns = true;
    EXPECT_EQ(store->PersonSalutation(TClientSpouse::csClient), QStringLiteral("Dr. Lee"));
    EXPECT_EQ(store->PersonSalutation(TClientSpouse::csSpouse), QString());
    EXPECT_EQ(store->PersonsLastName(TClientSpouse::csSpouse), QStringLiteral("Park"));
    EXPECT_EQ(store->ClientDOB(), core::EncodeDate(1960, 6, 15));
    EXPECT_EQ(store->PersonDOB(TClientSpouse::csClient), static_cast<int>(core::EncodeDate(1960, 6, 15).serial()));
    EXPECT_EQ(store->PersonDOE(TClientSpouse::csClient), core::EncodeDate(1990, 1, 2));
    EXPECT_EQ(store->SpouseDOB(), core::EncodeDate(1980, 1, 1)) << "no spouse row";
    EXPECT_FALSE(store->SpouseDOBValid());
    EXPECT_EQ(store->ClientRetireAge(), 66);
    EXPECT_EQ(store->ClientRetireMonth(), 5);
    EXPECT_EQ(store->ClientRetireDate(), core::EncodeDate(2026, 6, 30));
    EXPECT_NEAR(store->ClientRetireAgeDbl(), 66.0 + 15.0 / 360.0, 1e-9);
    EXPECT_EQ(store->PersonTypeByID(41), 0);
    EXPECT_EQ(store->PersonTypeByID(999), 0);
    store->SetHasSpouse(true);
    const int spouse = store->PersonID(TClientSpouse::csSpouse);
    Exec(*access, QStringLiteral("update PersonInfo set DOB = '1958-03-01' where Person_Id = %1").arg(spouse));
    EXPECT_TRUE(store->SpouseDOBValid());
    EXPECT_EQ(store->PersonTypeByID(spouse), 1);
    EXPECT_EQ(store->Gender(TClientSpouse::csSpouse), 1) << "a new spouse row takes the client's opposite";
    EXPECT_EQ(store->ClientAddress(), QString());
    store->SetClientAddress(QStringLiteral("1 Main St"));
    EXPECT_TRUE(store->EditingData());
    EXPECT_TRUE(store->FullAddress().startsWith(QStringLiteral("1 Main St\r\n")));
}

TEST_P(ClientStoreTest, EncryptedRowsAreRecognised)
{
    EXPECT_FALSE(store->CheckDBEncrypted());
    Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, Encrypted) values (7, 'X', 'T')"));
    EXPECT_TRUE(store->CheckDBEncrypted());
}

TEST_P(ClientStoreTest, ProgramEventsAreLogged)
{
    if (!access->TableExists(QStringLiteral("CalculatorUseLog")))
        GTEST_SKIP() << "the schema of this build has no program event log yet";
    store->LogProgramEvent(0, 13, 42, QString());
    store->LogProgramEvent(0, 5, 0, QStringLiteral("note"));
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from CalculatorUseLog")), 2);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select Client_Id from CalculatorUseLog where Calcualtor_Id = 13")), 42);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from CalculatorUseLog where Details is null")), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ClientStoreTest, QARN_BACKENDS, testsupport::BackendName);

} // namespace
} // namespace qarn::clients
