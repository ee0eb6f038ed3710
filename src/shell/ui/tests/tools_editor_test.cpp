// The tools editor works on a copy that replaces the stored tree only on OK; new items land where
// the focus says; deleting a folder with items asks first; unused tools go after a counted
// question; the buttons follow the focused item; and the File view's Other page lists the tools.
#include "shell/ui/tools_editor.h"

#include "core/reporter.h"
#include "core/ui/modal_result.h"
#include "core/ui/ui_queue.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "shell/ui/other_backstage_page.h"
#include "testsupport/answering_reporter.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

using settings::TToolFolder;
using settings::TToolsItemType;

using testsupport::AnsweringReporter;

class ToolsEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setReporter(&reporter);
        QFile f(dir.filePath("tool"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        tool = f.fileName();
        TToolFolder& root = setup.Tools();
        root.Clear();
        TToolFolder* office = root.AddFolder("Office");
        office->AddProgram("Writer", tool, dir.path());
        office->AddProgram("Old", dir.filePath("gone"), QString());
        root.AddSysDir("Documents", dir.path());
    }
    void TearDown() override { core::setReporter(nullptr); }
    TfrmToolsEditor& editor()
    {
        if (!editor_) {
            editor_ = std::make_unique<TfrmToolsEditor>(nullptr, &setup);
            editor_->LoadTools();
            editor_->SetEditItemDialog([this](TToolsItemType kind, TToolItemValues& v) {
                asked << TfrmToolItemProperties::CaptionOf(kind);
                if (v.Title.isEmpty())
                    v = answer;
                else
                    v.Title = answer.Title;
                return true;
            });
        }
        return *editor_;
    }
    QTreeWidgetItem* node(const QString& title) const
    {
        const auto found = editor_->Tree()->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    QTemporaryDir dir;
    QString tool;
    settings::TToolsSetup setup{nullptr};
    AnsweringReporter reporter{false};
    TToolItemValues answer;
    QStringList asked;
    std::unique_ptr<TfrmToolsEditor> editor_;
};

TEST_F(ToolsEditorTest, EditsChangeOnlyTheCopyUntilOK)
{
    TfrmToolsEditor& e = editor();
    if (const QString grabs = qEnvironmentVariable("QARN_SETUP_GRABS"); !grabs.isEmpty()) {
        QDir().mkpath(grabs);
        e.Tree()->expandAll();
        e.show();
        e.grab().save(QDir(grabs).filePath("ToolsEditor.png"));
    }
    EXPECT_EQ(e.Tree()->topLevelItemCount(), 2);
    EXPECT_EQ(e.Tree()->currentItem()->text(0), "Office");
    answer.Title = "Letters";
    e.EditFocused();
    EXPECT_EQ(asked, QStringList{"Folder Item Properties"});
    EXPECT_EQ(e.Tree()->currentItem()->text(0), "Letters");
    EXPECT_EQ(setup.Tools().Items(0)->Title(), "Office");
    e.AcceptTools();
    EXPECT_EQ(e.ModalResult(), core::mrOk);
    EXPECT_EQ(setup.Tools().Items(0)->Title(), "Letters");
    EXPECT_EQ(static_cast<TToolFolder*>(setup.Tools().Items(0))->Count(), 2); // the copy is deep
}

TEST_F(ToolsEditorTest, NewItemsLandWhereTheFocusSays)
{
    TfrmToolsEditor& e = editor();
    e.Tree()->setCurrentItem(node("Office"));
    answer = {"Calculator", tool, dir.path(), {}};
    e.AddProgram(); // into the focused folder
    EXPECT_EQ(e.Tree()->currentItem()->parent(), node("Office"));
    answer = {"Reports", {}, {}, {}};
    e.AddToolFolder(); // beside the focused program, in its folder
    EXPECT_EQ(e.Tree()->currentItem()->parent(), node("Office"));
    e.Tree()->setCurrentItem(node("Documents"));
    answer = {"Downloads", {}, {}, dir.path()};
    e.AddSysDir(); // beside a top-level item: in the root
    EXPECT_EQ(e.Tree()->currentItem()->parent(), nullptr);
    EXPECT_EQ(e.Tools().Count(), 3);
    EXPECT_EQ(static_cast<const TToolFolder*>(e.Tools().Items(0))->Count(), 4);
}

TEST_F(ToolsEditorTest, ButtonsFollowTheFocusedItemAndMovesSwapSiblings)
{
    TfrmToolsEditor& e = editor();
    e.Tree()->setCurrentItem(node("Documents"));
    EXPECT_TRUE(e.Button("btnEditSysDir")->isEnabled());
    EXPECT_FALSE(e.Button("btnEditFolder")->isEnabled());
    EXPECT_FALSE(e.Button("btnDeleteProgram")->isEnabled());
    EXPECT_TRUE(e.Button("btnMoveUp")->isEnabled());
    EXPECT_FALSE(e.Button("btnMoveDown")->isEnabled());
    EXPECT_TRUE(e.Button("btnRemoveUnused")->isEnabled());
    e.MoveFocusedUp();
    EXPECT_EQ(e.Tree()->topLevelItem(0)->text(0), "Documents");
    EXPECT_EQ(e.Tools().Items(0)->Title(), "Documents");
    EXPECT_FALSE(e.Button("btnMoveUp")->isEnabled());
    e.Tree()->setCurrentItem(node("Writer"));
    EXPECT_TRUE(e.Button("btnDeleteProgram")->isEnabled());
    EXPECT_FALSE(e.Button("btnMoveUp")->isEnabled());
}

TEST_F(ToolsEditorTest, ADraggedItemTakesItsNewPlaceInTheTree)
{
    TfrmToolsEditor& e = editor();
    // What a drop of "Documents" onto the "Office" folder leaves in the view.
    QTreeWidgetItem* documents = e.Tree()->takeTopLevelItem(1);
    node("Office")->insertChild(0, documents);
    e.SyncFromTree();
    ASSERT_EQ(e.Tools().Count(), 1);
    const auto* office = static_cast<const TToolFolder*>(e.Tools().Items(0));
    ASSERT_EQ(office->Count(), 3);
    EXPECT_EQ(office->Items(0)->Title(), "Documents");
    EXPECT_EQ(office->Items(0)->Parent(), office);
    EXPECT_FALSE(node("Writer")->flags().testFlag(Qt::ItemIsDropEnabled)); // only folders take drops
    EXPECT_TRUE(node("Office")->flags().testFlag(Qt::ItemIsDropEnabled));
}

TEST_F(ToolsEditorTest, DeletingAFolderWithItemsAsksFirstAndAnEmptyOneDoesNot)
{
    TfrmToolsEditor& e = editor();
    e.Tree()->setCurrentItem(node("Office"));
    reporter.answer = false;
    e.DeleteFocused();
    ASSERT_EQ(reporter.asked.size(), 1);
    EXPECT_EQ(reporter.asked.first(), "Clear Folder and Sub-Items: This will clear the selected folder and all items "
                                      "underneath it. Do you wish to continue?");
    EXPECT_EQ(reporter.icons, QList<core::MessageKind>{core::MessageKind::Warning});
    EXPECT_NE(node("Office"), nullptr);
    reporter.answer = true;
    e.DeleteFocused();
    EXPECT_EQ(node("Office"), nullptr);
    EXPECT_EQ(e.Tools().Count(), 1);

    answer = {"Empty", {}, {}, {}};
    e.AddToolFolder();
    e.DeleteFocused();
    EXPECT_EQ(reporter.asked.size(), 2); // nothing asked for the empty folder
    EXPECT_EQ(node("Empty"), nullptr);
}

TEST_F(ToolsEditorTest, RemoveUnusedToolsAsksWithTheCount)
{
    setup.Tools().AddProgram("Also gone", dir.filePath("gone2"), QString());
    TfrmToolsEditor& e = editor();
    reporter.answer = true;
    e.RemoveUnused();
    ASSERT_EQ(reporter.asked.size(), 1);
    EXPECT_EQ(reporter.asked.first(), "Delete All Unused Tools: This will delete all 2 unused tools. Continue?");
    EXPECT_EQ(node("Old"), nullptr);
    EXPECT_EQ(node("Also gone"), nullptr);
    EXPECT_NE(node("Writer"), nullptr);
    EXPECT_FALSE(e.Button("btnRemoveUnused")->isEnabled());
}

TEST_F(ToolsEditorTest, TheOtherPageListsTheAgentsToolsAndFollowsTheEditorsOK)
{
    settings::registerSettingsClasses();
    ASSERT_NE(settings::Config(), nullptr);
    settings::Config()->LoadFromStream(nullptr);
    auto* agentTools = settings::Config()->GetAs<settings::TToolsSetup>("Tools");
    ASSERT_NE(agentTools, nullptr);
    agentTools->Tools().Assign(setup.Tools());
    TframeOtherBackStageView page;
    page.UpdateDisplay();
    if (const QString grabs = qEnvironmentVariable("QARN_SETUP_GRABS"); !grabs.isEmpty()) {
        page.resize(700, 700);
        page.show();
        page.grab().save(QDir(grabs).filePath("OtherPage.png"));
    }
    EXPECT_EQ(page.ToolLinkCaptions(), (QStringList{"Office", "Writer", "Old", "Documents"}));
    const auto links = page.findChildren<QPushButton*>("toolLink");
    ASSERT_EQ(links.size(), 3);
    EXPECT_TRUE(links[0]->isEnabled());
    EXPECT_FALSE(links[1]->isEnabled()); // its program is gone
    page.OnConfigureTools = [agentTools](QWidget*) {
        agentTools->Tools().Clear();
        agentTools->Tools().AddSysDir("Only", QDir::tempPath());
        return true;
    };
    page.ConfigureToolsButton()->click();
    EXPECT_EQ(page.ToolLinkCaptions(), QStringList{"Only"});
    agentTools->Tools().Clear();
}

// The editor by keyboard: Tab goes through the tree, the buttons in their groups and OK and
// Cancel; Enter on a node is OK (F2 edits it) and Escape is Cancel; the item dialogs walk too.
TEST_F(ToolsEditorTest, TheEditorAndItsDialogsByKeyboard)
{
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        TfrmToolsEditor& e = editor();
        std::string faults = "not shown";
        core::QueueCall(&e, [&] {
            faults = testsupport::TabOrderReport(&e);
            e.Tree()->setFocus();
            e.Tree()->setCurrentItem(node(QStringLiteral("Documents")));
            testsupport::PressKey(e.Tree(), key);
        });
        EXPECT_EQ(e.ShowModal(), key == Qt::Key_Return ? core::mrOk : core::mrCancel);
        EXPECT_EQ(faults, "");
        EXPECT_TRUE(asked.isEmpty()) << "Enter opened the item dialog as well";
        editor_.reset();
    }
    for (TToolsItemType kind : {TToolsItemType::titProgram, TToolsItemType::titToolsDir, TToolsItemType::titSysDir}) {
        TfrmToolItemProperties dialog(kind);
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::TabOrderReport(&dialog), "") << qPrintable(TfrmToolItemProperties::CaptionOf(kind));
    }
}

} // namespace
} // namespace qarn::shell
