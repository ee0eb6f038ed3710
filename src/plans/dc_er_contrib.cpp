#include "plans/dc_er_contrib.h"

#include "core/errors.h"
#include "plans/pension_plan.h"
#include "plans/vocabulary/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace qarn::plans {

namespace {
long double cents(long double v) { return core::MoneyRoundExt(v); }
core::Money money(long double v) { return core::Money::fromDouble(v); }

// max(0, min(pay, limit - year-to-date pay before it)).
long double eligiblePay(core::Money aIncome, core::Money aYTDIncome, core::Money aLimit)
{
    return std::max<long double>(0, std::min(aIncome.toExtended(), (aLimit - aYTDIncome).toExtended()));
}

const char* const kTierMethodNames[] = {
    "None", "Salary (annual)", "Age", "Years of Service", "Tiered Matching", "Years of Service Percent Matching"};
} // namespace

TDCERBaseMatchingContrib::TDCERBaseMatchingContrib(TDCPlan* aDCPlan) : FPlan(aDCPlan) {}

// --- matching ---

bool TDCERBaseMatchingContrib::HasERContrib() const
{
    return MatchPercent > 0 || (FPlan && FPlan->ERRothContrib().ERMatchesWithPreTaxContrib) || (CalcTiered && HasTiers());
}

bool TDCERBaseMatchingContrib::HasMatch() const { return (MatchPercent > 0 && MatchMaxPercent > 0) || (CalcTiered && HasTiers()); }

EnumSet<TERContribType> TDCERBaseMatchingContrib::ContribTypes() const
{
    if (MatchPercent > 0 && MatchMaxPercent > 0)
        return {TERContribType::ectERMatching};
    return {};
}

void TDCERBaseMatchingContrib::sortTiersBy(bool aByMaxPercent)
{
    std::vector<core::TContribTier> tiers;
    for (int i = 0; i < FTiers.Count(); ++i)
        tiers.push_back(*FTiers.Items(i));
    std::stable_sort(tiers.begin(), tiers.end(), [&](const auto& a, const auto& b) {
        if ((a.High() < 0) != (b.High() < 0))
            return b.High() < 0;
        if (a.High() != b.High())
            return a.High() < b.High();
        return aByMaxPercent && a.MaxPercent() < b.MaxPercent();
    });
    FTiers.Clear();
    for (const auto& t : tiers)
        FTiers.Add(t.High(), t.Percent(), t.MaxPercent());
}

void TDCERBaseMatchingContrib::SortTiers() { sortTiersBy(false); }

void TDCERBaseMatchingContrib::Assign(const TDCERBaseMatchingContrib& o)
{
    FTiers.Assign(o.FTiers);
    MatchPercent = o.MatchPercent;
    MatchMaxPercent = o.MatchMaxPercent;
    MatchMaxDollar = o.MatchMaxDollar;
    CalcTiered = o.CalcTiered;
}

void TDCERBaseMatchingContrib::AddPercentMatchingTier(double aPercent, double aMatching)
{
    FTiers.Add(aPercent, aMatching);
    SortTiers();
}

void TDCERBaseMatchingContrib::AddYOSPercentMachingTier(double aPercent, double aMatching, double aMaxPercent)
{
    FTiers.Add(aPercent, aMatching, aMaxPercent);
    SortTiers();
}

core::Money TDCERBaseMatchingContrib::TieredMatch(core::Money aIncome, core::Money aYTDIncome, core::Money aEEContrib,
                                                  core::Money aAnnualIncomeLimit) const
{
    const long double eligible = eligiblePay(aIncome, aYTDIncome, aAnnualIncomeLimit);
    if (eligible <= 0 || aIncome.raw() <= 0 || aEEContrib.raw() <= 0)
        return {};
    const long double income = aIncome.toExtended();
    const long double rate = aEEContrib.toExtended() / income;
    long double previous = 0, sum = 0;
    for (int i = 0; i < FTiers.Count(); ++i) {
        const core::TContribTier& t = *FTiers.Items(i);
        const long double band = std::min<long double>(t.High(), rate) - previous;
        if (band <= 0)
            break;
        sum += cents(band * income * t.Percent());
        previous = t.High();
        if (t.High() >= rate)
            break;
    }
    if (eligible < income)
        sum = sum * eligible / income;
    return money(sum);
}

