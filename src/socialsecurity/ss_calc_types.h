// Vocabulary of the Social Security claiming model: enumerations with their display names, the
// date record, the person selector and the base person with its date-of-birth values.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/shared_enums.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace qarn::socialsecurity {

using core::DateTime;
using core::Money;

using TClientSpouse = core::TClientSpouse; // one enumeration for the whole program

// A set of persons; empty means "both" where the callers say so.
class TClientSpouseSet {
public:
    constexpr TClientSpouseSet() = default;
    constexpr TClientSpouseSet(std::initializer_list<TClientSpouse> items)
    {
        for (auto cs : items)
            bits_ |= 1u << static_cast<unsigned>(cs);
    }
    constexpr bool contains(TClientSpouse cs) const { return bits_ & (1u << static_cast<unsigned>(cs)); }
    constexpr bool empty() const { return bits_ == 0; }

private:
    unsigned bits_ = 0;
};

enum class TCalculatingState { csIdle, csGenerating, csCalculating, csNoCalculations };

enum class TSSActionType {
    ssaFile,
    ssaSpousal,
    ssaFileSuspend,
    ssaRestrictedApplication,
    ssaSpousalReset,
    ssaSurvivor,
    ssaEarnedIncomeFRAAdj,
    ssaEarnedIncomeOverwithheld,
    ssaEaringIncomePIAAdj,
    ssaCurrBenefits,
    ssaEarnedIncomePIASpousalAdj,
    ssaNote
};
constexpr int SSActionTypeCount = 12;

class TSSActionTypeSet {
public:
    constexpr TSSActionTypeSet() = default;
    constexpr TSSActionTypeSet(std::initializer_list<TSSActionType> items)
    {
        for (auto t : items)
            insert(t);
    }
    constexpr bool contains(TSSActionType t) const { return bits_ & bit(t); }
    constexpr void insert(TSSActionType t) { bits_ |= bit(t); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr std::uint32_t bits() const { return bits_; }
    constexpr bool operator==(const TSSActionTypeSet&) const = default;

private:
    static constexpr std::uint32_t bit(TSSActionType t) { return 1u << static_cast<unsigned>(t); }
    std::uint32_t bits_ = 0;
};

enum class TSSDescriptionType { ssdtCSSeparate, ssdtCSTogether, ssdtShort };
enum class TSSCOLAMethod { ssim10YearAvg, ssim20YearAvg, ssim30YearAvg, ssimZero, ssimCustom };
enum class TSSPaymentDayOfMonth { ssdom2ndWed, ssdom3rdWed, ssdom4thWed };
enum class TScenarioFrequency { sfQuick, sfMonthly, sfQuarterly, sfSemiannual, sfAnnual };
enum class TSSCompareIncomeMethod { sscaNone, sscaTimeValueMoney, sscaLumpSumInvestment };
enum class TSSLeftAxisType { sslatAverage, sslatAnnual };
enum class TBottomAxisType { batAges, batCalendarYear };
enum class TSSBenefitMethod { ssbmProjectedValue, ssbmHistoricalIncome, ssbmMonthlyIncome, ssbmNone };
enum class TSocialSecurityStartMethod { sssmNone, sssmRetireAge, sssmNoPenalty, sssmManualAge, sssmScenario };
enum class TSocialSecurityValueMethod { ssvmCalculate, ssvmFRAValueFuture, ssvmFRAToday, ssvmSpecificValue };

inline constexpr std::array<const char*, 3> SSCompareIncomeMethodNames = {"Highest Lifetime Income", "Highest Present Value",
                                                                          "Highest Lump-Sum Investment"};
inline constexpr std::array<const char*, 5> SSCOLAMethodNames = {"10 Year Average", "20 Year Average", "30 Year Average", "No Inflation",
                                                                 "Custom"};
inline constexpr std::array<const char*, 5> ScenarioFrequencyNames = {"Smart Select", "Monthly", "Quarterly", "Semiannually", "Annually"};
inline constexpr std::array<const char*, 3> SSScenarioGroupingNames = {"None", "Client Age", "Spouse Age"};
inline constexpr std::array<const char*, 2> SSLeftAxisTypeNames = {"Average Monthly Income", "Annual Income"};
inline constexpr std::array<const char*, 4> SSBenefitMethodNames = {"Estimated Benefit", "Historical Income",
                                                                    "Currently Receiving Benefits", "No Benefit"};
inline constexpr std::array<const char*, 5> SocialSecurityStartMethodNames = {
    "Do Not Calculate", "Retirement or 62 (Latter of)", "Age No Penalty Occurs", "Specified Age", "Corvane Social Security Models"};
inline constexpr std::array<const char*, 4> SocialSecurityValueMethodNames = {
    "Calculate", "Value at Full Retirement Age", "Full Retirement Age Value in Today's Dollars", "Specific Starting Value"};
inline constexpr std::array<const char*, 4> SocialSecurityValueMethodShortNames = {"Calculate", "Value at FRA",
                                                                                   "FRA Value in Today's Dollars", "Starting Value"};
// Years of substantial earnings (20 or less ... 30 or more) and years of income averaged (10 ... 35).
QString SSWEPYearsName(int index);
QString SSIncomeYearsName(int index);
constexpr int SSWEPYearsNameCount = 11;
constexpr int SSIncomeYearsNameCount = 26;

template <typename E> constexpr int Ord(E value) { return static_cast<int>(value); }

struct TDateRec {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;

