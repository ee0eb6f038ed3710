#include "clients/agent_editor_model.h"

#include "clients/agent_password.h"
#include "clients/client_data_store.h"
#include "core/errors.h"
#include "db/db_access.h"
#include "support/client_db.h"

#include <gtest/gtest.h>

#include <functional>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

TQARNAgentList agents(std::initializer_list<TQARNAgent> list)
{
    TQARNAgentList result;
    for (const auto& a : list)
        result.Add(a.ID, a.LoginName, a.Password, a.AdminRights);
    return result;
}

// Anne has a hashed password, Bill one stored as typed by an older program.
TAgentEditorModel annAndBill(int loggedIn = 0)
{
    TAgentEditorModel m(loggedIn);
    m.Load(agents({{1, QStringLiteral("Anne"), HashAgentPassword(QStringLiteral("anne-pw")), true},
                   {2, QStringLiteral("Bill"), QStringLiteral("bill-pw"), false}}));
    return m;
}

TEST(AgentEditorModel, LoadedRowsShowNoStoredPassword)
{
    const TAgentEditorModel m = annAndBill();
    ASSERT_TRUE(m.Loaded());
    ASSERT_EQ(m.RowCount(), 2);
    EXPECT_EQ(m.Row(0).LoginName, QStringLiteral("Anne"));
    EXPECT_TRUE(m.Row(0).AdminRights);
    EXPECT_FALSE(m.Row(1).AdminRights);
    for (int i = 0; i < m.RowCount(); ++i) {
        EXPECT_FALSE(m.Row(i).Changed);
        EXPECT_TRUE(m.Row(i).Password1.isEmpty());
        EXPECT_TRUE(m.Row(i).Password2.isEmpty());
    }
    EXPECT_TRUE(m.CanSave());
    EXPECT_FALSE(TAgentEditorModel().CanSave()); // nothing loaded yet
}

TEST(AgentEditorModel, NewRowsTakeTheFirstFreeNewAgentName)
{
    TAgentEditorModel m;
    m.Load(agents({{1, QStringLiteral("new agent"), QString(), true}}));
    EXPECT_EQ(m.Row(m.AppendRow()).LoginName, QStringLiteral("New Agent #2"));
    EXPECT_EQ(m.InsertRow(0), 0);
    EXPECT_EQ(m.Row(0).LoginName, QStringLiteral("New Agent #3"));
    EXPECT_EQ(m.Row(0).ID, -1);
    EXPECT_TRUE(m.Row(0).Changed);
    EXPECT_FALSE(m.Row(0).AdminRights);

    TAgentEditorModel fresh;
    fresh.Load(agents({{1, QStringLiteral("Anne"), QString(), true}}));
    EXPECT_EQ(fresh.Row(fresh.AppendRow()).LoginName, QStringLiteral("New Agent"));
    EXPECT_EQ(fresh.Row(fresh.AppendRow()).LoginName, QStringLiteral("New Agent #2"));
}

TEST(AgentEditorModel, RulesThatEnableOK)
{
    struct Case {
        const char* name;
        std::function<void(TAgentEditorModel&)> edit;
        bool canSave;
    } cases[] = {
        {"untouched rows keep their passwords", [](TAgentEditorModel&) {}, true},
        {"same name, case counted", [](TAgentEditorModel& m) { m.SetLoginName(1, QStringLiteral("Anne")); }, false},
        {"names differing in case only", [](TAgentEditorModel& m) { m.SetLoginName(1, QStringLiteral("ANNE")); }, true},
        {"name of 3 characters", [](TAgentEditorModel& m) { m.SetLoginName(1, QStringLiteral("Bil")); }, false},
        {"password of 3 characters",
         [](TAgentEditorModel& m) {
             m.SetPassword1(0, QStringLiteral("abc"));
             m.SetPassword2(0, QStringLiteral("abc"));
         },
         false},
        {"new password typed twice",
         [](TAgentEditorModel& m) {
             m.SetPassword1(0, QStringLiteral("abcd"));
             m.SetPassword2(0, QStringLiteral("abcd"));
         },
         true},
        {"the two texts differ",
         [](TAgentEditorModel& m) {
             m.SetPassword1(0, QStringLiteral("abcd"));
             m.SetPassword2(0, QStringLiteral("abcD"));
         },
         false},
        {"only the second field typed", [](TAgentEditorModel& m) { m.SetPassword2(0, QStringLiteral("abcd")); }, false},
        {"new row without password", [](TAgentEditorModel& m) { m.AppendRow(); }, false},
        {"new row with password",
         [](TAgentEditorModel& m) {
             const int r = m.AppendRow();
             m.SetPassword1(r, QStringLiteral("pass"));
             m.SetPassword2(r, QStringLiteral("pass"));
         },
         true},
        {"stored password of 3 characters",
         [](TAgentEditorModel& m) {
             m.Load(agents({{7, QStringLiteral("Dora"), QStringLiteral("abc"), false}}));
         },
         false},
        {"no stored password",
         [](TAgentEditorModel& m) {
             m.Load(agents({{7, QStringLiteral("Default"), QString(), true}}));
         },
         false},
        {"no stored password, new one typed",
         [](TAgentEditorModel& m) {
             m.Load(agents({{7, QStringLiteral("Default"), QString(), true}}));
             m.SetPassword1(0, QStringLiteral("s3cret"));
             m.SetPassword2(0, QStringLiteral("s3cret"));
         },
         true},
    };
    for (const auto& c : cases) {
        TAgentEditorModel m = annAndBill();
        c.edit(m);
        EXPECT_EQ(m.CanSave(), c.canSave) << c.name;
        EXPECT_EQ(m.InvalidReason().isEmpty(), c.canSave) << c.name;
    }
}

