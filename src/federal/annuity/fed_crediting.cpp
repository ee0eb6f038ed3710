#include "federal/annuity/fed_crediting.h"

#include <algorithm>
#include <array>

namespace qarn::federal {

TFedCrediting CreditTiers(double aService, std::span<const TCreditTier> aTiers)
{
    TFedCrediting r;
    double prev = 0;
    for (const auto& tier : aTiers) {
        const double upto = std::min(aService, tier.Bound);
        if (upto - prev > 0) {
            r.Percent += (upto - prev) * tier.Rate;
            r.FinalYear = tier.Rate;
        }
        if (aService <= tier.Bound)
            break;
        prev = tier.Bound;
    }
    return r;
}

namespace {

constexpr std::array<TCreditTier, 3> kCSRSGeneral{{{5, 1.5}, {10, 1.75}, {kUnbounded, 2.0}}};
constexpr std::array<TCreditTier, 2> kCSRSSpecial{{{20, 2.5}, {kUnbounded, 2.0}}};

double csrsGeneralFinalYear(double t) { return t < 5 ? 1.5 : (t < 10 ? 1.75 : 2.0); }

TFedCrediting csrsGeneralCapped(const TFedCreditingInput& in)
{
    TFedCrediting r = CreditTiers(in.Service, kCSRSGeneral);
    if (!in.ByDates)
        r.FinalYear = csrsGeneralFinalYear(in.Service);
    // The 80% limit does not reach the part of the annuity that sick-leave credit earns.
    const double u = CSRSGeneralFormula(in.SickCredited ? in.ServiceWithoutSick : in.Service);
    if (u > 80)
        r.Percent = in.SickCredited ? r.Percent - (u - 80) : 80;
    return r;
}

} // namespace

double CSRSGeneralFormula(double aService) { return CreditTiers(aService, kCSRSGeneral).Percent; }

TFedCrediting CBPOCrediting(const TFedCreditingInput& in)
{
    TFedCrediting r;
    if (in.CBPOOptOut) {
        r.Percent = in.Service;
        r.FinalYear = 1.0;
        return r;
    }
    const double s = in.CBPOService;
    const double b = in.CBPOHiredPre2008 ? std::min(std::max(s - in.CBPOYOSBefore2008, 0.0), 20.0) : std::min(s, 20.0);
    const double rest = (in.CBPOHiredPre2008 && in.QualifyingYOS >= 20 && in.BenefitStartAge >= 62) ? 1.1 : 1.0;
    r.Percent = 1.7 * b + (s - b) * rest;
    r.FinalYear = 1.7;
    return r;
}

TFedCrediting FERSCrediting(const TFedCreditingInput& in)
{
    TFedCrediting r;
    switch (in.EmployeeType) {
    case TFedEmployeeType::fetRegular: {
        const double rate = (in.RetireAge >= 62 && in.YearsForRateTest >= 20) ? 1.1 : 1.0;
        r.Percent = in.Service * rate;
        r.FinalYear = rate;
        break;
    }
    case TFedEmployeeType::fetFirefighter:
    case TFedEmployeeType::fetLawEnforecement:
    case TFedEmployeeType::fetATC: {
        const std::array<TCreditTier, 2> tiers{{{in.SpecialYears, 1.7}, {kUnbounded, 1.0}}};
        r = CreditTiers(in.Service, tiers);
        if (!in.ByDates)
            r.FinalYear = in.Service < in.SpecialYears ? 1.7 : 1.0;
        break;
    }
    case TFedEmployeeType::fetCBPO: r = CBPOCrediting(in); break;
    case TFedEmployeeType::fetMilitaryReserveTech:
        r.Percent = in.Service;
        r.FinalYear = 1.0;
        break;
    }
    return r;
}

TFedCrediting CSRSCrediting(const TFedCreditingInput& in)
{
    switch (in.EmployeeType) {
    case TFedEmployeeType::fetRegular: return csrsGeneralCapped(in);
    case TFedEmployeeType::fetATC:
        if (in.Service >= 20) {
            TFedCrediting general = csrsGeneralCapped(in);
            TFedCrediting r;
            r.Percent = std::max(50.0, general.Percent);
            r.FinalYear = std::max(2.5, general.FinalYear);
            return r;
        }
        [[fallthrough]];
    case TFedEmployeeType::fetFirefighter:
    case TFedEmployeeType::fetLawEnforecement: {
        TFedCrediting r = CreditTiers(in.Service, kCSRSSpecial);
        if (!in.ByDates)
            r.FinalYear = in.Service < 20 ? 2.5 : 2.0;
        return r;
    }
    case TFedEmployeeType::fetCBPO: return CBPOCrediting(in);
    case TFedEmployeeType::fetMilitaryReserveTech:
        // CSRS has no rule of its own for reserve technicians: they earn the general formula.
        return csrsGeneralCapped(in);
    }
    return {};
}

TFedCrediting FedCrediting(const TFedCreditingInput& in) { return in.PlanID == FERS_ID ? FERSCrediting(in) : CSRSCrediting(in); }

} // namespace qarn::federal
