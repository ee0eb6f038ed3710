// The configuration editor window offscreen with two pages: tree, header, page switching, OK and
// Cancel through the modal display.
#include "settings/ui/setup_editor.h"

#include "core/ui/modal_result.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qarn::settings {
namespace {

int saves = 0;

class PageOne : public TfrmSetupBase {
public:
    QARN_SETUP_FORM(PageOne)
    using TfrmSetupBase::TfrmSetupBase;
    static QString ClassCalculatorName() { return QStringLiteral("First Page"); }
    static bool ClassDefault() { return true; }
    void LoadSettings() override {}
    void SaveSettings() override { ++saves; }
};

class PageTwo : public TfrmSetupBase {
public:
    QARN_SETUP_FORM(PageTwo)
    using TfrmSetupBase::TfrmSetupBase;
    static QString ClassCalculatorName() { return QStringLiteral("Smoke:Second"); }
    void LoadSettings() override { SetupDataChanged(core::TSetupChangedData::scdWordList); }
    void SaveSettings() override { ++saves; }
};

// A page far larger than the editor, as some of the program's pages are at its opening size.
class WidePage : public TfrmSetupBase {
public:
    QARN_SETUP_FORM(WidePage)
    explicit WidePage(QWidget* owner = nullptr) : TfrmSetupBase(owner)
    {
        auto* layout = new QVBoxLayout(this);
        auto* content = new QLabel(QStringLiteral("wide"), this);
        content->setMinimumSize(1400, 1000);
        layout->addWidget(content);
    }
    static QString ClassCalculatorName() { return QStringLiteral("Wide Page"); }
    void LoadSettings() override {}
    void SaveSettings() override {}
};

// A page with fields, as the program's pages have.
class FieldsPage : public TfrmSetupBase {
public:
    QARN_SETUP_FORM(FieldsPage)
    explicit FieldsPage(QWidget* owner = nullptr) : TfrmSetupBase(owner)
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"edtFirst", "edtSecond"}) {
            auto* field = new QLineEdit(this);
            field->setObjectName(QLatin1String(name));
            layout->addWidget(field);
        }
        auto* memo = new QPlainTextEdit(this); // an address, say
        memo->setObjectName(QStringLiteral("memAddress"));
        layout->addWidget(memo);
        auto* last = new QLineEdit(this);
        last->setObjectName(QStringLiteral("edtCity"));
        layout->addWidget(last);
    }
    static QString ClassCalculatorName() { return QStringLiteral("Fields Page"); }
    void LoadSettings() override {}
    void SaveSettings() override {}
};

std::vector<TSetupFormClass> twoPages() { return {PageOne::ClassInfo(), PageTwo::ClassInfo()}; }

TEST(SetupEditor, ShowsTheTreeAndSwitchesPages)
{
    TfrmSetup editor(nullptr, twoPages());
    editor.SetFocusDelay(0);
    editor.SetInitialSetup(QStringLiteral("smoke:second"));
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "Larkspur Income Navigator Configuration Editor");
    EXPECT_EQ(editor.Tree()->headerItem()->text(0), "Navigator");
    ASSERT_EQ(editor.Tree()->topLevelItemCount(), 2);
    QTreeWidgetItem* first = editor.Tree()->topLevelItem(0);
    QTreeWidgetItem* smoke = editor.Tree()->topLevelItem(1);
    EXPECT_EQ(first->text(0), "First Page");
    EXPECT_EQ(smoke->text(0), "Smoke");
    EXPECT_TRUE(smoke->isExpanded());
    EXPECT_EQ(editor.Tree()->currentItem(), smoke->child(0));
    EXPECT_EQ(editor.HeaderText(), "Smoke: Second");
    EXPECT_NE(dynamic_cast<PageTwo*>(editor.PageArea()), nullptr);
    // Loading reported a change, but the editor starts counting once it is shown.
    EXPECT_TRUE(editor.SetupChangedDataSet().isEmpty());

    editor.Tree()->setCurrentItem(first);
    EXPECT_EQ(editor.ActiveSetup(), "First Page");
    EXPECT_EQ(editor.HeaderText(), "First Page");
    EXPECT_NE(dynamic_cast<PageOne*>(editor.PageArea()), nullptr);
    editor.Tree()->setCurrentItem(smoke); // moving down onto the category opens its page
    EXPECT_EQ(editor.ActiveSetup(), "Smoke:Second");
    EXPECT_EQ(editor.Tree()->currentItem(), smoke->child(0));
}

