// The Paycheck window on a real client database with a stored employer file (New York, a
// 403(b), a 457(b) and Section 125): what the inputs lack, the comparison rows, editing and
// solving a proposal, the contribution solver, saving and reopening, and the printed comparison.
#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "core/ui/help_context.h"
#include "paycheck/ui/paycheck_charts.h"
#include "paycheck/ui/paycheck_comparison_frame.h"
#include "paycheck/ui/paycheck_data_frame.h"
#include "paycheck/ui/paycheck_dialogs.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/report_pictures.h"
#include "settings/config_registry.h"
#include "settings/pay_setup.h"
#include "settings/register_settings_classes.h"
#include "support/paycheck_window_fixture.h"
#include "testsupport/answering_reporter.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/grid_columns.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

TEST_F(PaycheckWindowTest, MissingEmployerIsListedAndTheComparisonFollowsTheInputs)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    EXPECT_TRUE(show);
    // Without an employer file the error panel says so and the tools are off.
    w.InputFrame()->EmployerBox()->setCurrentIndex(-1);
    w.ValidateData();
    w.UpdateActionStates(w.InputFrame()->HasValidEmployer());
    EXPECT_FALSE(w.InputFrame()->HasValidEmployer());
    EXPECT_EQ(w.ErrorText()->text(), "1) Employer File not selected");
    EXPECT_FALSE(w.ViewChartsAction()->isEnabled());
    QStringList messages;
    EXPECT_FALSE(w.InputFrame()->DataValid(&messages));
    EXPECT_EQ(messages, QStringList{"Employer File not selected"});

    enterCurrentPaycheck(w);
    EXPECT_TRUE(w.InputFrame()->DataValid(nullptr));
    EXPECT_TRUE(w.ErrorText()->text().isEmpty());
    EXPECT_TRUE(w.ViewChartsAction()->isEnabled());
    EXPECT_TRUE(w.DataChanged());
    TPaycheck& cur = pay(w, IT::pitCurrent);
    EXPECT_EQ(cur.Income(), Money::fromDouble(3000));
    EXPECT_DOUBLE_EQ(cur.TSAPercent(), 5);
    EXPECT_EQ(cur.Four57Dollar(), Money::fromDouble(100));
    EXPECT_EQ(cur.FedStatus(), "M");
    // Every column starts as Current; the rows show the engine's figures.
    for (C c : {C::pcsCurrent, C::pcsProposed1, C::pcsProposed2}) {
        EXPECT_EQ(label(w, "NetPay", c), money(cur.THP())) << static_cast<int>(c);
        EXPECT_EQ(label(w, "StateTax", c), money(cur.StateTaxCalc()));
    }
    EXPECT_GT(cur.StateTaxCalc(), Money()); // New York withholds
    EXPECT_EQ(w.ComparisonFrame()->Row(QStringLiteral("StateTax"))->Caption->text(), stateTaxCaption("New York", 113));
    EXPECT_EQ(label(w, "TSA2", C::pcsCurrent), money(Money::fromDouble(150)));
    EXPECT_EQ(label(w, "ChangeTHP", C::pcsCurrent), "N/A");
    EXPECT_FALSE(w.ComparisonFrame()->Row(QStringLiteral("FedAllow"))->Caption->isVisibleTo(w.ComparisonFrame()));
    EXPECT_TRUE(w.ComparisonFrame()->Row(QStringLiteral("FedMultiJobs"))->Caption->isVisibleTo(w.ComparisonFrame()));

    // The pre-2020 form shows allowances instead of multiple jobs.
    w.InputFrame()->Pre2020Box()->setChecked(true);
    emit w.InputFrame()->Pre2020Box()->clicked(true);
    EXPECT_TRUE(cur.FedUsePre2020W4());
    EXPECT_TRUE(w.ComparisonFrame()->Row(QStringLiteral("FedAllow"))->Caption->isVisibleTo(w.ComparisonFrame()));
    EXPECT_EQ(w.ComparisonFrame()->Row(QStringLiteral("FedStatus"))->Caption->text(), "Federal Status/Allowances");
}

