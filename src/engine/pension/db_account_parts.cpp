#include "engine/pension/db_account_parts.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>

namespace qarn::engine {

// --- deferred retirement ---

template <typename T> void TDBActDeferredRetireData::set(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    if (owner_)
        owner_->DataChanged();
}
template void TDBActDeferredRetireData::set<int>(int&, int);
template void TDBActDeferredRetireData::set<DateTime>(DateTime&, DateTime);

void TDBActDeferredRetireData::Assign(const TDBActDeferredRetireData& o)
{
    auto* owner = owner_;
    *this = o;
    owner_ = owner;
}

bool TDBActDeferredRetireData::SameAs(const TDBActDeferredRetireData& o) const
{
    if (election_ != o.election_ || method_ != o.method_)
        return false;
    if (election_ == plans::dbdreSeparateBefore)
        return (method_ == 0 ? separationStartAge_ == o.separationStartAge_ && separationStartMonth_ == o.separationStartMonth_
                             : separationStartDate_ == o.separationStartDate_) &&
               separationStartBenefitStart_ == o.separationStartBenefitStart_;
    if (election_ == plans::dbdreDelayBenefits)
        return method_ == 0 ? delayStartAge_ == o.delayStartAge_ && delayStartMonth_ == o.delayStartMonth_
                            : delayStartDate_ == o.delayStartDate_;
    return true;
}

TDBActDeferredRetire::TDBActDeferredRetire(TDBAccount* aDBAct, std::function<void()> aOnChange)
    : dbAct_(aDBAct), onChange_(std::move(aOnChange))
{}

void TDBActDeferredRetire::DataChanged()
{
    dirty_ = true;
    if (dbAct_ && dbAct_->Person())
        dbAct_->Person()->UpdateYOS();
    if (onChange_)
        onChange_();
}

void TDBActDeferredRetire::Assign(const TDBActDeferredRetire& o)
{
    data_.Assign(o.data_);
    separationDate_ = o.separationDate_, separationAge_ = o.separationAge_, separationSpousesAge_ = o.separationSpousesAge_;
    delayDate_ = o.delayDate_, delayAge_ = o.delayAge_, delaySpousesAge_ = o.delaySpousesAge_;
    dirty_ = true;
}

void TDBActDeferredRetire::Recalculate()
{
    TRetirePersonBase* person = dbAct_ ? dbAct_->Person() : nullptr;
    if (!person) {
        dirty_ = false;
        return;
    }
    separationDate_ = person->RetireDate();
    separationAge_ = person->RetireAgeDbl();
    separationSpousesAge_ = person->SpousesDOBValid() ? core::CalculateAge(person->SpousesDOB(), separationDate_) : 0;
    delayDate_ = separationDate_, delayAge_ = separationAge_, delaySpousesAge_ = separationSpousesAge_;
    const plans::TDBPlan* plan = dbAct_->DBPlan();
    if (data_.Election() != plans::dbdreNone && plan && plan->DeferredRetire.Allowed()) {
        const bool separate = data_.Election() == plans::dbdreSeparateBefore;
        DateTime date;
        if (data_.Method() == 0) {
            const int age = separate ? data_.SeparationStartAge() : data_.DelayStartAge();
            const int month = separate ? data_.SeparationStartMonth() : data_.DelayStartMonth();
            date = std::max(TRetirePersonBase::CalcRetireDate(person->DOB(), age, month), core::LastDayOfMonth(core::Clock::today()));
        } else {
            date = core::LastDayOfMonth(separate ? data_.SeparationStartDate() : data_.DelayStartDate());
        }
        double& age = separate ? separationAge_ : delayAge_;
        double& spouseAge = separate ? separationSpousesAge_ : delaySpousesAge_;
        (separate ? separationDate_ : delayDate_) = date;
        if (date != person->RetireDate()) {
            age = RoundTo(core::CalculateAge(person->DOB(), date), 4);
            if (person->SpousesDOBValid())
                spouseAge = RoundTo(core::CalculateAge(person->SpousesDOB(), date), 4);
        }
    }
    dirty_ = false;
}

// --- COLA override ---

void TDBCOLAConfig::SetMethod(plans::TDBCustomCOLAMethod aValue)
{
    if (method_ != aValue)
        method_ = aValue, changed();
}

void TDBCOLAConfig::SetFrequency(int aValue)
{
    if (frequency_ != aValue)
        frequency_ = aValue, changed();
}

void TDBCOLAConfig::SetOverride(bool aValue)
{
    if (override_ != aValue)
        override_ = aValue, changed();
}

bool TDBCOLAConfig::OverrideCOLA() const { return override_ && dbAct_ && dbAct_->DBPlan() && dbAct_->DBPlan()->COLA().AllowOverride; }

void TDBCOLAConfig::SetMaxCOLA(double aValue)
{
    if (core::FloatsDiffer(maxCOLA_, aValue))
        maxCOLA_ = aValue, changed();
}

void TDBCOLAConfig::SetPercentOfCOLA(double aValue)
{
    if (core::FloatsDiffer(percentOfCOLA_, aValue))
        percentOfCOLA_ = aValue, changed();
}

void TDBCOLAConfig::SetFixedRate(double aValue)
{
    if (core::FloatsDiffer(fixedRate_, aValue))
        fixedRate_ = aValue, changed();
}

void TDBCOLAConfig::Assign(const TDBCOLAConfig& o)
{
    method_ = o.method_, frequency_ = o.frequency_, override_ = o.override_;
    maxCOLA_ = o.maxCOLA_, percentOfCOLA_ = o.percentOfCOLA_, fixedRate_ = o.fixedRate_;
}

QString TDBCOLAConfig::ReportDescription() const
{
    QString s = QStringLiteral("The internally configured cost of living adjustment (COLA) was overridden for illustration "
                               "purposes. ");
    using M = plans::TDBCustomCOLAMethod;
    if (method_ == M::dbccmNoCOLA)
        return s + QStringLiteral("No COLAs are applied during retirement.");
    s += QStringLiteral("The COLA in retirement ");
    static const char* const kFrequency[] = {"annually", "every other year", "every third year"};
    switch (method_) {
    case M::dbccmInflation:
        return s + QStringLiteral("is %1 of inflation%2")
                       .arg(core::TrimmedPercent(percentOfCOLA_, 4),
                            maxCOLA_ > 0 ? QStringLiteral(" but will not exceed %1.").arg(core::TrimmedPercent(maxCOLA_, 4))
                                         : QStringLiteral("."));
    case M::dbccmFixedRateCompound:
        return s + QStringLiteral("is %1 compounded %2.")
                       .arg(core::TrimmedPercent(fixedRate_, 4), QLatin1String(kFrequency[std::clamp(frequency_, 0, 2)]));
    case M::dbccmFixedRateSimple: return s + QStringLiteral("is a non-compounding %1.").arg(core::TrimmedPercent(fixedRate_, 4));
    default: return s + QStringLiteral("; unknown COLA Method: %1").arg(static_cast<int>(method_));
    }
}

// --- reduction prompt ---

bool TDBReduceAccount::Visible() const { return Active && dbAct_ && dbAct_->DBPlan() && dbAct_->DBPlan()->ReductionPrompt.Enabled(); }

void TDBReduceAccount::Reset()
{
    Active = false;
    Value = Money();
    if (dbAct_ && dbAct_->DBPlan() && dbAct_->DBPlan()->ReductionPrompt.Enabled())
        Text = dbAct_->DBPlan()->ReductionPrompt.Text;
}

// --- qualifying service cache ---

bool THoldQualifiedHistory::Matches(int aPlanID, const TEmploymentHistory& aHistory, DateTime aEndDate, DateTime aSeparation,
                                    DateTime aDOE) const
{
    if (PlanID != aPlanID || EndDate != aEndDate || SeparationDate != aSeparation || DOE != aDOE)
        return false;
    if (static_cast<int>(History.size()) != aHistory.Count())
        return false;
    for (int i = 0; i < aHistory.Count(); ++i)
        if (History[static_cast<std::size_t>(i)].Differs(aHistory.GetTier(i)))
            return false;
    return true;
}

THoldQualifiedHistory& THoldQualifiedHistoryItems::Add(int aPlanID, DateTime aDOE, DateTime aEndDate, DateTime aSeparation)
{
    auto item = std::make_unique<THoldQualifiedHistory>();
    item->PlanID = aPlanID, item->DOE = aDOE, item->EndDate = aEndDate, item->SeparationDate = aSeparation;
    items_.push_back(std::move(item));
    return *items_.back();
}

int THoldQualifiedHistoryItems::ByEndDate(DateTime aDate) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->EndDate == aDate)
            return static_cast<int>(i);
    return -1;
}

} // namespace qarn::engine
