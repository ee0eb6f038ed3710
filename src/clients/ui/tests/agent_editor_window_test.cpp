#include "clients/ui/agent_editor_window.h"

#include "clients/agent_password.h"
#include "clients/client_data_store.h"
#include "core/ui/layout_looks.h"
#include "core/ui/modal_result.h"
#include "db/db_access.h"
#include "support/client_db.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;
using Col = TAgentGridModel::Column;

class AgentEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = test::OpenClientDatabase(
            QStringLiteral("agentwin_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("delete from AgentInfo"));
        TdmAgentEditor data(*access);
        data.AddAgent(QStringLiteral("Anne"), HashAgentPassword(QStringLiteral("anne-pw")), true);
        anne = QueryInt(*access, QStringLiteral("select max(Agent_Id) from AgentInfo"));
        data.AddAgent(QStringLiteral("Bill"), QStringLiteral("bill-pw"), false);
    }
    template <typename T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(QLatin1String(name)); }
    int agents() { return QueryInt(*access, QStringLiteral("select count(*) from AgentInfo")); }

    std::unique_ptr<db::TDBAccess> access;
    int anne = 0;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(AgentEditorWindowTest, GridShowsNoStoredPasswordAndSavesOnOK)
{
    TfrmAgentEditor form(*access, anne);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Agent Editor"));
    TAgentGridModel& grid = form.Grid();
    ASSERT_EQ(grid.rowCount(), 2);
    const char* captions[] = {"", "Changed", "Login Name", "Password", "Password (again)", "Admin Rights"};
    for (int c = 0; c < TAgentGridModel::colCount; ++c)
        EXPECT_EQ(grid.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), QLatin1String(captions[c]));
    EXPECT_TRUE(form.View()->isColumnHidden(Col::colID));
    EXPECT_TRUE(form.View()->isColumnHidden(Col::colChanged));
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c : {Col::colPassword1, Col::colPassword2})
            for (int role : {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole})
                EXPECT_TRUE(grid.data(grid.index(r, c), role).toString().isEmpty()) << r << " " << c;
    EXPECT_EQ(grid.data(grid.index(0, Col::colAdminRights), Qt::CheckStateRole).toInt(), Qt::Checked);

    auto* ok = child<QPushButton>(form, "btnOK");
    auto* del = child<QToolButton>(form, "navDelete");
    ASSERT_TRUE(ok && del);
    EXPECT_TRUE(ok->isEnabled());
    form.View()->setCurrentIndex(grid.index(0, Col::colLoginName));
    EXPECT_FALSE(del->isEnabled()); // the session's own agent

    child<QToolButton>(form, "navAppend")->click();
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.data(grid.index(2, Col::colLoginName), Qt::DisplayRole).toString(), QStringLiteral("New Agent"));
    EXPECT_FALSE(ok->isEnabled()); // no password yet
    EXPECT_TRUE(child<QLabel>(form, "lblInvalid")->isVisibleTo(&form));
    grid.setData(grid.index(2, Col::colPassword1), QStringLiteral("dora-pw"), Qt::EditRole);
    EXPECT_TRUE(grid.data(grid.index(2, Col::colPassword1), Qt::FontRole).value<QFont>().bold()); // the texts differ
    grid.setData(grid.index(2, Col::colPassword2), QStringLiteral("dora-pw"), Qt::EditRole);
    EXPECT_EQ(grid.data(grid.index(2, Col::colPassword1), Qt::DisplayRole).toString(), QString(7, QChar(0x25CF)));
    grid.setData(grid.index(2, Col::colLoginName), QStringLiteral("BILL"), Qt::EditRole);
    EXPECT_TRUE(grid.data(grid.index(1, Col::colLoginName), Qt::FontRole).value<QFont>().bold()); // same name, case ignored
    grid.setData(grid.index(2, Col::colLoginName), QStringLiteral("Dora"), Qt::EditRole);
    grid.setData(grid.index(2, Col::colAdminRights), Qt::Checked, Qt::CheckStateRole);
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(form.ModalResult(), core::mrOk);
    EXPECT_EQ(agents(), 3);
    const QString dora = QueryText(*access,
                                   QStringLiteral("select LoginPassword from AgentInfo where LoginName = 'Dora' and AdminRights = 'T'"));
    EXPECT_TRUE(AgentPasswordMatches(dora, QStringLiteral("dora-pw")));
    EXPECT_NE(dora, QStringLiteral("dora-pw"));
}

