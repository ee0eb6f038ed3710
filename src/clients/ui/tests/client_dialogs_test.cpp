#include "clients/client_data_store.h"
#include "clients/text_column_widths.h"
#include "clients/ui/delete_client_dialog.h"
#include "clients/ui/employer_file_dialogs.h"
#include "clients/ui/load_client_picker.h"
#include "clients/ui/new_client_dialog.h"
#include "clients/ui/new_group_dialog.h"
#include "core/ui/modal_result.h"
#include "db/db_access.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"
#include "testsupport/grid_columns.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/round_trip.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;

class ClientDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        // The picker keeps its filters and columns in the settings: each test starts on the defaults.
        if (settings::TConfig* config = settings::Config())
            config->LoadFromStream(nullptr);
        access = test::OpenClientDatabase(
            QStringLiteral("clientdlg_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (4, 'School District')"));
        for (int id = 1; id <= 3; ++id)
            Exec(
                *access,
                QStringLiteral(
                    "insert into ClientInfo (Client_Id, FirstName, LastName, SSN, Encrypted) values (%1, 'F%1', '%2', '123-45-678%1', 'F')")
                    .arg(id)
                    .arg(id == 2 ? QStringLiteral("Smith") : QStringLiteral("Jones")));
        Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id) values (1, 1, 0)"));
        // The rows above took their keys by hand; new ones come from the generators.
        for (const char* g : {"GEN_CLIENT_ID", "GEN_PERSON_ID", "GEN_PAYCHECK_ID"})
            Exec(*access, QStringLiteral("set generator %1 to 100").arg(QLatin1String(g)));
        store = std::make_unique<TdmMaster>(*access);
        store->LoadFile(1);
    }
    template <typename T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(QLatin1String(name)); }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmMaster> store;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(ClientDialogsTest, NewClientDialogValidatesWhileTypingAndSaves)
{
    TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Client File"));
    // The SSN fields are off by default, and so are their captions.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_FALSE(label->text() == QStringLiteral("SSN") && label->isVisible());
    auto* ok = child<QPushButton>(dialog, "btnOK");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialog.ErrorText(), QStringLiteral("Client's First Name must be entered."));
    // The spouse's date of birth lines up with the client's, its caption in the caption column.
    {
        auto left = [&dialog, this](const char* name) { return child<QDateEdit>(dialog, name)->mapTo(&dialog, QPoint(0, 0)).x(); };
        EXPECT_EQ(left("dteSpouseDOB2"), left("dteClientDOB"));
    }
    child<QLineEdit>(dialog, "edtClientFirstName")->setText(QStringLiteral("Ann"));
    EXPECT_EQ(dialog.ErrorText(), QStringLiteral("Client's Last Name must be entered."));
    child<QLineEdit>(dialog, "edtClientLastName")->setText(QStringLiteral("Lee"));
    child<QDateEdit>(dialog, "dteClientDOB")->setDate(QDate(1919, 12, 31));
    EXPECT_EQ(dialog.ErrorText(), QStringLiteral("A valid client's date of birth (DOB) must be entered."));
    // Typed into the empty field as the keyboard sends it.
    auto* dob = child<QDateEdit>(dialog, "dteClientDOB");
    dob->setDate(dob->minimumDate());
    testsupport::TypeKeys(dob, QStringLiteral("05011962"));
    EXPECT_EQ(dob->date(), QDate(1962, 5, 1));
    EXPECT_TRUE(ok->isEnabled()) << qPrintable(dialog.ErrorText());
    // A spouse takes the client's last name and must have a date of birth.
    child<QCheckBox>(dialog, "chkHasSpouse")->click();
    EXPECT_EQ(child<QLineEdit>(dialog, "edtSpouseLastName")->text(), QStringLiteral("Lee"));
    child<QLineEdit>(dialog, "edtSpouseFirstName")->setText(QStringLiteral("Sam"));
    EXPECT_EQ(dialog.ErrorText(), QStringLiteral("The Spouse's date of birth (DOB) must be entered."));
    child<QDateEdit>(dialog, "dteSpouseDOB")->setDate(QDate(1960, 1, 1));
    auto* employer = child<QComboBox>(dialog, "icbClientEmployer");
    EXPECT_EQ(employer->itemText(0), QStringLiteral("<None>"));
    employer->setCurrentIndex(employer->findData(4));
    EXPECT_TRUE(dialog.DataChanged());
    ASSERT_TRUE(dialog.SaveAndActivate()) << qPrintable(dialog.ErrorText()) << " "
                                          << (reporter.messages().empty() ? std::string() : reporter.messages().back().text.toStdString());
    const int id = store->ClientID();
    EXPECT_NE(id, 1);
    EXPECT_EQ(store->ClientSpouseName().contains(QStringLiteral("Sam")), true);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from PersonInfo where Client_Id = %1").arg(id)), 2);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from PaycheckInfo py join PersonInfo pi on pi.Person_Id = py.Person_Id "
                                               "where pi.Client_Id = %1 and py.Employer_Id = 4")
                                    .arg(id)),
              1);
}

