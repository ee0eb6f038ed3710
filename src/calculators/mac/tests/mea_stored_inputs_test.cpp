// The MAC calculator's stored row against a real client database, the row and the client's
// values handed to the worksheet, and the report's values.
#include "calculators/mac/mea_annual_dollar_limit.h"
#include "calculators/mac/mea_client_plan.h"
#include "calculators/mac/mea_info_row.h"
#include "calculators/mac/mea_report_data.h"
#include "calculators/mac/mea_setup.h"
#include "calculators/mac/mea_window_model.h"
#include "calculators/mac/mea_worksheet.h"
#include "core/mem_ini.h"
#include "db/db_dataset.h"
#include "plans/pension_plan.h"
#include "platform/report/data_pipeline.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/window/client_file.h"

#include <gtest/gtest.h>

namespace qarn::calculators::mac {
namespace {

using testsupport::QueryInt;
using testsupport::QueryText;

class MEAStoredInputs : public ::testing::Test {
protected:
    std::unique_ptr<TMEAInfoRow> row(int retireAge = 0)
    {
        auto r = std::make_unique<TMEAInfoRow>(*access);
        r->LoadClient(master->ClientID(), retireAge);
        return r;
    }
    TMEAClientValues client() const
    {
        TMEAClientValues c;
        c.DOB = core::EncodeDate(1962, 3, 1);
        c.HasDOB = true;
        c.AnnualIncome = 80000;
        c.DOE = core::EncodeDate(2000, 1, 1);
        c.HasDOE = true;
        return c;
    }

