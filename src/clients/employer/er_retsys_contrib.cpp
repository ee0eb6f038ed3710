#include "clients/employer/er_retsys_contrib.h"

#include "clients/employer/employer.h"
#include "clients/employer/employer_schedules.h"
#include "core/er_contrib_wording.h"
#include "db/stored/shared_db_access.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_plan.h"
#include "settings/config_registry.h"
#include "settings/qualified_plans_setup.h"

#include <cmath>

namespace qarn::clients {

namespace {

bool planHidden(int aID)
{
    settings::TConfig* config = settings::Config();
    settings::TBaseConfig* base = config ? config->GetBaseConfigByClass(settings::TQualifiedPlansSetup::ClassInfo()) : nullptr;
    return base && static_cast<settings::TQualifiedPlansSetup*>(base)->HiddenPlanIDs().IndexOf(aID) >= 0;
}

long double roundEven(long double v) { return std::nearbyint(v); }

TERRetSysContrib::TCustomPlanLoader& customPlanLoader()
{
    static TERRetSysContrib::TCustomPlanLoader loader;
    return loader;
}

std::unique_ptr<plans::TDCPlan> loadFromStore(int aPlanID)
{
    if (aPlanID <= 0)
        return nullptr;
    if (customPlanLoader())
        return customPlanLoader()(aPlanID);
    if (!db::stored::HasSharedDBAccess())
        return nullptr;
    // A plan that cannot be read counts as missing: the slot then keeps the default fund type.
    try {
        return plans::GetCustomPensionPlansDM().LoadDCPlan(aPlanID);
    } catch (const core::EQARNError&) {
        return nullptr;
    }
}

} // namespace

void TERRetSysContrib::SetCustomPlanLoader(TCustomPlanLoader aLoader) { customPlanLoader() = std::move(aLoader); }

TERRetSysContrib::TERRetSysContrib(TEmployer* aEmployer, TNotifyEvent aOnChanged) : OnChanged(std::move(aOnChanged)), employer_(aEmployer)
{}

TERRetSysContrib::~TERRetSysContrib() = default;

void TERRetSysContrib::Assign1(const TERRetSysContrib& s)
{
    if (&s == this)
        return;
    dcPlan_.reset();
    if (s.dcPlan_) {
        dcPlan_ = std::make_unique<plans::TDCPlan>();
        dcPlan_->Assign(*s.dcPlan_);
    }
    dollarPerPaycheck_ = s.dollarPerPaycheck_;
    percent_ = s.percent_;
    matchingPercent_ = s.matchingPercent_;
    maxMatchPercent_ = s.maxMatchPercent_;
    maxMatchDollar_ = s.maxMatchDollar_;
    preTaxMethod_ = s.preTaxMethod_;
    rothMethod_ = s.rothMethod_;
    fundClass_ = s.fundClass_;
    schedule_ = s.schedule_;
    customPlanID_ = s.customPlanID_;
    erMatchesRoth_ = s.erMatchesRoth_;
}

int TERRetSysContrib::FundTypeID() const { return fundClass_ ? fundClass_->ID() : 0; }

void TERRetSysContrib::SetFundTypeID(int v)
{
    if (fundClass_ && fundClass_->Custom()) {
        customPlanID_ = 0;
        dcPlan_.reset();
    }
    plans::TRetireFundTypeClasses& funds = plans::RetireFunds();
    if (!planHidden(v)) {
        fundClass_ = funds.GetByID(v);
        if (fundClass_)
            return;
    }
    fundClass_ = funds.Count() > 0 ? funds.Items(0) : nullptr;
}

plans::TBaseRetireFundTypeClass TERRetSysContrib::EffectiveFundClass() const
{
    if (dcPlan_ && dcPlan_->FundClass())
        return dcPlan_->FundClass();
    return fundClass_;
}

QString TERRetSysContrib::FundName() const
{
    if (dcPlan_ && dcPlan_->FundClass())
        return dcPlan_->FundClass()->FundName();
    if (fundClass_)
        return fundClass_->FundName();
    plans::TBaseRetireFundTypeClass d = plans::RetireFunds().DefaultFundClass();
    return d ? d->FundName() : QString();
}

bool TERRetSysContrib::SupportsRoth() const
{
    if (IsCustomPlan())
        return dcPlan_ && dcPlan_->FundClass() && dcPlan_->FundClass()->SupportsRoth();
    return fundClass_ && fundClass_->SupportsRoth();
}

void TERRetSysContrib::LoadCustomPlan()
{
    dcPlan_.reset();
    dcPlan_ = loadFromStore(customPlanID_);
}

void TERRetSysContrib::SetCustomPlanID(int v)
{
    bool acted = false;
    if (v != customPlanID_) {
        customPlanID_ = v;
        LoadCustomPlan();
        acted = true;
    }
    if (!dcPlan_) {
        // No DC plan could be had: the default fund type with percent deferrals.
        preTaxMethod_ = TEEContribMethod::ecmPercent;
        if (plans::TBaseRetireFundTypeClass d = plans::RetireFunds().DefaultFundClass())
            SetFundTypeID(d->ID());
        acted = true;
    }
    if (acted && OnChanged)
        OnChanged(this);
    if (customPlanID_ == 0 || !dcPlan_)
        preTaxMethod_ = TEEContribMethod::ecmPercent;
}

bool TERRetSysContrib::CombinedPreTaxRothERMatching() const
{
    if (dcPlan_)
        return dcPlan_->HasRothAct() && dcPlan_->ERRothContrib().ERMatchesWithPreTaxContrib;
    return erMatchesRoth_;
}

bool TERRetSysContrib::HasERContrib() const
{
    if (dcPlan_)
        return dcPlan_->ERContrib().HasERContrib();
    return matchingPercent_ > 0 || percent_ > 0;
}

bool TERRetSysContrib::HasERRothContrib() const { return dcPlan_ && dcPlan_->ERRothContrib().HasERContrib(); }

bool TERRetSysContrib::RequiresDOEDOB() const { return dcPlan_ && dcPlan_->RequiresDOEDOB(); }

bool TERRetSysContrib::RequiresYOS() const { return dcPlan_ && dcPlan_->MaxYOSRequired() > 0; }

bool TERRetSysContrib::AllowEEElectiveContrib() const { return !dcPlan_ || dcPlan_->EEContrib().AllowElective; }

void TERRetSysContrib::SetSchedule(const QString& v)
{
    if (v.compare(schedule_, Qt::CaseInsensitive) == 0)
        return;
    schedule_ = v;
    if (OnChanged)
        OnChanged(this);
}

bool TERRetSysContrib::GetCheckActive(int aIndex) const { return ScheduleCheckActive(aIndex, schedule_); }

int TERRetSysContrib::CountActive() const { return ScheduleActiveCount(employer_ ? employer_->PayPerYear() : 0, schedule_); }

double TERRetSysContrib::Contrib(int aDate, int aNextDate, bool aIsLastCheck, Money aEEIncome, Money aYTDIncome, Money aEEContrib,
                                 Money aEROutsideContrib, Money aAnnualSalaryLimit, double aAge, double aYOS, int aPayPerYear) const
{
    if (dcPlan_) {
        if (aPayPerYear < 1)
            return 0.0;
        plans::TAccumDate date;
        date.AssignDates(core::DateTime(aDate), core::DateTime(aNextDate));
        date.IsLastDate = aIsLastCheck;
        date.Salary = aEEIncome;
        date.MTDSalary = Money();
        date.YTDSalary = aYTDIncome;
        date.Age = aAge;
        date.YOS = aYOS;
        Money result = dcPlan_->ERContrib().PaycheckContribution(date, aEEContrib, aEROutsideContrib, aAnnualSalaryLimit);
        const plans::TAnnualContribInfo& limits = dcPlan_->ContribLimits();
        if (limits.CustomAllowERContrib && limits.CustomERLimit >= Money() && limits.CustomERLimit < result)
            result = limits.CustomERLimit;
        return static_cast<double>(core::MoneyRoundExt(result.toExtended()));
    }
    long double match = 0;
    if (matchingPercent_ > 0) {
        match = matchingPercent_ / 100.0L * aEEContrib.toExtended();
        if (maxMatchPercent_ > 0)
            match = std::min(match, matchingPercent_ / 100.0L * maxMatchPercent_ / 100.0L * aEEIncome.toExtended());
        match = core::MoneyRoundExt(match);
        if (maxMatchDollar_ > 0)
            match = std::min<long double>(maxMatchDollar_, match);
    }
    const long double percentPart = roundEven(percent_ / 100.0L * aEEIncome.toExtended());
    return static_cast<double>(percentPart + match + dollarPerPaycheck_);
}

double TERRetSysContrib::RothContrib(double aYOS, double aSalary, double aYTDSalary, double aEEContrib, double aAnnualSalaryLimit) const
{
    if (!dcPlan_ || dcPlan_->ERRothContrib().ERMatchesWithPreTaxContrib)
        return 0.0;
    const Money m = dcPlan_->ERRothContrib().Contribution(aYOS, Money::fromDouble(aSalary), Money::fromDouble(aYTDSalary),
                                                          Money::fromDouble(aEEContrib), Money::fromDouble(aAnnualSalaryLimit));
    return static_cast<double>(core::MoneyRoundExt(m.toExtended()));
}

void TERRetSysContrib::MatchingMaxPercent(double aPaycheckIncome, double aYOS, double& aCombinedPercent, double& aPreTaxPercent,
                                          double& aRothPercent) const
{
    if (dcPlan_) {
        dcPlan_->ERContrib().GetMatchingMaxPercent(Money::fromDouble(aPaycheckIncome), aYOS, aCombinedPercent, aPreTaxPercent,
                                                   aRothPercent);
        return;
    }
    aRothPercent = 0;
    aCombinedPercent = 0;
    aPreTaxPercent = maxMatchPercent_ > 0 && matchingPercent_ > 0 ? maxMatchPercent_ : 0;
}

QString TERRetSysContrib::Description(const QString& aProfitSharingClass, bool aAllowBlankDescrip) const
{
    if (dcPlan_)
        return dcPlan_->GetERContribDescrip(aProfitSharingClass, aAllowBlankDescrip);
    core::TERContribParams p;
    p.aDollarContrib = dollarPerPaycheck_;
    p.aPercent = percent_;
    p.aMatchPercent = matchingPercent_;
    p.aMaxMatchPercent = maxMatchPercent_;
    p.aMaxMatchDollar = maxMatchDollar_;
    static const core::TERContribBook book;
    const QString text = book.GetERContribDescription(p);
    return text.isEmpty() && !aAllowBlankDescrip ? book.NoERContrib() : text;
}

} // namespace qarn::clients
