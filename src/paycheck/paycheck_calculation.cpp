// The paycheck's calculation from gross pay to take-home pay: summer pay, FICA and Medicare, the
// pre-tax plans, pension, net taxable pay, federal, state and local withholding, the Roth
// deferrals, the employer's contributions and the take-home pay, in that order.
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/number_text.h"
#include "core/reporter.h"
#include "core/ss_yearly_constants.h"
#include "paycheck/additional_medicare.h"
#include "paycheck/paycheck.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "plans/vocabulary/contrib_limits.h"
#include "tax/state_sec125_kinds.h"

namespace qarn::paycheck {

class TPaycheckCalculation {
public:
    explicit TPaycheckCalculation(TPaycheck& p) : p(p), er(p.employer_), hf(er ? &er->HiddenFields() : nullptr), S(p.SummerPayInForce()) {}

    void run();

private:
    bool shown(bool (clients::TERHiddenFields::*hide)() const) const { return er && !(hf->*hide)(); }
    bool addActive() const { return p.checkNo_ == 0 || (er && er->GetAddIncomeCheckActive(p.checkNo_)); }
    bool sec125Active() const { return p.checkNo_ == 0 || (er && er->GetSec125CheckActive(p.checkNo_)); }
    bool pensionActive() const { return p.checkNo_ == 0 || (er && er->GetPensionCheckActive(p.checkNo_)); }
    bool tsaActive() const { return p.checkNo_ == 0 || (er && er->TSA().GetCheckActive(p.checkNo_)); }
    bool four57Active() const { return p.checkNo_ == 0 || (er && er->Four57().GetCheckActive(p.checkNo_)); }
    bool addShown() const { return shown(&clients::TERHiddenFields::HideAddIncome); }
    bool sec125Shown() const { return shown(&clients::TERHiddenFields::HideSec125); }
    bool pensionShown() const { return shown(&clients::TERHiddenFields::HidePension); }
    bool four57Shown() const { return shown(&clients::TERHiddenFields::Hide457); }
    bool otherPreTaxShown() const { return p.showOtherPreTax_; }
    Money otherPreTax() const { return otherPreTaxShown() ? p.otherPreTax_ : Money(); }
    bool summerDone() const { return summerTakesPart && summerDone_; }

    void checkpoint(int n);
    void ficaMedicare();
    Money ficaWagesBefore(Money aCheckWages) const;
    void preTaxPlans();
    void ordinaryPreTax(const clients::TERRetSysContrib* aPlan, TEEContribMethod aMethod, double aPercent, Money& aDollar,
                        Money& aDollarCalc, double& aPercentCalc);
    void rothTSAStage();
    // The year's pay of this paycheck's schedule, additional pay included.
    Money yearWages() const;
    bool catchUpMustBeRoth() const;
    void rothCalc(TEEContribMethod aMethod, Money& aDollarCalc, double& aPercentCalc);
    void pension();
    void netTaxable();
    void fedTax();
    void stateTax();
    // The itemized Section 125 kinds the state's withholding taxes all the same.
    Money stateTaxedSec125() const;
    void localTaxes();
    Money employerContrib(const clients::TERRetSysContrib& aPlan, Money aPreTax, Money aRoth, Money aRothPart, bool aRothShown);
    Money employerRothPart(const clients::TERRetSysContrib& aPlan, Money aPreTax, Money aRoth);
    void netPay();
    void noteTaxError(tax::TTaxedPaycheck& aTax);

    TPaycheck& p;
    TEmployer* er;
    const clients::TERHiddenFields* hf;
    const TSummerPay* S;
    bool summerTakesPart = false;
    bool summerDone_ = false;
    Money compLimit;
    core::DateTime today;
};

void TPaycheck::Calculate()
{
    if (calculating_)
        return;
    const core::CalculationDay day;
    calculating_ = true;
    struct Finish {
        TPaycheck& p;
        ~Finish()
        {
            p.calculating_ = false;
            p.dirty_ = false;
        }
    } finish{*this};
    TPaycheckCalculation(*this).run();
}

void TPaycheckCalculation::run()
{
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("Calculate"), 0, QString());
    today = core::Clock::today();
    compLimit = plans::TAnnualSalaryLimit::GetSalaryLimitForYear(core::YearOf(today), 3.0);
    p.taxError_.clear();
    p.catchUpRothWages_ = Money();
    summerTakesPart = er && !hf->HideSummerPay() && p.SummerPayActive();
    p.summerPayCalc_ = Money();
    summerDone_ = false;

    checkpoint(0);
    ficaMedicare();
    checkpoint(1);
    preTaxPlans();
    pension();
    checkpoint(2);
    netTaxable();
    fedTax();
    stateTax();
    checkpoint(3);
    localTaxes();
    checkpoint(4);

