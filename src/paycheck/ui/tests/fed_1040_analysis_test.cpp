// The 1040 analysis view for a married client: its figures are the tax engine's on the same
// income and status, the income log adds up to the income, a typed refund moves the proposal's
// withholding, the side builds stepwise or at once, and the inputs and pop-up lists keep their
// limits; a spouse's paycheck joins the joint return.
#include "paycheck/ui/fed_1040_analysis.h"

#include "paycheck/ui/fed_1040_entry_dialogs.h"
#include "paycheck/ui/fed_1040_input_frame.h"
#include "paycheck/ui/fed_1040_values_frame.h"
#include "paycheck/ui/paycheck_print_config.h"
#include "platform/report/data_pipeline.h"
#include "support/paycheck_window_fixture.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_table_manager.h"
#include "tax/taxed_paycheck.h"
#include "testsupport/label_heights.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/typing.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

class Fed1040AnalysisTest : public PaycheckWindowTest {
protected:
    void TearDown() override
    {
        PaySetup().Initial1040Ill = settings::T1040InitialIll::tfiiWholeYear;
        PaycheckWindowTest::TearDown();
    }
    static Money Dollars(double d) { return Money::fromDouble(d); }
    static QString dollars(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
    static bool waitFor(const std::function<bool()>& aDone)
    {
        QDeadlineTimer deadline(10000);
        while (!aDone() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return aDone();
    }
};

TEST_F(Fed1040AnalysisTest, FiguresAreTheTaxEnginesAndARefundCanBeTyped)
{
    TfrmPayCalc w(*master);
    bool go = false;
    w.LoadClient(go);
    enterCurrentPaycheck(w);
    PaySetup().Initial1040Ill = settings::T1040InitialIll::tfiiActivePaycheck;
    Tfrm1040Analysis v(nullptr);
    v.SetActiveScenario(IT::pitCurrent);
    v.SetdmPayCalcs(&w.PayCalc());
    // A new estimate of a client whose W-4 says married files jointly.
    EXPECT_EQ(w.PayCalc().Federal().FedStatusAbbr(), "M");
    Tframe1040Input* in = v.InputFrame();
    EXPECT_EQ(in->FedStatusBox()->currentData().toString(), "M");
    in->QuarterlyPaymentsEdit()->setValue(1000);
    in->CreditLimitedEdit()->setValue(300);
    EXPECT_EQ(w.PayCalc().Federal().QuarterlyPayments(), Dollars(1000));

    // "Show 1040 Analysis" before any idle step builds everything at once.
    v.ShowAnalysisButton()->click();
    ASSERT_TRUE(v.FinishedLoadingCalcFrames());
    ASSERT_TRUE(v.ComparisonFrame() && v.ValuesFrame());
    EXPECT_FALSE(v.ShowingInput());
    EXPECT_FALSE(v.ValuesFrame()->AllControlsDisabled());
    EXPECT_EQ(v.ActiveScenario(), IT::pitProposed1); // the active Current paycheck proposes Proposed #1

    TFed1040Return& R = w.PayCalc().Federal().Current();
    // The income log adds up to the client's income, one line per check.
    std::unique_ptr<TfrmFedIncomeLog> log = v.ValuesFrame()->MakeIncomeLog(TClientSpouse::csClient, Tframe1040Values::clmCurrent);
    ASSERT_EQ(log->Grid()->rowCount(), 26);
    EXPECT_EQ(log->VisibleRows(), 15);
    Money sum;
    for (int i = 0; i < R.ClientIncomeLog().Count(); ++i)
        sum += R.ClientIncomeLog().Items(i).Value;
    EXPECT_EQ(sum, R.ClientIncome());
    EXPECT_EQ(log->Footer()->text(), core::Format(QStringLiteral("%.2m"), {sum}));

    // The engine run directly on the same income and status.
    const Money netTaxable = sum + Money() - Money() - w.PayCalc().Federal().ScheduleA.GetTotalDeductions("M", R.SchedAStateTaxes());
    tax::TTaxedPaycheck direct(&tax::TaxTables());
    direct.SetValues(tax::kFederal1040TaxTableID, netTaxable, "M", false, false, Money(), Money(), Money(), 0, 0, 1, nullptr);
    Tframe1040Values* f = v.ValuesFrame();
    // The proposal's column is "Proposed" whichever scenario it holds; the bracket grid names it.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(f->ProposedHeader()->text()).toPlainText(), "Proposed");
    EXPECT_EQ(f->Brackets()->headerData(TdsFedBrackets::colProposedTaxes, Qt::Horizontal, Qt::DisplayRole).toString(),
              IllustrationName(IT::pitProposed1) + "\nTaxes");
    EXPECT_EQ(f->Text("Net Taxable", Tframe1040Values::clmCurrent), dollars(netTaxable));
    EXPECT_EQ(f->Text("Tax Due", Tframe1040Values::clmCurrent), dollars(direct.TaxDue()));
    EXPECT_DOUBLE_EQ(R.MarginalTaxBracket(), direct.TaxBracket());
    Money withheld = Dollars(1000);
    for (int n = 1; n <= 26; ++n) {
        TPaycheck& P = pay(w, IT::pitCurrent);
        P.SetCheckNo(n);
        withheld += P.FedTaxCalc();
    }
    pay(w, IT::pitCurrent).SetCheckNo(0);
    EXPECT_EQ(f->Text("Tax Withheld", Tframe1040Values::clmCurrent), dollars(withheld));
    const Money credit = std::min(direct.TaxDue(), Dollars(300) + R.QualifiedPlanSavingsCredit());
    EXPECT_EQ(f->Text("Refund/(Payment)", Tframe1040Values::clmCurrent), dollars(withheld - std::max(Money(), direct.TaxDue() - credit)));
    // This household's savers credit shows on its own line.
    ASSERT_GT(R.QualifiedPlanSavingsCredit(), Money());
    EXPECT_TRUE(f->LineShown("Credit for Qualified Retirement Savings Contributions (IRS Form 8880)"));
    EXPECT_EQ(f->Text("Credit for Qualified Retirement Savings Contributions (IRS Form 8880)", Tframe1040Values::clmCurrent),
              dollars(R.QualifiedPlanSavingsCredit()));

    // A typed refund moves the proposal's withholding to reach it.
    TPaycheck& proposal = pay(w, IT::pitProposed1);
    const Money before = proposal.FedTaxCalc();
    const Money target = w.PayCalc().Federal().Proposed1().Refund() + Dollars(1200);
    f->RefundEditor()->setValue(std::round(target.toDouble()));
    emit f->RefundEditor()->editingFinished();
    EXPECT_GT(proposal.FedTaxCalc(), before);
    EXPECT_NEAR(w.PayCalc().Federal().Proposed1().Refund().toDouble(), target.toDouble(), 30);
    EXPECT_EQ(f->Text("Change in Refund", Tframe1040Values::clmProposed),
              dollars(Money::fromDouble(std::round(w.PayCalc().Federal().Proposed1().Refund().toDouble())) - R.Refund()));

    // A payment due reads as in the current column, the minus before the dollar sign, and is
    // typed the same way or with the sign after it.
    QDoubleSpinBox* refund = f->RefundEditor();
    const double shown = refund->value();
    refund->setValue(-1662);
    EXPECT_EQ(refund->text(), dollars(Dollars(-1662)));
    for (const char* typed : {"-$2,500", "$-2,500", "-2500"}) {
        testsupport::TypeOver(refund, QString::fromLatin1(typed));
        refund->interpretText(); // as Enter does, without asking for the refund
        EXPECT_DOUBLE_EQ(refund->value(), -2500) << typed;
    }
    refund->setValue(shown); // leaving it asks for no other refund

    // Back to the input side the analysis frames stay but are disabled.
    v.ShowInputButton()->click();
    EXPECT_TRUE(v.ShowingInput());
    EXPECT_TRUE(f->AllControlsDisabled());
}

TEST_F(Fed1040AnalysisTest, ASpousesPaycheckJoinsTheJointReturn)
{
    TfrmPayCalc w(*master);
    bool go = false;
    w.LoadClient(go);
    enterCurrentPaycheck(w);
    w.AddSpousePaycheck();
    ASSERT_EQ(w.ActivePerson(), TClientSpouse::csSpouse);
    enterCurrentPaycheck(w);
    type(w.InputFrame()->IncomeEdit(), 2000);
    ASSERT_TRUE(w.PayCalc().SpouseVisible());

    Tfrm1040Analysis v(nullptr);
    v.SetdmPayCalcs(&w.PayCalc());
    EXPECT_TRUE(v.InputFrame()->Person(TClientSpouse::csSpouse).CheckNo->isVisibleTo(v.InputFrame()));
    v.ShowAnalysisButton()->click();
    ASSERT_TRUE(v.FinishedLoadingCalcFrames());

    TFed1040Return& R = w.PayCalc().Federal().Current();
    Money spouse;
    for (int i = 0; i < R.SpouseIncomeLog().Count(); ++i)
        spouse += R.SpouseIncomeLog().Items(i).Value;
    EXPECT_GT(spouse, Money());
    EXPECT_EQ(spouse, R.SpouseIncome());
    EXPECT_LT(R.SpouseIncome(), R.ClientIncome());
    std::unique_ptr<TfrmFedIncomeLog> log = v.ValuesFrame()->MakeIncomeLog(TClientSpouse::csSpouse, Tframe1040Values::clmCurrent);
    EXPECT_EQ(log->Footer()->text(), core::Format(QStringLiteral("%.2m"), {spouse}));

    // Both incomes are taxed together on the joint schedule.
    const Money netTaxable = R.ClientIncome() + R.SpouseIncome() -
                             w.PayCalc().Federal().ScheduleA.GetTotalDeductions("M", R.SchedAStateTaxes());
    tax::TTaxedPaycheck direct(&tax::TaxTables());
    direct.SetValues(tax::kFederal1040TaxTableID, netTaxable, "M", false, false, Money(), Money(), Money(), 0, 0, 1, nullptr);
    Tframe1040Values* f = v.ValuesFrame();
    EXPECT_EQ(f->Text("Net Taxable", Tframe1040Values::clmCurrent), dollars(netTaxable));
    EXPECT_EQ(f->Text("Tax Due", Tframe1040Values::clmCurrent), dollars(direct.TaxDue()));
}

// Every caption and value of the 1040 figures is as tall as its text needs, at the program's font
// and at a larger one (a larger desktop font or a higher DPI).
TEST_F(Fed1040AnalysisTest, TheFiguresCaptionsAreAsTallAsTheirTextAtAnyFontSize)
{
    TfrmPayCalc w(*master);
    bool go = false;
    w.LoadClient(go);
    enterCurrentPaycheck(w);
    const QFont programFont = QApplication::font();
    for (double scale : {1.0, 1.5}) {
        QFont f = programFont;
        f.setPointSizeF(programFont.pointSizeF() * scale);
        QApplication::setFont(f);
        Tfrm1040Analysis v(nullptr);
        v.SetdmPayCalcs(&w.PayCalc());
        v.ShowAnalysisButton()->click();
        if (!v.FinishedLoadingCalcFrames() || !v.ValuesFrame()) {
            ADD_FAILURE() << "no figures at " << scale;
            continue;
        }
        v.resize(1200, 800);
        v.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        int checked = 0;
        EXPECT_EQ(testsupport::SqueezedLabels(*v.ValuesFrame(), &checked).join(QLatin1Char('\n')).toStdString(), "") << scale;
        EXPECT_GT(checked, 10);
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty())
            v.grab().save(dir + QStringLiteral("/fed_1040_values_%1.png").arg(scale));
    }
    QApplication::setFont(programFont);
}

TEST_F(Fed1040AnalysisTest, BuildsStepByStepAndStopsWhenDestroyed)
{
    TfrmPayCalc w(*master);
    bool go = false;
    w.LoadClient(go);
    enterCurrentPaycheck(w);
    {
        auto v = std::make_unique<Tfrm1040Analysis>(nullptr);
        v->SetdmPayCalcs(&w.PayCalc());
        v->show();
        ASSERT_TRUE(waitFor([&v] { return v->FinishedLoadingCalcFrames(); }));
        EXPECT_TRUE(v->ValuesFrame()->AllControlsDisabled()); // built in idle time on the input side
        EXPECT_TRUE(v->ValuesFrame()->isVisibleTo(v.get()));
    }
    auto v = std::make_unique<Tfrm1040Analysis>(nullptr);
    v->SetdmPayCalcs(&w.PayCalc());
    v->show();
    v.reset(); // queued steps of a closed view never run
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.PayCalc().Federal().OnGetActiveScenario);
}