TEST(AgentEditorModel, DrawingMarksAndEditedRows)
{
    TAgentEditorModel m = annAndBill();
    m.SetLoginName(1, QStringLiteral("aNNE"));
    m.SetPassword1(1, QStringLiteral("x"));
    EXPECT_TRUE(m.LoginNameDuplicated(0));
    EXPECT_TRUE(m.LoginNameDuplicated(1));
    EXPECT_TRUE(m.PasswordsDiffer(1));
    EXPECT_FALSE(m.PasswordsDiffer(0));
    EXPECT_FALSE(m.Row(0).Changed);
    EXPECT_TRUE(m.Row(1).Changed);
    m.SetAdminRights(0, true); // unchanged value
    EXPECT_FALSE(m.Row(0).Changed);
    // Texts are cut to the columns' lengths.
    m.SetLoginName(0, QStringLiteral("A").repeated(25));
    m.SetPassword1(0, QStringLiteral("p").repeated(12));
    EXPECT_EQ(m.Row(0).LoginName.size(), TAgentEditorModel::kMaxLoginNameLength);
    EXPECT_EQ(m.Row(0).Password1.size(), TAgentEditorModel::kMaxPasswordLength);
}

TEST(AgentEditorModel, DeletingRows)
{
    TAgentEditorModel m = annAndBill(/*loggedIn*/ 1);
    EXPECT_FALSE(m.CanDelete(0)); // the session's own agent
    const int added = m.AppendRow();
    EXPECT_TRUE(m.DeleteRow(added)); // a new row records nothing
    EXPECT_EQ(m.DeletedIds().Count(), 0);
    EXPECT_TRUE(m.DeleteRow(1));
    ASSERT_EQ(m.DeletedIds().Count(), 1);
    EXPECT_EQ(m.DeletedIds()[0], 2);
    EXPECT_FALSE(m.DeleteRow(0)); // the last agent stays
    EXPECT_EQ(m.RowCount(), 1);

    TAgentEditorModel noSession = annAndBill();
    EXPECT_TRUE(noSession.CanDelete(0));
    EXPECT_FALSE(noSession.CanDelete(5));
}

class AgentEditorSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = test::OpenClientDatabase(
            QStringLiteral("agents_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("delete from AgentInfo"));
        anne = addAgent(QStringLiteral("Anne"), HashAgentPassword(QStringLiteral("anne-pw")), true);
        bill = addAgent(QStringLiteral("Bill"), QStringLiteral("bill-pw"), false);
        carl = addAgent(QStringLiteral("Carl"), QStringLiteral("carl-pw"), false);
        data = std::make_unique<TdmAgentEditor>(*access);
    }
    int addAgent(const QString& name, const QString& password, bool admin)
    {
        TdmAgentEditor(*access).AddAgent(name, password, admin);
        return QueryInt(*access, QStringLiteral("select max(Agent_Id) from AgentInfo"));
    }
    QString stored(int id) { return QueryText(*access, QStringLiteral("select LoginPassword from AgentInfo where Agent_Id = %1").arg(id)); }
    int rowOf(const TAgentEditorModel& m, int id)
    {
        for (int i = 0; i < m.RowCount(); ++i)
            if (m.Row(i).ID == id)
                return i;
        return -1;
    }
    int agentCount() { return QueryInt(*access, QStringLiteral("select count(*) from AgentInfo")); }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmAgentEditor> data;
    int anne = 0, bill = 0, carl = 0;
};

