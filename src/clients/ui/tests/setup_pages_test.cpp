// The "Employer" and "Agent" setup pages over a real client database and the settings registry.
#include "clients/ui/setup_pages.h"

#include "clients/ui/employer_editor.h"
#include "db/db_access.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"
#include "testsupport/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;

class SetupPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        settings::Config()->LoadFromStream(nullptr);
        access = test::OpenClientDatabase(
            QStringLiteral("setup_pages_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        for (int id : {7, 9})
            Exec(*access,
                 QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, State_Id) values (%1, 'Employer %1', 78)").arg(id));
        RegisterClientSetupPages(access.get());
        TfrmEmployer::SetStateTableSource([] {
            return std::vector<std::pair<int, QString>>{{113, QStringLiteral("New York")}, {78, QStringLiteral("California")}};
        });
        setup = settings::Config()->GetAs<settings::TEmployerSetup>(QStringLiteral("Employer"));
        ASSERT_TRUE(setup);
    }
    void TearDown() override
    {
        TfrmSetupEmployer::SetDatabase(nullptr);
        TfrmEmployer::SetStateTableSource({});
    }
    template <typename T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(QLatin1String(name)); }

    std::unique_ptr<db::TDBAccess> access;
    settings::TEmployerSetup* setup = nullptr;
};

TEST_F(SetupPagesTest, EmployerPageDefaultsRatesAndReports)
{
    EXPECT_DOUBLE_EQ(setup->UsedFICARate(), 6.2);
    EXPECT_DOUBLE_EQ(setup->UsedMedicareRate(), 1.45);
    setup->DefaultEmployer = 0;
    std::vector<core::TSetupChangedData> reported;
    TfrmSetupEmployer page;
    page.OnSetupDataChanged = [&](QObject*, core::TSetupChangedData d) { reported.push_back(d); };
    page.LoadSettings();
    EXPECT_EQ(setup->DefaultEmployer, 7); // the first file becomes the default
    EXPECT_EQ(child<QComboBox>(page, "icbDefaultEmployer")->currentData().toInt(), 7);
    EXPECT_FALSE(child<QComboBox>(page, "icbDefaultEmployer")->isEnabled());
    EXPECT_FALSE(child<QDoubleSpinBox>(page, "curDefaultFICARate")->isEnabled());
    page.SaveSettings();
    EXPECT_TRUE(reported.empty()); // nothing changed, nothing reported

    child<QCheckBox>(page, "lcbUseStandardRates")->click();
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(page, "curDefaultFICARate")->value(), 4.2);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(page, "curDefaultMedicareRate")->value(), 1.45);
    child<QDoubleSpinBox>(page, "curDefaultFICARate")->setValue(4.25);
    page.SaveSettings();
    EXPECT_EQ(reported, (std::vector<core::TSetupChangedData>{core::TSetupChangedData::scdPaycheck}));
    EXPECT_FALSE(setup->UseDefaultFICAMedicareRates);
    EXPECT_DOUBLE_EQ(setup->UsedFICARate(), 4.25);
}

TEST_F(SetupPagesTest, EmployerPageSetsTheStateOfEveryFileOnlyWhenAgreed)
{
    TfrmSetupEmployer page;
    int notified = 0;
    page.OnEmployerChanged = [&](QObject*) { ++notified; };
    page.LoadSettings();
    auto* state = child<QComboBox>(page, "icbState");
    EXPECT_FALSE(child<QPushButton>(page, "btnSetState")->isEnabled());
    state->setCurrentIndex(state->findData(113));
    EXPECT_TRUE(child<QPushButton>(page, "btnSetState")->isEnabled());
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        testsupport::ModalAnswerer answerer([answer](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(answer)->click();
        });
        page.SetStateForAllEmployers();
    }
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from EmployerInfo where State_Id = 113")), 2);
}

TEST_F(SetupPagesTest, AgentPageWritesOnlyWhatWasTyped)
{
    auto* agent = settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"));
    ASSERT_TRUE(agent);
    agent->SetAgentName(QStringLiteral("Ann"), QStringLiteral("Lee"));
    agent->CompanyName = QStringLiteral("Lee Planning");
    TfrmSetupAgent page;
    page.LoadSettings();
    EXPECT_EQ(child<QLineEdit>(page, "edtFirstName")->text(), QStringLiteral("Ann"));
    agent->CompanyName = QStringLiteral("changed elsewhere");
    page.SaveSettings();
    EXPECT_EQ(agent->CompanyName, QStringLiteral("changed elsewhere")); // untouched page, nothing written
    child<QLineEdit>(page, "edtEMail")->setText(QStringLiteral("  ann@example.com "));
    child<QLineEdit>(page, "edtDesignations")->setText(QStringLiteral("CFP"));
    page.SaveSettings();
    EXPECT_EQ(agent->EMail, QStringLiteral("ann@example.com"));
    EXPECT_EQ(agent->CompanyName, QStringLiteral("Lee Planning"));
    EXPECT_EQ(agent->FullName(), QStringLiteral("Ann Lee, CFP"));
}

TEST_F(SetupPagesTest, TheAgentsNameTypedOnThePageGoesIntoTheAgentsRowAndTheNextLogin)
{
    TdmMaster& store = CreateDmMaster(*access);
    ASSERT_TRUE(store.LoginAgent(false, false, QString(), QString()));
    {
        TfrmSetupAgent page;
        page.LoadSettings();
        EXPECT_EQ(child<QLineEdit>(page, "edtFirstName")->text(), QString());
        child<QLineEdit>(page, "edtFirstName")->setText(QStringLiteral(" Ann "));
        child<QLineEdit>(page, "edtLastName")->setText(QStringLiteral("Lee"));
        page.SaveSettings();
    }
    EXPECT_EQ(test::QueryText(
                  *access, QStringLiteral("select First_Name || '/' || Last_Name from AgentInfo where Agent_Id = %1").arg(store.AgentID())),
              QStringLiteral("Ann/Lee"));
    settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"))->SetAgentName(QString(), QString());
    ASSERT_TRUE(store.LoginAgent(false, false, QString(), QString()));
    EXPECT_EQ(settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"))->Name(), QStringLiteral("Ann Lee"));
    FreeDmMaster();
}

} // namespace
} // namespace qarn::clients
