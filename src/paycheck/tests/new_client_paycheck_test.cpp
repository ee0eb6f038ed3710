// The paycheck of a client made in the new-client dialog. The client's own number of paychecks
// (and so the year's pay) against the employer file's: the default employer file of a new client,
// or a file whose schedule changed in the employer editor, while the paycheck is open or before it
// is loaded, changes neither; the paycheck computes and stores the client's count. A single
// client's paycheck withholds as single, as the 1040 estimate beside it starts.
#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "clients/new_client_data.h"
#include "core/date_time.h"
#include "db/db_access.h"
#include "paycheck/pay_calc_data.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "support/paycheck_fixtures.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using qarn::core::Money;
using qarn::core::TClientSpouse;
using qarn::testsupport::QueryInt;
using IT = TPaycheckIllustrationType;

namespace {

class NewClientPaycheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qarn::settings::registerSettingsClasses(); }
    void SetUp() override
    {
        qarn::settings::Config()->LoadFromStream(nullptr);
        access = qarn::testsupport::OpenClientDatabase(
            QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        store = std::make_unique<qarn::clients::TdmEmployer>(*access);
        // The database's default employer file pays 26 times a year.
        store->EnsureFirstEmployer();
        employerID = store->DefaultEmployerID();
        ASSERT_EQ(store->GetERPayPerYear(employerID), 26);
        master = std::make_unique<qarn::clients::TdmMaster>(*access);
        ASSERT_TRUE(master->LoginAgent(false, false, {}, {}));
    }
    // A client made in the new-client dialog (Detail mode) with that employer file.
    int newClient(int aPayPerYear, double aIncome, qarn::core::TMaritalStatus aMarital = qarn::core::TMaritalStatus::msMarried)
    {
        qarn::clients::TNewClientSettings settings;
        settings.Detail = true;
        settings.UseDefaultER = true;
        settings.DefaultEmployer = employerID;
        qarn::clients::TNewClientModel m(qarn::clients::TClientActionType::catNew, settings, *access, 0);
        m.AssignDefaults();
        m.Client.FirstName = QStringLiteral("Ann");
        m.Client.LastName = QStringLiteral("Lee");
        m.Client.DOB = qarn::core::EncodeDate(1975, 4, 2);
        m.Client.Income = aIncome;
        m.Client.PayPerYear = aPayPerYear;
        m.Client.EmployerID = employerID;
        m.MaritalStatus = aMarital;
        EXPECT_EQ(m.ValidateEntries(), QString());
        m.SaveClientData(master->AgentID());
        return m.ClientID();
    }
    void employerPaysPerYear(int aPayPerYear)
    {
        qarn::clients::TEmployer e;
        store->LoadEmployer(employerID, e);
        e.SetPayPerYear(aPayPerYear);
        store->SaveEmployer(e);
    }
    int stored(const char* aColumn)
    {
        return QueryInt(*access, QStringLiteral("select %1 from PersonInfo where Person_Id = %2")
                                     .arg(QLatin1String(aColumn))
                                     .arg(master->PersonID(TClientSpouse::csClient)));
    }

    qarn::core::FixedClock clock = qarn::testsupport::ClockAt(2026, 3, 2);
    std::unique_ptr<qarn::db::TDBAccess> access;
    std::unique_ptr<qarn::clients::TdmEmployer> store;
    std::unique_ptr<qarn::clients::TdmMaster> master;
    int employerID = 0;
};

TEST_F(NewClientPaycheckTest, TheClientsPaychecksAndYearlyPayStayAsTyped)
{
    enum class FileChange { None, WhileOpen, BeforeLoading };
    struct Case {
        int typed;         // the new client's pay per year
        FileChange change; // the employer file goes from 26 to 24 paychecks a year
        const char* what;
    } cases[] = {
        {12, FileChange::None, "a monthly client under the default bi-weekly file"},
        {26, FileChange::WhileOpen, "the file's schedule changed while the paycheck is open"},
        {26, FileChange::BeforeLoading, "the file's schedule changed before the paycheck is loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        employerPaysPerYear(26);
        master->LoadFile(newClient(c.typed, 5000));
        if (c.change == FileChange::BeforeLoading) {
            // What the client's paycheck was before the change, saved as the Paycheck window saves it.
            TdmPayCalc before(*master, EmployerStoreAccess(*store));
            before.LoadClient();
            before.SaveClient();
            master->SaveData();
            employerPaysPerYear(24);
        }
        {
            TdmPayCalc dm(*master, EmployerStoreAccess(*store));
            dm.LoadClient();
            if (c.change == FileChange::WhileOpen) {
                employerPaysPerYear(24);
                dm.EmployerFileChanged(employerID);
            }
            for (int i = 0; i < kIllustrationCount; ++i) {
                TPaycheck& p = dm.Paycheck(TClientSpouse::csClient, static_cast<IT>(i));
                EXPECT_EQ(p.ActualPayPerYear(), c.typed) << i;
                EXPECT_EQ(p.Income(), Money::fromUnits(5000)) << i;
            }
            dm.SaveClient();
            master->SaveData();
        }
        EXPECT_EQ(stored("PayPerYear"), c.typed);
        EXPECT_EQ(stored("PaycheckValue"), 5000);
        // Loaded again, the paycheck keeps the client's count.
        master->LoadFile(master->ClientID());
        TdmPayCalc again(*master, EmployerStoreAccess(*store));
        again.LoadClient();
        EXPECT_EQ(again.Paycheck(TClientSpouse::csClient, IT::pitCurrent).ActualPayPerYear(), c.typed);
    }
}

// A single client's paycheck and 1040 estimate start with the same status; a married client's
// paycheck married.
TEST_F(NewClientPaycheckTest, ASingleClientsPaycheckStartsSingleAsThe1040Does)
{
    using qarn::core::TMaritalStatus;
    for (const auto& [marital, paycheck] : {std::pair{TMaritalStatus::msSingle, "S"}, std::pair{TMaritalStatus::msMarried, "M"}}) {
        SCOPED_TRACE(paycheck);
        master->LoadFile(newClient(26, 3000, marital));
        TdmPayCalc dm(*master, EmployerStoreAccess(*store));
        dm.LoadClient();
        const TPaycheck& p = dm.Paycheck(TClientSpouse::csClient, IT::pitCurrent);
        EXPECT_EQ(p.FedStatus(), paycheck);
        EXPECT_EQ(p.StateStatus(), paycheck);
        if (marital == TMaritalStatus::msSingle)
            EXPECT_EQ(dm.Federal().FedStatusAbbr(), "S");
    }
}

} // namespace
