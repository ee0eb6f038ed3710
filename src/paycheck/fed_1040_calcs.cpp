#include "paycheck/fed_1040_calcs.h"

#include "core/clock.h"
#include "core/diagnostic_log.h"
#include "core/ss_yearly_constants.h"
#include "tax/age_deductions.h"
#include "tax/savers_credit_limits.h"
#include "tax/table_year.h"
#include "tax/tax_calc_class.h"

#include <algorithm>
#include <iterator>

namespace qarn::paycheck {

namespace {

using IT = TPaycheckIllustrationType;

// The savers credit counts up to 2,000 of each person's contributions (Form 8880).
constexpr double kSaversContribLimit = 2000;
// Self-employment tax (Schedule SE): on net earnings of 92.35 % of the business income (IRC
// 1402(a)(12)), Social Security up to the wage base less wages and Medicare on all of them; none
// below 400 of net earnings (IRC 1402(b)).
constexpr long double kSENetEarningsFactor = 0.9235L;
constexpr long double kSEMinimumNetEarnings = 400.0L;
constexpr long double kSESocialSecurityRate = 0.124L;
constexpr long double kSEMedicareRate = 0.029L;
constexpr int kSELastYear = 2026;
// Additional Medicare tax (IRC 3101(b)(2), 1401(b)(2); Form 8959): 0.9 % of the Medicare wages and
// self-employment income above 250,000 on a joint return, 125,000 married separately, else
// 200,000; the wages use the threshold first.
constexpr long double kAddMedicareRate = 0.009L;

Money addMedicareThreshold(const QString& aStatus)
{
    if (aStatus.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0)
        return Money::fromUnits(250000);
    if (aStatus.compare(QStringLiteral("E"), Qt::CaseInsensitive) == 0)
        return Money::fromUnits(125000);
    return Money::fromUnits(200000);
}

// A return is worked on the figures of its own year, today's, when the 1040 table holds them,
// otherwise on the table's default year (the set's).
tax::TTaxYear* returnYear()
{
    tax::TTaxTable* t = tax::TaxTables().GetTaxTableByID(tax::kFederal1040TaxTableID);
    if (!t)
        return nullptr;
    const int year = core::YearOf(core::Clock::today());
    for (int i = 0; i < t->Years().Count(); ++i)
        if (tax::TableYearOf(t->Years().Items(i)->Description()) == year)
            return t->Years().Items(i);
    if (tax::TTaxYear* y = t->DefaultYear())
        return y;
    return t->Years().Count() > 0 ? t->Years().Items(t->Years().Count() - 1) : nullptr;
}

struct Flag {
    bool& f;
    explicit Flag(bool& f) : f(f) { f = true; }
    ~Flag() { f = false; }
};

} // namespace

TFed1040Return::TFed1040Return(TFed1040Calcs* aCalcs, TPaycheck* aSpousePaycheck, TPaycheck* aClientPaycheck, TPaycheckIllustrationType aIT)
    : calcs_(aCalcs), federal1040Taxes_(std::make_unique<tax::TTaxedPaycheck>(&tax::TaxTables())), illType_(aIT),
      clientPaycheck_(aClientPaycheck), spousePaycheck_(aSpousePaycheck)
{}

void TFed1040Return::Assign(const TFed1040Return& s)
{
    dirty_ = true;
    clientIncome_ = s.clientIncome_;
    clientIncomeLog_.Assign(s.clientIncomeLog_);
    spouseIncomeLog_.Assign(s.spouseIncomeLog_);
    spouseIncome_ = s.spouseIncome_;
    taxWithheld_ = s.taxWithheld_;
    taxDue_ = s.taxDue_;
    lowIncomeTaxCredit_ = s.lowIncomeTaxCredit_;
    taxCreditCalc_ = s.taxCreditCalc_;
    stateNetTaxable_ = s.stateNetTaxable_;
    stateRefund_ = s.stateRefund_;
    stateTaxCredit_ = s.stateTaxCredit_;
    stateTaxDue_ = s.stateTaxDue_;
    stateTaxWithheld_ = s.stateTaxWithheld_;
    spouseERTSA_ = s.spouseERTSA_;
    spouseTSA_ = s.spouseTSA_;
    clientERTSA_ = s.clientERTSA_;
    clientTSA_ = s.clientTSA_;
}

bool TFed1040Return::UseYTD() const
{
    switch (illType_) {
    case IT::pitWholeYear: return false;
    case IT::pitPartialYear: return true;
    case IT::pitCurrent: {
        IT answer = IT::pitCurrent;
        if (calcs_->OnGetActiveScenario)
            calcs_->OnGetActiveScenario(calcs_, IT::pitCurrent, answer);
        if (answer == IT::pitWholeYear)
            return false;
        if (answer == IT::pitPartialYear)
            return true;
        return calcs_->UseYTD();
    }
    default: return calcs_->UseYTD();
    }
}

Money TFed1040Return::TotalWages() { return ClientIncome() + SpouseIncome(); }

// The estimate is of this tax year, its adjusted gross income the modified one of the state and local
// tax limit and of the deduction for seniors (nothing of the estimate is excluded foreign income).
// The deductions are the larger of the standard one, raised for each person of 65 or over, and the
// itemized ones, plus the deduction for seniors, which a return takes either way. The spouse counts
// on a joint return only.
Money TFed1040Return::SchedATotal()
{
    const int year = core::YearOf(core::Clock::today());
    const QString status = calcs_->FedStatusAbbr();
    const bool joint = status.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0;
    const Money agi = AGI();
    Money addStandard, seniors;
    for (const TPaycheck* p : {clientPaycheck_, joint ? spousePaycheck_ : nullptr})
        if (p && tax::SixtyFiveByEndOfYear(p->DOB(), year)) {
            addStandard += tax::AdditionalStandardDeduction(year, joint);
            seniors += tax::SeniorDeduction(year, joint, agi);
        }
    return calcs_->ScheduleA.GetTotalDeductions(status, SchedAStateTaxes(), year, agi, addStandard) + seniors;
}

Money TFed1040Return::AGI() { return TotalWages() + calcs_->AddIncome.Total() - calcs_->AdjIncome.Total(); }

Money TFed1040Return::NetTaxable() { return AGI() - SchedATotal(); }

Money TFed1040Return::Refund() { return TaxWithheld() - std::max(Money(), TaxDue() - TaxCreditCalc()); }

double TFed1040Return::MarginalTaxBracket() const
{
    const tax::TTaxedPaycheckTier* top = taxTiers_.TopIncomeBracket();
    return top ? top->Rate() : 0.0;
}

Money TFed1040Return::GetFedBracketInfo(int aInfoType)
{
    switch (aInfoType) {
    case static_cast<int>(TFed1040BracketInfo::fbiNetTaxable): return NetTaxable();
    case static_cast<int>(TFed1040BracketInfo::fbiTaxDue): return TaxDue();
    case static_cast<int>(TFed1040BracketInfo::fbiTaxBracket): return Money::fromDouble(taxBracket_);
    case static_cast<int>(TFed1040BracketInfo::fbiTaxBracketTaxes): return taxBracketTaxes_;
    default: return Money::fromUnits(-1);
    }
}

void TFed1040Return::addCheck(bool aSpouse, TPaycheck& P)
{
    const Money netTaxable = P.NetTaxableCalc();
    (aSpouse ? spouseIncome_ : clientIncome_) += netTaxable;
    (aSpouse ? spouseIncomeLog_ : clientIncomeLog_).Add(QStringLiteral("Check #%1").arg(P.CheckNo()), netTaxable);
    (aSpouse ? spouseTSA_ : clientTSA_) += P.TSADollarCalc();
    (aSpouse ? spouseERTSA_ : clientERTSA_) += P.EmployerTSACalc();
    // What the employer withheld of the additional Medicare tax is credited on the return.
    taxWithheld_ += P.FedTaxCalc() + P.AddMedicareCalc();
    medicareWages_ += P.MedicareWagesCalc();
    stateNetTaxable_ += netTaxable;
    stateTaxWithheld_ += P.StateTaxCalc();
}

void TFed1040Return::addPerson(bool aSpouse, TPaycheck* P, Money& contrib)
{
    if (!P)
        return;
    TPaycheckYTDValues& Y = calcs_->GetYTDValues(aSpouse ? core::TClientSpouse::csSpouse : core::TClientSpouse::csClient);
    TEmployer* er = P->Employer();
    const TSummerPay* S = P->SummerPayMethod() == TSummerPayMethod::spmInactive ? nullptr : P->SummerPayInForce();
    const bool summer = P->SummerPayActive() && S;
    const bool useYTD = UseYTD();
    Money w;
    if (summer && useYTD) {
        if (S->Method() == core::TSummerPaySubtractMethod::spsmDollar) {
            w = Money::fromDouble(S->SubtractValue() * Y.CheckNo());
        } else {
            w = PercentOf(Y.Income(), S->SubtractValue());
            if (S->AddIncomeSubToSummerPay())
                w += PercentOf(Y.AddIncome(), S->SubtractValue());
        }
    }
    const int first = useYTD ? Y.CheckNo() + 1 : 1;
    struct Restore {
        TPaycheck& p;
        ~Restore() { p.SetCheckNo(0); }
    } restore{*P};
    for (int check = first; check <= P->ActualPayPerYear(); ++check) {
        P->SetCheckNo(check);
        const Money income = P->Income();
        struct RestoreIncome {
            TPaycheck& p;
            Money income;
            ~RestoreIncome() { p.SetIncome(income); }
        } restoreIncome{*P, income};
        if (er && er->RaiseCheckNo() > first && er->RaiseCheckNo() <= check)
            P->SetIncome(RoundCents(income.toExtended() * (1.0L + er->RaisePercent() / 100.0L)));
        contrib += P->TSADollarCalc();
        if (!er || !er->HiddenFields().Hide457())
            contrib += P->Four57DollarCalc();
        addCheck(aSpouse, *P);
        if (summer) {
            if (S->Method() == core::TSummerPaySubtractMethod::spsmDollar) {
                w += Money::fromDouble(S->SubtractValue());
            } else {
                Money amount = P->Income();
                if (S->AddIncomeSubToSummerPay() && er && !er->HiddenFields().HideAddIncome() && er->GetAddIncomeCheckActive(check))
                    amount += P->AddIncome();
                w += PercentOf(amount, S->SubtractValue());
            }
        }
    }
    P->SetCheckNo(0);
    if (summer)
        addSummerChecks(aSpouse, *P, w);
}

void TFed1040Return::addSummerChecks(bool aSpouse, TPaycheck& P, Money w)
{
    const TSummerPay* S = P.SummerPayInForce();
    TPaycheckYTDValues& Y = calcs_->GetYTDValues(aSpouse ? core::TClientSpouse::csSpouse : core::TClientSpouse::csClient);
    if (UseYTD() && Y.CheckNo() > S->AfterCheckNo())
        return;
    if (S->NumberOfChecks() == 0)
        return;
    TEmployer* er = P.Employer();
    if (S->CalcAfterFedStateTaxes()) {
        if (!S->WithholdTSA() || (P.TSADollarCalc() == Money() && P.TSAPercentCalc() == 0.0))
            return;
        if (P.TSAContribMethod() == TEEContribMethod::ecmDollar && er && !er->TSA().HasERContrib()) {
            (aSpouse ? spouseTSA_ : clientTSA_) += Money::fromRaw(P.TSADollarCalc().raw() * S->NumberOfChecks());
            return;
        }
    }
    TPaycheck T(P.Config);
    T.SetEmployer(er);
    T.SetIncome(RoundCents(w.toExtended() / S->NumberOfChecks()));
    T.SetAddIncome(Money());
    T.SetSummerPayMethod(TSummerPayMethod::spmInactive);
    T.SetFedStatus(P.FedStatus());
    T.SetFedAllow(P.FedAllow());
    T.SetFedAddTx(P.FedAddTx());
    T.SetStateStatus(P.StateStatus());
    T.SetStateAllow(P.StateAllow());
    T.SetStateAddTx(P.StateAddTx());
    T.LocalTaxes().AssignTaxValues(P.LocalTaxes());
    T.SetSec125(P.Sec125());
    if (S->WithholdTSA()) {
        if (P.TSAContribMethod() == TEEContribMethod::ecmPercent)
            T.SetTSAPercent(P.TSAPercent());
        else
            T.SetTSADollar(P.TSADollar());
    }
    struct RestorePension {
        TEmployer* er;
        core::TContribMethod method;
        ~RestorePension()
        {
            if (er)
                er->SetPensionContribMethod(method);
        }
    } restorePension{er, er ? er->PensionContribMethod() : core::TContribMethod::cmNone};
    if (S->WithholdPension()) {
        T.SetPensionDollar(P.PensionDollar());
        T.SetPensionPercent(P.PensionPercent());
    } else if (er) {
        er->SetPensionContribMethod(core::TContribMethod::cmNone);
    }
    if (S->Withhold457()) {
        T.SetFour57Dollar(P.Four57Dollar());
        T.SetFour57Percent(P.Four57Percent());
    }
    T.SetFICARateMethod(P.FICARateMethod());
    T.SetFICARate(P.FICARate());
    T.SetMedicareRate(P.MedicareRate());
    T.SetStateMethod(P.StateMethod());
    T.SetStateTaxTableID(P.StateTaxTableID());
    T.OnLoadStateCustomPromptData = P.OnLoadStateCustomPromptData;
    T.SetDOB(P.DOB());
    T.SetDOE(P.DOE());
    for (int i = 0; i < S->NumberOfChecks(); ++i)
        addCheck(aSpouse, T);
}

Money TFed1040Return::saversCredit(Money aClient, Money aSpouse, Money aHousehold)
{
    const int year = core::YearOf(core::Clock::today());
    if (!tax::SaversCreditAllowed(year))
        return Money();
    const long double agi = AGI().toExtended();
    const QString status = calcs_->FedStatusAbbr();
    const tax::TSaversCreditLimits limits = tax::SaversCreditLimits(year, status);
    // Each spouse's contributions count up to the limit, but only a joint return has two persons;
    // the household's IRA and plan adjustments fill the client's room first.
    const Money limit = Money::fromDouble(kSaversContribLimit);
    const bool joint = status.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0;
    const Money toClient = std::min(aHousehold, std::max(limit - aClient, Money()));
    const Money client = std::min(aClient + toClient, limit);
    const Money spouse = joint ? std::min(aSpouse + aHousehold - toClient, limit) : Money();
    return RoundCents((client + spouse).toExtended() * tax::SaversCreditRate(limits, agi));
}

namespace {

// What the employer withheld of the additional Medicare tax in the checks paid so far, figured the
// way the paychecks of the rest of the year figure it, so that one method holds for the year.
Money ytdAddMedicareWithheld(const TPaycheckYTDValues& aYTD, const TPaycheck* aPaycheck)
{
    const TEmployer* er = aPaycheck ? aPaycheck->Employer() : nullptr;
    const bool average = er && aPaycheck->Config && aPaycheck->Config->FICACalcMethod == settings::TFICACalcMethod::fcmAverage &&
                         er->PayPerYear() > 0;
    return average ? aYTD.AddMedicareWithheldAveraged(er->PayPerYear()) : aYTD.AddMedicareWithheld();
}

} // namespace

void TFed1040Return::Calculate()
{
    if (calculating_)
        return;
    Flag running(calculating_);
    const Money householdContrib = calcs_->AdjIncome.IRA() + calcs_->AdjIncome.QualfiedPlans();
    clientERTSA_ = spouseIncome_ = spouseTSA_ = spouseERTSA_ = taxDue_ = taxCreditCalc_ = Money();
    stateRefund_ = stateTaxCredit_ = stateTaxDue_ = Money();
    taxWithheld_ = calcs_->QuarterlyPayments();
    medicareWages_ = Money();
    clientIncomeLog_.Clear();
    spouseIncomeLog_.Clear();
    const bool useYTD = UseYTD();

    if (useYTD && calcs_->ClientYTDValues.HasYTDData()) {
        const TPaycheckYTDValues& y = calcs_->ClientYTDValues;
        clientIncome_ = y.NetIncome();
        medicareWages_ += y.MedicareWages();
        clientIncomeLog_.Add(QStringLiteral("YTD Income"), clientIncome_);
        clientTSA_ = y.TSA();
        taxWithheld_ += y.FederalTaxes() + ytdAddMedicareWithheld(y, clientPaycheck_);
        stateTaxWithheld_ = y.StateTaxes();
    } else {
        clientIncome_ = clientTSA_ = stateTaxWithheld_ = Money();
    }
    if (calcs_->ClientAnnual.Include()) {
        clientIncome_ += calcs_->ClientAnnual.Income();
        medicareWages_ += calcs_->ClientAnnual.Income();
        clientIncomeLog_.Add(QStringLiteral("Annual Income"), calcs_->ClientAnnual.Income());
        taxWithheld_ += calcs_->ClientAnnual.FederalTaxes();
        stateTaxWithheld_ += calcs_->ClientAnnual.StateTaxes();
    }
    if (calcs_->IncludeSpousePaycheck() && useYTD && calcs_->SpouseYTDValues.HasYTDData()) {
        const TPaycheckYTDValues& y = calcs_->SpouseYTDValues;
        spouseIncome_ = y.NetIncome();
        medicareWages_ += y.MedicareWages();
        spouseIncomeLog_.Add(QStringLiteral("YTD Income"), spouseIncome_);
        spouseTSA_ = y.TSA();
        taxWithheld_ += y.FederalTaxes() + ytdAddMedicareWithheld(y, spousePaycheck_);
        stateTaxWithheld_ += y.StateTaxes();
    }
    if (calcs_->SpouseAnnual.Include()) {
        spouseIncome_ += calcs_->SpouseAnnual.Income();
        medicareWages_ += calcs_->SpouseAnnual.Income();
        spouseIncomeLog_.Add(QStringLiteral("Annual Income"), calcs_->SpouseAnnual.Income());
        taxWithheld_ += calcs_->SpouseAnnual.FederalTaxes();
        stateTaxWithheld_ += calcs_->SpouseAnnual.StateTaxes();
    }
    stateNetTaxable_ = clientIncome_ + spouseIncome_;
    Money clientContrib = clientTSA_, spouseContrib = spouseTSA_;

    addPerson(false, clientPaycheck_, clientContrib);
    if (calcs_->IncludeSpousePaycheck())
        addPerson(true, spousePaycheck_, spouseContrib);
    schedAStateTaxes_ = stateTaxWithheld_;

    tax::TTaxedPaycheck& t = *federal1040Taxes_;
    t.SetValues(tax::kFederal1040TaxTableID, std::max(Money(), NetTaxable()), calcs_->FedStatusAbbr(), false, false, Money(), Money(),
                Money(), 0, 0, 1, nullptr);
    if (const tax::TTaxYear* y = returnYear())
        t.SetTaxYearID(y->TaxYearID());
    taxBracket_ = t.TaxBracket();
    taxBracketTaxes_ = t.TaxBracketTaxes();
    taxDue_ = t.TaxDue();
    if (t.Error())
        throw tax::ETaxCalcError(t.ErrorMsg());
    taxTiers_.Assign(t.Brackets());

    const Money business = calcs_->AddIncome.Business();
    Money seEarnings;
    if (business > Money()) {
        const int year = std::min(core::YearOf(core::Clock::today()), kSELastYear);
        const Money base = core::GetSSILForYear(static_cast<std::uint16_t>(year));
        const Money net = RoundCents(kSENetEarningsFactor * business.toExtended());
        if (net.toExtended() >= kSEMinimumNetEarnings) {
            seEarnings = net;
            const Money ssPart = std::min(std::max(base - clientIncome_, Money()), net);
            taxDue_ += RoundCents(kSESocialSecurityRate * ssPart.toExtended()) + RoundCents(kSEMedicareRate * net.toExtended());
        }
    }
    const Money threshold = addMedicareThreshold(calcs_->FedStatusAbbr());
    const Money wagesOver = std::max(medicareWages_ - threshold, Money());
    const Money seOver = std::max(seEarnings - std::max(threshold - medicareWages_, Money()), Money());
    taxDue_ += RoundCents(kAddMedicareRate * wagesOver.toExtended()) + RoundCents(kAddMedicareRate * seOver.toExtended());
    lowIncomeTaxCredit_ = saversCredit(clientContrib, spouseContrib, householdContrib);
    taxCreditCalc_ = std::min(taxDue_, calcs_->TaxCreditLimited() + lowIncomeTaxCredit_) + calcs_->TaxCreditUnLimited();
    dirty_ = false;
}

void TFed1040Return::FactorRefund(Money aNetPay)
{
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("FactorRefund"), 0, QString());
    TPaycheck* P = PrimaryCheck();
    if (!(Refund() > Money()) || P->ActualPayPerYear() <= 0)
        return;
    Calculate();
    P->SetNetPay(aNetPay);
    Invalidate();
    if (Refund() < Money())
        return;
    if (P->FedUsePre2020W4()) {
        int bestFed = P->FedAllow(), bestState = P->StateAllow(), bestAdd = P->StateAddAllow();
        Money last = P->FedTaxCalc();
        static constexpr int kNoStateAllowance[] = {76, 103, 120, 121, 122, 127, 128, 136};
        while (P->FedTaxCalc() - P->FedAddTx() > Money() && Refund() > Money()) {
            P->SetFedAllow(P->FedAllow() + 1);
            if (std::find(std::begin(kNoStateAllowance), std::end(kNoStateAllowance), P->UsedStateTaxTableID()) ==
                std::end(kNoStateAllowance))
                P->SetStateAllow(P->StateAllow() + 1);
            P->SetNetPay(aNetPay);
            Invalidate();
            Calculate();
            if (Refund() > Money::fromUnits(1) && P->FedTaxCalc() < last) {
                bestFed = P->FedAllow();
                bestState = P->StateAllow();
                bestAdd = P->StateAddAllow();
            }
            if (P->FedTaxCalc() >= last)
                break;
            last = P->FedTaxCalc();
        }
        if (Refund() < Money()) {
            P->SetFedAllow(bestFed);
            P->SetStateAllow(bestState);
            P->SetStateAddAllow(bestAdd);
            Invalidate();
            Calculate();
        }
    } else {
        const double rate = MarginalTaxBracket();
        if (rate <= 0)
            return;
        P->SetFedAddDeduct(Money());
        Money lo;
        Money hi = RoundCents(Refund().toExtended() / (rate / 100.0L) / P->ActualPayPerYear());
        auto trial = [&](Money v) {
            P->SetFedAddDeduct(v);
            P->SetNetPay(aNetPay);
            Invalidate();
            Calculate();
        };
        for (int i = 0; i < 5; ++i) {
            trial(hi);
            if (!(Refund() > Money::fromUnits(1) && P->FedTaxCalc() > Money()))
                break;
            lo = hi;
            hi = (hi + Money::fromUnits(1)) * 2.0L;
        }
        while (hi - lo > Money::fromRaw(100)) {
            const Money mid = RoundCents((hi + lo).toExtended() / 2);
            trial(mid);
            const Money r = Refund();
            if (r > Money())
                lo = P->FedAddDeduct();
            else if (r < Money())
                hi = P->FedAddDeduct();
            else
                return;
        }
    }
    P->SetNetPay(aNetPay);
    Invalidate();
}

