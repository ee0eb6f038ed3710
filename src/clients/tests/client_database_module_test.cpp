#include "clients/client_database_module.h"

#include "clients/birthday_retire_lists.h"
#include "clients/client_custom_fields.h"
#include "clients/word_list_ids.h"
#include "core/date_time.h"
#include "db/db_access.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using core::EncodeDate;
using test::Exec;
using test::QueryInt;
using test::QueryText;

TEST(BirthdayRetireLists, BirthdaysSortThroughTheYearAndTheRetireListFindsByID)
{
    TDateIDList list;
    list.Add(1, EncodeDate(1960, 3, 5));
    list.Add(2, EncodeDate(1955, 3, 5));
    list.Add(3, EncodeDate(1970, 1, 20));
    list.Add(4, EncodeDate(1964, 2, 29));
    list.Add(5, EncodeDate(1966, 3, 1));
    list.Add(6, EncodeDate(1961, 2, 28));
    list.SortByDayOfYear();
    std::vector<int> order;
    for (int i = 0; i < list.Count(); ++i)
        order.push_back(list[i].ID());
    EXPECT_EQ(order, (std::vector<int>{3, 6, 4, 5, 2, 1}));

    TClientDOBAndRetireInfoList retire;
    EXPECT_EQ(retire.ByID(1, 0), nullptr);
    retire.Add(7, 0, EncodeDate(1960, 1, 1), 65, 1);
    retire.Sort();
    EXPECT_NE(retire.ByID(7, 0), nullptr); // one entry: found by the first-entry test
    for (int id : {9, 3, 12, 5})
        for (int type : {1, 0})
            retire.Add(id, type, EncodeDate(1960, 1, 1), 65, 1);
    retire.Sort();
    for (int id : {3, 5, 7, 9, 12})
        EXPECT_NE(retire.ByID(id, 0), nullptr) << id;
    EXPECT_NE(retire.ByID(9, 1), nullptr);
    EXPECT_EQ(retire.ByID(7, 1), nullptr);
    EXPECT_EQ(retire.ByID(8, 0), nullptr);
    EXPECT_EQ(retire.ByID(13, 0), nullptr);
}

TEST(BirthdayRetireLists, RetirementValuesAreWorkedOutOnceAfterAChange)
{
    const auto clock = testsupport::ClockAt(2026, 6, 15);
    TClientDOBAndRetireInfo past;
    past.SetValues(1, 0, EncodeDate(1950, 4, 10), 65, 4);
    EXPECT_EQ(past.YearsToRetirement(), 0.0);
    EXPECT_GT(past.RetireAge(), 64.9);
    TClientDOBAndRetireInfo future;
    future.SetValues(2, 0, EncodeDate(1970, 6, 10), 66, 6);
    EXPECT_EQ(future.RetireDate(), EncodeDate(2036, 6, 30));
    EXPECT_NEAR(future.YearsToRetirement(), 10.04, 0.01);
    future.SetDOB(EncodeDate(1970, 6, 10));
    EXPECT_FALSE(future.Dirty()); // the same date again changes nothing
    future.SetRetireAgeInt(67);
    EXPECT_TRUE(future.Dirty());
}

TEST(WordListIDs, IDsRoundTripAndBadPiecesAreSkipped)
{
    EXPECT_EQ(WordIDsToText({3, 12}), QStringLiteral("<3><12>"));
    EXPECT_EQ(WordIDsToText({}), QString());
    EXPECT_EQ(WordIDsFromText(QStringLiteral("<3><x><99>")), (std::vector<int>{3, 99}));
    EXPECT_TRUE(WordIDsFromText(QString()).empty());
    EXPECT_EQ(WordIDsFromText(QStringLiteral("junk<7")), std::vector<int>{});
}

TEST(ClientCustomFields, DefaultsStoredFormAndChangeEvents)
{
    core::MemIni ini;
    TCustomFieldSetup setup(&ini);
    setup.LoadSettings(ini);
    ASSERT_EQ(setup.Count(), 3);
    EXPECT_EQ(setup.CustomFields(1).Caption(), QStringLiteral("Custom Field 2"));
    EXPECT_FALSE(setup.CustomFields(1).Visible());
    int changes = 0;
    setup.OnChange = [&changes](TCustomFieldSetup&) { ++changes; };
    setup.CustomFields(1).SetCaption(QStringLiteral("Custom Field 2"));
    EXPECT_EQ(changes, 0);
    setup.CustomFields(1).SetCaption(QStringLiteral("Referral"));
    setup.CustomFields(1).SetVisible(true);
    EXPECT_EQ(changes, 2);
    setup.SaveSettings(ini);
    EXPECT_EQ(ini.ReadString(QStringLiteral("CustomField2"), QStringLiteral("Caption"), {}), QStringLiteral("Referral"));
    TCustomFieldSetup again(&ini);
    again.LoadSettings(ini);
    EXPECT_TRUE(again.CustomFields(1).Visible());
}

class ClientDatabaseModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        access = test::OpenClientDatabase(
            QStringLiteral("dbmod_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        auto client = [this](int id, const char* first, const char* last, const char* ssn) {
            Exec(*access, QStringLiteral(
                              "insert into ClientInfo (Client_Id, FirstName, LastName, SSN, Encrypted) values (%1, '%2', '%3', '%4', 'F')")
                              .arg(id)
                              .arg(QLatin1String(first), QLatin1String(last), QLatin1String(ssn)));
        };
        client(7, "Jane", "Doe", "123-45-6789");
        client(2, "Al", "Bee", "");
        client(9, "Cy", "Sea", "");
        auto person = [this](int pid, int cid, int type, const char* dob) {
            Exec(*access,
                 QStringLiteral("insert into PersonInfo (Person_Id, Client_Id, Person_Type_Id, DOB, RetireAge, RetireMonth, Encrypted) "
                                "values (%1, %2, %3, '%4', 65, 6, 'F')")
                     .arg(pid)
                     .arg(cid)
                     .arg(type)
                     .arg(QLatin1String(dob)));
        };
        person(71, 7, 0, "1970-01-20");
        person(72, 7, 1, "1965-12-03");
        person(21, 2, 0, "1964-12-25");
        module = std::make_unique<TdmDatabase>(*access);
    }

    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<TdmDatabase> module;
    test::AnsweringReporter reporter;
    test::ReporterScope scope{reporter};
};

