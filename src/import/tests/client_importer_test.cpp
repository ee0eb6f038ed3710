// Importing checked rows into a real client database under an employer file: what each row
// becomes, and that a failing or cancelled import leaves nothing of the file behind.
#include "import/client_importer.h"

#include "import/text_import_readers.h"
#include "import_db.h"

#include <gtest/gtest.h>

#include <deque>

using namespace qarn;
using namespace qarn::import;
using namespace qarn::import::test;

namespace {

class ClientImporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = OpenClientDatabase(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        employer = {AddEmployerFile(*db, "Acme Schools", 26), "Acme Schools", 26};
        clientsBefore = QueryInt(*db, "select count(*) from ClientInfo");
    }
    // The table stays with the fixture: a check reads the table it was made from.
    TImportCheck checkText(const QString& csv)
    {
        const TImportTable& table = tables.emplace_back(ReadDelimited(csv, TDelimitedOptions{}));
        return CheckImportRows(table, TImportMapping::AutoMap(table.Headers), ExistingImportIDs(*db));
    }
    int importedClients() { return QueryInt(*db, "select count(*) from ClientInfo") - clientsBefore; }

    std::unique_ptr<db::TDBAccess> db;
    std::deque<TImportTable> tables;
    TEmployerFileInfo employer;
    int clientsBefore = 0;
};

const char* const kFile =
    "Employee ID,First name,Last name,Date of birth,Gender,State,Annual pay,TSA contribution (percent),Spouse first name,Spouse date of birth\n"
    "E100,Ann,Lee,1970-02-28,F,ca,52000,6%,Raj,1968-07-04\n"
    "E101,Bob,Ray,13/1/1980,M,TX,40000,,,\n"
    "E102,Cy,Ode,1985-05-05,M,NY,\"$39,000.00\",4,,\n";

TEST_F(ClientImporterTest, EachRowBecomesAClientFileWithPersonsAndAPaycheckUnderTheEmployer)
{
    const TImportCheck check = checkText(kFile);
    ASSERT_EQ(check.ProblemCount(), 1);
    EXPECT_EQ(check.Problem(0).Line, 3);

    const TImportResult result = TClientImporter(*db, 7).Import(check, employer);
    ASSERT_TRUE(result.Succeeded()) << result.FailReason.toStdString();
    EXPECT_EQ(result.Imported, 2);
    EXPECT_EQ(result.Skipped, 1);
    EXPECT_EQ(importedClients(), 2);

    const QString ann = "(select Client_Id from ClientInfo where ImportID='E100')";
    EXPECT_EQ(
        QueryText(*db, "select LastName || '/' || State || '/' || Agent_Id || '/' || SpouseName from ClientInfo where ImportID='E100'"),
        "Lee/CA/7/Raj");
    EXPECT_EQ(QueryInt(*db, "select count(*) from PersonInfo where Client_Id=" + ann), 2);
    EXPECT_EQ(QueryText(*db, "select DOB from PersonInfo where Person_Type_Id=0 and Client_Id=" + ann).left(10), "1970-02-28");
    EXPECT_EQ(QueryInt(*db, "select Gender_Id from PersonInfo where Person_Type_Id=1 and Client_Id=" + ann), 1);
    EXPECT_EQ(QueryText(*db, "select SpouseDOB from PersonInfo where Person_Type_Id=0 and Client_Id=" + ann).left(10), "1968-07-04");
    // 52,000 a year over 26 paychecks.
    const QString paycheck = " from PaycheckInfo pc join PersonInfo p on p.Person_Id=pc.Person_Id where p.Client_Id=" + ann;
    EXPECT_EQ(QueryInt(*db, "select pc.Employer_Id" + paycheck), employer.EmployerID);
    EXPECT_DOUBLE_EQ(QueryText(*db, "select pc.Income" + paycheck).toDouble(), 2000.0);
    EXPECT_DOUBLE_EQ(QueryText(*db, "select p.PaycheckValue" + paycheck).toDouble(), 2000.0);
    EXPECT_DOUBLE_EQ(QueryText(*db, "select pc.TSAPercent" + paycheck).toDouble(), 6.0);
    // The person without spouse data has no spouse row; the defaults of a new person are kept.
    const QString cy = "(select Client_Id from ClientInfo where ImportID='E102')";
    EXPECT_EQ(QueryInt(*db, "select count(*) from PersonInfo where Client_Id=" + cy), 1);
    EXPECT_FALSE(QueryText(*db, "select RetireAge from PersonInfo where Client_Id=" + cy).isEmpty());
    // Each row is a copy of the new-row defaults with its own values: every person, spouse and
    // paycheck equals one written column by column, and nothing of the copying stays behind.
    EXPECT_EQ(QueryText(*db, "select count(distinct RetireAge || '/' || coalesce(Raises, -1) || '/' || Person_Type_Id) from PersonInfo "
                             "where Client_Id in (select Client_Id from ClientInfo where ImportID in ('E100', 'E102'))"),
              "2");
    EXPECT_EQ(QueryInt(*db, "select count(*) from ClientInfo where LastName is null"), 0);
    EXPECT_EQ(QueryInt(*db, "select count(*) from PaycheckInfo where Employer_Id=" + QString::number(employer.EmployerID)), 2);

    // The same file again imports nothing twice.
    const TImportCheck again = checkText(kFile);
    EXPECT_EQ(again.ValidCount(), 0);
}

TEST_F(ClientImporterTest, AFailingRowRollsTheWholeFileBackAndNamesItsLine)
{
    // The database refuses the third client; the two before it must not stay.
    Exec(*db, "alter table ClientInfo add constraint TEST_NO_CY check (FirstName <> 'Cy')");
    const TImportCheck check = checkText(QString(kFile).replace("13/1/1980", "1980-01-13"));
    ASSERT_EQ(check.ValidCount(), 3);
    const TImportResult result = TClientImporter(*db, 1).Import(check, employer);
    EXPECT_TRUE(result.Failed);
    EXPECT_EQ(result.FailedLine, 4);
    EXPECT_TRUE(result.FailReason.contains("TEST_NO_CY", Qt::CaseInsensitive)) << result.FailReason.toStdString();
    EXPECT_EQ(result.Imported, 0);
    EXPECT_EQ(importedClients(), 0);
    EXPECT_EQ(QueryInt(*db, "select count(*) from PaycheckInfo where Employer_Id=" + QString::number(employer.EmployerID)), 0);
}

TEST_F(ClientImporterTest, CancelLeavesNothingAndProgressCountsTheRows)
{
    const TImportCheck check = checkText(QString(kFile).replace("13/1/1980", "1980-01-13"));
    std::vector<int> seen;
    const TImportResult result = TClientImporter(*db, 1).Import(check, employer, [&](int done, int total) {
        seen.push_back(done);
        EXPECT_EQ(total, 3);
        return done < 2;
    });
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(importedClients(), 0);
}

TEST_F(ClientImporterTest, EmployerFilesAreListedByName)
{
    AddEmployerFile(*db, "Zeta County", 12);
    AddEmployerFile(*db, "Beta Bank", 24);
    const auto files = ListEmployerFiles(*db);
    QStringList names;
    for (const auto& f : files)
        names << f.Name;
    EXPECT_GE(names.indexOf("Zeta County"), names.indexOf("Beta Bank"));
    EXPECT_GE(names.indexOf("Beta Bank"), 0);
}

} // namespace
