// The Quick Gap window on a real client database: opening for the client, the result page
// calculated from the inputs, data-entry errors in place of the results, the spouse, and a
// round trip through save and reopen.
#include "quickgap/ui/quick_gap_window.h"

#include "clients/client_data_store.h"
#include "clients/new_client_data.h"
#include "clients/sample_client.h"
#include "clients/ui/calculate_form.h"
#include "clients/ui/plan_pick_combo.h"
#include "core/command_line.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/number_text.h"
#include "core/reporter.h"
#include "core/ui/help_context.h"
#include "core/ui/report_graphics.h"
#include "db/db_dataset.h"
#include "db/stored/base_db_init.h"
#include "db/stored/shared_db_access.h"
#include "engine/accounts/cash_act_contrib_description.h"
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"
#include "engine/accounts/social_security_act.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/custom_contrib_config.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/pension/dc_account.h"
#include "engine/pension/pension_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_time_periods.h"
#include "plans/custom_pension_plans.h"
#include "plans/dc_er_contrib.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/db_option_data.h"
#include "quickgap/db_plan_value_data.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/savings_solutions.h"
#include "quickgap/ui/calc_years_dialog.h"
#include "quickgap/ui/db_option_at_ages_page.h"
#include "quickgap/ui/db_plan_value_page.h"
#include "quickgap/ui/fas_method_dialog.h"
#include "quickgap/ui/gap_print_config.h"
#include "quickgap/ui/overview_value_grid.h"
#include "quickgap/ui/pension_overview_page.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_er_contrib_panel.h"
#include "quickgap/ui/qg_hints.h"
#include "quickgap/ui/qg_method_dialogs.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/retire_years_print.h"
#include "quickgap/ui/retirement_years_page.h"
#include "quickgap/ui/savings_analysis_page.h"
#include "quickgap/ui/ss_details_page.h"
#include "quickgap/ui/ss_update_value_dialog.h"
#include "reports/report_functions.h"
#include "reports/truncated_names.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/ui/custom_prompt_form.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/register_settings_classes.h"
#include "socialsecurity/ss_actions.h"
#include "socialsecurity/ss_data_store.h"
#include "socialsecurity/ss_scenarios.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/grid_columns.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/round_trip.h"
#include "testsupport/typing.h"
#include "testsupport/window/client_file.h"
#include "testsupport/window/window_report_pdf.h"
#include "testsupport/x11_desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;
using CS = TClientSpouse;

void typeGapReportHousehold(TfrmQuickGap& w, void (*type)(TQGPersonDataFields&, const char*, double),
                            void (*typeDate)(TQGPersonDataFields&, const char*, core::DateTime),
                            void (*choosePlan)(TQGPersonDataFields&, int));

class QuickGapWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        settings::registerSettingsClasses();
        RegisterQuickGapWindow();
        // The templates call the report functions, as the program registers them.
        reports::RegisterReportFunctions();
    }
    void SetUp() override
    {
        master.UpdatePensionPlanList();
        if (master.PersonID(CS::csClient) <= 0)
            master.AddPerson(CS::csClient);
    }
    std::unique_ptr<TfrmQuickGap> open()
    {
        auto w = std::make_unique<TfrmQuickGap>(master);
        bool show = false;
        w->LoadClient(show);
        EXPECT_TRUE(show);
        w->resize(1400, 900);
        w->show();
        // The page of the active tab is made once the window has settled.
        QElapsedTimer t;
        t.start();
        while (!w->LastCalcPage() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return w;
    }
    static void type(TQGPersonDataFields& p, const char* aBase, double v)
    {
        QWidget* e = p.Editor(QString::fromLatin1(aBase));
        ASSERT_NE(e, nullptr) << aBase;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            d->setValue(v);
        else if (auto* s = qobject_cast<QSpinBox*>(e))
            s->setValue(static_cast<int>(v));
        emit static_cast<QAbstractSpinBox*>(e)->editingFinished();
    }
    static void typeDate(TQGPersonDataFields& p, const char* aBase, core::DateTime d)
    {
        auto* e = static_cast<TQGDateEdit*>(p.Editor(QString::fromLatin1(aBase)));
        ASSERT_NE(e, nullptr) << aBase;
        e->SetValue(d);
        emit e->editingFinished();
    }
    static void choosePlan(TQGPersonDataFields& p, int aPlanID)
    {
        auto* combo = p.Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        ASSERT_GE(combo->findData(aPlanID), 0) << aPlanID;
        combo->setCurrentIndex(combo->findData(aPlanID));
    }
    static TfrmPensionOverview* overview(TfrmQuickGap& w) { return dynamic_cast<TfrmPensionOverview*>(w.LastCalcPage()); }
    // The client, born 1976 and in the plan since September 2004, on a defined-benefit plan.
    static engine::TDBAccount* clientOnDBPlan(TfrmQuickGap& w, int aPlanID)
    {
        TQGPersonDataFields& client = w.DataEntry().Person(CS::csClient);
        typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
        choosePlan(client, aPlanID);
        typeDate(client, "dteDOE", EncodeDate(2004, 9, 1));
        return w.RetireCalcs().Client().DBAct();
    }
    // The gap report household typed in and the spouse shown: the overview page of the spouse's
    // plan, the one with a final average salary.
    TfrmPensionOverview* spouseOverview(TfrmQuickGap& w)
    {
        typeGapReportHousehold(w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
        w.DataEntry().ShowPerson(CS::csSpouse);
        QCoreApplication::processEvents();
        return overview(w);
    }
    void look(QWidget& widget, const QString& name)
    {
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            widget.grab().save(dir + QStringLiteral("/") + name);
        }
    }

    // For a look at a report: QARN_LOOK_DIR names a folder to keep the document in.
    static void keep(const QByteArray& aPdf, const QString& aName)
    {
        if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
            QFile out(dir + QLatin1Char('/') + aName);
            if (out.open(QIODevice::WriteOnly))
                out.write(aPdf);
        }
    }

    testsupport::TestClientFile file;
    clients::TdmMaster& master = file.Master();
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
};

TEST_F(QuickGapWindowTest, OpensCalculatesAndShowsNewResultsAfterAnEdit)
{
    auto w = open();
    EXPECT_EQ(w->Class()->Name, QStringLiteral("Quick Gap"));
    ASSERT_NE(overview(*w), nullptr) << "the required overview page is shown first";
    EXPECT_EQ(w->CalcPages()->tabText(0), QStringLiteral("Overview"));
    EXPECT_FALSE(w->DataChanged()) << "loading is no change";
    auto fundingText = [&w] {
        QElapsedTimer t;
        t.start();
        while (!overview(*w)->FundingShown() && t.elapsed() < 5000)
            QCoreApplication::processEvents();
        return overview(*w)->HeaderValue(QStringLiteral("Percent of Income Funded"), 2);
    };

    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    type(client, "spnPaychecksPerYear", 12);
    type(client, "curPaycheckIncome", 0);
    EXPECT_EQ(fundingText(), QStringLiteral("N/A")) << "no income means no need, and nothing to fund";
    type(client, "curPaycheckIncome", 8000);
    type(client, "spnRetireAge", 62);
    EXPECT_TRUE(w->DataChanged());
    EXPECT_EQ(client.Caption(QStringLiteral("curPaycheckIncome")), QStringLiteral("Current Monthly Gross Income"));
    EXPECT_EQ(w->RetireCalcs().Client().PayrollIncome(), core::Money::fromDouble(8000));
    const QString retireDate = overview(*w)->HeaderValue(QStringLiteral("Date"), 2);
    // A new person retires in the default month, June, which follows the March birthday.
    EXPECT_TRUE(retireDate.endsWith(QStringLiteral("2038"))) << retireDate.toStdString();
    const int updates = overview(*w)->UpdateCount();
    type(client, "spnRetireAge", 65);
    EXPECT_GT(overview(*w)->UpdateCount(), updates) << "an edit recalculates the visible page";
    EXPECT_TRUE(overview(*w)->HeaderValue(QStringLiteral("Date"), 2).endsWith(QStringLiteral("2041")));
    EXPECT_FALSE(overview(*w)->FundingShown()) << "the funding search waits until the edit is done";
    EXPECT_TRUE(fundingText().endsWith(QLatin1Char('%')));
    look(*w, QStringLiteral("quickgap_client.png"));
}

// The Overview's groups are as tall as their tables: no empty band above the Social Security
// start age table or around the values table.
TEST_F(QuickGapWindowTest, TheOverviewsGroupsHaveNoEmptyBands)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    type(client, "curPaycheckIncome", 8000);
    QCoreApplication::processEvents();
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    for (const char* name : {"lgSocialSecurityAct", "lgRetireValues"}) {
        auto* group = page->findChild<QGroupBox*>(QLatin1String(name));
        ASSERT_NE(group, nullptr) << name;
        ASSERT_TRUE(group->isVisible()) << name;
        auto* table = group->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr) << name;
        const int above = table->geometry().top();
        const int below = group->height() - table->geometry().bottom();
        EXPECT_LE(above, group->sizeHint().height() - table->height()) << name << ": a band above the table";
        EXPECT_LE(below, 20) << name << ": a band below the table";
    }
    look(*w, QStringLiteral("overview_groups.png"));
}

TEST_F(QuickGapWindowTest, AMissingDateOfEmploymentListsTheErrorInPlaceOfTheResults)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    choosePlan(client, 183);
    ASSERT_EQ(w->RetireCalcs().Client().PlanID(), 183);
    EXPECT_TRUE(client.RowShown(QStringLiteral("dteDOE")));
    ASSERT_EQ(w->ErrorMessages().size(), 1);
    EXPECT_EQ(w->ErrorMessages()[0], QStringLiteral("1) No date entered for client's \"Entered Plan Date\""));
    EXPECT_FALSE(w->CalcPages()->isVisibleTo(w.get()));
    typeDate(client, "dteDOE", EncodeDate(2008, 9, 1));
    EXPECT_TRUE(w->ErrorMessages().isEmpty());
    EXPECT_TRUE(w->CalcPages()->isVisibleTo(w.get()));
    EXPECT_TRUE(client.RowShown(QStringLiteral("dteDBSpousesDOB")));
    EXPECT_FALSE(client.RowShown(QStringLiteral("curDCPreTaxActBalance")));
    look(*w, QStringLiteral("quickgap_db.png"));
}

// The years of service through a date are a group of their own under the entry date, shown only
// for that method.
TEST_F(QuickGapWindowTest, TheYearsOfServiceThroughADateAreAGroupOfTheirOwn)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    for (const char* name : {"curYOSThroughDate", "dteYOSDate"}) {
        QGroupBox* group = nullptr;
        for (QWidget* p = client.Editor(QLatin1String(name)); p && !group; p = p->parentWidget())
            group = qobject_cast<QGroupBox*>(p);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->title(), QStringLiteral("Years-of-Service (YOS) for Date")) << name;
        EXPECT_FALSE(client.RowShown(QLatin1String(name))) << name << ": the date-of-employment method is the default";
    }
}

// The first start's sample client and a couple made in the New Client dialog open on results:
// the default plan's entry date is the date of employment; only a person without one is told
// to enter it.
TEST_F(QuickGapWindowTest, TheSampleClientAndANewCoupleWithDatesOfEmploymentOpenOnResults)
{
    // As the program's start has it: new persons get the settings' default plan, which needs
    // the entry date.
    db::stored::TBaseDBInit::SetPlanIdExistsFunc(
        [](int aPlanID, std::uint8_t aFilter) { return plans::GetPensionPlanIDExists(aPlanID, aFilter != 0); });
    const std::shared_ptr<void> unset(nullptr, [](void*) { db::stored::TBaseDBInit::SetPlanIdExistsFunc({}); });
    const int defaultPlan = settings::Config()->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG"))->DefaultPlanID;
    db::TDBDataset& jane = master.GetCSDataset(CS::csClient);
    jane.Edit();
    jane.FieldByName(QStringLiteral("PensionPlan_ID")).SetAsInteger(defaultPlan);
    jane.Post();
    clients::CompleteSampleClient(master);
    {
        auto w = open();
        EXPECT_EQ(w->ErrorMessages().join('\n').toStdString(), "");
        EXPECT_TRUE(w->CalcPages()->isVisibleTo(w.get()));
        EXPECT_EQ(w->RetireCalcs().Client().PlanID(), defaultPlan);
        EXPECT_GT(w->RetireCalcs().Client().PayrollIncome(), core::Money());
    }
    for (const bool spouseEmployed : {true, false}) {
        clients::TNewClientModel made(clients::TClientActionType::catNew, clients::TNewClientSettings(), file.Access(), 0);
        made.Client.FirstName = QStringLiteral("Carl");
        made.Client.LastName = made.Spouse.LastName = QStringLiteral("Reyes");
        made.Client.DOB = EncodeDate(1972, 4, 2);
        made.Client.DOE = EncodeDate(1998, 8, 15);
        made.HasSpouse = true;
        made.Spouse.FirstName = QStringLiteral("Dora");
        made.Spouse.DOB = EncodeDate(1974, 11, 20);
        if (spouseEmployed)
            made.Spouse.DOE = EncodeDate(2001, 1, 8);
        ASSERT_EQ(made.ValidateEntries(), QString());
        made.SaveClientData(master.AgentID());
        master.RefreshData();
        master.LoadFile(made.ClientID());
        auto w = open();
        SCOPED_TRACE(spouseEmployed);
        ASSERT_EQ(w->RetireCalcs().Spouse().PlanID(), defaultPlan);
        w->DataEntry().SetIncludeSpouse(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->DataEntry().Person(CS::csClient).Inputs().DOE, EncodeDate(1998, 8, 15));
        if (spouseEmployed) {
            EXPECT_EQ(w->DataEntry().Person(CS::csSpouse).Inputs().DOE, EncodeDate(2001, 1, 8));
            EXPECT_EQ(w->ErrorMessages().join('\n').toStdString(), "");
        } else {
            EXPECT_EQ(w->ErrorMessages(), QStringList{QStringLiteral("1) No date entered for spouse's \"Entered Plan Date\"")});
        }
    }
}

// A payout's annuity rate reads in dollars a month per $1,000 with two decimals, a rate of return
// as a percent with four.
TEST_F(QuickGapWindowTest, TheAnnuityRateReadsWithTwoDecimalsARateOfReturnWithFour)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    choosePlan(client, 427);
    auto* rate = qobject_cast<QDoubleSpinBox*>(client.Editor(QStringLiteral("curActPayoutROR")));
    auto* method = qobject_cast<QComboBox*>(client.Editor(QStringLiteral("icbActPayoutMethod")));
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(method, nullptr);
    const std::pair<plans::TRetirePayoutMethod, const char*> cases[] = {{plans::TRetirePayoutMethod::rpmAnnuitize, "$8.00"},
                                                                        {plans::TRetirePayoutMethod::rpmAsNeeded, "8.0000%"}};
    for (const auto& [payout, text] : cases) {
        const int at = method->findData(static_cast<int>(payout));
        ASSERT_GE(at, 0) << static_cast<int>(payout);
        method->setCurrentIndex(at);
        QCoreApplication::processEvents();
        type(client, "curActPayoutROR", 8);
        EXPECT_EQ(rate->text(), QString::fromLatin1(text));
    }
}

TEST_F(QuickGapWindowTest, ABenefitHeldFromTheFormerMethodIsOfferedOnceTheWindowHasOpened)
{
    db::TDBDataset& row = master.GetCSDataset(CS::csClient);
    row.Edit();
    row.FieldByName(QStringLiteral("SSVALUEMETHOD")).SetAsInteger(static_cast<int>(TSocialSecurityValueMethod::ssvmFRAValueFuture));
    row.FieldByName(QStringLiteral("SSKnownValue")).SetAsFloat(1850);
    row.FieldByName(QStringLiteral("SSFRAValueFRA")).SetAsFloat(0);
    row.Post();
    master.LoadFile(master.ClientID());

    auto w = open();
    int asked = 0;
    bool okEnabledBeforeChoice = true;
    w->AskSSUpdate = [&](TfrmSSUpdateValue& d) {
        ++asked;
        okEnabledBeforeChoice = d.OKButton()->isEnabled();
        d.UpdateChoice()->click();
        EXPECT_TRUE(d.OKButton()->isEnabled());
        return true;
    };
    QElapsedTimer t;
    t.start();
    while (asked == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(asked, 1) << "asked once, shortly after opening";
    EXPECT_FALSE(okEnabledBeforeChoice) << "OK waits for one of the two choices";
    const TQGPersonInputs& c = w->DataEntry().Person(CS::csClient).Inputs();
    EXPECT_DOUBLE_EQ(c.SSFRAValueFRA, 1850);
    EXPECT_EQ(c.OldSSMonthlyValue, core::Money());
    EXPECT_TRUE(w->DataChanged());
    EXPECT_FALSE(w->CheckSocialSecurityValue()) << "nothing is left to offer";
    w->SaveClient();
    EXPECT_EQ(
        testsupport::QueryInt(file.Access(), QStringLiteral("select cast(SSFRAValueFRA as integer) from PersonInfo where Person_Id = %1")
                                                 .arg(master.PersonID(CS::csClient))),
        1850);
    EXPECT_EQ(
        testsupport::QueryInt(
            file.Access(),
            QStringLiteral("select cast(SSKnownValue as integer) from PersonInfo where Person_Id = %1").arg(master.PersonID(CS::csClient))),
        0);
}

TEST_F(QuickGapWindowTest, InputsSurviveSaveAndReopen)
{
    {
        auto w = open();
        TframeQGClientData& frame = w->DataEntry();
        TQGPersonDataFields& client = frame.Person(CS::csClient);
        typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
        type(client, "spnPaychecksPerYear", 26);
        type(client, "curPaycheckIncome", 3000);
        type(client, "curAvgRaise", 2.5);
        type(client, "spnRetireAge", 63);
        choosePlan(client, 427);
        ASSERT_NE(w->RetireCalcs().Client().DCAct(), nullptr);
        type(client, "curDCPreTaxActBalance", 150000);
        type(client, "curDCPreRetireROR", 6);
        frame.InflationEditor()->setValue(2.75);
        emit frame.InflationEditor()->editingFinished();
        EXPECT_DOUBLE_EQ(w->RetireCalcs().Settings().PreRetireCOLA(), 2.75);
        frame.SetIncludeSpouse(true);
        EXPECT_GT(master.PersonID(CS::csSpouse), 0) << "including the spouse adds the spouse's row";
        EXPECT_TRUE(w->RetireCalcs().HasSpouse());
        frame.ShowPerson(CS::csSpouse);
        TQGPersonDataFields& spouse = frame.Person(CS::csSpouse);
        typeDate(spouse, "dteDOB", EncodeDate(1978, 8, 20));
        type(spouse, "curPaycheckIncome", 2200);
        choosePlan(spouse, 183);
        typeDate(spouse, "dteDOE", EncodeDate(2012, 1, 1));
        EXPECT_EQ(w->GetCSShowing(), CS::csSpouse);
        EXPECT_DOUBLE_EQ(spouse.Inputs().PaycheckIncome, 2200);
        EXPECT_EQ(master.GetCSDataset(CS::csSpouse).RecordCount(), 1);
        EXPECT_TRUE(w->ErrorMessages().isEmpty()) << w->ErrorMessages().join(QStringLiteral("; ")).toStdString();
        look(*w, QStringLiteral("quickgap_spouse_db.png"));
        frame.ShowPerson(CS::csClient);
        look(*w, QStringLiteral("quickgap_client_dc.png"));
        EXPECT_TRUE(w->DataChanged());
        w->SaveClient();
        w->ClearDataChangeFlag();
        EXPECT_FALSE(w->DataChanged());
        EXPECT_EQ(testsupport::QueryInt(
                      file.Access(),
                      QStringLiteral("select PaycheckValue from PersonInfo where Person_Id = %1").arg(master.PersonID(CS::csSpouse))),
                  2200);
    }
    master.LoadFile(master.ClientID());
    auto again = open();
    TframeQGClientData& frame = again->DataEntry();
    EXPECT_TRUE(frame.HasSpouse());
    EXPECT_DOUBLE_EQ(frame.InflationEditor()->value(), 2.75);
    const TQGPersonInputs& c = frame.Person(CS::csClient).Inputs();
    EXPECT_EQ(c.DOB, EncodeDate(1976, 3, 10));
    EXPECT_EQ(c.PaychecksPerYear, 26);
    EXPECT_DOUBLE_EQ(c.PaycheckIncome, 3000);
    EXPECT_DOUBLE_EQ(c.AvgRaise, 2.5);
    EXPECT_EQ(c.RetireAge, 63);
    EXPECT_EQ(c.PlanID, 427);
    EXPECT_DOUBLE_EQ(c.PreTax.Balance, 150000);
    EXPECT_DOUBLE_EQ(c.DCRate, 6);
    const TQGPersonInputs& s = frame.Person(CS::csSpouse).Inputs();
    EXPECT_EQ(s.DOB, EncodeDate(1978, 8, 20));
    EXPECT_DOUBLE_EQ(s.PaycheckIncome, 2200);
    EXPECT_EQ(s.PlanID, 183);
    EXPECT_EQ(s.DOE, EncodeDate(2012, 1, 1));
    EXPECT_EQ(again->RetireCalcs().Spouse().DOE(), EncodeDate(2012, 1, 1));
    EXPECT_FALSE(again->DataChanged());
    // Saving right after opening writes nothing.
    again->SaveClient();
    EXPECT_FALSE(again->PensionData().GetDataChanged());
}

// "Include Spouse in Illustration" ticked for a single client and unticked again leaves the
// client single: no spouse row kept or stored, and no spouse in the projection or the Overview.
TEST_F(QuickGapWindowTest, IncludingASpouseAndTakingItBackLeavesASingleClientSingle)
{
    ASSERT_LE(master.PersonID(CS::csSpouse), 0);
    const QString spouseRows =
        QStringLiteral("select count(*) from PersonInfo where Client_Id = %1 and Person_Type_Id = 1").arg(file.ClientID());
    auto w = open();
    auto* include = w->findChild<QCheckBox*>(QStringLiteral("chkIncludeSpouse"));
    ASSERT_NE(include, nullptr);
    include->click();
    EXPECT_TRUE(w->RetireCalcs().HasSpouse()) << "ticked, the spouse is in the illustration";
    include->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(include->isChecked());
    EXPECT_LE(master.PersonID(CS::csSpouse), 0) << "no spouse row for a spouse nobody entered";
    EXPECT_FALSE(w->RetireCalcs().HasSpouse());
    EXPECT_FALSE(w->RetireCalcs().Client().SpousesDOBValid());
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    page->UpdateDisplay(false);
    for (const char* row : {"Spouse", "Spouse Life Expectancy (Age)"})
        EXPECT_TRUE(page->HeaderValue(QLatin1String(row), 1).isEmpty()) << row;
    w->SaveClient();
    master.SaveData();
    EXPECT_EQ(testsupport::QueryInt(file.Access(), spouseRows), 0);
    master.LoadFile(master.ClientID());
    EXPECT_FALSE(master.HasSpouse());
    EXPECT_FALSE(open()->DataEntry().HasSpouse());
}

// The visible-plans menu stays open for clicks on its checks; Enter on one closes it before the
// item toggles, and the change still reaches the window once the menu is gone.
TEST_F(QuickGapWindowTest, AVisiblePlansCheckTakenWithEnterReachesTheWindow)
{
    auto w = open();
    TframeQGClientData& frame = w->DataEntry();
    int changes = 0;
    frame.OnPlanVisibilityChanged = [&changes] { ++changes; };
    frame.PrepareVisiblePlansMenu();
    QMenu* menu = frame.VisiblePlansMenu();
    QAction* all = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String("Show All Plans"))
            all = a;
    ASSERT_NE(all, nullptr);
    const bool before = all->isChecked();
    menu->popup(QPoint(100, 100));
    menu->setActiveAction(all);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_NE(all->isChecked(), before);
    EXPECT_EQ(changes, 1);
}

