// The plan manager over the embedded plan data and over replacement files.
#include "plans/pension_manager.h"

#include "core/command_line.h"
#include "core/errors.h"
#include "core/mem_ini.h"
#include "core/string_list.h"
#include "plans/store/pension_data_sources.h"
#include "plans/store/pension_data_writer.h"
#include "testsupport/hostile_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

// A replacement file: the repository's plans with plan 427 renamed and plan 428 hidden.
QString writeReplacement(const QTemporaryDir& dir)
{
    TPensionDataWriter w;
    LoadPensionDataSources(QStringLiteral(QARN_PLAN_SOURCES_DIR), w);
    TPensionPlanAbstract renamed;
    renamed.Data = QStringLiteral("[Main]\r\nPlanName=Replaced (sample)\r\nPlanType=2\r\nVisible=1\r\nStateID=101\r\n"
                                  "UpdatedDateTime=2027-01-01\r\n");
    renamed.LoadFromData();
    renamed.PlanID = 427;
    w.AddPlan(renamed);
    TPensionPlanAbstract hidden = renamed;
    hidden.PlanID = 428;
    hidden.PlanName = QStringLiteral("Hidden (sample)");
    hidden.Visible = false;
    w.AddPlan(hidden);
    const QString path = dir.filePath(QStringLiteral("Replacement.dat"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(w.Write());
    return path;
}

TEST(PensionManager, ChoosesItsSource)
{
    QTemporaryDir dir;
    const QString file = writeReplacement(dir);
    TPensionManager m;
    EXPECT_EQ(m.PlanName(427), QStringLiteral("Sample 401(k) Plan, Tiered Match")); // psAuto: the resource
    EXPECT_EQ(m.PensionSource(), TPensionSource::psRes);

    m.SetPensionFileName(file);
    EXPECT_EQ(m.PensionFileName(), QStringLiteral("Replacement.dat"));
    EXPECT_TRUE(m.PensionPath().endsWith(QLatin1Char('/')));
    m.SetPensionSource(TPensionSource::psFile);
    EXPECT_EQ(m.PlanName(427), QStringLiteral("Replaced (sample)"));
    EXPECT_EQ(m.LastUpdated().serial(), core::DateFromInvariantString(QStringLiteral("2027-01-01")).serial());

    m.SetPensionFileName(QString());
    EXPECT_EQ(m.PensionFileName(), QStringLiteral("PensionData.dat"));
    m.SetPensionSource(TPensionSource::psNone);
    try {
        m.PlanName(183);
        FAIL();
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to Find Pension Data Resource"));
    }
}

TEST(PensionManager, CatalogueQueriesOnTheSampleData)
{
    TPensionManager m;
    TPensionPlanAbstracts plans;
    m.GetPensionPlans(plans, {}, false, false, {}, {});
    ASSERT_GE(plans.Count(), 14);
    for (int i = 1; i < plans.Count(); ++i)
        EXPECT_LE(plans.Items(i - 1)->PlanName.compare(plans.Items(i)->PlanName, Qt::CaseInsensitive), 0);
    EXPECT_TRUE(plans.Items(0)->Data.isEmpty());

    m.GetPensionPlans(plans, {}, false, true, {35}, {440});
    ASSERT_EQ(plans.Count(), 2);
    EXPECT_FALSE(plans.Items(0)->Data.isEmpty());
    m.GetPensionPlans(plans, {}, true, false, {35}, {});
    EXPECT_GE(plans.Count(), 14); // show-all ignores the id lists

    core::StringList names;
    m.GetPensionPlanNames(names, TPensionPlanCountries{TPensionPlanCountry::ppcCanada}, false, {}, {});
    EXPECT_EQ(names.Count(), 0);
    m.GetFamilyPlans(427, names);
    EXPECT_EQ(names.Count(), 6); // the DC plans

    EXPECT_EQ(m.PlanIdByName(QStringLiteral("CSRS Offset (sample)")), 441);
    EXPECT_EQ(m.PlanIdByName(QStringLiteral("csrs offset (sample)")), -1);
    EXPECT_TRUE(m.PlanIdExists(440, true, {100}, {}));
    EXPECT_FALSE(m.PlanIdExists(440, true, {35}, {}));
    EXPECT_FALSE(m.PlanIdExists(5555, false));
    EXPECT_EQ(m.PlanType(183), TPensionPlanType::pptDB);
    EXPECT_EQ(m.PlanType(426), TPensionPlanType::pptDC);
    EXPECT_EQ(m.PlanType(5555), TPensionPlanType::pptNone);
    EXPECT_EQ(m.StateIDForPlanID(156), 5);
    EXPECT_EQ(m.StateIDForPlanID(5555), 0);
    EXPECT_EQ(m.PlanMappingPlanId(9002), 183);
    EXPECT_EQ(m.PlanMappingPlanId(183), 183);
    EXPECT_EQ(m.DefaultPlanForState(43), 300);
    EXPECT_EQ(m.DefaultPlanForState(1), 0);
}

// A /PensionFile that is no plan container is refused with a message naming it, not read as a
// catalogue without plans.
TEST(PensionManager, AFileThatIsNoContainerIsRefused)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are my notes, not plans");
    f.close();
    TPensionManager m;
    m.SetPensionSource(TPensionSource::psFile);
    m.SetPensionFileName(f.fileName());
    try {
        m.LastUpdated();
        FAIL();
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The file %1 is not a plan data file").arg(f.fileName()));
    }
}

// A /PensionFile that is a pipe, a link to /dev/zero or a folder is refused by what it is: a link
// to /dev/zero was read for ever (8 GB in a minute).
TEST(PensionManager, AFileThatIsNotAFileIsRefusedUnread)
{
    QTemporaryDir dir;
    for (const auto& f : qarn::testsupport::MakeHostileFiles(dir.path(), "plans.dat")) {
        TPensionManager m;
        m.SetPensionSource(TPensionSource::psFile);
        m.SetPensionFileName(f.path);
        try {
            m.LastUpdated();
            ADD_FAILURE() << f.path.toStdString();
        } catch (const core::EQARNError& e) {
            EXPECT_EQ(e.message(), "The plan data file \"" + f.path + "\" is " + f.kind + ", not a file.");
        }
    }
}

TEST(PensionManager, RenumberingCyclesStop)
{
    QTemporaryDir dir;
    TPensionDataWriter w;
    TPensionPlanAbstract p;
    p.PlanID = 5;
    p.PlanName = QStringLiteral("Five");
    p.Visible = true;
    w.AddPlan(p);
    w.AddMap(1, 2);
    w.AddMap(2, 3);
    w.AddMap(3, 1);
    QFile f(dir.filePath(QStringLiteral("Cycle.dat")));
    f.open(QIODevice::WriteOnly);
    f.write(w.Write());
    f.close();
    TPensionManager m;
    m.SetPensionSource(TPensionSource::psFile);
    m.SetPensionFileName(f.fileName());
    EXPECT_EQ(m.PlanMappingPlanId(1), 3);
}

// A plan built before anything else opened the catalogue asks for the constants first: the reader opens
// (and disconnects) while they are being read.
TEST(PensionManager, ScriptConstantsAsTheFirstRead)
{
    TPensionManager m;
    const TScriptConsts& consts = m.ScriptConsts();
    ASSERT_EQ(consts.Count(), 1);
    EXPECT_EQ(consts.Items(0).Name, QStringLiteral("BaseMultiplier"));
    m.Disconnect();
    EXPECT_EQ(&m.ScriptConsts(), &consts);
    EXPECT_EQ(consts.Count(), 1);
}

TEST(PensionManager, PlanDataMergesTheEntryAndExpandsTemplates)
{
    TPensionManager m;
    core::MemIni ini;
    m.GetPlanData(183, ini);
    EXPECT_EQ(ini.ReadString("Main", "PlanName", ""), QStringLiteral("Sample Ohio Public Employees Plan (Traditional)"));
    EXPECT_EQ(ini.ReadString("Options", "RedirectID", "x"), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString("CustomPrompts2", "AnalysisActive", ""), QStringLiteral("1"));
    EXPECT_TRUE(ini.SectionExists("CustomPrompts2_CustomAssum_0"));

    core::MemIni dc;
    m.GetPlanData(427, dc);
    EXPECT_FALSE(dc.ValueExists("Options", "RedirectID"));
    EXPECT_EQ(dc.ReadString("CustomCalcs", "RedirectID", ""), QStringLiteral("0"));

    QTemporaryDir dir;
    TPensionManager f;
    f.SetPensionSource(TPensionSource::psFile);
    f.SetPensionFileName(writeReplacement(dir));
    core::MemIni hidden;
    hidden.SetText(QStringLiteral("[Own]\r\nA=1\r\n"));
    f.GetPlanData(428, hidden);
    EXPECT_FALSE(hidden.SectionExists("Main"));
    core::SetDebugMode(true);
    f.GetPlanData(428, hidden);
    core::SetDebugMode(false);
    EXPECT_EQ(hidden.ReadString("Main", "PlanName", ""), QStringLiteral("Hidden (sample)"));
}

} // namespace

