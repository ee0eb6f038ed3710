// The time-value-of-money engine of the interest calculator: one account (accumulation,
// distribution or loan) expanded into period rows and year rows, and a solver for any one of its
// inputs against a target future value.
#pragma once

#include "calculators/interest/int_calc_deposits.h"
#include "core/variant.h"

#include <QString>

#include <functional>

namespace qarn::calculators::interest {

enum class TIntCalcType { ictAccum, ictDist };
enum class TIntCalcTypeOfFund { tofFutureValue, tofDistributions, tofLoan, tofAccumAndDist };
enum class TIntCalcCalculateInterestField {
    cifPresentValue,
    cifInterestRate,
    cifNumOfYears,
    cifFutureValue,
    cifNumDepPerYear,
    cifAmountOfDeposit,
    cifDepositInc
};
enum class TIntCalcDepIncMethod { dtLevel, dtIncPercent, dtIncDollar, dtPercentPaycheck };
enum class TIntCalcGridDisplayType { gdtAnnual, gdtIndividual, gdtAllValues };
enum class TIntCalcDistCalcOption { icdcoPayment, icdcoFutureValue };
enum class TDepositsOccur { doEndOfPeriod, doBeginningOfPeriod };
// How the window's grids lay their columns out (stored as 0 and 1).
enum class TIntGridColumDisplay { igcdFullWidth, igcdAlignLeft };

class TIntCalcClass {
public:
    double NumYears = 0.0;
    TIntCalcDepIncMethod DepIncMethod = TIntCalcDepIncMethod::dtLevel;
    Money DepValue;
    double IntRate = 0.0;
    int DepPerYear = 0;
    double DepIncValue = 0.0;
    Money CurrentValue;
    TDepositsOccur DepOccur = TDepositsOccur::doEndOfPeriod;
    Money FutureValue;
    TIntCalcType CalcType = TIntCalcType::ictAccum;
    double TaxRate = 0.0;
    bool IsLoan = false;

    const TIntCalcDeposits& Years() const { return years_; }
    // The year rows as the grid edits them (CalcFromYears carries them down to the periods).
    TIntCalcDeposits& Years() { return years_; }
    TIntCalcDeposits& Deposits() { return deposits_; }
    const TIntCalcDeposits& Deposits() const { return deposits_; }
    const QString& ErrorMsg() const { return errorMsg_; }
    bool HasDeposits() const { return deposits_.Count() > 0; }
    bool HasError() const { return !errorMsg_.isEmpty(); }

    void Assign(const TIntCalcClass& aOther) { *this = aOther; }
    // Rebuilds the rows (aResetDeposits) and runs the balances; stores the final balance in
    // FutureValue, to the cent, when aResetFutureValue. Returns the final balance.
    double CalcDeposits(bool aResetDeposits, bool aResetFutureValue);
    // Copies each year row's rate and deposit down to its period rows and reruns the balances.
    void CalcFromYears();
    // Solves one input so that the final balance meets FutureValue; 0 on failure.
    core::Variant CalcField(TIntCalcCalculateInterestField aCalcField, QString& aErrorMsg);

private:
    bool accumulating() const { return CalcType == TIntCalcType::ictAccum; }
    void BuildDeposits();
    bool CalcBalances(Money& aFinal);
    void BuildYears();
    void ApplyYearValues();
    struct Messages {
        QString precondition, low, high;
    };
    double Bisect(const std::function<void(double)>& aSetter, int aDecimals, double aFirst, double aSecond, const Messages& aMessages);

    TIntCalcDeposits years_;
    TIntCalcDeposits deposits_;
    QString errorMsg_;
};

} // namespace qarn::calculators::interest
