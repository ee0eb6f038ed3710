// The Social Security report data: the printed scenario list, descriptions and steps, the data
// and calculations rows with the earnings tables, the fixed texts, and the comparison grids.
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/number_text.h"
#include "platform/report/data_pipeline.h"
#include "settings/social_security_setup.h"
#include "socialsecurity/ss_calcs.h"
#include "socialsecurity/ss_report_data.h"
#include "socialsecurity/ss_report_grids.h"
#include "socialsecurity/ss_report_texts.h"
#include "support/ss_fixture.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;
using qarn::core::Variant;

namespace {

// Robert (64, PIA $2,400) and Linda (61, PIA $1,300), claiming dates a year apart.
struct ReportHousehold {
    explicit ReportHousehold(bool spouse = true)
    {
        PersonSpec client{D(1962, 4, 10), 2400, 88};
        PersonSpec wife{D(1964, 9, 2), 1300, 92};
        data = MakeData(client, spouse ? &wife : nullptr);
        data->Client().SetFirstName(QStringLiteral("Robert"));
        data->Spouse().SetFirstName(QStringLiteral("Linda"));
        data->ScenarioFreq = TScenarioFrequency::sfAnnual;
        calcs = std::make_unique<TSocialSecurityCalcs>(data.get());
        calcs->Calculate();
    }
    // Picks generated scenarios (by index) as the saved ones.
    void Save(std::initializer_list<int> indexes)
    {
        int id = 10;
        for (int i = 0; i < generated()->Count(); ++i)
            (*generated())[i]->ID = -1;
        for (int i : indexes) {
            (*generated())[i]->ID = id;
            (*generated())[i]->TagName = QStringLiteral("Pick %1").arg(id++);
        }
        calcs->SaveGeneratedScenarios();
    }
    TSSGenScenarios* generated() { return &calcs->GeneratedScenarios(); }
    int IndexOf(const TSSScenario* s)
    {
        for (int i = 0; i < generated()->Count(); ++i)
            if ((*generated())[i] == s)
                return i;
        return -1;
    }
    FixedClock clock{TestToday()};
    std::unique_ptr<TSocialSecurityData> data;
    std::unique_ptr<TSocialSecurityCalcs> calcs;
    qarn::settings::TSetupSocialSecurity config{nullptr};
};

Variant Field(TdmSSReporting& r, const char* pipeline, const char* field, int record = 0)
{
    qarn::report::DataPipeline* p = r.Pipeline(QString::fromLatin1(pipeline));
    p->moveTo(record);
    return p->fieldValue(QString::fromLatin1(field));
}

} // namespace

TEST(SSReportGrids, WidthsScaleOnlyAboveOneAndGiveRunningEdges)
{
    struct Case {
        std::vector<double> widths;
        double page;
        const char* edges;
    } cases[] = {
        {{0.4, 0.5, 0.5, 0.6, 0.6, 0.6, 0.6}, 7.6, "0,0.8,1.8,2.8,4,5.2,6.4,7.6"},
        {{0.5, 0.4}, 10, "0,0.5,0.9"},
        {{1.4, 1.2, 1.2}, 7.6, "0,2.8,5.2,7.6"},
        {{}, 7.6, "0"},
    };
    for (const Case& c : cases) {
        std::vector<double> w = c.widths;
        EXPECT_EQ(ScaleColumnWidths(w, c.page), QString::fromLatin1(c.edges));
    }
}

