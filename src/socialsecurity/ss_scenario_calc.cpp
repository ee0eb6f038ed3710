// Monthly scenario calculation.
#include "socialsecurity/ss_scenario_calc.h"

#include "core/date_helpers.h"
#include "socialsecurity/ss_pia_calc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qarn::socialsecurity {

using namespace qarn::core;
using T = TSSActionType;

double TSSScenarioIncomeTypes::IncomeByType(TSSActionTypeSet aTypes) const
{
    double sum = 0;
    for (const auto& e : items_)
        if (aTypes.contains(e.Action->ActionType))
            sum += e.Income;
    return sum;
}

bool TSSScenarioIncomeTypes::HasIncomeType(TSSActionType aType) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& e) { return e.Action->ActionType == aType; });
}

void TSSScenarioIncomeTypes::ApplyCOLAToIncomes(double aCOLA)
{
    for (auto& e : items_)
        e.Income = MoneyRound(e.Income * aCOLA);
}

double TSSScenarioIncomeTypes::OwnIncome() const
{
    if (HasIncomeType(T::ssaEaringIncomePIAAdj))
        return IncomeByType({T::ssaEaringIncomePIAAdj});
    return IncomeByType({T::ssaFile, T::ssaCurrBenefits});
}

TSSCalcPerson::TSSCalcPerson(TClientSpouse aCS, const TSSPerson& aInput, TSSPersonScenario& aScenario)
    : Data(aCS == TClientSpouse::csClient ? std::unique_ptr<TSSPerson>(std::make_unique<TSSClient>())
                                          : std::make_unique<TSSPerson>(TClientSpouse::csSpouse)),
      Scenario(&aScenario), InForce(nullptr, false)
{
    Data->Assign(aInput);
}

double TSSCalcPerson::Grown(const TSSAction& aAction, double aIncome, int aYear, int n, double f)
{
    // The grown amount of an action changes only with the year or a recomputed income.
    for (auto& c : grownCache_)
        if (c.action == &aAction) {
            if (c.year != aYear || c.income != aIncome)
                c = {&aAction, aYear, aIncome, ApplyCOLAToBenefit(n, f, aIncome)};
            return c.grown;
        }
    grownCache_.push_back({&aAction, aYear, aIncome, ApplyCOLAToBenefit(n, f, aIncome)});
    return grownCache_.back().grown;
}

namespace {

// The payment date of the month stepped to, its parts and the person's age on it depend only on
// the step date, the person's date of birth and payment week: the same for every scenario of a
// grid. Each thread keeps them per person (by value, so no entry can outlive what it was made
// from) and works each month out once instead of in every month of every scenario.
class TPaymentCalendar {
public:
    TPaymentCalendar(const TSSBasePerson* aPerson, TSSPaymentDayOfMonth aWeek)
        : dob_(aPerson ? aPerson->DOB().serial() : 0.0), dobValid_(aPerson && aPerson->DOBValid()), week_(aWeek)
    {}
    bool IsFor(const TSSBasePerson* aPerson, TSSPaymentDayOfMonth aWeek) const
    {
        return week_ == aWeek && dob_ == (aPerson ? aPerson->DOB().serial() : 0.0) && dobValid_ == (aPerson && aPerson->DOBValid());
    }

