// Quick-select strategies.
#include "socialsecurity/ss_quick_select.h"

#include "core/date_helpers.h"

#include <algorithm>
#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;
using Q = TSSQuickSelectType;

QString QuickSelectTagName(TSSQuickSelectType aType)
{
    static const char* const names[] = {"Earliest Start",
                                        "Earliest Client, Latest Spouse",
                                        "Latest Client, Earliest Spouse",
                                        "Latest Start",
                                        "Highest Total Income",
                                        "Lowest Total Income",
                                        "Highest Real Dollar",
                                        "Lowest Real Dollar",
                                        "Highest Investment",
                                        "Lowest Investment",
                                        "Client FRA",
                                        "Client & Spouse FRA"};
    return QString::fromLatin1(names[static_cast<int>(aType)]);
}

void TSSQuickSelectBase::ClearScenario()
{
    scenario_ = nullptr;
    Tag = -1;
}

void TSSQuickSelectBase::UpdateScenarioTag()
{
    if (!scenario_)
        return;
    scenario_->TagName = TagName();
    const int type = static_cast<int>(SelectType());
    if (std::find(scenario_->QuickSelectIds.begin(), scenario_->QuickSelectIds.end(), type) == scenario_->QuickSelectIds.end())
        scenario_->QuickSelectIds.push_back(type);
}

namespace {

double Day(DateTime d) { return d.dayNumber(); }

// Earliest (aLater false) or latest start dates of both persons, income breaking ties.
class TSSQuickSelectStart : public TSSQuickSelectBase {
public:
    explicit TSSQuickSelectStart(bool aLater) : later_(aLater) {}
    TSSQuickSelectType SelectType() const override { return later_ ? Q::qstLatest : Q::qstEarliest; }
    bool Compare(TSSScenario* a) override
    {
        if (!scenario_)
            return Take(a);
        TSSScenario* p = scenario_;
        auto before = [&](double x, double y) { return later_ ? x > y : x < y; };
        auto notAfter = [&](double x, double y) { return later_ ? x >= y : x <= y; };
        if (a->HasSpouse()) {
            const double ca = Day(a->Client().IncomeStartDate()), cp = Day(p->Client().IncomeStartDate());
            const double sa = Day(a->Spouse().IncomeStartDate()), sp = Day(p->Spouse().IncomeStartDate());
            if ((before(ca, cp) && notAfter(sa, sp)) || (notAfter(ca, cp) && before(sa, sp)) ||
                (notAfter(ca, cp) && notAfter(sa, sp) && a->LifetimeIncome() > p->LifetimeIncome()))
                return Take(a);
            return false;
        }
        const double da = Day(a->IncomeStartDate()), dp = Day(p->IncomeStartDate());
        if (before(da, dp) || (da == dp && a->LifetimeIncome() > p->LifetimeIncome()))
            return Take(a);
        return false;
    }

private:
    bool later_;
};

// Early client with late spouse (aLateClient false), or the mirror.
class TSSQuickSelectClientSpouseStart : public TSSQuickSelectBase {
public:
    explicit TSSQuickSelectClientSpouseStart(bool aLateClient) : lateClient_(aLateClient)
    {
        FClientStart = lateClient_ ? 0 : INT_MAX;
        FSpouseStart = lateClient_ ? INT_MAX : 0;
    }
    TSSQuickSelectType SelectType() const override { return lateClient_ ? Q::qstLateClientEarlySpouse : Q::qstEarlyClientLateSpouse; }
    bool RequiresSpouse() const override { return true; }
    void SetScenario(TSSScenario* aScenario) override
    {
        TSSQuickSelectBase::SetScenario(aScenario);
        if (aScenario) {
            FClientStart = aScenario->Client().IncomeStartDate().dayNumber();
            FSpouseStart = aScenario->Spouse().IncomeStartDate().dayNumber();
        }
    }
    void ClearScenario() override
    {
        TSSQuickSelectBase::ClearScenario();
        FClientStart = lateClient_ ? 0 : INT_MAX;
        FSpouseStart = lateClient_ ? INT_MAX : 0;
    }
    bool Compare(TSSScenario* a) override
    {
        const int c = a->Client().IncomeStartDate().dayNumber();
        const int s = a->Spouse().IncomeStartDate().dayNumber();
        const bool wins = lateClient_ ? ((c > FClientStart && s <= FSpouseStart) || (c >= FClientStart && s < FSpouseStart))
                                      : ((c < FClientStart && s >= FSpouseStart) || (c <= FClientStart && s > FSpouseStart));
        if (wins || (c == FClientStart && s == FSpouseStart && scenario_ && a->LifetimeIncome() > scenario_->LifetimeIncome()))
            return Take(a);
        return false;
    }
    int FClientStart, FSpouseStart;

private:
    bool lateClient_;
};

// Highest or lowest by lifetime income or by present value.
class TSSQuickSelectMeasure : public TSSQuickSelectBase {
public:
    TSSQuickSelectMeasure(Q aType, bool aHighest, bool aPresentValue) : type_(aType), highest_(aHighest), presentValue_(aPresentValue) {}
    TSSQuickSelectType SelectType() const override { return type_; }
    bool Compare(TSSScenario* a) override
    {
        if (!scenario_)
            return Take(a);
        const double va = presentValue_ ? a->TimeValueOfMoney() : a->LifetimeIncome();
        const double vp = presentValue_ ? scenario_->TimeValueOfMoney() : scenario_->LifetimeIncome();
        if (highest_ ? va > vp : va < vp)
            return Take(a);
        return false;
    }

private:
    Q type_;
    bool highest_, presentValue_;
};

// Days from the first day of the person's FRA month to the person's first claiming action; -1
// when the person has no action.
int DaysFromFRA(const TSSPersonScenario& ps)
{
    if (ps.Actions().Empty())
        return -1;
    return static_cast<int>(std::fabs(ps.Actions()[0]->Date() - FirstDayOfMonth(ps.Person().FRADate())));
}

class TSSQuickSelectFRA : public TSSQuickSelectBase {
public:
    explicit TSSQuickSelectFRA(bool aBoth) : both_(aBoth) {}
    TSSQuickSelectType SelectType() const override { return both_ ? Q::qstClientSpouseFRA : Q::qstClientFRA; }
    bool RequiresSpouse() const override { return both_; }
    bool AllowsSpouse() const override { return both_; }
    bool Compare(TSSScenario* a) override
    {
        if (DaysFromFRA(a->Client()) != 0)
            return false;
        if (both_ && DaysFromFRA(a->Spouse()) != 0)
            return false;
        if (!scenario_ || a->LifetimeIncome() > scenario_->LifetimeIncome()) {
            FDaysDiff = 0;
            return Take(a);
        }
        return false;
    }
    int FDaysDiff = INT_MAX;

private:
    bool both_;
};

} // namespace

