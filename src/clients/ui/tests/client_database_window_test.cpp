#include "clients/ui/client_database_window.h"

#include "clients/client_custom_fields.h"
#include "clients/client_data_store.h"
#include "clients/ui/client_database_setup_pages.h"
#include "clients/ui/grid_find_panel.h"
#include "clients/ui/new_group_dialog.h"
#include "core/ui/modal_result.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "db/stored/word_list_classes.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/qt_warnings.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;
using test::QueryText;

// A detail frame that counts its refreshes.
class CountingFrame : public TCustomDatabaseFrame {
public:
    using TCustomDatabaseFrame::TCustomDatabaseFrame;
    void UpdateDisplay() override { ++updates; }
    int updates = 0;
};

void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

class ClientDatabaseWindowTest : public ::testing::Test {
protected:
    // The word-list page on "Keywords", shown and active as the adviser has it.
    static void showKeywords(TfrmSetupWordLists& aPage)
    {
        aPage.SetInitDetails(QStringLiteral("Keywords"));
        aPage.ActivatePage();
        aPage.show();
        QApplication::setActiveWindow(&aPage);
    }
    static void clickButton(QWidget& aParent, const QString& aText)
    {
        for (QPushButton* b : aParent.findChildren<QPushButton*>())
            if (b->text() == aText)
                b->click();
    }
    void SetUp() override
    {
        settings::registerSettingsClasses();
        RegisterCustomFieldSettings();
        access = test::OpenClientDatabase(
            QStringLiteral("dbwin_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        db::stored::SetSharedDBAccess(access.get());
        db::stored::WordTypesMgr().Clear();
        settings::Config()->INIFile().Clear();
        auto client = [this](int id, const char* first, const char* last) {
            Exec(*access,
                 QStringLiteral(
                     "insert into ClientInfo (Client_Id, FirstName, LastName, SSN, Encrypted) values (%1, '%2', '%3', '123-45-6789', 'F')")
                     .arg(id)
                     .arg(QLatin1String(first), QLatin1String(last)));
        };
        client(7, "Jane", "Doe");
        client(2, "Al", "Bee");
        client(9, "Cy", "Sea");
        Exec(
            *access,
            QStringLiteral(
                "insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id, DOB, RetireAge, RetireMonth, Encrypted) values (71, 7, 0, '1970-01-20', 65, 6, 'F')"));
        Exec(
            *access,
            QStringLiteral(
                "insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id, DOB, RetireAge, RetireMonth, Encrypted) values (72, 7, 1, '1971-03-02', 65, 6, 'F')"));
        Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id, Encrypted) values (91, 9, 0, 'F')"));
        store = &CreateDmMaster(*access);
        store->LoadFile(7);
    }
    void TearDown() override
    {
        FreeDmMaster();
        db::stored::WordTypesMgr().Clear();
        db::stored::SetSharedDBAccess(nullptr);
    }
    std::unique_ptr<TfrmChildDataBase> open()
    {
        auto w = std::make_unique<TfrmChildDataBase>(*access);
        w->resize(1100, 750);
        bool go = true;
        w->LoadClient(go);
        w->show();
        QApplication::processEvents();
        return w;
    }
    int focusedClient(TfrmChildDataBase& w) { return w.dmDatabase().ActiveClientID(); }

    std::unique_ptr<db::TDBAccess> access;
    TdmMaster* store = nullptr;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(ClientDatabaseWindowTest, OpensOnTheActiveClientWithTheDefaultColumnsAndSpouseHandling)
{
    auto w = open();
    EXPECT_EQ(focusedClient(*w), 7);
    EXPECT_EQ(w->RecordCountText(), QStringLiteral("3 Clients"));
    EXPECT_EQ(w->GridModel()->Fields(), (QStringList{"Client_Id", "LastName", "FirstName", "SpouseName", "Address"}));
    EXPECT_TRUE(w->Grid()->isColumnHidden(0));
    EXPECT_EQ(w->ShownClientIDs(), (std::vector<int>{2, 7, 9})); // by last name
    EXPECT_TRUE(w->HasSpouseBox()->isChecked());
    EXPECT_TRUE(w->PersonTabs()->isTabVisible(1));
    EXPECT_EQ(w->BottomTabs()->tabText(0), QStringLiteral("Client Details"));
    EXPECT_EQ(w->BottomTabs()->tabText(1), QStringLiteral("Quick Notes"));

    ASSERT_TRUE(w->FocusClient(9));
    EXPECT_FALSE(w->HasSpouseBox()->isChecked());
    EXPECT_FALSE(w->PersonTabs()->isTabVisible(1));
    w->HasSpouseBox()->click();
    EXPECT_TRUE(w->PersonTabs()->isTabVisible(1));
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from PersonInfo where Client_Id=9")), 2);
    reporter.answer = false;
    w->HasSpouseBox()->click();
    EXPECT_TRUE(w->HasSpouseBox()->isChecked());

    // The SSN column shows masked numbers to an agent without admin rights.
    w->AddGridColumn(QStringLiteral("SSN"), true);
    const int col = w->GridModel()->FieldColumn(QStringLiteral("SSN"));
    EXPECT_EQ(w->GridModel()->index(0, col).data().toString(), QStringLiteral("123-45-XXXX"));

    // Editing a name in the panel reaches the row on save; an emptied name is refused.
    auto* family = w->findChild<QLineEdit*>(QStringLiteral("edtLastName"));
    family->setText(QStringLiteral("Seaborne"));
    emit family->editingFinished();
    w->SaveClient();
    EXPECT_EQ(QueryText(*access, QStringLiteral("select LastName from ClientInfo where Client_Id=9")), QStringLiteral("Seaborne"));
    family->setText(QString());
    emit family->editingFinished();
    w->SaveClient();
    EXPECT_EQ(QueryText(*access, QStringLiteral("select LastName from ClientInfo where Client_Id=9")), QStringLiteral("Seaborne"));
    EXPECT_EQ(reporter.messages().back().text, QStringLiteral("Last Name must have a Value"));
}

TEST_F(ClientDatabaseWindowTest, GroupFilterAndANewGroupOfTheShownClients)
{
    auto w = open();
    w->FillFilterMenus();
    ASSERT_NE(actionNamed(w->GroupFilterMenu(), QStringLiteral("(No Items)")), nullptr);
    EXPECT_FALSE(actionNamed(w->GroupFilterMenu(), QStringLiteral("(No Items)"))->isEnabled());
    Exec(*access, QStringLiteral("insert into GroupInfo (Group_Id, Group_Name) values (501, 'Teachers')"));
    Exec(*access, QStringLiteral("insert into ClientGroupList (Group_Id, Client_Id) values (501, 9)"));
    Exec(*access, QStringLiteral("insert into ClientGroupList (Group_Id, Client_Id) values (501, 2)"));
    w->FillFilterMenus();
    EXPECT_EQ(w->dmDatabase().GetClientIdsInGroupIds({501}), (std::vector<int>{9, 2}));
    QAction* teachers = actionNamed(w->GroupFilterMenu(), QStringLiteral("Teachers"));
    ASSERT_NE(teachers, nullptr);
    teachers->setChecked(true);
    emit w->GroupFilterMenu()->triggered(teachers);
    EXPECT_EQ(w->ShownClientIDs(), (std::vector<int>{2, 9}));
    EXPECT_EQ(w->RecordCountText(), QStringLiteral("3 Clients; 2 Filtered Clients"));
    EXPECT_TRUE(w->ClearFiltersAction()->isEnabled());

    testsupport::ModalAnswerer answer([](QWidget* modal) {
        if (auto* d = qobject_cast<TfrmGroupEditorNewGroup*>(modal)) {
            d->SetGroupName(QStringLiteral("teachers"));
            EXPECT_FALSE(d->OKEnabled()); // the name is taken, whatever its case
            d->SetGroupName(QStringLiteral("Teachers 2"));
            d->SetModalResult(core::mrOk);
        }
    });
    w->CreateGroupFromShown();
    const int g = QueryInt(*access, QStringLiteral("select Group_Id from GroupInfo where Group_Name='Teachers 2'"));
    ASSERT_GT(g, 0);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from ClientGroupList where Group_Id=%1").arg(g)), 2);

    w->ClearClientFilters();
    EXPECT_EQ(w->ShownClientIDs().size(), 3u);
    EXPECT_FALSE(w->ClearFiltersAction()->isEnabled());
    EXPECT_FALSE(w->CreateGroupAction()->isEnabled());
}

// Opened from the ribbon inside the main window, the window takes the keys at once: Ctrl+F
// pressed right away opens the find panel instead of going to the ribbon button just clicked.
TEST_F(ClientDatabaseWindowTest, TheGridHasTheKeysAsSoonAsTheWindowOpensInItsHost)
{
    QWidget host;
    auto* ribbonButton = new QPushButton(QStringLiteral("Database"), &host);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(ribbonButton);
    host.resize(1100, 800);
    host.show();
    QApplication::setActiveWindow(&host);
    ribbonButton->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), ribbonButton);
    auto* w = new TfrmChildDataBase(*access, &host);
    layout->addWidget(w, 1);
    bool go = true;
    w->LoadClient(go);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->Grid());
    QKeyEvent ctrlF(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &ctrlF);
    EXPECT_TRUE(w->FindPanel()->Shown());
}

