#include "quickgap/qg_person_view.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/number_text.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_person.h"
#include "plans/pension_plan.h"

#include <QDate>

#include <algorithm>

namespace qarn::quickgap {

namespace {

using plans::TPensionPlanType;
using M = TRetireActDepMethod;

QString captionOr(const QString& aCaption, const char* aDefault) { return aCaption.isEmpty() ? QString::fromLatin1(aDefault) : aCaption; }

// The increase rows of one deferral whose group is shown; aYearsNeedNonMax: the years row also
// needs an effective method other than the maximum (the pre-tax rule).
TQGIncreaseRows increaseRows(const TQGDeferral& d, bool aGroup, bool aYearsNeedNonMax)
{
    using I = TSavingsActDepIncMethod;
    using L = TSavingsActIncLimiitMethod;
    TQGIncreaseRows r;
    r.Group = aGroup;
    if (!aGroup)
        return r;
    const M eff = d.EffectiveMethod();
    r.Percent = d.IncMethod == I::sadimIncContribValue && eff == M::radmPercentOfPay;
    r.Dollar = d.IncMethod == I::sadimIncContribValue && eff == M::radmDollar;
    r.Percentage = d.IncMethod == I::sadimIncContribPercent;
    r.Years = d.IncLimitMethod == L::saditYears && (!aYearsNeedNonMax || eff != M::radmMaximum);
    r.MaxIncPercent = d.IncLimitMethod == L::saditMaxIncrease && eff == M::radmPercentOfPay;
    r.MaxIncDollar = d.IncLimitMethod == L::saditMaxIncrease && eff == M::radmDollar;
    r.MaxPercent = d.IncHasMaxContrib && eff == M::radmPercentOfPay;
    r.MaxDollar = d.IncHasMaxContrib && eff == M::radmDollar;
    return r;
}

bool increases(const TQGDeferral& d)
{
    return d.IncMethod == TSavingsActDepIncMethod::sadimIncContribValue || d.IncMethod == TSavingsActDepIncMethod::sadimIncContribPercent;
}

void dcRows(const TQGPersonInputs& p, const TQGPlanFacts& f, TQGPersonView& v)
{
    const bool e = f.Elective;
    const TQGDeferral& pre = p.PreTax;
    v.PreTaxPercent = e && pre.ContribMethod == M::radmPercentOfPay;
    v.PreTaxDollar = e && pre.ContribMethod == M::radmDollar;
    v.PreTaxMax = e && pre.ContribMethod == M::radmMaximum;
    v.PercentOfMax = e && f.RequiresPercentOfMax;
    v.PreTaxYearsBeforeChange = e && pre.ChangeFutureContrib;
    v.NewPreTaxPercent = v.PreTaxYearsBeforeChange && pre.NewContribMethod == M::radmPercentOfPay;
    v.NewPreTaxDollar = v.PreTaxYearsBeforeChange && pre.NewContribMethod == M::radmDollar;
    v.NewPreTaxMax = v.PreTaxYearsBeforeChange && pre.NewContribMethod == M::radmMaximum;
    const bool roth = e && f.HasRoth;
    const bool border = roth && (pre.ChangeFutureContrib || pre.IncMethod != TSavingsActDepIncMethod::sadimNone ||
                                 p.Roth.ChangeFutureContrib || p.Roth.IncMethod != TSavingsActDepIncMethod::sadimNone);
    const QString prefix = border ? QString() : QStringLiteral("Pre-Tax ");
    v.PreTaxBalanceCaption = prefix + QStringLiteral("Account Balance");
    v.PreTaxElectiveCaption = (pre.ChangeFutureContrib ? QStringLiteral("Current ") : QString()) + prefix +
                              QStringLiteral("Elective Contribution");
    v.NewPreTaxElectiveCaption = QStringLiteral("Future ") + prefix + QStringLiteral("Elective Contribution");
    const QString rothPrefix = border ? QString() : QStringLiteral("Roth ");
    v.RothBalanceCaption = rothPrefix + QStringLiteral("Account Balance");
    v.RothElectiveCaption = p.Roth.ChangeFutureContrib ? QStringLiteral("Current Roth Contribution") : QStringLiteral("Roth Contribution");
    v.RothGroup = roth;
    v.RothPercent = roth && p.Roth.ContribMethod == M::radmPercentOfPay;
    v.RothDollar = roth && p.Roth.ContribMethod == M::radmDollar;
    v.RothMax = roth && p.Roth.ContribMethod == M::radmMaximum;
    const TQGDeferral& r = p.Roth;
    v.RothYearsBeforeChange = roth && r.ChangeFutureContrib;
    v.NewRothPercent = v.RothYearsBeforeChange && r.NewContribMethod == M::radmPercentOfPay;
    v.NewRothDollar = v.RothYearsBeforeChange && r.NewContribMethod == M::radmDollar;
    v.NewRothMax = v.RothYearsBeforeChange && r.NewContribMethod == M::radmMaximum;
    v.NewRothElectiveCaption = QStringLiteral("Future ") + rothPrefix + QStringLiteral("Elective Contribution");
    v.PreTaxInc = increaseRows(pre, e && increases(pre) && !(pre.ChangeFutureContrib && pre.NewContribMethod == M::radmMaximum), true);
    v.RothInc = increaseRows(r, roth && increases(r) && !(r.ChangeFutureContrib && r.ContribMethod == M::radmMaximum), false);
    if (f.EEMandatoryPercent > 0)
        v.MandatoryNote = QStringLiteral("Note: Participant makes a mandatory contribution of %1 of gross pay.")
                              .arg(core::TrimmedPercent(f.EEMandatoryPercent, 4));
    v.ProfitSharingClass = !f.ProfitSharingClasses.isEmpty();
    // The panel when the match can be entered; else the employer's percent of pay alone.
    v.ERContribDropDown = f.ShowERContribPercent && f.CanHaveEEContrib && f.ERMatchEditable;
    v.ERContribPercent = f.ShowERContribPercent && !v.ERContribDropDown;
    v.DCPreRetireROR = true;
}

void payoutRows(const TQGPersonInputs& p, const TQGPlanFacts& f, const TQGViewSettings& s, TQGPersonView& v)
{
    using P = TRetirePayoutMethod;
    const bool income = f.Type == TPensionPlanType::pptDC || (f.Type == TPensionPlanType::pptDB && p.DBCashActAsIncome);
    v.UseForRetireIncome = f.Type == TPensionPlanType::pptDB;
    v.PayoutMethod = v.PayoutROR = income;
    v.PayoutRORCaption = p.PayoutMethod == P::rpmAnnuitize ? QStringLiteral("Annuity Rate") : QStringLiteral("Rate of Return");
    v.PayoutRORMax = p.PayoutMethod == P::rpmAnnuitize ? 50 : 12;
    // An annuity rate reads with two decimals, a rate of return with four.
    v.PayoutRORDecimals = p.PayoutMethod == P::rpmAnnuitize ? 2 : 4;
    v.PayoutRORInDollars = p.PayoutMethod == P::rpmAnnuitize;
    v.AnnuityReduceMethod = income && p.PayoutMethod == P::rpmAnnuitize && s.HasSpouse;
    v.AnnuityReduceValue = v.AnnuityReduceMethod && p.AnnuityReduceMethod != TAnnuitySurvivorReduceMethod::asrmNone;
    v.AnnuityReduceValueCaption = p.AnnuityReduceMethod == TAnnuitySurvivorReduceMethod::asrmFirstDemise
                                      ? QStringLiteral("Reduction on First Death")
                                      : QStringLiteral("Reduction on Owner's Death");
    v.PayoutPercent = income && (p.PayoutMethod == P::rpmPercentOfAct || p.PayoutMethod == P::rpmMarketResponsive);
    v.PayoutPercentCaption = p.PayoutMethod == P::rpmMarketResponsive ? QStringLiteral("Initial Payout Percent")
                                                                      : QStringLiteral("Payout Percent");
    v.PayoutAssetAlloc = income && !s.UseRiskProfile && p.PayoutMethod == P::rpmMarketResponsive;
    v.PayoutPercentMax = p.PayoutMethod == P::rpmMarketResponsive
                             ? MaxMarketResponsivePayoutPercent(plans::TRetirePayoutTimeHorizons::rpthNone,
                                                                plans::TRetirePayoutAssetAlloc::rpaaNone)
                             : 100;
    v.PreTaxPayoutDollar = income && (p.PayoutMethod == P::rpmDollarFlat || p.PayoutMethod == P::rpmDollarCOLA);
    v.PreTaxPayoutDollarCaption = QStringLiteral("Monthly Distribution Value");
    v.PayoutStartMethod = PayoutStartApplies(p, f, s, true);
    v.PayoutStartDate = v.PayoutStartMethod && p.DistStartMethod == TSavingsDistStartMethods::sdsmDate;
    v.PayoutStartValue = v.PayoutStartMethod && (p.DistStartMethod == TSavingsDistStartMethods::sdsmOwnersAge ||
                                                 p.DistStartMethod == TSavingsDistStartMethods::sdsmYearsAfterRetirement);
}

} // namespace

double MaxMarketResponsivePayoutPercent(plans::TRetirePayoutTimeHorizons, plans::TRetirePayoutAssetAlloc) { return 0; }

TQGPlanFacts PlanFactsOf(engine::TRetirePerson& aPerson)
{
    TQGPlanFacts f;
    engine::TPensionAccount* pension = aPerson.Pension();
    if (!pension || !pension->Plan())
        return f;
    f.Type = pension->PlanType();
    f.PlanWarning = pension->Plan()->PlanWarning;
    f.AcceptsDateYOS = pension->AllowDateYOSMethod();
    if (engine::TDBAccount* db = aPerson.DBAct()) {
        if (plans::TDBPlan* plan = db->DBPlan()) {
            f.OffersAddFunds = plan->AllowAddFunds;
            f.OffersAddCrediting = plan->AddCreditingYOS.Allow;
            f.OffersAddQualifying = plan->AddQualifingYOS.Allow;
            f.AddCreditingCaption = plan->AddCreditingYOS.CustomPrompt;
            f.AddQualifyingCaption = plan->AddQualifingYOS.CustomPrompt;
            f.AddCreditingMax = plan->AddCreditingYOS.MaxAddYOS;
            f.AddQualifyingMax = plan->AddQualifingYOS.MaxAddYOS;
        }
        f.HasCashDist = db->CashActNoCalc().AssignPayoutOptions();
    } else if (engine::TDCAccount* dc = aPerson.DCAct()) {
        plans::TDCPlan* plan = dc->DCPlan();
        f.RequiresDOE = plan && plan->RequiresDOEDOB();
        f.Elective = plan && plan->EEContrib().AllowElective && dc->CanHaveEEContrib();
        f.HasRoth = plan && plan->HasRothAct();
        f.RequiresPercentOfMax = dc->RequiresPreTaxPercentOfMax();
        // A contribution the adviser may enter counts as the plan's even while it is typed down to 0:
        // its row stays for entering it again.
        f.ShowERContribPercent = plan && (plan->ERContrib().HasERContrib() || plan->ERContrib().MatchMethodEditable() ||
                                          plan->ERContrib().PercentMethodEditable());
        f.CanHaveEEContrib = dc->CanHaveEEContrib();
        if (plan) {
            const plans::TDCERContrib& er = plan->ERContrib();
            f.ERMatchEditable = er.MatchMethodEditable();
            f.ERPercentEditable = er.PercentMethodEditable();
            f.ERMatchPercent = er.MatchPercent;
            f.ERMaxMatchPercent = er.MatchMaxPercent;
            f.ERPercent = er.Percent;
            if (plan->EEContrib().Mandatory)
                f.EEMandatoryPercent = plan->EEContrib().PreTaxPercent;
            const plans::TDCProfitSharing& ps = er.ProfitSharing;
            if (ps.Method == plans::TEmployerProfitSharingMethod::epsmEmployeeClass) {
                for (int i = 0; i < ps.EmployeeClasses.Count(); ++i)
                    f.ProfitSharingClasses << ps.EmployeeClasses.Items(i)->EmployeeClass;
                if (const plans::TDCProfitSharingEmployerClass* low = ps.EmployeeClasses.LowestRate())
                    f.LowestRateClass = low->EmployeeClass;
            }
        }
    }
    return f;
}

bool PayoutStartApplies(const TQGPersonInputs& p, const TQGPlanFacts& f, const TQGViewSettings& s, bool aCheckUseForIncome)
{
    if (!s.AlwaysShowCashPayoutStart && !p.DCShowPayoutStartMethod)
        return false;
    if (f.Type == TPensionPlanType::pptDC)
        return true;
    if (f.Type != TPensionPlanType::pptDB || !f.HasCashDist)
        return false;
    return !aCheckUseForIncome || p.DBCashActAsIncome;
}

bool DOEVisible(const TQGPersonInputs& p, const TQGPlanFacts& f)
{
    const bool dateYOS = f.AcceptsDateYOS && p.YOSMethod == TRetireYOSMethod::rymDateYOS;
    if (f.Type == TPensionPlanType::pptDB)
        return !dateYOS;
    if (f.Type == TPensionPlanType::pptDC)
        return f.RequiresDOE && !dateYOS;
    return false;
}

void DOERange(const TQGPersonInputs& p, DateTime& aMin, DateTime& aMax)
{
    aMin = core::IncMonth(p.DOB, 180);
    aMax = core::CalculateDateOfRetire(p.DOB, p.RetireAge, p.RetireMonth);
    aMax = std::min(aMax, core::IncMonth(p.DOB, 1080));
    aMax = std::min(aMax, core::IncMonth(core::Clock::today(), 12));
}

QString CheckDOERange(TQGPersonInputs& p, const TQGPlanFacts& f, const QString& aRole)
{
    const bool planNeedsDOE = f.Type == TPensionPlanType::pptDB || (f.Type == TPensionPlanType::pptDC && f.RequiresDOE);
    if (p.DOE.isZero() || p.DOB.serial() <= 0 || !planNeedsDOE || !DOEVisible(p, f))
        return {};
    DateTime lo, hi;
    DOERange(p, lo, hi);
    auto shortDate = [](DateTime d) { return d.toQDate().toString(QStringLiteral("M/d/yyyy")); };
    const DateTime entered = p.DOE;
    if (entered > hi) {
        p.DOE = hi;
        return QStringLiteral(
                   "The %1's Date of Employment (%2) is greater than the maximum allowed (%3). Date set to the maximum value set.")
            .arg(aRole, shortDate(entered), shortDate(hi));
    }
    if (entered < lo) {
        p.DOE = lo;
        return QStringLiteral("The %1's Date of Employment (%2) is less than the minimum allowed (%3). Date set to the minimum value.")
            .arg(aRole, shortDate(entered), shortDate(lo));
    }
    return {};
}

QString DOEDataError(const TQGPersonInputs& p, const TQGPlanFacts& f, TClientSpouse aCS, const QString& aDOECaption)
{
    if (!DOEVisible(p, f) || !p.DOE.isZero())
        return {};
    return QStringLiteral("No date entered for %1's \"%2\"")
        .arg(aCS == TClientSpouse::csClient ? QStringLiteral("client") : QStringLiteral("spouse"), aDOECaption);
}

TQGPersonView PersonViewFor(const TQGPersonInputs& p, const TQGPlanFacts& f, const TQGViewSettings& s)
{
    using LE = TLifeExpectMethod;
    using SS = TSocialSecurityStartMethod;
    using SV = TSocialSecurityValueMethod;
    TQGPersonView v;
    v.LifeExpectAddYears = p.LifeExpectMethod == LE::lemIRSTablesPlusYears;
    v.LifeExpectAge = p.LifeExpectMethod == LE::lemAge;
    v.LifeExpectProb = p.LifeExpectMethod == LE::lemPercentile;
    v.PaycheckIncomeCaption = p.PaychecksPerYear == 12 ? QStringLiteral("Current Monthly Gross Income")
                                                       : QStringLiteral("Gross Income per Paycheck");

    v.SocialSecurity = s.AllowSocialSecurity;
    if (v.SocialSecurity) {
        v.SSValueGroup = p.SSStartMethod != SS::sssmNone && p.SSStartMethod != SS::sssmScenario;
        v.SSModels = p.SSStartMethod == SS::sssmScenario;
        v.SSStartAge = v.SSValueGroup && p.SSStartMethod == SS::sssmManualAge;
        v.SSFRAValuePresent = v.SSValueGroup && p.SSOptions.ValueMethod == SV::ssvmFRAToday;
        v.SSFRAValueFRA = v.SSValueGroup && p.SSOptions.ValueMethod == SV::ssvmFRAValueFuture;
        v.SSSpecificValue = v.SSValueGroup && p.SSOptions.ValueMethod == SV::ssvmSpecificValue;
    }

    v.DBGroup = f.Type == TPensionPlanType::pptDB;
    v.DCGroup = f.Type == TPensionPlanType::pptDC;
    v.DOE = DOEVisible(p, f);
    v.PlanWarning = f.Type != TPensionPlanType::pptNone && !f.PlanWarning.isEmpty();
    if (f.Type == TPensionPlanType::pptNone)
        return v;

    const bool dateYOS = p.YOSMethod == TRetireYOSMethod::rymDateYOS;
    if (v.DBGroup) {
        const bool payoutRule = PayoutStartApplies(p, f, s, false);
        v.PlanConfigButton = s.AlwaysShowAddFundsYOS ? payoutRule
                                                     : (f.OffersAddCrediting || f.OffersAddQualifying || f.OffersAddFunds || payoutRule);
        v.YOSForDate = dateYOS;
        v.DBSpousesDOB = !s.HasSpouse;
        auto shown = [&](bool aToggle, bool aOffered) { return (s.AlwaysShowAddFundsYOS || aToggle) && s.ShowDetailFields && aOffered; };
        v.DBAddFunds = shown(p.DBShowAddFunds, f.OffersAddFunds);
        v.DBAddYOSCrediting = shown(p.DBShowAddYOS, f.OffersAddCrediting);
        v.DBAddYOSQualifying = shown(p.DBShowAddYOSQualifying, f.OffersAddQualifying);
        v.DBAddYOSCreditingCaption = captionOr(f.AddCreditingCaption, "Additional Crediting YOS");
        v.DBAddYOSQualifyingCaption = captionOr(f.AddQualifyingCaption, "Additional Qualifying YOS");
    } else {
        v.PlanConfigButton = !s.AlwaysShowCashPayoutStart;
        v.YOSForDate = dateYOS && f.RequiresDOE;
        dcRows(p, f, v);
    }
    payoutRows(p, f, s, v);
    v.PayoutGroup = v.DCGroup || (v.DBGroup && f.HasCashDist);
    return v;
}

} // namespace qarn::quickgap