// The plan list shows the long names of the sample plans whole, also once a plan that adds its
// own rows and buttons is chosen, on a 1600 and on a 1280 pixel wide screen.
TEST_F(QuickGapWindowTest, TheRetirementPlanListShowsLongPlanNamesWhole)
{
    auto w = open();
    auto* plan = w->findChild<clients::TPlanPickCombo*>(QStringLiteral("icbRetirePlan_C"));
    ASSERT_NE(plan, nullptr);
    QComboBox* combo = plan->Combo();
    for (const QSize screen : {QSize(1600, 1000), QSize(1280, 800)})
        for (const int planID : {156, 183}) {
            choosePlan(w->DataEntry().Person(CS::csClient), planID);
            w->resize(screen);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            EXPECT_GE(text.width(), combo->fontMetrics().horizontalAdvance(combo->currentText()))
                << combo->currentText().toStdString() << " at " << screen.width();
        }
}

// The household of the save-and-reopen test: a client with a defined-contribution plan and a
// spouse with a defined-benefit plan.
void typeGapReportHousehold(TfrmQuickGap& w, void (*type)(TQGPersonDataFields&, const char*, double),
                            void (*typeDate)(TQGPersonDataFields&, const char*, core::DateTime),
                            void (*choosePlan)(TQGPersonDataFields&, int))
{
    TframeQGClientData& frame = w.DataEntry();
    TQGPersonDataFields& client = frame.Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    type(client, "spnPaychecksPerYear", 26);
    type(client, "curPaycheckIncome", 3000);
    type(client, "curAvgRaise", 2.5);
    type(client, "spnRetireAge", 63);
    choosePlan(client, 427);
    type(client, "curDCPreTaxActBalance", 150000);
    type(client, "curDCPreRetireROR", 6);
    frame.SetIncludeSpouse(true);
    frame.ShowPerson(CS::csSpouse);
    TQGPersonDataFields& spouse = frame.Person(CS::csSpouse);
    typeDate(spouse, "dteDOB", EncodeDate(1978, 8, 20));
    type(spouse, "curPaycheckIncome", 2200);
    choosePlan(spouse, 183);
    typeDate(spouse, "dteDOE", EncodeDate(2012, 1, 1));
    frame.ShowPerson(CS::csClient);
}

TEST_F(QuickGapWindowTest, TheGapReportPrintsTheProjectionsOwnFigures)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    type(w->DataEntry().Person(CS::csClient), "curDCPreTaxElectivePercent", 6); // the client defers 6 % to the 401(k)
    ASSERT_TRUE(w->ErrorMessages().isEmpty()) << w->ErrorMessages().join(QStringLiteral("; ")).toStdString();
    engine::TDBAccount* db = w->RetireCalcs().Spouse().DBAct();
    ASSERT_NE(db, nullptr);
    const core::Money shortfall = w->RetireCalcs().RetireValues().Averages().Shortfall();
    const int activeOption = db->ActiveOptionIdx();
    ASSERT_TRUE(w->PreparePrint());
    EXPECT_EQ(w->RetireCalcs().RetireValues().Averages().Shortfall(), shortfall)
        << "the options' values at other ages leave the projection as it was";
    EXPECT_EQ(db->ActiveOptionIdx(), activeOption);

    // The spouse's defined-benefit plan: each visible option, its values at whole ages, and the primary option's calculation.
    TdmDBCalcs& dm = w->DBCalcs();
    report::JitPipeline* options = dm.Pipeline(QStringLiteral("plDBOptions"));
    ASSERT_EQ(options->recordCount(), db->Options().VisibleCount());
    for (int i = 0, rec = 0; i < db->Options().Count(); ++i) {
        engine::TDBActBaseOption* o = db->Options().Items(i);
        if (!o->Visible)
            continue;
        options->moveTo(rec++);
        EXPECT_EQ(options->fieldValue(QStringLiteral("OptionName")).toString(), o->Name());
        EXPECT_EQ(options->fieldValue(QStringLiteral("BothValue")).toMoney(), core::MoneyRoundCurrency(o->MonthlyValue()))
            << o->Name().toStdString();
    }
    EXPECT_GT(dm.Pipeline(QStringLiteral("plDBOptionsGrid"))->recordCount(), options->recordCount());
    report::JitPipeline* normal = dm.Pipeline(QStringLiteral("plDBNormalData"));
    ASSERT_EQ(normal->recordCount(), 1);
    normal->moveTo(0);
    EXPECT_EQ(normal->fieldValue(QStringLiteral("CS_ID")).toInt(), static_cast<int>(CS::csSpouse));
    EXPECT_DOUBLE_EQ(normal->fieldValue(QStringLiteral("Value")).toDouble(), db->PrimaryOption()->AnnualValue().toDouble());
    EXPECT_EQ(normal->fieldValue(QStringLiteral("PrimaryOptionShortName")).toString(),
              db->DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptPrimaryOption).isEmpty()
                  ? QStringLiteral("[Primary Option]")
                  : db->DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptPrimaryOption));
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plDBCostOptions"))->recordCount(), db->Options().Count() - 1);
    const QByteArray overviewPdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1734"));
    keep(overviewPdf, QStringLiteral("gap_overview.pdf"));
    const QString overviewText = testsupport::PdfTextOf(overviewPdf);
    const QStringList overviewLines = overviewText.split(QLatin1Char('\n'));
    EXPECT_TRUE(overviewText.contains(core::FormatFloat(QStringLiteral("$,0"), db->PrimaryOption()->AnnualValue().toDouble())))
        << overviewText.toStdString();
    for (int i = 0; i < options->recordCount(); ++i) {
        options->moveTo(i);
        // A long name wraps onto a second line; its row starts with the beginning of the name.
        const QString name = options->fieldValue(QStringLiteral("OptionName")).toString();
        const QString value = core::FormatFloat(QStringLiteral("$,0"), options->fieldValue(QStringLiteral("BothValue")).toDouble());
        const auto line = std::find_if(overviewLines.begin(), overviewLines.end(),
                                       [&](const QString& l) { return l.trimmed().startsWith(name.left(20)); });
        ASSERT_NE(line, overviewLines.end()) << name.toStdString() << "\n" << overviewText.toStdString();
        EXPECT_TRUE(line->contains(value)) << line->toStdString() << " " << value.toStdString();
    }

    auto dollars = [](core::Money v) { return core::FormatFloat(QStringLiteral("$,0"), v.toDouble()); };

    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1178"));
    ASSERT_FALSE(pdf.isEmpty());
    // The result periods as the projection holds them after the pages prepared their print data.
    engine::TRetireSavingValues& values = w->RetireCalcs().RetireValues();
    engine::TRetireValuesTimePeriods& years = values.MonthlyAvgs();
    ASSERT_GT(years.Count(), 10);
    report::JitPipeline* pipeline = w->DBCalcs().Pipeline(QStringLiteral("plRetireYears"));
    ASSERT_EQ(pipeline->recordCount(), years.Count());
    const QString text = testsupport::PdfTextOf(pdf);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < years.Count(); ++i) {
        const engine::TRetireValuesTimePeriod& y = years[i];
        pipeline->moveTo(i);
        EXPECT_EQ(pipeline->fieldValue(QStringLiteral("IncomeNeed")).toMoney(), y.TotalNeed());
        EXPECT_EQ(pipeline->fieldValue(QStringLiteral("IncomeShortfall")).toMoney(), y.Shortfall());
        const QString year = QString::number(y.Year());
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString& l) { return l.trimmed().startsWith(year + QLatin1Char(' ')); });
        ASSERT_NE(line, lines.end()) << year.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(line->contains(dollars(y.TotalNeed()))) << line->toStdString() << " need " << dollars(y.TotalNeed()).toStdString();
        EXPECT_TRUE(line->contains(dollars(y.Shortfall()))) << line->toStdString() << " shortfall " << dollars(y.Shortfall()).toStdString();
    }
    for (const QString& figure : {dollars(values.Averages().Shortfall()), dollars(values.RetireBalance()),
                                  dollars(values.GetMonthlySavingsNeededNoTax(CS::csClient, 0)), QStringLiteral("Retirement Years")})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    // The couple's need in percents of their incomes, worded as a sentence.
    ASSERT_FALSE(values.IncomeModels().UseDollarModel());
    for (const char* words : {" of the first retiree's income, ", " of your combined incomes and "})
        EXPECT_TRUE(text.simplified().contains(QLatin1String(words))) << words << "\n" << text.toStdString();

    const QByteArray data = testsupport::WindowReportPdf(master, *w, QStringLiteral("1175"));
    const QString dataText = testsupport::PdfTextOf(data);
    for (const QString& figure : {QStringLiteral("Date of Birth"), QStringLiteral("3/10/1976"), QStringLiteral("8/20/1978"),
                                  QStringLiteral("Retirement Investments"), QStringLiteral("Age and Date Calculations*"),
                                  QStringLiteral("Survivor Benefit Option"), db->ActiveOption()->Name()})
        EXPECT_TRUE(dataText.contains(figure)) << figure.toStdString() << "\n" << dataText.toStdString();
    // The client's 401(k) deferral, described as the account makes it.
    engine::TDCAccount* dc = w->RetireCalcs().Client().DCAct();
    ASSERT_NE(dc, nullptr);
    QString deferral;
    engine::DescribeCashActContrib(dc, deferral);
    EXPECT_EQ(deferral, QStringLiteral("Contributes 6% of gross pay."));
    EXPECT_TRUE(dataText.simplified().contains(QStringLiteral("Contributions: ") + deferral)) << dataText.toStdString();
    EXPECT_FALSE(dataText.contains(QStringLiteral("Contributions: None")));
    // For a look at the pages: QARN_LOOK_DIR names a folder to keep the documents in.
    if (const QString dir = qEnvironmentVariable("QARN_LOOK_DIR"); !dir.isEmpty()) {
        for (const auto& [name, bytes] :
             {std::pair{QStringLiteral("gap_retire_years.pdf"), pdf}, std::pair{QStringLiteral("gap_data.pdf"), data}}) {
            QFile out(dir + QLatin1Char('/') + name);
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
        }
    }
}

// A plan the adviser made in the plan editor and chose in Quick Gap is the client's plan: its
// fields show, the projection calculates on it and the gap report prints its name.
TEST_F(QuickGapWindowTest, APlanMadeInThePlanEditorIsTheClientsPlan)
{
    db::stored::SetSharedDBAccess(&file.Access());
    struct Unshare {
        ~Unshare() { db::stored::SetSharedDBAccess(nullptr); }
    } unshare;
    plans::TdmCustomPensionPlans store(file.Access(), [] { return 0; });
    int plan = 0;
    {
        plans::TfrmCustomPensionPlans editor(store);
        editor.OnAskName = [](const QString&, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("District 401(k)"));
        };
        editor.OnAsk = [](const QString&, const QString&, int) { return static_cast<int>(QMessageBox::Yes); };
        ASSERT_TRUE(editor.NewPlan());
        editor.SalaryPercent()->setValue(2); // the district adds 2 % of pay
        ASSERT_TRUE(editor.Save());
        plan = editor.PlanID();
    }
    master.UpdatePensionPlanList();
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    type(client, "curPaycheckIncome", 3000);
    choosePlan(client, plan);
    type(client, "curDCPreTaxActBalance", 50000);
    ASSERT_TRUE(w->ErrorMessages().isEmpty()) << w->ErrorMessages().join(QStringLiteral("; ")).toStdString();
    engine::TDCAccount* dc = w->RetireCalcs().Client().DCAct();
    ASSERT_NE(dc, nullptr);
    ASSERT_NE(dc->DCPlan(), nullptr);
    EXPECT_EQ(dc->DCPlan()->PlanName, QStringLiteral("District 401(k)"));
    for (const char* field : {"curDCPreTaxActBalance", "curDCPreTaxElectivePercent", "curDCPreRetireROR"})
        EXPECT_TRUE(client.Editor(QString::fromLatin1(field))->isVisibleTo(w.get())) << field;
    EXPECT_GT(dc->RetireActBalance(), core::Money::fromUnits(50000));

    ASSERT_TRUE(w->PreparePrint());
    const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1175")));
    EXPECT_TRUE(text.contains(QStringLiteral("District 401(k)"))) << text.toStdString();
    for (const char* wrong : {"(None)", "Unassigned"})
        EXPECT_FALSE(text.contains(QLatin1String(wrong))) << wrong << "\n" << text.toStdString();
}

// A custom plan saved while the window is open is offered at once by both persons' plan lists.
TEST_F(QuickGapWindowTest, APlanMadeWhileTheWindowIsOpenIsOfferedAtOnce)
{
    db::stored::SetSharedDBAccess(&file.Access());
    struct Unshare {
        ~Unshare() { db::stored::SetSharedDBAccess(nullptr); }
    } unshare;
    auto w = open();
    plans::TdmCustomPensionPlans store(file.Access(), [] { return 0; });
    int plan = 0;
    {
        plans::TfrmCustomPensionPlans editor(store);
        editor.OnAskName = [](const QString&, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("County 457(b)"));
        };
        editor.OnAsk = [](const QString&, const QString&, int) { return static_cast<int>(QMessageBox::Yes); };
        ASSERT_TRUE(editor.NewPlan());
        ASSERT_TRUE(editor.Save());
        plan = editor.PlanID();
    }
    master.UpdatePensionPlanList();
    w->PensionPlanListChanged();
    for (CS cs : {CS::csClient, CS::csSpouse}) {
        auto* combo = w->DataEntry().Person(cs).Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        EXPECT_GE(combo->findData(plan), 0) << static_cast<int>(cs);
    }
    choosePlan(w->DataEntry().Person(CS::csClient), plan);
    EXPECT_EQ(w->RetireCalcs().Client().PlanID(), plan);
}

// The sample cash balance plan: its balance and interest rate are asked for, pay credits of 5 %
// and interest credits build the account up to retirement, and the account pays the retirement
// income and prints in the gap report (a hypothetical account of pay and interest credits, as the
// Department of Labor describes cash balance plans).
TEST_F(QuickGapWindowTest, TheSampleCashBalancePlanCreditsPayAndInterestAndPaysOut)
{
    engine::bindings::RegisterEngineScriptLibraries(); // as the program does: plan scripts name the person
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    type(client, "curPaycheckIncome", 3000);
    choosePlan(client, 350);
    typeDate(client, "dteDOE", EncodeDate(2010, 1, 1));
    ASSERT_TRUE(client.CustomPromptsShown());
    auto balanceAfter = [&](double aBalance, double aInterest) {
        for (const auto& [name, value] : {std::pair{"Balance", aBalance}, std::pair{"InterestCredit", aInterest}}) {
            auto* edit = qobject_cast<QAbstractSpinBox*>(client.CustomPrompts().PromptByName(QString::fromLatin1(name)));
            EXPECT_NE(edit, nullptr) << name;
            if (!edit)
                return core::Money();
            if (auto* d = qobject_cast<QDoubleSpinBox*>(edit))
                d->setValue(value);
            QFocusEvent leave(QEvent::FocusOut); // the value counts as the field is left
            QCoreApplication::sendEvent(edit, &leave);
        }
        QCoreApplication::processEvents();
        return w->RetireCalcs().Client().DBAct()->CashAct().RetireBalance();
    };
    ASSERT_NE(w->RetireCalcs().Client().DBAct(), nullptr);
    const core::Money credits = balanceAfter(0, 0);
    EXPECT_TRUE(w->ErrorMessages().isEmpty()) << w->ErrorMessages().join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(w->RetireCalcs().Client().DBAct()->Plan()->CustomPensionCalcs().ErrorFlag());
    // 5 % of 3,000 a month (raised 3 % a year) for the 15 years to retirement.
    EXPECT_GT(credits, core::Money::fromUnits(150 * 12 * 15));
    EXPECT_LT(credits, core::Money::fromUnits(150 * 12 * 15 * 1.3));
    const core::Money withBalance = balanceAfter(50000, 0);
    EXPECT_EQ(withBalance, credits + core::Money::fromUnits(50000));
    const core::Money withInterest = balanceAfter(50000, 4);
    EXPECT_GT(withInterest, withBalance * 1.5L) << "15 years of 4 % interest credits";

    // The account pays the retirement income, and the report names it with its balance.
    engine::TDBCashAccount& cash = w->RetireCalcs().Client().DBAct()->CashAct();
    EXPECT_TRUE(cash.ActHasDist());
    EXPECT_GT(w->RetireCalcs().RetireValues().Averages().IncomeByAccount(&cash, {}, {}, plans::TRetireIncomeTaxType::rittPreTax, false),
              core::Money());
    ASSERT_TRUE(w->PreparePrint());
    const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1175")));
    for (const QString& figure :
         {QStringLiteral("Current Account Balance"), QStringLiteral("$50,000"), QStringLiteral("Cash Balance Account")})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    look(*w, QStringLiteral("quickgap_cash_balance.png"));
}

