// The projection person: inputs, the date and full recalculations, life expectancy moves, and
// the links to the manager, the accounts and the histories.
#include "engine/retire_person_base.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/person_income_history.h"
#include "engine/retire_account.h"
#include "engine/retire_act_mgr.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

namespace {
const DateTime kEmploymentLow = core::EncodeDate(1950, 1, 1);
const DateTime kEmploymentHigh = core::EncodeDate(2099, 12, 31);

bool employmentInRange(DateTime d) { return d >= kEmploymentLow && d <= kEmploymentHigh; }

// The life-expectancy date's month end: a raw date on day 1-4 belongs to the previous month.
DateTime snapToMonthEnd(DateTime aDate) { return core::DayOf(aDate) > 4 ? core::LastDayOfMonth(aDate) : core::PrevMonthLastDay(aDate); }

const char* const kLifeExpectMethodNames[4] = {"IRS Tables", "IRS Tables plus Years", "Specified Age", "Percentile"};
} // namespace

TRetirePersonBase::TRetirePersonBase(TRetireActMgr* aActMgr, TClientSpouse aClientSpouse, const TLifeExpectancyValues* aLifeValues)
    : actMgr_(aActMgr), clientSpouse_(aClientSpouse), lifeValues_(aLifeValues),
      currentYear_(aActMgr ? aActMgr->CurrentYear() : core::YearOf(core::Clock::today())), accounts_(aActMgr),
      incomeHistory_(std::make_unique<TPersonIncomeHistory>(*this))
{
    if (actMgr_)
        actMgr_->SetPerson(aClientSpouse, this);
    planHistory_.SetOnChanged([this](TEmploymentHistory&) {
        incomeDirty_ = true;
        if (OnChanged)
            OnChanged(*this);
    });
    doe_ = core::Clock::today();
    doeYear_ = core::YearOf(doe_);
    doeMonth_ = core::MonthOf(doe_);
    planHistory_.SetStartDate(doe_);
    updateNextCheckNo();
}

TRetirePersonBase::~TRetirePersonBase()
{
    if (actMgr_) {
        actMgr_->UnregisterFromPersons = false;
        if (actMgr_->GetPerson(clientSpouse_) == this)
            actMgr_->SetPerson(clientSpouse_, nullptr);
        // A spouse link is one-sided (SetSpouse), so the other person of the household may still
        // point here after this person is gone.
        for (const TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse})
            if (TRetirePersonBase* other = actMgr_->GetPerson(cs); other && other != this && other->spouse_ == this)
                other->spouse_ = nullptr;
    }
    if (spouse_ && spouse_->spouse_ == this)
        spouse_->spouse_ = nullptr;
    for (TRetireAccount* act : accounts_)
        act->ClearPerson();
    accounts_.Clear();
}

// --- class functions ---

double TRetirePersonBase::CalcCurrAge(DateTime aDOB) { return RoundTo(core::CalculateAge(aDOB, core::Clock::today()), 4); }

DateTime TRetirePersonBase::CalcRetireDate(DateTime aDOB, int aRetireAge, int aRetireMonth)
{
    const DateTime d = core::CalculateDateOfRetire(aDOB, aRetireAge, aRetireMonth);
    return std::max(d, core::LastDayOfMonth(core::Clock::today()));
}

double TRetirePersonBase::CalcRetireAge(DateTime aDOB, DateTime aRetireDate) { return RoundTo(core::CalculateAge(aDOB, aRetireDate), 4); }

// --- invalidation ---

void TRetirePersonBase::InvalidateDates()
{
    if (actMgr_)
        actMgr_->DataChanged();
    datesDirty_ = true;
    if (spouse_)
        spouse_->incomeDirty_ = true;
    Invalidate();
}

void TRetirePersonBase::Invalidate()
{
    incomeDirty_ = true;
    for (TRetireAccount* act : accounts_)
        act->Changed();
    notifyChanged();
}

void TRetirePersonBase::notifyChanged()
{
    if (OnChanged && !(actMgr_ && actMgr_->Updating()))
        OnChanged(*this);
}

void TRetirePersonBase::AccountChanged(TRetireAccount&)
{
    if (OnAccountChanged)
        OnAccountChanged(*this);
}

// --- stored inputs ---

