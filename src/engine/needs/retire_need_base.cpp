#include "engine/needs/retire_need_base.h"

#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/legal_age.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/needs/percent_need_model.h"
#include "engine/required_minimum_distributions.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

namespace qarn::engine {

// --- registry ---

TRetireNeedsModelClasses& RetireNeedsModelClasses()
{
    // The built-in models register in this order: the percent model first, the dollar model second.
    static TRetireNeedsModelClasses classes{&TRetireIncomePercentModel::Class, &TRetireIncomeDollarModel::Class};
    return classes;
}

void RegisterRetireNeedsModel(const TRetireNeedsModelClass* aClass)
{
    auto& classes = RetireNeedsModelClasses();
    if (std::find(classes.begin(), classes.end(), aClass) == classes.end())
        classes.push_back(aClass);
}

// --- base model ---

TRetireNeedBase::TRetireNeedBase(TRetireActMgr* aActMgr, NotifyEvent aOnChanged)
    : OnChanged(std::move(aOnChanged)), customExpenses_(aActMgr), actMgr_(aActMgr)
{
    customExpenses_.OnChanged = [this](TRetireCustomExpenses&) { Changed(); };
}

void TRetireNeedBase::AssignTo(TRetireNeedBase& aDest) const
{
    if (&aDest == this)
        return;
    aDest.hasSpouse_ = hasSpouse_;
    aDest.percentOffset_ = percentOffset_;
    aDest.effectivePercentOffset_ = effectivePercentOffset_;
    aDest.dirty_ = dirty_;
    aDest.desireLifeExpectBalance_ = desireLifeExpectBalance_;
    customExpenses_.AssignTo(aDest.customExpenses_);
    aDest.preRetireCOLA_ = preRetireCOLA_;
    aDest.retireCOLA_ = retireCOLA_;
    aDest.bothRetiredDate_ = bothRetiredDate_;
    aDest.firstLifeExpectDate_ = firstLifeExpectDate_;
    aDest.effectivePreRetireCOLA_ = effectivePreRetireCOLA_;
    aDest.effectiveRetireCOLA_ = effectiveRetireCOLA_;
}

void TRetireNeedBase::Changed()
{
    dirty_ = true;
    if (!(actMgr_ && actMgr_->Updating()) && OnChanged)
        OnChanged(*this);
}

void TRetireNeedBase::Invalidate()
{
    dirty_ = true;
    customExpenses_.Invalidate();
}

void TRetireNeedBase::AfterCalculate()
{
    customExpenses_.AfterCalculate();
    dirty_ = false;
}

void TRetireNeedBase::SetHasSpouse(bool aValue)
{
    if (aValue == hasSpouse_)
        return;
    hasSpouse_ = aValue;
    Changed();
}

void TRetireNeedBase::SetPreRetireCOLA(double aValue)
{
    if (!core::FloatsDiffer(aValue, preRetireCOLA_))
        return;
    preRetireCOLA_ = aValue;
    effectivePreRetireCOLA_ = 1.0 + aValue / 100.0;
    Changed();
}

void TRetireNeedBase::SetRetireCOLA(double aValue)
{
    if (!core::FloatsDiffer(aValue, retireCOLA_))
        return;
    retireCOLA_ = aValue;
    effectiveRetireCOLA_ = 1.0 + aValue / 100.0;
    Changed();
}

void TRetireNeedBase::SetPercentOffset(double aValue)
{
    if (!core::FloatsDiffer(aValue, percentOffset_))
        return;
    percentOffset_ = aValue;
    effectivePercentOffset_ = 1.0 + aValue / 100.0;
    Changed();
}

void TRetireNeedBase::SetDesireLifeExpectBalance(double aValue)
{
    if (!core::CurrencyDiffers(Money::fromDouble(aValue), Money::fromDouble(desireLifeExpectBalance_)))
        return;
    desireLifeExpectBalance_ = aValue;
    Changed();
}

TRetirePersonBase* TRetireNeedBase::client() const { return actMgr_ ? actMgr_->ClientPerson() : nullptr; }

TRetirePersonBase* TRetireNeedBase::spouse() const { return actMgr_ ? actMgr_->SpousePerson() : nullptr; }

DateTime TRetireNeedBase::firstRetireDate() const
{
    return hasSpouse_ ? std::min(client()->RetireDate(), spouse()->RetireDate()) : client()->RetireDate();
}

DateTime TRetireNeedBase::bothRetiredDateNow() const
{
    return hasSpouse_ ? std::max(client()->RetireDate(), spouse()->RetireDate()) : client()->RetireLifeExpectDate();
}

DateTime TRetireNeedBase::firstLifeExpectDateNow() const
{
    return hasSpouse_ ? std::min(client()->RetireLifeExpectDate(), spouse()->RetireLifeExpectDate()) : client()->RetireLifeExpectDate();
}

DateTime TRetireNeedBase::lastLifeExpectDate() const
{
    return hasSpouse_ ? std::max(client()->RetireLifeExpectDate(), spouse()->RetireLifeExpectDate()) : client()->RetireLifeExpectDate();
}

void TRetireNeedBase::UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths)
{
    if (!client())
        return;
    bothRetiredDate_ = bothRetiredDateNow();
    firstLifeExpectDate_ = firstLifeExpectDateNow();
    const DateTime first = firstRetireDate();
    const DateTime last = lastLifeExpectDate();
    if (last < first)
        return;
    // The first retirement date, then every month end after it up to the last life expectancy.
    std::vector<DateTime> dates;
    dates.reserve(static_cast<std::size_t>(core::GetMonthCount(first, last) + 2));
    dates.push_back(first);
    for (DateTime d = core::LastDayOfMonth(first) > first ? core::LastDayOfMonth(first) : core::NextMonthLastDay(first, 1); d <= last;
         d = core::NextMonthLastDay(d, 1))
        dates.push_back(d);

    const int nPersons = hasSpouse_ ? 2 : 1;
    TRetirePersonBase* persons[2] = {client(), hasSpouse_ ? spouse() : nullptr};
    double age[2] = {}, eoyAge[2] = {};
    DateTime retire[2], lifeExpect[2];
    int monthsRetired[2] = {};
    int runningYear = core::YearOf(first);
    for (int c = 0; c < nPersons; ++c) {
        eoyAge[c] = core::YearsToEndOfYear(runningYear, persons[c]->DOB());
        retire[c] = persons[c]->RetireDate();
        lifeExpect[c] = persons[c]->RetireLifeExpectDate();
    }
    DateTime eoyDate = core::EncodeDate(runningYear, 12, 31);
    aMonths.Reserve(static_cast<int>(dates.size()));
    for (std::size_t k = 0; k < dates.size(); ++k) {
        const DateTime d = dates[k];
        TIncomeTimePeriods status = TIncomeTimePeriods::itpBothRetired;
        TRetireStatus retired = RetireStatusBit(TClientSpouse::csClient);
        if (hasSpouse_) {
            status = d <= bothRetiredDate_      ? TIncomeTimePeriods::itpFirstRetired
                     : d > firstLifeExpectDate_ ? TIncomeTimePeriods::itpSurvivor
                                                : TIncomeTimePeriods::itpBothRetired;
            retired = 0;
            if (retire[0] <= d)
                retired |= RetireStatusBit(TClientSpouse::csClient);
            if (d >= retire[1])
                retired |= RetireStatusBit(TClientSpouse::csSpouse);
        }
        TRetireIncomeNeed& need = aMonths.AddNeed(d, retired, status);
        if (need.Year() != runningYear) {
            runningYear = need.Year();
            for (int c = 0; c < nPersons; ++c)
                eoyAge[c] += 1;
            eoyDate = core::EncodeDate(runningYear, 12, 31);
        }
        for (int c = 0; c < nPersons; ++c)
            need.alive_[c] = lifeExpect[c] >= d;
        for (int c = 0; c < nPersons; ++c) {
            // The age of the date itself, reaching each whole age on the birthday; the rules of
            // Social Security count their own (the day before).
            age[c] = core::AgeOnDate(persons[c]->DOB(), d);
            if (hasSpouse_) {
                const bool clientAlive = need.alive_[0];
                if (need.alive_[0] && need.alive_[1])
                    need.livingStatus_[c] = TRetireLivingStatus::rlsBothAlive;
                else if (c == 0)
                    need.livingStatus_[c] = clientAlive ? TRetireLivingStatus::rlsClientAlone : TRetireLivingStatus::rlsSpouseAlone;
                else
                    need.livingStatus_[c] = clientAlive ? TRetireLivingStatus::rlsSpouseAlone : TRetireLivingStatus::rlsClientAlone;
            }
            need.eoyAge_[c] = eoyAge[c];
            need.eoyDate_ = eoyDate;
            if (retire[c] <= d) {
                need.age_[c] = age[c];
                need.rmdRequired_[c] = RMDRequiredAtAge(persons[c]->BirthYear(), eoyAge[c]);
                if (retire[c] < d) {
                    ++monthsRetired[c];
                    need.yearsRetired_[c] = monthsRetired[c] * (1.0 / 12.0);
                }
            }
        }
        if (k + 1 == dates.size() && desireLifeExpectBalance_ > 0)
            need.CustomExpenses().Add(-1, TCustomExpenseTaxType::cettNotTaxed, Money::fromDouble(desireLifeExpectBalance_));
    }
    aMonths.UpdateAnnualIndexes();
}