    p.totalTaxesCalc_ = p.localTaxes_.GetTaxTotal() + p.ficaCalc_ + p.medicareCalc_ + p.fedTaxCalc_ + p.stateTaxCalc_;
    if (!p.AlwaysMaxTSA)
        rothTSAStage();

    // Employer contributions; the Roth part of a match exists only for custom plans.
    p.employerTSACalc_ = Money();
    if (er) {
        const bool rothShown = !hf->HideTSARoth();
        const Money rothPart = rothShown ? employerRothPart(er->TSA(), p.tsaDollarCalc_, p.rothTSADollarCalc_) : Money();
        p.employerTSACalc_ = employerContrib(er->TSA(), p.tsaDollarCalc_, p.rothTSADollarCalc_, rothPart, rothShown);
    }
    p.roth457DollarCalc_ = Money();
    p.roth457PercentCalc_ = 0.0;
    p.employer457Calc_ = Money();
    if (er && !hf->Hide457()) {
        const bool rothShown = !hf->Hide457Roth();
        if (rothShown) {
            if (p.Roth457ContribMethod() == TEEContribMethod::ecmPercent)
                p.roth457PercentCalc_ = p.roth457Percent_;
            else
                p.roth457DollarCalc_ = p.roth457Dollar_;
            rothCalc(p.Roth457ContribMethod(), p.roth457DollarCalc_, p.roth457PercentCalc_);
        }
        const Money rothPart = rothShown ? employerRothPart(er->Four57(), p.four57DollarCalc_, p.roth457DollarCalc_) : Money();
        p.employer457Calc_ = employerContrib(er->Four57(), p.four57DollarCalc_, p.roth457DollarCalc_, rothPart, rothShown);
    }
    netPay();

    if (!p.taxError_.isEmpty() && p.taxError_ != p.reportedError_) {
        p.reportedError_ = p.taxError_;
        core::reportError(QStringLiteral("Paycheck"), p.taxError_);
    }
}

void TPaycheckCalculation::noteTaxError(tax::TTaxedPaycheck& aTax)
{
    if (!aTax.Error())
        return;
    if (!p.taxError_.isEmpty())
        p.taxError_ += QLatin1Char('\n');
    p.taxError_ += aTax.ErrorMsg();
}

void TPaycheckCalculation::checkpoint(int n)
{
    if (!summerTakesPart || summerDone_)
        return;
    const bool applies = n == 0   ? !S->CalcAfterFICAMedicare()
                         : n == 1 ? !S->CalcAfterPension()
                         : n == 2 ? !S->CalcAfterFedStateTaxes()
                         : n == 3 ? !S->CalcAfterLocalTaxes()
                                  : true;
    if (!applies)
        return;
    Money base = p.income_;
    if (S->AddIncomeSubToSummerPay() && addActive())
        base += p.addIncome_;
    switch (n) {
    case 0:
        if (S->CalcAfter125())
            base -= p.sec125_;
        break;
    case 1:
        base -= p.sec125_ + p.ficaCalc_ + p.medicareCalc_;
        if (S->CalcAfterTSA())
            base -= p.tsaDollarCalc_;
        break;
    case 2:
        base -= p.sec125_ + p.ficaCalc_ + p.medicareCalc_ + p.pensionDollarCalc_;
        if (S->CalcAfter457())
            base -= p.four57DollarCalc_;
        if (S->CalcAfterTSA())
            base -= p.tsaDollarCalc_;
        break;
    default:
        base -= p.sec125_ + p.ficaCalc_ + p.medicareCalc_ + p.tsaDollarCalc_ + p.four57DollarCalc_ + p.pensionDollarCalc_ + p.fedTaxCalc_ +
                p.stateTaxCalc_;
        if (n == 4) {
            base -= p.localTaxes_.GetTaxTotal();
            if (S->CalcAfterAfterTax())
                base -= p.afterTaxValue_ + p.fegliDollar_;
        }
    }
    if (n >= 1)
        base -= otherPreTax();
    p.summerPayCalc_ = S->Method() == core::TSummerPaySubtractMethod::spsmDollar ? Money::fromDouble(S->SubtractValue())
                                                                                 : PercentOf(base, S->SubtractValue());
    summerDone_ = true;
}

// Wages of this year paid before this paycheck, for the year-to-date FICA method and the
// additional Medicare withholding: the person's
// year-to-date wages subject to FICA, plus this paycheck's FICA wages for every check between the
// last paid one and this one (the 1040 estimate numbers the checks of the rest of the year).
Money TPaycheckCalculation::ficaWagesBefore(Money aCheckWages) const
{
    const TPaycheckYTDValues* Y = p.YTDValues;
    const int paid = Y && Y->HasYTDData() ? Y->CheckNo() : 0;
    Money before;
    if (paid > 0 && (p.checkNo_ == 0 || p.checkNo_ > paid)) {
        before = Y->Income() - Y->Sec125();
        if (er && er->AddIncomeSubjectToFICA())
            before += Y->AddIncome();
        before = std::max(before, Money());
    }
    const int between = p.checkNo_ == 0 ? 0 : p.checkNo_ - 1 - (p.checkNo_ > paid ? paid : 0);
    if (between > 0)
        before += aCheckWages * between;
    return before;
}