    // Steps a month apart are at least 28 days apart: one slot per 28 days holds every step of a
    // scenario; a step from another start date replaces the slot's. The month loop asks for every
    // month of every scenario, so the usual case (a step seen before) stays inline.
    const TSSPaymentMonth& Month(const TSSBasePerson* aPerson, DateTime aStep)
    {
        const int day = aStep.dayNumber();
        const unsigned i = static_cast<unsigned>(day - base_) / 28u;
        if (day >= base_ && i < slots_.size() && slots_[i].step == day)
            return slots_[i].month;
        return Fill(aPerson, aStep);
    }

private:
    [[gnu::noinline]] const TSSPaymentMonth& Fill(const TSSBasePerson* aPerson, DateTime aStep)
    {
        const int day = aStep.dayNumber();
        if (slots_.empty())
            base_ = day - 28 * 12;
        if (day < base_) {
            // An earlier start than any before: room in front, in whole slots.
            const int extra = (base_ - day + 27) / 28 + 12;
            slots_.insert(slots_.begin(), static_cast<std::size_t>(extra), Slot());
            base_ -= extra * 28;
        }
        const int i = (day - base_) / 28;
        if (static_cast<std::size_t>(i) >= slots_.size())
            slots_.resize(static_cast<std::size_t>(i) + 13 * 12);
        Slot& s = slots_[static_cast<std::size_t>(i)];
        s.month = Work(aPerson, aStep);
        s.step = day;
        return s.month;
    }
    TSSPaymentMonth Work(const TSSBasePerson* aPerson, DateTime aStep) const
    {
        return TSSMonthlyIncome(aPerson, GetPaymentDate(week_, aStep)).PaymentMonth();
    }
    struct Slot {
        std::int32_t step = std::numeric_limits<std::int32_t>::min();
        TSSPaymentMonth month;
    };
    double dob_;
    bool dobValid_;
    TSSPaymentDayOfMonth week_;
    int base_ = 0;
    std::vector<Slot> slots_;
};

// Valid until the next call (which may make room for another person's calendar).
TPaymentCalendar& PaymentCalendarOf(const TSSBasePerson* aPerson, TSSPaymentDayOfMonth aWeek)
{
    // A grid has two persons; a few more calendars cover a client switched back and forth.
    thread_local std::vector<TPaymentCalendar> calendars;
    for (TPaymentCalendar& c : calendars)
        if (c.IsFor(aPerson, aWeek))
            return c;
    if (calendars.size() >= 8)
        calendars.clear();
    return calendars.emplace_back(aPerson, aWeek);
}

TSSPaymentMonth PaymentMonthOf(const TSSBasePerson* aPerson, TSSPaymentDayOfMonth aWeek, DateTime aStep)
{
    return PaymentCalendarOf(aPerson, aWeek).Month(aPerson, aStep);
}

} // namespace

bool TSSScenarioCalculator::HasAdjustment(const TSSActions& aInForce)
{
    for (int i = 0; i < aInForce.Count(); ++i)
        if (aInForce[i]->ActionType == T::ssaEaringIncomePIAAdj || aInForce[i]->ActionType == T::ssaEarnedIncomePIASpousalAdj)
            return true;
    return false;
}

TSSCalcPerson* TSSScenarioCalculator::Other(const TSSCalcPerson& p)
{
    if (persons_.size() < 2 || !persons_[1]->Active)
        return nullptr;
    return persons_[0].get() == &p ? persons_[1].get() : persons_[0].get();
}

