#include "engine/needs/percent_need_model.h"

#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/numbers.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>

namespace qarn::engine {

namespace {
bool usePercent(TRetireIncomeTaxNeutralMethod m) { return m == TRetireIncomeTaxNeutralMethod::ritnmPercent; }
std::unique_ptr<TRetireNeedBase> createPercent(TRetireActMgr* aMgr, std::function<void(TRetireNeedBase&)> aOnChanged)
{
    return std::make_unique<TRetireIncomePercentModel>(aMgr, std::move(aOnChanged));
}
bool isPercent(const TRetireNeedBase& m) { return dynamic_cast<const TRetireIncomePercentModel*>(&m) != nullptr; }
} // namespace

const TRetireNeedsModelClass TRetireIncomePercentModel::Class{"TRetireIncomePercentModel", usePercent, createPercent, isPercent};

double TPercentIncomeLevelEvent::Value() const
{
    switch (EventType) {
    case TRetireIncomeEvent::rieYearsAfterFirstRetire:
    case TRetireIncomeEvent::rieYearsAfterBothRetired: return Years;
    case TRetireIncomeEvent::rieClientAge: return Age;
    default: return 0;
    }
}

void TPercentIncomeModel::LoadFromINIFile(const core::MemIni& aIF, const QString& s)
{
    Events.clear();
    ID = aIF.ReadInteger(s, QStringLiteral("ID"), -1);
    Name = aIF.ReadString(s, QStringLiteral("Name"), QStringLiteral("Untitled"));
    const int count = aIF.ReadInteger(s, QStringLiteral("Count"), 0);
    for (int n = 1; n <= count; ++n) {
        const int e = aIF.ReadInteger(s, QStringLiteral("Event%1").arg(n), -1);
        if (e < 0 || e > 5)
            continue;
        Events.emplace_back(static_cast<TRetireIncomeEvent>(e), aIF.ReadFloat(s, QStringLiteral("Age%1").arg(n), 0),
                            aIF.ReadFloat(s, QStringLiteral("Years%1").arg(n), 0), aIF.ReadFloat(s, QStringLiteral("Percent%1").arg(n), 0));
    }
}

void TPercentIncomeModel::SaveToINIfile(core::MemIni& aIF, const QString& s) const
{
    aIF.WriteInteger(s, QStringLiteral("ID"), ID);
    aIF.WriteString(s, QStringLiteral("Name"), Name);
    aIF.WriteInteger(s, QStringLiteral("Count"), static_cast<int>(Events.size()));
    for (int n = 1; n <= static_cast<int>(Events.size()); ++n) {
        const auto& e = Events[n - 1];
        aIF.WriteInteger(s, QStringLiteral("Event%1").arg(n), static_cast<int>(e.EventType));
        aIF.WriteFloat(s, QStringLiteral("Age%1").arg(n), e.Age);
        aIF.WriteFloat(s, QStringLiteral("Years%1").arg(n), e.Years);
        aIF.WriteFloat(s, QStringLiteral("Percent%1").arg(n), e.Percent);
    }
}

void TPercentRetireEventDates::Sort()
{
    std::sort(items_.begin(), items_.end(), [](const TPercentRetireEventDate& a, const TPercentRetireEventDate& b) {
        if (a.Date.dayNumber() != b.Date.dayNumber())
            return a.Date.dayNumber() < b.Date.dayNumber();
        return a.Percent < b.Percent;
    });
}

double TPercentRetireEventDates::PercentForDate(DateTime aDate) const
{
    if (items_.empty())
        throw core::EQARNError(QStringLiteral("List index out of bounds (0)"));
    if (aDate <= items_.front().Date)
        return items_.front().Percent;
    if (aDate >= items_.back().Date)
        return items_.back().Percent;
    for (std::size_t i = 0; i + 1 < items_.size(); ++i)
        if (items_[i].Date <= aDate && aDate < items_[i + 1].Date)
            return items_[i].Percent;
    auto& log = core::DiagnosticLogger::instance();
    for (std::size_t i = 0; i + 1 < items_.size(); ++i)
        log.send(
            QStringLiteral("Date Range #%1").arg(i + 1),
            QStringLiteral("%1--%2").arg(core::DateToInvariantString(items_[i].Date), core::DateToInvariantString(items_[i + 1].Date)));
    throw core::EQARNError(QStringLiteral("unable to find income level for date: ") + core::DateToInvariantString(aDate));
}

void TRetireIncomePercentModel::AssignTo(TRetireNeedBase& aDest) const
{
    TRetireNeedBase::AssignTo(aDest);
    if (auto* d = dynamic_cast<TRetireIncomePercentModel*>(&aDest); d && d != this) {
        eventDates_.AssignTo(d->eventDates_);
        d->model_.Assign(model_);
        d->percentMethod_ = percentMethod_;
        d->firstRetired_ = firstRetired_;
        d->bothRetired_ = bothRetired_;
        d->survivor_ = survivor_;
    }
}

void TRetireIncomePercentModel::ChangeIncomeLevel(double aPercentChange)
{
    if (aPercentChange == 0)
        return;
    const double f = 1.0 + aPercentChange / 100.0;
    firstRetired_ = RoundTo(firstRetired_ * f, 4);
    bothRetired_ = RoundTo(bothRetired_ * f, 4);
    survivor_ = RoundTo(survivor_ * f, 4);
    Changed();
}

void TRetireIncomePercentModel::SetPercentMethod(TRetirePercentIncomeMethod aValue)
{
    if (aValue == percentMethod_)
        return;
    percentMethod_ = aValue;
    Changed();
}

#define QARN_PERCENT_SETTER(Name, field)                                                                                                   \
    void TRetireIncomePercentModel::Name(double aValue)                                                                                    \
    {                                                                                                                                      \
        if (!core::FloatsDiffer(aValue, field))                                                                                            \
            return;                                                                                                                        \
        field = aValue;                                                                                                                    \
        Changed();                                                                                                                         \
    }
QARN_PERCENT_SETTER(SetFirstRetired, firstRetired_)
QARN_PERCENT_SETTER(SetBothRetired, bothRetired_)
QARN_PERCENT_SETTER(SetSurvivor, survivor_)
#undef QARN_PERCENT_SETTER

bool TRetireIncomePercentModel::PercentValuesSame() const
{
    return core::FloatsEqual(bothRetired_, firstRetired_) && core::FloatsEqual(survivor_, firstRetired_);
}

void TRetireIncomePercentModel::buildEventDates()
{
    if (percentMethod_ == TRetirePercentIncomeMethod::rpimModel || percentMethod_ == TRetirePercentIncomeMethod::rpimCustom) {
        eventDates_.Clear();
        for (const auto& e : model_.Events) {
            DateTime d;
            switch (e.EventType) {
            case TRetireIncomeEvent::rieFirstRetire: d = firstRetireDate(); break;
            case TRetireIncomeEvent::rieYearsAfterFirstRetire:
                d = e.Years > 0 ? core::CalculateDate(firstRetireDate(), e.Years) : firstRetireDate();
                break;
            case TRetireIncomeEvent::rieBothRetired: d = bothRetiredDateNow(); break;
            case TRetireIncomeEvent::rieYearsAfterBothRetired:
                d = e.Years > 0 ? core::CalculateDate(bothRetiredDateNow(), e.Years) : bothRetiredDateNow();
                break;
            case TRetireIncomeEvent::rieClientAge: d = core::CalculateDate(client()->DOB(), e.Age); break;
            case TRetireIncomeEvent::rieFirstDeceased: d = firstLifeExpectDateNow(); break;
            default:
                throw core::EQARNError(QStringLiteral("retirement income event not implement: ") +
                                       QString::number(static_cast<int>(e.EventType)));
            }
            eventDates_.Add(core::LastDayOfMonth(d), e.Percent);
        }
        eventDates_.Sort();
    }
    dirty_ = false;
}

double TRetireIncomePercentModel::GetPercentForDate(DateTime aDate)
{
    if (dirty_)
        buildEventDates();
    double p;
    if (percentMethod_ == TRetirePercentIncomeMethod::rpimPercent) {
        if (!HasSpouse()) {
            p = firstRetired_;
        } else if (aDate < client()->RetireDate() || aDate < spouse()->RetireDate()) {
            p = firstRetired_;
        } else if (aDate >= client()->RetireLifeExpectDate() || aDate >= spouse()->RetireLifeExpectDate()) {
            p = survivor_;
        } else {
            p = bothRetired_;
        }
    } else {
        p = eventDates_.PercentForDate(aDate);
    }
    if (EffectivePercentOffset() != 1.0)
        p *= EffectivePercentOffset();
    return p;
}

void TRetireIncomePercentModel::UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths)
{
    TRetireNeedBase::UpdateDataAndIncomes(aMonths);
    if (aMonths.Count() == 0)
        return;
    TRetirePersonBase* persons[2] = {client(), HasSpouse() ? spouse() : nullptr};
    for (int i = 0; i < aMonths.Count(); ++i) {
        TRetireIncomeNeed& need = aMonths.Need(i);
        const DateTime d = need.Date();
        const double p = GetPercentForDate(d) * 0.01;
        need.SetNeed(TClientSpouse::csSpouse, Money());
        bool alive[2] = {};
        for (int c = 0; c < 2; ++c)
            alive[c] = persons[c] && d <= persons[c]->RetireLifeExpectDate();
        for (int c = 0; c < 2; ++c) {
            TRetirePersonBase* person = persons[c];
            if (!person || !(person->RetireDate() < d && alive[c]))
                continue;
            long double pay = person->GetRetireMonthlyIncomeForDate(d).toExtended();
            // The survivor percent is of the household's pay: a survivor who earned little or
            // nothing still has the household's need to meet.
            if (TRetirePersonBase* other = persons[1 - c]; other && !alive[1 - c])
                pay += other->GetRetireMonthlyIncomeForDate(d).toExtended();
            need.SetNeed(c == 0 ? TClientSpouse::csClient : TClientSpouse::csSpouse, Cents(pay * p));
        }
    }
}

} // namespace qarn::engine
