// The error message window offscreen: its button, picture and message, and a modal showing that
// the "&Okay" button ends.
#include "core/ui/except_msg_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(ExceptMsgForm, LayoutAndMessage)
{
    TfrmQARNExceptMsg form;
    form.SetExceptionMsg(QStringLiteral("The file is locked."));
    EXPECT_EQ(form.ExceptionMsg(), QStringLiteral("The file is locked."));
    EXPECT_EQ(form.OkayButton()->text(), QStringLiteral("&Okay"));
    EXPECT_TRUE(form.OkayButton()->isDefault());
    EXPECT_EQ(form.MessageLabel()->width(), 300);
    // The program's picture when it is built in, otherwise the style's error icon.
    EXPECT_FALSE(form.ImageLabel()->pixmap().isNull());
    if (!form.HasErrorPicture())
        EXPECT_EQ(form.ImageLabel()->pixmap().width(), 48);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
}

TEST(ExceptMsgForm, ShowExceptMsgEndsWithOkay)
{
    QString shownCaption;
    QString shownText;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TfrmQARNExceptMsg*>(w);
            if (form && form->isVisible()) {
                shownCaption = form->windowTitle();
                shownText = form->ExceptionMsg();
                form->OkayButton()->click();
            }
        }
    });
    timer.start();
    TfrmQARNExceptMsg::ShowExceptMsg(QStringLiteral("Unable to Save"), QStringLiteral("Disk full."));
    EXPECT_EQ(shownCaption, QStringLiteral("Unable to Save"));
    EXPECT_EQ(shownText, QStringLiteral("Disk full."));
}

} // namespace
} // namespace qarn::core