void TSSScenarioCalculator::Run()
{
    TSocialSecurityData& data = *scenario_.Data();
    const bool withSpouse = scenario_.HasSpouse();
    const TSSActions& clientActions = scenario_.Client().Actions();
    const TSSActions& spouseActions = scenario_.Spouse().Actions();
    const DateTime now = now_;
    const DateTime today = now.datePart();

    DateTime start = today;
    int lastYear = YearOf(today) - 1;
    if (!withSpouse || spouseActions.Empty()) {
        if (!clientActions.Empty()) {
            start = clientActions[0]->Date();
            lastYear = data.Client().LifeExpectYear();
        }
    } else {
        DateTime earliest;
        for (const TSSActions* a : {&clientActions, &spouseActions})
            if (!a->Empty() && (earliest.serial() == 0 || (*a)[0]->Date() < earliest))
                earliest = (*a)[0]->Date();
        start = earliest;
        lastYear = std::max(data.Client().LifeExpectYear(), data.Spouse().LifeExpectYear());
    }
    if (start < today)
        start = today;
    start_ = start;
    firstYear_ = YearOf(start);

    scenario_.Client().Clear();
    scenario_.Spouse().Clear();
    const int lastActive = withSpouse ? 1 : 0;
    persons_.reserve(2);
    parts_.reserve(2);
    for (int i = 0; i < 2; ++i) {
        const TClientSpouse cs = i == 0 ? TClientSpouse::csClient : TClientSpouse::csSpouse;
        TSSPersonScenario& ps = scenario_.GetPerson(cs);
        auto p = std::make_unique<TSSCalcPerson>(cs, data.GetPerson(cs), ps);
        ps.Actions().ResetEarnedIncomeAdj();
        ps.Actions().ResetEarnedIncomeSpousalAdj();
        p->Active = i <= lastActive;
        p->InForce.Reserve(8);
        p->IncomeTypes.Reserve(8);
        ps.Incomes().BeginUpdate();
        p->Data->CalcIncomeUntilRetire(start);
        persons_.push_back(std::move(p));
    }

    struct EndUpdates {
        TSSScenario& s;
        ~EndUpdates()
        {
            s.Client().Incomes().EndUpdate();
            s.Spouse().Incomes().EndUpdate();
        }
    } endUpdates{scenario_};

    for (auto& p : persons_)
        p->HasErrors = p->Scenario->HasErrors(now);
    if (persons_[0]->HasErrors || (withSpouse && persons_[1]->HasErrors))
        return;
    // Room for the months a person has entries in (from the first claim to the end of the year of
    // the life expectancy): thousands of scenarios keep their months, so room they never use is
    // memory every scenario touches for nothing.
    for (auto& p : persons_) {
        const TSSActions& actions = p->Scenario->Actions();
        if (!p->Active || actions.Empty())
            continue;
        const DateTime first = std::max(start, actions[0]->Date());
        const int lastEntryYear = std::min(p->Data->LifeExpectYear(), lastYear);
        p->Scenario->Incomes().Reserve(std::max(1, (lastEntryYear - YearOf(first)) * 12 + 13 - MonthOf(first) + 1));
    }

    for (int year = firstYear_; year <= lastYear; ++year) {
        const DateTime firstOfYear = EncodeDate(year, 1, 1);
        const DateTime lastOfYear = firstOfYear + (DaysInAYear(year) - 1);
        for (auto& p : persons_) {
            if (!p->Active)
                continue;
            const int lifeYear = p->Data->LifeExpectYear();
            if (year < lifeYear)
                p->EndDate = lastOfYear;
            else if (year == lifeYear)
                p->EndDate = p->Data->LifeExpectDate();
            else
                p->EndDate = DateTime(-1);
            p->StartDate = p->EndDate.serial() > 0 ? (year == firstYear_ ? start : firstOfYear) : DateTime(-1);
            p->EarningsTestReduce = p->Data->EarningsTestActive() && p->EndDate.serial() > -1
                                        ? p->Data->EarningsTestReductionForYear(year).toDouble()
                                        : 0.0;
        }
        CalculateYear(year);
    }
}