core::Money TDCERBaseMatchingContrib::Contribution(double, core::Money aIncome, core::Money aYTDIncome, core::Money aEEContrib,
                                                   core::Money aAnnualIncomeLimit) const
{
    const long double eligible = eligiblePay(aIncome, aYTDIncome, aAnnualIncomeLimit);
    if (eligible <= 0)
        return {};
    long double match = 0;
    if (aEEContrib.raw() > 0 && MatchPercent > 0) {
        const long double income = aIncome.toExtended();
        match = aEEContrib.toExtended() * MatchPercent * 0.01L;
        if (MatchMaxPercent > 0)
            match = std::min(match, MatchPercent * 0.01L * MatchMaxPercent * 0.01L * income);
        match = cents(match);
        if (MatchMaxDollar > 0)
            match = std::min<long double>(match, MatchMaxDollar);
        if (income > eligible)
            match = match * eligible / income;
    }
    core::Money result = money(match);
    if (CalcTiered)
        result += TieredMatch(aIncome, aYTDIncome, aEEContrib, aAnnualIncomeLimit);
    return result;
}

double TDCERBaseMatchingContrib::CappedMatchPercent(core::Money aPaycheckIncome) const
{
    if (MatchMaxDollar > 0 && aPaycheckIncome.raw() > 0)
        return std::min(MatchMaxPercent, MatchMaxDollar / aPaycheckIncome.toDouble() * 100);
    return MatchMaxPercent;
}

bool TDCERRothMatchingContrib::HasERContrib() const
{
    if (!FPlan || !FPlan->FundClass() || !FPlan->FundClass()->SupportsRoth())
        return false;
    return TDCERBaseMatchingContrib::HasERContrib();
}

bool TDCERRothMatchingContrib::HasMatch() const { return ERMatchesWithPreTaxContrib || TDCERBaseMatchingContrib::HasMatch(); }

void TDCERRothMatchingContrib::Assign(const TDCERRothMatchingContrib& aItem)
{
    TDCERBaseMatchingContrib::Assign(aItem);
    ERMatchesWithPreTaxContrib = aItem.ERMatchesWithPreTaxContrib;
}

// --- profit sharing ---

TDCProfitSharingEmployerClass* TDCProfitSharingEmployerClasses::Add(const QString& aEmployeeClass, double aPercent)
{
    items_.push_back(std::make_unique<TDCProfitSharingEmployerClass>(TDCProfitSharingEmployerClass{aEmployeeClass, aPercent}));
    return items_.back().get();
}

