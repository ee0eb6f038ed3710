// The main window's look and support commands on a real client database: the status bar and
// its clock, the client banner, the Appearance tab, the hidden Debug tabs and their size field,
// the bug-report context, and the debug window over the client store's data sets.
#include "clients/client_data_store.h"
#include "clients/ui/data_set_component.h"
#include "core/command_line.h"
#include "core/program_files.h"
#include "core/ui/skin_colors.h"
#include "db/db_dataset.h"
#include "plans/pension_plan_data.h"
#include "settings/appearance_settings.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "settings/system_setup.h"
#include "shell/mru_clients_setup.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/client_banner.h"
#include "shell/ui/debug_window.h"
#include "shell/ui/main_status_bar.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "support/ribbon_layout_check.h"
#include "support/shell_test_env.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace qarn::shell {
namespace {

class MainWindowAppearanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static bool registered = false;
        if (!registered) {
            registered = true;
            settings::registerSettingsClasses();
            RegisterShellSettings();
            RegisterRibbonBarSettings();
        }
        dbPath = test::ClientDatabaseCopy(
            QStringLiteral("appearance_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        core::SetCmdLineParams({QStringLiteral("/DB:") + dbPath});
        core::SetDebugMode(false);
        TShellHooks hooks;
        hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
        hooks.errorBox = [this](const QString& text, const QString&) { errors << text; };
        hooks.information = [this](const QString&, const QString& text) { infos << text; };
        hooks.exitProcess = [](int) {};
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->resize(1100, 700);
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; })) << qPrintable(errors.join('\n'));
    }
    void TearDown() override
    {
        window.reset();
        core::SetCmdLineParams({});
        core::SetDebugMode(false);
    }
    settings::TSystemSetup& system() { return *settings::Config()->GetAs<settings::TSystemSetup>(QStringLiteral("System")); }

    QString dbPath;
    std::unique_ptr<TfrmMaster> window;
    bool started = false;
    QStringList errors, infos;
};

TEST_F(MainWindowAppearanceTest, PointingAtTheStatusBarShowsTheVersionAndTheProgramDate)
{
    TMainStatusBar* bar = window->StatusBar();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(bar, &enter);
    const QString text = bar->StatusText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Version: ") + core::GetAppVersionText() + QStringLiteral("; Program Date: ")))
        << text.toStdString();
    EXPECT_TRUE(QDate::fromString(text.section(QStringLiteral("; Program Date: "), 1), QStringLiteral("MMMM d, yyyy")).isValid())
        << text.toStdString();
}

TEST_F(MainWindowAppearanceTest, TheStatusBarShowsTheWelcomeAndTheClockAsTheSettingsSay)
{
    TMainStatusBar* bar = window->StatusBar();
    EXPECT_EQ(bar->StatusText(), QStringLiteral("   Welcome to Larkspur Income Navigator"));
    const QDateTime now(QDate(2026, 3, 7), QTime(14, 5));
    bar->Now = [now] { return now; };
    const QLocale locale;
    const struct {
        bool date, time;
        QString text;
    } cases[] = {
        {true, true,
         locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(now.time(), QLocale::ShortFormat)},
        {false, true, locale.toString(now.time(), QLocale::ShortFormat)},
        {true, false, locale.toString(now.date(), QLocale::ShortFormat)},
    };
    for (const auto& c : cases) {
        system().ShowDateInStatusBar = c.date;
        system().ShowTimeInStatusBar = c.time;
        window->ApplyStatusBarSettings();
        EXPECT_TRUE(bar->PanelVisible(TMainStatusBar::kDateTimePanel));
        EXPECT_EQ(bar->PanelText(TMainStatusBar::kDateTimePanel), c.text);
    }
    system().ShowDateInStatusBar = false;
    system().ShowTimeInStatusBar = false;
    window->ApplyStatusBarSettings();
    window->UpdateStatusDateTime();
    EXPECT_FALSE(bar->PanelVisible(TMainStatusBar::kDateTimePanel));
    // The status text takes the rest of the window, never counting the hidden clock.
    bar->LayoutStatusPanels();
    int others = 100;
    for (int i = 1; i < TMainStatusBar::kPanelCount; ++i)
        if (bar->PanelVisible(i))
            others += bar->PanelWidth(i);
    EXPECT_EQ(bar->PanelWidth(0), window->width() - others);
    system().StatusVisible = false;
    window->ApplyStatusBarSettings();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(window->Action(QStringLiteral("actShowStatusDate"))->isEnabled());
    system().StatusVisible = true;
    system().ShowDateInStatusBar = system().ShowTimeInStatusBar = true;
}