// Choosing an employer file that pays on another schedule asks whether the person takes its
// paychecks a year, which the other programs use too: Yes takes them and spreads the year's pay
// over them, No keeps the person's own count and pay; nothing is asked when the schedule stays.
TEST_F(PaycheckWindowTest, ChoosingAnEmployerThatPaysOnAnotherScheduleAsks)
{
    clients::TdmEmployer& store = clients::dmEmployer();
    const int monthlyID = store.CreateNewEmployer(QStringLiteral("Shelbyville Hospital"), employerID);
    clients::TEmployer monthly;
    store.LoadEmployer(monthlyID, monthly);
    monthly.SetPayPerYear(12);
    store.SaveEmployer(monthly);
    for (const bool take : {true, false}) {
        TfrmPayCalc w(*master);
        bool show = false;
        w.LoadClient(show);
        enterCurrentPaycheck(w);
        testsupport::AnsweringReporter asking(take);
        core::setReporter(&asking);
        QComboBox* employer = w.InputFrame()->EmployerBox();
        for (const auto& [id, asked] : {std::pair{employerID, false}, std::pair{monthlyID, true}, std::pair{monthlyID, false}}) {
            employer->setCurrentIndex(employer->findData(id));
            emit employer->activated(employer->currentIndex());
            EXPECT_EQ(!asking.asked.isEmpty(), asked) << id;
            if (asked && !asking.asked.isEmpty())
                EXPECT_EQ(asking.asked.back().toStdString(),
                          "Employer File: The employer file pays 12 paychecks a year, and the client has 26. Should the client have 12 "
                          "paychecks a year from now on? The pay per paycheck would be $6,500.00 instead of $3,000.00, so that the "
                          "annual pay stays $78,000.00. The Quick Gap and Social Security figures would use the new number too.\n\n"
                          "Yes takes the employer file's 12 paychecks a year; No keeps the client's 26.");
            asking.asked.clear();
        }
        EXPECT_TRUE(asking.messages().empty());
        core::setReporter(&reporter);
        const TPaycheck& current = pay(w, IT::pitCurrent);
        EXPECT_EQ(current.Employer()->EmployerID, monthlyID) << take;
        EXPECT_EQ(current.ActualPayPerYear(), take ? 12 : 26) << take;
        EXPECT_EQ(current.Income(), Money::fromUnits(take ? 6500 : 3000)) << take;
        EXPECT_EQ(pay(w, IT::pitProposed1).Income(), current.Income()) << take;
    }
}

// A client the Quick Gap pays 6,000 a month and whose paycheck has no employer file yet: the first
// employer file's schedule replaces the client file's 12 a year, and the year's pay stays.
TEST_F(PaycheckWindowTest, TheFirstEmployerFileKeepsTheClientFilesAnnualPay)
{
    {
        TfrmPayCalc first(*master);
        bool show = false;
        first.LoadClient(show); // makes the paycheck row
    }
    testsupport::Exec(*access, QStringLiteral("update PersonInfo set PayPerYear = 12, PaycheckValue = 6000"));
    testsupport::Exec(*access, QStringLiteral("update PaycheckInfo set Employer_Id = null, OverridePayPerYear = 'F'"));
    master->LoadFile(master->ClientID());
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    ASSERT_EQ(pay(w, IT::pitCurrent).Employer(), nullptr);
    // Saved before an employer file is chosen, the paycheck leaves the client file's schedule alone.
    clients::SaveClientFile(*access, [&] {
        w.BeforeSave();
        master->SaveData();
    });
    EXPECT_EQ(testsupport::QueryIntOn(access->DatabasePath(), QStringLiteral("select max(PayPerYear) from PersonInfo")), 12);
    testsupport::AnsweringReporter asking(true);
    core::setReporter(&asking);
    QComboBox* employer = w.InputFrame()->EmployerBox();
    employer->setCurrentIndex(employer->findData(employerID));
    emit employer->activated(employer->currentIndex());
    core::setReporter(&reporter);
    ASSERT_EQ(asking.asked.size(), 1);
    EXPECT_EQ(asking.asked.back().toStdString(),
              "Employer File: The employer file pays 26 paychecks a year, and the client has 12. Should the client have 26 paychecks "
              "a year from now on? The pay per paycheck would be $2,769.23 instead of $6,000.00, so that the annual pay stays "
              "$72,000.00. The Quick Gap and Social Security figures would use the new number too.\n\nYes takes the employer "
              "file's 26 paychecks a year; No keeps the client's 12.");
    EXPECT_EQ(pay(w, IT::pitCurrent).Income(), Money::fromDouble(2769.23));
    EXPECT_EQ(w.InputFrame()->IncomeEdit()->value(), 2769.23);
}

