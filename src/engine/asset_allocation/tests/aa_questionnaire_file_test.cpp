// The questionnaire file: a saved questionnaire reads back whole, missing and odd keys take
// their defaults, and a damaged file is an error that names its line.
#include "engine/asset_allocation/aa_ini_reader.h"
#include "engine/asset_allocation/aa_questionnaire.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarn::engine::asset_allocation {
namespace {

// A family-model questionnaire with a grid, pictures, footnotes and two risk profiles.
std::unique_ptr<TAAQuestionnaire> sample()
{
    auto q = std::make_unique<TAAQuestionnaire>(42, "Sample", TAAPortfolioType::aapmtFamilyFunds, TAAStatisticsMethod::aasmFamilyFund,
                                                TAAScoringMethod::aasmTwoSeparateValues, "Risk", "Time", true);
    TAAPortfolio* safe = q->Models.Add(1, "Safe", "Mostly bonds", 0, 10, 0, 5, 3, 4, 4.5, 2);
    TAAPortfolio* bold = q->Models.Add(2, "Bold", "Mostly stocks", 11, 20, 6, 10, 7, 15, 8, 1);
    safe->Notes = QStringList{"line one", "50% = half & more"};
    TAAFamilyFund* rec = safe->Families.Add(10, "Recommended", {"n"}, 1, 2, 3, TAAFamilyFundType::aafftRecommended);
    rec->Funds.Add(100, "Bond Fund", 60, {"bonds"}, 3, 4);
    rec->Funds.Add(101, "Cash", 40, {}, 1, 0.5);
    bold->Families.Add(20, "Default", {}, 5, 6, 1, TAAFamilyFundType::aafftDefault);
    q->Models.ScoreModel = TAAPortfolioScoreModel::aapsmGrid;
    TPortfolioGridData& grid = q->Models.GridData;
    grid.Score1List.Add(10);
    grid.Score1List.Add(20.5);
    grid.Score2List.Add(5)->Descrip = "Short + soon";
    grid.Score2List.Add(10)->Descrip = "100% long";
    grid.UseDescripInSecondScore = true;
    grid.UpdateScoreGrid();
    grid.ScoreTable = {{1, 0}, {2, 2}};

    TAAQuestion* q1 = q->Questions.Add(7, "1a", "How long?", 1);
    q1->Header = "Time";
    q1->HeaderText = "About time\r\nsecond line";
    q1->HasImage = true;
    q1->Picture = {"TJPEGImage", QByteArray("\xFF\xD8\x00\x01", 4)};
    q1->PrintHeight = 1.25;
    q1->ImageMaxHeight = 120;
    q1->Answers.Add(71, "Soon", 1, 2, 1);
    q1->Answers.Add(72, "Later = better", 4.25, 3, 2);
    q->Questions.Add(8, "2", "Losses?", 2)->Answers.Add(81, "Sell", 0, 1, 1);

    q->ReportData.Header = {"Header line", "second"};
    q->ReportData.PortfolioHeader = {"Your portfolio:"};
    q->ReportData.PortfolioFooter = {"Footer"};
    q->ReportData.HeaderPic = {"TBitmap", QByteArray("BM12")};
    q->ReportData.Footers.Add(0, 1, "1", "First note");

    q->RiskProfiles.Active = true;
    for (int y : {0, 10})
        q->RiskProfiles.YearsOut.Add(y);
    TAARiskProfile* careful = q->RiskProfiles.Add(5, "Careful", 0, false);
    TAARiskProfile* eager = q->RiskProfiles.Add(6, "Eager", 1, true);
    careful->Profiles().Add(0, safe);
    careful->Profiles().Add(10, safe);
    eager->Profiles().Add(0, safe);
    eager->Profiles().Add(10, bold);
    return q;
}

std::unique_ptr<TAAQuestionnaire> load(const QString& aText)
{
    auto q = std::make_unique<TAAQuestionnaire>();
    q->LoadFromText(aText, "test.ini");
    return q;
}

TEST(AAQuestionnaireFile, SavedQuestionnaireReadsBackWhole)
{
    auto original = sample();
    const QString text = original->SaveToText();
    auto q = load(text);
    EXPECT_EQ(q->ID, 42);
    EXPECT_EQ(q->Name, "Sample");
    EXPECT_EQ(q->ScoringMethod, TAAScoringMethod::aasmTwoSeparateValues);
    EXPECT_EQ(q->StatsMethod, TAAStatisticsMethod::aasmFamilyFund);
    EXPECT_EQ(q->PortfolioMethod, TAAPortfolioType::aapmtFamilyFunds);
    // Portfolios come back in sort order.
    ASSERT_EQ(q->Models.Count(), 2);
    EXPECT_EQ(q->Models[0]->Name, "Bold");
    const TAAPortfolio* safe = q->Models.GetByID(1);
    EXPECT_EQ(safe->Notes, (QStringList{"line one", "50% = half & more"}));
    EXPECT_DOUBLE_EQ(safe->ROR(), 4.5);
    EXPECT_DOUBLE_EQ(safe->DailyROR365(), original->Models.GetByID(1)->DailyROR365());
    ASSERT_EQ(safe->Families.Count(), 1);
    EXPECT_EQ(safe->Families[0]->FamilyFundType, TAAFamilyFundType::aafftRecommended);
    EXPECT_EQ(safe->Families[0]->Funds.Count(), 2);
    EXPECT_DOUBLE_EQ(safe->Families[0]->Funds.TotalWeight(), 100);
    EXPECT_TRUE(q->Models.GetByID(2)->Families[0]->IsDefault());

    const TPortfolioGridData& grid = q->Models.GridData;
    EXPECT_EQ(q->Models.ScoreModel, TAAPortfolioScoreModel::aapsmGrid);
    EXPECT_EQ(grid.Score1List.GetCommaText(), "10,20.5");
    EXPECT_EQ(grid.Score2List[0]->Descrip, "Short + soon");
    EXPECT_EQ(grid.Score2List[1]->Descrip, "100% long");
    // Cell ID 0 is written empty and reads back as no portfolio.
    EXPECT_EQ(grid.ScoreTable, (TScoreTableArray{{1, -1}, {2, 2}}));
    EXPECT_EQ(q->FormattedScore(15, 7), "Risk 15, 100% long");

    ASSERT_EQ(q->Questions.Count(), 2);
    const TAAQuestion* q1 = q->Questions.GetByID(7);
    EXPECT_EQ(q1->HeaderText, "About time\r\nsecond line");
    EXPECT_EQ(q1->Picture.GraphicClass, "TJPEGImage");
    EXPECT_EQ(q1->Picture.Data, QByteArray("\xFF\xD8\x00\x01", 4));
    EXPECT_DOUBLE_EQ(q1->PrintHeight, 1.25);
    EXPECT_EQ(q1->ImageMaxHeight, 120);
    EXPECT_EQ(q1->Answers.GetByID(72)->Text, "Later = better");
    EXPECT_DOUBLE_EQ(q1->Answers.GetByID(72)->Value1, 4.25);

    EXPECT_EQ(q->ReportData.PortfolioHeader, QStringList{"Your portfolio:"});
    EXPECT_EQ(q->ReportData.HeaderPic.Data, QByteArray("BM12"));
    EXPECT_TRUE(q->ReportData.FooterPic.Empty());
    EXPECT_EQ(q->ReportData.Footers[0]->Text, "First note");

    EXPECT_TRUE(q->RiskProfiles.Active);
    EXPECT_EQ(q->RiskProfiles.DefaultID(), 6);
    EXPECT_EQ(q->RiskProfiles.GetByID(6)->Profiles()[1]->Portfolio(), q->Models.GetByID(2));
    // Once read, a questionnaire saves to a text that reads back to the same text.
    const QString again = q->SaveToText();
    EXPECT_EQ(load(again)->SaveToText(), again);
}

TEST(AAQuestionnaireFile, FileRoundTripKeepsForeignSectionsAndReadsIDAndName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("q.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Mine]\nKeep=1\n");
    }
    auto original = sample();
    original->Name = QString::fromUtf8("Risk \xC3\xA9valuation \xE2\x82\xAC");
    original->SaveToFile(path);
    int id = 0;
    QString name;
    TAAQuestionnaires::GetIDAndNameFromINIFile(path, id, name);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(name, original->Name);
    TAAQuestionnaire back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Questions.Count(), 2);
    core::MemIni ini;
    ASSERT_TRUE(ini.LoadFromFile(path));
    EXPECT_EQ(ini.ReadString("Mine", "Keep", ""), "1");
    EXPECT_THROW(back.LoadFromFile(dir.filePath("absent.ini")), EAAQuestionnaireFileError);
}

