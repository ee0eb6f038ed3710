// One paycheck of one person, gross to take-home: Section 125 and other pre-tax deductions, the
// 403(b) (TSA) and 457 deferrals pre-tax and Roth, the pension contribution, FICA and Medicare,
// federal, state and local withholding, the employer's plan contributions and the take-home pay.
// Every amount is per paycheck; inputs mark the paycheck changed and the first result read
// recalculates. The solvers move one input until a result meets a target.
#pragma once

#include "clients/employer/employer.h"
#include "core/date_time.h"
#include "core/money.h"
#include "core/string_list.h"
#include "paycheck/paycheck_deduct_items.h"
#include "paycheck/paycheck_local_taxes.h"
#include "paycheck/paycheck_ytd_values.h"
#include "scripting/prompt_custom_values.h"
#include "tax/paycheck_types.h"
#include "tax/taxed_paycheck.h"

#include <QString>

#include <functional>
#include <memory>

namespace qarn::paycheck {

using clients::TEmployer;
using clients::TERRetirePlanType;
using clients::TSummerPay;
using core::DateTime;
using core::Money;
using core::TEEContribMethod;
using namespace tax; // the paycheck enumerations

// Amount x percent / 100 to whole cents (ties to even).
Money PercentOf(Money aAmount, double aPercent);
Money RoundCents(long double aValue);
double Round4(double aValue);

class TPaycheck;
using TPaycheckEvent = std::function<void(TPaycheck*)>;
// The employee's annual pension contribution under the employer's pension plan for an annual
// salary; false when no plan is found. Without it the built-in plan data answer.
using TGetPensionPlan = std::function<bool(TPaycheck* aSender, int aPlanId, Money aAnnualSalary, Money& aContribution)>;

class TPaycheck {
public:
    explicit TPaycheck(TPaycheckConfig* aConfig);
    ~TPaycheck();
    TPaycheck(const TPaycheck&) = delete;
    TPaycheck& operator=(const TPaycheck&) = delete;

    void Assign(const TPaycheck& aPaycheck);
    void Invalidate();
    // The employer file changed (edited and reloaded): its defaults are taken again, but for the
    // local taxes the client is asked for, which keep the client's values, and the pension
    // contribution, which keeps the client's value when the file still asks for it by the same
    // method as before.
    void EmployerChanged(bool aPensionAskedAsBefore = false);
    void Calculate();

    TGetPensionPlan OnGetPensionPlan;
    TPaycheckEvent OnLoadStateCustomPromptData;
    TPaycheckConfig* Config = nullptr;
    // The person's year-to-date pay (held by the 1040 estimate, not owned); the year-to-date FICA
    // method counts the wages already paid this year from it.
    const TPaycheckYTDValues* YTDValues = nullptr;

    // State.
    bool Changed() const { return dirty_; }
    bool Dirty() const { return dirty_; }
    bool Calculating() const { return calculating_; }
    TEmployer* Employer() const { return employer_; }
    void SetEmployer(TEmployer* aValue);
    int PaycheckID = 0;
    int CheckNo() const { return checkNo_; }
    void SetCheckNo(int v) { setPlain(checkNo_, v); }
    DateTime DOE() const { return doe_; }
    void SetDOE(DateTime v);
    DateTime DOB() const { return dob_; }
    void SetDOB(DateTime v);
    bool EndOfYearOver50 = false;
    bool OverrideERPayPerYear() const { return overridePayPerYear_; }
    void SetOverrideERPayPerYear(bool v) { setPlain(overridePayPerYear_, v); }
    int PayPerYear() const { return payPerYear_; }
    void SetPayPerYear(int v) { setPlain(payPerYear_, v); }
    TPayActsContribChanges& ContribChanges() { return contribChanges_; }
    TPaycheckChangeInPayLine ChangeInPayLine = TPaycheckChangeInPayLine::pciplTSAPreTax;

#define QARN_PC_MONEY(Name, field)                                                                                                         \
    Money Name() const { return field; }                                                                                                   \
    void Set##Name(Money v) { setMoney(field, v); }
#define QARN_PC_FLOAT(Name, field)                                                                                                         \
    double Name() const { return field; }                                                                                                  \
    void Set##Name(double v) { setFloat(field, v); }
#define QARN_PC_PLAIN(Type, Name, field)                                                                                                   \
    Type Name() const { return field; }                                                                                                    \
    void Set##Name(Type v) { setPlain(field, v); }

