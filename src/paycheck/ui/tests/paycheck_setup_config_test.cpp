// The Paycheck setup pages, the configuration menu (state tables, fund types and employer prompts
// saved to the employer file), the W-4 conversion, the net-taxable solver dialog and the charts'
// own menu, on the window test's client database.
#include "core/ini_text_escape.h"
#include "core/ui/report_graphics.h"
#include "paycheck/ui/paycheck_bar_depth.h"
#include "paycheck/ui/paycheck_charts.h"
#include "paycheck/ui/paycheck_net_taxable_dialog.h"
#include "paycheck/ui/paycheck_setup_pages.h"
#include "paycheck/ui/paycheck_state_prompts.h"
#include "scripting/ui/custom_prompt_form.h"
#include "support/paycheck_window_fixture.h"
#include "tax/tax_calc_class.h"
#include "testsupport/modal_answerer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

QAction* findAction(QMenu* aMenu, const QString& aText)
{
    for (QAction* a : aMenu->actions())
        if (a->text() == aText)
            return a;
    return nullptr;
}

QMenu* subMenu(QMenu* aMenu, const QString& aText)
{
    QAction* a = findAction(aMenu, aText);
    return a ? a->menu() : nullptr;
}

std::unique_ptr<clients::TEmployer> storedEmployer(int aID)
{
    auto e = std::make_unique<clients::TEmployer>();
    clients::dmEmployer().LoadEmployer(aID, *e);
    return e;
}

TEST_F(PaycheckWindowTest, CalculatorSetupPageMovesTheSettings)
{
    settings::TPaySetup& s = PaySetup();
    s.FICACalcMethod = settings::TFICACalcMethod::fcmUseYTDIncome;
    s.ShowFedBrackets = true;
    s.ShowFedBracketTotals = true;
    TfrmSetupPaycheck page;
    std::vector<core::TSetupChangedData> reported;
    page.OnSetupDataChanged = [&reported](QObject*, core::TSetupChangedData d) { reported.push_back(d); };
    page.LoadSettings();
    // Year-to-date FICA income is not offered: it shows, and is saved, as paycheck income.
    EXPECT_TRUE(page.FICAPaycheckIncome()->isChecked());
    EXPECT_FALSE(page.FICAAverage()->isChecked());
    EXPECT_EQ(page.InitialCheckCount()->currentText(), "3");
    EXPECT_EQ(page.InitialCalc()->currentText(), "Proposed 1");
    // Unticking the brackets disables their totals at once and leaves the tick.
    page.ShowFedBrackets()->setChecked(false);
    EXPECT_FALSE(page.ShowFedBracketTotals()->isEnabled());
    EXPECT_TRUE(page.ShowFedBracketTotals()->isChecked());
    page.W4Option()->setCurrentIndex(2);
    page.HighlightItem()->setCurrentIndex(1);
    page.TaxDisplay()->setCurrentIndex(1);
    page.InitialCheckCount()->setCurrentIndex(1);
    page.SaveSettings();
    EXPECT_EQ(s.FICACalcMethod, settings::TFICACalcMethod::fcmPaycheckIncome);
    EXPECT_EQ(s.FedPre2020W4Option, settings::TPaycheckFedPre2020W4::pfpwPost2019);
    EXPECT_EQ(s.PayPieHighlightItem, settings::TPaycheckChartHighlightItem::pchiTSA);
    EXPECT_EQ(s.TaxDisplayMethod, settings::TPaycheckTaxDisplayMethod::ptdmTotal);
    EXPECT_EQ(s.InitialCheckCount, 2);
    EXPECT_FALSE(s.ShowFedBrackets);
    EXPECT_TRUE(s.ShowFedBracketTotals);
    // The W-4 form and the FICA method both changed: the open window hears of each.
    EXPECT_EQ(reported, (std::vector<core::TSetupChangedData>{core::TSetupChangedData::scdPaycheck, core::TSetupChangedData::scdPaycheck}));
    reported.clear();
    page.LoadSettings();
    page.SaveSettings();
    EXPECT_TRUE(reported.empty());
    s.FedPre2020W4Option = settings::TPaycheckFedPre2020W4::pfpwPrompt;
    s.InitialCheckCount = 3;
}

