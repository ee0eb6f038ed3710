// The paycheck comparison report's data for a married client in New York with a 403(b), a 457(b)
// and Section 125: the input summary, the comparison rows with their bold flags and limit
// colours, the column order, the pipelines and the shipped template's PDF text.
#include "paycheck/paycheck_print.h"

#include "core/format.h"
#include "platform/report/data_pipeline.h"
#include "settings/config_registry.h"
#include "settings/pay_setup.h"
#include "settings/register_settings_classes.h"
#include "support/paycheck_fixtures.h"
#include "tax/table_year.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_table_manager.h"
#include "tax/taxed_paycheck.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/report/shipped_template_pdf.h"

#include <gtest/gtest.h>

#include <map>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;
using qarn::core::TClientSpouse;
using qarn::settings::TPaySetup;
using IT = TPaycheckIllustrationType;

namespace {

class PaycheckPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qarn::settings::registerSettingsClasses(); }

    void SetUp() override
    {
        qarn::settings::Config()->LoadFromStream(nullptr);
        access = qarn::testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        master = std::make_unique<qarn::clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
        master->LoadFile(1);
        auto er = MakeEmployer(26, 113); // New York
        er->EmployerName = QStringLiteral("Springfield Schools");
        er->Four57().SetPreTaxContribMethod(qarn::core::TEEContribMethod::ecmDollar);
        files[7] = std::move(er);
        dm = std::make_unique<TdmPayCalc>(*master, TEmployerFileAccess{[this](int id) { return files.count(id) > 0; },
                                                                       [this](int id, qarn::clients::TEmployer& e) {
                                                                           e.Assign(*files.at(id));
                                                                           e.EmployerID = id;
                                                                       },
                                                                       [] { return 7; }});
        dm->LoadClient();
        dm->AssignNewEmployerFile(TClientSpouse::csClient, 7);
        TPaycheck& p = current();
        p.SetIncome(Dollars(3000));
        p.SetFedStatus(QStringLiteral("M"));
        p.SetFedUsePre2020W4(false);
        p.SetTSAPercent(5);
        p.SetFour57Dollar(Dollars(100));
        p.Sec125Items().Add(QStringLiteral("Medical"), Dollars(120));
        p.Sec125Items().Add(QStringLiteral("Dental"), Dollars(30));
        p.SetSec125(Dollars(150));
        dm->ResetCalcedPaychecks(TClientSpouse::csClient);
        dm->Paycheck(TClientSpouse::csClient, IT::pitProposed1).SetTSAPercent(10);
        setup().ReportBoldValues = qarn::settings::TPayReportBoldValues::pbvCalcs;
        setup().ShowQuickGapOnRightInreport = false;
        setup().PrintItemizeSec125 = true;
    }
    void TearDown() override
    {
        setup().PrintItemizeSec125 = false;
        dm.reset();
        master.reset();
        access.reset();
    }
    static TPaySetup& setup() { return PaySetup(); }
    TPaycheck& current() { return dm->Paycheck(TClientSpouse::csClient, IT::pitCurrent); }
    TPaycheck& pay(IT t) { return dm->Paycheck(TClientSpouse::csClient, t); }
    static const TPaycheckValuePrompt* rowOf(const TdmPayPrint& pp, const QString& prompt)
    {
        for (int i = 0; i < pp.Values().Count(); ++i) {
            const TPaycheckValuePrompt* r = pp.Values().Items(i);
            if (r->Prompt == prompt || r->Indent == prompt)
                return r;
        }
        return nullptr;
    }
    static qarn::core::Variant field(qarn::report::DataPipeline* p, const QString& f, int i)
    {
        return static_cast<qarn::report::JitPipeline*>(p)->onGetFieldValue(f, i);
    }
    static QStringList promptTexts(const TdmPayPrint& pp)
    {
        QStringList out;
        for (int i = 0; i < pp.Prompts().Count(); ++i) {
            const auto* p = pp.Prompts().Items(i);
            out << p->Header + p->Prompt + p->IndentedPrompt + QLatin1Char('=') + p->Value;
        }
        return out;
    }
    void prepare(TdmPayPrint& pp, IT second = IT::pitMaximum, IT third = IT::pitProposed1)
    {
        pp.PreparePrint(TClientSpouse::csClient, IT::pitProposed1, second, third, false,
                        qarn::settings::TPaycheckTaxDisplayMethod::ptdmDetails);
    }

    qarn::core::FixedClock clock = qarn::testsupport::ClockAt(2026, 3, 2);
    std::unique_ptr<qarn::db::TDBAccess> access;
    std::unique_ptr<qarn::clients::TdmMaster> master;
    std::map<int, std::unique_ptr<qarn::clients::TEmployer>> files;
    std::unique_ptr<TdmPayCalc> dm;
};

} // namespace

