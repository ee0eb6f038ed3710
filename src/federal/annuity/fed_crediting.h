// The crediting percent of the high-3 average salary under FERS and CSRS: the tiers of each
// employee type, the 1.1% FERS rate at 62 with 20 years, the CBPO formula and the 80% CSRS cap.
#pragma once

#include "federal/annuity/fed_types.h"

#include <limits>
#include <span>

namespace qarn::federal {

struct TFedCrediting {
    double Percent = 0;   // percent of the high-3 salary
    double FinalYear = 0; // the rate earned by the last year of service
};

struct TCreditTier {
    double Bound; // upper bound in years of service; the last tier is unbounded
    double Rate;
};
inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Each tier earns its rate for the years of service that fall in it. FinalYear is the rate of the
// last tier that earned anything.
TFedCrediting CreditTiers(double aService, std::span<const TCreditTier> aTiers);

double CSRSGeneralFormula(double aService);

struct TFedCreditingInput {
    int PlanID = FERS_ID;
    TFedEmployeeType EmployeeType = TFedEmployeeType::fetRegular;
    bool ByDates = false;          // service measured by dates (years + months/12) or as decimal years
    double Service = 0;            // the crediting service, sick-leave credit included
    double ServiceWithoutSick = 0; // the same without the sick-leave credit (CSRS 80% cap)
    bool SickCredited = false;     // sick-leave credit exists
    double RetireAge = 0;
    double YearsForRateTest = 0; // service that earns FERS's 1.1% at 62 (20 years)
    double SpecialYears = 20;    // years at 1.7% (ATC Vision 100 may lengthen them)
    bool CBPOOptOut = false;
    bool CBPOHiredPre2008 = false;
    double CBPOYOSBefore2008 = 0;
    double CBPOService = 0;
    double QualifyingYOS = 0;
    double BenefitStartAge = 0;
};

TFedCrediting FERSCrediting(const TFedCreditingInput& aIn);
TFedCrediting CSRSCrediting(const TFedCreditingInput& aIn);
// By the input's plan: FERS, or CSRS for CSRS and CSRS Offset.
TFedCrediting FedCrediting(const TFedCreditingInput& aIn);
TFedCrediting CBPOCrediting(const TFedCreditingInput& aIn);

} // namespace qarn::federal