// A household with one account of every kind the projection holds: the data pages print each
// account's section with the projection's own figures.
TEST_F(QuickGapWindowTest, TheGapReportPrintsEveryAccountOfTheHousehold)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    engine::TRetireCalcs& calcs = w->RetireCalcs();

    engine::TSavingsAct& ira = calcs.SavingsActs().AddAct(9101);
    ira.SetName(QStringLiteral("Brokerage IRA"));
    ira.SetBalance(core::Money::fromUnits(40000));
    ira.SetDepType(plans::TRetireActDepMethod::radmDollar);
    ira.SetDepDollar(core::Money::fromUnits(250));
    ira.SetDepPerYear(12);
    ira.SetDistStartMethod(plans::TSavingsDistStartMethods::sdsmOwnersAge);
    ira.SetDistStartValue(66);
    // A scheduled change of the deposit, with yearly increases after it.
    ira.DepositInc().SetMethod(plans::TSavingsActDepIncMethod::sadimCustomize);
    ira.CustomContribChanges().SetChangeMethodID(plans::ccetDate);
    engine::TContribChangeEvent& change = ira.CustomContribChanges().Events().Add();
    change.SetDate(EncodeDate(2030, 1, 1));
    change.SetContribMethod(plans::TRetireActDepMethod::radmDollar);
    change.SetDollarContrib(core::Money::fromUnits(400));
    change.IncInfo().SetMethod(plans::TSavingsActDepIncMethod::sadimIncContribValue);
    change.IncInfo().SetIncDollar(core::Money::fromUnits(25));
    change.IncInfo().SetIncYears(5);
    ira.Changed();

    engine::TSavingsAct& inherited = calcs.SavingsActs().AddAct(9102);
    inherited.SetName(QStringLiteral("Mother's IRA"));
    inherited.SetBalance(core::Money::fromUnits(90000));
    inherited.SetRMDMethod(2);
    inherited.SetRMDYearInherited(2024);
    inherited.SetSecureActDistMethod(plans::TRetireActRMDSecureActDistMethod::rsadCustom);
    for (int weight : {1, 1, 2})
        inherited.SecureActDistYears().Add(weight);
    inherited.Changed();

    engine::TKnownIncomeAct& rent = calcs.KnownIncomeActs().AddAct(9103);
    rent.SetName(QStringLiteral("Rental House"));
    rent.SetOwner(plans::TRetireActOwner::raoClient);
    rent.SetPayValue(core::Money::fromUnits(1200));
    rent.SetPayPerYear(12);
    rent.SetEndMethod(engine::TKnownIncomeEnding::kieDate);
    rent.SetEndValue(EncodeDate(2050, 12, 31).serial());

    engine::TLumpSumAct& sale = calcs.LumpSumActs().AddAct(9104);
    sale.SetName(QStringLiteral("Cabin Sale"));
    sale.SetTrigger(0);
    sale.SetTriggerValue(68);
    sale.SetGrowth(2);
    sale.SetDistValue(core::Money::fromUnits(120000));

    ASSERT_TRUE(w->PreparePrint());
    auto money = [](core::Money v) { return core::Format(QStringLiteral("%.0m"), {v}); };
    TdmDBCalcs& dm = w->DBCalcs();
    TGAClientReportRecords& rows = dm.PrintData().PersonInfo();
    auto rowOf = [&](const QString& aHeader, const QString& aSub, const QString& aPrompt) -> const TGAClientReportRecord* {
        for (int i = 0; i < rows.Count(); ++i) {
            const TGAClientReportRecord& r = rows.Items(i);
            if (r.Header == aHeader && (aSub.isNull() || r.SubHeader == aSub) && r.Prompt == aPrompt)
                return &r;
        }
        return nullptr;
    };
    struct Expect {
        const char* header;
        const char* sub;
        const char* prompt;
        QString data;
    };
    const Expect expected[] = {
        {"Retirement Investments", "Brokerage IRA", "Balance", QStringLiteral("$40,000")},
        {"Retirement Investments", "Brokerage IRA", "Ongoing Contributions", QStringLiteral("$250, Monthly")},
        {"Retirement Investments", "Brokerage IRA", "Annual Dollar Increase for Each Deposit:", QStringLiteral("$25")},
        {"Retirement Investments", "Brokerage IRA", "Number of years to increase contributions:", QStringLiteral("5")},
        {"Retirement Investments", "Brokerage IRA", "Start Distributions", QStringLiteral("Age 66")},
        {"Retirement Investments", "Brokerage IRA", "Account Type for Contribution Limits", QStringLiteral("None")},
        {"Retirement Investments", "Mother's IRA", "Required Minimum Distribution", QStringLiteral("Inherited RMD")},
        {"Retirement Investments", "Mother's IRA", "Year Inherited", QStringLiteral("2024")},
        {"Retirement Investments", "Mother's IRA", "Distribution Per Year", QStringLiteral("25%; 25%; 50%")},
        {"Known Incomes", "Rental House", "Income Stream Value", QStringLiteral("$1,200 Monthly")},
        {"Known Incomes", "Rental House", "Ending Value*", QStringLiteral("12/31/2050")},
        {"Lump Sums", "Cabin Sale", "Client's Age", QStringLiteral("68")},
        {"Lump Sums", "Cabin Sale", "Value at Event", money(sale.Value())},
        {"Lump Sums", "Cabin Sale", "Event Date", core::FormatDateTime(QStringLiteral("mmmm yyyy"), sale.DistStartDate())},
        {"Estimated Retirement Balances", "Retirement Investments", "Potential Retirement Value", money(ira.RetireBalance())},
        {"Estimated Retirement Balances", "Retirement Investments", "Distribution Start Date",
         core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, ira.DistStartDate())},
    };
    for (const Expect& e : expected) {
        const TGAClientReportRecord* r = rowOf(QString::fromLatin1(e.header), QString::fromLatin1(e.sub), QString::fromLatin1(e.prompt));
        ASSERT_NE(r, nullptr) << e.header << " / " << e.sub << " / " << e.prompt;
        EXPECT_EQ(r->Data, e.data) << e.prompt;
    }
    EXPECT_EQ(rowOf(QStringLiteral("Known Incomes"), QStringLiteral("Rental House"), QStringLiteral("Ending Date*")), nullptr)
        << "an income ending on a date shows the date once";
    EXPECT_EQ(rowOf(QStringLiteral("Retirement Investments"), QStringLiteral("Mother's IRA"), QStringLiteral("Ongoing Contributions")),
              nullptr)
        << "an inherited account takes no contributions";
    EXPECT_GT(sale.Value(), sale.DistValue()) << "the lump sum grows to its event";

    // The client's defined-contribution plan: its rows and the value table with the savings needed.
    engine::TDCAccount* dc = calcs.Client().DCAct();
    ASSERT_NE(dc, nullptr);
    const QString clientData = QStringLiteral("%1's Data").arg(dm.FirstName(CS::csClient));
    for (const char* prompt :
         {"Pre-Retire Rate of Return*", "Current Balance", "Payout Method", "Retirement Rate of Return*", "Start Distributions"})
        EXPECT_NE(rowOf(clientData, QStringLiteral("Retirement Plan Data"), QString::fromLatin1(prompt)), nullptr) << prompt;
    TDCDataList& table = dm.PrintData().DCData();
    QStringList prompts;
    for (int i = 0; i < table.Count(); ++i)
        prompts << table.Items(i).Prompt();
    for (const char* prompt : {"Balance at Retirement", "Average Monthly Payout", "Balance at Life Expectancy", "Additional Lump Sum Today",
                               "Additional Lump Sum at Retirement"})
        EXPECT_TRUE(prompts.contains(QString::fromLatin1(prompt))) << prompt << " " << prompts.join(QLatin1Char('|')).toStdString();
    const int today = static_cast<int>(prompts.indexOf(QRegularExpression(QStringLiteral(".*Needed Starting Today"))));
    ASSERT_GE(today, 0) << prompts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(table.Items(today).Values(0), money(calcs.RetireValues().GetMonthlySavingsNeededNoTax(CS::csClient, 0)));

    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1175"));
    keep(pdf, QStringLiteral("gap_data_accounts.pdf"));
    const QString text = testsupport::PdfTextOf(pdf);
    for (const QString& figure :
         {QStringLiteral("Known Incomes"), QStringLiteral("Lump Sums"), QStringLiteral("Rental House"), QStringLiteral("Cabin Sale"),
          QStringLiteral("Mother's IRA"), QStringLiteral("25%; 25%; 50%"), QStringLiteral("Future Changes in Contrib."),
          QStringLiteral("1/1/2030"), money(sale.Value()), money(ira.RetireBalance()), QStringLiteral("Distribution Start Date")})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    // The notes belong to the spouse's plan: the page lists each person's notes, not only the client's.
    ASSERT_FALSE(dm.Notations().isEmpty());
    for (const QString& note : dm.Notations())
        EXPECT_TRUE(text.contains(note.left(30))) << note.toStdString();
}

// The longest names the client dialog takes, with spaces or with hyphens, print whole in every
// report the window prints by default: page headers name the couple as the cover does, and no
// heading, caption, row or column cuts a name or a part of one to "...".
TEST_F(QuickGapWindowTest, TheLongestNamesPrintWholeInEveryReport)
{
    const struct Names {
        QString first, last, spouse;
    } households[] = {
        {QStringLiteral("Maximiliano Alessandro Jo"), QStringLiteral("Vanderwoudenberg-Castella"),
         QStringLiteral("Konstantinos Alexandrosxy")},
        {QStringLiteral("Maximiliana-Wilhelmina-Mo"), QStringLiteral("Vanderwoudenberg-Castella"),
         QStringLiteral("Bartholomew-Christopherso")},
    };
    const QStringList reports{"1734", "1175", "1178", "1364", "1467", "1690", "1691", "1692",
                              "1693", "1694", "1371", "1372", "1731", "1732", "1733", "1735"};
    const QRegularExpression cut(QStringLiteral("([\\w-]+?)\\d?\\.\\.\\."));
    for (const Names& n : households) {
        SCOPED_TRACE(n.first.toStdString());
        testsupport::Exec(file.Access(),
                          QStringLiteral("update ClientInfo set FirstName = '%1', LastName = '%2', SpouseName = '%3' where Client_Id = %4")
                              .arg(n.first, n.last, n.spouse)
                              .arg(master.ClientID()));
        master.LoadFile(master.ClientID());
        auto w = open();
        typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
        ASSERT_TRUE(w->PreparePrint());
        const QString couple = n.first + QStringLiteral(" and ") + n.spouse + QLatin1Char(' ') + n.last;
        // What a cut before "..." may not be: the start of a name or of any of its words or
        // hyphenated parts, shorter than the rest of the name from there.
        const QStringList names{n.first, n.last, n.spouse, QStringLiteral("Social Security")};
        auto cutsAName = [&](QString aStem) {
            while (aStem.endsWith(QLatin1Char('-')))
                aStem.chop(1);
            for (const QString& name : names)
                for (qsizetype at = 0; at < name.size(); ++at)
                    if ((at == 0 || name[at - 1] == QLatin1Char(' ') || name[at - 1] == QLatin1Char('-')) &&
                        name.mid(at).startsWith(aStem, Qt::CaseInsensitive) && aStem.size() < name.size() - at)
                        return name;
            return QString();
        };
        for (const QString& id : reports) {
            const QByteArray pdf = testsupport::WindowReportPdf(master, *w, id);
            keep(pdf, QStringLiteral("long-names-%1-%2.pdf").arg(&n - households).arg(id));
            const QStringList pages = testsupport::PdfPageTextsOf(pdf);
            for (int i = 0; i < pages.size(); ++i) {
                // A name wrapped after its hyphen reads whole.
                const QString flat = pages[i].simplified().replace(QStringLiteral("- "), QStringLiteral("-"));
                if (!flat.startsWith(QStringLiteral("Disclaimer")))
                    EXPECT_TRUE(flat.contains(couple)) << id.toStdString() << " page " << i + 1 << ": " << flat.left(300).toStdString();
                for (auto m = cut.globalMatch(flat); m.hasNext();) {
                    const QRegularExpressionMatch match = m.next();
                    // A heading too long even in the smallest font is shortened and given in full in the page's legend.
                    if (flat.contains(match.captured(0) + QStringLiteral("\" is \"")))
                        continue;
                    const QString name = cutsAName(match.captured(1));
                    EXPECT_TRUE(name.isEmpty()) << id.toStdString() << " page " << i + 1 << " cuts " << name.toStdString() << " to "
                                                << match.captured(0).toStdString() << ": " << flat.toStdString();
                }
            }
        }
    }
}

// Which templates the window offers: the report type, the federal words, the plan words, the
// household's accounts, and result pages by their report page names; a word the window does
// not know refuses the template.
TEST_F(QuickGapWindowTest, TheGapWindowOffersTheTemplatesThatFitTheHousehold)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    using E = core::TQARNReportEnabled;
    auto offered = [&](const char* aType, QStringList aProperties) {
        QString name;
        return w->GetEnableReport(QString::fromLatin1(aType), QStringLiteral("Gap Analysis"), name, aProperties);
    };
    struct Case {
        const char* type;
        QStringList properties;
        E expected;
    };
    const Case cases[] = {
        {"PAYCHECK", {}, E::treUnassigned},
        {"pension", {}, E::treTrue},
        {"PENSION", {QStringLiteral("  ")}, E::treTrue},
        {"PENSION", {QStringLiteral("fers")}, E::treFalse},
        {"PENSION", {QStringLiteral("FEGLI"), QStringLiteral("DB")}, E::treFalse},
        {"PENSION", {QStringLiteral("CSRS")}, E::treFalse},
        {"PENSION", {QStringLiteral("Federal")}, E::treFalse},
        {"PENSION", {QStringLiteral("DB")}, E::treTrue},
        {"PENSION", {QStringLiteral("DC")}, E::treTrue},
        // "None" is tested first and decides: both persons have a plan.
        {"PENSION", {QStringLiteral("DC"), QStringLiteral("None")}, E::treFalse},
        {"PENSION", {QStringLiteral("DBPlanReport")}, E::treFalse},
        {"PENSION", {QStringLiteral("OtherAccounts")}, E::treFalse},
        {"PENSION", {QStringLiteral("RiskProfile")}, E::treFalse},
        {"PENSION", {QStringLiteral("Gap_Overview")}, E::treTrue},
        {"PENSION", {QStringLiteral("Gap_DBValue")}, E::treTrue},
        {"PENSION", {QStringLiteral("Budget")}, E::treFalse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offered(c.type, c.properties), c.expected) << c.type << " " << c.properties.join(QLatin1Char(',')).toStdString();
    w->RetireCalcs().SavingsActs().AddAct(9201);
    EXPECT_EQ(offered("PENSION", {QStringLiteral("OtherAccounts")}), E::treTrue) << "a savings account brings its report";

    // The reports a first print ticks are shipped ones.
    ASSERT_TRUE(w->PreparePrint());
    for (const QString& id : w->DefaultReportIds().split(QLatin1Char(','))) {
        EXPECT_FALSE(testsupport::WindowReportPdf(master, *w, id.trimmed()).isEmpty()) << id.toStdString();
    }

    // A screen capture offers the whole window, the person inputs and the page shown.
    clients::TCaptureList captures;
    w->GetCapture(captures);
    ASSERT_GE(captures.Count(), 3);
    EXPECT_EQ(captures[0].Description, QStringLiteral("Quick Gap"));
    EXPECT_EQ(captures[1].Description, QStringLiteral("Quick Gap Values"));
    EXPECT_EQ(captures[1].Handle, &w->DataEntry());
}

// Hints: "Caption|Text" shows the caption above the text and long texts wrap.
TEST(QuickGapHints, ACaptionBeforeTheBarAndAWidthForLongTexts)
{
    TQGHint h = SplitQuickGapHint(QStringLiteral("Payout Method|How the balance pays out"), 200, 1.0);
    EXPECT_EQ(h.Caption, QStringLiteral("Payout Method"));
    EXPECT_EQ(h.Text, QStringLiteral("How the balance pays out"));
    EXPECT_EQ(h.MaxWidth, 0);
    h = SplitQuickGapHint(QStringLiteral("|Leading bar"), 400, 2.0);
    EXPECT_EQ(h.Caption, QString()) << "a bar at the start splits nothing";
    EXPECT_EQ(h.Text, QStringLiteral("|Leading bar"));
    EXPECT_EQ(h.MaxWidth, 0) << "400 is not wider than 300 scaled by 2";
    EXPECT_EQ(SplitQuickGapHint(QStringLiteral("Long"), 301, 1.0).MaxWidth, 250);
    EXPECT_TRUE(QuickGapHintHtml(SplitQuickGapHint(QStringLiteral("A|B"), 10, 1.0)).contains(QStringLiteral("<b>A</b>")));
}

// After a calculation the inputs show each plan account's balance at retirement; an account
// kind without one is refused by name.
TEST_F(QuickGapWindowTest, TheInputsShowTheBalancesAtRetirementOfThePlanAccounts)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    QCoreApplication::processEvents();
    engine::TDCAccount* dc = w->RetireCalcs().Client().DCAct();
    ASSERT_NE(dc, nullptr);
    auto label = [&](const QString& aName) -> QLabel* {
        // The client's rows: the spouse's carry their own suffix.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->objectName() == aName + QStringLiteral("_C"))
                return l;
        return nullptr;
    };
    w->DataEntry().AfterCalcUpdateControls();
    QLabel* caption = label(QStringLiteral("liBalanceCaption1"));
    QLabel* value = label(QStringLiteral("liValue1"));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(value, nullptr);
    look(*w, QStringLiteral("inputs_balances.png"));
    EXPECT_EQ(caption->text(), dc->ActName(0));
    EXPECT_EQ(value->text(), core::Format(QStringLiteral("%.0m"), {dc->RetireActBalance()}));
    EXPECT_GT(dc->RetireActBalance(), core::Money::fromUnits(150000));
    QLabel* roth = label(QStringLiteral("liValue2"));
    EXPECT_EQ(roth != nullptr, dc->DCPlan()->HasRothAct()) << "the Roth account has a row of its own";
    if (roth)
        EXPECT_EQ(roth->text(), core::Format(QStringLiteral("%.0m"), {dc->RothAct().RetireBalance()}));

    EXPECT_EQ(RetireBalancesCaption(1), QStringLiteral("Estimated Balance at Retirement"));
    EXPECT_EQ(RetireBalancesCaption(2), QStringLiteral("Estimated Balances at Retirement"));
    engine::TKnownIncomeAct& income = w->RetireCalcs().KnownIncomeActs().AddAct(9301);
    income.SetName(QStringLiteral("Rent"));
    try {
        RetireBalanceOf(income);
        ADD_FAILURE() << "a known income has no balance at retirement";
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to access retirement account balance from account: Rent [TKnownIncomeAct]"));
    }
}

// The age at retirement in years and months, on the Overview and in the printed age-and-date
// table: a retirement 10 months (or one month) after a birthday reads so, not a month short.
TEST_F(QuickGapWindowTest, TheRetirementAgeKeepsItsWholeMonthsOnScreenAndInPrint)
{
    auto w = open();
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    struct Case {
        core::DateTime dob;
        int age, month;
        const char* text;
    } cases[] = {{EncodeDate(1960, 1, 31), 67, 11, "67y 10m"}, {EncodeDate(1961, 6, 30), 66, 7, "66y 1m"}};
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    for (const Case& c : cases) {
        typeDate(client, "dteDOB", c.dob);
        type(client, "spnRetireAge", c.age);
        auto* month = qobject_cast<QComboBox*>(client.Editor(QStringLiteral("icbRetireMonth")));
        ASSERT_NE(month, nullptr);
        month->setCurrentIndex(month->findData(c.month));
        QCoreApplication::processEvents();
        page->UpdateDisplay(false);
        EXPECT_EQ(page->HeaderValue(QStringLiteral("Age"), 2), QString::fromLatin1(c.text));
        w->DBCalcs().PreparePrint();
        const TGAClientReportRecords& rows = w->DBCalcs().PrintData().PersonInfo();
        QString printed;
        for (int i = 0; i < rows.Count(); ++i)
            if (rows.Items(i).GDG == TGapDataGroup::gdgClient && rows.Items(i).Prompt.endsWith(QStringLiteral("'s Age"))) {
                EXPECT_FALSE(rows.Items(i).Prompt.contains(QStringLiteral(" 's"))) << rows.Items(i).Prompt.toStdString();
                printed = rows.Items(i).Data2;
            }
        EXPECT_EQ(printed, QString::fromLatin1(c.text));
    }
}

// A plan that credits a percent a year: the Overview's annual calculation multiplies by the
// account's crediting service, added crediting years included, and both cells hint the total.
TEST_F(QuickGapWindowTest, TheOverviewsAnnualCalculationCountsTheAddedCreditingYears)
{
    auto w = open();
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    engine::TDBAccount* db = clientOnDBPlan(*w, 156);
    ASSERT_NE(db, nullptr);
    db->SetAddCreditingYOS(2);
    page->UpdateDBAct(*db);
    ASSERT_TRUE(db->UseAnnualCrediting());
    const TOverviewValueGrid* calc = page->DBCalcGrid();
    EXPECT_EQ(calc->Value(QStringLiteral("Years of Service"), 1), core::TrimmedValue(db->CreditingYOS(), 4));
    EXPECT_NE(calc->Value(QStringLiteral("Years of Service"), 1), core::TrimmedValue(w->RetireCalcs().Client().RetireYOS(), 4));
    for (int r = 0; r < calc->rowCount(); ++r)
        if (r > 0 && calc->item(r, 0)->text() == QStringLiteral("Years of Service")) {
            const QString hint = QStringLiteral("Total Crediting: ") + core::TrimmedPercent(db->CreditingValue(), 4);
            EXPECT_EQ(calc->item(r, 1)->toolTip(), hint);
            EXPECT_EQ(calc->item(r - 1, 1)->toolTip(), hint) << "the crediting percent above it";
        }
}

// The gap report's notes tell where a percent-of-primary plan's crediting comes from, after the
// plan's own notes of that person.
TEST_F(QuickGapWindowTest, TheGapReportNotesWhereThePlansCreditingComesFrom)
{
    auto w = open();
    engine::TDBAccount* db = clientOnDBPlan(*w, 156);
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(db->DBPlan()->Options().CalcsUsePercentOfPrimary);
    ASSERT_TRUE(w->PreparePrint());
    ASSERT_TRUE(db->UseAnnualCrediting() && !db->MaxPercentCreditingUsed());
    const QString note = QStringLiteral("The \"") + db->DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptPercentCrediting) +
                         QStringLiteral("\" is the percent of the ") + db->DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptFAS) +
                         QStringLiteral(
                             " the client will receive their first year of retirement. Its value is taken from the plan document.");
    const QStringList& notes = w->DBCalcs().Notations();
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_EQ(notes.last(), note);
    EXPECT_EQ(notes.count(note), 1);
}

