// The tax deferral illustration: one savings effort grown year by year in four kinds of account
// (after-tax, after-tax with tax-deferred growth, after-tax with tax-free growth, pre-tax with
// tax-deferred growth) and their after-tax values at the end.
#pragma once

#include <cstdint>
#include <vector>

namespace qarn::calculators::tax_deferral {

enum class TTaxProductDepositsOccur { fvdLevel, fvdPercentIncrease, fvdDollarIncrease, fvdPercetOfPaycheck };
enum class TTaxDeferralShowDepositType { tdsdtAnnualDep, tdsdtAccumDep };

struct TTaxProductAct {
    double Balance = 0.0;
    double AnnualDep = 0.0;
    double AccumDep = 0.0;
    double AnnualInt = 0.0;
    double AccumInt = 0.0;
    double DepositValue(TTaxDeferralShowDepositType aType) const
    {
        return aType == TTaxDeferralShowDepositType::tdsdtAccumDep ? AccumDep : AnnualDep;
    }
};

struct TTaxProductYear {
    TTaxProductAct AfterTax;
    TTaxProductAct TaxDeferred;
    TTaxProductAct TaxDeferredGrowth;
    TTaxProductAct TaxFreeGrowth;
};

struct TTaxProductFinalYearValues {
    double AfterTax = 0.0;
    double TaxDeferred = 0.0;
    double TaxDeferredGrowth = 0.0;
    double TaxFreeGrowth = 0.0;
};

class TTaxProductComparison {
public:
    double AccumTaxRate() const { return accumTaxRate_; }
    void SetAccumTaxRate(double aValue) { setRate(accumTaxRate_, aValue); }
    double DistTaxRate() const { return distTaxRate_; }
    void SetDistTaxRate(double aValue) { setRate(distTaxRate_, aValue); }
    double DepValue() const { return depValue_; }
    void SetDepValue(double aValue) { setMoney(depValue_, aValue); }
    double IncomePerPaycheck() const { return incomePerPaycheck_; }
    void SetIncomePerPaycheck(double aValue) { setMoney(incomePerPaycheck_, aValue); }
    double PercentOfIncome() const { return percentOfIncome_; }
    void SetPercentOfIncome(double aValue) { setRate(percentOfIncome_, aValue); }
    int DepPerYear() const { return depPerYear_; }
    void SetDepPerYear(int aValue) { setExact(depPerYear_, aValue); }
    double DepIncPercent() const { return depIncPercent_; }
    void SetDepIncPercent(double aValue) { setRate(depIncPercent_, aValue); }
    double DepIncDollar() const { return depIncDollar_; }
    void SetDepIncDollar(double aValue) { setMoney(depIncDollar_, aValue); }
    double InterestRate() const { return interestRate_; }
    void SetInterestRate(double aValue) { setRate(interestRate_, aValue); }
    int NumYears() const { return numYears_; }
    void SetNumYears(int aValue) { setExact(numYears_, aValue); }
    TTaxProductDepositsOccur DepositConfig() const { return depositConfig_; }
    void SetDepositConfig(TTaxProductDepositsOccur aValue) { setExact(depositConfig_, aValue); }
    std::uint8_t DepositsOccur() const { return depositsOccur_; }
    void SetDepositsOccur(std::uint8_t aValue) { setExact(depositsOccur_, aValue); }

    const std::vector<TTaxProductYear>& Years();
    const TTaxProductFinalYearValues& FinalYear();
    bool Dirty() const { return dirty_; }

private:
    void setRate(double& field, double value);
    void setMoney(double& field, double value);
    template <class T> void setExact(T& field, T value)
    {
        if (field != value) {
            field = value;
            dirty_ = true;
        }
    }
    void Calculate();

    double accumTaxRate_ = 0.0, distTaxRate_ = 0.0, depValue_ = 0.0, incomePerPaycheck_ = 0.0;
    double percentOfIncome_ = 0.0, depIncPercent_ = 0.0, depIncDollar_ = 0.0, interestRate_ = 0.0;
    int depPerYear_ = 0, numYears_ = 0;
    TTaxProductDepositsOccur depositConfig_ = TTaxProductDepositsOccur::fvdLevel;
    std::uint8_t depositsOccur_ = 0;
    bool dirty_ = true;
    std::vector<TTaxProductYear> years_;
    TTaxProductFinalYearValues final_;
};

} // namespace qarn::calculators::tax_deferral
