// Hands the steps from 1100 on to the upgrade driver.
#include "db/db_upgrade_driver.h"
#include "db/steps/late_schema_steps.h"

namespace qarn::db {

void registerLateSchemaSteps()
{
    TRegisteredDBUpdates::AddProvider(&AddSchemaSteps1100To1129);
    TRegisteredDBUpdates::AddProvider(&AddSchemaSteps1130To1159);
    TRegisteredDBUpdates::AddProvider(&AddSchemaSteps1160To1193);
    TRegisteredDBUpdates::AddProvider(&AddSchemaSteps1194To1233);
    TRegisteredDBUpdates::AddProvider(&AddSchemaStepsAfter1233);
}

} // namespace qarn::db
