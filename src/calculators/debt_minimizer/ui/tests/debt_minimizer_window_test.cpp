// The Debt Analyzer window on a real client database: captions follow the plan type, the
// Calculations page opens only with usable debts, inputs are saved with the client, the results
// are the minimizer's, and its report prints them through the print centre.
#include "calculators/debt_minimizer/ui/debt_minimizer_window.h"

#include "calculators/debt_minimizer/debt_minimizer_data.h"
#include "calculators/debt_minimizer/loan_minimizer_config.h"
#include "calculators/debt_minimizer/ui/debt_minimizer_setup_page.h"
#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "db/db_dataset.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/typing.h"
#include "testsupport/window/client_file.h"
#include "testsupport/window/window_report_pdf.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::calculators::debt_minimizer {
namespace {

class DebtMinimizerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoanMinimizerConfig().SetPlanTypeID(0); // 403(b)
    }
    void TearDown() override { LoanMinimizerConfig().SetPlanTypeID(TLoanMinimizerConfig::kDefaultPlanTypeID); }
    std::unique_ptr<TfrmDebtMinimizer> open()
    {
        auto w = std::make_unique<TfrmDebtMinimizer>(*master);
        bool show = false;
        w->LoadClient(show);
        EXPECT_TRUE(show);
        return w;
    }
    // Types a value into an editor and leaves it, as a user would.
    static void type(TfrmDebtMinimizer& w, const char* field, double value)
    {
        QWidget* e = w.Editor(QLatin1String(field));
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(e, &in);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(e)) {
            d->setValue(value);
            emit d->editingFinished();
        } else if (auto* s = qobject_cast<QSpinBox*>(e)) {
            s->setValue(static_cast<int>(value));
            emit s->editingFinished();
        }
    }
    static int spinValue(TfrmDebtMinimizer& w, const char* field)
    {
        return qobject_cast<QSpinBox*>(w.Editor(QLatin1String(field)))->value();
    }
    static bool calculationsOpen(TfrmDebtMinimizer& w) { return w.RootTabs()->isTabEnabled(1); }

    testsupport::TestClientFile file;
    core::CollectingReporter& reporter = file.Messages();
    db::TDBAccess* access = &file.Access();
    clients::TdmMaster* master = &file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 3, 10);
};

TEST_F(DebtMinimizerWindowTest, ClassEntryAndCaptionsFollowThePlanType)
{
    clients::TCalculateFormClass c = DebtMinimizerClass();
    EXPECT_EQ(c->Name, QStringLiteral("Debt Analyzer"));
    EXPECT_EQ(c->KeyTip, QStringLiteral("DA"));
    EXPECT_EQ(c->CalculatorOrder, 1900);
    EXPECT_EQ(c->CalcType, core::TQARNCalcType::tctDebtMin);

    auto w = open();
    EXPECT_EQ(w->CaptionText(QStringLiteral("DEPOSIT")), QStringLiteral("403(b) Deposit Value:"));
    EXPECT_EQ(w->CaptionText(QStringLiteral("AccountGroup")), QStringLiteral(" 403(b) Account Information "));

    // The setup page offers only plan types that lend, and its choice re-captions the open window.
    TTSetupDebtMinimizer page;
    page.LoadSettings();
    QStringList offered;
    for (int i = 0; i < page.PlanType()->count(); ++i)
        offered << page.PlanType()->itemText(i);
    EXPECT_EQ(offered,
              (QStringList{QStringLiteral("401(k)"), QStringLiteral("403(b)"), QStringLiteral("457(b)"), QStringLiteral("Other")}));
    EXPECT_EQ(page.PlanType()->currentText(), QStringLiteral("403(b)"));
    page.PlanType()->setCurrentIndex(page.PlanType()->findText(QStringLiteral("457(b)")));
    page.SaveSettings();
    EXPECT_EQ(w->CaptionText(QStringLiteral("DEPOSIT")), QStringLiteral("457(b) Deposit Value:"));
    EXPECT_EQ(w->CaptionText(QStringLiteral("DEPPERYEAR")), QStringLiteral("# of 457(b) Deposits per Year:"));
    EXPECT_EQ(w->CaptionText(QStringLiteral("LoanGroup")), QStringLiteral(" 457(b) Loan Information "));
    EXPECT_TRUE(w->CaptionText(QStringLiteral("ProposedHeader")).contains(QStringLiteral("Utilizing 457(b) Loans")));
    EXPECT_EQ(w->CaptionText(QStringLiteral("ChartBalances")), QStringLiteral("Comparison of Current and Proposed 457(b) Account Values"));
    EXPECT_TRUE(w->CaptionText(QStringLiteral("INCREASE_TO_TSA")).endsWith(QStringLiteral("contributed to your 457(b) account?")));
    EXPECT_EQ(w->Minimizer().AccountType(), QStringLiteral("457(b)"));
}