// The gap report's plan rows carry the added service in the plan's own words and decimals, and a
// divorce reduction by its method.
TEST_F(QuickGapWindowTest, TheGapReportPrintsTheAddedServiceAndADivorceReduction)
{
    auto w = open();
    engine::TDBAccount* db = clientOnDBPlan(*w, 156);
    ASSERT_NE(db, nullptr);
    const plans::TDBAddYOS& rule = db->DBPlan()->AddCreditingYOS;
    ASSERT_TRUE(rule.Allow);
    auto printed = [&](const QString& aPrompt) {
        w->DBCalcs().PreparePrint();
        TGAClientReportRecords& rows = w->DBCalcs().PrintData().PersonInfo();
        for (int i = 0; i < rows.Count(); ++i)
            if (rows.Items(i).Prompt == aPrompt)
                return rows.Items(i).Data;
        return QStringLiteral("(none)");
    };
    EXPECT_EQ(printed(QStringLiteral("Divorce Reduction")), QStringLiteral("(none)"));
    db->SetAddCreditingYOS(2.5);
    EXPECT_EQ(printed(rule.CustomPrompt), QStringLiteral("2.5"));
    struct Case {
        int method;
        double percent, dollars, years;
        const char* text;
    };
    for (const Case& c : {Case{1, 10, 0, 0, "10% of the Benefit"}, Case{2, 0, 250, 0, "$250 per Month"},
                          Case{3, 50, 0, 12.5, "50% of the Crediting for 12.5 Years of Service"}}) {
        db->SetDivorceReduceMethod(c.method);
        db->SetDivorceReducePercent(c.percent);
        db->SetDivorceReduceDollar(core::Money::fromDouble(c.dollars));
        db->SetDivorcePercentYOS(c.years);
        EXPECT_EQ(printed(QStringLiteral("Divorce Reduction")), QString::fromLatin1(c.text)) << c.method;
    }
}

// A plan with a cash balance that may pay retirement income prints the balance, whether it is used
// for income, and how it pays out.
TEST_F(QuickGapWindowTest, TheGapReportPrintsTheCashBalanceOfAPlan)
{
    auto w = open();
    engine::TDBAccount* db = clientOnDBPlan(*w, 350);
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(db->DBPlan()->HasRetireActBalance && db->DBPlan()->CashAct.HasAccum);
    engine::TDBCashAccount& cash = db->CashActNoCalc();
    ASSERT_TRUE(cash.AssignPayoutOptions());
    w->DBCalcs().PreparePrint();
    TGAClientReportRecords& rows = w->DBCalcs().PrintData().PersonInfo();
    QStringList printed;
    for (int i = 0; i < rows.Count(); ++i)
        printed << rows.Items(i).Prompt + QLatin1Char('=') + rows.Items(i).Data;
    const QString text = printed.join(QLatin1Char('|'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Balance at Retirement=") + core::Format(QStringLiteral("%.0m"), {cash.RetireBalance()})))
        << text.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Cash Balance Used for Retirement Income=") +
                                 (cash.UseForRetireIncome() ? QStringLiteral("Yes") : QStringLiteral("No"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("|Payout Method="))) << text.toStdString();
}

// The Overview's rows for a plan that counts qualifying and crediting service apart, and the
// debug-only plan line, debug notes and calculation values.
TEST_F(QuickGapWindowTest, TheOverviewShowsQualifyingAndCreditingServiceAndTheDebugValues)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    w->DataEntry().ShowPerson(CS::csSpouse);
    QCoreApplication::processEvents();
    engine::TDBAccount* db = w->RetireCalcs().Spouse().DBAct();
    ASSERT_NE(db, nullptr);
    page->UpdateDisplay(false);
    EXPECT_FALSE(page->HeaderValue(QStringLiteral("Years of Service (YOS)"), 2).isEmpty()) << "one service count";
    EXPECT_TRUE(page->HeaderValue(QStringLiteral("Qualifying YOS"), 2).isEmpty());

    // Two added crediting years: crediting service now differs from qualifying service.
    db->SetAddCreditingYOS(2);
    core::SetDebugMode(true);
    // Debug mode is the process's: the next test starts without it, also after a failure here.
    struct DebugOff {
        ~DebugOff() { core::SetDebugMode(false); }
    } debugOff;
    db->Plan()->Variables().Add(QStringLiteral("vBenefitFactor"), core::Variant(1.85));
    page->UpdateDisplay(false);
    // A debug note the plan's script left after the calculation.
    db->Notations().Add(-3, QStringLiteral("Factor table row 7"));
    auto years = [](double y) { return core::GetYearsDescription(y, true, false, true); };
    EXPECT_EQ(page->HeaderValue(QStringLiteral("Qualifying YOS"), 2), years(db->QualifyingYOS()));
    EXPECT_EQ(page->HeaderValue(QStringLiteral("Crediting YOS"), 2), years(db->CreditingYOS()));
    EXPECT_EQ(page->HeaderValue(QStringLiteral("Crediting YOS"), 1), years(db->CreditingYOSThrough(core::Clock::today())));
    EXPECT_TRUE(page->HeaderValue(QStringLiteral("Years of Service (YOS)"), 2).isEmpty());
    // The printed age-and-date table counts the two apart as well.
    w->DBCalcs().PreparePrint();
    TGAClientReportRecords& rows = w->DBCalcs().PrintData().PersonInfo();
    QStringList printed;
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.Items(i).GDG == TGapDataGroup::gdgSpouse && rows.Items(i).Prompt.endsWith(QStringLiteral("YOS")))
            printed << rows.Items(i).Prompt + QLatin1Char('=') + rows.Items(i).Data2;
    EXPECT_EQ(printed, QStringList({QStringLiteral("Qualifying YOS=") + years(db->QualifyingYOS()),
                                    QStringLiteral("Crediting YOS=") + years(db->CreditingYOS())}));
    page->UpdateDisplay(false);
    db->Notations().Add(-3, QStringLiteral("Factor table row 7"));
    auto* plan = page->findChild<QLabel*>(QStringLiteral("lblDebugPlan"));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->text(), QStringLiteral("%1  [%2]").arg(db->Plan()->PlanName).arg(db->PlanID()));
    auto* values = page->findChild<QTreeWidget*>(QStringLiteral("grdDebugValues"));
    ASSERT_NE(values, nullptr);
    ASSERT_GE(values->topLevelItemCount(), 1);
    EXPECT_EQ(values->topLevelItem(0)->text(0), QStringLiteral("Variables"));
    bool found = false;
    for (int i = 0; i < values->topLevelItem(0)->childCount(); ++i)
        found = found || (values->topLevelItem(0)->child(i)->text(0) == QStringLiteral("vBenefitFactor") &&
                          values->topLevelItem(0)->child(i)->text(1) == QStringLiteral("1.85"));
    EXPECT_TRUE(found);
    auto* debugNotes = page->findChild<QCheckBox*>(QStringLiteral("chkDebugNotes"));
    ASSERT_NE(debugNotes, nullptr);
    EXPECT_FALSE(page->PlanNotes()->text().contains(QStringLiteral("Factor table"))) << "debug notes only when asked for";
    debugNotes->setChecked(true);
    EXPECT_TRUE(page->PlanNotes()->text().contains(QStringLiteral("[Debug 3] Factor table row 7")))
        << page->PlanNotes()->text().toStdString();
    look(*w, QStringLiteral("overview_debug.png"));
    core::SetDebugMode(false);
    debugNotes->setChecked(false);
    debugNotes->setChecked(true);
    EXPECT_FALSE(page->PlanNotes()->text().contains(QStringLiteral("Factor table"))) << "never outside debug mode";
    page->UpdateDisplay(false);
    EXPECT_FALSE(plan->isVisibleTo(page));
}

// The raise's paycheck or month: a drop-down under the raise editor; with 12 paychecks a year
// it asks for the month; Enter keeps the choice, Escape drops it.
TEST_F(QuickGapWindowTest, TheRaiseDropDownAsksForThePaycheckOrTheMonthOfTheRaise)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    type(client, "spnPaychecksPerYear", 26);
    TfrmQGRaiseCheckNo* panel = client.RaiseCheckNoPanel();
    ASSERT_NE(panel, nullptr);
    auto* check = panel->findChild<QSpinBox*>(QStringLiteral("spnRaiseCheckNo"));
    auto* month = panel->findChild<QComboBox*>(QStringLiteral("imgRaiseMonth"));
    ASSERT_NE(check, nullptr);
    ASSERT_NE(month, nullptr);
    auto* button = w->findChild<QToolButton*>(QStringLiteral("btnRaiseCheckNo_C"));
    ASSERT_NE(button, nullptr);
    button->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(month->isVisibleTo(panel));
    EXPECT_EQ(check->maximum(), 26);
    ASSERT_EQ(panel->focusWidget(), check) << "the first key typed goes into the paycheck";
    testsupport::TypeKeys(check, QStringLiteral("14"));
    EXPECT_EQ(check->value(), 14) << "typed over the paycheck shown";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &enter);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(w->RetireCalcs().Client().RaiseCheckNo(), 14) << "Enter keeps the paycheck";

    client.ShowRaiseCheckNo();
    QCoreApplication::processEvents();
    check->setValue(3);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->DataChanged());
    EXPECT_EQ(w->RetireCalcs().Client().RaiseCheckNo(), 14) << "Escape drops the change";

    // Paid monthly: the month; the 14th paycheck came down to the 12th, December.
    type(client, "spnPaychecksPerYear", 12);
    client.ShowRaiseCheckNo();
    QCoreApplication::processEvents();
    EXPECT_TRUE(month->isVisibleTo(panel));
    EXPECT_FALSE(check->isVisibleTo(panel));
    EXPECT_EQ(panel->focusWidget(), month);
    EXPECT_EQ(panel->RaiseCheckNo(), 12);
    month->setCurrentIndex(month->findData(3));
    QCoreApplication::sendEvent(panel, &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->RetireCalcs().Client().RaiseCheckNo(), 3) << "the raise comes in March";
    look(*w, QStringLiteral("raise_month.png"));

    // A paycheck number beyond the paychecks of a year comes down to the last one.
    TfrmQGRaiseCheckNo alone(nullptr);
    alone.SetPayPerYear(52);
    alone.SetRaiseCheckNo(40);
    alone.SetPayPerYear(24);
    EXPECT_EQ(alone.RaiseCheckNo(), 24);
    EXPECT_TRUE(alone.DataChanged());
    // A number that names no month reads as August.
    alone.SetPayPerYear(12);
    alone.SetRaiseCheckNo(15);
    EXPECT_EQ(alone.RaiseCheckNo(), 8);
}

// The plan warning's "Click here" link shows with the warning and opens its help topic.
TEST_F(QuickGapWindowTest, ThePlanWarningLinkOpensItsHelpTopic)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    auto* link = w->findChild<QLabel*>(QStringLiteral("flbPlanWarningLink_C"));
    auto* note = w->findChild<QLabel*>(QStringLiteral("lliPlanWarningNote_C"));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(link->isHidden(), note->isHidden()) << "the link belongs to the warning";
    EXPECT_TRUE(link->text().contains(QStringLiteral(">Click here</a> for more information.")));
    int opened = 0;
    core::SetHelpTopicOpener([&opened](int aTopic) { opened = aTopic; });
    emit link->linkActivated(QStringLiteral("#help"));
    core::SetHelpTopicOpener({});
    EXPECT_EQ(opened, 97400);
}

// A plan that expects dates of employment from a day on warns under the dates when the typed date
// is earlier, and the warning goes once the date fits.
TEST_F(QuickGapWindowTest, ThePlansDateOfEmploymentWarningStandsUnderThePlan)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    w->DataEntry().ShowPerson(CS::csSpouse);
    TQGPersonDataFields& spouse = w->DataEntry().Person(CS::csSpouse);
    plans::TPensionPlan* plan = w->RetireCalcs().Spouse().Pension()->Plan();
    ASSERT_NE(plan, nullptr);
    plan->DOEStarting = static_cast<int>(EncodeDate(2015, 1, 1).serial());
    typeDate(spouse, "dteDOE", EncodeDate(2013, 1, 1));
    auto* warning = w->findChild<QLabel*>(QStringLiteral("lliDOEPlanWarningS"));
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisibleTo(w.get()));
    EXPECT_EQ(warning->text(), QStringLiteral("Warning: Retirement plan expects a date of employment after 12/31/2014."));
    look(*w, QStringLiteral("qg_doe_warning.png"));
    typeDate(spouse, "dteDOE", EncodeDate(2016, 1, 1));
    EXPECT_FALSE(warning->isVisibleTo(w.get()));
}

// With /debug the plan list drops down as a grid of name and plan id that typing filters.
TEST(QuickGapPlanGrid, PlansShowTheirIdsBesideTheirNames)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("Sample 401(k) Plan"), 427);
    ShowPlanGrid(combo);
    auto* grid = qobject_cast<QTableView*>(combo.view());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(combo.model()->columnCount(), 2);
    EXPECT_EQ(combo.model()->index(0, 1).data().toString(), QStringLiteral("427"));
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(1), 0) << "the id comes first";
    combo.addItem(QStringLiteral("Sample Ohio Plan"), 183);
    QCoreApplication::processEvents();
    EXPECT_EQ(combo.model()->index(1, 1).data().toString(), QStringLiteral("183")) << "a refilled list keeps its ids";
    EXPECT_TRUE(combo.isEditable());
    EXPECT_EQ(combo.currentData().toInt(), 427);
}

TEST_F(QuickGapWindowTest, TheChartPagesPrintTheirOwnCharts)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    ASSERT_TRUE(w->PreparePrint());
    const QString accounts = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1372")));
    for (const QString& figure : {QStringLiteral("Accounts at Retirement"), QStringLiteral("Values shown do not account for inflation"),
                                  QStringLiteral("Estimated Total Balances at First Retirement")})
        EXPECT_TRUE(accounts.contains(figure)) << figure.toStdString() << "\n" << accounts.toStdString();
    const QString averages = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1371")));
    EXPECT_TRUE(averages.contains(QStringLiteral("Monthly Average Incomes During Retirement"))) << averages.toStdString();
}

TEST_F(QuickGapWindowTest, TheOverviewShowsEachPersonsPlanAndTheSurvivorOptions)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    engine::TRetireCalcs& calcs = w->RetireCalcs();
    auto money = [](core::Money v) { return core::Format(QStringLiteral("%.0m"), {v}); };

    // The client's defined-contribution plan.
    EXPECT_TRUE(page->DCGroup()->isVisibleTo(page));
    EXPECT_FALSE(page->DBGroup()->isVisibleTo(page));
    engine::TDCAccount* dc = calcs.Client().DCAct();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(page->RetireAccountGrid()->Value(QStringLiteral("Retirement Account Balance")), money(dc->RetireActBalance()));
    EXPECT_EQ(page->AddSavingsGrid()->Value(QStringLiteral("Additional Monthly Savings")),
              money(calcs.RetireValues().GetMonthlySavingsNeededNoTax(CS::csClient, 0)));
    EXPECT_EQ(page->AddSavingsGrid()->rowCount(), 4);
    EXPECT_FALSE(page->HeaderValue(QStringLiteral("Spouse"), 1).isEmpty()) << "the spouse's age today";
    look(*w, QStringLiteral("overview_client_dc.png"));

    // The spouse's defined-benefit plan and its survivor-benefit options.
    w->DataEntry().ShowPerson(CS::csSpouse);
    QCoreApplication::processEvents();
    ASSERT_EQ(page->WorkingWith(), CS::csSpouse);
    EXPECT_TRUE(page->DBGroup()->isVisibleTo(page));
    EXPECT_FALSE(page->DCGroup()->isVisibleTo(page));
    engine::TDBAccount* db = calcs.Spouse().DBAct();
    ASSERT_NE(db, nullptr);
    TDBOptionData* options = page->OptionData();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->RecordCount(), db->Options().VisibleCount());
    ASSERT_GE(options->RecordCount(), 2);
    EXPECT_TRUE(options->Row(0).IsPrimary);
    EXPECT_EQ(options->GetValue(0, TDBOptionData::diBothPercent).toDouble(), 100);
    EXPECT_EQ(options->GetValue(options->RecordCount(), TDBOptionData::diName).isNull(), true) << "a row past the end";
    const int active = db->ActiveOptionIdx();
    EXPECT_EQ(options->Row(0).Selected, db->ActiveOption() == db->PrimaryOption());
    EXPECT_EQ(db->ActiveOptionIdx(), active) << "building the rows leaves the active option as it was";
    EXPECT_EQ(page->OptionsGrid()->rowCount(), options->RecordCount());
    EXPECT_THROW(options->SetValue(0, TDBOptionData::diClientIncome, core::Variant(core::Money::fromDouble(10))), core::EQARNError)
        << "the primary option takes only its both-alive income";
    look(*w, QStringLiteral("overview_spouse_db.png"));

    const int other = options->Row(0).Selected ? 1 : 0;
    const int otherID = options->Row(other).ID;
    page->SelectOptionRow(other);
    EXPECT_EQ(db->ActiveOptionID(), otherID);
    EXPECT_TRUE(w->DataChanged());
    QCoreApplication::processEvents();
    ASSERT_LT(other, options->RecordCount());
    EXPECT_TRUE(options->Row(other).Selected) << "the rows are rebuilt after the edit";

    // The final-average-salary method: a new method is a change, the same manual value again is not.
    TfrmDBFASMethod* dialog = page->OpenFASMethod(page->DBCalcGrid());
    ASSERT_NE(dialog, nullptr);
    dialog->SelectFASMethod(plans::TDBFASMethod::fasmManual);
    dialog->ManualEditor()->setValue(db->FASManual().toDouble());
    dialog->btnOKClick();
    EXPECT_TRUE(dialog->DataChanged()) << "the method changed";
    EXPECT_EQ(db->FASMethod(), plans::TDBFASMethod::fasmManual);
    EXPECT_EQ(master.GetCSDataset(CS::csSpouse).FieldByName(QStringLiteral("DBFASMethod")).AsInteger(), 2);
    QCoreApplication::processEvents();
    TfrmDBFASMethod again(page, [db] { return db; });
    again.ManualEditor()->setValue(db->FASManual().toDouble());
    again.btnOKClick();
    EXPECT_FALSE(again.DataChanged()) << "the manual method again with its value unchanged";
    EXPECT_TRUE(again.Description()->text().contains(db->DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptFAS)));
}

// The final average salary chosen in its window survives saving and reopening Quick Gap.
TEST_F(QuickGapWindowTest, TheChosenFinalAverageSalaryIsKeptOnReopening)
{
    {
        auto w = open();
        TfrmPensionOverview* page = spouseOverview(*w);
        ASSERT_NE(page, nullptr);
        TfrmDBFASMethod* dialog = page->OpenFASMethod(page->DBCalcGrid());
        ASSERT_NE(dialog, nullptr);
        dialog->SelectFASMethod(plans::TDBFASMethod::fasmManual);
        dialog->ManualEditor()->setValue(100000);
        dialog->btnOKClick();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->RetireCalcs().Spouse().DBAct()->FAS(), core::Money::fromUnits(100000));
        // Typed over in its own row of the Overview.
        auto* manual = page->DBCalcGrid()->findChild<QDoubleSpinBox*>(QStringLiteral("curManualFAS"));
        ASSERT_NE(manual, nullptr);
        EXPECT_EQ(manual->text(), QStringLiteral("$100,000"));
        testsupport::TypeOver(manual, QStringLiteral("120000"));
        emit manual->editingFinished();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->RetireCalcs().Spouse().DBAct()->FAS(), core::Money::fromUnits(120000));
        EXPECT_TRUE(w->DataChanged());
        w->SaveClient();
        w->ClearDataChangeFlag();
    }
    master.LoadFile(master.ClientID());
    auto again = open();
    engine::TDBAccount* db = again->RetireCalcs().Spouse().DBAct();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->FASMethod(), plans::TDBFASMethod::fasmManual);
    EXPECT_EQ(db->FAS(), core::Money::fromUnits(120000));
}

TEST_F(QuickGapWindowTest, TheSalaryMethodWindowClosesWhenLeftAndNeverWritesIntoAnAccountAPlanChangeFreed)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    w->activateWindow();
    w->DataEntry().ShowPerson(CS::csSpouse);
    QCoreApplication::processEvents();
    ASSERT_NE(w->RetireCalcs().Spouse().DBAct(), nullptr);
    const int storedMethod = master.GetCSDataset(CS::csSpouse).FieldByName(QStringLiteral("DBFASMethod")).AsInteger();

    // Clicking outside the window (the main window taking the focus) closes it without a change.
    QPointer<TfrmDBFASMethod> dialog = page->OpenFASMethod(page->DBCalcGrid());
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), dialog.data());
    dialog->SelectFASMethod(plans::TDBFASMethod::fasmManual);
    w->activateWindow();
    for (int i = 0; i < 5 && dialog && dialog->isVisible(); ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible()) << "closed when it lost the focus";
    EXPECT_EQ(w->RetireCalcs().Spouse().DBAct()->FASMethod(), static_cast<plans::TDBFASMethod>(storedMethod));
    delete dialog.data();

    // Where the window is still open when the plan changes, OK finds no account and changes nothing.
    dialog = page->OpenFASMethod(page->DBCalcGrid());
    ASSERT_NE(dialog, nullptr);
    TQGPersonDataFields& spouse = w->DataEntry().Person(CS::csSpouse);
    auto* plans = spouse.Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
    ASSERT_NE(plans, nullptr);
    const int none = plans->findText(QStringLiteral("(No Plan)"));
    ASSERT_GE(none, 0);
    plans->setCurrentIndex(none);
    QCoreApplication::processEvents();
    ASSERT_EQ(w->RetireCalcs().Spouse().DBAct(), nullptr) << "the account the window was opened on is gone";
    if (dialog) {
        EXPECT_EQ(dialog->DBAct(), nullptr);
        dialog->SelectFASMethod(plans::TDBFASMethod::fasmManual);
        dialog->ManualEditor()->setValue(123456);
        dialog->btnOKClick();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible()) << "closed by OK";
    EXPECT_EQ(master.GetCSDataset(CS::csSpouse).FieldByName(QStringLiteral("DBFASMethod")).AsInteger(), storedMethod);
    // The survivor options' rows made for the freed account are not written through either.
    page->SelectOptionRow(1);
}