void TFed1040Return::SetRefund(Money aTarget)
{
    TPaycheck* P = PrimaryCheck();
    if (P->ActualPayPerYear() < 1)
        return;
    const Money thp = P->THP();
    auto recalc = [&] {
        P->SetNetPay(thp);
        Invalidate();
    };
    const int n = P->ActualPayPerYear();
    if (P->FedUsePre2020W4()) {
        P->SetFedAllow(0);
        P->SetFedAddTx(Money());
        recalc();
        Money cur = Refund();
        Money prev = cur + Money::fromUnits(1);
        while (cur > aTarget && prev > cur) {
            P->SetFedAllow(P->FedAllow() + 1);
            recalc();
            prev = cur;
            cur = Refund();
        }
        if (cur >= prev && P->FedAllow() > 0) {
            P->SetFedAllow(P->FedAllow() - 1);
            recalc();
        }
        // Extra withholding only: a refund the allowances cannot bring down stays as it is.
        P->SetFedAddTx(std::max(Money(), RoundCents((aTarget - Refund()).toExtended() / n)));
    } else {
        P->SetFedAddDeduct(Money());
        P->SetFedAddTx(Money());
        recalc();
        const Money cur = Refund();
        Money lo;
        if (aTarget > cur) {
            Money hi = RoundCents((aTarget - cur).toExtended() / n) + Money::fromUnits(10);
            for (int i = 0; i < 5; ++i) {
                P->SetFedAddTx(hi);
                recalc();
                if (!(aTarget > Refund()))
                    break;
                lo = hi;
                hi = (hi + Money::fromUnits(1)) * 2.0L;
            }
            while (hi - lo > Money::fromRaw(100)) {
                P->SetFedAddTx(RoundCents((hi + lo).toExtended() / 2));
                recalc();
                Calculate();
                const Money r = Refund();
                if (r > aTarget)
                    hi = P->FedAddTx();
                else if (r < aTarget)
                    lo = P->FedAddTx();
                else
                    break;
            }
        } else {
            const double rate = MarginalTaxBracket();
            if (rate > 0) {
                Money hi = RoundCents((cur - aTarget).toExtended() / (rate / 100.0L) / n) + Money::fromUnits(1);
                for (int i = 0; i < 5; ++i) {
                    P->SetFedAddDeduct(hi);
                    recalc();
                    if (!(aTarget < Refund() && P->FedTaxCalc() > Money()))
                        break;
                    lo = hi;
                    hi = (hi + Money::fromUnits(1)) * 2.0L;
                }
                while (hi - lo > Money::fromRaw(100)) {
                    P->SetFedAddDeduct(RoundCents((hi + lo).toExtended() / 2));
                    recalc();
                    Calculate();
                    const Money r = Refund();
                    if (r > aTarget)
                        lo = P->FedAddDeduct();
                    else if (r < aTarget)
                        hi = P->FedAddDeduct();
                    else
                        break;
                }
            }
        }
    }
    P->SetNetPay(thp);
    Invalidate();
}