void TPaycheckCalculation::ficaMedicare()
{
    Money base = p.income_;
    if (er) {
        if (addShown() && er->AddIncomeSubjectToFICA() && addActive())
            base += p.addIncome_;
        if (sec125Shown() && sec125Active())
            base -= p.sec125_;
        if (summerDone() && !S->CalcAfterFICAMedicare())
            base -= p.summerPayCalc_;
    }
    // Deductions above the pay leave no wages to tax: FICA and Medicare are never paid back.
    base = std::max(base, Money());
    const TFICACalcMethod method = p.Config ? p.Config->FICACalcMethod : TFICACalcMethod::fcmPaycheckIncome;
    const bool average = method == TFICACalcMethod::fcmAverage && er && er->PayPerYear() > 0;
    // Publication 15: Social Security stops at the year's wage base and the employee's additional
    // Medicare starts above 200,000 of this employer's wages, both counted over the year.
    const bool yearToDate = method == TFICACalcMethod::fcmUseYTDIncome && er;
    const Money before = er && !average ? ficaWagesBefore(base) : Money();
    const bool custom = p.ficaRateMethod_ == TFICARateMethod::frmUseCustomValues || !er;
    p.ficaCalc_ = Money();
    if (er && !hf->HideFICA()) {
        Money ficaBase = base;
        if (average) {
            const Money share = RoundCents(core::GetSSILForYear(static_cast<std::uint16_t>(core::GetSSILHighYear())).toExtended() /
                                           er->PayPerYear());
            ficaBase = std::min(ficaBase, share);
        } else if (yearToDate) {
            const Money wageBase = core::GetSSILForYear(static_cast<std::uint16_t>(core::YearOf(today)));
            ficaBase = std::clamp(wageBase - before, Money(), std::max(ficaBase, Money()));
        }
        p.ficaCalc_ = PercentOf(ficaBase, custom ? p.ficaRate_ : er->UsedFICARate());
    }
    p.medicareWagesCalc_ = base;
    p.addMedicareCalc_ = Money();
    if (p.medicareCalcMethod_ == TPaycheckMedicareCalcMethod::pcmcDollar) {
        p.medicareCalc_ = p.medicareDollarValue_;
    } else if (!er) {
        p.medicareCalc_ = Money();
    } else {
        p.medicareCalc_ = PercentOf(base, custom ? p.medicareRate_ : er->UsedMedicareRate());
        // The employer must withhold the additional Medicare tax whichever way the adviser has
        // FICA figured: on the average pay share, else on the wages of the year to this check.
        p.addMedicareCalc_ = average ? AddMedicareWithheldAveraged(base, er->PayPerYear()) : AddMedicareWithheld(before, base);
        p.medicareCalc_ += p.addMedicareCalc_;
    }
}

void TPaycheckCalculation::ordinaryPreTax(const clients::TERRetSysContrib* aPlan, TEEContribMethod aMethod, double aPercent, Money& aDollar,
                                          Money& aDollarCalc, double& aPercentCalc)
{
    const Money pay = p.RetireSysIncome();
    // A plan without elective deferrals prescribes the employee's contribution itself.
    const plans::TDCPlan* prescribing = aPlan && !aPlan->AllowEEElectiveContrib() ? aPlan->DCPlan() : nullptr;
    if (prescribing) {
        const plans::TEEContrib& rule = prescribing->EEContrib();
        const double yos = rule.PreTaxContribRequiresYOS() ? core::CalculateYears(p.doe_, today) : 0.0;
        const double age = rule.PreTaxContribRequiresContribAge() ? core::CalculateAge(p.dob_, today) : 0.0;
        const double hireAge = rule.PreTaxContribRequiresEmploymentAge() ? core::CalculateAge(p.dob_, p.doe_) : 0.0;
        if (aMethod == TEEContribMethod::ecmPercent)
            aPercent = rule.PreTaxPercentContrib(Money(), pay, p.doe_.serial(), hireAge, today.serial(), age, yos);
        else
            aDollar = RoundCents(rule.PreTaxDollarContrib(Money(), pay, p.doe_.serial(), hireAge, today.serial(), age, yos).toExtended());
    }
    if (aMethod == TEEContribMethod::ecmPercent) {
        aDollarCalc = PercentOf(pay, aPercent);
        aPercentCalc = aPercent;
    } else {
        aPercentCalc = pay > Money() ? Round4(aDollar.toDouble() * 100.0 / pay.toDouble()) : 0.0;
        aDollarCalc = aDollar;
    }
}