// On a desktop with a window manager the salary method window takes the focus when its button is
// clicked, so that Escape and a click outside reach it at once. The test runs itself again on a
// private X server with the openbox window manager.
TEST_F(QuickGapWindowTest, TheSalaryMethodWindowTakesTheFocusOnADesktop)
{
    if (!testsupport::OnPrivateDesktop()) {
        const testsupport::DesktopRun run = testsupport::RunOnPrivateDesktop(
            QStringLiteral("QuickGapWindowTest.TheSalaryMethodWindowTakesTheFocusOnADesktop"), QSize(1600, 1000));
        if (!run.available)
            GTEST_SKIP() << "xvfb-run and openbox are needed";
        EXPECT_TRUE(run.Passed()) << run.output.constData();
        return;
    }
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    w->DataEntry().ShowPerson(CS::csSpouse);
    testsupport::ProcessEventsFor(1000);
    ASSERT_EQ(QApplication::activeWindow(), w.get());
    auto* button = w->findChild<QPushButton*>(QStringLiteral("btnFASMethod"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    button->click();
    testsupport::ProcessEventsFor(1500);
    auto* dialog = w->findChild<TfrmDBFASMethod*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible()) << "closed as soon as it opened";
    EXPECT_EQ(QApplication::activeWindow(), dialog);
    if (QWidget* focus = QApplication::focusWidget(); focus && dialog->isVisible()) {
        // Escape goes to the window that has the focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &escape);
        testsupport::ProcessEventsFor(500);
        EXPECT_FALSE(w->findChild<TfrmDBFASMethod*>()) << "Escape closes and frees it";
    }
}

// The final-average-salary window is wide enough for its title beside the title bar's buttons.
TEST_F(QuickGapWindowTest, TheSalaryMethodWindowShowsItsTitleWhole)
{
    auto w = open();
    TfrmPensionOverview* page = spouseOverview(*w);
    ASSERT_NE(page, nullptr);
    TfrmDBFASMethod* dialog = page->OpenFASMethod(page->DBCalcGrid());
    ASSERT_NE(dialog, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Final Average Salary Calculation Method"));
    EXPECT_GE(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + 120) << "room for the title";
    dialog->close();
}

TEST_F(QuickGapWindowTest, TheSurvivorOptionsGridFollowsItsViewOptionsAndTakesCustomValues)
{
    using OI = TDBOptionData::Item;
    const QString section = QStringLiteral("Gap Analysis: Overview");
    settings::Config()->INIFile().EraseSection(section);
    {
        auto w = open();
        typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
        TfrmPensionOverview* page = overview(*w);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ConfigButton()->text(), QStringLiteral("Config")) << "the client's plan is not a defined-benefit plan";
        w->DataEntry().ShowPerson(CS::csSpouse);
        QCoreApplication::processEvents();
        ASSERT_TRUE(page->ConfigButton()->isVisibleTo(page));
        EXPECT_EQ(page->ConfigButton()->text(), QStringLiteral("Defined Benefit Config"));
        EXPECT_TRUE(page->DBGridConfigPanel()->isVisibleTo(page->DBGridConfigPanel()->parentWidget()));
        EXPECT_FALSE(page->GridConfigPanel()->isVisibleTo(page->GridConfigPanel()->parentWidget()));
        page->ConfigButton()->click();
        look(*w, QStringLiteral("overview_db_config.png"));

        // Columns follow their boxes; the savings band moves to the right of the values.
        EXPECT_TRUE(page->OptionColumnShown(OI::diName));
        EXPECT_FALSE(page->OptionColumnShown(OI::diInitialCost));
        EXPECT_FALSE(page->OptionColumnShown(OI::diID));
        page->ViewOption(QStringLiteral("Both Alive: Initial Monthly Cost"))->setChecked(true);
        EXPECT_TRUE(page->OptionColumnShown(OI::diInitialCost));
        page->ShortNameButton()->setChecked(true);
        EXPECT_TRUE(page->OptionColumnShown(OI::diShortName));
        EXPECT_FALSE(page->OptionColumnShown(OI::diName));
        QHeaderView* header = page->OptionsGrid()->horizontalHeader();
        EXPECT_LT(header->visualIndex(OI::diSavingsToday), header->visualIndex(OI::diBothIncome));
        page->SavingsPositionCombo()->setCurrentIndex(1);
        EXPECT_GT(header->visualIndex(OI::diSavingsToday), header->visualIndex(OI::diSpousePercent));

        // Customizing: every income may be typed, the primary option only its both-alive income.
        TDBOptionData* options = page->OptionData();
        ASSERT_NE(options, nullptr);
        ASSERT_GE(options->RecordCount(), 2);
        ASSERT_TRUE(options->Row(0).IsPrimary);
        EXPECT_FALSE(page->OptionCellEditable(1, OI::diClientIncome));
        page->ViewOption(QStringLiteral("Client as Survivor: Income"))->setChecked(false);
        page->CustomizeBox()->setChecked(true);
        EXPECT_TRUE(page->OptionColumnShown(OI::diClientIncome)) << "customizing shows every income";
        EXPECT_TRUE(page->OptionCellEditable(1, OI::diClientIncome));
        EXPECT_TRUE(page->OptionCellEditable(0, OI::diBothIncome));
        EXPECT_FALSE(page->OptionCellEditable(0, OI::diClientIncome));
        engine::TDBAccount* db = w->RetireCalcs().Spouse().DBAct();
        const int id = options->Row(1).ID;
        const core::Money before = db->Options().ByID(id)->MonthlyValue();
        ASSERT_TRUE(page->EditOptionCell(1, OI::diBothIncome, QStringLiteral("$1,234.00")));
        QCoreApplication::processEvents(); // the value is taken once the grid's commit has run
        EXPECT_EQ(db->Options().ByID(id)->MonthlyValue(), core::Money::fromDouble(1234));
        EXPECT_TRUE(w->DataChanged());
        EXPECT_TRUE(page->OptionsGrid()->item(1, OI::diBothIncome)->font().bold()) << "a customized value is bold";
        EXPECT_FALSE(page->EditOptionCell(1, OI::diInitialCost, QStringLiteral("5"))) << "costs are never typed";
        page->ResetCustomization();
        EXPECT_EQ(db->Options().ByID(id)->MonthlyValue(), before);
    }
    // The choices outlive the window.
    core::MemIni& ini = settings::Config()->INIFile();
    EXPECT_TRUE(ini.ReadBool(section, QStringLiteral("tblvwOptionsBothInitialCost_Visible"), false));
    EXPECT_TRUE(ini.ReadBool(section, QStringLiteral("tblvwOptionsShortName_Visible"), false));
    EXPECT_EQ(ini.ReadInteger(section, QStringLiteral("DBGridAddSavingsPosition"), 0), 1);
    auto w = open();
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ViewOption(QStringLiteral("Both Alive: Initial Monthly Cost"))->isChecked());
    EXPECT_EQ(page->SavingsPositionCombo()->currentIndex(), 1);
    EXPECT_FALSE(page->CustomizeBox()->isChecked()) << "customizing starts off in every window";
}

TEST_F(QuickGapWindowTest, SocialSecurityDetailsExplainTheEstimateOfThePersonShown)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    int tab = -1;
    for (int i = 0; i < w->CalcPages()->count(); ++i)
        if (w->CalcPages()->tabText(i) == QStringLiteral("Social Security Details"))
            tab = i;
    ASSERT_GE(tab, 0);
    w->CalcPages()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    auto* page = dynamic_cast<TfrmSSDetails*>(w->LastCalcPage());
    ASSERT_NE(page, nullptr);
    engine::TSocialSecurityAct& ss = w->RetireCalcs().Client().SocialSecurity();
    ss.SetStartMethod(socialsecurity::TSocialSecurityStartMethod::sssmRetireAge);
    ss.SetValueMethod(socialsecurity::TSocialSecurityValueMethod::ssvmCalculate);
    page->UpdateDisplay(false);
    EXPECT_TRUE(page->SimpleDisplay()->isVisibleTo(page));
    EXPECT_FALSE(page->NoCalcsLine()->isVisibleTo(page));
    EXPECT_GT(page->WorkHistory()->rowCount(), 10) << "the estimated earnings history";
    EXPECT_TRUE(page->Text(QStringLiteral("liPIAValue")).startsWith(QStringLiteral("<b>PIA: $")));
    EXPECT_EQ(page->Text(QStringLiteral("liAge62Value")), ss.CalcDetails().Age62ValueFormatted);
    look(*w, QStringLiteral("ss_details.png"));
    ss.SetValueMethod(socialsecurity::TSocialSecurityValueMethod::ssvmSpecificValue);
    page->UpdateDisplay(false);
    EXPECT_TRUE(page->NoCalcsLine()->isVisibleTo(page)) << "an entered value has no details";
    EXPECT_FALSE(page->SimpleDisplay()->isVisibleTo(page));

    // The print option is offered beside the page ("Print Options"), not among the details.
    auto* printButton = page->findChild<QToolButton*>(QStringLiteral("btndpnlPrintOptions"));
    ASSERT_NE(printButton, nullptr);
    EXPECT_EQ(printButton->text(), QStringLiteral("Print Options"));
    auto* printPanel = page->findChild<QScrollArea*>(QStringLiteral("dpnlPrintOptions"));
    ASSERT_NE(printPanel, nullptr);
    EXPECT_TRUE(printPanel->isAncestorOf(page->IncludeInReport()));
    EXPECT_FALSE(page->IncludeInReport()->isVisibleTo(page)) << "until its button is pressed";
    printButton->click();
    EXPECT_TRUE(page->IncludeInReport()->isVisibleTo(page));

    settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    page->IncludeInReport()->setChecked(false);
    page->PreparePrint();
    EXPECT_FALSE(config.SSCalcDetailsIncludeInReport);
    TfrmSSDetails later(nullptr, w->RetireCalcs(), w->PensionData(), false, nullptr);
    EXPECT_FALSE(later.IncludeInReport()->isChecked()) << "a page made later starts from the setting";
    config.SSCalcDetailsIncludeInReport = true;
}

TEST_F(QuickGapWindowTest, DBAccountIncomeShowsWhatThePensionPaysAndTheBalanceThatWouldPayIt)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    auto tabOf = [&w] {
        for (int i = 0; i < w->CalcPages()->count(); ++i)
            if (w->CalcPages()->tabText(i) == QStringLiteral("DB Account Income"))
                return i;
        return -1;
    };
    const int tab = tabOf();
    ASSERT_GE(tab, 0) << "the spouse's plan is a defined-benefit plan";
    EXPECT_FALSE(w->CalcPages()->isTabEnabled(tab)) << "the client's plan is a defined-contribution plan";
    w->DataEntry().ShowPerson(CS::csSpouse);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->CalcPages()->isTabEnabled(tab));
    w->CalcPages()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    auto* page = dynamic_cast<TfrmDBCalcDBPlanValue*>(w->LastCalcPage());
    ASSERT_NE(page, nullptr);
    page->UpdateDisplay(false);
    ASSERT_TRUE(page->ValueGroup()->isVisibleTo(page)) << page->ErrorMessage()->text().toStdString();
    const TDBValueCalcs c = page->Calcs().GetCalcs();
    EXPECT_GT(c.TotalDistValue[0], core::Money());
    EXPECT_GT(c.TotalDistValue[1], c.TotalDistValue[0]);
    EXPECT_GT(c.TotalDistValue[2], c.TotalDistValue[1]);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_LE(c.BalanceValue[s * 3], c.TotalDistValue[s]);
        EXPECT_GT(c.BalanceValue[s * 3], c.BalanceValue[s * 3 + 1]) << "less is needed at 4% than at 3%";
        EXPECT_GT(c.BalanceValue[s * 3 + 1], c.BalanceValue[s * 3 + 2]);
    }
    EXPECT_EQ(page->Text(QStringLiteral("lliTotalDist")), c.TotalDistCaption[0]);
    EXPECT_EQ(page->Text(QStringLiteral("lliRetireBalanceB1")), c.BalanceCaption[3]) << "life expectancy + 5 years at 3%";
    EXPECT_EQ(page->Text(QStringLiteral("lliRetireROR2")), QStringLiteral("4%"));
    EXPECT_FALSE(page->Text(QStringLiteral("liCalcNotes")).isEmpty());
    look(*w, QStringLiteral("db_account_income.png"));

    // Printed through the print centre: the page fills its pipeline just before the report runs.
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1731"));
    const QString text = testsupport::PdfTextOf(pdf);
    keep(pdf, QStringLiteral("gap_db_value.pdf"));
    for (const QString& figure :
         {c.Title, c.TotalDistCaption[0], c.TotalDistCaption[2], c.BalanceCaption[0], c.BalanceCaption[8], c.LifeExpectCaption[1]})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    report::JitPipeline* pl = page->Calcs().Pipeline();
    ASSERT_EQ(pl->recordCount(), 1) << "only the spouse has a defined-benefit income";
    EXPECT_EQ(pl->onGetFieldValue(QStringLiteral("retirebalance2a"), 0).toString(), c.BalanceCaption[3]);
    EXPECT_EQ(pl->onGetFieldValue(QStringLiteral("TotalDistA"), 0).toString(), c.TotalDistCaption[0]);
    EXPECT_TRUE(pl->onGetFieldValue(QStringLiteral("TotalDistA"), 1).isNull());
}

TEST_F(QuickGapWindowTest, OptionValuesAtVariousAgesShowTheBenefitAroundThePlannedDate)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    w->DataEntry().ShowPerson(CS::csSpouse);
    QCoreApplication::processEvents();
    int tab = -1;
    for (int i = 0; i < w->CalcPages()->count(); ++i)
        if (w->CalcPages()->tabText(i) == QStringLiteral("Option Values at Various Ages"))
            tab = i;
    ASSERT_GE(tab, 0);
    w->CalcPages()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    auto* page = dynamic_cast<TfrmDBCalcDBOptionAtAges*>(w->LastCalcPage());
    ASSERT_NE(page, nullptr);
    engine::TRetirePerson& spouse = w->RetireCalcs().Spouse();
    const core::DateTime planned = spouse.RetireDate();
    engine::TDBAccount* db = spouse.DBAct();
    ASSERT_NE(db, nullptr);
    const core::Money plannedBenefit = db->PrimaryOption()->MonthlyValue();
    const int active = db->ActiveOptionIdx();
    page->UpdateDisplay(false);
    EXPECT_FALSE(page->NoAnalysis()->isVisibleTo(page));
    TRetirementAgeValuesList& values = page->GridData().Data();
    ASSERT_GE(values.Count(), 4);
    EXPECT_LE(values.Count(), 9);
    const int current = values.CurrentColumnIdx();
    ASSERT_GE(current, 0);
    EXPECT_EQ(values.Items(current).Date(), planned);
    EXPECT_EQ(values.Items(current).Caption(), QStringLiteral("Planned Retirement"));
    EXPECT_EQ(values.Items(current).GetDisplayValueByIdx(rarMonthlyChange), QStringLiteral("N/A"));
    for (int i = 1; i < values.Count(); ++i)
        EXPECT_LT(values.Items(i - 1).Date(), values.Items(i).Date());
    if (current + 1 < values.Count())
        EXPECT_GE(values.Items(current + 1).MonthlyAnnuity(), values.Items(current).MonthlyAnnuity()) << "a later date pays more";
    EXPECT_EQ(spouse.RetireDate(), planned) << "the planned date is back";
    EXPECT_EQ(db->ActiveOptionIdx(), active);
    EXPECT_EQ(db->PrimaryOption()->MonthlyValue(), plannedBenefit);
    EXPECT_EQ(values.OptionNames.size(), db->Options().VisibleCount() - 1);
    EXPECT_EQ(page->Grid()->columnCount(), values.Count() + 1);
    const int columns = values.Count();
    const QString plannedText = values.Items(current).GetDisplayValueByIdx(rarMonthlyAnnuity);
    const QString plannedDateText = values.Items(current).GetDisplayValueByIdx(rarDate);
    const QStringList rows = page->RowTexts();
    EXPECT_TRUE(rows.contains(QStringLiteral("[Calculations]")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Initial Monthly Annuity")));
    EXPECT_FALSE(rows.contains(QStringLiteral("Initial Annual Annuity"))) << "monthly values only";
    look(*w, QStringLiteral("option_values_at_ages.png"));
    page->Tabs()->setCurrentIndex(1);
    look(*w, QStringLiteral("option_values_at_ages_chart.png"));
    page->Tabs()->setCurrentIndex(0);

    page->AnnualButton()->setChecked(true);
    EXPECT_TRUE(page->RowTexts().contains(QStringLiteral("Initial Annual Annuity")));
    EXPECT_FALSE(page->RowTexts().contains(QStringLiteral("Initial Monthly Annuity")));
    page->ShowCalcValuesBox()->setChecked(false);
    EXPECT_FALSE(page->PenaltyOptions()->isEnabled());
    EXPECT_FALSE(page->RowTexts().contains(QStringLiteral("Years of Service")) &&
                 page->RowTexts().contains(QStringLiteral("Pre-Penalty Value")));
    page->MonthlyButton()->setChecked(true);
    page->ShowCalcValuesBox()->setChecked(true);

    w->DataEntry().ShowPerson(CS::csClient);
    QCoreApplication::processEvents();
    page->UpdateDisplayValues(CS::csClient);
    EXPECT_TRUE(page->NoAnalysis()->isVisibleTo(page)) << "the client's plan is a defined-contribution plan";
    EXPECT_EQ(page->GridData().Data().Count(), 0);

    // Printed while the client is shown: the spouse's grid is printed and the page shows the client again.
    ASSERT_TRUE(w->PreparePrint());
    const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1732")));
    TdmDBOptionAtAges& dm = page->PrintData();
    report::JitPipeline* people = dm.Pipeline(QStringLiteral("plDBOptionValuePeople"));
    ASSERT_EQ(people->recordCount(), 1) << "only the spouse has a defined-benefit plan";
    EXPECT_EQ(people->onGetFieldValue(QStringLiteral("cs"), 0).toInt(), 1);
    EXPECT_EQ(dm.ColumnCount(CS::csSpouse), columns);
    EXPECT_EQ(dm.ColumnHeaders().Count(), columns);
    EXPECT_EQ(dm.Records().Items(0).FRecordID, 2) << "record ids start at 2";
    EXPECT_EQ(dm.ColumnValues().Count(), dm.Records().Count() * columns);
    EXPECT_TRUE(dm.Pipeline(QStringLiteral("plDBOptionValueRecords"))->onGetFieldValue(QStringLiteral("Bogus"), 0).isNull());
    for (const QString& figure : {QStringLiteral("Option Values at Various Ages"), QStringLiteral("Planned"),
                                  QStringLiteral("Initial Monthly Annuity"), plannedText, plannedDateText})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(page->NoAnalysis()->isVisibleTo(page)) << "the page shows the client again";
    keep(testsupport::WindowReportPdf(master, *w, QStringLiteral("1732")), QStringLiteral("gap_db_options_at_ages.pdf"));
}

// A single client with a defined-benefit plan whose side fund only grows: the printed grid has no
// account column that is empty in every row (the side fund's income).
TEST_F(QuickGapWindowTest, ThePrintedGridHasNoColumnEmptyInEveryRow)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1968, 4, 12));
    type(client, "curPaycheckIncome", 4500);
    choosePlan(client, 183);
    typeDate(client, "dteDOE", EncodeDate(2000, 1, 1));
    ASSERT_TRUE(w->RetireCalcs().RetireValues().MonthlyValues().HasSideFundBalance()) << "the household saves into the side fund";
    auto* page = dynamic_cast<TfrmDBCalcRetirementYears*>(w->CreateCalcPage(TfrmDBCalcRetirementYears::ClassInfo()));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(w->PreparePrint());
    ASSERT_FALSE(testsupport::WindowReportPdf(master, *w, QStringLiteral("1364")).isEmpty());
    const TdmPensionMonthlyValuesPrint& data = page->PrintData();
    // Rows of every column group: at least the periods' count (a cell past the last period is empty).
    const int rows = data.Pipeline(QStringLiteral("plPMVRecords"))->recordCount();
    ASSERT_GT(rows, 10);
    for (int c = 0; c < data.AccountValueItems().Count(); ++c) {
        const TRetireRecordBaseActColumn& column = data.AccountValueItems().Items(c);
        // The totals always print: an empty shortfall says the household is funded.
        if (column.ActType == TRetireGridReportActType::rgratTotals)
            continue;
        bool filled = false;
        for (int r = 0; r < rows && !filled; ++r)
            filled = !column.GetValue(r).trimmed().isEmpty();
        EXPECT_TRUE(filled) << column.ActName().toStdString() << " column " << c;
    }
}

