// The interest calculator's stored row against a real client database: its defaults, one run
// over it (the solved value written back), and the report rows printed from it.
#include "calculators/interest/interest_data.h"

#include "calculators/hypothetical_return/hypothetical_return_class.h"
#include "calculators/interest/interest_captions.h"
#include "calculators/interest/interest_run.h"
#include "clients/client_data_store.h"
#include "core/reporter.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

namespace qarn::calculators::interest {
namespace {

using F = TIntCalcCalculateInterestField;

class InterestDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setReporter(&reporter);
        access = testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        master = std::make_unique<clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        master->LoadFile(0);
        dm = std::make_unique<TdmInterestCalc>(*access, calc1, calc2, dist);
        dm->LoadClient(master->ClientID());
    }
    void TearDown() override
    {
        dm.reset();
        master.reset();
        access.reset();
        core::setReporter(nullptr);
    }
    void set(const char* name, double v)
    {
        db::TDBDataset& ds = dm->dsqInterest();
        if (ds.State() == db::TDataSetState::dsBrowse)
            ds.Edit();
        ds.FieldByName(QString::fromLatin1(name)).SetAsFloat(v);
    }
    double get(const char* name) { return dm->dsqInterest().FieldByName(QString::fromLatin1(name)).AsFloat(); }

    core::CollectingReporter reporter;
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<clients::TdmMaster> master;
    TIntCalcClass calc1, calc2, dist;
    std::unique_ptr<TdmInterestCalc> dm;
};

TEST_F(InterestDataTest, ANewClientRowHasTheDefaultsAndNoEmptyNumbers)
{
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from InterestCalcInfo")), 1);
    EXPECT_EQ(get("TypeOfFund_ID"), 0);
    EXPECT_EQ(get("Calculation_ID"), 3);
    for (const char* n : {"DepositType_ID", "DepositsOccur_ID", "DistCalcField_ID", "PresentValue", "InterestRate", "FutureValueDist"}) {
        EXPECT_FALSE(dm->dsqInterest().FieldByName(QString::fromLatin1(n)).IsNull()) << n;
        EXPECT_EQ(get(n), 0) << n;
    }
    dm->LoadClient(master->ClientID());
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from InterestCalcInfo")), 1);
}

TEST_F(InterestDataTest, SolvingTheRateWritesItRoundedWithTheAchievedFutureValueAndPrintsIt)
{
    set("PresentValue", 10000);
    set("NumberOfYears", 10);
    set("DepositsAYear", 12);
    set("AmountOfDeposit", 100);
    set("FutureValue", 30000);
    set("Calculation_ID", static_cast<int>(F::cifInterestRate));
    const TIntCalcOutcome out = CalculateValues(dm->dsqInterest(), false, calc1);
    ASSERT_TRUE(out.Ok) << out.Error.toStdString();
    EXPECT_EQ(out.Label, QStringLiteral("Calculated Interest Rate"));
    const double rate = get("InterestRate");
    EXPECT_GT(rate, 4);
    EXPECT_LT(rate, 8);
    EXPECT_DOUBLE_EQ(rate, std::round(rate * 10000) / 10000);
    EXPECT_EQ(get("FutureValue"), calc1.FutureValue.toDouble()); // achieved, not entered
    EXPECT_NEAR(get("FutureValue"), 30000, 5);

    dm->CalcType = TIntCalcTypeOfFund::tofFutureValue;
    dm->CalcField = F::cifInterestRate;
    dm->GridDisplayType = TIntCalcGridDisplayType::gdtAllValues;
    dm->PreparePrint();
    QStringList rows;
    for (int i = 0; i < dm->InputData().Count(); ++i)
        rows << dm->InputData().Items(i)->Prompt;
    EXPECT_EQ(rows, (QStringList{"Current Account Value", "Number of Years", "Deposits per Year", "Deposit Amount", "Account Value",
                                 "Calculated Rate of Return"}));
    EXPECT_EQ(dm->InputData().Items(5)->RecType, reports::TPromptRecType::prtSubHeader);
    report::DataPipeline* config = dm->Pipeline(QStringLiteral("plIntCalcConfig"));
    EXPECT_EQ(config->fieldValue(QStringLiteral("IDColumn")).toString(), QStringLiteral("#"));
    EXPECT_TRUE(config->fieldValue(QStringLiteral("Disclaimer")).toString().contains(QStringLiteral("\r\nProducts may have")));
    EXPECT_EQ(dm->Pipeline(QStringLiteral("plYears"))->recordCount(), calc1.Deposits().Count());
    EXPECT_EQ(calc1.Deposits().Count(), 121); // the opening row and one per deposit period
    EXPECT_EQ(dm->Pipeline(QStringLiteral("plYearsDist"))->recordCount(), 0);
}

