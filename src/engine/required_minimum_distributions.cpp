// Required minimum distributions of one account: start age, divisor, yearly projection.
#include "engine/required_minimum_distributions.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/finance_functions.h"
#include "core/format.h"
#include "engine/irs_life_tables.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using core::CurrencyDiffers;

namespace {

bool moneyChanged(Money a, Money b)
{
    return std::llabs(a.raw() - b.raw()) >= 100; // at least a cent
}

bool ageChanged(double a, double b) { return std::fabs(a - b) > 0.0001; }

} // namespace

int GetRMDStartAge(int aBirthYear)
{
    if (aBirthYear < 1951)
        return 72;
    if (aBirthYear < 1960)
        return 73;
    return 75;
}

bool RMDRequiredAtAge(int aBirthYear, double aAge) { return aAge >= GetRMDStartAge(aBirthYear); }

// ---- TRMDCalcClass -------------------------------------------------------------------------

void TRMDCalcClass::SetAccountValue(Money aValue)
{
    if (moneyChanged(aValue, accountValue_)) {
        accountValue_ = aValue;
        changed();
    }
}
void TRMDCalcClass::SetAge(double aAge)
{
    if (ageChanged(aAge, age_)) {
        age_ = aAge;
        changed();
    }
}
void TRMDCalcClass::SetBirthYear(int aYear)
{
    if (aYear != birthYear_) {
        birthYear_ = aYear;
        changed();
    }
}
void TRMDCalcClass::SetHasBene(bool aValue)
{
    if (aValue != hasBene_) {
        hasBene_ = aValue;
        changed();
    }
}
void TRMDCalcClass::SetBeneIsSpouse(bool aValue)
{
    if (aValue != beneIsSpouse_) {
        beneIsSpouse_ = aValue;
        changed();
    }
}
void TRMDCalcClass::SetIsBene(bool aValue)
{
    if (aValue != isBene_) {
        isBene_ = aValue;
        changed();
    }
}
void TRMDCalcClass::SetBenesEOYAge(double aAge)
{
    if (ageChanged(aAge, benesEOYAge_)) {
        benesEOYAge_ = aAge;
        changed();
    }
}
void TRMDCalcClass::SetIs403bAct(bool aValue)
{
    if (aValue != is403bAct_) {
        is403bAct_ = aValue;
        changed();
    }
}
void TRMDCalcClass::SetDec311986Balance(Money aValue)
{
    if (moneyChanged(aValue, dec311986Balance_)) {
        dec311986Balance_ = aValue;
        changed();
    }
}
void TRMDCalcClass::SetAlwaysDistribute(bool aValue)
{
    if (aValue != alwaysDistribute_) {
        alwaysDistribute_ = aValue;
        changed();
    }
}

double TRMDCalcClass::IRSTableFactor()
{
    if (dirty_)
        Calculate();
    return factor_;
}

Money TRMDCalcClass::MinimumDistribution()
{
    if (dirty_)
        Calculate();
    return minimum_;
}

double TRMDCalcClass::uniformDivisor()
{
    if (alwaysDistribute_ || RMDRequiredAtAge(birthYear_, age_)) {
        const int whole = static_cast<int>(std::trunc(age_));
        // Ages the table does not carry (under 10, and the uncarried rows under 72) have no divisor.
        if (age_ < 10 || !IRSLifeTables::HasUniform(whole)) {
            errorMsg_ = core::Format(QStringLiteral("Age (%.2f) below table range"), {age_});
            return 0.0;
        }
        return IRSLifeTables::Uniform(whole);
    }
    errorMsg_ = core::Format(QStringLiteral("Age (%.2f) does not require distribution"), {age_});
    return 0.0;
}