TEST_F(MainWindowAppearanceTest, TheBannerNamesTheClientAndFadesItsNumberIn)
{
    TClientBanner* banner = window->ClientBanner();
    EXPECT_EQ(window->ClientBannerText(), QStringLiteral("Active Client File: Jane Doe"));
    bool inside = true;
    banner->PointerInside = [&inside] { return inside; };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(banner, &enter);
    EXPECT_EQ(banner->FadeLevel(), 0.0);
    EXPECT_TRUE(banner->FadeTimerActive());
    EXPECT_TRUE(test::WaitUntil([banner] { return banner->FadeLevel() >= 0.85 - 1e-9; }));
    inside = false;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(banner, &leave);
    EXPECT_TRUE(test::WaitUntil([banner] { return !banner->FadeTimerActive(); }));
    EXPECT_LT(banner->FadeLevel(), 0.0);
    QImage picture = banner->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    window->UpdateMenuControls(false, true);
    EXPECT_EQ(window->ClientBannerText(), QStringLiteral("Database not connected"));
}

TEST_F(MainWindowAppearanceTest, ASkinWithOnePaletteHidesThePaletteChoice)
{
    auto& ui = settings::QARNUISettings();
    const QString before = ui.SkinName;
    ui.SkinName = QStringLiteral("Fusion");
    ui.PaletteName = QStringLiteral("NoSuchPalette");
    window->ApplyLookAndFeel();
    EXPECT_EQ(ui.PaletteName, QStringLiteral("Default"));
    EXPECT_TRUE(window->Action(QStringLiteral("actColorPalette"))->isVisible());
    if (core::TSkinColorMgr::InstalledSkins().contains(QStringLiteral("Windows"))) {
        ui.SkinName = QStringLiteral("Windows");
        window->ApplyLookAndFeel();
        EXPECT_FALSE(window->Action(QStringLiteral("actColorPalette"))->isVisible());
        EXPECT_EQ(core::SkinColorMgr().SkinName(), QStringLiteral("Windows"));
    }
    // The Appearance tab shows what is stored.
    ui.SkinName = QStringLiteral("Fusion");
    window->ApplyLookAndFeel();
    ui.ShowRibbonTabGroups = false;
    window->ApplyLookAndFeel();
    window->Ribbon()->SetActiveTab(window->AppearanceTab());
    EXPECT_TRUE(window->Action(QStringLiteral("actMinimizeRibbon"))->isChecked());
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("cbSkins"))->currentText(), QStringLiteral("Fusion"));
    window->Action(QStringLiteral("actMinimizeRibbon"))->trigger();
    EXPECT_TRUE(ui.ShowRibbonTabGroups);
    EXPECT_TRUE(window->Ribbon()->TabGroupsVisible());
    ui.SkinName = before;
}

