#include "clients/ui/client_notes_window.h"

#include "clients/client_data_store.h"
#include "core/stop_without_questions.h"
#include "core/ui/help_context.h"
#include "core/ui/modal_result.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "db/stored/word_list_classes.h"
#include "support/client_db.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

class ClientNotesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = test::OpenClientDatabase(
            QStringLiteral("noteswin_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        db::stored::SetSharedDBAccess(access.get());
        db::stored::WordTypesMgr().Clear();
        Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (31, 'Ann', 'Lee', 'F')"));
        store = std::make_unique<TdmMaster>(*access);
        store->LoadFile(31);
    }
    void TearDown() override
    {
        store.reset();
        db::stored::WordTypesMgr().Clear();
        db::stored::SetSharedDBAccess(nullptr);
    }
    template <typename T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(QLatin1String(name)); }
    int notes() { return QueryInt(*access, QStringLiteral("select count(*) from ClientNotes")); }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(ClientNotesWindowTest, SavesTheNoteWithItsTypes)
{
    TfrmClientNotes form(*store);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Client Quick Note"));
    EXPECT_EQ(core::HelpContextOf(&form), 34000);
    EXPECT_GE(form.minimumWidth(), 200);
    EXPECT_GE(form.minimumHeight(), 200);
    EXPECT_EQ(child<QLabel>(form, "lliNote")->text(), QStringLiteral("Note For"));
    EXPECT_EQ(child<QLabel>(form, "lliClientName")->text(), store->MasterFullName());
    auto* types = child<QListWidget>(form, "chklstNoteTypes");
    ASSERT_EQ(types->count(), 3);
    EXPECT_EQ(types->item(2)->text(), QStringLiteral("Transaction"));
    EXPECT_EQ(types->item(2)->data(Qt::UserRole).toInt(), 3);
    auto* memo = child<QPlainTextEdit>(form, "memNote");
    auto* save = child<QPushButton>(form, "btnSave");
    EXPECT_FALSE(save->isEnabled());
    memo->setPlainText(QStringLiteral("   \n  "));
    EXPECT_FALSE(save->isEnabled());
    memo->setPlainText(QStringLiteral("Wants a call in May."));
    EXPECT_TRUE(save->isEnabled());
    types->item(0)->setCheckState(Qt::Checked);
    types->item(2)->setCheckState(Qt::Checked);
    save->click();
    EXPECT_EQ(form.ModalResult(), core::mrOk);
    ASSERT_EQ(notes(), 1);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select NoteType from ClientNotes")), QStringLiteral("<1><3>"));
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select Client_Id from ClientNotes")), 31);
}

TEST_F(ClientNotesWindowTest, TheShellCommandShowsTheWindowModally)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TfrmClientNotes*>(w); form && form->isVisible()) {
                seen = true;
                form->findChild<QPlainTextEdit*>(QStringLiteral("memNote"))->setPlainText(QStringLiteral("not kept"));
                form->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            }
    });
    EXPECT_EQ(ShowClientNotes(nullptr, *store), core::mrCancel);
    EXPECT_TRUE(seen);
    EXPECT_EQ(reporter.questions, 1); // the typed note goes when the adviser says so
    EXPECT_EQ(notes(), 0);
}

// Tab goes from the note types to the note (a tab in a note is no tab stop) and on to the
// buttons; Escape cancels the shown window as Cancel does.
TEST_F(ClientNotesWindowTest, TabGoesThroughTheWindowAndEscapeCancelsIt)
{
    std::string faults = "not shown";
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TfrmClientNotes*>(w); form && form->isVisible()) {
                faults = testsupport::TabOrderReport(form);
                auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("memNote"));
                memo->setFocus();
                testsupport::TypeKeys(memo, QStringLiteral("Call back"));
                testsupport::PressKey(memo, Qt::Key_Escape);
            }
    });
    EXPECT_EQ(ShowClientNotes(nullptr, *store), core::mrCancel);
    EXPECT_EQ(faults, "");
    EXPECT_EQ(reporter.questions, 1);
    EXPECT_EQ(notes(), 0);
}

// A typed note is not dropped without a question, by Escape or by the close box; an empty one
// goes without.
TEST_F(ClientNotesWindowTest, ATypedNoteGoesOnlyWhenTheAdviserSaysSo)
{
    TfrmClientNotes form(*store);
    form.show();
    QApplication::processEvents();
    auto* memo = child<QPlainTextEdit>(form, "memNote");
    memo->setFocus();
    testsupport::TypeKeys(memo, QStringLiteral("Call back"));
    reporter.answer = false;
    testsupport::PressKey(memo, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(reporter.questions, 2);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Call back"));
    reporter.answer = true;
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(reporter.questions, 3);

    TfrmClientNotes empty(*store);
    empty.show();
    QApplication::processEvents();
    empty.close();
    EXPECT_FALSE(empty.isVisible());
    EXPECT_EQ(reporter.questions, 3);
    EXPECT_EQ(notes(), 0);
}

// The system stops the program while a note is typed: the window closes without a question and
// the note is kept; an empty one goes without.
TEST_F(ClientNotesWindowTest, AStopTheSystemAsksForKeepsTheTypedNoteWithoutAQuestion)
{
    core::StopWithoutQuestions() = true;
    for (const QString& typed : {QStringLiteral("Call back"), QString()}) {
        TfrmClientNotes form(*store);
        form.show();
        QApplication::processEvents();
        auto* memo = child<QPlainTextEdit>(form, "memNote");
        memo->setFocus();
        testsupport::TypeKeys(memo, typed);
        form.close();
        EXPECT_FALSE(form.isVisible()) << qPrintable(typed);
    }
    core::StopWithoutQuestions() = false;
    EXPECT_EQ(reporter.questions, 0);
    ASSERT_EQ(notes(), 1);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select Note from ClientNotes")), QStringLiteral("Call back"));
}

} // namespace
} // namespace qarn::clients
