// Employment and plan histories against a real client database.
#include "engine/storage/employment_history_store.h"

#include "db/db_access.h"
#include "engine/storage/other_acts_store.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::testsupport::Exec;
using qarn::testsupport::QueryInt;

namespace {
class EmploymentHistoryStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = qarn::testsupport::OpenClientDatabase(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*db, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (40, 'Ann', 'Lee', 'F')"));
        Exec(*db, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id) values (41, 40)"));
    }
    int rows(int aKind)
    {
        return QueryInt(*db,
                        QStringLiteral("select count(*) from EmploymentHistoryInfo where Person_Id=41 and HistoryKind_Id=%1").arg(aKind));
    }
    std::unique_ptr<qarn::db::TDBAccess> db;
};
} // namespace

TEST_F(EmploymentHistoryStore, HistoriesOfOnePersonAreKeptApart)
{
    TdmEmploymentHistory store(*db);
    TEmploymentHistory work, plan;
    work.AddTier(EncodeDate(2000, 1, 3), EncodeDate(2009, 12, 31), 100);
    work.AddTier(EncodeDate(2010, 1, 1), DateTime(), 50);
    plan.AddTier(EncodeDate(2005, 7, 1), EncodeDate(2015, 6, 30), 80);
    store.SetEmploymentHistory(41, work);
    EXPECT_FALSE(store.GetPlanHistoryExists(41));
    store.SetPlanHistory(41, plan);
    EXPECT_TRUE(store.GetEmploymentHistoryExists(41));
    EXPECT_EQ(rows(0), 2);
    EXPECT_EQ(rows(1), 1);
    EXPECT_EQ(QueryInt(*db, QStringLiteral("select count(*) from EmploymentHistoryInfo where TemporarySvc='F'")), 3);

    TEmploymentHistory back;
    store.GetEmploymentHistory(41, back);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetTier(0).StartDate(), EncodeDate(2000, 1, 3));
    EXPECT_EQ(back.GetTier(0).EndDate(), EncodeDate(2009, 12, 31));
    EXPECT_DOUBLE_EQ(back.GetTier(1).Percent(), 50);
    store.GetPlanHistory(41, back);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_DOUBLE_EQ(back.GetTier(0).Percent(), 80);

    // An empty history removes that kind only.
    store.SetPlanHistory(41, TEmploymentHistory());
    EXPECT_EQ(rows(1), 0);
    EXPECT_EQ(rows(0), 2);
    store.ClearEmploymentHistory(41);
    EXPECT_FALSE(store.GetEmploymentHistoryExists(41));
}

TEST_F(EmploymentHistoryStore, StoredTimesLoadAsPlainDates)
{
    Exec(*db, QStringLiteral("insert into EmploymentHistoryInfo (EmploymentHistory_Id, Person_Id, HistoryKind_Id, StartingDate, "
                             "EndingDate, PercentEmployed, TemporarySvc) values (900, 41, 0, '2001-02-03', '2002-03-04', 75, 'F')"));
    TdmEmploymentHistory store(*db);
    TEmploymentHistory h;
    store.GetEmploymentHistory(41, h);
    ASSERT_EQ(h.Count(), 1);
    EXPECT_EQ(h.GetTier(0).StartDate(), EncodeDate(2001, 2, 3));
    EXPECT_DOUBLE_EQ(h.GetTier(0).Percent(), 75);
}

TEST_F(EmploymentHistoryStore, AFailedSaveKeepsTheOldHistory)
{
    TdmEmploymentHistory store(*db);
    TEmploymentHistory old;
    old.AddTier(EncodeDate(2000, 1, 3), EncodeDate(2009, 12, 31), 100);
    store.SetEmploymentHistory(41, old);
    // The second new period breaks a rule of the table, after the old periods were deleted.
    Exec(*db, QStringLiteral("alter table EmploymentHistoryInfo add constraint EH_START check (StartingDate > '1900-01-01')"));
    TEmploymentHistory bad;
    bad.AddTier(EncodeDate(2011, 1, 1), EncodeDate(2012, 1, 1), 100);
    bad.AddTier(EncodeDate(1850, 1, 1), EncodeDate(1851, 1, 1), 100);
    try {
        store.SetEmploymentHistory(41, bad);
        FAIL() << "no error";
    } catch (const EOtherActsStorageError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nothing was saved")));
    }
    TEmploymentHistory back;
    store.GetEmploymentHistory(41, back);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.GetTier(0).StartDate(), EncodeDate(2000, 1, 3));
}
