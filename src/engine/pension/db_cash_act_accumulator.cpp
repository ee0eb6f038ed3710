#include "engine/pension/db_cash_act_accumulator.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using namespace plans;
using CM = TCashActContribMethod;

bool CashActContribMethodUsesAge(TCashActContribMethod aMethod) { return aMethod == CM::cacmTieredAgePercent; }

bool CashActContribMethodUsesYOS(TCashActContribMethod aMethod)
{
    return aMethod == CM::cacmTieredYOSPercent || aMethod == CM::cacmTieredYOSIncome;
}

// --- contribution definitions ---

TDBCashActContrib::TDBCashActContrib(TRetireAccount* aParentAct) : FParentAct(aParentAct) {}

void TDBCashActContrib::Clear()
{
    FPercent = 0;
    FDollar = Money();
    FAnnualDollarContribInc = 0;
    FAnnualDollarContribIncCheckNo = 0;
    FContribMethod = CM::cacmNone;
    FBalance = Money();
    FPercentDollarOffset = Money();
    FTiers.Clear();
    FYOSIncomeTiers.Clear();
}

void TDBCashActContrib::Assign(const TDBCashActContrib& o)
{
    if (&o == this)
        return;
    FPercent = o.FPercent, FDollar = o.FDollar, FAnnualDollarContribInc = o.FAnnualDollarContribInc;
    FAnnualDollarContribIncCheckNo = o.FAnnualDollarContribIncCheckNo, FContribMethod = o.FContribMethod;
    FBalance = o.FBalance, FPercentDollarOffset = o.FPercentDollarOffset;
    FTierConfig.Assign(o.FTierConfig);
    FTiers.Assign(o.FTiers);
    FYOSIncomeTiers.Assign(o.FYOSIncomeTiers, o.FTierConfig);
}

void TDBCashActContrib::SetDollar(Money aValue) { FDollar = Cents(aValue.toExtended()); }

void TDBCashActContrib::CheckIncContrib(const TAccumDate& d)
{
    if (FContribMethod == CM::cacmDollar && d.PaycheckNo == FAnnualDollarContribIncCheckNo && d.Number > 1 && FAnnualDollarContribInc > 0)
        FDollar = Cents((1.0L + FAnnualDollarContribInc * 0.01L) * FDollar.toExtended());
}

void TDBEECashActContrib::Assign(const TDBEECashActContrib& o)
{
    TDBCashActContrib::Assign(o);
    FRateChanges = o.FRateChanges;
}

void TDBEECashActContrib::AssignPlanContrib(const TEEContrib& c)
{
    Clear();
    FTierConfig.Assign(const_cast<TEEContrib&>(c).Config());
    switch (c.PreTaxMethod) {
    case TDBPreTaxContribMethod::ptmNone: FContribMethod = CM::cacmNone; break;
    case TDBPreTaxContribMethod::ptmPercent:
        FContribMethod = CM::cacmPercent;
        FPercent = c.PreTaxPercent;
        FPercentDollarOffset = Money::fromDouble(c.DollarOffset);
        FRateChanges = c.RateChanges;
        if (FRateChanges)
            FTiers.Assign(c.TieredContribs());
        break;
    case TDBPreTaxContribMethod::ptmTierredIncome:
        FContribMethod = CM::cacmTieredIncome;
        FTiers.Assign(c.TieredContribs());
        break;
    case TDBPreTaxContribMethod::ptmEmploymentAge:
        FContribMethod = CM::cacmEmploymentAge;
        FTiers.Assign(c.TieredContribs());
        break;
    case TDBPreTaxContribMethod::ptmEmploymentYOS:
        FContribMethod = CM::cacmTieredYOSPercent;
        FTiers.Assign(c.TieredContribs());
        break;
    case TDBPreTaxContribMethod::ptmEmploymentDate:
        FContribMethod = CM::cacmEmploymentDate;
        FTiers.Assign(c.TieredContribs());
        break;
    case TDBPreTaxContribMethod::ptmTieredYOSIncome:
        FContribMethod = CM::cacmTieredYOSIncome;
        FYOSIncomeTiers.Assign(c.YOSIncomeTiers(), const_cast<TEEContrib&>(c).Config());
        break;
    case TDBPreTaxContribMethod::ptmContribAge:
        FContribMethod = CM::cacmTieredAgePercent;
        FTiers.Assign(c.TieredContribs());
        break;
    case TDBPreTaxContribMethod::ptmDollar:
        FContribMethod = CM::cacmDollar;
        SetDollar(c.DollarContrib);
        break;
    }
}

