// The account projection's report data over a real projection: a 403(b) with its Roth side, a
// 457(b) and a savings account paid in from a biweekly paycheck and paid out after retirement.
// The year rows carry each account's deposits and payouts (checked against the paycheck and
// against each account's own months), the summary picks every fifth year, the input summary and
// the descriptions read the projection, and the tables answer nothing outside their rows.
#include "paycheck/pay_proj_print.h"

#include "core/date_helpers.h"
#include "engine/accounts/savings_act.h"
#include "engine/act_retire_months.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "paycheck/pay_proj_inputs.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/paycheck_print.h"
#include "platform/report/data_pipeline.h"
#include "settings/config_registry.h"
#include "settings/pay_setup.h"
#include "settings/register_settings_classes.h"
#include "support/paycheck_fixtures.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/report/shipped_template_pdf.h"

#include <gtest/gtest.h>

#include <map>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;
using qarn::core::TClientSpouse;
using qarn::core::Variant;
using IT = TPaycheckIllustrationType;
using Showing = qarn::settings::TPayProjectionShowing;

namespace {

class PayProjPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qarn::settings::registerSettingsClasses();
        qarn::settings::Config()->LoadFromStream(nullptr);
        access = qarn::testsupport::OpenClientDatabase(QStringLiteral("PayProjPrintTest.fdb")).release();
        master = new qarn::clients::TdmMaster(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        master->LoadFile(1);
    }
    static void TearDownTestSuite()
    {
        delete master;
        delete access;
    }
    void SetUp() override
    {
        files[7] = MakeEmployer(26, 119);
        files[7]->EmployerID = 7;
        files[7]->SetRaisePercent(3);
        dm = std::make_unique<TdmPayCalc>(*master, TEmployerFileAccess{[this](int id) { return files.count(id) > 0; },
                                                                       [this](int id, qarn::clients::TEmployer& e) {
                                                                           e.Assign(*files.at(id));
                                                                           e.EmployerID = id;
                                                                       },
                                                                       [] { return 7; }});
        dm->LoadClient();
        dm->AssignNewEmployerFile(TClientSpouse::csClient, 7);
        TPaycheck& p = pay(IT::pitCurrent);
        p.SetDOB(qarn::core::EncodeDate(1980, 6, 1));
        p.SetIncome(Dollars(3000));
        p.SetTSAPercent(6);
        p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
        p.SetRothTSADollar(Dollars(50));
        p.SetFour57ContribConfig(TPayContribConfig::pccDollar);
        p.SetFour57Dollar(Dollars(100));

        qarn::engine::TRetirePerson& R = dm->RetireCalcs().Client();
        R.SetDOB(qarn::core::EncodeDate(1980, 6, 1));
        R.SetDOE(qarn::core::EncodeDate(2010, 1, 1));
        R.SetRetireAgeInt(62);
        R.SetRetireMonth(6);
        R.SetRaises(3);
        R.SetRetireLifeExpectMethod(qarn::engine::TLifeExpectMethod::lemAge);
        R.SetRetireLifeExpectAgeData(85);
        dm->ResetCalcedPaychecks(TClientSpouse::csClient);
        // The plans as the projection view sets them up from the employer file.
        payproj::ConfigureTSAPlan(p, R, true);
        payproj::Configure457Account(p, R, true);
        dm->RetireCalcs().Settings().SetRetireCOLA(2);
        payproj::AssignPaycheckToClient(IT::pitCurrent, false, p, R);
        for (qarn::engine::TDCAccount* a : {R.DCAct(), payproj::Get457Account(R)}) {
            a->SetActBalance(Dollars(20000));
            a->SetAccumROR(6);
            a->Payout().SetPayoutMethod(qarn::engine::TRetirePayoutMethod::rpmAmortizeWithInflation);
            a->Payout().SetPayoutROR(4);
            a->RothAct().SetActBalance(Dollars(5000));
            a->RothAct().SetAccumROR(6);
            a->RothAct().SetPayoutMethod(qarn::engine::TRetirePayoutMethod::rpmAmortizeWithInflation);
            a->RothAct().SetPayoutROR(4);
        }
        dm->RetireCalcs().SavingsActs().Clear();
        dm->RetireCalcs().SavingsActs().AddAccount(qarn::engine::TSavingsDistStartMethods::sdsmAtRetirement, 0,
                                                   qarn::engine::TRetirePayoutMethod::rpmAmortizeWithInflation, 4, 6, 0, Dollars(10000), 12,
                                                   qarn::plans::TRetireActDepMethod::radmDollar, 0, QStringLiteral("Brokerage"), 0, 1);
        dm->RetireCalcs().RetireValues().Invalidate();
        print = std::make_unique<TdmPayProjPrint>(*dm);
    }
    TPaycheck& pay(IT t) { return dm->Paycheck(TClientSpouse::csClient, t); }
    Variant field(const char* aPipeline, const char* aField, int aRecord)
    {
        qarn::report::DataPipeline* p = print->Pipeline(QString::fromLatin1(aPipeline));
        p->moveTo(aRecord);
        return p->fieldValue(QString::fromLatin1(aField));
    }

