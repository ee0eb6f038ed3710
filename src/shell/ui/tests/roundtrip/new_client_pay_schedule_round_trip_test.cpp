// A client made in the New Client dialog with a default employer file of another pay frequency:
// the number of paychecks and the pay per paycheck typed there are what the database holds after
// the Paycheck window was saved and the program ended, and again after a restart.
#include "clients/ui/new_client_dialog.h"
#include "paycheck/ui/paycheck_window.h"
#include "program_fixture.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/system_setup.h"
#include "testsupport/db/test_databases.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

using testsupport::DbBackend;

class NewClientPaySchedule : public roundtrip::ProgramFixture, public ::testing::WithParamInterface<DbBackend> {
protected:
    bool onServer() const override { return GetParam() == DbBackend::Server; }

    // The client's pay as the database holds it: pay per year and pay per paycheck.
    QString storedPay() const
    {
        testsupport::SetActiveBackend(onServer() ? DbBackend::Server : DbBackend::Embedded);
        const QString pay = testsupport::QueryTextOn(
            database, QStringLiteral("select PayPerYear || ' x ' || cast(PaycheckValue as integer) from PersonInfo where "
                                     "Client_Id = %1 and Person_Type_Id = 0")
                          .arg(clientID));
        testsupport::SetActiveBackend(DbBackend::Embedded);
        return pay;
    }
    // The program closed as the adviser closes it, with nothing left to ask.
    void end()
    {
        told.clear();
        ASSERT_TRUE(window->close());
        EXPECT_TRUE(told.isEmpty()) << "leaving asked: " << qPrintable(told.join('\n'));
        window.reset();
    }
    // What the Paycheck window computes with: pay per year and pay per paycheck.
    QString paycheckPay()
    {
        auto* pay = qobject_cast<paycheck::ui::TfrmPayCalc*>(open("TfrmPayCalc"));
        if (!pay)
            return QStringLiteral("not opened");
        const paycheck::TPaycheck& p = pay->PayCalc().Paycheck(core::TClientSpouse::csClient,
                                                               paycheck::TPaycheckIllustrationType::pitCurrent);
        return QStringLiteral("%1 x %2").arg(p.ActualPayPerYear()).arg(p.Income().toDouble());
    }

    int clientID = 0;
};

TEST_P(NewClientPaySchedule, TheTypedPayStaysUnderADefaultEmployerOfAnotherFrequency)
{
    const int employer = clients::dmEmployer().DefaultEmployerID();
    ASSERT_EQ(clients::dmEmployer().GetERPayPerYear(employer), 26);
    settings::TConfig* config = settings::Config();
    auto* er = config->GetAs<settings::TEmployerSetup>(QStringLiteral("Employer"));
    auto* sys = config->GetAs<settings::TSystemSetup>(QStringLiteral("System"));
    ASSERT_TRUE(er && sys);
    er->UseDefaultER = true;
    er->DefaultEmployer = employer;
    sys->ClientEditDisplayMode = settings::TClientEditDisplayMode::cedmDetail;

    QString employerShown;
    testsupport::ModalAnswerer dialogs([&](QWidget* modal) {
        auto* dialog = qobject_cast<clients::TfrmNewName*>(modal);
        if (!dialog)
            return;
        testsupport::EnterValue(dialog->findChild<QLineEdit*>(QStringLiteral("edtClientFirstName")), QStringLiteral("Nora"));
        testsupport::EnterValue(dialog->findChild<QLineEdit*>(QStringLiteral("edtClientLastName")), QStringLiteral("Lind"));
        auto* dob = dialog->findChild<QDateEdit*>(QStringLiteral("dteClientDOB"));
        testsupport::EnterValue(dob, QDate(1970, 5, 12).toString(dob->displayFormat()));
        testsupport::EnterValue(dialog->findChild<QWidget*>(QStringLiteral("curClientIncome")), QStringLiteral("5000"));
        testsupport::EnterValue(dialog->findChild<QWidget*>(QStringLiteral("spnClientPayPerYear")), QStringLiteral("12"));
        employerShown = dialog->findChild<QComboBox*>(QStringLiteral("icbClientEmployer"))->currentText();
        dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    const int first = clients::dmMaster().ClientID();
    window->NewClientFile(false);
    clientID = clients::dmMaster().ClientID();
    ASSERT_NE(clientID, first);
    EXPECT_EQ(employerShown, QStringLiteral("Default Employer"));
    EXPECT_EQ(storedPay(), QStringLiteral("12 x 5000"));

    // The Paycheck window opened on the new client and the client saved; nobody typed a frequency.
    EXPECT_EQ(paycheckPay(), QStringLiteral("12 x 5000"));
    told.clear();
    ASSERT_TRUE(window->SaveClientData(false)) << qPrintable(told.join('\n'));
    end();
    EXPECT_EQ(storedPay(), QStringLiteral("12 x 5000")) << "after the program ended";

    start();
    ASSERT_EQ(clients::dmMaster().ClientID(), clientID);
    EXPECT_EQ(paycheckPay(), QStringLiteral("12 x 5000")) << "after a restart";
    ASSERT_TRUE(window->SaveClientData(false)) << qPrintable(told.join('\n'));
    end();
    EXPECT_EQ(storedPay(), QStringLiteral("12 x 5000")) << "after the restarted program ended";
    start(); // the fixture closes the program it started
}

INSTANTIATE_TEST_SUITE_P(Backends, NewClientPaySchedule, ::testing::Values(DbBackend::Embedded, DbBackend::Server),
                         [](const ::testing::TestParamInfo<DbBackend>& aInfo) {
                             return std::string(aInfo.param == DbBackend::Server ? "Server" : "Embedded");
                         });

} // namespace
} // namespace qarn::shell