TEST_F(ClientDatabaseModuleTest, LoadsOnTheClientOrTheFirstRowAndMasksTheSSN)
{
    module->LoadClient(7);
    EXPECT_EQ(module->ActiveClientID(), 7);
    EXPECT_EQ(module->ActiveClientName(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(module->DisplayText(QStringLiteral("SSN")), QStringLiteral("123-45-XXXX"));
    EXPECT_TRUE(module->FieldReadOnly(QStringLiteral("SSN")));
    module->FullSSNAllowed = true;
    EXPECT_EQ(module->DisplayText(QStringLiteral("SSN")), QStringLiteral("123-45-6789"));
    EXPECT_FALSE(module->FieldVisible(QStringLiteral("Key_Words")));
    EXPECT_FALSE(module->FieldVisible(QStringLiteral("Custom1")));
    EXPECT_TRUE(module->FieldVisible(QStringLiteral("FullAddress")));
    EXPECT_EQ(module->FieldLabel(QStringLiteral("SpouseName")), QStringLiteral("Spouse's Name"));
    EXPECT_TRUE(module->HasSpouse());
    module->LoadClient(12345);
    EXPECT_EQ(module->dsqClients().RecNo(), 0);
}

TEST_F(ClientDatabaseModuleTest, SpouseRowsAreMadeAndDeletedOnlyAfterYes)
{
    module->LoadClient(9); // no person rows at all
    EXPECT_FALSE(module->HasSpouse());
    module->SetHasSpouse(true);
    EXPECT_TRUE(module->HasSpouse());
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from PersonInfo where Client_Id=9")), 2);
    reporter.answer = false;
    module->SetHasSpouse(false);
    EXPECT_TRUE(module->HasSpouse());
    reporter.answer = true;
    module->SetHasSpouse(false);
    EXPECT_FALSE(module->HasSpouse());
    EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from PersonInfo where Client_Id=9 and Person_Type_Id=1")), 0);
    // Both questions carry the warning sign: what goes cannot be brought back.
    EXPECT_EQ(reporter.icons, (std::vector<core::MessageKind>{core::MessageKind::Warning, core::MessageKind::Warning}));
}

TEST_F(ClientDatabaseModuleTest, SaveCorrectsTheSpousesCopiesAndRefusesANamelessClient)
{
    module->LoadClient(7);
    module->Save();
    EXPECT_EQ(QueryText(*access, QStringLiteral("select cast(SpouseDOB as date) from PersonInfo where Person_Id=71")),
              QStringLiteral("1965-12-03"));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select cast(SpouseDOB as date) from PersonInfo where Person_Id=72")),
              QStringLiteral("1970-01-20"));
    module->dsqClients().Edit();
    module->dsqClients().FieldByName(QStringLiteral("LastName")).SetAsString(QStringLiteral("  "));
    EXPECT_FALSE(module->PostClient());
    EXPECT_EQ(reporter.messages().back().text, QStringLiteral("Last Name must have a Value"));
    EXPECT_EQ(QueryText(*access, QStringLiteral("select LastName from ClientInfo where Client_Id=7")), QStringLiteral("Doe"));
}

TEST_F(ClientDatabaseModuleTest, FiltersGroupsAndNewGroup)
{
    const int groupsBefore = QueryInt(*access, QStringLiteral("select count(*) from GroupInfo"));
    Exec(*access, QStringLiteral("insert into GroupInfo (Group_Id, Group_Name) values (101, 'A')"));
    Exec(*access, QStringLiteral("insert into GroupInfo (Group_Id, Group_Name) values (102, 'B')"));
    for (auto [g, c] : {std::pair{101, 7}, {101, 2}, {102, 7}})
        Exec(*access, QStringLiteral("insert into ClientGroupList (Group_Id, Client_Id) values (%1, %2)").arg(g).arg(c));
    const int employer = 5;
    Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, PayPerYear) values (5, 'Acme', 26)"));
    Exec(*access, QStringLiteral("insert into PaycheckInfo (Person_Id, Employer_Id) values (71, %1)").arg(employer));
    Exec(*access, QStringLiteral("insert into PaycheckInfo (Person_Id, Employer_Id) values (72, %1)").arg(employer));
    module->LoadClient(7);
    EXPECT_EQ(module->GetGrouplist().size(), 2u + static_cast<std::size_t>(groupsBefore));
    EXPECT_EQ(module->GetEmployerList(true).size(), 1u);
    EXPECT_EQ(module->GetClientIdsInGroupIds({101, 102}), (std::vector<int>{7, 2, 7}));
    EXPECT_EQ(module->GetClientIdsInEmployerIds({employer}), std::vector<int>{7});
    EXPECT_EQ(module->GetClientIdsInGroupIdsEmployerIds({101, 102}, {employer}), std::vector<int>{7});
    module->CreateNewGroup(QStringLiteral("O'Brien clients"), {9, 2});
    const int g = QueryInt(*access, QStringLiteral("select Group_Id from GroupInfo where Group_Name = 'O''Brien clients'"));
    ASSERT_GT(g, 0);
    EXPECT_EQ(module->GetClientIdsInGroupIds({g}), (std::vector<int>{9, 2}));
}

TEST_F(ClientDatabaseModuleTest, ClientListAndBirthdayReportValues)
{
    const auto clock = testsupport::ClockAt(2026, 12, 10);
    module->LoadClient(7);
    module->SetClientIDArray({7, 2, 9});
    EXPECT_EQ(module->ClientInfoFieldValue(0, QStringLiteral("LastThenFirst")).toString(), QStringLiteral("Doe, Jane"));
    EXPECT_EQ(module->ClientInfoFieldValue(1, QStringLiteral("FirstName")).toString(), QStringLiteral("Al"));
    EXPECT_EQ(module->ClientInfoFieldValue(0, QStringLiteral("SSN")).toString(), QStringLiteral("123-45-XXXX"));
    EXPECT_EQ(module->ClientInfoFieldValue(0, QStringLiteral("yearstoretirement")).toString(), QStringLiteral("8y 6m"));
    EXPECT_TRUE(module->ClientInfoFieldValue(2, QStringLiteral("NoSuchField")).isNull());
    // Clients only (the December-born spouse of 7 is left out); in December next month is January.
    ASSERT_EQ(module->BirthdayList().Count(), 2);
    EXPECT_EQ(module->BirthdayList()[0].ID(), 7);
    ASSERT_EQ(module->ThisMonthBDList().Count(), 1);
    EXPECT_EQ(module->ThisMonthBDList()[0].ID(), 2);
    ASSERT_EQ(module->NextMonthBDList().Count(), 1);
    EXPECT_EQ(module->BirthdayFieldValue(module->NextMonthBDList(), 0, QStringLiteral("BirthdayMonth")).toString(),
              QStringLiteral("January"));
    EXPECT_EQ(module->BirthdayFieldValue(module->ThisMonthBDList(), 0, QStringLiteral("ClientName")).toString(), QStringLiteral("Al Bee"));
}

} // namespace
} // namespace qarn::clients