    static inline qarn::db::TDBAccess* access = nullptr;
    static inline qarn::clients::TdmMaster* master = nullptr;
    qarn::core::FixedClock clock = qarn::testsupport::ClockAt(2026, 3, 2);
    std::map<int, std::unique_ptr<qarn::clients::TEmployer>> files;
    std::unique_ptr<TdmPayCalc> dm;
    std::unique_ptr<TdmPayProjPrint> print;
};

TEST_F(PayProjPrintTest, AccumulationYearsCarryEachAccountsDeposits)
{
    print->UpdateAccumDistValues();
    const TPayProjAccumYears& Y = print->AccumYears();
    // Now, then every year to June 2042.
    ASSERT_EQ(Y.Count(), 18);
    EXPECT_EQ(Y.Items(0)->Age, 45);
    EXPECT_EQ(Y.Items(0)->TSA.Balance, Dollars(20000));
    EXPECT_EQ(Y.Items(0)->TSARoth.Balance, Dollars(5000));
    EXPECT_EQ(Y.Items(0)->Four57.Balance, Dollars(20000));
    EXPECT_EQ(Y.Items(0)->Other.Balance, Dollars(10000));
    EXPECT_EQ(Y.Items(0)->TotalDeposit(), Money());
    EXPECT_EQ(Y.Items(1)->Age, 46);
    EXPECT_EQ(Y.Items(1)->Year, 1);
    // A whole year of 26 paychecks of 3,000 (raised 3 % once a year).
    const TPayProjAccumYear& y2 = *Y.Items(2);
    EXPECT_NEAR(y2.TSA.EEDeposit.toDouble(), 26 * 0.06 * 3000 * 1.03, 26 * 0.06 * 3000 * 0.031);
    EXPECT_GT(y2.TSA.EEDeposit.toDouble(), 26 * 0.06 * 3000);
    EXPECT_EQ(y2.TSARoth.EEDeposit, Dollars(26 * 50));
    EXPECT_EQ(y2.Four57.EEDeposit, Dollars(26 * 100));
    EXPECT_EQ(y2.Other.EEDeposit, Money());
    // Balances grow year on year and the last year holds what each account retires with.
    for (int i = 1; i < Y.Count(); ++i)
        EXPECT_GT(Y.Items(i)->TotalBalance(), Y.Items(i - 1)->TotalBalance()) << i;
    qarn::engine::TDCAccount* tsa = print->TSAAccount();
    EXPECT_EQ(Y.Items(Y.Count() - 1)->TSA.Balance, tsa->RetireActBalance());
    EXPECT_EQ(Y.Items(Y.Count() - 1)->TSARoth.Balance, tsa->RothAct().RetireBalance());

    // The report rows: blank deposits on row 0, sums of the plans' parts later.
    EXPECT_TRUE(field("plActGrowth", "EEAnnualTSADep", 0).isNull());
    EXPECT_EQ(field("plActGrowth", "TSABalance", 0).toMoney(), Dollars(20000));
    EXPECT_EQ(field("plActGrowth", "TtlAnnual457Dep", 2).toMoney(), y2.Four57.TotalDeposits());
    EXPECT_EQ(field("plActGrowth", "TotalRothDeposit", 2).toMoney(), y2.TSARoth.EEDeposit + y2.Four57Roth.EEDeposit);
    EXPECT_EQ(field("plActGrowth", "NonTSABalance", 2).toMoney(), y2.TotalBalance() - y2.TSA.Balance - y2.TSARoth.Balance);
    EXPECT_EQ(field("plActGrowth", "BalanceTotal", 2).toMoney(), y2.TotalBalance());
    // 18 years summarise as years 0, 5, 10, 15 and 17.
    qarn::report::DataPipeline* summary = print->Pipeline(QStringLiteral("plActGrowthSummary"));
    ASSERT_EQ(summary->recordCount(), 5);
    for (auto [row, year] : {std::pair{0, 0}, {1, 5}, {3, 15}, {4, 17}})
        EXPECT_EQ(field("plActGrowthSummary", "Year", row).toInt(), year) << row;
    EXPECT_TRUE(field("plActGrowth", "Year", 18).isNull());
    EXPECT_TRUE(field("plActGrowth", "NoSuchField", 1).isNull());
}

