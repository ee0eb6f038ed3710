// The bug-report viewer over a real bug-report folder, and its setup page.
#include "shell/ui/bug_report_viewer.h"

#include "core/ui/modal_result.h"
#include "settings/ini_file_config.h"
#include "shell/bug_reports.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/setup_bug_reporting_page.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/typing.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace qarn::shell {
namespace {

class BugReportViewerTest : public ::testing::Test {
protected:
    void SetUp() override { QDir(TQARNExceptionsHandler::GeBugRptPath()).removeRecursively(); }
    void TearDown() override { QDir(TQARNExceptionsHandler::GeBugRptPath()).removeRecursively(); }
    static QString save(const QString& message, bool withImage)
    {
        QByteArray png;
        if (withImage) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        return TQARNExceptionsHandler::SaveQARNException(QStringLiteral("exception message: %1\n").arg(message), png);
    }
};

TEST_F(BugReportViewerTest, AnEmptyFolderShowsBothNotFoundTextsAndNoButtons)
{
    TfrmBugReports viewer;
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("LIN Bug Reports"));
    EXPECT_EQ(viewer.Grid()->rowCount(), 0);
    EXPECT_FALSE(viewer.ReportNotFound()->isHidden());
    EXPECT_FALSE(viewer.ImageNotFound()->isHidden());
    EXPECT_TRUE(viewer.ReportText()->isHidden());
    for (QPushButton* b : {viewer.SendButton(), viewer.DeleteButton(), viewer.DeleteAllButton()})
        EXPECT_FALSE(b->isEnabled());
}

TEST_F(BugReportViewerTest, ListsReportsShowsThemAndDeletes)
{
    save(QStringLiteral("first"), true);
    const QString second = save(QStringLiteral("second"), false);
    TfrmBugReports viewer;
    viewer.show();
    ASSERT_EQ(viewer.Grid()->rowCount(), 2);
    EXPECT_EQ(viewer.Grid()->currentRow(), 0);
    EXPECT_EQ(viewer.ReportText()->toPlainText(), QStringLiteral("exception message: first\n"));
    EXPECT_EQ(viewer.ReportFileName()->text(), QStringLiteral("QARNBugReport00001.TXT"));
    EXPECT_TRUE(viewer.ImageNotFound()->isHidden());
    viewer.Grid()->setCurrentCell(1, 0);
    EXPECT_EQ(viewer.ReportText()->toPlainText(), QStringLiteral("exception message: second\n"));
    EXPECT_FALSE(viewer.ImageNotFound()->isHidden());
    std::unique_ptr<QMenu> menu(viewer.CreatePopupMenu());
    EXPECT_TRUE(menu->actions().at(1)->isEnabled());
    // Deleting the last row focuses the new last row; deleting the only one empties the grid.
    viewer.DeleteReport();
    EXPECT_FALSE(QFile::exists(second));
    ASSERT_EQ(viewer.Grid()->rowCount(), 1);
    EXPECT_EQ(viewer.Grid()->currentRow(), 0);
    viewer.DeleteReport();
    EXPECT_EQ(viewer.Grid()->rowCount(), 0);
    EXPECT_FALSE(viewer.DeleteButton()->isEnabled());
}

// The image's path is laid out while its tab is hidden: once the tab is shown it is cut to the
// width it has there (the whole path where it fits), and again at every resize; the tool tip
// holds the whole path. (The test's screen is too small for the test folder's path to fit.)
TEST_F(BugReportViewerTest, TheImagePathShowsWholeOnItsTab)
{
    save(QStringLiteral("first"), true);
    TfrmBugReports viewer;
    viewer.resize(900, 600);
    viewer.show();
    QCoreApplication::processEvents();
    core::ui::TElidedLabel* path = viewer.ImageFileName();
    const QString whole = viewer.RowFileName(0) + QStringLiteral(".PNG");
    ASSERT_EQ(path->FullText(), whole);
    viewer.findChild<QTabWidget*>()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const auto shown = [path, &whole] { return path->fontMetrics().elidedText(whole, Qt::ElideMiddle, path->contentsRect().width()); };
    EXPECT_GT(path->width(), 250) << "the label has the tab's width";
    EXPECT_EQ(path->text(), shown());
    EXPECT_EQ(path->toolTip(), whole);
    const int before = path->width();
    viewer.resize(viewer.minimumSizeHint().width(), 600);
    QCoreApplication::processEvents();
    ASSERT_LT(path->width(), before);
    EXPECT_EQ(path->text(), shown()) << "cut again for the narrower window";
}

TEST_F(BugReportViewerTest, DeleteAllRestartsTheNumbering)
{
    save(QStringLiteral("one"), false);
    save(QStringLiteral("two"), false);
    TfrmBugReports viewer;
    viewer.ConfirmDeleteAll = [] { return true; };
    viewer.show();
    viewer.DeleteAll();
    EXPECT_EQ(viewer.Grid()->rowCount(), 0);
    EXPECT_EQ(QFileInfo(save(QStringLiteral("three"), false)).fileName(), QStringLiteral("QARNBugReport00001.TXT"));
}