// --- model instances ---

TRetireNeedBase& TRetireNeedsModels::GetByClass(const TRetireNeedsModelClass& aClass)
{
    for (auto& m : items_)
        if (aClass.IsInstance(*m))
            return *m;
    items_.push_back(aClass.Create(actMgr_, [this](TRetireNeedBase&) {
        if (OnDataChanged)
            OnDataChanged(*this);
    }));
    return *items_.back();
}

void TRetireNeedsModels::Assign(const TRetireNeedsModels& aItem)
{
    if (&aItem == this)
        return;
    for (const auto& m : aItem.items_)
        GetByClass(m->ModelClass()).Assign(*m);
}

// --- holder ---

TRetireIncomeModels::TRetireIncomeModels(TRetireActMgr* aActMgr, NotifyEvent aOnChanged)
    : OnChanged(std::move(aOnChanged)), actMgr_(aActMgr)
{
    models_ = std::make_unique<TRetireNeedsModels>(aActMgr, [this](TRetireNeedsModels&) {
        if (OnChanged)
            OnChanged(*this);
    });
}

void TRetireIncomeModels::Assign(const TRetireIncomeModels& aItem)
{
    if (&aItem == this)
        return;
    incomeMethod_ = aItem.incomeMethod_;
    models_->Assign(*aItem.models_);
}

