#include "engine/needs/dollar_need_model.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/number_text.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

namespace {
bool useDollar(TRetireIncomeTaxNeutralMethod m) { return m == TRetireIncomeTaxNeutralMethod::ritnmDollar; }
std::unique_ptr<TRetireNeedBase> createDollar(TRetireActMgr* aMgr, std::function<void(TRetireNeedBase&)> aOnChanged)
{
    return std::make_unique<TRetireIncomeDollarModel>(aMgr, std::move(aOnChanged));
}
bool isDollar(const TRetireNeedBase& m) { return dynamic_cast<const TRetireIncomeDollarModel*>(&m) != nullptr; }
} // namespace

const TRetireNeedsModelClass TRetireIncomeDollarModel::Class{"TRetireIncomeDollarModel", useDollar, createDollar, isDollar};

QString TRetireIncomeLevelChange::Description() const
{
    const QString amount = ChangeMethod == TRetireIncomeChangeMethod::ricmDollar
                               ? core::Format(QStringLiteral("%.0m"), {Money::fromDouble(std::fabs(ChangeValue))})
                               : core::TrimmedPercent(std::fabs(ChangeValue), 4);
    return core::Format(QStringLiteral("%s income %s by %s"),
                        {GetEventDescription(static_cast<int>(EventType), EventValue),
                         ChangeValue >= 0 ? QStringLiteral("increases") : QStringLiteral("decreases"), amount});
}

TRetireIncomeLevelChange& TRetireIncomeLevelChanges::Add(TRetireIncomeChangeEvent aEventType, double aEventValue,
                                                         TRetireIncomeChangeMethod aChangeMethod, double aChangeValue)
{
    items_.emplace_back(aEventType, aEventValue, aChangeMethod, aChangeValue);
    return items_.back();
}

void TRetireIncomeLevelChanges::Calculate(TRetirePersonBase& aPerson)
{
    for (auto& c : items_) {
        switch (c.EventType) {
        case TRetireIncomeChangeEvent::riceAge: c.EventDate = core::CalculateDate(aPerson.DOB(), c.EventValue); break;
        case TRetireIncomeChangeEvent::riceYearsAfterRetire: c.EventDate = core::CalculateDate(aPerson.RetireDate(), c.EventValue); break;
        case TRetireIncomeChangeEvent::riceDate: c.EventDate = DateTime(c.EventValue); break;
        }
    }
    Sort();
}

namespace {
bool changeBefore(const TRetireIncomeLevelChange& a, const TRetireIncomeLevelChange& b)
{
    if (a.EventDate.dayNumber() != b.EventDate.dayNumber())
        return a.EventDate.dayNumber() < b.EventDate.dayNumber();
    return a.ChangeMethod == TRetireIncomeChangeMethod::ricmPercent && b.ChangeMethod == TRetireIncomeChangeMethod::ricmDollar;
}
} // namespace

void TRetireIncomeLevelChanges::Sort() { std::stable_sort(items_.begin(), items_.end(), changeBefore); }

bool TRetireIncomeLevelChanges::Sorted() const
{
    for (std::size_t i = 0; i + 1 < items_.size(); ++i)
        if (changeBefore(items_[i + 1], items_[i]))
            return false;
    return true;
}

bool TRetireIncomeLevelChanges::GetChangeBetweenDates(DateTime aStartDate, DateTime aEndDate,
                                                      std::vector<const TRetireIncomeLevelChange*>& aChanges) const
{
    aChanges.clear();
    for (const auto& c : items_) {
        if (c.EventDate > aEndDate)
            break;
        if (c.EventDate >= aStartDate)
            aChanges.push_back(&c);
    }
    return !items_.empty();
}

void TRetireIncomeDollarModel::AssignTo(TRetireNeedBase& aDest) const
{
    TRetireNeedBase::AssignTo(aDest);
    if (auto* d = dynamic_cast<TRetireIncomeDollarModel*>(&aDest); d && d != this) {
        d->clientIncome_ = clientIncome_;
        d->bothRetiredIncome_ = bothRetiredIncome_;
        d->firstRetireIncome_ = firstRetireIncome_;
        d->survivorIncome_ = survivorIncome_;
        d->changes_.Clear();
        for (int i = 0; i < changes_.Count(); ++i) {
            const auto& c = const_cast<TRetireIncomeLevelChanges&>(changes_).Items(i);
            d->changes_.Add(c.EventType, c.EventValue, c.ChangeMethod, c.ChangeValue);
        }
    }
}

