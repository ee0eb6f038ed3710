#include "reports/print/report_template_store.h"

#include "core/command_line.h"
#include "core/program_folders.h"
#include "db/db_errors.h"
#include "settings/ini_file_config.h"
#include "settings/tests/support/settings_fixture.h"
#include "support/print_fixture.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/test_environment.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::reports;
using namespace qarn::reports::testing;
using report::PageOrientation;
using settings::TDisclaimerPageLocation;
using settings::TDisclaimerPageOption;

namespace {

class TemplateStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows = StandardRows();
        rows.push_back({105, QStringLiteral("Hidden Worksheet"), QStringLiteral("Worksheets"), QStringLiteral("GAP"), 5, false});
        rows.push_back({106, QStringLiteral("Odd Orientation"), QStringLiteral("Worksheets"), QStringLiteral("GAP"), 6, true, 5});
        rows.push_back({107, QStringLiteral("Standalone Letter"), QStringLiteral("Letters"), QStringLiteral("GAP"), 7, true, 0, {}, true});
        store.SetConnection(MakeReportsDatabase(testsupport::TempPath(QStringLiteral("store.fdb")), rows));
        store.SetReportSetup(&s.reports);
    }
    QStringList ids(const TQARNReportCategory& c)
    {
        QStringList out;
        for (int i = 0; i < c.Reports().Count(); ++i)
            out << c.Reports().Items(i)->ReportID;
        return out;
    }
    std::vector<TemplateRow> rows;
    TestSettings s;
    TdmQARNPrint store;
    TFixtureWindow window;
};

} // namespace

TEST_F(TemplateStore, CatalogueOffersTheWindowsVisibleTemplatesInOrder)
{
    window.hidden << QStringLiteral("Growth Table");
    window.renamed.insert(QStringLiteral("Income Summary"), QStringLiteral("Income Summary for Two"));
    TQARNCalculatorReport entry(&window, QStringLiteral("gap"), QStringLiteral("Retirement Gap"));
    store.LoadDBReports(entry, &window, entry.ReportType, false);
    EXPECT_EQ(entry.GetReportByID(QStringLiteral("101"))->Caption, QStringLiteral("Income Summary for Two")) << "the window's name";
    ASSERT_EQ(entry.Categories().Count(), 3);
    EXPECT_EQ(entry.Categories().Items(0)->Name, QStringLiteral("Gap Reports"));
    EXPECT_EQ(ids(*entry.Categories().Items(0)), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(ids(*entry.Categories().Items(1)), (QStringList{"106"}));
    const TCalculatorReport* odd = entry.GetReportByID(QStringLiteral("106"));
    EXPECT_EQ(odd->Orientation, PageOrientation::Portrait);
    EXPECT_EQ(odd->ReportSource, TQARNReportSource::trsDBReport);
    EXPECT_EQ(entry.GetReportByID(QStringLiteral("103"))->RadioGroup, QStringLiteral("Growth"));
    EXPECT_TRUE(entry.GetReportByID(QStringLiteral("107"))->PrintStandalone);

    // All reports (the order editor) and debug mode show what the window or Visible hide.
    TQARNCalculatorReport all(&window, QStringLiteral("GAP"), QString());
    store.LoadDBReports(all, nullptr, all.ReportType, true);
    EXPECT_NE(all.GetReportByID(QStringLiteral("104")), nullptr);
    EXPECT_EQ(all.GetReportByID(QStringLiteral("105")), nullptr);
    core::SetDebugMode(true);
    TQARNCalculatorReport debug(&window, QStringLiteral("GAP"), QString());
    store.LoadDBReports(debug, nullptr, debug.ReportType, true);
    core::SetDebugMode(false);
    EXPECT_NE(debug.GetReportByID(QStringLiteral("105")), nullptr);
}

TEST_F(TemplateStore, DisclaimerJoinsEveryCategoryWithReportsAndNoStandaloneOne)
{
    struct Case {
        TDisclaimerPageOption inclusion;
        TDisclaimerPageLocation location;
        int index; // where 1450 lands in "Gap Reports" (-1: nowhere)
        bool required;
    };
    for (const Case& c : {Case{TDisclaimerPageOption::dpoOptional, TDisclaimerPageLocation::dplLast, 4, false},
                          Case{TDisclaimerPageOption::dpoRequired, TDisclaimerPageLocation::dplFirst, 0, true},
                          Case{TDisclaimerPageOption::dpoDoNotShow, TDisclaimerPageLocation::dplFirst, -1, false}}) {
        s.reports.DisclaimerPageInclusion = c.inclusion;
        s.reports.DisclaimerPageLocation = c.location;
        TQARNCalculatorReport entry(&window, QStringLiteral("GAP"), QString());
        store.LoadDBReports(entry, &window, entry.ReportType, false);
        store.LoadCustomDisclaimer(entry, PageOrientation::Portrait);
        const TQARNReportCategory& gap = *entry.Categories().ByName(QStringLiteral("Gap Reports"));
        EXPECT_EQ(ids(gap).indexOf(QStringLiteral("1450")), c.index);
        if (c.index >= 0) {
            EXPECT_EQ(gap.Reports().Items(c.index)->Required, c.required);
            EXPECT_EQ(gap.Reports().Items(c.index)->Caption, QStringLiteral("Disclaimer"));
        }
        EXPECT_FALSE(ids(*entry.Categories().ByName(QStringLiteral("Letters"))).contains(QStringLiteral("1450")));
    }
}

TEST_F(TemplateStore, SingleTemplatesAndIdTests)
{
    core::DateTime revised;
    const QByteArray body = store.LoadDBReport(101, revised);
    EXPECT_TRUE(body.contains("Income Summary"));
    EXPECT_EQ(revised, core::EncodeDate(2026, 1, 10));
    try {
        store.LoadDBReport(999, revised);
        FAIL() << "a missing template must raise";
    } catch (const EReportTemplateError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to load database report. Report_ID not found [999, 0]"));
    }
    EXPECT_TRUE(store.ReportIDExists(QStringLiteral("1447")));
    EXPECT_FALSE(store.ReportIDExists(QStringLiteral("4242")));
    EXPECT_THROW(store.ReportIDExists(QStringLiteral("Growth.rtm")), EReportTemplateError);
    EXPECT_EQ(store.LastUpdated(), core::EncodeDate(2026, 1, 10));
    EXPECT_FALSE(store.ReportHasPreview(QStringLiteral("101")));
    const auto cover = store.GetCoverPageProp(QStringLiteral("1447"));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Orientation, PageOrientation::Landscape);
    EXPECT_EQ(store.GetCoverPageProp(QStringLiteral("101")), nullptr);
}