TEST(AAQuestionnaireFile, DefaultsAndOutOfRangeValues)
{
    auto q = load("[Main]\nName=Odd\n"
                  "[Portfolio]\nModelType=5\nCount=1\nHasRiskProfile=1\n"
                  "[PortfolioModel0]\nID=3\nScoringMethod=7\nHigh1=9\n"
                  "[Questions]\nCount=1\n"
                  "[Question0]\nID=1\nHasImage=1\nImageClass=TPngImage\nImage=00FF\nPrintHeight=3\n"
                  "[RiskProfile]\nYearsFromRetire=0,5,10\nCount=2\n"
                  "[RiskProfile0]\nID=1\nName=A\n"
                  "[RiskProfileGrid0]\nItem0=3\nItem1=null\nItem2=3\n"
                  "[RiskProfile1]\nID=2\nName=B\nSortOrder=-1\n"
                  "[RiskProfileGrid1]\nItem0=99\nItem1=x\n");
    EXPECT_EQ(q->ID, 0);
    EXPECT_TRUE(q->HasQuestionnaire);
    EXPECT_EQ(q->Models.ModelType, TAAPortfolioType::aapmtNormal);
    EXPECT_EQ(q->Models[0]->ScoringMethod, TAAScoringMethod::aasmStandard);
    const TAAQuestion* question = q->Questions[0];
    EXPECT_TRUE(question->HasImage);
    EXPECT_TRUE(question->Picture.Empty());
    EXPECT_DOUBLE_EQ(question->PrintHeight, 0);
    // Sorted by sort order; without a marked default the first becomes it.
    ASSERT_EQ(q->RiskProfiles.Count(), 2);
    EXPECT_EQ(q->RiskProfiles[0]->ID, 2);
    EXPECT_EQ(q->RiskProfiles.DefaultID(), 2);
    EXPECT_EQ(q->RiskProfiles[0]->Profiles().Count(), 0);
    // "Null" leaves a cell out, so the 10-year cell sits at index 1.
    const TAARiskProfile* a = q->RiskProfiles.GetByID(1);
    ASSERT_EQ(a->Profiles().Count(), 2);
    EXPECT_EQ(a->Profiles()[1]->YearsOut(), 10);
}