// A round trip through every field of the New Client dialog as an adviser types it (select all,
// type, Tab; the spouse's fields once "Has Spouse" shows them): the client dialog opened on the
// saved client shows every value again.
TEST_F(ClientDialogsTest, WhatIsTypedIntoEveryNewClientFieldComesBackInTheClientDialog)
{
    QMap<QString, QString> typed;
    {
        TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        // Showing the application form's fields is how the dialog looks, not the client's data.
        const auto layout = [](const QString& key, const QWidget*) { return key == QLatin1String("chkShowLaserAppFields"); };
        ASSERT_FALSE(testsupport::TypeOverEveryEditor(&dialog, 1, layout).isEmpty());
        typed = testsupport::ShownValues(&dialog, layout);
        ASSERT_TRUE(dialog.SaveAndActivate()) << qPrintable(dialog.ErrorText());
    }
    TfrmNewName again(*store, TClientActionType::catEdit, TNewClientSettings());
    again.show();
    QApplication::processEvents();
    const auto layout = [](const QString& key, const QWidget*) { return key == QLatin1String("chkShowLaserAppFields"); };
    EXPECT_EQ(testsupport::RoundTripDifferences(typed, testsupport::ShownValues(&again, layout)).join('\n').toStdString(), "");
}

// The pay the Paycheck window keeps with its cents reads in whole dollars here and is written back
// as it was by a modify that changed something else: $2,345.67 became $2,346.
TEST_F(ClientDialogsTest, ModifyClientKeepsTheCentsOfThePayItShowsInWholeDollars)
{
    Exec(*access, QStringLiteral("update PersonInfo set PaycheckValue = 2345.67, DOB = '1962-05-01' where Person_Id = 1"));
    store->LoadFile(1);
    TfrmNewName dialog(*store, TClientActionType::catEdit, TNewClientSettings());
    dialog.SetDisplayMode(true); // the income is a detail
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    auto* income = child<QDoubleSpinBox>(dialog, "curClientIncome");
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->text(), QStringLiteral("$2,346"));
    auto* email = child<QLineEdit>(dialog, "edtClientEmail");
    ASSERT_NE(email, nullptr);
    email->setText(QStringLiteral("f1@example.com"));
    ASSERT_TRUE(dialog.SaveAndActivate()) << qPrintable(dialog.ErrorText());
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select cast(PaycheckValue * 100 as integer) from PersonInfo where Person_Id = 1")), 234567);
}

