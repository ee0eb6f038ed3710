// Normal and early retirement eligibility of a defined-benefit account: the earliest leave and
// benefit dates, the benefit start from the deferred-retirement election, and qualifying service.
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using namespace plans;

namespace {

const DateTime kNoDate(146098.0); // 31 December 2299

// Up to four condition dates of one requirement; the set's date is the latest of them.
struct DateSet {
    DateTime latest;
    bool any = false;
    void add(DateTime aDate)
    {
        latest = any ? std::max(latest, aDate) : aDate;
        any = true;
    }
};

Money years(double aValue) { return Money::fromDouble(RoundTo(aValue, 4)); }

} // namespace

double TDBAccount::qualifyingPercent() const
{
    const auto& rules = dbPlan_->EarlyRetire;
    return rules.QualifingMethodLessThanThreshold ? 100.0 : rules.PercentYOSQualifesForFullYear;
}

DateTime TDBAccount::dateAtAge(double aAge) const { return core::CalculateDate(person_->DOB(), aAge); }

DateTime TDBAccount::dateAtYOS(double aYOS) { return person_->DateForQualifyingYOS(aYOS, qualifyingPercent()); }

DateTime TDBAccount::dateAtAgePlusYOS(double aN) { return person_->DateForAgePlusQualifyingYOS(aN, qualifyingPercent()); }

// --- qualifying service ---

double TDBAccount::QualifyingYOSThrough(DateTime aDate)
{
    if (!person_ || !dbPlan_)
        return 0;
    double yos = 0;
    const auto& rules = dbPlan_->EarlyRetire;
    if (rules.LessThanFullTimeQualifiesForFullCrediting) {
        TEmploymentHistory single;
        const TEmploymentHistory* history = &person_->PlanHistory();
        if (history->Count() == 0) {
            single.AddTier(DateTime(-1.0), DateTime(-1.0), 100);
            history = &single;
        }
        const DateTime separation = SeparationDate(), doe = person_->DOE();
        const int cached = qualifiedHistory_.ByEndDate(aDate);
        if (cached >= 0 && qualifiedHistory_.Items(cached).Matches(PlanID(), *history, aDate, separation, doe)) {
            yos = qualifiedHistory_.Items(cached).YOS;
        } else {
            if (cached >= 0)
                qualifiedHistory_.Delete(cached);
            DateTime start = doe;
            double total = 0;
            if (person_->YOSMethod() == TRetireYOSMethod::rymDateYOS) {
                start = person_->YOSDate() + 1;
                total = person_->YOSThroughDate();
            }
            const double qualifying = std::max(qualifyingPercent(), 0.0001);
            auto earn = [&](DateTime aFrom, DateTime aTo, double aWorth) {
                const double pct = history->PercentEmployedInPeriod(doe, separation, aFrom, aTo);
                total += pct >= qualifying ? aWorth : pct / qualifying * aWorth;
            };
            if (rules.QualifingYOSTimePeriodMethod) {
                for (DateTime m = core::FirstDayOfMonth(start); m <= core::LastDayOfMonth(aDate); m = core::FirstDayOfNextMonth(m))
                    earn(m, core::LastDayOfMonth(m), 1.0 / 12);
            } else {
                for (int y = core::YearOf(start); y <= core::YearOf(aDate); ++y)
                    earn(core::EncodeDate(y, 1, 1), core::EncodeDate(y, 12, 31), 1);
            }
            yos = RoundTo(total, 4);
            THoldQualifiedHistory& entry = qualifiedHistory_.Add(PlanID(), doe, aDate, separation);
            entry.YOS = yos;
            for (int i = 0; i < history->Count(); ++i)
                entry.History.push_back(history->GetTier(i));
        }
    } else if (person_->YOSMethod() == TRetireYOSMethod::rymDateYOS || aDate != person_->RetireDate()) {
        const bool byDate = person_->YOSMethod() == TRetireYOSMethod::rymDateYOS;
        yos = byDate ? person_->YOSThroughDate() : 0;
        if (!byDate || aDate > person_->YOSDate() + 1)
            yos += byDate ? person_->YOSBetween(person_->YOSDate() + 1, aDate) : person_->YOSThrough(aDate);
    } else {
        yos = person_->YOSThrough(aDate);
    }
    return yos + RetireYOSAdjust() + addQualifyingYOS_;
}