    // Inputs.
    QARN_PC_MONEY(Income, income_)
    QARN_PC_MONEY(AddIncome, addIncome_)
    QARN_PC_MONEY(Sec125, sec125_)
    TPaycheckDeductItems& Sec125Items() { return sec125Items_; }
    QARN_PC_PLAIN(TFICARateMethod, FICARateMethod, ficaRateMethod_)
    QARN_PC_FLOAT(FICARate, ficaRate_)
    QARN_PC_FLOAT(MedicareRate, medicareRate_)
    QARN_PC_PLAIN(TSummerPayMethod, SummerPayMethod, summerPayMethod_)
    TSummerPay& SummerPay() { return summerPay_; }
    const TSummerPay& SummerPay() const { return summerPay_; }
    QARN_PC_PLAIN(TPaycheckQuickMaxIncContrb, MaxTSAIncOption, maxTSAIncOption_)
    QARN_PC_PLAIN(TPaycheckQuickMaxPropIncOption, MaxTSAIncPropOption, maxTSAIncPropOption_)
    QARN_PC_PLAIN(TPayContribConfig, TSAContribConfig, tsaContribConfig_)
    QARN_PC_PLAIN(QString, ProfitSharingClassTSA, profitSharingClassTSA_)
    bool AlwaysMaxTSA = false;
    Money TSADollar() const { return tsaDollar_; }
    void SetTSADollar(Money v);
    double TSAPercent() const { return tsaPercent_; }
    void SetTSAPercent(double v);
    void SetTSAValue(double v);
    QARN_PC_PLAIN(bool, ShowOtherPreTaxDeduct, showOtherPreTax_)
    QARN_PC_MONEY(OtherPreTaxDeduct, otherPreTax_)
    QARN_PC_PLAIN(TPaycheckQuickMaxIncContrb, Max457IncOption, max457IncOption_)
    QARN_PC_PLAIN(TPaycheckQuickMaxPropIncOption, Max457IncPropOption, max457IncPropOption_)
    QARN_PC_PLAIN(TPayContribConfig, Four57ContribConfig, four57ContribConfig_)
    QARN_PC_PLAIN(QString, ProfitSharingClass457, profitSharingClass457_)
    Money Four57Dollar() const { return four57Dollar_; }
    void SetFour57Dollar(Money v);
    double Four57Percent() const { return four57Percent_; }
    void SetFour57Percent(double v);
    QARN_PC_MONEY(PensionDollar, pensionDollar_)
    double PensionPercent() const { return pensionPercent_; }
    void SetPensionPercent(double v) { setFloat(pensionPercent_, Round4(v)); }
    QARN_PC_PLAIN(bool, FedUsePercent, fedUsePercent_)
    QARN_PC_FLOAT(FedPercent, fedPercent_)
    QARN_PC_PLAIN(bool, FedUsePre2020W4, fedUsePre2020W4_)
    QARN_PC_PLAIN(bool, FedMultipleJobs, fedMultipleJobs_)
    const QString& FedStatus() const { return fedStatus_; }
    void SetFedStatus(const QString& v);
    QARN_PC_PLAIN(int, FedAllow, fedAllow_)
    QARN_PC_MONEY(FedAddDeduct, fedAddDeduct_)
    QARN_PC_MONEY(FedAddTx, fedAddTx_)
    int FederalTaxYearID() const { return federalTaxYearID_; }
    void SetFederalTaxYearID(int v);
    bool StateUsePercent() const { return stateUsePercent_; }
    void SetStateUsePercent(bool v) { setPlain(stateUsePercent_, v); }
    QARN_PC_FLOAT(StatePercent, statePercent_)
    TStateMethod StateMethod() const { return stateMethod_; }
    void SetStateMethod(TStateMethod v);
    int StateTaxTableID() const { return stateTaxTableID_; }
    void SetStateTaxTableID(int v);
    int StateTaxYearID();
    void SetStateTaxYearID(int v);
    const QString& StateStatus() const { return stateStatus_; }
    void SetStateStatus(const QString& v);
    QARN_PC_PLAIN(int, StateAllow, stateAllow_)
    QARN_PC_MONEY(StateAddTx, stateAddTx_)
    QARN_PC_PLAIN(int, StateAddAllow, stateAddAllow_)
    scripting::TCustomPromptDataMgr& StatePrompts() { return statePrompts_; }
    TPaycheckLocalTaxes& LocalTaxes() { return localTaxes_; }
    QARN_PC_PLAIN(TPayContribConfig, RothTSAContribConfig, rothTSAContribConfig_)
    double RothTSAPercent() const { return rothTSAPercent_; }
    void SetRothTSAPercent(double v);
    Money RothTSADollar() const { return rothTSADollar_; }
    void SetRothTSADollar(Money v);
    QARN_PC_PLAIN(TPayContribConfig, Roth457ContribConfig, roth457ContribConfig_)
    double Roth457Percent() const { return roth457Percent_; }
    void SetRoth457Percent(double v);
    Money Roth457Dollar() const { return roth457Dollar_; }
    void SetRoth457Dollar(Money v);
    TPaycheckDeductItems& AfterTaxItems() { return afterTaxItems_; }
    QARN_PC_MONEY(AfterTaxValue, afterTaxValue_)
    TQualifiedPlanValueMethod TSAValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    TQualifiedPlanValueMethod RothTSAValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    TQualifiedPlanValueMethod Four57ValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    TQualifiedPlanValueMethod Roth457ValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    QARN_PC_MONEY(NonTaxableIncome, nonTaxableIncome_)
    QARN_PC_PLAIN(TPaycheckMedicareCalcMethod, MedicareCalcMethod, medicareCalcMethod_)
    Money MedicareDollarValue() const { return medicareDollarValue_; }
    void SetMedicareDollarValue(Money v) { setPlain(medicareDollarValue_, v); }
    Money FEGLIDollar() const { return fegliDollar_; }
    void SetFEGLIDollar(Money v) { setPlain(fegliDollar_, v); }
#undef QARN_PC_MONEY
#undef QARN_PC_FLOAT
#undef QARN_PC_PLAIN