void TRetirePersonBase::SetDOB(DateTime aValue)
{
    if (aValue == dob_)
        return;
    dob_ = aValue;
    const auto ymd = core::DecodeDate(aValue);
    birthYear_ = ymd.year;
    birthMonth_ = ymd.month;
    birthDay_ = ymd.day;
    int years = 0, months = 0;
    plans::GetFullRetireAgeByBirthYear(birthYear_, years, months);
    ssfra_ = years + months / 12.0;
    InvalidateDates();
    if (actMgr_) {
        TRetirePersonBase* other = actMgr_->GetPerson(clientSpouse_ == TClientSpouse::csClient ? TClientSpouse::csSpouse
                                                                                               : TClientSpouse::csClient);
        if (other && other != this)
            other->SetSpousesDOB(aValue);
    }
}

void TRetirePersonBase::updateHistoryStart()
{
    planHistory_.SetStartDate(yosMethod_ == TRetireYOSMethod::rymDateYOS ? yosDate_ + 1.0 : doe_);
}

void TRetirePersonBase::SetDOE(DateTime aValue)
{
    if (aValue == doe_)
        return;
    doe_ = aValue;
    doeYear_ = core::YearOf(aValue);
    doeMonth_ = core::MonthOf(aValue);
    if (yosMethod_ == TRetireYOSMethod::rymDOE)
        updateHistoryStart();
    InvalidateDates();
}

void TRetirePersonBase::SetRetireAgeInt(int aValue)
{
    if (aValue != retireAgeInt_) {
        retireAgeInt_ = aValue;
        InvalidateDates();
    }
}

void TRetirePersonBase::SetRetireMonth(int aValue)
{
    aValue = std::clamp(aValue, 1, 12);
    if (aValue != retireMonth_) {
        retireMonth_ = aValue;
        InvalidateDates();
    }
}

void TRetirePersonBase::SetRetireAgeDbl(double aValue)
{
    if (std::fabs(aValue - RetireAgeDbl()) <= 0.01)
        return;
    retireAgeInt_ = static_cast<int>(aValue);
    const DateTime reached = core::CalculateDate(dob_, aValue);
    int month = core::MonthOf(reached);
    if (core::DayOf(reached) <= 9)
        month = month == 1 ? 12 : month - 1;
    retireMonth_ = month;
    InvalidateDates();
}

void TRetirePersonBase::SetRetireDate(DateTime aValue)
{
    if (aValue == RetireDate())
        return;
    retireAgeInt_ = core::CompletedYearsBetween(dob_, aValue);
    retireMonth_ = core::MonthOf(aValue);
    InvalidateDates();
}

void TRetirePersonBase::SetRetireLifeExpectMethod(TLifeExpectMethod aValue)
{
    if (aValue != lifeExpectMethod_) {
        lifeExpectMethod_ = aValue;
        InvalidateDates();
    }
}

void TRetirePersonBase::SetRetireLifeExpectOffset(double aValue)
{
    aValue = RoundTo(aValue, 2);
    if (core::FloatsDiffer(aValue, lifeExpectOffset_)) {
        lifeExpectOffset_ = aValue;
        InvalidateDates();
    }
}

void TRetirePersonBase::SetRetireLifeExpectAddYears(double aValue)
{
    if (core::FloatsDiffer(aValue, lifeExpectAddYears_)) {
        lifeExpectAddYears_ = aValue;
        if (lifeExpectMethod_ == TLifeExpectMethod::lemIRSTablesPlusYears)
            InvalidateDates();
    }
}

double TRetirePersonBase::RetireLifeExpectAgeData() { return RetireLifeExpectAgeCalc(); }

void TRetirePersonBase::SetRetireLifeExpectAgeData(double aValue)
{
    aValue = RoundTo(aValue, 2);
    if (core::FloatsDiffer(aValue, lifeExpectAgeData_)) {
        lifeExpectAgeData_ = aValue;
        InvalidateDates();
    }
}

void TRetirePersonBase::SetRetireLifeExpectProb(double aValue)
{
    if (core::FloatsDiffer(aValue, lifeExpectProb_)) {
        lifeExpectProb_ = aValue;
        if (lifeExpectMethod_ == TLifeExpectMethod::lemPercentile)
            InvalidateDates();
    }
}

void TRetirePersonBase::SetSpousesDOB(DateTime aValue)
{
    if (aValue != spousesDOB_) {
        spousesDOB_ = aValue;
        Invalidate();
    }
}

bool TRetirePersonBase::SpousesDOBValid() const
{
    return spousesDOB_ >= core::EncodeDate(1920, 1, 1) && spousesDOB_ <= core::EncodeDate(2009, 1, 1);
}