void TRMDCalcClass::Calculate()
{
    errorMsg_.clear();
    double divisor = 0.0;
    if (!isBene_ || beneIsSpouse_) {
        if (!isBene_ && hasBene_ && beneIsSpouse_ && age_ - benesEOYAge_ >= 10) {
            const int o = static_cast<int>(std::trunc(age_));
            const int b = static_cast<int>(std::trunc(benesEOYAge_));
            if (b < 25) {
                errorMsg_ = core::Format(QStringLiteral("Beneficiary's Age below table range. [Age: %d]"), {b});
            } else if (o < 70) {
                errorMsg_ = core::Format(QStringLiteral("Clients's Age below table range. [Age: %d]"), {o});
            } else {
                const double joint = IRSLifeTables::Joint(std::min(o, 115), std::min(b, 115));
                divisor = std::max(joint, uniformDivisor());
                if (divisor > 0)
                    errorMsg_.clear();
            }
        } else {
            divisor = uniformDivisor();
        }
    } else {
        divisor = IRSLifeTables::SingleLife(static_cast<int>(std::trunc(age_)));
    }
    factor_ = divisor;
    if (!errorMsg_.isEmpty() || divisor <= 0) {
        minimum_ = Money();
        return;
    }
    Money balance = accountValue_;
    if (is403bAct_ && age_ < 75)
        balance = std::max(Money(), balance - dec311986Balance_);
    minimum_ = Cents(balance.toExtended() / divisor);
    dirty_ = false;
}

Money TRMDCalcClass::QuickCalcRMD(int aBirthYear, double aEOYAge, Money aBalance)
{
    SetHasBene(false);
    SetIs403bAct(false);
    SetIsBene(false);
    SetAlwaysDistribute(false);
    SetDec311986Balance(Money());
    SetBirthYear(aBirthYear);
    SetAge(aEOYAge);
    SetAccountValue(aBalance);
    changed();
    return MinimumDistribution();
}

Money TRMDCalcClass::QuickCalcRMD(int aBirthYear, double aEOYAge, Money aBalance, double aSpouseEOYAge)
{
    const Money uniform = QuickCalcRMD(aBirthYear, aEOYAge, aBalance);
    if (aSpouseEOYAge < 0 || !(uniform > Money()))
        return uniform;
    SetHasBene(true);
    SetBeneIsSpouse(true);
    SetBenesEOYAge(aSpouseEOYAge);
    changed();
    const Money joint = MinimumDistribution();
    return joint > Money() ? joint : uniform;
}

Money TRMDCalcClass::QuickCalcInheritedRMD(int aBirthYear, int aInheritedYear, int aCurrentYear, Money aBalance)
{
    double divisor = 0.0;
    return QuickCalcInheritedRMD(aBirthYear, aInheritedYear, aCurrentYear, aBalance, divisor);
}

Money TRMDCalcClass::QuickCalcInheritedRMD(int aBirthYear, int aInheritedYear, int aCurrentYear, Money aBalance, double& aDivisor)
{
    aDivisor = 0.0;
    if (aInheritedYear < 2020) {
        const int age = aInheritedYear - aBirthYear + 1;
        aDivisor = std::max(IRSLifeTables::SingleLife(age) - (aCurrentYear - aInheritedYear - 1), 1.0);
        return Cents(aBalance.toExtended() / aDivisor);
    }
    if (aCurrentYear < InheritedTenYearDeadline(aInheritedYear))
        return Money();
    return aBalance;
}

double TRMDCalcClass::TenYearAnnualDivisor(int aBeneBirthYear, int aYearOfDeath, int aCurrentYear)
{
    constexpr int kFirstYearNotWaived = 2025;
    if (aCurrentYear <= aYearOfDeath || aCurrentYear >= InheritedTenYearDeadline(aYearOfDeath) || aCurrentYear < kFirstYearNotWaived)
        return 0.0;
    return std::max(IRSLifeTables::SingleLife(aYearOfDeath - aBeneBirthYear + 1) - (aCurrentYear - aYearOfDeath - 1), 1.0);
}

Money TRMDCalcClass::QuickCalcTenYearAnnualRMD(int aBeneBirthYear, int aYearOfDeath, int aCurrentYear, Money aBalance)
{
    const double divisor = TenYearAnnualDivisor(aBeneBirthYear, aYearOfDeath, aCurrentYear);
    if (divisor <= 0 || aBalance <= Money())
        return Money();
    return Cents(aBalance.toExtended() / divisor);
}

bool TRMDCalcClass::TenYearRuleApplies(int aYearOfDeath, DateTime aOwnersDOB, DateTime aBenesDOB)
{
    return aYearOfDeath >= 2020 && aBenesDOB > core::IncMonth(aOwnersDOB, 120);
}

DateTime TRMDCalcClass::RequiredBeginningDate(int aOwnersBirthYear)
{
    return core::EncodeDate(aOwnersBirthYear + GetRMDStartAge(aOwnersBirthYear) + 1, 4, 1);
}

// ---- TRMDYears -----------------------------------------------------------------------------

