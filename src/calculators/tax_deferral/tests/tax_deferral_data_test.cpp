// The tax deferral calculator's stored row against a real client database, and the report rows
// built from the comparison.
#include "calculators/tax_deferral/tax_deferral_data.h"

#include "calculators/tax_deferral/tax_deferral_print.h"
#include "clients/client_data_store.h"
#include "core/reporter.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

namespace qarn::calculators::tax_deferral {
namespace {

class TaxDeferralDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setReporter(&reporter);
        access = testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        master = std::make_unique<clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        master->LoadFile(0);
        clientID = master->ClientID();
    }
    void TearDown() override
    {
        master.reset();
        access.reset();
        core::setReporter(nullptr);
    }
    core::CollectingReporter reporter;
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<clients::TdmMaster> master;
    int clientID = 0;
};

TEST_F(TaxDeferralDataTest, ANewRowHoldsTheDefaultsOnceAndEmptyNumbersReadAsZero)
{
    {
        TdmTaxDefer dm(*access);
        dm.LoadClient(clientID);
        dm.LoadClient(clientID);
        db::TDBDataset& ds = dm.SourceDataset();
        auto f = [&ds](const char* n) { return ds.FieldByName(QString::fromLatin1(n)).AsFloat(); };
        EXPECT_EQ(f("Client_Id"), clientID);
        EXPECT_EQ(f("DepositType_ID"), 0);
        EXPECT_EQ(f("Deposits_Per_Year"), 12);
        EXPECT_EQ(f("Deposit_Amount"), 250);
        EXPECT_EQ(f("Percent_Inc"), 3);
        EXPECT_EQ(f("Dollar_Inc"), 50);
        EXPECT_EQ(f("Income"), 5000);
        EXPECT_EQ(f("PayPerYear"), 12);
        EXPECT_EQ(f("Percent_Of_Income"), 5);
        EXPECT_EQ(f("Raises"), 3);
        EXPECT_EQ(f("Number_Of_Years"), 25);
        EXPECT_EQ(f("Interest_Rate"), 6);
        EXPECT_EQ(f("Marginal_Tax_Rate"), 25);
        EXPECT_EQ(f("DistTaxRate"), 25);
        EXPECT_FALSE(dm.DataChanged());
    }
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from TaxDeferralInfo")), 1);
    testsupport::Exec(*access, QStringLiteral("update TaxDeferralInfo set Raises = null, Income = null"));
    TdmTaxDefer dm(*access);
    dm.LoadClient(clientID);
    EXPECT_FALSE(dm.SourceDataset().FieldByName(QStringLiteral("Raises")).IsNull());
    EXPECT_EQ(dm.SourceDataset().FieldByName(QStringLiteral("Income")).AsFloat(), 0);
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from TaxDeferralInfo where Raises = 0")), 1);
}

TEST(TaxDeferralPrintTest, PromptsFollowTheDepositTypeAndCellsTheShownAccounts)
{
    TTaxProductComparison calcs;
    calcs.SetNumYears(3);
    calcs.SetInterestRate(6.5);
    calcs.SetDepPerYear(12);
    calcs.SetDepValue(250);
    calcs.SetDepIncDollar(50);
    calcs.SetDepositConfig(TTaxProductDepositsOccur::fvdDollarIncrease);
    calcs.SetAccumTaxRate(25);
    calcs.SetDistTaxRate(15);
    TTaxDeferralSetup setup; // after-tax, tax-free growth and pre-tax shown
    TdmTaxDeferralPrint print(calcs, setup, nullptr);
    print.PreparePrint();
    QStringList lines;
    for (const auto& p : print.Prompts())
        lines << (p.IsSubHeader ? QStringLiteral("# ") : QString()) + p.Caption + QLatin1Char('=') + p.Value;
    EXPECT_EQ(lines,
              (QStringList{"Number of Years:=3", "Interest Rate:=6.5%", "# Deposit Information=", "Deposits per Year:=12",
                           "Amount of Pre-Tax Deposit Value:=$250", "Annual Increase in Deposit:=$50",
                           "# Federal & State Marginal Tax Rates=", "Rate During Accumulation:=25%", "Rate During Distribution:=15%"}));
    EXPECT_EQ(print.ColumnHeaders(),
              (QStringList{"After-Tax Investment", "After-Tax Investment & Tax Free Growth", "Pre-Tax Investment & Tax Deferred Growth"}));
    EXPECT_EQ(print.DataColumnCount(), 6);
    ASSERT_EQ(print.Cells().size(), 18u);
    EXPECT_EQ(print.Cells()[1].Value, calcs.Years()[0].AfterTax.Balance);
    EXPECT_TRUE(print.Cells()[1].SolidLine);
    EXPECT_FALSE(print.Cells()[5].ShowLine); // the last cell of a year
    EXPECT_EQ(print.Cells()[6].Year, 2);
    ASSERT_EQ(print.AfterTaxValues().size(), 3u);
    EXPECT_EQ(print.AfterTaxValues()[2].Value, calcs.FinalYear().TaxDeferred);

    report::DataPipeline* sub = print.Pipeline(QStringLiteral("plTDClmSubHeaders"));
    EXPECT_EQ(sub->recordCount(), 6);
    EXPECT_EQ(sub->fieldValue(QStringLiteral("SubHeader")).toString(), QStringLiteral("Annual Deposits"));
    report::DataPipeline* funds = print.Pipeline(QStringLiteral("plFundTypes"));
    EXPECT_EQ(funds->fieldValue(QStringLiteral("taxdeferreddepositandgrowth")).toString(),
              QStringLiteral("Pre-Tax Investment & Tax Deferred Growth"));
    EXPECT_EQ(funds->fieldValue(QStringLiteral("Other")).toString(), QStringLiteral("Field Name not Defined: Other"));

    // Percent of paycheck: the paycheck rows instead of the deposit rows.
    calcs.SetDepositConfig(TTaxProductDepositsOccur::fvdPercetOfPaycheck);
    calcs.SetIncomePerPaycheck(5000);
    calcs.SetPercentOfIncome(5);
    calcs.SetDepIncPercent(3);
    setup.DepositType = TTaxDeferralShowDepositType::tdsdtAccumDep;
    print.PreparePrint();
    EXPECT_EQ(print.Prompts()[2].Caption, QStringLiteral("Paycheck Information"));
    EXPECT_EQ(print.Prompts()[3].Value, QStringLiteral("$5,000"));
    EXPECT_EQ(print.Prompts()[5].Value, QStringLiteral("5%"));
    EXPECT_EQ(sub->fieldValue(QStringLiteral("SubHeader")).toString(), QStringLiteral("Accum. Deposits"));
    EXPECT_EQ(print.Cells()[2].Value, calcs.Years()[0].TaxFreeGrowth.AccumDep);
}

} // namespace
} // namespace qarn::calculators::tax_deferral