TEST_F(PaycheckPrintTest, InputSummaryAndComparisonRows)
{
    TdmPayPrint pp(*dm);
    prepare(pp);
    const QStringList prompts = promptTexts(pp);
    EXPECT_EQ(prompts.first(), "Employer=Springfield Schools");
    // Section 125 itemized, the 403(b) as a percent, the 457 in dollars, the state section of New York.
    for (const char* line : {"Pre-Tax 125=", "Medical=$120.00", "Dental=$30.00", "Total:=$150.00",
                             "Pre-Tax Withdrawals=", "Federal Withholdings=", "Additional Deduction=$0.00", "Additional State Tax=$0.00"})
        EXPECT_TRUE(prompts.contains(QString::fromLatin1(line))) << line << "\n" << prompts.join('\n').toStdString();
    // New York's header names the year of its table when that is not the set's.
    const QString older = qarn::tax::OlderTableNote(current().StateWithholding().TaxYear());
    EXPECT_TRUE(
        prompts.contains(older.isEmpty() ? QStringLiteral("State Withholdings=") : QStringLiteral("State Withholdings (%1)=").arg(older)))
        << prompts.join('\n').toStdString();
    EXPECT_TRUE(prompts.contains(current().Employer()->TSA().FundName() + "=5%")) << prompts.join('\n').toStdString();
    EXPECT_TRUE(prompts.contains(current().Employer()->Four57().FundName() + "=$100.00"));

    // Net pay per column, the change against Current empty in Current.
    const TPaycheckValuePrompt* net = rowOf(pp, QStringLiteral("Net Pay"));
    ASSERT_TRUE(net);
    for (IT t : {IT::pitCurrent, IT::pitMaximum, IT::pitProposed1, IT::pitProposed2})
        EXPECT_EQ(net->GetValues(t), qarn::core::Format(QStringLiteral("%.2m"), {pay(t).NetPay()}));
    EXPECT_LT(pay(IT::pitProposed1).NetPay(), current().NetPay());
    const TPaycheckValuePrompt* change = rowOf(pp, QStringLiteral("Change in Take Home Pay"));
    EXPECT_TRUE(change->GetValues(IT::pitCurrent).isEmpty());
    EXPECT_EQ(change->GetValues(IT::pitProposed1),
              qarn::core::Format(QStringLiteral("%.2m"), {pay(IT::pitProposed1).NetPay() - current().NetPay()}));
    EXPECT_TRUE(rowOf(pp, QStringLiteral("Tax Savings"))->GetValues(IT::pitCurrent).isEmpty());
    EXPECT_TRUE(rowOf(pp, QStringLiteral("Tax Filing Information")));
    // Entered amounts are data, computed ones calculations: with calculations bolded the income is
    // plain and the net pay bold; the Quick Max 403(b) is a calculation even in dollars.
    EXPECT_FALSE(rowOf(pp, QStringLiteral("Gross Income/Paycheck"))->GetValueBold(IT::pitCurrent));
    EXPECT_TRUE(net->GetValueBold(IT::pitCurrent));
    EXPECT_TRUE(rowOf(pp, QStringLiteral("Total Taxable"))->GetValueBold(IT::pitProposed1));
    EXPECT_EQ(pp.Footnote(), "Calculated values are bolded. The federal withholding taxes are calculated using the tables "
                             "for the Form W-4 filed after 2019.");
    EXPECT_TRUE(pp.PaycheckDisclaimer().contains("(specifically the 402(g)(7) catch-up available in 403(b) plans or the "
                                                 "double-up option available in 457 plans) For illustrative purposes only."))
        << pp.PaycheckDisclaimer().toStdString();
}