void TPaycheckCalculation::preTaxPlans()
{
    const Money pay = p.RetireSysIncome();
    const bool maxCase = p.AlwaysMaxTSA && er && er->TSA().AllowEEElectiveContrib();
    if (!maxCase) {
        ordinaryPreTax(er ? &er->TSA() : nullptr, p.TSAContribMethod(), p.tsaPercent_, p.tsaDollar_, p.tsaDollarCalc_, p.tsaPercentCalc_);
    } else {
        const Money maximum = p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, true, 0);
        // A catch-up of an employee paid above the year's threshold may only be Roth: the pre-tax
        // part stays within the basic limit (without a Roth option there is no catch-up at all).
        const Money basic = catchUpMustBeRoth() ? p.GetMACDollars(TERRetirePlanType::eptTSA, Money(), false, false, 0) : maximum;
        if (hf->HideTSARoth()) {
            p.tsaDollarCalc_ = basic;
        } else {
            ordinaryPreTax(er ? &er->TSA() : nullptr, p.TSAContribMethod(), p.tsaPercent_, p.tsaDollar_, p.tsaDollarCalc_,
                           p.tsaPercentCalc_);
            rothTSAStage();
            const Money room = std::max(Money(), maximum - (p.tsaDollarCalc_ + p.rothTSADollarCalc_));
            if (room > Money()) {
                auto split = [&](Money aRoth) {
                    p.rothTSADollarCalc_ += aRoth;
                    p.tsaDollarCalc_ += room - aRoth;
                };
                const Money half = RoundCents(room.toExtended() / 2);
                switch (p.maxTSAIncOption_) {
                case TPaycheckQuickMaxIncContrb::pqmiccPreTax: split(Money()); break;
                case TPaycheckQuickMaxIncContrb::pqmiccEvenInc: split(half); break;
                case TPaycheckQuickMaxIncContrb::pqmiccRothOnly: split(room); break;
                case TPaycheckQuickMaxIncContrb::pqmiccProportional: {
                    const Money total = p.tsaDollarCalc_ + p.rothTSADollarCalc_;
                    if (total > Money())
                        split(RoundCents(room.toExtended() * p.rothTSADollarCalc_.toExtended() / total.toExtended()));
                    else if (p.maxTSAIncPropOption_ == TPaycheckQuickMaxPropIncOption::pqmpicBoth)
                        split(half);
                    else if (p.maxTSAIncPropOption_ == TPaycheckQuickMaxPropIncOption::pqmpicRoth)
                        split(room);
                    else
                        split(Money());
                    break;
                }
                }
            } else {
                p.tsaDollarCalc_ = maximum;
                p.rothTSADollarCalc_ = Money();
            }
            if (p.tsaDollarCalc_ > basic) {
                p.rothTSADollarCalc_ += p.tsaDollarCalc_ - basic;
                p.tsaDollarCalc_ = basic;
            }
        }
        if (basic < maximum && p.tsaDollarCalc_ >= basic)
            p.catchUpRothWages_ = yearWages();
        const bool positive = pay > Money();
        p.tsaPercentCalc_ = positive ? Round4(p.tsaDollarCalc_.toDouble() * 100.0 / pay.toDouble()) : 0.0;
        p.rothTSAPercentCalc_ = positive ? Round4(p.rothTSADollarCalc_.toDouble() * 100.0 / pay.toDouble()) : 0.0;
    }
    if (four57Shown()) {
        ordinaryPreTax(&er->Four57(), p.Four57ContribMethod(), p.four57Percent_, p.four57Dollar_, p.four57DollarCalc_,
                       p.four57PercentCalc_);
    } else {
        // Only the results go: the typed amount stays for when the plan is shown again.
        p.four57DollarCalc_ = Money();
        p.four57PercentCalc_ = 0.0;
    }
}

Money TPaycheckCalculation::yearWages() const
{
    const int checks = p.ActualPayPerYear();
    Money wages = Money::fromRaw(p.income_.raw() * checks);
    if (er && !hf->HideAddIncome())
        for (int check = 1; check <= checks; ++check)
            if (er->GetAddIncomeCheckActive(check))
                wages += p.addIncome_;
    return wages;
}

bool TPaycheckCalculation::catchUpMustBeRoth() const
{
    if (!p.EndOfYearOver50 || !er || !(p.income_ > Money()))
        return false;
    // The paycheck knows this year's pay, not the year before's: it stands for both.
    return !plans::TContribLimits::CatchupMayBePreTax(core::YearOf(today), yearWages());
}

