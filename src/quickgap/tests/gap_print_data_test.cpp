// The gap report's print records: headers and sub-headers carried by later rows, the row kinds
// each adding form makes, the value counts of the defined-contribution rows, and clearing.
#include "quickgap/ga_print_data.h"
#include "quickgap/gap_page_captions.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using RT = TGARecordType;
using G = TGapDataGroup;

TEST(GapPrintRecords, HeadersAndSubHeadersAreCarriedByTheRowsThatFollow)
{
    TGAClientReportRecords rows;
    EXPECT_EQ(rows.Add(G::gdgClient, RT::gartHeader, QStringLiteral("Ann's Data")), nullptr);
    EXPECT_EQ(rows.Add(G::gdgClient, RT::gartSubHeader, QStringLiteral("Personal")), nullptr);
    EXPECT_EQ(rows.Count(), 0) << "neither adds a row";
    TGAClientReportRecord* dob = rows.Add(G::gdgClient, QStringLiteral("Date of Birth"), QStringLiteral("03/10/1976"));
    EXPECT_EQ(dob->Header, QStringLiteral("Ann's Data"));
    EXPECT_EQ(dob->SubHeader, QStringLiteral("Personal"));
    EXPECT_EQ(dob->RecordType, RT::gartData);
    EXPECT_TRUE(dob->DrawBottomLine);
    EXPECT_DOUBLE_EQ(dob->PromptWidth, 1.8025);
    rows.Add(G::gdgClient, RT::gartHeader, QStringLiteral("Retirement Income"));
    EXPECT_EQ(rows.Add(G::gdgGeneral, QStringLiteral("Inflation*"), QStringLiteral("3%"))->SubHeader, QStringLiteral("Personal"))
        << "a new header keeps the old sub-header";
    rows.ClearSubHeader();
    EXPECT_EQ(rows.Add(G::gdgGeneral, RT::gartNotation, QStringLiteral("Note"))->SubHeader, QString());
    EXPECT_EQ(rows.Count(), 3);

    EXPECT_EQ(rows.Add(G::gdgClient, RT::gartData, QStringLiteral("x")), nullptr) << "the text form makes no data rows";
    EXPECT_EQ(rows.Add(G::gdgClient, RT::gart3Column, QStringLiteral("x")), nullptr);
    EXPECT_EQ(rows.Count(), 3);

    TGAClientReportRecord* two = rows.Add(G::gdgSpouse, QStringLiteral("Date"), QStringLiteral("Today"), QStringLiteral("Retirement"));
    EXPECT_EQ(two->RecordType, RT::gartPrompt2DataClms);
    EXPECT_EQ(two->Data2, QStringLiteral("Retirement"));
    TGAClientReportRecord* four = rows.Add4Column(G::gdgCalcs, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                  QStringLiteral("d"));
    EXPECT_EQ(four->Data, QStringLiteral("c"));
    EXPECT_EQ(four->Data2, QStringLiteral("d"));
    EXPECT_FALSE(four->DrawBottomLine);
    TGAClientReportRecord* budget = rows.AddBudgetItem(QStringLiteral("Housing"), QStringLiteral("Rent"), QStringLiteral("$900"),
                                                       QString());
    EXPECT_EQ(budget->GDG, G::gdgGeneral);
    EXPECT_EQ(budget->SubHeader, QStringLiteral("Housing"));
    EXPECT_EQ(budget->Column2, QStringLiteral("Housing"));

    TGAPrintData data;
    data.PersonInfo().Add(G::gdgClient, RT::gartHeader, QStringLiteral("H"));
    data.PersonInfo().Add(G::gdgClient, QStringLiteral("p"), QStringLiteral("d"));
    data.DBOptionGrid().Add(core::TClientSpouse::csClient, core::DateTime(), 60, 58, QStringLiteral("Max"), 1200);
    data.DBOptionGrid().RecID = 7;
    data.Clear();
    EXPECT_EQ(data.PersonInfo().Count(), 0);
    EXPECT_EQ(data.PersonInfo().Header, QString());
    EXPECT_EQ(data.DBOptionGrid().Count(), 0);
    EXPECT_EQ(data.DBOptionGrid().RecID, 7) << "clearing keeps the grid's own record id";
}

TEST(GapPrintRecords, DefinedContributionRowsCountTheirLeadingValues)
{
    TDCDataList list;
    list.Add(G::gdgClient, QStringLiteral("Balance"), {QStringLiteral("$1"), QString(), QStringLiteral("$3")});
    list.Add();
    list.AddHeader(G::gdgSpouse, QStringLiteral("Plan"),
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    list.UpdateValueCounts();
    EXPECT_EQ(list.Items(0).ValueCount(), 1);
    EXPECT_EQ(list.Items(1).ValueCount(), 0);
    EXPECT_EQ(list.Items(1).Values(0), QString());
    EXPECT_TRUE(list.Items(2).IsHeader);
    EXPECT_EQ(list.Items(2).ValueCount(), 3);
    EXPECT_EQ(list.Items(2).Values(2), QStringLiteral("3")) << "only the first three values are kept";
}

TEST(GapPageCaptions, AdditionalSavingsCaptions)
{
    using plans::TAddSavingsFreq;
    const auto cl = core::TClientSpouse::csClient;
    EXPECT_EQ(GetAddSavingsCaption(TAddSavingsFreq::asfMonthly, cl, 26), QStringLiteral("Additional Monthly Savings"));
    EXPECT_EQ(GetAddSavingsCaption(TAddSavingsFreq::asfPrePaycheck, core::TClientSpouse::csSpouse, 26),
              QStringLiteral("Additional Savings per Spouse's Paycheck"));
    EXPECT_EQ(GetAddSavingsCaption(TAddSavingsFreq::asfPrePaycheck, cl, 12), QStringLiteral("Additional Monthly Savings"));
    struct Case {
        int months;
        const char* ending;
    };
    for (const Case& c : {Case{1, " Starting in 1 Month"}, Case{12, " Starting in 1 Year"}, Case{18, " Starting in 18 Months"},
                          Case{24, " Starting in 2 Years"}})
        EXPECT_EQ(GetAddSavingsStartCaption(TAddSavingsFreq::asfMonthly, cl, 12, false, c.months), QString::fromLatin1(c.ending));
    EXPECT_EQ(GetAddSavingsStartCaption(TAddSavingsFreq::asfMonthly, cl, 12, true, 24),
              QStringLiteral("Additional Monthly Savings Starting in 2 Years"));
}

TEST(GapPageCaptions, TheFirstTierOfAnIntegratedPlanFollowsItsMethod)
{
    using plans::TDBSSIFirstTierMethod;
    EXPECT_EQ(SSILFirstTierCaption(TDBSSIFirstTierMethod::dbssiftmIncomeBelowSSIL, QStringLiteral("FAE")), QStringLiteral("Below SSIL"));
    EXPECT_EQ(SSILFirstTierCaption(TDBSSIFirstTierMethod::dbssiftmFAS, QStringLiteral("FAE")), QStringLiteral("Full FAE"));
    EXPECT_EQ(SSILFirstTierCaption(TDBSSIFirstTierMethod::dbssiftmFAS, QString()), QStringLiteral("Full FAS"));
}

} // namespace
} // namespace qarn::quickgap