TEST_F(ClientDatabaseWindowTest, TheFindPanelNarrowsTheGridAndKeepsItsRecentSearches)
{
    {
        auto w = open();
        EXPECT_FALSE(w->FindPanel()->Shown());
        QKeyEvent ctrlF(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
        QCoreApplication::sendEvent(w->Grid(), &ctrlF);
        EXPECT_TRUE(w->FindPanel()->Shown());
        const struct {
            const char* text;
            std::vector<int> shown;
        } cases[] = {
            {"sea", {9}},          {"jane bee", {2, 7}}, // any word is enough
            {"+jane -doe", {}},                          // required and left out
            {"LastName:doe", {7}},                       // one column only
            {"", {2, 7, 9}},
        };
        for (const auto& c : cases) {
            w->SetFindText(QString::fromUtf8(c.text));
            EXPECT_EQ(w->ShownClientIDs(), c.shown) << c.text;
        }
        w->SetFindText(QStringLiteral("sea"));
        EXPECT_EQ(w->RecordCountText(), QStringLiteral("3 Clients; 1 Filtered Client")) << "one client, not \"1 Clients\"";
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w->FindPanel()->Editor()->lineEdit(), &enter);
        w->SetFindText(QString());
    }
    // The search given with Enter comes back in the next window's list.
    auto again = open();
    EXPECT_EQ(again->FindPanel()->RecentSearches(), QStringList{QStringLiteral("sea")});
}