TEST_F(DebtMinimizerWindowTest, TheCalculationsOpenOnlyWithUsableDebtsAndMoneyToLendOrDeposit)
{
    auto w = open();
    EXPECT_FALSE(calculationsOpen(*w)) << "no debts yet";
    w->AddDebt(6, 5000, 40, 24); // the payment does not cover the interest
    EXPECT_FALSE(calculationsOpen(*w));
    EXPECT_EQ(w->DebtGrid()->item(0, 4)->text(), QStringLiteral("Payment too low"));
    w->DebtGrid()->item(0, 2)->setData(Qt::EditRole, 200.0);
    EXPECT_NE(w->DebtGrid()->item(0, 4)->text(), QStringLiteral("Payment too low"));
    EXPECT_TRUE(calculationsOpen(*w)) << "a balance of 0 with 12 deposits of $200 a year";
    type(*w, "DEPOSIT", 0);
    EXPECT_FALSE(calculationsOpen(*w));
    type(*w, "ACT_BALANCE", 25000);
    EXPECT_TRUE(calculationsOpen(*w));
    w->AddDebt(2, 0, 50, 18);
    EXPECT_FALSE(calculationsOpen(*w)) << "a debt without a balance";
    EXPECT_EQ(w->DebtGrid()->item(1, 4)->text(), QStringLiteral("No balance"));

    // The open-loan box enables the loan's balance and payment.
    EXPECT_FALSE(w->Editor(QStringLiteral("LOANBALANCE"))->isEnabled());
    qobject_cast<QCheckBox*>(w->Editor(QStringLiteral("CURRENT_LOAN")))->setChecked(true);
    EXPECT_TRUE(w->Editor(QStringLiteral("LOANBALANCE"))->isEnabled());
}

// Add Debt opens the new debt's balance; Tab goes on through the payment and the APR, each cell
// keeping what was typed, and Return ends the row.
TEST_F(DebtMinimizerWindowTest, AddDebtTakesTheFiguresTypedRightAfterIt)
{
    auto w = open();
    w->show();
    QApplication::setActiveWindow(w.get());
    QPushButton* add = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Add Debt"))
            add = b;
    ASSERT_NE(add, nullptr);
    add->setFocus();
    add->click();
    const struct {
        const char* typed;
        int leave;
    } cells[] = {{"5000", Qt::Key_Tab}, {"200", Qt::Key_Tab}, {"18", Qt::Key_Return}};
    for (const auto& cell : cells) {
        auto* editor = qobject_cast<QDoubleSpinBox*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "no cell is being edited for " << cell.typed;
        EXPECT_TRUE(w->DebtGrid()->viewport()->isAncestorOf(editor));
        testsupport::TypeOver(editor, QLatin1String(cell.typed));
        testsupport::PressKey(editor, cell.leave);
        QCoreApplication::processEvents();
    }
    db::TDBDataset& ds = w->DataModule().dsAccounts();
    ASSERT_EQ(ds.RecordCount(), 1);
    ds.First();
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("BALANCE")).AsFloat(), 5000);
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("PAYMENT")).AsFloat(), 200);
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("APR")).AsFloat(), 18);
}