TEST_F(PayProjPrintTest, DistributionYearsReadEachAccountsPayouts)
{
    print->UpdateAccumDistValues();
    const TPayProjDistYears& D = print->DistYears();
    ASSERT_GE(D.Count(), 20);
    qarn::engine::TDCAccount* tsa = print->TSAAccount();
    qarn::engine::TDCAccount* four57 = print->Four57Account();
    ASSERT_NE(four57, nullptr);
    // At retirement every account holds its balance.
    const TPayProjDistYear& d0 = *D.Items(0);
    EXPECT_EQ(d0.Year, 0);
    EXPECT_EQ(d0.Age, 62);
    EXPECT_GT(d0.TSA.Balance, Dollars(100000));
    EXPECT_GT(d0.TSARoth.Balance, Dollars(10000));
    EXPECT_GT(d0.Four57.Balance, Dollars(50000));
    EXPECT_GT(d0.Other.Balance, Dollars(10000));
    // A whole calendar year pays a twelfth of each account's own payouts of that year per month.
    for (int i : {2, 10}) {
        const TPayProjDistYear& d = *D.Items(i);
        const int year = qarn::core::YearOf(d.Date);
        auto monthly = [year](qarn::engine::TRetireAccount& a) { return a.MonthlyValues().TotalDistsForYear(year).toDouble() / 12; };
        EXPECT_NEAR(d.TSA.Dist.toDouble(), monthly(*tsa), 0.01) << year;
        EXPECT_NEAR(d.TSARoth.Dist.toDouble(), monthly(tsa->RothAct()), 0.01) << year;
        EXPECT_NEAR(d.Four57.Dist.toDouble(), monthly(*four57), 0.01) << year;
        EXPECT_GT(d.TSA.Dist, Dollars(500)) << year;
        EXPECT_GT(d.TSARoth.Dist, Dollars(50)) << year;
        EXPECT_GT(d.Four57.Dist, Dollars(200)) << year;
        EXPECT_GT(d.Other.Dist, Dollars(20)) << year;
        EXPECT_GT(d.TSA.Balance, Money()) << year;
        EXPECT_EQ(d.TotalDist(), d.TSA.Dist + d.TSARoth.Dist + d.Four57.Dist + d.Four57Roth.Dist + d.Other.Dist);
    }
    // Payments rise with inflation and the balances run down to nothing at life expectancy.
    EXPECT_GT(D.Items(10)->TSA.Dist, D.Items(2)->TSA.Dist);
    EXPECT_LT(D.Items(D.Count() - 1)->TotalBalance(), Dollars(1));
    EXPECT_GT(D.Items(D.Count() - 1)->AccumDist(), D.Items(2)->AccumDist());

    EXPECT_TRUE(field("plActPayout", "MonthlyDist", 0).isNull());
    EXPECT_EQ(field("plActPayout", "MonthlyDist", 2).toMoney(), D.Items(2)->TotalDist());
    EXPECT_EQ(field("plActPayout", "EndOfYearBalance", 0).toMoney(), d0.TotalBalance());
    // The summary's first row shows the first year's income beside the balance at retirement.
    EXPECT_EQ(field("plActPayoutSummary", "MonthlyDist", 0).toMoney(), D.Items(1)->TotalDist());
    EXPECT_EQ(field("plActPayoutSummary", "EndOfYearBalance", 0).toMoney(), d0.TotalBalance());
    EXPECT_EQ(field("plActPayoutSummary", "Year", 1).toInt(), 5);
}

