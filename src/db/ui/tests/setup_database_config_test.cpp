// The debug-mode SQL console page: visible only with /debug, runs the typed command on the open
// connection with or without commit, and reports a failing command.
#include "db/ui/setup_database_config.h"

#include "support/conn_test_env.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qarn::db::test {
namespace {

class SetupDatabaseConfigTest : public ConnEnv {
protected:
    void SetUp() override
    {
        ConnEnv::SetUp();
        const QString path = folder("db") + "console.FDB";
        makeDatabase(path);
        access = std::make_unique<TDBAccess>();
        settings::ConnectionParams p;
        p.databasePath = path;
        access->ApplyConnectionParams(p);
        access->Connect();
        TfrmSetupDatabaseConfig::SetDBAccessProvider([this] { return access.get(); });
    }
    void TearDown() override
    {
        TfrmSetupDatabaseConfig::SetDBAccessProvider({});
        access.reset();
        ConnEnv::TearDown();
    }
    int rows() { return access->GetRecordCount(nullptr, "NOTES", ""); }
    std::unique_ptr<TDBAccess> access;
};

TEST_F(SetupDatabaseConfigTest, ClassAnswersAndVisibilityOnlyInDebugMode)
{
    struct Case {
        QStringList switches;
        bool visible;
    } cases[] = {{{}, false}, {{"/Debug"}, true}, {{"/CS"}, false}};
    for (const Case& c : cases) {
        core::SetCmdLineParams(c.switches);
        EXPECT_EQ(TfrmSetupDatabaseConfig::ClassInfo()->ClassSetupVisible(), c.visible) << c.switches.join(' ').toStdString();
    }
    EXPECT_EQ(TfrmSetupDatabaseConfig::ClassInfo()->ClassCalculatorName(), "Config Database");
    TfrmSetupDatabaseConfig page;
    EXPECT_EQ(page.HelpContext(), 44900);
    EXPECT_TRUE(page.AutoCommit()->isChecked()) << "ticked at start";
    EXPECT_EQ(page.AutoCommit()->text(), "Auto Commit");
    EXPECT_NE(page.findChild<QPushButton*>("btnExecSQL"), nullptr);
    EXPECT_EQ(page.findChild<QPushButton*>("btnExecSQL")->text(), "Exec &SQL");

    registerDbSetupPages([this] { return access.get(); });
    EXPECT_EQ(settings::FindSetupFormClass("tfrmsetupdatabaseconfig"), TfrmSetupDatabaseConfig::ClassInfo());
}

TEST_F(SetupDatabaseConfigTest, RunsTheTypedCommandWithOrWithoutCommit)
{
    TfrmSetupDatabaseConfig page;
    page.Memo()->setPlainText("create table NOTES (ID integer,\n TXT varchar(20))");
    page.findChild<QPushButton*>("btnExecSQL")->click();
    EXPECT_TRUE(access->TableExists("NOTES"));

    page.Memo()->setPlainText("insert into NOTES values (1, 'kept')");
    EXPECT_TRUE(page.ExecSQL());
    access->RollbackDefault();
    EXPECT_EQ(rows(), 1) << "committed";

    page.AutoCommit()->setChecked(false);
    page.Memo()->setPlainText("insert into NOTES values (2, 'open')");
    EXPECT_TRUE(page.ExecSQL());
    access->RollbackDefault();
    EXPECT_EQ(rows(), 1) << "left in the default transaction, so the rollback undid it";

    page.Memo()->setPlainText("   \n ");
    EXPECT_FALSE(page.ExecSQL()) << "an empty command does nothing";
    EXPECT_TRUE(reporter.messages().empty());
}

TEST_F(SetupDatabaseConfigTest, AFailingCommandIsReportedAndTheTextKept)
{
    TfrmSetupDatabaseConfig page;
    page.Memo()->setPlainText("selec nothing");
    EXPECT_FALSE(page.ExecSQL());
    ASSERT_EQ(reporter.messages().size(), 1u);
    EXPECT_EQ(reporter.messages()[0].kind, core::MessageKind::Error);
    EXPECT_EQ(reporter.messages()[0].title, "Exec SQL");
    EXPECT_FALSE(reporter.messages()[0].text.isEmpty());
    EXPECT_EQ(page.Memo()->toPlainText(), "selec nothing");

    reporter.clear();
    access->Disconnect();
    page.Memo()->setPlainText("select 1 from rdb$database");
    EXPECT_FALSE(page.ExecSQL());
    ASSERT_EQ(reporter.messages().size(), 1u);
    EXPECT_EQ(reporter.messages()[0].text, "No database connection is open.");
}

} // namespace
} // namespace qarn::db::test