TEST_F(DebtMinimizerWindowTest, PaychecksPerYearCarryTheDepositsThatMatchedThem)
{
    auto w = open();
    type(*w, "PAYPERYEAR", 26);
    EXPECT_EQ(spinValue(*w, "DEPPERYEAR"), 26);
    type(*w, "DEPPERYEAR", 24);
    type(*w, "PAYPERYEAR", 12);
    EXPECT_EQ(spinValue(*w, "DEPPERYEAR"), 24) << "deposits that differed from the paychecks stay";
}

TEST_F(DebtMinimizerWindowTest, InputsAreSavedWithTheClientAndResultsAreTheMinimizers)
{
    {
        auto w = open();
        type(*w, "ACT_BALANCE", 60000);
        type(*w, "TAXBACKET", 25);
        w->AddDebt(6, 9000, 270, 19.99);
        w->AddDebt(5, 4000, 120, 22.5);
        EXPECT_TRUE(w->DataChanged());
        w->SaveClient();
        EXPECT_FALSE(w->DataChanged());
    }
    auto w = open();
    EXPECT_DOUBLE_EQ(qobject_cast<QDoubleSpinBox*>(w->Editor(QStringLiteral("ACT_BALANCE")))->value(), 60000);
    EXPECT_DOUBLE_EQ(qobject_cast<QDoubleSpinBox*>(w->Editor(QStringLiteral("TAXBACKET")))->value(), 25);
    ASSERT_EQ(w->DebtGrid()->rowCount(), 2);
    EXPECT_EQ(qobject_cast<QComboBox*>(w->DebtGrid()->cellWidget(0, 0))->currentText(), QStringLiteral("Visa"));
    EXPECT_DOUBLE_EQ(w->DebtGrid()->item(1, 1)->data(Qt::EditRole).toDouble(), 4000);

    ASSERT_TRUE(calculationsOpen(*w));
    // The calculations print from the data page too (before, nothing printed until their page had
    // been opened).
    EXPECT_TRUE(w->PreparePrint()) << "the calculations print from the data page";
    EXPECT_GT(w->ActionsGrid()->rowCount(), 0) << "calculated for the print";
    w->RootTabs()->setCurrentIndex(1);
    TDebtMinimizer& dm = w->Minimizer();
    EXPECT_DOUBLE_EQ(dm.TSABalance(), 60000);
    EXPECT_DOUBLE_EQ(dm.TaxBracket(), 25);
    EXPECT_EQ(dm.Debts.Count(), 2);
    EXPECT_EQ(w->ActionsGrid()->rowCount(), dm.Proposed.Actions.Count());
    ASSERT_GT(w->ActionsGrid()->rowCount(), 0);
    EXPECT_EQ(w->ActionsGrid()->item(0, 1)->text(), dm.Proposed.Actions[0].Description);

    auto series = w->Chart()->chart()->series();
    ASSERT_EQ(series.size(), 4);
    auto points = [&](int i) { return static_cast<QLineSeries*>(series[i])->count(); };
    EXPECT_EQ(points(0), dm.Proposed.TSAAccount.Count());
    EXPECT_EQ(points(1), dm.Current.TSAAccount.Count());
    EXPECT_EQ(series[0]->name(), QStringLiteral("Proposed 403(b) Balance"));
    EXPECT_EQ(points(2), 0);
    w->SetChartMode(1);
    EXPECT_EQ(points(0), 0) << "the total-debt comparison shows no balances";
    EXPECT_FALSE(series[0]->isVisible());
    EXPECT_EQ(points(2), dm.Current.TSAAccount.Count());
    EXPECT_EQ(points(3), dm.Proposed.TSAAccount.Count());

    // For a look at the pages: QARN_LOOK_DIR names a folder to keep pictures of them in.
    if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
        w->resize(1280, 800);
        w->show();
        w->SetChartMode(2);
        for (int page : {0, 1}) {
            w->RootTabs()->setCurrentIndex(page);
            for (int sub : {0, 1}) {
                if (auto* tabs = qobject_cast<QTabWidget*>(w->RootTabs()->widget(1)))
                    tabs->setCurrentIndex(sub);
                QCoreApplication::processEvents();
                w->grab().save(dir + QStringLiteral("/debt_window_%1_%2.png").arg(page).arg(sub));
                if (page == 0)
                    break;
            }
        }
    }
}