TEST_F(ClientDatabaseWindowTest, TheClientListAndBirthdayReportsPrintTheShownClients)
{
    auto w = open();
    w->SetFindText(QStringLiteral("doe sea"));
    w->BeforePrint(nullptr, nullptr, nullptr, nullptr);
    const QString list = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("database/client_list.template.json"), w->ReportPipelines()));
    EXPECT_TRUE(list.contains(QStringLiteral("Client List"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("Doe, Jane"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("Sea, Cy"))) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("Bee, Al"))) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("Abbott"))) << "no sample client is left in the list";
    const QString birthdays = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("database/birthday_list.template.json"), w->ReportPipelines()));
    EXPECT_TRUE(birthdays.contains(QStringLiteral("January"))) << birthdays.toStdString();
    EXPECT_TRUE(birthdays.contains(QStringLiteral("Doe, Jane"))) << birthdays.toStdString();
    EXPECT_TRUE(birthdays.contains(QStringLiteral("1/20/1970"))) << birthdays.toStdString();
    EXPECT_FALSE(birthdays.contains(QStringLiteral("Abbott"))) << birthdays.toStdString();
}

TEST_F(ClientDatabaseWindowTest, MailingLabelsAndBirthdayLettersPrintTheShownClients)
{
    Exec(*access,
         QStringLiteral("update ClientInfo set Address='12 Oak Street', City='Austin', State='TX', Zip='78701' where Client_Id=7"));
    // In December the letters go to January's birthdays.
    const auto clock = testsupport::ClockAt(2026, 12, 10);
    auto w = open();
    w->SetFindText(QStringLiteral("doe sea"));
    w->BeforePrint(nullptr, nullptr, nullptr, nullptr);
    const QString labels = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("database/mailing_labels.template.json"), w->ReportPipelines()));
    for (const char* text : {"Jane Doe", "12 Oak Street", "Austin", "78701", "Cy Sea"})
        EXPECT_TRUE(labels.contains(QLatin1String(text))) << text << "\n" << labels.toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("Al Bee"))) << "only the clients the grid shows";
    EXPECT_FALSE(labels.contains(QStringLiteral("Abbott"))) << "no sample client is left";
    const QString letters = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("database/birthday_letters_next_month.template.json"), w->ReportPipelines()));
    for (const char* text : {"Dear Jane,", "Jane Doe", "12 Oak Street", "Happy birthday!", "Sincerely,"})
        EXPECT_TRUE(letters.contains(QLatin1String(text))) << text << "\n" << letters.toStdString();
    EXPECT_FALSE(letters.contains(QStringLiteral("Dear Cy"))) << "a client without a January birthday gets no letter";
    EXPECT_FALSE(letters.contains(QStringLiteral("Martha"))) << "no sample client is left";
}

