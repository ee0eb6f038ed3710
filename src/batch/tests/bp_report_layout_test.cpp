// The batch report layout as a named configuration: its option groups survive the INI text
// whole and their stay in the client database, older or damaged texts load with defaults, and file
// names made from client data stay inside the output folder.
#include "batch/bp_report_layout.h"

#include "core/date_time.h"
#include "core/mem_ini.h"
#include "db/stored/qarn_configs_store.h"
#include "testsupport/db/test_databases.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::batch;

namespace {

TEST(BPReportLayout, OptionGroupsRoundTripThroughTheConfigurationText)
{
    TBPReportLayouts layouts;
    TBPReportLayout& layout = layouts.Add(layouts.NewID(), "Spring enrolment");
    EXPECT_EQ(layout.ConfigID(), -10000);
    layout.Reports.Reports = {{"Gap Summary", true}, {"Savings = Needs; 50% & more", false}, {"Benchmark", true}};
    layout.Output.OutputFolder = "/home/adviser/Batch out/2025";
    layout.Output.FileNamePattern = "%ClientID% - %LastName%";
    layout.Output.OneFilePerClient = false;
    layout.Selection.SkipReportedWithinMonths = 6;

    QByteArray text;
    QBuffer stream(&text);
    stream.open(QIODevice::ReadWrite);
    layout.SaveConfig(stream);
    EXPECT_TRUE(text.startsWith("[Main]\r\n")) << text.constData();

    TBPReportLayout loaded(layout.ConfigID(), layout.Name());
    loaded.LoadConfig(stream);
    EXPECT_EQ(loaded.Reports, layout.Reports);
    EXPECT_EQ(loaded.Output, layout.Output);
    EXPECT_EQ(loaded.Selection, layout.Selection);

    TBPReportLayout copy(0, "");
    copy.Assign(layout);
    EXPECT_EQ(copy.Name(), "Spring enrolment");
    EXPECT_EQ(copy.Reports, layout.Reports);
}

TEST(BPReportLayout, LayoutsOfTheBatchKindSaveAndLoadThroughTheConfigurationsStore)
{
    auto access = testsupport::OpenClientDatabase(QStringLiteral("bp_report_layouts.fdb"));
    db::stored::TdmQARNConfigs store(access.get());

    TBPReportLayouts layouts;
    TBPReportLayout& spring = layouts.Add(layouts.NewID(), QStringLiteral("Spring enrolment"));
    spring.Reports.Reports = {{QStringLiteral("Gap Summary"), true}, {QStringLiteral("Übersicht = 50% & more"), false}};
    spring.Output.OutputFolder = QStringLiteral("/home/adviser/Batch out");
    spring.Selection.SkipReportedWithinMonths = 3;
    TBPReportLayout& autumn = layouts.Add(layouts.NewID(), QStringLiteral("Autumn"));
    autumn.Output.OneFilePerClient = false;
    for (int i = 0; i < layouts.Count(); ++i)
        store.SaveConfig(layouts.ConfigType(), layouts.Items(i));
    EXPECT_GT(spring.ConfigID(), 0);
    EXPECT_GT(autumn.ConfigID(), 0);

    // Another kind's list sees none of them; the batch kind's list names both.
    db::stored::TQARNConfigItems others(db::stored::TQARNConfigItemType::tcitContribAnalysis);
    store.LoadConfigList(others);
    EXPECT_EQ(others.Count(), 0);
    db::stored::TQARNConfigItems names(db::stored::TQARNConfigItemType::tcitBatchGap);
    store.LoadConfigList(names);
    names.SortByName();
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Items(0).Name(), QStringLiteral("Autumn"));

    TBPReportLayouts loaded;
    for (int i = 0; i < names.Count(); ++i)
        store.LoadConfig(loaded.Add(names.Items(i).ConfigID(), names.Items(i).Name()));
    for (const TBPReportLayout* saved : {&spring, &autumn}) {
        const TBPReportLayout* back = loaded.ByName(saved->Name());
        ASSERT_NE(back, nullptr) << saved->Name().toStdString();
        EXPECT_EQ(back->ConfigID(), saved->ConfigID());
        EXPECT_EQ(back->Reports, saved->Reports);
        EXPECT_EQ(back->Output, saved->Output);
        EXPECT_EQ(back->Selection, saved->Selection);
    }
    access->Disconnect();
}

TEST(BPReportLayout, MissingOrDamagedValuesLoadAsDefaults)
{
    core::MemIni ini;
    ini.SetText("[Main]\r\nReportCount=3\r\nReport0=Gap\r\nReport2=Bench\r\nReportSelected2=0\r\nSkipReportedWithinMonths=-4\r\n");
    TBPReportLayout layout(5, "Old");
    layout.LoadSettings(ini);
    ASSERT_EQ(layout.Reports.Reports.size(), 2u); // the report without a name is dropped
    EXPECT_EQ(layout.Reports.Reports[0], (TBPLayoutReport{"Gap", true}));
    EXPECT_EQ(layout.Reports.Reports[1], (TBPLayoutReport{"Bench", false}));
    EXPECT_EQ(layout.Output, TBPOutputOptions{});
    EXPECT_EQ(layout.Selection.SkipReportedWithinMonths, 0);

    // Saving writes the section anew, without keys of a longer list left behind.
    layout.SaveSettings(ini);
    EXPECT_FALSE(ini.ValueExists("Main", "Report2"));
}

TEST(BPReportLayout, FileNamesFromClientDataStayInTheFolder)
{
    const core::DateTime day = core::EncodeDate(2025, 3, 9);
    struct Case {
        const char* pattern;
        const char* first;
        const char* last;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Ann", "Lee", "Lee, Ann.pdf"},
        {"%lastname%_%CLIENTID%_%Date%", "Ann", "Lee", "Lee_42_2025-03-09.pdf"},
        {"%LastName%", "", "../../etc/passwd", ".._.._etc_passwd.pdf"},
        {"%LastName%", "", "a\\b:c*?\"<>|", "a_b_c______.pdf"},
        {"%LastName%", "", "..", "Client 42.pdf"},
        {"%FirstName%", "  ", "", "Client 42.pdf"},
    };
    for (const Case& c : cases) {
        TBPOutputOptions output;
        output.FileNamePattern = c.pattern;
        EXPECT_EQ(output.FileNameFor(c.first, c.last, 42, day), c.expected) << c.pattern << " " << c.last;
    }
}

} // namespace