void TRetirePersonBase::InvalidateSpouseDOB()
{
    spousesDOB_ = core::EncodeDate(1919, 12, 31);
    Invalidate();
}

#define QARN_INVALIDATING_SETTER(Name, Type, field, differs)                                                                               \
    void TRetirePersonBase::Name(Type aValue)                                                                                              \
    {                                                                                                                                      \
        if (differs) {                                                                                                                     \
            field = aValue;                                                                                                                \
            Invalidate();                                                                                                                  \
        }                                                                                                                                  \
    }
QARN_INVALIDATING_SETTER(SetCustomizeSpouseLifeExpect, bool, customizeSpouseLifeExpect_, aValue != customizeSpouseLifeExpect_)
QARN_INVALIDATING_SETTER(SetRetireSpouseLifeExpectMethod, TLifeExpectMethod, spouseLifeExpectMethod_, aValue != spouseLifeExpectMethod_)
QARN_INVALIDATING_SETTER(SetRetireSpouseLifeExpectAddYears, double, spouseAddYears_, core::FloatsDiffer(aValue, spouseAddYears_))
QARN_INVALIDATING_SETTER(SetRetireSpouseLifeExpectAgeData, double, spouseAgeData_, core::FloatsDiffer(aValue, spouseAgeData_))
QARN_INVALIDATING_SETTER(SetRetireSpouseLifeExpectProb, double, spouseProb_, core::FloatsDiffer(aValue, spouseProb_))
QARN_INVALIDATING_SETTER(SetYOSThroughDate, double, yosThroughDate_, core::FloatsDiffer(aValue, yosThroughDate_))
#undef QARN_INVALIDATING_SETTER

void TRetirePersonBase::SetYOSMethod(TRetireYOSMethod aValue)
{
    if (aValue != yosMethod_) {
        yosMethod_ = aValue;
        updateHistoryStart();
        Invalidate();
    }
}

void TRetirePersonBase::SetYOSDate(DateTime aValue)
{
    if (aValue != yosDate_) {
        yosDate_ = aValue;
        if (yosMethod_ == TRetireYOSMethod::rymDateYOS)
            updateHistoryStart();
        Invalidate();
    }
}

QString TRetirePersonBase::FirstName() const
{
    if (!firstName_.isEmpty())
        return firstName_;
    return clientSpouse_ == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse");
}

const TLifeExpectancyValues& TRetirePersonBase::LifeValues() const { return lifeValues_ ? *lifeValues_ : TLifeExpectancyValues::Default(); }

double TRetirePersonBase::lifeYears(TLifeExpectMethod aMethod, double aAge, double aAgeData, double aAddYears, double aProb) const
{
    switch (aMethod) {
    case TLifeExpectMethod::lemIRSTables: return LifeValues().GetLifeExpectancy(static_cast<float>(aAge));
    case TLifeExpectMethod::lemIRSTablesPlusYears: return LifeValues().GetLifeExpectancy(static_cast<float>(aAge)) + aAddYears;
    default: return TLifeExpectancyValues::CalcLifeExpectYears(aMethod, aAge, aAgeData, aAddYears, aProb);
    }
}

// --- the date recalculation ---

void TRetirePersonBase::calcDates()
{
    const DateTime today = core::Clock::today();
    currentAge_ = CalcCurrAge(dob_);
    employmentAge_ = employmentInRange(doe_) ? core::CalculateAge(dob_, doe_) : 0.0;
    eoyAgeCurrYear_ = RoundTo(core::CalculateAge(dob_, core::EncodeDate(currentYear_, 12, 31)), 4);
    retireDate_ = CalcRetireDate(dob_, retireAgeInt_, retireMonth_);
    retireAgeDbl_ = CalcRetireAge(dob_, retireDate_);
    retireYear_ = core::YearOf(retireDate_);
    retireAgeNumMonths_ = core::MonthOf(retireDate_) - birthMonth_;
    if (retireAgeNumMonths_ < 0)
        retireAgeNumMonths_ += 12;
    yearsUntilRetire_ = today < retireDate_ ? core::CalculateYears(today, retireDate_) : 0.0;
    irsTableValue_ = LifeValues().GetLifeExpectancy(static_cast<float>(retireAgeDbl_));
    const double years = std::max(
        0.0,
        RoundTo(lifeYears(lifeExpectMethod_, retireAgeDbl_, lifeExpectAgeData_, lifeExpectAddYears_, lifeExpectProb_) + lifeExpectOffset_,
                2));
    lifeExpectRawDate_ = core::CalculateDate(retireDate_, years);
    const DateTime snapped = snapToMonthEnd(lifeExpectRawDate_);
    monthsRetired_ = std::max(0, core::GetMonthCount(retireDate_, snapped));
    lifeExpectYears_ = RoundTo(core::CalculateYears(retireDate_, snapped), 2);
    lifeExpectYear_ = core::YearOf(snapped);
    currentLifeExpect_ = lifeExpectYears_ + retireAgeDbl_ - currentAge_;
    lifeExpectDate_ = core::NextMonthLastDay(retireDate_, monthsRetired_);
    if (lifeExpectMethod_ != TLifeExpectMethod::lemAge)
        lifeExpectAgeData_ = retireAgeDbl_ + lifeExpectYears_;
    datesDirty_ = false;
}

