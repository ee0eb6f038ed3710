// The settings registry: registration by name, creation on first use, load/save of the agent's
// settings text with unknown sections kept, and damaged stored values.
#include "settings/config_registry.h"

#include "core/reporter.h"
#include "settings/settings_text_codec.h"
#include "support/settings_fixture.h"

#include <gtest/gtest.h>

using namespace qarn::settings;
using qarn::core::MemIni;

namespace {

class TSampleSetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TSampleSetup)
    explicit TSampleSetup(MemIni* ini) : TBaseConfig(ini) {}
    void LoadSettings(MemIni& ini) override
    {
        Value = ini.ReadInteger("Sample", "Value", 5);
        Name = ini.ReadString("Sample", "Name ", "none");
    }
    void SaveSettings(MemIni& ini) override
    {
        ini.WriteInteger("Sample", "Value", Value);
        ini.WriteString("Sample", "Name ", Name);
    }
    int Value = 5;
    QString Name = "none";
};

class TOtherSetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TOtherSetup)
    using TBaseConfig::TBaseConfig;
};

struct Registered {
    Registered()
    {
        RegisterSetupClass("Sample", TSampleSetup::ClassInfo());
        RegisterSetupClass("sample", TOtherSetup::ClassInfo());
    }
};
const Registered registered;

// Every registered class loads, some from the user's registry: keep them in a temporary folder.
class ConfigRegistry : public test_support::SettingsFixture {};

TEST_F(ConfigRegistry, NamesMatchWithoutCaseAndTheFirstRegistrationWins)
{
    TConfig config;
    TBaseConfig* a = config.GetBaseConfig("SAMPLE");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ClassName(), "TSampleSetup");
    EXPECT_EQ(a, config.GetBaseConfig("sample"));
    EXPECT_EQ(config.GetBaseConfig("Nothing"), nullptr);
    EXPECT_EQ(config.GetBaseConfigByClass(TOtherSetup::ClassInfo())->ClassName(), "TOtherSetup");
    EXPECT_EQ(&config.Get<TSampleSetup>(), a);
    EXPECT_EQ(a->DBINIFile(), &config.INIFile());
}

TEST_F(ConfigRegistry, EmptyOrMissingTextGivesDefaultsAndSetsLoaded)
{
    TConfig config;
    auto& s = config.Get<TSampleSetup>();
    s.Value = 9;
    const QByteArray empty;
    config.LoadFromStream(&empty);
    EXPECT_EQ(s.Value, 5);
    EXPECT_TRUE(config.Loaded());
    s.Value = 9;
    config.LoadFromStream(nullptr);
    EXPECT_EQ(s.Value, 5);
}

TEST_F(ConfigRegistry, UnknownSectionsSurviveALoadAndSave)
{
    TConfig config;
    const QByteArray text = "[Retired Class]\r\nKept=yes\r\n\r\n[Sample]\r\nValue=7\r\nName =Ann\r\n\r\n";
    config.LoadFromStream(&text);
    auto& s = config.Get<TSampleSetup>();
    EXPECT_EQ(s.Value, 7);
    EXPECT_EQ(s.Name, "Ann");
    s.Value = 8;
    const QByteArray saved = config.SaveToStream();
    MemIni back;
    back.SetText(DecodeSettingsText(saved));
    EXPECT_EQ(back.ReadString("Retired Class", "Kept", ""), "yes");
    EXPECT_EQ(back.ReadInteger("Sample", "Value", 0), 8);
    EXPECT_TRUE(back.ReadSection("Sample").contains("Name "));
}

TEST_F(ConfigRegistry, StoredValueRoundTripsAndDamageIsKept)
{
    TConfig config;
    config.LoadFromStoredValue({});
    config.Get<TSampleSetup>().Value = 11;
    QByteArray stored;
    ASSERT_TRUE(config.SaveToStoredValue(stored));
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0x78); // zlib header

    TConfig second;
    second.LoadFromStoredValue(stored);
    EXPECT_EQ(second.Get<TSampleSetup>().Value, 11);
    EXPECT_FALSE(second.StoredValueDamaged());

    const QByteArray damaged = stored.left(stored.size() / 2) + "garbage";
    second.LoadFromStoredValue(damaged);
    EXPECT_TRUE(second.StoredValueDamaged());
    EXPECT_EQ(second.DamagedStoredValue(), damaged);
    EXPECT_EQ(second.Get<TSampleSetup>().Value, 5);
    EXPECT_EQ(reporter.messages().size(), 1u);
    QByteArray out = damaged;
    EXPECT_FALSE(second.SaveToStoredValue(out)); // the reporter answers no: nothing replaced
    EXPECT_EQ(out, damaged);
}

TEST_F(ConfigRegistry, SettingsTextEncoding)
{
    EXPECT_EQ(EncodeSettingsText("caf\u00e9"), QByteArray("caf\xe9"));
    EXPECT_EQ(DecodeSettingsText("caf\xe9"), "caf\u00e9");
    const QString wide = "\u0141\u00f3d\u017a";
    const QByteArray bytes = EncodeSettingsText(wide);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(DecodeSettingsText(bytes), wide);
    // A text that begins with U+FEFF keeps it through a save and a read.
    for (const QByteArray& input : {QByteArray("\xFF\xFE\xFF\xFE\x41\x00", 6), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                                          "A")}) {
        const QString text = DecodeSettingsText(input);
        EXPECT_EQ(text, QString(QChar(0xFEFF)) + "A");
        EXPECT_EQ(DecodeSettingsText(EncodeSettingsText(text)), text);
    }
    QByteArray out;
    EXPECT_TRUE(DecompressSettingsText(CompressSettingsText(QByteArray(20000, 'x')), out));
    EXPECT_EQ(out.size(), 20000);
    EXPECT_FALSE(DecompressSettingsText("not zlib", out));
    // A small stored value that would inflate past the limit is damage, not 1 GB of memory.
    EXPECT_TRUE(DecompressSettingsText(CompressSettingsText(QByteArray(MaxSettingsTextSize, ' ')), out));
    EXPECT_FALSE(DecompressSettingsText(CompressSettingsText(QByteArray(MaxSettingsTextSize + 1, ' ')), out));
    EXPECT_TRUE(out.isEmpty());
}

} // namespace