// Moving through the list with the arrow keys shows each page in turn, and however large a page
// is, the editor keeps the size it opened at (the page scrolls instead).
TEST(SetupEditor, ArrowKeysChangePagesAndTheEditorKeepsItsSize)
{
    TfrmSetup editor(nullptr, {PageOne::ClassInfo(), PageTwo::ClassInfo(), WidePage::ClassInfo()});
    editor.SetFocusDelay(0);
    editor.show();
    QApplication::processEvents();
    const QSize opened = editor.size();
    ASSERT_EQ(editor.ActiveSetup(), "First Page");
    const struct {
        Qt::Key key;
        const char* shown;
    } presses[] = {
        {Qt::Key_Down, "Smoke:Second"}, // onto the category: its first page
        {Qt::Key_Down, "Wide Page"},
        {Qt::Key_Up, "Smoke:Second"},
        {Qt::Key_Up, "First Page"}, // up from the category's first page steps over the category
    };
    for (const auto& p : presses) {
        QKeyEvent press(QEvent::KeyPress, p.key, Qt::NoModifier);
        QApplication::sendEvent(editor.Tree(), &press);
        QApplication::processEvents();
        EXPECT_EQ(editor.ActiveSetup(), p.shown);
        EXPECT_EQ(editor.HeaderText(), QString::fromLatin1(p.shown).replace(QStringLiteral(":"), QStringLiteral(": ")));
        EXPECT_EQ(editor.size(), opened) << p.shown;
    }
}

TEST(SetupEditor, FocusReportIsDelayed)
{
    TfrmSetup editor(nullptr, twoPages());
    editor.show();
    ASSERT_EQ(editor.ActiveSetup(), "First Page"); // the default page
    editor.SetFocusDelay(50);
    editor.Tree()->setCurrentItem(editor.Tree()->topLevelItem(1));
    EXPECT_EQ(editor.ActiveSetup(), "First Page");
    for (int i = 0; i < 100 && editor.ActiveSetup() == "First Page"; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(editor.ActiveSetup(), "Smoke:Second");
}

// Presses a button of the modal editor once its loop runs.
void pressLater(const char* buttonName, QString visitFirst = {})
{
    QTimer::singleShot(0, [buttonName, visitFirst] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* editor = dynamic_cast<TfrmSetup*>(w);
            if (!editor || !editor->isVisible())
                continue;
            if (!visitFirst.isEmpty()) {
                editor->SetFocusDelay(0);
                const auto items = editor->Tree()->findItems(visitFirst, Qt::MatchExactly | Qt::MatchRecursive);
                editor->Tree()->setCurrentItem(items.value(0));
            }
            editor->findChild<QPushButton*>(QString::fromLatin1(buttonName))->click();
        }
    });
}