void TRetireIncomeDollarModel::ChangeIncomeLevel(double aPercentChange)
{
    const double f = 1.0 + aPercentChange / 100.0;
    auto scale = [f](Money& m) { m = Money::fromDouble(RoundTo(m.toDouble() * f, 0)); };
    if (HasSpouse()) {
        scale(bothRetiredIncome_);
        scale(firstRetireIncome_);
        scale(survivorIncome_);
    } else {
        scale(clientIncome_);
    }
}

#define QARN_DOLLAR_SETTER(Name, field)                                                                                                    \
    void TRetireIncomeDollarModel::Name(Money aValue)                                                                                      \
    {                                                                                                                                      \
        if (!core::CurrencyDiffers(aValue, field))                                                                                         \
            return;                                                                                                                        \
        field = aValue;                                                                                                                    \
        Changed();                                                                                                                         \
    }
QARN_DOLLAR_SETTER(SetClientIncome, clientIncome_)
QARN_DOLLAR_SETTER(SetFirstRetireIncome, firstRetireIncome_)
QARN_DOLLAR_SETTER(SetBothRetiredIncome, bothRetiredIncome_)
QARN_DOLLAR_SETTER(SetSurvivorIncome, survivorIncome_)
#undef QARN_DOLLAR_SETTER

Money TRetireIncomeDollarModel::IncomeByTimePeriod(TIncomeTimePeriods aTimePeriod) const
{
    switch (aTimePeriod) {
    case TIncomeTimePeriods::itpFirstRetired: return firstRetireIncome_;
    case TIncomeTimePeriods::itpBothRetired: return bothRetiredIncome_;
    default: return survivorIncome_;
    }
}

void TRetireIncomeDollarModel::UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths)
{
    TRetireNeedBase::UpdateDataAndIncomes(aMonths);
    if (aMonths.Count() == 0)
        return;
    changes_.Calculate(*client());
    const int y = std::max(0, aMonths.Need(0).Year() - core::YearOf(core::Clock::today()));
    const double f = std::pow(EffectivePreRetireCOLA(), y) * EffectivePercentOffset();
    std::array<double, 3> levels{};
    const bool couple = HasSpouse();
    if (couple) {
        levels[0] = RoundTo(firstRetireIncome_.toDouble() * f, 2);
        levels[1] = RoundTo(bothRetiredIncome_.toDouble() * f, 2);
        levels[2] = RoundTo(survivorIncome_.toDouble() * f, 2);
    } else {
        levels[0] = RoundTo(clientIncome_.toDouble() * f, 2);
    }
    const int nLevels = couple ? 3 : 1;
    std::vector<const TRetireIncomeLevelChange*> changes;
    const TRetireIncomeNeed* prev = &aMonths.Need(0);
    for (int i = 0; i < aMonths.Count(); ++i) {
        TRetireIncomeNeed& d = aMonths.Need(i);
        if (d.Year() != prev->Year())
            for (int l = 0; l < nLevels; ++l)
                levels[l] = RoundTo(levels[l] * EffectiveRetireCOLA(), 2);
        changes_.GetChangeBetweenDates(prev->Date() + 1.0, d.Date(), changes);
        for (const TRetireIncomeLevelChange* c : changes)
            for (int l = 0; l < nLevels; ++l)
                levels[l] = c->ChangeMethod == TRetireIncomeChangeMethod::ricmDollar
                                ? std::max(levels[l] + c->ChangeValue, 0.0)
                                : RoundTo(levels[l] * (1.0 + c->ChangeValue / 100.0), 2);
        const double level = i == 0 ? 0.0 : couple ? levels[static_cast<int>(d.IncomeStatus())] : levels[0];
        d.SetNeed(TClientSpouse::csClient, Money::fromDouble(level));
        prev = &d;
    }
}

} // namespace qarn::engine
