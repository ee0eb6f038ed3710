// The 43 global functions of ScriptedFunctions, registered in their fixed order.
#include "scripting/scripted_functions.h"

#include "core/command_line.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/format.h"
#include "core/invariant_text.h"
#include "core/money.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/ss_yearly_constants.h"
#include "plans/vocabulary/contrib_limits.h"
#include "platform/script/script_binding.h"

#include <cmath>

namespace qarn::scripting {

using namespace qarn::script;
using core::DateTime;
using core::Money;

namespace {

TScriptLogCallback& pensionLog()
{
    static TScriptLogCallback cb;
    return cb;
}

TScriptLogCallback& taxLog()
{
    static TScriptLogCallback cb;
    return cb;
}

constexpr std::uint32_t kPensionColour = 13160660; // C8D0D4
constexpr std::uint32_t kTaxColour = 13619417;     // CFD0D9

// A failing window callback is dropped until the window sets it again.
void callLog(TScriptLogCallback& cb, const QString& msg)
{
    if (!cb)
        return;
    try {
        cb(msg);
    } catch (...) {
        cb = nullptr;
    }
}

double fMoneyRound(double v) { return core::MoneyRound(v); }
double fCalculateYears(DateTime a, DateTime b) { return core::CalculateYears(a, b); }
double fCalculateAge(DateTime a, DateTime b) { return core::CalculateAge(a, b); }
DateTime fCalculateDate(DateTime a, double years) { return core::CalculateDate(a, years); }
DateTime fCalculateDateOfRetire(DateTime dob, int age, int month) { return core::CalculateDateOfRetire(dob, age, month); }
// Whole part plus one when a fraction above zero remains: Ceil(-1.5) is -1.
double fCeil(double v)
{
    double whole = std::trunc(v);
    return v - whole > 0 ? whole + 1 : whole;
}
void fTaxDebugMessage(const QString& msg, const QString& text) { ScriptTaxDebugMessage(msg, text); }
void fDebugMessage(const QString& msg) { ScriptDebugMessage(msg); }
void fDebugMsgObj(TatVirtualMachine& vm)
{
    const Value& obj = vm.GetInputArg(1);
    auto r = vm.Scripter().Resolve(obj);
    QString msg = vm.GetInputArg(0).toString() + QStringLiteral(": Class Name: ") +
                  (r.ptr ? r.cls->Name() : QStringLiteral("<object not assigned>"));
    ScriptDebugMessage(msg);
}
void fInsDebugMessage(const QString& msg) { ScriptInsDebugMessage(msg); }
bool fLogData() { return core::IsDebugMode(); }
double fStrToFloatDef(const QString& s, double def)
{
    double d = 0;
    return core::TryStrToFloatInvariant(s.trimmed(), d) ? d : def;
}
QString fTrimmedPercent(double v, int decimals) { return core::TrimmedPercent(v, decimals); }
QString fTrimmedValue(double v, int decimals) { return core::TrimmedValue(v, decimals); }
QString fTrimmedDollar(double v) { return core::TrimmedDollar(v); }
QString fGetYearsDescription(double years, bool shortYM, bool fracMonths, bool zeroYears)
{
    return core::GetYearsDescription(years, shortYM, fracMonths, zeroYears);
}
double fMinFloat(double a, double b) { return core::MinFloat(a, b); }
double fMaxFloat(double a, double b) { return core::MaxFloat(a, b); }
int fMinInteger(int a, int b) { return core::MinInteger(a, b); }
int fMaxInteger(int a, int b) { return core::MaxInteger(a, b); }
// The first argument raised to the second, whatever the stored names say.
double fPower(double a, double b) { return std::pow(a, b); }
DateTime fIncYear(DateTime d, int years) { return core::IncMonth(d, 12 * years); }
int fMonthOf(DateTime d) { return core::MonthOf(d); }
DateTime fLastDayOfMonth(DateTime d) { return core::LastDayOfMonth(d); }
DateTime fPrevMonthLastDay(DateTime d) { return core::PrevMonthLastDay(d); }
DateTime fNextMonthLastDay(DateTime d) { return core::NextMonthLastDay(d, 1); }
int fCountDOYBetween(DateTime a, DateTime b, std::uint16_t m, std::uint16_t d) { return core::CountDOYBetween(a, b, m, d); }
int fGetMonthCount(DateTime a, DateTime b) { return core::GetMonthCount(a, b); }
int fGetMonthCountInclusive(DateTime a, DateTime b) { return core::GetMonthCountInclusive(a, b); }
int fCountMonthsBetween(DateTime a, DateTime b) { return core::CountMonthsBetween(a, b); }
void fGetRetireAgeFromDates(bind::TDate dob, bind::TDate retire, int& age, int& month)
{
    core::GetRetireAgeFromDates(dob, retire, age, month);
}
double fDeAnnualizeReturn(double rate, int pays) { return core::DeAnnualizeReturn(rate, pays); }
Money fGetSSILForYear(std::uint16_t y) { return core::GetSSILForYear(y); }
// Sum of the wage bases of the years ending with aEndYear, averaged, to a whole dollar.
Money fGetAvgSSIL(std::uint16_t n, std::uint16_t endYear)
{
    if (n == 0)
        return Money();
    Money sum;
    for (int y = endYear - n + 1; y <= endYear; ++y)
        sum += core::GetSSILForYear(static_cast<std::uint16_t>(y));
    return Money::fromUnits(static_cast<std::int64_t>(std::nearbyint(sum.toExtended() / n)));
}
double fGetSSILInlfation() { return 3.418271; }
int fGetSSILHighYear() { return core::GetSSILHighYear(); }
Money fAnnualCompensationLimit(std::uint16_t y) { return plans::TContribLimits::AnnualCompensationLimit(y); }
double fAnnualCompensationCOLA() { return plans::TContribLimits::AnnualCompensationCOLA(); }
int fAnnualCompensationLastYear() { return 2026; }
int fAnnualCompensationAvgCOLANumYears() { return 18; }
QString fGetNumberName(int n) { return GetNumberName(n); }

} // namespace

void SetPensionLogCallback(TScriptLogCallback callback) { pensionLog() = std::move(callback); }
void SetTaxLogCallback(TScriptLogCallback callback) { taxLog() = std::move(callback); }
bool HasPensionLogCallback() { return static_cast<bool>(pensionLog()); }
bool HasTaxLogCallback() { return static_cast<bool>(taxLog()); }

void ScriptDebugMessage(const QString& aMsg)
{
    callLog(pensionLog(), aMsg);
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("Pension Script"), kPensionColour, QStringLiteral("Pension Script Msg: ") + aMsg);
}

