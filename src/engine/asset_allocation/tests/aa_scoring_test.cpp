// Scoring a set of answers, maximum scores, the portfolios a score selects and the score text.
#include "engine/asset_allocation/aa_questionnaire.h"

#include <gtest/gtest.h>

namespace qarn::engine::asset_allocation {
namespace {

core::StringList lines(const QStringList& aLines) { return core::StringList(aLines); }

// Questions 3, 4 and 5 with two answers each; answer n scores n and 10n.
void addQuestions(TAAQuestions& aQuestions)
{
    for (int q : {3, 4, 5}) {
        TAAQuestion* question = aQuestions.Add(q, QString::number(q), QStringLiteral("Question %1").arg(q), q);
        for (int a : {2, 7})
            question->Answers.Add(a, QStringLiteral("Answer %1").arg(a), a, 10 * a, a);
    }
}

TEST(AAScoring, AnswerLinesAreSkippedOrEndTheScoring)
{
    TAAQuestions questions;
    addQuestions(questions);
    struct Case {
        QStringList data;
        double score1, score2;
    };
    const Case cases[] = {
        {{}, 0, 0},
        // The second line is skipped; the third ends the scoring before the fourth is read.
        {{"3=7", "x=1", "4=-1", "5=2"}, 7, 70},
        {{"3=7", "4=2", "5=2"}, 11, 110},
        {{"no separator", "9=2", "-3=2", "3=99", "4=7"}, 7, 70},
        {{"3=abc", "4=7"}, 0, 0},
        {{" 3 = 2 ", "4=2=5"}, 2, 20},
    };
    for (const Case& c : cases) {
        double s1 = -1, s2 = -1;
        questions.GetScore(lines(c.data), s1, s2);
        EXPECT_DOUBLE_EQ(s1, c.score1) << c.data.join('|').toStdString();
        EXPECT_DOUBLE_EQ(s2, c.score2) << c.data.join('|').toStdString();
    }
}

TEST(AAScoring, MaximumScoresIgnoreNegativeAndMissingAnswers)
{
    TAAQuestions questions;
    addQuestions(questions);
    TAAQuestion* negative = questions.Add(8, "8", "Only losses", 8);
    negative->Answers.Add(1, "a", -3, -1, 1);
    negative->Answers.Add(2, "b", -1, 4, 2);
    questions.Add(9, "9", "No answers", 9);
    double m1 = 0, m2 = 0;
    questions.MaxScore(m1, m2);
    EXPECT_DOUBLE_EQ(m1, 21);
    EXPECT_DOUBLE_EQ(m2, 214);
    EXPECT_DOUBLE_EQ(negative->Answers.MaxScore1(), 0);
    EXPECT_EQ(questions.TotalAnswerCount(), 8);
}

TEST(AAScoring, AnswersByPositionAcrossQuestions)
{
    TAAQuestions questions;
    addQuestions(questions);
    TAAQuestion* q = nullptr;
    TAAAnswer* a = nullptr;
    questions.GetAnswerByIdx(3, q, a);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->ID, 4);
    EXPECT_EQ(a->ID, 7);
    for (int outside : {-1, questions.TotalAnswerCount()}) {
        questions.GetAnswerByIdx(outside, q, a);
        EXPECT_EQ(q, nullptr);
        EXPECT_EQ(a, nullptr);
    }
}

TEST(AAScoring, ListsKeepSortOrderOnEveryAppend)
{
    TAAAnswers answers;
    for (int order : {3, 1, 2})
        answers.Add(order * 10, QString(), 0, 0, order);
    ASSERT_EQ(answers.Count(), 3);
    EXPECT_EQ(answers[0]->SortOrder(), 1);
    EXPECT_EQ(answers[1]->SortOrder(), 2);
    EXPECT_EQ(answers[2]->SortOrder(), 3);
    TAAFootnotes notes;
    notes.Add(1, 5, "b", "second");
    notes.Add(2, 1, "a", "first");
    EXPECT_EQ(notes[0]->Text, "first");
}

TEST(AAScoring, FullyLoadedNeedsNoPartsOrAllFour)
{
    using P = TAssetAllocPartLoaded;
    TAAQuestionnaire q;
    EXPECT_TRUE(q.FullyLoaded());
    q.PartsLoaded = {P::aapQanA};
    EXPECT_FALSE(q.FullyLoaded());
    q.PartsLoaded = {P::aapQanA, P::aaProfiles, P::aapReportData, P::aapRiskProfile};
    EXPECT_TRUE(q.FullyLoaded());
}

TEST(AAScoring, FormattedScoreByMethodAndGrid)
{
    TAAQuestionnaire standard(1, "Q", TAAPortfolioType::aapmtNormal, TAAStatisticsMethod::aasmNone, TAAScoringMethod::aasmStandard, "", "",
                              true);
    EXPECT_EQ(standard.FormattedScore(12.5, 3), "12.5");
    standard.Score1Prefix = "Score";
    EXPECT_EQ(standard.FormattedScore(10, 3), "Score 10");

    TAAQuestionnaire two(2, "Q", TAAPortfolioType::aapmtNormal, TAAStatisticsMethod::aasmNone, TAAScoringMethod::aasmTwoSeparateValues,
                         "Risk", "Time", true);
    EXPECT_EQ(two.FormattedScore(1.23456, 4), "Risk 1.2346/Time 4");
    two.Models.ScoreModel = TAAPortfolioScoreModel::aapsmGrid;
    two.Models.GridData.UseDescripInSecondScore = true;
    two.Models.GridData.Score2List.Add(5)->Descrip = "Short horizon";
    two.Models.GridData.Score2List.Add(10)->Descrip = "Long horizon";
    EXPECT_EQ(two.FormattedScore(7, 6), "Risk 7, Long horizon");
}

TEST(AAScoring, PortfoliosInRangeByScoringMethod)
{
    struct Case {
        TAAScoringMethod method;
        double score1, score2;
        QList<int> ids;
    };
    const Case cases[] = {
        {TAAScoringMethod::aasmStandard, 10, 99, {1, 2}},
        {TAAScoringMethod::aasmStandard, 21, 0, {}},
        {TAAScoringMethod::aasmTwoSeparateValues, 10, 5, {1}},
        {TAAScoringMethod::aasmTwoSeparateValues, 10, 15, {2}},
        // Only the lower score counts, against the first range.
        {TAAScoringMethod::aasmLowestOfTwo, 18, 4, {1}},
    };
    for (const Case& c : cases) {
        TAAQuestionnaire q(1, "Q", TAAPortfolioType::aapmtNormal, TAAStatisticsMethod::aasmNone, c.method, "", "", true);
        q.Models.Add(1, "Low", "", 0, 10, 0, 9, 0, 0, 4, 1);
        q.Models.Add(2, "High", "", 10, 20, 10, 20, 0, 0, 6, 2);
        core::TIntegerList ids;
        ids.Add(99); // kept: nothing is removed first
        q.GetIDsInRange(ids, c.score1, c.score2);
        ASSERT_EQ(ids.Count(), c.ids.size() + 1);
        for (int i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(ids[i + 1], c.ids[i]);
    }
}

} // namespace
} // namespace qarn::engine::asset_allocation