TEST_F(Fed1040AnalysisTest, InputFrameLimitsAndYearToDate)
{
    TfrmPayCalc w(*master);
    bool go = false;
    w.LoadClient(go);
    enterCurrentPaycheck(w);
    Tframe1040Input in(nullptr);
    int reports = 0;
    in.OnDataChanged = [&reports](QObject*) { ++reports; };
    in.SetdmPayCalcs(&w.PayCalc());
    const Tframe1040Input::TPersonEditors& c = in.Person(TClientSpouse::csClient);
    EXPECT_EQ(c.CheckNo->maximum(), 25); // biweekly
    EXPECT_FALSE(c.Manual->isEnabled());
    EXPECT_FALSE(c.Values[Tframe1040Input::ylIncome]->isEnabled());
    EXPECT_EQ(in.SchedATotal()->text(), dollars(Money::fromDouble(tax::TaxTableManager().GetFederalDeduction(QStringLiteral("M")))));

    c.CheckNo->setValue(4);
    TPaycheckYTDValues& Y = w.PayCalc().Federal().ClientYTDValues;
    EXPECT_EQ(Y.CheckNo(), 4);
    EXPECT_EQ(Y.Income(), Dollars(12000));
    EXPECT_GT(reports, 0);
    ASSERT_TRUE(c.Manual->isEnabled());
    c.Manual->click();
    c.Values[Tframe1040Input::ylIncome]->setValue(12000000);
    EXPECT_EQ(Y.Income(), Dollars(9999999.99));
    c.Manual->click(); // off again: back to the paychecks' figures
    EXPECT_EQ(Y.Income(), Dollars(12000));
    EXPECT_DOUBLE_EQ(c.Values[Tframe1040Input::ylIncome]->value(), 12000);

    // The pop-up lists: a loss in additional income, nothing saved when nothing was typed.
    in.AddIncomeButton()->click();
    TfrmPayFedAddIncome* add = in.AddIncomeDialog();
    ASSERT_TRUE(add && add->isVisible());
    const int before = reports;
    add->close();
    EXPECT_EQ(reports, before);
    in.AddIncomeButton()->click();
    add->Editor(4)->setValue(-2500); // Business Income or Loss
    add->Editor(0)->setValue(10000000);
    EXPECT_DOUBLE_EQ(add->Editor(0)->value(), 9999999.99);
    add->OKButton()->click();
    EXPECT_EQ(w.PayCalc().Federal().AddIncome.Business(), Dollars(-2500));
    EXPECT_EQ(in.AddIncomeTotal()->text(), dollars(Dollars(9999999.99 - 2500)));
    EXPECT_GT(reports, before);
    in.AddIncomeButton()->click();
    add->Editor(0)->setValue(0);
    add->OKButton()->click();
    EXPECT_EQ(in.AddIncomeTotal()->text(), "($2,500)"); // a loss in all
    in.SchedAButton()->click();
    TfrmPayFedSchA* scha = in.SchedADialog();
    EXPECT_EQ(scha->Editor(1)->minimum(), 0);
    EXPECT_EQ(scha->LineCount(), 12);
    scha->close();
}

