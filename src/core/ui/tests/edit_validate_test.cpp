#include "core/ui/edit_validate.h"

#include "core/reporter.h"
#include "core/ui/base_form.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qarn::core::edit_validate_tests {

using testsupport::PressKey;
using testsupport::TypeOver;

void drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A window with one editor of each kind and a button to move the focus to.
class EditorsForm : public TQARNBaseForm {
public:
    EditorsForm()
    {
        auto* layout = new QVBoxLayout(this);
        money = new QDoubleSpinBox(this);
        money->setPrefix(QStringLiteral("$"));
        money->setRange(0, 100);
        money->setValue(50);
        age = new QSpinBox(this);
        age->setRange(18, 90);
        age->setValue(65);
        dob = new QDateEdit(this);
        dob->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        dob->setDateRange(QDate(1920, 1, 1), QDate(2009, 1, 1));
        dob->setDate(QDate(1960, 5, 17));
        other = new QLineEdit(this);
        for (QWidget* w : std::initializer_list<QWidget*>{money, age, dob, other})
            layout->addWidget(w);
    }
    QDoubleSpinBox* money;
    QSpinBox* age;
    QDateEdit* dob;
    QLineEdit* other;
};

struct EditValidateTest : ::testing::Test {
    CollectingReporter reports;
    std::unique_ptr<EditorsForm> form;
    void SetUp() override
    {
        setReporter(&reports);
        form = std::make_unique<EditorsForm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        drain(); // the base form treats its editors from the queue
        ASSERT_TRUE(form->isActiveWindow());
    }
    void TearDown() override
    {
        form.reset();
        setReporter(nullptr);
    }
    QString lastMessage()
    {
        drain();
        const auto all = reports.messages();
        return all.empty() ? QString() : all.back().text;
    }
};

TEST_F(EditValidateTest, RefusedEntriesGiveTheMessageRestoreThePreviousValueAndKeepTheFocus)
{
    struct Case {
        const char* name;
        QAbstractSpinBox* (*editor)(EditorsForm&);
        QString typed;
        QString message;
        bool leaveByTab;
    };
    const Case cases[] = {
        {"money above the maximum, Enter", [](EditorsForm& f) -> QAbstractSpinBox* { return f.money; }, QStringLiteral("150"),
         QStringLiteral("The value entered (\"$150.00\") is outside of the permitted range (between $0.00 and "
                        "$100.00). The value has been reset to previous value."),
         false},
        {"age below the minimum, leaving the editor", [](EditorsForm& f) -> QAbstractSpinBox* { return f.age; }, QStringLiteral("12"),
         QStringLiteral("The value entered (\"12\") is outside of the permitted range (between 18 and 90). The value "
                        "has been reset to previous value."),
         true},
        {"date after the latest date", [](EditorsForm& f) -> QAbstractSpinBox* { return f.dob; }, QStringLiteral("05172015"),
         QStringLiteral("The date entered (\"5/17/2015\") is outside of the permitted range (between 1/1/1920 and "
                        "1/1/2009). The value has been reset to previous value."),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        QAbstractSpinBox* editor = c.editor(*form);
        const QString before = editor->text();
        TypeOver(editor, c.typed);
        if (c.leaveByTab)
            form->other->setFocus(Qt::TabFocusReason);
        else
            PressKey(editor, Qt::Key_Return);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(editor->text(), before);
        EXPECT_TRUE(editor->hasFocus());
    }
    EXPECT_EQ(form->money->value(), 50);
    EXPECT_EQ(form->age->value(), 65);
    EXPECT_EQ(form->dob->date(), QDate(1960, 5, 17));
}

// Dates as advisers type them: the short forms of the field's own format stand; a date in no
// form is refused with the forms and the range it takes.
TEST_F(EditValidateTest, ShortDateFormsStandAndARefusedDateNamesTheFormsAndTheRange)
{
    for (const char* typed : {"1/15/62", "011562", "1/15/1962"}) {
        SCOPED_TRACE(typed);
        reports.clear();
        form->dob->setDate(QDate(1960, 5, 17));
        TypeOver(form->dob, QString::fromLatin1(typed));
        form->other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(lastMessage(), QString());
        EXPECT_EQ(form->dob->date(), QDate(1962, 1, 15));
    }
    reports.clear();
    TypeOver(form->dob, QStringLiteral("13/45/62"));
    form->other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lastMessage(), QStringLiteral("The date is invalid. The date has been reset to the previous value. Type "
                                            "the date as MM/DD/YYYY or M/D/YY, between 1/1/1920 and 1/1/2009."));
    EXPECT_EQ(form->dob->date(), QDate(1962, 1, 15));
}

TEST_F(EditValidateTest, EntriesInsideTheLimitsStandWithoutAMessage)
{
    TypeOver(form->money, QStringLiteral("75.25"));
    PressKey(form->money, Qt::Key_Return);
    TypeOver(form->age, QStringLiteral("70"));
    form->other->setFocus();
    EXPECT_EQ(lastMessage(), QString());
    EXPECT_DOUBLE_EQ(form->money->value(), 75.25);
    EXPECT_EQ(form->age->value(), 70);
}

