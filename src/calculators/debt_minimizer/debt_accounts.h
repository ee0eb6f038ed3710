// The consumer debts of the debt minimizer with their amortization schedules, and the loans from
// the qualified account with their payment schedules.
#pragma once

#include "core/date_time.h"

#include <QString>

#include <vector>

namespace qarn::calculators::debt_minimizer {

using core::DateTime;

enum class TDebtAccountType {
    datCreditUnion,
    datAutomobiel,
    datDeptStore,
    datDiscover,
    datFinanceCompany,
    datMasterCard,
    datVisa,
    datAmEx,
    datOther,
    datStudentLoan
};
QString DebtAccountTypeName(TDebtAccountType aType);

// Rounds dollars to cents, ties to the even cent.
double Cents(double aValue);
// Whole days from one date to another, towards zero.
int WholeDays(DateTime aFrom, DateTime aTo);

struct TDebtActMonth {
    DateTime Date;
    double Payment = 0.0;
    double Balance = 0.0;
    double InterestPaid = 0.0;
    bool TransferMonth = false;
    double EffectiveBalance() const { return TransferMonth ? 0.0 : Balance; }
};

class TDebtActMonths {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TDebtActMonth& operator[](int aIndex) { return items_.at(aIndex); }
    const TDebtActMonth& operator[](int aIndex) const { return items_.at(aIndex); }
    void Add(DateTime aDate, double aPayment, double aBalance, double aInterestPaid)
    {
        items_.push_back({aDate, aPayment, aBalance, aInterestPaid, false});
    }
    void Clear() { items_.clear(); }
    // -1 outside the schedule; throws EQARNError for a date inside it that is not a row date.
    int IndexOfDate(DateTime aDate) const;
    double BalanceForDate(DateTime aDate) const;

private:
    std::vector<TDebtActMonth> items_;
};

class TDebtAccount {
public:
    TDebtAccount(bool aTrackPayments, TDebtAccountType aActType, double aBalance, double aLoanRate, double aPayment);
    void AssignValues(TDebtAccountType aActType, double aBalance, double aLoanRate, double aPayment, int aPayPerYear);

    TDebtAccountType ActType;
    QString ActName() const { return DebtAccountTypeName(ActType); }
    double Balance;
    double LoanRate;
    double Payment;
    bool TrackPayments;
    TDebtActMonths Months;
    DateTime StartDate;
    DateTime EndDate;
    double NumPayments = -1;
    double InterestPaid = 0.0;
    double NumYears() const { return NumPayments / 12.0; }
    DateTime DeactivationMonth = DateTime(-1.0);
    bool Open() const { return DeactivationMonth.serial() == -1.0; }

    double BalanceByDate(DateTime aDate) const;
    double GetInterestThroughMonth(int aMonth) const;
    double GetInterestThroughDate(DateTime aDate) const;
    QString CommaText() const;

private:
    void CalculateSchedule();
};

class TDebtAccounts {
public:
    virtual ~TDebtAccounts() = default;
    int Count() const { return static_cast<int>(items_.size()); }
    TDebtAccount& operator[](int aIndex) { return items_.at(aIndex); }
    const TDebtAccount& operator[](int aIndex) const { return items_.at(aIndex); }
    std::vector<TDebtAccount>& Items() { return items_; }
    TDebtAccount& Add(TDebtAccountType aActType, double aBalance, double aLoanRate, double aPayment);
    void Assign(const TDebtAccounts& aList);
    void Clear() { items_.clear(); }
    int ActiveCount() const;
    virtual double GetTotalMonthlyDebt(DateTime aDate) const;
    double TotalDebt() const;
    double TotalPayment() const;
    double TotalInterest() const;
    DateTime MaxDate() const;

private:
    double sum(double TDebtAccount::*aField) const;
    std::vector<TDebtAccount> items_;
};

struct TTSALoanPayment {
    DateTime Date;
    double Balance = 0.0;
    double Interest = 0.0;
    double Payment = 0.0;
};

class TTSALoan {
public:
    TTSALoan(DateTime aStartDate, int aYearCount, int aPayPerYear, double aLoanValue, double aRate);
    DateTime StartDate;
    int YearCount;
    int PayPerYear;
    double LoanValue;
    double Rate;
    double EffectiveRate = 0.0;
    double Payment = 0.0;
    std::vector<TTSALoanPayment> Payments;
    DateTime EndDate;
    double TotalPayments = 0.0;
    double TotalInterest() const { return TotalPayments - LoanValue; }
    double BalanceByDate(DateTime aDate) const;

private:
    void CalculateSchedule();
};

class TTSALoans {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TTSALoan& operator[](int aIndex) { return items_.at(aIndex); }
    const TTSALoan& operator[](int aIndex) const { return items_.at(aIndex); }
    TTSALoan& Add(TTSALoan aLoan) { return items_.emplace_back(std::move(aLoan)); }
    void Clear() { items_.clear(); }
    double BalanceForDate(DateTime aDate) const;
    bool OpenLoans(DateTime aDate) const;

private:
    std::vector<TTSALoan> items_;
};

} // namespace qarn::calculators::debt_minimizer
