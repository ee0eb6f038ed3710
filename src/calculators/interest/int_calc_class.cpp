// The time-value-of-money engine of the interest calculator.
#include "calculators/interest/int_calc_class.h"

#include "core/format.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::calculators::interest {

namespace {

const Money kRangeLimit = Money::fromDouble(99999999999.99L);
constexpr int kMaxIterations = 1000;

QString msg(const char* text) { return QString::fromUtf8(text).replace(QStringLiteral("\\r"), QStringLiteral("\r")); }

} // namespace

void TIntCalcClass::BuildDeposits()
{
    deposits_.Clear();
    years_.Clear();
    Money d = DepPerYear > 0 ? DepValue : Money();
    const int p = std::max(DepPerYear, 1);
    const double n = p * NumYears;
    const int count = static_cast<int>(std::ceil(n - 1e-9));
    const double whole = std::floor(n + 1e-9);
    const double frac = n - whole > 1e-9 ? n - whole : 0.0;
    const bool grows = DepPerYear > 0 &&
                       (DepIncMethod == TIntCalcDepIncMethod::dtIncPercent || DepIncMethod == TIntCalcDepIncMethod::dtPercentPaycheck);
    const long double factor = grows ? 1.0L + DepIncValue / 100.0L : 1.0L;
    TIntCalcDeposit& opening = deposits_.AddOpening(CurrentValue);
    if (accumulating())
        opening.accumDep_ = CurrentValue;
    int year = 1;
    for (int i = 1; i <= count; ++i) {
        const double fraction = (i == count && frac > 0) ? frac : 0.0;
        const bool allowed = DepOccur == TDepositsOccur::doBeginningOfPeriod || fraction == 0.0;
        deposits_.AddPeriod(year, allowed, allowed ? d : Money(), IntRate, fraction);
        if (i % p == 0) {
            if (DepPerYear > 0) {
                if (grows)
                    d = engine::Cents(d.toExtended() * factor);
                else if (DepIncMethod == TIntCalcDepIncMethod::dtIncDollar)
                    d += Money::fromDouble(DepIncValue);
            }
            ++year;
        }
    }
}

bool TIntCalcClass::CalcBalances(Money& aFinal)
{
    Money bal = CurrentValue;
    Money accum = accumulating() ? CurrentValue : Money();
    const double t = TaxRate / 100.0;
    double r = 0.0;
    double lastRate = 0.0;
    for (int i = 1; i < deposits_.Count(); ++i) {
        TIntCalcDeposit& row = deposits_[i];
        if (bal < -kRangeLimit || bal > kRangeLimit) {
            errorMsg_ = QStringLiteral("Future value outside of range. Unable to perform calculation.");
            aFinal = bal;
            return false;
        }
        const Money start = bal;
        const Money signedDeposit = accumulating() ? row.deposit_ : -row.deposit_;
        if (DepOccur == TDepositsOccur::doBeginningOfPeriod)
            bal += signedDeposit;
        if (i == 1 || row.ror_ != lastRate) {
            r = DepPerYear < 2 ? row.ror_ / 100.0 : std::pow(1.0 + row.ror_ / 100.0, 1.0 / DepPerYear) - 1.0;
            lastRate = row.ror_;
        }
        accum += row.deposit_;
        Money interest;
        if (i == deposits_.Count() - 1 && row.fracOfPeriod_ > 0)
            interest = engine::Cents(bal.toExtended() * (std::pow(1.0L + r, row.fracOfPeriod_) - 1.0L));
        else
            interest = engine::Cents(bal.toExtended() * r);
        const Money taxes = t != 0.0 ? engine::Cents(interest.toExtended() * t) : Money();
        bal = bal + interest - taxes;
        if (DepOccur == TDepositsOccur::doEndOfPeriod && row.fracOfPeriod_ == 0.0)
            bal += signedDeposit;
        row.UpdateCalcFields(start, interest, taxes, bal, row.deposit_ * static_cast<long double>(DepPerYear), accum);
    }
    BuildYears();
    aFinal = bal;
    return true;
}

void TIntCalcClass::BuildYears()
{
    years_.Clear();
    if (deposits_.Count() == 0)
        return;
    years_.AddCopy(deposits_[0]);
    const int p = std::max(DepPerYear, 1);
    const int last = deposits_.Count() - 1;
    for (int s = 1, y = 1; s < deposits_.Count(); s += p, ++y) {
        const int l = std::min(s + p - 1, last);
        TIntCalcDeposit& year = years_.AddCopy(deposits_[l]);
        year.number_ = y;
        year.startBalance_ = deposits_[s].startBalance_;
        year.depositChanged_ = deposits_[s].depositChanged_;
        year.interestChanged_ = deposits_[s].interestChanged_;
        for (int k = s; k < l; ++k) {
            year.AddValues(deposits_[k]);
            year.depositChanged_ = year.depositChanged_ || deposits_[k].depositChanged_;
            year.interestChanged_ = year.interestChanged_ || deposits_[k].interestChanged_;
        }
    }
}

