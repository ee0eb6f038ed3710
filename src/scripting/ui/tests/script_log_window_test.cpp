// The script log window: messages from both kinds of scripts reach their lists once a burst is
// over, the detail pane shows text or a typed grid, and the record limit trims the oldest.
#include "scripting/ui/script_log_window.h"

#include "core/reporter.h"
#include "scripting/scripted_functions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::scripting;

namespace {

QString cell(QTableView* v, int row, int col) { return v->model()->index(row, col).data().toString(); }

void select(QTableView* v, int row)
{
    v->selectionModel()->setCurrentIndex(v->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

struct ScriptLog : ::testing::Test {
    core::CollectingReporter reports;
    std::unique_ptr<TfrmScriptLog> window;
    void SetUp() override
    {
        core::setReporter(&reports);
        window = std::make_unique<TfrmScriptLog>();
    }
    void TearDown() override
    {
        window.reset();
        core::setReporter(nullptr);
    }
};

TEST_F(ScriptLog, GridDataShowsTypedColumns)
{
    ScriptDebugMessage(QStringLiteral("Rates|G:Age|i\tRate|f4\n62\t0.055"));
    EXPECT_EQ(window->PensionList()->model()->rowCount(), 0); // waits for the burst to end
    window->FlushPension();
    ASSERT_EQ(window->PensionList()->model()->rowCount(), 1);
    EXPECT_EQ(cell(window->PensionList(), 0, 1), QStringLiteral("Rates"));
    select(window->PensionList(), 0);
    EXPECT_EQ(window->DetailPages()->currentIndex(), 2);
    QStandardItemModel* g = window->DetailModel();
    ASSERT_EQ(g->columnCount(), 2);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("Age"));
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("Rate"));
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("62"));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("0.0550"));
}

TEST_F(ScriptLog, CaptionsAndTextData)
{
    ScriptDebugMessage(QStringLiteral("no colon here"));
    ScriptDebugMessage(QStringLiteral("X|g:A\tB\n1\t2\t3"));
    ScriptDebugMessage(QStringLiteral("X|H:plain text"));
    window->FlushPension();
    QTableView* list = window->PensionList();
    ASSERT_EQ(list->model()->rowCount(), 3);
    // Newest first.
    EXPECT_EQ(cell(list, 2, 1), QStringLiteral("no colon here"));
    select(list, 2);
    EXPECT_EQ(window->DetailPages()->currentIndex(), 1);
    EXPECT_EQ(window->DetailMemo()->toPlainText(), QStringLiteral("no colon here"));
    EXPECT_EQ(cell(list, 1, 1), QStringLiteral("X"));
    select(list, 1);
    EXPECT_EQ(window->DetailPages()->currentIndex(), 2);
    ASSERT_EQ(window->DetailModel()->columnCount(), 3);
    EXPECT_EQ(window->DetailModel()->horizontalHeaderItem(2)->text(), QStringLiteral("no header"));
    EXPECT_EQ(cell(list, 0, 1), QStringLiteral("X"));
    select(list, 0);
    EXPECT_EQ(window->DetailPages()->currentIndex(), 1);
    EXPECT_EQ(window->DetailMemo()->toPlainText(), QStringLiteral("plain text"));
}

TEST_F(ScriptLog, AFailedNumberTurnsTheColumnToText)
{
    ScriptDebugMessage(QStringLiteral("Pay|G:Amount|c\nabc\n12"));
    window->FlushPension();
    select(window->PensionList(), 0);
    EXPECT_TRUE(reports.messages().empty()) << "no box waits inside the list's selection";
    QApplication::processEvents();
    const auto msgs = reports.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Unable to convert row 1 column 0 to float. Column change to string"));
    EXPECT_EQ(window->DetailModel()->item(0, 0)->text(), QStringLiteral("abc"));
    EXPECT_EQ(window->DetailModel()->item(1, 0)->text(), QStringLiteral("12"));
}

TEST_F(ScriptLog, TheRecordLimitKeepsTheNewestAndTaxMessagesHaveTheirOwnList)
{
    window->MaxRecords()->setValue(10);
    for (int i = 1; i <= 25; ++i)
        ScriptDebugMessage(QStringLiteral("M%1").arg(i));
    window->FlushPension();
    QTableView* list = window->PensionList();
    ASSERT_EQ(list->model()->rowCount(), 10);
    EXPECT_EQ(cell(list, 0, 1), QStringLiteral("M25"));
    EXPECT_EQ(cell(list, 9, 1), QStringLiteral("M16"));

    ScriptTaxDebugMessage(QStringLiteral("Tax:figures"), QString());
    window->FlushTaxes();
    EXPECT_EQ(window->Tabs()->currentIndex(), 1);
    EXPECT_EQ(window->TaxList()->model()->rowCount(), 1);
    window->ClearCurrentList();
    EXPECT_EQ(window->TaxList()->model()->rowCount(), 0);
    EXPECT_EQ(list->model()->rowCount(), 10);
}

TEST_F(ScriptLog, MessagesWhileClosedAreNotShownLater)
{
    window.reset();
    EXPECT_FALSE(HasPensionLogCallback());
    ScriptDebugMessage(QStringLiteral("lost"));
    window = std::make_unique<TfrmScriptLog>();
    window->FlushPension();
    EXPECT_EQ(window->PensionList()->model()->rowCount(), 0);
}

} // namespace

// Ctrl+X is the window's Close, also from the number box (which would otherwise take it as Cut).
TEST_F(ScriptLog, CtrlXIsCloseEvenInTheNumberBox)
{
    QKeyEvent overrideKey(QEvent::ShortcutOverride, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    overrideKey.setAccepted(false);
    QApplication::sendEvent(window->MaxRecords(), &overrideKey);
    EXPECT_FALSE(overrideKey.isAccepted()) << "the box leaves Ctrl+X to the window";
    QKeyEvent otherKey(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    otherKey.setAccepted(false);
    QApplication::sendEvent(window->MaxRecords(), &otherKey);
    EXPECT_TRUE(otherKey.isAccepted()) << "Copy stays the box's";
}
