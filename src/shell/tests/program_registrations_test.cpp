// What the program's start-up wiring gives the libraries, seen from a client database.
#include "shell/program_registrations.h"

#include "clients/client_data_store.h"
#include "db/stored/person_info_init.h"
#include "settings/config_registry.h"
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

} // namespace
} // namespace qarn::shell
