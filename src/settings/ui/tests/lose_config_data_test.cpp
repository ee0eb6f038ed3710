// The reset dialog: upper-cased input of at most three characters, the reset button enabled
// only for "YES", the answer true only after that button.
#include "settings/ui/lose_config_data.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qarn::settings {
namespace {

// Types the text key by key, as the adviser would.
void keyClicks(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

TEST(LoseConfigData, TypedTextIsUpperCasedAndOnlyYesEnablesTheReset)
{
    struct Case {
        QString typed;
        QString shown;
        bool enabled;
    } cases[] = {
        {"yes", "YES", true}, {"YE", "YE", false}, {"Yes", "YES", true},  {"yesno", "YES", true},
        {"no", "NO", false},  {"", "", false},     {"y3s", "Y3S", false}, {"äyes", "äYE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(TLoseConfigDataModel::Normalise(c.typed), c.shown);
        EXPECT_EQ(TLoseConfigDataModel::CanLose(TLoseConfigDataModel::Normalise(c.typed)), c.enabled);

        TfrmLoseConfigData dialog;
        dialog.show();
        EXPECT_FALSE(dialog.LoseButton()->isEnabled());
        keyClicks(dialog.Edit(), c.typed);
        EXPECT_EQ(dialog.Edit()->text(), c.shown);
        EXPECT_EQ(dialog.LoseButton()->isEnabled(), c.enabled);
    }
}

TEST(LoseConfigData, TextsAndDefaultButton)
{
    TfrmLoseConfigData dialog;
    EXPECT_EQ(dialog.windowTitle(), "Lose Configuration Data");
    EXPECT_EQ(dialog.LoseButton()->text(), "&Lose Config Data");
    EXPECT_EQ(dialog.KeepButton()->text(), "Do &Not Lose Data");
    EXPECT_TRUE(dialog.KeepButton()->isDefault());
    EXPECT_EQ(dialog.Edit()->maxLength(), 3);
}

// Answers the modal dialog once its loop runs.
void answerLater(const QString& typed, const char* button)
{
    QTimer::singleShot(0, [typed, button] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TfrmLoseConfigData*>(w); dialog && dialog->isVisible()) {
                keyClicks(dialog->Edit(), typed);
                dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            }
    });
}

TEST(LoseConfigData, AnswerIsTrueOnlyAfterTheResetButton)
{
    answerLater("yes", "btnLose");
    EXPECT_TRUE(AskLoseConfigData());
    answerLater("yes", "btnKeep");
    EXPECT_FALSE(AskLoseConfigData());
    answerLater("ye", "btnLose"); // disabled: the click does nothing, the dialog stays open
    QTimer::singleShot(20, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TfrmLoseConfigData*>(w); dialog && dialog->isVisible())
                dialog->close();
    });
    EXPECT_FALSE(AskLoseConfigData());
}

} // namespace
} // namespace qarn::settings
