#include "engine/projection/retire_person.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/federal_account_hook.h"
#include "engine/retire_act_mgr.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_plan_data.h"

#include <algorithm>

namespace qarn::engine {

using plans::TPensionPlanType;

namespace {

FederalAccountFactory& federalFactory()
{
    static FederalAccountFactory factory;
    return factory;
}

} // namespace

void SetFederalAccountFactory(FederalAccountFactory aFactory) { federalFactory() = std::move(aFactory); }

TRetirePerson::TRetirePerson(TRetireActMgr* aActMgr, const TLifeExpectancyValues* aLifeExpect, TClientSpouse aCS)
    : TRetirePersonBase(aActMgr, aCS, aLifeExpect), planAccounts_(aActMgr)
{
    socialSecurity_ = std::make_unique<TSocialSecurityAct>(aActMgr, this);
}

TRetirePerson::~TRetirePerson()
{
    planAccounts_.Clear();
    socialSecurity_.reset();
    pension_.reset();
}

TPensionPlanType TRetirePerson::planTypeOf(int aPlanID)
{
    TPensionPlanType type = TPensionPlanType::pptNone;
    bool handled = false;
    if (OnGetPlanType)
        OnGetPlanType(*this, aPlanID, type, handled);
    if (handled)
        return type;
    if (aPlanID < 0)
        return TPensionPlanType::pptNone;
    if (plans::IsCustomPlanID(aPlanID))
        return plans::GetCustomPensionPlansDM().GetPlanType(aPlanID);
    return plans::GetPensionPlanTypeByID(aPlanID);
}

std::unique_ptr<TPensionAccount> TRetirePerson::createAccount(int aPlanID, TPensionPlanType aType, bool& aCreatedHere)
{
    std::unique_ptr<TPensionAccount> act;
    aCreatedHere = false;
    if (OnCreatePensionAccount)
        OnCreatePensionAccount(*this, aPlanID, act, aType);
    if (act)
        return act;
    aCreatedHere = true;
    if (aType == TPensionPlanType::pptDB && plans::GetIsFederalPlan(aPlanID) && federalFactory())
        act = federalFactory()(ActMgr(), this);
    if (act)
        return act;
    if (aType == TPensionPlanType::pptDB)
        act = std::make_unique<TDBAccount>(ActMgr(), this);
    else if (aType == TPensionPlanType::pptDC)
        act = std::make_unique<TDCAccount>(ActMgr(), this);
    else
        aCreatedHere = false;
    return act;
}

void TRetirePerson::SetPlanID(int aValue)
{
    if (aValue == planID_)
        return;
    planID_ = aValue;
    pension_.reset();
    dbAct_ = nullptr;
    dcAct_ = nullptr;
    const TPensionPlanType type = planTypeOf(aValue);
    pensionActType_ = static_cast<unsigned char>(type);
    bool createdHere = false;
    pension_ = createAccount(aValue, type, createdHere);
    if (pension_) {
        // The adviser's own plans come from the custom plan store, the others from the plan data.
        if (createdHere)
            pension_->SetPlan(plans::PensionPlanData().GetFreshPensionPlan(aValue));
        dbAct_ = dynamic_cast<TDBAccount*>(pension_.get());
        dcAct_ = dynamic_cast<TDCAccount*>(pension_.get());
        pension_->Initialize();
        PrepareScripts(pension_.get());
    }
    yosValid_ = false;
    Invalidate();
}

TPensionAccount* TRetirePerson::AddPlanAccount(int aPlanID)
{
    bool createdHere = false;
    auto act = createAccount(aPlanID, planTypeOf(aPlanID), createdHere);
    if (!act)
        return nullptr;
    if (createdHere)
        act->SetPlan(plans::PensionPlanData().GetFreshPensionPlan(aPlanID));
    PrepareScripts(act.get());
    return &planAccounts_.Add(std::move(act));
}

void TRetirePerson::ClearPlanAccounts()
{
    if (planAccounts_.IsEmpty())
        return;
    planAccounts_.Clear();
    Invalidate();
}

void TRetirePerson::PrepareScripts(TPensionAccount* aPensionAct)
{
    if (aPensionAct && aPensionAct->Plan())
        HandPersonToScripts(aPensionAct->Plan()->CustomPensionCalcs(), *this);
}

TDBAccount* TRetirePerson::DBAct() const
{
    for (const auto& a : planAccounts_)
        if (auto* db = dynamic_cast<TDBAccount*>(a.get()); db && db->RunningScript())
            return db;
    return dbAct_;
}

TDCAccount* TRetirePerson::DCAct() const
{
    for (const auto& a : planAccounts_)
        if (auto* dc = dynamic_cast<TDCAccount*>(a.get()); dc && dc->RunningScript())
            return dc;
    return dcAct_;
}

TPensionAccount* TRetirePerson::Pension() const
{
    for (const auto& a : planAccounts_)
        if (a->RunningScript())
            return a.get();
    return pension_.get();
}

bool TRetirePerson::RunningScript() const { return pension_ && pension_->RunningScript(); }

bool TRetirePerson::UsingSSModel() const
{
    if (ClientSpouse() == TClientSpouse::csClient)
        return socialSecurity_->StartMethod() == TSocialSecurityStartMethod::sssmScenario;
    auto* partner = dynamic_cast<TRetirePerson*>(Spouse());
    return HasSpouse() && partner && partner->socialSecurity_->StartMethod() == TSocialSecurityStartMethod::sssmScenario;
}

void TRetirePerson::Invalidate()
{
    if (ActMgr() && ActMgr()->Calculating())
        return;
    yosValid_ = false;
    TRetirePersonBase::Invalidate();
    socialSecurity_->Invalidate();
    if (pension_)
        pension_->Invalidate();
}

void TRetirePerson::AssignTo(TRetirePersonBase& aDest) const
{
    TRetirePersonBase::AssignTo(aDest);
    auto* d = dynamic_cast<TRetirePerson*>(&aDest);
    if (!d || d == this)
        return;
    d->socialSecurity_->Assign(*socialSecurity_);
    d->SetPlanID(planID_);
    if (pension_ && d->pension_)
        d->pension_->Assign(*pension_);
    for (const auto& a : planAccounts_)
        d->AddPlanAccount(a->PlanID());
    d->currentYOS_ = currentYOS_;
    d->retireYOS_ = retireYOS_;
}

void TRetirePerson::refreshYOS()
{
    if (refreshingYOS_)
        return;
    refreshingYOS_ = true;
    struct Clear {
        bool& f;
        ~Clear() { f = false; }
    } clear{refreshingYOS_};
    // The plan adjusts the service, so it is calculated first; its formula then read the service
    // as it stood before this refresh.
    const double sawCurrent = currentYOS_, sawRetire = retireYOS_;
    const bool calculated = pension_ && pension_->Dirty() && !pension_->Calculating() && !(ActMgr() && ActMgr()->Calculating());
    if (calculated)
        pension_->Calculate();
    currentYOS_ = (pension_ ? pension_->CurrYOSAdjust() : 0.0) + CalcBaseYOS(TYOSCalcType::yctCurrent);
    retireYOS_ = (pension_ ? pension_->RetireYOSAdjust() : 0.0) + CalcBaseYOS(TYOSCalcType::yctRetirement);
    yosValid_ = true;
    // A benefit worked out from stale service (none at all after a load) is worked out again on its
    // next read, now that the service is known.
    if (calculated && (core::FloatsDiffer(sawCurrent, currentYOS_) || core::FloatsDiffer(sawRetire, retireYOS_)))
        pension_->Invalidate();
}

void TRetirePerson::UpdateYOS()
{
    yosValid_ = false;
    refreshYOS();
}

double TRetirePerson::CurrentYOS()
{
    RetireDate();
    if (!yosValid_)
        refreshYOS();
    return currentYOS_;
}

double TRetirePerson::RetireYOS()
{
    RetireDate();
    if (!yosValid_)
        refreshYOS();
    return retireYOS_;
}

double TRetirePerson::RetireYOSAdjust() { return pensionActType_ != 0 && pension_ ? pension_->RetireYOSAdjust() : 0.0; }

double TRetirePerson::qualifyingAdjust()
{
    if (pensionActType_ == 1 && dbAct_)
        return dbAct_->AddQualifyingYOS();
    if (pensionActType_ == 2)
        return RetireYOSAdjust();
    return 0;
}

double TRetirePerson::creditingAdjust()
{
    if (pensionActType_ == 1 && dbAct_)
        return dbAct_->AddCreditingYOS();
    if (pensionActType_ == 2)
        return RetireYOSAdjust();
    return 0;
}

DateTime TRetirePerson::yosEndDate()
{
    if (dbAct_ && pensionActType_ == 1)
        return dbAct_->SeparationDate();
    return RetireDate();
}

double TRetirePerson::CalcBaseYOS(TYOSCalcType aYOSTime)
{
    DateTime end = yosEndDate();
    if (aYOSTime == TYOSCalcType::yctCurrent && ActMgr())
        end = std::min(end, ActMgr()->CurrentMonthEnd());
    TEmploymentHistory& h = PlanHistory();
    if (YOSMethod() == TRetireYOSMethod::rymDateYOS) {
        if (end <= YOSDate())
            return YOSThroughDate();
        return YOSThroughDate() + (h.HasHistory() ? h.YOSThrough(end) : core::CalculateYears(YOSDate() + 1.0, end));
    }
    const double y = h.HasHistory() ? h.YOSThrough(end) : core::CalculateYears(DOE(), end);
    return std::max(y, 0.0);
}

double TRetirePerson::YOSBetween(DateTime aStartDate, DateTime aEndDate, double aMinPercent)
{
    DateTime e = yosEndDate();
    if (aEndDate.serial() >= 0)
        e = std::min(e, aEndDate);
    const DateTime st = std::max(aStartDate, YOSMethod() == TRetireYOSMethod::rymDateYOS ? YOSDate() + 1.0 : DOE());
    if (st > e)
        return 0;
    TEmploymentHistory& h = PlanHistory();
    return h.HasHistory() ? h.YOSBetween(st, e, aMinPercent > 0 ? aMinPercent : 100.0) : core::CalculateYears(st, e);
}

double TRetirePerson::YOSThrough(DateTime aEndDate, double aMinPercent)
{
    const DateTime d = std::min(yosEndDate(), aEndDate);
    double y;
    if (YOSMethod() == TRetireYOSMethod::rymDateYOS) {
        if (YOSDate() >= d)
            y = std::max(YOSThroughDate() - YOSBetween(d + 1.0, YOSDate(), aMinPercent), 0.0);
        else
            y = YOSBetween(YOSDate() + 1.0, d, aMinPercent) + YOSThroughDate();
    } else {
        y = YOSBetween(DOE(), d, aMinPercent);
    }
    return std::max(y, 0.0);
}

DateTime TRetirePerson::DateAtYOS(double aYOS)
{
    if (DOE() < DateTime(14611.0))
        return DateTime();
    double y = aYOS - RetireYOSAdjust();
    if (YOSMethod() == TRetireYOSMethod::rymDateYOS)
        y -= YOSThroughDate();
    if (y <= 0)
        return YOSMethod() == TRetireYOSMethod::rymDateYOS ? YOSDate() : DOE();
    TEmploymentHistory& h = PlanHistory();
    return h.HasHistory() ? h.DateAtYOS(y) - 1.0 : core::CalculateDate(DOE(), y) - 1.0;
}

double TRetirePerson::AgeAtYOS(double aYOS, double aMaxValue)
{
    const double age = core::CalculateAge(DOB(), DateAtYOS(aYOS));
    return aMaxValue > 0 ? std::min(age, aMaxValue) : age;
}

double TRetirePerson::AgeAtQualifyingYOS(double aYOS, double aMaxAge, double aQualifyForYOS)
{
    const double age = core::CalculateAge(DOB(), DateForQualifyingYOS(aYOS, aQualifyForYOS));
    return aMaxAge > 0 && age > aMaxAge ? 99.0 : age;
}

double TRetirePerson::AgeAtCreditingYOS(double aYOS, double aMaxAge, double aQualifyForYOS)
{
    const double age = core::CalculateAge(DOB(), DateForCreditingYOS(aYOS, aQualifyForYOS));
    return aMaxAge > 0 && age > aMaxAge ? 99.0 : age;
}

double TRetirePerson::YOSAtAge(double aAge)
{
    const DateTime a = core::CalculateDate(DOB(), aAge);
    if (yosEndDate() <= a)
        return RetireYOS();
    const DateTime e = core::LastDayOfMonth(a);
    TEmploymentHistory& h = PlanHistory();
    if (YOSMethod() == TRetireYOSMethod::rymDateYOS) {
        if (e < YOSDate())
            return YOSThroughDate();
        return (h.HasHistory() ? h.YOSThrough(e) : core::CalculateYears(YOSDate() + 1.0, e)) + YOSThroughDate() + RetireYOSAdjust();
    }
    if (DOE() >= e)
        return 0;
    return RetireYOSAdjust() + (h.HasHistory() ? h.YOSThrough(e) : core::CalculateYears(DOE(), e));
}

DateTime TRetirePerson::dateForYOS(double aYOS, double aQualifying, double aAdjust, bool aCrediting)
{
    double y = aYOS - aAdjust;
    TEmploymentHistory& h = PlanHistory();
    if (YOSMethod() == TRetireYOSMethod::rymDOE) {
        if (y < 0)
            return DOE();
        if (h.HasHistory())
            return aCrediting ? h.DateForYOS(DOE(), y, aQualifying) - 1.0 : h.DateForYOS(DOE(), y, aQualifying);
        return core::CalculateDate(DOE(), y) - 1.0;
    }
    y -= YOSThroughDate();
    if (y <= 0)
        return YOSDate() + 1.0;
    return (h.HasHistory() ? h.DateForYOS(YOSDate() + 1.0, y, aQualifying) : core::CalculateDate(YOSDate() + 1.0, y)) - 1.0;
}

DateTime TRetirePerson::DateForQualifyingYOS(double aYOS, double aQualifyingYOS)
{
    return dateForYOS(aYOS, aQualifyingYOS, qualifyingAdjust(), false);
}

DateTime TRetirePerson::DateForCreditingYOS(double aYOS, double aQualifyingYOS)
{
    return dateForYOS(aYOS, aQualifyingYOS, creditingAdjust(), true);
}

DateTime TRetirePerson::dateForAgePlusYOS(double aAgePlusYOS, double aQualifying, bool aCrediting)
{
    TEmploymentHistory& h = PlanHistory();
    const double less = aCrediting ? 1.0 : 0.0;
    if (YOSMethod() == TRetireYOSMethod::rymDateYOS) {
        const double r = aAgePlusYOS - YOSThroughDate() - core::CalculateAge(DOB(), YOSDate());
        if (r <= 0)
            return YOSDate();
        if (h.HasHistory())
            return h.DateForAgePlusYOS(YOSDate(), r, aQualifying) - less;
        return core::CalculateDate(DOE(), r) - 1.0;
    }
    const double r = aAgePlusYOS - core::CalculateAge(DOB(), DOE());
    if (r <= 0)
        return DOE();
    if (h.HasHistory())
        return h.DateForAgePlusYOS(DOE(), r, aQualifying) - less;
    return core::CalculateDate(DOE(), r * 0.5) - less;
}

DateTime TRetirePerson::DateForAgePlusQualifyingYOS(double aAgePlusYOS, double aQualifyingPercent)
{
    return dateForAgePlusYOS(aAgePlusYOS, aQualifyingPercent, false);
}

DateTime TRetirePerson::DateForAgePlusCreditingYOS(double aAgePlusYOS, double aQualifyingPercent)
{
    return dateForAgePlusYOS(aAgePlusYOS, aQualifyingPercent, true);
}

double TRetirePerson::YearsForQualifyingYOS(double aYOS, double aQualifyingPercent)
{
    const double y = aYOS - RetireYOSAdjust() - CurrentYOS();
    if (y <= 0)
        return 0;
    TEmploymentHistory& h = PlanHistory();
    if (!h.HasHistory())
        return y;
    const DateTime start = YOSMethod() == TRetireYOSMethod::rymDateYOS ? YOSDate() + 1.0 : DOE();
    return h.YearsForYOS(start, y, aQualifyingPercent) - 1.0;
}

QString GetRaiseDescrip(TPreRetireRaiseMethod aMethod, double aPercent, DateTime aStartDate, bool aHadRaiseThisYear)
{
    if (aPercent <= 0)
        return QStringLiteral("No raises until retirement.");
    const QString p = core::TrimmedPercent(aPercent, 2);
    switch (aMethod) {
    case TPreRetireRaiseMethod::prrmEveryOtherYear:
        return core::Format(QStringLiteral("%s, every other year skipping %s year's raise"),
                            {p, aHadRaiseThisYear ? QStringLiteral("next") : QStringLiteral("this")});
    case TPreRetireRaiseMethod::prrmEveryThirdYear:
        return core::Format(QStringLiteral("%s, every third year with the next raise in %d"),
                            {p, core::YearOf(core::Clock::today()) + (aHadRaiseThisYear ? 3 : 2)});
    case TPreRetireRaiseMethod::prrmWaitUntilDate:
        if (core::Clock::today() < aStartDate)
            return core::Format(QStringLiteral("%s per year, but not before %s"),
                                {p, core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, aStartDate)});
        return p;
    default: return p;
    }
}

} // namespace qarn::engine