TFed1040Calcs::TFed1040Calcs(const TPaycheckCalcs& aPaychecks)
    : ClientYTDValues([this] { ytdChanged(false); }), SpouseYTDValues([this] { ytdChanged(true); }), AdjIncome([this] { Invalidate(); }),
      AddIncome([this] { Invalidate(); }), ScheduleA([this] { Invalidate(); }), SpouseAnnual([this] { Invalidate(); }),
      ClientAnnual([this] { Invalidate(); }), paychecks_(aPaychecks)
{
    for (int i = 0; i < kIllustrationCount; ++i)
        returns_[static_cast<std::size_t>(i)] = std::make_unique<TFed1040Return>(this, aPaychecks[static_cast<std::size_t>(6 + i)],
                                                                                 aPaychecks[static_cast<std::size_t>(i)],
                                                                                 static_cast<TPaycheckIllustrationType>(i));
    // Each paycheck counts its person's wages paid so far this year (year-to-date FICA).
    for (std::size_t i = 0; i < paychecks_.size(); ++i)
        if (paychecks_[i])
            paychecks_[i]->YTDValues = i < 6 ? &ClientYTDValues : &SpouseYTDValues;
}

TFed1040Calcs::~TFed1040Calcs()
{
    for (TPaycheck* p : paychecks_)
        if (p)
            p->YTDValues = nullptr;
}

