// The don't-ask dialog offscreen: the check box caption by button count, the modal result of the
// pressed button and the showAgain answer.
#include "core/ui/dont_ask_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

// Presses the button with the text once the dialog is up, checking the box first when asked.
struct Presser {
    QString buttonText;
    bool check = false;
    QString seenCheckCaption;
    QStringList seenButtons;
    QTimer timer;

    void start()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer.stop();
            seenCheckCaption = box->checkBox()->text();
            box->checkBox()->setChecked(check);
            for (QAbstractButton* b : box->buttons())
                seenButtons << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == buttonText) {
                    b->click();
                    return;
                }
            box->reject();
        });
        timer.start();
    }
};

// A message with only OK informs (the backup's "backed up to" note); one with a choice asks.
TEST(DontAskDialog, TheIconSaysWhetherItInformsOrAsks)
{
    QMessageBox told, asked;
    BuildDontAskDialog(told, QStringLiteral("Backed up to \"a.zip\""), QStringLiteral("Backed Up"), {TMsgDlgBtn::mbOK});
    BuildDontAskDialog(asked, QStringLiteral("Delete the plan?"), QStringLiteral("Confirm"), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
    EXPECT_EQ(told.icon(), QMessageBox::Information);
    EXPECT_EQ(told.windowTitle(), QStringLiteral("Backed Up"));
    EXPECT_EQ(told.text(), QStringLiteral("Backed up to \"a.zip\""));
    EXPECT_EQ(asked.icon(), QMessageBox::Question);
}

TEST(DontAskDialog, CaptionResultAndShowAgain)
{
    struct Case {
        const char* name;
        TMsgDlgButtons buttons;
        QString press;
        bool check;
        QString caption;
        int result;
        bool showAgain;
    };
    const Case cases[] = {
        {"one button", {TMsgDlgBtn::mbOK}, QStringLiteral("OK"), true, QStringLiteral("Do &not show this again."), mrOk, false},
        {"yes, box left unchecked",
         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
         QStringLiteral("&Yes"),
         false,
         QStringLiteral("Do &not ask this again."),
         mrYes,
         true},
        {"no, box checked",
         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
         QStringLiteral("&No"),
         true,
         QStringLiteral("Do &not ask this again."),
         mrNo,
         false},
        {"all",
         {TMsgDlgBtn::mbAll, TMsgDlgBtn::mbCancel},
         QStringLiteral("&All"),
         false,
         QStringLiteral("Do &not ask this again."),
         mrAll,
         true},
        {"closed without a button",
         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
         QStringLiteral("none"),
         false,
         QStringLiteral("Do &not ask this again."),
         mrCancel,
         true},
    };
    for (const Case& c : cases) {
        Presser presser;
        presser.buttonText = c.press;
        presser.check = c.check;
        presser.start();
        bool showAgain = !c.showAgain;
        const int result = MessageDlgDontAsk(QStringLiteral("Delete the plan?"), QStringLiteral("Confirm"), c.buttons, showAgain);
        EXPECT_EQ(presser.seenCheckCaption, c.caption) << c.name;
        EXPECT_EQ(presser.seenButtons.size(), CountSetButtons(c.buttons)) << c.name;
        EXPECT_EQ(result, c.result) << c.name << " " << presser.seenButtons.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(showAgain, c.showAgain) << c.name;
    }
}

} // namespace
} // namespace qarn::core
