// The date editor check: accepted empty values, and the invalid, too-early and too-late messages
// with the value each resets to.
#include "core/date_edit_check.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(DateEditCheck, MessagesAndResetValues)
{
    TDateEditLimits editor;
    editor.MinDate = EncodeDate(1930, 1, 1);
    editor.MaxDate = EncodeDate(2011, 6, 30);
    editor.CurrentValue = Variant(EncodeDate(1960, 5, 4));

    struct Case {
        const char* name;
        Variant value;
        QString message;
        Variant result;
    };
    const Case cases[] = {
        {"null", Variant(Variant::Null), QString(), Variant(Variant::Null)},
        {"empty text", Variant(QString()), QString(), Variant(QString())},
        {"in range", Variant(QStringLiteral("7/4/1976")), QString(), Variant(QStringLiteral("7/4/1976"))},
        {"on the limits", Variant(editor.MaxDate), QString(), Variant(editor.MaxDate)},
        {"not a date", Variant(QStringLiteral("13/45/19x")), QStringLiteral("The Birth Date is an invalid date. The date has been reset."),
         editor.CurrentValue},
        {"too early", Variant(QStringLiteral("12/31/1929")),
         QStringLiteral("The Birth Date (12/31/1929) occurs before the minimum age of 15. The date has been reset to "
                        "minimum date (1/1/1930)."),
         Variant(QStringLiteral("1/1/1930"))},
        {"too late", Variant(EncodeDate(2011, 7, 1)),
         QStringLiteral("The Birth Date (7/1/2011) occurs after the maximum age (90), or is more than one year from "
                        "today. The date has been reset to maximum date (6/30/2011)."),
         Variant(QStringLiteral("6/30/2011"))},
    };
    for (const Case& c : cases) {
        Variant value = c.value;
        bool changed = true;
        QString message = QStringLiteral("stale");
        ValidateDateEdit(QStringLiteral("Birth Date"), editor, value, changed, message);
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(changed, !c.message.isEmpty()) << c.name;
        EXPECT_EQ(value, c.result) << c.name;
    }
}

TEST(DateEditCheck, NoMaximumUnlessAboveTheMinimum)
{
    TDateEditLimits editor;
    editor.MinDate = EncodeDate(1930, 1, 1);
    editor.MaxDate = editor.MinDate; // not a limit
    Variant value(EncodeDate(2090, 1, 1));
    bool changed = false;
    QString message;
    ValidateDateEdit(QStringLiteral("Date"), editor, value, changed, message);
    EXPECT_FALSE(changed);
    EXPECT_EQ(value, Variant(EncodeDate(2090, 1, 1)));
}
