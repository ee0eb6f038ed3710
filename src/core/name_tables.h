// The constant name tables of the shared enumerations, indexed by ordinal, with the texts the
// lists and reports show; and the fixed dates and the empty state record.
#pragma once

#include "core/date_time.h"
#include "core/shared_enums.h"
#include "core/states.h"

#include <QString>

#include <array>

namespace qarn::core {

inline constexpr std::array<const char*, 24> QARNCalcTypeNames = {
    "Annuity Calc", "Asset Alloc",  "Batch Proc", "College",  "Debt Min",      "Database",     "Gap Analysis",   "Int Calc",
    "Life Ins.",    "MAC",          "Multi-Tier", "Paycheck", "Prod Compare",  "Quick Gap",    "Rate of Return", "RMD",
    "Prod Compare", "Roth Convert", "Roth IRA",   "72(t)",    "Split Annuity", "Tax Deferral", "Pension Max",    "Social Security",
};
inline constexpr std::array<const char*, 2> GenderNames = {"Female", "Male"};
inline constexpr std::array<const char*, 12> MonthNames = {
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December",
};
inline constexpr std::array<const char*, 12> ShortMonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sep", "Oct", "Nov", "Dec",
};
inline constexpr std::array<const char*, 2> ClientSpouseNames = {"Client", "Spouse"};
// Both TDepositPeriod and TDepositsOccur.
inline constexpr std::array<const char*, 2> DepositTimingNames = {"End of Period", "Beginning of Period"};
inline constexpr std::array<const char*, 2> PossessivePronouns = {"her", "his"};
inline constexpr std::array<const char*, 2> ObjectPronouns = {"her", "him"};
inline constexpr std::array<const char*, 2> SubjectPronouns = {"she", "he"};
inline constexpr std::array<const char*, 3> AfterExportFileActionNames = {"None", "Open File", "Open Folder"};
inline constexpr std::array<const char*, 2> MaritalStatusNames = {"Married", "Single"};
inline constexpr std::array<const char*, 3> PaymentPatternNames = {
    "Level Payments",
    "Annually Increase by a %",
    "Annually Increase by a $",
};
inline constexpr std::array<const char*, 2> YesNoNames = {"No", "Yes"};
inline constexpr std::array<const char*, 2> BooleanNames = {"False", "True"};
inline constexpr std::array<const char*, 2> BooleanTexts = {"False", "True"};
inline constexpr std::array<const char*, 2> BooleanFlags = {"F", "T"};
inline constexpr std::array<const char*, 8> TimeZoneShortNames = {"E", "C", "M", "P", "EST", "MST", "CST", "PST"};
inline constexpr std::array<const char*, 8> TimeZoneLongNames = {
    "Eastern", "Central", "Mountain", "Pacific", "Eastern", "Central", "Mountain", "Pacific",
};
inline constexpr std::array<const char*, 52> OrdinalWordTable = {
    "first",        "second",        "third",          "fourth",        "fifth",          "sixth",         "seventh",       "eighth",
    "ninth",        "tenth",         "eleventh",       "twelfth",       "thirteenth",     "fourteenth",    "fifteenth",     "sixteenth",
    "seventeenth",  "eighteenth",    "nineteenth",     "twentieth",     "twenty-first",   "twenty-second", "twenty-third",  "twenty-fourth",
    "twenty-fifth", "twenty-sixth",  "twenty-seventh", "twenty-eighth", "twenty-ninth",   "thirtieth",     "thirty-first",  "thirty-second",
    "thirty-third", "thirty-fourth", "thirty-fifth",   "thirty-sixth",  "thirty-seventh", "thirty-eighth", "thirty-ninth",  "fortieth",
    "forty-first",  "forty-second",  "forty-third",    "forty-fourth",  "forty-fifth",    "forty-sixth",   "forty-seventh", "forty-eighth",
    "forty-ninth",  "fiftieth",      "fifty-first",    "fifty-second",
};

