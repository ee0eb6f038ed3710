// The federal 1040 estimate of the paycheck calculator: the household's return inputs and one
// estimated return per paycheck illustration. A return annualises the bound paychecks check by
// check for the part of the year the year-to-date values do not cover, taxes the result on the
// federal 1040 table and compares it with the withholding; a positive Refund is a refund.
#pragma once

#include "core/shared_enums.h"
#include "paycheck/fed_1040_inputs.h"
#include "paycheck/paycheck.h"

#include <array>
#include <functional>
#include <memory>

namespace qarn::paycheck {

class TFed1040Calcs;
using TGetActiveScenario =
    std::function<void(TFed1040Calcs* aSender, TPaycheckIllustrationType aCurrentScenario, TPaycheckIllustrationType& aScenario)>;
using TPaycheckCalcs = std::array<TPaycheck*, 12>;

class TFed1040Return {
public:
    TFed1040Return(TFed1040Calcs* aCalcs, TPaycheck* aSpousePaycheck, TPaycheck* aClientPaycheck, TPaycheckIllustrationType aIT);
    TFed1040Return(const TFed1040Return&) = delete;
    TFed1040Return& operator=(const TFed1040Return&) = delete;

    void Invalidate() { dirty_ = true; }
    bool Dirty() const { return dirty_; }
    void Assign(const TFed1040Return& aReturn);

    TPaycheckIllustrationType IllType() const { return illType_; }
    TPaycheck* PrimaryCheck() const { return clientPaycheck_; }
    TPaycheck* ClientPaycheck() const { return clientPaycheck_; }
    TPaycheck* SpousePaycheck() const { return spousePaycheck_; }
    bool UseYTD() const;
    bool AllowUseYTDOption() const
    {
        return illType_ != TPaycheckIllustrationType::pitWholeYear && illType_ != TPaycheckIllustrationType::pitPartialYear;
    }

    Money ClientIncome() { return result(clientIncome_); }
    Money SpouseIncome() { return result(spouseIncome_); }
    Money TotalWages();
    Money NetTaxable();
    // Wages, additional income less the adjustments.
    Money AGI();
    Money TaxWithheld() { return result(taxWithheld_); }
    Money SchedAStateTaxes() { return result(schedAStateTaxes_); }
    Money SchedATotal();
    Money TaxDue() { return result(taxDue_); }
    Money TaxCreditCalc() { return result(taxCreditCalc_); }
    Money Refund();
    void SetRefund(Money aTarget);
    void FactorRefund(Money aNetPay);
    Money QualifiedPlanSavingsCredit() { return result(lowIncomeTaxCredit_); }
    Money ClientTSA() { return result(clientTSA_); }
    Money ClientERTSA() { return result(clientERTSA_); }
    Money SpouseTSA() { return result(spouseTSA_); }
    Money SpouseERTSA() { return result(spouseERTSA_); }
    Money StateNetTaxable() { return result(stateNetTaxable_); }
    Money StateTaxWithheld() { return result(stateTaxWithheld_); }
    // Read as they stand.
    const TPayIncomeEvents& ClientIncomeLog() const { return clientIncomeLog_; }
    const TPayIncomeEvents& SpouseIncomeLog() const { return spouseIncomeLog_; }
    const tax::TTaxedPaycheckTiers& TaxTiers() const { return taxTiers_; }
    double TaxBracket() const { return taxBracket_; }
    Money TaxBracketTaxes() const { return taxBracketTaxes_; }
    double MarginalTaxBracket() const;
    Money GetFedBracketInfo(int aInfoType);
    tax::TTaxedPaycheck& Federal1040Taxes() { return *federal1040Taxes_; }

    void Calculate();

private:
    Money result(const Money& f)
    {
        if (dirty_ && !calculating_)
            Calculate();
        return f;
    }
    void addPerson(bool aSpouse, TPaycheck* P, Money& contrib);
    void addCheck(bool aSpouse, TPaycheck& P);
    void addSummerChecks(bool aSpouse, TPaycheck& P, Money w);
    Money saversCredit(Money aClient, Money aSpouse, Money aHousehold);