void ScriptTaxDebugMessage(const QString& aMsg, const QString& aText)
{
    callLog(taxLog(), aMsg);
    if (core::CodeSiteLoggingOn())
        core::TaxDebugMessage(QStringLiteral("Tax Script"), kTaxColour, aMsg, aText);
}

void ScriptInsDebugMessage(const QString& aMsg)
{
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("InsIncome Script"), kTaxColour, QStringLiteral("InsIncome Script: ") + aMsg);
}

QString GetNumberName(int aNumber)
{
    static const char* const units[] = {"",         "one",     "two",     "three",     "four",     "five",    "six",
                                        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (aNumber < 1 || aNumber > 100)
        return core::Format(QStringLiteral("%.0n"), {static_cast<double>(aNumber)});
    if (aNumber == 100)
        return QStringLiteral("one hundred");
    if (aNumber < 20)
        return QString::fromLatin1(units[aNumber]);
    QString t = QString::fromLatin1(tens[aNumber / 10]);
    if (aNumber % 10)
        t += QLatin1Char(' ') + QString::fromLatin1(units[aNumber % 10]);
    return t;
}

void TatScriptedFunctionsLibrary::Init()
{
    using bind::Function;
    auto& s = Scripter();
    const QString lib = LibraryName();
    const QString twoDates = QStringLiteral("aStartDate: TDateTime; aEndDate: TDateTime");
    Function<&fMoneyRound>(s, lib, "MoneyRound", "aValue: double");
    Function<&fCalculateYears>(s, lib, "CalculateYears", twoDates);
    Function<&fCalculateAge>(s, lib, "CalculateAge", twoDates);
    Function<&fCalculateYears>(s, lib, "CalculateYOSYears", twoDates);
    Function<&fCalculateAge>(s, lib, "CalculateAgeYears", twoDates);
    Function<&fCalculateDate>(s, lib, "CalculateDate", "aStartDate: TDateTime; aYears: double");
    Function<&fCalculateDateOfRetire>(s, lib, "CalculateDateOfRetire", "aDOB: TDateTime; aAge: integer; aMonth: integer");
    Function<&fCeil>(s, lib, "Ceil", "aValue: double");
    Function<&fTaxDebugMessage>(s, lib, "TaxDebugMessage", "aMsg: String; aText: String");
    Function<&fDebugMessage>(s, lib, "DebugMessage", "aMsg: String");
    s.LibraryClass(lib).DefineMethod("DebugMsgObj", 2, TatTypeKind::tkNone, nullptr, &fDebugMsgObj, false, 0,
                                     "aMsg: String; aObj: TObject");
    Function<&fInsDebugMessage>(s, lib, "InsDebugMessage", "aMsg: string");
    Function<&fLogData>(s, lib, "LogData");
    Function<&fStrToFloatDef>(s, lib, "StrToFloatDef", "aStr: String; aDefault: double");
    Function<&fTrimmedPercent>(s, lib, "TrimmedPercent", "aValue: double; aDecimals: integer = 4");
    Function<&fTrimmedValue>(s, lib, "TrimmedValue", "aValue: double; aDecimals: integer = 4");
    Function<&fTrimmedDollar>(s, lib, "TrimmedDollar", "aValue: double");
    Function<&fGetYearsDescription>(s, lib, "GetYearsDescription",
                                    "aYears: double; aShortYMFormat: boolean = True; aShowFracMonths: boolean = false; "
                                    "aShowZeroYears: boolean = True");
    Function<&fMinFloat>(s, lib, "MinFloat", "aValue1: double; aValue2: double");
    Function<&fMaxFloat>(s, lib, "MaxFloat", "aValue1: double; aValue2: double");
    Function<&fMinInteger>(s, lib, "MinInteger", "aValue1: integer; aValue2: integer");
    Function<&fMaxInteger>(s, lib, "MaxInteger", "aValue1: integer; aValue2: integer");
    Function<&fPower>(s, lib, "Power", "aExponent: double; aBase: double");
    Function<&fIncYear>(s, lib, "IncYear", "aDate: TDateTime; aYears: integer");
    Function<&fMonthOf>(s, lib, "MonthOf", "aDate: TDateTime");
    Function<&fLastDayOfMonth>(s, lib, "LastDayOfMonth", "aDate: TDateTime");
    Function<&fPrevMonthLastDay>(s, lib, "PrevMonthLastDay", "aDate: TDateTime");
    Function<&fNextMonthLastDay>(s, lib, "NextMonthLastDay", "aDate: TDateTime");
    Function<&fCountDOYBetween>(s, lib, "CountDOYBetween", "aStartDate: TDateTime; aEndDate: TDateTime; aMonth: word; aDay: word");
    Function<&fGetMonthCount>(s, lib, "GetMonthCount", twoDates);
    Function<&fGetMonthCountInclusive>(s, lib, "GetMonthCountInclusive", twoDates);
    Function<&fCountMonthsBetween>(s, lib, "CountMonthsBetween", twoDates);
    Function<&fGetRetireAgeFromDates>(s, lib, "GetRetireAgeFromDates",
                                      "aDOB: TDate; aRetireDate: TDate; aRetireAge: integer; aRetireMonth: integer")
        .SetVarArgs({2, 3});
    Function<&fDeAnnualizeReturn>(s, lib, "DeAnnualizeReturn", "aAnnualRate: double; aPayPerYear: integer");
    Function<&fGetSSILForYear>(s, lib, "GetSSILForYear", "aYear: word");
    Function<&fGetAvgSSIL>(s, lib, "GetAvgSSIL", "aNumYears: word; aEndYear: word");
    Function<&fGetSSILInlfation>(s, lib, "GetSSILInlfation");
    Function<&fGetSSILHighYear>(s, lib, "GetSSILHighYear");
    Function<&fAnnualCompensationLimit>(s, lib, "AnnualCompensationLimit", "aYear: word");
    Function<&fAnnualCompensationCOLA>(s, lib, "AnnualCompensationCOLA");
    Function<&fAnnualCompensationLastYear>(s, lib, "AnnualCompensationLastYear");
    Function<&fAnnualCompensationAvgCOLANumYears>(s, lib, "AnnualCompensationAvgCOLANumYears");
    Function<&fGetNumberName>(s, lib, "GetNumberName", "aNumber: integer");
}

void RegisterScriptedFunctionsLibrary()
{
    script::TatLibraryList::Instance().Register(script::LibraryClassOf<TatScriptedFunctionsLibrary>());
}

} // namespace qarn::scripting