// --- normal retirement ---

void TDBAccount::CalcNormalRetireOptions(TDBRetireAgeElgibilityOptions& aOptions)
{
    aOptions.Clear();
    if (!person_ || !dbPlan_ || person_->DOE().serial() <= 0)
        return;
    if (normalCache_.Lookup(*this, aOptions))
        return;
    TDBRetireAgeElgibilityOptions early;
    if (eligibilityByScript(aOptions, early))
        return;
    calcNormalUncached(aOptions);
    normalCache_.Add(*this, aOptions);
}

void TDBAccount::calcNormalUncached(TDBRetireAgeElgibilityOptions& r)
{
    const TRetireActNotations saved = Notations();
    const DateTime valuation = ValuationDate();
    const double nowYOS = QualifyingYOSThrough(valuation);
    const double nowAge = core::CalculateAge(person_->DOB(), valuation);
    const double ssfra = person_->SSFRA();
    const auto& reqs = dbPlan_->EarlyRetire.NormalRequirements;
    const DateTime lifeDate = person_->RetireLifeExpectDate();

    // Earliest leave.
    bool won = false;
    DateTime bestLeave, bestStart;
    for (int i = 0; i < reqs.Count(); ++i) {
        const auto& q = reqs.Items(i);
        const double age = q.RequiredAge(ssfra);
        DateSet service, start;
        if (age > 0)
            start.add(q.AgePlusYOS > 0 ? dateAtAge(q.AgePlusYOS - nowYOS) : dateAtAge(age));
        if (q.YOS > 0) {
            service.add(nowYOS >= q.YOS ? valuation : dateAtYOS(q.YOS));
            if (q.AgePlusYOS > 0)
                start.add(dateAtAge(q.AgePlusYOS - std::max(q.YOS, nowYOS)));
        }
        if (age <= 0 && q.YOS <= 0 && q.AgePlusYOS > 0) {
            const double needed = q.AgePlusYOS - nowAge - nowYOS;
            const TEmploymentHistory& history = person_->PlanHistory();
            const DateTime date = history.HasHistory() ? history.DateForAgePlusYOS(valuation, needed, qualifyingPercent())
                                                       : core::CalculateDate(valuation, needed / 2);
            if (date < lifeDate)
                start.add(date);
        }
        const DateTime leave = std::max(valuation, service.any ? core::LastDayOfMonth(service.latest) : valuation);
        if (leave >= kNoDate || (start.any && start.latest >= kNoDate))
            continue;
        const DateTime startDate = start.any ? start.latest : DateTime();
        if (!won || leave < bestLeave || (leave == bestLeave && startDate < bestStart)) {
            won = true;
            bestLeave = leave, bestStart = startDate;
        }
    }
    if (won) {
        r.EarliestLeaveDate = bestLeave;
        r.EarliestLeaveAge = EligibilityAge(person_->DOB(), bestLeave);
        r.EarliestLeaveYOS = years(QualifyingYOSThrough(bestLeave));
        r.DeferredStartDate = core::LastDayOfMonth(std::max(bestStart, bestLeave));
        r.DeferredStartAge = EligibilityAge(person_->DOB(), r.DeferredStartDate);
    }

    // Same leave and benefit date.
    bool any = false;
    DateTime same;
    for (int i = 0; i < reqs.Count(); ++i) {
        const auto& q = reqs.Items(i);
        const double age = q.RequiredAge(ssfra);
        DateSet set;
        if (age > 0)
            set.add(dateAtAge(age));
        if (q.YOS > 0)
            set.add(dateAtYOS(q.YOS));
        if (q.AgePlusYOS > 0)
            set.add(dateAtAgePlusYOS(q.AgePlusYOS));
        if (set.any && set.latest < kNoDate && (!any || set.latest < same))
            same = set.latest, any = true;
    }
    if (any) {
        r.SameLeaveAndBenefitDate = core::LastDayOfMonth(same);
        r.SameLeaveAndBenefitAge = EligibilityAge(person_->DOB(), r.SameLeaveAndBenefitDate);
        r.SameLeaveAndBenefitYOS = years(QualifyingYOSThrough(r.SameLeaveAndBenefitDate));
    }

    // Current benefit.
    const DateTime retire = person_->RetireDate();
    if (deferredRetire_->Data().Election() == dbdreNone && any && retire >= r.SameLeaveAndBenefitDate) {
        r.CopySameLeaveToCurrent();
    } else {
        const double y = QualifyingYOSThrough(retire);
        bool found = false;
        DateTime best;
        for (int i = 0; i < reqs.Count(); ++i) {
            const auto& q = reqs.Items(i);
            if (y < q.YOS)
                continue;
            const double age = q.RequiredAge(ssfra);
            DateTime date;
            if (age > 0)
                date = q.AgePlusYOS > 0 ? dateAtAge(std::max(q.AgePlusYOS - y, age)) : dateAtAge(age);
            else if (q.AgePlusYOS > 0) {
                const double wait = q.AgePlusYOS - y - person_->RetireAgeDbl();
                date = wait > 0 ? core::CalculateDate(retire, wait) : retire;
            } else
                continue;
            date = std::max(date, retire);
            if (!found || date < best)
                best = date, found = true;
        }
        if (found && best < kNoDate) {
            r.CurrentBenefitDate = core::LastDayOfMonth(best);
            r.CurrentBenefitAge = EligibilityAge(person_->DOB(), r.CurrentBenefitDate);
            r.CurrentBenefitYOS = years(QualifyingYOSThrough(r.CurrentBenefitDate));
        }
    }
    Notations().Assign(saved);
}

