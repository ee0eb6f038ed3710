// The consumer debts and the qualified-account loans of the debt minimizer.
#include "calculators/debt_minimizer/debt_accounts.h"

#include "calculators/debt_minimizer/generic_year_schedule.h"
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/money.h"

#include <algorithm>
#include <cmath>

namespace qarn::calculators::debt_minimizer {

QString DebtAccountTypeName(TDebtAccountType aType)
{
    static const char* const names[] = {"Credit Union", "Automotive", "Department Store", "Discover", "Financial Company",
                                        "Master Card",  "Visa",       "American Express", "Other",    "Student Loan"};
    return QString::fromUtf8(names[static_cast<int>(aType)]);
}

double Cents(double aValue) { return core::MoneyRound(aValue); }

int WholeDays(DateTime aFrom, DateTime aTo) { return static_cast<int>(std::trunc(aTo - aFrom)); }

int TDebtActMonths::IndexOfDate(DateTime aDate) const
{
    if (items_.empty() || aDate < items_.front().Date || aDate > items_.back().Date)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[i].Date == aDate)
            return i;
    throw core::EQARNError(
        core::Format(QStringLiteral("Date not found--strange: %s [%s--%s]"),
                     {core::DateToStr(aDate), core::DateToStr(items_.front().Date), core::DateToStr(items_.back().Date)}));
}

double TDebtActMonths::BalanceForDate(DateTime aDate) const
{
    const int i = IndexOfDate(aDate);
    return i < 0 ? 0.0 : items_[i].Balance;
}

TDebtAccount::TDebtAccount(bool aTrackPayments, TDebtAccountType aActType, double aBalance, double aLoanRate, double aPayment)
    : ActType(aActType), Balance(aBalance), LoanRate(aLoanRate), Payment(aPayment), TrackPayments(aTrackPayments)
{
    CalculateSchedule();
}

void TDebtAccount::AssignValues(TDebtAccountType aActType, double aBalance, double aLoanRate, double aPayment, int)
{
    ActType = aActType;
    Balance = aBalance;
    LoanRate = aLoanRate;
    Payment = aPayment;
    CalculateSchedule();
}

void TDebtAccount::CalculateSchedule()
{
    if (TrackPayments)
        Months.Clear();
    if (Payment == 0.0 || Balance == 0.0) {
        InterestPaid = 0.0;
        NumPayments = -1;
        return;
    }
    const double r = std::pow(1.0 + LoanRate / 100.0, 1.0 / 365) - 1.0;
    const DateTime today = core::Clock::today();
    StartDate = core::LastDayOfMonth(core::IncMonth(core::FirstDayOfMonth(today), -1));
    if (TrackPayments)
        Months.Add(StartDate, 0.0, Balance, 0.0);
    DateTime prev = StartDate;
    DateTime d = core::LastDayOfMonth(today);
    double bal = Balance;
    int i = 0;
    InterestPaid = 0.0;
    bool lastPayment = false;
    while (true) {
        const double grown = Cents(bal * std::pow(1.0 + r, WholeDays(prev, d)));
        const double interest = grown - bal;
        if (interest > Payment) { // the payment never covers the interest
            InterestPaid = 0.0;
            NumPayments = -1;
            return;
        }
        InterestPaid += interest;
        double pay = Payment;
        if (Payment >= grown) {
            lastPayment = true;
            pay = grown;
            NumPayments = i + bal / Payment;
            EndDate = d;
        }
        bal = grown - pay;
        ++i;
        if (TrackPayments)
            Months.Add(d, pay, bal, interest);
        prev = d;
        d = core::NextMonthLastDay(d, 1);
        if (lastPayment || i > 500)
            break;
    }
    if (i > 500) {
        InterestPaid = 0.0;
        NumPayments = -1;
    }
}

double TDebtAccount::BalanceByDate(DateTime aDate) const
{
    if (aDate < StartDate || (DeactivationMonth.serial() > 0 && aDate >= DeactivationMonth) || aDate >= EndDate)
        return 0.0;
    DateTime prevDate = StartDate;
    double prevBalance = Months.Count() > 0 ? Months[0].Balance : 0.0;
    for (int i = 0; i < Months.Count(); ++i) {
        const TDebtActMonth& row = Months[i];
        if (row.Date == aDate)
            return row.EffectiveBalance();
        if (row.Date > aDate) {
            const int span = WholeDays(prevDate, row.Date);
            const int k = WholeDays(prevDate, aDate);
            if (span < 2 || k < 2)
                return prevBalance;
            return prevBalance - Cents(k * (prevBalance - row.Balance) / span);
        }
        prevDate = row.Date;
        prevBalance = row.Balance;
    }
    throw core::EQARNError(core::Format(QStringLiteral("date not found in debt list %s [%s--%s]"),
                                        {core::DateToStr(aDate), core::DateToStr(StartDate), core::DateToStr(EndDate)}));
}

double TDebtAccount::GetInterestThroughMonth(int aMonth) const
{
    double sum = 0.0;
    for (int i = 0; i < std::min(aMonth, Months.Count()); ++i)
        sum += Months[i].InterestPaid;
    return sum;
}