// The withholding menu's two editors adjust the proposal once: Enter applies the edit and closes
// the menu, whose closing takes the focus from the editor, which reports the edit a second time.
TEST_F(PaycheckWindowTest, AWithholdingAdjustmentIsAppliedOnce)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    w.show();
    struct Case {
        int editor; // 0 the change, 1 the withholding
        double typed;
    } cases[] = {{0, 50}, {1, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        w.ComparisonFrame()->Reset();
        TPaycheck& p = w.PayCalc().Paycheck(TClientSpouse::csClient, w.ComparisonFrame()->Prop1Scenario());
        const Money before = p.FedTaxCalc();
        const Money goal = c.editor == 0 ? before + Money::fromDouble(c.typed) : Money::fromDouble(c.typed);
        QMenu* menu = w.ComparisonFrame()->WithholdingMenu(C::pcsProposed1);
        menu->popup(w.mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        const QList<QDoubleSpinBox*> editors = menu->findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(editors.size(), 2);
        QDoubleSpinBox* editor = editors.at(c.editor);
        testsupport::TypeOver(editor, QString::number(c.typed));
        testsupport::PressKey(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
        EXPECT_NEAR(p.FedTaxCalc().toDouble(), goal.toDouble(), 0.5) << "from " << before.toDouble();
        // Leaving the editor once more changes nothing.
        emit editor->editingFinished();
        EXPECT_NEAR(p.FedTaxCalc().toDouble(), goal.toDouble(), 0.5);
    }
}

// The Quick Max split is the adviser's choice: an edit of the Current paycheck, which starts the
// proposals again from it, keeps it.
TEST_F(PaycheckWindowTest, EditingTheCurrentPaycheckKeepsTheQuickMaxSplit)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    QAction* split = nullptr;
    for (QAction* a : w.ComparisonFrame()->QuickMaxMenu()->actions())
        if (a->text() == "&Split Increase")
            split = a;
    ASSERT_NE(split, nullptr);
    split->trigger();
    TPaycheck& quickMax = pay(w, IT::pitMaximum);
    ASSERT_EQ(quickMax.MaxTSAIncOption(), TPaycheckQuickMaxIncContrb::pqmiccEvenInc);
    for (bool pre2020 : {true, false}) {
        w.InputFrame()->Pre2020Box()->setChecked(pre2020);
        emit w.InputFrame()->Pre2020Box()->clicked(pre2020);
        EXPECT_EQ(quickMax.FedUsePre2020W4(), pre2020); // the proposal took the edit
        EXPECT_EQ(quickMax.MaxTSAIncOption(), TPaycheckQuickMaxIncContrb::pqmiccEvenInc) << pre2020;
    }
    EXPECT_TRUE(split->isChecked());
}

// Adding a proposal is a change of the visit, which closing the window asks about.
TEST_F(PaycheckWindowTest, AnAddedProposalIsAChangeTheWindowAsksAbout)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    w.ComparisonFrame()->SetColumnVisible(C::pcsProposed2, false);
    ASSERT_FALSE(w.DataChanged());
    QToolButton* add = nullptr;
    for (QToolButton* b : w.ComparisonFrame()->findChildren<QToolButton*>())
        if (b->text() == "Add" && b->isVisibleTo(w.ComparisonFrame()))
            add = b;
    ASSERT_NE(add, nullptr);
    add->click();
    EXPECT_TRUE(w.ComparisonFrame()->ColumnVisible(C::pcsProposed2));
    EXPECT_TRUE(w.DataChanged());
}

// The proposals added beside the Current paycheck, and the deductions a proposal was given of its
// own, are the adviser's work: an edit of the Current paycheck keeps the deductions, and a save,
// close and reopen shows the same proposals with them.
TEST_F(PaycheckWindowTest, AddedProposalsAndTheirOwnDeductionsOutliveCurrentEditsAndAReopen)
{
    settings::TPaySetup& s = PaySetup();
    s.InitialCheckCount = 1;
    s.InitialCalc = settings::TProposed1Options::pp1MaxContrib;
    auto addButton = [](TfrmPayCalc& w) {
        for (QToolButton* b : w.ComparisonFrame()->findChildren<QToolButton*>())
            if (b->text() == "Add" && b->isVisibleTo(w.ComparisonFrame()))
                return b;
        return static_cast<QToolButton*>(nullptr);
    };
    {
        TfrmPayCalc w(*master);
        bool show = false;
        w.LoadClient(show);
        enterCurrentPaycheck(w);
        ASSERT_EQ(w.ComparisonFrame()->VisiblePaycheckCount(), 1);
        for (int i = 0; i < 2; ++i) {
            QToolButton* add = addButton(w);
            ASSERT_NE(add, nullptr);
            add->click();
        }
        ASSERT_EQ(w.ComparisonFrame()->Prop1Scenario(), IT::pitMaximum);
        ASSERT_EQ(w.ComparisonFrame()->Prop2Scenario(), IT::pitProposed1);
        TPaycheck& p1 = pay(w, IT::pitProposed1);
        p1.Sec125Items().Clear();
        p1.Sec125Items().Add(QStringLiteral("Dental"), Money::fromUnits(120));
        p1.Sec125Items().Add(QStringLiteral("Vision"), Money::fromUnits(80));
        type(editor(w, "Sec125", C::pcsProposed2), 200);
        type(editor(w, "AfterTax", C::pcsProposed2), 45);
        type(w.InputFrame()->IncomeEdit(), 3200);
        EXPECT_EQ(p1.Income(), Money::fromUnits(3200)); // the proposal starts again from Current
        EXPECT_EQ(p1.Sec125(), Money::fromUnits(200));
        EXPECT_EQ(p1.Sec125Items().Count(), 2);
        EXPECT_EQ(p1.AfterTaxValue(), Money::fromUnits(45));
        EXPECT_EQ(pay(w, IT::pitProposed2).Sec125(), Money::fromUnits(150)); // not given its own: follows Current
        ASSERT_TRUE(w.DataChanged());
        w.BeforeSave();
        master->SaveData();
        w.ClearDataChangeFlag();
    }
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    w.show(); // opened and left alone, nothing is changed
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(w.DataChanged());
    EXPECT_EQ(w.ComparisonFrame()->VisiblePaycheckCount(), 3);
    EXPECT_EQ(w.ComparisonFrame()->Prop1Scenario(), IT::pitMaximum);
    EXPECT_EQ(w.ComparisonFrame()->Prop2Scenario(), IT::pitProposed1);
    EXPECT_DOUBLE_EQ(editor(w, "Sec125", C::pcsProposed2)->value(), 200);
    EXPECT_DOUBLE_EQ(editor(w, "AfterTax", C::pcsProposed2)->value(), 45);
    EXPECT_EQ(pay(w, IT::pitProposed1).Sec125Items().Count(), 2);
}