// Typing over the whole text, its "$" or "%" included (a triple click selects all of it): the
// keys go on after what was typed, as in a spin box of its own.
TEST_F(EditValidateTest, TypingOverTheWholeTextKeepsThePrefixSuffixAndTheCursor)
{
    auto* rate = new QDoubleSpinBox(form.get());
    rate->setSuffix(QStringLiteral("%"));
    rate->setRange(0, 100);
    rate->setValue(3);
    form->layout()->addWidget(rate);
    rate->show();
    ASSERT_TRUE(ConfigEditor(rate));
    const struct {
        QDoubleSpinBox* editor;
        const char* keys;
        const char* shown;
        double value;
    } cases[] = {{form->money, "75", "$75.00", 75}, {rate, "4.5", "4.50%", 4.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        c.editor->setFocus();
        drain();
        QLineEdit* line = c.editor->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        for (QChar key : QString::fromLatin1(c.keys))
            PressKey(c.editor, key == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + (key.toLatin1() - '0'), Qt::NoModifier, QString(key));
        PressKey(c.editor, Qt::Key_Return);
        EXPECT_EQ(line->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(c.editor->value(), c.value);
    }
    EXPECT_EQ(lastMessage(), QString());
}

TEST_F(EditValidateTest, AnEditorWithoutAValueTakesTheNearestLimit)
{
    auto* years = new QSpinBox(form.get());
    years->setRange(1, 10);
    years->setSpecialValueText(QStringLiteral(" "));
    years->setValue(1); // shows blank: no value yet
    form->layout()->addWidget(years);
    ConfigEditors(form.get());
    drain(); // shows the editor added to the open window
    TypeOver(years, QStringLiteral("12"));
    form->other->setFocus();
    EXPECT_EQ(lastMessage(), QStringLiteral("The value entered (\"12\") is above the maximum value allowed (10). The "
                                            "value has been set to the maximum value."));
    EXPECT_EQ(years->value(), 10);

    form->other->setFocus();
    years->setValue(1);
    reports.clear();
    TypeOver(years, QStringLiteral("0"));
    form->other->setFocus();
    EXPECT_EQ(lastMessage(), QStringLiteral("The value entered (\"0\") is below the minimum value allowed (\"1\"). The "
                                            "value has been set to minimum value."));
    EXPECT_EQ(years->value(), 1);
}

// Editors whose minimum is their blank, one below their range: typing the blank's number is an
// entry outside the range (it blanked the field), told with the range as entered; emptying the
// text leaves them blank.
TEST_F(EditValidateTest, AnEditorWhoseMinimumIsItsBlankHoldsTypedNumbersToItsRange)
{
    auto* lifeExpect = new QDoubleSpinBox(form.get());
    lifeExpect->setRange(61, 110);
    lifeExpect->setSpecialValueText(QStringLiteral(" "));
    SetBlankMinimum(lifeExpect, 62);
    auto* payPerYear = new QSpinBox(form.get());
    payPerYear->setRange(0, 52);
    payPerYear->setSpecialValueText(QStringLiteral(" "));
    SetBlankMinimum(payPerYear, 1);
    form->layout()->addWidget(lifeExpect);
    form->layout()->addWidget(payPerYear);
    ConfigEditors(form.get());
    drain();
    const QString outside = QStringLiteral("The value entered (\"%1\") is outside of the permitted range (between %2 and %3). "
                                           "The value has been reset to previous value.");
    struct Case {
        QAbstractSpinBox* editor;
        const char* typed; // empty: the text deleted
        QString message;
        const char* shown; // empty: blank
    };
    const Case cases[] = {
        {lifeExpect, "61", outside.arg(QStringLiteral("61.00"), QStringLiteral("62.00"), QStringLiteral("110.00")), "88.00"},
        {lifeExpect, "61.5", outside.arg(QStringLiteral("61.50"), QStringLiteral("62.00"), QStringLiteral("110.00")), "88.00"},
        {lifeExpect, "111", outside.arg(QStringLiteral("111.00"), QStringLiteral("62.00"), QStringLiteral("110.00")), "88.00"},
        {lifeExpect, "62", QString(), "62.00"},
        {lifeExpect, "", QString(), ""},
        {payPerYear, "0", outside.arg(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("52")), "12"},
        {payPerYear, "1", QString(), "1"},
        {payPerYear, "", QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor == lifeExpect ? "life expectancy " : "pay periods ") + c.typed);
        form->other->setFocus();
        lifeExpect->setValue(88);
        payPerYear->setValue(12);
        drain();
        reports.clear();
        c.editor->setFocus();
        c.editor->selectAll();
        if (*c.typed)
            testsupport::TypeKeys(c.editor, QString::fromLatin1(c.typed));
        else
            PressKey(c.editor, Qt::Key_Delete);
        form->other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(c.editor->text().trimmed(), QString::fromLatin1(c.shown));
        const bool blank = c.editor == lifeExpect ? lifeExpect->value() == lifeExpect->minimum()
                                                  : payPerYear->value() == payPerYear->minimum();
        EXPECT_EQ(blank, !*c.shown);
    }
}

TEST_F(EditValidateTest, AnEditorWithItsOwnValidationIsLeftAsItWas)
{
    auto* own = new QSpinBox(form.get());
    own->setRange(0, 100);
    own->setValue(5);
    SetOwnValidate(own);
    form->layout()->addWidget(own);
    ConfigEditors(form.get());
    drain();                              // shows the editor added to the open window
    TypeOver(own, QStringLiteral("150")); // the spin box refuses the last digit itself
    form->other->setFocus();
    EXPECT_EQ(lastMessage(), QString());
    EXPECT_EQ(own->value(), 15);
}

TEST_F(EditValidateTest, TheFieldCheckOfADateNamesTheFieldAndSetsTheNearestLimit)
{
    ConfigDateEditCheck(form->dob, QStringLiteral("Initial Date of Employment"));
    TypeOver(form->dob, QStringLiteral("05171915"));
    form->other->setFocus();
    EXPECT_EQ(lastMessage(), QStringLiteral("The Initial Date of Employment (5/17/1915) occurs before the minimum age of "
                                            "15. The date has been reset to minimum date (1/1/1920)."));
    EXPECT_EQ(form->dob->date(), QDate(1920, 1, 1));
    EXPECT_TRUE(form->dob->hasFocus());
}

} // namespace qarn::core::edit_validate_tests