// The first start's agent has no password and needs none: the editor opens on a hint, and the rule
// turns into an error only once the adviser edits something.
TEST_F(AgentEditorWindowTest, TheFirstAgentWithoutAPasswordOpensOnAHintNotAnError)
{
    Exec(*access, QStringLiteral("delete from AgentInfo"));
    TdmAgentEditor(*access).AddAgent(QStringLiteral("Default"), QString(), true);
    const int first = QueryInt(*access, QStringLiteral("select max(Agent_Id) from AgentInfo"));
    TfrmAgentEditor form(*access, first);
    form.show();
    QApplication::processEvents();
    auto* hint = child<QLabel>(form, "lblInvalid");
    const QString errorLook = core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError);
    ASSERT_TRUE(hint->isVisibleTo(&form));
    EXPECT_FALSE(child<QPushButton>(form, "btnOK")->isEnabled());
    EXPECT_NE(hint->styleSheet(), errorLook);
    EXPECT_EQ(hint->text(), QStringLiteral("Before OK can save the agents: \"Default\" needs a password of at least 4 characters."));
    form.Grid().setData(form.Grid().index(0, Col::colPassword1), QStringLiteral("abc"), Qt::EditRole);
    EXPECT_EQ(hint->styleSheet(), errorLook);
    EXPECT_EQ(hint->text(), QStringLiteral("\"Default\" needs a password of at least 4 characters."));
}

TEST_F(AgentEditorWindowTest, KeysAndCellEditors)
{
    TfrmAgentEditor form(*access, anne);
    form.show();
    QApplication::processEvents();
    QTableView* view = form.View();
    TAgentGridModel& grid = form.Grid();
    struct Case {
        int row, column;
        int nextRow, nextColumn;
    } moves[] = {
        {0, Col::colLoginName, 0, Col::colPassword1},
        {0, Col::colPassword2, 0, Col::colAdminRights},
        {0, Col::colAdminRights, 1, Col::colLoginName},
        {1, Col::colAdminRights, 1, Col::colAdminRights}, // the last cell stays
    };
    for (const auto& m : moves) {
        view->setCurrentIndex(grid.index(m.row, m.column));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        EXPECT_EQ(view->currentIndex(), grid.index(m.nextRow, m.nextColumn)) << m.row << " " << m.column;
    }
    view->setCurrentIndex(grid.index(0, Col::colPassword1));
    view->edit(view->currentIndex());
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
    EXPECT_EQ(editor->maxLength(), TAgentEditorModel::kMaxPasswordLength);
    EXPECT_TRUE(editor->text().isEmpty());

    QKeyEvent ctrlDelete(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    view->setCurrentIndex(grid.index(0, Col::colLoginName));
    QApplication::sendEvent(view, &ctrlDelete); // the session's agent stays
    EXPECT_EQ(grid.rowCount(), 2);
    view->setCurrentIndex(grid.index(1, Col::colLoginName));
    QApplication::sendEvent(view, &ctrlDelete);
    EXPECT_EQ(grid.rowCount(), 1);
}

// The agents as the administrator keeps their list: one renamed and one added under names typed
// into the grid (select all, type, Tab), another deleted; after OK the stored agents follow, and
// the editor opened again lists them.
TEST_F(AgentEditorWindowTest, RenamedAddedAndDeletedAgentsAreTheStoredAgents)
{
    const auto stored = [this] {
        return QueryText(*access, QStringLiteral("select list(LoginName, '|') from (select LoginName from AgentInfo order by LoginName)"));
    };
    const auto listed = [](TfrmAgentEditor& form) {
        QStringList names;
        for (int r = 0; r < form.Grid().rowCount(); ++r)
            names << form.Grid().data(form.Grid().index(r, Col::colLoginName), Qt::DisplayRole).toString();
        names.sort();
        return names.join(QLatin1Char('|'));
    };
    {
        TfrmAgentEditor form(*access, anne);
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        QTableView* view = form.View();
        TAgentGridModel& grid = form.Grid();
        const auto typeName = [&](int aRow, const QString& aName) {
            view->setCurrentIndex(grid.index(aRow, Col::colLoginName));
            view->edit(view->currentIndex());
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            testsupport::TypeKeys(editor, aName);
            testsupport::PressKey(editor, Qt::Key_Tab);
            QApplication::processEvents();
        };
        typeName(0, QStringLiteral("Annette"));
        child<QToolButton>(form, "navAppend")->click();
        ASSERT_EQ(grid.rowCount(), 3);
        typeName(2, QStringLiteral("Dora"));
        grid.setData(grid.index(2, Col::colPassword1), QStringLiteral("dora-pw"), Qt::EditRole);
        grid.setData(grid.index(2, Col::colPassword2), QStringLiteral("dora-pw"), Qt::EditRole);
        view->setCurrentIndex(grid.index(1, Col::colLoginName));
        child<QToolButton>(form, "navDelete")->click();
        EXPECT_EQ(listed(form).toStdString(), "Annette|Dora");
        auto* ok = child<QPushButton>(form, "btnOK");
        ASSERT_TRUE(ok->isEnabled()) << qPrintable(child<QLabel>(form, "lblInvalid")->text());
        ok->click();
    }
    EXPECT_EQ(stored().toStdString(), "Annette|Dora");
    TfrmAgentEditor again(*access, anne);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(listed(again).toStdString(), "Annette|Dora");
}

TEST_F(AgentEditorWindowTest, CancelAndAFailedSaveWriteNothing)
{
    {
        TfrmAgentEditor form(*access, anne);
        form.Load();
        form.Grid().Delete(1);
        child<QPushButton>(form, "btnCancel")->click();
        EXPECT_EQ(form.ModalResult(), core::mrCancel);
        EXPECT_EQ(agents(), 2);
    }
    Exec(*access, QStringLiteral("alter table AgentInfo drop LoginPassword"));
    Exec(*access, QStringLiteral("alter table AgentInfo add LoginPassword varchar(20) default 'old-pass' not null"));
    TfrmAgentEditor form(*access, anne);
    form.Load();
    TAgentGridModel& grid = form.Grid();
    grid.setData(grid.index(1, Col::colPassword1), QStringLiteral("new-pass"), Qt::EditRole);
    grid.setData(grid.index(1, Col::colPassword2), QStringLiteral("new-pass"), Qt::EditRole);
    child<QPushButton>(form, "btnOK")->click();
    EXPECT_EQ(form.ModalResult(), core::mrNone); // stays open with the edits
    ASSERT_EQ(reporter.messages().size(), 1u);
    EXPECT_EQ(reporter.messages()[0].title, QStringLiteral("Agent Editor"));
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from AgentInfo where LoginPassword = 'old-pass'")), 2);
}

TEST_F(AgentEditorWindowTest, TheShellCommandShowsTheEditorModally)
{
    TdmMaster& store = CreateDmMaster(*access);
    ASSERT_TRUE(store.LoginAgent(true, true, QStringLiteral("Anne"), QStringLiteral("anne-pw")));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TfrmAgentEditor*>(w); form && form->isVisible()) {
                seen = form->Grid().rowCount() == 2;
                form->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            }
    });
    EXPECT_EQ(ShowAgentEditor(nullptr), core::mrCancel);
    EXPECT_TRUE(seen);
    FreeDmMaster();
}

