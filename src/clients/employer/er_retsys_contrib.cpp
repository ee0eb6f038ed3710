#include "clients/employer/er_retsys_contrib.h"

#include "clients/employer/employer.h"
#include "clients/employer/employer_schedules.h"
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

} // namespace

void TERRetSysContrib::Assign1(const TERRetSysContrib& s)
{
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
    if (fundClass_ && fundClass_->Custom()) customPlanID_ = 0;
    plans::TRetireFundTypeClasses& funds = plans::RetireFunds();
    if (!planHidden(v)) {
        fundClass_ = funds.GetByID(v);
        if (fundClass_) return;
    }
    fundClass_ = funds.Count() > 0 ? funds.Items(0) : nullptr;
}

QString TERRetSysContrib::FundName() const
{
    if (fundClass_) return fundClass_->FundName();
    plans::TBaseRetireFundTypeClass d = plans::RetireFunds().DefaultFundClass();
    return d ? d->FundName() : QString();
}

bool TERRetSysContrib::SupportsRoth() const { return fundClass_ && !fundClass_->Custom() && fundClass_->SupportsRoth(); }

void TERRetSysContrib::SetCustomPlanID(int v)
{
    if (v != customPlanID_) {
        customPlanID_ = v;
        LoadCustomPlan();
    }
    // No DC plan could be had: the default fund type with percent deferrals.
    preTaxMethod_ = TEEContribMethod::ecmPercent;
    if (plans::TBaseRetireFundTypeClass d = plans::RetireFunds().DefaultFundClass()) SetFundTypeID(d->ID());
    if (OnChanged) OnChanged(this);
}

void TERRetSysContrib::SetSchedule(const QString& v)
{
    if (v.compare(schedule_, Qt::CaseInsensitive) == 0) return;
    schedule_ = v;
    if (OnChanged) OnChanged(this);
}

bool TERRetSysContrib::GetCheckActive(int aIndex) const { return ScheduleCheckActive(aIndex, schedule_); }

int TERRetSysContrib::CountActive() const { return ScheduleActiveCount(employer_ ? employer_->PayPerYear() : 0, schedule_); }

double TERRetSysContrib::Contrib(int, int, bool, Money aEEIncome, Money, Money aEEContrib, Money, Money, double, double, int) const
{
    long double match = 0;
    if (matchingPercent_ > 0) {
        match = matchingPercent_ / 100.0L * aEEContrib.toExtended();
        if (maxMatchPercent_ > 0)
            match = std::min(match, matchingPercent_ / 100.0L * maxMatchPercent_ / 100.0L * aEEIncome.toExtended());
        match = core::MoneyRoundExt(match);
        if (maxMatchDollar_ > 0) match = std::min<long double>(maxMatchDollar_, match);
    }
    const long double percentPart = roundEven(percent_ / 100.0L * aEEIncome.toExtended());
    return static_cast<double>(percentPart + match + dollarPerPaycheck_);
}

double TERRetSysContrib::RothContrib(double, double, double, double, double) const { return 0.0; }

void TERRetSysContrib::MatchingMaxPercent(double, double, double& aCombinedPercent, double& aPreTaxPercent,
                                          double& aRothPercent) const
{
    aRothPercent = 0;
    aCombinedPercent = 0;
    aPreTaxPercent = maxMatchPercent_ > 0 && matchingPercent_ > 0 ? maxMatchPercent_ : 0;
}

} // namespace qarn::clients
