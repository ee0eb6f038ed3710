#include "paycheck/pay_projection_base.h"

#include "plans/pension_plan.h"

#include <cmath>
#include <functional>

namespace qarn::paycheck::payproj {

using IT = TPaycheckIllustrationType;

bool IsRothVisible(bool aHidden, const clients::TERRetSysContrib& aRetSys)
{
    if (aHidden)
        return false;
    if (aRetSys.IsCustomPlan())
        return aRetSys.DCPlan() && aRetSys.DCPlan()->HasRothAct();
    return true;
}

QString GetTSAName(const TEmployer& aEmployer) { return aEmployer.TSA().FundName(); }

bool GetHas457(const TEmployer& aEmployer) { return !aEmployer.HiddenFields().Hide457(); }

bool GetHasTSARoth(const TEmployer& aEmployer) { return IsRothVisible(aEmployer.HiddenFields().HideTSARoth(), aEmployer.TSA()); }

bool GetHas457Roth(const TEmployer& aEmployer) { return IsRothVisible(aEmployer.HiddenFields().Hide457Roth(), aEmployer.Four57()); }

bool GetIsProposedScenario(IT aScenario) { return static_cast<int>(aScenario) > static_cast<int>(IT::pitMaximum); }

plans::TRetireActDepMethod GetDepMethod(IT aScenario, bool aMaxAllowed, TEEContribMethod aMethod)
{
    if (aMaxAllowed && aScenario == IT::pitMaximum)
        return plans::TRetireActDepMethod::radmMaximum;
    return aMethod == TEEContribMethod::ecmDollar ? plans::TRetireActDepMethod::radmDollar : plans::TRetireActDepMethod::radmPercentOfPay;
}

namespace {

struct PreTaxShareInputs {
    TPaycheckQuickMaxIncContrb Option;
    TPaycheckQuickMaxPropIncOption PropOption;
    double PreTax, Roth;
    std::function<double()> MaxPercent;
};

double preTaxShareOfMax(const PreTaxShareInputs& in)
{
    switch (in.Option) {
    case TPaycheckQuickMaxIncContrb::pqmiccPreTax: return 100;
    case TPaycheckQuickMaxIncContrb::pqmiccEvenInc: {
        const double a = in.MaxPercent();
        if (a <= 0)
            return 100;
        const double room = std::max(a - (in.PreTax + in.Roth), 0.0);
        return (in.PreTax + room * 0.5) / a * 100;
    }
    case TPaycheckQuickMaxIncContrb::pqmiccRothOnly: return 0;
    case TPaycheckQuickMaxIncContrb::pqmiccProportional: {
        const double t = in.PreTax + in.Roth;
        if (t > 0)
            return in.PreTax / t * 100;
        switch (in.PropOption) {
        case TPaycheckQuickMaxPropIncOption::pqmpicBoth: return 50;
        case TPaycheckQuickMaxPropIncOption::pqmpicRoth: return 0;
        default: return 100;
        }
    }
    }
    return 100;
}

} // namespace

double GetPreTaxPercentOfMax(TPaycheck& aPaycheck)
{
    const TEmployer* er = aPaycheck.Employer();
    if (!er || !GetHasTSARoth(*er))
        return 100;
    return preTaxShareOfMax({aPaycheck.MaxTSAIncOption(), aPaycheck.MaxTSAIncPropOption(), aPaycheck.TSAPercentCalc(),
                             aPaycheck.RothTSAPercentCalc(), [&aPaycheck] { return aPaycheck.GetTSAMaxContribPercent(true); }});
}

double GetPreTaxPercentOfMax457(TPaycheck& aPaycheck)
{
    const TEmployer* er = aPaycheck.Employer();
    if (!er || !GetHas457(*er) || !GetHas457Roth(*er))
        return 100;
    auto maxPercent = [&aPaycheck] {
        const Money pay = aPaycheck.RetireSysIncome();
        if (pay <= Money())
            return 0.0;
        const Money maximum = aPaycheck.GetMACDollars(clients::TERRetirePlanType::ept457, Money(), true, true, 0);
        return std::trunc(maximum.toDouble() * 100.0 / pay.toDouble() * 100.0) / 100.0;
    };
    return preTaxShareOfMax({aPaycheck.Max457IncOption(), aPaycheck.Max457IncPropOption(), aPaycheck.Four57PercentCalc(),
                             aPaycheck.Roth457PercentCalc(), maxPercent});
}

} // namespace qarn::paycheck::payproj
