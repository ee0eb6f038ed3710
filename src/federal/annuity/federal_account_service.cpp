// The service compositions of the federal account: civilian, deposit and redeposit service in
// years, months and days, and the crediting and qualifying service built from them.
#include "core/date_helpers.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "federal/annuity/federal_account.h"
#include "plans/pension_plan.h"

#include <algorithm>

namespace qarn::federal {

using core::DateTime;

namespace {
const DateTime kFERSDepositServiceEnd = core::EncodeDate(1989, 1, 1);
const DateTime kCSRSRedepositServiceEnd = core::EncodeDate(1991, 3, 1);

TFedDurRec addDur(const TFedDurRec& a, const TFedDurRec& b)
{
    TFedDurRec d;
    DurAdd(a, b, d);
    return d;
}

TFedDurRec betweenDur(DateTime aEnd, DateTime aStart)
{
    TFedDurRec d;
    DurBetween(aEnd, aStart, d);
    return d;
}

TFedDurRec notBelowZero(const TFedDurRec& d) { return DurIsNegative(d) ? TFedDurRec{} : d; }
} // namespace

bool TFederalAccount::MilitaryRecomputation() const
{
    const auto* person = Person();
    return MilitarySvcUnpurchased > 0 && IncludeMilitarySvc && PlanID() != FERS_ID && person &&
           person->DOE() < core::EncodeDate(1982, 10, 1);
}

void TFederalAccount::militaryAdjust(TFedDurRec& d) const
{
    if (MilitaryRecomputation() || MilitarySvcUnpurchased <= 0)
        return;
    TFedDurRec military, rest;
    DurFromYearsMonths(military, MilitarySvcUnpurchased);
    DurSubtract(d, military, rest);
    d = notBelowZero(rest);
}

TFedDurRec TFederalAccount::HistoryService(bool aWeighted, DateTime aThrough)
{
    TFedDurRec sum;
    auto* person = Person();
    if (!person)
        return sum;
    const engine::TEmploymentHistory& h = person->PlanHistory();
    for (int i = 0; i < h.Count(); ++i) {
        const engine::TEmploymentHistoryItem& period = h.GetTier(i);
        const DateTime start = i == 0 ? h.StartDate() : std::max(period.StartDate(), h.StartDate());
        const DateTime end = period.EndDate().serial() <= 0 ? aThrough : std::min(period.EndDate(), aThrough);
        if (!(start < end))
            continue;
        TFedDurRec p = betweenDur(end, start);
        if (aWeighted && period.Percent() < 100) {
            TFedDurRec scaled;
            DurScale(p, period.EffectivePercent(), scaled);
            p = scaled;
        }
        sum = addDur(sum, p);
    }
    return sum;
}

TFedDurRec TFederalAccount::CivilianService(DateTime aThrough)
{
    auto* person = Person();
    if (!person)
        return {};
    DateTime end = SeparationDate();
    if (aThrough.serial() > 0 && aThrough < end)
        end = aThrough;
    const bool history = person->PlanHistory().HasHistory();
    if (person->YOSMethod() == plans::TRetireYOSMethod::rymDateYOS) {
        TFedDurRec base;
        DurFromYearsMonths(base, person->YOSThroughDate());
        if (person->YOSDate() >= end) {
            TFedDurRec rest;
            DurSubtract(base, betweenDur(person->YOSDate(), end), rest);
            return notBelowZero(rest);
        }
        return addDur(base, history ? HistoryService(true, end) : betweenDur(end, person->YOSDate()));
    }
    return history ? HistoryService(true, end) : notBelowZero(betweenDur(end, person->DOE()));
}

TFedDurRec TFederalAccount::DepositService()
{
    TFedDeposit& d = deposit_;
    // An unpaid CSRS deposit for service before October 1982 still counts; the annuity is reduced
    // by a tenth of the deposit instead.
    if (!d.Active() || d.HasErrors() || !(d.CountsAsMade() || (!IsFERS() && DepositReducesAnnuity())))
        return {};
    if (!IsFERS())
        return betweenDur(d.EndDate(), d.StartDate());
    // FERS credits deposit service only before 1989.
    if (!(d.StartDate() < kFERSDepositServiceEnd))
        return {};
    return betweenDur(std::min(d.EndDate(), kFERSDepositServiceEnd), d.StartDate());
}

bool TFederalAccount::DepositReducesAnnuity()
{
    return !IsFERS() && deposit_.Active() && deposit_.CalcPenalty() && !deposit_.HasErrors() &&
           deposit_.EndDate() < core::EncodeDate(1982, 10, 1);
}

bool TFederalAccount::RedepositReducesAnnuity()
{
    return !IsFERS() && redeposit_.Active() && redeposit_.CalcPenalty() && !redeposit_.HasErrors() &&
           redeposit_.EndDate() < kCSRSRedepositServiceEnd;
}

TFedDurRec TFederalAccount::RedepositService()
{
    TFedRedeposit& r = redeposit_;
    if (!r.Active() || r.HasErrors() || !r.CountsAsMade())
        return {};
    if (IsFERS())
        return betweenDur(r.EndDate(), r.StartDate());
    if (!(r.StartDate() < kCSRSRedepositServiceEnd))
        return {};
    return betweenDur(std::min(r.EndDate(), kCSRSRedepositServiceEnd), r.StartDate());
}

TFedDurRec TFederalAccount::RedepositFullService()
{
    TFedRedeposit& r = redeposit_;
    // Unpaid CSRS redeposit service that ended before March 1991 still counts; the annuity is
    // reduced actuarially instead.
    if (!r.Active() || r.HasErrors() || !(r.CountsAsMade() || (!IsFERS() && RedepositReducesAnnuity())))
        return {};
    return betweenDur(r.EndDate(), r.StartDate());
}

TFedDurRec TFederalAccount::CurrentSickLeaveTime() const
{
    TFedDurRec d;
    TFedSickLeaveChart::Instance().SickTime(sickLeave_.CurrentHoursSaved(), d);
    return d;
}

TFedDurRec TFederalAccount::RetireSickLeaveTime() const
{
    TFedDurRec d;
    TFedSickLeaveChart::Instance().SickTime(sickLeave_.TotalRetireHours(), d);
    return d;
}

TFedDurRec TFederalAccount::CreditingService()
{
    TFedDurRec added;
    DurFromYears(added, AddCreditingYOS());
    TFedDurRec d = addDur(addDur(addDur(added, CivilianService(DateTime())), DepositService()), RedepositFullService());
    if (IncludeSickLeave)
        d = addDur(d, RetireSickLeaveTime());
    militaryAdjust(d);
    return d;
}

TFedDurRec TFederalAccount::CreditingServiceThrough(DateTime aDate)
{
    auto* person = Person();
    if (!person || !(person->RetireDate() > aDate))
        return CreditingService();
    TFedDurRec d = addDur(addDur(CivilianService(aDate), DepositService()), RedepositFullService());
    if (IncludeSickLeave)
        d = addDur(d, RetireSickLeaveTime());
    militaryAdjust(d);
    return d;
}

TFedDurRec TFederalAccount::QualifyingService()
{
    auto* person = Person();
    if (!person)
        return {};
    const TFedDurRec civilian = person->PlanHistory().HasHistory() ? HistoryService(false, person->RetireDate())
                                                                   : CivilianService(DateTime());
    TFedDurRec d = addDur(addDur(civilian, RedepositService()), DepositService());
    militaryAdjust(d);
    return d;
}

TFedDurRec TFederalAccount::QualifyingServiceThrough(DateTime aDate)
{
    auto* person = Person();
    if (!person || !(person->RetireDate() > aDate))
        return QualifyingService();
    TFedDurRec d = addDur(addDur(CivilianService(aDate), DepositService()), RedepositService());
    militaryAdjust(d);
    return d;
}

TFedDurRec TFederalAccount::CivilianServiceWithSickLeave()
{
    return addDur(notBelowZero(CivilianService(DateTime())), RetireSickLeaveTime());
}

TFedDurRec TFederalAccount::CBPOService()
{
    auto* person = Person();
    if (!person)
        return {};
    const DateTime start = person->YOSMethod() == plans::TRetireYOSMethod::rymDateYOS ? person->YOSDate() + 1.0 : person->DOE();
    const DateTime end = SeparationDate();
    const engine::TEmploymentHistory& h = person->PlanHistory();
    if (!h.HasHistory())
        return notBelowZero(betweenDur(end, start));
    TFedDurRec sum;
    for (int i = 0; i < h.Count(); ++i) {
        const engine::TEmploymentHistoryItem& p = h.GetTier(i);
        const bool open = p.EndDate().serial() <= 0;
        if (p.StartDate() > end + 1.0 || !(open || p.EndDate() >= h.StartDate()))
            continue;
        const TFedDurRec part = betweenDur(open ? end + 1.0 : std::min(p.EndDate(), end + 1.0), std::max(p.StartDate(), h.StartDate()));
        if (!DurIsNegative(part))
            sum = addDur(sum, part);
    }
    return sum;
}

double TFederalAccount::CreditingYOS() { return DurToYears(CreditingService()); }

double TFederalAccount::CreditingYOSThrough(DateTime aDate) { return DurToYears(CreditingServiceThrough(aDate)); }

double TFederalAccount::QualifyingYOS()
{
    auto* person = Person();
    if (!person)
        return 0;
    const engine::TEmploymentHistory& h = person->PlanHistory();
    double y = h.HasHistory() ? h.YOSThrough(person->RetireDate() + 1.0, 0.0001) : person->CalcBaseYOS(engine::TYOSCalcType::yctRetirement);
    y += redeposit_.QualifingYOS() + deposit_.QualifingYOS();
    if (!MilitaryRecomputation())
        y -= MilitarySvcUnpurchased;
    return std::max(y, 0.0);
}

double TFederalAccount::QualifyingYOSThrough(DateTime aDate)
{
    auto* person = Person();
    if (!person)
        return 0;
    // Part-time periods count as full years toward eligibility.
    auto* projectionPerson = dynamic_cast<engine::TRetirePerson*>(person);
    double y = projectionPerson ? projectionPerson->YOSBetween(DateTime(), aDate, 0.0001) : person->YOSBetween(DateTime(), aDate);
    if (!MilitaryRecomputation())
        y -= MilitarySvcUnpurchased;
    y += redeposit_.QualifingYOS() + deposit_.QualifingYOS();
    return std::max(y, 0.0);
}

} // namespace qarn::federal