// A funded household needs no savings in any variant: the print leaves out the charts whose every
// bar would read $0 (a chart without a scale).
TEST_F(QuickGapWindowTest, AFundedHouseholdsSolutionsPrintNoChartOfZeroBars)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    type(w->DataEntry().Person(CS::csClient), "curDCPreTaxActBalance", 20000000);
    ASSERT_EQ(w->RetireCalcs().RetireValues().Averages().Shortfall(), core::Money()) << "the household is funded";
    auto* page = dynamic_cast<TfrmDBCalcSavingsAnalysis*>(w->CreateCalcPage(TfrmDBCalcSavingsAnalysis::ClassInfo()));
    ASSERT_NE(page, nullptr);
    using S = TRetireSavingsSolution;
    for (int i = 0; i < 10; ++i)
        page->PrintItem(static_cast<S>(i))->setChecked(i == static_cast<int>(S::cvRetireAge) || i == static_cast<int>(S::cvWaiting));
    page->BeforePrint({});
    TRetirementScenarios& printed = page->PrintData().PrintingOptions();
    for (int i = 0; i < printed.Count(); ++i) {
        bool anything = false;
        for (int k = 0; k < printed.Items(i).FScenarios.Count(); ++k)
            anything = anything || printed.Items(i).FScenarios.Items(k).FMonthlySavings > 0;
        EXPECT_TRUE(anything) << printed.Items(i).FTitle.toStdString();
    }
    EXPECT_EQ(printed.GetScenarios(S::cvWaiting), nullptr);
    page->AfterPrint();
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1733"));
    keep(pdf, QStringLiteral("funded_solutions.pdf"));
    EXPECT_FALSE(testsupport::PdfTextOf(pdf).contains(QStringLiteral("Cost of Waiting")));
}

TEST_F(QuickGapWindowTest, RetirementSolutionsCompareTheSavingsNeededAndAdoptAClickedValue)
{
    auto w = open();
    typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    int tab = -1;
    for (int i = 0; i < w->CalcPages()->count(); ++i)
        if (w->CalcPages()->tabText(i) == QStringLiteral("Retirement Solutions"))
            tab = i;
    ASSERT_GE(tab, 0);
    w->CalcPages()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    auto* page = dynamic_cast<TfrmDBCalcSavingsAnalysis*>(w->LastCalcPage());
    ASSERT_NE(page, nullptr);
    page->UpdateDisplay(false);
    engine::TRetireCalcs& calcs = w->RetireCalcs();
    QStringList listed;
    for (int i = 0; i < page->ComparisonCombo()->count(); ++i)
        listed << page->ComparisonCombo()->itemText(i);
    EXPECT_TRUE(listed.contains(QStringLiteral("Retirement Account Pre-Retire Rate of Return"))) << listed.join(u',').toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("Retirement Plan Options"))) << "the client has no defined-benefit plan";

    // Cost of waiting: more than ten years to retirement, a year between bars.
    ASSERT_EQ(page->GetActiveComparison(), TRetireSavingsSolution::cvWaiting);
    const auto& bars = page->Scenario().Bars;
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0].Label, QStringLiteral("Start Today"));
    EXPECT_EQ(bars[0].Value, calcs.RetireValues().GetMonthlySavingsNeededNoTax(CS::csClient, 0));
    for (std::size_t i = 1; i < bars.size(); ++i)
        EXPECT_GE(bars[i].Value, bars[i - 1].Value) << "waiting costs more";
    look(*w, QStringLiteral("solutions_waiting.png"));

    // Retirement ages: every input is as it was afterwards.
    const int age = calcs.Client().RetireAgeInt();
    const core::Money need = calcs.RetireValues().GetMonthlySavingsNeededNoTax(CS::csClient, 0);
    page->SetActiveComparison(TRetireSavingsSolution::cvRetireAge);
    page->UpdateSavingsChart(false);
    ASSERT_EQ(page->Scenario().Bars.size(), 5u);
    EXPECT_TRUE(page->Scenario().Bars[2].Label.endsWith(QStringLiteral("(Current)")));
    EXPECT_EQ(page->Scenario().Bars[2].Value, need);
    EXPECT_GT(page->Scenario().Bars[0].Value, page->Scenario().Bars[4].Value) << "retiring later needs less";
    EXPECT_EQ(calcs.Client().RetireAgeInt(), age);
    EXPECT_EQ(calcs.RetireValues().GetMonthlySavingsNeededNoTax(CS::csClient, 0), need);
    look(*w, QStringLiteral("solutions_ages.png"));

    // Clicking the account's lower rate adopts it.
    engine::TDCAccount* dc = calcs.Client().DCAct();
    ASSERT_NE(dc, nullptr);
    const double rate = dc->AccumROR();
    page->SetActiveComparison(TRetireSavingsSolution::cvDCAccumROR);
    page->UpdateSavingsChart(false);
    ASSERT_EQ(page->Scenario().Bars.size(), 5u);
    EXPECT_DOUBLE_EQ(dc->AccumROR(), rate);
    page->BarClick(0);
    EXPECT_DOUBLE_EQ(dc->AccumROR(), rate - 1.0);

    // Printing draws the chosen comparisons of each person and leaves the page as it was.
    using S = TRetireSavingsSolution;
    for (int i = 0; i < 10; ++i)
        page->PrintItem(static_cast<S>(i))->setChecked(i == static_cast<int>(S::cvRetireAge) || i == static_cast<int>(S::cvWaiting));
    page->SetActiveComparison(S::cvLifeExpect);
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1733"));
    keep(pdf, QStringLiteral("gap_savings_analysis.pdf"));
    const QString text = testsupport::PdfTextOf(pdf);
    EXPECT_EQ(page->PrintData().PrintingOptions().Count(), 0) << "the drawn charts go once the report is done";
    // The same print data again, to look at what the report was given.
    page->BeforePrint({});
    TRetirementScenarios& printed = page->PrintData().PrintingOptions();
    ASSERT_EQ(printed.Count(), 3) << "the client's ages and waiting, the spouse's ages only";
    EXPECT_EQ(printed.Items(0).FScenario, S::cvRetireAge);
    EXPECT_EQ(printed.Items(1).FScenario, S::cvWaiting);
    EXPECT_EQ(printed.Items(2).FCS, CS::csSpouse);
    EXPECT_EQ(printed.Items(2).FScenario, S::cvRetireAge);
    EXPECT_EQ(printed.GetScenarios(S::cvRetireAge), &printed.Items(0)) << "the client's comes first";
    EXPECT_EQ(printed.GetScenarioCount(), printed.Items(0).FScenarios.Count() * 2 + printed.Items(1).FScenarios.Count());
    for (int i = 0; i < printed.Count(); ++i) {
        EXPECT_FALSE(printed.Items(i).FPicture.isEmpty());
        EXPECT_FALSE(printed.Items(i).FDescrip.contains(QRegularExpression(QStringLiteral("%[A-Za-z]"))))
            << printed.Items(i).FDescrip.toStdString();
        EXPECT_TRUE(text.contains(printed.Items(i).FTitle)) << printed.Items(i).FTitle.toStdString();
    }
    const core::Money current = core::Money::fromDouble(printed.Items(0).FScenarios.Items(2).FMonthlySavings);
    EXPECT_TRUE(text.contains(core::Format(QStringLiteral("%.0m"), {current}))) << "the bars' values print under them";
    EXPECT_TRUE(printed.Items(0).FDescrip.contains(QStringLiteral("below")));
    EXPECT_TRUE(page->PrintData().CurrDescrip(CS::csClient).contains(QStringLiteral("above")));
    EXPECT_TRUE(text.contains(QStringLiteral("Retirement planning is important.")));
    EXPECT_EQ(page->GetActiveComparison(), S::cvLifeExpect) << "the page shows the comparison it showed before";
    EXPECT_EQ(page->PrintData()
                  .Pipeline(QStringLiteral("plSavingsAnalysis_OneChart"))
                  ->onGetFieldValue(QStringLiteral("Title_RetireAge"), 0)
                  .toString(),
              printed.Items(0).FTitle);
    EXPECT_TRUE(page->PrintData()
                    .Pipeline(QStringLiteral("plSavingsAnalysis_OneChart"))
                    ->onGetFieldValue(QStringLiteral("Title_Inflation"), 0)
                    .isNull());
    page->AfterPrint();

    // The one-chart report prints only when the settings allow it, each comparison that fits the plan with its own chart.
    settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    config.AllowSavingsSolutionsOneChartReport = false;
    const QStringList oneChart{QStringLiteral("Gap_SavingsAnalysis"), QStringLiteral("GAP_SAVINGSANALYSIS_ONECHART")};
    EXPECT_FALSE(page->ShowReport(oneChart));
    EXPECT_TRUE(page->ShowReport({QStringLiteral("GAP_SAVINGSANALYSIS_ONECHART")})) << "only a later property asks";
    config.AllowSavingsSolutionsOneChartReport = true;
    const QByteArray oneChartPdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1735"));
    keep(oneChartPdf, QStringLiteral("gap_savings_one_chart.pdf"));
    const QString oneChartText = testsupport::PdfTextOf(oneChartPdf);
    config.AllowSavingsSolutionsOneChartReport = false;
    EXPECT_TRUE(oneChartText.contains(SavingsSolutionInfo(S::cvRetireAge).Title)) << oneChartText.toStdString();
    EXPECT_TRUE(oneChartText.contains(SavingsSolutionInfo(S::cvWaiting).Title));
    EXPECT_TRUE(oneChartText.contains(SavingsSolutionInfo(S::cvLifeExpect).Title)) << "every comparison the template draws";
    EXPECT_FALSE(oneChartText.contains(SavingsSolutionInfo(S::cvDBOption).Title)) << "the client has no defined-benefit plan";
    EXPECT_FALSE(oneChartText.contains(QStringLiteral("<SavingsFreq"))) << "the savings wording is filled in";
    core::TQARNReportGraphics graphics;
    core::TQARNReportGraphic* chart = graphics.Add(QStringLiteral("Gap_SavingsAnalysis_Inflation"), QRect(0, 0, 720, 300));
    core::TQARNReportGraphic* other = graphics.Add(QStringLiteral("Gap_AvgValues"), QRect(0, 0, 720, 300));
    chart->SetUseBitmap(false);
    EXPECT_TRUE(page->GetReportGraphic(*chart));
    EXPECT_FALSE(chart->Metafile().boundingRect().isEmpty());
    EXPECT_FALSE(page->GetReportGraphic(*other));
    EXPECT_EQ(page->PrintData().PrintingOptions().GetScenarios(S::cvInflation)->FTitle, SavingsSolutionInfo(S::cvInflation).Title)
        << "a comparison not printed yet gets its title and description";
    EXPECT_EQ(page->GetActiveComparison(), S::cvLifeExpect) << "the page shows the comparison it showed before";
}

TEST_F(QuickGapWindowTest, ThePlanHistoryOfTheDateOfEmploymentEditorCountsAndSurvivesReopening)
{
    const int person = master.PersonID(CS::csClient);
    const auto storedPeriods = [&] {
        return testsupport::QueryInt(
            file.Access(),
            QStringLiteral("select count(*) from EmploymentHistoryInfo where Person_Id = %1 and HistoryKind_Id = 1").arg(person));
    };
    double fullYOS = 0, tieredYOS = 0;
    {
        auto w = open();
        TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
        typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
        type(client, "spnRetireAge", 62);
        choosePlan(client, 183);
        typeDate(client, "dteDOE", EncodeDate(2000, 1, 1));
        ASSERT_TRUE(w->ErrorMessages().isEmpty());
        fullYOS = w->RetireCalcs().Client().RetireYOS();
        ASSERT_GT(fullYOS, 30);
        int shown = 0;
        {
            testsupport::ModalAnswerer answer([&](QWidget* modal) {
                auto* d = qobject_cast<TfrmCalcYears*>(modal);
                if (!d || shown++)
                    return;
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Employment Participation Levels"));
                EXPECT_TRUE(d->RowShown(QStringLiteral("Initial Date of Employment with Current Employer")));
                EXPECT_EQ(d->Grid()->rowCount(), 1) << "no history: one full-time period";
                // Full time through 2009, half time from 2010.
                d->InsertRow(1);
                d->SetCell(0, TfrmCalcYears::colEnd, QDate(2009, 12, 31));
                d->SetCell(1, TfrmCalcYears::colStart, QDate(2010, 1, 1));
                d->SetCell(1, TfrmCalcYears::colPercent, 50.0);
                look(*d, QStringLiteral("quickgap_plan_history.png"));
                d->OKButton()->click();
            });
            QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
            QCoreApplication::sendEvent(client.Editor(QStringLiteral("dteDOE")), &ctrlEnter);
        }
        ASSERT_EQ(shown, 1) << "Ctrl+Enter opens the employment-history dialog";
        EXPECT_EQ(w->RetireCalcs().Client().PlanHistory().Count(), 2);
        tieredYOS = w->RetireCalcs().Client().RetireYOS();
        EXPECT_NEAR(tieredYOS, 10 + (fullYOS - 10) / 2, 0.01) << "the projection counts the half-time years at half";
        EXPECT_NEAR(w->RetireCalcs().Client().YOSBetween(EncodeDate(2010, 1, 1), EncodeDate(2020, 1, 1)), 5, 0.01);
        EXPECT_TRUE(w->DataChanged());
        w->SaveClient();
        w->ClearDataChangeFlag();
        EXPECT_EQ(storedPeriods(), 2);
        EXPECT_FALSE(w->DataChanged());
    }
    master.LoadFile(master.ClientID());
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    EXPECT_EQ(w->RetireCalcs().Client().PlanHistory().Count(), 2);
    EXPECT_NEAR(w->RetireCalcs().Client().RetireYOS(), tieredYOS, 0.0001) << "the stored periods count after reopening";
    EXPECT_NEAR(w->RetireCalcs().Client().YOSBetween(EncodeDate(2010, 1, 1), EncodeDate(2020, 1, 1)), 5, 0.01)
        << "the open last period stays open";
    EXPECT_FALSE(w->DataChanged());

    // The editor's button opens the dialog directly unless the plan also takes years through a date;
    // then it offers the method menu with "Plan History...".
    auto* button = client.Editor(QStringLiteral("dteDOE"))->parentWidget()->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    const bool menuFirst = client.PlanFacts().AcceptsDateYOS;
    int shown = 0;
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            auto* d = qobject_cast<TfrmCalcYears*>(modal);
            if (!d || shown++)
                return;
            ASSERT_EQ(d->Grid()->rowCount(), 2) << "the stored periods";
            d->DeleteRow(1);
            d->SetCell(0, TfrmCalcYears::colPercent, 100.0);
            d->OKButton()->click();
        });
        button->click();
        if (menuFirst) {
            EXPECT_TRUE(client.YOSMenu()->isVisible());
            client.YOSMenu()->close();
            for (QAction* a : client.YOSMenu()->actions())
                if (a->objectName() == QStringLiteral("dxblbPlanHistory"))
                    a->trigger();
        }
    }
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(w->RetireCalcs().Client().PlanHistory().Count(), 0) << "one full-time period is no history";
    EXPECT_NEAR(w->RetireCalcs().Client().RetireYOS(), fullYOS, 0.0001);
    w->SaveClient();
    EXPECT_EQ(storedPeriods(), 0);
}

// A page only printing makes: it has no tab, so the window must create it before printing.
class TPrintOnlyTestPage : public TfrmDBCalcBaseFrame {
public:
    using TfrmDBCalcBaseFrame::TfrmDBCalcBaseFrame;
    static TfrmDBCalcBaseFrameClass Class()
    {
        static const TDBCalcPageClassInfo info = [] {
            TDBCalcPageClassInfo c;
            c.ClassName = QStringLiteral("TPrintOnlyTestPage");
            c.PageName = QStringLiteral("Print Only Test Page");
            c.PageOrder = 9999;
            c.PageVisible = false;
            c.Create = [](QWidget* aOwner, TdmDBCalcs* aDBCalcs, engine::TRetireCalcs& aCalcs, TdmFedPenData& aData,
                          bool aAdvanced) -> TfrmDBCalcBaseFrame* {
                return new TPrintOnlyTestPage(aOwner, aCalcs, aData, aAdvanced, aDBCalcs);
            };
            return c;
        }();
        return &info;
    }
    TfrmDBCalcBaseFrameClass PageClass() const override { return Class(); }
    void UpdateDisplay(bool) override {}
};

TEST_F(QuickGapWindowTest, PrintingMakesTheMissingPagesWithProgressAndOffersTheVerticalSpacing)
{
    if (!GetByClassName(QStringLiteral("TPrintOnlyTestPage")))
        RegisterDBCalcForm(TPrintOnlyTestPage::Class());
    auto w = open();
    ASSERT_EQ(w->Pages().GetByClass(TPrintOnlyTestPage::Class()), nullptr);
    QStringList progress;
    w->OnCreatingCalcPage = [&](const QString& aMsg) { progress << aMsg; };
    ASSERT_TRUE(w->PreparePrint());
    ASSERT_FALSE(progress.isEmpty());
    const QString total = progress.back().section(QLatin1Char(' '), -1);
    for (int i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], QStringLiteral("Creating %1 of %2").arg(i + 1).arg(total));
    TfrmDBCalcBaseFrame* made = w->Pages().GetByClass(TPrintOnlyTestPage::Class());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isVisible()) << "a page without a tab stays out of sight";
    progress.clear();
    w->CreateAllCalcPages(TPensionActionState::pasPrinting);
    EXPECT_TRUE(progress.isEmpty()) << "nothing is missing any more";

    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    const settings::TGapReportVertLayout kept = cfg.ReportVerticalLayout;
    cfg.ReportVerticalLayout = settings::TGapReportVertLayout::grvlTight;
    for (int round = 0; round < 2; ++round) {
        QGroupBox group;
        w->ConfigPrintOptions(&group);
        auto* form = qobject_cast<QFormLayout*>(group.layout());
        ASSERT_NE(form, nullptr);
        auto* combo = group.findChild<QComboBox*>(QStringLiteral("FicbRptVertLayout"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(combo))->text(), QStringLiteral("Vertical Spacing"));
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), round == 0 ? QStringLiteral("Tight") : QStringLiteral("Very Tight"))
            << "the combo follows the setting";
        if (round == 0) {
            combo->setCurrentIndex(2);
            emit combo->activated(2);
            EXPECT_EQ(cfg.ReportVerticalLayout, settings::TGapReportVertLayout::grvlVeryTight) << "a choice is stored at once";
        }
    }
    cfg.ReportVerticalLayout = kept;
}

TEST_F(QuickGapWindowTest, TheEmployerContributionPanelReplacesThePlansMatchOnlyOnceTheAdviserEntersOne)
{
    {
        auto w = open();
        TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
        typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
        type(client, "curPaycheckIncome", 6000);
        choosePlan(client, 427);
        engine::TDCAccount* dc = w->RetireCalcs().Client().DCAct();
        ASSERT_NE(dc, nullptr);
        plans::TDCERContrib& er = dc->DCPlan()->ERContrib();
        ASSERT_TRUE(er.HasTiers()) << "the sample plan matches in tiers";
        EXPECT_TRUE(client.RowShown(QStringLiteral("pueDCERContrib"))) << "the match can be entered";
        EXPECT_FALSE(client.RowShown(QStringLiteral("curERContribPercent")));
        TfrmQGERContrib* panel = client.ERContribPanel();
        const QString planText = panel->SummaryText();
        EXPECT_FALSE(planText.isEmpty());
        EXPECT_NE(planText, QStringLiteral("None")) << "the plan's own percent of pay is the starting point";
        EXPECT_TRUE(er.HasTiers()) << "untouched, the plan's tiered match stands";

        auto* button = qobject_cast<QToolButton*>(client.Editor(QStringLiteral("pueDCERContrib")));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_TRUE(panel->isVisible());
        look(*panel, QStringLiteral("quickgap_er_contrib.png"));
        auto* match = panel->findChild<QDoubleSpinBox*>(QStringLiteral("curMatchPercent"));
        auto* max = panel->findChild<QDoubleSpinBox*>(QStringLiteral("curMaxMatchPercent"));
        ASSERT_NE(match, nullptr);
        ASSERT_NE(max, nullptr);
        match->setValue(100);
        emit match->editingFinished();
        max->setValue(6);
        emit max->editingFinished();
        panel->hide();
        EXPECT_FALSE(er.HasTiers()) << "an entered simple match replaces the tiers";
        EXPECT_DOUBLE_EQ(er.MatchPercent, 100);
        EXPECT_DOUBLE_EQ(er.MatchMaxPercent, 6);
        EXPECT_NE(button->text(), planText);
        EXPECT_TRUE(w->DataChanged());
        w->SaveClient();
    }
    master.LoadFile(master.ClientID());
    auto w = open();
    const TQGPersonInputs& c = w->DataEntry().Person(CS::csClient).Inputs();
    EXPECT_DOUBLE_EQ(c.ERMatchPercent, 100);
    EXPECT_DOUBLE_EQ(c.ERPercentMatchMax, 6);
    engine::TDCAccount* dc = w->RetireCalcs().Client().DCAct();
    ASSERT_NE(dc, nullptr);
    EXPECT_DOUBLE_EQ(dc->DCPlan()->ERContrib().MatchPercent, 100) << "the entered match reaches the plan after reopening";

    // All three values typed down to 0: the row stays, for entering them again.
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    TfrmQGERContrib* panel = client.ERContribPanel();
    qobject_cast<QToolButton*>(client.Editor(QStringLiteral("pueDCERContrib")))->click();
    for (const char* name : {"curMatchPercent", "curMaxMatchPercent", "curPercentContrib"})
        if (auto* e = panel->findChild<QDoubleSpinBox*>(QLatin1String(name)); e && e->isVisibleTo(panel)) {
            e->setValue(0);
            emit e->editingFinished();
        }
    panel->hide();
    QCoreApplication::processEvents();
    type(client, "curPaycheckIncome", 6100);
    EXPECT_TRUE(client.RowShown(QStringLiteral("pueDCERContrib")));
}

