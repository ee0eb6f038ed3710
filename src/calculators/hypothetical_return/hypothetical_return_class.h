// The hypothetical return illustration beside the interest calculator: the same deposits or
// withdrawals in an account earning a gross 0 % and paying 2 % of its value in expenses a year,
// with an optional solve for the level withdrawal it can sustain.
#pragma once

#include <functional>
#include <vector>

namespace qarn::calculators::hypothetical_return {

enum class THypotheticalCalcType { hctFutureValue, hctPresentValue, hctAccumAndDist };
enum class TDepositsOccur { doEndOfPeriod, doBeginningOfPeriod };

struct TReturnYear {
    double IntRate = 0.0;
    double FeePercent = 0.0;
    double EOYValue = 0.0;
    double FeeAmount = 0.0;
    double AnnualDep = 0.0;
    double Age = 0.0;
    int Year = 0;
};

class THypotheticalReturnClass {
public:
    THypotheticalReturnClass() = default;

    THypotheticalCalcType CalcType() const { return calcType_; }
    void SetCalcType(THypotheticalCalcType aValue) { setExact(calcType_, aValue); }
    bool AllowDepInc() const { return allowDepInc_; }
    void SetAllowDepInc(bool aValue) { setExact(allowDepInc_, aValue); }
    bool CalcDeposit() const { return calcDeposit_; }
    void SetCalcDeposit(bool aValue) { setExact(calcDeposit_, aValue); }
    double DesiredFinalValue() const { return desiredFinalValue_; }
    void SetDesiredFinalValue(double aValue);
    double StartingAge() const { return startingAge_; }
    void SetStartingAge(double aValue) { setWithin(startingAge_, aValue, 0.01); }
    double StartingValue() const { return startingValue_; }
    void SetStartingValue(double aValue) { setWithin(startingValue_, aValue, 0.01); }
    int DepPerYear() const { return depPerYear_; }
    void SetDepPerYear(int aValue) { setExact(depPerYear_, aValue); }
    double Deposit() const { return deposit_; }
    void SetDeposit(double aValue) { setWithin(deposit_, aValue, 0.01); }
    double AnnualPercentIncInDep() const { return annualPercentIncInDep_; }
    void SetAnnualPercentIncInDep(double aValue) { setWithin(annualPercentIncInDep_, aValue, 0.0001); }
    double AnnualDollarIncInDep() const { return annualDollarIncInDep_; }
    void SetAnnualDollarIncInDep(double aValue) { setExact(annualDollarIncInDep_, aValue); }
    TDepositsOccur DepOccur() const { return depositsOccur_; }
    void SetDepOccur(TDepositsOccur aValue) { setExact(depositsOccur_, aValue); }
    double Rate() const { return rate_; }
    // The hypothetical rate is held at 0: a different value recalculates but is not taken.
    void SetRate(double aValue);
    double AnnualFeePercent() const { return annualFeePercent_; }
    // The expense is held at 2 %.
    void SetAnnualFeePercent(double aValue);
    double AnnualFeeDollar() const { return annualFeeDollar_; }
    void SetAnnualFeeDollar(double aValue) { setWithin(annualFeeDollar_, aValue, 0.01); }
    // The number of year rows of the last calculation.
    int NumYears() const { return static_cast<int>(years_.size()); }
    void SetNumYears(double aValue) { setWithin(numYears_, aValue, 0.0001); }
    double FutureValue() const { return futureValue_; }
    bool UpdatingData() const { return updating_ > 0; }
    bool Dirty() const { return dirty_; }

    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    void Calculate(bool aForce = false);
    // Throws std::out_of_range for an index outside the rows.
    const TReturnYear& GetYear(int aIndex) const { return years_.at(aIndex); }

    std::function<void(THypotheticalReturnClass&)> OnCalculated;

private:
    template <class T> void setExact(T& field, T value)
    {
        if (field != value) {
            field = value;
            changed();
        }
    }
    void setWithin(double& field, double value, double tolerance);
    void changed();
    void doCalculate();
    double CalcValues(bool aKeepRows, double aDeposit);
    double solveWithdrawal();

    double startingAge_ = 0.0;
    double futureValue_ = 0.0;
    bool dirty_ = false;
    int updating_ = 0;
    double numYears_ = 0.0;
    double rate_ = 0.0;
    double annualPercentIncInDep_ = 0.0;
    double startingValue_ = 0.0;
    double annualDollarIncInDep_ = 0.0;
    int depPerYear_ = 0;
    TDepositsOccur depositsOccur_ = TDepositsOccur::doEndOfPeriod;
    THypotheticalCalcType calcType_ = THypotheticalCalcType::hctFutureValue;
    double annualFeePercent_ = 2.0;
    std::vector<TReturnYear> years_;
    double deposit_ = 0.0;
    double annualFeeDollar_ = 0.0;
    bool allowDepInc_ = true;
    bool calcDeposit_ = false;
    double desiredFinalValue_ = 0.0;
};

} // namespace qarn::calculators::hypothetical_return