TRetireNeedBase* TRetireIncomeModels::ActiveModel()
{
    if (!models_)
        return nullptr;
    for (int i = 0; i < models_->Count(); ++i)
        if (models_->Items(i).ModelClass().UseIncomeNeedMethod(incomeMethod_))
            return &models_->Items(i);
    for (const TRetireNeedsModelClass* c : RetireNeedsModelClasses())
        if (c->UseIncomeNeedMethod(incomeMethod_))
            return &models_->GetByClass(*c);
    return nullptr;
}

void TRetireIncomeModels::Invalidate()
{
    if (TRetireNeedBase* m = ActiveModel())
        m->Invalidate();
}

void TRetireIncomeModels::SetIncomeMethod(TRetireIncomeTaxNeutralMethod aValue)
{
    if (aValue == incomeMethod_)
        return;
    incomeMethod_ = aValue;
    if (OnChanged)
        OnChanged(*this);
}

TRetireIncomePercentModel& TRetireIncomeModels::PercentModel()
{
    return static_cast<TRetireIncomePercentModel&>(models_->GetByClass(TRetireIncomePercentModel::Class));
}

TRetireIncomeDollarModel& TRetireIncomeModels::DollarModel()
{
    return static_cast<TRetireIncomeDollarModel&>(models_->GetByClass(TRetireIncomeDollarModel::Class));
}

QString GetEventDescription(int aEventKind, double aValue)
{
    switch (aEventKind) {
    case 0: return core::Format(QStringLiteral("At age %s"), {core::TrimmedValue(aValue, 2)});
    case 1: return QStringLiteral("On ") + core::FormatDateTime(QStringLiteral("mmm, yyyy"), DateTime(aValue));
    case 2: return core::Format(QStringLiteral("%s years after retirement"), {core::TrimmedValue(aValue, 2)});
    default: throw core::EQARNError(core::Format(QStringLiteral("GetEventDescription: value undefined (%d)"), {aEventKind}));
    }
}

} // namespace qarn::engine