TDCProfitSharingEmployerClass* TDCProfitSharingEmployerClasses::ClassByName(const QString& aEmployeeClass) const
{
    for (const auto& c : items_)
        if (c->EmployeeClass.compare(aEmployeeClass, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

double TDCProfitSharingEmployerClasses::RateByClass(const QString& aEmployeeClass) const
{
    const auto* c = ClassByName(aEmployeeClass);
    return c ? c->Percent : 0;
}

TDCProfitSharingEmployerClass* TDCProfitSharingEmployerClasses::LowestRate() const
{
    TDCProfitSharingEmployerClass* lowest = nullptr;
    for (const auto& c : items_)
        if (!lowest || c->Percent < lowest->Percent)
            lowest = c.get();
    return lowest;
}

void TDCProfitSharingEmployerClasses::Assign(const TDCProfitSharingEmployerClasses& aItems)
{
    if (&aItems == this)
        return;
    Clear();
    for (const auto& c : aItems.items_)
        Add(c->EmployeeClass, c->Percent);
}

bool TDCProfitSharing::HasContrib() const
{
    switch (Method) {
    case TEmployerProfitSharingMethod::epsmFlatRate: return FlatPercent > 0;
    case TEmployerProfitSharingMethod::epsmEmployeeClass:
        for (int i = 0; i < EmployeeClasses.Count(); ++i)
            if (EmployeeClasses.Items(i)->Percent > 0)
                return true;
        return false;
    default: return false;
    }
}

void TDCProfitSharing::Assign(const TDCProfitSharing& o)
{
    Method = o.Method;
    FlatPercent = o.FlatPercent;
    MaxDollar = o.MaxDollar;
    EmployeeClasses.Assign(o.EmployeeClasses);
    SSIMethod = o.SSIMethod;
    SSICustomPercent = o.SSICustomPercent;
}

// --- the employer contribution ---

TDCERContrib::TDCERContrib(TDCPlan* aDCPlan) : TDCERBaseMatchingContrib(aDCPlan) { CalcTiered = false; }

void TDCERContrib::SetDollarContribFreq(TEmployerDollarContribFreq aValue)
{
    FDollarContribFreq = aValue;
    FHasDollarContrib = aValue != TEmployerDollarContribFreq::edcfNone;
}

double TDCERContrib::AggregateLimit() const
{
    if (FPlan && FPlan->HasRothAct() && FPlan->ERRothContrib().ERMatchesWithPreTaxContrib)
        return StoredAggregateLimit;
    return 0;
}

double TDCERContrib::MaxYOSRequired() const
{
    if (TierMethod == TEmployerTierMethod::etmYOS || TierMethod == TEmployerTierMethod::etmYOSPercentMatching)
        return FTiers.PenultimateYOSRequired();
    return 0;
}

bool TDCERContrib::HasERContrib() const
{
    return TDCERBaseMatchingContrib::HasERContrib() || (TierMethod != TEmployerTierMethod::etmNone && HasTiers()) ||
           (ConditionalEEMin > 0 && ConditionalERContrib > 0) || Percent > 0 || HasCustomCalc;
}

bool TDCERContrib::HasMatch() const
{
    const bool tieredMatch = TierMethod == TEmployerTierMethod::etmPercentMatching ||
                             TierMethod == TEmployerTierMethod::etmYOSPercentMatching;
    return TDCERBaseMatchingContrib::HasERContrib() || (HasTiers() && tieredMatch) || (ConditionalEEMin > 0 && ConditionalERContrib > 0) ||
           HasCustomCalc;
}

EnumSet<TERContribType> TDCERContrib::ContribTypes() const
{
    EnumSet<TERContribType> types = TDCERBaseMatchingContrib::ContribTypes();
    if (Percent > 0)
        types.Include(TERContribType::ectPercentOfSalary);
    if (ProfitSharing.HasContrib())
        types.Include(TERContribType::ectProfitSharing);
    if (FDollarContribFreq != TEmployerDollarContribFreq::edcfNone && DollarContribValue.raw() > 0)
        types.Include(TERContribType::ectDollar);
    if (ConditionalEEMin > 0 && ConditionalERContrib > 0)
        types.Include(TERContribType::ectConditionalContrib);
    if ((TierMethod == TEmployerTierMethod::etmPercentMatching || TierMethod == TEmployerTierMethod::etmYOSPercentMatching) && HasTiers())
        types.Include(TERContribType::ectTieredMatching);
    return types;
}

void TDCERContrib::SortTiers() { sortTiersBy(TierMethod == TEmployerTierMethod::etmYOSPercentMatching); }

void TDCERContrib::Assign(const TDCERContrib& o)
{
    if (&o == this)
        return;
    TDCERBaseMatchingContrib::Assign(o);
    Percent = o.Percent;
    DollarContribValue = o.DollarContribValue;
    SetDollarContribFreq(o.FDollarContribFreq);
    ConditionalEEMin = o.ConditionalEEMin;
    ConditionalERContrib = o.ConditionalERContrib;
    TierMethod = o.TierMethod;
    StoredAggregateLimit = o.StoredAggregateLimit;
    SSWB = o.SSWB;
    ProfitSharing.Assign(o.ProfitSharing);
    DepositTiming = o.DepositTiming;
    MatchHasTrueUp = o.MatchHasTrueUp;
    AllowCustomValues = o.AllowCustomValues;
    EditableMethods = o.EditableMethods;
    CustomCalcValue = o.CustomCalcValue;
    HasCustomCalc = o.HasCustomCalc;
}

void TDCERContrib::AddSalaryTier(core::Money aSalary, double aPercent)
{
    if (TierMethod != TEmployerTierMethod::etmSalary)
        throw ERetirePlanException(QStringLiteral("Can not assign to DC salary tier"));
    FTiers.Add(aSalary.toDouble(), aPercent * 0.01);
}

void TDCERContrib::AddAgeTier(double aAge, double aPercent)
{
    if (TierMethod != TEmployerTierMethod::etmAge)
        throw ERetirePlanException(QStringLiteral("Can not assign to DC age tier"));
    FTiers.Add(aAge, aPercent * 0.01);
}

void TDCERContrib::AddYOSTier(double aYOS, double aPercent)
{
    if (TierMethod != TEmployerTierMethod::etmYOS)
        throw ERetirePlanException(QStringLiteral("Can not assign to DC years of service tier"));
    FTiers.Add(aYOS, aPercent * 0.01);
}

core::Money TDCERContrib::salaryTierAmount(double aUpTo) const
{
    long double total = 0, lower = 0;
    for (int i = 0; i < FTiers.Count(); ++i) {
        const core::TContribTier& t = *FTiers.Items(i);
        const long double upper = t.High() < 0 ? aUpTo : std::min<long double>(t.High(), aUpTo);
        if (upper > lower)
            total += cents((upper - lower) * t.Percent());
        if (t.High() < 0 || t.High() >= aUpTo)
            break;
        lower = t.High();
    }
    return money(total);
}

core::Money TDCERContrib::PaycheckContribution(const TAccumDate& d, core::Money aEEContrib, core::Money aEROutsideContrib,
                                               core::Money aAnnualIncomeLimit) const
{
    CustomCalcValue = 0;
    const long double E = eligiblePay(d.Salary, d.YTDSalary - d.Salary, aAnnualIncomeLimit);
    core::Money total = Contribution(d.YOS, d.Salary, d.YTDSalary - d.Salary, aEEContrib, aAnnualIncomeLimit);

    if (SSWB.Active) {
        const core::Money prior = d.YTDSalary - d.Salary;
        if (aAnnualIncomeLimit > prior) {
            const core::Money capped = std::min(d.YTDSalary, aAnnualIncomeLimit);
            if (prior < d.SSWB) {
                const core::Money below = std::min(d.SSWB, capped) - prior;
                if (below.raw() > 0)
                    total += money(cents(SSWB.PercentBelow * below.toExtended() * 0.01L));
            }
            if (d.YTDSalary > d.SSWB) {
                const core::Money above = capped - std::max(d.SSWB, prior);
                if (above.raw() > 0)
                    total += money(cents(SSWB.PercentAbove * above.toExtended() * 0.01L));
            }
        }
    }
    if (Percent > 0 && E > 0)
        total += money(cents(E * Percent * 0.01L));
    if (FHasDollarContrib) {
        bool due = false;
        switch (FDollarContribFreq) {
        case TEmployerDollarContribFreq::edcfAllChecks: due = true; break;
        case TEmployerDollarContribFreq::edcfLastOfMonth: due = d.Month != d.NextMonth; break;
        case TEmployerDollarContribFreq::edcfLastOfQuarter: due = d.Quarter != d.NextQuarter; break;
        case TEmployerDollarContribFreq::edcfLastOfYear: due = d.Year != d.NextYear; break;
        default: break;
        }
        if (due)
            total += DollarContribValue;
    }
    if (aEEContrib.raw() > 0 && ConditionalEEMin > 0 && ConditionalERContrib > 0 && E > 0 &&
        ConditionalEEMin * 0.01L <= aEEContrib.toExtended() / E + 0.001L)
        total += money(cents(E * ConditionalERContrib * 0.01L));

    if (E > 0 && HasTiers()) {
        const long double salary = d.Salary.toExtended();
        switch (TierMethod) {
        case TEmployerTierMethod::etmSalary:
            total += salaryTierAmount(d.YTDSalary.toDouble()) - salaryTierAmount(static_cast<double>(d.YTDSalary.toExtended() - E));
            break;
        case TEmployerTierMethod::etmAge:
            for (int i = 0; i < FTiers.Count(); ++i)
                if (FTiers.Items(i)->High() >= d.Age) {
                    total += money(E * FTiers.Items(i)->Percent());
                    break;
                }
            break;
        case TEmployerTierMethod::etmYOS: {
            double previous = 0;
            for (int i = 0; i < FTiers.Count(); ++i) {
                const core::TContribTier& t = *FTiers.Items(i);
                if (previous <= d.YOS && d.YOS <= t.High()) {
                    total += money(E * t.Percent());
                    break;
                }
                previous = t.High();
            }
            break;
        }
        case TEmployerTierMethod::etmPercentMatching:
            if (aEEContrib.raw() > 0)
                total += TieredMatch(d.Salary, d.YTDSalary - d.Salary, aEEContrib, aAnnualIncomeLimit);
            break;
        case TEmployerTierMethod::etmYOSPercentMatching:
            if (aEEContrib.raw() > 0 && salary > 0) {
                const double rate = std::round(aEEContrib.toExtended() / salary * 10000) / 10000;
                int first = FTiers.Count() - 1;
                for (int i = 0; i < FTiers.Count(); ++i)
                    if (FTiers.Items(i)->High() >= d.YOS) {
                        first = i;
                        break;
                    }
                const double group = FTiers.Items(first)->High();
                int start = first;
                while (start > 0 && std::fabs(FTiers.Items(start - 1)->High() - group) <= 0.0001)
                    --start;
                long double amount = 0, previous = 0;
                for (int i = start; i < FTiers.Count() && std::fabs(FTiers.Items(i)->High() - group) <= 0.0001; ++i) {
                    const core::TContribTier& t = *FTiers.Items(i);
                    amount += (std::min<long double>(t.MaxPercent(), rate) - previous) * t.Percent() * salary;
                    if (t.MaxPercent() >= rate)
                        break;
                    previous = t.MaxPercent();
                }
                if (salary > E)
                    amount = amount * E / salary;
                total += money(amount);
            }
            break;
        default:
            throw core::EQARNError(QStringLiteral("Unable to access contribution model: ") +
                                   QString::fromLatin1(kTierMethodNames[static_cast<int>(TierMethod)]));
        }
        total = core::MoneyRoundCurrency(total);
    }
    total += aEROutsideContrib;
    if (FPlan && FPlan->HasRothAct() && FPlan->ERRothContrib().ERMatchesWithPreTaxContrib && StoredAggregateLimit > 0)
        total = std::min(total, money(cents(StoredAggregateLimit * d.Salary.toExtended() * 0.01L)));
    return total;
}

double TDCERContrib::matchingMax(core::Money aPaycheckIncome, double aYOS) const
{
    if (!HasMatch())
        return 0;
    double tiers = 0;
    if (TierMethod == TEmployerTierMethod::etmPercentMatching && HasTiers())
        tiers = FTiers.Items(FTiers.Count() - 1)->High() * 100;
    else if (TierMethod == TEmployerTierMethod::etmYOSPercentMatching && HasTiers()) {
        // The largest matched rate of the person's service group.
        int first = FTiers.Count() - 1;
        for (int i = 0; i < FTiers.Count(); ++i)
            if (FTiers.Items(i)->High() >= aYOS) {
                first = i;
                break;
            }
        const double group = FTiers.Items(first)->High();
        for (int i = 0; i < FTiers.Count(); ++i)
            if (std::fabs(FTiers.Items(i)->High() - group) <= 0.0001)
                tiers = std::max(tiers, FTiers.Items(i)->MaxPercent() * 100);
    }
    if (ConditionalEEMin > 0 && ConditionalERContrib > 0)
        tiers = std::max(tiers, ConditionalEEMin);
    return std::max(CappedMatchPercent(aPaycheckIncome), tiers);
}

void TDCERContrib::GetMatchingMaxPercent(core::Money aPaycheckIncome, double aYOS, double& aCombinedPercent, double& aPreTaxPercent,
                                         double& aRothPercent) const
{
    aCombinedPercent = aPreTaxPercent = aRothPercent = 0;
    if (FPlan && FPlan->ERRothContrib().ERMatchesWithPreTaxContrib) {
        aCombinedPercent = matchingMax(aPaycheckIncome, aYOS);
    } else {
        aPreTaxPercent = matchingMax(aPaycheckIncome, aYOS);
        if (FPlan)
            aRothPercent = FPlan->ERRothContrib().CappedMatchPercent(aPaycheckIncome);
    }
}

} // namespace qarn::plans