void TSSScenarioCalculator::CalculateYear(int aYear)
{
    // Reused from year to year: the loop allocates nothing once it runs.
    std::vector<TSSCalcPerson*>& parts = parts_;
    parts.clear();
    DateTime periodEnd(-1);
    for (auto& p : persons_) {
        const TSSActions& actions = p->Scenario->Actions();
        p->TakesPart = p->Active && !actions.Empty() && p->EndDate >= actions[0]->Date() && !p->HasErrors;
        // The actions in force carry over into the new year unless one is due or an adjustment,
        // whose income is worked out again, is among them.
        p->InForceKnown = p->TakesPart && p->InForceKnown && !HasAdjustment(p->InForce);
        if (!p->InForceKnown)
            p->InForce.Clear();
        p->IncomeTypes.Clear();
        p->IncomesCollected = false;
        p->TemplateReady = false;
        if (p->TakesPart) {
            parts.push_back(p.get());
            periodEnd = std::max(periodEnd, p->EndDate);
        }
    }
    if (parts.empty())
        return;

    DateTime d = parts.front()->StartDate;
    for (TSSCalcPerson* p : parts)
        d = std::min(d, p->StartDate);
    auto refresh = [&](TSSCalcPerson* p) {
        p->Scenario->Actions().GetActionsForDate(d, p->InForce, p->NextActionDate);
        if (p->SurvivorWithheldMonths > 0 && d < p->SurvivorFRAMonth)
            p->NextActionDate = std::min(p->NextActionDate, p->SurvivorFRAMonth);
        p->InForceKnown = true;
        p->IncomesCollected = false;
    };
    for (;;) {
        bool any = false;
        for (TSSCalcPerson* p : parts) {
            if (!p->InForceKnown || p->NextActionDate <= d)
                refresh(p);
            any = any || !p->InForce.Empty();
        }
        if (any || d > periodEnd)
            break;
        d = FirstDayOfNextMonth(d);
    }
    if (d > periodEnd)
        return;

    // Months are stepped by their lengths: the loop runs for every month of every scenario.
    const auto start = DecodeDate(d);
    int year = start.year, month = start.month;
    while (d <= periodEnd) {
        // The incomes of the actions in force change within a year only when the set changes or
        // an adjustment at full retirement age counts another withheld month.
        for (TSSCalcPerson* p : parts)
            if (!p->IncomesCollected) {
                CollectIncomes(*p, Other(*p), aYear, d);
                p->IncomesCollected = !HasAdjustment(p->InForce);
            }
        bool repeats = true;
        for (TSSCalcPerson* p : parts)
            repeats = MonthRepeatsTemplate(*p, d, month) && repeats;
        if (repeats) {
            // Nothing but the date changes until an action's date, the end of a life or of the
            // year: those months are filled person by person without the earnings test, which
            // has nothing to do in them.
            DateTime steps[14];
            int count = 0;
            DateTime next(9999999);
            for (TSSCalcPerson* p : parts)
                next = std::min(next, p->NextActionDate);
            auto sameSide = [&](DateTime x) {
                for (TSSCalcPerson* p : parts)
                    if ((x > p->EndDate) != p->TemplateBeyondEnd)
                        return false;
                return true;
            };
            do {
                steps[count++] = d;
                d += DaysInAMonth(year, month);
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            } while (count < 14 && d <= periodEnd && d < next && sameSide(d));
            for (TSSCalcPerson* p : parts) {
                if (p->MonthTemplate.Count() == 0)
                    continue; // pays nothing, adds no month
                const TSSBasePerson* person = p->Scenario->Incomes().Person();
                TPaymentCalendar& calendar = PaymentCalendarOf(person, p->Data->SSDayOfMonth());
                for (int i = 0; i < count; ++i) {
                    p->PaymentMonth = calendar.Month(person, steps[i]);
                    p->PaymentDate = DateTime(static_cast<double>(p->PaymentMonth.DateInt));
                    if (!p->Scenario->Incomes().AppendMonth(p->PaymentMonth, p->MonthTemplate))
                        PayIncomes(*p, steps[i]);
                }
            }
            for (TSSCalcPerson* p : parts)
                if (p->NextActionDate <= d)
                    refresh(p);
            continue;
        }
        for (TSSCalcPerson* p : parts) {
            p->PaymentMonth = PaymentMonthOf(p->Scenario->Incomes().Person(), p->Data->SSDayOfMonth(), d);
            p->PaymentDate = DateTime(static_cast<double>(p->PaymentMonth.DateInt));
        }
        for (TSSCalcPerson* p : parts)
            PayIncomes(*p, d);
        // Each person's withholding looks at the other's reduction as it stood before this step.
        double reduceAtStart[2] = {persons_[0]->EarningsTestReduce, persons_[1]->EarningsTestReduce};
        for (TSSCalcPerson* p : parts) {
            TSSCalcPerson* other = Other(*p);
            const double otherReduce = other ? reduceAtStart[other == persons_[0].get() ? 0 : 1] : 0.0;
            ApplyEarningsTest(*p, other, otherReduce, d, month);
        }
        d += DaysInAMonth(year, month);
        if (++month > 12) {
            month = 1;
            ++year;
        }
        for (TSSCalcPerson* p : parts)
            if (p->NextActionDate <= d)
                refresh(p);
    }
}

