// Required minimum distributions: the start age, the divisor and RMD of one account for one year
// (TRMDCalcClass, also for inherited accounts) and the year-by-year projection of one account
// with deposits, growth and distributions (TRMDAccount) for the RMD calculator.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "engine/life_expectancy.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qarn::engine {

using core::DateTime;
using core::Money;

// Age of the first required distribution by birth year: 72 before 1951, 73 for 1951-1959,
// 75 from 1960 (SECURE 2.0 Act, sec. 107).
int GetRMDStartAge(int aBirthYear);
// True when the age has reached the start age of the birth year.
bool RMDRequiredAtAge(int aBirthYear, double aAge);
inline bool IsRMDAge(int aBirthYear, double aAge) { return RMDRequiredAtAge(aBirthYear, aAge); }

class TRMDCalcClass {
public:
    TRMDCalcClass() = default;
    void Assign(const TRMDCalcClass& aOther) { *this = aOther; }

    Money AccountValue() const { return accountValue_; }
    void SetAccountValue(Money aValue);
    double Age() const { return age_; }
    void SetAge(double aAge);
    int BirthYear() const { return birthYear_; }
    void SetBirthYear(int aYear);
    bool HasBene() const { return hasBene_; }
    void SetHasBene(bool aValue);
    bool BeneIsSpouse() const { return beneIsSpouse_; }
    void SetBeneIsSpouse(bool aValue);
    bool IsBene() const { return isBene_; }
    void SetIsBene(bool aValue);
    double BenesEOYAge() const { return benesEOYAge_; }
    void SetBenesEOYAge(double aAge);
    bool Is403bAct() const { return is403bAct_; }
    void SetIs403bAct(bool aValue);
    Money Dec311986Balance() const { return dec311986Balance_; }
    void SetDec311986Balance(Money aValue);
    bool AlwaysDistribute() const { return alwaysDistribute_; }
    void SetAlwaysDistribute(bool aValue);

    double IRSTableFactor();
    Money MinimumDistribution();
    bool Error() const { return !errorMsg_.isEmpty(); }
    const QString& ErrorMsg() const { return errorMsg_; }
    bool Dirty() const { return dirty_; }

    // The year's RMD of an owner without beneficiary rules (uniform divisor, start-age test).
    Money QuickCalcRMD(int aBirthYear, double aEOYAge, Money aBalance);
    // The same with the spouse, aSpouseEOYAge at the end of the year (below 0: none), as the sole
    // beneficiary: the Joint and Last Survivor divisor when the spouse is more than ten years
    // younger (Treas. Reg. 1.401(a)(9)-5(c)(2)); the start age is the owner's as above.
    Money QuickCalcRMD(int aBirthYear, double aEOYAge, Money aBalance, double aSpouseEOYAge);
    // The year's RMD of an inherited account (aBirthYear: the beneficiary's; aInheritedYear: the
    // year the owner died); aDivisor receives the stretch divisor (0 under the ten-year rule).
    static Money QuickCalcInheritedRMD(int aBirthYear, int aInheritedYear, int aCurrentYear, Money aBalance);
    // The ten-year rule (SECURE Act, for deaths from 2020): the year by whose 31 December the
    // account must be empty, the tenth after the year of death.
    static int InheritedTenYearDeadline(int aYearOfDeath) { return aYearOfDeath + 10; }
    // The yearly RMD of years 1 to 9 under the ten-year rule when the owner died on or after the
    // required beginning date: the balance over the beneficiary's single-life divisor of the year
    // after death, less 1 for each later year; 0 for 2021-2024 (waived, IRS Notice 2024-35), in the
    // year of death and from the deadline year on.
    static Money QuickCalcTenYearAnnualRMD(int aBeneBirthYear, int aYearOfDeath, int aCurrentYear, Money aBalance);
    // The divisor of that yearly RMD; 0 in the years none is due.
    static double TenYearAnnualDivisor(int aBeneBirthYear, int aYearOfDeath, int aCurrentYear);
    // Whether a beneficiary other than the spouse takes the account under the ten-year rule: a death
    // from 2020 on and a beneficiary more than ten years younger than the owner (an eligible
    // designated beneficiary not more than ten years younger keeps the life-expectancy stretch;
    // IRC 401(a)(9)(H), (E)(ii)(V)).
    static bool TenYearRuleApplies(int aYearOfDeath, DateTime aOwnersDOB, DateTime aBenesDOB);
    // The required beginning date: 1 April of the year after the owner reaches the start age.
    static DateTime RequiredBeginningDate(int aOwnersBirthYear);
    static Money QuickCalcInheritedRMD(int aBirthYear, int aInheritedYear, int aCurrentYear, Money aBalance, double& aDivisor);

private:
    void Calculate();
    double uniformDivisor();
    void changed() { dirty_ = true; }

    Money accountValue_;
    double age_ = 0.0;
    int birthYear_ = 0;
    bool hasBene_ = false;
    bool beneIsSpouse_ = false;
    bool isBene_ = false;
    double benesEOYAge_ = 0.0;
    bool is403bAct_ = false;
    Money dec311986Balance_;
    bool alwaysDistribute_ = false;
    double factor_ = 0.0;
    Money minimum_;
    QString errorMsg_;
    bool dirty_ = true;
};

enum class TClientBene { cbClient, cbBene };
const char* ClientBeneName(TClientBene aValue);
enum class TIncreaseMethod { imNone, imPercent, imDollar };
const char* IncreaseMethodName(TIncreaseMethod aValue);
enum class TRMDDistributionTime { rmddtBOY, rmddtEOY };