    // Derived values.
    Money RetireSysIncome() const;
    int ActualPayPerYear() const;
    int ActualTaxableCheckCount() const;
    TEEContribMethod TSAContribMethod() const;
    TEEContribMethod RothTSAContribMethod() const;
    TEEContribMethod Four57ContribMethod() const;
    TEEContribMethod Roth457ContribMethod() const;
    bool SummerPayActive() const;
    const TSummerPay* SummerPayInForce() const;
    int UsedStateTaxTableID() const;

    // Results (per paycheck).
    Money TSADollarCalc();
    double TSAPercentCalc();
    Money Four57DollarCalc();
    double Four57PercentCalc();
    Money RothTSADollarCalc();
    double RothTSAPercentCalc();
    Money Roth457DollarCalc();
    double Roth457PercentCalc();
    double TSAContribValue();
    double Four57ContribValue();
    Money FICACalc() { return result(ficaCalc_); }
    Money MedicareCalc() { return result(medicareCalc_); }
    // The pay Medicare is figured on, and the part of MedicareCalc that is the additional Medicare
    // tax withheld above the threshold (a credit on the return, Form 8959).
    Money MedicareWagesCalc() { return result(medicareWagesCalc_); }
    Money AddMedicareCalc() { return result(addMedicareCalc_); }
    Money FedTaxCalc() { return result(fedTaxCalc_); }
    Money StateTaxCalc() { return result(stateTaxCalc_); }
    Money NetTaxableCalc() { return result(netTaxableCalc_); }
    Money PensionDollarCalc() { return result(pensionDollarCalc_); }
    Money SummerPayCalc() { return result(summerPayCalc_); }
    Money EmployerTSACalc() { return result(employerTSACalc_); }
    Money Employer457Calc() { return result(employer457Calc_); }
    Money TotalTaxCalc() { return result(totalTaxesCalc_); }
    Money THP() { return result(netPayCalc_); }
    // What Quick Max says of its split: the year's catch-up goes to Roth because the wages are above
    // the year's threshold (IRC 414(v)(7)); empty when the rule did not decide it.
    QString QuickMaxNote();
    Money NetPay() { return THP(); }
    // Finds the contribution (or gross pay) that gives this take-home pay.
    void SetNetPay(Money aTarget);
    double FedTaxBracketCalc();
    double StateTaxBracketCalc();
    double TaxBracketCalc();
    bool Sec125Itemized() const;
    bool AfterTaxItemized() const;
    tax::TTaxedPaycheck& FederalWithholding() { return *federalWithholding_; }
    tax::TTaxedPaycheck& StateWithholding() { return *stateWithholding_; }
    tax::TTaxedPaycheck& LocalWithholding() { return *localWithholding_; }
    // The explanation lines of the last federal and state calculation, formatted when read.
    core::StringList& FederalNotations();
    core::StringList& StateNotations();
    // Why the last calculation could not compute a tax (a table or year the set lacks, a failing
    // script); empty when every tax was computed.
    const QString& TaxError() const { return taxError_; }

