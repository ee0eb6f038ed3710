// The byte limits the client-file editors are held to are the widths of the columns they write.
#include "clients/text_column_widths.h"

#include "support/client_db.h"

#include <gtest/gtest.h>

namespace qarn::clients {
namespace {

TEST(TextColumnWidths, AreTheColumnsOwn)
{
    struct Case {
        int bytes;
        const char* table;
        const char* columns;
    };
    const Case cases[] = {
        {kClientTextBytes, "ClientInfo", "FirstName LastName SpouseName Address City Zip HomePhone Fax Representative Client_Number"},
        {kClientTextBytes, "PersonInfo", "Salutation DearName Email WorkPhone WorkPhoneExt CellPhone Citizenship Country_Of_Res"},
        {kMiddleInitialBytes, "PersonInfo", "Middle_Initial"},
        {kEmployerNameBytes, "EmployerInfo", "Employer_Name"},
        {kEmployerTextBytes, "EmployerInfo", "City ContactName PensionPlanPrompt"},
        {kEmployerPhoneBytes, "EmployerInfo", "ContactPhone"},
        {kEmployerCodeBytes, "EmployerInfo", "State ZipCode ContactPhoneExt"},
        {kGroupNameBytes, "GroupInfo", "Group_Name"},
        {kAgentNameBytes, "AgentInfo", "First_Name Last_Name"},
        {kLoginNameBytes, "AgentInfo", "LoginName"},
        {kWordBytes, "ContactTypes", "ContactType_Name"},
        {kWordBytes, "KeywordTypes", "KeywordType_Name"},
        {kWordBytes, "NoteTypes", "NoteType_Name"},
        {kWordBytes, "StatusTypes", "StatusType_Name"},
    };
    auto access = test::OpenClientDatabase(QStringLiteral("text_columns.fdb"));
    for (const Case& c : cases)
        for (const QString& column : QString::fromLatin1(c.columns).split(QLatin1Char(' ')))
            EXPECT_EQ(testsupport::TextColumnBytes(*access, QString::fromLatin1(c.table), column), c.bytes)
                << c.table << "." << column.toStdString();
}

} // namespace
} // namespace qarn::clients
