#include "clients/employer_plan_slot.h"

#include "clients/employer.h"
#include "clients/employer_schedule.h"
#include "core/er_contrib_phrases.h"
#include "core/er_contrib_wording.h"
#include "settings/config_registry.h"
#include "settings/qualified_plans_setup.h"

#include <cmath>

namespace qarn::clients {

using core::TEEContribMethod;

namespace {

bool hiddenByQualifiedPlans(int aID)
{
    settings::TConfig* config = settings::Config();
    auto* setup = config ? config->GetAs<settings::TQualifiedPlansSetup>(QStringLiteral("QualifedPlans")) : nullptr;
    return setup && setup->HiddenPlanIDs().ValueExists(aID);
}

// Ties go to the even whole dollar.
double roundDollarEven(double v) { return std::nearbyint(v); }

} // namespace

TERRetSysContrib::TERRetSysContrib(TEmployer* aEmployer, TNotifyEvent aOnChanged)
    : FEmployer(aEmployer), FOnChanged(std::move(aOnChanged))
{
}

void TERRetSysContrib::changed()
{
    if (FOnChanged)
        FOnChanged(this);
}

void TERRetSysContrib::storeExact(double& field, double v)
{
    if (field == v)
        return;
    field = v;
    changed();
}

TEEContribMethod TERRetSysContrib::toMethod(int v)
{
    return v == 1 ? TEEContribMethod::ecmPercent : TEEContribMethod::ecmDollar;
}

void TERRetSysContrib::Assign1(const TERRetSysContrib& a)
{
    FMatchingPercent = a.FMatchingPercent;
    FMaxMatchDollar = a.FMaxMatchDollar;
    FPercent = a.FPercent;
    FMaxMatchPercent = a.FMaxMatchPercent;
    FDollarPerPaycheck = a.FDollarPerPaycheck;
    FPreTaxContribMethod = a.FPreTaxContribMethod;
    FRothContribMethod = a.FRothContribMethod;
    FFundClass = a.FFundClass;
    FSchedule = a.FSchedule;
    FCustomPlanID = a.FCustomPlanID;
    FERMatchesRothContrib = a.FERMatchesRothContrib;
}

void TERRetSysContrib::SetFundTypeID(int v)
{
    if (FFundClass && FFundClass->Custom())
        FCustomPlanID = 0;
    auto& registry = plans::RetireFunds();
    if (!hiddenByQualifiedPlans(v)) {
        FFundClass = registry.GetByID(v);
        if (FFundClass)
            return;
    }
    FFundClass = registry.Count() > 0 ? registry.Items(0) : nullptr;
}

QString TERRetSysContrib::FundName() const
{
    if (FFundClass)
        return FFundClass->FundName();
    auto def = plans::RetireFunds().DefaultFundClass();
    return def ? def->FundName() : QString();
}

bool TERRetSysContrib::SupportsRoth() const { return FFundClass && FFundClass->SupportsRoth(); }

void TERRetSysContrib::SetPreTaxContribMethod(TEEContribMethod v)
{
    if (FPreTaxContribMethod == v)
        return;
    FPreTaxContribMethod = v;
    changed();
}

void TERRetSysContrib::SetRothContribMethod(TEEContribMethod v)
{
    if (FRothContribMethod == v)
        return;
    FRothContribMethod = v;
    changed();
}

void TERRetSysContrib::SetSchedule(const QString& v)
{
    if (FSchedule.compare(v, Qt::CaseInsensitive) == 0)
        return;
    FSchedule = v;
    changed();
}

void TERRetSysContrib::SetERMatchesRothContrib(bool v)
{
    if (FERMatchesRothContrib == v)
        return;
    FERMatchesRothContrib = v;
    changed();
}

void TERRetSysContrib::SetCustomPlanID(int v)
{
    bool acted = false;
    if (v != FCustomPlanID) {
        FCustomPlanID = v;
        LoadCustomPlan();
        acted = true;
    }
    if (!HasDCPlan()) {
        FPreTaxContribMethod = TEEContribMethod::ecmPercent;
        auto def = plans::RetireFunds().DefaultFundClass();
        SetFundTypeID(def ? def->ID() : 0);
        acted = true;
    }
    if (acted)
        changed();
    if (FCustomPlanID == 0 || !HasDCPlan())
        FPreTaxContribMethod = TEEContribMethod::ecmPercent;
}

bool TERRetSysContrib::GetCheckActive(int aIndex) const { return ScheduleCheckActive(aIndex, FSchedule); }

int TERRetSysContrib::CountActive() const
{
    return ScheduleActiveCount(FEmployer ? FEmployer->PayPerYear() : 0, FSchedule);
}

double TERRetSysContrib::Contrib(int, int, bool, core::Money aEEIncome, core::Money, core::Money aEEContrib, core::Money,
                                 core::Money, double, double, int) const
{
    const double income = aEEIncome.toDouble();
    double match = 0;
    if (FMatchingPercent > 0) {
        match = FMatchingPercent / 100.0 * aEEContrib.toDouble();
        if (FMaxMatchPercent > 0)
            match = std::min(match, FMatchingPercent / 100.0 * FMaxMatchPercent / 100.0 * income);
        match = core::MoneyRound(match);
        if (FMaxMatchDollar > 0)
            match = std::min(FMaxMatchDollar, match);
    }
    const double percentPart = roundDollarEven(FPercent / 100.0 * income);
    return percentPart + match + FDollarPerPaycheck;
}

double TERRetSysContrib::RothContrib(double, double, double, double, double) const { return 0; }

void TERRetSysContrib::MatchingMaxPercent(double, double, double& aCombinedPercent, double& aPreTaxPercent,
                                          double& aRothPercent) const
{
    aRothPercent = 0;
    aCombinedPercent = 0;
    aPreTaxPercent = FMaxMatchPercent > 0 && FMatchingPercent > 0 ? FMaxMatchPercent : 0;
}

QString TERRetSysContrib::Description(const QString&, bool aAllowBlankDescrip) const
{
    core::TERContribWording wording(core::EnglishERContribPhrases());
    core::TERContribParams p;
    p.aDollarContrib = FDollarPerPaycheck;
    p.aPercent = FPercent;
    p.aMatchPercent = FMatchingPercent;
    p.aMaxMatchPercent = FMaxMatchPercent;
    p.aMaxMatchDollar = FMaxMatchDollar;
    const QString text = wording.GetERContribDescription(p);
    return text.isEmpty() && !aAllowBlankDescrip ? wording.NoERContrib() : text;
}

} // namespace qarn::clients
