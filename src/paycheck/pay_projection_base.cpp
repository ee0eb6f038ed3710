#include "paycheck/pay_projection_base.h"

#include "plans/pension_plan.h"

namespace qarn::paycheck::payproj {

using IT = TPaycheckIllustrationType;

bool IsRothVisible(bool aHidden, const clients::TERRetSysContrib& aRetSys)
{
    if (aHidden) return false;
    if (aRetSys.IsCustomPlan()) return aRetSys.DCPlan() && aRetSys.DCPlan()->HasRothAct();
    return true;
}

QString GetTSAName(const TEmployer& aEmployer) { return aEmployer.TSA().FundName(); }

bool GetHas457(const TEmployer& aEmployer) { return !aEmployer.HiddenFields().Hide457(); }

bool GetHasTSARoth(const TEmployer& aEmployer) { return IsRothVisible(aEmployer.HiddenFields().HideTSARoth(), aEmployer.TSA()); }

bool GetHas457Roth(const TEmployer& aEmployer) { return IsRothVisible(aEmployer.HiddenFields().Hide457Roth(), aEmployer.Four57()); }

bool GetIsProposedScenario(IT aScenario) { return static_cast<int>(aScenario) > static_cast<int>(IT::pitMaximum); }

plans::TRetireActDepMethod GetDepMethod(IT aScenario, bool aMaxAllowed, TEEContribMethod aMethod)
{
    if (aMaxAllowed && aScenario == IT::pitMaximum) return plans::TRetireActDepMethod::radmMaximum;
    return aMethod == TEEContribMethod::ecmDollar ? plans::TRetireActDepMethod::radmDollar : plans::TRetireActDepMethod::radmPercentOfPay;
}

double GetPreTaxPercentOfMax(TPaycheck& aPaycheck)
{
    const TEmployer* er = aPaycheck.Employer();
    if (!er || !GetHasTSARoth(*er)) return 100;
    const double pre = aPaycheck.TSAPercentCalc(), roth = aPaycheck.RothTSAPercentCalc();
    switch (aPaycheck.MaxTSAIncOption()) {
    case TPaycheckQuickMaxIncContrb::pqmiccPreTax: return 100;
    case TPaycheckQuickMaxIncContrb::pqmiccEvenInc: {
        const double a = aPaycheck.GetTSAMaxContribPercent(true);
        if (a <= 0) return 100;
        const double room = std::max(a - (pre + roth), 0.0);
        return (pre + room * 0.5) / a * 100;
    }
    case TPaycheckQuickMaxIncContrb::pqmiccRothOnly: return 0;
    case TPaycheckQuickMaxIncContrb::pqmiccProportional: {
        const double t = pre + roth;
        if (t > 0) return pre / t * 100;
        switch (aPaycheck.MaxTSAIncPropOption()) {
        case TPaycheckQuickMaxPropIncOption::pqmpicBoth: return 50;
        case TPaycheckQuickMaxPropIncOption::pqmpicRoth: return 0;
        default: return 100;
        }
    }
    }
    return 100;
}

} // namespace qarn::paycheck::payproj