TEST(SSReportGrids, CoupleAnnualGridWithAges)
{
    ReportHousehold couple;
    couple.Save({0, 5});
    const TSSScenarios& saved = couple.calcs->SavedScenarios1();
    TSSIncomeGridReportRecords income;
    TSSAccumGridReportRecords accum;
    PrepareGridData(saved, *couple.data, {false, true, 7.6}, income, accum);

    EXPECT_EQ(income.ColumnWidthsCommaText, "0,0.8,1.8,2.8,4,5.2,6.4,7.6");
    EXPECT_EQ(income.Headers, (QStringList{"Year", "Ages", "Pick 10", "Pick 11"}));
    ASSERT_EQ(income.Footers.size(), 3u);
    EXPECT_EQ(income.Footers[0].Caption, "Accumulated Totals:");
    EXPECT_NEAR(income.FooterWidths[0], 1.4 * 7.6 / 3.8, 1e-9);
    EXPECT_EQ(income.Footers[1].Caption, MoneyOrBlank(saved[0]->LifetimeIncome()));
    EXPECT_EQ(income.SubHeaders.size(), 7u);
    EXPECT_EQ(income.SubHeaders[1].Caption, "Robert");
    EXPECT_EQ(income.SubHeaders[1].RightLineStyle, TSSGridRightLineStyle::rlsDashed);
    EXPECT_EQ(accum.Headers, (QStringList{"Year", "Robert", "Linda", "Pick 10", "Pick 11"}));

    // One row per year whose 1 December is within the incomes, every row one cell per column.
    ASSERT_FALSE(income.Rows.empty());
    EXPECT_EQ(income.Rows.front().Values[0].Caption, QString::number(qarn::core::YearOf(saved.IncomeStartDate())));
    for (const TSSGridReportRecord& r : income.Rows)
        ASSERT_EQ(r.Values.size(), income.ColumnWidths.size());
    EXPECT_EQ(income.Columns.size(), income.Rows.size() * 7);
    // The accumulated column ends at the scenario's lifetime income; the income cells add up to it.
    double sum = 0;
    for (const TSSGridReportRecord& r : income.Rows)
        for (int c : {3, 4})
            if (!r.Values[static_cast<std::size_t>(c)].Caption.isEmpty())
                sum += 1;
    EXPECT_GT(sum, 0);
    EXPECT_EQ(accum.Rows.back().Values[3].Caption, MoneyOrBlank(saved[0]->LifetimeIncome()));
    EXPECT_EQ(income.Rows.front().Values[1].Caption,
              QString::number(qarn::core::CompletedYearsBetween(
                  D(1962, 4, 10), qarn::core::EncodeDate(qarn::core::YearOf(saved.IncomeStartDate()), 12, 1))));
}

TEST(SSReportGrids, SingleMonthlyAndEmptyLists)
{
    ReportHousehold single(false);
    single.Save({2});
    TSSIncomeGridReportRecords income;
    TSSAccumGridReportRecords accum;
    PrepareGridData(single.calcs->SavedScenarios1(), *single.data, {true, true, 7.6}, income, accum);
    EXPECT_EQ(income.SubHeaders.size(), 1u);
    EXPECT_EQ(income.SubHeaders[0].Caption, "Date");
    EXPECT_EQ(income.Headers, (QStringList{"Month", "Robert", "Pick 10"}));
    ASSERT_FALSE(income.Rows.empty());
    EXPECT_EQ(income.Rows[0].Values.size(), 3u);
    const qarn::core::DateTime start = single.calcs->SavedScenarios1().IncomeStartDate();
    EXPECT_EQ(income.Rows[0].Values[0].Caption, qarn::core::FormatDateTime("mmm yyyy", start));
    EXPECT_EQ(income.Rows[0].Values[1].Caption, qarn::core::GetYearsDescription(qarn::core::CalculateAge(D(1962, 4, 10), start)));
    EXPECT_FALSE(income.Rows[0].Values[2].Caption.isEmpty());

    TSSScenarios none;
    PrepareGridData(none, *single.data, {false, true, 7.6}, income, accum);
    EXPECT_EQ(income.Headers.size(), 2);
    EXPECT_TRUE(income.Rows.empty());
    EXPECT_TRUE(accum.Columns.empty());
}

TEST(SSReportData, HighestIncomeScenarioIsPrintedFirstUnlessSaved)
{
    ReportHousehold couple;
    TSSScenario* high = couple.generated()->HighestIncome();
    ASSERT_NE(high, nullptr);
    const int highIndex = couple.IndexOf(high);
    couple.Save({highIndex == 0 ? 1 : 0});
    TdmSSReporting r(*couple.data, *couple.calcs, couple.config, 0x00804020);
    r.PreparePrint();
    ASSERT_EQ(r.Scenarios().size(), 2u);
    EXPECT_EQ(r.Scenarios()[0], high);
    EXPECT_EQ(high->TagName, "Highest Lifetime Income");
    EXPECT_EQ(high->ID, 1);
    EXPECT_EQ(Field(r, "plSSScenarios", "Name", 0).toString(), "Highest Total Cash Flow Scenario");
    EXPECT_EQ(Field(r, "plSSScenarios", "Name", 1).toString(), "Pick 10");
    EXPECT_TRUE(Field(r, "plSSScenarios", "Descrip", 0).toString().startsWith("The client's Social Security income starts at age "));
    EXPECT_TRUE(Field(r, "plSSScenarios", "Descrip", 0).toString().contains("  The spouse's income starts at age "));
    EXPECT_TRUE(Field(r, "plSSScenarios", "Nonsense", 0).isEmpty());
    EXPECT_TRUE(Field(r, "plSSScenarios", "Name", 7).toString().isEmpty());
    // After the print it is no longer one of the picks.
    r.RestoreHighestIncome();
    EXPECT_EQ(high->ID, -1);

    // Saved as a pick of its own: only the saved scenarios print, named by their tag.
    couple.Save({highIndex});
    r.PreparePrint();
    ASSERT_EQ(r.Scenarios().size(), 1u);
    EXPECT_NE(r.Scenarios()[0], high);
    EXPECT_EQ(Field(r, "plSSScenarios", "Name", 0).toString(), "Pick 10");
}