TEST(SetupEditor, OKSavesTheVisitedPagesAndAnswersTheLastPage)
{
    saves = 0;
    // The global registry holds whatever else the program registered; the function shows it all.
    RegisterSetupForm(PageOne::ClassInfo());
    RegisterSetupForm(PageTwo::ClassInfo());
    QString active;
    core::TSetupChangedDataSet changed;
    bool employer = true;
    pressLater("btnOK", "Second");
    EXPECT_EQ(ShowSetupEditor(nullptr, active, changed, employer), core::mrOk);
    EXPECT_EQ(active, "Smoke:Second");
    EXPECT_EQ(changed, core::TSetupChangedDataSet{core::TSetupChangedData::scdWordList});
    EXPECT_FALSE(employer);
    EXPECT_EQ(saves, 2);

    saves = 0;
    active = "First Page";
    changed.clear();
    pressLater("btnCancel", "Second");
    EXPECT_EQ(ShowSetupEditor(nullptr, active, changed, employer), core::mrCancel);
    EXPECT_EQ(active, "First Page");
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(saves, 0);
}

// Tab goes from the list of pages through the page's fields to OK and Cancel (the page opened
// later came after the buttons, and the page's scroll area was a stop of its own), for every page
// opened; Escape cancels.
TEST(SetupEditor, TabGoesFromTheListThroughThePageToTheButtons)
{
    TfrmSetup editor(nullptr, {PageOne::ClassInfo(), FieldsPage::ClassInfo(), WidePage::ClassInfo()});
    editor.SetFocusDelay(0);
    editor.SetInitialSetup(QStringLiteral("Fields Page"));
    std::vector<std::string> faults;
    QTimer::singleShot(0, &editor, [&] {
        faults.push_back(testsupport::TabOrderReport(&editor));
        editor.Tree()->setCurrentItem(editor.Tree()->topLevelItem(0));
        QApplication::processEvents();
        editor.Tree()->setCurrentItem(editor.Tree()->topLevelItem(1));
        QApplication::processEvents();
        faults.push_back(testsupport::TabOrderReport(&editor));
        testsupport::PressKey(editor.Tree(), Qt::Key_Escape);
    });
    EXPECT_EQ(editor.ShowModal(), core::mrCancel);
    EXPECT_EQ(faults, (std::vector<std::string>{"", ""}));
}

// Tab in a page's memo goes on to the next field, as in every dialog, rather than being typed
// into it (pages are made after the editor is shown).
TEST(SetupEditor, TabInAPageMemoGoesToTheNextField)
{
    TfrmSetup editor(nullptr, {PageOne::ClassInfo(), FieldsPage::ClassInfo()});
    editor.SetFocusDelay(0);
    QString typed;
    QWidget* after = nullptr;
    QTimer::singleShot(0, &editor, [&] {
        // The editor opens on the other page; this one is made when the adviser goes to it.
        editor.Tree()->setCurrentItem(editor.Tree()->findItems(QStringLiteral("Fields Page"), Qt::MatchExactly).value(0));
        QApplication::processEvents();
        if (auto* memo = editor.PageArea()->findChild<QPlainTextEdit*>(QStringLiteral("memAddress"))) {
            memo->setFocus();
            testsupport::TypeKeys(memo, QStringLiteral("1 Main St"));
            testsupport::PressKey(memo, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            typed = memo->toPlainText();
            after = QApplication::focusWidget();
        }
        editor.CancelButton()->click();
    });
    editor.ShowModal();
    EXPECT_EQ(typed, "1 Main St");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->objectName(), "edtCity");
}

// Enter in a page's field is OK, as in every dialog: what was typed is stored.
TEST(SetupEditor, EnterInAPageFieldIsOK)
{
    TfrmSetup editor(nullptr, {PageOne::ClassInfo(), FieldsPage::ClassInfo()});
    editor.SetFocusDelay(0);
    editor.SetInitialSetup(QStringLiteral("Fields Page"));
    QTimer::singleShot(0, &editor, [&] {
        auto* field = editor.PageArea()->findChild<QLineEdit*>(QStringLiteral("edtFirst"));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        testsupport::PressKey(field, Qt::Key_Return);
        if (editor.isVisible()) // not taken: leave the editor anyway
            editor.CancelButton()->click();
    });
    EXPECT_EQ(editor.ShowModal(), core::mrOk);
}

} // namespace
} // namespace qarn::settings