// --- early retirement ---

void TDBAccount::CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions)
{
    aOptions.Clear();
    if (!person_ || !dbPlan_ || !dbPlan_->EarlyRetire.Allowed || person_->DOE().serial() <= 0)
        return;
    if (earlyCache_.Lookup(*this, aOptions))
        return;
    TDBRetireAgeElgibilityOptions normal;
    if (eligibilityByScript(normal, aOptions))
        return;
    CalcNormalRetireOptions(normal);
    calcEarlyUncached(aOptions, normal);
    earlyCache_.Add(*this, aOptions);
}

void TDBAccount::calcEarlyUncached(TDBRetireAgeElgibilityOptions& r, const TDBRetireAgeElgibilityOptions& normal)
{
    const TRetireActNotations saved = Notations();
    const DateTime valuation = ValuationDate();
    const double nowYOS = QualifyingYOSThrough(valuation);
    const double nowAge = core::CalculateAge(person_->DOB(), valuation);
    const auto& reqs = dbPlan_->EarlyRetire.EarlyRequirements;
    auto withinNormal = [](DateTime aNormal, int aYears) { return core::IncMonth(aNormal + 1, -12 * aYears) - 1; };

    // Earliest leave.
    bool won = false;
    DateTime bestService, bestStart;
    for (int i = 0; i < reqs.Count(); ++i) {
        const auto& q = reqs.Items(i);
        if (q.YearsWithinNormalAge > 0 && q.Age <= 0 && q.YOS <= 0)
            throw core::EQARNError(QStringLiteral("Years within Normal Retirement Age with no Age or YOS requirement is not "
                                                  "handled. Please contact support about this issue."));
        DateSet service, start;
        if (q.Age > 0) {
            const double yosAtAge = q.Age > nowAge ? person_->YOSAtAge(q.Age) : nowYOS;
            start.add(q.AgePlusYOS > 0 ? dateAtAge(std::max(q.Age, q.AgePlusYOS - yosAtAge)) : dateAtAge(q.Age));
        }
        if (q.YOS > 0) {
            double counted;
            DateTime serviceDate;
            if (nowYOS >= q.YOS) {
                serviceDate = valuation, counted = nowYOS;
            } else {
                serviceDate = dateAtYOS(q.YOS);
                if (q.Age > 0)
                    serviceDate = std::max(serviceDate, dateAtAge(q.Age));
                counted = q.YOS;
            }
            service.add(serviceDate);
            if (q.AgePlusYOS > 0)
                start.add(std::max(serviceDate, dateAtAge(q.AgePlusYOS - counted)));
        }
        if (q.YearsWithinNormalAge > 0 && normal.EarliestLeaveDate.serial() > 0)
            service.add(withinNormal(normal.EarliestLeaveDate, q.YearsWithinNormalAge));
        if (q.Age <= 0 && q.YOS <= 0 && q.AgePlusYOS > 0) {
            const DateTime date = dateAtAgePlusYOS(q.AgePlusYOS);
            if (date < person_->RetireLifeExpectDate())
                start.add(std::max(date, valuation));
        }
        const DateTime s = service.any ? service.latest : DateTime();
        const DateTime st = start.any ? start.latest : DateTime();
        if (s >= kNoDate || st >= kNoDate)
            continue;
        if (!won || s < bestService || (s == bestService && st < bestStart))
            won = true, bestService = s, bestStart = st;
    }
    if (won && normal.EarliestLeaveDate.serial() > 0) {
        const DateTime leave = core::LastDayOfMonth(std::max(bestService, valuation));
        const DateTime start = core::LastDayOfMonth(std::max(bestStart, bestService));
        if (leave < normal.EarliestLeaveDate || (leave == normal.EarliestLeaveDate && start < normal.DeferredStartDate)) {
            r.EarliestLeaveDate = leave;
            r.EarliestLeaveAge = EligibilityAge(person_->DOB(), leave);
            r.EarliestLeaveYOS = years(QualifyingYOSThrough(leave));
            r.DeferredStartDate = start;
            r.DeferredStartAge = EligibilityAge(person_->DOB(), start);
        }
    }

    // Same leave and benefit date.
    bool any = false;
    DateTime same;
    for (int i = 0; i < reqs.Count(); ++i) {
        const auto& q = reqs.Items(i);
        DateSet set;
        if (q.AgePlusYOS > 0)
            set.add(dateAtAgePlusYOS(q.AgePlusYOS));
        if (q.YOS > 0)
            set.add(dateAtYOS(q.YOS));
        if (q.YearsWithinNormalAge > 0 && normal.SameLeaveAndBenefitDate.serial() > 0)
            set.add(withinNormal(normal.SameLeaveAndBenefitDate, q.YearsWithinNormalAge));
        if (q.Age > 0)
            set.add(dateAtAge(q.Age));
        if (set.any && set.latest < kNoDate && (!any || set.latest < same))
            same = set.latest, any = true;
    }
    if (any) {
        const DateTime date = core::LastDayOfMonth(same);
        if (normal.SameLeaveAndBenefitDate.serial() <= 0 || date < normal.SameLeaveAndBenefitDate) {
            r.SameLeaveAndBenefitDate = std::max(date, valuation);
            r.SameLeaveAndBenefitAge = EligibilityAge(person_->DOB(), r.SameLeaveAndBenefitDate);
            r.SameLeaveAndBenefitYOS = years(QualifyingYOSThrough(r.SameLeaveAndBenefitDate));
        } else {
            r.SameLeaveAndBenefitDate = normal.SameLeaveAndBenefitDate;
            r.SameLeaveAndBenefitAge = normal.SameLeaveAndBenefitAge;
            r.SameLeaveAndBenefitYOS = normal.SameLeaveAndBenefitYOS;
        }
    }

    // Current benefit.
    const DateTime retire = person_->RetireDate();
    if (r.SameLeaveAndBenefitDate.serial() > 0 && retire >= r.SameLeaveAndBenefitDate) {
        r.CopySameLeaveToCurrent();
    } else {
        const double y = QualifyingYOSThrough(retire);
        bool found = false;
        DateTime best;
        for (int i = 0; i < reqs.Count(); ++i) {
            const auto& q = reqs.Items(i);
            if (y < q.YOS)
                continue;
            DateSet set;
            if (q.Age > 0)
                set.add(dateAtAge(q.Age));
            if (q.AgePlusYOS > 0)
                set.add(dateAtAge(q.AgePlusYOS - y));
            if (q.YearsWithinNormalAge > 0 && normal.SameLeaveAndBenefitDate.serial() > 0)
                set.add(withinNormal(normal.SameLeaveAndBenefitDate, q.YearsWithinNormalAge));
            if (!set.any)
                continue;
            if (!found || set.latest < best)
                best = set.latest, found = true;
            if (best <= retire)
                break;
        }
        if (found && best < kNoDate) {
            r.CurrentBenefitDate = core::LastDayOfMonth(std::max(best, valuation));
            r.CurrentBenefitAge = EligibilityAge(person_->DOB(), r.CurrentBenefitDate);
            r.CurrentBenefitYOS = years(QualifyingYOSThrough(r.CurrentBenefitDate));
        }
    }
    Notations().Assign(saved);
}

