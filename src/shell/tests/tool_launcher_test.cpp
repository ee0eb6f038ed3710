// Starting tools: an executable runs itself in its working folder with no arguments, a document
// and a folder open through xdg-open with the path as one argument (never a command line), a
// missing file starts nothing, and unused tools are found and removed anywhere in the tree.
#include "shell/tool_launcher.h"

#include "settings/tools_setup.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

using settings::TToolFolder;

QString makeFile(const QTemporaryDir& dir, const QString& name, bool executable)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

TEST(ToolLauncher, ProgramsRunThemselvesAndEverythingElseOpensWithItsPathAsOneArgument)
{
    QTemporaryDir dir;
    const QString tool = makeFile(dir, "calc; rm -rf ~", true);
    const QString document = makeFile(dir, "Guide $(whoami).pdf", false);
    TToolFolder root(nullptr, "Root");
    root.AddProgram("Tool", tool, dir.path());
    root.AddProgram("Guide", document, QString());
    root.AddSysDir("Folder", dir.path());
    root.AddProgram("Gone", dir.filePath("missing"), QString());
    root.AddSysDir("Gone folder", dir.filePath("nowhere"));

    const TToolLaunch run = ToolLaunchFor(*root.Items(0));
    EXPECT_EQ(run.Program, tool);
    EXPECT_TRUE(run.Arguments.isEmpty());
    EXPECT_EQ(run.WorkingDir, dir.path());
    const TToolLaunch open = ToolLaunchFor(*root.Items(1));
    EXPECT_EQ(open.Program, "xdg-open");
    EXPECT_EQ(open.Arguments, QStringList{document});
    EXPECT_EQ(open.WorkingDir, dir.path()); // no working folder given: the document's own
    EXPECT_EQ(ToolLaunchFor(*root.Items(2)).Arguments, QStringList{dir.path()});

    std::vector<TToolLaunch> started;
    SetToolStarter([&](const TToolLaunch& l) {
        started.push_back(l);
        return true;
    });
    EXPECT_TRUE(LaunchTool(*root.Items(0)));
    EXPECT_FALSE(LaunchTool(*root.Items(3)));
    EXPECT_FALSE(LaunchTool(*root.Items(4)));
    EXPECT_EQ(started.size(), 1u);
    SetToolStarter(nullptr);
}

TEST(ToolLauncher, UnusedToolsAreCountedAndRemovedAnywhereInTheTree)
{
    QTemporaryDir dir;
    const QString tool = makeFile(dir, "tool", true);
    TToolFolder root(nullptr, "Root");
    root.AddProgram("Kept", tool, QString());
    root.AddProgram("Gone", dir.filePath("a"), QString());
    TToolFolder* sub = root.AddFolder("Sub");
    sub->AddProgram("Gone too", dir.filePath("b"), QString());
    sub->AddSysDir("A folder", dir.filePath("c")); // folders are never unused tools
    EXPECT_EQ(CountUnusedTools(root), 2);
    EXPECT_EQ(RemoveUnusedTools(root), 2);
    EXPECT_EQ(CountUnusedTools(root), 0);
    ASSERT_EQ(root.Count(), 2);
    EXPECT_EQ(root.Items(0)->Title(), "Kept");
    EXPECT_EQ(sub->Count(), 1);
}

} // namespace
} // namespace qarn::shell