#define QARN_DATE_GETTER(Type, Name, field)                                                                                                \
    Type TRetirePersonBase::Name()                                                                                                         \
    {                                                                                                                                      \
        ensureDates();                                                                                                                     \
        return field;                                                                                                                      \
    }
QARN_DATE_GETTER(double, CurrentAge, currentAge_)
QARN_DATE_GETTER(double, EmploymentAge, employmentAge_)
QARN_DATE_GETTER(double, EOYAgeCurrYear, eoyAgeCurrYear_)
QARN_DATE_GETTER(DateTime, RetireDate, retireDate_)
QARN_DATE_GETTER(double, RetireAgeDbl, retireAgeDbl_)
QARN_DATE_GETTER(int, RetireYear, retireYear_)
QARN_DATE_GETTER(int, RetireAgeNumMonths, retireAgeNumMonths_)
QARN_DATE_GETTER(double, YearsUntilRetire, yearsUntilRetire_)
QARN_DATE_GETTER(double, RetireLifeExpectIRSTableValue, irsTableValue_)
QARN_DATE_GETTER(double, RetireLifeExpectYears, lifeExpectYears_)
QARN_DATE_GETTER(DateTime, RetireLifeExpectDate, lifeExpectDate_)
QARN_DATE_GETTER(int, RetireLifeExpectYear, lifeExpectYear_)
QARN_DATE_GETTER(int, MonthsRetired, monthsRetired_)
QARN_DATE_GETTER(double, CurrentLifeExpect, currentLifeExpect_)
#undef QARN_DATE_GETTER

double TRetirePersonBase::RetireLifeExpectAgeCalc()
{
    if (lifeExpectMethod_ == TLifeExpectMethod::lemAge)
        return RoundTo(lifeExpectAgeData_ + lifeExpectOffset_, 2);
    return RoundTo(RetireAgeDbl() + RetireLifeExpectYears(), 2);
}

double TRetirePersonBase::EOYAge(int aYear) const { return core::CalculateAge(dob_, core::EncodeDate(aYear, 12, 31)); }

double TRetirePersonBase::SpousesAge()
{
    if (spouse_)
        return spouse_->CurrentAge();
    if (SpousesDOBValid())
        return RoundTo(core::CalculateAge(spousesDOB_, core::Clock::today()), 4);
    return 0;
}

double TRetirePersonBase::RetireSpouseAge()
{
    const DateTime dob = spouse_ ? spouse_->DOB() : (SpousesDOBValid() ? spousesDOB_ : DateTime());
    return dob.serial() > 0 ? RoundTo(core::CalculateAge(dob, RetireDate()), 4) : 0.0;
}

// --- life expectancy moves ---

void TRetirePersonBase::IncLifeExpectDate()
{
    const DateTime limit = core::PrevMonthLastDay(core::IncYear(dob_, 120));
    SetRetireLifeExpectDate(std::min(core::NextMonthLastDay(RetireLifeExpectDate(), 1), limit));
}

void TRetirePersonBase::DecLifeExpectDate()
{
    const DateTime limit = core::NextMonthLastDay(RetireDate(), 1);
    SetRetireLifeExpectDate(std::max(core::PrevMonthLastDay(RetireLifeExpectDate()), limit));
}