TEST_F(ClientDialogsTest, NewClientDialogRefusesEntriesOutsideTheEditorsLimits)
{
    TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
    dialog.SetDisplayMode(true); // the income is a detail
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    auto* income = child<QDoubleSpinBox>(dialog, "curClientIncome");
    auto* retireAge = child<QSpinBox>(dialog, "edtClientRetireAge");
    auto* dob = child<QDateEdit>(dialog, "dteClientDOB");
    ASSERT_TRUE(income && retireAge && dob);
    income->setValue(2500);
    retireAge->setValue(65);
    dob->setDate(QDate(1962, 5, 1));
    struct Case {
        QAbstractSpinBox* editor;
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {income, QStringLiteral("2000000"),
         QStringLiteral("The value entered (\"$2,000,000.00\") is outside of the permitted range (between $0.00 and $999,999.99). "
                        "The value has been reset to previous value.")},
        {retireAge, QStringLiteral("30"),
         QStringLiteral("The value entered (\"30\") is outside of the permitted range (between 40 and 85). The value "
                        "has been reset to previous value.")},
        {dob, QStringLiteral("05012150"),
         QStringLiteral("The date entered (\"5/1/2150\") is outside of the permitted range (between 1/1/1800 and "
                        "12/31/2100). The value has been reset to previous value.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        reporter.clear();
        testsupport::TypeOver(c.editor, c.typed);
        child<QLineEdit>(dialog, "edtClientFirstName")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_FALSE(reporter.messages().empty());
        EXPECT_EQ(reporter.messages().back().text.toStdString(), c.message.toStdString());
        EXPECT_TRUE(c.editor->hasFocus());
    }
    EXPECT_EQ(income->value(), 2500);
    EXPECT_EQ(retireAge->value(), 65);
    EXPECT_EQ(dob->date(), QDate(1962, 5, 1));
}

// The date of birth as advisers type it: the short forms stand, the two-digit year in the last
// century for a birth.
TEST_F(ClientDialogsTest, NewClientTakesADateOfBirthInItsShortForms)
{
    TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    auto* dob = child<QDateEdit>(dialog, "dteClientDOB");
    ASSERT_NE(dob, nullptr);
    for (const char* typed : {"1/15/62", "011562"}) {
        SCOPED_TRACE(typed);
        reporter.clear();
        dob->setDate(dob->minimumDate());
        dob->setFocus(Qt::TabFocusReason);
        testsupport::TypeKeys(dob, QString::fromLatin1(typed));
        child<QLineEdit>(dialog, "edtClientFirstName")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(reporter.messages().empty()) << reporter.messages().back().text.toStdString();
        EXPECT_EQ(dob->date(), QDate(1962, 1, 15));
    }
}

// The employment date is held to the date of birth the adviser has just typed, not the one before it.
TEST_F(ClientDialogsTest, TheEmploymentDateFollowsTheDateOfBirthJustTyped)
{
    TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    auto* dob = child<QDateEdit>(dialog, "dteClientDOB");
    auto* doe = child<QDateEdit>(dialog, "dteClientDOE");
    ASSERT_TRUE(dob && doe);
    auto typeInto = [&](QDateEdit* field, const char* text) {
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(field, &all);
        testsupport::TypeKeys(field, QString::fromLatin1(text));
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(field, &tab);
        QApplication::processEvents();
    };
    typeInto(dob, "03151960");
    typeInto(doe, "01011970");
    EXPECT_EQ(doe->date(), QDate(1975, 3, 15)) << "before the 15th birthday";
    typeInto(dob, "03151990");
    EXPECT_EQ(dob->date(), QDate(1990, 3, 15));
    EXPECT_EQ(doe->date(), QDate(2005, 3, 15));
    typeInto(dob, "06011950");
    EXPECT_EQ(doe->date(), QDate(2005, 3, 15)) << "within the range of the new date of birth";
    typeInto(doe, "01011960");
    EXPECT_EQ(doe->date(), QDate(1965, 6, 1));
}

// A text beyond what its column holds is cut where it is typed or pasted, so the save stores it:
// 51 emoji (204 bytes in 102 characters) passed the editors and the engine refused the row.
TEST_F(ClientDialogsTest, NewClientTextsAreHeldToWhatTheirColumnsHold)
{
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString pasted = grin.repeated(51), kept = grin.repeated(50);
    TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
    dialog.SetDisplayMode(true);
    dialog.show();
    QApplication::processEvents();
    child<QLineEdit>(dialog, "edtClientFirstName")->setText(QStringLiteral("Ann"));
    child<QLineEdit>(dialog, "edtClientLastName")->setText(QStringLiteral("Lee"));
    child<QDateEdit>(dialog, "dteClientDOB")->setDate(QDate(1962, 5, 1));
    for (const char* name : {"edtCity", "edtClientEmail", "edtClientSalutation"}) {
        auto* edit = child<QLineEdit>(dialog, name);
        ASSERT_NE(edit, nullptr) << name;
        edit->insert(pasted);
        EXPECT_EQ(edit->text(), kept) << name;
    }
    ASSERT_TRUE(dialog.SaveAndActivate()) << (reporter.messages().empty() ? std::string() : reporter.messages().back().text.toStdString());
    const int id = store->ClientID();
    EXPECT_EQ(test::QueryText(*access, QStringLiteral("select City from ClientInfo where Client_Id = %1").arg(id)), kept);
    EXPECT_EQ(test::QueryText(*access, QStringLiteral("select Email from PersonInfo where Client_Id = %1 and Person_Type_Id = 0").arg(id)),
              kept);
}

TEST_F(ClientDialogsTest, NameDialogsTakeWhatTheirColumnsHold)
{
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString e = QString::fromUtf8("é");
    struct Case {
        std::function<std::unique_ptr<QWidget>()> make;
        const char* editor;
        int bytes;
    };
    const Case cases[] = {
        {[] { return std::make_unique<TfrmEmployerNew>(false); }, "edtERName", kEmployerNameBytes},
        {[] { return std::make_unique<TfrmEmployerNew>(true); }, "edtERName", kEmployerNameBytes},
        {[] { return std::make_unique<TfrmGroupEditorNewGroup>(); }, "edtNewGroupName", kGroupNameBytes},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> dialog = c.make();
        dialog->show();
        auto* edit = child<QLineEdit>(*dialog, c.editor);
        ASSERT_NE(edit, nullptr) << c.editor;
        for (const QString& letter : {grin, e}) {
            edit->clear();
            edit->insert(QString(letter).repeated(51));
            EXPECT_EQ(edit->text(), QString(letter).repeated(c.bytes / letter.toUtf8().size())) << dialog->objectName().toStdString();
        }
    }
}

TEST_F(ClientDialogsTest, CancellingAChangedDialogAsks)
{
    TfrmNewName dialog(*store, TClientActionType::catEdit, TNewClientSettings());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rename/Modify Client"));
    EXPECT_EQ(child<QLineEdit>(dialog, "edtClientFirstName")->text(), QStringLiteral("F1"));
    child<QLineEdit>(dialog, "edtClientFirstName")->setText(QStringLiteral("Anne"));
    QString asked;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = box->text();
            box->button(QMessageBox::Cancel)->click();
        }
    });
    child<QPushButton>(dialog, "btnCancel")->click();
    EXPECT_EQ(asked, QStringLiteral("The new client data has changed. Do you want to cancel modifying the client?"));
    EXPECT_EQ(dialog.ModalResult(), core::mrNone);
}