TEST_F(ClientDatabaseWindowTest, WordListEditorsStoreTheCheckedIDs)
{
    Exec(*access, QStringLiteral("delete from ContactTypes"));
    Exec(*access, QStringLiteral("insert into ContactTypes (ContactType_ID, ContactType_Name) values (3, 'Referral')"));
    Exec(*access, QStringLiteral("insert into ContactTypes (ContactType_ID, ContactType_Name) values (12, 'Seminar')"));
    Exec(*access, QStringLiteral("update ClientInfo set Contact_Type='<3><x><99>' where Client_Id=2"));
    auto w = open();
    ASSERT_TRUE(w->FocusClient(2));
    EXPECT_EQ(w->ContactTypeEditor()->CheckedIDs(), std::vector<int>{3});
    EXPECT_EQ(w->ContactTypeEditor()->Text(), QStringLiteral("Referral"));
    ASSERT_TRUE(w->FocusClient(7));
    EXPECT_EQ(w->ContactTypeEditor()->Text(), QStringLiteral("None selected"));
    w->ContactTypeEditor()->SetItemChecked(12, true);
    w->ContactTypeEditor()->SetItemChecked(3, true);
    w->SaveClient();
    EXPECT_EQ(QueryText(*access, QStringLiteral("select Contact_Type from ClientInfo where Client_Id=7")), QStringLiteral("<3><12>"));
    w->ContactTypeEditor()->SetItemChecked(12, false);
    w->ContactTypeEditor()->SetItemChecked(3, false);
    w->SaveClient();
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from ClientInfo where Client_Id=7 and Contact_Type is null")), 1);
}

TEST_F(ClientDatabaseWindowTest, DetailFramesRefreshOnceAfterTheFocusSettles)
{
    static const TCustomDatabaseFrameClassInfo counting{QStringLiteral("Counter"), 5,
                                                        [](QWidget* owner) -> TCustomDatabaseFrame* { return new CountingFrame(owner); }};
    RegisterCustomDatabaseFrame(&counting);
    auto w = open();
    UnregisterCustomDatabaseFrame(&counting);
    ASSERT_EQ(w->CustomEditors().Count(), 1);
    auto* frame = static_cast<CountingFrame*>(w->CustomEditors()[0]);
    EXPECT_EQ(w->BottomTabs()->tabText(2), QStringLiteral("Counter"));
    wait(650);
    frame->updates = 0;
    for (int id : {2, 9, 7, 2})
        w->FocusClient(id);
    EXPECT_FALSE(w->BottomTabs()->isTabEnabled(2));
    EXPECT_EQ(frame->updates, 0);
    wait(650);
    EXPECT_EQ(frame->updates, 1);
    EXPECT_TRUE(w->BottomTabs()->isTabEnabled(2));
}