void TRetirePersonBase::SetRetireLifeExpectDate(DateTime aDate)
{
    switch (lifeExpectMethod_) {
    case TLifeExpectMethod::lemIRSTablesPlusYears: {
        // Measured from the date before it snapped: from the month end, a table date that lies
        // days earlier would land in the month before the one asked for.
        ensureDates();
        const DateTime current = lifeExpectRawDate_;
        const DateTime target = aDate - 4.0;
        double y = core::CalculateAge(current, target);
        if (target < current)
            y = -y;
        lifeExpectAddYears_ += y - 4.0 / 365.0;
        break;
    }
    case TLifeExpectMethod::lemAge: lifeExpectAgeData_ = RoundTo(core::CalculateAge(dob_, aDate - 4.0), 2); break;
    case TLifeExpectMethod::lemPercentile:
        lifeExpectProb_ = 100.0 * TLifeExpectancyValues::GetProbabilityOfLifeExpect(RetireAgeDbl(), core::CalculateAge(dob_, aDate + 4.0));
        break;
    default: {
        const int id = static_cast<int>(lifeExpectMethod_);
        throw core::EQARNError(QStringLiteral("Unable to set life expectancy date when using \"%1\" life expectancy method [ID: %2]")
                                   .arg(QString::fromLatin1(kLifeExpectMethodNames[std::clamp(id, 0, 3)]))
                                   .arg(id));
    }
    }
    InvalidateDates();
}

// --- the full recalculation ---

void TRetirePersonBase::Recalculate()
{
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(recalculating_);

    ensureDates();
    incomeHistory_->CheckForUpdate();
    UpdateYOS();
    if (spouse_ || ShowSpouse()) {
        double a = SpousesAge();
        double b = RetireSpouseAge();
        if (spouse_ && ShowSpouse()) {
            const bool own = !customizeSpouseLifeExpect_;
            const TLifeExpectMethod m = own ? lifeExpectMethod_ : spouseLifeExpectMethod_;
            const double ageData = own ? lifeExpectAgeData_ : spouseAgeData_;
            const double addYears = own ? lifeExpectAddYears_ : spouseAddYears_;
            const double prob = own ? lifeExpectProb_ : spouseProb_;
            spousesLifeExpect_ = lifeYears(m, a, ageData, addYears, prob);
            retireSpouseLifeExpectYears_ = lifeYears(m, b, ageData, addYears, prob);
        } else {
            spousesLifeExpect_ = retireSpouseLifeExpectYears_ = retireSpouseLifeExpectAgeCalc_ = 0;
            retireSpouseLifeExpectDate_ = DateTime();
            a = b = 0;
        }
        if (a > 0) {
            retireSpouseLifeExpectAgeCalc_ = b + retireSpouseLifeExpectYears_;
            retireSpouseLifeExpectDate_ = core::NextMonthLastDay(core::LastDayOfMonth(retireDate_),
                                                                 static_cast<int>(std::ceil(12.0 * retireSpouseLifeExpectYears_)));
        }
    }
    calcRetireIncomes();
    retireValues_.SetStartDate(retireDate_);
    retireValues_.SetStartAge(retireAgeDbl_);
    retireValues_.SetCount(monthsRetired_ + 1);
    retireValues_.Update();
    incomeDirty_ = false;
    if (OnRecalculated)
        OnRecalculated(*this);
}

void TRetirePersonBase::Update() { ensureIncome(); }

TDatesAndAgesItems& TRetirePersonBase::RetireValues()
{
    ensureIncome();
    return retireValues_;
}

double TRetirePersonBase::SpousesLifeExpect()
{
    ensureIncome();
    return spouse_ ? spouse_->currentLifeExpect_ : spousesLifeExpect_;
}

double TRetirePersonBase::RetireSpouseLifeExpectYears()
{
    ensureIncome();
    return retireSpouseLifeExpectYears_;
}

double TRetirePersonBase::RetireSpouseLifeExpectAgeCalc()
{
    ensureIncome();
    return spouse_ ? spouse_->RetireLifeExpectAgeCalc() : retireSpouseLifeExpectAgeCalc_;
}

DateTime TRetirePersonBase::RetireSpouseLifeExpectDate()
{
    ensureIncome();
    return spouse_ ? spouse_->RetireLifeExpectDate() : retireSpouseLifeExpectDate_;
}

double TRetirePersonBase::RetireSpouseLifeExpectIRSTableValue()
{
    return LifeValues().GetLifeExpectancy(static_cast<float>(RetireSpouseAge()));
}

void TRetirePersonBase::ResetRequests()
{
    for (TRetireAccount* act : accounts_)
        act->ResetRequests();
}

double TRetirePersonBase::PreRetireCOLA() const { return actMgr_ ? actMgr_->Settings().PreRetireCOLA() : 0.0; }

double TRetirePersonBase::RetireCOLA() const { return actMgr_ ? actMgr_->Settings().RetireCOLA() : 0.0; }

