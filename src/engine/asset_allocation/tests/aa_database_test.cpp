// The shipped asset-allocation database: it installs, lists the sample questionnaire for this
// edition, builds it from its tables and scores a sample answer set; rows added to a copy
// cover the edition filter, rounding and flag rules.
#include "engine/asset_allocation/aa_database.h"

#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "engine/asset_allocation/aa_ini_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarn::engine::asset_allocation {
namespace {

class AADatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = InstallAssetAllocationDatabase(dir.path());
        settings::ConnectionParams params;
        params.databasePath = path;
        dm.SetConnection(params);
    }

    // SQL run on the installed copy before the data module reads it.
    void change(const QStringList& aStatements)
    {
        db::TDBConnection conn;
        conn.DatabaseName = path;
        conn.Options.user = "SYSDBA";
        conn.Options.charset = "UTF8";
        conn.Options.sqlDialect = 3;
        conn.Connect();
        db::TDBTransaction tx(conn);
        for (const QString& sql : aStatements)
            db::TDBStatement(conn, &tx, sql).Execute();
        tx.Commit();
    }

    QTemporaryDir dir;
    QString path;
    TdmAssetAllocate dm;
};

TEST_F(AADatabaseTest, ShipsTheSampleQuestionnaireForThisEdition)
{
    EXPECT_TRUE(QFile::exists(path));
    // A second install keeps the file that is there.
    EXPECT_EQ(InstallAssetAllocationDatabase(dir.path()), path);
    TQuestionnaireNames names;
    dm.GetQuestionnaireList(names);
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(names[0]->ID(), 1);
    EXPECT_TRUE(names[0]->Name().contains("sample"));
    EXPECT_EQ(names[0]->QType(), TAAQuestionnaireType::aaqtDB);
    EXPECT_EQ(dm.DefaultQuestionnaireID(), 1);
    EXPECT_FALSE(dm.GetUseFamilyFunds(1));
    try {
        dm.GetUseFamilyFunds(77);
        ADD_FAILURE() << "no exception";
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), "Questionnaire not found + [77]");
    }
}

TEST_F(AADatabaseTest, TheSampleQuestionnaireScoresASampleAnswerSet)
{
    EXPECT_FALSE(dm.QuestionsLoaded());
    TAAQuestionnaire* q = dm.GetQuestionnaire(1);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(dm.GetQuestionnaire(1), q); // built once, then cached
    EXPECT_TRUE(q->FullyLoaded());
    EXPECT_EQ(q->Score1Prefix, "Score");
    ASSERT_EQ(q->Questions.Count(), 6);
    EXPECT_EQ(q->Questions[0]->Header, "Time Horizon");
    double max1 = 0, max2 = 0;
    q->Questions.MaxScore(max1, max2);
    EXPECT_DOUBLE_EQ(max1, 24);

    // Ten or more years to go, long withdrawals, moderate experience, would hold through a
    // loss, wants balance, somewhat stable income: 4+3+3+3+3+3 = 19.
    const core::StringList answers(QStringList{"1=104", "2=203", "3=303", "4=403", "5=503", "6=603"});
    double s1 = 0, s2 = 0;
    q->Questions.GetScore(answers, s1, s2);
    EXPECT_DOUBLE_EQ(s1, 19);
    core::TIntegerList ids;
    q->GetIDsInRange(ids, s1, s2);
    ASSERT_EQ(ids.Count(), 1);
    const TAAPortfolio* chosen = q->Models.GetByID(ids[0]);
    EXPECT_EQ(chosen->Name, "Moderately Aggressive");
    EXPECT_DOUBLE_EQ(chosen->Funds.TotalWeight(), 100);
    EXPECT_EQ(q->FormattedScore(s1, s2), "Score 19");

    // Every portfolio's funds add up to the whole; the fund of weight 0 is not read.
    ASSERT_EQ(q->Models.Count(), 5);
    for (const auto& p : q->Models)
        EXPECT_DOUBLE_EQ(p->Funds.TotalWeight(), 100) << p->Name.toStdString();
    EXPECT_EQ(q->Models.GetByID(1)->Funds.Count(), 4);

    // The risk profiles of the configuration text.
    EXPECT_TRUE(q->RiskProfiles.Active);
    EXPECT_EQ(q->RiskProfiles.DefaultID(), 2);
    core::StringList profiles;
    q->RiskProfiles.GetRiskProfiles(profiles, 20, s1, s2);
    ASSERT_EQ(profiles.Count(), 1);
    // 19 lies between Balanced (14..17 at that column) and Growth (22..24), nearer Balanced.
    EXPECT_EQ(profiles[0], "Balanced");
    EXPECT_EQ(q->RiskProfiles.GetByID(3)->PreRetireRORDescrip(20),
              "8% for 10 Years, and then 7% for 5 Years, and then 6% until retirement");
    EXPECT_EQ(q->RiskProfiles.GetByID(3)->RetireRORDescrip(0), "6%");

    EXPECT_EQ(q->ReportData.Footers.Count(), 2);
    EXPECT_TRUE(q->ReportData.HasHeader());
    EXPECT_EQ(q->ReportData.PortfolioHeader, QStringList{"Your answers suggest this sample model portfolio:"});
    EXPECT_TRUE(dm.QuestionsLoaded());
}