TEST_F(AgentEditorWindowTest, AnAgentWithoutAdministratorRightsIsToldWhyTheEditorDoesNotOpen)
{
    TdmMaster& store = CreateDmMaster(*access);
    ASSERT_TRUE(store.LoginAgent(true, true, QStringLiteral("Bill"), QStringLiteral("bill-pw")));
    EXPECT_FALSE(store.AgentAdminRights());
    bool opened = false;
    // No dialog turns an event loop here, so the probe is the test's own: a queued single shot would
    // fire in the next test and cancel its editor.
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TfrmAgentEditor*>(w); form && form->isVisible()) {
                opened = true;
                form->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            }
    });
    probe.start(0);
    EXPECT_EQ(ShowAgentEditor(nullptr), core::mrCancel);
    EXPECT_FALSE(opened);
    ASSERT_FALSE(reporter.messages().empty());
    EXPECT_EQ(reporter.messages().back().text, kAdminRightsRequired);

    // With no administrator left in the database the agent signed in may grant the right again.
    Exec(*access, QStringLiteral("update AgentInfo set AdminRights = 'F'"));
    const auto told = reporter.messages().size();
    probe.start(0);
    EXPECT_EQ(ShowAgentEditor(nullptr), core::mrCancel);
    EXPECT_TRUE(opened);
    EXPECT_EQ(reporter.messages().size(), told);
    FreeDmMaster();
}

// Tab leaves the agents grid for the buttons instead of moving between its cells (Enter does that).
TEST_F(AgentEditorWindowTest, TabGoesThroughTheEditorInOrder)
{
    TfrmAgentEditor form(*access, anne);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&form), "");
}

} // namespace
} // namespace qarn::clients
