#include "reports/print/report_archive_store.h"

#include "clients/client_data_store.h"
#include "db/db_dataset.h"
#include "settings/register_settings_classes.h"
#include "support/print_fixture.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::reports;
using namespace qarn::reports::testing;

TEST(ReportArchiveStore, ListsViewsConvertsAndDeletes)
{
    auto db = testsupport::OpenClientDatabase(QStringLiteral("archive.fdb"));
    const int ann = AddClient(*db, QStringLiteral("Ann"), QStringLiteral("Jones"));
    const int bob = AddClient(*db, QStringLiteral("Bob"), QStringLiteral("Smith"));
    const QByteArray pdf = QByteArray("%PDF-1.4 sample ") + QByteArray(5000, 'x');
    const int first = InsertArchivedPdf(*db, ann, pdf, QStringLiteral("Retirement Gap"), {"Income", "Growth"});
    InsertArchivedPdf(*db, bob, pdf, QStringLiteral("Paycheck"), {"Pay"});
    // A row of the older format, and one whose document was erased.
    testsupport::Exec(*db, QStringLiteral("insert into ReportArchive (Client_Id, Print_Archive, Compressed, ArchiveType_ID, "
                                          "Calculator) values (%1, 'old engine pages', 'F', 0, 'Old')")
                               .arg(ann));
    testsupport::Exec(*db, QStringLiteral("insert into ReportArchive (Client_Id, Calculator) values (%1, 'Gone')").arg(ann));

    EXPECT_EQ(testsupport::QueryText(*db, QStringLiteral("select Printed_Reports from ReportArchive where "
                                                         "ReportArchive_Id = %1")
                                              .arg(first)),
              QStringLiteral("Income\r\nGrowth"));
    const auto all = ListArchives(*db, false, 0);
    EXPECT_EQ(all.size(), 3u) << "erased rows are not listed";
    EXPECT_EQ(TotalArchiveCount(*db), 4) << "but counted";
    EXPECT_EQ(ArchiveCountsText(3, 4), QStringLiteral("Listed Reports: 3; Total Reports: 4"));
    const auto mine = ListArchives(*db, true, ann);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].LastName, QStringLiteral("Jones"));
    EXPECT_TRUE(ListArchives(*db, true, 0).empty()) << "no client loaded lists nothing";

    int type = -1;
    EXPECT_EQ(LoadArchivedDocument(*db, first, &type), pdf);
    EXPECT_EQ(type, 1);
    const int old = mine[1].ArchiveID;
    EXPECT_EQ(LoadArchivedDocument(*db, old, &type), QByteArray("old engine pages"));
    EXPECT_EQ(type, 0);

    // Converting an older row rewrites it without touching the client's change stamp.
    testsupport::Exec(*db, QStringLiteral("update ClientInfo set Updated_DateTime = '2020-01-01' where Client_Id = %1").arg(ann));
    UpdateArchiveToPDF(*db, old, pdf);
    EXPECT_EQ(LoadArchivedDocument(*db, old, &type), pdf);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(testsupport::QueryText(*db, QStringLiteral("select extract(year from Updated_DateTime) from ClientInfo "
                                                         "where Client_Id = %1")
                                              .arg(ann)),
              QStringLiteral("2020"));
    EXPECT_THROW(UpdateArchiveToPDF(*db, 9999, pdf), EReportArchiveUpdateError);
    EXPECT_EQ(testsupport::QueryInt(*db, "select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = "
                                         "'TRIG_REPORTARCHIVE_BU' and RDB$TRIGGER_INACTIVE = 0"),
              1)
        << "the trigger is active again after a failure";

    DeleteArchive(*db, first);
    EXPECT_EQ(TotalArchiveCount(*db), 3);
    DeleteArchives(*db, {old, 0});
    EXPECT_EQ(TotalArchiveCount(*db), 2);
    DeleteAllArchives(*db);
    EXPECT_EQ(TotalArchiveCount(*db), 0);
}

// Two workstations on one database of the private test server: a report archived there (as a
// print does with "Save Report to Archive") saves nothing of the client, so the save here goes
// through, and so do further archived reports; a rename there refuses the next save here.
TEST(ReportArchiveStore, AReportArchivedElsewhereIsNoSaveOfTheClient)
{
    QARN_NEED_TEST_SERVER();
    settings::registerSettingsClasses();
    const QString path = testsupport::ServerClientDatabaseCopy(QStringLiteral("archive_two_workstations.fdb"));
    // Here as the office's own database user (the README's office section), there as SYSDBA.
    auto hereDB = testsupport::OpenAsOfficeUser(path);
    auto thereDB = testsupport::OpenDatabase(path);
    clients::TdmMaster here(*hereDB);
    ASSERT_TRUE(here.LoginAgent(false, false, {}, {}));
    const int id = here.AddClient();
    here.LoadFile(id);
    const auto rename = [&](const QString& aName) {
        db::TDBDataset& row = here.MasterDataset();
        row.Edit();
        row.FieldByName(QStringLiteral("FirstName")).SetAsString(aName);
        here.SaveData();
    };
    const QByteArray pdf("%PDF-1.4 sample");
    for (const char* name : {"Here", "Again"}) {
        InsertArchivedPdf(*thereDB, id, pdf, QStringLiteral("Retirement Gap"), {QStringLiteral("Income")});
        EXPECT_NO_THROW(rename(QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(testsupport::QueryText(*thereDB, QStringLiteral("select FirstName from ClientInfo where Client_Id = %1").arg(id)),
              QStringLiteral("Again"));
    testsupport::Exec(*thereDB, QStringLiteral("update ClientInfo set LastName = 'There' where Client_Id = %1").arg(id));
    InsertArchivedPdf(*thereDB, id, pdf, QStringLiteral("Retirement Gap"), {QStringLiteral("Income")});
    EXPECT_THROW(rename(QStringLiteral("Late")), clients::EClientSavedElsewhere);
}