void TDBERCashActContrib::Assign(const TDBERCashActContrib& o)
{
    TDBCashActContrib::Assign(o);
    FERMatchPercent = o.FERMatchPercent;
    FERMaxMatchPercent = o.FERMaxMatchPercent;
}

// --- the accumulator ---

TDBCashActAccumulator::TDBCashActAccumulator(TDBCashAccount* aParentAct, TAnnualContribInfo* aContribLimits)
    : TBaseActAccumulator(aParentAct, aContribLimits), FCashAct(aParentAct), FEEContrib(aParentAct), FERContrib(aParentAct)
{}

void TDBCashActAccumulator::Assign(const TDBCashActAccumulator& o)
{
    TBaseActAccumulator::Assign(o);
    if (&o == this)
        return;
    FUsePaycheckValues = o.FUsePaycheckValues;
    FPayPerYear = o.FPayPerYear, FPayPerYearSet = o.FPayPerYearSet;
    FEEContrib.Assign(o.FEEContrib);
    FERContrib.Assign(o.FERContrib);
    FStartMonthsBeforeRetire = o.FStartMonthsBeforeRetire, FStartYearsBeforeRetire = o.FStartYearsBeforeRetire;
    FStartMonthsFromNow = o.FStartMonthsFromNow, FStartDate = o.FStartDate;
    FContribsStopMethod = o.FContribsStopMethod, FCustomContribStopDate = o.FCustomContribStopDate;
    FInterestAccrueMethod = o.FInterestAccrueMethod, FInterestAccrueMonth = o.FInterestAccrueMonth;
    FFundClassID = o.FFundClassID;
}

void TDBCashActAccumulator::SetOnBeforeDate(TAccumBeforeDateEvent aEvent)
{
    FOnBeforeDate = std::move(aEvent);
    FHasOnBeforeDateEvent = static_cast<bool>(FOnBeforeDate);
}

DateTime TDBCashActAccumulator::CalcInitialDate(DateTime aBalanceDate) const
{
    const DateTime retire = FPerson ? FPerson->RetireDate() : DateTime();
    if (FStartMonthsBeforeRetire >= 1)
        return core::IncMonth(retire + 1.0, -FStartMonthsBeforeRetire) - 1.0;
    if (FStartYearsBeforeRetire >= 1)
        return core::IncMonth(retire + 1.0, -12 * FStartYearsBeforeRetire) - 1.0;
    if (FStartMonthsFromNow < 1)
        return FStartDate.serial() > 0 ? FStartDate : aBalanceDate;
    // Late in a month the months are counted from a date in the next one, so a start counted
    // from the 31st does not fall short in a shorter month.
    const DateTime today = core::Clock::today();
    const double d = core::DayOf(today) >= 28 ? 5 : 0;
    return core::IncMonth(today + d, FStartMonthsFromNow) - d;
}

