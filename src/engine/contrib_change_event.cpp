// Scheduled contribution changes and their stored text form.
#include "engine/contrib_change_event.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/mem_ini.h"
#include "core/numbers.h"
#include "engine/custom_contrib_config.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

TContribChangeEvent::TContribChangeEvent(Callback aOnKeyChange, Callback aOnInit, Callback aOnChange)
    : incInfo_([this] { changed(); }), onKeyChange_(std::move(aOnKeyChange)), onChange_(std::move(aOnChange))
{
    if (aOnInit)
        aOnInit(*this);
    if (onKeyChange_)
        onKeyChange_(*this);
}

void TContribChangeEvent::changed()
{
    if (onChange_)
        onChange_(*this);
}

void TContribChangeEvent::keyChanged()
{
    changed();
    if (onKeyChange_)
        onKeyChange_(*this);
}

void TContribChangeEvent::SetDate(DateTime aValue)
{
    if (aValue != date_) {
        date_ = aValue;
        keyChanged();
    }
}

void TContribChangeEvent::SetAge(double aValue)
{
    if (core::FloatsDiffer(aValue, age_)) {
        age_ = aValue;
        keyChanged();
    }
}

void TContribChangeEvent::SetCalendarYear(int aValue)
{
    if (aValue != calendarYear_) {
        calendarYear_ = aValue;
        keyChanged();
    }
}

void TContribChangeEvent::SetYears(double aValue)
{
    if (aValue != years_) {
        years_ = aValue;
        keyChanged();
    }
}

void TContribChangeEvent::SetContribMethod(TRetireActDepMethod aValue)
{
    if (aValue != contribMethod_) {
        contribMethod_ = aValue;
        changed();
    }
}

void TContribChangeEvent::SetPercentContrib(double aValue)
{
    if (core::FloatsDiffer(aValue, percentContrib_)) {
        percentContrib_ = aValue;
        changed();
    }
}

void TContribChangeEvent::SetDollarContrib(Money aValue)
{
    if (core::CurrencyDiffers(aValue, dollarContrib_)) {
        dollarContrib_ = aValue;
        changed();
    }
}

void TContribChangeEvent::SetAlwaysFirst(bool aValue)
{
    if (aValue != alwaysFirst_) {
        alwaysFirst_ = aValue;
        changed();
    }
}

double TContribChangeEvent::ContribValue() const
{
    switch (contribMethod_) {
    case TRetireActDepMethod::radmPercentOfPay: return percentContrib_;
    case TRetireActDepMethod::radmDollar: return dollarContrib_.toDouble();
    default: return 0;
    }
}

void TContribChangeEvent::SetContribValue(double aValue)
{
    if (contribMethod_ == TRetireActDepMethod::radmPercentOfPay)
        SetPercentContrib(aValue);
    else if (contribMethod_ == TRetireActDepMethod::radmDollar)
        SetDollarContrib(Money::fromDouble(aValue));
}

void TContribChangeEvent::UpdateValues(int aChangeMethod, TRetirePersonBase* aPerson)
{
    const DateTime today = core::Clock::today();
    switch (aChangeMethod) {
    case plans::ccetAge:
        date_ = aPerson ? core::CalculateDate(aPerson->DOB(), age_).datePart() : core::IncMonth(date_, 12).datePart();
        break;
    case plans::ccetCalendarYear: date_ = core::EncodeDate(calendarYear_, 1, 1); break;
    case plans::ccetYears: date_ = core::CalculateDate(today, years_); break;
    default: break;
    }
    if (aChangeMethod != plans::ccetAge && aPerson)
        age_ = RoundTo(core::CalculateAge(aPerson->DOB(), date_), 2);
    if (aChangeMethod != plans::ccetCalendarYear)
        calendarYear_ = core::YearOf(date_);
    if (aChangeMethod != plans::ccetYears)
        years_ = core::CalculateAge(today, date_);
}

