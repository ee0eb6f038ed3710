#include "quickgap/qg_person_assign.h"

#include "core/date_helpers.h"
#include "core/money.h"
#include "core/numbers.h"
#include "db/db_dataset.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_person.h"

namespace qarn::quickgap {

namespace {

using namespace qarn::engine;
using plans::TRetireSavingsSolution;

Money dollars(double v) { return Money::fromDouble(v); }

// The increase record of one deferral, filled from the inputs by the effective method m.
void fillIncrease(TCashContribDepositInc& aInc, const TQGDeferral& d, TRetireActDepMethod m)
{
    using L = TSavingsActIncLimiitMethod;
    aInc.SetMethod(d.IncMethod);
    aInc.SetIncLimitMethod(d.IncLimitMethod);
    if (d.IncLimitMethod == L::saditYears)
        aInc.SetIncYears(d.IncYears);
    else
        aInc.SetMaxIncValue(m == TRetireActDepMethod::radmDollar ? d.IncMaxIncDollar : d.IncMaxIncPercent);
    if (m == TRetireActDepMethod::radmDollar)
        aInc.SetIncDollar(dollars(d.IncDollar));
    else
        aInc.SetIncPercent(d.IncPercent);
    if (d.IncMethod == TSavingsActDepIncMethod::sadimIncContribPercent)
        aInc.SetIncPercentage(d.IncPercentage);
    aInc.SetHasMaxContrib(d.IncHasMaxContrib);
    if (d.IncHasMaxContrib)
        aInc.SetMaxContrib(m == TRetireActDepMethod::radmDollar ? d.IncMaxDollar : d.IncMaxPercent);
}

// The single contribution change of a deferral: the event is reused when it is the only one.
TContribChangeEvent& singleChangeEvent(TCustomContribConfig& aChanges)
{
    aChanges.SetChangeMethodID(plans::ccetYears);
    TContribChangeEvents& events = aChanges.Events();
    if (events.Count() != 1) {
        events.Clear();
        events.Add();
    }
    return events.Items(0);
}

void assignPreTax(TDCAccount& act, const TQGPersonInputs& p)
{
    const TQGDeferral& d = p.PreTax;
    act.SetContribMethod(d.ContribMethod);
    act.SetPreTaxPercentOfMax(p.DCMaxContribPercentPerTax);
    act.SetElectiveDollar(dollars(d.ElectiveDollar));
    act.SetElectivePercent(d.ElectivePercent);
    TRetireActDepMethod m = act.ContribMethod();
    TCustomContribConfig& changes = act.CustomContribChanges();
    TCashContribDepositInc* inc = &act.IncInfo();
    if (d.ChangeFutureContrib) {
        act.IncInfo().SetMethod(TSavingsActDepIncMethod::sadimCustomize);
        TContribChangeEvent& e = singleChangeEvent(changes);
        e.SetYears(d.YearsBeforeChange);
        e.SetContribMethod(d.NewContribMethod);
        m = e.ContribMethod();
        if (m == TRetireActDepMethod::radmPercentOfPay)
            e.SetPercentContrib(d.NewElectivePercent);
        else if (m == TRetireActDepMethod::radmDollar)
            e.SetDollarContrib(dollars(d.NewElectiveDollar));
        inc = &e.IncInfo();
    } else if (changes.Events().Count() > 0) {
        changes.Events().Clear();
    }
    if (m == TRetireActDepMethod::radmMaximum)
        inc->SetMethod(TSavingsActDepIncMethod::sadimNone);
    else
        fillIncrease(*inc, d, m);
}

void assignRoth(TDCRothAccount& roth, const TQGPersonInputs& p)
{
    const TQGDeferral& d = p.Roth;
    roth.SetActBalance(dollars(d.Balance));
    roth.SetAccumROR(p.DCRate);
    roth.SetContribMethod(d.ContribMethod);
    roth.SetElectiveDollar(dollars(d.ElectiveDollar));
    roth.SetElectivePercent(d.ElectivePercent);
    TRetireActDepMethod m = roth.ContribMethod();
    TCustomContribConfig& changes = roth.CustomContribChanges();
    if (d.ChangeFutureContrib) {
        roth.IncInfo().SetMethod(TSavingsActDepIncMethod::sadimCustomize);
        TContribChangeEvent& e = singleChangeEvent(changes);
        e.SetYears(d.YearsBeforeChange);
        e.SetContribMethod(d.NewContribMethod);
        m = e.ContribMethod();
        if (m == TRetireActDepMethod::radmMaximum)
            return;
        if (m == TRetireActDepMethod::radmDollar)
            e.SetDollarContrib(dollars(d.NewElectiveDollar));
        else
            e.SetPercentContrib(d.NewElectivePercent);
        fillIncrease(e.IncInfo(), d, m);
        return;
    }
    roth.IncInfo().SetMethod(TSavingsActDepIncMethod::sadimNone);
    if (changes.Events().Count() > 0)
        changes.Events().Clear();
    if (m != TRetireActDepMethod::radmMaximum)
        fillIncrease(roth.IncInfo(), d, m);
}

void assignPayout(TCashValueAccount& a, const TQGPersonInputs& p, const TQGAssignContext& ctx, bool aRoth)
{
    a.SetPayoutMethod(p.PayoutMethod);
    a.SetPayoutROR(p.PayoutROR);
    if (a.PayoutMethod() == TRetirePayoutMethod::rpmAnnuitize) {
        a.SetAnnuityReduceMethod(p.AnnuityReduceMethod);
        a.SetAnnuityReduceValue(p.AnnuityReduceValue);
    }
    a.SetPayoutAssetAlloc(static_cast<TRetirePayoutAssetAlloc>(p.PayoutAssetAlloc));
    a.SetPayoutTimeHorz(static_cast<TRetirePayoutTimeHorizons>(p.PayoutTimeHorz));
    a.SetPayoutPercent(p.PayoutPercent);
    a.SetPayoutDollar(dollars(aRoth ? p.RothPayoutDollar : p.PreTaxPayoutDollar));
    const TSavingsDistStartMethods start = ctx.PayoutStartApplies ? p.DistStartMethod : TSavingsDistStartMethods::sdsmAtRetirement;
    a.SetDistStartMethod(start);
    a.SetDistStartValue(start == TSavingsDistStartMethods::sdsmDate ? p.DistStartDate.datePart().serial() : p.DistStartValue);
}

void assignDB(TDBAccount& db, TRetirePerson& person, TQGPersonInputs& p, const TQGAssignContext& ctx)
{
    if (ctx.HasSpouse || (!p.SpouseDOB.isZero() && core::IsDateInValidRange(p.SpouseDOB)))
        person.SetSpousesDOB(SpousesDOBFor(p, ctx));
    else
        person.InvalidateSpouseDOB();
    db.SetAddCreditingYOS(ctx.ShowDBAddYOSCrediting ? p.DBAddYOSCrediting : 0);
    db.SetAddQualifyingYOS(ctx.ShowDBAddYOSQualifying ? p.DBAddYOSQualifying : 0);
    db.SetAddFunds(ctx.ShowDBAddFunds ? dollars(p.DBAddFunds) : Money());
    if (ctx.HasStoredFAS) {
        db.SetFASMethod(ctx.FASMethod);
        // Other methods compute the salary, and a calculation puts it in the manual value.
        if (ctx.FASMethod == plans::TDBFASMethod::fasmManual)
            db.SetFASManual(dollars(ctx.FASManual));
    }
    TDBCashAccount& cash = db.CashActNoCalc();
    cash.SetUseForRetireIncome(p.DBCashActAsIncome);
    if (cash.Active())
        assignPayout(cash, p, ctx, false);
    TDBCashAccounts& acts = db.CashActs();
    for (int i = 0; i < acts.Count(); ++i)
        if (acts.Items(i).Active()) {
            acts.Items(i).SetUseForRetireIncome(p.DBCashActAsIncome);
            assignPayout(acts.Items(i), p, ctx, false);
        }
}

// The plan's employer contribution as the adviser entered it. A simple match entered over a
// tiered or dollar contribution replaces it; the plan's own contribution stands until the entered
// values differ from it.
void assignERContrib(TDCAccount& dc, const TQGPersonInputs& p)
{
    plans::TDCPlan* plan = dc.DCPlan();
    if (!plan || !plan->ERContrib().HasERContrib())
        return;
    plans::TDCERContrib& er = plan->ERContrib();
    if (dc.CanHaveEEContrib() && er.EditableMethods != plans::eecmPercentOnly) {
        const bool percentEditable = er.PercentMethodEditable();
        const bool matchEditable = er.MatchMethodEditable();
        const bool entered = (percentEditable && core::FloatsDiffer(p.ERPercent, er.Percent)) ||
                             (matchEditable && (core::FloatsDiffer(p.ERMatchPercent, er.MatchPercent) ||
                                                core::FloatsDiffer(p.ERPercentMatchMax, er.MatchMaxPercent)));
        if (!entered)
            return;
        er.ClearTiers();
        er.DollarContribValue = Money();
        er.MatchMaxDollar = 0;
        er.MatchPercent = matchEditable ? p.ERMatchPercent : 0;
        er.MatchMaxPercent = matchEditable ? p.ERPercentMatchMax : 0;
        er.Percent = percentEditable ? p.ERPercent : 0;
        dc.Changed();
    } else if (core::FloatsDiffer(er.Percent, p.ERPercent)) {
        er.Percent = p.ERPercent;
        if (!dc.CanHaveEEContrib()) {
            // Without employee deferrals there is nothing to match.
            er.MatchPercent = 0;
            er.MatchMaxPercent = 0;
        }
        dc.Changed();
    }
}

void assignDC(TDCAccount& dc, TQGPersonInputs& p, const TQGAssignContext& ctx)
{
    dc.SetActBalance(dollars(p.PreTax.Balance));
    dc.SetAccumROR(p.DCRate);
    plans::TDCPlan* plan = dc.DCPlan();
    const bool hasRoth = plan && plan->HasRothAct();
    const bool elective = plan && plan->EEContrib().AllowElective && dc.CanHaveEEContrib();
    if (elective) {
        assignPreTax(dc, p);
        if (hasRoth)
            assignRoth(dc.RothAct(), p);
    } else {
        dc.SetElectivePercent(0);
        dc.SetElectiveDollar(Money());
        dc.IncInfo().SetMethod(TSavingsActDepIncMethod::sadimNone);
        if (hasRoth) {
            dc.RothAct().SetElectivePercent(0);
            dc.RothAct().SetElectiveDollar(Money());
            dc.RothAct().IncInfo().SetMethod(TSavingsActDepIncMethod::sadimNone);
        }
    }
    dc.SetProfitSharingClass(p.ProfitSharingClass);
    assignERContrib(dc, p);
    assignPayout(dc.Payout(), p, ctx, false);
    if (hasRoth) {
        TCashValueAccount& roth = dc.RothAct();
        TCashValueAccount& pre = dc.Payout();
        roth.SetPayoutMethod(pre.PayoutMethod());
        roth.SetPayoutROR(pre.PayoutROR());
        if (roth.PayoutMethod() == TRetirePayoutMethod::rpmAnnuitize) {
            roth.SetAnnuityReduceMethod(p.AnnuityReduceMethod);
            roth.SetAnnuityReduceValue(p.AnnuityReduceValue);
        }
        roth.SetPayoutAssetAlloc(pre.PayoutAssetAlloc());
        roth.SetPayoutTimeHorz(pre.PayoutTimeHorz());
        roth.SetPayoutPercent(pre.PayoutPercent());
        roth.SetPayoutDollar(dollars(p.RothPayoutDollar));
        roth.SetDistStartMethod(pre.DistStartMethod());
        roth.SetDistStartValue(pre.DistStartValue());
    }
}

// An account's contribution settings back into its deferral's inputs; the account's current
// method picks between the dollar and the percent values. The Roth side keeps a maximum
// contribution's elective value as a percent.
template <typename Act> void readDeferral(Act& act, TQGDeferral& d, bool aRoth)
{
    const TRetireActDepMethod m = act.ContribMethod();
    const bool dollar = m == TRetireActDepMethod::radmDollar;
    const bool percent = m == TRetireActDepMethod::radmPercentOfPay;
    d.ContribMethod = m;
    if (dollar)
        d.ElectiveDollar = act.ElectiveDollar().toDouble();
    else if (percent || aRoth)
        d.ElectivePercent = act.ElectivePercent();
    TCustomContribConfig& changes = act.CustomContribChanges();
    d.ChangeFutureContrib = changes.Events().Count() == 1 && changes.ChangeMethodID() == plans::ccetYears;
    const TCashContribDepositInc* inc = &act.IncInfo();
    if (d.ChangeFutureContrib) {
        const TContribChangeEvent& e = changes.Events().Items(0);
        d.YearsBeforeChange = e.Years();
        d.NewContribMethod = e.ContribMethod();
        if (e.ContribMethod() == TRetireActDepMethod::radmPercentOfPay)
            d.NewElectivePercent = e.PercentContrib();
        else if (e.ContribMethod() == TRetireActDepMethod::radmDollar)
            d.NewElectiveDollar = e.DollarContrib().toDouble();
        inc = &e.IncInfo();
    }
    d.IncLimitMethod = inc->IncLimitMethod();
    if (d.IncLimitMethod == TSavingsActIncLimiitMethod::saditYears)
        d.IncYears = inc->IncYears();
    else if (percent)
        d.IncMaxIncPercent = inc->MaxIncValue();
    else if (dollar)
        d.IncMaxIncDollar = inc->MaxIncValue();
    d.IncMethod = inc->Method();
    if (d.IncMethod == TSavingsActDepIncMethod::sadimIncContribValue) {
        if (dollar)
            d.IncDollar = inc->IncDollar().toDouble();
        else
            d.IncPercent = inc->IncPercent();
    } else if (d.IncMethod == TSavingsActDepIncMethod::sadimIncContribPercent) {
        d.IncPercentage = inc->IncPercentage();
    }
    d.IncHasMaxContrib = inc->HasMaxContrib();
    if (d.IncHasMaxContrib) {
        if (dollar)
            d.IncMaxDollar = inc->MaxContrib();
        else if (percent)
            d.IncMaxPercent = inc->MaxContrib();
    }
}

} // namespace

DateTime SpousesDOBFor(const TQGPersonInputs& p, const TQGAssignContext& ctx)
{
    if (ctx.HasSpouse)
        return ctx.PartnerDOB;
    if (!p.SpouseDOB.isZero() && core::IsDateInValidRange(p.SpouseDOB))
        return p.SpouseDOB.datePart();
    return core::EncodeDate(1919, 12, 31);
}

void ReadStoredFAS(db::TDBDataset& aRow, TQGAssignContext& ctx)
{
    ctx.HasStoredFAS = aRow.Active() && !aRow.IsEmpty();
    if (!ctx.HasStoredFAS)
        return;
    const int method = aRow.FieldByName(QStringLiteral("DBFASMethod")).AsInteger();
    ctx.FASMethod = method >= 0 && method <= 2 ? static_cast<plans::TDBFASMethod>(method) : plans::TDBFASMethod::fasmExact;
    ctx.FASManual = aRow.FieldByName(QStringLiteral("DBFASValue")).AsFloat();
}

void LimitRaiseCheckNo(TQGPersonInputs& p)
{
    if (p.PaychecksPerYear >= 1 && p.PaychecksPerYear < p.RaiseCheckNo)
        p.RaiseCheckNo = p.PaychecksPerYear;
}

void AssignInputsToPerson(TQGPersonInputs& p, TRetirePerson& person, const TQGAssignContext& ctx)
{
    using LE = TLifeExpectMethod;
    using SV = TSocialSecurityValueMethod;
    person.SetFirstName(ctx.FirstName);
    person.SetPayrollIncome(dollars(p.PaycheckIncome));
    person.SetPayPerYear(p.PaychecksPerYear < 1 ? 1 : p.PaychecksPerYear);
    person.SetRaises(p.AvgRaise);
    LimitRaiseCheckNo(p);
    person.SetRaiseCheckNo(p.RaiseCheckNo);
    person.SetDOB(p.DOB.datePart());
    person.SetRetireAgeInt(p.RetireAge);
    person.SetRetireMonth(p.RetireMonth);
    person.SetRetireLifeExpectMethod(p.LifeExpectMethod);
    switch (person.RetireLifeExpectMethod()) {
    case LE::lemIRSTablesPlusYears: person.SetRetireLifeExpectAddYears(p.LifeExpectAddYears); break;
    case LE::lemAge: person.SetRetireLifeExpectAgeData(p.LifeExpectAge); break;
    case LE::lemPercentile: person.SetRetireLifeExpectProb(p.LifeExpectProb); break;
    case LE::lemIRSTables: break;
    }

    TSocialSecurityAct& ss = person.SocialSecurity();
    ss.SetStartMethod(p.SSStartMethod);
    const SV vm = p.SSOptions.ValueMethod;
    const double manual = vm == SV::ssvmFRAValueFuture  ? p.SSFRAValueFRA
                          : vm == SV::ssvmFRAToday      ? p.SSFRAValuePresent
                          : vm == SV::ssvmSpecificValue ? p.SSSpecificValue
                                                        : 0.0;
    ss.SetManualValue(dollars(manual));
    ss.SetHasMaxRetireCOLA(p.SSOptions.HasMaxRetireCOLA);
    ss.SetMaxRetireCOLA(p.SSOptions.MaxRetireCOLA);
    if (ctx.IsClient) {
        const bool scenario = ss.StartMethod() == TSocialSecurityStartMethod::sssmScenario;
        ss.SetScenario(ctx.SSData, scenario ? ctx.SSModel : nullptr);
    }
    ss.SetValueMethod(vm);
    ss.SetManualStartAge(p.SSStartAge);
    ss.SetIncludeSurvivorBene(p.SSOptions.IncludeSurvivor);
    if (ss.ValueMethod() == SV::ssvmCalculate) {
        ss.SetNumIncomeYears(p.SSOptions.IncomeYears);
        ss.SetPercentOfCalcValue(p.SSOptions.CalculatedPercent);
        ss.SetUseMinimumRaise(p.SSOptions.UseMinimumRaise);
        ss.SetMinimumAnnualRaise(p.SSOptions.MinimumAnnualRaise);
    }

    person.SetPlanID(p.PlanID > 0 ? p.PlanID : 0);
    person.SetYOSMethod(p.YOSMethod);
    person.SetDOE(p.DOE);
    person.SetYOSDate(p.YOSDate);
    person.SetYOSThroughDate(p.YOSThroughDate);
    person.PlanHistory().SetStartDate(person.YOSMethod() == TRetireYOSMethod::rymDateYOS ? p.YOSDate.datePart() + 1 : p.DOE);

    if (TDBAccount* db = person.DBAct())
        assignDB(*db, person, p, ctx);
    else if (TDCAccount* dc = person.DCAct())
        assignDC(*dc, p, ctx);
}

void AssignPersonToInputs(TRetirePerson& person, TQGPersonInputs& p, bool aAssignAll, TRetireSavingsSolutionSet t,
                          const QString& aActUniqueName)
{
    if (aAssignAll || t.Contains(TRetireSavingsSolution::cvRetireAge)) {
        p.RetireAge = person.RetireAgeInt();
        p.RetireMonth = person.RetireMonth();
    }
    if (aAssignAll || t.Contains(TRetireSavingsSolution::cvLifeExpect)) {
        p.LifeExpectMethod = person.RetireLifeExpectMethod();
        p.LifeExpectAddYears = person.RetireLifeExpectAddYears();
        p.LifeExpectAge = person.RetireLifeExpectAgeData();
        p.LifeExpectProb = person.RetireLifeExpectProb();
    }
    TDCAccount* dc = person.DCAct();
    if (!dc)
        return;
    const bool accum = aAssignAll || t.Contains(TRetireSavingsSolution::cvDCAccumROR);
    if (accum && (aActUniqueName.isEmpty() || aActUniqueName.compare(dc->UniqueName(), Qt::CaseInsensitive) == 0)) {
        p.DCRate = dc->AccumROR();
        readDeferral(*dc, p.PreTax, false);
        if (dc->RequiresPreTaxPercentOfMax())
            p.DCMaxContribPercentPerTax = dc->PreTaxPercentOfMax();
        if (plans::TDCPlan* plan = dc->DCPlan(); plan && plan->HasRothAct())
            readDeferral(dc->RothAct(), p.Roth, true);
    }
    if (aAssignAll || t.Contains(TRetireSavingsSolution::cvDCPayoutROR))
        p.PayoutROR = dc->Payout().PayoutROR();
}

} // namespace qarn::quickgap