void TSSScenarioCalculator::RecomputeOwnAdjustment(TSSCalcPerson& p, TSSAction& aAction)
{
    // At full retirement age the own benefit is recomputed without the reduction for the months
    // whose benefits were withheld under the earnings test.
    auto& adj = static_cast<TSSPIAAdjAction&>(aAction);
    const TSSAction* filed = p.Scenario->Actions().GetPrevAction(&aAction);
    const int k = filed ? filed->MonthsEarly - adj.EarnedIncomeAdjMonths : 0;
    if (p.Data->BenefitMethod == TSSBenefitMethod::ssbmHistoricalIncome && filed) {
        int m = 0;
        const DateTime date = IncMonth(filed->Date(), adj.EarnedIncomeAdjMonths);
        aAction.Income = p.Data->CalcFromHistoricalIncome(date, date, m).toDouble();
    } else {
        aAction.Income = p.Data->CalcAdjustedBenefit(p.Data->PIA(), -std::max(0, k)).toDouble();
    }
}

void TSSScenarioCalculator::RecomputeSpousalAdjustment(TSSCalcPerson& p, const TSSCalcPerson* other, TSSAction& aAction, double aOwnToday)
{
    // The spousal benefit is recomputed at full retirement age the way the own benefit is: the
    // reduction counts only the months before FRA in which the spousal benefit was actually paid,
    // so the withheld spousal months are taken off the months early of the spousal filing. The
    // excess itself is half the worker's PIA less the person's own PIA (the worker is the other
    // person). The month step subtracts the own benefit again, so the own benefit in today's
    // dollars is added back here.
    auto& adj = static_cast<TSSPIAAdjAction&>(aAction);
    const TSSAction* spousal = p.Scenario->Actions().GetPrevAction(&aAction);
    if (!spousal || !other) {
        aAction.Income = 0;
        return;
    }
    const double excess = other->Data->GetSpousalBenefit(*p.Data, true).toDouble();
    const int k = std::max(0, spousal->MonthsEarly - adj.EarnedIncomeAdjMonths);
    const double reduced = SSBenefitRoundDown(excess - MoneyRound(excess * (k > 0 ? SSSpousalReductionFactor(k) : 0.0)));
    aAction.Income = reduced + aOwnToday;
}

double TSSScenarioCalculator::SurvivorIncome(const TSSCalcPerson& p, const TSSCalcPerson* other, const TSSAction& aAction,
                                             DateTime aMonth) const
{
    // From the survivor full retirement age the widow(er)'s reduction counts only the months
    // before it in which the benefit was paid: those withheld under the earnings test are taken
    // off, as for an own benefit (20 CFR 404.412; 42 U.S.C. 402(q)(7)), and the limit of
    // 402(e)(2)(D) still holds.
    if (p.SurvivorWithheldMonths == 0 || aMonth < p.SurvivorFRAMonth)
        return aAction.Income;
    const DateTime counted = IncMonth(aAction.Date(), p.SurvivorWithheldMonths);
    if (scenario_.HasSpouse()) {
        // A couple's: on the deceased's record.
        if (!other)
            return aAction.Income;
        return std::max(aAction.Income, other->Scenario->SurvivorBenefitOnRecord(p.Data->DOB(), counted));
    }
    // A widow(er)'s own scenario: on the late spouse's PIA.
    const auto* client = dynamic_cast<const TSSClient*>(p.Data.get());
    if (!client || !client->HasWidowBenes || client->PredeceasedPIA <= Money())
        return aAction.Income;
    return std::max(aAction.Income, SSSurvivorBenefitFrom(Money(), client->PredeceasedPIA, client->DOB(), counted).toDouble());
}

