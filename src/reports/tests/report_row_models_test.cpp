// Row lists, their pipelines and footnote marks.
#include "reports/report_row_models.h"

#include "reports/report_row_pipelines.h"

#include <gtest/gtest.h>

using namespace qarn::reports;

TEST(ReportRowModels, RowsKeepTheirKindsAndTexts)
{
    TGrid4ColumnItems grid;
    const TGrid4ColumnItem* data = grid.Add("Caption", "1", "2", "3", "4");
    EXPECT_EQ(data->RecType, TGrid4ColumnRecType::g4tData);
    EXPECT_EQ(data->Caption, QStringLiteral("Caption"));
    EXPECT_EQ(data->Value4, QStringLiteral("4"));
    const TGrid4ColumnItem* headers = grid.Add("H1", "H2", "H3", "H4");
    EXPECT_EQ(headers->RecType, TGrid4ColumnRecType::g4tColumnHeader);
    EXPECT_TRUE(headers->Caption.isEmpty());
    EXPECT_EQ(headers->Value1, QStringLiteral("H1"));
    EXPECT_EQ(grid.Add("Left", "Right")->RecType, TGrid4ColumnRecType::g4t2ColumnHeaders);
    EXPECT_EQ(grid.Add(QStringLiteral("Title"))->Caption, QStringLiteral("Title"));
    const TGrid4ColumnItem* total = grid.Add(TGrid4ColumnRecType::g4tTotal, "Total", "a", "b", "c", "d");
    EXPECT_EQ(total->Caption, QStringLiteral("Total"));
    EXPECT_EQ(total->Value1, QStringLiteral("a"));

    TTwoDataColumnItems two;
    EXPECT_EQ(two.Add(QStringLiteral("Header"))->RecType, TPromptRecType::prtHeader);
    const TTwoDataColumnItem* sub = two.Add("Client", "Spouse");
    EXPECT_EQ(sub->RecType, TPromptRecType::prtSubHeader);
    EXPECT_EQ(sub->Value2, QStringLiteral("Spouse"));
    EXPECT_TRUE(sub->Prompt.isEmpty());
    EXPECT_EQ(two.Add(TPromptRecType::prtNote, QStringLiteral("Note"))->Prompt, QStringLiteral("Note"));
    EXPECT_EQ(two.Add("Age", "62", "60")->RecType, TPromptRecType::prtPrompt);

    TPromptItems prompts;
    EXPECT_TRUE(prompts.AddHeader(QStringLiteral("H"))->Value.isEmpty());
    EXPECT_EQ(prompts.Add4thdHeader("4th", "v")->RecType, TPromptRecType::prt4thHeader);
    EXPECT_EQ(YesNoText(false), QStringLiteral("No"));
    EXPECT_EQ(YesNoText(true), QStringLiteral("Yes"));
}

TEST(ReportRowModels, PipelinesReadRowsByFieldName)
{
    TPromptItems prompts;
    prompts.AddHeader(QStringLiteral("Inputs"));
    prompts.Add(QStringLiteral("Retirement age"), QStringLiteral("62"));
    auto pipeline = MakePromptItemsPipeline(QStringLiteral("plPrompts"), prompts);
    pipeline->first();
    EXPECT_EQ(pipeline->fieldValue(QStringLiteral("rectype")).toInt(), 0);
    pipeline->next();
    EXPECT_EQ(pipeline->fieldValue(QStringLiteral("Prompt")).toString(), QStringLiteral("Retirement age"));
    pipeline->next();
    EXPECT_TRUE(pipeline->eof());
    prompts.Add(QStringLiteral("Later"), QString());
    pipeline->first();
    int rows = 0;
    for (; !pipeline->eof(); pipeline->next())
        ++rows;
    EXPECT_EQ(rows, 3);
}

TEST(FootnoteNumbering, NumbersAndLetters)
{
    TFootnoteNumbering numbers;
    EXPECT_EQ(numbers.NextNumber(), QStringLiteral("1"));
    EXPECT_EQ(numbers.NextNumber(), QStringLiteral("2"));
    numbers.Clear();
    EXPECT_EQ(numbers.NextNumber(), QStringLiteral("1"));
    TFootnoteNumbering letters;
    letters.Method = TFootnoteNumberingMethod::fnmUpperCaseLetters;
    QString marks;
    for (int i = 0; i < 27; ++i)
        marks += letters.NextNumber();
    EXPECT_EQ(marks, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ["));
}
