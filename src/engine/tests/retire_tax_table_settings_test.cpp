// The stored text of the adviser's retirement bracket tables, and the settings object
// without a database.
#include "engine/retire_tax_table_settings.h"

#include "core/clock.h"
#include "core/errors.h"

#include <gtest/gtest.h>

namespace qarn::engine {
namespace {

using core::Money;

TEST(RetireTaxTableSettingsTest, DataTextRoundTripsYearTiersAndWholeUnitBounds)
{
    TCustomTaxTableModel model;
    model.Year = 2024;
    model.TaxTableTiers().Add(Money::fromDouble(23200.00004), 10);
    model.TaxTableTiers().Add(Money::fromDouble(94300), 12.5);
    model.TaxTableTiers().Add(Money::fromUnits(-1), 22);
    model.TaxTableTiers().Configure();
    const QByteArray data = TSetupRetireTaxTables::ModelData(model);
    EXPECT_TRUE(data.startsWith("[Main]\r\nYear=2024\r\nCount=3\r\n")) << data.constData();
    EXPECT_TRUE(data.contains("[Tier2]\r\nHigh=94300\r\nPercent=12.5\r\n")) << data.constData();

    TCustomTaxTableModel back;
    TSetupRetireTaxTables::ReadModelData(data, back);
    EXPECT_EQ(back.Year, 2024);
    ASSERT_EQ(back.TaxTableTiers().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.TaxTableTiers()[i].High, model.TaxTableTiers()[i].High) << i;
        EXPECT_DOUBLE_EQ(back.TaxTableTiers()[i].Percent(), model.TaxTableTiers()[i].Percent()) << i;
    }
    EXPECT_EQ(back.TaxTableTiers().TaxDue(Money::fromUnits(100000)), model.TaxTableTiers().TaxDue(Money::fromUnits(100000)));
}

TEST(RetireTaxTableSettingsTest, MissingKeysReadAsCurrentYearAndNoTiers)
{
    core::FixedClock clock(core::EncodeDate(2031, 2, 3));
    struct Case {
        const char* data;
        int year;
        int tiers;
    };
    const Case cases[] = {
        {"", 2031, 0},
        {"[Main]\r\nCount=1\r\n[Tier1]\r\nHigh=10.12345\r\nPercent=5\r\n", 2031, 1},
        {"[Main]\nYear=2019\n", 2019, 0},
        {"[Main]\r\nYear=2019\r\nCount=2\r\n[Tier1]\r\nHigh=100\r\n", 2019, 2}, // a missing tier reads as zeros
    };
    for (const Case& c : cases) {
        TCustomTaxTableModel model;
        model.TaxTableTiers().Add(Money::fromUnits(5), 1); // replaced, not appended to
        TSetupRetireTaxTables::ReadModelData(QByteArray(c.data), model);
        EXPECT_EQ(model.Year, c.year) << c.data;
        EXPECT_EQ(model.TaxTableTiers().Count(), c.tiers) << c.data;
    }
    TCustomTaxTableModel rounded;
    TSetupRetireTaxTables::ReadModelData("[Main]\r\nCount=2\r\n[Tier1]\r\nHigh=10.12346\r\nPercent=5\r\n"
                                         "[Tier2]\r\nHigh=-1\r\nPercent=6\r\n",
                                         rounded);
    EXPECT_EQ(rounded.TaxTableTiers()[0].High, Money::fromRaw(101235)); // to the nearest ten-thousandth
}

TEST(RetireTaxTableSettingsTest, WithoutAStoreListsLoadEmptyAndSavingFails)
{
    SetRetireTaxTableStore(nullptr);
    TSetupRetireTaxTables settings(nullptr);
    settings.FederalTables().Add().Name = QStringLiteral("kept in memory only");
    core::MemIni ini;
    settings.LoadSettings(ini);
    EXPECT_EQ(settings.FederalTables().Count(), 0);
    EXPECT_EQ(settings.StateTables().Count(), 0);
    settings.SaveSettings(ini);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_THROW(settings.SaveSettingsToDB(), core::EQARNError);
}

} // namespace
} // namespace qarn::engine
