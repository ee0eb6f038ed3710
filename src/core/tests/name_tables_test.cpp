// Shared enumerations, their name tables and the two helpers.
#include "core/name_tables.h"

#include "core/message_buttons.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(NameTables, TablesMatchTheirEnumerations)
{
    EXPECT_EQ(NameOf(QARNCalcTypeNames, TQARNCalcType::tctProductCompare), QStringLiteral("Prod Compare"));
    EXPECT_EQ(NameOf(QARNCalcTypeNames, TQARNCalcType::tctProdCompare), QStringLiteral("Prod Compare"));
    EXPECT_EQ(NameOf(QARNCalcTypeNames, TQARNCalcType::tctSocialSecurity), QStringLiteral("Social Security"));
    EXPECT_EQ(NameOf(ShortMonthNames, TMonth::moJune), QStringLiteral("June"));
    EXPECT_EQ(NameOf(MonthNames, TMonth::moDecember), QStringLiteral("December"));
    EXPECT_EQ(NameOf(LocalTaxMethodNames, TLocalTaxMethod::ltmPercentOfStateTaxable), QStringLiteral("% of State Taxable Income"));
    EXPECT_EQ(NameOf(WithholdingTableNames, TWithholdingTable::wtCustom), QStringLiteral("Payroll Periods"));
    EXPECT_EQ(NameOf(ContribMethodNames, TContribMethod::cmNone), QStringLiteral("None"));
    EXPECT_EQ(NameOf(SubjectPronouns, TGender::geMale), QStringLiteral("he"));
    EXPECT_EQ(OrdinalWordTable[0], std::string_view("first"));
    EXPECT_EQ(OrdinalWordTable[20], std::string_view("twenty-first"));
    EXPECT_EQ(OrdinalWordTable[51], std::string_view("fifty-second"));
    EXPECT_EQ(NumberWordTable[20], std::string_view("twenty one"));
    EXPECT_EQ(NumberWordTable[99], std::string_view("one hundred"));
    EXPECT_EQ(static_cast<int>(TSetupChangedData::scdIndexContribLimit), 22);
    EXPECT_EQ(EmptyQARNState.StateID, -1);
    EXPECT_EQ(FarFutureDate(), EncodeDate(2050, 12, 31));
}

TEST(NameTables, Helpers)
{
    EXPECT_EQ(AmountForHours(40, Money::fromUnits(52000)), Money::fromUnits(1000));
    EXPECT_EQ(AmountForHours(0, Money::fromUnits(52000)), Money());
    EXPECT_EQ(AmountForHours(1, Money::fromUnits(1000)), Money::fromDouble(0.48));
    EXPECT_EQ(ToClientSpouse(1), TClientSpouse::csSpouse);
    EXPECT_EQ(ToClientSpouse(0), TClientSpouse::csClient);
    EXPECT_EQ(ToClientSpouse(7), TClientSpouse::csClient);
    TSetupChangedDataSet changed{TSetupChangedData::scdPaycheck};
    changed.insert(TSetupChangedData::sdcClientGroup);
    EXPECT_TRUE(changed.contains(TSetupChangedData::sdcClientGroup));
}

TEST(MessageButtons, CountAndDontAskCaption)
{
    EXPECT_EQ(CountSetButtons({}), 0);
    EXPECT_EQ(CountSetButtons({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbClose}), 3);
    EXPECT_EQ(DontAskCheckBoxCaption({TMsgDlgBtn::mbOK}), QStringLiteral("Do &not show this again."));
    EXPECT_EQ(DontAskCheckBoxCaption({TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}), QStringLiteral("Do &not ask this again."));
}
