#include "clients/client_quick_note.h"

#include "clients/client_data_store.h"
#include "clients/client_word_lists.h"
#include "core/clock.h"
#include "core/errors.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "db/stored/word_list_classes.h"
#include "support/client_db.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

class ClientQuickNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = test::OpenClientDatabase(
            QStringLiteral("notes_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        db::stored::SetSharedDBAccess(access.get());
        db::stored::WordTypesMgr().Clear();
        Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (20, 'Ann', 'Lee', 'F')"));
        Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (21, 'Bob', 'Ray', 'F')"));
        store = std::make_unique<TdmMaster>(*access);
        store->LoadFile(21);
    }
    void TearDown() override
    {
        store.reset();
        db::stored::WordTypesMgr().Clear();
        db::stored::SetSharedDBAccess(nullptr);
    }
    int notes() { return QueryInt(*access, QStringLiteral("select count(*) from ClientNotes")); }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(ClientQuickNoteTest, ShowsTheActiveClientAndTheNoteTypesInListOrder)
{
    const TClientQuickNote note(*store);
    EXPECT_EQ(note.ClientID(), 21);
    EXPECT_EQ(note.ClientName(), store->MasterFullName());
    EXPECT_FALSE(note.ClientName().isEmpty());
    ASSERT_EQ(note.NoteTypeCount(), 3);
    const char* names[] = {"General", "Personal", "Transaction"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(note.NoteType(i).Name, QLatin1String(names[i]));
        EXPECT_EQ(note.NoteType(i).ID, i + 1);
        EXPECT_FALSE(note.NoteType(i).Checked);
    }
}

TEST_F(ClientQuickNoteTest, SavingNotes)
{
    struct Case {
        const char* text;
        std::vector<int> checked; // indexes into the type list
        bool saved;
        const char* noteType; // nullptr: stored as null
    } cases[] = {
        {"  \t\n  ", {0}, false, nullptr},         {"", {}, false, nullptr},       {"Called about the rollover.", {0, 2}, true, "<1><3>"},
        {"Line one\nline two", {}, true, nullptr}, {" padded ", {1}, true, "<2>"},
    };
    const core::DateTime moment(46000.5);
    core::FixedClock clock(moment);
    for (const auto& c : cases) {
        TClientQuickNote note(*store);
        note.SetNote(QString::fromUtf8(c.text));
        for (int i : c.checked)
            note.SetChecked(i, true);
        EXPECT_EQ(note.CanSave(), c.saved) << c.text;
        const int before = notes();
        if (!c.saved) {
            EXPECT_THROW(note.Save(), core::EQARNError) << c.text;
            EXPECT_EQ(notes(), before) << c.text;
            continue;
        }
        const int id = note.Save();
        EXPECT_EQ(notes(), before + 1);
        auto where = QStringLiteral(" from ClientNotes where ClientNote_Id = %1").arg(id);
        EXPECT_EQ(QueryInt(*access, QStringLiteral("select Client_Id") + where), 21) << c.text;
        EXPECT_EQ(QueryText(*access, QStringLiteral("select Note") + where), QString::fromUtf8(c.text));
        EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*)") + where + QStringLiteral(" and NoteType is null")),
                  c.noteType ? 0 : 1)
            << c.text;
        if (c.noteType)
            EXPECT_EQ(QueryText(*access, QStringLiteral("select NoteType") + where), QLatin1String(c.noteType));
        EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*)") + where +
                                        QStringLiteral(" and Created_Datetime = Modified_Datetime and Created_Datetime is not null")),
                  1);
    }
}

TEST_F(ClientQuickNoteTest, WithoutAnActiveClientNothingIsWritten)
{
    TdmMaster unloaded(*access);
    TClientQuickNote note(unloaded);
    note.SetNote(QStringLiteral("orphan"));
    EXPECT_THROW(note.Save(), core::EQARNError);
    EXPECT_EQ(notes(), 0);
}

} // namespace
} // namespace qarn::clients

namespace qarn::clients {
namespace {

// Another database (a restore, a new connection) shows its own word lists: a word list read from the
// last connection's database would offer keys the new one does not hold.
TEST(ClientWordListsAcrossConnections, ANewConnectionReadsItsOwnDatabasesWords)
{
    auto first = test::OpenClientDatabase(QStringLiteral("words_first.fdb"));
    auto second = test::OpenClientDatabase(QStringLiteral("words_second.fdb"));
    Exec(*first, QStringLiteral("insert into StatusTypes (StatusType_ID, StatusType_Name) values (6, 'Prospect')"));
    const char* kStatus = "Status Type";
    RegisterClientWordLists();
    db::stored::SetSharedDBAccess(first.get());
    CreateDmMaster(*first);
    db::stored::TBaseWords* before = db::stored::WordTypesMgr().GetWordList(QLatin1String(kStatus));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Count(), 3);
    FreeDmMaster();
    db::stored::SetSharedDBAccess(second.get());
    CreateDmMaster(*second);
    db::stored::TBaseWords* after = db::stored::WordTypesMgr().GetWordList(QLatin1String(kStatus));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Count(), 2) << "the second database holds only its own two status types";
    FreeDmMaster();
    db::stored::SetSharedDBAccess(nullptr);
}

} // namespace
} // namespace qarn::clients