TEST_F(Fed1040AnalysisTest, BracketsAndRefundChange)
{
    tax::TTaxedPaycheckTiers cur, prop;
    cur.Add(Dollars(1000), 10, Dollars(1000), Dollars(800), Dollars(80));
    prop.Add(Dollars(1000), 10, Dollars(1000), Dollars(1000), Dollars(100));
    prop.Add(Dollars(5000), 12, Dollars(4000), Dollars(500), Dollars(60));
    TdsFedBrackets ds;
    EXPECT_EQ(ds.rowCount(), 0);
    ds.CurrBracket = &cur;
    ds.PropBracket = &prop;
    ASSERT_EQ(ds.rowCount(), 2);
    EXPECT_DOUBLE_EQ(ds.Value(1, TdsFedBrackets::colRate).toDouble(), 12);
    EXPECT_FALSE(ds.Value(1, TdsFedBrackets::colCurrentTaxable).isValid());
    EXPECT_DOUBLE_EQ(ds.Value(1, TdsFedBrackets::colProposedTaxes).toDouble(), 60);

    TPayIncomeEvents three;
    for (int i = 0; i < 3; ++i)
        three.Add(QStringLiteral("Check #%1").arg(i + 1), Dollars(100));
    TfrmFedIncomeLog log(nullptr, three, QStringLiteral("Current Client Income Log"));
    EXPECT_EQ(log.VisibleRows(), 10);
    EXPECT_EQ(log.Footer()->text(), "$300.00");
}

