// The date editor that may be empty: typing a date into the blank, Ctrl+A, the month its calendar
// opens at, and a date picked there reported at once.
#include "core/ui/nullable_date_edit.h"

#include "core/ui/edit_validate.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qarn::core::ui {
namespace {

struct Editor {
    explicit Editor(const char* aFormat)
    {
        edit.setDisplayFormat(QString::fromLatin1(aFormat));
        edit.setCalendarPopup(true);
        edit.SetEditRange(QDate(1920, 1, 1), QDate(2009, 1, 1));
        edit.Clear();
        edit.show();
        edit.setFocus();
    }
    TNullableDateEdit edit;
};

TEST(NullableDateEdit, ABlankEditorTakesATypedDate)
{
    const auto clock = testsupport::ClockAt(2026, 6, 15);
    struct Case {
        const char* format;
        const char* typed;
        QDate date;
    };
    const QDate ides(1966, 3, 15);
    const Case cases[] = {{"MM/dd/yyyy", "03151966", ides},
                          {"MM/dd/yyyy", "03/15/1966", ides},
                          {"M/d/yyyy", "3/15/1966", ides},
                          {"M/d/yyyy", "1/5/1966", QDate(1966, 1, 5)},
                          {"MM/dd/yyyy", "12/31/1999", QDate(1999, 12, 31)}};
    for (const Case& c : cases) {
        Editor e(c.format);
        ASSERT_TRUE(e.edit.IsEmpty());
        EXPECT_EQ(e.edit.findChild<QLineEdit*>()->text().trimmed(), QString());
        testsupport::TypeKeys(&e.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.edit.date(), c.date) << c.format << " " << c.typed << ": " << e.edit.findChild<QLineEdit*>()->text().toStdString();
        EXPECT_FALSE(e.edit.IsEmpty());
    }
}

// Typing starts from a year the range holds; 29 February needs a leap one, whatever year today is.
TEST(NullableDateEdit, TwentyNinthOfFebruaryTypedIntoABlank)
{
    const auto clock = testsupport::ClockAt(2026, 6, 15);
    const std::pair<const char*, const char*> cases[] = {{"MM/dd/yyyy", "02291960"},
                                                         {"MM/dd/yyyy", "02/29/1960"},
                                                         {"M/d/yyyy", "2/29/1960"}};
    for (const auto& [format, typed] : cases) {
        TNullableDateEdit edit;
        edit.setDisplayFormat(QString::fromLatin1(format));
        edit.SetEditRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
        edit.Clear();
        edit.show();
        edit.setFocus();
        testsupport::TypeKeys(&edit, QString::fromLatin1(typed));
        EXPECT_EQ(edit.date(), QDate(1960, 2, 29)) << format << " " << typed << ": " << edit.findChild<QLineEdit*>()->text().toStdString();
    }
}

TEST(NullableDateEdit, CtrlASelectsTheTextAndDeletingItEmptiesTheField)
{
    Editor e("MM/dd/yyyy");
    e.edit.setDate(QDate(1970, 1, 2));
    testsupport::PressKey(&e.edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(e.edit.findChild<QLineEdit*>()->selectedText(), QStringLiteral("01/02/1970"));
    testsupport::PressKey(&e.edit, Qt::Key_Delete);
    EXPECT_TRUE(e.edit.IsEmpty());
}

// Ctrl+A and typing replaces the whole date, in an editor that may be empty and in one that may not.
TEST(NullableDateEdit, TypingOverTheSelectedTextEntersTheNewDate)
{
    for (bool nullable : {true, false}) {
        Editor e("MM/dd/yyyy");
        e.edit.SetNullable(nullable);
        e.edit.SetEditRange(QDate(1920, 1, 1), QDate(2009, 1, 1));
        e.edit.setDate(QDate(1970, 1, 2));
        testsupport::PressKey(&e.edit, Qt::Key_A, Qt::ControlModifier);
        testsupport::TypeKeys(&e.edit, QStringLiteral("04/20/1967"));
        EXPECT_EQ(e.edit.date(), QDate(1967, 4, 20)) << nullable << ": " << e.edit.findChild<QLineEdit*>()->text().toStdString();
    }
}

TEST(NullableDateEdit, TheCalendarOfABlankOpensNearTodayAndAPickedDateIsEnteredAtOnce)
{
    const auto clock = testsupport::ClockAt(2026, 6, 15);
    Editor e("MM/dd/yyyy");
    int finished = 0;
    QObject::connect(&e.edit, &QDateEdit::editingFinished, [&finished] { ++finished; });
    testsupport::ClickDropDownArrow(&e.edit);
    QCalendarWidget* calendar = e.edit.calendarWidget();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    // Today is past the editor's last date, so the calendar opens at its last month.
    EXPECT_EQ(std::make_pair(calendar->yearShown(), calendar->monthShown()), std::make_pair(2009, 1));
    // The highlighted day is the one it opened at, not the blank's 31st, and the field stays blank.
    EXPECT_EQ(calendar->selectedDate(), QDate(2009, 1, 1));
    EXPECT_TRUE(e.edit.IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.edit.IsEmpty());
    finished = 0; // opening the pop-up takes the focus away from the field
    e.edit.setDate(QDate(1980, 5, 5));
    emit calendar->clicked(QDate(1980, 5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 1) << "the pick counts without the focus leaving";
    calendar->window()->hide();

    // Inside the range it opens at today's month.
    TNullableDateEdit wide;
    wide.setCalendarPopup(true);
    wide.SetEditRange(QDate(1920, 1, 1), QDate(2100, 12, 31));
    wide.Clear();
    wide.show();
    testsupport::ClickDropDownArrow(&wide);
    EXPECT_EQ(std::make_pair(wide.calendarWidget()->yearShown(), wide.calendarWidget()->monthShown()), std::make_pair(2026, 6));
    EXPECT_EQ(wide.calendarWidget()->selectedDate(), QDate(2026, 6, 15)) << "today is the day highlighted";
    EXPECT_TRUE(wide.IsEmpty());
    wide.calendarWidget()->window()->hide();
}

// Tab leaves the field at once, blank or not, forwards and backwards (a blank one kept the
// focus for good, a filled one stepped through its parts first).
TEST(NullableDateEdit, TabGoesOnToTheNextField)
{
    for (bool blank : {true, false}) {
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* edit = new TNullableDateEdit(&window);
        auto* after = new QLineEdit(&window);
        edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        edit->SetEditRange(QDate(1920, 1, 1), QDate(2009, 1, 1));
        if (blank)
            edit->Clear();
        else
            edit->setDate(QDate(1970, 1, 2));
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        edit->setFocus(Qt::TabFocusReason);
        testsupport::PressKey(edit, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after) << (blank ? "blank" : "filled");
        edit->setFocus(Qt::BacktabFocusReason);
        testsupport::PressKey(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), before) << (blank ? "blank" : "filled");
    }
}

// A window's checked editor, typed over whole (Ctrl+A) and left with Tab, keeps the typed date
// whether or not the date typing starts from lies in the editor's range (it was pulled into the
// range on leaving and the typed text lost: 1968 became 2009).
TEST(NullableDateEdit, ADateTypedOverTheWholeTextIsKeptOnLeavingTheField)
{
    const auto clock = testsupport::ClockAt(2026, 6, 15);
    struct Case {
        const char* editor;
        bool nullable;
        bool tracking;
        QDate min, max;
        const char* typed;
        QDate date;
    };
    const Case cases[] = {
        {"birth date", true, false, QDate(1920, 1, 1), QDate(2009, 1, 1), "01/01/1968", QDate(1968, 1, 1)},
        {"birth date, no blank", false, false, QDate(1920, 1, 1), QDate(2009, 1, 1), "01/01/1968", QDate(1968, 1, 1)},
        {"birth date, tracking", true, true, QDate(1920, 1, 1), QDate(2009, 1, 1), "07/04/1955", QDate(1955, 7, 4)},
        {"payout start", true, false, QDate(2026, 6, 15), QDate(2080, 12, 31), "03/01/2030", QDate(2030, 3, 1)},
        {"payout start, no blank", false, false, QDate(2026, 6, 15), QDate(2080, 12, 31), "03/01/2030", QDate(2030, 3, 1)},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* edit = new TNullableDateEdit(&window, c.nullable);
        auto* after = new QLineEdit(&window);
        edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        edit->setKeyboardTracking(c.tracking);
        edit->SetEditRange(c.min, c.max);
        edit->setDate(c.min.addYears(1));
        ConfigEditors(&window);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        edit->setFocus(Qt::TabFocusReason);
        testsupport::PressKey(edit, Qt::Key_A, Qt::ControlModifier);
        testsupport::TypeKeys(edit, QString::fromLatin1(c.typed));
        testsupport::PressKey(edit, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), after) << c.editor;
        EXPECT_EQ(edit->date(), c.date) << c.editor << ": " << edit->findChild<QLineEdit*>()->text().toStdString();
        EXPECT_EQ(std::make_pair(edit->minimumDate(), edit->maximumDate()), std::make_pair(c.nullable ? c.min.addDays(-1) : c.min, c.max))
            << c.editor << ": the range is back";
    }
}

} // namespace
} // namespace qarn::core::ui
