// The debt minimizer's two plans.
#include "calculators/debt_minimizer/debt_minimizer.h"

#include "calculators/debt_minimizer/generic_year_schedule.h"
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::calculators::debt_minimizer {

namespace {

const QString kIndent = QStringLiteral("   ");

QString ordinalText(int n)
{
    const int lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

DateTime leapFebruary(DateTime d)
{
    const auto ymd = core::DecodeDate(d);
    if (ymd.month == 2 && ymd.day == 28 && core::IsLeapYear(ymd.year))
        return core::EncodeDate(ymd.year, 2, 29);
    return d;
}

} // namespace

// ---- TLoanPlan -----------------------------------------------------------------------------

void TLoanPlan::Clear()
{
    TSALoans.Clear();
    TSAAccount.Clear();
    Actions.Clear();
}

TLoanPlan::Split TLoanPlan::split(double aMonthlyPayments, double aLoanPayment) const
{
    const int dep = owner_.DepPerYear();
    const double f = dep == 12 ? aMonthlyPayments : Cents(aMonthlyPayments * 12.0 / dep);
    const double c = f - aLoanPayment;
    Split s;
    if (c < 0) {
        s.income = c;
        return s;
    }
    const double t = Cents(c * owner_.PercentIncreaseToTSA() / 100.0);
    s.deposit = Cents(t * owner_.TaxBracketIncrease());
    s.income = Cents(c - t);
    if (owner_.PayPerYear() != dep)
        s.income = Cents(s.income * dep / owner_.PayPerYear());
    return s;
}

double TLoanPlan::loanable(double aBalance) const
{
    const double floorOrHalf = Cents(std::max(std::min(aBalance, 10000.0), aBalance * 0.5));
    return std::min(std::min(floorOrHalf, 50000.0), Cents(aBalance * owner_.LoanablePercent() / 100.0));
}

QString TLoanPlan::actionTime(DateTime aMonthEnd) const
{
    if (aMonthEnd == firstEnd_)
        return QStringLiteral("Immediately");
    if (aMonthEnd <= secondEnd_)
        return QStringLiteral("Next Month");
    return core::FormatDateTime(QStringLiteral("mmmm, yyyy"), aMonthEnd);
}

double TLoanPlan::takeLoan(DateTime aCur, double aAvailable, TLoanTransferMethod aLTM, std::vector<TDebtAccount*>& aOrder)
{
    std::vector<TDebtAccount*> chosen;
    double remaining = aAvailable;
    if (aLTM == TLoanTransferMethod::ltmGreedy) {
        for (auto it = aOrder.rbegin(); it != aOrder.rend(); ++it) {
            TDebtAccount& debt = **it;
            if (!debt.Open())
                continue;
            const int row = debt.Months.IndexOfDate(aCur);
            const double balance = row < 0 ? 0.0 : debt.Months[row].Balance;
            if (balance < remaining) {
                if (row >= 0)
                    debt.Months[row].TransferMonth = true;
                remaining -= balance;
                chosen.push_back(&debt);
            }
        }
    } else {
        for (TDebtAccount* debt : aOrder) {
            if (!debt->Open())
                continue;
            const double balance = debt->Months.BalanceForDate(aCur);
            if (balance < remaining) {
                remaining -= balance;
                chosen.push_back(debt);
            }
        }
    }
    double value = 0.0, payments = 0.0;
    for (TDebtAccount* debt : chosen) {
        debt->DeactivationMonth = aCur;
        value += debt->Months.BalanceForDate(aCur);
        payments += debt->Payment;
    }
    TTSALoan& loan = TSALoans.Add(TTSALoan(aCur, owner_.TSALoanYears(), owner_.DepPerYear(), value, owner_.LoanRate()));
    const double q = loan.Payment;
    const Split s = split(payments, q);

    QStringList names;
    for (TDebtAccount* debt : chosen)
        names << debt->ActName();
    QString joined;
    if (names.size() <= 1)
        joined = names.value(0) + QStringLiteral(" account");
    else
        joined = QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last() +
                 QStringLiteral(" accounts");
    const QString pronoun = names.size() <= 1 ? QStringLiteral("this account") : QStringLiteral("these accounts");
    const QString type = owner_.AccountType();
    QString text = core::Format(
        QStringLiteral(
            "Take a loan against your %s account of %m and payoff your %s. Take the after-tax payment of %m to %s and replace it with"),
        {type, value, joined, payments, pronoun});
    if (q > payments)
        text = core::Format(
            QStringLiteral("%s an after-tax loan payment of %m. This will result in a after-tax per-paycheck reduction of  income of %m."),
            {text, q, -s.income});
    else
        text = core::Format(QStringLiteral("%s:\r%s1) An after-tax loan payment of %m;"), {text, kIndent, q});
    int number = 2;
    if (s.deposit > 0) {
        text = core::Format(QStringLiteral("%s\r%s2) A %s account deposit of %m%s"),
                            {text, kIndent, type, s.deposit, s.income > 0 ? QStringLiteral(";") : QStringLiteral(".")});
        number = 3;
    }
    if (s.income > 0)
        text = core::Format(QStringLiteral("%s\r%s%d) Take an per-paycheck increase in income of %m"), {text, kIndent, number, s.income});
    Actions.Add(actionTime(aCur), text);
    return s.deposit;
}

void TLoanPlan::payOffEndingDebts(DateTime aCur, double& aD, double& aI, std::vector<TDebtAccount*>& aOrder)
{
    for (TDebtAccount* debt : aOrder) {
        if (!debt->Open() || debt->EndDate != aCur)
            continue;
        debt->DeactivationMonth = aCur;
        const Split s = split(debt->Payment, 0.0);
        aD += s.deposit;
        aI += s.income;
        QString text = core::Format(QStringLiteral("Your %s loan will be paid off. "), {debt->ActName()});
        const QString type = owner_.AccountType();
        if (aD > 0 && aI > 0)
            text += core::Format(
                QStringLiteral("Split the after-tax payment of %m between an increase in income of %m and a pre-tax %s deposit of %m."),
                {debt->Payment, s.income, type, s.deposit});
        else if (aD > 0)
            text += core::Format(QStringLiteral("Move the after-tax payment of %m to a a pre-tax %s deposit of %m."),
                                 {debt->Payment, type, s.deposit});
        else if (aI > 0)
            text += core::Format(QStringLiteral("The after-tax payment of %m effectively becomes an increase to income."), {debt->Payment});
        else
            text += core::Format(QStringLiteral("The after-tax payment of %m results in a decrease of income of %m."),
                                 {debt->Payment, -s.income});
        Actions.Add(actionTime(aCur), text);
    }
}

void TLoanPlan::endingLoans(DateTime aPrevEnd, DateTime aCur, double& aReceiving)
{
    for (int i = 0; i < TSALoans.Count(); ++i) {
        const TTSALoan& loan = TSALoans[i];
        if (loan.EndDate >= aPrevEnd && loan.EndDate < aCur) {
            aReceiving += loan.Payment;
            const QString type = owner_.AccountType();
            Actions.Add(core::FormatDateTime(QStringLiteral("mmmm, yyyy"), loan.EndDate),
                        core::Format(QStringLiteral("Your %s %s loan will be paid off. Move the loan payment of %m to your %s account."),
                                     {ordinalText(i + 1), type, loan.Payment, type}));
        }
    }
}

void TLoanPlan::Calculate(TLoanTransferMethod aLTM, DateTime aHardEndDate)
{
    Clear();
    Debts.Assign(owner_.Debts);
    const GenericYearSchedule deposits(owner_.DepPerYear());
    double bal = owner_.TSABalance();
    const double g = std::pow(1.0 + owner_.TSARate() / 100.0, 1.0 / 365);
    const double b = std::pow(1.0 + owner_.LoanBaseRate() / 100.0, 1.0 / 365);
    double deposit = owner_.TSAMonthlyDeposit();
    const DateTime today = core::Clock::today();
    DateTime prevEnd = core::LastDayOfMonth(core::IncMonth(core::FirstDayOfMonth(today), -1));
    TSAAccount.Add({prevEnd, 0.0, 0.0, bal});
    DateTime cur = core::LastDayOfMonth(today);
    firstEnd_ = cur;
    secondEnd_ = core::NextMonthLastDay(cur, 1);
    DateTime prevDep = deposits.PriorDate(today);
    DateTime nextDep = deposits.NextDate(prevDep);
    if (today >= nextDep)
        nextDep = deposits.NextDate(nextDep);
    const DateTime limit = aHardEndDate.serial() > 0 ? aHardEndDate : owner_.MaxDate();

    auto depositUpTo = [&](DateTime monthEnd) {
        while (nextDep <= monthEnd) {
            const int days = WholeDays(prevDep, nextDep);
            const double old = bal;
            bal = Cents(bal * std::pow(g, days));
            const double interest = bal - old;
            bal += deposit;
            const double lent = TSALoans.BalanceForDate(nextDep);
            bal += Cents(lent * std::pow(b, days) - lent);
            TSAAccount.Add({nextDep, deposit, interest, bal});
            prevDep = nextDep;
            nextDep = leapFebruary(deposits.NextDate(nextDep));
        }
    };

    std::vector<TDebtAccount*> order;
    for (auto& d : Debts.Items())
        order.push_back(&d);
    while (cur <= limit && Debts.ActiveCount() > 0) {
        std::stable_sort(order.begin(), order.end(), [&](const TDebtAccount* x, const TDebtAccount* y) {
            return x->Months.BalanceForDate(cur) < y->Months.BalanceForDate(cur);
        });
        nextDep = leapFebruary(deposits.NextDate(prevDep));
        depositUpTo(cur);
        const double available = loanable(bal) - TSALoans.BalanceForDate(cur);
        if (LoanPlanMethod == TLoanPlanMethod::lpmMoveToTSA) {
            const auto first = std::find_if(order.begin(), order.end(), [](const TDebtAccount* d) { return d->Open(); });
            if (first == order.end())
                throw core::EQARNError(QStringLiteral("no active months to transfer"));
            if (available > (*first)->Months.BalanceForDate(cur))
                deposit += takeLoan(cur, available, aLTM, order);
        }
        double d = 0.0, i = 0.0;
        payOffEndingDebts(cur, d, i, order);
        endingLoans(prevEnd, cur, d);
        if (d > 0)
            deposit += d;
        prevEnd = cur;
        cur = core::NextMonthLastDay(cur, 1);
    }
    // A loan whose last payment falls on a month end is handled in the month after it (its end
    // lies before that month's end); the closing phase runs that month too, so the payment is
    // moved to the account and the action is given.
    auto endedAt = [&](DateTime monthEnd) {
        for (int i = 0; i < TSALoans.Count(); ++i)
            if (TSALoans[i].EndDate == monthEnd)
                return true;
        return false;
    };
    while (cur <= aHardEndDate || TSALoans.OpenLoans(cur) || endedAt(prevEnd)) {
        depositUpTo(cur);
        double receiving = 0.0;
        endingLoans(prevEnd, cur, receiving);
        deposit += receiving;
        EndingCalcDate = cur;
        prevEnd = cur;
        cur = core::NextMonthLastDay(cur, 1);
    }
}

DateTime TLoanPlan::MaxDate() const
{
    DateTime latest(0.0);
    for (int i = 0; i < Debts.Count(); ++i)
        latest = std::max(latest, Debts[i].DeactivationMonth);
    for (int i = 0; i < TSALoans.Count(); ++i)
        latest = std::max(latest, TSALoans[i].EndDate);
    return latest;
}

double TLoanPlan::TotalInterest() const
{
    double sum = 0.0;
    for (int i = 0; i < Debts.Count(); ++i) {
        const TDebtAccount& d = Debts[i];
        sum += d.DeactivationMonth.serial() > -1 ? d.GetInterestThroughDate(d.DeactivationMonth) : d.InterestPaid;
    }
    for (int i = 0; i < TSALoans.Count(); ++i)
        sum += TSALoans[i].TotalInterest();
    return sum;
}

double TLoanPlan::EndingLoanBalance() const
{
    const DateTime m = core::LastDayOfMonth(owner_.EndDate());
    return Debts.GetTotalMonthlyDebt(m) + TSALoans.BalanceForDate(m);
}

DateTime TLoanPlan::EndDate() const
{
    DateTime latest = TSAAccount.EndDate();
    for (int i = 0; i < TSALoans.Count(); ++i)
        latest = std::max(latest, TSALoans[i].EndDate);
    return latest;
}

// ---- TDebtMinimizer ------------------------------------------------------------------------

TDebtMinimizer::TDebtMinimizer(const QString& aActType, int aLoanYears, int aMaxMonths)
    : Proposed(*this, TLoanPlanMethod::lpmMoveToTSA), Current(*this, TLoanPlanMethod::lpmCurrent), accountType_(aActType),
      tsaLoanYears_(aLoanYears), maxMonths_(aMaxMonths)
{
    const DateTime today = core::Clock::today();
    const DateTime firstOfNext = core::IncMonth(core::FirstDayOfMonth(today), 1);
    maxDate_ = core::IncMonth(firstOfNext, aMaxMonths + 1) - 1.0;
}

void TDebtMinimizer::SetAccountType(const QString& aValue)
{
    if (aValue != accountType_) {
        accountType_ = aValue;
        Changed();
    }
}

void TDebtMinimizer::SetTaxBracket(double aValue)
{
    aValue = std::clamp(aValue, 0.0, 99.0);
    if (core::FloatsDiffer(aValue, taxBracket_)) {
        taxBracket_ = aValue;
        taxBracketDecrease_ = 1.0 - aValue / 100.0;
        taxBracketIncrease_ = 1.0 / taxBracketDecrease_;
        Changed();
    }
}

void TDebtMinimizer::setMoney(double& field, double value)
{
    if (std::fabs(engine::RoundTo(field, 4) - engine::RoundTo(value, 4)) > 0.00999999999) {
        field = value;
        Changed();
    }
}

void TDebtMinimizer::setPercent(double& field, double value)
{
    if (core::FloatsDiffer(field, value)) {
        field = value;
        Changed();
    }
}

void TDebtMinimizer::setInt(int& field, int value)
{
    if (field != value) {
        field = value;
        Changed();
    }
}

void TDebtMinimizer::Changed()
{
    changed_ = true;
    if (updating_ == 0)
        Calculate();
}

void TDebtMinimizer::EndUpdate()
{
    if (updating_ == 0)
        return;
    if (--updating_ == 0 && changed_)
        Calculate();
}

void TDebtMinimizer::Calculate()
{
    Proposed.Calculate(TLoanTransferMethod::ltmGreedy, DateTime(-1.0));
    Current.Calculate(TLoanTransferMethod::ltmGreedy, Proposed.EndingCalcDate);
}

void TDebtMinimizer::Clear()
{
    Debts.Clear();
    Proposed.Clear();
}

} // namespace qarn::calculators::debt_minimizer