TEST_F(Fed1040AnalysisTest, WindowSwitchesToThe1040ViewPrintsItsReportsAndSavesItsInputs)
{
    {
        TfrmPayCalc w(*master);
        bool go = false;
        w.LoadClient(go);
        enterCurrentPaycheck(w);
        ASSERT_TRUE(w.Analysis1040Action()->isEnabled());
        EXPECT_FALSE(w.Fed1040InputAction()->isEnabled());
        w.Analysis1040Action()->trigger();
        ASSERT_TRUE(w.Showing1040());
        EXPECT_TRUE(w.Fed1040InputAction()->isEnabled() && w.Fed1040InputAction()->isChecked());
        w.Fed1040CalcsAction()->trigger();
        EXPECT_TRUE(w.Analysis1040()->ShowingCalcs());
        EXPECT_TRUE(w.Fed1040CalcsAction()->isChecked());

        // The 1040 reports print from here; the paycheck-only ones do not.
        using E = core::TQARNReportEnabled;
        QString name = QStringLiteral("Federal 1040: Current and %FOCUSED% %SECONDARY%");
        EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"1040"}), E::treTrue);
        EXPECT_EQ(name, "Federal 1040: Current and " + IllustrationName(w.Analysis1040()->ActiveScenario()) + " Current");
        EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"NOT1040"}), E::treFalse);
        EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"PAYCHECK_ONLY"}), E::treFalse);
        ASSERT_TRUE(w.PreparePrint());
        EXPECT_GT(w.PrintData()->Fed1040().Values().Count(), 0);
        const QString text = testsupport::PdfTextOf(
            testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/fed_1040_estimate.template.json"), w.ReportPipelines()));
        EXPECT_TRUE(text.contains(core::Format(QStringLiteral("%.2m"), {w.PayCalc().Federal().Current().Refund()}))) << text.toStdString();
        // Its columns are the view's: Current and the one proposal beside it, no column without a caption.
        auto* calcs = static_cast<report::JitPipeline*>(w.PrintData()->Pipeline(QStringLiteral("pl1040Calcs")));
        auto* pictures = static_cast<report::JitPipeline*>(w.PrintData()->Pipeline(QStringLiteral("plPaycheckPictures")));
        QStringList captions;
        for (int column = 2; column <= 6; ++column) {
            const QString caption = pictures->onGetFieldValue(QStringLiteral("Title%1").arg(column), 0).toString();
            EXPECT_EQ(caption.isEmpty(), calcs->onGetFieldValue(QStringLiteral("Value%1").arg(column), 0).toString().isEmpty()) << column;
            if (!caption.isEmpty())
                captions << caption;
        }
        EXPECT_EQ(captions, QStringList{IllustrationName(w.Analysis1040()->ActiveScenario())});
        QGroupBox options;
        w.ConfigPrintOptions(&options);
        ASSERT_TRUE(w.PrintConfig()->Group()->isVisibleTo(&options));
        const bool before = PaySetup().Fed1040PrintBrackets;
        w.PrintConfig()->PrintBrackets()->click();
        EXPECT_NE(PaySetup().Fed1040PrintBrackets, before);
        w.PrintConfig()->PrintBrackets()->click();

        // The projections do not change which editor was shown last.
        w.ProjectionAction()->trigger();
        EXPECT_FALSE(w.Showing1040());
        EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"1040"}), E::treTrue);
        w.Analysis1040Action()->trigger();
        ASSERT_TRUE(w.Showing1040());

        w.Analysis1040()->ShowInput();
        w.Analysis1040()->InputFrame()->QuarterlyPaymentsEdit()->setValue(750);
        EXPECT_TRUE(w.DataChanged());
        w.PaychecksAction()->trigger();
        EXPECT_FALSE(w.Showing1040());
        EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"NOT1040"}), E::treTrue);
        w.BeforeSave();
    } // the window goes with its 1040 view built
    TfrmPayCalc again(*master);
    bool go = false;
    again.LoadClient(go);
    EXPECT_EQ(again.PayCalc().Federal().QuarterlyPayments(), Dollars(750));
    EXPECT_EQ(again.PayCalc().Federal().FedStatusAbbr(), "M");
}

} // namespace
} // namespace qarn::paycheck::ui
