// The program's reporter shows a question with the icon it was asked with (a warning before what
// cannot be undone) and answers with the button pressed.
#include "core/ui/message_box_reporter.h"

#include "testsupport/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(MessageBoxReporter, QuestionsShowTheirIcon)
{
    const struct {
        bool plain; // asked without an icon
        MessageKind kind;
        QMessageBox::Icon shown;
    } cases[] = {{true, MessageKind::Information, QMessageBox::Question},
                 {false, MessageKind::Warning, QMessageBox::Warning},
                 {false, MessageKind::Information, QMessageBox::Information}};
    MessageBoxReporter reporter;
    for (const auto& c : cases) {
        QMessageBox::Icon seen = QMessageBox::NoIcon;
        testsupport::ModalAnswerer yes([&seen](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen = box->icon();
                box->button(QMessageBox::Yes)->click();
            }
        });
        const QString title = QStringLiteral("Warning"), text = QStringLiteral("Delete it?");
        EXPECT_TRUE(c.plain ? reporter.confirm(title, text, false) : reporter.confirmAs(c.kind, title, text, false));
        EXPECT_EQ(seen, c.shown) << static_cast<int>(c.kind);
    }
}

// A message or a question during the start never opens under the splash, which stays on top.
TEST(MessageBoxReporter, ABoxNeverOpensUnderTheSplash)
{
    MessageBoxReporter reporter;
    QWidget splash(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    bool splashShownWithTheBox = true;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            splashShownWithTheBox = splash.isVisible();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            (ok ? ok : box->button(QMessageBox::No))->click();
        }
    });
    splash.show();
    reporter.report({MessageKind::Error, QStringLiteral("Asset Allocation"), QStringLiteral("The database could not be opened.")});
    EXPECT_FALSE(splashShownWithTheBox);
    splash.show();
    splashShownWithTheBox = true;
    reporter.confirm(QStringLiteral("Question"), QStringLiteral("Go on?"), true);
    EXPECT_FALSE(splashShownWithTheBox);
}

// A message while the adviser works in a window kept in front of the others (the script log)
// belongs to that window, so that it opens over it, not under it behind the main window.
TEST(MessageBoxReporter, ABoxBelongsToTheWindowKeptInFrontThatIsWorkedIn)
{
    MessageBoxReporter reporter;
    QWidget main;
    main.show();
    QWidget log(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    log.show();
    log.activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != &log; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(QApplication::activeWindow(), &log);
    QWidget* owner = nullptr;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            owner = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        }
    });
    reporter.report({MessageKind::Warning, QStringLiteral("Script Log"), QStringLiteral("Unable to convert row 1 column 0 to float.")});
    EXPECT_EQ(owner, &log);
}

// A short text under a longer caption: the box is wide enough for the caption and the title bar's
// buttons, so its title is not cut.
TEST(MessageBoxReporter, TheBoxIsAsWideAsItsCaptionNeeds)
{
    MessageBoxReporter reporter;
    int width = 0, captionWidth = 0;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            width = box->width();
            QFont bold = box->font();
            bold.setBold(true);
            captionWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        }
    });
    reporter.report({MessageKind::Information, QStringLiteral("Restore Data from a Backup Archive"), QStringLiteral("Done.")});
    EXPECT_GE(width, captionWidth + 100);
}

// A failing plan script fails in every calculation one edit runs: its message is shown once for
// that edit, and again once the adviser has typed or clicked since.
TEST(MessageBoxReporter, TheSameMessageAgainBeforeAnyInputIsShownOnce)
{
    MessageBoxReporter reporter;
    int shown = 0;
    testsupport::ModalAnswerer ok([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++shown;
            box->button(QMessageBox::Ok)->click();
        }
    });
    const ReportedMessage failure{MessageKind::Error, QStringLiteral("Exception in Pension Script"), QStringLiteral("Line 3: x")};
    for (int run = 0; run < 6; ++run)
        reporter.report(failure);
    EXPECT_EQ(shown, 1);
    reporter.report({MessageKind::Error, failure.title, QStringLiteral("Line 4: y")});
    EXPECT_EQ(shown, 2) << "another failure is shown";
    reporter.report(failure);
    EXPECT_EQ(shown, 2) << "the first one again, still from the same edit";
    QLineEdit field;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(&field, &key);
    reporter.report(failure);
    reporter.report(failure);
    EXPECT_EQ(shown, 3) << "typed since: the edit's failure is shown once more";
}

} // namespace
} // namespace qarn::core