double TDebtAccount::GetInterestThroughDate(DateTime aDate) const
{
    double sum = 0.0;
    for (int i = 0; i < Months.Count() && !(Months[i].Date > aDate); ++i)
        sum += Months[i].InterestPaid;
    return sum;
}

QString TDebtAccount::CommaText() const
{
    return core::Format(QStringLiteral("\"%s\",\"%m\",\"%.4f\",\"%m\",\"%.2f\",\"%m\""),
                        {ActName(), Balance, LoanRate, Payment, NumPayments, InterestPaid});
}

TDebtAccount& TDebtAccounts::Add(TDebtAccountType aActType, double aBalance, double aLoanRate, double aPayment)
{
    return items_.emplace_back(true, aActType, aBalance, aLoanRate, aPayment);
}

void TDebtAccounts::Assign(const TDebtAccounts& aList)
{
    items_.clear();
    for (const auto& d : aList.items_)
        Add(d.ActType, d.Balance, d.LoanRate, d.Payment);
}

int TDebtAccounts::ActiveCount() const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const TDebtAccount& d) { return d.Open(); }));
}

double TDebtAccounts::GetTotalMonthlyDebt(DateTime aDate) const
{
    double sum = 0.0;
    for (const auto& d : items_)
        sum += d.BalanceByDate(aDate);
    return sum;
}

double TDebtAccounts::sum(double TDebtAccount::*aField) const
{
    double total = 0.0;
    for (const auto& d : items_)
        total += d.*aField;
    return total;
}

double TDebtAccounts::TotalDebt() const { return sum(&TDebtAccount::Balance); }

double TDebtAccounts::TotalPayment() const { return sum(&TDebtAccount::Payment); }

double TDebtAccounts::TotalInterest() const { return sum(&TDebtAccount::InterestPaid); }

DateTime TDebtAccounts::MaxDate() const
{
    DateTime latest(0.0);
    for (const auto& d : items_)
        latest = std::max(latest, d.EndDate);
    return latest;
}

TTSALoan::TTSALoan(DateTime aStartDate, int aYearCount, int aPayPerYear, double aLoanValue, double aRate)
    : StartDate(aStartDate), YearCount(aYearCount), PayPerYear(std::max(aPayPerYear, 1)), LoanValue(aLoanValue), Rate(aRate)
{
    CalculateSchedule();
}

void TTSALoan::CalculateSchedule()
{
    // A term of no payments would leave the loan unpaid; it is repaid at the first date.
    const int n = std::max(PayPerYear * YearCount, 1);
    if (Rate > 0) {
        EffectiveRate = std::pow(1.0 + Rate / 100.0, 1.0 / 365) - 1.0;
        const double p = std::pow(1.0 + Rate / 100.0, 1.0 / PayPerYear) - 1.0;
        Payment = Cents(p * LoanValue / (1.0 - std::pow(1.0 + p, -n)));
    } else {
        EffectiveRate = 0.0;
        Payment = Cents(LoanValue / n);
    }
    const GenericYearSchedule schedule(PayPerYear);
    Payments.clear();
    Payments.push_back({StartDate, LoanValue, 0.0, 0.0});
    double bal = LoanValue;
    for (int k = 1; k <= n - 1; ++k) {
        const DateTime prev = Payments.back().Date;
        const DateTime date = schedule.NextDate(prev);
        const double grown = Cents(bal * std::pow(1.0 + EffectiveRate, WholeDays(prev, date)));
        const double interest = grown - bal;
        bal = grown - Payment;
        Payments.push_back({date, bal, interest, Payment});
    }
    const DateTime prev = Payments.back().Date;
    const DateTime date = schedule.NextDate(prev);
    const double final = Cents(bal * std::pow(1.0 + EffectiveRate, WholeDays(prev, date)));
    Payments.push_back({date, 0.0, final - bal, final});
    EndDate = date;
    TotalPayments = (n - 1) * Payment + final;
}

double TTSALoan::BalanceByDate(DateTime aDate) const
{
    if (aDate < StartDate || aDate > EndDate)
        return 0.0;
    for (std::size_t i = 0; i < Payments.size(); ++i) {
        if (Payments[i].Date == aDate)
            return Payments[i].Balance;
        if (Payments[i].Date > aDate) {
            const TTSALoanPayment& earlier = Payments[i - 1];
            return Cents(earlier.Balance * std::pow(1.0 + EffectiveRate, WholeDays(earlier.Date, aDate)));
        }
    }
    return 0.0;
}

double TTSALoans::BalanceForDate(DateTime aDate) const
{
    double sum = 0.0;
    for (const auto& l : items_)
        sum += l.BalanceByDate(aDate);
    return sum;
}

bool TTSALoans::OpenLoans(DateTime aDate) const
{
    const DateTime first = core::FirstDayOfMonth(aDate);
    return std::any_of(items_.begin(), items_.end(), [&](const TTSALoan& l) { return l.EndDate >= first; });
}

} // namespace qarn::calculators::debt_minimizer