// --- benefit start and election dates ---

void TDBAccount::GetBenefitStart(DateTime& aDate, double& aAge, double& aYOS)
{
    aDate = DateTime(), aAge = 0, aYOS = 0;
    if (!person_ || !dbPlan_)
        return;
    TDBRetireAgeElgibilityOptions normal, early;
    CalcNormalRetireOptions(normal);
    if (dbPlan_->EarlyRetire.Allowed)
        CalcEarlyRetireOptions(early);
    else
        early = normal;
    const DateTime retire = person_->RetireDate();
    const auto& e = deferredRetire_->Data();
    auto current = [&](const TDBRetireAgeElgibilityOptions& o) {
        aDate = o.CurrentBenefitDate, aAge = o.CurrentBenefitAge.toDouble(), aYOS = o.CurrentBenefitYOS.toDouble();
    };
    auto atRetirement = [&] { aDate = retire, aAge = person_->RetireAgeDbl(), aYOS = QualifyingYOS(); };
    if (e.Election() == dbdreSeparateBefore) {
        if (e.SeparationStartBenefitStart() == 1)
            aDate = normal.CurrentBenefitDate, aAge = normal.CurrentBenefitAge.toDouble(), aYOS = QualifyingYOS();
        else if (e.SeparationStartBenefitStart() == 2)
            aDate = early.CurrentBenefitDate, aAge = early.CurrentBenefitAge.toDouble(), aYOS = QualifyingYOS();
        else if (retire < early.CurrentBenefitDate)
            current(early);
        else
            atRetirement();
    } else if (e.Election() == dbdreDelayBenefits) {
        const double y = QualifyingYOS();
        DateTime date = early.DeferredStartDate.serial() > 0 && early.EarliestLeaveYOS.toDouble() <= y ? early.DeferredStartDate : kNoDate;
        if (normal.DeferredStartDate.serial() > 0 && normal.EarliestLeaveYOS.toDouble() <= y)
            date = std::min(date, normal.DeferredStartDate);
        aDate = std::max({date, deferredRetire_->DelayDate(), retire});
    } else if (retire >= early.CurrentBenefitDate) {
        atRetirement();
    } else if (early.CurrentBenefitDate < normal.CurrentBenefitDate) {
        current(early);
    } else {
        current(normal);
    }
    if (aDate.serial() <= 0) {
        atRetirement();
    } else {
        if (aAge <= 0)
            aAge = core::CalculateAge(person_->DOB(), aDate);
        if (aYOS <= 0)
            aYOS = QualifyingYOSThrough(aDate);
    }
    const double youngest = earlyRetire_->YoungestBenefitAge(aYOS);
    if (youngest < 99 && youngest > aAge + 0.0001) {
        aDate = core::LastDayOfMonth(dateAtAge(youngest));
        aAge = core::CalculateAge(person_->DOB(), aDate);
        aYOS = QualifyingYOSThrough(aDate);
    }
}