    testsupport::TestClientFile file;
    db::TDBAccess* access = &file.Access();
    clients::TdmMaster* master = &file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 1);
};

TEST_F(MEAStoredInputs, ANewRowHoldsTheDefaultsOnceAndKeepsWhatWasSaved)
{
    {
        auto r = row(62);
        EXPECT_FALSE(r->DataChanged()) << "the new row is posted at once";
        EXPECT_EQ(r->Integer("NormalRetireAge"), 62);
        EXPECT_EQ(r->Integer("START457YEAR"), 1997);
        EXPECT_DOUBLE_EQ(r->Float("PartTimeRate"), 100);
        EXPECT_TRUE(r->Flag("Four57HasCatchUp"));
        EXPECT_FALSE(r->Flag("EmployerNonProfit"));
        EXPECT_EQ(r->Text("ERIs457Matched"), QStringLiteral("No"));
        EXPECT_FALSE(r->IsNull("EEThisYearOtherPercent"));
        r->SetFloat("EEThisYear457Dollar", 12345.67);
        r->SetYes("ExcessFringeBenefits", true);
        r->SetBlob("Historic457Contrib", "Year2024=1000\r\n");
        EXPECT_TRUE(r->DataChanged());
        r->SaveClient();
    }
    auto again = row(55);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from MEAInfo")), 1);
    EXPECT_EQ(again->Integer("NormalRetireAge"), 62) << "the stored row is not reset";
    EXPECT_DOUBLE_EQ(again->Float("EEThisYear457Dollar"), 12345.67);
    EXPECT_TRUE(again->Yes("ExcessFringeBenefits"));
    EXPECT_EQ(again->Blob("Historic457Contrib"), QByteArray("Year2024=1000\r\n"));

    testsupport::Exec(*access, QStringLiteral("delete from MEAInfo"));
    EXPECT_EQ(row(0)->Integer("NormalRetireAge"), 65) << "a client without a retirement age";
}

TEST_F(MEAStoredInputs, TheRowAndTheClientReachTheWorksheet)
{
    auto r = row(65);
    TMEAInputClass in;
    int changes = 0;
    in.OnChanged = [&changes](TMEAInputClass&) { ++changes; };
    r->SetInteger("NormalRetireAge", 0);
    r->SetInteger("CalcType_ID", 2);
    r->SetFloat("EEThisYearOp403bDollar", 10000);
    r->SetFloat("The402gLimit", 2500);
    r->SetInteger("WorkStatus_ID", 1);
    r->SetFloat("PartTimeRate", 50);
    r->SetFlag("CalcYOS", true);
    TMEAAssignResult result = AssignMEAInputs(*r, client(), 2026, nullptr, in, true);
    ASSERT_TRUE(result.ok()) << result.Text.toStdString();
    EXPECT_EQ(changes, 1) << "one change for the whole assignment";
    EXPECT_EQ(r->Integer("NormalRetireAge"), 65) << "an age outside 45..75 becomes 65";
    EXPECT_EQ(in.CalcType(), TMEACalcType::mctBoth);
    EXPECT_EQ(in.EEThisYear403b().toDouble(), 10000);
    EXPECT_EQ(in.Excess402gContrib().toDouble(), 2500);
    EXPECT_TRUE(in.CalcEndOfYearYOS());
    EXPECT_DOUBLE_EQ(in.EndOfYearYOS(), 13.5) << "27 years through 2026 at 50 %";
    EXPECT_EQ(in.MatureSaverAppliedTo(), TMatureSaverAppliedTo::msatBoth);

    r->SetFlag("CalcYOS", false);
    r->SetFloat("YOSatEndOfThisYear", 16.25);
    ASSERT_TRUE(AssignMEAInputs(*r, client(), 2026, nullptr, in, true).ok());
    EXPECT_DOUBLE_EQ(in.EndOfYearYOS(), 16.25) << "entered service";

    struct Case {
        int year;
        bool hasDOB;
        TMEAInputError error;
        const char* text;
    } cases[] = {
        {2007, true, TMEAInputError::mieYear, "Invalid Year for MEA Calculation"},
        {kLastTableYear + 1, true, TMEAInputError::mieYear, "Invalid Year for MEA Calculation"},
        {2026, false, TMEAInputError::mieDOB, "Invalid Date of Birth"},
        {kFirstTableYear, true, TMEAInputError::mieNone, ""},
    };
    for (const Case& c : cases) {
        TMEAClientValues values = client();
        values.HasDOB = c.hasDOB;
        const TMEAAssignResult r2 = AssignMEAInputs(*r, values, c.year, nullptr, in, true);
        EXPECT_EQ(r2.Error, c.error) << c.year;
        EXPECT_EQ(r2.Text, QString::fromLatin1(c.text)) << c.year;
    }
}

// Once the calendar passes the limit tables the current year is accepted (it takes the last
// table year's limits); a year beyond the current one still is not.
TEST_F(MEAStoredInputs, TheCurrentYearAfterTheTablesIsAccepted)
{
    auto r = row(65);
    TMEAInputClass in;
    for (const int year : {kLastTableYear + 1, kLastTableYear + 6}) {
        core::Clock::setFixed(core::EncodeDate(year, 1, 1));
        EXPECT_TRUE(AssignMEAInputs(*r, client(), year, nullptr, in, true).ok()) << year;
        EXPECT_EQ(in.MEAYear(), year);
        EXPECT_EQ(AssignMEAInputs(*r, client(), year + 1, nullptr, in, true).Error, TMEAInputError::mieYear) << year;
    }
}

// A year after the tables takes the last table year's basic limit (26 U.S.C. 402(g): $24,500 for
// 2026, IRS Notice 2025-67), and the report's text names that year, not the calculation year.
TEST_F(MEAStoredInputs, AfterTheTablesTheReportNamesTheYearOfTheLimit)
{
    core::Clock::setFixed(core::EncodeDate(kLastTableYear + 5, 1, 1));
    auto r = row(65);
    TMEAInputClass in;
    TdmMEA calc(in);
    TMEASetup setup;
    TMEAReportData data(calc, *r, setup);
    ASSERT_TRUE(AssignMEAInputs(*r, client(), kLastTableYear + 5, nullptr, in, true).ok());
    calc.Calculate();
    data.Prepare();
    report::JitPipeline& values = data.Values();
    values.first();
    const QString text = values.fieldValue(QStringLiteral("Descrip")).toString();
    EXPECT_TRUE(text.contains(QStringLiteral("typical annual basic limit ($24,500 for %1)").arg(kLastTableYear))) << text.toStdString();
}

TEST_F(MEAStoredInputs, StoredPeriodsAndTheBenefitPackageReachTheWorksheet)
{
    auto r = row(65);
    r->SetFlag("CalcYOS", true);
    r->SetFloat("BenefitIncome", 12000);
    // Full time through 2009, then half time (the first period starts on the date of employment).
    engine::TEmploymentHistory stored;
    stored.AddTier(core::DateTime(-1), core::EncodeDate(2009, 12, 31), 100);
    stored.AddTier(core::EncodeDate(2010, 1, 1), core::DateTime(0.0), 50);
    TMEAClientValues values = client();
    values.EmploymentHistory = &stored;

    struct Case {
        bool definedBenefit, countsPackage, included;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        std::unique_ptr<plans::TPensionPlan> model;
        if (c.definedBenefit) {
            auto db = std::make_unique<plans::TDBPlan>();
            db->BenePackageAsIncome = c.countsPackage;
            model = std::move(db);
        } else {
            model = std::make_unique<plans::TDCPlan>();
        }
        TMEAClientPlan plan(7, std::move(model));
        TMEAInputClass in;
        ASSERT_TRUE(AssignMEAInputs(*r, values, 2026, &plan, in, true).ok());
        EXPECT_EQ(in.IncludeBenefitPackageAsIncome(), c.included) << c.definedBenefit << c.countsPackage;
        EXPECT_DOUBLE_EQ(in.BenePkgValue().toDouble(), c.included ? 12000 : 0);
        EXPECT_EQ(in.EmplTiers().Count(), 2);
        EXPECT_DOUBLE_EQ(in.EndOfYearYOS(), 10 + 8.5) << "2000-2009 in full, 2010-2026 at half";
    }

    // Entered service reads no periods.
    r->SetFlag("CalcYOS", false);
    r->SetFloat("YOSatEndOfThisYear", 4);
    TMEAInputClass in;
    ASSERT_TRUE(AssignMEAInputs(*r, values, 2026, nullptr, in, true).ok());
    EXPECT_EQ(in.EmplTiers().Count(), 0);
    EXPECT_DOUBLE_EQ(in.EndOfYearYOS(), 4);
}

TEST_F(MEAStoredInputs, EmployerContributionsFollowTheMatchingAnswer)
{
    auto r = row(65);
    struct Case {
        const char* matched;
        double first, second, employee, gross, expected, firstAfter;
    } cases[] = {
        // matched: the lesser of max % of income and match % of the employee dollars
        {"Yes", 50, 6, 10000, 100000, 5000, 50},
        {"Yes", 100, 4, 10000, 100000, 4000, 100},
        // unmatched: the annual dollars follow the percent of income
        {"No", 1234, 5, 0, 100000, 5000, 5000},
        {"No", 5000.004, 5, 0, 100000, 5000.004, 5000.004},
        {"No", 3000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        r->SetText("ERIs457Matched", QString::fromLatin1(c.matched));
        r->SetFloat("ER457Match", c.first);
        r->SetFloat("ER457MaxMatch", c.second);
        r->SetFloat("EEThisYear457Dollar", c.employee);
        EXPECT_NEAR(EmployerContribution(*r, "457", c.gross), c.expected, 0.0001) << c.matched << c.first;
        EXPECT_NEAR(r->Float("ER457Match"), c.firstAfter, 0.0001) << c.matched << c.first;
    }
    EXPECT_DOUBLE_EQ(DollarsOfPercent(85000, 6.5), 5525);
    EXPECT_DOUBLE_EQ(PercentOfDollars(85000, 5000), 5.8824);
    EXPECT_DOUBLE_EQ(PercentOfDollars(0, 5000), 0);
}

TEST_F(MEAStoredInputs, TheReportValuesAndSettings)
{
    auto r = row(65);
    TMEAInputClass in;
    TdmMEA calc(in);
    TMEASetup setup;
    core::MemIni ini;
    setup.LoadSettings(ini);
    EXPECT_TRUE(setup.IncludeSignatureBlocks) << "absent key";
    setup.IncludeSignatureBlocks = false;
    setup.SaveSettings(ini);
    EXPECT_EQ(ini.ReadString(QStringLiteral("MEA"), QStringLiteral("IncludeSignatureBlock"), QString()), QStringLiteral("0"));

    TMEAReportData data(calc, *r, setup);
    data.PensionPlanName = [] { return QStringLiteral("County Plan"); };
    r->SetInteger("CalcType_ID", 1);
    r->SetFlag("EE457DoubleUp", true);
    r->SetFloat("Unused457Contrib", 5000);
    TMEAClientValues c = client(); // born 1962, retiring at 65: double-up years 2024-2026
    ASSERT_TRUE(AssignMEAInputs(*r, c, 2025, nullptr, in, true).ok());
    calc.Calculate();
    data.Prepare();
    report::JitPipeline& values = data.Values();
    values.first();
    auto text = [&values](const char* f) { return values.fieldValue(QString::fromLatin1(f)).toString(); };
    EXPECT_EQ(text("457_DoubleUpLimit"), QStringLiteral("$23,500"));
    EXPECT_EQ(text("CatchUpAmount"), QStringLiteral("$7,500"));
    EXPECT_EQ(text("MEAYear"), QStringLiteral("2025"));
    EXPECT_EQ(text("PensionPlanName"), QStringLiteral("County Plan"));
    EXPECT_FALSE(values.fieldValue(QStringLiteral("Show403b")).toBool());
    EXPECT_FALSE(values.fieldValue(QStringLiteral("IncludeSignatureBlocks")).toBool());
    EXPECT_TRUE(text("Descrip").startsWith(QStringLiteral(
        "The Maximum Allowable Contribution (MAC) for the current year may exceed the typical annual basic limit ($23,500 for 2025) and the Catch-up Contribution ($7,500)")));
    EXPECT_EQ(text("457UnusedContrib"), QStringLiteral("plMEAValuesGetFieldValue's field \"457UnusedContrib\" not found"));
    EXPECT_DOUBLE_EQ(values.fieldValue(QStringLiteral("457_MAC")).toDouble(), calc.Four57_MAC());

    // The worksheet's left column holds the 457 account when it is the only one.
    std::vector<report::DataPipeline*> pipes = data.Pipelines();
    report::DataPipeline* left = nullptr;
    for (report::DataPipeline* p : pipes)
        if (p->name() == QStringLiteral("plMEACalcsLeftColumn"))
            left = p;
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->recordCount(), calc.CalcsLeftColumn().Count());
    left->first();
    EXPECT_EQ(left->fieldValue(QStringLiteral("Text")).toString(), QStringLiteral("457(b) Account"));
    EXPECT_EQ(left->fieldValue(QStringLiteral("NextRowType")).toInt(), 1);
}

} // namespace
} // namespace qarn::calculators::mac