TEST_F(AADatabaseTest, EditionVisibilityRoundingAndFamilyFlags)
{
    change(
        {"insert into QuestionnaireInfo (Questionnaire_ID, Questionnaire_NAME, Visible, USE_FUND_FAMILIES, STATISTICSMETHOD_ID, "
         "SCORINGMODEL_ID, CONFIG) values (2, 'Hidden', 'F', 'T', 9, 1, '[Portfolio]' || ascii_char(10) || 'HasRiskProfile=0')",
         "insert into QuestionnaireInfo (Questionnaire_ID, Questionnaire_NAME, Visible) values (3, 'Another edition', 'T')",
         "insert into QuestionnaireReleaseList (Questionnaire_ID, Release_ID) values (2, 1)",
         "insert into QuestionInfo (QUESTION_ID, QUESTIONNAIRE_ID, SORT_ORDER, QUESTION) values (20, 2, 1, 'Q')",
         "insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (1, 20, 1, 'a', 1, 2.5)",
         "insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (2, 20, 2, 'b', 1, 3.5)",
         "insert into PortfolioInfo (PORTFOLIO_ID, Questionnaire_ID, Portfolio_Name) values (20, 2, 'Families')",
         "insert into FamilyFundInfo (FAMILYFUND_ID, PORTFOLIO_ID, FAMILYFUND_NAME, DEFAULTFAMILY, IsRecommended) values (7, 20, 'Both', 'T', 'T')",
         "insert into FundInfo (FUND_ID, FAMILYFUND_ID, Fund_Name, Weight) values (70, 7, 'In family', 100)"});
    TQuestionnaireNames names;
    dm.GetQuestionnaireList(names);
    EXPECT_EQ(names.Count(), 1);
    EXPECT_FALSE(dm.GetQuestionnaireExists(2));
    EXPECT_FALSE(dm.GetQuestionnaireExists(3));
    EXPECT_EQ(dm.GetQuestionnaire(2), nullptr);

    // Building every questionnaire still reaches the hidden one; asked with questions only, none stays.
    std::vector<TAAQuestionnaire*> withProfiles;
    dm.LoadQuestionnaires(withProfiles, {TAssetAllocPartLoaded::aapRiskProfile});
    ASSERT_EQ(withProfiles.size(), 1u); // only the sample has active risk profiles
    const TAAQuestionnaire* partial = withProfiles[0];
    EXPECT_EQ(partial->ID, 1);
    EXPECT_FALSE(partial->FullyLoaded());
    EXPECT_EQ(partial->Questions.Count(), 0);
    EXPECT_EQ(partial->Models.Count(), 5);
    EXPECT_EQ(partial->RiskProfiles.Count(), 3);
    // The full questionnaire is built again rather than served partly; the partial one stays valid.
    TAAQuestionnaire* full = dm.GetQuestionnaire(1);
    ASSERT_NE(full, nullptr);
    EXPECT_NE(full, partial);
    EXPECT_EQ(full->Questions.Count(), 6);
    EXPECT_EQ(partial->RiskProfiles.Count(), 3);

    std::vector<TAAQuestionnaire*> none;
    dm.LoadQuestionnaires(none, {TAssetAllocPartLoaded::aapQanA, TAssetAllocPartLoaded::aaProfiles});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(dm.GetQuestionnaire(1), full); // the full one stays cached

    dm.ClearQuestionnaires();
    change({"update QuestionnaireInfo set Visible = 'T' where Questionnaire_ID = 2"});
    TAAQuestionnaire* hidden = dm.GetQuestionnaire(2);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->StatsMethod, TAAStatisticsMethod::aasmNone);
    EXPECT_EQ(hidden->ScoringMethod, TAAScoringMethod::aasmTwoSeparateValues);
    EXPECT_DOUBLE_EQ(hidden->Questions[0]->Answers.GetByID(1)->Value2, 2);
    EXPECT_DOUBLE_EQ(hidden->Questions[0]->Answers.GetByID(2)->Value2, 4);
    const TAAFamilyFund* family = hidden->Models.GetFamilyByID(7);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->FamilyFundType, TAAFamilyFundType::aafftRecommended);
    EXPECT_EQ(family->Funds.Count(), 1);
}

TEST_F(AADatabaseTest, WithoutTheEditionRowNothingIsListed)
{
    change({"update ReleaseInfo set Release_Name = 'Other'"});
    TQuestionnaireNames names;
    dm.GetQuestionnaireList(names);
    EXPECT_EQ(dm.DefaultQuestionnaireID(), -1);
    EXPECT_EQ(names.Count(), 0);
}

TEST_F(AADatabaseTest, ADamagedConfigurationTextIsAClearError)
{
    change({"update QuestionnaireInfo set CONFIG = '[Portfolio]' || ascii_char(10) || 'HasRiskProfile=yes' where Questionnaire_ID = 1"});
    try {
        dm.GetQuestionnaire(1);
        ADD_FAILURE() << "no exception";
    } catch (const EAAQuestionnaireFileError& e) {
        EXPECT_TRUE(e.message().contains("line 2")) << e.message().toStdString();
    }
    EXPECT_FALSE(dm.QuestionsLoaded());
}

TEST(AADatabase, AMissingDatabaseIsAnError)
{
    QTemporaryDir dir;
    TdmAssetAllocate dm;
    settings::ConnectionParams params;
    params.databasePath = dir.filePath("absent.FDB");
    dm.SetConnection(params);
    TQuestionnaireNames names;
    EXPECT_THROW(dm.GetQuestionnaireList(names), core::EQARNError);
}

} // namespace
} // namespace qarn::engine::asset_allocation
