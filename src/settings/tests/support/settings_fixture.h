// A per-test registry in a temporary folder, an in-memory password vault and a collecting
// reporter, so settings tests never touch the user's own settings or keyring.
#pragma once

#include "core/command_line.h"
#include "core/reporter.h"
#include "platform/registry/registry_hive.h"
#include "settings/password_vault.h"
#include "testsupport/test_environment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace qarn::settings::test_support {

class MemoryVault : public PasswordVault {
public:
    bool available = true;
    std::map<QString, QString> entries;
    bool Store(const QString& key, const QString& password) override
    {
        if (!available)
            return false;
        entries[key] = password;
        return true;
    }
    std::optional<QString> Read(const QString& key) override
    {
        const auto it = entries.find(key);
        if (!available || it == entries.end())
            return std::nullopt;
        return it->second;
    }
    void Remove(const QString& key) override { entries.erase(key); }
    bool Available() override { return available; }
};

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        platform::SetRegistryFolders(tmp.filePath("user"), tmp.filePath("machine"));
        setPasswordVault(&vault);
        core::setReporter(&reporter);
        core::SetCmdLineParams({});
        // Every folder the program derives from the user's and the system's folders lies here.
        folders_.emplace();
        for (const char* name : kFolderVariables)
            folders_->Set(name, tmp.filePath(QString::fromLatin1(name)));
    }
    void TearDown() override
    {
        folders_.reset();
        core::SetCmdLineParams({});
        core::setReporter(nullptr);
        setPasswordVault(nullptr);
        platform::SetRegistryFolders(QString(), QString());
    }
    static constexpr const char* kFolderVariables[] = {"HOME",          "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                       "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XDG_CACHE_HOME"};
    std::optional<testsupport::ScopedEnvironment> folders_;
    QTemporaryDir tmp;
    MemoryVault vault;
    core::CollectingReporter reporter;
};

} // namespace qarn::settings::test_support
