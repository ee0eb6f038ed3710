// What the program's start-up wiring gives the libraries, seen from a client database.
#include "shell/program_registrations.h"

#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "db/stored/paycheck_info_init.h"
#include "db/stored/person_info_init.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/pension_config.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

TEST(ProgramRegistrations, ANewClientGetsTheDefaultRetirementPlan)
{
    RegisterProgramParts();
    settings::Config()->LoadFromStream(nullptr);
    auto db = testsupport::OpenClientDatabase(QStringLiteral("DefaultPlan"));
    clients::TdmMaster master(*db);
    ASSERT_TRUE(master.LoginAgent(false, false, {}, {}));
    struct Case {
        int chosen;
        int stored;
    } cases[] = {{settings::Config()->Get<settings::TPensionConfig>().DefaultPlanID, 156},
                 {987654, db::stored::TPersonInfoInit::kFallbackPlanID}};
    for (const auto& c : cases) {
        settings::Config()->Get<settings::TPensionConfig>().DefaultPlanID = c.chosen;
        master.LoadFile(master.AddClient());
        master.SaveData();
        const int stored = testsupport::QueryInt(
            *db,
            QStringLiteral("select PensionPlan_Id from PersonInfo where Client_Id = %1 and Person_Type_Id = 0").arg(master.ClientID()));
        EXPECT_EQ(stored, c.stored) << c.chosen;
    }
}

// A new paycheck starts with the default employer file's state tax table and the local-tax values
// its taxes ask for (the import wizard's paychecks too): the program's start gives the new-row
// defaults the employer store.
TEST(ProgramRegistrations, ANewPaycheckStartsWithTheDefaultEmployersTaxes)
{
    RegisterProgramParts();
    settings::Config()->LoadFromStream(nullptr);
    auto db = testsupport::OpenClientDatabase(QStringLiteral("DefaultEmployer"));
    clients::SetEmployerStoreDatabase(db.get());
    testsupport::Exec(*db, QStringLiteral("delete from EmployerInfo"));
    clients::TdmEmployer& store = clients::dmEmployer();
    const int id = store.EnsureFirstEmployer();
    clients::TEmployer employer;
    store.LoadEmployer(id, employer);
    employer.SetStateTaxTableID(118);
    clients::TEmployerLocalTax* tax = employer.LocalTaxes().Add();
    tax->SetTaxName(QStringLiteral("Metro"));
    tax->SetTaxMethod(core::TLocalTaxMethod::ltmPercentOfGross);
    tax->SetValue(1.25);
    tax->SetPromptUser(true);
    store.SaveEmployer(employer);
    auto& setup = settings::Config()->Get<settings::TEmployerSetup>();
    setup.UseDefaultER = true;
    setup.DefaultEmployer = id;

    auto tx = db->CreateTransaction(true);
    auto row = db->CreateCursor(tx.get(), QStringLiteral("select cast(:ALT_STATE_ID as integer), cast(:DATA as varchar(200)), "
                                                         "cast(:EMPLOYER_ID as integer) from rdb$database"));
    row->Prepare();
    db::stored::TPaycheckInfoInit::Initialize(row.get());
    EXPECT_EQ(row->ParamByName(QStringLiteral("EMPLOYER_ID")).AsInteger(), id);
    EXPECT_EQ(row->ParamByName(QStringLiteral("ALT_STATE_ID")).AsInteger(), 118);
    EXPECT_TRUE(row->ParamByName(QStringLiteral("DATA")).AsString().contains(QStringLiteral("Metro=1.25")))
        << row->ParamByName(QStringLiteral("DATA")).AsString().toStdString();
    setup.UseDefaultER = false;
    clients::SetEmployerStoreDatabase(nullptr);
}

} // namespace
} // namespace qarn::shell
