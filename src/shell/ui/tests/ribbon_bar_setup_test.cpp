#include "shell/ui/ribbon_bar_setup.h"

#include "support/shell_test_env.h"

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

using clients::CalculateFormClassList;
using clients::TCalculateFormClassInfo;

TCalculateFormClassInfo classA, classB, classC, groupClass;

void describeRibbonSetupProgramsOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    classA.ClassName = QStringLiteral("TfrmRibbonA");
    classB.ClassName = QStringLiteral("TfrmRibbonB");
    classC.ClassName = QStringLiteral("TfrmRibbonC");
    groupClass.ClassName = QStringLiteral("TfrmRibbonGroup");
    groupClass.CalcGroup = clients::TQARNCalculatorGroup::tcgGroup;
}

// The test's programs on the program list while it runs.
struct RibbonSetupPrograms {
    RibbonSetupPrograms() { describeRibbonSetupProgramsOnce(); }
    test::ScopedPrograms programs{&classA, &classB, &classC, &groupClass};
};

QStringList ribbonNames(const TRibbonBarSetup& setup)
{
    QStringList names;
    for (auto cls : setup.TooolOrderList())
        if (cls->ClassName.startsWith(QLatin1String("TfrmRibbon")))
            names << cls->ClassName;
    return names;
}

TEST(RibbonBarSetup, StoredOrderComesFirstAndUnknownNamesAreSkipped)
{
    const RibbonSetupPrograms ours;
    core::MemIni ini;
    ini.WriteBool(QStringLiteral("ProgramToolbar"), QStringLiteral("CustomOrder"), true);
    ini.WriteInteger(QStringLiteral("ProgramToolbar"), QStringLiteral("Count"), 3);
    ini.WriteString(QStringLiteral("ProgramToolbar"), QStringLiteral("Program_0"), QStringLiteral("tfrmribbonc"));
    ini.WriteString(QStringLiteral("ProgramToolbar"), QStringLiteral("Program_1"), QStringLiteral("TfrmGone"));
    ini.WriteString(QStringLiteral("ProgramToolbar"), QStringLiteral("Program_2"), QStringLiteral("TfrmRibbonA"));
    ini.WriteBool(QStringLiteral("ProgramToolbarVisible"), QStringLiteral("TfrmRibbonA"), false);
    TRibbonBarSetup setup(nullptr);
    EXPECT_EQ(ribbonNames(setup), (QStringList{"TfrmRibbonA", "TfrmRibbonB", "TfrmRibbonC"})); // group programs left out
    setup.LoadSettings(ini);
    EXPECT_TRUE(setup.CustomizePrograms());
    EXPECT_EQ(setup.TooolOrderList()[0], &classC);
    EXPECT_EQ(setup.TooolOrderList()[1], &classA);
    EXPECT_EQ(ribbonNames(setup), (QStringList{"TfrmRibbonC", "TfrmRibbonA", "TfrmRibbonB"}));
    EXPECT_FALSE(setup.GetVisibleOnRibbon(&classA));
    EXPECT_TRUE(setup.GetVisibleOnRibbon(&classB));
    setup.SetCustomizePrograms(false);
    EXPECT_TRUE(setup.GetVisibleOnRibbon(&classA)); // without the custom order everything shows
}

TEST(RibbonBarSetup, OnlyHiddenProgramsAreWrittenAsFlags)
{
    const RibbonSetupPrograms ours;
    TRibbonBarSetup setup(nullptr);
    setup.SetCustomizePrograms(true);
    setup.SetVisibleOnRibbon(&classB, false);
    setup.SetVisibleOnRibbon(&classC, true);
    core::MemIni ini;
    setup.SaveSettings(ini);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("ProgramToolbarVisible")), QStringList{"TfrmRibbonB"});
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ProgramToolbar"), QStringLiteral("Count"), 0), setup.TooolOrderList().Count());
    TRibbonBarSetup loaded(nullptr);
    loaded.LoadSettings(ini);
    EXPECT_FALSE(loaded.GetVisibleOnRibbon(&classB));
    EXPECT_EQ(ribbonNames(loaded), ribbonNames(setup));
}

} // namespace
} // namespace qarn::shell
