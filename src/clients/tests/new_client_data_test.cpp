#include "clients/new_client_data.h"

#include "core/clock.h"
#include "db/db_access.h"
#include "settings/register_settings_classes.h"
#include "support/client_db.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

using core::EncodeDate;
using test::Exec;
using test::QueryInt;
using test::QueryText;
using I = TNewClientItem;

class NewClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses(); // new person rows take their defaults from the settings
        access = test::OpenClientDatabase(
            QStringLiteral("newclient_%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (4, 'School District')"));
        Exec(*access, QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (7, 'Hospital')"));
        settings.UseNullDOB = true;
    }
    std::unique_ptr<TNewClientModel> model(TClientActionType cat, int clientID = 0)
    {
        auto m = std::make_unique<TNewClientModel>(cat, settings, *access, clientID);
        if (cat == TClientActionType::catEdit)
            m->LoadClientData();
        return m;
    }
    int count(const QString& sql) { return QueryInt(*access, sql); }
    // A saved client with a spouse, both with an employer, in Detail mode with everything shown.
    int savedCouple()
    {
        settings.Detail = true;
        settings.ShowSSN = true;
        auto m = model(TClientActionType::catNew);
        m->Client.FirstName = QStringLiteral(" Ann ");
        m->Client.LastName = QStringLiteral("O'Neil");
        m->Client.SSN = QStringLiteral("123-45-6789");
        m->Client.DOB = EncodeDate(1965, 4, 2);
        m->Client.DOE = EncodeDate(1990, 9, 1);
        m->Client.EmployerID = 4;
        m->Client.Email = QStringLiteral("ann@example.com");
        m->Address = QStringLiteral("1 Elm St\r\nApt 2");
        m->Representative = QStringLiteral("Rep");
        m->HasSpouse = true;
        m->Spouse.FirstName = QStringLiteral("Bob");
        m->Spouse.LastName = QStringLiteral("O'Neil");
        m->Spouse.SSN = QStringLiteral("987-65-4321");
        m->Spouse.DOB = EncodeDate(1900, 1, 1); // held at the nearer limit
        m->Spouse.EmployerID = 7;
        EXPECT_EQ(m->ValidateEntries(), QString());
        m->SaveClientData(3);
        settings = TNewClientSettings();
        return m->ClientID();
    }

    std::unique_ptr<db::TDBAccess> access;
    TNewClientSettings settings;
};

TEST_F(NewClientTest, EntryRulesInOrder)
{
    auto m = model(TClientActionType::catNew);
    QSet<I> failing;
    EXPECT_EQ(m->ValidateEntries(&failing), QStringLiteral("Client's First Name must be entered."));
    EXPECT_EQ(failing, (QSet<I>{I::ClientFirst, I::ClientLast, I::ClientDOB}));
    m->Client.FirstName = QStringLiteral("Ann");
    EXPECT_EQ(m->ValidateEntries(), QStringLiteral("Client's Last Name must be entered."));
    m->Client.LastName = QStringLiteral("Lee");
    struct Case {
        core::DateTime dob;
        const char* message;
    } cases[] = {{EncodeDate(1919, 12, 31), "A valid client's date of birth (DOB) must be entered."},
                 {EncodeDate(2009, 1, 2), "A valid client's date of birth (DOB) must be entered."},
                 {EncodeDate(1920, 1, 1), ""},
                 {EncodeDate(2009, 1, 1), ""}};
    for (const Case& c : cases) {
        m->Client.DOB = c.dob;
        EXPECT_EQ(m->ValidateEntries(), QString::fromUtf8(c.message));
    }
    m->Client.DOB = EncodeDate(1960, 3, 15);
    const auto limits = m->DOELimits(core::TClientSpouse::csClient);
    EXPECT_EQ(*limits.Min, EncodeDate(1975, 3, 15));
    EXPECT_EQ(*limits.Max, EncodeDate(2050, 3, 15));
    m->Client.DOE = EncodeDate(1970, 1, 1);
    EXPECT_EQ(m->ValidateEntries(), QStringLiteral("The employment date for the client is invalid."));
    m->UpdateEmploymentDateRanges();
    EXPECT_EQ(*m->Client.DOE, EncodeDate(1975, 3, 15));

    m->HasSpouse = true;
    EXPECT_EQ(m->ValidateEntries(), QStringLiteral("Spouse's First Name must be entered."));
    m->Spouse.FirstName = m->Spouse.LastName = QStringLiteral("Lee");
    EXPECT_EQ(m->ValidateEntries(), QStringLiteral("The Spouse's date of birth (DOB) must be entered."));
    m->Spouse.DOB = EncodeDate(1962, 1, 1);
    m->Spouse.DOE = EncodeDate(1970, 1, 1);
    EXPECT_EQ(m->ValidateEntries(), QStringLiteral("The employment date for the spouse is invalid"));
    m->Spouse.DOE.reset();
    m->SSNOwner = [](const QString& ssn) { return ssn == QLatin1String("111-22-3333") ? 9 : 0; };
    m->Spouse.SSN = QStringLiteral("111-22-3333");
    EXPECT_EQ(m->ValidateEntries(), QStringLiteral("Spouse's Social Security Number already in use."));
    m->Client.SSN = QStringLiteral("111-22-3333");
    EXPECT_EQ(m->ValidateEntries(), QStringLiteral("Client's Social Security Number already in use."));
}