    TFed1040Calcs* calcs_;
    double taxBracket_ = 0.0;
    Money taxBracketTaxes_;
    tax::TTaxedPaycheckTiers taxTiers_;
    std::unique_ptr<tax::TTaxedPaycheck> federal1040Taxes_;
    TPaycheckIllustrationType illType_;
    bool dirty_ = true;
    bool calculating_ = false;
    TPaycheck* clientPaycheck_;
    TPaycheck* spousePaycheck_;
    Money clientIncome_, spouseIncome_;
    TPayIncomeEvents clientIncomeLog_, spouseIncomeLog_;
    Money taxWithheld_, taxDue_, taxCreditCalc_;
    Money stateNetTaxable_, stateRefund_, stateTaxCredit_, stateTaxDue_, stateTaxWithheld_;
    Money spouseERTSA_, spouseTSA_, clientERTSA_, clientTSA_;
    Money lowIncomeTaxCredit_;
    Money schedAStateTaxes_;
    Money medicareWages_; // both persons', for the additional Medicare tax
};

class TFed1040Calcs {
public:
    explicit TFed1040Calcs(const TPaycheckCalcs& aPaychecks);
    ~TFed1040Calcs();
    TFed1040Calcs(const TFed1040Calcs&) = delete;
    TFed1040Calcs& operator=(const TFed1040Calcs&) = delete;

    TFed1040Return& GetReturn(TPaycheckIllustrationType aIndex) { return *returns_[static_cast<std::size_t>(aIndex)]; }
    TFed1040Return& Current() { return GetReturn(TPaycheckIllustrationType::pitCurrent); }
    TFed1040Return& Maximum() { return GetReturn(TPaycheckIllustrationType::pitMaximum); }
    TFed1040Return& Proposed1() { return GetReturn(TPaycheckIllustrationType::pitProposed1); }
    TFed1040Return& Proposed2() { return GetReturn(TPaycheckIllustrationType::pitProposed2); }
    TFed1040Return& WholeYear() { return GetReturn(TPaycheckIllustrationType::pitWholeYear); }
    TFed1040Return& PartialYear() { return GetReturn(TPaycheckIllustrationType::pitPartialYear); }
    TPaycheckYTDValues& GetYTDValues(core::TClientSpouse aCS)
    {
        return aCS == core::TClientSpouse::csSpouse ? SpouseYTDValues : ClientYTDValues;
    }
    void Invalidate();

    bool IncludeSpousePaycheck() const { return includeSpouse_; }
    void SetIncludeSpousePaycheck(bool v);
    const QString& FedStatusAbbr() const { return fedStatusAbbr_; }
    void SetFedStatusAbbr(const QString& v);
    bool UseYTD() const { return useYTD_; }
    void SetUseYTD(bool v);
    Money QuarterlyPayments() const { return quarterlyPayments_; }
    void SetQuarterlyPayments(Money v);
    Money TaxCreditLimited() const { return taxCreditLimited_; }
    void SetTaxCreditLimited(Money v);
    Money TaxCreditUnLimited() const { return taxCreditUnLimited_; }
    void SetTaxCreditUnLimited(Money v);
    core::TClientSpouse HighCS() const { return includeSpouse_ ? core::TClientSpouse::csSpouse : core::TClientSpouse::csClient; }
    bool HasYTDValues() const;
    QString FedStatusName() const;
    // "2026 table" when the 1040 table's year is not the set's or the calendar has passed it;
    // else empty.
    QString TableNote() const;

    TPaycheckYTDValues ClientYTDValues;
    TPaycheckYTDValues SpouseYTDValues;
    TAdjToIncome AdjIncome;
    TFedAddIncome AddIncome;
    TFedSchedA ScheduleA;
    TFederalAnnualValues SpouseAnnual;
    TFederalAnnualValues ClientAnnual;
    TGetActiveScenario OnGetActiveScenario;

private:
    void ytdChanged(bool aSpouse);
    TPaycheckCalcs paychecks_;
    bool includeSpouse_ = false;
    QString fedStatusAbbr_;
    bool useYTD_ = false;
    Money quarterlyPayments_, taxCreditLimited_, taxCreditUnLimited_;
    std::array<std::unique_ptr<TFed1040Return>, kIllustrationCount> returns_;
};

} // namespace qarn::paycheck
