#include "engine/accounts/lump_sum_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qarn::engine {

TLumpSumAct::TLumpSumAct(TRetireActMgr* aMgr, TLumpSumActs* aActs, int aActID, const QString& aName, int aTrigger, double aTriggerValue,
                         double aGrowth, Money aDistValue)
    : TRetireAccount(aMgr, nullptr), acts_(aActs), distValue_(aDistValue), growth_(aGrowth), triggerValue_(aTriggerValue),
      trigger_(aTrigger)
{
    person_ = aMgr ? aMgr->ClientPerson() : nullptr;
    SetActID(aActID);
    SetName(aName);
}

TRetirePersonBase* TLumpSumAct::Person() const { return actMgr_ ? actMgr_->ClientPerson() : nullptr; }

void TLumpSumAct::Assign(const TRetireAccount& aSource) { TRetireAccount::Assign(aSource); }

void TLumpSumAct::AssignTo(TRetireAccount& aDest) const
{
    TRetireAccount::AssignTo(aDest);
    auto* d = dynamic_cast<TLumpSumAct*>(&aDest);
    if (!d || d == this)
        return;
    d->SetName(Name());
    d->rangeWarned_ = rangeWarned_;
    d->value_ = value_;
    d->distValue_ = distValue_;
    d->growth_ = growth_;
    d->trigger_ = trigger_;
    d->triggerValue_ = triggerValue_;
    d->moveToStart_ = moveToStart_;
    d->Changed();
}

void TLumpSumAct::SetDistValue(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, distValue_))
        return;
    distValue_ = aValue;
    Changed();
}

void TLumpSumAct::SetGrowth(double aValue)
{
    if (!core::FloatsDiffer(aValue, growth_))
        return;
    growth_ = aValue;
    Changed();
}

void TLumpSumAct::SetTrigger(int aValue)
{
    if (aValue == trigger_)
        return;
    trigger_ = aValue;
    Changed();
}

void TLumpSumAct::SetTriggerValue(double aValue)
{
    if (trigger_ >= 0 && trigger_ < static_cast<int>(LumpSumTriggers.size()))
        aValue = std::clamp(aValue, LumpSumTriggers[trigger_].Min, LumpSumTriggers[trigger_].Max);
    if (!core::FloatsDiffer(aValue, triggerValue_))
        return;
    triggerValue_ = aValue;
    Changed();
}

void TLumpSumAct::SetMovePreRetireEventToStart(bool aValue)
{
    if (aValue == moveToStart_)
        return;
    moveToStart_ = aValue;
    Changed();
}

Money TLumpSumAct::Value()
{
    if (Dirty() && !Calculating())
        Calculate();
    return value_;
}

QString TLumpSumAct::TriggerValueText() const
{
    switch (trigger_) {
    case 0:
    case 2: return core::TrimmedValue(triggerValue_, 2);
    case 1: return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, DateTime(std::trunc(triggerValue_)));
    default: return QStringLiteral("N/A");
    }
}

DateTime TLumpSumAct::DistRequestEndDate() const
{
    if (Dirty() && !Calculating())
        const_cast<TLumpSumAct*>(this)->Calculate();
    return distStartDate_;
}

DateTime TLumpSumAct::eventDate() const
{
    TRetirePersonBase* client = Person();
    TRetirePersonBase* spouse = actMgr_ ? actMgr_->SpousePerson() : nullptr;
    switch (trigger_) {
    case 0: return client ? core::CalculateDate(client->DOB(), triggerValue_) : DateTime();
    case 1: return DateTime(std::trunc(triggerValue_));
    case 2: {
        if (!client)
            return DateTime();
        const DateTime retire = client->RetireDate();
        const DateTime d = core::CalculateDate(retire, triggerValue_);
        return d == retire ? core::NextMonthLastDay(retire, 1) : d;
    }
    case 3: return client ? client->RetireLifeExpectDate() : DateTime();
    case 4: return spouse ? spouse->RetireLifeExpectDate() : DateTime();
    }
    throw core::EQARNError(core::Format(QStringLiteral("Starting trigger for cash infusion (%d) is unassigned"), {trigger_}));
}