TEST_F(PaycheckWindowTest, ListsAndReportingPages)
{
    settings::TPaySetup& s = PaySetup();
    s.Default125Items = {QStringLiteral("Dental")};
    TfrmSetupPaycheckLists lists;
    lists.LoadSettings();
    EXPECT_EQ(lists.Sec125List()->toPlainText(), "Dental");
    // Reset changes only the list on the page until it is saved.
    lists.Sec125Reset()->click();
    EXPECT_TRUE(lists.Sec125List()->toPlainText().startsWith("Major Medical\nDental\nOrthodontia"));
    EXPECT_EQ(s.Default125Items, QStringList{"Dental"});
    lists.AfterTaxList()->setPlainText(QStringLiteral("Union Dues\n\n  Parking  \n"));
    lists.SaveSettings();
    EXPECT_EQ(s.Default125Items, settings::TPaySetup::DefaultSec125ItemNames());
    EXPECT_EQ(s.DefaultAfterTaxItems, (QStringList{"Union Dues", "Parking"}));

    s.PrintItemizeSec125 = false;
    s.PrintItemizeAfterTax = false;
    TfrmSetupPaycheckReporting reporting;
    reporting.LoadSettings();
    EXPECT_FALSE(reporting.ItemizationTotal()->isEnabled());
    reporting.ItemizeAfterTax()->setChecked(true);
    EXPECT_TRUE(reporting.ItemizationTotal()->isEnabled());
    reporting.BoldValues()->setCurrentIndex(2);
    reporting.CTWIncomeChart()->setCurrentIndex(1);
    reporting.SaveSettings();
    EXPECT_TRUE(s.PrintItemizeAfterTax);
    EXPECT_EQ(s.ReportBoldValues, settings::TPayReportBoldValues::pbvNone);
    EXPECT_EQ(s.CTWIncomeChart, settings::TCTWIncomeChart::ctwicIncome);
    s.Default125Items = settings::TPaySetup::DefaultSec125ItemNames();
    s.DefaultAfterTaxItems = settings::TPaySetup::DefaultAfterTaxItemNames();
    s.PrintItemizeAfterTax = false;

    // The three pages stand in the "Paycheck" category of the setup tree.
    RegisterPaycheckSetupPages();
    for (const char* name : {"Paycheck:Calculator", "Paycheck:Lists", "Paycheck:Reporting"}) {
        bool found = false;
        for (settings::TSetupFormClass c : settings::RegisteredSetupForms())
            found = found || c->ClassCalculatorName() == QLatin1String(name);
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(PaycheckWindowTest, StateTablesFromTheMenuChangeTheEmployerFileOrOnlyThePaycheck)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    w.ClearDataChangeFlag();
    const auto choices = StateTableChoices();
    ASSERT_GT(choices.size(), 10);
    for (int i = 1; i < choices.size(); ++i)
        EXPECT_LE(choices[i - 1].first.compare(choices[i].first, Qt::CaseInsensitive), 0);
    int other = 0;
    for (const auto& c : choices)
        if (c.first == "California")
            other = c.second;
    ASSERT_GT(other, 0);

    QMenu* menu = w.ConfigMenu();
    EXPECT_EQ(findAction(menu, "State Withholding Taxes: New York") != nullptr, true);
    QMenu* tables = subMenu(menu, "&State Withholding Tax Tables");
    ASSERT_TRUE(tables);
    EXPECT_TRUE(findAction(tables, "Use &Employer's State")->isChecked());
    auto* erList = tables->findChild<QComboBox*>("Employer States");
    ASSERT_TRUE(erList);
    EXPECT_EQ(erList->currentText(), "New York");

    // Choosing the same year again changes nothing.
    QMenu* fedYears = subMenu(menu, "&Federal Withholding Year");
    ASSERT_TRUE(fedYears);
    EXPECT_EQ(fedYears->isEnabled(), tax::TaxTables().FederalTable()->Years().Count() > 1);
    for (QAction* a : fedYears->actions())
        if (a->isChecked())
            a->trigger();
    EXPECT_FALSE(w.DataChanged());

    // A client-only table changes the person's paychecks, not the employer file.
    const Money nyTax = pay(w, IT::pitCurrent).StateTaxCalc();
    w.SetStateTableMethod(TStateMethod::smUseCustomState, other);
    EXPECT_TRUE(w.DataChanged());
    for (IT t : {IT::pitCurrent, IT::pitProposed1, IT::pitProposed2})
        EXPECT_EQ(pay(w, t).UsedStateTaxTableID(), other);
    EXPECT_NE(pay(w, IT::pitCurrent).StateTaxCalc(), nyTax);
    EXPECT_EQ(storedEmployer(employerID)->StateTaxTableID(), 113);
    EXPECT_EQ(w.ComparisonFrame()->Row(QStringLiteral("StateTax"))->Caption->text(), stateTaxCaption("California", 78));
    menu = w.ConfigMenu();
    EXPECT_TRUE(findAction(subMenu(menu, "&State Withholding Tax Tables"), "Use &Custom State for this Client Only")->isChecked());

    // Back to the employer's state, and a new table for the employer: saved to its file.
    w.SetStateTableMethod(TStateMethod::smERState, -1);
    EXPECT_EQ(pay(w, IT::pitCurrent).UsedStateTaxTableID(), 113);
    w.SetStateTableMethod(TStateMethod::smERState, other);
    EXPECT_EQ(storedEmployer(employerID)->StateTaxTableID(), other);
    EXPECT_EQ(pay(w, IT::pitProposed1).UsedStateTaxTableID(), other);
}

TEST_F(PaycheckWindowTest, FundTypesAndEmployerPromptsAreSavedToTheEmployerFile)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    QMenu* menu = w.ConfigMenu();
    QMenu* primary = subMenu(menu, "Employer &Primary Retirement Fund Type");
    ASSERT_TRUE(primary);
    QStringList names;
    QAction* k401 = nullptr;
    for (QAction* a : primary->actions()) {
        names << a->text();
        if (a->text() == "401(k)")
            k401 = a;
        if (a->isChecked())
            EXPECT_EQ(a->text(), "403(b)");
    }
    EXPECT_FALSE(names.contains("Custom Plan"));
    ASSERT_TRUE(k401) << names.join(", ").toStdString();
    k401->trigger();
    EXPECT_EQ(storedEmployer(employerID)->TSA().FundName(), "401(k)");
    EXPECT_EQ(w.ComparisonFrame()->Row(QStringLiteral("TSA1"))->Caption->text().contains("401(k)"), true);

    // Hiding the 457(b) hides its Roth at once and is stored as the file's hidden list.
    menu = w.ConfigMenu();
    QMenu* prompts = subMenu(menu, "Visible &Employer Prompts");
    ASSERT_TRUE(prompts);
    auto* plan = prompts->findChild<QCheckBox*>("EmployerPrompt4");
    auto* roth = prompts->findChild<QCheckBox*>("EmployerPrompt11");
    ASSERT_TRUE(plan && roth);
    EXPECT_EQ(plan->text(), "457(b) &Qualified Plan");
    EXPECT_TRUE(plan->isChecked());
    EXPECT_TRUE(roth->isEnabled());
    EXPECT_EQ(prompts->findChild<QCheckBox*>("EmployerPrompt12"), nullptr);
    plan->setChecked(false);
    EXPECT_FALSE(roth->isEnabled());
    EXPECT_TRUE(storedEmployer(employerID)->HiddenFields().Hide457());
    EXPECT_EQ(pay(w, IT::pitCurrent).Four57DollarCalc(), Money());
    EXPECT_FALSE(w.InputFrame()->Four57Edit()->isVisibleTo(w.InputFrame()));
    EXPECT_FALSE(subMenu(w.ConfigMenu(), "Employer Secondary Retirement Fund &Type")->isEnabled());
    subMenu(w.ConfigMenu(), "Visible &Employer Prompts")->findChild<QCheckBox*>("EmployerPrompt4")->setChecked(true);
    EXPECT_FALSE(storedEmployer(employerID)->HiddenFields().Hide457());
    // Shown again, the editor and the amount typed before hiding are back.
    EXPECT_TRUE(w.InputFrame()->Four57Edit()->isVisibleTo(w.InputFrame()));
    EXPECT_EQ(pay(w, IT::pitCurrent).Four57Dollar(), Money::fromDouble(100));
    EXPECT_EQ(pay(w, IT::pitCurrent).Four57DollarCalc(), Money::fromDouble(100));
    EXPECT_DOUBLE_EQ(w.InputFrame()->Four57Edit()->value(), 100);
}