TEST_F(InterestDataTest, InputRulesOfTheDepositAndTheHypotheticalReturn)
{
    // Percent of paycheck: a gross paycheck of 2,000.00 and 6 percent deposit 120.00.
    set("DepositType_ID", 3);
    set("DepositsAYear", 26);
    set("AmountOfDeposit", 2000);
    set("PercentOfIncome", 6);
    AssignAccountInputs(dm->dsqInterest(), false, calc1);
    EXPECT_EQ(calc1.DepValue.toDouble(), 120.0);
    // No deposits per year: the amount does not count unless their number is solved.
    set("DepositType_ID", 0);
    set("DepositsAYear", 0);
    AssignAccountInputs(dm->dsqInterest(), false, calc1);
    EXPECT_EQ(calc1.DepValue.toDouble(), 0.0);
    set("Calculation_ID", static_cast<int>(F::cifNumDepPerYear));
    AssignAccountInputs(dm->dsqInterest(), false, calc1);
    EXPECT_EQ(calc1.DepValue.toDouble(), 2000.0);

    // Accumulation & distribution solves the future value first, then the withdrawal.
    set("TypeOfFund_ID", 3);
    set("PresentValue", 100000);
    set("InterestRate", 5);
    set("NumberOfYears", 10);
    set("DepositsAYear", 1);
    set("AmountOfDeposit", 0);
    set("InterestRateDist", 4);
    set("NumberOfYearsDist", 20);
    set("DepositsAYearDist", 12);
    EXPECT_EQ(CalcFieldOf(dm->dsqInterest()), F::cifFutureValue);
    const TIntCalcOutcome out = CalculateValues(dm->dsqInterest(), false, calc1);
    ASSERT_TRUE(out.Ok);
    EXPECT_EQ(out.Label, QStringLiteral("Calculated Future Value"));
    const TIntCalcOutcome d = CalculateValuesDist(dm->dsqInterest(), false, calc1, dist);
    ASSERT_TRUE(d.Ok) << d.Error.toStdString();
    EXPECT_EQ(d.Label, QStringLiteral("Calculated Withdrawal Amount"));
    EXPECT_EQ(dist.CurrentValue, calc1.FutureValue);
    EXPECT_GT(dist.DepValue.toDouble(), 900);

    hypothetical_return::THypotheticalReturnClass first, second;
    AssignHypotheticalInputs(dm->dsqInterest(), calc1, first, second);
    EXPECT_EQ(first.CalcType(), hypothetical_return::THypotheticalCalcType::hctAccumAndDist);
    EXPECT_EQ(second.StartingValue(), first.FutureValue());
    EXPECT_EQ(second.DepPerYear(), 12);
}

TEST(InterestCaptionsTest, ALoanSpeaksOfPayments)
{
    const TIntCalcCaptions c = InputCaptions(TIntCalcTypeOfFund::tofLoan);
    EXPECT_EQ(c.PresentValue, QStringLiteral("Loan Value"));
    EXPECT_EQ(c.FutureValue, QStringLiteral("Balloon Payment"));
    EXPECT_EQ(c.Amount, QStringLiteral("Payment Amount"));
    QStringList items;
    for (const auto& [f, caption] : CalculateFieldItems(TIntCalcTypeOfFund::tofLoan, TIntCalcDepIncMethod::dtLevel))
        items << caption;
    EXPECT_EQ(items,
              (QStringList{"Loan Value", "Interest Rate", "Number of Years", "Payments Per Year", "Payment Amount", "Balloon Payment"}));
    EXPECT_EQ(CalculateFieldItems(TIntCalcTypeOfFund::tofFutureValue, TIntCalcDepIncMethod::dtIncPercent).size(), 7u);
    EXPECT_EQ(IncreaseCaption(TIntCalcTypeOfFund::tofDistributions, TIntCalcDepIncMethod::dtIncDollar),
              QStringLiteral("Annual Increase per Distribution"));
    EXPECT_EQ(CoverTitleOf(TIntCalcTypeOfFund::tofAccumAndDist), QStringLiteral("Hypothetical Accum. & Dist. Report"));
}

} // namespace
} // namespace qarn::calculators::interest
