#include "clients/client_data_store.h"
#include "clients/ui/delete_client_dialog.h"
#include "clients/ui/load_client_picker.h"
#include "clients/ui/new_client_dialog.h"
#include "support/client_db.h"

#include "core/ui/modal_result.h"
#include "db/db_access.h"
#include "settings/register_settings_classes.h"
#include "testsupport/modal_answerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;

class ClientDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        access = test::OpenClientDatabase(QStringLiteral("clientdlg_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (4, 'School District')"));
        for (int id = 1; id <= 3; ++id)
            Exec(*access, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, SSN, Encrypted) values (%1, 'F%1', '%2', '123-45-678%1', 'F')")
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
    auto* ok = child<QPushButton>(dialog, "btnOK");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialog.ErrorText(), QStringLiteral("Client's First Name must be entered."));
    child<QLineEdit>(dialog, "edtClientFirstName")->setText(QStringLiteral("Ann"));
    EXPECT_EQ(dialog.ErrorText(), QStringLiteral("Client's Last Name must be entered."));
    child<QLineEdit>(dialog, "edtClientLastName")->setText(QStringLiteral("Lee"));
    child<QDateEdit>(dialog, "dteClientDOB")->setDate(QDate(1919, 12, 31));
    EXPECT_EQ(dialog.ErrorText(), QStringLiteral("A valid client's date of birth (DOB) must be entered."));
    child<QDateEdit>(dialog, "dteClientDOB")->setDate(QDate(1962, 5, 1));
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

TEST_F(ClientDialogsTest, PickerFiltersByNameAndReturnsTheFocusedClient)
{
    TfrmLoadClient picker(*access);
    picker.SetClientID(3);
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Load Client (Client Count: 3)"));
    EXPECT_EQ(picker.GetClientID(), 3);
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
}

// The picker over 10,000 clients: opening and a keystroke's filter, measured.
TEST_F(ClientDialogsTest, PickerOverTenThousandClients)
{
    {
        auto tx = access->CreateTransaction(false);
        auto ins = access->CreateDSQL(tx.get(), QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (:id, :f, :l, 'F')"));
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
    QElapsedTimer filter;
    filter.start();
    child<QLineEdit>(picker, "edtLastName")->setText(QStringLiteral("Last99"));
    QApplication::processEvents();
    const qint64 filterMs = filter.elapsed();
    EXPECT_GT(picker.ShownCount(), 0);
    std::printf("picker over 10,003 clients: open %lld ms, filter %lld ms\n", static_cast<long long>(openMs), static_cast<long long>(filterMs));
    EXPECT_LT(openMs, 3000); // the goal is 300 ms; the bound leaves room for a loaded test machine
    EXPECT_LT(filterMs, 1000);
}

} // namespace
} // namespace qarn::clients