const char* ClientBeneName(TClientBene aValue) { return aValue == TClientBene::cbClient ? "Client" : "Beneficiary"; }

const char* IncreaseMethodName(TIncreaseMethod aValue)
{
    static const char* const names[] = {"None", "Annually by %", "Annually by $"};
    return names[static_cast<int>(aValue)];
}

int TRMDYears::IndexOfAge(int aAge) const
{
    for (int i = 0; i < Count(); ++i)
        if (static_cast<int>(std::trunc(items_[i].ClientAge)) == aAge)
            return i;
    return -1;
}

// ---- TRMDAccount ---------------------------------------------------------------------------

void TRMDAccount::changed()
{
    dirty_ = true;
    years_.Clear();
}

void TRMDAccount::SetAccountValue(Money aValue)
{
    if (moneyChanged(aValue, accountValue_)) {
        accountValue_ = aValue;
        changed();
    }
}
void TRMDAccount::SetClientsDOB(DateTime aDate)
{
    if (aDate != clientsDOB_) {
        clientsDOB_ = aDate;
        clientsBirthYear_ = core::YearOf(aDate);
        changed();
    }
}
void TRMDAccount::SetBenesDOB(DateTime aDate)
{
    if (std::fabs(aDate - benesDOB_) >= 1.0) {
        benesDOB_ = aDate;
        changed();
    }
}
void TRMDAccount::SetHasBene(bool aValue)
{
    if (aValue != hasBene_) {
        hasBene_ = aValue;
        changed();
    }
}
void TRMDAccount::SetBeneIsSpouse(bool aValue)
{
    if (aValue != beneIsSpouse_) {
        beneIsSpouse_ = aValue;
        changed();
    }
}
void TRMDAccount::SetShowBeneDist(bool aValue)
{
    if (aValue != showBeneDist_) {
        showBeneDist_ = aValue;
        changed();
    }
}
void TRMDAccount::SetRetireAge(int aAge)
{
    if (aAge != retireAge_) {
        retireAge_ = aAge;
        changed();
    }
}
void TRMDAccount::SetPreRetireInterestRate(double aRate)
{
    if (std::fabs(aRate - preRate_) >= 0.0001) {
        preRate_ = aRate;
        changed();
    }
}
void TRMDAccount::SetPostRetireInterestRate(double aRate)
{
    if (std::fabs(aRate - postRate_) >= 0.0001) {
        postRate_ = aRate;
        changed();
    }
}
void TRMDAccount::SetRateOfReturn(double aRate)
{
    SetPreRetireInterestRate(aRate);
    SetPostRetireInterestRate(aRate);
}
void TRMDAccount::SetDepPerYear(int aValue)
{
    if (aValue != depPerYear_) {
        depPerYear_ = aValue;
        changed();
    }
}
void TRMDAccount::SetDepValue(Money aValue)
{
    if (moneyChanged(aValue, depValue_)) {
        depValue_ = aValue;
        changed();
    }
}
void TRMDAccount::SetDepIncreaseMethod(TIncreaseMethod aMethod)
{
    if (aMethod != depIncreaseMethod_) {
        depIncreaseMethod_ = aMethod;
        depIncreaseValue_ = 0.0;
        changed();
    }
}
void TRMDAccount::SetDepIncreaseValue(double aValue)
{
    if (std::fabs(aValue - depIncreaseValue_) >= 0.0001) {
        depIncreaseValue_ = aValue;
        changed();
    }
}
void TRMDAccount::SetDec311986Balance(Money aValue)
{
    if (moneyChanged(aValue, dec311986Balance_)) {
        dec311986Balance_ = aValue;
        changed();
    }
}
void TRMDAccount::SetIs403bAct(bool aValue)
{
    if (aValue != is403bAct_) {
        is403bAct_ = aValue;
        changed();
    }
}
void TRMDAccount::SetDistributionTime(TRMDDistributionTime aValue)
{
    if (aValue != distributionTime_) {
        distributionTime_ = aValue;
        changed();
    }
}
void TRMDAccount::SetCalcClientsLifeExpect(bool aValue)
{
    if (aValue != calcClientsLE_) {
        calcClientsLE_ = aValue;
        changed();
    }
}
void TRMDAccount::SetCalcBenesLifeExpect(bool aValue)
{
    if (aValue != calcBenesLE_) {
        calcBenesLE_ = aValue;
        changed();
    }
}
void TRMDAccount::SetClientsLifeExpect(double aYears)
{
    clientsLE_ = aYears;
    calcClientsLE_ = false;
    changed();
}
void TRMDAccount::SetBenesLifeExpect(double aYears)
{
    benesLE_ = aYears;
    calcBenesLE_ = false;
    changed();
}