TEST_F(PayProjPrintTest, PreparePrintSummarisesTheInputsAndTheCostOfWaiting)
{
    TPaycheck& proposed = pay(IT::pitProposed1);
    proposed.SetTSAPercent(10);
    TPayActContribChange& later = proposed.ContribChanges().GetChanges(TPaycheckRetireAct::pra457PreTax);
    later.SetChangeContrib(true);
    later.SetChangeContribYears(2);
    later.SetFutureContribMethod(qarn::plans::TRetireActDepMethod::radmDollar);
    later.SetFutureContribDollar(150);
    // The view writes the printed scenario into the projection first.
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, proposed, dm->RetireCalcs().Client());
    print->PreparePrint(static_cast<int>(IT::pitProposed1));
    QStringList lines;
    for (int i = 0; i < print->ProjPrompts().Count(); ++i) {
        const TProjPromptItem& p = *print->ProjPrompts().Items(i);
        lines << QString::number(static_cast<int>(p.FPromptType)) + QLatin1Char('|') + p.FPrompt + QLatin1Char('|') + p.FValue;
    }
    EXPECT_EQ(lines.first(), "3|Paycheck Summary|");
    EXPECT_TRUE(lines.contains("0|Income per Paycheck|$3,000")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("0|Contributions per Year|26"));
    EXPECT_TRUE(lines.contains("0|Current Account Balance(s)|$60,000")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("0|Accumulation Rate of Return|6%"));
    // Long descriptions print as a memo line under the account's name.
    EXPECT_TRUE(lines.contains("1|403(b) Pre-Tax: Contributes 10% of gross pay.|")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("1|457(b) Pre-Tax: Contributes $100 per paycheck, and in 2 years changes to $150 per paycheck.|"))
        << lines.join('\n').toStdString();
    ASSERT_EQ(print->ContribDescrips().Count(), 4);
    EXPECT_EQ(print->ContribDescrips().Items(2)->FContribDescrip,
              "Contributes $100 per paycheck, and in 2 years changes to $150 per paycheck.");
    EXPECT_TRUE(lines.contains("0|Annual Raises|3%"));
    EXPECT_TRUE(lines.contains("3|Distribution|"));
    EXPECT_TRUE(lines.contains("0|Annual Increase in Distribution|2%"));
    EXPECT_EQ(lines.last().section('|', 1, 1), "Initial Annual Monthly Distribution");
    EXPECT_EQ(print->Pipeline(QStringLiteral("plPayProjPrompts"))->recordCount(), print->ProjPrompts().Count());
    // The proposal's 10 % against today's 6 %: waiting costs, and the text says what changes.
    ASSERT_GE(print->CTWYears().Count(), 11);
    EXPECT_GT(print->CTWYears().Items(10)->BalanceDollarChange(), Money());
    EXPECT_EQ(print->CTWRecordIndexes(), (std::vector<int>{0, 1, 2, 4, 6, 10}));
    EXPECT_TRUE(print->CTWDescrip().contains(QStringLiteral("6% to 10%"))) << print->CTWDescrip().toStdString();
    EXPECT_EQ(field("plCostToWait", "Years", 1).toString(), QStringLiteral("½"));
    EXPECT_DOUBLE_EQ(field("plCostToWait", "ActValueChangePercent", 5).toDouble(),
                     print->CTWYears().Items(10)->BalancePercentChange().toDouble());
    EXPECT_TRUE(field("plCostToWait", "RecId", 0).isNull());
    // The zero-percent illustration ran and left the rates as they were.
    EXPECT_GT(print->ZeroPercentAccumYears().Count(), 10);
    EXPECT_DOUBLE_EQ(print->TSAAccount()->AccumROR(), 6);
    EXPECT_EQ(field("plPayProjZeroPercentPrompts", "AnnualFeePercent", 0).toString(), "2%");
    EXPECT_TRUE(field("plPayProjectConfig", "HasRoth", 0).toBool());
    EXPECT_EQ(field("plPayProjectConfig", "DEPOSIT_INCREASE_PIC", 0).toString(), "3%");
}

TEST_F(PayProjPrintTest, DescriptionsOfTheAccumulationAndThePayout)
{
    print->UpdateAccumDistValues();
    const QString accum = print->AccumDescrip();
    EXPECT_TRUE(accum.startsWith(QStringLiteral("In 16 Years, 3 Months the "))) << accum.toStdString();
    EXPECT_TRUE(
        accum.contains(QStringLiteral(", with a balance of $20,000, 26 deposits per year of 6% of pay (with 3% raises per year), and "
                                      "earning a 6% rate of return will grow to an estimated value at retirement of $")))
        << accum.toStdString();
    const QString dist = print->DistDescrip();
    EXPECT_TRUE(dist.startsWith(QStringLiteral("A retirement account balance of $"))) << dist.toStdString();
    EXPECT_TRUE(dist.contains(QStringLiteral(" earning 4% interest annually will provide an $"))) << dist.toStdString();
    EXPECT_FALSE(dist.contains(QStringLiteral("provide an $0 monthly"))) << dist.toStdString();
}

