#include "engine/accounts/known_income_act.h"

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

namespace qarn::engine {

namespace {
QString shortDate(DateTime d) { return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, d); }
} // namespace

TKnownIncomeAct::TKnownIncomeAct(TRetireActMgr* aActMgr, int aActID, const QString& aName, TRetireActOwner aOwner, Money aPayValue,
                                 int aPayPerYear, double aGrowthPreRetire, double aGrowthPostRetire, bool aCompoundGrowth,
                                 TKnownIncomeStarting aStartMethod, double aStartValue, TKnownIncomeEnding aEndMethod, double aEndValue,
                                 int aPreRetireIncome, double aSavePercent)
    : TRetireAccount(aActMgr, nullptr), payValue_(aPayValue), endValue_(aEndValue), growthPreRetire_(aGrowthPreRetire),
      growthPostRetire_(aGrowthPostRetire), startValue_(aStartValue), payPerYear_(aPayPerYear), owner_(aOwner), endMethod_(aEndMethod),
      startMethod_(aStartMethod), preRetireIncome_(aPreRetireIncome), compoundGrowth_(aCompoundGrowth)
{
    SetActID(aActID);
    SetName(aName);
    effectiveGrowthPostRetire_ = 1.0 + growthPostRetire_ / 100.0;
    savePercent_ = std::clamp(aSavePercent, 0.0, 100.0);
    saveFraction_ = savePercent_ / 100.0;
    resolveOwner();
}

void TKnownIncomeAct::AssignTo(TRetireAccount& aDest) const
{
    auto* d = dynamic_cast<TKnownIncomeAct*>(&aDest);
    if (!d || d == this)
        return;
    d->effectiveGrowthPostRetire_ = effectiveGrowthPostRetire_;
    d->preRetireSavings_ = preRetireSavings_;
    d->paymentMonths_ = paymentMonths_;
    d->payValueAtRetire_ = payValueAtRetire_;
    d->endDate_ = endDate_;
    d->payValue_ = payValue_;
    d->endValue_ = endValue_;
    d->growthPreRetire_ = growthPreRetire_;
    d->growthPostRetire_ = growthPostRetire_;
    d->startValue_ = startValue_;
    d->payPerYear_ = payPerYear_;
    d->owner_ = owner_;
    d->endMethod_ = endMethod_;
    d->startMethod_ = startMethod_;
    d->preRetireIncome_ = preRetireIncome_;
    d->compoundGrowth_ = compoundGrowth_;
    d->savePercent_ = savePercent_;
    d->saveFraction_ = saveFraction_;
    d->distRequestEndDate_ = distRequestEndDate_;
    d->reduceEvent_ = reduceEvent_;
    d->reducePercent_ = reducePercent_;
    d->reduceFactor_ = reduceFactor_;
    d->reduceDate_ = reduceDate_;
    d->resolveOwner();
    d->Changed();
}

void TKnownIncomeAct::resolveOwner()
{
    TRetirePersonBase* p = nullptr;
    if (actMgr_) {
        if (owner_ == TRetireActOwner::raoClient)
            p = actMgr_->ClientPerson();
        else if (owner_ == TRetireActOwner::raoSpouse)
            p = actMgr_->SpousePerson();
    }
    person_ = p;
}

void TKnownIncomeAct::ensureCalculated() const
{
    if (Dirty() && !Calculating())
        const_cast<TKnownIncomeAct*>(this)->Calculate();
}

bool TKnownIncomeAct::Active() const
{
    ensureCalculated();
    return Errors().Count() == 0;
}

DateTime TKnownIncomeAct::DistRequestEndDate() const
{
    ensureCalculated();
    return distRequestEndDate_;
}

DateTime TKnownIncomeAct::firstRetireDate() const { return actMgr_ ? actMgr_->FirstRetireDate() : DateTime(); }

DateTime TKnownIncomeAct::retireEndDate() const { return actMgr_ ? actMgr_->RetireEndDate() : DateTime(); }

DateTime TKnownIncomeAct::bothRetiredDate() const
{
    if (!actMgr_ || !actMgr_->ClientPerson())
        return DateTime();
    return actMgr_->HasSpouse() ? actMgr_->LastRetireDate() : actMgr_->ClientPerson()->RetireLifeExpectDate();
}

DateTime TKnownIncomeAct::firstLifeExpectDate() const { return actMgr_ ? actMgr_->FirstLifeExpectDate() : DateTime(); }

bool TKnownIncomeAct::HasRetireBalance() { return preRetireIncome_ == 1 && firstRetireDate() > distStartDate_ && savePercent_ > 0; }