TEST_F(MainWindowAppearanceTest, TheStyleChooserOffersTheSixStylesAndStoresTheirValues)
{
    auto& ui = settings::QARNUISettings();
    const settings::TRibbonBarStyle before = ui.RibbonBarStyle;
    window->Ribbon()->SetActiveTab(window->AppearanceTab());
    auto* style = window->findChild<QComboBox*>(QStringLiteral("cbRibbonStyle"));
    ASSERT_NE(style, nullptr);
    QStringList texts;
    for (int i = 0; i < style->count(); ++i)
        texts << style->itemText(i);
    EXPECT_EQ(texts, QStringList({QStringLiteral("2007"), QStringLiteral("2010"), QStringLiteral("2013"), QStringLiteral("2016"),
                                  QStringLiteral("2019"), QStringLiteral("Office 365")}));
    // The entries after the tablet style, which is not offered, keep their stored values.
    const struct {
        QString text;
        settings::TRibbonBarStyle stored;
    } cases[] = {{QStringLiteral("2019"), settings::TRibbonBarStyle::rs2019},
                 {QStringLiteral("Office 365"), settings::TRibbonBarStyle::rsOffice365},
                 {QStringLiteral("2016"), settings::TRibbonBarStyle::rs2016}};
    for (const auto& c : cases) {
        style->setCurrentIndex(style->findText(c.text));
        EXPECT_EQ(ui.RibbonBarStyle, c.stored) << c.text.toStdString();
    }
    ui.RibbonBarStyle = settings::TRibbonBarStyle::rsOffice365;
    window->UpdateRibbonTabControls();
    EXPECT_EQ(style->currentText(), QStringLiteral("Office 365"));
    ui.RibbonBarStyle = before;
}

// Every tab of the ribbon fits a 1280 and a 1600 pixel wide window with each label whole and each
// button clear of the others: where a tab is too wide its small buttons stack three to a column.
TEST_F(MainWindowAppearanceTest, EveryTabFitsTheWindowWhole)
{
    for (const int width : {1280, 1600}) {
        window->resize(width, 800);
        QCoreApplication::processEvents();
        for (int tab = 0; tab < window->Ribbon()->TabCount(); ++tab) {
            if (!window->Ribbon()->TabVisible(tab))
                continue;
            SCOPED_TRACE(window->Ribbon()->TabCaption(tab).toStdString() + " at " + std::to_string(width));
            window->Ribbon()->SetActiveTab(tab);
            QCoreApplication::processEvents();
            std::vector<TRibbonGroup*> groups;
            for (TRibbonGroup* g : window->Ribbon()->findChildren<TRibbonGroup*>())
                if (g->isVisible())
                    groups.push_back(g);
            std::sort(groups.begin(), groups.end(), [this](TRibbonGroup* a, TRibbonGroup* b) {
                return a->mapTo(window->Ribbon(), QPoint(0, 0)).x() < b->mapTo(window->Ribbon(), QPoint(0, 0)).x();
            });
            ASSERT_FALSE(groups.empty());
            test::ExpectTabLaidOutWhole(*window->Ribbon(), groups);
            EXPECT_LE(groups.back()->mapTo(window.get(), QPoint(groups.back()->width(), 0)).x(), width);
        }
    }
    window->Ribbon()->SetActiveTab(0);
}