// The input frame's Edit button opens the employer editor on the chosen employer file; without
// any employer file the error panel leads to the editor instead of stopping at the message.
TEST_F(PaycheckWindowTest, EditButtonAndAFreshOfficeOpenTheEmployerEditor)
{
    TfrmPayCalc w(*master);
    std::vector<int> edited;
    int broadcasts = 0;
    w.OnEditEmployer = [&](QObject*, int id) { edited.push_back(id); };
    w.OnEmployerFileChanged = [&](QObject*, int) { ++broadcasts; };
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    auto* edit = w.InputFrame()->findChild<QToolButton*>(QStringLiteral("btnEditEmployer"));
    ASSERT_NE(edit, nullptr);
    edit->click();
    EXPECT_EQ(edited, std::vector<int>{employerID});
    EXPECT_EQ(broadcasts, 0) << "opening the editor changes no employer file";
    EXPECT_EQ(core::HelpContextOf(&w), 7700);
    EXPECT_GE(w.DataPanel()->minimumWidth(), w.InputFrame()->RequiredWidth());

    testsupport::Exec(*access, QStringLiteral("update PaycheckInfo set Employer_Id = null"));
    testsupport::Exec(*access, QStringLiteral("delete from EmployerInfo"));
    w.EmployerFileChanged(employerID);
    w.InputFrame()->EmployerBox()->setCurrentIndex(-1);
    w.ValidateData();
    EXPECT_EQ(w.ErrorText()->text(), "1) No employer file exists yet. Create one, then choose it as the employer.");
    ASSERT_TRUE(w.CreateEmployerButton()->isVisibleTo(w.ErrorPanel()));
    w.CreateEmployerButton()->click();
    EXPECT_EQ(edited.back(), 0) << "a new employer file";
}

