// Named configurations: provisional IDs and look-ups of the lists, and listing, saving,
// loading, renaming and deleting rows of ConfigInfo.
#include "db/stored/qarn_configs_store.h"
#include "support/stored_test_db.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace qarn::db::stored {
namespace {

// A configuration with one value in section "Main".
class TTestLayout : public TBaseQARNConfig {
public:
    using TBaseQARNConfig::TBaseQARNConfig;
    void LoadSettings(core::MemIni& aINIFile) override { Title = aINIFile.ReadString(QStringLiteral("Main"), QStringLiteral("Title"), {}); }
    void SaveSettings(core::MemIni& aINIFile) override { aINIFile.WriteString(QStringLiteral("Main"), QStringLiteral("Title"), Title); }
    QString Title;
};

TEST(QARNConfigItemsTest, NewIDIsTheFirstUnusedProvisionalIDOfTheKind)
{
    struct Case {
        TQARNConfigItemType type;
        std::vector<int> ids;
        int expected;
    };
    const Case cases[] = {
        {TQARNConfigItemType::tcitBatchGap, {}, -10000},
        {TQARNConfigItemType::tcitBatchGap, {-10000, -10001}, -10002},
        {TQARNConfigItemType::tcitBatchGap, {-10001}, -10000},
        {TQARNConfigItemType::tcitContribAnalysis, {5, -20000}, -20001},
        {TQARNConfigItemType::tcitSeqOfReturnBlendConfig, {}, -30000},
    };
    for (const Case& c : cases) {
        TQARNConfigItems items(c.type);
        for (int id : c.ids)
            items.Add(id, QString::number(id));
        EXPECT_EQ(items.NewID(), c.expected);
    }
    TBaseQARNConfigs<TTestLayout> layouts(TQARNConfigItemType::tcitBatchGap);
    layouts.Add(-10000, QStringLiteral("a"));
    EXPECT_EQ(layouts.NewID(), -10001);
}

TEST(QARNConfigItemsTest, LookUpsAnswerTheLaterItemAndDeleteFreesIt)
{
    TQARNConfigItems items(TQARNConfigItemType::tcitContribAnalysis);
    EXPECT_EQ(items.ConfigID(), 1);
    items.Add(1, QStringLiteral("Plan"));
    items.Add(2, QStringLiteral("plan"));
    items.Add(3, QStringLiteral("Basic"));
    EXPECT_EQ(items.IndexByName(QStringLiteral("PLAN")), 1);
    EXPECT_EQ(items.ByName(QStringLiteral("plan"))->ConfigID(), 2);
    EXPECT_EQ(items.IndexByID(9), -1);
    EXPECT_EQ(items.ByID(9), nullptr);
    items.SortByName();
    EXPECT_EQ(items.Items(0).Name(), QStringLiteral("Basic"));

    TQARNConfigItems copy(TQARNConfigItemType::tcitBatchGap);
    copy.Assign(items);
    EXPECT_EQ(copy.ConfigType(), TQARNConfigItemType::tcitContribAnalysis);
    EXPECT_EQ(copy.ConfigID(), 1);
    EXPECT_EQ(copy.Count(), 3);

    items.DeleteByID(3);
    items.DeleteByID(42);
    EXPECT_EQ(items.Count(), 2);
    TBaseQARNConfigs<TTestLayout> layouts(TQARNConfigItemType::tcitBatchGap);
    layouts.Add(-10000, QStringLiteral("Mine"));
    layouts.Delete(QStringLiteral("other"));
    EXPECT_EQ(layouts.Count(), 1);
    layouts.Delete(QStringLiteral("MINE"));
    EXPECT_EQ(layouts.Count(), 0);
}

class QARNConfigsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TestDatabase>(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    std::unique_ptr<test::TestDatabase> db;
    TdmQARNConfigs store;
};

TEST_F(QARNConfigsStoreTest, SaveInsertsThenUpdatesAndTheTextLoadsBack)
{
    TBaseQARNConfigs<TTestLayout> layouts(TQARNConfigItemType::tcitBatchGap);
    TTestLayout& layout = layouts.Add(layouts.NewID(), QStringLiteral("Monthly run"));
    layout.Title = QStringLiteral("Gap Q1");
    store.SaveConfig(TQARNConfigItemType::tcitBatchGap, layout);
    const int id = layout.ConfigID();
    EXPECT_GT(id, 0);
    EXPECT_EQ(db->Scalar(QStringLiteral("select count(*) from ConfigInfo")), QStringLiteral("1"));
    EXPECT_FALSE(db->Scalar(QStringLiteral("select Created_Datetime from ConfigInfo")).isEmpty());

    layout.Title = QStringLiteral("Second");
    layout.UpdateConfigName(QStringLiteral("Monthly"));
    store.SaveConfig(TQARNConfigItemType::tcitBatchGap, layout);
    EXPECT_EQ(layout.ConfigID(), id);
    EXPECT_EQ(db->Scalar(QStringLiteral("select count(*) from ConfigInfo")), QStringLiteral("1"));

    TTestLayout loaded(id, QStringLiteral("Monthly"));
    store.LoadConfig(loaded);
    EXPECT_EQ(loaded.Title, QStringLiteral("Second"));

    QByteArray raw = "prefix:";
    QBuffer stream(&raw);
    stream.open(QIODevice::ReadWrite);
    stream.seek(raw.size());
    store.LoadConfig(id, stream);
    EXPECT_TRUE(raw.startsWith("prefix:[Main]\r\nTitle=Second\r\n")) << raw.constData();

    TQARNConfigItems list(TQARNConfigItemType::tcitBatchGap);
    list.Add(77, QStringLiteral("stale"));
    store.LoadConfigList(list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0).Name(), QStringLiteral("Monthly"));
    TQARNConfigItems other(TQARNConfigItemType::tcitContribAnalysis);
    store.LoadConfigList(other);
    EXPECT_EQ(other.Count(), 0);
}

TEST_F(QARNConfigsStoreTest, RenameDeleteAndTheFailures)
{
    TTestLayout a(-10000, QStringLiteral("Same"));
    store.SaveConfig(TQARNConfigItemType::tcitBatchGap, a);
    TTestLayout b(-10001, QStringLiteral("Same"));
    EXPECT_ANY_THROW(store.SaveConfig(TQARNConfigItemType::tcitBatchGap, b)); // unique name per kind
    EXPECT_EQ(b.ConfigID(), -10001);
    TTestLayout c(-20000, QStringLiteral("Same"));
    store.SaveConfig(TQARNConfigItemType::tcitContribAnalysis, c); // another kind may share it

    store.RenameConfig(a.ConfigID(), QStringLiteral("Renamed"));
    TQARNConfigItems list(TQARNConfigItemType::tcitBatchGap);
    store.LoadConfigList(list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0).Name(), QStringLiteral("Renamed"));

    store.DeleteConfig(a.ConfigID());
    store.LoadConfigList(list);
    EXPECT_EQ(list.Count(), 0);
    try {
        store.LoadConfig(a);
        FAIL() << "no exception";
    } catch (const EQARNConfigError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to load QARN Config #%1").arg(a.ConfigID()));
    }
}

} // namespace
} // namespace qarn::db::stored