void TFed1040Calcs::ytdChanged(bool aSpouse)
{
    for (std::size_t i = aSpouse ? 6 : 0, end = aSpouse ? 12 : 6; i < end; ++i)
        if (paychecks_[i])
            paychecks_[i]->Invalidate();
    Invalidate();
}

void TFed1040Calcs::Invalidate()
{
    for (auto& r : returns_)
        if (r)
            r->Invalidate();
}

void TFed1040Calcs::SetIncludeSpousePaycheck(bool v)
{
    if (v == includeSpouse_)
        return;
    includeSpouse_ = v;
    Invalidate();
}

void TFed1040Calcs::SetFedStatusAbbr(const QString& v)
{
    if (v.compare(fedStatusAbbr_, Qt::CaseInsensitive) == 0)
        return;
    fedStatusAbbr_ = v;
    Invalidate();
}

void TFed1040Calcs::SetUseYTD(bool v)
{
    if (v == useYTD_)
        return;
    useYTD_ = v;
    Invalidate();
}

void TFed1040Calcs::SetQuarterlyPayments(Money v)
{
    if (!core::CurrencyDiffers(v, quarterlyPayments_))
        return;
    quarterlyPayments_ = v;
    Invalidate();
}

void TFed1040Calcs::SetTaxCreditLimited(Money v)
{
    if (!core::CurrencyDiffers(v, taxCreditLimited_))
        return;
    taxCreditLimited_ = v;
    Invalidate();
}