void TPaycheckCalculation::rothTSAStage()
{
    if (!er || hf->HideTSARoth()) {
        p.rothTSADollarCalc_ = Money();
        p.rothTSAPercentCalc_ = 0.0;
        return;
    }
    if (p.RothTSAContribMethod() == TEEContribMethod::ecmPercent)
        p.rothTSAPercentCalc_ = p.rothTSAPercent_;
    else
        p.rothTSADollarCalc_ = p.rothTSADollar_;
    rothCalc(p.RothTSAContribMethod(), p.rothTSADollarCalc_, p.rothTSAPercentCalc_);
}

void TPaycheckCalculation::rothCalc(TEEContribMethod aMethod, Money& aDollarCalc, double& aPercentCalc)
{
    const Money pay = p.RetireSysIncome();
    if (pay < Money::fromRaw(100)) {
        aDollarCalc = Money();
        aPercentCalc = 0.0;
        return;
    }
    const Money room = pay - p.summerPayCalc_ - p.pensionDollarCalc_ - p.tsaDollarCalc_ - p.four57DollarCalc_ - p.totalTaxesCalc_ -
                       otherPreTax();
    if (aMethod == TEEContribMethod::ecmPercent)
        aDollarCalc = std::max(Money(), std::min(PercentOf(pay, aPercentCalc), room));
    aPercentCalc = std::max(0.0, Round4(aDollarCalc.toDouble() * 100.0 / pay.toDouble()));
}

void TPaycheckCalculation::pension()
{
    p.pensionDollarCalc_ = Money();
    if (!er || hf->HidePension())
        return;
    Money base = p.income_;
    if (addShown() && er->AddIncomeSubjectToRetContrib() && addActive())
        base += p.addIncome_;
    if (summerDone() && !S->CalcAfterPension())
        base = std::max(Money(), base - p.summerPayCalc_);
    if (sec125Shown() && er->PensionCalcPercentAfterSubSec125())
        base = std::max(Money(), base - p.sec125_);
    switch (er->PensionContribMethod()) {
    case core::TContribMethod::cmPercent:
        p.pensionDollarCalc_ = PercentOf(base, er->PensionValueOverride() ? p.pensionPercent_ : Round4(er->PensionPlanPercent()));
        break;
    case core::TContribMethod::cmDollar:
        p.pensionDollarCalc_ = er->PensionValueOverride() ? p.pensionDollar_ : Money::fromDouble(er->PensionPlanDollar());
        break;
    case core::TContribMethod::cmDollarAndPercent:
        p.pensionDollarCalc_ = PercentOf(base, er->PensionPlanPercent()) + Money::fromDouble(er->PensionPlanDollar());
        break;
    case core::TContribMethod::cmPensionPlan: {
        Money annual;
        const int n = p.ActualPayPerYear();
        const Money salary = Money::fromDouble(base.toExtended() * n);
        bool found = false;
        if (p.OnGetPensionPlan) {
            found = p.OnGetPensionPlan(&p, er->PensionPlan_ID(), salary, annual);
        } else if (const plans::TPensionPlan* plan = plans::PensionPlanData().GetPensionPlan(er->PensionPlan_ID())) {
            const plans::TEEContrib& rule = plan->EEContrib();
            const double yos = rule.PreTaxContribRequiresYOS() ? core::CalculateYears(p.doe_, today) : 0.0;
            const double age = rule.PreTaxContribRequiresContribAge() ? core::CalculateAge(p.dob_, today) : 0.0;
            const double hireAge = rule.PreTaxContribRequiresEmploymentAge() ? core::CalculateAge(p.dob_, p.doe_) : 0.0;
            annual = rule.PreTaxDollarContrib(Money(), salary, p.doe_.serial(), hireAge, today.serial(), age, yos);
            found = true;
        }
        if (found)
            p.pensionDollarCalc_ = RoundCents(n > 1 ? annual.toExtended() / n : annual.toExtended());
        break;
    }
    case core::TContribMethod::cmNone: break;
    }
}

void TPaycheckCalculation::netTaxable()
{
    Money v = p.income_;
    if (er) {
        if (addShown() && addActive())
            v += p.addIncome_;
        if (sec125Shown() && sec125Active())
            v -= p.sec125_;
        if (tsaActive())
            v -= p.tsaDollarCalc_;
        v -= otherPreTax();
        if (pensionShown() && pensionActive())
            v -= p.pensionDollarCalc_;
        if (four57Shown() && four57Active())
            v -= p.four57DollarCalc_;
        if (summerDone() && !S->CalcAfterFedStateTaxes())
            v -= p.summerPayCalc_;
        v = std::max(Money(), v);
    }
    p.netTaxableCalc_ = v;
}

