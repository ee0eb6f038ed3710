// The adviser's retirement bracket tables through the settings registry and the rows of
// RetireTaxTableInfo.
#include "db/stored/retire_tax_table_db_store.h"

#include "core/clock.h"
#include "db/stored/shared_db_access.h"
#include "db/stored/stored_helpers.h"
#include "settings/config_registry.h"
#include "support/stored_test_db.h"

#include <gtest/gtest.h>

namespace qarn::db::stored {
namespace {

using engine::TSetupRetireTaxTables;

class RetireTaxTableDBStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::registerRetireTaxTableSettings(); }
    void SetUp() override
    {
        db = std::make_unique<test::TestDatabase>(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        store = std::make_unique<TRetireTaxTableDBStore>(db->Access());
        engine::SetRetireTaxTableStore(store.get());
        db->Exec(QStringLiteral("set generator Gen_RetireTaxTable_Id to 20"));
    }
    void TearDown() override
    {
        engine::SetRetireTaxTableStore(nullptr);
        store.reset();
        db.reset();
    }
    void addRow(int id, const char* name, int type, const char* data)
    {
        db->Exec(QStringLiteral("insert into RetireTaxTableInfo (RetireTaxTable_Id, Tablename, TableType, Data) "
                                "values (%1, '%2', %3, '%4')")
                     .arg(id)
                     .arg(QLatin1String(name))
                     .arg(type)
                     .arg(QLatin1String(data)));
    }
    static std::unique_ptr<TSetupRetireTaxTables> loaded()
    {
        auto s = std::make_unique<TSetupRetireTaxTables>(nullptr);
        core::MemIni ini;
        s->LoadSettings(ini);
        return s;
    }

    std::unique_ptr<test::TestDatabase> db;
    std::unique_ptr<TRetireTaxTableDBStore> store;
    core::FixedClock clock{core::EncodeDate(2025, 6, 1)};
};

TEST_F(RetireTaxTableDBStoreTest, RegisteredAndLoadedFromTheTableNotTheAgentIni)
{
    addRow(1, "Fed", 0, "[Main]\r\nYear=2023\r\nCount=2\r\n[Tier1]\r\nHigh=11000\r\nPercent=10\r\n[Tier2]\r\nHigh=-1\r\nPercent=12\r\n");
    auto* s = settings::Config()->GetAs<TSetupRetireTaxTables>(QStringLiteral("RetireTaxTables"));
    ASSERT_NE(s, nullptr);
    settings::Config()->LoadFromStream(nullptr);
    ASSERT_EQ(s->FederalTables().Count(), 1);
    EXPECT_EQ(s->FederalTables()[0].Name, QStringLiteral("Fed"));
    EXPECT_EQ(s->FederalTables()[0].Year, 2023);
    EXPECT_EQ(s->FederalTables()[0].TaxTableTiers().Count(), 2);
    EXPECT_EQ(s->FederalTables()[0].TaxTableTiers().TaxDue(core::Money::fromUnits(21000)), core::Money::fromUnits(2300));
    EXPECT_FALSE(settings::Config()->SaveToStream().contains("RetireTaxTables"));
}

TEST_F(RetireTaxTableDBStoreTest, TypeYearAndCountDefaults)
{
    addRow(1, "No year", 2, "[Main]\r\nCount=1\r\n[Tier1]\r\nHigh=500.25\r\nPercent=3\r\n");
    addRow(2, "No count", 1, "[Main]\r\nYear=2020\r\n");
    addRow(3, "Empty", 0, "");
    auto sPtr = loaded();
    auto& s = *sPtr;
    ASSERT_EQ(s.FederalTables().Count(), 2); // type 2 reads as federal
    EXPECT_EQ(s.FederalTables()[0].Year, 2025);
    EXPECT_EQ(s.FederalTables()[0].TaxTableTiers().Count(), 1);
    ASSERT_EQ(s.StateTables().Count(), 1);
    EXPECT_EQ(s.StateTables()[0].Year, 2020);
    EXPECT_EQ(s.StateTables()[0].TaxTableTiers().Count(), 0);
}

TEST_F(RetireTaxTableDBStoreTest, SaveDeletesRemovedInsertsNewAndUpdatesStored)
{
    addRow(1, "Keep", 0, "[Main]\r\nYear=2023\r\nCount=0\r\n");
    addRow(2, "Drop", 1, "[Main]\r\nYear=2023\r\nCount=0\r\n");
    auto sPtr = loaded();
    auto& s = *sPtr;
    s.StateTables().Clear();
    s.FederalTables()[0].Name = QStringLiteral("Kept");
    auto& added = s.StateTables().Add();
    ASSERT_LT(added.ID, 0);
    added.Name = QStringLiteral("New state");
    added.TaxTableTiers().Add(core::Money::fromDouble(40000.5), 4.5);
    added.TaxTableTiers().Add(core::Money::fromUnits(-1), 6);
    added.TaxTableTiers().Configure();
    s.SaveSettingsToDB();
    EXPECT_EQ(added.ID, 21);
    EXPECT_EQ(db->Scalar(QStringLiteral("select list(RetireTaxTable_Id || ':' || Tablename || ':' || TableType) "
                                        "from (select * from RetireTaxTableInfo order by 1)")),
              QStringLiteral("1:Kept:0,21:New state:1"));

    s.SaveSettingsToDB(); // the new model is stored now: updated, not inserted again
    EXPECT_EQ(db->Scalar(QStringLiteral("select count(*) from RetireTaxTableInfo")), QStringLiteral("2"));
    auto againPtr = loaded();
    auto& again = *againPtr;
    ASSERT_EQ(again.StateTables().Count(), 1);
    const auto& tiers = again.StateTables()[0].TaxTableTiers();
    ASSERT_EQ(tiers.Count(), 2);
    EXPECT_EQ(tiers[0].High, core::Money::fromDouble(40000.5));
    EXPECT_DOUBLE_EQ(tiers[1].Percent(), 6.0);
}

TEST_F(RetireTaxTableDBStoreTest, FailedSaveLeavesNewModelsNew)
{
    auto sPtr = loaded();
    auto& s = *sPtr;
    auto& added = s.FederalTables().Add();
    added.Name = QStringLiteral("A name far longer than the thirty characters of the column");
    EXPECT_ANY_THROW(s.SaveSettingsToDB());
    EXPECT_LT(added.ID, 0);
    EXPECT_EQ(db->Scalar(QStringLiteral("select count(*) from RetireTaxTableInfo")), QStringLiteral("0"));
    added.Name = QStringLiteral("Short");
    s.SaveSettingsToDB();
    EXPECT_GT(added.ID, 0);
}

TEST_F(RetireTaxTableDBStoreTest, AttachingConnectsTheSettingsToTheDatabase)
{
    addRow(4, "Attached", 1, "[Main]\r\nYear=2022\r\n");
    engine::SetRetireTaxTableStore(nullptr);
    AttachStoredHelpers(&db->Access());
    EXPECT_TRUE(HasSharedDBAccess());
    EXPECT_EQ(loaded()->StateTables().Count(), 1);
    AttachStoredHelpers(nullptr);
    EXPECT_FALSE(HasSharedDBAccess());
    EXPECT_EQ(engine::RetireTaxTableStore(), nullptr);
    EXPECT_EQ(loaded()->StateTables().Count(), 0);
}

} // namespace
} // namespace qarn::db::stored
