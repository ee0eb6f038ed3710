// Live datasets on the current client database: edit, insert, post, cancel, delete, typed
// fields, calculated and lookup fields, master-detail and change notifications.
#include "db/db_access.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace qarn::db;
using namespace qarn::db::test;
using qarn::core::DateTime;
using qarn::core::Money;
using qarn::core::Variant;

namespace {

class DBDataset : public ::testing::Test {
protected:
    static void SetUpTestSuite() { db = OpenCopy(CurrentCopy(QStringLiteral("dataset.fdb"))).release(); }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        db->ExecuteSQL(QStringLiteral("delete from ClientInfo"), true);
        db->ExecuteSQL(QStringLiteral("delete from StatusTypes"), true);
    }
    static inline TDBAccess* db = nullptr;
};

TEST_F(DBDataset, InsertEditCancelDeleteRoundTrip)
{
    auto ds = db->CreateDataset(nullptr, QStringLiteral("ClientInfo"), QString());
    std::vector<TDBDataChange> changes;
    ds->AddChangeListener([&](TDBDataset&, TDBDataChange c) { changes.push_back(c); });
    ds->Open();
    EXPECT_TRUE(ds->IsEmpty());
    ds->Insert();
    ds->FieldByName(QStringLiteral("LastName")).SetAsString(QStringLiteral("D'Arcy"));
    ds->FieldByName(QStringLiteral("Encrypted")).SetAsBoolean(false);
    ds->FieldByName(QStringLiteral("Marital_Status")).SetAsInteger(2);
    ds->Post();
    // The key came from the table's generator; the trigger's time stamp was read back.
    const int id = ds->FieldByName(QStringLiteral("Client_ID")).AsInteger();
    EXPECT_GT(id, 0);
    EXPECT_FALSE(ds->FieldByName(QStringLiteral("Created_DateTime")).IsNull());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("Encrypted")).AsString(), QStringLiteral("F"));

    ds->FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Ann")); // starts editing
    EXPECT_EQ(ds->State(), TDataSetState::dsEdit);
    ds->Cancel();
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("FirstName")).IsNull());
    ds->Edit();
    ds->FieldByName(QStringLiteral("FirstName")).SetAsString(QStringLiteral("Bea"));
    ds->Post();
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("ClientInfo"), QStringLiteral("FirstName = 'Bea'")), 1);

    ds->Delete();
    EXPECT_TRUE(ds->IsEmpty());
    db->CommitDefault();
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("ClientInfo"), QString()), 0);
    const std::vector<TDBDataChange> expected = {
        TDBDataChange::dcOpen,  TDBDataChange::dcInsert, TDBDataChange::dcField, TDBDataChange::dcField,  TDBDataChange::dcField,
        TDBDataChange::dcPost,  TDBDataChange::dcEdit,   TDBDataChange::dcField, TDBDataChange::dcCancel, TDBDataChange::dcEdit,
        TDBDataChange::dcField, TDBDataChange::dcPost,   TDBDataChange::dcDelete};
    EXPECT_EQ(changes, expected);
}

TEST_F(DBDataset, TypedFieldsAndErrors)
{
    auto ds = db->CreateDatasetSQL(nullptr, QStringLiteral("select * from PersonInfo where Client_ID = -1"));
    ds->Open();
    EXPECT_THROW(ds->Edit(), EDBError);
    ds->Insert();
    EXPECT_THROW(ds->Post(), EDBServerError); // Client_ID is required
    ds->Cancel();
    db->RollbackDefault();
    db->ExecuteSQL(QStringLiteral("insert into ClientInfo (Client_ID, LastName) values (77, 'L')"), true);
    ds->Insert();
    ds->FieldByName(QStringLiteral("Client_ID")).SetAsInteger(77);
    ds->FieldByName(QStringLiteral("DOB")).SetAsDateTime(DateTime(25569));
    ds->FieldByName(QStringLiteral("PaycheckValue")).SetAsCurrency(Money::fromRaw(41666700));
    ds->FieldByName(QStringLiteral("DCRothPreRetireRate")).SetAsFloat(7.5);
    ds->FieldByName(QStringLiteral("FedCBPOOptOut")).SetAsBoolean(true);
    ds->FieldByName(QStringLiteral("Salutation")).SetAsVariant(Variant(QStringLiteral("Dr.")));
    ds->Post();
    ds->Refresh();
    ASSERT_EQ(ds->RecordCount(), 0); // the query's condition does not hold for the new row
    auto p = db->CreateDataset(nullptr, QStringLiteral("PersonInfo"), QStringLiteral("Client_ID = 77"));
    p->Open();
    ASSERT_EQ(p->RecordCount(), 1);
    EXPECT_EQ(p->FieldByName(QStringLiteral("DOB")).AsDateTime().serial(), 25569);
    EXPECT_DOUBLE_EQ(p->FieldByName(QStringLiteral("PaycheckValue")).AsFloat(), 4166.67);
    EXPECT_EQ(p->FieldByName(QStringLiteral("PaycheckValue")).AsCurrency(), Money::fromRaw(41666700));
    EXPECT_TRUE(p->FieldByName(QStringLiteral("FedCBPOOptOut")).AsBoolean());
    EXPECT_EQ(p->FieldByName(QStringLiteral("Gender_ID")).AsInteger(), 0); // from the insert trigger
    EXPECT_THROW(p->FieldByName(QStringLiteral("NoSuchField")), EDBError);
    EXPECT_THROW(db->CreateDataset(nullptr, QStringLiteral("PersonInfo; drop table x"), QString()), EDBError);
}