// Two optional result pages, enough to arrange tabs.
class TArrangedTestPage : public TfrmDBCalcBaseFrame {
public:
    TArrangedTestPage(QWidget* aOwner, engine::TRetireCalcs& aCalcs, TdmFedPenData& aData, bool aAdvanced, TfrmDBCalcBaseFrameClass aClass)
        : TfrmDBCalcBaseFrame(aOwner, aCalcs, aData, aAdvanced), class_(aClass)
    {}
    static TfrmDBCalcBaseFrameClass Class(int aWhich)
    {
        static const std::array<TDBCalcPageClassInfo, 2> infos = [] {
            std::array<TDBCalcPageClassInfo, 2> list;
            for (int i = 0; i < 2; ++i) {
                TDBCalcPageClassInfo& c = list[static_cast<std::size_t>(i)];
                c.ClassName = QStringLiteral("TArrangedTestPage%1").arg(i);
                c.PageName = QStringLiteral("Arranged Test Page %1").arg(QChar(u'A' + i));
                c.PageOrder = 9001 + i;
                c.Create = [i](QWidget* aOwner, TdmDBCalcs*, engine::TRetireCalcs& aCalcs, TdmFedPenData& aData,
                               bool aAdvanced) -> TfrmDBCalcBaseFrame* {
                    return new TArrangedTestPage(aOwner, aCalcs, aData, aAdvanced, Class(i));
                };
            }
            return list;
        }();
        return &infos[static_cast<std::size_t>(aWhich)];
    }
    TfrmDBCalcBaseFrameClass PageClass() const override { return class_; }
    void UpdateDisplay(bool) override {}

private:
    TfrmDBCalcBaseFrameClass class_;
};

TEST_F(QuickGapWindowTest, ResultTabsAreShownHiddenClosedAndMovedWithTheRequiredPageKeptFirst)
{
    for (int i = 0; i < 2; ++i)
        if (!GetByClassName(TArrangedTestPage::Class(i)->ClassName))
            RegisterDBCalcForm(TArrangedTestPage::Class(i));
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    settings::TPensionAnalysisWindows kept;
    kept.Assign(cfg.AnalysisWindows);
    TfrmDBCalcBaseFrameClass a = TArrangedTestPage::Class(0);
    TfrmDBCalcBaseFrameClass b = TArrangedTestPage::Class(1);
    {
        auto w = open();
        QTabWidget* tabs = w->CalcPages();
        ASSERT_GE(w->GetCalcTabIndex(a), 1);
        ASSERT_GE(w->GetCalcTabIndex(b), 1);
        EXPECT_TRUE(tabs->tabBar()->isMovable()) << "three tabs or more can be moved";

        QStringList shown, toggles;
        QMenu* showHide = nullptr;
        for (QAction* act : w->CalcPagesMenu()->actions()) {
            if (act->menu())
                showHide = act->menu();
            else if (!act->isSeparator())
                shown << act->text();
        }
        ASSERT_NE(showHide, nullptr);
        EXPECT_EQ(showHide->title(), QStringLiteral("Show/Hide Calculation Page"));
        for (QAction* act : showHide->actions())
            toggles << act->text();
        EXPECT_TRUE(shown.contains(QStringLiteral("Overview")));
        EXPECT_TRUE(shown.contains(a->PageName));
        EXPECT_FALSE(toggles.contains(QStringLiteral("Overview"))) << "the required page cannot be hidden";
        EXPECT_TRUE(toggles.contains(a->PageName));

        // Only the active optional page with a page offers a close button.
        const auto side = static_cast<QTabBar::ButtonPosition>(
            tabs->tabBar()->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, tabs->tabBar()));
        tabs->setCurrentIndex(w->GetCalcTabIndex(a));
        QCoreApplication::processEvents();
        ASSERT_NE(w->Pages().GetByClass(a), nullptr);
        EXPECT_FALSE(tabs->tabBar()->tabButton(w->GetCalcTabIndex(a), side)->isHidden());
        EXPECT_TRUE(tabs->tabBar()->tabButton(0, side)->isHidden());
        look(*w, QStringLiteral("quickgap_tabs.png"));
        emit tabs->tabCloseRequested(w->GetCalcTabIndex(a));
        EXPECT_EQ(w->GetCalcTabIndex(a), -1);
        EXPECT_NE(w->Pages().GetByClass(a), nullptr) << "the page is kept for showing again";
        EXPECT_FALSE(cfg.AnalysisWindows.GetByName(a->PageName)->ShowInQuickGap);

        // Shown again through the sub-menu, right after the active tab.
        tabs->setCurrentIndex(0);
        for (QAction* act : showHide->actions())
            if (act->text() == a->PageName) {
                act->setChecked(true);
                emit act->triggered(true);
            }
        EXPECT_EQ(w->GetCalcTabIndex(a), 1);
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_TRUE(cfg.AnalysisWindows.GetByName(a->PageName)->ShowInQuickGap);

        // The required page's tab goes back in front once a drag ends.
        tabs->tabBar()->moveTab(0, 2);
        QElapsedTimer t;
        t.start();
        while (tabs->tabText(0) != QStringLiteral("Overview") && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("Overview"));
        tabs->tabBar()->moveTab(w->GetCalcTabIndex(b), 1);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_LT(cfg.AnalysisWindows.GetByName(b->PageName)->SortOrder, cfg.AnalysisWindows.GetByName(a->PageName)->SortOrder)
            << "the order of the tabs is kept";
    }
    auto w = open();
    EXPECT_EQ(w->GetCalcTabIndex(b), 1) << "a new window shows the tabs in the kept order";
    w.reset();
    cfg.AnalysisWindows.Assign(kept);
}

TEST_F(QuickGapWindowTest, TheShowHideMenuStaysOpenWhileItsPagesAreToggled)
{
    auto w = open();
    QMenu* showHide = w->CalcPagesMenu()->findChild<QMenu*>(QStringLiteral("dxbsiShowHideCalcPage"));
    ASSERT_NE(showHide, nullptr);
    QAction* toggle = nullptr;
    for (QAction* act : showHide->actions())
        if (act->isCheckable() && toggle == nullptr)
            for (int i = 1; i < w->CalcPages()->count(); ++i)
                if (w->CalcPages()->tabText(i) == act->text())
                    toggle = act;
    ASSERT_NE(toggle, nullptr) << "an optional page is on a tab";
    const QString name = toggle->text();
    showHide->popup(w->mapToGlobal(QPoint(40, 40)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(showHide->isVisible());
    ASSERT_TRUE(toggle->isChecked());
    testsupport::ClickMenuItem(showHide, toggle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(showHide->isVisible()) << "the adviser may show and hide several pages in one go";
    EXPECT_FALSE(toggle->isChecked());
    bool onTab = false;
    for (int i = 0; i < w->CalcPages()->count(); ++i)
        onTab = onTab || w->CalcPages()->tabText(i) == name;
    EXPECT_FALSE(onTab) << "the page's tab went";
    testsupport::ClickMenuItem(showHide, toggle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(showHide->isVisible());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(w->CalcPages()->tabText(w->CalcPages()->currentIndex()), name) << "shown again, and active";
    showHide->hide();
}

TEST_F(QuickGapWindowTest, LeavingADropDownsEditorUnchangedIsNoChange)
{
    auto w = open();
    ASSERT_FALSE(w->DataChanged());
    auto* need = w->DataEntry().NeedMethod()->findChild<QDoubleSpinBox*>(QStringLiteral("curPercentFirst"));
    auto* ss = w->DataEntry().findChild<TfrmQGSSCalcMethod*>(QStringLiteral("FfrmSSValueMethod_C"));
    ASSERT_NE(need, nullptr);
    ASSERT_NE(ss, nullptr);
    auto* percentOfCalc = ss->findChild<QSpinBox*>(QStringLiteral("spnSSPercentOfCalc"));
    auto* cola = ss->findChild<QDoubleSpinBox*>(QStringLiteral("curSSMaxCOLA"));
    ASSERT_NE(percentOfCalc, nullptr);
    ASSERT_NE(cola, nullptr);
    // Tabbing through the drop-downs' editors leaves each one without a change.
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{need, percentOfCalc, cola})
        emit e->editingFinished();
    EXPECT_FALSE(w->DataChanged()) << "nothing was changed, so there is nothing to save";

    percentOfCalc->setValue(percentOfCalc->value() - 5);
    emit percentOfCalc->editingFinished();
    EXPECT_TRUE(w->DataChanged());
    EXPECT_EQ(w->DataEntry().Person(CS::csClient).Inputs().SSOptions.CalculatedPercent, percentOfCalc->value());
    const double before = w->DataEntry().Household().Need.PercentFirst;
    need->setValue(before + 5);
    emit need->editingFinished();
    EXPECT_DOUBLE_EQ(w->DataEntry().Household().Need.PercentFirst, before + 5) << "a changed need still reaches the inputs";
}

// A client opened again shows what was stored, and a field of it left unchanged is no change,
// also where the file holds nothing for it (a spouse's defined-benefit plan has no payout date
// and no Roth account, whose editors show their own defaults).
TEST_F(QuickGapWindowTest, LeavingAnyFieldOfAReopenedClientUnchangedIsNoChange)
{
    {
        auto w = open();
        typeGapReportHousehold(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
        w->SaveClient();
        w->ClearDataChangeFlag();
    }
    master.LoadFile(master.ClientID());
    auto w = open();
    ASSERT_FALSE(w->DataChanged());
    int left = 0;
    for (CS cs : {CS::csClient, CS::csSpouse}) {
        w->DataEntry().ShowPerson(cs);
        QCoreApplication::processEvents();
        const QMap<QString, QWidget*> editors = testsupport::KeyedEditors(&w->DataEntry());
        for (auto it = editors.begin(); it != editors.end(); ++it) {
            if (!qobject_cast<QAbstractSpinBox*>(it.value()))
                continue;
            it.value()->setFocus(Qt::TabFocusReason);
            testsupport::PressKey(it.value(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            ++left;
            EXPECT_FALSE(w->DataChanged()) << "left unchanged: " << qPrintable(it.key());
            w->ClearDataChangeFlag();
        }
    }
    EXPECT_GT(left, 10);
}

TEST_F(QuickGapWindowTest, ThePlanDateButtonShowsAnArrowOnlyWhereItOpensTheMethodMenu)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    auto* button = w->DataEntry().findChild<QToolButton*>(QStringLiteral("btnYOSMethod_C"));
    auto* combo = client.Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(combo, nullptr);
    bool sawMenu = false, sawHistory = false;
    for (int i = 1; i < combo->count() && !(sawMenu && sawHistory); ++i) {
        combo->setCurrentIndex(i);
        QCoreApplication::processEvents();
        if (button->isHidden())
            continue;
        const bool menu = client.PlanFacts().AcceptsDateYOS;
        (menu ? sawMenu : sawHistory) = true;
        EXPECT_EQ(button->arrowType(), menu ? Qt::DownArrow : Qt::NoArrow) << combo->currentText().toStdString();
    }
    EXPECT_TRUE(sawMenu && sawHistory) << "plans of both kinds were tried";
}

TEST_F(QuickGapWindowTest, DownOrEnterInTheIncomeNeedEditorOpensItsDropDown)
{
    auto w = open();
    QDoubleSpinBox* need = w->DataEntry().NeedPercentEditor();
    TfrmQGIncomeNeedMethod* dropDown = w->DataEntry().NeedMethod();
    ASSERT_FALSE(need->isHidden()) << "one person, need in percent";
    const double value = need->value();
    for (int key : {Qt::Key_Down, Qt::Key_Return}) {
        need->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(need, &press);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dropDown->isVisible()) << "key " << key;
        EXPECT_DOUBLE_EQ(need->value(), value) << "Down opens the drop-down rather than stepping the value";
        dropDown->hide();
    }
}

TEST_F(QuickGapWindowTest, APayoutStartDateStaysWithinFiftyYearsOfTheRetirementYear)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    type(client, "spnRetireAge", 63);
    choosePlan(client, 427);
    QAction* showStart = client.PlanConfigMenu()->findChild<QAction*>(QStringLiteral("dxblbShowActStartPayout"));
    ASSERT_NE(showStart, nullptr);
    showStart->trigger();
    auto* method = qobject_cast<QComboBox*>(client.Editor(QStringLiteral("icbActPayoutStartMethod")));
    ASSERT_NE(method, nullptr);
    method->setCurrentIndex(method->findData(static_cast<int>(TSavingsDistStartMethods::sdsmDate)));
    QCoreApplication::processEvents();
    auto* date = static_cast<TQGDateEdit*>(client.Editor(QStringLiteral("dteActPayoutStartDate")));
    ASSERT_FALSE(date->isHidden());
    typeDate(client, "dteActPayoutStartDate", EncodeDate(2140, 1, 1));
    QCoreApplication::processEvents();
    const core::DateTime last = EncodeDate(core::YearOf(w->RetireCalcs().Client().RetireDate()) + 50, 12, 31);
    EXPECT_EQ(date->Value(), last) << "at most the end of the fiftieth year after the retirement year";
    EXPECT_EQ(client.Inputs().DistStartDate, last);
    ASSERT_NE(w->RetireCalcs().Client().DCAct(), nullptr);
    EXPECT_EQ(w->RetireCalcs().Client().DCAct()->DistStartDate(), last) << "the projection works with it too";
}

// The Social Security analysis of the client, as the application installs it, over the window's
// client.
class QGSSClient : public socialsecurity::ISSClientSource {
public:
    explicit QGSSClient(clients::TdmMaster& aMaster) : FMaster(aMaster) {}
    int GetClientID() const override { return FMaster.ClientID(); }
    bool GetHasSpouse() const override { return FMaster.HasSpouse(); }
    core::DateTime GetDOB(TClientSpouse aCS) const override { return FMaster.GetDOB(aCS); }
    bool GetSpouseDOBValid() const override { return GetHasSpouse(); }
    double GetRetireAgeDbl(TClientSpouse aCS) const override { return FMaster.PersonRetireAge(aCS); }
    void PostClientSpouseDS() override { FMaster.PostClientSpouseDS(); }

private:
    clients::TdmMaster& FMaster;
};
class QGSSSettings : public socialsecurity::ISSSettingsSource {
public:
    socialsecurity::TSSTimingSettings Timing() const override { return {}; }
    double DefaultLifeExpectAge(double) const override { return 90; }
};

// The Social Security analysis installed for one test, read afresh from the database by each
// Install, and taken away at the end.
class QGSSInstalled {
public:
    QGSSInstalled(clients::TdmMaster& aMaster, db::TDBAccess& aAccess) : source_(aMaster), access_(aAccess) { Install(); }
    ~QGSSInstalled() { socialsecurity::InstallSocialSecData(nullptr); }
    void Install() { socialsecurity::InstallSocialSecData(std::make_unique<socialsecurity::TdmSocialSecData>(access_, source_, timing_)); }

private:
    QGSSClient source_;
    QGSSSettings timing_;
    db::TDBAccess& access_;
};

TEST_F(QuickGapWindowTest, TheClientsClaimingModelsAreAFifthStartMethodAndReachTheProjection)
{
    // Born in 1970: the stored model files at 66.
    testsupport::Exec(file.Access(),
                      QStringLiteral("update PersonInfo set DOB = '1970-03-10' where Person_Id = %1").arg(master.PersonID(CS::csClient)));
    master.LoadFile(master.ClientID());
    QGSSInstalled installed(master, file.Access());
    socialsecurity::TdmSocialSecData* store = socialsecurity::dmSocialSecData();
    store->LoadClient();
    {
        socialsecurity::TSSScenarios saved;
        auto model = std::make_unique<socialsecurity::TSSScenario>(&store->Data(), EncodeDate(2036, 5, 1), core::DateTime());
        model->ID = 7;
        model->TagName = QStringLiteral("Scenario 7");
        model->Client().AddAction(
            std::make_unique<socialsecurity::TSSAction>(socialsecurity::TSSActionType::ssaFile, EncodeDate(2036, 5, 1), 1850.25, 0));
        saved.Add(std::move(model));
        store->SaveScenarios(&saved);
        store->SaveClient();
        socialsecurity::TSSScenarios offered;
        store->LoadStoredScenarios(offered);
        ASSERT_EQ(offered.Count(), 1) << (store->RetainedScenarios().empty() ? std::string()
                                                                             : store->RetainedScenarios()[0].Reason.toStdString());
    }
    {
        auto w = open();
        TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
        auto* method = qobject_cast<QComboBox*>(client.Editor(QStringLiteral("icbSocialSecurityMethod")));
        ASSERT_NE(method, nullptr);
        ASSERT_EQ(method->count(), 5);
        EXPECT_EQ(method->itemText(4), QStringLiteral("Corvane Social Security Models"));
        auto* models = qobject_cast<QComboBox*>(client.Editor(QStringLiteral("icbSocialSecurityModels")));
        ASSERT_NE(models, nullptr);
        ASSERT_EQ(models->count(), 2);
        EXPECT_EQ(models->itemText(0), QStringLiteral("None"));
        EXPECT_FALSE(client.RowShown(QStringLiteral("icbSocialSecurityModels")));
        method->setCurrentIndex(4);
        EXPECT_TRUE(client.RowShown(QStringLiteral("icbSocialSecurityModels")));
        EXPECT_FALSE(client.RowShown(QStringLiteral("pueSocialSecurityValueMethod")));
        models->setCurrentIndex(1);
        const socialsecurity::TSSScenario* chosen = w->RetireCalcs().Client().SocialSecurity().Scenario();
        ASSERT_NE(chosen, nullptr) << "the chosen model is copied into the client's account";
        EXPECT_EQ(chosen->ID, 7);
        w->SaveClient();
    }
    master.LoadFile(master.ClientID());
    auto again = open();
    EXPECT_EQ(again->DataEntry().Person(CS::csClient).Inputs().SSStartMethod, TSocialSecurityStartMethod::sssmScenario);
    EXPECT_EQ(again->DataEntry().Person(CS::csClient).Inputs().SSModelID, 7);
    EXPECT_NE(again->RetireCalcs().Client().SocialSecurity().Scenario(), nullptr);
    // The Overview names the claiming of the chosen model under the Social Security values.
    if (TfrmPensionOverview* page = overview(*again)) {
        page->UpdateDisplay(false);
        auto* details = page->findChild<QLabel*>(QStringLiteral("lblSSDetails"));
        ASSERT_NE(details, nullptr);
        EXPECT_TRUE(details->isVisibleTo(page));
        EXPECT_TRUE(details->text().startsWith(QStringLiteral("<b>Corvane Social Security Details:</b>: ")))
            << details->text().toStdString();
        EXPECT_TRUE(details->text().contains(again->RetireCalcs()
                                                 .Client()
                                                 .SocialSecurity()
                                                 .Scenario()
                                                 ->GetDescription(socialsecurity::TSSDescriptionType::ssdtCSSeparate)
                                                 .toHtmlEscaped()
                                                 .left(20)));
    }
    // The spouse is never offered the client's models.
    auto* spouseMethod = qobject_cast<QComboBox*>(
        again->DataEntry().Person(CS::csSpouse).Editor(QStringLiteral("icbSocialSecurityMethod")));
    EXPECT_EQ(spouseMethod->count(), 4);
}

// A widow(er)'s survivor benefit is the claiming models' alone (42 U.S.C. 402(e)): with an
// estimated start method the Overview says that it leaves that benefit out and that the own
// benefit comes from the pay, not from the window's PIA.
TEST_F(QuickGapWindowTest, AWidowsOverviewSaysTheEstimateLeavesOutTheSurvivorBenefit)
{
    QGSSInstalled installed(master, file.Access());
    socialsecurity::dmSocialSecData()->LoadClient();
    testsupport::Exec(file.Access(), QStringLiteral("update SocialSecurityInfo set ClientBenefitStatus_ID = 0, ClientSSFRA = 1400, "
                                                    "ClientHasWidowBenes = 'T', ClientWidowPIA = 2400 where CLIENT_ID = %1")
                                         .arg(master.ClientID()));
    // As the program starts: the analysis is read from the database, not from the client page.
    installed.Install();
    auto w = open();
    ASSERT_FALSE(w->RetireCalcs().HasSpouse());
    ASSERT_NE(w->DataEntry().Person(CS::csClient).Inputs().SSStartMethod, TSocialSecurityStartMethod::sssmScenario);
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    page->UpdateDisplay(false);
    auto* details = page->findChild<QLabel*>(QStringLiteral("lblSSDetails"));
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisibleTo(page));
    EXPECT_TRUE(
        details->text().contains(QStringLiteral("leaves out the survivor benefit on the deceased spouse's record (a PIA of $2,400)")))
        << details->text().toStdString();
    EXPECT_TRUE(details->text().contains(QStringLiteral("a PIA of $1,400"))) << details->text().toStdString();
    look(*w, QStringLiteral("quickgap_widow_overview.png"));
}

TEST_F(QuickGapWindowTest, WithoutClaimingModelsAStoredModelMethodReadsAsRetirementOr62)
{
    testsupport::Exec(
        file.Access(),
        QStringLiteral("update PersonInfo set SSStartMethod = 4, SSModelID = 7 where Person_Id = %1").arg(master.PersonID(CS::csClient)));
    master.LoadFile(master.ClientID());
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    EXPECT_EQ(qobject_cast<QComboBox*>(client.Editor(QStringLiteral("icbSocialSecurityMethod")))->count(), 4);
    EXPECT_EQ(client.Inputs().SSStartMethod, TSocialSecurityStartMethod::sssmRetireAge);
    EXPECT_EQ(client.Inputs().SSModelID, -1);
}

TEST_F(QuickGapWindowTest, CtrlEnterInThePlanEditorOpensThePlanSetupOrTheCustomPlan)
{
    auto w = open();
    QString setup;
    int custom = -1;
    w->OnEditSetup = [&](QObject*, const QString& aName, const QString&) { setup = aName; };
    w->OnEditCustomRetirePlan = [&](QObject*, int aPlanID) { custom = aPlanID; };
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    choosePlan(client, 427);
    QComboBox* combo = client.Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
    QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::sendEvent(combo, &ctrlEnter);
    EXPECT_EQ(setup, QStringLiteral("Gap Analysis:Retirement Plans"));
    EXPECT_EQ(custom, -1) << "a built-in plan is not a custom plan";
}

TEST_F(QuickGapWindowTest, TheContributionSettingsMenuOpensOnTheContributionAndShowsTheIncreaseRows)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    choosePlan(client, 427);
    if (!client.PlanFacts().Elective)
        GTEST_SKIP() << "the sample plan takes no elective deferrals";
    QWidget* percent = client.Editor(QStringLiteral("curDCPreTaxElectivePercent"));
    ASSERT_NE(percent, nullptr);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(percent, &down);
    QMenu* menu = client.ContribMenu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(client.ContribMenuSection(0)->text(), QStringLiteral("Current Contribution Method"));
    client.ContribMenuAction(TQGContribMenuItem::cmiIncValue)->trigger();
    EXPECT_EQ(client.Inputs().PreTax.IncMethod, TSavingsActDepIncMethod::sadimIncContribValue);
    EXPECT_TRUE(client.ContribMenuAction(TQGContribMenuItem::cmiTermNumYears)->isEnabled()) << "prepared again";
    menu->hide();
    EXPECT_TRUE(client.RowShown(QStringLiteral("curDCPreTaxContribIncPercent")));
    EXPECT_TRUE(client.RowShown(QStringLiteral("spnDCPreTaxContribIncYears")));
    EXPECT_FALSE(client.RowShown(QStringLiteral("curDCPreTaxContribIncDollar")));
    type(client, "curDCPreTaxContribIncPercent", 0.5);
    EXPECT_DOUBLE_EQ(w->RetireCalcs().Client().DCAct()->IncInfo().IncPercent(), 0.5);
    look(*w, QStringLiteral("quickgap_dc_increase.png"));
}

// A plan's own inputs as its definition would bring them: a benefit-tier prompt, a question
// answered from a sub-menu (default "Regular") and one check-item question.
void givePlanItsOwnInputs(engine::TPensionAccount& aAct)
{
    core::MemIni ini;
    ini.WriteInteger(QStringLiteral("CustomPrompts"), QStringLiteral("Count"), 1);
    ini.WriteString(QStringLiteral("CustomPrompts0"), QStringLiteral("PromptType"), QStringLiteral("0"));
    ini.WriteString(QStringLiteral("CustomPrompts0"), QStringLiteral("Name"), QStringLiteral("Tier"));
    ini.WriteString(QStringLiteral("CustomPrompts0"), QStringLiteral("Caption"), QStringLiteral("Benefit Tier"));
    ini.WriteString(QStringLiteral("CustomPrompts0"), QStringLiteral("Details"), QStringLiteral("\"Tier 1\",\"Tier 2\",\"Tier 3\""));
    ini.WriteString(QStringLiteral("CustomPrompts0"), QStringLiteral("DefaultValue"), QStringLiteral("Tier 2"));
    ini.WriteInteger(QStringLiteral("ConfigQuestions"), QStringLiteral("Count"), 2);
    const QString q0 = QStringLiteral("ConfigQuestions_0");
    ini.WriteInteger(q0, QStringLiteral("ID"), 10);
    ini.WriteString(q0, QStringLiteral("QARNMenuText"), QStringLiteral("Member Class"));
    ini.WriteInteger(q0, QStringLiteral("QARNMenuType"), 1);
    ini.WriteInteger(q0, QStringLiteral("AnswserCount"), 2);
    ini.WriteInteger(q0, QStringLiteral("QuestionAnswerID_0"), 1);
    ini.WriteString(q0, QStringLiteral("QuestionAnswerQARNSubMenu_0"), QStringLiteral("Regular"));
    ini.WriteInteger(q0, QStringLiteral("QuestionAnswerID_1"), 2);
    ini.WriteString(q0, QStringLiteral("QuestionAnswerQARNSubMenu_1"), QStringLiteral("Public Safety"));
    ini.WriteInteger(q0, QStringLiteral("DefaultAnswerID"), 1);
    const QString q1 = QStringLiteral("ConfigQuestions_1");
    ini.WriteInteger(q1, QStringLiteral("ID"), 11);
    ini.WriteString(q1, QStringLiteral("QARNMenuText"), QStringLiteral("Include Unused Sick Leave"));
    ini.WriteInteger(q1, QStringLiteral("QARNMenuType"), 0);
    ini.WriteInteger(q1, QStringLiteral("AnswserCount"), 2);
    ini.WriteInteger(q1, QStringLiteral("QuestionAnswerID_0"), 3);
    ini.WriteInteger(q1, QStringLiteral("QuestionAnswerID_1"), 4);
    ini.WriteBool(q1, QStringLiteral("QuestionChecked_1"), true);
    ini.WriteInteger(q1, QStringLiteral("DefaultAnswerID"), 3);
    aAct.Plan()->Custom().LoadFromINIFile(ini);
    aAct.Custom().LoadPrompts(&aAct.Plan()->Custom().PromptDefs);
    aAct.Custom().Answers.Init(&aAct.Plan()->Custom().Questions);
}

QString iniValue(const QString& aText, const QString& aSection, const QString& aKey)
{
    core::MemIni ini;
    ini.SetText(aText);
    return ini.ReadString(aSection, aKey, QStringLiteral("(none)"));
}

TEST_F(QuickGapWindowTest, APlansOwnPromptsAndQuestionsAreOfferedAndKeptWithThePerson)
{
    {
        auto w = open();
        TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
        choosePlan(client, 183);
        engine::TPensionAccount* act = w->RetireCalcs().Client().Pension();
        ASSERT_NE(act, nullptr);
        EXPECT_FALSE(client.CustomPromptsShown()) << "the sample plan has no inputs of its own";
        EXPECT_TRUE(client.RetireCustomMenu().empty());
        givePlanItsOwnInputs(*act);
        client.ConfigCustomRetirePlanPrompts();
        client.UpdateControls();
        EXPECT_TRUE(client.CustomPromptsShown());
        EXPECT_EQ(client.CustomPrompts().ProductID, 183);
        auto* tier = qobject_cast<QComboBox*>(client.CustomPrompts().PromptByName(QStringLiteral("Tier")));
        ASSERT_NE(tier, nullptr);
        EXPECT_EQ(tier->currentText(), QStringLiteral("Tier 2"));
        tier->setCurrentIndex(2);
        EXPECT_EQ(iniValue(client.Inputs().CustomData, QStringLiteral("CustomPromptData_183"), QStringLiteral("Tier")),
                  QStringLiteral("Tier 3"));
        EXPECT_EQ(act->Custom().Prompts.GetByName(QStringLiteral("Tier"))->Value().toString(), QStringLiteral("Tier 3"));
        // The printed plan rows carry the prompt with its value.
        w->DBCalcs().PreparePrint();
        TGAClientReportRecords& rows = w->DBCalcs().PrintData().PersonInfo();
        bool printed = false;
        for (int i = 0; i < rows.Count(); ++i)
            printed = printed || (rows.Items(i).Prompt == QStringLiteral("Benefit Tier") && rows.Items(i).Data == QStringLiteral("Tier 3"));
        EXPECT_TRUE(printed) << "the plan's own prompt prints with its value";

        // The questions follow the additional qualifying years item.
        ASSERT_EQ(client.RetireCustomMenu().size(), 2u);
        const QList<QAction*> items = client.PlanConfigMenu()->actions();
        const auto at = [&](const QString& aName) {
            for (int i = 0; i < items.size(); ++i)
                if (items[i]->objectName() == aName)
                    return i;
            return -1;
        };
        const int qualifying = at(QStringLiteral("dxblbDBShowAddYOSQualifying"));
        ASSERT_GE(qualifying, 0);
        EXPECT_EQ(items.value(qualifying + 1), client.RetireCustomMenu()[0]);
        EXPECT_EQ(items.value(qualifying + 2), client.RetireCustomMenu()[1]);
        QMenu* member = client.RetireCustomMenu()[0]->menu();
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->title(), QStringLiteral("Member Class"));
        emit member->aboutToShow();
        ASSERT_EQ(member->actions().size(), 2);
        EXPECT_TRUE(member->actions()[0]->isChecked()) << "no answer stored: the default";
        EXPECT_EQ(member->actions()[1]->text(), QStringLiteral("Public Safety"));
        const QString before = client.Inputs().CustomData;
        member->actions()[0]->trigger();
        EXPECT_EQ(client.Inputs().CustomData, before) << "the default while nothing is stored changes nothing";
        member->actions()[1]->trigger();
        EXPECT_EQ(act->Custom().Answers.ByQuestionID(10)->AnswerID(), 2);
        EXPECT_EQ(iniValue(client.Inputs().CustomData, QStringLiteral("PensionQuestions_183"), QStringLiteral("10")), QStringLiteral("2"));
        member->actions()[0]->trigger();
        EXPECT_EQ(iniValue(client.Inputs().CustomData, QStringLiteral("PensionQuestions_183"), QStringLiteral("10")),
                  QStringLiteral("(none)"))
            << "the default answer is not written";
        member->actions()[1]->trigger();
        QAction* sick = client.RetireCustomMenu()[1];
        EXPECT_EQ(sick->text(), QStringLiteral("Include Unused Sick Leave"));
        EXPECT_TRUE(sick->isCheckable());
        sick->trigger();
        EXPECT_TRUE(act->Custom().Answers.ByQuestionID(11)->Checked());
        EXPECT_EQ(iniValue(client.Inputs().CustomData, QStringLiteral("PensionQuestions_183"), QStringLiteral("11")), QStringLiteral("4"));
        look(*w, QStringLiteral("quickgap_custom_prompts.png"));
        w->SaveClient();
    }
    master.LoadFile(master.ClientID());
    auto again = open();
    TQGPersonDataFields& client = again->DataEntry().Person(CS::csClient);
    EXPECT_EQ(iniValue(client.Inputs().CustomData, QStringLiteral("CustomPromptData_183"), QStringLiteral("Tier")),
              QStringLiteral("Tier 3"))
        << "kept with the person";
    engine::TPensionAccount* act = again->RetireCalcs().Client().Pension();
    ASSERT_NE(act, nullptr);
    givePlanItsOwnInputs(*act);
    client.ConfigCustomRetirePlanPrompts();
    auto* tier = qobject_cast<QComboBox*>(client.CustomPrompts().PromptByName(QStringLiteral("Tier")));
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->currentText(), QStringLiteral("Tier 3"));
    EXPECT_EQ(client.LastPlanID(), 183);
    EXPECT_EQ(act->Custom().Answers.ByQuestionID(10)->AnswerID(), 2) << "the stored answer is loaded";
    EXPECT_TRUE(act->Custom().Answers.ByQuestionID(11)->Checked());
    ASSERT_EQ(client.RetireCustomMenu().size(), 2u);
    emit client.PlanConfigMenu()->aboutToShow();
    EXPECT_TRUE(client.RetireCustomMenu()[1]->isChecked()) << "the menu shows the stored answer, not an unticked box";
    client.RetireCustomMenu()[1]->trigger();
    EXPECT_FALSE(act->Custom().Answers.ByQuestionID(11)->Checked()) << "one click takes the answer back";
    emit client.PlanConfigMenu()->aboutToShow();
    EXPECT_FALSE(client.RetireCustomMenu()[1]->isChecked());
}