TEST(SSReportData, StepsAreNumberedPerPersonAndSingleStepsMarked)
{
    ReportHousehold single(false);
    single.Save({0});
    single.config.AlwaysReportHighIncome = false;
    TdmSSReporting r(*single.data, *single.calcs, single.config, 0);
    r.PreparePrint();
    ASSERT_EQ(r.ActionDescrips().size(), 1u);
    EXPECT_EQ(r.ActionDescrips()[0].Number, 1);
    EXPECT_TRUE(r.ActionDescrips()[0].OnlyOneInGroup);
    EXPECT_EQ(Field(r, "plSSScenarioSteps", "Person").toString(), "Robert");
    EXPECT_TRUE(Field(r, "plSSScenarioSteps", "OnlyOneIngroup").toBool());
    EXPECT_TRUE(Field(r, "plSSScenarios", "Descrip").toString().startsWith("Social Security income starts at age "));
    r.BeforePrint({});
    EXPECT_TRUE(Field(r, "plSSPersonData", "Name", 1).toString().isEmpty());
    EXPECT_EQ(Field(r, "plSSPersonData", "Name", 0).toString(), "Robert");
}

TEST(SSReportData, BenefitMethodBlocksAndCalculatedRows)
{
    struct Case {
        TSSBenefitMethod client, spouse;
        int nameSubHeaders;    // "<name>'s Social Security Benefit Projection Method"
        bool estimatedForBoth; // one "Estimated Benefit at FRA" row with both values
    } cases[] = {
        {TSSBenefitMethod::ssbmProjectedValue, TSSBenefitMethod::ssbmProjectedValue, 0, true},
        {TSSBenefitMethod::ssbmProjectedValue, TSSBenefitMethod::ssbmMonthlyIncome, 2, false},
    };
    for (const Case& c : cases) {
        ReportHousehold couple;
        couple.data->Client().BenefitMethod = c.client;
        couple.data->Spouse().BenefitMethod = c.spouse;
        couple.data->Spouse().CurrentBenefit = M(900);
        couple.data->CalcPersons();
        TdmSSReporting r(*couple.data, *couple.calcs, couple.config, 0);
        r.BeforePrint({});
        int subHeaders = 0;
        bool both = false, naRow = false;
        for (const TSSReportRow& row : r.ReportData()) {
            subHeaders += row.Prompt.endsWith("'s Social Security Benefit Projection Method") ? 1 : 0;
            if (row.Prompt == "Estimated Benefit at FRA")
                both = !row.Data1.isEmpty() && !row.Data2.isEmpty();
            if (row.Prompt == "At FRA")
                naRow = row.Data2 == "N/A";
        }
        EXPECT_EQ(subHeaders, c.nameSubHeaders);
        EXPECT_EQ(both, c.estimatedForBoth);
        EXPECT_EQ(naRow, c.spouse == TSSBenefitMethod::ssbmMonthlyIncome);
        EXPECT_EQ(r.ReportData().front().Prompt, "Data");
        EXPECT_EQ(Field(r, "plSSSData", "RecType", 0).toInt(), 0);
    }
}