    static TDateRec FromDate(DateTime date);
    // Reads the program's short date text; throws EConvertError when it is no date.
    static TDateRec FromText(const QString& text);
    DateTime ToDate() const;
    TDateRec AddDay(int days) const;
    TDateRec AddMonth(int months) const;
    TDateRec AddYear(int years) const;
    void IncDay(int days = 1) { *this = AddDay(days); }
    void IncMonth(int months = 1) { *this = AddMonth(months); }
    void IncYear(int years = 1) { *this = AddYear(years); }
};

// The birth year the benefit rules use: an age is attained the day before the birthday, so a
// person born on 1 January counts as born in the year before.
int SSBirthYearOf(DateTime aDOB);

// Dates of birth the model accepts, both included.
DateTime MinDateOfBirth();
DateTime MaxDateOfBirth();

class TSSBasePerson {
public:
    virtual ~TSSBasePerson() = default;

    DateTime DOB() const { return dob_; }
    void SetDOB(DateTime aDOB);
    std::uint16_t BirthYear() const { return birthYear_; }
    std::uint16_t BirthMonth() const { return birthMonth_; }
    std::uint16_t BirthDayOfMonth() const { return birthDay_; }
    // The birth year the benefit rules use: one less for a person born on 1 January.
    std::uint16_t SSBirthYear() const { return ssBirthYear_; }
    bool DOBValid() const { return dobValid_; }
    double CurrAge() const { return currAge_; }

    void Assign(const TSSBasePerson& aPerson) { SetDOB(aPerson.DOB()); }
    // The date work stops, for the earnings record; 0 when the person has none.
    virtual DateTime RetireDate() const { return DateTime(); }

protected:
    // The date of birth with its parts as aPerson holds them, leaving the age to the caller: a
    // copy made for every scenario of a grid would otherwise read the clock each time.
    void CopyDOB(const TSSBasePerson& aPerson)
    {
        dob_ = aPerson.dob_;
        birthYear_ = aPerson.birthYear_;
        birthMonth_ = aPerson.birthMonth_;
        birthDay_ = aPerson.birthDay_;
        ssBirthYear_ = aPerson.ssBirthYear_;
        dobValid_ = aPerson.dobValid_;
    }

    double currAge_ = 0;

private:
    DateTime dob_;
    std::uint16_t birthYear_ = 0, birthMonth_ = 0, birthDay_ = 0, ssBirthYear_ = 0;
    bool dobValid_ = false;
};

TSSPaymentDayOfMonth GetPaymentDayOfMonth(int aDay);
DateTime GetPaymentDate(TSSPaymentDayOfMonth aWeek, DateTime aFirstOfMonth);

} // namespace qarn::socialsecurity
