// The program's registry key: created per user on first write, never written per machine.
#include "platform/registry/program_registry.h"

#include "platform/registry/registry_hive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::platform;

TEST(ProgramRegistry, UserKeyIsWritableMachineKeyIsNot)
{
    QTemporaryDir dir;
    SetRegistryFolders(dir.filePath("user"), dir.filePath("machine"));
    {
        auto reg = OpenProgramRegIniFile(RegRoot::CurrentUser, false);
        reg->WriteString("Database", "LastConnection", "Local DB");
    }
    EXPECT_EQ(OpenProgramRegIniFile(RegRoot::CurrentUser, true)->ReadString("Database", "LastConnection", ""), "Local DB");
    auto machine = OpenProgramRegIniFile(RegRoot::LocalMachine, true);
    EXPECT_TRUE(machine->ReadOnly());
    EXPECT_EQ(machine->ReadString("Database", "LastConnection", "none"), "none");
    SetRegistryFolders(QString(), QString());
}
