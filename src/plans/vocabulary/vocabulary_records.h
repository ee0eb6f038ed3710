// Small records of the plan vocabulary: the accumulation date, a month's account value, the daily
// growth factors of an annual return, script constants, option-routine descriptors and the state
// table.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/variant.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "platform/script/script_host_objects.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace qarn::plans {

struct TAccumDate {
    qint32 Number = 0;
    core::DateTime Date;
    quint16 Year = 0, Month = 0, DayOfMonth = 0;
    qint32 PaycheckNo = 0;
    core::Money Salary, MTDSalary, YTDSalary;
    bool IsLeapYear = false;
    qint32 Days = 0;
    qint32 Quarter = 0;
    bool LastInYear = false, FirstInMonth = false, FirstInYear = false, HasDeposit = true;
    double YOS = 0;
    double PrevAge = 0;
    core::DateTime PrevDate, NextDate;
    quint16 NextYear = 0, NextQuarter = 0, NextMonth = 0;
    bool IsLastDate = false;
    core::Money SSWB;
    double Age = 0;

    void AssignDates(core::DateTime aDate, core::DateTime aNextDate);
    void Assign(const TAccumDate& aItem) { *this = aItem; }
    static QString LogHeader();
    QString CommaText() const;
};

class TMonthlyActValue : public script::TatHostObject<TMonthlyActValue> {
public:
    TMonthlyActValue(double aBalance = 0, double aDistribution = 0) : FBalance(aBalance), FDistribution(aDistribution) {}
    double Balance() const { return FBalance; }
    double Distribution() const { return FDistribution; }
    void Assign(const TMonthlyActValue& o) { *this = o; }

private:
    double FBalance;
    double FDistribution;
};

// Growth factors of an annual return: per day and over 2 to 366 days, for 365- and 366-day years.
class TROREquivalent : public script::TatHostObject<TROREquivalent> {
public:
    explicit TROREquivalent(double aROR);
    double ROR() const { return FROR; }
    double Daily(bool aLeapYear) const { return FDaily[aLeapYear ? 1 : 0]; }
    // n from 2 to 366.
    double Monthly(int aDays, bool aLeapYear) const { return FMonthly[2 * (aDays - 2) + (aLeapYear ? 1 : 0)]; }

private:
    double FROR;
    std::array<double, 2> FDaily;
    std::array<double, 730> FMonthly;
};

// A cache keyed by the return (equal within 0.0001).
class TROREquivalents : public script::TatHostObject<TROREquivalents> {
public:
    const TROREquivalent& GetRates(double aROR);
    const TROREquivalent& Add(double aROR) { return GetRates(aROR); }
    double GetRates(double aROR, int aDays, bool aLeapYear);
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<std::unique_ptr<TROREquivalent>> FItems;
};

class TScriptConst {
public:
    qint32 ScriptConstID = -1;
    TScriptConstDomain Domain = TScriptConstDomain::scdState;
    qint32 StateID = -1;
    qint32 PlanID = -1;
    bool Active = true;
    QString Name, Descrip, URL;
    core::Variant Value;
    core::DateTime NextUpdate;
    core::DateTime LastUpdated;

    TScriptConstDataType DataType() const { return FDataType; }
    // Converts the held value: not an integer (for scdtInteger) or not a number (for scdtFloat)
    // becomes null.
    void SetDataType(TScriptConstDataType aType);
    QString ValueToStr() const { return Value.toString(); }
    // Tagged fields ended by tag 0; any other tag ends the reading too.
    void LoadFromStream(const QByteArray& aStream);
    QByteArray SaveToStream() const;

private:
    TScriptConstDataType FDataType = TScriptConstDataType::scdtString;
};

class TScriptConsts {
public:
    TScriptConst& Add(std::unique_ptr<TScriptConst> aScriptConst);
    int Count() const { return static_cast<int>(FItems.size()); }
    TScriptConst& Items(int i) const { return *FItems[i]; }
    // A new active string constant "None" named uniquely in the list; not added.
    std::unique_ptr<TScriptConst> CreateScriptConst(TScriptConstDomain aDomain, int aStateID, int aPlanID) const;

private:
    std::vector<std::unique_ptr<TScriptConst>> FItems;
};

struct TDBOptionCalcInfo {
    TScriptProcType ScriptProcType = TScriptProcType::sptMethod;
    QString ProcName;
    qint32 SortOrder = 0;
    QString Variables;
    QString Descrip;
    int VariCount() const;
    QString VariName(int aIndex) const;
    QString ProcText() const;
};

struct TStateInfo {
    qint32 ID;
    const char* Abbr;
    const char* Name;
    bool IsState;
};
// The fifty states and the District, alphabetical by name.
const std::array<TStateInfo, 51>& StateTable();

// Today and 31 December of the retirement year + 50.
void GetRestrictDistDateRange(int aRetireYear, core::DateTime& aMinDate, core::DateTime& aMaxDate);

} // namespace qarn::plans