// A client in the sample California teachers' plan (final average salary times an age factor
// times service), with an entered plan date.
void typeTeacher(TfrmQuickGap& w, void (*type)(TQGPersonDataFields&, const char*, double),
                 void (*typeDate)(TQGPersonDataFields&, const char*, core::DateTime), void (*choosePlan)(TQGPersonDataFields&, int))
{
    TQGPersonDataFields& client = w.DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1966, 3, 15));
    type(client, "spnPaychecksPerYear", 12);
    type(client, "curPaycheckIncome", 3500);
    type(client, "curAvgRaise", 2);
    type(client, "spnRetireAge", 65);
    choosePlan(client, 156);
    typeDate(client, "dteDOE", EncodeDate(1995, 8, 15));
}

TEST_F(QuickGapWindowTest, TheOverviewAnnualValueOfADBPlanIsTheCalculatedBenefitOnEveryDisplay)
{
    auto money = [](core::Money v) { return core::Format(QStringLiteral("%.0m"), {v}); };
    auto check = [&](TfrmQuickGap& w, const char* aWhen) {
        TfrmPensionOverview* page = overview(w);
        ASSERT_NE(page, nullptr) << aWhen;
        QCoreApplication::processEvents();
        engine::TDBAccount* db = w.RetireCalcs().Client().DBAct();
        ASSERT_NE(db, nullptr) << aWhen;
        const core::Money benefit = db->PrePenaltyValue();
        EXPECT_GT(benefit, core::Money::fromDouble(1000)) << aWhen;
        // The benefit is the salary times the crediting: the page shows both from one calculation.
        EXPECT_LT(db->CreditingValue(), 100.0) << aWhen << ": 35 years at 2.4% do not reach the 100% cap";
        EXPECT_NEAR(benefit.toDouble(), db->FAS().toDouble() * db->CreditingValue() / 100.0, 1.0) << aWhen;
        EXPECT_EQ(page->DBCalcGrid()->Value(QStringLiteral("Annual Value")), money(benefit)) << aWhen;
        EXPECT_EQ(page->DBCalcGrid()->Value(QStringLiteral("Final Average Salary")), money(db->FAS())) << aWhen;
    };
    {
        auto w = open();
        typeTeacher(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
        QCoreApplication::processEvents();
        check(*w, "after typing");
        w->SaveClient();
    }
    master.LoadFile(master.ClientID());
    auto again = open();
    check(*again, "after reopening");
}

// The survivor options grid is as wide as its columns where the page has the room, and scrolls
// only past it: at its fixed width the both-alive income was cut to "$5,621.2" in a wide window.
TEST_F(QuickGapWindowTest, TheSurvivorOptionsGridShowsItsValueColumnsWhereThePageHasRoom)
{
    using OI = TDBOptionData::Item;
    auto w = open();
    typeTeacher(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    TfrmPensionOverview* page = overview(*w);
    ASSERT_NE(page, nullptr);
    QTableWidget* grid = page->OptionsGrid();
    const QHeaderView* header = grid->horizontalHeader();
    auto whole = [&](int c) { return header->sectionViewportPosition(c) + header->sectionSize(c) <= grid->viewport()->width(); };
    const struct {
        int Width;
        bool AllWhole; // else the both-alive columns at least
    } cases[] = {{1600, false}, {2400, true}};
    for (const auto& c : cases) {
        w->resize(c.Width, 1000);
        page->UpdateDisplay(false);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(grid->isVisible());
        ASSERT_GE(grid->rowCount(), 2);
        EXPECT_EQ(testsupport::CutColumns(grid), "") << c.Width;
        for (int col : {OI::diName, OI::diBothIncome, OI::diBothPercent})
            EXPECT_TRUE(whole(col)) << header->model()->headerData(col, Qt::Horizontal).toString().toStdString() << " at " << c.Width;
        if (c.AllWhole) {
            for (int col = 0; col < header->count(); ++col)
                if (!header->isSectionHidden(col))
                    EXPECT_TRUE(whole(col)) << header->model()->headerData(col, Qt::Horizontal).toString().toStdString();
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        }
        look(*w, QStringLiteral("overview_teacher_options_%1.png").arg(c.Width));
    }
}

// A printed row description too long for two lines of its column is shortened with "..." and the
// legend under the grid gives it whole (a plan whose name for the final average salary is long).
TEST_F(QuickGapWindowTest, PrintedOptionValuesShortenALongRowDescriptionAndGiveItInTheLegend)
{
    auto w = open();
    typeTeacher(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    QCoreApplication::processEvents();
    engine::TDBAccount* db = w->RetireCalcs().Client().DBAct();
    ASSERT_NE(db, nullptr);
    const QString term = QStringLiteral("Highest Average Annual Compensation Earnable over the Final Three Consecutive Years of Credited "
                                        "Service Before the Member's Retirement");
    db->DBPlan()->Terms().Add(plans::TDBPlanTerminology::dbptFAS, term, QStringLiteral("FAS"));
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1732"));
    keep(pdf, QStringLiteral("gap_db_options_at_ages_long_row.pdf"));
    const QString text = testsupport::PdfTextOf(pdf);
    // The row's first line carries its figures; the shortened rest ends its second line.
    QString row;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QStringLiteral("Highest Average")) && line.contains(QLatin1Char('$')))
            row = line.simplified();
    ASSERT_FALSE(row.isEmpty()) << text.toStdString();
    const QRegularExpression legend(
        QStringLiteral("Description of Row Header Abbreviation\\(s\\): \"([^\"]*)\" is \"%1\"").arg(QRegularExpression::escape(term)));
    const QRegularExpressionMatch said = legend.match(text.simplified());
    ASSERT_TRUE(said.hasMatch()) << text.toStdString();
    const QString shortened = said.captured(1);
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("..."))) << shortened.toStdString();
    EXPECT_LT(shortened.size(), term.size()) << shortened.toStdString();
    EXPECT_TRUE(row.startsWith(shortened.section(QLatin1Char(' '), 0, 3))) << row.toStdString();
    const QString lastWords = shortened.section(QLatin1Char(' '), -2);
    EXPECT_GE(text.count(lastWords), 2) << "in the grid and in the legend: " << lastWords.toStdString();
}

// A row description too long for one line of its column prints whole on two (the row grows for
// it, its figures stay on the row's first line) and nothing goes to the legend.
TEST_F(QuickGapWindowTest, PrintedOptionValuesWrapALongRowDescriptionOntoASecondLine)
{
    auto w = open();
    typeTeacher(*w, &QuickGapWindowTest::type, &QuickGapWindowTest::typeDate, &QuickGapWindowTest::choosePlan);
    QCoreApplication::processEvents();
    engine::TDBAccount* db = w->RetireCalcs().Client().DBAct();
    ASSERT_NE(db, nullptr);
    const QString term = QStringLiteral("Highest Average Annual Compensation Earnable over the Final Three Years");
    db->DBPlan()->Terms().Add(plans::TDBPlanTerminology::dbptFAS, term, QStringLiteral("FAS"));
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1732"));
    keep(pdf, QStringLiteral("gap_db_options_at_ages_two_line_row.pdf"));
    const QString text = testsupport::PdfTextOf(pdf);
    // The row's first line carries its figures, the rest of the description stands under it.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString printed;
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].trimmed().startsWith(QStringLiteral("Highest Average")) && lines[i].contains(QLatin1Char('$')))
            printed = lines[i].left(lines[i].indexOf(QLatin1Char('$'))).simplified() + QLatin1Char(' ') + lines[i + 1].simplified();
    EXPECT_EQ(printed, term) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("..."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Description of Row Header Abbreviation"))) << text.toStdString();
    const reports::TNamedTruncatedNames* shortened = reports::NamedTruncatedNames().GetByName(QStringLiteral("DBOptionGridRecords"));
    EXPECT_TRUE(!shortened || shortened->TruncatedNames().Count() == 0);
}

// The entered plan date, empty until typed: the typed date reaches the person on leaving the field,
// and a date picked from the calendar at once.
TEST_F(QuickGapWindowTest, AnEmptyPlanDateTakesATypedDate)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typeDate(client, "dteDOB", EncodeDate(1966, 3, 15));
    choosePlan(client, 156);
    auto* doe = static_cast<TQGDateEdit*>(client.Editor(QStringLiteral("dteDOE")));
    ASSERT_NE(doe, nullptr);
    doe->SetValue({});
    ASSERT_TRUE(doe->IsEmpty());
    testsupport::TypeKeys(doe, QStringLiteral("08/15/1995"));
    testsupport::PressKey(doe, Qt::Key_Return);
    EXPECT_EQ(client.Inputs().DOE, EncodeDate(1995, 8, 15));
    EXPECT_EQ(w->RetireCalcs().Client().DOE(), EncodeDate(1995, 8, 15));
}

// Out-of-range values typed into the inputs are refused with the range named, not clamped silently
// (an inflation of 95 is not taken as 9).
TEST_F(QuickGapWindowTest, AnOutOfRangeInputIsRefusedWithAMessage)
{
    core::CollectingReporter reports;
    core::setReporter(&reports);
    auto w = open();
    QApplication::setActiveWindow(w.get());
    QCoreApplication::processEvents();
    TframeQGClientData& frame = w->DataEntry();
    TQGPersonDataFields& client = frame.Person(CS::csClient);
    struct Case {
        const char* name;
        QAbstractSpinBox* editor;
        const char* typed;
    };
    const Case cases[] = {{"inflation", frame.InflationEditor(), "95"},
                          {"retirement age", qobject_cast<QAbstractSpinBox*>(client.Editor(QStringLiteral("spnRetireAge"))), "150"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.editor, nullptr) << c.name;
        reports.clear();
        const QString before = c.editor->text();
        testsupport::TypeOver(c.editor, QString::fromLatin1(c.typed));
        testsupport::PressKey(c.editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_FALSE(reports.messages().empty()) << c.name;
        EXPECT_TRUE(reports.messages().back().text.contains(QStringLiteral("outside of the permitted range"))) << c.name;
        EXPECT_EQ(c.editor->text(), before) << c.name;
    }
    core::setReporter(nullptr);
}

} // namespace
} // namespace qarn::quickgap
