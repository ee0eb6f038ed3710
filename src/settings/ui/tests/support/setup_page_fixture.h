// A signed-in agent with default settings for the setup-page tests, and a page wrapper that
// collects what the page reports changed.
#pragma once

#include "core/shared_enums.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "settings/tests/support/settings_fixture.h"

#include <vector>

namespace qarn::settings::test_support {

class SetupPageFixture : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        registerSettingsClasses();
        ASSERT_NE(Config(), nullptr);
        // Every page test starts from the defaults of an agent without stored settings.
        Config()->LoadFromStream(nullptr);
    }
    template <typename T> T& Settings(const char* name)
    {
        T* found = Config()->GetAs<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

// A page that has loaded the settings, with the kinds of data it reported changed.
template <typename Page> struct LoadedPage {
    Page page;
    std::vector<core::TSetupChangedData> reported;
    LoadedPage()
    {
        page.OnSetupDataChanged = [this](QObject*, core::TSetupChangedData d) { reported.push_back(d); };
        page.LoadSettings();
        page.ActivatePage();
    }
};

} // namespace qarn::settings::test_support