TEST(AAQuestionnaireFile, InactiveProfilesAreNotRead)
{
    auto q = load("[Portfolio]\nHasRiskProfile=0\n[RiskProfile]\nYearsFromRetire=oops\nCount=1\n");
    EXPECT_FALSE(q->RiskProfiles.Active);
    EXPECT_EQ(q->RiskProfiles.Count(), 0);
}

TEST(AAQuestionnaireFile, DamagedFilesNameTheLine)
{
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"stray text\n[Main]\n", "line 1"},
        {"[Main]\nID=1\njust words\n", "line 3"},
        {"[Main]\n[Portfolio\n", "line 2"},
        {"[Main]\n=value\n", "line 2"},
        {"[Main]\nID=one\n", "line 2"},
        {"[Main]\nID=99999999999\n", "line 2"},
        {"[Questions]\nCount=-2\n", "line 2"},
        {"[Questions]\nCount=3\n[Question0]\nID=1\n", "line 2"},
        {"[Questions]\nCount=1\n[Question0]\nText=bad%zz\n", "line 4"},
        {"[Questions]\nCount=1\n[Question0]\nHasImage=1\nImageClass=TBitmap\nImage=ABC\n", "line 6"},
        {"[Questions]\nCount=1\n[Question0]\nHasImage=1\nImageClass=TBitmap\nImage=GG\n", "line 6"},
        {"[Questions]\nCount=1\n[Question0]\nCount=1\n[Question0_0]\nValue1=nan\n", "line 6"},
        {"[Portfolio]\nCount=1\n[PortfolioModel0]\n\nROR=1e999\n", "line 5"},
        {"[Portfolio]\nPrimaryScores=1,two\n", "line 2"},
        {"[Portfolio]\nHasRiskProfile=1\n[RiskProfile]\nYearsFromRetire=0,five\n", "line 4"},
        {"[Portfolio]\nHasRiskProfile=1\n[RiskProfile]\nCount=1\n", "line 4"},
    };
    for (const Case& c : cases) {
        try {
            load(QString::fromLatin1(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EAAQuestionnaireFileError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.line) + ":")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("test.ini")) << e.message().toStdString();
        }
    }
}

} // namespace
} // namespace qarn::engine::asset_allocation