TEST_F(ClientDialogsTest, EscapeCancelsTheDialogLikeCancel)
{
    {
        // Untouched: Escape from the date-of-birth editor closes the dialog at once.
        TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
        dialog.show();
        QApplication::processEvents();
        auto* dob = child<QDateEdit>(dialog, "dteClientDOB");
        dob->setFocus();
        testsupport::PressKey(dob, Qt::Key_Escape);
        EXPECT_EQ(dialog.ModalResult(), core::mrCancel);
    }
    // Changed: Escape asks first, and answering Cancel keeps the dialog open.
    TfrmNewName dialog(*store, TClientActionType::catEdit, TNewClientSettings());
    dialog.show();
    QApplication::processEvents();
    auto* first = child<QLineEdit>(dialog, "edtClientFirstName");
    first->setText(QStringLiteral("Anne"));
    first->setFocus();
    QString asked;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = box->text();
            box->button(QMessageBox::Cancel)->click();
        }
    });
    testsupport::PressKey(first, Qt::Key_Escape);
    EXPECT_EQ(asked, QStringLiteral("The new client data has changed. Do you want to cancel modifying the client?"));
    EXPECT_EQ(dialog.ModalResult(), core::mrNone);
}

// A last name kept from the picker's last opening stands selected when it opens again, so that
// what is typed replaces it instead of adding to it.
TEST_F(ClientDialogsTest, TheKeptLastNameIsSelectedWhenThePickerOpens)
{
    {
        TfrmLoadClient picker(*access);
        picker.show();
        QApplication::processEvents();
        child<QLineEdit>(picker, "edtLastName")->setText(QStringLiteral("smi"));
    }
    TfrmLoadClient picker(*access);
    picker.show();
    picker.activateWindow();
    QApplication::processEvents();
    auto* last = child<QLineEdit>(picker, "edtLastName");
    ASSERT_EQ(last->text(), QStringLiteral("smi"));
    EXPECT_EQ(last->selectedText(), QStringLiteral("smi"));
    testsupport::TypeKeys(last, QStringLiteral("d"));
    EXPECT_EQ(last->text(), QStringLiteral("d"));
    last->clear(); // the next opening starts without a name
}

TEST_F(ClientDialogsTest, PickerFiltersByNameAndReturnsTheFocusedClient)
{
    TfrmLoadClient picker(*access);
    picker.SetClientID(3);
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Load Client (Client Count: 3)"));
    EXPECT_EQ(picker.GetClientID(), 3);
    // Every shown column is whole, its caption with the sort mark too.
    EXPECT_EQ(testsupport::CutColumns(child<QTableView>(picker, "tvwClients")), "");
    for (QAction* column : child<QToolButton>(picker, "btnConfig")->menu()->actions())
        if (column->isCheckable() && !column->isChecked() && !column->text().startsWith(QStringLiteral("Persist")))
            column->setChecked(true);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CutColumns(child<QTableView>(picker, "tvwClients")), "") << "every column shown";
    child<QLineEdit>(picker, "edtLastName")->setText(QStringLiteral("smi"));
    EXPECT_EQ(picker.ShownCount(), 1);
    EXPECT_EQ(picker.LoadedCount(), 3);
    EXPECT_EQ(picker.GetClientID(), 2);
    child<QPushButton>(picker, "btnOK")->click();
    EXPECT_EQ(picker.ModalResult(), core::mrOk);
    auto* employers = child<QComboBox>(picker, "imgEmployers");
    EXPECT_EQ(employers->count(), 1); // only files a paycheck uses
}