TEST_F(ClientDatabaseWindowTest, ColumnsAndCustomFieldsAreKeptInTheAgentSettings)
{
    {
        auto w = open();
        w->AddGridColumn(QStringLiteral("City"), false);
        w->RemoveGridColumn(QStringLiteral("Client_Id")); // hidden, never removed
        EXPECT_GE(w->GridModel()->FieldColumn(QStringLiteral("Client_Id")), 0);
        QMenu* menu = w->BuildGridMenu();
        QMenu* columns = menu->findChild<QMenu*>(QStringLiteral("mnuColumns"));
        ASSERT_NE(columns, nullptr);
        EXPECT_EQ(actionNamed(columns, QStringLiteral("Custom Field 1")), nullptr);
        EXPECT_TRUE(actionNamed(columns, QStringLiteral("City"))->isChecked());
        delete menu;
        // Switching a custom field on while the window is open offers it at once.
        TfrmSetupCustomFields page;
        page.LoadSettings();
        page.Grid()->item(1, 1)->setCheckState(Qt::Checked);
        page.Grid()->item(1, 2)->setText(QStringLiteral("Referral"));
        page.SaveSettings();
        menu = w->BuildGridMenu();
        EXPECT_NE(actionNamed(menu->findChild<QMenu*>(QStringLiteral("mnuColumns")), QStringLiteral("Referral")), nullptr);
        delete menu;
    }
    EXPECT_EQ(settings::Config()->INIFile().ReadString(QStringLiteral("frmChildDataBase.tblvwData.Columns"), QStringLiteral("Column5"), {}),
              QStringLiteral("City"));
    auto again = open();
    EXPECT_GE(again->GridModel()->FieldColumn(QStringLiteral("City")), 0);
}

// A stored column choice of this grid drops the layouts an earlier grid left behind; other sections stay.
TEST_F(ClientDatabaseWindowTest, StoredColumnsEraseTheEarlierGridsLayouts)
{
    core::MemIni& ini = settings::Config()->INIFile();
    ini.WriteInteger(QStringLiteral("frmChildDataBase.tblvwData.Columns"), QStringLiteral("Count"), 1);
    ini.WriteString(QStringLiteral("frmChildDataBase.tblvwData.Columns"), QStringLiteral("Column0"), QStringLiteral("LastName"));
    ini.WriteString(QStringLiteral("frmChildDataBase_dxdbgMasterTable"), QStringLiteral("Width"), QStringLiteral("80"));
    ini.WriteString(QStringLiteral("FRMCHILDDATABASE_DXDBGMASTERTABLE.Col2"), QStringLiteral("Width"), QStringLiteral("90"));
    ini.WriteString(QStringLiteral("TfrmLoadClient"), QStringLiteral("PersistColumnSorting"), QStringLiteral("1"));
    auto w = open();
    const QStringList sections = ini.ReadSections();
    EXPECT_FALSE(sections.contains(QStringLiteral("frmChildDataBase_dxdbgMasterTable"), Qt::CaseInsensitive));
    EXPECT_FALSE(sections.contains(QStringLiteral("FRMCHILDDATABASE_DXDBGMASTERTABLE.Col2"), Qt::CaseInsensitive));
    EXPECT_TRUE(sections.contains(QStringLiteral("TfrmLoadClient"), Qt::CaseInsensitive));
}

TEST_F(ClientDatabaseWindowTest, WordListsPageAddsAWordWithAPositiveID)
{
    TfrmSetupWordLists page;
    page.SetInitDetails(QStringLiteral("Keywords"));
    page.ActivatePage();
    EXPECT_EQ(page.ListType()->currentText(), QStringLiteral("Keywords"));
    const int before = page.Words()->rowCount();
    page.AppendWord();
    ASSERT_EQ(page.Words()->rowCount(), before + 1);
    EXPECT_EQ(page.Words()->item(before, 1)->text(), QStringLiteral("New Item"));
    page.Words()->item(before, 1)->setText(QStringLiteral("Golf"));
    page.SaveSettings();
    EXPECT_GT(QueryInt(*access, QStringLiteral("select KeywordType_ID from KeywordTypes where KeywordType_Name='Golf'")), 0);
    auto w = open();
    EXPECT_NE(actionNamed(w->KeywordsEditor()->Menu(), QStringLiteral("Golf")), nullptr);
}