TEST_F(NewClientTest, ANewSpouseTakesTheOtherGender)
{
    settings.DefaultGender = core::TGender::geMale;
    auto m = model(TClientActionType::catNew);
    EXPECT_EQ(m->Spouse.Gender, core::TGender::geFemale);
    EXPECT_EQ(m->Client.EmployerID, 0); // "<None>" while no default employer is used
    m->Client.Gender = core::TGender::geFemale;
    m->ResetSpouse();
    EXPECT_EQ(m->Spouse.Gender, core::TGender::geMale);
    EXPECT_EQ(m->Spouse.Citizenship, QStringLiteral("U.S. Citizen"));
}

TEST_F(NewClientTest, ANewClientFileIsWrittenInOneGo)
{
    const int id = savedCouple();
    EXPECT_GT(id, 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ClientInfo where Client_Id = %1 and Encrypted = 'F' and Agent_Id = 3 and "
                                   "FirstName = 'Ann' and SpouseName = 'Bob' and SSN = '123-45-6789' and Spouse_SSN = '987-65-4321'")
                        .arg(id)),
              1);
    EXPECT_EQ(QueryText(*access, QStringLiteral("select Address from ClientInfo where Client_Id = %1").arg(id)),
              QStringLiteral("1 Elm St\r\nApt 2"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PersonInfo where Client_Id = %1").arg(id)), 2);
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from PersonInfo where Client_Id = %1 and Person_Type_Id = 1 and DOB = '1920-01-01'").arg(id)),
        1);
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from PersonInfo where Client_Id = %1 and Person_Type_Id = 0 and SpouseDOB = '1920-01-01' "
                             "and DOE = '1990-09-01' and EnteredPlanDate = '1990-09-01'")
                  .arg(id)),
        1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PaycheckInfo py join PersonInfo pi on pi.Person_Id = py.Person_Id "
                                   "where pi.Client_Id = %1 and py.Employer_Id = pi.Person_Type_Id * 3 + 4")
                        .arg(id)),
              2);

    // Loaded back for a modify run, every field is where it was typed.
    settings.ShowSSN = true;
    auto m = model(TClientActionType::catEdit, id);
    EXPECT_EQ(m->Client.FirstName, QStringLiteral("Ann"));
    EXPECT_EQ(m->Client.SSN, QStringLiteral("123-45-6789"));
    EXPECT_EQ(m->Client.EmployerID, 4);
    EXPECT_EQ(m->Spouse.EmployerID, 7);
    EXPECT_TRUE(m->HasSpouse);
    EXPECT_EQ(*m->Spouse.DOB, EncodeDate(1920, 1, 1));
    EXPECT_EQ(*m->Client.DOE, EncodeDate(1990, 9, 1));
    m->SSNOwner = [id](const QString&) { return id; };
    EXPECT_EQ(m->ValidateEntries(), QString()); // its own SSN is no collision
}

TEST_F(NewClientTest, ModifyInSimpleModeKeepsWhatItDoesNotShow)
{
    const int id = savedCouple();
    auto m = model(TClientActionType::catEdit, id);
    m->Client.LastName = QStringLiteral("Smith");
    m->Client.RetireAge = 62;
    m->Client.EmployerID = 0; // "<None>" clears the paycheck's employer
    m->Client.DOE.reset();
    m->HasSpouse = false;
    m->SaveClientData(3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ClientInfo where Client_Id = %1 and LastName = 'Smith' and SSN = '123-45-6789' "
                                   "and Spouse_SSN = '987-65-4321' and Representative = 'Rep' and SpouseName = ''")
                        .arg(id)),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PersonInfo where Client_Id = %1 and RetireAge = 62 and Email = 'ann@example.com' "
                                   "and DOE is null and EnteredPlanDate is null")
                        .arg(id)),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PersonInfo where Client_Id = %1").arg(id)), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PaycheckInfo py join PersonInfo pi on pi.Person_Id = py.Person_Id "
                                   "where pi.Client_Id = %1 and py.Employer_Id is null")
                        .arg(id)),
              1);
}

TEST_F(NewClientTest, AFailedSaveLeavesNothingBehind)
{
    auto m = model(TClientActionType::catNew);
    m->Client.FirstName = QStringLiteral("Ann");
    m->Client.LastName = QStringLiteral("Lee");
    m->Client.DOB = EncodeDate(1970, 1, 1);
    m->Client.EmployerID = 4;
    m->Client.RetireMonthItem = 20; // the person row's check refuses it after the client row is written
    EXPECT_THROW(m->SaveClientData(1), std::exception);
    EXPECT_EQ(m->ClientID(), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ClientInfo")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PersonInfo")), 0);
}

} // namespace
} // namespace qarn::clients