DateTime TDBAccount::BenefitStartDate()
{
    DateTime d;
    double a, y;
    GetBenefitStart(d, a, y);
    return d;
}

double TDBAccount::BenefitStartAge()
{
    DateTime d;
    double a, y;
    GetBenefitStart(d, a, y);
    return a;
}

DateTime TDBAccount::SeparationDate()
{
    if (ScriptedYOSEndDate().serial() > 0)
        return ScriptedYOSEndDate();
    if (deferredRetire_->Data().Election() == dbdreSeparateBefore)
        return std::min(deferredRetire_->SeparationDate(), person_->RetireDate());
    return person_->RetireDate();
}

double TDBAccount::SeparationAge()
{
    if (ScriptedYOSEndDate().serial() > 0)
        return TRetirePersonBase::CalcRetireAge(person_->DOB(), ScriptedYOSEndDate());
    if (deferredRetire_->Data().Election() == dbdreSeparateBefore)
        return std::min(deferredRetire_->SeparationAge(), person_->RetireAgeDbl());
    return person_->RetireAgeDbl();
}

double TDBAccount::SeparationSpouseAge()
{
    if (ScriptedYOSEndDate().serial() > 0)
        return person_->SpousesDOBValid() ? TRetirePersonBase::CalcRetireAge(person_->SpousesDOB(), ScriptedYOSEndDate()) : 0;
    if (deferredRetire_->Data().Election() == dbdreSeparateBefore)
        return std::min(deferredRetire_->SeparationSpousesAge(), person_->RetireSpouseAge());
    return person_->RetireSpouseAge();
}