TEST_F(PaycheckWindowTest, ConvertingToTheNewW4KeepsTheWithholding)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    EXPECT_FALSE(w.ConvertW4Action()->isEnabled());
    w.InputFrame()->Pre2020Box()->setChecked(true);
    emit w.InputFrame()->Pre2020Box()->clicked(true);
    ASSERT_TRUE(pay(w, IT::pitProposed1).FedUsePre2020W4());
    EXPECT_TRUE(w.ConvertW4Action()->isEnabled());
    std::array<Money, 6> before;
    for (int k = 0; k < 6; ++k)
        before[k] = pay(w, static_cast<IT>(k)).FedTaxCalc();
    {
        // Cancel changes nothing.
        testsupport::ModalAnswerer cancel([](QWidget* d) {
            if (qobject_cast<TfrmPayFedW4Convert*>(d))
                static_cast<QDialog*>(d)->reject();
        });
        w.ConvertToNewW4();
    }
    EXPECT_TRUE(pay(w, IT::pitCurrent).FedUsePre2020W4());
    testsupport::ModalAnswerer answer([](QWidget* d) {
        if (auto* dialog = qobject_cast<TfrmPayFedW4Convert*>(d)) {
            EXPECT_EQ(dialog->windowTitle(), "Paycheck W-4 Conversion");
            dialog->MultiJobsBox()->setChecked(false);
            dialog->accept();
        }
    });
    w.ConvertToNewW4();
    for (int k = 0; k < 6; ++k) {
        TPaycheck& p = pay(w, static_cast<IT>(k));
        EXPECT_FALSE(p.FedUsePre2020W4()) << k;
        if (k <= 3)
            EXPECT_LE(std::llabs((p.FedTaxCalc() - before[k]).raw()), 100 * 2) << k;
    }
    EXPECT_FALSE(w.InputFrame()->Pre2020Box()->isChecked());
    EXPECT_FALSE(w.ConvertW4Action()->isEnabled());
    EXPECT_TRUE(w.DataChanged());
}