void TPaycheckCalculation::fedTax()
{
    p.fedTaxBracket_ = 0.0;
    p.fedTaxCalc_ = Money();
    if (!er)
        return;
    Money base = p.income_;
    if (!p.fedUsePre2020W4_ && p.fedAddDeduct_ > Money())
        base -= RoundCents(p.fedAddDeduct_.toExtended() / p.ActualPayPerYear());
    Money supplemental;
    if (addShown() && addActive()) {
        if (er->AddIncomeSubjectToTaxes())
            base += p.addIncome_;
        else if (p.addIncome_ > Money())
            supplemental = PercentOf(p.addIncome_, er->AddIncomeFederalTaxRate());
    }
    if (sec125Shown() && sec125Active())
        base -= p.sec125_;
    if (tsaActive())
        base -= p.tsaDollarCalc_;
    base -= otherPreTax();
    if (pensionShown() && pensionActive())
        base -= p.pensionDollarCalc_;
    if (four57Shown() && four57Active())
        base -= p.four57DollarCalc_;
    base -= p.summerPayCalc_;
    base = std::max(Money(), base);

    if (p.fedUsePercent_) {
        p.fedTaxCalc_ = PercentOf(base, p.fedPercent_);
        p.fedTaxBracket_ = p.fedPercent_;
        p.federalNotationsOwn_ = true;
        p.federalNotations_.Clear();
        p.federalNotations_.Add(
            core::Format(QStringLiteral("%s of taxable income"), {core::TrimmedPercent(p.fedPercent_) + QLatin1Char('%')}));
        return;
    }
    const int n = p.ActualTaxableCheckCount();
    tax::TTaxedPaycheck& w = *p.federalWithholding_;
    w.SetValues(tax::kFederalTaxTableID, Money::fromRaw(base.raw() * n), p.fedStatus_, p.fedUsePre2020W4_,
                p.fedUsePre2020W4_ ? false : p.fedMultipleJobs_, Money(), Money(), Money(), p.fedUsePre2020W4_ ? p.fedAllow_ : 0, 0, n,
                nullptr);
    p.federalYear();
    w.SetTaxYearID(p.federalTaxYearID_);
    // Worksheet 1A of Publication 15-T: credits beyond the tentative tax withhold nothing, never a
    // negative amount.
    p.fedTaxCalc_ = std::max(Money(), RoundCents(w.TaxDue().toExtended() / n) + supplemental + p.fedAddTx_);
    p.fedTaxBracket_ = w.TaxBracket();
    p.federalNotationsOwn_ = false;
    noteTaxError(w);
}

Money TPaycheckCalculation::stateTaxedSec125() const
{
    Money taxed;
    if (p.sec125Items_.Count() == 0 || p.sec125_.raw() == 0 || !p.Sec125Itemized())
        return taxed;
    const int table = p.UsedStateTaxTableID();
    for (int k = 0; k < tax::kSec125KindCount; ++k) {
        const auto kind = static_cast<tax::TSec125Kind>(k);
        if (!tax::StateTakesOffSec125Kind(table, kind))
            taxed += p.sec125Items_.GetKindValue(kind);
    }
    return taxed;
}

void TPaycheckCalculation::stateTax()
{
    p.stateTaxCalc_ = Money();
    p.stateTaxBracket_ = 0.0;
    if (!er || hf->HideStateTaxes())
        return;
    Money base = p.income_;
    Money extra;
    if (addShown() && addActive()) {
        if (er->AddIncomeSubjectToTaxes())
            base += p.addIncome_;
        else
            extra = PercentOf(p.addIncome_, er->AddIncomeStateTaxRate());
    }
    if (shown(&clients::TERHiddenFields::HideSummerPay))
        base -= p.summerPayCalc_;
    if (sec125Shown() && er->StateCalcAfter125() && sec125Active())
        base -= p.sec125_ - stateTaxedSec125();
    if (er->StateCalcAfterTSA() && tsaActive())
        base -= p.tsaDollarCalc_;
    base -= otherPreTax();
    if (pensionShown() && er->StateCalcAfterPension() && pensionActive())
        base -= p.pensionDollarCalc_;
    if (four57Shown() && er->StateCalcAfter457() && four57Active())
        base -= p.four57DollarCalc_;

    if (p.stateUsePercent_) {
        // The state base has no floor, the withholding has.
        p.stateTaxCalc_ = std::max(Money(), PercentOf(base, p.statePercent_));
        p.stateTaxBracket_ = p.statePercent_;
        p.stateNotationsOwn_ = true;
        p.stateNotations_.Clear();
        p.stateNotations_.Add(
            core::Format(QStringLiteral("%s of taxable income"), {core::TrimmedPercent(p.statePercent_) + QLatin1Char('%')}));
        return;
    }
    tax::TTaxedPaycheck& w = *p.stateWithholding_;
    const int used = p.UsedStateTaxTableID();
    if (tax::TaxTables().ValidTaxTableID(used) != w.TaxTableID()) {
        w.SetTaxTableID(used);
        if (used >= 1 && p.OnLoadStateCustomPromptData) {
            if (tax::TTaxYear* y = w.TaxYear()) {
                if (y->HasCustomPrompts())
                    p.statePrompts_.LoadPrompts(&y->CustomPrompts()->PromptDefs);
                if (y->CustomPromptsActive)
                    p.OnLoadStateCustomPromptData(&p);
            }
        }
        w.Invalidate();
    }
    const int n = std::max(1, p.ActualTaxableCheckCount());
    w.SetValues(used, Money::fromRaw(base.raw() * n), p.stateStatus_, p.fedUsePre2020W4_, p.fedMultipleJobs_,
                Money::fromRaw(p.fedTaxCalc_.raw() * n), Money::fromDouble(p.fedTaxBracket_), p.ficaCalc_ + p.medicareCalc_, p.stateAllow_,
                p.stateAddAllow_, n, &p.statePrompts_.Prompts);
    if (p.stateTaxYearID_ < 1 || !w.TaxTable()->Years().GetYearByID(p.stateTaxYearID_))
        p.stateTaxYearID_ = w.TaxTable()->Years().DefaultYearID();
    w.SetTaxYearID(p.stateTaxYearID_);
    const long double amount = w.TaxDue().toExtended() / n + extra.toExtended() + p.stateAddTx_.toExtended();
    p.stateTaxCalc_ = std::max(Money(), er->RoundStateTaxes() ? Money::fromDouble(std::nearbyint(amount)) : RoundCents(amount));
    p.stateTaxBracket_ = w.TaxBracket();
    p.stateNotationsOwn_ = false;
    noteTaxError(w);
}