TEST_F(ClientDialogsTest, DeleteDialogNeverOffersTheActiveClient)
{
    TfrmDeleteClient dialog(*store);
    dialog.RemoveClientIDs().push_back(1);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Delete Client File(s) (Delete Client Count: 2)"));
    dialog.ClientGrid()->selectAll();
    EXPECT_EQ(dialog.SelectionCount(), 2);
    auto ids = dialog.ClientIDs();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
    store->AddGroupWithClients(QStringLiteral("Band"), {1, 2});
    dialog.SetDeleteAction(TClientDeleteAction::cdaGroupName);
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Delete Group of Clients"));
    dialog.GroupGrid()->selectAll();
    child<QCheckBox>(dialog, "chkClientsInGroup")->click();
    EXPECT_EQ(dialog.WarningText(), QStringLiteral("Note: The \"Active Client File\" is in the selected group but will not be deleted."));
    child<QCheckBox>(dialog, "chkClientsInGroup")->click();
    EXPECT_EQ(dialog.WarningText(), QString());
    // The footer ends with Cancel and then OK, and Tab goes the same way.
    auto* cancel = child<QPushButton>(dialog, "btnCancel");
    auto* ok = child<QPushButton>(dialog, "btnOK");
    EXPECT_LT(cancel->mapTo(&dialog, QPoint()).x(), ok->mapTo(&dialog, QPoint()).x());
    EXPECT_EQ(cancel->nextInFocusChain(), ok);
}

// The delete dialog chooses nothing for the adviser: each list opens with its first row focused
// and none chosen, so OK waits and Enter deletes nothing, until the adviser picks a row.
TEST_F(ClientDialogsTest, DeleteDialogOpensWithNothingChosen)
{
    store->AddGroupWithClients(QStringLiteral("Band"), {2, 3});
    TfrmDeleteClient dialog(*store);
    dialog.RemoveClientIDs().push_back(1);
    dialog.show();
    QApplication::processEvents();
    auto* ok = child<QPushButton>(dialog, "btnOK");
    for (const TClientDeleteAction mode : {TClientDeleteAction::cdaClientName, TClientDeleteAction::cdaGroupName}) {
        dialog.SetDeleteAction(mode);
        QApplication::processEvents();
        QTableView* list = mode == TClientDeleteAction::cdaClientName ? dialog.ClientGrid() : dialog.GroupGrid();
        EXPECT_EQ(dialog.SelectionCount(), 0) << static_cast<int>(mode);
        EXPECT_EQ(list->currentIndex().row(), 0) << static_cast<int>(mode);
        EXPECT_FALSE(ok->isEnabled()) << static_cast<int>(mode);
        list->setFocus();
        testsupport::PressKey(list, Qt::Key_Return);
        EXPECT_NE(dialog.ModalResult(), core::mrOk) << static_cast<int>(mode);
        list->selectRow(0);
        EXPECT_EQ(dialog.SelectionCount(), 1) << static_cast<int>(mode);
        EXPECT_TRUE(ok->isEnabled()) << static_cast<int>(mode);
        list->clearSelection();
    }
}