inline constexpr std::array<const char*, 100> NumberWordTable = {
    "one",           "two",          "three",        "four",         "five",          "six",           "seven",        "eight",
    "nine",          "ten",          "eleven",       "twelve",       "thirteen",      "fourteen",      "fifteen",      "sixteen",
    "seventeen",     "eighteen",     "nineteen",     "twenty",       "twenty one",    "twenty two",    "twenty three", "twenty four",
    "twenty five",   "twenty six",   "twenty seven", "twenty eight", "twenty nine",   "thirty",        "thirty one",   "thirty two",
    "thirty three",  "thirty four",  "thirty five",  "thirty six",   "thirty seven",  "thirty eight",  "thirty nine",  "forty",
    "forty one",     "forty two",    "forty three",  "forty four",   "forty five",    "forty six",     "forty seven",  "forty eight",
    "forty nine",    "fifty",        "fifty one",    "fifty two",    "fifty three",   "fifty four",    "fifty five",   "fifty six",
    "fifty seven",   "fifty eight",  "fifty nine",   "sixty",        "sixty one",     "sixty two",     "sixty three",  "sixty four",
    "sixty five",    "sixty six",    "sixty seven",  "sixty eight",  "sixty nine",    "seventy",       "seventy one",  "seventy two",
    "seventy three", "seventy four", "seventy five", "seventy six",  "seventy seven", "seventy eight", "seventy nine", "eighty",
    "eighty one",    "eighty two",   "eighty three", "eighty four",  "eighty five",   "eighty six",    "eighty seven", "eighty eight",
    "eighty nine",   "ninety",       "ninety one",   "ninety two",   "ninety three",  "ninety four",   "ninety five",  "ninety six",
    "ninety seven",  "ninety eight", "ninety nine",  "one hundred",
};
inline constexpr std::array<const char*, 2> SummerPaySubtractMethodNames = {"% of Paycheck", "Constant $"};
inline constexpr std::array<const char*, 9> LocalTaxMethodNames = {
    "None",
    "Constant $/Paycheck",
    "% of Gross",
    "% of State",
    "% of Federal",
    "City of Yonkers: Resident",
    "City of Yonkers: Non-Resident",
    "City of New York: Resident",
    "% of State Taxable Income",
};
inline constexpr std::array<const char*, 9> LocalTaxDisplayFormats = {
    "", "$,0.00;-$,0.00", ",0.0000%;-,0.0000%", ",0.0000%;-,0.0000%", ",0.0000%;-,0.0000%", "", "", "", ",0.0000%;-,0.0000%",
};
inline constexpr std::array<const char*, 7> WithholdingTableNames = {
    "Weekly", "Bi-Weekly", "Semi-Monthly", "Quad-Weekly", "Monthly", "Annual", "Payroll Periods",
};
inline constexpr std::array<const char*, 5> ContribMethodNames = {
    "Percent of Pay", "Dollar per Paycheck", "Specific Dollar, then Percent", "Retirement Plan", "None",
};
inline constexpr std::array<const char*, 5> ContribDisplayFormats = {
    ",0.0000%;-0.0000%", "$,0.00;-$,0.00", "", ",0.0000%;-,0.0000%", "",
};
inline constexpr std::array<const char*, 2> EEContribMethodNames = {"Dollar Value", "Percent of Paycheck"};

// The entry of a table for an enumeration value, as text; empty outside the table.
template <std::size_t N, class E> QString NameOf(const std::array<const char*, N>& table, E value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < N ? QString::fromUtf8(table[index]) : QString();
}

// "No state".
inline constexpr TQARNState EmptyQARNState = {-1, "", "", false, 0};
// 31 December 2050.
DateTime FarFutureDate();
// Today at the first call (made once at start-up by InitProgramStartDate).
DateTime ProgramStartDate();
void InitProgramStartDate();

} // namespace qarn::core
