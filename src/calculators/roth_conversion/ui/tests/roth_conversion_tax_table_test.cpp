// The federal tax table a client's first Roth conversion starts with: the newest table of the
// client's filing, joint for a married client, single for a single one.
#include "calculators/roth_conversion/ui/roth_conversion_window.h"
#include "clients/client_data_store.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/window/client_file.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace qarn::calculators::roth_conversion {
namespace {

TEST(RothConversionTaxTable, AClientsFirstConversionTakesTheTableOfTheClientsFiling)
{
    testsupport::TestClientFile file;
    core::FixedClock clock = testsupport::ClockAt(2026, 3, 1);
    struct Case {
        int marital; // 0 married, 1 single
        bool spouse;
        const char* table;
    } cases[] = {{0, true, "2026 Joint"}, {0, false, "2026 Joint"}, {1, false, "2026 Single"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        testsupport::Exec(file.Access(), QStringLiteral("delete from RothConversionInfo"));
        testsupport::Exec(
            file.Access(),
            QStringLiteral("update ClientInfo set Marital_Status = %1 where Client_Id = %2").arg(c.marital).arg(file.ClientID()));
        file.Master().LoadFile(file.ClientID());
        file.Master().ShowSpouseDeleteWarningMsg = false;
        file.Master().SetHasSpouse(c.spouse);
        TfrmCalcRothConversion w(file.Master());
        bool show = false;
        w.LoadClient(show);
        auto* table = qobject_cast<QComboBox*>(w.Editor(QStringLiteral("FedTaxTableID")));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->currentText().toStdString(), c.table);
    }
}

} // namespace
} // namespace qarn::calculators::roth_conversion
