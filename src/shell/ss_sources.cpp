#include "shell/ss_sources.h"

#include "clients/client_data_store.h"
#include "core/date_helpers.h"
#include "db/db_dataset.h"
#include "engine/life_expectancy.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/social_security_setup.h"

namespace qarn::shell {

using socialsecurity::TClientSpouse;

int TShellSSClientSource::GetClientID() const { return clients::dmMasterExists() ? clients::dmMaster().ClientID() : 0; }

bool TShellSSClientSource::GetHasSpouse() const { return clients::dmMasterExists() && clients::dmMaster().HasSpouse(); }

core::DateTime TShellSSClientSource::GetDOB(TClientSpouse aCS) const
{
    return clients::dmMasterExists() ? clients::dmMaster().GetDOB(aCS) : core::DateTime();
}

bool TShellSSClientSource::GetSpouseDOBValid() const { return GetHasSpouse() && core::IsDateInValidRange(GetDOB(TClientSpouse::csSpouse)); }

double TShellSSClientSource::GetRetireAgeDbl(TClientSpouse aCS) const
{
    if (!clients::dmMasterExists())
        return 0;
    const auto& store = clients::dmMaster();
    return store.PersonRetireAge(aCS) + store.PersonRetireMonth(aCS) / 12.0;
}

void TShellSSClientSource::PostClientSpouseDS()
{
    if (clients::dmMasterExists())
        clients::dmMaster().PostClientSpouseDS();
}

socialsecurity::TSSClientFileBenefit TShellSSClientSource::GetClientFileBenefit(TClientSpouse aCS) const
{
    socialsecurity::TSSClientFileBenefit b;
    if (!clients::dmMasterExists() || (aCS == TClientSpouse::csSpouse && !GetHasSpouse()))
        return b;
    db::TDBDataset& row = clients::dmMaster().GetCSDataset(aCS);
    if (!row.Active() || row.IsEmpty())
        return b;
    auto number = [&row](const char* aName) {
        const QString name = QString::fromLatin1(aName);
        return row.HasField(name) ? row.FieldByName(name).AsFloat() : 0.0;
    };
    const int start = static_cast<int>(number("SSStartMethod")), value = static_cast<int>(number("SSVALUEMETHOD"));
    if (start >= 0 && start <= static_cast<int>(socialsecurity::TSocialSecurityStartMethod::sssmScenario))
        b.StartMethod = static_cast<socialsecurity::TSocialSecurityStartMethod>(start);
    if (value >= 0 && value <= static_cast<int>(socialsecurity::TSocialSecurityValueMethod::ssvmSpecificValue))
        b.ValueMethod = static_cast<socialsecurity::TSocialSecurityValueMethod>(value);
    b.StartAge = number("SSAge");
    b.FRAValueFRA = number("SSFRAValueFRA");
    b.FRAValuePresent = number("SSFRAValuePresent");
    b.SpecificValue = number("SSSpecificValue");
    b.RetireAge = static_cast<int>(number("RetireAge"));
    b.RetireMonth = static_cast<int>(number("RetireMonth"));
    const double perPaycheck = number("PaycheckValue"), paychecks = number("PayPerYear");
    b.AnnualIncome = perPaycheck > 0 && paychecks > 0 ? perPaycheck * paychecks : number("AnnualIncome");
    return b;
}

socialsecurity::TSSTimingSettings TShellSSSettingsSource::Timing() const
{
    socialsecurity::TSSTimingSettings t;
    settings::TConfig* config = settings::Config();
    auto* s = config ? config->GetAs<settings::TSetupSocialSecurity>(QStringLiteral("Social Security Timing")) : nullptr;
    if (!s)
        return t;
    // The settings keep their own copies of the two enumerations, with the same ordinals.
    t.CalcAnalysis = static_cast<socialsecurity::TSSCompareIncomeMethod>(static_cast<int>(s->CalcAnalysis));
    t.ScenarioFrequency = static_cast<socialsecurity::TScenarioFrequency>(static_cast<int>(s->ScenarioFrequency));
    t.RetireCOLA = s->RetireCOLA;
    t.RetireROR = s->RetireROR;
    t.TimeValueAge = s->TimeValueAge;
    t.LumpSumAge = s->LumpSumAge;
    return t;
}

double TShellSSSettingsSource::DefaultLifeExpectAge(double aRetireAge) const
{
    settings::TConfig* config = settings::Config();
    auto* d = config ? config->GetAs<settings::TDefaultSetup>(QStringLiteral("Default")) : nullptr;
    const settings::TDefaultSetup defaults(nullptr);
    const settings::TDefaultSetup& s = d ? *d : defaults;
    return engine::TLifeExpectancyValues::CalcLifeExpectAge(s.LifeExpectMethod, aRetireAge, s.LifeExpectAge, s.LifeExpectAddYears,
                                                            s.LifeExpectPercent);
}

} // namespace qarn::shell