TEST_F(MainWindowAppearanceTest, TheDebugTabsStayHiddenUntilCtrlShiftClick)
{
    EXPECT_FALSE(window->DebugTabsVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(window->ClientBanner(), &press);
    EXPECT_TRUE(window->DebugTabsVisible());
    window->Ribbon()->SetActiveTab(window->DebugTab());
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("edScreenSize"))->text(),
              QStringLiteral("%1 x %2").arg(window->width()).arg(window->height()));
    // Its twenty-odd commands fit a 1600 pixel wide window, each whole and clear of the others.
    window->resize(1600, 900);
    QCoreApplication::processEvents();
    std::vector<TRibbonGroup*> groups;
    for (const char* name : {"barDebug", "barScreenSize", "barPensionPlans", "barTools"})
        groups.push_back(window->Ribbon()->findChild<TRibbonGroup*>(QLatin1String(name)));
    ASSERT_EQ(std::count(groups.begin(), groups.end(), nullptr), 0);
    test::ExpectTabLaidOutWhole(*window->Ribbon(), groups);
    window->ApplyScreenSizeText(QStringLiteral("900x650"));
    EXPECT_EQ(window->size(), QSize(900, 650));
    window->ApplyScreenSizeText(QStringLiteral("abc x 480"));
    EXPECT_EQ(errors.value(0), QStringLiteral("Invalid input for screen size.  Screen size must be entered as : [width] x [height].  "
                                              "Size read was (-1x480)"));
    EXPECT_EQ(window->size(), QSize(900, 650));
    // Erasing is offered only while the database holds social security numbers.
    EXPECT_EQ(window->Action(QStringLiteral("actEraseSSNs"))->isEnabled(), clients::dmMaster().HasSSNumbers());
    // Clearing the personal data renames the client at once, in the store and in the banner.
    ASSERT_TRUE(window->ClientBannerText().contains(QStringLiteral("Doe"))) << window->ClientBannerText().toStdString();
    window->ConfirmDestructive = [](const QString&, const QString&) { return true; };
    window->Action(QStringLiteral("actClearPersonalData"))->trigger();
    const QString stored = testsupport::QueryText(
        clients::dmMaster().DBAccess(),
        QStringLiteral("select LastName from ClientInfo where Client_Id = %1").arg(clients::dmMaster().ClientID()));
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_TRUE(window->ClientBannerText().contains(stored)) << window->ClientBannerText().toStdString() << " / " << stored.toStdString();
    window->Action(QStringLiteral("actHideDebugMenu"))->trigger();
    EXPECT_FALSE(window->DebugTabsVisible());
    EXPECT_EQ(window->Ribbon()->ActiveTab(), 0);
}

// Window-level shortcuts of the main window, the hidden debug actions among them, leave alone the
// keys the working windows use themselves (Ctrl+F opens their find panels), and no key is claimed
// twice (Qt then fires neither).
TEST_F(MainWindowAppearanceTest, NoActionTakesAKeyAWindowUsesOrAnotherActionHas)
{
    const QKeySequence windowKeys[] = {QKeySequence(QKeySequence::Find), QKeySequence(QKeySequence::SelectAll),
                                       QKeySequence(QKeySequence::Copy)};
    QMap<QString, QString> owners;
    for (QAction* a : window->findChildren<QAction*>()) {
        for (const QKeySequence& key : a->shortcuts()) {
            for (const QKeySequence& used : windowKeys)
                EXPECT_NE(key, used) << a->objectName().toStdString() << " takes " << key.toString().toStdString();
            const QString k = key.toString();
            EXPECT_FALSE(owners.contains(k)) << k.toStdString() << ": " << owners.value(k).toStdString() << " and "
                                             << a->objectName().toStdString();
            owners.insert(k, a->objectName());
        }
    }
    EXPECT_FALSE(owners.isEmpty());
    // Quick Gap steps through the plans with Ctrl+Alt+N and Ctrl+Alt+P; outside debug mode no
    // action of the main window may hold them, or Qt fires neither.
    for (QAction* a : window->findChildren<QAction*>())
        if (a->isEnabled())
            for (const QKeySequence& key : a->shortcuts())
                EXPECT_TRUE(key != QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N) && key != QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P))
                    << a->objectName().toStdString() << " takes " << key.toString().toStdString();
}

TEST_F(MainWindowAppearanceTest, ABugReportStartsWithTheAgentTheClientAndTheConnection)
{
    const QStringList lines = window->BugReportContext().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines.first(), QStringLiteral("Agent information"));
    EXPECT_TRUE(lines.filter(QStringLiteral("active client file: Jane Doe [")).size() == 1) << qPrintable(lines.join('\n'));
    EXPECT_EQ(lines.filter(QStringLiteral("db conn. info     : ")).size(), 1);
}

