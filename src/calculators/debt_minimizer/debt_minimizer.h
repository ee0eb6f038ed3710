// The debt minimizer: the current plan (every debt on its own schedule, freed payments split
// between account deposits and income) against the proposed plan (debts paid off with loans
// from the qualified account whenever it can lend enough), month by month with the actions.
#pragma once

#include "calculators/debt_minimizer/debt_accounts.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace qarn::calculators::debt_minimizer {

enum class TLoanTransferMethod { ltmGreedy, ltmUngreedy };
enum class TLoanPlanMethod { lpmCurrent, lpmMoveToTSA };

struct TTSADeposit {
    DateTime Date;
    double Deposit = 0.0;
    double Interest = 0.0;
    double Balance = 0.0;
};

class TTSADeposits {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TTSADeposit& operator[](int aIndex) const { return items_.at(aIndex); }
    void Add(const TTSADeposit& aRow) { items_.push_back(aRow); }
    void Clear() { items_.clear(); }
    DateTime EndDate() const { return items_.empty() ? DateTime(0.0) : items_.back().Date; }

private:
    std::vector<TTSADeposit> items_;
};

struct TLoanAction {
    QString TimePeriod;
    QString Description;
};

class TLoanActions {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TLoanAction& operator[](int aIndex) const { return items_.at(aIndex); }
    void Add(const QString& aTime, const QString& aDescrip) { items_.push_back({aTime, aDescrip}); }
    void Clear() { items_.clear(); }

private:
    std::vector<TLoanAction> items_;
};

class TDebtMinimizer;

class TLoanPlan {
public:
    TLoanPlan(TDebtMinimizer& aDMC, TLoanPlanMethod aLPM) : LoanPlanMethod(aLPM), owner_(aDMC) {}

    TLoanPlanMethod LoanPlanMethod;
    TDebtAccounts Debts;
    TTSALoans TSALoans;
    TTSADeposits TSAAccount;
    TLoanActions Actions;
    DateTime EndingCalcDate = DateTime(0.0);

    void Clear();
    void Calculate(TLoanTransferMethod aLTM, DateTime aHardEndDate);
    DateTime MaxDate() const;
    double TotalInterest() const;
    double EndingLoanBalance() const;
    DateTime EndDate() const;

    struct Split {
        double deposit = 0.0;
        double income = 0.0;
    };
    // Freed monthly payments less a loan payment per deposit date, as an account deposit
    // increase and an income change per paycheck.
    Split split(double aMonthlyPayments, double aLoanPayment) const;
    // What the account may lend on a balance.
    double loanable(double aBalance) const;

private:
    QString actionTime(DateTime aMonthEnd) const;
    double takeLoan(DateTime aCur, double aAvailable, TLoanTransferMethod aLTM, std::vector<TDebtAccount*>& aOrder);
    void payOffEndingDebts(DateTime aCur, double& aD, double& aI, std::vector<TDebtAccount*>& aOrder);
    void endingLoans(DateTime aPrevEnd, DateTime aCur, double& aReceiving);

    TDebtMinimizer& owner_;
    DateTime firstEnd_, secondEnd_;
};

class TDebtMinimizer {
public:
    // aActType: the qualified plan's name used in action texts; aLoanYears: term of every loan;
    // aMaxMonths: the horizon.
    TDebtMinimizer(const QString& aActType, int aLoanYears, int aMaxMonths);

    QString AccountType() const { return accountType_; }
    void SetAccountType(const QString& aValue);
    int TSALoanYears() const { return tsaLoanYears_; }
    int MaxMonths() const { return maxMonths_; }
    DateTime MaxDate() const { return maxDate_; }
    double TSABalance() const { return tsaBalance_; }
    void SetTSABalance(double aValue) { setMoney(tsaBalance_, aValue); }
    double TSAMonthlyDeposit() const { return tsaMonthlyDeposit_; }
    void SetTSAMonthlyDeposit(double aValue) { setMoney(tsaMonthlyDeposit_, aValue); }
    int DepPerYear() const { return depPerYear_; }
    void SetDepPerYear(int aValue) { setInt(depPerYear_, std::clamp(aValue, 1, 99)); }
    int PayPerYear() const { return payPerYear_; }
    void SetPayPerYear(int aValue) { setInt(payPerYear_, std::clamp(aValue, 1, 99)); }
    double DepGrowth() const { return depGrowth_; }
    void SetDepGrowth(double aValue) { setPercent(depGrowth_, aValue); }
    double TSARate() const { return tsaRate_; }
    void SetTSARate(double aValue) { setPercent(tsaRate_, aValue); }
    double LoanRate() const { return loanRate_; }
    void SetLoanRate(double aValue) { setPercent(loanRate_, aValue); }
    double LoanBaseRate() const { return loanBaseRate_; }
    void SetLoanBaseRate(double aValue) { setPercent(loanBaseRate_, aValue); }
    double LoanablePercent() const { return loanablePercent_; }
    void SetLoanablePercent(double aValue) { setPercent(loanablePercent_, aValue); }
    double TaxBracket() const { return taxBracket_; }
    void SetTaxBracket(double aValue);
    double TaxBracketDecrease() const { return taxBracketDecrease_; }
    double TaxBracketIncrease() const { return taxBracketIncrease_; }
    double PercentIncreaseToTSA() const { return percentIncreaseToTSA_; }
    void SetPercentIncreaseToTSA(double aValue) { setPercent(percentIncreaseToTSA_, std::clamp(aValue, 0.0, 100.0)); }
    bool CurrentLoan = false;
    double LoanBalance = 0.0;
    double LoanPayment = 0.0;

    TDebtAccounts Debts;
    TLoanPlan Proposed;
    TLoanPlan Current;
    bool Updating() const { return updating_ > 0; }
    DateTime EndDate() const { return Proposed.EndingCalcDate; }

    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    void Calculate();
    void Clear();
    // Marks the inputs changed (after editing Debts directly).
    void Changed();

private:
    void setMoney(double& field, double value);
    void setPercent(double& field, double value);
    void setInt(int& field, int value);

    QString accountType_;
    int tsaLoanYears_;
    int maxMonths_;
    DateTime maxDate_;
    double tsaBalance_ = 0.0, tsaMonthlyDeposit_ = 0.0;
    int depPerYear_ = 12, payPerYear_ = 12;
    double depGrowth_ = 0.0, tsaRate_ = 0.0, loanRate_ = 0.0, loanBaseRate_ = 0.0, loanablePercent_ = 0.0;
    double taxBracket_ = 0.0, taxBracketDecrease_ = 1.0, taxBracketIncrease_ = 1.0, percentIncreaseToTSA_ = 0.0;
    int updating_ = 0;
    bool changed_ = false;
};

} // namespace qarn::calculators::debt_minimizer