// The 1040 disclaimer names the year of the saver's credit limits the estimate used (IRS Notice
// 2025-67 for 2026); from 2027, when the Saver's Match replaces the credit, it says the credit ended.
TEST_F(PaycheckPrintTest, The1040DisclaimerNamesTheYearOfTheSaversCreditLimits)
{
    for (const auto& [today, text] :
         {std::pair{2026, "is calculated using the limits from 2026."}, std::pair{2027, "ended with 2026; the Saver's Match"},
          std::pair{2031, "ended with 2026; the Saver's Match"}}) {
        qarn::core::Clock::setFixed(qarn::core::EncodeDate(today, 3, 2));
        TdmPayPrint pp(*dm);
        prepare(pp);
        EXPECT_TRUE(pp.Paycheck1040Disclaimer().contains(QString::fromUtf8(text)))
            << today << ": " << pp.Paycheck1040Disclaimer().toStdString();
    }
    qarn::core::Clock::setFixed(qarn::core::EncodeDate(2026, 3, 2));
}

TEST_F(PaycheckPrintTest, LimitColoursColumnOrderAndPipelines)
{
    // Proposed #2 defers more than the yearly limit allows: above the catch-up limit for a client
    // under 50 too, so both 403(b) cells are light red; Quick Max sits at the limit.
    TPaycheck& p2 = pay(IT::pitProposed2);
    p2.SetTSAContribConfig(TPayContribConfig::pccDollar);
    p2.SetTSADollar(Dollars(1500));
    ASSERT_TRUE(p2.TSAExceedsBasicMAC());
    setup().ShowQuickGapOnRightInreport = true;
    TdmPayPrint pp(*dm);
    prepare(pp);
    setup().ShowQuickGapOnRightInreport = false;
    EXPECT_EQ(pp.SecondScenario(), IT::pitProposed1);
    EXPECT_EQ(pp.ThirdScenario(), IT::pitMaximum);
    auto* calcs = pp.Pipeline(QStringLiteral("plPaycheckCalcs"));
    int tsaRow = -1;
    for (int i = 0; i < pp.Values().Count(); ++i)
        if (pp.Values().Items(i)->Indent == current().Employer()->TSA().FundName())
            tsaRow = i;
    ASSERT_GE(tsaRow, 0);
    const QStringList titles = {field(calcs, QStringLiteral("Title2"), tsaRow).toString(),
                                field(calcs, QStringLiteral("title3"), tsaRow).toString(),
                                field(calcs, QStringLiteral("Title4"), tsaRow).toString()};
    EXPECT_EQ(titles, QStringList({"Proposed #1", "Proposed #2", "Quick Max"}));
    EXPECT_EQ(field(calcs, QStringLiteral("Value3"), tsaRow).toString(), "$1,500.00");
    const int red = 0x9090FF; // RGB(255, 144, 144) with red in the low byte
    const int expected = p2.TSAExceedsMACWithCatchups() ? red : 0x64F6F6;
    EXPECT_EQ(field(calcs, QStringLiteral("Color3"), tsaRow).toInt(), expected);
    EXPECT_EQ(field(calcs, QStringLiteral("Color3"), tsaRow + 1).toInt(), expected);
    EXPECT_EQ(field(calcs, QStringLiteral("Color4"), tsaRow).toInt(), static_cast<int>(kNoColour));
    EXPECT_DOUBLE_EQ(field(calcs, QStringLiteral("CITHP3"), 0).toDouble(), (p2.NetPay() - current().NetPay()).toDouble());
    EXPECT_TRUE(field(calcs, QStringLiteral("Value1"), pp.Values().Count()).isNull());
    EXPECT_TRUE(field(calcs, QStringLiteral("NoSuchField"), 0).isNull());
    auto* config = pp.Pipeline(QStringLiteral("plPaycheckConfig"));
    EXPECT_EQ(field(config, QStringLiteral("TopMargin"), 0).toDouble(), 0.0);
    EXPECT_THROW(field(config, QStringLiteral("Nope"), 0), std::exception);
    EXPECT_THROW(field(pp.Pipeline(QStringLiteral("plPaycheckPrompts")), QStringLiteral("Nope"), 0), std::exception);
    EXPECT_TRUE(field(pp.Pipeline(QStringLiteral("plPaycheckPrompts")), QStringLiteral("Data"), 999).isNull());

    // A proposal the window does not show prints empty: no caption, no values.
    pp.SetHiddenScenarios({IT::pitProposed2});
    prepare(pp);
    EXPECT_EQ(field(calcs, QStringLiteral("Title4"), tsaRow).toString(), QString());
    EXPECT_EQ(field(calcs, QStringLiteral("Value4"), tsaRow).toString(), QString());
    EXPECT_EQ(field(calcs, QStringLiteral("Title3"), tsaRow).toString(), QStringLiteral("Proposed #1"));
    EXPECT_EQ(field(pp.Pipeline(QStringLiteral("plPaycheckPictures")), QStringLiteral("Title4"), 0).toString(), QString());
    pp.SetHiddenScenarios({});

    // Nothing bold: the footnote is the W-4 sentence alone.
    setup().ReportBoldValues = qarn::settings::TPayReportBoldValues::pbvNone;
    prepare(pp);
    EXPECT_EQ(pp.Footnote(), "The federal withholding taxes are calculated using the tables for the Form W-4 filed after 2019.");
    EXPECT_FALSE(rowOf(pp, QStringLiteral("Net Pay"))->GetValueBold(IT::pitCurrent));
}