struct TRMDYearValues {
    Money BOYValue;
    Money InterestEarned;
    Money RMD;
    Money EOYValue;
    void AssignValues(Money aBOY, Money aRMD, Money aInterest, Money aEOY)
    {
        BOYValue = aBOY;
        RMD = aRMD;
        InterestEarned = aInterest;
        EOYValue = aEOY;
    }
};

struct TRMDYear {
    TClientBene ClientBene = TClientBene::cbClient;
    DateTime Date;
    int Year = 0;
    double ClientAge = 0.0;
    double BeneAge = 0.0;
    double RMDFactor = 0.0;
    Money Deposit;
    TRMDYearValues StdRMD;
    // A second set of values the projection leaves at zero (read by the calculator window).
    TRMDYearValues CompareRMD;
};

class TRMDYears {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TRMDYear& operator[](int aIndex) const { return items_.at(aIndex); }
    TRMDYear& Add() { return items_.emplace_back(); }
    void Clear() { items_.clear(); }
    // The first year whose whole client age equals aAge, or -1.
    int IndexOfAge(int aAge) const;

private:
    std::vector<TRMDYear> items_;
};

class TRMDAccount {
public:
    TRMDAccount() = default;

    Money AccountValue() const { return accountValue_; }
    void SetAccountValue(Money aValue);
    DateTime ClientsDOB() const { return clientsDOB_; }
    void SetClientsDOB(DateTime aDate);
    int ClientsBirthYear() const { return clientsBirthYear_; }
    DateTime BenesDOB() const { return benesDOB_; }
    void SetBenesDOB(DateTime aDate);
    bool HasBene() const { return hasBene_; }
    void SetHasBene(bool aValue);
    bool BeneIsSpouse() const { return beneIsSpouse_; }
    void SetBeneIsSpouse(bool aValue);
    bool ShowBeneDist() const { return showBeneDist_; }
    void SetShowBeneDist(bool aValue);
    int RetireAge() const { return retireAge_; }
    void SetRetireAge(int aAge);
    double PreRetireInterestRate() const { return preRate_; }
    void SetPreRetireInterestRate(double aRate);
    double PostRetireInterestRate() const { return postRate_; }
    void SetPostRetireInterestRate(double aRate);
    void SetRateOfReturn(double aRate);
    int DepPerYear() const { return depPerYear_; }
    void SetDepPerYear(int aValue);
    Money DepValue() const { return depValue_; }
    void SetDepValue(Money aValue);
    TIncreaseMethod DepIncreaseMethod() const { return depIncreaseMethod_; }
    void SetDepIncreaseMethod(TIncreaseMethod aMethod);
    double DepIncreaseValue() const { return depIncreaseValue_; }
    void SetDepIncreaseValue(double aValue);
    Money Dec311986Balance() const { return dec311986Balance_; }
    void SetDec311986Balance(Money aValue);
    bool Is403bAct() const { return is403bAct_; }
    void SetIs403bAct(bool aValue);
    Money YTDDistributoins() const { return ytdDistributions_; }
    void SetYTDDistributoins(Money aValue) { ytdDistributions_ = aValue; }
    TRMDDistributionTime DistributionTime() const { return distributionTime_; }
    void SetDistributionTime(TRMDDistributionTime aValue);

    bool CalcClientsLifeExpect() const { return calcClientsLE_; }
    void SetCalcClientsLifeExpect(bool aValue);
    bool CalcBenesLifeExpect() const { return calcBenesLE_; }
    void SetCalcBenesLifeExpect(bool aValue);
    // Writing a life expectancy sets it by hand and turns its computed flag off.
    double ClientsLifeExpect();
    void SetClientsLifeExpect(double aYears);
    double BenesLifeExpect();
    void SetBenesLifeExpect(double aYears);

    double ClientsEOYAge();
    double BenesEOYAge();
    double ClientsLifeExpectAge();
    double BenesLifeExpectAge();
    int YearCount();
    // The stored record, without recalculating.
    const TRMDYear& Year(int aIndex) const { return years_[aIndex]; }
    bool Dirty() const { return dirty_; }

    void Calculate();

private:
    void changed();
    void requireBene() const;

    Money accountValue_;
    DateTime clientsDOB_;
    int clientsBirthYear_ = 0;
    DateTime benesDOB_;
    bool hasBene_ = false;
    bool beneIsSpouse_ = false;
    bool showBeneDist_ = false;
    int retireAge_ = 0;
    double preRate_ = 0.0;
    double postRate_ = 0.0;
    int depPerYear_ = 0;
    Money depValue_;
    TIncreaseMethod depIncreaseMethod_ = TIncreaseMethod::imNone;
    double depIncreaseValue_ = 0.0;
    Money dec311986Balance_;
    bool is403bAct_ = false;
    Money ytdDistributions_;
    TRMDDistributionTime distributionTime_ = TRMDDistributionTime::rmddtEOY;
    bool calcClientsLE_ = true;
    bool calcBenesLE_ = true;
    double clientsLE_ = 0.0;
    double benesLE_ = 0.0;
    double clientsEOYAge_ = 0.0;
    double benesEOYAge_ = 0.0;
    double clientsLEAge_ = 0.0;
    double benesLEAge_ = 0.0;
    bool dirty_ = true;
    TRMDCalcClass calc_;
    TLifeExpectancyValues lifeTables_;
    TRMDYears years_;
};

} // namespace qarn::engine