void TKnownIncomeAct::Calculate()
{
    CalcDepth depth(calcDepth_);
    TRetireAccount::Calculate();
    MonthlyValues().Clear();
    resolveOwner();
    TRetirePersonBase* owner = person_;
    auto needOwner = [&]() -> TRetirePersonBase& {
        if (!owner)
            throw core::EQARNError(QStringLiteral("Known Income Account %1 needs an owner for its start or end").arg(Name()));
        return *owner;
    };
    DateTime start;
    switch (startMethod_) {
    case TKnownIncomeStarting::kisOwnerRetire: start = needOwner().RetireDate() + 1.0; break;
    case TKnownIncomeStarting::kisToday: start = core::Clock::today(); break;
    case TKnownIncomeStarting::kisFirstRetire: start = firstRetireDate() + 1.0; break;
    case TKnownIncomeStarting::kisBothRetired: start = bothRetiredDate() + 1.0; break;
    case TKnownIncomeStarting::kisFirstDeath: start = firstLifeExpectDate() + 1.0; break;
    case TKnownIncomeStarting::kisAge: start = core::CalculateDate(needOwner().DOB(), startValue_); break;
    case TKnownIncomeStarting::kisDate: start = DateTime(startValue_); break;
    default:
        throw core::EQARNError(core::Format(QStringLiteral("Starting method (%d) for Known Income Account %s is out of range"),
                                            {static_cast<int>(startMethod_), Name()}));
    }
    start = core::LastDayOfMonth(start);
    calcStart_ = start;
    DateTime end;
    switch (endMethod_) {
    case TKnownIncomeEnding::kieOwnersDeath: end = needOwner().RetireLifeExpectDate(); break;
    case TKnownIncomeEnding::kieBothDeceased: end = retireEndDate(); break;
    case TKnownIncomeEnding::kieSecondRetired: end = bothRetiredDate(); break;
    case TKnownIncomeEnding::kieFirstDeceased: end = firstLifeExpectDate(); break;
    case TKnownIncomeEnding::kieYears: end = core::CalculateDate(start, endValue_) - 1.0; break;
    case TKnownIncomeEnding::kieDate: end = DateTime(endValue_); break;
    case TKnownIncomeEnding::kieOwnersAge: end = core::CalculateDate(needOwner().DOB(), endValue_); break;
    default: end = DateTime(2147483647.0); break;
    }
    if (end.serial() < 2147483647.0)
        end = core::LastDayOfMonth(end);
    endDate_ = distRequestEndDate_ = end;
    if (retireEndDate() < start)
        Errors().Add(TRetireMsgType::rmtError, TRetireMessageOccurs::rmoInRetire, Name(),
                     QStringLiteral("Income period occurs after retirement and is not taken into consideration."));
    else if (start > end)
        Errors().Add(TRetireMsgType::rmtError, TRetireMessageOccurs::rmoInRetire, Name(),
                     QStringLiteral("The end date for the income period is before the start date."));
    const DateTime today = core::Clock::today();
    if (owner_ == TRetireActOwner::raoBoth || !owner) {
        payValueAtRetire_ = Money();
    } else {
        const double y = std::trunc(core::CalculateYears(today, owner->RetireDate()));
        const double g = growthPreRetire_ / 100.0;
        payValueAtRetire_ = compoundGrowth_ ? Cents(payValue_.toExtended() * std::pow(1.0L + g, y))
                                            : Cents(payValue_.toExtended() + g * payValue_.toExtended() * y);
    }
    paymentMonths_.Clear();
    if (payPerYear_ > 0) {
        const int step = 12 / std::max(payPerYear_, 1);
        int m = core::MonthOf(start);
        for (int i = 0; i < payPerYear_; ++i) {
            paymentMonths_.Add(m);
            m += step;
            if (m > 12)
                m -= 12;
        }
    }
    switch (reduceEvent_) {
    case TKnownIncomeReduceEvent::kireOwnersDeath:
        reduceDate_ = owner ? core::NextMonthLastDay(owner->RetireLifeExpectDate(), 1) : core::EncodeDate(2999, 12, 31);
        break;
    case TKnownIncomeReduceEvent::kireFristDeath: reduceDate_ = core::NextMonthLastDay(firstLifeExpectDate(), 1); break;
    default: reduceDate_ = core::EncodeDate(2999, 12, 31); break;
    }
    reduceFactor_ = std::min(std::max(1.0 - reducePercent_ / 100.0, 0.0), 1.0);
    distStartDate_ = start;
    // The projection asks the account from the later of the first retirement and its start, so
    // that its month records run exactly over the months the staleness check expects.
    retireDate_ = std::max(firstRetireDate(), calcStart_);
    preRetireSavings_ = Money();
    if (firstRetireDate() > start && !inPreRetireSavings_) {
        inPreRetireSavings_ = true;
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } clear{inPreRetireSavings_};
        if (preRetireIncome_ == 1)
            preRetireSavings_ = PreRetireSavingsAmount();
        distStartDate_ = core::LastDayOfMonth(firstRetireDate() + 1.0);
    }
    EndCalculate();
}