// The picker over 10,000 clients: opening and a keystroke's filter, measured.
TEST_F(ClientDialogsTest, PickerOverTenThousandClients)
{
    {
        auto tx = access->CreateTransaction(false);
        auto ins = access->CreateDSQL(
            tx.get(), QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (:id, :f, :l, 'F')"));
        for (int id = 10; id < 10010; ++id) {
            ins->ParamByName(QStringLiteral("id")).SetAsInteger(id);
            ins->ParamByName(QStringLiteral("f")).SetAsString(QStringLiteral("First%1").arg(id));
            ins->ParamByName(QStringLiteral("l")).SetAsString(QStringLiteral("Last%1").arg(id % 997));
            ins->Execute();
        }
        tx->Commit();
    }
    QElapsedTimer open;
    open.start();
    TfrmLoadClient picker(*access);
    picker.show();
    QApplication::processEvents();
    const qint64 openMs = open.elapsed();
    EXPECT_EQ(picker.LoadedCount(), 10003);
    // Each keystroke of a last name typed letter by letter, then taken back again.
    auto* last = child<QLineEdit>(picker, "edtLastName");
    qint64 slowest = 0, total = 0;
    int strokes = 0;
    auto stroke = [&](const QString& text) {
        QElapsedTimer t;
        t.start();
        last->setText(text);
        QApplication::processEvents();
        slowest = std::max(slowest, t.elapsed());
        total += t.elapsed();
        ++strokes;
    };
    const QString word = QStringLiteral("Last99");
    for (int n = 1; n <= word.size(); ++n)
        stroke(word.left(n));
    EXPECT_GT(picker.ShownCount(), 0);
    for (int n = word.size() - 1; n >= 0; --n)
        stroke(word.left(n));
    EXPECT_EQ(picker.ShownCount(), 10003);
    std::printf("picker over 10,003 clients: open %lld ms, keystroke filter mean %lld ms, slowest %lld ms\n",
                static_cast<long long>(openMs), static_cast<long long>(total / strokes), static_cast<long long>(slowest));
    EXPECT_LT(openMs, 3000); // the goal is 300 ms; the bounds leave room for a loaded test machine
    EXPECT_LT(slowest, 1000);
}

// The find panel opens with Ctrl+F on the grid and applies its words a moment after typing.
TEST_F(ClientDialogsTest, PickerFindPanelSearchesShownColumns)
{
    Exec(*access, QStringLiteral("update ClientInfo set SpouseName = 'Ann', City = 'Dayton' where Client_Id = 3"));
    TfrmLoadClient picker(*access);
    picker.show();
    QApplication::processEvents();
    ASSERT_EQ(picker.ShownCount(), 3);
    EXPECT_FALSE(picker.FindPanelShown());
    auto* columns = child<QToolButton>(picker, "btnConfig");
    EXPECT_TRUE(columns->text().isEmpty()) << "the columns button shows its picture";
    EXPECT_FALSE(columns->icon().isNull());
    EXPECT_EQ(columns->toolTip(), QStringLiteral("Columns"));
    picker.Grid()->setFocus();
    QKeyEvent ctrlF(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    QApplication::sendEvent(picker.Grid(), &ctrlF);
    EXPECT_TRUE(picker.FindPanelShown());
    auto* find = child<QComboBox>(picker, "edtFindPanel");
    find->setEditText(QStringLiteral("ann"));
    EXPECT_EQ(picker.ShownCount(), 3); // not yet: the text waits for the typing to pause
    QEventLoop pause;
    QTimer::singleShot(400, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(picker.ShownCount(), 1);
    struct Case {
        const char* text;
        int shown;
    } cases[] = {{"smith ann", 2},           {"+jones -ann", 1}, {"\"F1\"", 1}, {"SpouseName:ann", 1},
                 {"\"Spouse Name:ann\"", 1}, {"City:ann", 0},    {"", 3}};
    for (const Case& c : cases) {
        picker.SetFindText(QString::fromUtf8(c.text));
        EXPECT_EQ(picker.ShownCount(), c.shown) << c.text;
    }
    // A hidden column is not searched.
    picker.SetFindText(QStringLiteral("Dayton"));
    EXPECT_EQ(picker.ShownCount(), 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(find->lineEdit(), &enter);
    EXPECT_EQ(picker.RecentSearches(), QStringList{QStringLiteral("Dayton")});

    // Escape in the search field closes the panel and shows every row again; the picker stays.
    testsupport::PressKey(find->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(picker.FindPanelShown());
    EXPECT_EQ(picker.ShownCount(), 3);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.ModalResult(), core::mrNone);
}

// The picker's and the delete dialog's grids show their captions and values whole at the size
// they open with (the picker with its own columns and with every column shown).
TEST_F(ClientDialogsTest, TheClientGridsColumnsAreWhole)
{
    Exec(*access,
         QStringLiteral("update ClientInfo set FirstName = 'Bartholomew-Alexander', LastName = 'Worthington-Smythe' where Client_Id = 3"));
    store->AddGroupWithClients(QStringLiteral("Retired Teachers of the County"), {2, 3});
    TfrmLoadClient picker(*access);
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CutColumns(picker.Grid()), "") << "the picker's own columns";
    for (int c = 0; c < picker.Grid()->model()->columnCount(); ++c)
        picker.Grid()->setColumnHidden(c, false);
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CutColumns(picker.Grid()), "") << "every column";

    TfrmDeleteClient dialog(*store);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CutColumns(dialog.ClientGrid()), "");
    dialog.SetDeleteAction(TClientDeleteAction::cdaGroupName);
    QApplication::processEvents();
    EXPECT_EQ(testsupport::CutColumns(dialog.GroupGrid()), "");
}

// Names as long as their columns take push the last column, the date of the last change, past a
// dialog of the first size: both client lists widen to show it whole where the screen has room.
TEST_F(ClientDialogsTest, TheClientListsShowTheirLastColumnWhole)
{
    Exec(*access, QStringLiteral("update ClientInfo set FirstName = 'Wilhelmina-Maximiliana W', LastName = 'Worthington-Featherstonew', "
                                 "SpouseName = 'Wilhelmina-Genevieve-Mowbray' where Client_Id = 3"));
    TfrmLoadClient picker(*access);
    TfrmDeleteClient deleting(*store);
    deleting.RemoveClientIDs().push_back(1);
    const struct {
        const char* name;
        QWidget* dialog;
        std::function<QTableView*()> grid;
    } cases[] = {{"picker", &picker, [&] { return picker.Grid(); }}, {"delete", &deleting, [&] { return deleting.ClientGrid(); }}};
    for (const auto& c : cases) {
        c.dialog->show();
        QApplication::processEvents();
        QApplication::processEvents();
        QTableView* grid = c.grid();
        const QRect screen = c.dialog->screen()->availableGeometry();
        if (c.dialog->frameGeometry().width() < screen.width())
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << c.name << " " << c.dialog->width();
        EXPECT_TRUE(screen.contains(c.dialog->frameGeometry())) << c.name;
        EXPECT_EQ(testsupport::CutColumns(grid), "") << c.name;
        c.dialog->hide();
    }
}

// Tab goes through every field of the client dialogs in the order they show, whatever the
// dialog shows: an empty date field no longer keeps it, nor the client grids.
TEST_F(ClientDialogsTest, TabGoesThroughEveryFieldOfTheClientDialogsInOrder)
{
    for (bool detail : {false, true}) {
        TNewClientSettings settings;
        settings.Detail = detail;
        settings.ShowLaserAppFields = detail;
        for (bool spouse : {false, true}) {
            TfrmNewName dialog(*store, TClientActionType::catNew, settings);
            dialog.show();
            QApplication::processEvents();
            if (spouse)
                child<QCheckBox>(dialog, "chkHasSpouse")->click();
            QApplication::processEvents();
            EXPECT_EQ(testsupport::TabOrderReport(&dialog), "") << "new client, detail " << detail << ", spouse " << spouse;
            // From the first name Tab goes to the next name below it (the mode button is above them).
            auto* first = child<QLineEdit>(dialog, "edtClientFirstName");
            first->setFocus(Qt::TabFocusReason);
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(first, &tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), detail ? "edtClientMI" : "edtClientLastName");
        }
    }
    TfrmLoadClient picker(*access);
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&picker), "") << "picker";
    picker.ShowFindPanel();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&picker), "") << "picker with its find panel";
    TfrmDeleteClient deleting(*store);
    deleting.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&deleting), "") << "delete";
    TfrmGroupEditorNewGroup group;
    group.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&group), "") << "new group name";
}