void TPaycheckCalculation::localTaxes()
{
    TPaycheckLocalTaxes& items = p.localTaxes_;
    if (!er) {
        items.Clear();
        return;
    }
    items.ClearTaxation();
    if (hf->HideLocalTaxes())
        return;
    const clients::TEmployerLocalTaxes& taxes = er->LocalTaxes();
    if (items.Count() != taxes.Count()) {
        items.Clear();
        for (int i = 0; i < taxes.Count(); ++i)
            items.Add(taxes.Items(i)->TaxName())->SetValue(taxes.Items(i)->Value());
    }
    Money gross = p.income_;
    if (addShown() && addActive() && er->AddIncomeSubjectToTaxes())
        gross += p.addIncome_;
    if (shown(&clients::TERHiddenFields::HideSummerPay) && summerDone())
        gross -= p.summerPayCalc_;
    const int n = p.ActualTaxableCheckCount();

    using core::TLocalTaxMethod;
    for (int i = 0; i < taxes.Count(); ++i) {
        const clients::TEmployerLocalTax* et = taxes.Items(i);
        TPaycheckLocalTax* item = items.Items(i);
        if (et->TaxMethod() == TLocalTaxMethod::ltmNone || !item->Active()) {
            item->SetTax(Money());
            continue;
        }
        const double rate = et->PromptUser() ? item->Value() : Round4(et->Value());
        Money tax;
        double bracket = 0.0;
        if (et->TaxMethod() == TLocalTaxMethod::ltmDollar) {
            tax = Money::fromDouble(rate);
            if (et->RoundValue())
                tax = Money::fromDouble(std::nearbyint(tax.toExtended()));
        } else if (et->TaxMethod() == TLocalTaxMethod::ltmPercentOfStateTaxable) {
            tax = PercentOf(p.stateWithholding_->TaxableIncome(), rate);
            bracket = rate;
        } else {
            Money base = gross;
            Money extra;
            if (addShown() && addActive() && !er->AddIncomeSubjectToTaxes() && p.addIncome_ > Money())
                extra = PercentOf(p.addIncome_, er->AddIncomeLocalTaxRate());
            if (sec125Shown() && et->After125() && sec125Active())
                base -= p.sec125_;
            if (et->AfterTSA() && tsaActive())
                base -= p.tsaDollarCalc_;
            base -= otherPreTax();
            if (four57Shown() && et->After457() && four57Active())
                base -= p.four57DollarCalc_;
            if (pensionShown() && et->AfterPension() && pensionActive())
                base -= p.pensionDollarCalc_;
            switch (et->TaxMethod()) {
            case TLocalTaxMethod::ltmPercentOfGross:
                tax = PercentOf(base, rate);
                bracket = rate;
                break;
            case TLocalTaxMethod::ltmPercentOfState:
                tax = PercentOf(p.stateTaxCalc_, rate);
                bracket = core::MoneyRound(p.stateTaxBracket_ * rate / 100.0);
                break;
            case TLocalTaxMethod::ltmPercentOfFed:
                tax = PercentOf(p.fedTaxCalc_, rate);
                bracket = core::MoneyRound(p.fedTaxBracket_ * rate / 100.0);
                break;
            default: {
                const int table = et->TaxMethod() == TLocalTaxMethod::ltmYonkersRes      ? 86
                                  : et->TaxMethod() == TLocalTaxMethod::ltmYonkersNonres ? 84
                                                                                         : 83;
                tax::TTaxedPaycheck& w = *p.localWithholding_;
                w.SetValues(table, Money::fromRaw(base.raw() * n), p.stateStatus_, p.fedUsePre2020W4_, p.fedMultipleJobs_, Money(), Money(),
                            p.ficaCalc_ + p.medicareCalc_, p.stateAllow_, 0, n, nullptr);
                w.SetTaxYearID(w.TaxTable()->Years().DefaultYearID());
                tax = RoundCents(w.TaxDue().toExtended() / n);
                bracket = w.TaxBracket();
                noteTaxError(w);
            }
            }
            tax += extra;
            if (et->RoundValue())
                tax = Money::fromDouble(std::nearbyint(tax.toExtended()));
        }
        if (et->IncludeInStateTax()) {
            p.stateTaxCalc_ += tax;
            p.stateTaxBracket_ += bracket;
            tax = Money();
            bracket = 0.0;
        }
        item->SetTax(tax);
        item->SetBracket(bracket);
    }
}

