#include "clients/client_pickers.h"

#include "db/db_access.h"
#include "support/client_db.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using test::Exec;

class ClientPickersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        access = test::OpenClientDatabase(
            QStringLiteral("pickers_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (4, 'School')"));
        for (int id = 1; id <= 4; ++id) {
            Exec(*access,
                 QStringLiteral(
                     "insert into ClientInfo (Client_Id, FirstName, LastName, SSN, Encrypted) values (%1, 'F%1', '%2', '12345678%1', 'F')")
                     .arg(id)
                     .arg(id % 2 ? QStringLiteral("Smith") : QStringLiteral("SMIley")));
            Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id) values (%1, %1, 0)").arg(id));
        }
        // Client 1 and its spouse both work for the school; client 2 for the hospital.
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (5, 'Hospital')"));
        Exec(*access, QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id) values (10, 1, 1)"));
        Exec(*access, QStringLiteral("insert into PaycheckInfo (Paycheck_Id, Person_Id, Employer_Id) values (1, 1, 4)"));
        Exec(*access, QStringLiteral("insert into PaycheckInfo (Paycheck_Id, Person_Id, Employer_Id) values (2, 10, 4)"));
        Exec(*access, QStringLiteral("insert into PaycheckInfo (Paycheck_Id, Person_Id, Employer_Id) values (3, 2, 5)"));
        Exec(*access, QStringLiteral("insert into GroupInfo (Group_Id, Group_Name) values (1, 'Band')"));
        Exec(*access, QStringLiteral("insert into ClientGroupList (Client_Id, Group_Id) values (3, 1)"));
    }
    std::vector<int> ids(const std::vector<TClientPickRow>& rows)
    {
        std::vector<int> out;
        for (const auto& r : rows)
            out.push_back(r.ClientID);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::unique_ptr<db::TDBAccess> access;
};

TEST_F(ClientPickersTest, RowsNarrowByGroupAndEmployer)
{
    EXPECT_EQ(ids(LoadClientRows(*access, -1, -1)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ids(LoadClientRows(*access, 1, -1)), (std::vector<int>{3}));
    EXPECT_EQ(ids(LoadClientRows(*access, -1, 4)), (std::vector<int>{1, 1})); // once per paycheck
    EXPECT_EQ(ids(LoadClientRows(*access, 1, 4)), (std::vector<int>{}));
    EXPECT_EQ(ids(LoadDeleteRows(*access, {2, 4})), (std::vector<int>{1, 3}));
    EXPECT_TRUE(ClientDeleteListSQL({2, 4}).endsWith(QStringLiteral(" where not (Client_Id in (2, 4))")));
    ASSERT_EQ(LoadGroupRows(*access).size(), 1u);
}

TEST(ClientPickerText, SearchAndMasking)
{
    EXPECT_TRUE(StartsWithSearch(QStringLiteral("SMIley"), QStringLiteral("smi")));
    EXPECT_FALSE(StartsWithSearch(QStringLiteral("Osmith"), QStringLiteral("smi")));
    EXPECT_TRUE(StartsWithSearch(QStringLiteral("x"), QStringLiteral("  ")));
    EXPECT_EQ(MaskSSN(QStringLiteral("123-45-6789")), QStringLiteral("123-45-XXXX"));
    EXPECT_EQ(MaskSSN(QStringLiteral("12-3-4")), QStringLiteral("12-X-X"));
    EXPECT_EQ(MaskSSN(QStringLiteral("12345")), QStringLiteral("12345"));
}

} // namespace
} // namespace qarn::clients
