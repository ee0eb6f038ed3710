// Field setters on a live dataset: a value within the comparison rule leaves the row in browse
// state, a different one puts it into edit and is stored; null fields are always written.
#include "db/field_setters.h"

#include "db/db_access.h"
#include "db/db_dataset.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

using namespace qarn::db;
using namespace qarn::db::test;
using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::EncodeTime;

namespace {

class FieldSetters : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        db = CreateEmptyDatabase(QStringLiteral("field_setters.fdb"), 1).release();
        db->ExecuteSQL(QStringLiteral("create table Setters (ID integer not null primary key, S varchar(20), "
                                      "I integer, F double precision, D date, B char(1))"),
                       true);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        db->ExecuteSQL(QStringLiteral("delete from Setters"), true);
        db->ExecuteSQL(QStringLiteral("insert into Setters values (1, 'Smith', 5, 2.5, '2020-03-04 00:00', 'T')"), true);
        db->ExecuteSQL(QStringLiteral("insert into Setters (ID) values (2)"), true);
        ds = db->CreateDatasetSQL(nullptr, QStringLiteral("select * from Setters order by ID"));
        ds->Open();
    }
    static inline TDBAccess* db = nullptr;
    std::unique_ptr<TDBDataset> ds;
};

TEST_F(FieldSetters, WriteOnlyWhatDiffers)
{
    const DateTime storedDay = EncodeDate(2020, 3, 4);
    struct Case {
        const char* name;
        int row; // 0: filled row, 1: all-null row
        std::function<bool(TDBDataset&)> set;
        bool writes;
    };
    const Case cases[] = {
        {"same text", 0, [](TDBDataset& d) { return SetFieldString(d, "S", "Smith"); }, false},
        {"letter case counts", 0, [](TDBDataset& d) { return SetFieldString(d, "S", "SMITH"); }, true},
        {"empty text into null", 1, [](TDBDataset& d) { return SetFieldString(d, "S", ""); }, true},
        {"same integer", 0, [](TDBDataset& d) { return SetFieldInteger(d, "I", 5); }, false},
        {"other integer", 0, [](TDBDataset& d) { return SetFieldInteger(d, "I", 6); }, true},
        {"integer into null", 1, [](TDBDataset& d) { return SetFieldInteger(d, "I", 0); }, true},
        {"same boolean", 0, [](TDBDataset& d) { return SetFieldBoolean(d, "B", true); }, false},
        {"other boolean", 0, [](TDBDataset& d) { return SetFieldBoolean(d, "B", false); }, true},
        {"float 0.00005 away", 0, [](TDBDataset& d) { return SetFieldFloat(d, "F", 2.50005); }, false},
        {"float 0.0001 away", 0, [](TDBDataset& d) { return SetFieldFloat(d, "F", 2.5001); }, true},
        {"float below 0.0001 away", 0, [](TDBDataset& d) { return SetFieldFloat(d, "F", 2.4999); }, true},
        {"float into null", 1, [](TDBDataset& d) { return SetFieldFloat(d, "F", 0.0); }, true},
        {"same day other time", 0, [&](TDBDataset& d) { return SetFieldDate(d, "D", storedDay + 0.75); }, false},
        {"next day", 0, [&](TDBDataset& d) { return SetFieldDate(d, "D", storedDay + 1); }, true},
        {"clear a value", 0, [](TDBDataset& d) { return ClearFieldValue(d, "S"); }, true},
        {"clear a null", 1, [](TDBDataset& d) { return ClearFieldValue(d, "S"); }, false},
    };
    for (const Case& c : cases) {
        ds->MoveTo(c.row);
        EXPECT_EQ(c.set(*ds), c.writes) << c.name;
        EXPECT_EQ(ds->State(), c.writes ? TDataSetState::dsEdit : TDataSetState::dsBrowse) << c.name;
        ds->Cancel();
    }
}

TEST_F(FieldSetters, WrittenValuesAreStoredAndDatesLoseTheirTime)
{
    ds->MoveTo(0);
    EXPECT_TRUE(SetFieldString(*ds, "S", "SMITH"));
    EXPECT_TRUE(SetFieldDate(*ds, "D", EncodeDate(2021, 1, 2) + EncodeTime(13, 45, 0).serial()));
    // A second write of the same row goes on without another Edit.
    EXPECT_TRUE(SetFieldFloat(*ds, "F", 3.25));
    PostIfEditing(*ds);
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    PostIfEditing(*ds); // nothing to post
    db->CommitDefault();

    auto check = db->CreateDatasetSQL(nullptr, QStringLiteral("select S, D, F from Setters where ID = 1"));
    check->Open();
    EXPECT_EQ(check->FieldByName("S").AsString(), QStringLiteral("SMITH"));
    EXPECT_EQ(check->FieldByName("D").AsDateTime(), EncodeDate(2021, 1, 2));
    EXPECT_DOUBLE_EQ(check->FieldByName("F").AsFloat(), 3.25);
}

TEST_F(FieldSetters, InsertedRowIsWrittenWithoutEdit)
{
    ds->Insert();
    EXPECT_TRUE(SetFieldInteger(*ds, "ID", 3));
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    PostIfEditing(*ds);
    db->CommitDefault();
    EXPECT_EQ(db->GetRecordCount(nullptr, QStringLiteral("Setters"), QString()), 3);
}

} // namespace