TEST_F(PaycheckWindowTest, EditSolveSaveAndReopen)
{
    Money proposed1Pay, proposed2Pay;
    {
        TfrmPayCalc w(*master);
        bool show = false;
        w.LoadClient(show);
        enterCurrentPaycheck(w);
        TframePayCalcs* f = w.ComparisonFrame();
        ASSERT_EQ(f->Prop1Scenario(), IT::pitProposed1);
        ASSERT_EQ(f->Prop2Scenario(), IT::pitProposed2);
        const Money currentPay = pay(w, IT::pitCurrent).THP();

        // Proposed #1 doubles the 403(b); the column recomputes when the field is left, fast.
        QElapsedTimer timer;
        timer.start();
        type(editor(w, "TSA1", C::pcsProposed1), 10);
        const qint64 ms = timer.elapsed();
        RecordProperty("recalc_ms", static_cast<int>(ms));
        EXPECT_LT(ms, 50);
        TPaycheck& p1 = pay(w, IT::pitProposed1);
        EXPECT_DOUBLE_EQ(p1.TSAPercent(), 10);
        EXPECT_EQ(label(w, "TSA2", C::pcsProposed1), money(Money::fromDouble(300)));
        EXPECT_EQ(editor(w, "NetPay", C::pcsProposed1)->value(), p1.THP().toDouble());
        EXPECT_LT(p1.THP(), currentPay);
        EXPECT_DOUBLE_EQ(editor(w, "ChangeTHP", C::pcsProposed1)->value(), (p1.THP() - currentPay).toDouble());
        EXPECT_DOUBLE_EQ(pay(w, IT::pitCurrent).TSAPercent(), 5); // Current untouched

        // Proposed #2: a take-home pay 100 below Current is solved into the 403(b).
        type(editor(w, "ChangeTHP", C::pcsProposed2), -100);
        TPaycheck& p2 = pay(w, IT::pitProposed2);
        EXPECT_NEAR((p2.THP() - currentPay).toDouble(), -100, 0.02);
        EXPECT_GT(p2.TSAPercent(), 5);
        EXPECT_EQ(p2.TSAValueMethod, TQualifiedPlanValueMethod::qpvmChangeInPay);

        // A 403(b) far above the yearly limit colours its editor.
        type(editor(w, "TSA1", C::pcsProposed1), 80);
        EXPECT_FALSE(editor(w, "TSA1", C::pcsProposed1)->property("limitColour").toString().isEmpty());
        type(editor(w, "TSA1", C::pcsProposed1), 10);
        EXPECT_TRUE(editor(w, "TSA1", C::pcsProposed1)->property("limitColour").toString().isEmpty());

        // The contribution solver's quick maximum on Proposed #2.
        editor(w, "Income", C::pcsProposed2)->setFocus();
        f->SetColumnVisible(C::pcsProposed2, true);
        testsupport::ModalAnswerer answer([](QWidget* dialog) {
            auto* solver = qobject_cast<TfrmPaycheckContribSolver*>(dialog);
            if (!solver)
                return;
            EXPECT_TRUE(solver->ActionButton(TPaycheckSolveItAction::siaQuickMAC)->isChecked());
            EXPECT_EQ(solver->RemainingBox()->maximum(), 26);
            solver->PaycheckBox()->setCurrentIndex(solver->PaycheckBox()->findData(static_cast<int>(IT::pitProposed2)));
            solver->accept();
        });
        f->ContribSolver();
        EXPECT_EQ(p2.TSADollar(), p2.GetMACDollars(clients::TERRetirePlanType::eptTSA, Money(), true, true, 26));
        EXPECT_FALSE(p2.TSAExceedsBasicMAC());
        proposed1Pay = p1.THP();
        proposed2Pay = p2.THP();
        EXPECT_TRUE(w.DataChanged());
        w.BeforeSave();
        master->SaveData();
        w.ClearDataChangeFlag();
        EXPECT_FALSE(w.DataChanged());
    }
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    EXPECT_FALSE(w.DataChanged());
    EXPECT_EQ(w.InputFrame()->EmployerID(), employerID);
    EXPECT_DOUBLE_EQ(w.InputFrame()->TSAEdit()->value(), 5);
    EXPECT_EQ(pay(w, IT::pitProposed1).THP(), proposed1Pay);
    EXPECT_EQ(pay(w, IT::pitProposed2).THP(), proposed2Pay);
    EXPECT_EQ(label(w, "NetPay", C::pcsCurrent), money(pay(w, IT::pitCurrent).THP()));
    EXPECT_EQ(editor(w, "NetPay", C::pcsProposed1)->value(), proposed1Pay.toDouble());

    // Reset brings both proposals back to Current.
    w.ComparisonFrame()->Reset();
    EXPECT_EQ(pay(w, IT::pitProposed1).THP(), pay(w, IT::pitCurrent).THP());
    EXPECT_EQ(editor(w, "TSA1", C::pcsProposed2)->value(), 5);
}

// The window writes its paycheck rows through transactions of its own; in a client save they are
// kept only together with the client's rows. A failure after them keeps none, quickly (the rows'
// triggers stamp the client row the save holds), and the window still has its changes to save.
TEST_F(PaycheckWindowTest, ThePaycheckIsKeptOnlyWithTheRestOfTheClientSave)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    ASSERT_TRUE(w.DataChanged());
    const QString path = access->DatabasePath();
    auto storedIncome = [&] { return testsupport::QueryIntOn(path, QStringLiteral("select coalesce(max(Income), 0) from PaycheckInfo")); };
    const int before = storedIncome();
    ASSERT_NE(before, 3000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(clients::SaveClientFile(*access,
                                         [&] {
                                             w.BeforeSave();
                                             master->SaveData();
                                             access->ExecuteSQL(
                                                 QStringLiteral("insert into ClientInfo (Client_Id) values (%1)").arg(master->ClientID()),
                                                 true); // a taken key
                                         }),
                 clients::EClientSaveError);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(storedIncome(), before);
    EXPECT_TRUE(w.DataChanged());

    clients::SaveClientFile(*access, [&] {
        w.BeforeSave();
        master->SaveData();
    });
    w.ClearDataChangeFlag();
    EXPECT_EQ(storedIncome(), 3000);
    TfrmPayCalc again(*master);
    again.LoadClient(show);
    EXPECT_EQ(pay(again, IT::pitCurrent).Income(), Money::fromDouble(3000));
}