TEST(ShippedReportsDatabase, HoldsTheFixedPagesAndInstallsOnce)
{
    const QString folder = testsupport::TempPath(QStringLiteral("programdata"));
    const QString installed = InstallReportsDatabase(folder);
    EXPECT_EQ(InstallReportsDatabase(folder), installed);
    TdmQARNPrint shipped;
    settings::ConnectionParams p;
    p.databasePath = installed;
    shipped.SetConnection(p);
    for (const char* id : {"1206", "1447", "1450", "1393"})
        EXPECT_TRUE(shipped.ReportIDExists(QLatin1String(id))) << id;
    core::DateTime revised;
    EXPECT_FALSE(shipped.LoadDBReport(1450, revised).isEmpty());
    EXPECT_EQ(shipped.GetCoverPageProp(QStringLiteral("1447"))->Orientation, PageOrientation::Landscape);
}

namespace {

// The program's store takes its database from the connection settings: the support folder's file,
// or in debug mode the custom reports connection of the local settings.
class StoreFromSettings : public settings::test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        QDir().mkpath(core::GetProgramDataDir());
        MakeReportsDatabase(core::GetProgramDataDir() + QString::fromLatin1(ReportsDatabaseFileName), StandardRows());
        std::vector<TemplateRow> rows = StandardRows();
        rows.push_back({901, QStringLiteral("Only In The Custom One"), QStringLiteral("Worksheets"), QStringLiteral("GAP"), 9});
        custom = tmp.filePath(QStringLiteral("custom/Reports-Custom.FDB"));
        QDir().mkpath(QFileInfo(custom).absolutePath());
        MakeReportsDatabase(custom, rows);
    }
    // A store connected as these settings say; true when it opened the custom database.
    bool opensCustom(settings::TINIFileConfig& config)
    {
        TdmQARNPrint store;
        store.UseConnectionSettings(config);
        return store.ReportIDExists(QStringLiteral("901"));
    }
    QString custom;
};