TEST_F(PaycheckWindowTest, NetTaxableSolverWorksOnACopy)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    const Money fed = pay(w, IT::pitCurrent).FedTaxCalc();
    const Money income = pay(w, IT::pitCurrent).Income();
    bool seen = false;
    testsupport::ModalAnswerer answer([&](QWidget* d) {
        auto* dialog = qobject_cast<TfrmPaycheckNetTaxableSolver*>(d);
        if (!dialog || seen)
            return;
        seen = true;
        // Nothing wanted yet.
        EXPECT_TRUE(dialog->ErrorLine()->isVisibleTo(dialog));
        EXPECT_EQ(dialog->ErrorText()->text(), "Value must be entered for withholding taxes.");
        EXPECT_EQ(dialog->LowValue()->text(), "N/A");
        EXPECT_EQ(dialog->PayPerYearBox()->value(), 26);
        EXPECT_EQ(dialog->StateButton()->text(), "New York &Withholding Taxes");
        EXPECT_EQ(dialog->StatusBox()->currentData().toString(), "M");
        dialog->WithholdingBox()->setValue(fed.toDouble());
        emit dialog->WithholdingBox()->editingFinished();
        EXPECT_FALSE(dialog->ErrorLine()->isVisibleTo(dialog));
        ASSERT_TRUE(dialog->Result().Found);
        EXPECT_EQ(dialog->LowValue()->text(), money(dialog->Result().Low));
        // The pay that withholds it is the taxable pay: gross less Section 125 and the deferrals
        // the employer file takes before federal tax (the 457(b) here; the solver zeroes the 403(b)).
        const Money taxable = income - Money::fromDouble(150) - Money::fromDouble(100);
        EXPECT_LE(dialog->Result().Low, taxable + Money::fromDouble(250));
        EXPECT_GE(dialog->Result().High, dialog->Result().Low);
        // The state's own years and statuses.
        dialog->StateButton()->setChecked(true);
        EXPECT_TRUE(dialog->RoundedBox()->isEnabled());
        EXPECT_GT(dialog->YearBox()->count(), 0);
        dialog->reject();
    });
    w.NetTaxableSolver();
    EXPECT_TRUE(seen);
    EXPECT_EQ(pay(w, IT::pitCurrent).Income(), income);
    EXPECT_EQ(pay(w, IT::pitCurrent).FedTaxCalc(), fed);
}