TEST_F(PaycheckWindowTest, PrintedComparisonHoldsTheTakeHomePays)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    type(editor(w, "TSA1", C::pcsProposed1), 10);
    QString name = QStringLiteral("Compare %SECONDARY%");
    EXPECT_EQ(w.GetEnableReport(QStringLiteral("paycheck"), {}, name, {QStringLiteral("NOT1040")}), core::TQARNReportEnabled::treTrue);
    EXPECT_EQ(name, "Compare Proposed #1");
    EXPECT_EQ(w.GetEnableReport(QStringLiteral("PAYCHECK"), {}, name, {QStringLiteral("1040")}), core::TQARNReportEnabled::treFalse);
    EXPECT_EQ(w.GetEnableReport(QStringLiteral("RMD"), {}, name, {}), core::TQARNReportEnabled::treUnassigned);
    ASSERT_TRUE(w.PreparePrint());
    EXPECT_FALSE(w.PrintData()->PaycheckChartLegend.empty());
    EXPECT_TRUE(report::IsVectorPicture(
        w.PrintData()->Pipeline(QStringLiteral("plPaycheckPictures"))->pictureData(QStringLiteral("PaycheckCurrentPie"))));
    const QByteArray pdf = testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/paycheck_comparison.template.json"),
                                                           w.ReportPipelines());
    if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
        QFile out(dir + QStringLiteral("/paycheck_comparison.pdf"));
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
    }
    const QString text = testsupport::PdfTextOf(pdf);
    for (IT t : {IT::pitCurrent, IT::pitProposed1, IT::pitProposed2})
        EXPECT_TRUE(text.contains(core::Format(QStringLiteral("%.2m"), {pay(w, t).THP()}))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Take Home")));
    // Every page carries the footer lines the other reports' pages carry.
    const QStringList pages = testsupport::PdfPageTextsOf(pdf);
    ASSERT_GE(pages.size(), 2);
    // The pies' page names their slices.
    for (const TPaycheckLegendLine& line : w.PrintData()->PaycheckChartLegend)
        EXPECT_TRUE(pages[0].contains(line.Text)) << line.Text.toStdString() << "\n" << pages[0].toStdString();
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("For financial-professional use"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Sample report"))) << page.toStdString();
    }
}

// The printed comparison shows what the window shows: without its column on screen the second
// proposal has no caption, no column heading and no chart in the report.
TEST_F(PaycheckWindowTest, AProposalTheWindowDoesNotShowIsNotPrinted)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    type(editor(w, "TSA1", C::pcsProposed1), 10);
    w.ComparisonFrame()->SetColumnVisible(C::pcsProposed2, false);
    ASSERT_TRUE(w.PreparePrint());
    const QByteArray pdf = testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/paycheck_comparison.template.json"),
                                                           w.ReportPipelines());
    const QString text = testsupport::PdfTextOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Proposed #1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Proposed #2"))) << text.toStdString();
}