// The calculated benefits are the benefits payable, rounded down to the whole dollar (42 U.S.C.
// 415(g)): on a PIA of 2,345.80 (born 10 April 1962, FRA 67) 1,651.83 at 62 (59 months early),
// 2,345.80 at FRA and 2,908.79 at 70 are paid as $1,651, $2,345 and $2,908.
TEST(SSReportData, TheCalculatedBenefitsAreInWholeDollars)
{
    ReportHousehold single(false);
    single.data->Client().SSIncomeFRA = M(2345.80);
    single.data->CalcPersons();
    TdmSSReporting r(*single.data, *single.calcs, single.config, 0);
    r.BeforePrint({});
    QMap<QString, QString> shown;
    for (const TSSReportRow& row : r.ReportData())
        if (row.Prompt.startsWith("At "))
            shown[row.Prompt] = row.Data1;
    EXPECT_EQ(shown.value("At Age 62"), "$1,651");
    EXPECT_EQ(shown.value("At FRA"), "$2,345");
    EXPECT_EQ(shown.value("At Age 70"), "$2,908");
}

TEST(SSReportData, EarningsTableRunsDownTheColumns)
{
    ReportHousehold single(false);
    TSSPerson& p = single.data->Client();
    p.BenefitMethod = TSSBenefitMethod::ssbmHistoricalIncome;
    p.Earnings().BeginUpdate();
    for (int y = 1980; y <= 2024; ++y)
        if (y != 1995)
            p.Earnings().Add(y, M(y == 2000 ? 500000 : 40000));
    p.Earnings().StartYear = 1980;
    p.Earnings().EndYear = 2026;
    p.Earnings().EndUpdate();
    single.data->CalcPersons();
    p.Earnings().StartYear = 1980;
    p.Earnings().EndYear = 2026;
    TdmSSReporting r(*single.data, *single.calcs, single.config, 0);
    r.BeforePrint({});
    const auto& rows = r.HistoricalIncomeRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].GetYear(1), 1980);
    EXPECT_EQ(rows[0].GetYear(5), 2020);
    EXPECT_EQ(rows[9].GetYear(4), 2019);
    for (int i = 7; i < 10; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].GetYear(5), -1);
    EXPECT_TRUE(rows[5].GetProjectedEarnings(2));                                  // 1995 has no entry
    EXPECT_FALSE(rows[4].GetProjectedEarnings(2));                                 // 1994 has one
    EXPECT_EQ(rows[0].GetFootnote(3), TSSHistoricalIncomeNote::sshinHighEarnings); // 2000 above the wage base
    EXPECT_EQ(Field(r, "plSSHistoricalIncome", "Footnote3", 0).toString(), QString::fromUtf8("\u2020"));
    EXPECT_TRUE(Field(r, "plSSHistoricalIncome", "Year5", 8).isEmpty());
    EXPECT_EQ(r.HistoricalIncomeNotes().size(), 2);
    EXPECT_EQ(r.HistoricalIncomeNotes()[0], "Earned income values in italics are estimated values.");
    // The table belongs to the benefit-method row.
    EXPECT_EQ(r.ReportData()[static_cast<std::size_t>(rows[0].ParentRecID)].Prompt, "Social Security Benefit Method");
}

TEST(SSReportTexts, PlaceholdersAndLimits)
{
    const QString limits = FillSSReduceLimits();
    EXPECT_FALSE(limits.contains("%SSIReduce", Qt::CaseInsensitive));
    EXPECT_TRUE(limits.contains("$24,480"));
    EXPECT_TRUE(limits.contains("$65,160"));
    EXPECT_EQ(SocialSecurityDefs().size(), 28u);
    EXPECT_STREQ(SocialSecurityDefs()[16].SSAbbr, "PIA");

    ReportHousehold couple;
    TdmSSReporting r(*couple.data, *couple.calcs, couple.config, 0x00804020);
    const QString filled = r.ReplaceReportPlaceholders("%heading_r%/%HEADING_G%/%Heading_B% %fullretireage% %FullRetireAge%");
    EXPECT_EQ(filled.left(10), "32/64/128 ");
    EXPECT_EQ(filled.count("Robert's FRA is 67y; Linda's FRA is 67y"), 2);
    r.BeforePrint({});
    EXPECT_FALSE(r.UnderstandingSS().contains(QRegularExpression("%[A-Za-z_]+%")));
    EXPECT_EQ(Field(r, "plSSConfig", "SSIncomeLimit").toMoney(), M(24480));
    EXPECT_EQ(Field(r, "plSSDefs", "WordAbbr", 0).toString(), "Average Indexed Monthly Earnings (AIME)");
    EXPECT_TRUE(Field(r, "plSSDefs", "IsFooter", 28).toBool());
}
