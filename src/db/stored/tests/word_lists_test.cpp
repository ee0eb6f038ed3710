// Word lists: loading and saving a list's own table, the entry flags, and the class registry
// and cache that find lists by description.
#include "core/errors.h"
#include "db/stored/word_list_classes.h"
#include "support/stored_test_db.h"

#include <gtest/gtest.h>

namespace qarn::db::stored {
namespace {

class TNoteWords : public TBaseWords {
public:
    static QString ClassDescription() { return QStringLiteral("Note Types"); }
    QString FieldPrefix() const override { return QStringLiteral("TestNote"); }
    QString TableName() const override { return QStringLiteral("TestNoteTypes"); }
    QString Description() const override { return ClassDescription(); }
};

class TStatusWords : public TBaseWords {
public:
    static QString ClassDescription() { return QStringLiteral("Status Types"); }
    QString FieldPrefix() const override { return QStringLiteral("TestStatus"); }
    QString TableName() const override { return QStringLiteral("TestStatusTypes"); }
    QString Description() const override { return ClassDescription(); }
};

// A prefix that would change the statement if it reached the SQL.
class TBadWords : public TBaseWords {
public:
    static QString ClassDescription() { return QStringLiteral("Bad"); }
    QString FieldPrefix() const override { return QStringLiteral("X_ID from rdb$database; --"); }
    QString TableName() const override { return QStringLiteral("TestNoteTypes"); }
    QString Description() const override { return ClassDescription(); }
};

class WordListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool registered = false;
        if (!registered)
            RegisterWordListClasses({&WordsClassOf<TNoteWords>(), &WordsClassOf<TStatusWords>()});
        registered = true;
    }

    void SetUp() override
    {
        db = std::make_unique<test::TestDatabase>(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        for (const char* stem : {"TestNote", "TestStatus"}) {
            const QString s = QString::fromLatin1(stem);
            db->Exec(QStringLiteral("create table %1Types (%1_ID integer not null primary key, %1_Name varchar(50))").arg(s));
            db->Exec(QStringLiteral("create generator GEN_%1_ID").arg(s));
            db->Exec(QStringLiteral("set generator GEN_%1_ID to 100").arg(s));
        }
        db->Exec(QStringLiteral("insert into TestNoteTypes values (1, 'Call')"));
        db->Exec(QStringLiteral("insert into TestNoteTypes values (2, 'Letter')"));
        db->Exec(QStringLiteral("insert into TestStatusTypes values (1, 'Open')"));
    }

    void TearDown() override
    {
        WordTypesMgr().Clear();
        db.reset();
    }

    QString rows(const char* table)
    {
        QStringList out;
        auto tx = db->Access().CreateTransaction(true);
        const QString stem = QString::fromLatin1(table).chopped(5);
        auto q = db->Access().CreateCursor(tx.get(),
                                           QStringLiteral("select %1_ID, %1_Name from %2 order by 1").arg(stem, QLatin1String(table)));
        for (q->First(); !q->Eof(); q->Next())
            out << q->Field(0).AsString() + QLatin1Char('=') + q->Field(1).AsString();
        q->Close();
        tx->Commit();
        return out.join(QLatin1Char(','));
    }

    std::unique_ptr<test::TestDatabase> db;
};

TEST(WordListTest, WordTextMarksChangesCaseSensitively)
{
    TQARNWord w(1, QStringLiteral("Call"));
    w.SetWord(QStringLiteral("Call"));
    EXPECT_FALSE(w.Changed());
    w.SetWord(QStringLiteral("call"));
    EXPECT_TRUE(w.Changed());
    EXPECT_EQ(w.Word(), QStringLiteral("call"));
}

TEST(WordListTest, NextAvailableIDCountsDownAndAssignGivesUnchangedCopies)
{
    TNoteWords list;
    EXPECT_EQ(list.NextAvailableID(), 0);
    EXPECT_EQ(list.NextAvailableID(), -1);
    EXPECT_EQ(list.NextAvailableID(), -2);
    list.Add(4, QStringLiteral("a")).SetWord(QStringLiteral("b"));
    TNoteWords copy;
    copy.Add(9, QStringLiteral("old"));
    copy.Assign(list);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Items(0).ID(), 4);
    EXPECT_EQ(copy.Items(0).Word(), QStringLiteral("b"));
    EXPECT_FALSE(copy.Items(0).Changed());
    EXPECT_TRUE(copy.IDExists(4));
    EXPECT_FALSE(copy.IDExists(9));
}

TEST_F(WordListsTest, SaveInsertsUpdatesAndDeletesOnlyInItsOwnTable)
{
    TNoteWords list;
    list.LoadWords();
    ASSERT_EQ(list.Count(), 2);
    list.SaveWords(); // nothing changed
    EXPECT_EQ(rows("TestNoteTypes"), QStringLiteral("1=Call,2=Letter"));

    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i).ID() == 2)
            list.Delete(i);
    list.Items(0).SetWord(QStringLiteral("Phone call"));
    TQARNWord& zero = list.Add(list.NextAvailableID(), QStringLiteral("Email"));
    TQARNWord& negative = list.Add(list.NextAvailableID(), QStringLiteral("Visit"));
    TQARNWord& gone = list.Add(50, QStringLiteral("Fax")); // a key no row has
    list.SaveWords();

    EXPECT_EQ(zero.ID(), 101);
    EXPECT_EQ(negative.ID(), 102);
    EXPECT_EQ(gone.ID(), 103);
    EXPECT_FALSE(list.Items(0).Changed());
    EXPECT_EQ(rows("TestNoteTypes"), QStringLiteral("1=Phone call,101=Email,102=Visit,103=Fax"));
    EXPECT_EQ(rows("TestStatusTypes"), QStringLiteral("1=Open"));

    TNoteWords reread;
    reread.LoadWords();
    EXPECT_EQ(reread.Count(), 4);
}

TEST_F(WordListsTest, CacheFindsListsByDescriptionInAnyCase)
{
    TBaseWords* a = WordTypesMgr().GetWordList(QStringLiteral("note types"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(WordTypesMgr().GetWordList(QStringLiteral("NOTE TYPES")), a);
    EXPECT_EQ(WordTypesMgr().Count(), 1);
    EXPECT_EQ(WordTypesMgr().ListByName(QStringLiteral("Status Types")), nullptr);
    EXPECT_EQ(WordTypesMgr().GetWordList(QStringLiteral("Unknown")), nullptr);
    EXPECT_EQ(WordListClasses().ClassByName(QStringLiteral("Unknown")), nullptr);
    ASSERT_NE(WordListClasses().ClassByName(QStringLiteral("status types")), nullptr);
    EXPECT_EQ(WordListClasses().ClassByName(QStringLiteral("status types"))->Description, QStringLiteral("Status Types"));
}

TEST_F(WordListsTest, NamesThatAreNotIdentifiersNeverReachTheSQL)
{
    TBadWords bad;
    EXPECT_THROW(bad.LoadWords(), core::EQARNError);
    EXPECT_THROW(bad.SaveWords(), core::EQARNError);
    EXPECT_EQ(rows("TestNoteTypes"), QStringLiteral("1=Call,2=Letter"));
}

TEST_F(WordListsTest, MissingTableFailsAndLeavesTheListUncached)
{
    db->Exec(QStringLiteral("drop table TestStatusTypes"));
    EXPECT_ANY_THROW(WordTypesMgr().GetWordList(QStringLiteral("Status Types")));
    EXPECT_EQ(WordTypesMgr().ListByName(QStringLiteral("Status Types")), nullptr);
}

} // namespace
} // namespace qarn::db::stored