Money TPaycheckCalculation::employerContrib(const clients::TERRetSysContrib& aPlan, Money aPreTax, Money aRoth, Money aRothPart,
                                            bool aRothShown)
{
    if (!aPlan.HasERContrib() || (p.checkNo_ > 0 && !aPlan.GetCheckActive(p.checkNo_)))
        return Money();
    const bool together = aRothShown && aPlan.CombinedPreTaxRothERMatching();
    const Money ee = together ? aPreTax + aRoth : aPreTax;
    const Money outside = together ? Money() : aRothPart;
    double age = 0, yos = 0;
    if (aPlan.RequiresDOEDOB()) {
        yos = core::CalculateYears(p.doe_, today);
        age = core::CalculateAge(p.dob_, today);
    }
    const int d = today.dayNumber();
    return Money::fromDouble(
        aPlan.Contrib(d, d, false, p.RetireSysIncome(), Money(), ee, outside, compLimit, age, yos, p.ActualPayPerYear()));
}

Money TPaycheckCalculation::employerRothPart(const clients::TERRetSysContrib& aPlan, Money aPreTax, Money aRoth)
{
    if (!aPlan.DCPlan() || !aPlan.HasERContrib() || (p.checkNo_ > 0 && !aPlan.GetCheckActive(p.checkNo_)))
        return Money();
    if (aPlan.CombinedPreTaxRothERMatching()) {
        double age = 0, yos = 0;
        if (aPlan.RequiresDOEDOB()) {
            yos = core::CalculateYears(p.doe_, today);
            age = core::CalculateAge(p.dob_, today);
        }
        const int d = today.dayNumber();
        return Money::fromDouble(
            aPlan.Contrib(d, d, false, p.RetireSysIncome(), Money(), aPreTax + aRoth, Money(), compLimit, age, yos, p.ActualPayPerYear()));
    }
    const double yos = aPlan.RequiresYOS() ? core::CalculateYears(p.doe_, today) : 0.0;
    return Money::fromDouble(aPlan.RothContrib(yos, p.RetireSysIncome().toDouble(), 0.0, aRoth.toDouble(), compLimit.toDouble()));
}

void TPaycheckCalculation::netPay()
{
    Money v = p.income_;
    if (er) {
        if (addShown() && addActive())
            v += p.addIncome_;
        if (shown(&clients::TERHiddenFields::HideSummerPay))
            v -= p.summerPayCalc_;
        if (sec125Shown())
            v -= p.sec125_;
    }
    v -= p.tsaDollarCalc_;
    if (er) {
        v -= otherPreTax();
        if (four57Shown())
            v -= p.four57DollarCalc_;
        if (pensionShown())
            v -= p.pensionDollarCalc_;
        if (!hf->HideFICA())
            v -= p.ficaCalc_;
    }
    v -= p.medicareCalc_ + p.fedTaxCalc_;
    if (er) {
        if (!hf->HideStateTaxes())
            v -= p.stateTaxCalc_;
        if (!hf->HideLocalTaxes())
            v -= p.localTaxes_.GetTaxTotal();
        if (!hf->HideTSARoth())
            v -= p.rothTSADollarCalc_;
        if (!hf->Hide457Roth())
            v -= p.roth457DollarCalc_;
    }
    v -= p.fegliDollar_;
    if (er) {
        if (!hf->HideAfterTax())
            v -= p.afterTaxValue_;
        if (!hf->HideNonTaxableIncome())
            v += p.nonTaxableIncome_;
    }
    p.netPayCalc_ = RoundCents(v.toExtended());
}

} // namespace qarn::paycheck