Money TKnownIncomeAct::Payment(DateTime aDate)
{
    ensureCalculated();
    if (aDate < distStartDate_ || aDate > endDate_)
        return Money();
    if (payPerYear_ != 12 && paymentMonths_.IndexOf(core::MonthOf(aDate)) < 0)
        return Money();
    Money amount;
    if (owner_ == TRetireActOwner::raoBoth || !person_ || aDate < person_->RetireDate()) {
        const double y = std::trunc(core::CalculateYears(core::Clock::today(), aDate));
        const double g = growthPreRetire_ / 100.0;
        if (y < 1 || g == 0)
            amount = payValue_;
        else
            amount = compoundGrowth_ ? Cents(payValue_.toExtended() * compoundFactor(1.0L + g, y))
                                     : Cents(payValue_.toExtended() * (1.0L + y * g));
    } else {
        const double y = std::trunc(core::CalculateYears(person_->RetireDate(), aDate));
        if (y < 1 || growthPostRetire_ == 0)
            amount = payValueAtRetire_;
        else if (compoundGrowth_)
            amount = Cents(payValueAtRetire_.toExtended() * compoundFactor(static_cast<long double>(effectiveGrowthPostRetire_), y));
        else
            amount = Cents(payValueAtRetire_.toExtended() + y * (growthPostRetire_ / 100.0L) * payValue_.toExtended());
    }
    if (aDate >= reduceDate_)
        amount = Cents(amount.toExtended() * reduceFactor_);
    return amount;
}

long double TKnownIncomeAct::compoundFactor(long double aBase, double aYears)
{
    if (aBase != powBase_ || aYears != powYears_) {
        powBase_ = aBase;
        powYears_ = aYears;
        powValue_ = std::pow(aBase, aYears);
    }
    return powValue_;
}

Money TKnownIncomeAct::PreRetireSavingsAmount()
{
    ensureCalculated();
    if (!HasRetireBalance())
        return Money();
    const double r = actMgr_ ? core::DeAnnualizeReturn(actMgr_->Settings().PreRetireROR(), 12) : 0.0;
    Money s;
    const DateTime first = firstRetireDate();
    for (DateTime c = distStartDate_; c <= first; c = core::NextMonthLastDay(c, 1))
        s = Cents(s.toExtended() * (1.0L + r)) + Payment(c);
    return saveFraction_ < 1 ? Cents(s.toExtended() * saveFraction_) : s;
}

DateTime TKnownIncomeAct::ReduceDate()
{
    ensureCalculated();
    return reduceDate_;
}

Money TKnownIncomeAct::RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable)
{
    ensureCalculated();
    aPercentTaxable = 0;
    Money amount = Payment(aContext.Date);
    if (aContext.Date == distStartDate_ && preRetireSavings_ > Money())
        amount += preRetireSavings_;
    const int i = MonthlyValues().AddMonth(1.0, 0, Money(), aContext.Age, aContext.Date);
    MonthlyValues().Items(i).SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, amount);
    return amount;
}

QString TKnownIncomeAct::StartValueText() const
{
    if (startMethod_ == TKnownIncomeStarting::kisAge)
        return core::TrimmedValue(startValue_, 4);
    if (startMethod_ == TKnownIncomeStarting::kisDate)
        return shortDate(DateTime(startValue_));
    return QStringLiteral("N/A");
}

QString TKnownIncomeAct::EndValueText() const
{
    if (endMethod_ == TKnownIncomeEnding::kieYears || endMethod_ == TKnownIncomeEnding::kieOwnersAge)
        return core::TrimmedValue(endValue_, 4);
    if (endMethod_ == TKnownIncomeEnding::kieDate)
        return shortDate(DateTime(endValue_));
    return QStringLiteral("N/A");
}

TClientSpouse TKnownIncomeAct::OwnerCS() const { return person_ ? person_->ClientSpouse() : TClientSpouse::csClient; }

#define QARN_KI_SETTER(Name, Type, field, differs, extra)                                                                                  \
    void TKnownIncomeAct::Name(Type aValue)                                                                                                \
    {                                                                                                                                      \
        if (!(differs))                                                                                                                    \
            return;                                                                                                                        \
        field = aValue;                                                                                                                    \
        extra;                                                                                                                             \
        Changed();                                                                                                                         \
    }
QARN_KI_SETTER(SetPayValue, Money, payValue_, core::FloatsDiffer(aValue.toDouble(), payValue_.toDouble()), (void)0)
QARN_KI_SETTER(SetPayPerYear, int, payPerYear_, aValue != payPerYear_, (void)0)
QARN_KI_SETTER(SetGrowthPreRetire, double, growthPreRetire_, core::FloatsDiffer(aValue, growthPreRetire_), (void)0)
QARN_KI_SETTER(SetGrowthPostRetire, double, growthPostRetire_, core::FloatsDiffer(aValue, growthPostRetire_),
               effectiveGrowthPostRetire_ = 1.0 + aValue / 100.0)
