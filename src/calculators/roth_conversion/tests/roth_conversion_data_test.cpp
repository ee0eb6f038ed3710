// The Roth conversion calculator's stored row against a real client database, its INI text and
// its settings.
#include "calculators/roth_conversion/roth_conversion_data.h"

#include "calculators/roth_conversion/roth_conversion_setup.h"
#include "clients/client_data_store.h"
#include "core/mem_ini.h"
#include "core/reporter.h"
#include "db/db_access.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/window/client_file.h"

#include <gtest/gtest.h>

namespace qarn::calculators::roth_conversion {
namespace {

class RothConversionDataTest : public ::testing::Test {
protected:
    void SetUp() override { clientID = master->ClientID(); }
    static TRothConversionInputs read(const QByteArray& text)
    {
        core::MemIni ini;
        ini.SetText(QString::fromUtf8(text));
        TRothConversionInputs in;
        in.Load(ini, TRothConversionInputs{});
        return in;
    }

    testsupport::TestClientFile file;
    core::CollectingReporter& reporter = file.Messages();
    db::TDBAccess* access = &file.Access();
    clients::TdmMaster* master = &file.Master();
    int clientID = 0;
};

TEST_F(RothConversionDataTest, AClientWithoutARowReadsTheDefaultsAndSavingKeepsOneRow)
{
    TRothConversionData data(*access, clientID);
    EXPECT_TRUE(data.LoadData().isEmpty());
    const TRothConversionInputs in = read(data.LoadData());
    EXPECT_DOUBLE_EQ(in.ActValue, 100000);
    EXPECT_EQ(in.GrowthYears, 30);
    EXPECT_EQ(in.Method, 0);
    EXPECT_DOUBLE_EQ(in.IRARate, 7);
    EXPECT_DOUBLE_EQ(in.RothRate, 7);
    EXPECT_DOUBLE_EQ(in.NonQualifiedRate, 5);
    EXPECT_DOUBLE_EQ(in.AGI, 100000);
    EXPECT_EQ(in.StateTaxBracket, 0);
    EXPECT_EQ(in.ConversionBracket, 25);
    EXPECT_EQ(in.PayoutTaxRate, 25);
    EXPECT_TRUE(in.KnownAGI);

    TRothConversionInputs changed;
    changed.ActValue = 250000.5;
    changed.Method = 1;
    changed.NumYears = 4;
    changed.NoPenalty = true;
    changed.AGI = 100000.75;
    changed.FedTaxTableID = 12;
    core::MemIni ini;
    changed.Save(ini);
    data.SaveData(ini.GetText().toUtf8());
    data.SaveData(ini.GetText().toUtf8());
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from RothConversionInfo where Client_Id = %1").arg(clientID)),
              1);

    const QByteArray stored = data.LoadData();
    EXPECT_TRUE(stored.contains("Growth Years=30"));
    EXPECT_TRUE(stored.contains("[RORs]"));
    EXPECT_TRUE(stored.contains("NonQualifed=5"));
    EXPECT_TRUE(stored.contains("AGI=100000\r\n") || stored.contains("AGI=100000\n")) << stored.toStdString();
    const TRothConversionInputs back = read(stored);
    EXPECT_DOUBLE_EQ(back.ActValue, 250000.5);
    EXPECT_EQ(back.Method, 1);
    EXPECT_EQ(back.NumYears, 4);
    EXPECT_TRUE(back.NoPenalty);
    EXPECT_DOUBLE_EQ(back.AGI, 100000) << "the AGI is kept in whole dollars";
    EXPECT_EQ(back.FedTaxTableID, 12);

    // Another client reads none of it; the client's deletion takes the row.
    TRothConversionData other(*access, clientID + 1000);
    EXPECT_TRUE(other.LoadData().isEmpty());
    testsupport::Exec(*access, QStringLiteral("delete from ClientInfo where Client_Id = %1").arg(clientID));
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select count(*) from RothConversionInfo")), 0);
}

TEST(RothConversionInputsTest, UnreadableValuesKeepTheGivenDefaults)
{
    core::MemIni ini;
    ini.SetText(QStringLiteral("[Main]\nActValue=abc\nGrowth Years=12\n[Taxes]\nConversionBracket=x\n"));
    TRothConversionInputs defaults;
    defaults.FedTaxTableID = 7;
    defaults.AGI_COLA = 2.5;
    TRothConversionInputs in;
    in.Load(ini, defaults);
    EXPECT_DOUBLE_EQ(in.ActValue, 100000);
    EXPECT_EQ(in.GrowthYears, 12);
    EXPECT_EQ(in.ConversionBracket, 25);
    EXPECT_EQ(in.FedTaxTableID, 7);
    EXPECT_DOUBLE_EQ(in.AGI_COLA, 2.5);
}

TEST(RothConversionSetupTest, ThePictureChoicesLiveInTheirOwnSection)
{
    core::MemIni empty;
    TSetupRothConversion s;
    s.LoadSettings(empty);
    EXPECT_FALSE(s.ShowConvertBonus);
    EXPECT_FALSE(s.ShowTaxesPaidBy);
    EXPECT_TRUE(s.AllowFedAGITaxation);
    EXPECT_TRUE(s.StoryBoardUseMoneyBagIcon);

    s.ShowConvertBonus = true;
    s.AllowFedAGITaxation = false;
    core::MemIni out;
    s.SaveSettings(out);
    EXPECT_TRUE(out.ReadBool(QStringLiteral("RothConversion"), QStringLiteral("ShowConvertBonus"), false));
    EXPECT_FALSE(out.ReadBool(QStringLiteral("RothConversoin"), QStringLiteral("AllowFedAGITaxation"), true));
    EXPECT_FALSE(out.ValueExists(QStringLiteral("RothConversion"), QStringLiteral("AllowFedAGITaxation")));
    TSetupRothConversion back;
    back.LoadSettings(out);
    EXPECT_TRUE(back.ShowConvertBonus);
    EXPECT_FALSE(back.AllowFedAGITaxation);
}

} // namespace
} // namespace qarn::calculators::roth_conversion