void TFed1040Calcs::SetTaxCreditUnLimited(Money v)
{
    if (!core::CurrencyDiffers(v, taxCreditUnLimited_))
        return;
    taxCreditUnLimited_ = v;
    Invalidate();
}

bool TFed1040Calcs::HasYTDValues() const
{
    return ClientYTDValues.CheckNo() > 0 || (HighCS() == core::TClientSpouse::csSpouse && SpouseYTDValues.CheckNo() > 0);
}

QString TFed1040Calcs::FedStatusName() const
{
    tax::TTaxTable* t = tax::TaxTables().GetTaxTableByID(tax::kFederal1040TaxTableID);
    tax::TTaxYear* y = t->DefaultYear();
    if (!y && t->Years().Count() > 0)
        y = t->Years().Items(t->Years().Count() - 1);
    tax::TTaxStatus* s = y ? y->Statuses().GetStatusByAbbr(fedStatusAbbr_) : nullptr;
    return s ? s->StatusName : QStringLiteral("Unassigned");
}

QString TFed1040Calcs::TableNote() const
{
    const tax::TTaxYear* y = returnYear();
    const int year = y ? tax::TableYearOf(y->Description()) : 0;
    if (year <= 0 || year == core::YearOf(core::Clock::today()))
        return {};
    return QStringLiteral("%1 table").arg(year);
}

} // namespace qarn::paycheck