TEST_F(DebtMinimizerWindowTest, TheDebtAnalysisReportPrintsTheMinimizersFigures)
{
    testsupport::Exec(*access, QStringLiteral("update ClientInfo set FirstName = 'Delia', LastName = 'Deleteme', SpouseName = 'Dan' "
                                              "where Client_Id = %1")
                                   .arg(master->ClientID()));
    master->LoadFile(master->ClientID());
    auto w = open();
    type(*w, "ACT_BALANCE", 60000);
    w->AddDebt(6, 9000, 270, 19.99);
    w->AddDebt(5, 4000, 120, 22.5);
    w->RootTabs()->setCurrentIndex(1);
    ASSERT_TRUE(w->PreparePrint());

    const QByteArray pdf = testsupport::WindowReportPdf(*master, *w, QStringLiteral("1257"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = testsupport::PdfTextOf(pdf);
    const TDMCalcs& c = *w->DataModule().mdDMCalcs();
    auto dollars = [](double v) { return core::FormatFloat(QStringLiteral("$,0"), v); };
    for (const QString& figure : {QStringLiteral("$13,000"), QStringLiteral("$390"), dollars(c.CurrTtlInterest), dollars(c.PropTtlInterest),
                                  dollars(*c.PropFutureTSABalance), c.ActBalanceLbl, QStringLiteral("Utilizing 403(b) Loans"),
                                  w->DataModule().mdDMActions()[0].TimePeriod, QStringLiteral("Circular 230 Disclosure"),
                                  QStringLiteral("Comparison of Methods over Time")})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    // The header names the client as the cover does, and the chart's money axis reads as money.
    const QStringList pages = testsupport::PdfPageTextsOf(pdf);
    const auto analysis = std::find_if(pages.begin(), pages.end(),
                                       [](const QString& p) { return p.contains(QStringLiteral("Debt Analysis")); });
    ASSERT_NE(analysis, pages.end());
    EXPECT_TRUE(analysis->contains(QStringLiteral("Delia and Dan Deleteme"))) << analysis->toStdString();
    EXPECT_FALSE(analysis->contains(QRegularExpression(QStringLiteral("\\$\\d{4,}")))) << analysis->toStdString();
    EXPECT_TRUE(analysis->contains(QRegularExpression(QStringLiteral("\\$\\d{1,3},\\d{3}\\b")))) << analysis->toStdString();
    // A page the report runs on to (the inputs) has the report's header too.
    const auto inputs = std::find_if(pages.begin(), pages.end(),
                                     [](const QString& p) { return p.contains(QStringLiteral("Number of Paychecks per Year")); });
    ASSERT_NE(inputs, pages.end()) << pages.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_NE(inputs, analysis) << "the inputs follow on a page of their own";
    EXPECT_TRUE(inputs->contains(QStringLiteral("Debt Analysis")) && inputs->contains(QStringLiteral("Delia and Dan Deleteme")))
        << inputs->toStdString();
    // For a look at the pages: QARN_LOOK_DIR names a folder to keep the document in.
    if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
        QFile out(dir + QStringLiteral("/debt_analysis.pdf"));
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
    }
}

// The debt grid's captions stay whole however narrow the window: the grid scrolls instead.
TEST_F(DebtMinimizerWindowTest, TheDebtGridsCaptionsAreNeverCut)
{
    auto w = open();
    w->AddDebt(6, 5000, 200, 24);
    for (int width : {800, 1400}) {
        SCOPED_TRACE(width);
        w->resize(width, 700);
        w->show();
        QApplication::processEvents();
        QHeaderView* h = w->DebtGrid()->horizontalHeader();
        int total = 0;
        for (int c = 0; c < w->DebtGrid()->columnCount(); ++c) {
            SCOPED_TRACE(w->DebtGrid()->horizontalHeaderItem(c)->text().toStdString());
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c));
            total += h->sectionSize(c);
        }
        EXPECT_GE(total, w->DebtGrid()->viewport()->width()) << "the room left over is spread, not left empty";
    }
}

} // namespace
} // namespace qarn::calculators::debt_minimizer