// Whatever the second and third columns are set to, the print holds the illustrations on screen
// and no other: their captions, values and charts, in the printed columns' order and without a
// gap; a column the window does not show prints neither a caption nor a value.
TEST_F(PaycheckWindowTest, ThePrintHoldsWhatTheColumnsShowForEveryChoice)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    TframePayCalcs& frame = *w.ComparisonFrame();
    struct Case {
        std::optional<IT> second, third;
    };
    const Case cases[] = {
        {},
        {IT::pitMaximum, {}},
        {IT::pitProposed1, {}},
        {IT::pitProposed2, {}},
        {IT::pitMaximum, IT::pitProposed1},
        {IT::pitMaximum, IT::pitProposed2},
        {IT::pitProposed1, IT::pitProposed2},
        {IT::pitProposed2, IT::pitProposed1},
    };
    auto value = [&w](const char* aPipeline, const QString& aField, int aRow = 0) {
        auto* p = static_cast<report::JitPipeline*>(w.PrintData()->Pipeline(QString::fromLatin1(aPipeline)));
        return p->onGetFieldValue(aField, aRow).toString();
    };
    for (const Case& c : cases) {
        frame.SetColumnVisible(C::pcsProposed1, c.second.has_value());
        if (c.second)
            frame.SetProp1Scenario(*c.second);
        frame.SetColumnVisible(C::pcsProposed2, c.third.has_value());
        if (c.third) {
            QComboBox* third = frame.ScenarioCombo(C::pcsProposed2);
            third->setCurrentIndex(third->findData(static_cast<int>(*c.third)));
            ASSERT_EQ(frame.Prop2Scenario(), *c.third);
        }
        ASSERT_TRUE(w.PreparePrint());
        const std::string label = (c.second ? IllustrationName(*c.second) : QStringLiteral("-")).toStdString() + " / " +
                                  (c.third ? IllustrationName(*c.third) : QStringLiteral("-")).toStdString();
        QStringList expected;
        for (IT t : {IT::pitMaximum, IT::pitProposed1, IT::pitProposed2})
            if (t == c.second || t == c.third)
                expected << IllustrationName(t);
        QStringList titles, netPays, pies;
        int netPayRow = -1;
        for (int i = 0; i < w.PrintData()->Values().Count(); ++i)
            if (w.PrintData()->Values().Items(i)->Prompt == QLatin1String("Net Pay"))
                netPayRow = i;
        ASSERT_GE(netPayRow, 0);
        for (int column = 2; column <= 4; ++column) {
            const QString title = value("plPaycheckCalcs", QStringLiteral("Title%1").arg(column));
            const QString netPay = value("plPaycheckCalcs", QStringLiteral("Value%1").arg(column), netPayRow);
            EXPECT_EQ(title.isEmpty(), netPay.isEmpty()) << label << " column " << column;
            if (!title.isEmpty())
                titles << title;
        }
        for (const char* pie : {"SecondaryName", "TertiaryName"})
            if (const QString name = value("plPaycheckPictures", QString::fromLatin1(pie)); !name.isEmpty())
                pies << name;
        EXPECT_EQ(titles.join(QStringLiteral(" | ")).toStdString(), expected.join(QStringLiteral(" | ")).toStdString()) << label;
        EXPECT_TRUE(value("plPaycheckCalcs", QStringLiteral("Title%1").arg(expected.size() + 2)).isEmpty()) << label;
        EXPECT_EQ(pies.size(), expected.size()) << label;
        for (const QString& pie : pies)
            EXPECT_TRUE(expected.contains(pie)) << label << ": " << pie.toStdString();
    }

    // On paper, Current beside Quick Max names no proposal.
    frame.SetColumnVisible(C::pcsProposed1, true);
    frame.SetProp1Scenario(IT::pitMaximum);
    frame.SetColumnVisible(C::pcsProposed2, false);
    ASSERT_TRUE(w.PreparePrint());
    const QString text = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/paycheck_comparison.template.json"), w.ReportPipelines()));
    EXPECT_FALSE(text.contains(QStringLiteral("Proposed #"))) << text.toStdString();
    EXPECT_TRUE(text.contains(core::Format(QStringLiteral("%.2m"), {pay(w, IT::pitMaximum).THP()}))) << text.toStdString();
}

