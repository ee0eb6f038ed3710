// Turning a file's texts into stored values, guessing the mapping from headings, and the row
// checks that keep a bad row out of the import with its line and reason.
#include "core/date_time.h"
#include "import/import_check.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::import;

namespace {

// 204 bytes of UTF-8 in 102 UTF-16 units: more than a 200-byte column holds.
#define QARN_GRIN10                                                                                                                        \
    "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
const char* const kFiftyOneEmoji = QARN_GRIN10 QARN_GRIN10 QARN_GRIN10 QARN_GRIN10 QARN_GRIN10 "\xF0\x9F\x98\x80";
#undef QARN_GRIN10

TEST(ImportValues, ConversionsAndTheirReasons)
{
    struct Case {
        const char* key;
        const char* text;
        core::Variant expected; // Empty: conversion must fail
        const char* reason;
    };
    const core::Variant fail;
    const Case cases[] = {
        {"DOB", "1970-02-28", core::EncodeDate(1970, 2, 28), ""},
        {"DOB", "2/28/1970", core::EncodeDate(1970, 2, 28), ""},
        {"DOB", "02/28/70", core::EncodeDate(1970, 2, 28), ""},
        {"DOB", "02/28/05", core::EncodeDate(2005, 2, 28), ""},
        {"DOB", "19700228", core::EncodeDate(1970, 2, 28), ""},
        {"DOB", "25627", core::EncodeDate(1970, 2, 28), ""},
        {"DOB", "2/30/1970", fail, "Date of birth \"2/30/1970\" is not a date."},
        {"DOB", "soon", fail, "is not a date"},
        {"PaycheckAmount", "$1,234.567", 1234.57, ""},
        {"PaycheckAmount", "-5", fail, "is outside 0 to"},
        {"FedAddTax", "(12.50)", fail, "is outside"},
        {"TSAPercent", "6.5%", 6.5, ""},
        {"TSAPercent", "150", fail, "is outside 0 to 100"},
        {"RetireAge", "65", 65, ""},
        {"RetireAge", "65.5", fail, "is not a whole number"},
        {"RetireMonth", "13", fail, "Retirement month \"13\" is outside 1 to 12."},
        {"Gender", "female", 0, ""},
        {"Gender", "M", 1, ""},
        {"Gender", "x", fail, "is not F, M, Female or Male"},
        {"State", "ca", "CA", ""},
        {"State", "New York", "NY", ""},
        {"State", "Federal", fail, "is not a state"},
        {"ImportID", "123456789012345678901", fail,
         "Employee ID is longer than the 20 bytes its column holds (a letter beyond ASCII takes two or three bytes, an emoji four)."},
        {"ImportID", "éééééééééé", "éééééééééé", ""}, // twenty bytes
        {"ImportID", "ééééééééééé", fail, "Employee ID is longer than the 20 bytes"},
        {"FirstName", kFiftyOneEmoji, fail, "First name is longer than the 200 bytes"},
        {"FirstName", "  Ann  ", "Ann", ""},
        {"FirstName", "   ", core::Variant(core::Variant::Null), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        const TImportField& field = ImportFields().at(ImportFieldIndex(c.key));
        core::Variant value;
        QString reason;
        const bool ok = ConvertImportValue(field, c.text, value, reason);
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << reason.toStdString();
        } else {
            ASSERT_TRUE(ok) << reason.toStdString();
            EXPECT_EQ(value.type(), c.expected.type());
            EXPECT_EQ(value.toString(), c.expected.toString());
        }
    }
}

TEST(ImportMapping, HeadingsMapTheirFieldsOnce)
{
    const QStringList headers{"Emp ID", "FIRST NAME", "last_name", "Spouse First Name", "Birth Date", "Salary", "ST", "Notes", "First"};
    const TImportMapping m = TImportMapping::AutoMap(headers);
    EXPECT_EQ(m.Column(ImportFieldIndex("ImportID")), 0);
    EXPECT_EQ(m.Column(ImportFieldIndex("FirstName")), 1); // the caption wins over the alias "First"
    EXPECT_EQ(m.Column(ImportFieldIndex("LastName")), 2);
    EXPECT_EQ(m.Column(ImportFieldIndex("SpouseFirstName")), 3);
    EXPECT_EQ(m.Column(ImportFieldIndex("DOB")), 4);
    EXPECT_EQ(m.Column(ImportFieldIndex("AnnualPay")), 5);
    EXPECT_EQ(m.Column(ImportFieldIndex("State")), 6);
    EXPECT_FALSE(m.Mapped("Email"));
    EXPECT_TRUE(m.Problems().isEmpty());

    TImportMapping both = m;
    both.SetColumn(ImportFieldIndex("PaycheckAmount"), 7);
    both.SetColumn(ImportFieldIndex("LastName"), -1);
    EXPECT_EQ(both.Problems(), (QStringList{"Choose the column that holds the last name.",
                                            "Choose either the gross pay per paycheck or the annual pay, not both."}));
}

TEST(ImportCheck, EveryBadRowIsNamedWithItsLineAndLeftOut)
{
    TImportTable table;
    table.Headers = {"ID", "First", "Last", "DOB"};
    table.Rows = {
        {2, {"E1", "Ann", "Lee", "1970-01-31"}},
        {3, {"E2", "", "Ray", "1971-13-01"}}, // two problems
        {4, {"e1", "Cy", "Ode", ""}},         // same ID as line 2
        {5, {"E9", "Di", "Eve", ""}},         // imported before
        {6, {"", "Fay", "Gu", "02/03/1980"}},
    };
    TImportMapping mapping;
    mapping.SetColumn(ImportFieldIndex("ImportID"), 0);
    mapping.SetColumn(ImportFieldIndex("FirstName"), 1);
    mapping.SetColumn(ImportFieldIndex("LastName"), 2);
    mapping.SetColumn(ImportFieldIndex("DOB"), 3);
    const TImportCheck check = CheckImportRows(table, mapping, {"E9"});
    EXPECT_EQ(check.ValidCount(), 2);
    EXPECT_EQ(check.InvalidCount(), 3);
    ASSERT_EQ(check.ProblemCount(), 4);
    EXPECT_EQ(check.Problem(0).Line, 3);
    EXPECT_EQ(check.Problem(0).Reason, "First name is missing.");
    EXPECT_EQ(check.Problem(1).Reason, "Date of birth \"1971-13-01\" is not a date.");
    EXPECT_EQ(check.Problem(2).Line, 4);
    EXPECT_EQ(check.Problem(2).Reason, "Employee ID \"e1\" is also on line 2.");
    EXPECT_EQ(check.Problem(3).Line, 5);
    EXPECT_TRUE(check.Problem(3).Reason.contains("already in the client database"));
    EXPECT_TRUE(check.Record(4).Valid);
    EXPECT_FALSE(check.Record(4).HasSpouse());
}

} // namespace
