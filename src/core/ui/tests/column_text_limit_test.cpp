// Editors of text columns take at most the column's bytes, whatever is typed or pasted, and the
// tip at the editor names the field and its limit.
#include "core/ui/column_text_limit.h"

#include "core/column_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

namespace qarn::core::ui {
namespace {

QString u(const char* aUtf8) { return QString::fromUtf8(aUtf8); }
const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");

void pressKey(QWidget* aTarget, const QString& aText)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, aText);
    QApplication::sendEvent(aTarget, &press);
}

void releaseKey(QWidget* aTarget, const QString& aText)
{
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, aText);
    QApplication::sendEvent(aTarget, &release);
}

// Hidden tips go after a short delay.
void hideTip()
{
    QToolTip::hideText();
    QElapsedTimer wait;
    wait.start();
    while (QToolTip::isVisible() && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct ColumnTextLimitTest : ::testing::Test {
    QWidget window;
    QFormLayout* form = new QFormLayout(&window);
    void SetUp() override { QToolTip::hideText(); }
};

TEST_F(ColumnTextLimitTest, ALineEditorTakesWhatItsColumnHoldsTypedOrPasted)
{
    auto* edit = new QLineEdit(&window);
    edit->setMaxLength(30); // its limit in characters stays
    form->addRow(u("Employer File Name"), edit);
    LimitToColumn(edit, 50);
    window.show();

    QApplication::clipboard()->setText(kGrin.repeated(30));
    edit->paste();
    EXPECT_EQ(edit->text(), kGrin.repeated(12)) << "twelve emoji take 48 of the 50 bytes";
    EXPECT_EQ(QToolTip::text(), ColumnLimitText(u("Employer File Name"), 50));

    hideTip();
    for (const char* key : {"é", "x"}) {
        pressKey(edit, u(key));
        releaseKey(edit, u(key));
    }
    EXPECT_EQ(edit->text(), kGrin.repeated(12) + u("é")) << "typing stops at the limit";
    EXPECT_EQ(QToolTip::text(), ColumnLimitText(u("Employer File Name"), 50)) << "the key held back says why";

    edit->setText(u("Smith"));
    edit->setCursorPosition(0);
    edit->insert(u("ü").repeated(30));
    EXPECT_EQ(edit->text(), u("ü").repeated(22) + u("Smith")) << "what was there stays; the insertion is cut";
    EXPECT_EQ(edit->cursorPosition(), 22);

    edit->setText(u("a").repeated(40));
    EXPECT_EQ(edit->text(), u("a").repeated(30)) << "the character limit holds as before";
}

// An editor's own limit in characters counts whole characters: an emoji (two UTF-16 units) is
// taken whole or not at all, never cut in half at the limit (the half was stored as "?").
TEST_F(ColumnTextLimitTest, ALimitInCharactersNeverSplitsACharacter)
{
    struct Case {
        const char* name;
        int maxChars;
        int maxBytes;
        QString before;
        QString typed;
        QString kept;
    };
    const QString a24 = u("a").repeated(24), a25 = u("a").repeated(25);
    const Case cases[] = {
        {"an emoji as the 25th character", 25, 200, a24, kGrin, a24 + kGrin},
        {"an emoji past the 25th character", 25, 200, a25, kGrin, a25},
        {"an emoji as the middle initial", 1, 50, {}, kGrin, kGrin},
        {"a second middle initial", 1, 50, kGrin, u("x"), kGrin},
        {"two letters pasted as the initial", 1, 50, {}, u("ab"), u("a")},
        {"an accented letter of two code points", 1, 50, {}, u("e\u0301x"), u("e\u0301")},
        {"emoji pasted over the limit", 25, 200, {}, kGrin.repeated(30), kGrin.repeated(25)},
        {"emoji pasted over the column", 60, 50, {}, kGrin.repeated(30), kGrin.repeated(12)},
    };
    for (const Case& c : cases) {
        auto* edit = new QLineEdit(&window);
        edit->setMaxLength(c.maxChars);
        LimitToColumn(edit, c.maxBytes, u("Name"));
        edit->setText(c.before);
        edit->end(false);
        edit->insert(c.typed);
        EXPECT_EQ(edit->text(), c.kept) << c.name;
        EXPECT_FALSE(edit->text().toUtf8().contains('?')) << c.name;
        delete edit;
    }
}

TEST_F(ColumnTextLimitTest, ComboMemoAndGridCellEditorsKeepTheSameRule)
{
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    form->addRow(u("&Salutation:"), combo);
    LimitToColumn(combo, 10);
    auto* memo = new QPlainTextEdit(&window);
    form->addRow(u("Address"), memo);
    LimitToColumn(memo, 12);
    window.show();

    combo->lineEdit()->insert(u("Ø").repeated(8));
    EXPECT_EQ(combo->currentText(), u("Ø").repeated(5));
    EXPECT_EQ(QToolTip::text(), ColumnLimitText(u("Salutation"), 10)) << "named by its caption, without & and colon";

    memo->setPlainText(u("12 Elm St\n"));
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(u("Zürich, Schweiz"));
    EXPECT_EQ(memo->toPlainText(), u("12 Elm St\nZ")) << "ü would take the eleventh and twelfth of twelve bytes";
    EXPECT_LE(ColumnBytes(memo->toPlainText()), 12);
    EXPECT_EQ(QToolTip::text(), ColumnLimitText(u("Address"), 12));

    QStandardItemModel model(1, 1);
    QTableView grid;
    grid.setModel(&model);
    grid.setItemDelegateForColumn(0, new TColumnTextDelegate(6, u("Word"), &grid));
    grid.show();
    grid.edit(model.index(0, 0));
    auto* cell = grid.findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);
    cell->insert(kGrin.repeated(3));
    EXPECT_EQ(cell->text(), kGrin);
    EXPECT_EQ(QToolTip::text(), ColumnLimitText(u("Word"), 6));
}

// A zero character pasted or typed into a name (from another program's copy) is left out by every
// editor of a text column, as the import refuses it; the rest of the text stays.
TEST_F(ColumnTextLimitTest, AZeroCharacterIsLeftOutOfEveryEditor)
{
    const QString withZero = u("Ann") + QChar(0) + u("e");
    auto* line = new QLineEdit(&window);
    LimitToColumn(line, 50);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    LimitToColumn(combo, 50);
    auto* memo = new QPlainTextEdit(&window);
    LimitToColumn(memo, 50);
    QStandardItemModel model(1, 1);
    QTableView grid;
    grid.setModel(&model);
    grid.setItemDelegateForColumn(0, new TColumnTextDelegate(50, u("Word"), &grid));
    window.show();
    grid.show();
    grid.edit(model.index(0, 0));
    auto* cell = grid.findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);

    QApplication::clipboard()->setText(withZero);
    for (QLineEdit* e : {line, combo->lineEdit(), cell}) {
        e->paste();
        EXPECT_EQ(e->text(), u("Anne"));
        e->setText(u("Smith"));
        e->setCursorPosition(0);
        e->insert(withZero);
        EXPECT_EQ(e->text(), u("AnneSmith"));
        EXPECT_EQ(e->cursorPosition(), 4);
    }
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), u("Anne"));
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(withZero);
    EXPECT_EQ(memo->toPlainText(), u("AnneAnne"));
    EXPECT_EQ(memo->textCursor().position(), 8);
}

} // namespace
} // namespace qarn::core::ui