TEST_F(DBDataset, CalculatedLookupAndMasterDetail)
{
    db->ExecuteSQL(QStringLiteral("insert into StatusTypes (StatusType_ID, StatusType_Name) values (1, 'Active')"), true);
    for (int id : {1, 2})
        db->ExecuteSQL(QStringLiteral("insert into ClientInfo (Client_ID, LastName, StatusType_ID) values (%1, 'C%1', 1)").arg(id), true);
    db->ExecuteSQL(QStringLiteral("insert into PersonInfo (Client_ID, Person_Type_ID) values (1, 0)"), true);
    db->ExecuteSQL(QStringLiteral("insert into PersonInfo (Client_ID, Person_Type_ID) values (1, 1)"), true);
    db->ExecuteSQL(QStringLiteral("insert into PersonInfo (Client_ID, Person_Type_ID) values (2, 0)"), true);

    auto statuses = db->CreateDataset(nullptr, QStringLiteral("StatusTypes"), QString());
    statuses->Open();
    auto clients = db->CreateDatasetSQL(nullptr, QStringLiteral("select * from ClientInfo order by Client_ID"));
    clients->Name = QStringLiteral("dsClients");
    TDBCalcField* label = db->CreateCalculatedField(*clients, TDBFieldType::ftString, QStringLiteral("Label"), {}, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Size, 20);
    EXPECT_EQ(label->ComponentName, QStringLiteral("dsClientsLabel"));
    EXPECT_EQ(db->CreateCalculatedField(*clients, TDBFieldType::ftString, QStringLiteral("Label"), {}, 0), nullptr);
    EXPECT_EQ(db->CreateCalculatedField(*clients, TDBFieldType::ftString, QStringLiteral("LastName"), {}, 0), nullptr);
    db->CreateLookupField(*clients, TDBFieldType::ftString, QStringLiteral("Status"), QStringLiteral("Status"), statuses.get(),
                          QStringLiteral("StatusType_ID"), QStringLiteral("StatusType_ID"), QStringLiteral("StatusType_Name"), 0);
    clients->OnCalcFields = [](TDBDataset& d) {
        d.FieldByName(QStringLiteral("Label")).SetAsString(QStringLiteral("#") + d.FieldByName(QStringLiteral("LastName")).AsString());
    };
    clients->Open();
    EXPECT_EQ(clients->FieldByName(QStringLiteral("Label")).AsString(), QStringLiteral("#C1"));
    EXPECT_EQ(clients->FieldByName(QStringLiteral("Status")).AsString(), QStringLiteral("Active"));

    auto persons = db->CreateDatasetSQL(nullptr, QStringLiteral("select * from PersonInfo where Client_ID = :Client_ID"));
    persons->SetMasterSource(clients.get(), QStringLiteral("Client_ID"), QStringLiteral("Client_ID"));
    EXPECT_EQ(persons->RecordCount(), 2);
    clients->Next();
    EXPECT_EQ(clients->FieldByName(QStringLiteral("Label")).AsString(), QStringLiteral("#C2"));
    EXPECT_EQ(persons->RecordCount(), 1);
    EXPECT_TRUE(clients->Locate(QStringLiteral("LastName"), {Variant(QStringLiteral("C1"))}));
    EXPECT_EQ(persons->RecordCount(), 2);
    persons->SetMasterSource(nullptr, {}, {});
}

} // namespace
