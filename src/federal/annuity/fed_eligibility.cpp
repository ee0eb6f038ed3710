#include "federal/annuity/fed_eligibility.h"

#include "core/date_helpers.h"
#include "engine/rounding.h"

#include <algorithm>
#include <array>

namespace qarn::federal {

double FERSMinimumRetirementAge(int aBirthYear)
{
    const int y = std::clamp(aBirthYear, 1947, 1970);
    int months;
    if (y <= 1947)
        months = 0;
    else if (y <= 1952)
        months = (y - 1947) * 2;
    else if (y <= 1964)
        months = 12;
    else if (y <= 1969)
        months = 12 + (y - 1964) * 2;
    else
        months = 24;
    return engine::RoundTo(55.0 + months / 12.0, 4);
}

double FedMRA(int aPlanID, int aBirthYear) { return aPlanID == FERS_ID ? FERSMinimumRetirementAge(aBirthYear) : 55.0; }

namespace {
constexpr std::array<TFedEligRule, 3> kRegular{{{false, 62, 5}, {false, 60, 20}, {true, 0, 30}}};
constexpr std::array<TFedEligRule, 2> kSpecial{{{false, 50, 20}, {false, 0, 25}}};
constexpr std::array<TFedEligRule, 1> kMRA10{{{true, 0, 10}}};
} // namespace

std::span<const TFedEligRule> RegularRules() { return kRegular; }
std::span<const TFedEligRule> SpecialRules() { return kSpecial; }
std::span<const TFedEligRule> MRAPlus10Rules() { return kMRA10; }

double EarliestAgeOfRules(std::span<const TFedEligRule> aRules, double aYOS, double aMRA, const std::function<double(double)>& aAgeAtYOS)
{
    double best = kNeverAge;
    for (const auto& rule : aRules) {
        if (rule.MinYOS > aYOS)
            continue;
        const double ruleAge = rule.UseMRA ? aMRA : rule.MinAge;
        const double serviceAge = aAgeAtYOS ? std::min(aAgeAtYOS(rule.MinYOS), kNeverAge) : 0.0;
        best = std::min(best, std::max(ruleAge, serviceAge));
    }
    return best;
}

double ImmediateEligibilityAge(TFedEmployeeType aEmployeeType, TFedRetireType aRetireType, double aYOS, double aMRA,
                               const std::function<double(double)>& aAgeAtYOS)
{
    const bool special = aEmployeeType != TFedEmployeeType::fetRegular || aRetireType == TFedRetireType::frtOptionalGovtOffer ||
                         aRetireType == TFedRetireType::frtMandatory;
    return EarliestAgeOfRules(special ? SpecialRules() : RegularRules(), aYOS, aMRA, aAgeAtYOS);
}

double DeferredEligibilityAge(double aYOS, double aMRA, const std::function<double(double)>& aAgeAtYOS)
{
    return std::min(EarliestAgeOfRules(MRAPlus10Rules(), aYOS, aMRA, aAgeAtYOS), EarliestAgeOfRules(RegularRules(), aYOS, aMRA, aAgeAtYOS));
}

double FERSEarlyReductionPercent(int aMonthsEarly) { return aMonthsEarly > 0 ? engine::RoundTo(aMonthsEarly * 5.0 / 12.0, 4) : 0.0; }

double CSRSEarlyReductionPercent(int aMonthsUnder55) { return aMonthsUnder55 > 0 ? engine::RoundTo(aMonthsUnder55 / 6.0, 4) : 0.0; }

core::DateTime FedDateAtAge(core::DateTime aDOB, double aAge) { return core::LastDayOfMonth(core::CalculateDate(aDOB, aAge)); }

core::DateTime FedAge62Date(core::DateTime aDOB)
{
    const auto ymd = core::DecodeDate(aDOB);
    return core::LastDayOfMonth(core::EncodeDate(ymd.year + 62, ymd.month, 1));
}

TFedEligibilityResult FedEarlyRetire(const TFedEligibilityInput& in)
{
    TFedEligibilityResult r;
    const double y = engine::RoundTo(in.QualifyingYOS, 4);
    const double mra = FedMRA(in.PlanID, core::YearOf(in.DOB));
    double age = ImmediateEligibilityAge(in.EmployeeType, in.RetireType, y, mra, in.AgeAtYOS);
    core::DateTime eligDate = FedDateAtAge(in.DOB, age);
    r.IsEarly = eligDate > in.BenefitDate;
    r.RetireAllowed = age < kNeverAge && (!r.IsEarly || y >= 5);
    if (r.RetireAllowed && in.EmployeeType != TFedEmployeeType::fetRegular && in.EmployeeType != TFedEmployeeType::fetMilitaryReserveTech)
        r.RetireAllowed = in.YOSAtRetireAge >= 20;
    if (in.EarlyReductionApplies && r.RetireAllowed && r.IsEarly) {
        age = DeferredEligibilityAge(y, mra, in.AgeAtYOS);
        eligDate = FedDateAtAge(in.DOB, age);
        r.RetireAllowed = in.BenefitDate >= eligDate && age < kNeverAge;
        if (r.RetireAllowed && in.PlanID == FERS_ID) {
            // Full months under 62 from the first month paid: an annuity starting on separation
            // commences the month after it (5 U.S.C. 8464(a)(1)(A), 8415(f)); a postponed one's
            // benefit date already is its first month.
            const core::DateTime firstPaid = in.BenefitDate > in.RetireDate ? in.BenefitDate : core::NextMonthLastDay(in.RetireDate);
            r.MonthsEarly = std::max(core::CountMonthsBetween(firstPaid, FedAge62Date(in.DOB)), 0);
            r.PenaltyPercent = FERSEarlyReductionPercent(r.MonthsEarly);
        }
    }
    // Under CSRS the reduction that applies is the early (VERA) one: for each full month the
    // annuitant is under 55 (5 U.S.C. 8339(h)), counted to the 55th birthday itself, not for each
    // month before 62.
    if (in.EarlyReductionApplies && r.RetireAllowed && in.PlanID != FERS_ID && in.RetireType == TFedRetireType::frtOptionalGovtOffer) {
        const auto born = core::DecodeDate(in.DOB);
        const auto from = core::DecodeDate(in.BenefitDate);
        // A month begun on a later day of the month than the birthday's is not a full one.
        const int months = (born.year + 55 - from.year) * 12 + (born.month - from.month) - (born.day < from.day ? 1 : 0);
        r.MonthsEarly = std::max(months, 0);
        r.PenaltyPercent = CSRSEarlyReductionPercent(r.MonthsEarly);
    }
    if (r.MonthsEarly > 0)
        r.PenaltyValue = engine::Cents(in.PrePenaltyValue.toExtended() * r.PenaltyPercent / 100 / 12) * 12.0L;
    // A postponed annuity starts when it was chosen to, not at the earliest date it could.
    if (r.RetireAllowed)
        r.IncomeStartDate = std::max({eligDate, in.RetireDate, in.BenefitDate});
    else
        r.Descrip = QStringLiteral("The %1 participant does not qualify for retirement benefits.").arg(in.PlanName);
    return r;
}

} // namespace qarn::federal