bool TContribChangeEvent::ChangeItemsMatch(const TContribChangeEvent& aItem) const
{
    return date_.dayNumber() == aItem.date_.dayNumber() && std::fabs(age_ - aItem.age_) <= 0.01 && contribMethod_ == aItem.contribMethod_ &&
           core::FloatsEqual(percentContrib_, aItem.percentContrib_) && !core::CurrencyDiffers(dollarContrib_, aItem.dollarContrib_) &&
           incInfo_.Equals(aItem.incInfo_);
}

void TContribChangeEvent::Assign(const TContribChangeEvent& aItem)
{
    if (&aItem == this)
        return;
    date_ = aItem.date_;
    age_ = aItem.age_;
    calendarYear_ = aItem.calendarYear_;
    years_ = aItem.years_;
    contribMethod_ = aItem.contribMethod_;
    percentContrib_ = aItem.percentContrib_;
    dollarContrib_ = aItem.dollarContrib_;
    incInfo_.Assign(aItem.incInfo_);
    Tag = aItem.Tag;
    alwaysFirst_ = aItem.alwaysFirst_;
}

// --- the list ---

TContribChangeEvent& TContribChangeEvents::Add()
{
    TCustomContribConfig* cfg = config_;
    items_.push_back(std::make_unique<TContribChangeEvent>(
        [this, cfg](TContribChangeEvent& e) {
            if (cfg)
                cfg->UpdateEventValues(e);
            Sort();
        },
        [cfg](TContribChangeEvent& e) {
            if (cfg)
                cfg->InitEventValues(e);
        },
        [cfg](TContribChangeEvent&) {
            if (cfg)
                cfg->DoChanged();
        }));
    return *items_.back();
}

void TContribChangeEvents::Delete(int aIndex) { items_.erase(items_.begin() + aIndex); }

void TContribChangeEvents::Assign(const TContribChangeEvents& aList)
{
    if (&aList == this)
        return;
    while (Count() < aList.Count())
        Add();
    while (Count() > aList.Count())
        items_.pop_back();
    for (int i = 0; i < Count(); ++i)
        items_[i]->Assign(*aList.items_[i]);
}

void TContribChangeEvents::Sort()
{
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
        if (a->date_.dayNumber() != b->date_.dayNumber())
            return a->date_.dayNumber() < b->date_.dayNumber();
        if (a->alwaysFirst_ != b->alwaysFirst_)
            return !a->alwaysFirst_;
        if (a->percentContrib_ != b->percentContrib_)
            return a->percentContrib_ < b->percentContrib_;
        return a->dollarContrib_ < b->dollarContrib_;
    });
}

bool TContribChangeEvents::Sorted() const
{
    for (int i = 1; i < Count(); ++i)
        if (items_[i - 1]->date_ > items_[i]->date_)
            return false;
    return true;
}

TContribChangeEvent* TContribChangeEvents::GetEventForDate(DateTime aDate) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i]->date_ <= aDate)
            return items_[i].get();
    return nullptr;
}

bool TContribChangeEvents::DoChangeItemsMatch(const TContribChangeEvent& aItem) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& e) { return e->ChangeItemsMatch(aItem); });
}

bool TContribChangeEvents::ListsDiffer(const TContribChangeEvents& aItems) const
{
    if (Count() != aItems.Count())
        return true;
    return std::any_of(items_.begin(), items_.end(), [&](const auto& e) { return !aItems.DoChangeItemsMatch(*e); });
}

bool TContribChangeEvents::UsesContribMethod(TRetireActDepMethod aMethod) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& e) { return e->contribMethod_ == aMethod; });
}

void TContribChangeEvents::SetIncDate(DateTime aValue)
{
    for (auto& e : items_)
        e->incInfo_.SetIncDate(aValue);
}

namespace {
void trace(const QString& aTitle, const QString& aText)
{
    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled())
        log.send(aTitle, aText);
}
} // namespace