void TSSScenarioCalculator::CollectIncomes(TSSCalcPerson& p, const TSSCalcPerson* other, int aYear, DateTime aMonth)
{
    p.IncomeTypes.Clear();
    p.TemplateReady = false;
    const int n = std::max(0, aYear - scenario_.CurrentYear());
    const double f = scenario_.Data()->EffectiveCOLA();
    // Own benefit in today's dollars, for the recomputed spousal benefit.
    double ownToday = 0;
    p.OwnFiledFor = -1;
    for (int i = 0; i < p.InForce.Count(); ++i) {
        TSSAction& a = *p.InForce[i];
        if (a.ActionType == T::ssaEaringIncomePIAAdj) {
            RecomputeOwnAdjustment(p, a);
            ownToday = a.Income;
            if (const TSSAction* filed = p.Scenario->Actions().GetPrevAction(&a))
                p.OwnFiledFor = p.Grown(*filed, filed->Income, aYear, n, f);
            break;
        }
        if (a.ActionType == T::ssaFile || a.ActionType == T::ssaCurrBenefits)
            ownToday += a.Income;
    }
    const TSSAction* last = nullptr;
    for (int i = 0; i < p.InForce.Count(); ++i) {
        TSSAction& a = *p.InForce[i];
        if (a.ActionType == T::ssaEarnedIncomePIASpousalAdj)
            RecomputeSpousalAdjustment(p, other, a, ownToday);
        const double x = p.Grown(a, a.ActionType == T::ssaSurvivor ? SurvivorIncome(p, other, a, aMonth) : a.Income, aYear, n, f);
        if ((last && last->ActionType == T::ssaRestrictedApplication) || a.ActionType == T::ssaSurvivor) {
            p.IncomeTypes.Clear();
            p.IncomeTypes.AddIncome(x, false, &a);
        } else if (a.ActionType == T::ssaEarnedIncomePIASpousalAdj) {
            p.IncomeTypes.AddIncome(std::max(0.0, x - p.IncomeTypes.OwnIncome()), false, &a);
        } else {
            p.IncomeTypes.AddIncome(x, false, &a);
        }
        last = &a;
    }
}

double TSSScenarioCalculator::PaymentOf(const TSSCalcPerson& p, const TSSScenarioIncomeType& e, DateTime aMonth) const
{
    if (aMonth > p.EndDate)
        return 0;
    // A survivor benefit pays only its excess over one's own benefit once that starts after it
    // (42 U.S.C. 402(k)(3)(A)).
    if (e.Action->ActionType == T::ssaSurvivor)
        return std::max(0.0, e.Income - p.IncomeTypes.OwnIncome());
    // A spousal filing's income is the own benefit filed for plus the reduced excess, of which the
    // excess is paid; the own benefit's recomputation at FRA does not take from it.
    if (e.Action->ActionType == T::ssaSpousal)
        return std::max(0.0, e.Income - (p.OwnFiledFor >= 0 ? p.OwnFiledFor : p.IncomeTypes.OwnIncome()));
    return e.Income;
}

bool TSSScenarioCalculator::MonthRepeatsTemplate(TSSCalcPerson& p, DateTime aMonth, int aMonthNumber)
{
    // Most months of a scenario pay what the month before paid: the same incomes in force, no
    // earnings test withholding and no repayment due. Those months take a copy of one prepared
    // month instead of paying each income again; the figures are the same.
    if (!p.IncomesCollected || p.EarningsTestReduce > 0 || (aMonthNumber == 1 && p.EarningsTestOverwithheld > 0))
        return false;
    const bool beyondEnd = aMonth > p.EndDate;
    if (p.TemplateReady && p.TemplateBeyondEnd == beyondEnd)
        return true;
    p.TemplateReady = false;
    p.MonthTemplate = TSSIncomeTypes();
    for (int i = 0; i < p.IncomeTypes.Count(); ++i) {
        const TSSScenarioIncomeType& e = p.IncomeTypes[i];
        const double amount = PaymentOf(p, e, aMonth);
        // The first payment of an action is remembered as its future value: that month is paid the
        // usual way.
        if (e.Action->IncomeFV == 0 && amount != 0)
            return false;
        p.MonthTemplate.Add(e.Action->ActionType, amount);
    }
    p.TemplateReady = true;
    p.TemplateBeyondEnd = beyondEnd;
    return true;
}