TEST(PayProjPrintRows, SummaryRowsAreEveryFifthYearAndTheLast)
{
    struct Case {
        int years, rows;
        std::vector<int> picked;
    } cases[] = {{23, 6, {0, 5, 10, 15, 20, 22}}, {6, 2, {0, 5}}, {7, 3, {0, 5, 6}}, {1, 1, {0}}, {0, 0, {}}};
    for (const Case& c : cases) {
        ASSERT_EQ(TdmPayProjPrint::GetRecordCount(Showing::ppsSummary, c.years), c.rows) << c.years;
        EXPECT_EQ(TdmPayProjPrint::GetRecordCount(Showing::ppsDetails, c.years), c.years);
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(TdmPayProjPrint::GetSummaryModeIdx(i, c.years), c.picked[static_cast<size_t>(i)]);
    }
}

} // namespace

TEST_F(PayProjPrintTest, ShippedReportsPrintTheProjection)
{
    TPaycheck& proposed = pay(IT::pitProposed1);
    proposed.SetTSAPercent(10);
    payproj::AssignPaycheckToClient(IT::pitProposed1, false, proposed, dm->RetireCalcs().Client());
    print->PreparePrint(static_cast<int>(IT::pitProposed1));
    TdmPayPrint pp(*dm);
    pp.PreparePrint(TClientSpouse::csClient, IT::pitProposed1, IT::pitMaximum, IT::pitCurrent, false,
                    qarn::settings::TPaycheckTaxDisplayMethod::ptdmDetails);
    std::vector<qarn::report::DataPipeline*> pipelines = pp.Pipelines();
    for (qarn::report::DataPipeline* p : print->Pipelines())
        pipelines.push_back(p);
    auto money = [](Money v) { return qarn::core::Format(QStringLiteral("%.0m"), {v}); };

    const QString projection = qarn::testsupport::PdfTextOf(
        qarn::testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/account_projection.template.json"), pipelines));
    EXPECT_TRUE(projection.contains(QStringLiteral("Paycheck Summary"))) << projection.toStdString();
    EXPECT_TRUE(projection.contains(QStringLiteral("Contributes 10% of gross pay."))) << projection.toStdString();
    // The balance at retirement and the last year's balance and monthly income.
    const TPayProjAccumYear& atRetirement = *print->AccumYears().Items(print->AccumYears().Count() - 1);
    EXPECT_TRUE(projection.contains(money(atRetirement.TotalBalance()))) << projection.toStdString();
    const TPayProjDistYear& last = *print->DistYears().Items(print->DistYears().Count() - 1);
    EXPECT_TRUE(projection.contains(money(last.TotalDist()))) << projection.toStdString();
    EXPECT_GT(last.TotalDist(), Money());

    const QString ctw = qarn::testsupport::PdfTextOf(
        qarn::testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/cost_of_waiting.template.json"), pipelines));
    const TPayPrjoCTWYear& five = *print->CTWYears().Items(10);
    EXPECT_TRUE(ctw.contains(money(five.BalanceDollarChange()))) << ctw.toStdString();
    EXPECT_TRUE(ctw.contains(money(five.PayoutDollarChange()))) << ctw.toStdString();
    EXPECT_TRUE(ctw.contains(QStringLiteral("N/A")));
    EXPECT_TRUE(ctw.contains(QStringLiteral("6% to 10%"))) << ctw.toStdString();

    const QString zero = qarn::testsupport::PdfTextOf(
        qarn::testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/zero_percent_illustration.template.json"), pipelines));
    const auto& zAccum = print->ZeroPercentAccumYears();
    EXPECT_TRUE(zero.contains(money(zAccum.Items(zAccum.Count() - 1)->EOYBalance))) << zero.toStdString();
    EXPECT_TRUE(zero.contains(QStringLiteral("Hypothetical 0% Illustration"))) << zero.toStdString();
    EXPECT_TRUE(zero.contains(money(print->ZeroPercentDistYears().Items(1)->Distribution))) << zero.toStdString();
}