void TRetirePersonBase::AssignTo(TRetirePersonBase& aDest) const
{
    if (&aDest == this)
        return;
    TRetirePersonBase& d = aDest;
    d.clientSpouse_ = clientSpouse_;
    d.dob_ = dob_;
    d.doe_ = doe_;
    d.doeYear_ = doeYear_;
    d.doeMonth_ = doeMonth_;
    d.retireAgeInt_ = retireAgeInt_;
    d.retireMonth_ = retireMonth_;
    d.lifeExpectMethod_ = lifeExpectMethod_;
    d.lifeExpectOffset_ = lifeExpectOffset_;
    d.lifeExpectAddYears_ = lifeExpectAddYears_;
    d.lifeExpectAgeData_ = lifeExpectAgeData_;
    d.lifeExpectProb_ = lifeExpectProb_;
    d.spousesDOB_ = spousesDOB_;
    d.customizeSpouseLifeExpect_ = customizeSpouseLifeExpect_;
    d.spouseLifeExpectMethod_ = spouseLifeExpectMethod_;
    d.spouseAddYears_ = spouseAddYears_;
    d.spouseAgeData_ = spouseAgeData_;
    d.spouseProb_ = spouseProb_;
    d.yosMethod_ = yosMethod_;
    d.yosDate_ = yosDate_;
    d.yosThroughDate_ = yosThroughDate_;
    d.firstName_ = firstName_;
    d.birthYear_ = birthYear_;
    d.birthMonth_ = birthMonth_;
    d.birthDay_ = birthDay_;
    d.ssfra_ = ssfra_;
    d.datesDirty_ = datesDirty_;
    d.currentAge_ = currentAge_;
    d.employmentAge_ = employmentAge_;
    d.eoyAgeCurrYear_ = eoyAgeCurrYear_;
    d.retireAgeDbl_ = retireAgeDbl_;
    d.yearsUntilRetire_ = yearsUntilRetire_;
    d.retireDate_ = retireDate_;
    d.lifeExpectDate_ = lifeExpectDate_;
    d.lifeExpectRawDate_ = lifeExpectRawDate_;
    d.retireYear_ = retireYear_;
    d.retireAgeNumMonths_ = retireAgeNumMonths_;
    d.lifeExpectYear_ = lifeExpectYear_;
    d.monthsRetired_ = monthsRetired_;
    d.irsTableValue_ = irsTableValue_;
    d.lifeExpectYears_ = lifeExpectYears_;
    d.currentLifeExpect_ = currentLifeExpect_;
    d.incomeDirty_ = incomeDirty_;
    d.spousesLifeExpect_ = spousesLifeExpect_;
    d.retireSpouseLifeExpectYears_ = retireSpouseLifeExpectYears_;
    d.retireSpouseLifeExpectAgeCalc_ = retireSpouseLifeExpectAgeCalc_;
    d.retireSpouseLifeExpectDate_ = retireSpouseLifeExpectDate_;
    d.retireAnnualIncome_ = retireAnnualIncome_;
    d.retireMonthlyProratedIncome_ = retireMonthlyProratedIncome_;
    d.retireValues_.Assign(retireValues_);
    d.payPerYear_ = payPerYear_;
    d.payPerYearInverse_ = payPerYearInverse_;
    d.payrollIncome_ = payrollIncome_;
    d.addIncome_ = addIncome_;
    d.addIncomeChecks_.Assign(addIncomeChecks_);
    d.raises_ = raises_;
    d.raiseFactor_ = raiseFactor_;
    d.raiseFactorInverse_ = raiseFactorInverse_;
    d.raiseCheckNo_ = raiseCheckNo_;
    d.raiseMethod_ = raiseMethod_;
    d.raiseStartDate_ = raiseStartDate_;
    d.raiseStartYear_ = raiseStartYear_;
    d.nextCheckNo_ = nextCheckNo_;
    d.raiseDirty_ = raiseDirty_;
    d.raiseDate_ = raiseDate_;
    d.raiseMonth_ = raiseMonth_;
    d.raiseDay_ = raiseDay_;
    d.raiseDayOfTheYear_ = raiseDayOfTheYear_;
    d.raiseOffsetYear_ = raiseOffsetYear_;
    d.hadRaiseThisYear_ = hadRaiseThisYear_;
    d.schedule_.reset();
    d.planHistory_.Assign(planHistory_);
}

} // namespace qarn::engine