void TLumpSumAct::Calculate()
{
    CalcDepth depth(calcDepth_);
    person_ = Person();
    TRetireAccount::Calculate();
    MonthlyValues().Clear();
    DateTime date = core::LastDayOfMonth(eventDate());
    const DateTime retireStart = actMgr_ && person_ ? actMgr_->FirstRetireDate() : DateTime();
    if (moveToStart_ && retireStart > date)
        date = retireStart;
    distStartDate_ = date;

    const DateTime today = core::Clock::today();
    if (!core::FloatsDiffer(growth_, 0.0)) {
        value_ = distValue_;
    } else if (today < date) {
        const int n = core::CountDOYBetween(today, date, 1, 1);
        const long double grown = distValue_.toExtended() * std::pow(1.0L + growth_ / 100.0L, n);
        // Money holds about 9.2e14 dollars; anything beyond (or not a number) cannot be paid.
        if (std::isfinite(static_cast<double>(grown)) && std::fabs(grown) < 9.0e14L) {
            value_ = Cents(Money::fromDouble(grown).toExtended());
            rangeWarned_ = false;
        } else {
            value_ = Money();
            if (!rangeWarned_) {
                rangeWarned_ = true;
                Errors().Add(TRetireMsgType::rmtWarning, TRetireMessageOccurs::rmoInRetire, ActName(0),
                             core::Format(QStringLiteral("Calculation value for lump sum account '%s' is beyond the range. Distribution "
                                                         "value will be zero. Please check account settings."),
                                          {Name()}));
            }
        }
    } else {
        value_ = distValue_;
    }

    if (actMgr_ && person_) {
        if (retireStart > date)
            Errors().Add(
                TRetireMsgType::rmtError, TRetireMessageOccurs::rmoPreRetire, ActName(0),
                QStringLiteral("Lump sum distribution occurs prior to the start of retirement and is not taken into consideration"));
        else if (actMgr_->RetireEndDate() < date)
            Errors().Add(TRetireMsgType::rmtError, TRetireMessageOccurs::rmoInRetire, ActName(0),
                         QStringLiteral("Lump sum distribution occurs after retirement and is not taken into consideration"));
    }
    EndCalculate();
}

void TLumpSumAct::BeginMonth(TRetireMonthContext& aContext)
{
    if (Dirty() && !Calculating())
        Calculate();
    // The request window is the one month of the event.
    if (aContext.Date < distStartDate_ || aContext.Date > distStartDate_)
        return;
    TActRetireMonths& months = MonthlyValues();
    const TActRetireMonth* last = months.Last();
    if (!last || aContext.Date > last->Date())
        months.AddMonth(1.0, 0, Money(), aContext.Age, aContext.Date);
}

Money TLumpSumAct::RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable)
{
    if (Dirty() && !Calculating())
        Calculate();
    aPercentTaxable = 0;
    if (aContext.Date != distStartDate_)
        return Money();
    if (value_ > Money())
        if (TActRetireMonth* last = MonthlyValues().Last())
            last->SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, value_);
    return value_;
}

Money TLumpSumAct::ReRequestFunds(TRetireAccountRequestType, DateTime, Money, double, Money& aBalance, TRetireUpdatedBalances*)
{
    aBalance = Money();
    return Money();
}

// --- the list ---

TLumpSumAct& TLumpSumActs::AddAccount(int aActID, const QString& aName, int aTrigger, double aTriggerValue, double aGrowth,
                                      Money aDistValue)
{
    auto* act = new TLumpSumAct(ActMgr(), this, aActID, aName, aTrigger, aTriggerValue, aGrowth, aDistValue);
    items_.push_back(act);
    return *act;
}

TLumpSumAct& TLumpSumActs::AddAct(int aActID) { return AddAccount(aActID, NewAccountName(), 0, 70, 0, Money()); }

void TLumpSumActs::Assign(const TLumpSumActs& aSource)
{
    if (&aSource == this)
        return;
    Clear();
    for (TLumpSumAct* s : aSource)
        AddAct(s->ActID()).Assign(*s);
}

bool TLumpSumActs::MonthsOutOfStep() const
{
    for (TLumpSumAct* a : items_) {
        if (!a->HasPerson() || !a->Person() || a->MonthlyValues().Count() == 0)
            continue;
        const DateTime start = a->DistStartDate();
        const DateTime end = a->DistRequestEndDate();
        const int expected = start == end ? 1 : core::CountMonthsBetween(start, end) + 1;
        if (a->MonthlyValues().Count() != expected)
            return true;
    }
    return false;
}

} // namespace qarn::engine