QARN_KI_SETTER(SetCompoundGrowth, bool, compoundGrowth_, aValue != compoundGrowth_, (void)0)
QARN_KI_SETTER(SetOwner, TRetireActOwner, owner_, aValue != owner_, resolveOwner())
QARN_KI_SETTER(SetStartMethod, TKnownIncomeStarting, startMethod_, aValue != startMethod_, (void)0)
QARN_KI_SETTER(SetStartValue, double, startValue_, core::FloatsDiffer(aValue, startValue_), (void)0)
QARN_KI_SETTER(SetEndMethod, TKnownIncomeEnding, endMethod_, aValue != endMethod_, (void)0)
QARN_KI_SETTER(SetEndValue, double, endValue_, std::fabs(aValue - endValue_) >= 0.0001, (void)0)
QARN_KI_SETTER(SetPreRetireIncome, int, preRetireIncome_, aValue != preRetireIncome_, (void)0)
QARN_KI_SETTER(SetReduceEvent, TKnownIncomeReduceEvent, reduceEvent_, aValue != reduceEvent_, (void)0)
QARN_KI_SETTER(SetReducePercent, double, reducePercent_, core::FloatsDiffer(aValue, reducePercent_), (void)0)
#undef QARN_KI_SETTER

void TKnownIncomeAct::SetSavePercent(double aValue)
{
    aValue = std::clamp(aValue, 0.0, 100.0);
    if (!core::FloatsDiffer(aValue, savePercent_))
        return;
    savePercent_ = aValue;
    saveFraction_ = aValue / 100.0;
    Changed();
}

// --- the list ---

TKnownIncomeAct& TKnownIncomeActs::AddAccount(int aActID, const QString& aName, TRetireActOwner aOwner, Money aPayValue, int aPayPerYear,
                                              double aGrowthPreRetire, double aGrowthPostRetire, bool aCompoundGrowth,
                                              TKnownIncomeStarting aStartMethod, double aStartValue, TKnownIncomeEnding aEndMethod,
                                              double aEndValue, int aPreRetireIncome, double aSavePercent)
{
    auto* act = new TKnownIncomeAct(ActMgr(), aActID, aName, aOwner, aPayValue, aPayPerYear, aGrowthPreRetire, aGrowthPostRetire,
                                    aCompoundGrowth, aStartMethod, aStartValue, aEndMethod, aEndValue, aPreRetireIncome, aSavePercent);
    items_.push_back(act);
    std::stable_sort(items_.begin(), items_.end(),
                     [](TKnownIncomeAct* a, TKnownIncomeAct* b) { return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0; });
    return *act;
}

TKnownIncomeAct& TKnownIncomeActs::AddAct(int aActID)
{
    return AddAccount(aActID, NewAccountName(), TRetireActOwner::raoClient, Money(), 12, 0, 0, true, TKnownIncomeStarting::kisOwnerRetire,
                      0, TKnownIncomeEnding::kieOwnersDeath, 0, 0, 100);
}

void TKnownIncomeActs::Assign(const TKnownIncomeActs& aSource)
{
    if (&aSource == this)
        return;
    while (Count() < aSource.Count())
        AddAct(aSource.Items(Count())->ActID());
    while (Count() > aSource.Count()) {
        TKnownIncomeAct* last = items_.back();
        items_.pop_back();
        delete last;
    }
    for (int i = 0; i < Count(); ++i)
        items_[i]->Assign(*aSource.Items(i));
}

bool TKnownIncomeActs::MonthsOutOfStep() const
{
    TRetireActMgr* mgr = ActMgr();
    if (!mgr)
        return false;
    for (TKnownIncomeAct* a : items_) {
        const DateTime s = std::max(mgr->FirstRetireDate(), a->CalculatedStart());
        const DateTime e = std::min(a->DistRequestEndDate(), mgr->RetireEndDate());
        const int expected = e > s ? core::CountMonthsBetween(s, e) : -1;
        if (a->MonthlyValues().Count() != expected + 1)
            return true;
    }
    return false;
}

bool TKnownIncomeActs::HasPreRetireSavings() const
{
    for (TKnownIncomeAct* a : items_)
        if (a->PreRetireSavingsAmount() > Money())
            return true;
    return false;
}

void TKnownIncomeActs::MoveSpouseActsToClient()
{
    for (TKnownIncomeAct* a : items_)
        if (a->Owner() != TRetireActOwner::raoClient)
            a->SetOwnerQuietly(TRetireActOwner::raoClient);
}

int TKnownIncomeActs::IndexOfName(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->Name().compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace qarn::engine
