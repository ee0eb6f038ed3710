#include "paycheck/pay_proj_inputs.h"

#include "core/integer_list.h"
#include "db/db_dataset.h"
#include "db/field_setters.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/pay_projection_base.h"
#include "plans/pension_plan.h"

#include <cmath>

namespace qarn::paycheck::payproj {

namespace {

Money payProjInputMoney(db::TDBDataset& ds, const char* aField)
{
    db::TDBField f = ds.FieldByName(QString::fromLatin1(aField));
    return f.IsNull() ? Money() : Money::fromDouble(std::round(f.AsFloat() * 10000.0) / 10000.0);
}

double payProjInputFloat(db::TDBDataset& ds, const char* aField)
{
    db::TDBField f = ds.FieldByName(QString::fromLatin1(aField));
    return f.IsNull() ? 0.0 : f.AsFloat();
}

void payProjWriteMoney(db::TDBDataset& ds, const char* aField, Money aValue)
{
    db::SetFieldFloat(ds, QString::fromLatin1(aField), aValue.toDouble());
}

bool payProjUsable(db::TDBDataset& ds) { return ds.Active() && !ds.IsEmpty(); }

} // namespace

int GetDCPlanID(const clients::TERRetSysContrib& aContrib)
{
    return aContrib.IsCustomPlan() && aContrib.CustomPlanID() > 0 ? aContrib.CustomPlanID() : kPayProjDCPlanID;
}

void ConfigureDCPlan(plans::TDCPlan& aPlan, bool aAllowRoth, const clients::TERRetSysContrib& aContrib, bool aERMatchesRoth)
{
    aPlan.StoredHasRothAct = aAllowRoth;
    aPlan.ERRothContrib().ERMatchesWithPreTaxContrib = aAllowRoth && aERMatchesRoth;
    aPlan.PlanName = aContrib.FundName();
    plans::TDCERContrib& er = aPlan.ERContrib();
    er.ClearTiers();
    er.Percent = 0;
    er.MatchPercent = er.MatchMaxPercent = er.MatchMaxDollar = 0;
    aPlan.SetFundClass(aContrib.FundClass());
    if (aContrib.DollarPerPaycheck() > 0) {
        er.SetDollarContribFreq(plans::TEmployerDollarContribFreq::edcfAllChecks);
        er.DollarContribValue = Money::fromDouble(aContrib.DollarPerPaycheck());
    } else {
        er.SetDollarContribFreq(plans::TEmployerDollarContribFreq::edcfNone);
        er.DollarContribValue = Money();
    }
    er.Percent = aContrib.Percent();
    er.MatchPercent = aContrib.MatchingPercent();
    er.MatchMaxPercent = aContrib.MaxMatchPercent();
    er.MatchMaxDollar = aContrib.MaxMatchDollar();
}

void FillSkipPaycheckSchedule(core::TIntegerList& aList, const clients::TERRetSysContrib& aContrib, int aPayPerYear)
{
    aList.Clear();
    for (int i = 1; i <= aPayPerYear; ++i)
        if (!aContrib.GetCheckActive(i))
            aList.Add(i);
}

void ConfigureTSAPlan(TPaycheck& aPaycheck, engine::TRetirePerson& aPerson, bool aResetPlans)
{
    const TEmployer* E = aPaycheck.Employer();
    if (!E)
        return;
    const clients::TERRetSysContrib& tsa = E->TSA();
    const int id = GetDCPlanID(tsa);
    if (aResetPlans || aPerson.PlanID() != id || !aPerson.DCAct()) {
        if (aResetPlans)
            aPerson.SetPlanID(-1);
        aPerson.SetPlanID(id);
    }
    engine::TDCAccount* dc = aPerson.DCAct();
    if (!dc || !dc->DCPlan())
        return;
    if (!tsa.IsCustomPlan())
        ConfigureDCPlan(*dc->DCPlan(), GetHasTSARoth(*E), tsa, tsa.ERMatchesRothContrib());
    core::TIntegerList& skip = dc->DCPlan()->EEContrib().SkipPaycheckDepSchedule();
    if (aPaycheck.OverrideERPayPerYear())
        skip.Clear();
    else
        FillSkipPaycheckSchedule(skip, tsa, E->PayPerYear());
    dc->Invalidate();
}

void Configure457Account(TPaycheck& aPaycheck, engine::TRetirePerson& aPerson, bool aReset)
{
    const TEmployer* E = aPaycheck.Employer();
    if (!E || !GetHas457(*E)) {
        if (aPerson.PlanAccountCount() > 0) {
            aPerson.ClearPlanAccounts();
            aPerson.Invalidate();
        }
        return;
    }
    const clients::TERRetSysContrib& c = E->Four57();
    const int id = GetDCPlanID(c);
    if (aPerson.PlanAccountCount() > 0 && (aReset || aPerson.PlanAccount(0).PlanID() != id))
        aPerson.ClearPlanAccounts();
    if (aPerson.PlanAccountCount() == 0)
        aPerson.AddPlanAccount(id);
    engine::TDCAccount* four57 = Get457Account(aPerson);
    if (!four57 || !four57->DCPlan())
        return;
    if (!c.IsCustomPlan())
        ConfigureDCPlan(*four57->DCPlan(), GetHas457Roth(*E), c, c.ERMatchesRothContrib());
    // A paycheck with its own pay periods keeps none of the plan's deferral schedule.
    if (aPaycheck.OverrideERPayPerYear())
        four57->DCPlan()->EEContrib().Clear();
    else
        FillSkipPaycheckSchedule(four57->DCPlan()->EEContrib().SkipPaycheckDepSchedule(), c, E->PayPerYear());
    four57->Invalidate();
}

void LoadProjectionInputs(db::TDBDataset& ds, engine::TRetireCalcs& aCalcs)
{
    if (!payProjUsable(ds))
        return;
    engine::TRetirePerson& R = aCalcs.Client();
    if (!ds.FieldByName(QStringLiteral("DOB")).IsNull())
        R.SetDOB(ds.FieldByName(QStringLiteral("DOB")).AsDateTime());
    R.SetRaises(payProjInputFloat(ds, "Raises"));
    aCalcs.Settings().SetPreRetireCOLA(payProjInputFloat(ds, "PayProjCOLA"));
    const int age = ds.FieldByName(QStringLiteral("RetireAge")).AsInteger();
    R.SetRetireAgeInt(age > 0 ? age : 65);
    const int month = ds.FieldByName(QStringLiteral("RetireMonth")).AsInteger();
    R.SetRetireMonth(month >= 1 && month <= 12 ? month : 1);
    const int method = ds.FieldByName(QStringLiteral("LifeExpectMethod")).AsInteger();
    R.SetRetireLifeExpectMethod(method >= 0 && method <= 3 ? static_cast<engine::TLifeExpectMethod>(method)
                                                           : engine::TLifeExpectMethod::lemIRSTables);
    R.SetRetireLifeExpectAgeData(payProjInputFloat(ds, "LifeExpectAge"));
    R.SetRetireLifeExpectAddYears(payProjInputFloat(ds, "LifeExpectOffset"));
    // The percentile the person's row keeps (Quick Gap reads and writes the same column).
    if (const double percentile = std::round(payProjInputFloat(ds, "LifeExpectPercentile") * 100.0) / 100.0; percentile > 0)
        R.SetRetireLifeExpectProb(percentile);
    if (engine::TDCAccount* tsa = R.DCAct()) {
        tsa->SetActBalance(payProjInputMoney(ds, "DCBalance"));
        tsa->SetAccumROR(payProjInputFloat(ds, "PayProjAccumROR"));
        tsa->Payout().SetPayoutROR(payProjInputFloat(ds, "PayProjPayoutROR"));
        if (tsa->AllowRothAct())
            tsa->RothAct().SetActBalance(payProjInputMoney(ds, "DCRothBalance"));
    }
    if (R.PlanAccountCount() == 1)
        if (engine::TDCAccount* four57 = Get457Account(R)) {
            four57->SetActBalance(payProjInputMoney(ds, "PayProj457Balance"));
            if (four57->AllowRothAct())
                four57->RothAct().SetActBalance(payProjInputMoney(ds, "PayProj457RothBalance"));
        }
}

void SaveProjectionInputs(db::TDBDataset& ds, engine::TRetireCalcs& aCalcs)
{
    if (!payProjUsable(ds))
        return;
    engine::TRetirePerson& R = aCalcs.Client();
    db::SetFieldFloat(ds, QStringLiteral("Raises"), R.Raises());
    db::SetFieldFloat(ds, QStringLiteral("PayProjCOLA"), R.PreRetireCOLA());
    db::SetFieldInteger(ds, QStringLiteral("RetireAge"), R.RetireAgeInt());
    db::SetFieldInteger(ds, QStringLiteral("RetireMonth"), R.RetireMonth());
    db::SetFieldInteger(ds, QStringLiteral("LifeExpectMethod"), static_cast<int>(R.RetireLifeExpectMethod()));
    // The entered age for a specified age (without an offset a script may have put on it), the
    // worked-out age for the other methods.
    const bool entered = R.RetireLifeExpectMethod() == engine::TLifeExpectMethod::lemAge;
    db::SetFieldFloat(ds, QStringLiteral("LifeExpectAge"),
                      entered ? R.RetireLifeExpectAgeData() - R.RetireLifeExpectOffset() : R.RetireLifeExpectAgeData());
    db::SetFieldFloat(ds, QStringLiteral("LifeExpectOffset"), R.RetireLifeExpectAddYears());
    if (R.RetireLifeExpectMethod() == engine::TLifeExpectMethod::lemPercentile)
        db::SetFieldFloat(ds, QStringLiteral("LifeExpectPercentile"), R.RetireLifeExpectProb());
    if (engine::TDCAccount* tsa = R.DCAct()) {
        payProjWriteMoney(ds, "DCBalance", tsa->ActBalance());
        db::SetFieldFloat(ds, QStringLiteral("PayProjAccumROR"), tsa->AccumROR());
        db::SetFieldFloat(ds, QStringLiteral("PayProjPayoutROR"), tsa->Payout().PayoutROR());
        if (tsa->AllowRothAct())
            payProjWriteMoney(ds, "DCRothBalance", tsa->RothAct().ActBalance());
    }
    if (R.PlanAccountCount() == 1)
        if (engine::TDCAccount* four57 = Get457Account(R)) {
            payProjWriteMoney(ds, "PayProj457Balance", four57->ActBalance());
            if (four57->AllowRothAct())
                payProjWriteMoney(ds, "PayProj457RothBalance", four57->RothAct().ActBalance());
        }
}

} // namespace qarn::paycheck::payproj