// Enter on a row of the picker loads that client, as OK does; Escape cancels the picker, the
// delete dialog and the new group name.
TEST_F(ClientDialogsTest, EnterOnAPickerRowLoadsItAndEscapeCancelsTheClientDialogs)
{
    {
        TfrmLoadClient picker(*access);
        picker.SetClientID(1);
        picker.show();
        QApplication::processEvents();
        auto* grid = child<QTableView>(picker, "tvwClients");
        grid->setFocus();
        const int row = grid->currentIndex().row();
        testsupport::PressKey(grid, Qt::Key_Down);
        ASSERT_EQ(grid->currentIndex().row(), row + 1);
        const int wanted = picker.GetClientID();
        ASSERT_NE(wanted, 1);
        testsupport::PressKey(grid, Qt::Key_Return);
        EXPECT_EQ(picker.ModalResult(), core::mrOk);
        EXPECT_EQ(picker.GetClientID(), wanted);
    }
    struct Case {
        const char* name;
        std::function<std::unique_ptr<core::TQARNBaseForm>()> make;
    } cases[] = {
        {"picker", [this] { return std::make_unique<TfrmLoadClient>(*access); }},
        {"delete", [this] { return std::make_unique<TfrmDeleteClient>(*store); }},
        {"new group name", [] { return std::make_unique<TfrmGroupEditorNewGroup>(); }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<core::TQARNBaseForm> dialog = c.make();
        dialog->show();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << c.name;
        testsupport::PressKey(focus, Qt::Key_Escape);
        EXPECT_EQ(dialog->ModalResult(), core::mrCancel) << c.name;
    }
}

// Enter in a field of a filled-in new client presses OK: the client is saved.
TEST_F(ClientDialogsTest, EnterSavesAFilledInNewClient)
{
    TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
    dialog.show();
    QApplication::processEvents();
    child<QLineEdit>(dialog, "edtClientFirstName")->setText(QStringLiteral("Min"));
    child<QLineEdit>(dialog, "edtClientLastName")->setText(QStringLiteral("Repro"));
    auto* dob = child<QDateEdit>(dialog, "dteClientDOB");
    testsupport::TypeOver(dob, QStringLiteral("05151970"));
    testsupport::PressKey(dob, Qt::Key_Return);
    EXPECT_EQ(dialog.ModalResult(), core::mrOk) << qPrintable(dialog.ErrorText());
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from ClientInfo where LastName = 'Repro'")), 1);
}

// Keys typed in a list's search field move the list's focus; the field keeps the focus.
TEST_F(ClientDialogsTest, KeysInTheSearchFieldsMoveTheList)
{
    for (int id = 5; id <= 6; ++id)
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (%1, 'Works %1')").arg(id));
    struct Case {
        const char* name;
        std::function<std::unique_ptr<core::TQARNBaseForm>()> make;
        const char* field;
        std::function<QAbstractItemView*(QWidget&)> view;
    } cases[] = {
        {"picker", [this] { return std::make_unique<TfrmLoadClient>(*access); }, "edtLastName",
         [](QWidget& w) { return w.findChild<QAbstractItemView*>(QStringLiteral("tvwClients")); }},
        {"delete",
         [this] {
             auto d = std::make_unique<TfrmDeleteClient>(*store);
             d->RemoveClientIDs().push_back(4);
             return d;
         },
         "edtFirstName", [](QWidget& w) { return static_cast<TfrmDeleteClient&>(w).ClientGrid(); }},
        {"employer", [this] { return std::make_unique<TfrmEmployerSelect>(*access); }, "edtEmployerName",
         [](QWidget& w) { return static_cast<TfrmEmployerSelect&>(w).List(); }},
    };
    const std::pair<int, int> steps[] = {{Qt::Key_Down, 1}, {Qt::Key_End, 2}, {Qt::Key_Down, 2},     {Qt::Key_Up, 1},
                                         {Qt::Key_Home, 0}, {Qt::Key_Up, 0},  {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 0}};
    for (const Case& c : cases) {
        const std::unique_ptr<core::TQARNBaseForm> dialog = c.make();
        dialog->show();
        QApplication::processEvents();
        auto* field = child<QLineEdit>(*dialog, c.field);
        QAbstractItemView* view = c.view(*dialog);
        ASSERT_EQ(view->model()->rowCount(), 3) << c.name;
        field->setFocus();
        view->setCurrentIndex(view->model()->index(0, 1 % view->model()->columnCount()));
        for (const auto& [key, row] : steps) {
            testsupport::PressKey(field, key);
            EXPECT_EQ(view->currentIndex().row(), row) << c.name << " key " << key;
            EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1) << c.name << " key " << key;
        }
        EXPECT_EQ(QApplication::focusWidget(), field) << c.name;
    }
}

