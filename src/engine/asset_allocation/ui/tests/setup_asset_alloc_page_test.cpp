// The "Asset Allocation" setup page: it offers the questionnaires of the database, shows the
// stored default or else the first questionnaire, and stores what it shows.
#include "engine/asset_allocation/ui/setup_asset_alloc_page.h"

#include "engine/asset_allocation/aa_database.h"
#include "settings/asset_alloc_config.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "settings/tests/support/settings_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarn::engine::asset_allocation {
namespace {

class SetupAssetAllocPageTest : public settings::test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        settings::registerSettingsClasses();
        ASSERT_NE(settings::Config(), nullptr);
        settings::Config()->LoadFromStream(nullptr);
        config = settings::Config()->GetAs<settings::TAssetAllocConfig>("AssetAlloc");
        ASSERT_NE(config, nullptr);
        ASSERT_TRUE(dir.isValid());
        settings::ConnectionParams params;
        params.databasePath = InstallAssetAllocationDatabase(dir.path());
        dmAssetAllocate().SetConnection(params);
        dmAssetAllocate().ClearQuestionnaires();
    }
    void TearDown() override
    {
        dmAssetAllocate().CloseConnection();
        dmAssetAllocate().ClearQuestionnaires();
        SettingsFixture::TearDown();
    }

    settings::TAssetAllocConfig* config = nullptr;
    QTemporaryDir dir;
};

TEST_F(SetupAssetAllocPageTest, ShowsAndStoresEverySetting)
{
    config->SetDefaultQuestionnaireID(1);
    config->ShowAnswersScore = true;
    config->QuestionnaireMethod = settings::TAAQuestionnaireMethod::aaqmAllQuestions;
    TfrmSetupAssetAlloc page;
    page.LoadSettings();
    ASSERT_EQ(page.DefaultQuestionnaire()->count(), 1);
    EXPECT_TRUE(page.DefaultQuestionnaire()->currentText().contains("Sample Risk Questionnaire"));
    EXPECT_TRUE(page.ShowQuestionScore()->isChecked());
    EXPECT_TRUE(page.AllQuestions()->isChecked());
    EXPECT_FALSE(page.SingleQuestion()->isChecked());
    EXPECT_EQ(page.HelpContext(), 1152);

    page.ShowQuestionScore()->setChecked(false);
    page.SingleQuestion()->setChecked(true);
    page.SaveSettings();
    EXPECT_FALSE(config->ShowAnswersScore);
    EXPECT_EQ(config->QuestionnaireMethod, settings::TAAQuestionnaireMethod::aaqmSingleQuestion);
    EXPECT_EQ(config->DefaultQuestionnaireID(), 1);
}

TEST_F(SetupAssetAllocPageTest, AnUnknownStoredQuestionnaireShowsAndSavesTheFirst)
{
    config->SetDefaultQuestionnaireID(77);
    TfrmSetupAssetAlloc page;
    page.LoadSettings();
    EXPECT_EQ(page.DefaultQuestionnaire()->currentData().toInt(), 1);
    page.SaveSettings();
    EXPECT_EQ(config->DefaultQuestionnaireID(), 1);
}

TEST_F(SetupAssetAllocPageTest, AnEmptyQuestionnaireListSavesMinusOne)
{
    settings::ConnectionParams params;
    params.databasePath = dir.filePath("absent.FDB");
    dmAssetAllocate().SetConnection(params);
    config->SetDefaultQuestionnaireID(1);
    TfrmSetupAssetAlloc page;
    page.LoadSettings(); // the missing database is reported, the page still opens
    EXPECT_EQ(page.DefaultQuestionnaire()->count(), 0);
    page.SaveSettings();
    EXPECT_EQ(config->DefaultQuestionnaireID(), -1);
}

TEST_F(SetupAssetAllocPageTest, TheSettingsTakeTheDatabaseDefaults)
{
    RegisterAssetAllocation();
    core::MemIni ini;
    settings::TAssetAllocConfig fresh(nullptr);
    fresh.LoadSettings(ini);
    EXPECT_EQ(fresh.DefaultQuestionnaireID(), 1); // the edition's default
    ini.WriteInteger("AssetAlloc", "DefaultQuestionnaire", 0);
    settings::TAssetAllocConfig stored0(nullptr);
    stored0.LoadSettings(ini);
    EXPECT_EQ(stored0.DefaultQuestionnaireID(), 1); // the first questionnaire of the list
    settings::SetAAQuestionnaireSource({});
}

} // namespace
} // namespace qarn::engine::asset_allocation