    // Texts of the windows and reports.
    QString FedStatusName();
    QString FedWithDescrip() const;
    QString FedStatusAllowText();
    QString StateStatusName();
    QString StateStatusPrompt();
    QString StateAllowPrompt();
    QString StateAddAllowPrompt();
    QString StateStatusAllowPrompt();
    QString StateWithDescrip();
    QString StateStatusAllowText();

    // Solvers and contribution limits.
    void CalcFedWithholding(Money aWithholding, bool aMultipleJobs, TPayFedWithholdChange aChangeInIncomeTo);
    Money GetMACDollars(TERRetirePlanType aWhichPlan, Money aYTD, bool aReduceByRoth, bool aAllowCatchup, int aDepositsRemaining);
    Money GetTSAMaxBaseContribDollar(bool aReduceRothContrib);
    double GetTSAMaxBaseContribPercent(bool aReduceRothContrib);
    Money GetTSAMaxCatchUpContribDollar(bool aReduceByRoth);
    double GetTSAMaxCatchUpContribPercent(bool aReduceByRoth);
    double GetTSAMaxContribPercent(bool aReduceRothContrib);
    bool TSAExceedsBasicMAC();
    bool TSAExceedsMACWithCatchups();
    bool Four57ExceedsBasicMAC();
    bool Four57ExceedsMACWithCatchups();

    void MarkChanged() { dirty_ = true; }

private:
    void applyEmployer(bool aSameFile, bool aKeepPension);
    friend class TPaycheckCalculation;
    Money result(const Money& field)
    {
        calcIfDirty();
        return field;
    }
    void calcIfDirty()
    {
        if (dirty_ && !calculating_)
            Calculate();
    }
    template <typename T> void setPlain(T& field, const T& v)
    {
        if (field == v)
            return;
        field = v;
        dirty_ = true;
    }
    void setMoney(Money& field, Money v);
    void setFloat(double& field, double v);
    void refreshStateTable();
    void revalidateStateStatus();
    tax::TTaxYear* federalYear();
    tax::TTaxYear* stateYear();
    bool planActive(const clients::TERRetSysContrib& aPlan) const;
    bool exceedsMAC(TERRetirePlanType aPlan, bool aOver50);
    void solveNetPay(Money aTarget);
    void adjustW4(Money aWithholding);
    Money withholdingTarget(Money aWithholding);

    TEmployer* employer_ = nullptr;
    bool dirty_ = true;
    bool calculating_ = false;
    int checkNo_ = 0;
    DateTime doe_, dob_;
    bool overridePayPerYear_ = false;
    int payPerYear_ = 0;
    TPayActsContribChanges contribChanges_;