DateTime TDBAccount::FASDate()
{
    if (deferredRetire_->Data().Election() == dbdreSeparateBefore)
        return std::min(deferredRetire_->SeparationDate(), person_->RetireDate());
    return person_->RetireDate();
}

DateTime TDBAccount::IncomeStartDate()
{
    if (deferredRetire_->Data().Election() == dbdreDelayBenefits)
        return std::max(deferredRetire_->DelayDate(), person_->RetireDate());
    return person_->RetireDate();
}

double TDBAccount::BenefitStartSpouseAge()
{
    if (deferredRetire_->Data().Election() == dbdreDelayBenefits)
        return std::max(deferredRetire_->DelaySpousesAge(), person_->RetireSpouseAge());
    return person_->RetireSpouseAge();
}

double TDBAccount::RetirePenaltyAge()
{
    switch (deferredRetire_->Data().Election()) {
    case dbdreSeparateBefore: return BenefitStartAge();
    case dbdreDelayBenefits: return std::max(deferredRetire_->DelayAge(), person_->RetireAgeDbl());
    default: return person_->RetireAgeDbl();
    }
}

double TDBAccount::EarliestNormalRetireAge()
{
    TDBRetireAgeElgibilityOptions o;
    CalcNormalRetireOptions(o);
    return o.SameLeaveAndBenefitAge.toDouble();
}

DateTime TDBAccount::EarliestNormalRetireDate()
{
    TDBRetireAgeElgibilityOptions o;
    CalcNormalRetireOptions(o);
    return o.SameLeaveAndBenefitDate;
}

} // namespace qarn::engine