void TDBCashActAccumulator::Initialize(DateTime aBalanceDate)
{
    FEEContrib.Initialize();
    FERContrib.Initialize();
    if (FContribLimits && FFundClassID >= 0)
        FContribLimits->SetFundClassID(FFundClassID);
    switch (FContribsStopMethod) {
    case TDBCashActContribStopMethod::cacsmCustomDate: FContribEndDate = FCustomContribStopDate; break;
    case TDBCashActContribStopMethod::cacsmSeparation:
        FContribEndDate = FCashAct && FCashAct->DBAct() ? FCashAct->DBAct()->SeparationDate()
                                                        : (FPerson ? FPerson->RetireDate() : DateTime());
        break;
    case TDBCashActContribStopMethod::cacsmRetirement: FContribEndDate = FPerson ? FPerson->RetireDate() : DateTime(); break;
    }
    FInitialDate = CalcInitialDate(aBalanceDate);
    TBaseActAccumulator::Initialize(FInitialDate.serial() > 0 ? FInitialDate : aBalanceDate);
    if (FCashAct)
        FInterestCredit = FCashAct->InterestCredit;
    FEEBalance = FEEContrib.Balance();
    FERBalance = FERContrib.Balance();
    if (FAccumValues && FAccumValues->Count() > 0) {
        const TPreRetireBalance first = FAccumValues->Items(0);
        FAccumValues->Clear();
        FAccumValues->Emplace(first.Date(), 0.0, Money(), Money(), FEEBalance, Money(), Money(), FERBalance, Money(), Money(), FBalance,
                              Money(), Money());
    }
    FRequiresAge = FCashAct && FCashAct->GetRequiresAge();
    FMaxYOSRequired = FCashAct && FCashAct->GetRequiresYOS() ? 99 : 0;
    FSSWBRequired = FEEContrib.ContribMethod() == CM::cacmPercentAboveSSWB || FERContrib.ContribMethod() == CM::cacmPercentAboveSSWB;
}

void TDBCashActAccumulator::AfterActInitialized()
{
    TBaseActAccumulator::AfterActInitialized();
    FHasEEContrib = FEEContrib.ContribMethod() != CM::cacmNone;
    FHasERContrib = FERContrib.ContribMethod() != CM::cacmNone;
}

void TDBCashActAccumulator::InitForDate(const TAccumDate& aAccumDate)
{
    TBaseActAccumulator::InitForDate(aAccumDate);
    FEEContrib.CheckIncContrib(aAccumDate);
    FERContrib.CheckIncContrib(aAccumDate);
    if (!FOnBeforeDate)
        return;
    const double before = ROR();
    FOnBeforeDate(*this, aAccumDate);
    // A script that changed the rate of return changes this date's growth too.
    if (core::FloatsDiffer(before, ROR()))
        TBaseActAccumulator::InitForDate(aAccumDate);
}

Money TDBCashActAccumulator::GetContrib(const TAccumDate& d, const TDBCashActContrib& c) const
{
    if (FContribEndDate.serial() > 0 && d.Date > FContribEndDate)
        return Money();
    const long double pay = d.Salary.toExtended();
    const auto percentOfPay = [&](double aPercent) { return Cents(pay * aPercent * 0.01L); };
    switch (c.ContribMethod()) {
    case CM::cacmNone:
    case CM::cacmERMatch: return Money();
    case CM::cacmPercent: return percentOfPay(c.Percent());
    case CM::cacmDollar: return c.Dollar();
    case CM::cacmTieredAgePercent: return percentOfPay(c.Tiers().GetContribAgePercentContrib(d.Age));
    case CM::cacmTieredYOSPercent: return percentOfPay(c.Tiers().GetYOSPercentContrib(d.YOS));
    case CM::cacmDollarPercent: return percentOfPay(c.Percent()) + c.Dollar();
    case CM::cacmPercentAboveSSWB:
        if (d.YTDSalary > d.SSWB)
            return Cents(std::min(d.YTDSalary - d.SSWB, d.Salary).toExtended() * c.Percent() * 0.01L);
        return Money();
    case CM::cacmTieredIncome: return c.Tiers().GetTieredIncomeContrib(d.YTDSalary, d.Salary);
    case CM::cacmTieredYOSIncome:
        return c.YOSIncomeTiers().GetTieredYOSIncomeContrib(static_cast<int>(std::floor(d.YOS)), d.YTDSalary, d.Salary);
    case CM::cacmEmploymentDate: return percentOfPay(c.Tiers().GetEmploymentDatePercentContrib(FPerson ? FPerson->DOE().serial() : 0));
    case CM::cacmEmploymentAge: return percentOfPay(c.Tiers().GetEmploymentAgePercentContrib(FPerson ? FPerson->EmploymentAge() : 0));
    case CM::cacmMTDSalaryTiers: return c.Tiers().GetMTDSalaryContrib(d.MTDSalary, d.Salary);
    }
    const int m = static_cast<int>(c.ContribMethod());
    throw core::EQARNError(QStringLiteral("Unknown COntribution Method in %1: %2")
                               .arg(QStringLiteral("TDBCashActAccumulator.GetContrib"), QString::number(m)));
}