TEST_F(PaycheckWindowTest, StateQuestionsAreAskedStoredAndReloaded)
{
    // New York's year, given two questions of its own for the length of the test.
    tax::TTaxTable* ny = tax::TaxTables().GetTaxTableByID(113);
    ASSERT_TRUE(ny && ny->DefaultYear());
    tax::TTaxYear* year = ny->DefaultYear();
    core::MemIni defs;
    defs.SetText(QStringLiteral("[CustomPrompts]\r\nCount=2\r\n"
                                "[CustomPrompts0]\r\nPromptType=1\r\nName=Yonkers\r\nCaption=Lives in Yonkers\r\nDefaultValue=0\r\n"
                                "[CustomPrompts1]\r\nPromptType=3\r\nName=Credit\r\nCaption=Household Credit\r\nDecimalPlaces=2\r\n"
                                "DefaultValue=0\r\n"));
    year->CustomPrompts()->LoadFromINIFile(defs);
    year->CustomPromptsActive = true;
    struct Restore {
        tax::TTaxYear* y;
        ~Restore()
        {
            y->CustomPromptsActive = false;
            y->CustomPrompts()->Clear();
        }
    } restore{year};
    {
        TfrmPayCalc w(*master);
        bool show = false;
        w.LoadClient(show);
        enterCurrentPaycheck(w);
        TframeStateCustomPrompts* panel = w.InputFrame()->StateCustomPrompts();
        ASSERT_TRUE(panel->HasPrompts());
        auto* yonkers = qobject_cast<QCheckBox*>(panel->Editor(QStringLiteral("Yonkers")));
        auto* credit = qobject_cast<QDoubleSpinBox*>(panel->Editor(QStringLiteral("Credit")));
        ASSERT_TRUE(yonkers && credit);
        EXPECT_EQ(yonkers->text(), "Lives in Yonkers");
        EXPECT_FALSE(yonkers->isChecked());
        w.ClearDataChangeFlag();
        yonkers->setChecked(true);
        credit->setValue(75);
        QFocusEvent leave(QEvent::FocusOut); // the answer counts once the adviser leaves the editor
        QApplication::sendEvent(credit, &leave);
        EXPECT_TRUE(w.DataChanged());
        for (IT t : {IT::pitCurrent, IT::pitProposed1, IT::pitProposed2}) {
            scripting::TCustomPromptDatas& a = pay(w, t).StatePrompts().Prompts;
            ASSERT_EQ(a.Count(), 2);
            EXPECT_EQ(a.GetByName(QStringLiteral("Yonkers"))->Value().toString(), "1");
            EXPECT_DOUBLE_EQ(a.GetByName(QStringLiteral("Credit"))->Value().toDouble(), 75);
        }
        w.BeforeSave();
        master->SaveData();
    }
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    TframeStateCustomPrompts* panel = w.InputFrame()->StateCustomPrompts();
    ASSERT_TRUE(panel->HasPrompts());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(panel->Editor(QStringLiteral("Yonkers")))->isChecked());
    EXPECT_DOUBLE_EQ(qobject_cast<QDoubleSpinBox*>(panel->Editor(QStringLiteral("Credit")))->value(), 75);
    EXPECT_EQ(pay(w, IT::pitProposed1).StatePrompts().Prompts.GetByName(QStringLiteral("Yonkers"))->Value().toString(), "1");

    // A table without questions takes the panel away and clears the answers of the paychecks.
    int other = 0;
    for (const auto& c : StateTableChoices())
        if (c.first == "California")
            other = c.second;
    w.SetStateTableMethod(TStateMethod::smUseCustomState, other);
    EXPECT_FALSE(panel->HasPrompts());
    EXPECT_EQ(pay(w, IT::pitCurrent).StatePrompts().Prompts.Count(), 0);
}