TEST_F(MainWindowAppearanceTest, TheDebugWindowListsTheClientStoresDataSetsAndSavesOne)
{
    TfrmDebugWindow debug(window.get());
    debug.SetDataSets(ClientStoreDataSets(clients::dmMaster()));
    ASSERT_EQ(debug.List()->count(), 3);
    EXPECT_EQ(debug.List()->item(0)->text(), QStringLiteral("dsqClient"));
    EXPECT_EQ(debug.List()->item(2)->text(), QStringLiteral("dsqSpouse"));
    EXPECT_EQ(debug.List()->currentRow(), 0);
    EXPECT_EQ(debug.ShownDataSet(), nullptr); // shown only after a click
    debug.ShowEntry(1);
    ASSERT_EQ(debug.ShownDataSet(), &clients::dmMaster().MasterDataset());
    EXPECT_EQ(debug.Grid()->model()->rowCount(), clients::dmMaster().MasterDataset().RecordCount());
    std::unique_ptr<QMenu> menu(debug.CreateListMenu());
    ASSERT_NE(menu, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("master.STM"));
    ASSERT_TRUE(debug.SaveSelectedToFile(file));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(saved.readAll()).object();
    EXPECT_EQ(doc.value(QStringLiteral("fields")).toArray().size(), clients::dmMaster().MasterDataset().FieldCount());
    EXPECT_EQ(doc.value(QStringLiteral("rows")).toArray().size(), clients::dmMaster().MasterDataset().RecordCount());
    // Nothing selected: no menu.
    debug.List()->clearSelection();
    debug.List()->setCurrentRow(-1);
    EXPECT_EQ(debug.CreateListMenu(), nullptr);
}

TEST_F(MainWindowAppearanceTest, PensionFileOnTheCommandLineIsTheSourceOfPlanData)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PensionData.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/PENSION_DATA"), file));
    core::SetCmdLineParams({QStringLiteral("/DB:") + dbPath, QStringLiteral("/PensionFile:") + file});
    ASSERT_TRUE(window->ResetConnection()) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(plans::PensionSourceIsFile());
    EXPECT_EQ(QFileInfo(plans::GetPensionDataFileName()).fileName(), QStringLiteral("PensionData.dat"));
    EXPECT_TRUE(window->Action(QStringLiteral("actPensionFromFile"))->isChecked());
    // Without the switch the next connection reads the program's own plan data again.
    core::SetCmdLineParams({QStringLiteral("/DB:") + dbPath});
    ASSERT_TRUE(window->ResetConnection()) << qPrintable(errors.join('\n'));
    EXPECT_FALSE(plans::PensionSourceIsFile());
    EXPECT_TRUE(window->Action(QStringLiteral("actPensionFromResource"))->isChecked());
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

TEST_F(MainWindowAppearanceTest, WithoutDataSetsTheDebugWindowListsItsOwnersTree)
{
    QWidget owner;
    owner.setObjectName(QStringLiteral("frmReports"));
    auto* module = new QObject(&owner);
    module->setObjectName(QStringLiteral("dmReports"));
    new clients::TDataSetComponent(clients::dmMaster().MasterDataset(), QStringLiteral("dsqMaster"), module);
    new clients::TDataSetComponent(clients::dmMaster().GetCSDataset(core::TClientSpouse::csClient), QStringLiteral("dsqClient"), module);
    auto* debug = new TfrmDebugWindow(&owner);
    debug->show();
    ASSERT_EQ(debug->List()->count(), 2);
    EXPECT_EQ(debug->List()->item(0)->text(), QStringLiteral("frmReports\\dmReports\\dsqClient"));
    EXPECT_EQ(debug->List()->item(1)->text(), QStringLiteral("frmReports\\dmReports\\dsqMaster"));
    EXPECT_EQ(debug->ShownDataSet(), nullptr);
    debug->ShowEntry(1);
    EXPECT_EQ(debug->ShownDataSet(), &clients::dmMaster().MasterDataset());
    debug->close();
}

} // namespace
} // namespace qarn::shell