// Down or Enter in an itemised or contribution editor opens what its button opens, without
// stepping the editor's value.
TEST_F(PaycheckWindowTest, DownOrEnterInAnEditorWithAButtonOpensItsPopup)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    w.show();
    TframePaycheckData* in = w.InputFrame();
    const struct {
        QDoubleSpinBox* editor;
        int key;
        std::function<QWidget*()> popup;
    } cases[] = {
        {in->Sec125Edit(), Qt::Key_Down, [in] { return static_cast<QWidget*>(in->ValuesPopup()); }},
        {in->TSAEdit(), Qt::Key_Return, [in] { return static_cast<QWidget*>(in->ContribMethodPopup()); }},
    };
    for (const auto& c : cases) {
        const double before = c.editor->value();
        c.editor->setFocus();
        testsupport::PressKey(c.editor, c.key);
        QApplication::processEvents();
        ASSERT_NE(c.popup(), nullptr) << c.key;
        EXPECT_TRUE(c.popup()->isVisible()) << c.key;
        EXPECT_DOUBLE_EQ(c.editor->value(), before);
        c.popup()->hide();
    }
    // Ctrl+Enter: the employer box opens the employer file, a proposal's Section 125 its items.
    std::vector<int> edited;
    w.OnEditEmployer = [&edited](QObject*, int id) { edited.push_back(id); };
    testsupport::PressKey(in->EmployerBox(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(edited, std::vector<int>{employerID});
    QWidget* proposed125 = w.ComparisonFrame()->Row(QStringLiteral("Sec125"))->Editors[1];
    testsupport::PressKey(proposed125, Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_NE(w.ComparisonFrame()->ValuesPopup(), nullptr);
    EXPECT_TRUE(w.ComparisonFrame()->ValuesPopup()->isVisible());
}

TEST_F(PaycheckWindowTest, SummerPayDialogCascadesAndItemsPopupNumbersNewRows)
{
    TfrmSummerPay d(nullptr);
    clients::TSummerPay sp;
    sp.SetActive(true);
    sp.SetMethod(core::TSummerPaySubtractMethod::spsmPercent);
    sp.SetSubtractValue(75);
    d.SetValues(sp);
    EXPECT_DOUBLE_EQ(d.AmountBox()->value(), 50); // held to the percent maximum
    EXPECT_FALSE(d.DataChanged());
    d.AfterBox(5)->setChecked(true); // federal and state taxes
    for (int i : {0, 1, 2, 3, 4})
        EXPECT_TRUE(d.AfterBox(i)->isChecked()) << i;
    EXPECT_FALSE(d.AfterBox(6)->isChecked());
    d.AfterBox(1)->setChecked(false); // FICA and Medicare
    for (int i : {2, 3, 4, 5, 6, 7})
        EXPECT_FALSE(d.AfterBox(i)->isChecked()) << i;
    EXPECT_TRUE(d.AfterBox(0)->isChecked());
    d.MethodBox()->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(d.AmountBox()->value(), 0);
    EXPECT_DOUBLE_EQ(d.AmountBox()->maximum(), 9999.99);
    EXPECT_FALSE(d.AfterBox(7)->isEnabled());
    EXPECT_TRUE(d.DataChanged());

    TfrmPaycheckValues v(nullptr);
    TPaycheckDeductItems items;
    items.Add(QStringLiteral("New Item"), Money::fromDouble(10));
    v.Items = &items;
    v.LoadItems();
    EXPECT_FALSE(v.Grid()->item(0, 0)->flags() & Qt::ItemIsEditable);
    v.SetAllowListEditing(true);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(v.Grid()->item(v.AddRow(), 0)->text(), QStringLiteral("New Item #%1").arg(k));
    v.Grid()->item(1, 0)->setText(QString());
    v.SetShowMoveTo125Column(true);
    v.Grid()->item(0, 2)->setCheckState(Qt::Checked);
    TPaycheckDeductItems moved;
    v.GetItemsToMove(moved);
    ASSERT_EQ(moved.Count(), 1);
    EXPECT_EQ(moved.Items(0).Value, Money::fromDouble(10));
    v.SaveItems();
    EXPECT_EQ(items.Count(), 3); // the unnamed row is dropped
    EXPECT_EQ(items.Items(0).Value, Money());
}

// The deduction items' grid shows its captions and figures whole at the size it opens with.
TEST_F(PaycheckWindowTest, TheDeductionItemsGridsColumnsAreWhole)
{
    TfrmPaycheckValues v(nullptr);
    TPaycheckDeductItems items;
    items.Add(QStringLiteral("Dental Insurance Premium"), Money::fromDouble(1234.56));
    v.Items = &items;
    v.SetShowMoveTo125Column(true);
    v.LoadItems();
    v.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CutColumns(v.Grid()), "");
}

// An item's value shows in dollars and cents and is typed within the item's limits.
TEST_F(PaycheckWindowTest, ADeductionItemsValueShowsItsCentsAndIsTypedWithinItsLimits)
{
    TfrmPaycheckValues v(nullptr);
    TPaycheckDeductItems items;
    items.Add(QStringLiteral("Dental Insurance Premium"), Money::fromDouble(12345.67));
    v.Items = &items;
    v.LoadItems();
    v.show();
    QTableWidget* grid = v.Grid();
    const QModelIndex value = grid->model()->index(0, 1);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(value));
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(value.data(), grid->locale()), QStringLiteral("$12,345.67"));
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"2000000", 200000}, {"-20000", -2000}, {"45.25", 45.25}}; // a figure beyond the limit is not taken
    for (const auto& c : cases) {
        grid->setCurrentCell(0, 1);
        grid->editItem(grid->item(0, 1));
        auto* editor = qobject_cast<QDoubleSpinBox*>(grid->indexWidget(value));
        ASSERT_NE(editor, nullptr) << c.typed;
        testsupport::TypeOver(editor, QString::fromLatin1(c.typed));
        testsupport::PressKey(editor, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(grid->item(0, 1)->data(Qt::EditRole).toDouble(), c.stored) << c.typed;
    }
    v.SaveItems();
    EXPECT_EQ(items.Items(0).Value, Money::fromDouble(45.25));
}

} // namespace
} // namespace qarn::paycheck::ui