void TIntCalcClass::ApplyYearValues()
{
    for (int i = 1; i < deposits_.Count(); ++i) {
        TIntCalcDeposit& row = deposits_[i];
        if (row.year_ <= 0 || row.year_ >= years_.Count())
            continue;
        const TIntCalcDeposit& year = years_[row.year_];
        row.ror_ = year.ror_;
        row.deposit_ = DepPerYear < 1 ? Money() : year.deposit_;
        row.depositChanged_ = year.depositChanged_;
        row.interestChanged_ = year.interestChanged_;
    }
}

double TIntCalcClass::CalcDeposits(bool aResetDeposits, bool aResetFutureValue)
{
    if (aResetDeposits)
        BuildDeposits();
    errorMsg_.clear();
    Money final;
    const bool ok = CalcBalances(final);
    if (ok && aResetFutureValue)
        FutureValue = core::MoneyRoundCurrency(final);
    return final.toDouble();
}

void TIntCalcClass::CalcFromYears()
{
    ApplyYearValues();
    Money final;
    CalcBalances(final);
    errorMsg_.clear();
}

double TIntCalcClass::Bisect(const std::function<void(double)>& aSetter, int aDecimals, double aFirst, double aSecond,
                             const Messages& aMessages)
{
    const Money target = FutureValue;
    auto trial = [&](double value, Money& balance) {
        aSetter(value);
        balance = Money::fromDouble(CalcDeposits(true, false));
        return errorMsg_.isEmpty();
    };
    Money balance;
    if (!trial(aFirst, balance))
        return 0.0;
    if (accumulating() && target < balance) {
        errorMsg_ = aMessages.low;
        return 0.0;
    }
    double lo = aFirst, hi = aSecond;
    double missLo = (target - balance).toDouble();
    if (!trial(aSecond, balance))
        return 0.0;
    if (target > balance) {
        errorMsg_ = aMessages.high;
        return 0.0;
    }
    double missHi = (balance - target).toDouble();
    const double tolerance = std::pow(10.0, -aDecimals);
    double m = lo;
    bool found = false;
    for (int iteration = 0; iteration <= kMaxIterations && std::fabs(hi - lo) >= tolerance; ++iteration) {
        m = engine::RoundTo((lo + hi) / 2.0, aDecimals);
        if (!trial(m, balance))
            return 0.0;
        if (target > balance) {
            lo = m;
            missLo = (target - balance).toDouble();
        } else if (target < balance) {
            hi = m;
            missHi = (balance - target).toDouble();
        } else {
            found = true;
            break;
        }
    }
    const double result = found ? m : (std::fabs(missLo) <= std::fabs(missHi) ? lo : hi);
    aSetter(result);
    CalcDeposits(true, true);
    return result;
}