void TSSScenarioCalculator::PayIncomes(TSSCalcPerson& p, DateTime aMonth)
{
    TSSMonthlyIncomes& incomes = p.Scenario->Incomes();
    for (int i = 0; i < p.IncomeTypes.Count(); ++i) {
        const TSSScenarioIncomeType& e = p.IncomeTypes[i];
        const double amount = PaymentOf(p, e, aMonth);
        if (p.EarningsTestReduce > 0 && !e.Action->HasEarningsTestNote())
            e.Action->Notes << EarningsTestNote;
        if (e.Action->IncomeFV == 0)
            e.Action->IncomeFV = amount;
        incomes.Add(p.PaymentMonth, e.Action->ActionType, amount);
    }
}

void TSSScenarioCalculator::ApplyEarningsTest(TSSCalcPerson& p, TSSCalcPerson* other, double aOtherReduce, DateTime aMonth,
                                              int aMonthNumber)
{
    TSSMonthlyIncomes& incomes = p.Scenario->Incomes();
    if (aMonthNumber == 1 && p.EarningsTestOverwithheld > 0) {
        incomes.Add(p.PaymentDate, T::ssaEarnedIncomeOverwithheld, p.EarningsTestOverwithheld);
        p.EarningsTestOverwithheld = 0;
    }
    if (!(p.EarningsTestReduce > 0) || aMonth >= p.Data->FRAYearMonth() || p.Data->IsFirstYearMonthNotWorked(aMonth))
        return;
    double w = incomes.IncomeByType(p.PaymentDate, {T::ssaFile});
    if (w > 0)
        incomes.Add(p.PaymentDate, T::ssaEarnedIncomeFRAAdj, w);
    // A survivor benefit is withheld as every benefit under full retirement age is (20 CFR
    // 404.415); its months withheld are counted for its recomputation at that age.
    const double v = incomes.IncomeByType(p.PaymentDate, {T::ssaSurvivor});
    if (v > 0) {
        incomes.Add(p.PaymentDate, T::ssaEarnedIncomeFRAAdj, v);
        if (p.SurvivorWithheldMonths++ == 0)
            p.SurvivorFRAMonth = p.Data->SurvivorFRAFirstDayOfMonth();
        p.NextActionDate = std::min(p.NextActionDate, p.SurvivorFRAMonth);
    }
    double s = 0, x = 0;
    if (other) {
        if (aOtherReduce <= 0) {
            s = incomes.IncomeByType(p.PaymentDate, {T::ssaSpousal});
            if (s > 0) {
                incomes.Add(p.PaymentDate, T::ssaEarnedIncomeFRAAdj, s);
                w += s;
            }
        }
        TSSMonthlyIncomes& otherIncomes = other->Scenario->Incomes();
        x = other->TakesPart ? otherIncomes.IncomeByType(other->PaymentDate, {T::ssaSpousal}) : 0.0;
        if (x > 0) {
            otherIncomes.Add(other->PaymentDate, T::ssaEarnedIncomeFRAAdj, x);
            // Months in which the other's spousal benefit was withheld because of this person's
            // work also lift the reduction of that spousal benefit at the other's FRA.
            if (TSSPIAAdjAction* adj = other->Scenario->Actions().AddEarnedIncomeSpousalAdj(*other->Data))
                other->NextActionDate = std::min(other->NextActionDate, adj->Date());
        }
    }
    const double t = w + v + x;
    if (w > 0) {
        if (TSSPIAAdjAction* adj = p.Scenario->Actions().AddEarnedIncomeAdj(*p.Data))
            p.NextActionDate = std::min(p.NextActionDate, adj->Date());
    }
    if (s > 0) {
        if (TSSPIAAdjAction* adj = p.Scenario->Actions().AddEarnedIncomeSpousalAdj(*p.Data))
            p.NextActionDate = std::min(p.NextActionDate, adj->Date());
    }
    const double excess = t - p.EarningsTestReduce;
    if (excess > 0) {
        const double own = x == 0 ? excess : MoneyRound(excess * (w + v) / t);
        p.EarningsTestOverwithheld += own;
        if (x > 0 && other)
            other->EarningsTestOverwithheld += excess - own;
        p.EarningsTestReduce = 0;
    } else {
        p.EarningsTestReduce -= t;
    }
}

} // namespace qarn::socialsecurity