TSSQuickSelectBase* TSSQuickSelects::ByType(TSSQuickSelectType aType) const
{
    for (const auto& q : items_)
        if (q->SelectType() == aType)
            return q.get();
    return nullptr;
}

TSSQuickSelectManager::TSSQuickSelectManager()
{
    selects_.Add(std::make_unique<TSSQuickSelectStart>(false));
    selects_.Add(std::make_unique<TSSQuickSelectClientSpouseStart>(false));
    selects_.Add(std::make_unique<TSSQuickSelectClientSpouseStart>(true));
    selects_.Add(std::make_unique<TSSQuickSelectStart>(true));
    selects_.Add(std::make_unique<TSSQuickSelectMeasure>(Q::qstLowest, false, false));
    selects_.Add(std::make_unique<TSSQuickSelectMeasure>(Q::qstHighest, true, false));
    selects_.Add(std::make_unique<TSSQuickSelectMeasure>(Q::qstHighestReal, true, true));
    selects_.Add(std::make_unique<TSSQuickSelectMeasure>(Q::qstLowestReal, false, true));
    selects_.Add(std::make_unique<TSSQuickSelectMeasure>(Q::qstHighestInvestment, true, true));
    selects_.Add(std::make_unique<TSSQuickSelectMeasure>(Q::qstLowestInvestment, false, true));
    selects_.Add(std::make_unique<TSSQuickSelectFRA>(true));
    selects_.Add(std::make_unique<TSSQuickSelectFRA>(false));
}

void TSSQuickSelectManager::ClearScenarios()
{
    for (int i = 0; i < selects_.Count(); ++i)
        selects_[i]->ClearScenario();
}

void TSSQuickSelectManager::UpdateScenarioTags()
{
    for (int i = 0; i < selects_.Count(); ++i)
        selects_[i]->UpdateScenarioTag();
}

} // namespace qarn::socialsecurity