TEST_F(AgentEditorSaveTest, AddRenameRepasswordAndDeleteInOneSave)
{
    const QString anneStored = stored(anne);
    TAgentEditorModel m(anne);
    m.Load(*data);
    ASSERT_EQ(m.RowCount(), 3);
    m.SetLoginName(rowOf(m, anne), QStringLiteral("Anne Marie"));
    m.SetPassword1(rowOf(m, bill), QStringLiteral("bill-new"));
    m.SetPassword2(rowOf(m, bill), QStringLiteral("bill-new"));
    ASSERT_TRUE(m.DeleteRow(rowOf(m, carl)));
    const int added = m.AppendRow();
    m.SetPassword1(added, QStringLiteral("dora-pw"));
    m.SetPassword2(added, QStringLiteral("dora-pw"));
    m.SetAdminRights(added, true);
    ASSERT_TRUE(m.CanSave()) << m.InvalidReason().toStdString();
    m.Save(*data);

    EXPECT_EQ(agentCount(), 3);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from AgentInfo where Agent_Id = %1").arg(carl)), 0);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select LoginName from AgentInfo where Agent_Id = %1").arg(anne)),
              QStringLiteral("Anne Marie"));
    EXPECT_EQ(stored(anne), anneStored); // renamed only: the stored form is kept as it was
    const int dora = QueryInt(*access, QStringLiteral("select Agent_Id from AgentInfo where LoginName = 'New Agent'"));
    ASSERT_GT(dora, 0);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select AdminRights from AgentInfo where Agent_Id = %1").arg(dora)), QStringLiteral("T"));
    for (int id : {bill, dora})
        EXPECT_TRUE(IsHashedAgentPassword(stored(id))) << id;
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from AgentInfo where LoginPassword in ('bill-new', 'dora-pw')")), 0);
    // The saved passwords are the ones that log in.
    struct Case {
        const char* user;
        const char* password;
        bool ok;
    } logins[] = {{"Bill", "bill-new", true}, {"Bill", "bill-pw", false}, {"New Agent", "dora-pw", true}, {"Anne Marie", "anne-pw", true}};
    for (const auto& c : logins) {
        TdmMaster store(*access);
        EXPECT_EQ(store.LoginAgent(true, true, QLatin1String(c.user), QLatin1String(c.password)), c.ok) << c.user << " " << c.password;
    }
}

TEST_F(AgentEditorSaveTest, UntouchedRowsAreNotWritten)
{
    TAgentEditorModel m;
    m.Load(*data);
    m.SetAdminRights(rowOf(m, anne), false);
    m.Save(*data);
    EXPECT_EQ(stored(bill), QStringLiteral("bill-pw")); // not re-hashed here; the next login does that
    EXPECT_EQ(QueryText(*access, QStringLiteral("select AdminRights from AgentInfo where Agent_Id = %1").arg(anne)), QStringLiteral("F"));
}

TEST_F(AgentEditorSaveTest, ABrokenRuleOrANarrowPasswordColumnWritesNothing)
{
    TAgentEditorModel invalid;
    invalid.Load(*data);
    invalid.DeleteRow(rowOf(invalid, carl));
    invalid.SetLoginName(0, QStringLiteral("Bil"));
    EXPECT_THROW(invalid.Save(*data), core::EQARNError);
    EXPECT_EQ(agentCount(), 3);

    // Databases upgraded by an older program keep the 20-character column.
    Exec(*access, QStringLiteral("alter table AgentInfo drop LoginPassword"));
    Exec(*access, QStringLiteral("alter table AgentInfo add LoginPassword varchar(20) default '' not null"));
    Exec(*access, QStringLiteral("update AgentInfo set LoginPassword = lower(LoginName) || '-pw'"));
    TAgentEditorModel m;
    m.Load(*data);
    m.DeleteRow(rowOf(m, carl));
    m.SetPassword1(rowOf(m, bill), QStringLiteral("bill-new"));
    m.SetPassword2(rowOf(m, bill), QStringLiteral("bill-new"));
    EXPECT_THROW(m.Save(*data), core::EQARNError);
    EXPECT_EQ(agentCount(), 3);
    EXPECT_EQ(stored(bill), QStringLiteral("bill-pw"));
}

} // namespace
} // namespace qarn::clients