void TContribChangeEvents::LoadFromString(TRetireActDepMethod aContribMethod, int aChangeMethod, const QString& aValues)
{
    trace(QStringLiteral("Loading change details"), aValues);
    Clear();
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(loading_);
    core::MemIni ini;
    ini.SetText(aValues);
    const int count = ini.ReadInteger(STR_MAIN, QStringLiteral("Count"), 0);
    for (int i = 0; i < count; ++i) {
        const QString sec = STR_ITEM + QString::number(i);
        double key = -1;
        switch (aChangeMethod) {
        case plans::ccetAge: key = ini.ReadFloat(sec, STR_AGE, -1); break;
        case plans::ccetCalendarYear: key = ini.ReadInteger(sec, STR_CALENDAR_YEAR, -1); break;
        case plans::ccetDate: key = ini.ReadInteger(sec, STR_DATE, -1); break;
        case plans::ccetYears: key = ini.ReadFloat(sec, STR_YEARS, -1); break;
        default: break;
        }
        TRetireActDepMethod method = aContribMethod;
        if (ini.ValueExists(sec, STR_METHOD)) {
            if (ini.ReadInteger(sec, STR_METHOD, 0) == 1)
                method = TRetireActDepMethod::radmMaximum;
        } else {
            const int m = ini.ReadInteger(sec, STR_CONTRIB_METHOD_INI, -1);
            if (m < 0 || m > 2)
                continue;
            method = static_cast<TRetireActDepMethod>(m);
        }
        const double percent = ini.ReadFloat(sec, STR_PERCENT, -1);
        const double dollar = ini.ReadFloat(sec, STR_DOLLAR, -1);
        ini.ReadFloat(sec, STR_PRE_TAX_PERCENT_OF_MAX, 100); // kept in the text, not used
        if (!(key > -1) || (method == TRetireActDepMethod::radmPercentOfPay && !(percent > -1)) ||
            (method == TRetireActDepMethod::radmDollar && !(dollar > -1.0)))
            continue;
        TContribChangeEvent& e = Add();
        switch (aChangeMethod) {
        case plans::ccetAge: e.age_ = key; break;
        case plans::ccetCalendarYear: e.calendarYear_ = static_cast<int>(key); break;
        case plans::ccetDate: e.date_ = DateTime(std::trunc(key)); break;
        case plans::ccetYears: e.years_ = key; break;
        default: break;
        }
        e.contribMethod_ = method;
        e.percentContrib_ = percent;
        e.dollarContrib_ = Money::fromDouble(dollar);
        e.UpdateValues(aChangeMethod, config_ ? config_->Person() : nullptr);
        Sort();
    }
}

void TContribChangeEvents::SaveToString(int aChangeMethod, QString& aValues) const
{
    core::MemIni ini;
    ini.WriteInteger(STR_MAIN, QStringLiteral("Count"), Count());
    for (int i = 0; i < Count(); ++i) {
        const TContribChangeEvent& e = *items_[i];
        const QString sec = STR_ITEM + QString::number(i);
        switch (aChangeMethod) {
        case plans::ccetAge: ini.WriteFloat(sec, STR_AGE, e.age_); break;
        case plans::ccetCalendarYear: ini.WriteInteger(sec, STR_CALENDAR_YEAR, e.calendarYear_); break;
        case plans::ccetDate: ini.WriteInteger(sec, STR_DATE, e.date_.dayNumber()); break;
        case plans::ccetYears: ini.WriteFloat(sec, STR_YEARS, e.years_); break;
        default: break;
        }
        ini.WriteInteger(sec, STR_CONTRIB_METHOD_INI, static_cast<int>(e.contribMethod_));
        ini.WriteFloat(sec, STR_PERCENT, e.percentContrib_);
        ini.WriteFloat(sec, STR_DOLLAR, e.dollarContrib_.toDouble());
    }
    aValues = ini.GetText();
    trace(QStringLiteral("Savings change details"), aValues);
}

} // namespace qarn::engine
