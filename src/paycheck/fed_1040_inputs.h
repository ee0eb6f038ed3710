// The inputs of the federal 1040 estimate that belong to the return rather than to a paycheck:
// a person's other annual income, the household's additional income, the adjustments to income
// and the Schedule A itemized deductions. Each fires its change event when a value moves by a cent.
#pragma once

#include "core/money.h"

#include <QString>

#include <functional>

namespace qarn::paycheck {

using core::Money;

class TFed1040InputHolder {
public:
    using TNotifyEvent = std::function<void()>;
    explicit TFed1040InputHolder(TNotifyEvent aOnChanged) : OnChanged(std::move(aOnChanged)) {}
    TNotifyEvent OnChanged;

protected:
    void setMoney(Money& f, Money v);
    void setBool(bool& f, bool v);
};

#define QARN_1040_MONEY(Name, field)                                                                                                       \
    Money Name() const { return field; }                                                                                                   \
    void Set##Name(Money v) { setMoney(field, v); }

class TFederalAnnualValues : public TFed1040InputHolder {
public:
    using TFed1040InputHolder::TFed1040InputHolder;
    void Assign(const TFederalAnnualValues& s);
    bool Include() const { return include_; }
    void SetInclude(bool v) { setBool(include_, v); }
    QARN_1040_MONEY(Income, income_)
    QARN_1040_MONEY(StateTaxes, stateTaxes_)
    QARN_1040_MONEY(FederalTaxes, federalTaxes_)

private:
    bool include_ = false;
    Money income_, stateTaxes_, federalTaxes_;
};

class TFedAddIncome : public TFed1040InputHolder {
public:
    using TFed1040InputHolder::TFed1040InputHolder;
    void Assign(const TFedAddIncome& s);
    QARN_1040_MONEY(Business, business_)
    QARN_1040_MONEY(Other, other_)
    QARN_1040_MONEY(IRADist, iraDist_)
    QARN_1040_MONEY(Interest, interest_)
    QARN_1040_MONEY(CapitalGains, capitalGains_)
    QARN_1040_MONEY(PensionDist, pensionDist_)
    QARN_1040_MONEY(Alimony, alimony_)
    QARN_1040_MONEY(Unreported, unreported_)
    QARN_1040_MONEY(Refunds, refunds_)
    QARN_1040_MONEY(Dividend, dividend_)
    QARN_1040_MONEY(Rents, rents_)
    Money Total() const
    {
        return business_ + other_ + iraDist_ + interest_ + capitalGains_ + pensionDist_ + alimony_ + unreported_ + refunds_ + dividend_ +
               rents_;
    }

private:
    Money business_, other_, iraDist_, interest_, capitalGains_, pensionDist_, alimony_, unreported_, refunds_, dividend_, rents_;
};

class TFedSchedA : public TFed1040InputHolder {
public:
    using TFed1040InputHolder::TFed1040InputHolder;
    void Assign(const TFedSchedA& s);
    QARN_1040_MONEY(RealEstateTaxes, realEstateTaxes_)
    QARN_1040_MONEY(Theft, casualtyLosses_)
    QARN_1040_MONEY(OtherTaxes, otherTaxes_)
    QARN_1040_MONEY(JobExpenses, jobExpenses_)
    QARN_1040_MONEY(Points, points_)
    QARN_1040_MONEY(OtherInterest, otherInterest_)
    QARN_1040_MONEY(OtherDeductions, otherDeductions_)
    QARN_1040_MONEY(Interest, investmentInterest_)
    QARN_1040_MONEY(MedicalDental, medicalDental_)
    QARN_1040_MONEY(Mortgage, homeInterest_)
    QARN_1040_MONEY(Charity, totalGifts_)
    QARN_1040_MONEY(OtherMortgage, otherHomeInterest_)
    // The larger of the status's standard deduction and the itemized total, the deductible state
    // and local taxes (aStateTaxes and the real estate taxes) limited as for aTaxYear and the
    // modified adjusted gross income. Without them: this year's limit, with no income phase-down.
    Money GetTotalDeductions(const QString& aStatusAbbr, Money aStateTaxes) const;
    // aAddStandard raises the standard deduction (the additional one of persons of 65 or over).
    Money GetTotalDeductions(const QString& aStatusAbbr, Money aStateTaxes, int aTaxYear, Money aMAGI, Money aAddStandard = Money()) const;

private:
    Money realEstateTaxes_, casualtyLosses_, otherTaxes_, jobExpenses_, points_, otherInterest_, otherDeductions_, investmentInterest_,
        medicalDental_, homeInterest_, totalGifts_, otherHomeInterest_;
};

class TAdjToIncome : public TFed1040InputHolder {
public:
    using TFed1040InputHolder::TFed1040InputHolder;
    void Assign(const TAdjToIncome& s);
    QARN_1040_MONEY(StudentLoan, studentLoan_)
    QARN_1040_MONEY(MSA, msa_)
    QARN_1040_MONEY(QualfiedPlans, qualifiedPlans_)
    QARN_1040_MONEY(Alimony, alimony_)
    QARN_1040_MONEY(SelfEmployIns, selfEmployIns_)
    QARN_1040_MONEY(EarlyWIthdrawlPenalty, earlyWithdrawalPenalty_)
    QARN_1040_MONEY(SelfEmployTax, selfEmployTax_)
    QARN_1040_MONEY(IRA, ira_)
    QARN_1040_MONEY(MovingExpense, movingExpense_)
    QARN_1040_MONEY(TeacherJobExpenses, teacherJobExpenses_)
    Money Total() const
    {
        return studentLoan_ + msa_ + qualifiedPlans_ + alimony_ + selfEmployIns_ + earlyWithdrawalPenalty_ + selfEmployTax_ + ira_ +
               movingExpense_ + teacherJobExpenses_;
    }

private:
    Money studentLoan_, msa_, qualifiedPlans_, alimony_, selfEmployIns_, earlyWithdrawalPenalty_, selfEmployTax_, ira_, movingExpense_,
        teacherJobExpenses_;
};

#undef QARN_1040_MONEY

} // namespace qarn::paycheck