TEST_F(BugReportViewerTest, ASendShowsItsOutcomeInTheRowAndAnEscapedErrorReadsPlainly)
{
    save(QStringLiteral("one"), false);
    TfrmBugReports viewer;
    viewer.Sender = [](const QString&) { return QStringLiteral("Server busy"); };
    viewer.show();
    viewer.SendReport();
    ASSERT_TRUE(test::WaitUntil([&viewer] { return viewer.PendingSends() == 0; }));
    EXPECT_EQ(viewer.Grid()->item(0, 1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(viewer.Grid()->item(0, 2)->text(), QStringLiteral("Server busy"));
    viewer.OnReportSent(viewer.RowFileName(0), true, core::DateTime(46000.5), QString());
    EXPECT_EQ(viewer.Grid()->item(0, 1)->checkState(), Qt::Checked);
    EXPECT_TRUE(viewer.Grid()->item(0, 2)->text().isEmpty());
    // The log keeps error texts escaped; the viewer shows them as written.
    QFile log(TQARNExceptionsHandler::GetBugRptLogFileName());
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write("Index=1\r\nQARNBugReport00001=0,46000.5,Server+busy%21\r\n");
    log.close();
    viewer.LoadBugReportList();
    EXPECT_EQ(viewer.Grid()->item(0, 2)->text(), QStringLiteral("Server busy!"));
}

// Tab goes through the viewer (the report list, the report's text, the buttons) in the order
// they show; Escape closes it.
TEST_F(BugReportViewerTest, TheViewerByKeyboard)
{
    save(QStringLiteral("one"), true);
    TfrmBugReports viewer;
    std::string faults = "not shown";
    QTimer::singleShot(0, &viewer, [&] {
        faults = testsupport::TabOrderReport(&viewer);
        testsupport::PressKey(viewer.focusWidget() ? viewer.focusWidget() : &viewer, Qt::Key_Escape);
    });
    EXPECT_EQ(viewer.ShowModal(), core::mrCancel);
    EXPECT_EQ(faults, "");
}

// The viewer opens with the keyboard in it (on the report list), so Escape closes it at once.
TEST_F(BugReportViewerTest, OpensWithTheKeyboardInIt)
{
    save(QStringLiteral("one"), true);
    TfrmBugReports viewer;
    QWidget* focused = nullptr;
    QTimer::singleShot(0, &viewer, [&] {
        focused = viewer.focusWidget();
        testsupport::PressKey(focused ? focused : &viewer, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    });
    EXPECT_EQ(viewer.ShowModal(), core::mrCancel);
    EXPECT_EQ(focused, viewer.Grid());
}

// A send still running when the viewer closes: its result comes back after the window is gone and
// is dropped. It reaches no viewer opened since (whose row keeps the report's own state).
TEST_F(BugReportViewerTest, TheClosedViewerGetsNoLateResult)
{
    save(QStringLiteral("one"), false);
    std::atomic<bool> release{false};
    std::atomic<int> sends{0};
    // Shared by every copy of the sender: the sending thread lets go of its copy after it posted
    // the result to the main thread.
    const auto copies = std::make_shared<int>(0);
    auto viewer = std::make_unique<TfrmBugReports>();
    viewer->Sender = [&release, &sends, copies](const QString&) {
        ++sends;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return QStringLiteral("Server busy");
    };
    viewer->show();
    viewer->SendReport();
    ASSERT_EQ(viewer->PendingSends(), 1);
    viewer.reset();
    TfrmBugReports later;
    later.show();
    ASSERT_EQ(later.Grid()->rowCount(), 1);
    release = true;
    ASSERT_TRUE(test::WaitUntil([&copies] { return copies.use_count() == 1; })) << "the send did not end";
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); // the late result arrives
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(later.PendingSends(), 0);
    EXPECT_EQ(later.Grid()->item(0, 1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(later.Grid()->item(0, 2)->text().isEmpty()) << "the closed viewer's result showed in a later one";
}

TEST(BugReportingSetupPage, LoadsAndSavesTheThreeSettings)
{
    auto& ini = settings::INIFileConfig();
    ini.SetSaveBugReports(false);
    ini.SetBugReportDays(45);
    ini.SetBugReportAction(settings::TBugReportAction::braAutomaticallySend);
    TfrmSetupSystemBugReporting page;
    EXPECT_EQ(TfrmSetupSystemBugReporting::ClassCalculatorName(), QStringLiteral("System:Bug Reporting"));
    page.LoadSettings();
    EXPECT_FALSE(page.SaveBox()->isChecked());
    EXPECT_FALSE(page.DaysEdit()->isEnabled());
    EXPECT_EQ(page.DaysEdit()->value(), 45);
    EXPECT_EQ(page.ActionCombo()->currentText(), QStringLiteral("Send Automatically"));
    page.SaveBox()->setChecked(true);
    EXPECT_TRUE(page.DaysEdit()->isEnabled());
    page.DaysEdit()->setValue(10);
    page.ActionCombo()->setCurrentIndex(0);
    page.SaveSettings();
    EXPECT_TRUE(ini.SaveBugReports());
    EXPECT_EQ(ini.BugReportDays(), 10);
    EXPECT_EQ(ini.BugReportAction(), settings::TBugReportAction::braDoNotSend);
    bool viewed = false;
    page.OnViewBugReports = [&viewed](QWidget*) { viewed = true; };
    page.ViewButton()->click();
    EXPECT_TRUE(viewed);
    ini.SetBugReportAction(settings::TBugReportAction::braPrompt);
    ini.SetBugReportDays(30);
}

} // namespace
} // namespace qarn::shell