TEST_F(StoreFromSettings, CustomReportsConnectionReplacesTheDefaultOnlyWhereItApplies)
{
    const struct Case {
        const char* name;
        QStringList switches;
        bool remote;
        bool use;
        bool withPath;
        bool custom;
    } cases[] = {
        {"outside debug mode", {}, false, true, true, false},
        {"in debug mode", {QStringLiteral("/debug")}, false, true, true, true},
        {"not ticked", {QStringLiteral("/debug")}, false, false, true, false},
        {"ticked without a database", {QStringLiteral("/debug")}, false, true, false, false},
        {"with the remote connection active", {QStringLiteral("/debug")}, true, true, true, false},
    };
    for (const Case& c : cases) {
        core::SetCmdLineParams(c.switches);
        settings::TINIFileConfig config;
        config.SetActiveConnection(c.remote ? settings::TDBConnType::dbctRemote : settings::TDBConnType::dbctLocal);
        config.ConnSettings().DBLocal().SetReports(
            {c.use, QString(), c.withPath ? custom : QString(), QStringLiteral("SYSDBA"), QString()});
        EXPECT_EQ(opensCustom(config), c.custom) << c.name;
    }
}

TEST_F(StoreFromSettings, AFailingConnectionIsNamedWithoutItsPassword)
{
    core::SetCmdLineParams({QStringLiteral("/debug")});
    settings::TINIFileConfig config;
    const QString missing = tmp.filePath(QStringLiteral("nowhere/LKPReports.FDB"));
    config.ConnSettings().DBLocal().SetReports({true, QString(), missing, QStringLiteral("SYSDBA"), QStringLiteral("pw-never-shown")});
    TdmQARNPrint store;
    store.UseConnectionSettings(config);
    try {
        store.ReportIDExists(QStringLiteral("101"));
        FAIL() << "a missing custom database must raise";
    } catch (const db::EDBServerError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Unable to open the custom reports database connection (%1): ").arg(missing)))
            << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("pw-never-shown")));
    }

    QFile::remove(core::GetProgramDataDir() + QString::fromLatin1(ReportsDatabaseFileName));
    core::SetCmdLineParams({});
    store.UseConnectionSettings(config);
    EXPECT_THROW(
        {
            try {
                store.ReportIDExists(QStringLiteral("101"));
            } catch (const db::EDBServerError& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Unable to open the reports database (%1): ")
                                                       .arg(core::GetProgramDataDir() + QString::fromLatin1(ReportsDatabaseFileName))))
                    << e.message().toStdString();
                throw;
            }
        },
        db::EDBServerError);
}

// A server named in the custom connection is reached over TCP/IP with that connection's login.
TEST_F(StoreFromSettings, CustomConnectionOnAServerUsesItsOwnLogin)
{
    QARN_NEED_TEST_SERVER();
    auto& server = testsupport::FirebirdTestServer::Shared();
    const QString onServer = server.PlaceDatabase(custom, QStringLiteral("custom-reports.fdb"));
    core::SetCmdLineParams({QStringLiteral("/debug")});
    settings::TINIFileConfig config;
    settings::TDBLocalSettings& local = config.ConnSettings().DBLocal();
    local.SetReports({true, server.Server(), onServer, QStringLiteral("SYSDBA"), settings::DefaultAdminPassword()});
    EXPECT_TRUE(opensCustom(config));

    local.SetReports({true, server.Server(), onServer, QStringLiteral("SYSDBA"), QStringLiteral("wrong-pw")});
    TdmQARNPrint store;
    store.UseConnectionSettings(config);
    try {
        store.ReportIDExists(QStringLiteral("901"));
        FAIL() << "a wrong password must raise";
    } catch (const db::EDBServerError& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("Unable to open the custom reports database connection (%1:%2)").arg(server.Server(), onServer)))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("refused the database user name or password"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("wrong-pw")));
    }
}

} // namespace