Money TDBCashActAccumulator::GetEEDesiredContrib(const TAccumDate& aDate, Money, Money) { return GetContrib(aDate, FEEContrib); }

Money TDBCashActAccumulator::GetERContrib(const TAccumDate& d, Money aEEContrib, Money, Money, Money aActBalance)
{
    if (FContribEndDate.serial() > 0 && d.Date > FContribEndDate)
        return Money();
    Money amount;
    if (FERContrib.ContribMethod() == CM::cacmERMatch) {
        const double rate = std::min(FERContrib.FERMatchPercent * 0.01, 1.0);
        amount = Cents(aEEContrib.toExtended() * rate);
        if (amount > Money() && FERContrib.FERMaxMatchPercent > 0)
            amount = std::min(amount, Cents(rate * std::min(FERContrib.FERMaxMatchPercent * 0.01, 1.0) * d.Salary.toExtended()));
    } else {
        amount = GetContrib(d, FERContrib);
    }
    return FContribLimits ? FContribLimits->GetERActualContrib(amount, d.YTDSalary, aActBalance) : amount;
}

Money TDBCashActAccumulator::accruedInterest(const TAccumDate& d, Money (TPreRetireBalance::*aPart)() const) const
{
    if (d.Month != FInterestAccrueMonth || !FAccumValues)
        return Money();
    const bool annual = FInterestAccrueMethod == TDBCashActInterestAccrueMethod::caicmAnnual;
    const int nextMonth = d.NextMonth ? d.NextMonth : core::MonthOf(d.NextDate);
    const bool due = annual ? nextMonth != d.Month || d.NextYear != d.Year
                            : (nextMonth + 2) / 3 != (d.Month + 2) / 3 || d.NextYear != d.Year;
    if (!due)
        return Money();
    const double b = core::IsLastDayOfMonth(d.Date) ? 1 : 0;
    const DateTime reference = core::IncMonth(d.Date + b, -12) - b;
    const TPreRetireBalance* row = FAccumValues->ItemNearestDate(reference);
    if (!row)
        return Money();
    return Cents((row->*aPart)().toExtended() * ROR() * (annual ? 0.01L : 0.0025L));
}

Money TDBCashActAccumulator::CalcEEInterest(const TAccumDate& aDate)
{
    if (FInterestAccrueMethod == TDBCashActInterestAccrueMethod::caicmNormal)
        return TBaseActAccumulator::CalcEEInterest(aDate);
    return accruedInterest(aDate, &TPreRetireBalance::EEBalance);
}

Money TDBCashActAccumulator::CalcERInterest(const TAccumDate& aDate)
{
    if (FInterestAccrueMethod == TDBCashActInterestAccrueMethod::caicmNormal)
        return TBaseActAccumulator::CalcERInterest(aDate);
    return accruedInterest(aDate, &TPreRetireBalance::ERBalance);
}

Money TDBCashActAccumulator::CalcInterest(const TAccumDate& aDate, bool aDepositInterest)
{
    if (FInterestAccrueMethod == TDBCashActInterestAccrueMethod::caicmNormal)
        return TBaseActAccumulator::CalcInterest(aDate, aDepositInterest);
    return accruedInterest(aDate, &TPreRetireBalance::Balance);
}

} // namespace qarn::engine
