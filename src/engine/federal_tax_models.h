// The built-in federal bracket models, one per tax year and filing status, found through a
// program-wide list of model classes; and the income-by-tax-bracket record of the projection.
#pragma once

#include "engine/tax_brackets.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::engine {

enum class TFedTaxTableType { ftttJoint, ftttSingle };

class TBaseFederalTaxTableModel;

// A federal model class: its class-level values and its constructor.
struct TBaseFederalTaxTableModelClass {
    QString ClassName;
    int ID = 0;
    TFedTaxTableType TableType = TFedTaxTableType::ftttJoint;
    int Year = 0;
    QString Descrip;
    int SortOrder = 0;
    bool DefaultTable = false;
    std::unique_ptr<TBaseFederalTaxTableModel> Create() const;
};

class TBaseFederalTaxTableModel : public TBaseRetireTaxTableModel {
public:
    explicit TBaseFederalTaxTableModel(const TBaseFederalTaxTableModelClass& aClass);
    const TBaseFederalTaxTableModelClass& ClassType() const { return *class_; }

private:
    const TBaseFederalTaxTableModelClass* class_;
};

class TBaseFederalTaxTableModelClasses {
public:
    TBaseFederalTaxTableModelClasses();
    int Count() const { return static_cast<int>(classes_.size()); }
    const TBaseFederalTaxTableModelClass& operator[](int aIndex) const { return *classes_.at(aIndex); }
    const TBaseFederalTaxTableModelClass* ByID(int aID) const;
    int IndexByID(int aID) const;
    const TBaseFederalTaxTableModelClass* DefaultTable() const;
    // Largest ID first.
    void SortOldestToYoungest();

private:
    std::vector<const TBaseFederalTaxTableModelClass*> classes_;
};

// The program-wide list, created on first use with the twenty classes (2000 Joint first).
TBaseFederalTaxTableModelClasses& FederalTaxTableModelClasses();

class TTaxBracketTier {
public:
    TTaxBracketTier() = default;
    TTaxBracketTier(Money aIncomeTaxBracket, double aTaxRate) : IncomeTaxBracket(aIncomeTaxBracket) { SetTaxRate(aTaxRate); }
    Money IncomeTaxBracket;
    double TaxRate() const { return taxRate_; }
    void SetTaxRate(double aRate);
    double TaxRateInverse() const { return taxRateInverse_; }
    Money AfterTaxIncome;
    Money TaxesPaid;
    Money PreTaxIncome() const { return AfterTaxIncome + TaxesPaid; }
    bool SamePair(const TTaxBracketTier& aOther) const;

private:
    double taxRate_ = 0.0;
    double taxRateInverse_ = 1.0;
};

class TTaxBracketTiers {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const TTaxBracketTier& operator[](int aIndex) const { return items_.at(aIndex); }
    TTaxBracketTier& Add(const TTaxBracketTier& aTier);
    void Clear() { items_.clear(); }
    void AddTiers(const TTaxBracketTiers& aTiers);
    void Assign(const TTaxBracketTiers& aTiers);
    void Assign(Money aDeduct, const TTaxBracketTiers& aTiers);
    void AvgTaxes(double aMultiplier);
    Money TaxesPaid() const;
    Money IncomeByWithdrawalRate(double aTaxBracket) const;
    Money IncomeByIncomeTaxBracket(double aTaxBracket) const { return IncomeByWithdrawalRate(aTaxBracket); }
    Money AfterTaxIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;
    Money TaxableIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;
    Money TaxesPaidByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;
    void Sort();

private:
    template <class F> Money sumMatching(double aWithdrawal, double aTaxed, F field) const;
    std::vector<TTaxBracketTier> items_;
};

// Income withdrawn in one bracket (kept by the projection's saving values, not filled here).
struct TRetireIncomeTaxTier {
    double WithdrawalBracket = 0.0;
    Money TaxableIncome;
};
using TRetireIncomeTaxTiers = std::vector<TRetireIncomeTaxTier>;

} // namespace qarn::engine