void TRMDAccount::requireBene() const
{
    if (!hasBene_)
        throw core::EQARNError(QStringLiteral("Unable to access beneficiary's information."));
}

double TRMDAccount::ClientsLifeExpect()
{
    if (dirty_ && calcClientsLE_)
        Calculate();
    return clientsLE_;
}

double TRMDAccount::BenesLifeExpect()
{
    requireBene();
    if (dirty_ && calcBenesLE_)
        Calculate();
    return benesLE_;
}

double TRMDAccount::ClientsEOYAge()
{
    if (dirty_)
        Calculate();
    return clientsEOYAge_;
}

double TRMDAccount::BenesEOYAge()
{
    requireBene();
    if (dirty_)
        Calculate();
    return benesEOYAge_;
}

double TRMDAccount::ClientsLifeExpectAge()
{
    if (dirty_)
        Calculate();
    return clientsLEAge_;
}

double TRMDAccount::BenesLifeExpectAge()
{
    if (dirty_)
        Calculate();
    return benesLEAge_;
}

int TRMDAccount::YearCount()
{
    if (dirty_)
        Calculate();
    return years_.Count();
}

void TRMDAccount::Calculate()
{
    years_.Clear();
    calc_.SetHasBene(hasBene_);
    calc_.SetBeneIsSpouse(beneIsSpouse_);
    calc_.SetIs403bAct(is403bAct_);
    calc_.SetDec311986Balance(dec311986Balance_);

    const DateTime e = core::EndOfThisYear();
    clientsEOYAge_ = core::YearsToEndOfYearOf(clientsDOB_, e);
    if (calcClientsLE_)
        clientsLE_ = RoundTo(lifeTables_.GetLifeExpectancy(static_cast<float>(clientsEOYAge_)), 2);
    const int beneBirthYear = core::YearOf(benesDOB_);
    if (hasBene_) {
        benesEOYAge_ = core::YearsToEndOfYearOf(benesDOB_, e);
        if (calcBenesLE_)
            benesLE_ = RoundTo(lifeTables_.GetLifeExpectancy(static_cast<float>(benesEOYAge_)), 2);
    } else {
        benesEOYAge_ = 0.0;
        benesLE_ = 0.0;
    }

    double preRate, postRate;
    if (depPerYear_ < 2) {
        preRate = preRate_ / 100.0;
        postRate = postRate_ / 100.0;
    } else {
        preRate = std::pow(1.0 + preRate_ / 100.0, 1.0 / depPerYear_) - 1.0;
        postRate = std::pow(1.0 + postRate_ / 100.0, 1.0 / depPerYear_) - 1.0;
    }

    const DateTime clientEnd = core::CalculateDate(e, clientsLE_);
    clientsLEAge_ = core::CalculateAge(clientsDOB_, clientEnd);
    const int clientLastYear = core::YearOf(clientEnd);
    int beneLastYear = 0;
    benesLEAge_ = 0.0;
    if (hasBene_) {
        const DateTime beneEnd = core::CalculateDate(e, benesLE_);
        benesLEAge_ = core::CalculateAge(benesDOB_, beneEnd);
        beneLastYear = core::YearOf(beneEnd);
    }

    int n = static_cast<int>(std::ceil(clientsLE_));
    if (showBeneDist_)
        n = std::max(n, static_cast<int>(std::ceil(benesLE_)));
    if (n < 1) {
        dirty_ = false;
        return;
    }
    const bool beneYears = hasBene_ && showBeneDist_;
    // A beneficiary other than the spouse more than ten years younger empties the account by the
    // end of the tenth year after the owner's death, with yearly RMDs before that when the owner
    // died on or after the required beginning date (the projection's inherited-account rule).
    const bool tenYear = beneYears && !beneIsSpouse_ && TRMDCalcClass::TenYearRuleApplies(clientLastYear, clientsDOB_, benesDOB_);
    const int deadline = TRMDCalcClass::InheritedTenYearDeadline(clientLastYear);
    const bool tenYearAnnualRMDs = tenYear && clientEnd >= TRMDCalcClass::RequiredBeginningDate(clientsBirthYear_);
    if (tenYear)
        n = std::max(n, deadline - core::YearOf(e) + 1);
    const int beneEndYear = tenYear ? deadline : beneLastYear;

    int year = core::YearOf(e);
    double c = clientsEOYAge_;
    double g = benesEOYAge_;
    Money balance = accountValue_;
    Money deposit = depValue_;
    std::optional<double> beneDivisor;
    for (int i = 0; i < n; ++i, ++year) {
        if (beneYears && year > beneLastYear)
            g = -1;
        double divisor = 0.0;
        TClientBene side = TClientBene::cbClient;
        Money rmd;
        bool emptied = false;
        if (beneYears && year > clientLastYear && year <= beneEndYear) {
            calc_.SetIsBene(true);
            calc_.SetBirthYear(beneBirthYear);
            calc_.SetAge(g);
            calc_.SetAccountValue(balance);
            if (beneIsSpouse_) {
                deposit = Money();
                divisor = calc_.IRSTableFactor();
                side = TClientBene::cbBene;
                if (divisor > 0)
                    rmd = calc_.MinimumDistribution();
            } else if (tenYear) {
                deposit = Money();
                if (year >= deadline) {
                    divisor = 1.0;
                    emptied = true;
                    rmd = balance;
                } else if (tenYearAnnualRMDs) {
                    divisor = TRMDCalcClass::TenYearAnnualDivisor(beneBirthYear, clientLastYear, year);
                    if (divisor > 0)
                        rmd = Cents(balance.toExtended() / divisor);
                }
            } else {
                // Reduce-by-one: the divisor of the first beneficiary year less one a year.
                beneDivisor = beneDivisor ? std::max(*beneDivisor - 1.0, 1.0) : calc_.IRSTableFactor();
                divisor = *beneDivisor;
                if (divisor > 0)
                    rmd = Cents(balance.toExtended() / divisor);
            }
            c = -1;
        } else if (RMDRequiredAtAge(clientsBirthYear_, c)) {
            calc_.SetIsBene(false);
            calc_.SetBirthYear(clientsBirthYear_);
            calc_.SetAge(c);
            if (hasBene_ && g > -1) {
                calc_.SetBenesEOYAge(g);
                calc_.SetHasBene(true);
            } else {
                calc_.SetHasBene(false);
            }
            calc_.SetAccountValue(balance);
            divisor = calc_.IRSTableFactor();
            deposit = Money();
            if (divisor > 0)
                rmd = calc_.MinimumDistribution();
        }
        const double rate = (c >= 0 && c <= retireAge_) ? preRate : postRate;
        if (distributionTime_ == TRMDDistributionTime::rmddtBOY)
            balance -= rmd;

        TRMDYear& rec = years_.Add();
        rec.ClientBene = side;
        rec.Date = core::EncodeDate(year, 12, 31);
        rec.Year = year;
        rec.ClientAge = c;
        rec.BeneAge = g;
        rec.RMDFactor = divisor > 0 ? divisor : 0.0;
        rec.Deposit = deposit * static_cast<long double>(depPerYear_);

        Money end;
        if (depPerYear_ > 0)
            end = Cents(-core::FutureValue(rate, depPerYear_, deposit.toDouble(), balance.toDouble(), 1));
        else
            end = Cents(balance.toExtended() * (1.0L + rate));
        const Money interest = end - balance - deposit * static_cast<long double>(depPerYear_);
        if (distributionTime_ == TRMDDistributionTime::rmddtEOY) {
            // The last year of the ten-year rule pays out the whole year-end value.
            if (emptied)
                rmd = end;
            end -= rmd;
        }
        rec.StdRMD.AssignValues(balance, rmd, interest, end);

        if (end <= Money() || divisor == 1.0)
            break;
        if (c > 0 && !RMDRequiredAtAge(clientsBirthYear_, c)) {
            if (depIncreaseMethod_ == TIncreaseMethod::imPercent)
                deposit = deposit * (1.0L + depIncreaseValue_ / 100.0L);
            else if (depIncreaseMethod_ == TIncreaseMethod::imDollar)
                deposit += Money::fromDouble(depIncreaseValue_);
        }
        c += 1;
        g += 1;
        balance = end;
    }
    dirty_ = false;
}

} // namespace qarn::engine