#include "plans/plan_pick_lists.h"

namespace {

TEST(PlanPickLists, SamplePlansAndCustomPlansWithoutFederalPlans)
{
    TPensionManager m;
    core::StringList custom;
    custom.AddObject(QStringLiteral("Acme 401(k)"), PlanIdObject(10000003));
    TPlanPickSettings settings;
    settings.AppendPlanNameWithID = true;
    const TPlanPickLists lists = BuildPensionPlanPickLists(m, settings, custom);
    ASSERT_FALSE(lists.PensionPlansNoFed.empty());
    bool sawCustom = false, sawOhio = false;
    for (const TPlanPickItem& i : lists.PensionPlansNoFed) {
        EXPECT_FALSE(i.PlanID == 439 || i.PlanID == 440 || i.PlanID == 441);
        sawCustom |= i.PlanID == 10000003 && i.Text == QStringLiteral("Acme 401(k)");
        sawOhio |= i.PlanID == 183 && i.Text.endsWith(QLatin1String(" [183]"));
    }
    EXPECT_TRUE(sawCustom && sawOhio);
    EXPECT_EQ(lists.PensionPlansWithFed.size(), lists.PensionPlansNoFed.size());
    for (const TPlanPickItem& i : lists.DBPlansNoFed)
        EXPECT_TRUE(i.IsDB);
    settings.ShowAllPlans = false;
    settings.ShowStateIDs = {35};
    const TPlanPickLists ohio = BuildPensionPlanPickLists(m, settings, {});
    ASSERT_EQ(ohio.PensionPlansNoFed.size(), 1u);
}

} // namespace
