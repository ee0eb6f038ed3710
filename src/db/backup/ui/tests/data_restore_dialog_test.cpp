// The password dialog of a failed extraction: wording, masked password, both answers.
#include "db/backup/ui/data_restore_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using qarn::db::TfrmDataRestoreDlg;

namespace {

QApplication& app()
{
    return *qApp; // the test program's own (testsupport)
}

// Presses the named button of the dialog once it is shown, after typing the password.
void answerWith(const QString& button, const QString& typed)
{
    QTimer::singleShot(0, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<TfrmDataRestoreDlg*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            dlg->findChild<QLineEdit*>()->setText(typed);
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text() == button)
                    b->click();
        }
    });
}

} // namespace

TEST(DataRestoreDialog, ShowsTheErrorAndReturnsTheNewPassword)
{
    app();
    TfrmDataRestoreDlg dlg;
    dlg.SetExceptionMessage("Password is invalid. Unable to continue.");
    EXPECT_EQ(dlg.windowTitle(), "Exception Occurred in Extracting Database");
    EXPECT_EQ(dlg.findChild<QPlainTextEdit*>()->toPlainText(), "Password is invalid. Unable to continue.");
    EXPECT_TRUE(dlg.findChild<QPlainTextEdit*>()->isReadOnly());
    EXPECT_EQ(dlg.findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);

    QString password = "old";
    answerWith("C&ontinue", "right");
    EXPECT_TRUE(TfrmDataRestoreDlg::AskForPassword(nullptr, "Password is invalid. Unable to continue.", password));
    EXPECT_EQ(password, "right");

    answerWith("Cancel", "ignored");
    EXPECT_FALSE(TfrmDataRestoreDlg::AskForPassword(nullptr, "again", password));
    EXPECT_EQ(password, "right") << "a cancelled dialog leaves the password as it was";
}