TEST_F(PaycheckPrintTest, ShippedComparisonPrintsTheTakeHomePays)
{
    TdmPayPrint pp(*dm);
    prepare(pp);
    const QString text = qarn::testsupport::PdfTextOf(
        qarn::testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/paycheck_comparison.template.json"), pp.Pipelines()));
    for (IT t : {IT::pitCurrent, IT::pitMaximum, IT::pitProposed1, IT::pitProposed2})
        EXPECT_TRUE(text.contains(qarn::core::Format(QStringLiteral("%.2m"), {pay(t).NetPay()}))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Quick Max")));
    EXPECT_TRUE(text.contains(QStringLiteral("Springfield Schools")));
}

// A state still on an earlier year's table says so beside its state tax in the printed comparison:
// the state section's header, its tax row and the PDF (the first such state of the built-in data).
TEST_F(PaycheckPrintTest, AStateOnAnEarlierTableNamesThatYear)
{
    int table = 0;
    QString older;
    for (std::int32_t id : qarn::tax::TaxTableManager().Reader().Directory()) {
        qarn::tax::TTaxTable* t = qarn::tax::TaxTables().GetTaxTableByID(id);
        if (!t || !t->IsState || !t->DefaultYear() || !t->DefaultYear()->HasCalcs)
            continue;
        older = qarn::tax::OlderTableNote(t->DefaultYear());
        if (!older.isEmpty()) {
            table = id;
            break;
        }
    }
    if (!table)
        GTEST_SKIP() << "every state table holds the set's year";
    files[8] = MakeEmployer(26, table);
    dm->AssignNewEmployerFile(TClientSpouse::csClient, 8);
    current().SetIncome(Dollars(3000));
    dm->ResetCalcedPaychecks(TClientSpouse::csClient);
    TdmPayPrint pp(*dm);
    prepare(pp);
    EXPECT_TRUE(promptTexts(pp).contains(QStringLiteral("State Withholdings (%1)=").arg(older)))
        << promptTexts(pp).join('\n').toStdString();
    EXPECT_TRUE(rowOf(pp, QStringLiteral("State Taxes (%1)").arg(older)));
    const QString text = qarn::testsupport::PdfTextOf(
        qarn::testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/paycheck_comparison.template.json"), pp.Pipelines()));
    EXPECT_TRUE(text.contains(older)) << text.toStdString();
}

TEST_F(PaycheckPrintTest, Fed1040DataComesOnlyFromThe1040Analysis)
{
    TFed1040Calcs& F = dm->Federal();
    F.SetFedStatusAbbr(QStringLiteral("M"));
    F.SetQuarterlyPayments(Dollars(500));
    F.AddIncome.SetInterest(Dollars(50000)); // above every savers-credit limit
    F.SpouseAnnual.SetInclude(true);
    F.SpouseAnnual.SetIncome(Dollars(10000));
    F.SpouseYTDValues.SetCheckNo(4); // the spouse's paycheck is not in the estimate
    TdmPayPrint pp(*dm);
    auto count = [&pp](const char* n) { return pp.Pipeline(QString::fromLatin1(n))->recordCount(); };

    // From the paycheck editors: no 1040 rows, but the one-row data still answers.
    prepare(pp);
    for (const char* n : {"pl1040Calcs", "pl1040AddIncome", "pl1040AdjIncome", "pl1040ScheA", "pl1040ClientYTD", "pl1040SpouseYTD",
                          "pl1040BracketAnalysis", "plFed1040Overview", "plFed1040Brackets"})
        EXPECT_EQ(count(n), 0) << n;
    auto* data = pp.Pipeline(QStringLiteral("pl1040Data"));
    EXPECT_EQ(field(data, QStringLiteral("FedStatus"), 0).toString(), "Married, Joint");
    EXPECT_EQ(field(data, QStringLiteral("QrtlyTaxPayments"), 0).toMoney(), Dollars(500));
    EXPECT_EQ(field(data, QStringLiteral("Shwow1040Data"), 0).toBool(), setup().Fed1040PrintData);
    EXPECT_TRUE(field(data, QStringLiteral("FedExemp"), 0).isNull());

    pp.PreparePrint(TClientSpouse::csClient, IT::pitProposed1, IT::pitCurrent, IT::pitCurrent, true,
                    qarn::settings::TPaycheckTaxDisplayMethod::ptdmDetails);
    const TFed1040PrintData& d = pp.Fed1040();
    EXPECT_EQ(count("pl1040Calcs"), d.Values().Count());
    QStringList prompts;
    for (int i = 0; i < d.Values().Count(); ++i)
        prompts << d.Values().Items(i)->Prompt + d.Values().Items(i)->Indent;
    EXPECT_FALSE(prompts.contains("Uses Year-To-Date Values"));
    EXPECT_FALSE(prompts.contains("Credit for Qualified Retirement Savings Contributions")) << prompts.join('|').toStdString();
    EXPECT_EQ(prompts.last(), "Refund/(Payment)");
    auto* calcs = pp.Pipeline(QStringLiteral("pl1040Calcs"));
    const int refundRow = static_cast<int>(prompts.size()) - 1;
    EXPECT_EQ(field(calcs, QStringLiteral("Value1"), refundRow).toString(),
              qarn::core::Format(QStringLiteral("%.2m"), {F.Current().Refund()}));
    EXPECT_EQ(field(calcs, QStringLiteral("FocusedValue"), refundRow).toString(),
              qarn::core::Format(QStringLiteral("%.2m"), {F.Proposed1().Refund()}));
    EXPECT_EQ(field(calcs, QStringLiteral("FocusedName"), refundRow).toString(), "Proposed #1");
    EXPECT_EQ(field(calcs, QStringLiteral("Value6"), 0).toString(), "M");
    EXPECT_TRUE(field(calcs, QStringLiteral("Value1"), 99).isEmpty());

    // Every input has its line, zero ones too; the spouse list holds only the annual part.
    ASSERT_EQ(d.AddIncome().Count(), 12);
    EXPECT_EQ(d.AddIncome().Items(0).RecType, T1040RecordType::trtTitle);
    EXPECT_EQ(d.AddIncome().Items(1).Value, "$50,000");
    EXPECT_EQ(d.AddIncome().Items(2).Prompt, "Dividend Income:");
    EXPECT_EQ(d.AddIncome().Items(2).Value, "$0");
    EXPECT_EQ(d.SchedA().Items(2).RecType, T1040RecordType::trtNotation);
    EXPECT_EQ(d.ClientYTD().Count(), 0);
    ASSERT_EQ(d.SpouseYTD().Count(), 4);
    EXPECT_EQ(d.SpouseYTD().Items(0).Prompt, "Spouse's Annual Values");
    EXPECT_EQ(d.SpouseYTD().Items(1).Value, "$10,000");
    EXPECT_EQ(field(pp.Pipeline(QStringLiteral("pl1040SpouseYTD")), QStringLiteral("RecType"), 0).toInt(), 0);
    // The declared overview answers a row it is asked for, Proposed 2 from its own return.
    auto* overview = pp.Pipeline(QStringLiteral("plFed1040Overview"));
    EXPECT_EQ(field(overview, QStringLiteral("Proposed2"), 1).toString(),
              qarn::core::Format(QStringLiteral("%.0m"), {F.Proposed2().TaxDue()}));

    // The shipped estimate prints every return's refund; the inputs report its input lists.
    const QString estimate = qarn::testsupport::PdfTextOf(
        qarn::testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/fed_1040_estimate.template.json"), pp.Pipelines()));
    for (IT t : {IT::pitCurrent, IT::pitProposed1, IT::pitWholeYear})
        EXPECT_TRUE(estimate.contains(qarn::core::Format(QStringLiteral("%.2m"), {F.GetReturn(t).Refund()}))) << estimate.toStdString();
    const QString inputs = qarn::testsupport::PdfTextOf(
        qarn::testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/fed_1040_inputs.template.json"), pp.Pipelines()));
    EXPECT_TRUE(inputs.contains(QStringLiteral("Spouse's Annual Values"))) << inputs.toStdString();
    EXPECT_TRUE(inputs.contains(QStringLiteral("$50,000")));

    T1040AnalysisRecord r(QStringLiteral("Top"));
    try {
        r.Values(6);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unable to access T1040AnalysisRecord value. Value (6) out of range (0 - 5).");
    }
}

// Past the tax tables' year the paycheck is still worked out (on the set's tables) and the
// printed federal and state taxes say which year's table was used.
TEST_F(PaycheckPrintTest, AfterTheTablesYearThePaycheckStillCalculatesAndSaysWhichTable)
{
    for (const int year : {2027, 2032}) {
        qarn::core::Clock::setFixed(qarn::core::EncodeDate(year, 1, 1));
        dm->ResetCalcedPaychecks(TClientSpouse::csClient);
        TdmPayPrint pp(*dm);
        prepare(pp);
        EXPECT_GT(current().FedTaxCalc(), Money()) << year;
        EXPECT_GT(current().NetPay(), Money()) << year;
        const TPaycheckValuePrompt* fed = rowOf(pp, QStringLiteral("Federal Taxes (2026 table)"));
        ASSERT_TRUE(fed) << year;
        EXPECT_EQ(fed->GetValues(IT::pitCurrent), qarn::core::Format(QStringLiteral("%.2m"), {current().FedTaxCalc()}));
        EXPECT_FALSE(qarn::tax::OlderTableNote(current().StateWithholding().TaxYear()).isEmpty()) << year;
    }
}
