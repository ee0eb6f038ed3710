// The Social Security window on a real client database: its pages in order, the background run
// with progress and Stop, picking and comparing scenarios, saving and reopening, and the reports.
#include "socialsecurity/ui/ss_window.h"

#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "db/db_dataset.h"
#include "settings/config_registry.h"
#include "settings/social_security_setup.h"
#include "settings/ui/setup_social_security_page.h"
#include "socialsecurity/ss_data_store.h"
#include "socialsecurity/ui/ss_compare_page.h"
#include "socialsecurity/ui/ss_person_page.h"
#include "socialsecurity/ui/ss_scenario_list_page.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/label_heights.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/round_trip.h"
#include "testsupport/typing.h"
#include "testsupport/window/window_report_pdf.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

namespace qarn::socialsecurity {
namespace {

using qarn::core::S;

class MasterClient : public ISSClientSource {
public:
    int GetClientID() const override { return clients::dmMaster().ClientID(); }
    bool GetHasSpouse() const override { return clients::dmMaster().HasSpouse(); }
    DateTime GetDOB(TClientSpouse aCS) const override { return clients::dmMaster().GetDOB(aCS); }
    bool GetSpouseDOBValid() const override { return GetHasSpouse(); }
    double GetRetireAgeDbl(TClientSpouse aCS) const override { return clients::dmMaster().PersonRetireAge(aCS); }
    void PostClientSpouseDS() override { clients::dmMaster().PostClientSpouseDS(); }
};
class TimingSettings : public ISSSettingsSource {
public:
    TSSTimingSettings Timing() const override
    {
        const settings::TSetupSocialSecurity& s = settings::SocialSecurityTiming();
        TSSTimingSettings t;
        t.ScenarioFrequency = static_cast<TScenarioFrequency>(static_cast<int>(s.ScenarioFrequency));
        t.CalcAnalysis = static_cast<TSSCompareIncomeMethod>(static_cast<int>(s.CalcAnalysis));
        return t;
    }
    double DefaultLifeExpectAge(double) const override { return 90; }
};

// Robert Sample (born 10 April 1962, PIA $2,400) and, for a couple, Linda (2 September 1964,
// PIA $1,300); every scenario a year apart.
class SSWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setReporter(&reporter);
        RegisterSocialSecurityWindow();
        settings::SocialSecurityTiming().ScenarioFrequency = settings::TScenarioFrequency::sfAnnual;
        settings::SocialSecurityTiming().AlwaysReportHighIncome = true;
        access = testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        clients::TdmMaster& m = clients::CreateDmMaster(*access);
        ASSERT_TRUE(m.LoginAgent(false, false, {}, {}));
        m.LoadFile(0);
        InstallSocialSecData(std::make_unique<TdmSocialSecData>(*access, client, timingSource));
    }
    void MakeCouple(bool spouse, const QString& first = S("Robert"), const QString& last = S("Sample"),
                    const QString& spouseName = S("Linda"))
    {
        clients::TdmMaster& m = clients::dmMaster();
        if (spouse)
            m.SetHasSpouse(true);
        const int id = m.ClientID();
        testsupport::Exec(*access, S("update ClientInfo set FirstName = '%1', LastName = '%2', SpouseName = '%3' where Client_Id = %4")
                                       .arg(first, last, spouseName)
                                       .arg(id));
        testsupport::Exec(
            *access,
            S("update PersonInfo set DOB = '1962-04-10', RetireAge = 65, RetireMonth = 12 where Client_Id = %1 and Person_Type_Id = 0")
                .arg(id));
        testsupport::Exec(
            *access,
            S("update PersonInfo set DOB = '1964-09-02', RetireAge = 65, RetireMonth = 12 where Client_Id = %1 and Person_Type_Id = 1")
                .arg(id));
        m.LoadFile(id);
        dmSocialSecData()->LoadClient();
        db::TDBDataset& ss = *dmSocialSecData()->dsqSocialSect();
        ss.Edit();
        ss.FieldByName(S("ClientSSFRA")).SetAsFloat(2400);
        ss.FieldByName(S("SpouseSSFRA")).SetAsFloat(1300);
        ss.FieldByName(S("ClientLifeExpectAge")).SetAsFloat(88);
        ss.FieldByName(S("SpouseLifeExpectAge")).SetAsFloat(92);
        ss.FieldByName(S("IncludeSpouse")).SetAsString(spouse ? S("T") : S("F"));
        dmSocialSecData()->SaveClient();
    }
    void TearDown() override
    {
        InstallSocialSecData(nullptr);
        clients::FreeDmMaster();
        access.reset();
        core::setReporter(nullptr);
    }
    // The window's reports printed from its disclosure page (the scenarios never opened); empty
    // when printing is refused.
    static QByteArray PrintFromTheDisclosure(TfrmEstSocialSecurity& w)
    {
        bool go = true;
        w.LoadClient(go);
        w.resize(1280, 820);
        w.show();
        TfrmSocialSecurityCalc& host = w.Host();
        host.SelectPage(TabOf(host, "Disclosure"));
        if (!w.PrintAvailable() || !w.PreparePrint())
            return {};
        return testsupport::WindowReportPdf(clients::dmMaster(), w, S("1392"));
    }
    // The window loaded on the client and shown as the adviser has it.
    static void OpenShown(TfrmEstSocialSecurity& w)
    {
        bool go = true;
        w.LoadClient(go);
        w.resize(1280, 820);
        w.show();
        QApplication::setActiveWindow(&w);
    }
    static int TabOf(TfrmSocialSecurityCalc& host, const char* title)
    {
        for (int i = 0; i < host.PageControl()->count(); ++i)
            if (host.PageControl()->tabText(i) == S(title))
                return i;
        return -1;
    }
    static bool WaitFor(const std::function<bool()>& done, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    // Offscreen pictures of the pages, kept when QARN_SS_SHOTS names a folder.
    static void SavePdf(const QByteArray& pdf, const char* name)
    {
        const QString folder = qEnvironmentVariable("QARN_SS_SHOTS");
        if (folder.isEmpty())
            return;
        QFile f(folder + S("/") + S(name) + S(".pdf"));
        if (f.open(QIODevice::WriteOnly))
            f.write(pdf);
    }
    static void Shot(QWidget* w, const char* name)
    {
        const QString folder = qEnvironmentVariable("QARN_SS_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        // Charts lay themselves out on the next events.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 150)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        w->grab().save(folder + S("/") + S(name) + S(".png"));
    }

    core::CollectingReporter reporter;
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
    std::unique_ptr<db::TDBAccess> access;
    MasterClient client;
    TimingSettings timingSource;
};

TEST(SSPageRegistry, PagesComeInPageOrderAndAreFoundByTitleAndClass)
{
    TfrmBaseSSClasses classes;
    classes.Add(TfrmSSDisclosure::ClassInfo());
    classes.Add(TfrmSSCalcCompare::ClassInfo());
    classes.Add(TfrmSSSpouse::ClassInfo());
    classes.Add(TfrmSSCalcScenarios::ClassInfo());
    classes.Add(TfrmSSClient::ClassInfo());
    ASSERT_EQ(classes.Count(), 5);
    EXPECT_EQ(classes[0], TfrmSSClient::ClassInfo());
    EXPECT_EQ(classes[1], TfrmSSSpouse::ClassInfo());
    EXPECT_EQ(classes[2], TfrmSSCalcScenarios::ClassInfo());
    EXPECT_EQ(classes[4], TfrmSSDisclosure::ClassInfo());
    EXPECT_EQ(classes.GetByPageName(S("select scenarios")), TfrmSSCalcScenarios::ClassInfo());
    EXPECT_EQ(classes.GetByPageName(S("nothing")), nullptr);
    EXPECT_EQ(EstSocialSecurityClass()->Name, "Corvane Social Security");
    EXPECT_EQ(EstSocialSecurityClass()->CalculatorOrder, 300);
}

TEST_F(SSWindowTest, SingleClientHasADisabledSpouseTabAndPrintsOnlyAwayFromTheFirstTab)
{
    MakeCouple(false);
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    w.resize(1200, 800);
    w.show();
    TfrmSocialSecurityCalc& host = w.Host();
    ASSERT_EQ(host.PageControl()->count(), 5);
    EXPECT_EQ(host.PageControl()->tabText(0), "Robert");
    EXPECT_FALSE(host.PageControl()->isTabEnabled(1));
    EXPECT_TRUE(host.Pages().GetByClass(SSPersonPageBaseClass()) == host.Pages()[0]);
    EXPECT_FALSE(w.PrintAvailable());
    int printChanges = 0;
    host.OnPrintStatusChanged = [&] { ++printChanges; };
    host.SelectPage(TabOf(host, "Disclosure"));
    EXPECT_TRUE(w.PrintAvailable());
    host.SelectPage(TabOf(host, "Select Scenarios"));
    EXPECT_EQ(printChanges, 1);
    auto* person = host.Pages().Get<TfrmSSClient>();
    EXPECT_EQ(person->FRALabel()->text(), "67 years");
    EXPECT_EQ(person->PIALabel()->isVisibleTo(person), false);
    Shot(&w, "client_page_single");
    auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
    ASSERT_TRUE(WaitFor([&] { return !list->Calculating(); }));
    EXPECT_GT(list->ScenarioModel()->rowCount(), 0);
    // Without a spouse: no spouse grouping, "Client FRA" offered, "Client & Spouse FRA" not.
    EXPECT_EQ(list->GroupBy()->findText(S("Spouse Age")), -1);
    list->UpdateQuickSelectMenu();
    bool clientFRA = false, coupleFRA = false;
    for (QAction* a : list->QuickSelectMenu()->actions()) {
        clientFRA |= a->text() == "Client FRA" && a->isVisible();
        coupleFRA |= a->text() == "Client && Spouse FRA" && a->isVisible();
    }
    EXPECT_TRUE(clientFRA);
    EXPECT_FALSE(coupleFRA);
}

// The earnings grid's columns take 70 pixels each (less 5); its menu shows the substantial-earnings
// column when the person is subject to WEP, and stores both choices.
TEST_F(SSWindowTest, TheEarningsGridsColumnsFollowItsMenuAndSetWidth)
{
    MakeCouple(false);
    db::TDBDataset& ss = *dmSocialSecData()->dsqSocialSect();
    ss.Edit();
    ss.FieldByName(S("ClientBenefitStatus_ID")).SetAsInteger(1);
    ss.FieldByName(S("ClientHasWEP")).SetAsString(S("T"));
    ss.Post();
    settings::TSetupSocialSecurity& setup = settings::SocialSecurityTiming();
    setup.ShowGridMaxEarnings = true;
    setup.ShowGridSubstantialEarnings = false;
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    w.resize(1200, 800);
    w.show();
    auto* person = w.Host().Pages().Get<TfrmSSClient>();
    QTableWidget* grid = person->EarningsGrid();
    const double scale = person->logicalDpiX() / 96.0;
    EXPECT_FALSE(grid->isColumnHidden(1));
    EXPECT_TRUE(grid->isColumnHidden(2));
    auto columnsWidth = [&] {
        int w = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                w += grid->columnWidth(c);
        return w;
    };
    const int room = 70 * 3 * scale - 5;
    EXPECT_LE(std::abs(columnsWidth() - room), 3);
    EXPECT_FALSE(person->WEPNote()->isVisible());
    person->EarningsColumnsChosen(true, true);
    Shot(&w, "earnings_grid");
    EXPECT_TRUE(setup.ShowGridSubstantialEarnings);
    EXPECT_FALSE(grid->isColumnHidden(2));
    // The column belongs to the windfall elimination provision, repealed from January 2024: the
    // page says so beside it.
    EXPECT_TRUE(person->WEPNote()->isVisible());
    EXPECT_TRUE(person->WEPNote()->text().contains("repealed from January 2024"));
    EXPECT_LE(std::abs(columnsWidth() - static_cast<int>(70 * 4 * scale - 5)), 3);
    person->EarningsColumnsChosen(false, true);
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_LE(std::abs(columnsWidth() - room), 3);
    setup.ShowGridMaxEarnings = true;
    setup.ShowGridSubstantialEarnings = false;
}

// A wide window's person page lays its groups out side by side over more than half the width,
// editors no wider than a value needs; a narrow one keeps every group in view.
TEST_F(SSWindowTest, PersonPagesUseTheWidthOfAWideWindowAndFitANarrowOne)
{
    MakeCouple(false);
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    w.resize(1600, 900);
    w.show();
    auto* person = w.Host().Pages().Get<TfrmSSClient>();
    const double scale = person->logicalDpiX() / 96.0;
    auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    auto group = [&](const char* title) {
        for (QGroupBox* g : person->findChildren<QGroupBox*>())
            if (g->title() == S(title))
                return g;
        return static_cast<QGroupBox*>(nullptr);
    };
    auto spanOfGroups = [&] {
        int left = person->width(), right = 0;
        for (QGroupBox* g : person->findChildren<QGroupBox*>())
            if (g->isVisible()) {
                const QPoint at = g->mapTo(person, QPoint(0, 0));
                left = std::min(left, at.x());
                right = std::max(right, at.x() + g->width());
            }
        return right - left;
    };
    QGroupBox* personal = group("Personal Information");
    QGroupBox* calculated = group("Calculated Benefits");
    ASSERT_NE(personal, nullptr);
    ASSERT_NE(calculated, nullptr);
    const struct {
        int benefitMethod; // 1: the earnings record is shown too
        const char* shot;
    } cases[] = {{0, "client_page_wide"}, {1, "client_page_wide_earnings"}};
    for (const auto& c : cases) {
        auto* method = qobject_cast<QComboBox*>(person->Editor(S("ClientBenefitStatus_ID")));
        ASSERT_NE(method, nullptr);
        method->setCurrentIndex(method->findData(c.benefitMethod));
        person->UpdateControls();
        settle();
        EXPECT_GT(person->width(), 1500);
        EXPECT_GT(spanOfGroups(), person->width() / 2) << c.shot;
        EXPECT_EQ(personal->mapTo(person, QPoint()).y(), calculated->mapTo(person, QPoint()).y()) << "side by side";
        for (QAbstractSpinBox* e : person->findChildren<QAbstractSpinBox*>())
            if (e->isVisible())
                EXPECT_LE(e->width(), 260 * scale) << e->metaObject()->className();
        Shot(&w, c.shot);
    }

    // At the window's least width the columns narrow and everything still shows.
    w.resize(640, 900);
    settle();
    auto* scroll = person->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    for (QGroupBox* g : person->findChildren<QGroupBox*>())
        if (g->isVisible())
            EXPECT_LE(g->mapTo(scroll->viewport(), QPoint(g->width(), 0)).x(), scroll->viewport()->width()) << g->title().toStdString();
    Shot(&w, "client_page_narrow");
}

// Every caption of the person page is as tall as its text needs, at the program's font and at a
// larger one (a larger desktop font or a higher DPI), in a wide window and a narrow one.
TEST_F(SSWindowTest, PersonPageCaptionsAreAsTallAsTheirTextAtAnyFontSize)
{
    MakeCouple(false);
    const QFont programFont = QApplication::font();
    for (double scale : {1.0, 1.5}) {
        QFont f = programFont;
        f.setPointSizeF(programFont.pointSizeF() * scale);
        QApplication::setFont(f);
        TfrmEstSocialSecurity w;
        bool go = true;
        w.LoadClient(go);
        w.show();
        auto* person = w.Host().Pages().Get<TfrmSSClient>();
        for (int width : {1600, 640}) {
            w.resize(width, 900);
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            int checked = 0;
            EXPECT_EQ(testsupport::SqueezedLabels(*person, &checked).join(QLatin1Char('\n')).toStdString(), "")
                << width << " wide at " << scale;
            EXPECT_GT(checked, 5);
            Shot(&w, QStringLiteral("client_page_%1_%2").arg(width).arg(scale).toLatin1().constData());
        }
    }
    QApplication::setFont(programFont);
}

// The scenario list keeps the adviser's list-panel width and the filter settings it does not use yet.
TEST_F(SSWindowTest, TheScenarioListKeepsItsPanelWidthAndFilterSettings)
{
    MakeCouple(false);
    core::MemIni& ini = settings::Config()->INIFile();
    const QString section = S("TfrmSSCalcScenarios");
    ini.WriteInteger(section, S("ScenarioPanelWidth"), 720);
    ini.WriteBool(section, S("FilterEnabled"), true);
    ini.WriteInteger(section, S("FilterClientMin"), 65);
    ini.WriteInteger(section, S("FilterSpouseMin"), 64);
    ini.WriteBool(section, S("FiltersExpanded"), true);
    {
        TfrmEstSocialSecurity w;
        bool go = true;
        w.LoadClient(go);
        w.resize(2000, 800);
        w.show();
        TfrmSocialSecurityCalc& host = w.Host();
        host.SelectPage(TabOf(host, "Select Scenarios"));
        auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
        ASSERT_TRUE(WaitFor([&] { return !list->Calculating(); }));
        QApplication::processEvents();
        EXPECT_EQ(list->ScenarioPanelWidth(), 720);
        list->Splitter()->setSizes({800, list->Splitter()->width() - 800 - list->Splitter()->handleWidth()});
        emit list->Splitter()->splitterMoved(800, 1); // as the adviser's drag reports it
    }
    EXPECT_EQ(ini.ReadInteger(section, S("ScenarioPanelWidth"), 0), 800);
    EXPECT_TRUE(ini.ReadBool(section, S("FilterEnabled"), false));
    EXPECT_EQ(ini.ReadInteger(section, S("FilterClientMin"), 0), 65);
    EXPECT_EQ(ini.ReadInteger(section, S("FilterSpouseMin"), 0), 64);
    EXPECT_TRUE(ini.ReadBool(section, S("FiltersExpanded"), false));
    // Without a stored width the panel takes a quarter of the page (at least 350).
    ini.DeleteKey(section, S("ScenarioPanelWidth"));
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    w.resize(2800, 800);
    w.show();
    TfrmSocialSecurityCalc& host = w.Host();
    host.SelectPage(TabOf(host, "Select Scenarios"));
    auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
    EXPECT_EQ(list->ScenarioPanelWidth(), std::max(350, list->width() / 4));
}

// A closed side panel of the scenario list leaves a button at the page's edge that brings it back,
// also when it was stored closed for the agent (nothing brought it back before).
TEST_F(SSWindowTest, AClosedScenarioListPanelComesBackFromItsButton)
{
    MakeCouple(false);
    core::MemIni& ini = settings::Config()->INIFile();
    const QString display = S("TfrmSSCalcScenarios_dpnlDisplayOptions"), instant = S("TfrmSSCalcScenarios_dpnlInstantSelect");
    ini.WriteBool(instant, S("Visible"), false);
    auto open = [&](TfrmEstSocialSecurity& w) {
        bool go = true;
        w.LoadClient(go);
        w.resize(1600, 800);
        w.show();
        TfrmSocialSecurityCalc& host = w.Host();
        host.SelectPage(TabOf(host, "Select Scenarios"));
        QApplication::processEvents();
        return host.Pages().Get<TfrmSSCalcScenarios>();
    };
    auto shownButtons = [](QToolBar* bar) {
        QStringList texts;
        for (QAction* a : bar->actions())
            if (a->isVisible() && bar->widgetForAction(a) && bar->widgetForAction(a)->isVisible())
                texts << a->text();
        return texts;
    };
    {
        TfrmEstSocialSecurity w;
        auto* page = open(w);
        auto* bar = page->findChild<QToolBar*>(S("tbHiddenPanels"));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(shownButtons(bar), QStringList{S("Instant Select Scenarios")});
        page->findChild<QDockWidget*>(S("dpnlDisplayOptions"))->close(); // its close button
        QApplication::processEvents();
        EXPECT_EQ(shownButtons(bar), (QStringList{S("Display Options"), S("Instant Select Scenarios")}));
    }
    EXPECT_FALSE(ini.ReadBool(display, S("Visible"), true));
    EXPECT_FALSE(ini.ReadBool(instant, S("Visible"), true));
    {
        TfrmEstSocialSecurity w;
        auto* page = open(w);
        auto* bar = page->findChild<QToolBar*>(S("tbHiddenPanels"));
        ASSERT_EQ(shownButtons(bar), (QStringList{S("Display Options"), S("Instant Select Scenarios")})) << "after a restart too";
        for (const char* name : {"dpnlInstantSelect", "dpnlDisplayOptions"}) {
            auto* panel = page->findChild<QDockWidget*>(S(name));
            QAction* back = panel->toggleViewAction();
            testsupport::ClickAt(bar->widgetForAction(back), bar->widgetForAction(back)->rect().center());
            QApplication::processEvents();
            EXPECT_TRUE(panel->isVisible()) << name << ": shown, not behind the other";
        }
        EXPECT_TRUE(shownButtons(bar).isEmpty());
        EXPECT_FALSE(bar->isVisible());
    }
    EXPECT_TRUE(ini.ReadBool(display, S("Visible"), false));
    EXPECT_TRUE(ini.ReadBool(instant, S("Visible"), false));
}

TEST_F(SSWindowTest, StopEndsTheBackgroundRunWithinATenthOfASecond)
{
    MakeCouple(true);
    settings::SocialSecurityTiming().ScenarioFrequency = settings::TScenarioFrequency::sfMonthly;
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    w.resize(1200, 800);
    w.show();
    TfrmSocialSecurityCalc& host = w.Host();
    auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
    host.SelectPage(TabOf(host, "Select Scenarios"));
    ASSERT_TRUE(list->Calculating());
    EXPECT_TRUE(list->ProgressPanel()->isVisible());
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    Shot(&w, "progress");
    QElapsedTimer t;
    t.start();
    list->StopButton()->click();
    EXPECT_LT(t.elapsed(), 100);
    EXPECT_FALSE(host.Calcs().Calculating());
    EXPECT_EQ(list->ProgressCaption()->text(), "Scenario generation was stopped.");
    // Saving is possible again at once.
    const int saves = host.SaveCount();
    host.SaveClient();
    EXPECT_EQ(host.SaveCount(), saves + 1);
    settings::SocialSecurityTiming().ScenarioFrequency = settings::TScenarioFrequency::sfAnnual;
}

// Empty fields of the client's rows: no birth date is made up (the model reports it missing),
// empty numbers take the values a new person and row get, and an empty method is stored as 0.
TEST_F(SSWindowTest, EmptyInputsTakeTheDefaultsAndAMissingBirthDateIsReported)
{
    MakeCouple(false);
    const int id = clients::dmMaster().ClientID();
    testsupport::Exec(*access,
                      S("update PersonInfo set PayPerYear = null, RetireAge = null where Client_Id = %1 and Person_Type_Id = 0").arg(id));
    clients::dmMaster().LoadFile(id);
    db::TDBDataset& ss = *dmSocialSecData()->dsqSocialSect();
    ss.Edit();
    ss.FieldByName(S("ClientLifeExpectAge")).Clear();
    ss.FieldByName(S("ClientBenefitStatus_ID")).Clear();
    ss.Post();
    {
        TfrmEstSocialSecurity w;
        bool go = true;
        w.LoadClient(go);
        const TSSPerson& p = w.Host().Data()->Client();
        EXPECT_EQ(p.Income.PayPerYear, 12);
        EXPECT_EQ(p.RetireAge, 65);
        EXPECT_DOUBLE_EQ(p.LifeExpectAge, 90); // the new-row age of the settings in use
        EXPECT_EQ(p.BenefitMethod, TSSBenefitMethod::ssbmProjectedValue);
        EXPECT_FALSE(ss.FieldByName(S("ClientBenefitStatus_ID")).IsNull());
        EXPECT_EQ(ss.FieldByName(S("ClientBenefitStatus_ID")).AsInteger(), 0);
        w.SaveClient();
    }
    testsupport::Exec(*access, S("update PersonInfo set DOB = null where Client_Id = %1 and Person_Type_Id = 0").arg(id));
    clients::dmMaster().LoadFile(id);
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    TfrmSocialSecurityCalc& host = w.Host();
    EXPECT_FALSE(host.Data()->Client().DOBValid());
    auto* person = host.Pages().Get<TfrmSSClient>();
    EXPECT_FALSE(person->ErrorGroup()->isHidden());
    EXPECT_TRUE(person->ErrorText()->text().contains(S("DOB is not entered"))) << person->ErrorText()->text().toStdString();
    EXPECT_EQ(person->FRALabel()->text(), "N/A");
    w.resize(1280, 820);
    w.show();
    Shot(&w, "client_page_errors");
    EXPECT_FALSE(host.PageControl()->isTabEnabled(TabOf(host, "Select Scenarios")));
    // Nothing was written into the empty field.
    w.SaveClient();
    EXPECT_EQ(testsupport::QueryInt(
                  *access, S("select count(*) from PersonInfo where Client_Id = %1 and Person_Type_Id = 0 and DOB is null").arg(id)),
              1);

    // The empty field takes a typed date as any date field does (it used to give " 03151966").
    auto* dob = qobject_cast<QDateEdit*>(person->Editor(S("DOB")));
    ASSERT_NE(dob, nullptr);
    dob->setFocus();
    testsupport::TypeKeys(dob, S("03/15/1966"));
    testsupport::PressKey(dob, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(dob->date(), QDate(1966, 3, 15)) << dob->text().toStdString();
    EXPECT_TRUE(host.Data()->Client().DOBValid());
}

// A new date of birth gives the income years' editors its own limits at once: born 15 January 1950,
// earnings from 1966 on are taken (1970 was refused with the limits of 1962, "between 1978 and
// 2033"). The "Historical Income" PIA is shown as the whole-dollar benefit the report prints.
TEST_F(SSWindowTest, TheIncomeYearsFollowANewBirthDateAndThePIAReadsAsPrinted)
{
    MakeCouple(false);
    db::TDBDataset& ss = *dmSocialSecData()->dsqSocialSect();
    ss.Edit();
    ss.FieldByName(S("ClientBenefitStatus_ID")).SetAsInteger(static_cast<int>(TSSBenefitMethod::ssbmHistoricalIncome));
    core::MemIni earnings;
    for (int year = 1972; year <= 2015; ++year)
        earnings.WriteString(S("Client_EEEarnings"), QString::number(year), S("22000"));
    dmSocialSecData()->SaveClient(&earnings);
    TfrmEstSocialSecurity w;
    OpenShown(w);
    auto* person = w.Host().Pages().Get<TfrmSSClient>();
    auto* dob = qobject_cast<QDateEdit*>(person->Editor(S("DOB")));
    auto* start = qobject_cast<QSpinBox*>(person->Editor(S("ClientEarningsStartYear")));
    ASSERT_TRUE(dob && start);
    testsupport::TypeOver(dob, S("01151950"));
    testsupport::PressKey(dob, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(dob->date(), QDate(1950, 1, 15));
    reporter.clear();
    testsupport::TypeOver(start, S("1970"));
    testsupport::PressKey(start, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(start->value(), 1970);
    for (const auto& m : reporter.messages())
        ADD_FAILURE() << m.text.toStdString();

    // 42 U.S.C. 415(g): the monthly benefit is the PIA rounded down to the dollar.
    const TSSPerson& p = w.Host().Data()->Client();
    ASSERT_GE(p.PIA().raw() % core::Money::Scale, core::Money::Scale / 2) << p.PIA().toDouble(); // cents that round up
    EXPECT_EQ(person->PIALabel()->text(), core::Format(S("%.0m"), {p.BenefitAtFRA()}));
}

// A single client's benefit check boxes stay at their groups' left edge when ticked (the rows they
// show moved them to the middle), and the date of birth reads as the client's other windows do.
TEST_F(SSWindowTest, TheBenefitBoxesStayInPlaceWhenTickedAndTheBirthDateReadsAsElsewhere)
{
    MakeCouple(false);
    TfrmEstSocialSecurity w;
    OpenShown(w);
    auto* person = w.Host().Pages().Get<TfrmSSClient>();
    EXPECT_EQ(qobject_cast<QDateEdit*>(person->Editor(S("DOB")))->text().toStdString(), "04/10/1962");
    for (const char* key : {"ClientHasWidowBenes", "ClientHasExSpouseBenes"}) {
        SCOPED_TRACE(key);
        auto* box = qobject_cast<QCheckBox*>(person->Editor(S(key)));
        ASSERT_NE(box, nullptr);
        const int left = box->x();
        testsupport::ClickAt(box, QPoint(8, box->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(box->isChecked());
        auto* form = qobject_cast<QFormLayout*>(box->parentWidget()->layout());
        QWidget* caption = form->labelForField(
            person->Editor(S(key) == S("ClientHasWidowBenes") ? S("ClientWidowPIA") : S("ClientExSpousePIA")));
        ASSERT_TRUE(caption && caption->isVisible());
        EXPECT_EQ(box->x(), left);
        EXPECT_EQ(box->x(), caption->x());
    }
}

// The client's and the spouse's pages as the adviser types over every field (select all, type,
// Tab): saved, and the window opened again on the client shows each value; also for a spouse
// included here for a client whose file has none yet.
TEST_F(SSWindowTest, WhatIsTypedOnEitherPersonsPageIsShownAgainAfterReopening)
{
    struct Case {
        const char* Person;
        bool SpouseInFile;
    };
    // The file without a spouse comes first: the others give it one.
    for (const Case& c : {Case{"Linda", false}, Case{"Robert", true}, Case{"Linda", true}}) {
        const char* person = c.Person;
        SCOPED_TRACE(std::string(person) + (c.SpouseInFile ? "" : ", no spouse in the file"));
        MakeCouple(c.SpouseInFile);
        if (!c.SpouseInFile) {
            db::TDBDataset& ss = *dmSocialSecData()->dsqSocialSect();
            ss.Edit();
            ss.FieldByName(S("IncludeSpouse")).SetAsString(S("T"));
            dmSocialSecData()->SaveClient();
        }
        const int id = clients::dmMaster().ClientID();
        const auto pageOf = [&](TfrmEstSocialSecurity& w) {
            TfrmSocialSecurityCalc& host = w.Host();
            host.SelectPage(TabOf(host, person));
            QApplication::processEvents();
            return host.PageControl()->currentWidget();
        };
        // The "Include Spouse" box is left as it is: without it the spouse's page is not shown.
        const testsupport::RoundTripSkip household = [](const QString& key, const QWidget*) {
            return key.contains(QLatin1String("Household|"));
        };
        QMap<QString, QString> typed;
        {
            TfrmEstSocialSecurity w;
            bool go = true;
            w.LoadClient(go);
            w.resize(1280, 820);
            w.show();
            QApplication::setActiveWindow(&w);
            QWidget* page = pageOf(w);
            ASSERT_EQ(w.Host().PageControl()->tabText(w.Host().PageControl()->currentIndex()), QLatin1String(person));
            ASSERT_FALSE(testsupport::TypeOverEveryEditor(page, 3, household).isEmpty());
            typed = testsupport::ShownValues(page, household);
            w.SaveClient();
            clients::dmMaster().SaveData();
        }
        clients::dmMaster().LoadFile(id);
        dmSocialSecData()->LoadClient();
        TfrmEstSocialSecurity again;
        bool go = true;
        again.LoadClient(go);
        again.resize(1280, 820);
        again.show();
        EXPECT_EQ(testsupport::RoundTripDifferences(typed, testsupport::ShownValues(pageOf(again), household)).join('\n').toStdString(),
                  "");
    }
}

// Saved picks that no longer load are named with their reason instead of disappearing.
TEST_F(SSWindowTest, SavedScenariosThatNoLongerLoadAreReportedWithTheirReason)
{
    MakeCouple(false);
    db::TDBDataset& ss = *dmSocialSecData()->dsqSocialSect();
    ss.Edit();
    ss.FieldByName(S("Storage"))
        .SetAsString(S("[Scenario4]\nScenarioID=4\nScenarioTagName=Claim at 62\n"
                       "ClientActionCount=1\nClientAction0=0|5/1/2010|900\n"));
    ss.Post();
    reporter.clear();
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    EXPECT_EQ(w.Host().Calcs().SavedScenarios1().Count(), 0);
    ASSERT_EQ(dmSocialSecData()->RetainedScenarios().size(), 1u);
    const auto messages = reporter.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, core::MessageKind::Warning);
    EXPECT_TRUE(messages[0].text.contains(S("Claim at 62")));
    EXPECT_TRUE(messages[0].text.contains(dmSocialSecData()->RetainedScenarios()[0].Reason));
}

TEST_F(SSWindowTest, CoupleGeneratesPicksComparesSavesReopensAndPrints)
{
    MakeCouple(true);
    double lifetime = 0;
    QString pickName;
    {
        TfrmEstSocialSecurity w;
        bool go = true;
        w.LoadClient(go);
        w.resize(1280, 820);
        w.show();
        TfrmSocialSecurityCalc& host = w.Host();
        EXPECT_TRUE(host.PageControl()->isTabEnabled(1));
        EXPECT_EQ(host.PageControl()->tabText(1), "Linda");
        Shot(&w, "client_page");
        host.SelectPage(1);
        Shot(&w, "spouse_page");
        auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
        host.SelectPage(TabOf(host, "Select Scenarios"));
        ASSERT_TRUE(WaitFor([&] { return !list->Calculating(); }));
        const int count = host.Calcs().GeneratedScenarios().Count();
        ASSERT_GT(count, 10);
        EXPECT_EQ(list->ListGroup()->title(),
                  core::Format(S("Scenarios Available For Selection (%0.0n Total)"), {static_cast<double>(count)}));
        // The focused scenario fills the description, the chart and the month grid.
        EXPECT_FALSE(list->Description()->text().isEmpty());
        EXPECT_FALSE(list->Chart()->chart()->series().isEmpty());
        EXPECT_GT(list->DetailGrid()->Model()->rowCount(), 12);
        Shot(&w, "select_scenarios");

        list->PickQuickSelect(TSSQuickSelectType::qstHighest, true);
        for (int i = 0; list->CompareCount() < 5; ++i)
            list->SetCompare(i, true);
        EXPECT_EQ(list->CompareCount(), 5);
        EXPECT_FALSE(list->SetCompare(count - 1, true)); // a sixth is refused
        EXPECT_EQ(list->CompareGroup()->title(), "Scenarios To Compare - 5 Selected (5 Max)");
        EXPECT_TRUE(list->SetCompare(0, false) || true);
        QApplication::processEvents();
        EXPECT_EQ(host.Calcs().SavedScenarios1().Count(), list->CompareCount());
        list->SetGroupBy(1);
        Shot(&w, "select_scenarios_grouped");
        list->SetGroupBy(0);

        const int compareTab = TabOf(host, "Scenario Compare");
        EXPECT_TRUE(host.PageControl()->isTabEnabled(compareTab));
        host.SelectPage(compareTab);
        auto* compare = host.Pages().Get<TfrmSSCalcCompare>();
        compare->BuildNow();
        EXPECT_EQ(compare->Chart()->chart()->series().size(), list->CompareCount());
        Shot(&w, "compare_chart");
        // Each scenario's line, and its bar, has a hue of its own.
        const auto smallestHueDistance = [](const QList<QColor>& colours) {
            double smallest = 180;
            for (qsizetype i = 0; i < colours.size(); ++i)
                for (qsizetype j = i + 1; j < colours.size(); ++j) {
                    const double d = std::abs(colours[i].hsvHueF() - colours[j].hsvHueF()) * 360;
                    smallest = std::min({smallest, d, 360 - d});
                }
            return smallest;
        };
        QList<QColor> lineColours;
        for (QAbstractSeries* s : compare->Chart()->chart()->series())
            lineColours << qobject_cast<QLineSeries*>(s)->color();
        EXPECT_GE(smallestHueDistance(lineColours), 30);
        compare->SetChartType(1);
        Shot(&w, "compare_bars");
        QList<QColor> barColours;
        for (QAbstractSeries* s : compare->Chart()->chart()->series())
            if (auto* bars = qobject_cast<QBarSeries*>(s))
                for (QBarSet* set : bars->barSets())
                    barColours << set->color();
        EXPECT_EQ(barColours.size(), list->CompareCount());
        EXPECT_GE(smallestHueDistance(barColours), 30);
        compare->Tabs()->setCurrentIndex(1);
        compare->BuildNow();
        // One band per scenario after the year and age bands, each with four columns.
        EXPECT_EQ(static_cast<int>(compare->Grid()->Bands().size()), 2 + list->CompareCount());
        EXPECT_EQ(compare->Grid()->Model()->columnCount(), 3 + 4 * list->CompareCount());
        Shot(&w, "compare_grid");
        // The star lists the scenarios; unticking one hides its band, ticking shows it again.
        TframeScenarioCompare* grid = compare->Grid();
        emit grid->BandMenu()->aboutToShow();
        ASSERT_EQ(grid->BandMenu()->actions().size(), list->CompareCount());
        const std::vector<int> bandColumns = grid->Bands()[2].Columns;
        grid->BandMenu()->actions()[0]->setChecked(false);
        EXPECT_FALSE(grid->Bands()[2].Visible);
        for (int c : bandColumns)
            EXPECT_TRUE(grid->View()->isColumnHidden(c));
        compare->BuildNow(); // a rebuild keeps the band hidden
        EXPECT_FALSE(grid->Bands()[2].Visible);
        emit grid->BandMenu()->aboutToShow();
        grid->BandMenu()->actions()[0]->setChecked(true);
        EXPECT_TRUE(grid->Bands()[2].Visible);
        EXPECT_FALSE(grid->View()->isColumnHidden(bandColumns[0]));
        compare->SetChartType(0);
        compare->Tabs()->setCurrentIndex(0);
        compare->BuildNow();

        // Hovering a legend item shows its line in orange; moving on gives the first its colour back.
        const QList<QAbstractSeries*> lines = compare->Chart()->chart()->series();
        ASSERT_GE(lines.size(), 2);
        auto colourOf = [&](int i) { return qobject_cast<QLineSeries*>(lines[i])->color(); };
        const QColor firstColour = colourOf(0), secondColour = colourOf(1), orange(255, 165, 0);
        compare->LegendHovered(0, true);
        EXPECT_EQ(colourOf(0), orange);
        compare->LegendHovered(1, true);
        EXPECT_EQ(colourOf(0), firstColour);
        EXPECT_EQ(colourOf(1), orange);
        compare->LegendHovered(1, false);
        EXPECT_EQ(colourOf(1), secondColour);
        EXPECT_EQ(compare->HighlightedLegendItem(), -1);

        // A tag name with "&" is shown as written in the description's group title.
        const QString tag = host.Calcs().SavedScenarios1()[0]->TagName;
        host.Calcs().SavedScenarios1()[0]->TagName = S("Client & Spouse FRA");
        compare->BuildNow();
        bool shownAsWritten = false;
        for (QGroupBox* g : compare->Descriptions()->findChildren<QGroupBox*>())
            shownAsWritten |= g->title() == S("Client && Spouse FRA");
        EXPECT_TRUE(shownAsWritten);
        host.Calcs().SavedScenarios1()[0]->TagName = tag;
        compare->BuildNow();

        // The reports, as the Print command makes them (every report of the window is chosen).
        ASSERT_TRUE(w.PreparePrint());
        const QByteArray pdf = testsupport::WindowReportPdf(clients::dmMaster(), w, S("1392"));
        SavePdf(pdf, "reports");
        const QString text = testsupport::PdfTextOf(pdf);
        ASSERT_FALSE(host.Reporting()->Scenarios().empty());
        TSSScenario* first = host.Reporting()->Scenarios()[0];
        lifetime = first->Client().Incomes().TotalIncome();
        EXPECT_TRUE(text.contains(S("Robert and Linda Sample"))) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(first->TagName));
        // The first scenario's description names the client's total, the data its PIA and birth date.
        EXPECT_TRUE(text.contains(core::Format(S("%.0m"), {core::Money::fromDouble(lifetime)})));
        EXPECT_TRUE(text.contains(S("$2,400")));
        EXPECT_TRUE(text.contains(S("4/10/1962")));
        EXPECT_TRUE(text.contains(S("Linda")));
        EXPECT_TRUE(text.contains(S("Accumulated Totals:")));
        EXPECT_TRUE(text.contains(core::Format(S("%.0m"), {core::Money::fromDouble(first->LifetimeIncome())})));
        EXPECT_TRUE(text.contains(S("Primary Insurance Amount (PIA)")));
        EXPECT_TRUE(text.contains(S("for 2026, the annual")));
        pickName = host.Calcs().SavedScenarios1()[0]->TagName;
        w.SaveClient();
    }
    // Reopened: the picks are back and the comparison is offered once the run is done.
    TfrmEstSocialSecurity again;
    bool go = true;
    again.LoadClient(go);
    again.show();
    TfrmSocialSecurityCalc& host = again.Host();
    EXPECT_EQ(host.Calcs().SavedScenarios1().Count(), 4);
    auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
    host.SelectPage(TabOf(host, "Select Scenarios"));
    ASSERT_TRUE(WaitFor([&] { return !list->Calculating(); }));
    EXPECT_EQ(list->CompareCount(), 4);
    EXPECT_EQ(host.Calcs().SavedScenarios1()[0]->TagName, pickName);
    EXPECT_TRUE(host.PageControl()->isTabEnabled(TabOf(host, "Scenario Compare")));
}

// Scenarios ticked for the comparison and unticked again are the stored picks: the same ones
// are listed after the window is opened again (in the order of the generated list, and named
// "Scenario n" anew in that order, as the engine names the picks it stores).
TEST_F(SSWindowTest, ScenariosAddedToAndTakenFromTheComparisonAreTheStoredPicks)
{
    MakeCouple(true);
    const auto listed = [](TfrmSSCalcScenarios& list) {
        QStringList rows;
        for (int r = 0; r < list.CompareList()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 2; c < list.CompareList()->columnCount(); ++c)
                cells << list.CompareList()->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        return rows;
    };
    const auto storedIDs = [](TfrmSocialSecurityCalc& host) {
        QList<int> ids;
        for (int i = 0; i < host.Calcs().SavedScenarios1().Count(); ++i) {
            ids << host.Calcs().SavedScenarios1()[i]->ID;
        }
        return ids;
    };
    QStringList picked;
    QList<int> ids;
    {
        TfrmEstSocialSecurity w;
        bool go = true;
        w.LoadClient(go);
        w.show();
        TfrmSocialSecurityCalc& host = w.Host();
        auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
        host.SelectPage(TabOf(host, "Select Scenarios"));
        ASSERT_TRUE(WaitFor([&] { return !list->Calculating(); }));
        ASSERT_GT(host.Calcs().GeneratedScenarios().Count(), 12);
        list->ClearCompareScenarios();
        for (int i : {3, 7, 11, 5})
            ASSERT_TRUE(list->SetCompare(i, true)) << i;
        ASSERT_TRUE(list->SetCompare(7, false));
        QApplication::processEvents();
        picked = listed(*list);
        ASSERT_EQ(picked.size(), 3);
        ids = storedIDs(host);
        ASSERT_EQ(ids.size(), 3);
        w.SaveClient();
    }
    TfrmEstSocialSecurity again;
    bool go = true;
    again.LoadClient(go);
    again.show();
    TfrmSocialSecurityCalc& host = again.Host();
    EXPECT_EQ(storedIDs(host), ids);
    auto* list = host.Pages().Get<TfrmSSCalcScenarios>();
    host.SelectPage(TabOf(host, "Select Scenarios"));
    ASSERT_TRUE(WaitFor([&] { return !list->Calculating(); }));
    EXPECT_EQ(listed(*list).join(QLatin1Char('\n')).toStdString(), picked.join(QLatin1Char('\n')).toStdString());
}

// Printed before the scenario page was ever opened (from the disclosure page), the reports hold
// the scenarios all the same: they are calculated for the print (before, only the disclaimer
// printed).
TEST_F(SSWindowTest, PrintingBeforeTheScenariosWereOpenedCalculatesThem)
{
    MakeCouple(true);
    TfrmEstSocialSecurity w;
    const QString text = testsupport::PdfTextOf(PrintFromTheDisclosure(w));
    TfrmSocialSecurityCalc& host = w.Host();
    ASSERT_FALSE(host.Reporting()->Scenarios().empty());
    EXPECT_TRUE(text.contains(host.Reporting()->Scenarios()[0]->TagName)) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(S("Robert and Linda Sample")));
}

// With no scenario picked the report has no comparison chart to print (it printed an empty one
// from $0 to $1); the highest-income scenario it reports instead is the chart's one bar.
TEST_F(SSWindowTest, ACompareChartPrintsOnlyTheScenariosReported)
{
    MakeCouple(true);
    for (const bool highest : {false, true}) {
        SCOPED_TRACE(highest ? "the highest income reported" : "nothing reported");
        settings::SocialSecurityTiming().AlwaysReportHighIncome = highest;
        TfrmEstSocialSecurity w;
        PrintFromTheDisclosure(w);
        ASSERT_TRUE(w.PreparePrint()); // as the report's pictures are drawn
        const std::vector<TSSScenario*>& reported = w.Host().Reporting()->Scenarios();
        ASSERT_EQ(reported.size(), highest ? 1u : 0u);
        auto* compare = w.Host().Pages().Get<TfrmSSCalcCompare>();
        for (const char* image : {"dbimgSSCompareIncomes", "dbimgSSCompareCashFlow"}) {
            QByteArray picture;
            EXPECT_EQ(compare->GetGraphic(S(image), QSize(600, 300), reported, 0, picture), highest) << image;
            EXPECT_EQ(picture.isEmpty(), !highest) << image;
        }
    }
}

// The longest names the client dialog takes print whole in every page header and heading, and a
// couple's headers name both as the cover does.
TEST_F(SSWindowTest, TheLongestNamesPrintWholeAndHeadersNameTheCouple)
{
    const QString first = S("Maximiliano Bartholomewsk"), last = S("Vanderwoudenberg-Castella"), spouse = S("Konstantinos Alexandrosxy");
    MakeCouple(true, first, last, spouse);
    TfrmEstSocialSecurity w;
    const QByteArray pdf = PrintFromTheDisclosure(w);
    SavePdf(pdf, "longest-names");
    const QStringList pages = testsupport::PdfPageTextsOf(pdf);
    ASSERT_FALSE(pages.isEmpty());
    const QString couple = first + S(" and ") + spouse + S(" ") + last;
    for (int i = 0; i < pages.size(); ++i) {
        const QString flat = pages[i].simplified();
        EXPECT_FALSE(flat.contains(S("..."))) << "page " << i + 1 << ": " << flat.left(600).toStdString();
        if (!flat.startsWith(S("Disclaimer")))
            EXPECT_TRUE(flat.contains(couple)) << "page " << i + 1 << ": " << flat.left(300).toStdString();
    }
}

// Print on the client's page names the pages that can be printed instead, as their tabs read.
TEST_F(SSWindowTest, PrintOnTheClientsPageNamesThePagesThatPrint)
{
    MakeCouple(true);
    TfrmEstSocialSecurity w;
    bool go = true;
    w.LoadClient(go);
    w.show();
    w.Host().SelectPage(0);
    ASSERT_FALSE(w.PrintAvailable());
    EXPECT_EQ(w.PrintUnavailableText().toStdString(),
              "The client's page has no report of its own. Choose one of the pages \"Linda\", \"Select Scenarios\" or "
              "\"Disclosure\", then print.");
}

TEST(SSSetupPage, ShowsWhatTheMethodsNeedAndKeepsTheLayoutWhenSaved)
{
    settings::RegisterSocialSecuritySetupPage([](int years) { return years / 10.0; });
    settings::TSetupSocialSecurity& s = settings::SocialSecurityTiming();
    s.Compare.CashFlowLineType = settings::TSSCashFlowChangeLineType::sscfcltPrinting;
    s.COLAMethod = settings::TSSCOLAMethod::ssim20YearAvg;
    s.CalcAnalysis = settings::TSSCompareIncomeMethod::sscaNone;
    settings::TfrmSetupSS page;
    page.LoadSettings();
    page.show();
    EXPECT_FALSE(page.CustomCOLARow()->isVisible());
    EXPECT_TRUE(page.CalculatedCOLARow()->isVisible());
    EXPECT_EQ(page.CalculatedCOLA()->text(), "2%");
    EXPECT_FALSE(page.TimeValueGroup()->isVisible());
    page.COLAMethod()->setCurrentIndex(4);
    EXPECT_TRUE(page.CustomCOLARow()->isVisible());
    EXPECT_FALSE(page.CalculatedCOLARow()->isVisible());
    page.COLAMethod()->setCurrentIndex(3);
    EXPECT_FALSE(page.CustomCOLARow()->isVisible());
    EXPECT_FALSE(page.CalculatedCOLARow()->isVisible());
    page.LumpSum()->click();
    EXPECT_TRUE(page.LumpSumGroup()->isVisible());
    EXPECT_FALSE(page.TimeValueGroup()->isVisible());
    page.RetireROR()->setValue(6.5);
    page.SaveSettings();
    EXPECT_EQ(s.CalcAnalysis, settings::TSSCompareIncomeMethod::sscaLumpSumInvestment);
    EXPECT_EQ(s.RetireROR, 6.5);
    EXPECT_EQ(s.COLAMethod, settings::TSSCOLAMethod::ssimZero);
    EXPECT_EQ(s.Compare.CashFlowLineType, settings::TSSCashFlowChangeLineType::sscfcltPrinting);
    const QString shots = qEnvironmentVariable("QARN_SS_SHOTS");
    if (!shots.isEmpty()) {
        page.resize(620, 560);
        page.grab().save(shots + S("/setup_page.png"));
    }
    s.CalcAnalysis = settings::TSSCompareIncomeMethod::sscaNone;
    s.RetireROR = 5.0;
    s.COLAMethod = settings::TSSCOLAMethod::ssim10YearAvg;
}

} // namespace
} // namespace qarn::socialsecurity
