#include "paycheck/pay_proj_print.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/accounts/savings_act.h"
#include "engine/act_retire_months.h"
#include "engine/pension/dc_account.h"
#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/rounding.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/pay_projection_base.h"
#include "paycheck/pay_projection_ctw.h"
#include "paycheck/pay_projection_ctw_text.h"
#include "platform/report/data_pipeline.h"
#include "settings/pay_setup.h"

#include <algorithm>
#include <cmath>

namespace qarn::paycheck {

using core::Variant;
using report::JitPipeline;
using IT = TPaycheckIllustrationType;
using RT = plans::TRetireAccountRequestType;

namespace {

QString payProjMoney0(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
Money payProjWholeDollars(Money v) { return Money::fromDouble(std::round(v.toExtended())); }
// Years and months in words, the years written even when 0.
QString payProjYearsText(double aYears) { return core::GetYearsDescription(aYears, false, false, true); }
// The same, the years only when there are any.
QString payProjYearsTextNoZero(double aYears) { return core::GetYearsDescription(aYears, false, false, aYears > 0); }
Money payProjRothValue(TEEContribMethod aMethod, double aPercent, Money aDollar)
{
    return aMethod == TEEContribMethod::ecmPercent ? Money::fromDouble(aPercent) : aDollar;
}
bool payProjIs(const QString& aField, const char* aName) { return aField.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0; }
// Deposit and distribution fields of the first row print blank when they are 0.
Variant payProjBlankZero(Money v, bool aFirstRow) { return aFirstRow && v == Money() ? Variant(Variant::Null) : Variant(v); }

QString payProjContribValueText(plans::TRetireActDepMethod aMethod, double aPercent, Money aDollar, bool aFuture)
{
    switch (aMethod) {
    case plans::TRetireActDepMethod::radmPercentOfPay:
        return core::TrimmedPercent(aPercent, 4) + (aFuture ? QStringLiteral(" of pay") : QStringLiteral(" of gross pay"));
    case plans::TRetireActDepMethod::radmDollar: return core::TrimmedDollar(aDollar.toDouble()) + QStringLiteral(" per paycheck");
    case plans::TRetireActDepMethod::radmMaximum: return QStringLiteral("the maximum allowed");
    }
    return QString();
}

} // namespace

// The projected DC accounts have no contribution view of their own, so the sentence is written
// from the account's method and value and the paycheck's planned change.
QString PayProjContribDescription(engine::TRetireAccount* aAccount, const TPayActContribChange* aChange)
{
    plans::TRetireActDepMethod method = plans::TRetireActDepMethod::radmPercentOfPay;
    double percent = 0;
    Money dollar;
    if (auto* dc = dynamic_cast<engine::TDCAccount*>(aAccount)) {
        method = dc->ContribMethod();
        percent = dc->ContribValue();
        dollar = dc->ElectiveDollar();
    } else if (auto* roth = dynamic_cast<engine::TDCRothAccount*>(aAccount)) {
        method = roth->ContribMethod();
        percent = roth->ElectivePercent();
        dollar = roth->ElectiveDollar();
    } else {
        return QString();
    }
    const bool none = method == plans::TRetireActDepMethod::radmPercentOfPay ? percent <= 0
                      : method == plans::TRetireActDepMethod::radmDollar     ? dollar <= Money()
                                                                             : false;
    QString text = none ? QStringLiteral("No contributions")
                        : QStringLiteral("Contributes ") + payProjContribValueText(method, percent, dollar, false);
    if (aChange && aChange->ChangeContrib()) {
        const double years = aChange->ChangeContribYears();
        text += core::Format(QStringLiteral(", and in %s year%s changes to %s"),
                             {core::TrimmedValue(years, 1), core::FloatsDiffer(years, 1.0) ? QStringLiteral("s") : QString(),
                              payProjContribValueText(aChange->FutureContribMethod(), aChange->FutureContribPercent(),
                                                      Money::fromDouble(aChange->FutureContribDollar()), true)});
    }
    return text + QLatin1Char('.');
}

// ---- Prompt lines and contribution descriptions ----------------------------------------

TProjPromptItem* TProjPromptItems::add(TProjPromptType aType, const QString& aPrompt, const QString& aValue)
{
    auto item = std::make_unique<TProjPromptItem>();
    item->FPrompt = aPrompt;
    item->FValue = aValue;
    item->FPromptType = aType;
    TProjPromptItem* p = item.get();
    TPayProjList::Add(std::move(item));
    return p;
}

TProjPromptItem* TProjPromptItems::Add(const QString& aPrompt, const QString& aValue)
{
    return add(TProjPromptType::pptNormal, aPrompt, aValue);
}
TProjPromptItem* TProjPromptItems::AddMemo(const QString& aMemo) { return add(TProjPromptType::pptMemo, aMemo, QString()); }
TProjPromptItem* TProjPromptItems::AddHeader(const QString& aCaption) { return add(TProjPromptType::pptHeader, aCaption, QString()); }
TProjPromptItem* TProjPromptItems::AddRTF(const QString& aStr) { return add(TProjPromptType::pptRTF, aStr, QString()); }

TPayContribDescrip* TPayContribDescrips::Add(const QString& aActName, const QString& aContribDescrip)
{
    auto item = std::make_unique<TPayContribDescrip>(TPayContribDescrip{aActName, aContribDescrip});
    TPayContribDescrip* p = item.get();
    TPayProjList::Add(std::move(item));
    return p;
}

// ---- The module -------------------------------------------------------------------------

TdmPayProjPrint::TdmPayProjPrint(TdmPayCalc& aCalcs) : FdmPayCalcs(aCalcs) { buildPipelines(); }

TdmPayProjPrint::~TdmPayProjPrint() = default;

engine::TRetirePerson& TdmPayProjPrint::Person() { return FdmPayCalcs.RetireCalcs().Client(); }
engine::TDCAccount* TdmPayProjPrint::TSAAccount() { return Person().DCAct(); }

engine::TDCAccount* TdmPayProjPrint::Four57Account()
{
    return Person().PlanAccountCount() == 1 ? payproj::Get457Account(Person()) : nullptr;
}

TPaycheck& TdmPayProjPrint::ScenarioPaycheck(int aScenario)
{
    return FdmPayCalcs.Paycheck(FCS, static_cast<IT>(std::clamp(aScenario, 0, kIllustrationCount - 1)));
}

int TdmPayProjPrint::GetRecordCount(settings::TPayProjectionShowing aViewType, int aRecordCount)
{
    if (aViewType != settings::TPayProjectionShowing::ppsSummary)
        return aRecordCount;
    if (aRecordCount < 1)
        return 0;
    return 1 + (aRecordCount - 1 + 4) / 5;
}

int TdmPayProjPrint::GetSummaryModeIdx(int aRecordIdx, int aRecordCount)
{
    return 5 * aRecordIdx < aRecordCount ? 5 * aRecordIdx : aRecordCount - 1;
}

Money TdmPayProjPrint::otherCurrentBalance()
{
    Money total;
    for (engine::TSavingsAct* a : FdmPayCalcs.RetireCalcs().SavingsActs())
        if (a->Active())
            total += a->Balance();
    return total;
}

void TdmPayProjPrint::setCount(const char* aPipeline, int aCount)
{
    if (auto* p = static_cast<JitPipeline*>(Pipeline(QString::fromLatin1(aPipeline))))
        p->setRecordCount(aCount);
}

void TdmPayProjPrint::PreparePrint(int aScenario)
{
    core::DebugMessage(QStringLiteral("PreparePrint"), 0, QStringLiteral("Enter"));
    FPropScenario = std::clamp(aScenario, 0, kIllustrationCount - 1);
    TPaycheck& P = ScenarioPaycheck(FPropScenario);
    const TEmployer* E = P.Employer();
    engine::TDCAccount* tsa = TSAAccount();
    engine::TDCAccount* four57 = E && payproj::GetHas457(*E) ? Four57Account() : nullptr;
    const bool tsaRoth = E && payproj::GetHasTSARoth(*E);
    const bool four57Roth = four57 && payproj::GetHas457Roth(*E);
    FTSAHasRoth = (tsaRoth && (payProjRothValue(P.RothTSAContribMethod(), P.RothTSAPercentCalc(), P.RothTSADollarCalc()) > Money() ||
                               (tsa && tsa->RothAct().ActBalance() > Money()))) ||
                  (four57Roth && (payProjRothValue(P.Roth457ContribMethod(), P.Roth457PercentCalc(), P.Roth457DollarCalc()) > Money() ||
                                  four57->RothAct().ActBalance() > Money()));
    buildContribDescrips(P);
    buildPaycheckPrompts(P);
    UpdateAccumDistValues();
    buildAccountPrompts(P);
    setCount("plPayProjPrompts", FProjPrompts.Count());
    UpdateCTW(FPropScenario);
    UpdateZeroPercent(FPropScenario);
    core::DebugMessage(QStringLiteral("PreparePrint"), 0, QStringLiteral("Exit"));
}

void TdmPayProjPrint::buildContribDescrips(TPaycheck& P)
{
    FContribDescrips.Clear();
    const TEmployer* E = P.Employer();
    auto describe = [this, &P](engine::TRetireAccount* a, TPaycheckRetireAct aAct) {
        return PayProjContribDescription(a, plannedChange(P, aAct));
    };
    engine::TDCAccount* tsa = TSAAccount();
    const QString tsaName = E ? E->TSA().FundName() : QString();
    FContribDescrips.Add(tsaName, describe(tsa, TPaycheckRetireAct::praTSAPreTax));
    if (E && payproj::GetHasTSARoth(*E))
        FContribDescrips.Add(tsaName + QStringLiteral(" Roth"), describe(tsa ? &tsa->RothAct() : nullptr, TPaycheckRetireAct::praTSARoth));
    if (E && payproj::GetHas457(*E)) {
        if (engine::TDCAccount* four57 = Four57Account()) {
            const QString name = E->Four57().FundName();
            FContribDescrips.Add(name, describe(four57, TPaycheckRetireAct::pra457PreTax));
            if (payproj::GetHas457Roth(*E))
                FContribDescrips.Add(name + QStringLiteral(" Roth"), describe(&four57->RothAct(), TPaycheckRetireAct::pra457Roth));
        }
    }
    setCount("plPayContribInfo", FContribDescrips.Count());
}

void TdmPayProjPrint::buildPaycheckPrompts(TPaycheck& P)
{
    FProjPrompts.Clear();
    FProjPrompts.AddHeader(QStringLiteral("Paycheck Summary"));
    FProjPrompts.Add(QStringLiteral("Income per Paycheck"), payProjMoney0(P.Income()));
    FProjPrompts.Add(QStringLiteral("Taxable Income"), payProjMoney0(P.NetTaxableCalc()));
    FProjPrompts.Add(QStringLiteral("Taxation"), payProjMoney0(P.TotalTaxCalc()));
    FProjPrompts.Add(QStringLiteral("Net Pay"), payProjMoney0(P.NetPay()));
}

const TPayActContribChange* TdmPayProjPrint::plannedChange(TPaycheck& P, TPaycheckRetireAct aAct)
{
    // Only the proposals carry planned changes into the projection.
    return FPropScenario > static_cast<int>(IT::pitMaximum) ? &P.ContribChanges().GetChanges(aAct) : nullptr;
}

void TdmPayProjPrint::addAccountLine(const QString& aPrompt, engine::TRetireAccount* aAccount, const TPayActContribChange* aChange)
{
    const QString d = PayProjContribDescription(aAccount, aChange);
    if (d.size() < 21)
        FProjPrompts.Add(aPrompt, d);
    else
        FProjPrompts.AddMemo(aPrompt + QStringLiteral(": ") + d);
}

void TdmPayProjPrint::buildAccountPrompts(TPaycheck& P)
{
    const TEmployer* E = P.Employer();
    engine::TRetirePerson& R = Person();
    engine::TDCAccount* tsa = TSAAccount();
    engine::TDCAccount* four57 = E && payproj::GetHas457(*E) ? Four57Account() : nullptr;
    FProjPrompts.AddHeader(QStringLiteral("Accumulation"));
    FProjPrompts.Add(QStringLiteral("Contributions per Year"), QString::number(P.ActualPayPerYear()));
    const QString tsaName = E ? E->TSA().FundName() : QString();
    Money balance;
    if (tsa) {
        addAccountLine(tsaName + QStringLiteral(" Pre-Tax"), tsa, plannedChange(P, TPaycheckRetireAct::praTSAPreTax));
        balance += tsa->ActBalance();
        if (tsa->RothAct().Active()) {
            addAccountLine(tsaName + QStringLiteral(" Roth"), &tsa->RothAct(), plannedChange(P, TPaycheckRetireAct::praTSARoth));
            balance += tsa->RothAct().ActBalance();
        }
    }
    if (four57) {
        const QString name = E->Four57().FundName();
        addAccountLine(name + QStringLiteral(" Pre-Tax"), four57, plannedChange(P, TPaycheckRetireAct::pra457PreTax));
        balance += four57->ActBalance();
        if (four57->RothAct().Active()) {
            addAccountLine(name + QStringLiteral(" Roth"), &four57->RothAct(), plannedChange(P, TPaycheckRetireAct::pra457Roth));
            balance += four57->RothAct().ActBalance();
        }
    }
    balance += otherCurrentBalance();
    FProjPrompts.Add(QStringLiteral("Current Account Balance(s)"), payProjMoney0(balance));
    engine::TDCAccount* rateAct = four57 ? four57 : tsa;
    FProjPrompts.Add(QStringLiteral("Accumulation Rate of Return"), core::TrimmedPercent(rateAct ? rateAct->AccumROR() : 0, 4));
    FProjPrompts.Add(QStringLiteral("Annual Raises"), core::TrimmedPercent(R.Raises(), 4));
    if (FDistYears.Count() > 0) {
        FProjPrompts.AddHeader(QStringLiteral("Distribution"));
        FProjPrompts.Add(QStringLiteral("Annual Rate of Return"), core::TrimmedPercent(rateAct ? rateAct->Payout().PayoutROR() : 0, 4));
        FProjPrompts.Add(QStringLiteral("Number of Years In Retirement"), payProjYearsText(R.RetireLifeExpectYears()));
        FProjPrompts.Add(QStringLiteral("Annual Increase in Distribution"),
                         core::TrimmedPercent(FdmPayCalcs.RetireCalcs().Settings().RetireCOLA(), 4));
    }
    FProjPrompts.AddHeader(QStringLiteral("Calculated Values"));
    FProjPrompts.Add(QStringLiteral("Years Until Retirement"), payProjYearsText(R.YearsUntilRetire()));
    // Without distribution years there is no balance at retirement to show.
    FProjPrompts.Add(QStringLiteral("Estimated Balance(s) at Retirement"),
                     FDistYears.Count() > 0 ? payProjMoney0(FDistYears.Items(0)->TotalBalance()) : QStringLiteral("N/A"));
    if (FDistYears.Count() >= 2)
        FProjPrompts.Add(QStringLiteral("Initial Annual Monthly Distribution"), payProjMoney0(FDistYears.Items(1)->TotalDist()));
}

// ---- Accumulation and distribution years ------------------------------------------------

void TdmPayProjPrint::UpdateAccumDistValues()
{
    engine::TRetireCalcs& calcs = FdmPayCalcs.RetireCalcs();
    engine::TRetireSavingValues& SV = calcs.RetireValues();
    SV.Calculate();
    engine::TRetirePerson& R = Person();
    engine::TDCAccount* tsa = TSAAccount();

    // Accumulation, under the employer file of the printed scenario.
    FAccumYears.Clear();
    {
        const TEmployer* E = ScenarioPaycheck(FPropScenario).Employer();
        const bool tsaRoth = E && payproj::GetHasTSARoth(*E);
        engine::TDCAccount* four57 = E && payproj::GetHas457(*E) ? Four57Account() : nullptr;
        const bool four57Roth = four57 && payproj::GetHas457Roth(*E);
        TPayProjAccumYear* y0 = FAccumYears.Add(static_cast<int>(std::trunc(R.CurrentAge())), core::Clock::today().datePart());
        if (tsa)
            y0->TSA.Balance = tsa->ActBalance();
        if (tsa && tsaRoth)
            y0->TSARoth.Balance = tsa->RothAct().ActBalance();
        if (four57)
            y0->Four57.Balance = four57->ActBalance();
        if (four57Roth)
            y0->Four57Roth.Balance = four57->RothAct().ActBalance();
        y0->Other.Balance = otherCurrentBalance();
        const int A = core::CompletedYearsBetween(R.DOB(), core::EncodeDate(core::YearOf(core::Clock::today()), 12, 31));
        if (tsa) {
            const engine::TPreRetireBalances& rows = tsa->PreRetireValues().AnnualValues();
            auto rowOf = [](engine::TRetireAccount& a, int i) -> const engine::TPreRetireBalance* {
                const engine::TPreRetireBalances& r = a.PreRetireValues().AnnualValues();
                return i < r.Count() ? &r.Items(i) : nullptr;
            };
            for (int i = 0; i < rows.Count(); ++i) {
                const engine::TPreRetireBalance& row = rows.Items(i);
                TPayProjAccumYear* y = FAccumYears.Add(A + i, row.Date());
                y->TSA.EEDeposit = row.EEContrib();
                y->TSA.ERDeposit = row.ERContrib();
                y->TSA.Balance = row.TotalBalance();
                if (tsaRoth)
                    if (const auto* r = rowOf(tsa->RothAct(), i)) {
                        y->TSARoth.EEDeposit = r->EEContrib();
                        y->TSARoth.Balance = r->TotalBalance();
                    }
                if (four57)
                    if (const auto* r = rowOf(*four57, i)) {
                        y->Four57.EEDeposit = r->EEContrib();
                        y->Four57.ERDeposit = r->ERContrib();
                        y->Four57.Balance = r->TotalBalance();
                    }
                if (four57Roth)
                    if (const auto* r = rowOf(four57->RothAct(), i)) {
                        y->Four57Roth.EEDeposit = r->EEContrib();
                        y->Four57Roth.Balance = r->TotalBalance();
                    }
                for (engine::TSavingsAct* s : calcs.SavingsActs())
                    if (const auto* r = rowOf(*s, i)) {
                        y->Other.EEDeposit += r->EEContrib();
                        y->Other.Balance += r->TotalBalance();
                    }
            }
        }
        setCount("plActGrowth", FAccumYears.Count());
        setCount("plActGrowthSummary", GetRecordCount(settings::TPayProjectionShowing::ppsSummary, FAccumYears.Count()));
    }

    // Distribution, under the Current paycheck's employer file.
    FDistYears.Clear();
    {
        const TEmployer* E = ScenarioPaycheck(0).Employer();
        const bool tsaRoth = E && payproj::GetHasTSARoth(*E);
        const bool has457 = E && payproj::GetHas457(*E) && Four57Account();
        const bool four57Roth = has457 && payproj::GetHas457Roth(*E);
        auto& months = SV.MonthlyValues();
        if (months.Count() > 0) {
            const engine::TRetireValuesTimePeriod& m0 = months.Items(0);
            TPayProjDistYear* y0 = FDistYears.Add(0, static_cast<int>(std::trunc(m0.GetAge(TClientSpouse::csClient))), m0.Date(), Money());
            distParts(m0, *y0, tsaRoth, has457, four57Roth);
            auto& years = SV.AnnualValues();
            Money running;
            for (int i = 0; i < years.Count(); ++i) {
                const engine::TRetireValuesTimePeriod& p = years.Items(i);
                running += p.GetTotalIncome({}, {}, plans::TRetireIncomeTaxType::rittAfterTax);
                TPayProjDistYear* y = FDistYears.Add(i + 1, static_cast<int>(std::trunc(p.GetAge(TClientSpouse::csClient))), p.Date(),
                                                     running);
                distParts(p, *y, tsaRoth, has457, four57Roth);
            }
        }
        setCount("plActPayout", FDistYears.Count());
        setCount("plActPayoutSummary", GetRecordCount(settings::TPayProjectionShowing::ppsSummary, FDistYears.Count()));
    }
}

void TdmPayProjPrint::distParts(const engine::TRetireValuesTimePeriod& aPeriod, TPayProjDistYear& aYear, bool aTSARoth, bool aHas457,
                                bool a457Roth)
{
    const int n = aPeriod.NumberOfMonths();
    const long double f = n >= 1 && n <= 12 ? 1.0L / n : 1.0L;
    const plans::EnumSet<RT> exclude{RT::rartTransfer};
    const auto afterTax = plans::TRetireIncomeTaxType::rittAfterTax;
    auto part = [&](engine::TRetireAccount* a, TPayProjDistActInfo& aInfo) {
        if (!a)
            return;
        const Money income = aPeriod.IncomeByAccount(a, {}, exclude, afterTax, true);
        aInfo.SetValues(engine::Cents(income.toExtended() * f), aPeriod.BalanceByAccount(a));
    };
    engine::TDCAccount* tsa = TSAAccount();
    part(tsa, aYear.TSA);
    if (tsa && aTSARoth)
        part(&tsa->RothAct(), aYear.TSARoth);
    if (aHas457) {
        engine::TDCAccount* four57 = Four57Account();
        part(four57, aYear.Four57);
        if (a457Roth && four57)
            part(&four57->RothAct(), aYear.Four57Roth);
    }
    if (FdmPayCalcs.RetireCalcs().SavingsActs().Count() > 0) {
        const Money income = aPeriod.IncomeByAccountType(engine::TRetireAccountType::ratSavings, {}, exclude, afterTax, true);
        aYear.Other.SetValues(engine::Cents(income.toExtended() * f), aPeriod.BalanceByAccountType(engine::TRetireAccountType::ratSavings));
    }
}

// ---- Descriptions -----------------------------------------------------------------------

QString TdmPayProjPrint::AccumDescrip()
{
    engine::TRetirePerson& R = Person();
    engine::TDCAccount* T = TSAAccount();
    TPaycheck& P0 = ScenarioPaycheck(0);
    const TEmployer* E = P0.Employer();
    if (!T)
        return QString();
    const double years = R.YearsUntilRetire();
    QString text = core::Format(QStringLiteral("In %s the %s account, with a balance of %.0m"),
                                {payProjYearsTextNoZero(years), E ? payproj::GetTSAName(*E) : QString(), T->ActBalance()});
    if (T->ElectivePercent() > 0) {
        const int n = R.PayPerYear();
        text = core::Format(QStringLiteral("%s, %s deposit%s %sof "),
                            {text, n == 12 ? QStringLiteral("monthly") : QString::number(n), n >= 2 ? QStringLiteral("s") : QString(),
                             n == 12 ? QString() : QStringLiteral("per year ")});
        if (P0.TSAContribMethod() == TEEContribMethod::ecmPercent) {
            text = core::Format(QStringLiteral("%s%s of pay (with "), {text, core::TrimmedPercent(T->ElectivePercent(), 4)});
            if (R.Raises() > 0)
                text = core::Format(QStringLiteral("%s%s raises per year)"), {text, core::TrimmedPercent(R.Raises(), 2)});
            else
                text += QStringLiteral("no raises)");
        } else {
            text = core::Format(QStringLiteral("%s%s "), {text, core::TrimmedDollar(P0.TSADollarCalc().toDouble())});
            if (R.Raises() > 0)
                text = core::Format(QStringLiteral("%s (increasing by %s per year with the client's raise)"),
                                    {text, core::TrimmedPercent(R.Raises(), 2)});
        }
    }
    return core::Format(QStringLiteral("%s, and earning a %s rate of return will grow to an estimated value at retirement of %.0m."),
                        {text, core::TrimmedPercent(T->AccumROR(), 4), payProjWholeDollars(T->RetireActBalance())});
}

QString TdmPayProjPrint::DistDescrip()
{
    engine::TDCAccount* T = TSAAccount();
    if (!T)
        return QStringLiteral("N/A");
    engine::TActRetireMonths& M = T->MonthlyValues();
    if (M.Count() < 2)
        return QStringLiteral("N/A");
    engine::TRetirePerson& R = Person();
    return core::Format(
        QStringLiteral("A retirement account balance of %.0m earning %s interest annually will provide an %.0m monthly income. "
                       "Payments will be made for %s, increasing by %s per year, leaving a balance of %.0m (at life "
                       "expectancy)."),
        {payProjWholeDollars(T->RetireActBalance()), core::TrimmedPercent(T->Payout().PayoutROR(), 4),
         payProjWholeDollars(M.Items(1).Dist(0)), payProjYearsTextNoZero(R.RetireLifeExpectYears()),
         core::TrimmedPercent(R.RetireCOLA(), 4), M.Items(M.Count() - 1).Balance()});
}

// ---- Cost of waiting and the zero-percent illustration ------------------------------------

void TdmPayProjPrint::UpdateCTW(int aScenario)
{
    TPaycheck& P0 = ScenarioPaycheck(0);
    TPaycheck& P = ScenarioPaycheck(aScenario);
    engine::TRetireCalcs& calcs = FdmPayCalcs.RetireCalcs();
    payproj::TPayProjCTWRun run{
        P0, P, static_cast<IT>(std::clamp(aScenario, 0, kIllustrationCount - 1)), calcs.Client(), calcs.RetireValues(), OnAssignScenario};
    struct Finish {
        TdmPayProjPrint& m;
        TPaycheck &p0, &p;
        ~Finish()
        {
            m.FCTWRecordIndexes = CTWPrintedRows(m.FCTWYears.Count());
            m.setCount("plCostToWait", static_cast<int>(m.FCTWRecordIndexes.size()));
            m.FCTWDescrip = payproj::CTWDescriptionFor(p0, p, m.Person());
        }
    } finish{*this, P0, P};
    payproj::UpdateCTW(run, FCTWYears);
}

void TdmPayProjPrint::UpdateZeroPercent(int aScenario)
{
    engine::TRetireCalcs& calcs = FdmPayCalcs.RetireCalcs();
    struct Finish {
        TdmPayProjPrint& m;
        ~Finish()
        {
            m.setCount("plPayProjZeroPercentAccum", m.FZeroPercent.AccumYears.Count());
            m.setCount("plPayProjZeroPercentDist", m.FZeroPercent.DistYears.Count());
        }
    } finish{*this};
    payproj::UpdateZeroPercent(ScenarioPaycheck(aScenario), calcs.Client(), calcs.RetireValues(), FZeroPercent);
}

// ---- Pipelines --------------------------------------------------------------------------

QString TdmPayProjPrint::Disclaimer()
{
    return QStringLiteral(
        "Illustrated rates of return are compounded annually. This analysis is hypothetical and is to be used for illustrative purposes only. "
        "No representation or warranty as to the accuracy of these figures is made. This analysis is not intended to reflect the "
        "performance of any specific product as to the retirement accumulation values or the projected distributions of funds. Your "
        "actual results will differ from this illustration. The sale of certain securities must be accompanied or preceded by a "
        "prospectus. Variable Annuity and Mutual Fund account performance will fluctuate with market conditions. You should consult your "
        "Tax, Legal, or Financial Advisor before making any investment.");
}

Variant TdmPayProjPrint::accumField(const QString& f, int k)
{
    if (k < 0 || k >= FAccumYears.Count())
        return Variant(Variant::Null);
    const TPayProjAccumYear& Y = *FAccumYears.Items(k);
    const bool first = k == 0;
    if (payProjIs(f, "Year"))
        return Y.Year;
    if (payProjIs(f, "Age"))
        return Y.Age;
    if (payProjIs(f, "EEAnnualTSADep"))
        return payProjBlankZero(Y.TSA.EEDeposit, first);
    if (payProjIs(f, "ERAnnualTSADep"))
        return payProjBlankZero(Y.TSA.ERDeposit, first);
    if (payProjIs(f, "TotalEEPreTaxDeposit"))
        return payProjBlankZero(Y.TSA.EEDeposit + Y.Four57.EEDeposit, first);
    if (payProjIs(f, "TotalERPreTaxDeposit"))
        return payProjBlankZero(Y.TSA.ERDeposit + Y.Four57.ERDeposit, first);
    if (payProjIs(f, "TtlAnnualTSADep"))
        return payProjBlankZero(Y.TSA.TotalDeposits(), first);
    if (payProjIs(f, "TSABalance"))
        return Y.TSA.Balance;
    if (payProjIs(f, "TSARothDeposit"))
        return payProjBlankZero(Y.TSARoth.TotalDeposits(), first);
    if (payProjIs(f, "TSARothBalance"))
        return Y.TSARoth.Balance;
    if (payProjIs(f, "TtlAnnual457Dep"))
        return payProjBlankZero(Y.Four57.TotalDeposits(), first);
    if (payProjIs(f, "457Balance"))
        return Y.Four57.Balance;
    if (payProjIs(f, "TotalPreTaxDeposit"))
        return payProjBlankZero(Y.TSA.TotalDeposits() + Y.Four57.TotalDeposits(), first);
    if (payProjIs(f, "TotalPreTaxBalance"))
        return Y.TSA.Balance + Y.Four57.Balance;
    if (payProjIs(f, "TotalRothDeposit"))
        return payProjBlankZero(Y.TSARoth.TotalDeposits() + Y.Four57Roth.TotalDeposits(), first);
    if (payProjIs(f, "TotalRothBalance"))
        return Y.TSARoth.Balance + Y.Four57Roth.Balance;
    if (payProjIs(f, "NonTSADeposit"))
        return payProjBlankZero(Y.TotalDeposit() - Y.TSA.TotalDeposits() - Y.TSARoth.TotalDeposits(), first);
    if (payProjIs(f, "NonTSABalance"))
        return Y.TotalBalance() - Y.TSA.Balance - Y.TSARoth.Balance;
    if (payProjIs(f, "BalanceTotal"))
        return Y.TotalBalance();
    return Variant(Variant::Null);
}

Variant TdmPayProjPrint::distField(const QString& f, int k, bool aSummary)
{
    if (k < 0 || k >= FDistYears.Count())
        return Variant(Variant::Null);
    if (payProjIs(f, "MonthlyDist")) {
        // The summary's first row shows the first year's monthly income beside the balance at
        // retirement.
        const int m = aSummary && k == 0 && FDistYears.Count() >= 2 ? 1 : k;
        return payProjBlankZero(FDistYears.Items(m)->TotalDist(), m == 0);
    }
    const TPayProjDistYear& Y = *FDistYears.Items(k);
    if (payProjIs(f, "Year"))
        return Y.Year;
    if (payProjIs(f, "Age"))
        return Y.Age;
    if (payProjIs(f, "EndOfYearBalance"))
        return Y.TotalBalance();
    if (payProjIs(f, "AccumDist"))
        return payProjBlankZero(Y.AccumDist(), k == 0);
    return Variant(Variant::Null);
}

void TdmPayProjPrint::buildPipelines()
{
    FPipelines.push_back(report::MakeFieldPipeline(QStringLiteral("plPayProjectConfig"), [this](const QString& f) -> Variant {
        TPaycheck& P0 = ScenarioPaycheck(0);
        const TEmployer* E = P0.Employer();
        engine::TDCAccount* tsa = TSAAccount();
        if (payProjIs(f, "TSAHasERContrib"))
            return E && E->TSA().HasERContrib();
        if (payProjIs(f, "Disclaimer"))
            return Disclaimer();
        if (payProjIs(f, "GROWTH_INTEREST_PIC"))
            return core::TrimmedPercent(tsa ? tsa->AccumROR() : 0, 4);
        if (payProjIs(f, "DEPOSIT_INCREASE_PIC"))
            return core::TrimmedPercent(E ? E->RaisePercent() : 0, 4);
        if (payProjIs(f, "CTWDescrip"))
            return FCTWDescrip;
        if (payProjIs(f, "HasRoth"))
            return FTSAHasRoth;
        // Beside the printed tables: the two descriptions.
        if (payProjIs(f, "AccumDescrip"))
            return AccumDescrip();
        if (payProjIs(f, "DistDescrip"))
            return DistDescrip();
        return Variant(Variant::Null);
    }));
    auto prompts = std::make_unique<JitPipeline>(QStringLiteral("plPayProjPrompts"));
    prompts->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= FProjPrompts.Count())
            return Variant(Variant::Null);
        const TProjPromptItem& p = *FProjPrompts.Items(i);
        if (payProjIs(f, "Prompt"))
            return p.FPrompt;
        if (payProjIs(f, "Value"))
            return p.FValue;
        if (payProjIs(f, "PromptType"))
            return static_cast<int>(p.FPromptType);
        return Variant(Variant::Null);
    };
    FPipelines.push_back(std::move(prompts));
    auto contrib = std::make_unique<JitPipeline>(QStringLiteral("plPayContribInfo"));
    contrib->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= FContribDescrips.Count())
            return Variant(Variant::Null);
        if (payProjIs(f, "ActName"))
            return FContribDescrips.Items(i)->FActName;
        if (payProjIs(f, "ContribDescrip"))
            return FContribDescrips.Items(i)->FContribDescrip;
        return Variant(Variant::Null);
    };
    FPipelines.push_back(std::move(contrib));
    auto growth = std::make_unique<JitPipeline>(QStringLiteral("plActGrowth"));
    growth->onGetFieldValue = [this](const QString& f, int i) { return accumField(f, i); };
    FPipelines.push_back(std::move(growth));
    auto growthSummary = std::make_unique<JitPipeline>(QStringLiteral("plActGrowthSummary"));
    growthSummary->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= GetRecordCount(settings::TPayProjectionShowing::ppsSummary, FAccumYears.Count()))
            return Variant(Variant::Null);
        return accumField(f, GetSummaryModeIdx(i, FAccumYears.Count()));
    };
    FPipelines.push_back(std::move(growthSummary));
    auto payout = std::make_unique<JitPipeline>(QStringLiteral("plActPayout"));
    payout->onGetFieldValue = [this](const QString& f, int i) { return distField(f, i, false); };
    FPipelines.push_back(std::move(payout));
    auto payoutSummary = std::make_unique<JitPipeline>(QStringLiteral("plActPayoutSummary"));
    payoutSummary->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= GetRecordCount(settings::TPayProjectionShowing::ppsSummary, FDistYears.Count()))
            return Variant(Variant::Null);
        return distField(f, GetSummaryModeIdx(i, FDistYears.Count()), true);
    };
    FPipelines.push_back(std::move(payoutSummary));
    auto ctw = std::make_unique<JitPipeline>(QStringLiteral("plCostToWait"));
    ctw->onGetFieldValue = [this](const QString& f, int k) -> Variant {
        if (k < 0 || k >= static_cast<int>(FCTWRecordIndexes.size()))
            return Variant(Variant::Null);
        const int row = FCTWRecordIndexes[static_cast<std::size_t>(k)];
        if (row < 0 || row >= FCTWYears.Count())
            return Variant(Variant::Null);
        const TPayPrjoCTWYear& Y = *FCTWYears.Items(row);
        if (payProjIs(f, "Years"))
            return CTWYearsText(Y.YearsToWait());
        if (payProjIs(f, "AvgPayout"))
            return Y.AvgPayout();
        if (payProjIs(f, "AvgPayoutChangeDollar"))
            return Y.PayoutDollarChange();
        if (payProjIs(f, "AvgPayoutChangePercent"))
            return Y.PayoutPercentChange();
        if (payProjIs(f, "ActValue"))
            return Y.ActBalance();
        if (payProjIs(f, "ActValueChangeDollar"))
            return Y.BalanceDollarChange();
        // Kept by the row as the percent itself.
        if (payProjIs(f, "ActValueChangePercent"))
            return Y.BalancePercentChange().toDouble();
        return Variant(Variant::Null); // "RecId" too: declared, never given a value
    };
    FPipelines.push_back(std::move(ctw));
    FPipelines.push_back(report::MakeFieldPipeline(QStringLiteral("plPayProjZeroPercentPrompts"), [this](const QString& f) -> Variant {
        const TPayProjZeroRORPrompts& Z = FZeroPercent.Prompts;
        if (payProjIs(f, "CurrBalance"))
            return Z.CurrBalance;
        if (payProjIs(f, "AccumYears"))
            return payProjYearsText(Z.AccumYears);
        if (payProjIs(f, "DepPerYear"))
            return Z.DepPerYear;
        if (payProjIs(f, "DepValue"))
            return Z.DepValue;
        if (payProjIs(f, "DepIncrease"))
            return core::TrimmedPercent(Z.DepIncrease.toDouble(), 4);
        if (payProjIs(f, "AccumROR"))
            return core::TrimmedPercent(Z.AccumROR, 4);
        if (payProjIs(f, "AnnualFeePercent"))
            return core::TrimmedPercent(Z.AnnualFeePercent, 4);
        if (payProjIs(f, "DistROR"))
            return core::TrimmedPercent(Z.DistROR, 4);
        if (payProjIs(f, "DistPaymentIncrease"))
            return core::TrimmedPercent(Z.DistPaymentIncrease, 4);
        if (payProjIs(f, "RetireBalance"))
            return Z.RetireBalance;
        if (payProjIs(f, "YearsInRetire"))
            return payProjYearsText(Z.YearsInRetire);
        if (payProjIs(f, "DistPerYear"))
            return Z.DistPerYear;
        if (payProjIs(f, "InitialPaymentValue"))
            return Z.InitialPaymentValue;
        if (payProjIs(f, "AccumDisclaimer"))
            return payproj::ZeroPercentAccumDisclaimer();
        if (payProjIs(f, "DistDisclaimer"))
            return payproj::ZeroPercentDistDisclaimer();
        return Variant(Variant::Null);
    }));
    auto zeroAccum = std::make_unique<JitPipeline>(QStringLiteral("plPayProjZeroPercentAccum"));
    zeroAccum->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= FZeroPercent.AccumYears.Count())
            return Variant(Variant::Null);
        const TPayProjZeroPercentAccumYear& Y = *FZeroPercent.AccumYears.Items(i);
        if (payProjIs(f, "Year"))
            return Y.Year;
        if (payProjIs(f, "Age"))
            return Y.Age;
        if (payProjIs(f, "AnnualContrib"))
            return Y.EEContrib + Y.ERContrib;
        if (payProjIs(f, "AnnualFee"))
            return Y.FeeDollar;
        if (payProjIs(f, "EOYBalance"))
            return Y.EOYBalance;
        return Variant(Variant::Null);
    };
    FPipelines.push_back(std::move(zeroAccum));
    auto zeroDist = std::make_unique<JitPipeline>(QStringLiteral("plPayProjZeroPercentDist"));
    zeroDist->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= FZeroPercent.DistYears.Count())
            return Variant(Variant::Null);
        const TPayProZeroPercentDistYear& Y = *FZeroPercent.DistYears.Items(i);
        if (payProjIs(f, "Year"))
            return Y.Year;
        if (payProjIs(f, "Age"))
            return Y.Age;
        if (payProjIs(f, "AnnualDist"))
            return Y.Distribution;
        if (payProjIs(f, "AnnualFee"))
            return Y.FeeDollar;
        if (payProjIs(f, "EOYBalance"))
            return Y.Balance;
        return Variant(Variant::Null);
    };
    FPipelines.push_back(std::move(zeroDist));
    // The report charts, drawn by the result pages on request.
    auto pictures = std::make_unique<JitPipeline>(QStringLiteral("plPayProjPictures"), 1);
    for (const char* name : {"PayProjGrowth", "PayProjPayout", "PayProjGrowthPayout", "PayProjCTW_Balance", "PayProjCTW_Income"}) {
        const QString n = QString::fromLatin1(name);
        pictures->addPictureField(n, [this, n](int) { return DrawPicture ? DrawPicture(n) : QByteArray(); });
    }
    FPipelines.push_back(std::move(pictures));
    setCount("plPayProjectConfig", 1);
    setCount("plPayProjZeroPercentPrompts", 1);
}

std::vector<report::DataPipeline*> TdmPayProjPrint::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

report::DataPipeline* TdmPayProjPrint::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::paycheck