// Insert puts its new word where the cursor is; Down on the last row appends one at the end.
TEST_F(ClientDatabaseWindowTest, WordListsInsertAtTheCursorAndAppendBelowTheLastRow)
{
    TfrmSetupWordLists page;
    showKeywords(page);
    page.AppendWord();
    page.Words()->item(0, 1)->setText(QStringLiteral("Golf"));
    page.Words()->setCurrentCell(0, 1);
    clickButton(page, QStringLiteral("Insert"));
    QApplication::processEvents();
    ASSERT_GE(page.Words()->rowCount(), 2);
    EXPECT_EQ(page.Words()->item(0, 1)->text(), QStringLiteral("New Record"));
    EXPECT_EQ(page.Words()->item(1, 1)->text(), QStringLiteral("Golf"));
    const int rows = page.Words()->rowCount();
    page.Words()->setCurrentCell(rows - 1, 1);
    testsupport::PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : page.Words(), Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(page.Words()->rowCount(), rows + 1);
    EXPECT_EQ(page.Words()->item(rows, 1)->text(), QStringLiteral("New Item"));
    page.SaveSettings();
    EXPECT_GT(QueryInt(*access, QStringLiteral("select KeywordType_ID from KeywordTypes where KeywordType_Name='New Record'")), 0);
}

// The new word still being typed when Delete is clicked: its editor is closed with the row, and the
// grid is not told later to close an editor it no longer has.
TEST_F(ClientDatabaseWindowTest, DeletingTheWordBeingTypedClosesItsEditorWithTheRow)
{
    TfrmSetupWordLists page;
    showKeywords(page);
    const int before = page.Words()->rowCount();
    testsupport::QtWarningCatcher warnings;
    page.AppendWord();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && page.Words()->isAncestorOf(editor));
    testsupport::TypeKeys(editor, QStringLiteral("Golf"));
    clickButton(page, QStringLiteral("Delete"));
    QApplication::processEvents();
    page.Words()->setFocus();
    page.ListType()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(page.Words()->rowCount(), before);
    EXPECT_TRUE(warnings.EditorFaults().isEmpty()) << warnings.EditorFaults().join(u'\n').toStdString();
}

// Clicking a group, an employer or a column in its menu leaves the menu open for the next one.
TEST_F(ClientDatabaseWindowTest, FilterAndColumnMenusStayOpenForTheNextCheck)
{
    Exec(*access, QStringLiteral("insert into GroupInfo (Group_Id, Group_Name) values (501, 'Teachers')"));
    Exec(*access, QStringLiteral("insert into ClientGroupList (Group_Id, Client_Id) values (501, 9)"));
    auto w = open();
    w->FillFilterMenus();
    std::unique_ptr<QMenu> grid(w->BuildGridMenu());
    const struct {
        QMenu* menu;
        const char* item;
    } cases[] = {{w->GroupFilterMenu(), "Teachers"}, {grid->findChild<QMenu*>(QStringLiteral("mnuColumns")), "City"}};
    for (const auto& c : cases) {
        c.menu->popup(w->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        QAction* item = actionNamed(c.menu, QLatin1String(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        testsupport::ClickMenuItem(c.menu, item);
        EXPECT_TRUE(c.menu->isVisible()) << c.item;
        EXPECT_TRUE(item->isChecked()) << c.item;
        c.menu->close();
    }
    EXPECT_EQ(w->ShownClientIDs(), (std::vector<int>{9}));
    EXPECT_GE(w->GridModel()->FieldColumn(QStringLiteral("City")), 0);
}

} // namespace
} // namespace qarn::clients