// Enter pressed at once after a search text deletes what the text finds, not the row shown before.
TEST_F(ClientDialogsTest, DeleteDialogActsOnTheSearchTypedBeforeEnter)
{
    TfrmDeleteClient dialog(*store);
    dialog.RemoveClientIDs().push_back(1);
    dialog.show();
    QApplication::processEvents();
    auto* last = child<QLineEdit>(dialog, "edtLastName");
    last->setFocus();
    testsupport::TypeKeys(last, QStringLiteral("smi"));
    testsupport::PressKey(last, Qt::Key_Return);
    EXPECT_EQ(dialog.ModalResult(), core::mrOk);
    EXPECT_EQ(dialog.ClientIDs(), std::vector<int>{2});
}

// The columns left out by default can be shown from the header's menu, and stay shown.
TEST_F(ClientDialogsTest, DeleteDialogHeaderShowsTheHiddenColumns)
{
    const auto shownCaptions = [](QTableView* grid) {
        QStringList shown;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                shown << grid->model()->headerData(c, Qt::Horizontal).toString();
        return shown;
    };
    {
        TfrmDeleteClient dialog(*store);
        dialog.show();
        QApplication::processEvents();
        ASSERT_FALSE(shownCaptions(dialog.ClientGrid()).contains(QStringLiteral("SSN")));
        auto* menu = dialog.findChild<QMenu*>(QStringLiteral("mnuDeleteColumns"));
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        QStringList items;
        for (QAction* a : menu->actions())
            items << a->text() + (a->isChecked() ? QStringLiteral("+") : QString());
        EXPECT_EQ(items, (QStringList{"QARN ID+", "SSN", "Spouse's Name", "Created+", "Updated+"}));
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("SSN") || a->text() == QLatin1String("Created"))
                a->trigger();
        EXPECT_EQ(shownCaptions(dialog.ClientGrid()), (QStringList{"QARN ID", "First Name", "SSN", "Last Name", "Updated"}));
    }
    TfrmDeleteClient again(*store);
    EXPECT_EQ(shownCaptions(again.ClientGrid()), (QStringList{"QARN ID", "First Name", "SSN", "Last Name", "Updated"}));
}

// The data-entry mode button shows its picture, as the picker's columns button does.
TEST_F(ClientDialogsTest, NewClientModeButtonShowsItsPicture)
{
    TfrmNewName dialog(*store, TClientActionType::catNew, TNewClientSettings());
    auto* mode = child<QToolButton>(dialog, "btnConfig");
    EXPECT_TRUE(mode->text().isEmpty());
    EXPECT_FALSE(mode->icon().isNull());
    EXPECT_EQ(mode->toolTip(), QStringLiteral("Data Entry Mode"));
}

} // namespace
} // namespace qarn::clients