// The questions go through the shared prompt panel, as in Quick Gap: their group, and the tax
// year's GUI script run against the editors (here it offers the credit only to Yonkers residents).
TEST_F(PaycheckWindowTest, StateQuestionsRunTheYearsGuiScriptInTheSharedPanel)
{
    tax::TTaxTable* ny = tax::TaxTables().GetTaxTableByID(113);
    ASSERT_TRUE(ny && ny->DefaultYear());
    tax::TTaxYear* year = ny->DefaultYear();
    core::MemIni defs;
    const QString script = QStringLiteral("begin\r\n  frmCustomPrompts.Credit.Visible := frmCustomPrompts.Yonkers.Checked;\r\nend.");
    defs.SetText(
        QStringLiteral("[CustomForm]\r\nTMSScript=%1\r\n"
                       "[CustomGroups]\r\nCount=1\r\n[CustomGroups0]\r\nGroupID=1\r\nName=City Taxes\r\n"
                       "[CustomPrompts]\r\nCount=2\r\n"
                       "[CustomPrompts0]\r\nPromptType=1\r\nName=Yonkers\r\nCaption=Lives in Yonkers\r\nDefaultValue=0\r\nGroupID=1\r\n"
                       "[CustomPrompts1]\r\nPromptType=3\r\nName=Credit\r\nCaption=Household Credit\r\nDecimalPlaces=2\r\n"
                       "DefaultValue=0\r\nGroupID=1\r\n")
            .arg(core::URLEncodeText(script)));
    year->CustomPrompts()->LoadFromINIFile(defs);
    year->CustomPromptsActive = true;
    struct Restore {
        tax::TTaxYear* y;
        ~Restore()
        {
            y->CustomPromptsActive = false;
            y->CustomPrompts()->Clear();
        }
    } restore{year};
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    w.resize(1200, 900);
    w.show();
    enterCurrentPaycheck(w);
    TframeStateCustomPrompts* panel = w.InputFrame()->StateCustomPrompts();
    ASSERT_TRUE(panel->HasPrompts());
    EXPECT_TRUE(panel->Panel().HasScript());
    bool grouped = false;
    for (QGroupBox* g : panel->findChildren<QGroupBox*>())
        grouped |= g->title() == QStringLiteral("City Taxes");
    EXPECT_TRUE(grouped);
    auto* yonkers = qobject_cast<QCheckBox*>(panel->Editor(QStringLiteral("Yonkers")));
    QWidget* credit = panel->Editor(QStringLiteral("Credit"));
    ASSERT_TRUE(yonkers && credit);
    EXPECT_FALSE(credit->isVisibleTo(panel));
    yonkers->setChecked(true);
    credit = panel->Editor(QStringLiteral("Credit"));
    ASSERT_TRUE(credit);
    EXPECT_TRUE(credit->isVisibleTo(panel));
}