core::Variant TIntCalcClass::CalcField(TIntCalcCalculateInterestField aCalcField, QString& aErrorMsg)
{
    using F = TIntCalcCalculateInterestField;
    const bool loan = IsLoan;
    Messages m;
    double result = 0.0;
    switch (aCalcField) {
    case F::cifFutureValue: {
        Money final = Money::fromDouble(CalcDeposits(true, true));
        if (errorMsg_.isEmpty())
            FutureValue = final;
        result = FutureValue.toDouble();
        break;
    }
    case F::cifPresentValue:
        m.low = msg("Can not calculate Present Value. Future value too low.\\rCalculation not available.");
        m.high = accumulating() ? msg("Can not calculate the Present Value. Future value too high.\\rCalculation not available.")
                                : msg("Can not Present Value. Future value too high.\\rCalculation not available.");
        result = Bisect([this](double v) { CurrentValue = Money::fromDouble(v); }, 2, 0, 999999999.99, m);
        break;
    case F::cifInterestRate:
        m.low = core::Format(
            QStringLiteral(
                "Unable to perform calculation: even with an interest rate of %s, the balance will exceed the desired Future Value."),
            {QStringLiteral("0%")});
        m.high =
            accumulating()
                ? QStringLiteral(
                      "Unable to perform calculation: even with an interest rate of 12%, the balance will not reach the desired Future Value.")
                : QStringLiteral(
                      "Unable to perform calculation: even with an interest rate of 12%, the balance will fall below the desired Future Value.");
        result = Bisect([this](double v) { IntRate = v; }, 4, 0, 12, m);
        break;
    case F::cifNumOfYears:
        m.low = msg(
            "The present value and/or ongoing deposits will grow greater then the desired future value. \\rTry calculating the future value.");
        m.high =
            accumulating()
                ? core::Format(QStringLiteral("The current future value can not be attained even in the maximum number of years (%s)."),
                               {QStringLiteral("99.9999")})
                : msg("Unable to calculate number of years: at the given interest rate \\rthe money will last forever. The payments requested are less than the interest being \\rearned on the account balance.");
        result = accumulating() ? Bisect([this](double v) { NumYears = v; }, 4, 0, 99.9999, m)
                                : Bisect([this](double v) { NumYears = v; }, 4, 99.9999, 0, m);
        break;
    case F::cifNumDepPerYear:
        if (DepValue == Money()) {
            errorMsg_ = msg("Can not calculate number of deposits per year when deposit value is zero.\\rCalculation not available.");
            break;
        }
        m.low = msg(
            "Even if there are no deposits, the future value of the accountwould exceed the required future value.\\rCalculation not available.");
        m.high =
            accumulating()
                ? core::Format(
                      QStringLiteral("The future value exceeds the calcaltion even with the maximum number of deposits per year (%d)."),
                      {52})
                : core::Format(
                      QStringLiteral(
                          "Unable to calculate number of payments: event with the maximum number of %s, the desired future value of the account is lower than if the maximum number of payemtns were used (%d)."),
                      {loan ? QStringLiteral("payments") : QStringLiteral("distributions"), 52});
        result = accumulating() ? Bisect([this](double v) { DepPerYear = static_cast<int>(std::trunc(v)); }, 0, 0, 52, m)
                                : Bisect([this](double v) { DepPerYear = static_cast<int>(std::trunc(v)); }, 0, 52, 0, m);
        result = std::trunc(result);
        break;
    case F::cifAmountOfDeposit: {
        if (DepPerYear == 0) {
            if (accumulating())
                errorMsg_ = DepIncMethod == TIntCalcDepIncMethod::dtPercentPaycheck
                                ? msg("Number of Paychecks per Year must be greater then zero.\\rCalculation not available.")
                                : msg("Deposits per Year must be greater then zero.\\rCalculation not available.");
            else
                errorMsg_ = loan ? msg("Number of payments per year must be greater then zero.\\rCalculation not available.")
                                 : msg("Number of distributions per year must be greater then zero.\\rCalculation not available.");
            break;
        }
        m.low = msg("Future Value is exceeded even without any additional deposits to the account.\\rCalculation not available.");
        m.high = accumulating()
                     ? msg("Future Value is too low high even with the maximum depositto the account.\\rCalculation not available.")
                 : loan
                     ? msg("Future Value is exceeded even without any additional payments to the account.\\rCalculation not available.")
                     : msg("Future Value is exceeded even with the maximum distributions from the account.\\rCalculation not available.");
        auto setter = [this](double v) { DepValue = Money::fromDouble(v); };
        if (accumulating())
            result = Bisect(setter, 2, 0, std::fabs((CurrentValue - FutureValue).toDouble()), m);
        else
            result = Bisect(setter, 2, std::max(CurrentValue, FutureValue).toDouble(), 0, m);
        break;
    }
    case F::cifDepositInc: {
        if (DepIncMethod != TIntCalcDepIncMethod::dtIncPercent && DepIncMethod != TIntCalcDepIncMethod::dtIncDollar) {
            errorMsg_ = QStringLiteral("Calculation of increase value method not support for this contribution increase method.");
            break;
        }
        m.low = msg("Future Value is exceeded even without increase the value of the depositsto the account.\\rCalculation not available.");
        m.high =
            accumulating()
                ? msg("Future Value is too low high even with the maximum increase of the depositto the account.\\rCalculation not available.")
            : loan
                ? msg("Future Value is exceeded even without any increase of the payments to the account.\\rCalculation not available.")
                : msg("Future Value is exceeded even with the maximum increase in distributions from the account.\\rCalculation not available.");
        auto setter = [this](double v) { DepIncValue = v; };
        if (DepIncMethod == TIntCalcDepIncMethod::dtIncPercent)
            result = Bisect(setter, 4, 0, 100, m);
        else
            result = Bisect(setter, 2, 0, 99999.99, m);
        break;
    }
    }
    if (!errorMsg_.isEmpty())
        result = 0.0;
    aErrorMsg = errorMsg_;
    if (aCalcField == F::cifNumDepPerYear)
        return core::Variant(static_cast<int>(result));
    return core::Variant(result);
}

} // namespace qarn::calculators::interest