    Money income_, addIncome_, sec125_;
    TPaycheckDeductItems sec125Items_;
    TFICARateMethod ficaRateMethod_ = TFICARateMethod::frmUseERValues;
    double ficaRate_ = 0.0, medicareRate_ = 0.0;
    TSummerPayMethod summerPayMethod_ = TSummerPayMethod::spmInactive;
    TSummerPay summerPay_;
    TPaycheckQuickMaxIncContrb maxTSAIncOption_ = TPaycheckQuickMaxIncContrb::pqmiccPreTax;
    TPaycheckQuickMaxPropIncOption maxTSAIncPropOption_ = TPaycheckQuickMaxPropIncOption::pqmpicPreTax;
    TPayContribConfig tsaContribConfig_ = TPayContribConfig::pccEmployer;
    QString profitSharingClassTSA_;
    Money tsaDollar_;
    double tsaPercent_ = 0.0;
    bool showOtherPreTax_ = false;
    Money otherPreTax_;
    TPaycheckQuickMaxIncContrb max457IncOption_ = TPaycheckQuickMaxIncContrb::pqmiccPreTax;
    TPaycheckQuickMaxPropIncOption max457IncPropOption_ = TPaycheckQuickMaxPropIncOption::pqmpicPreTax;
    TPayContribConfig four57ContribConfig_ = TPayContribConfig::pccEmployer;
    QString profitSharingClass457_;
    Money four57Dollar_;
    double four57Percent_ = 0.0;
    Money pensionDollar_;
    double pensionPercent_ = 0.0;
    bool fedUsePercent_ = false;
    double fedPercent_ = 0.0;
    bool fedUsePre2020W4_ = false, fedMultipleJobs_ = false;
    QString fedStatus_;
    int fedAllow_ = 0;
    Money fedAddDeduct_, fedAddTx_;
    int federalTaxYearID_ = 0;
    bool stateUsePercent_ = false;
    double statePercent_ = 0.0;
    TStateMethod stateMethod_ = TStateMethod::smERState;
    int stateTaxTableID_ = 0;
    int stateTaxYearID_ = 0;
    QString stateStatus_;
    int stateAllow_ = 0;
    Money stateAddTx_;
    int stateAddAllow_ = 0;
    scripting::TCustomPromptDataMgr statePrompts_;
    TPaycheckLocalTaxes localTaxes_;
    TPayContribConfig rothTSAContribConfig_ = TPayContribConfig::pccEmployer;
    double rothTSAPercent_ = 0.0;
    Money rothTSADollar_;
    TPayContribConfig roth457ContribConfig_ = TPayContribConfig::pccEmployer;
    double roth457Percent_ = 0.0;
    Money roth457Dollar_;
    TPaycheckDeductItems afterTaxItems_;
    Money afterTaxValue_;
    Money nonTaxableIncome_;
    TPaycheckMedicareCalcMethod medicareCalcMethod_ = TPaycheckMedicareCalcMethod::pmcmPercent;
    Money medicareDollarValue_, fegliDollar_;

    // Results.
    Money totalTaxesCalc_, tsaDollarCalc_, four57DollarCalc_, summerPayCalc_, netTaxableCalc_, medicareCalc_, ficaCalc_, pensionDollarCalc_,
        fedTaxCalc_, stateTaxCalc_, employerTSACalc_, employer457Calc_, rothTSADollarCalc_, roth457DollarCalc_, netPayCalc_,
        medicareWagesCalc_, addMedicareCalc_;
    double tsaPercentCalc_ = 0.0, four57PercentCalc_ = 0.0, rothTSAPercentCalc_ = 0.0, roth457PercentCalc_ = 0.0;
    Money catchUpRothWages_; // the wages that made Quick Max's catch-up Roth, 0 when none did
    double stateTaxBracket_ = 0.0, fedTaxBracket_ = 0.0;
    std::unique_ptr<tax::TTaxedPaycheck> federalWithholding_, stateWithholding_, localWithholding_;
    core::StringList federalNotations_, stateNotations_;
    bool federalNotationsOwn_ = false, stateNotationsOwn_ = false; // a flat percent writes its own line
    QString taxError_;
    QString reportedError_;
};

} // namespace qarn::paycheck