TEST_F(PaycheckWindowTest, ChartMenuGroupsSlicesAndFollowsTheChartType)
{
    const std::vector<TPieSliceValue> slices = {{"Take Home", 2000, Qt::blue},
                                                {"Taxes", 700, Qt::red},
                                                {"Dental", 20, Qt::green},
                                                {"Vision", 10, Qt::gray},
                                                {"403(b)", 150, Qt::cyan}};
    struct Case {
        bool group;
        double percent;
        QStringList captions;
    } cases[] = {
        {false, 5, {"Take Home", "Taxes", "Dental", "Vision", "403(b)"}},
        {true, 5, {"Take Home", "Taxes", "403(b)", "Other"}},              // 20 and 10 of 2,880 joined
        {true, 0.5, {"Take Home", "Taxes", "Dental", "Vision", "403(b)"}}, // only 10 is below: kept
        {true, 30, {"Take Home", "Other"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        double total = 0;
        for (const auto& s : GroupPieSlices(slices, c.group, c.percent)) {
            got << s.Caption;
            total += s.Value;
        }
        EXPECT_EQ(got, c.captions) << c.percent;
        EXPECT_DOUBLE_EQ(total, 2880);
    }

    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    settings::TPaySetup& s = PaySetup();
    s.GraphType = settings::TPaycheckChartType::pctPie;
    s.GroupPieSlice = false;
    w.setGeometry(40, 30, 1000, 700);
    w.show();
    w.ShowCharts(true);
    TfrmPaycheckCharts* charts = w.Charts();
    // The pop-up opens centred on the window, not in a corner of the screen.
    EXPECT_LE((charts->frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 4);
    QMenu* menu = charts->SettingsMenu();
    QAction* group = findAction(menu, "Group Pie Slices below Percent");
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->isEnabled());
    auto* spin = menu->findChild<QSpinBox*>();
    ASSERT_TRUE(spin);
    EXPECT_FALSE(spin->isEnabled());
    group->trigger();
    EXPECT_TRUE(s.GroupPieSlice);
    EXPECT_TRUE(spin->isEnabled());
    spin->setValue(10);
    EXPECT_EQ(s.GroupPieSlicePercent, 10);
    QCoreApplication::processEvents();
    auto* pie = qobject_cast<QPieSeries*>(charts->Chart(0)->series().value(0));
    ASSERT_TRUE(pie);
    EXPECT_TRUE(pie->slices().last()->label().startsWith("Other")) << pie->slices().last()->label().toStdString();
    // A bar style turns both grouping items off.
    findAction(menu, "Stacked Bar-Vertical")->trigger();
    EXPECT_EQ(s.GraphType, settings::TPaycheckChartType::pctBarVert);
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_FALSE(charts->Chart(1)->series().isEmpty());
    s.GraphType = settings::TPaycheckChartType::pctPie;
    s.GroupPieSlice = false;
    s.GroupPieSlicePercent = 5;
    w.ShowCharts(false);
}

TEST_F(PaycheckWindowTest, ThreeDPiesStandOnADarkerEdgeAndPrintFlat)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    PaySetup().GraphType = settings::TPaycheckChartType::pctPie;
    w.setGeometry(40, 30, 1000, 700);
    w.show();
    w.ShowCharts(true);
    TfrmPaycheckCharts* charts = w.Charts();
    // The pop-up opens centred on the window, not in a corner of the screen.
    EXPECT_LE((charts->frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 4);
    QMenu* menu = charts->SettingsMenu();
    QAction* flat = findAction(menu, "2D Graph");
    QAction* depth = findAction(menu, "3D Graph");
    ASSERT_TRUE(flat && depth);
    EXPECT_TRUE(flat->isChecked());
    ASSERT_EQ(charts->Chart(0)->series().size(), 1);
    depth->trigger();
    EXPECT_TRUE(charts->View3D());
    EXPECT_TRUE(charts->SettingsMenu()->actions().contains(depth) && depth->isChecked());
    auto checkDepth = [charts] {
        const QList<QAbstractSeries*> series = charts->Chart(0)->series();
        ASSERT_GT(series.size(), 1);
        auto* top = qobject_cast<QPieSeries*>(series.last());
        ASSERT_TRUE(top);
        EXPECT_TRUE(top->slices().first()->isLabelVisible());
        for (int i = 0; i + 1 < series.size(); ++i) {
            auto* edge = qobject_cast<QPieSeries*>(series[i]);
            ASSERT_TRUE(edge);
            EXPECT_GT(edge->verticalPosition(), top->verticalPosition());
            ASSERT_EQ(edge->count(), top->count());
            EXPECT_FALSE(edge->slices().first()->isLabelVisible());
            EXPECT_EQ(edge->slices().first()->color(), top->slices().first()->color().darker(150));
        }
    };
    checkDepth();
    // Printed flat, shown with depth again afterwards.
    core::TQARNReportGraphics pictures;
    core::TQARNReportGraphic* picture = pictures.Add(QStringLiteral("PaycheckCurrentPie"), QRect(0, 0, 300, 300));
    picture->SetUseBitmap(true);
    charts->GetGraphics(pictures);
    EXPECT_FALSE(picture->Bitmap().isNull());
    checkDepth();
    flat->trigger();
    EXPECT_EQ(charts->Chart(0)->series().size(), 1);
    w.ShowCharts(false);
}

TEST_F(PaycheckWindowTest, ThreeDBarsGetSideAndTopFaces)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    PaySetup().GraphType = settings::TPaycheckChartType::pctBarVert;
    w.ShowCharts(true);
    TfrmPaycheckCharts* charts = w.Charts();
    charts->resize(600, 500);
    EXPECT_FALSE(charts->BarDepth());
    findAction(charts->SettingsMenu(), "3D Graph")->trigger();
    ASSERT_TRUE(charts->BarDepth());
    // The printed picture lays the chart out: each stack has one top face above its highest segment.
    core::TQARNReportGraphics pictures;
    core::TQARNReportGraphic* picture = pictures.Add(QStringLiteral("PaycheckCurrentActiveBar"), QRect(0, 0, 400, 300));
    picture->SetUseBitmap(true);
    charts->GetGraphics(pictures);
    EXPECT_FALSE(picture->Bitmap().isNull());
    charts->Chart(1)->resize(400, 300);
    const std::vector<QPolygonF> faces = charts->BarDepth()->Faces();
    const int stacks = charts->ChartCount();
    ASSERT_GT(static_cast<int>(faces.size()), stacks);
    for (const QPolygonF& top : std::vector<QPolygonF>(faces.end() - stacks, faces.end())) {
        ASSERT_EQ(top.size(), 4);
        EXPECT_LT(top[2].y(), top[1].y()); // drawn up and to the right of the stack
        EXPECT_GT(top[2].x(), top[1].x());
    }
    findAction(charts->SettingsMenu(), "2D Graph")->trigger();
    EXPECT_FALSE(charts->BarDepth());
    PaySetup().GraphType = settings::TPaycheckChartType::pctPie;
    w.ShowCharts(false);
}

// The bar charts' money axis reads as money does elsewhere ("$1,000", never "$1000").
TEST_F(PaycheckWindowTest, BarChartMoneyAxisReadsWithThousandsSeparators)
{
    TfrmPayCalc w(*master);
    bool show = false;
    w.LoadClient(show);
    enterCurrentPaycheck(w);
    PaySetup().GraphType = settings::TPaycheckChartType::pctBarVert;
    w.ShowCharts(true);
    TfrmPaycheckCharts* charts = w.Charts();
    charts->resize(600, 500);
    QCoreApplication::processEvents();
    QChart* chart = charts->Chart(1);
    ASSERT_TRUE(chart && chart->scene());
    QStringList money;
    for (QGraphicsItem* item : chart->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible() && text->toPlainText().startsWith('$'))
            money << text->toPlainText();
    ASSERT_FALSE(money.isEmpty());
    bool thousands = false;
    for (const QString& label : money) {
        const QString digits = label.mid(1).remove(QLatin1Char(','));
        if (digits.toDouble() >= 1000) {
            thousands = true;
            EXPECT_TRUE(label.contains(QLatin1Char(','))) << label.toStdString();
        }
    }
    EXPECT_TRUE(thousands) << money.join(QStringLiteral(" | ")).toStdString();
    PaySetup().GraphType = settings::TPaycheckChartType::pctPie;
    w.ShowCharts(false);
}

} // namespace
} // namespace qarn::paycheck::ui
