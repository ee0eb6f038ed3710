#include "quickgap/contrib_layout_rules.h"

namespace qarn::quickgap {

TContribLayoutView ContribLayoutFor(const TContribLayoutInput& in)
{
    using plans::TRetireActDepMethod;
    using plans::TSavingsActDepIncMethod;
    TContribLayoutView v;
    const TRetireActDepMethod m = in.Method;
    TSavingsActDepIncMethod inc = in.IncMethod;
    v.ContribPercent = m == TRetireActDepMethod::radmPercentOfPay;
    v.ContribDollar = m == TRetireActDepMethod::radmDollar;
    v.FutureChangeBox = inc != TSavingsActDepIncMethod::sadimCustomize;
    const bool f = v.FutureChangeBox && in.FutureChange;
    const TRetireActDepMethod mi = f ? in.FutureMethod : m;
    v.FutureMethodValue = f ? in.FutureMethod : m;
    v.MethodInForce = mi;
    v.YearsBeforeChange = v.FutureMethod = f;
    v.FuturePercent = f && mi == TRetireActDepMethod::radmPercentOfPay;
    v.FutureDollar = f && mi == TRetireActDepMethod::radmDollar;
    v.OfferCustomize = !f;
    if (f && inc == TSavingsActDepIncMethod::sadimCustomize)
        inc = TSavingsActDepIncMethod::sadimNone;
    v.IncMethodValue = inc;
    const bool a = mi != TRetireActDepMethod::radmMaximum;
    v.IncMethod = a;
    const bool byValue = inc == TSavingsActDepIncMethod::sadimIncContribValue;
    v.IncPercent = a && mi == TRetireActDepMethod::radmPercentOfPay && byValue;
    v.IncDollar = a && mi == TRetireActDepMethod::radmDollar && byValue;
    v.IncPercentage = a && inc == TSavingsActDepIncMethod::sadimIncContribPercent;
    const bool s = a && (byValue || inc == TSavingsActDepIncMethod::sadimIncContribPercent);
    const bool byMax = in.IncLimitMethod == plans::TSavingsActIncLimiitMethod::saditMaxIncrease;
    v.IncLimitMethod = s;
    v.IncYears = s && !byMax;
    v.MaxIncDollar = s && byMax && mi == TRetireActDepMethod::radmDollar;
    v.MaxIncPercent = s && byMax && mi == TRetireActDepMethod::radmPercentOfPay;
    v.MaxIncError = (v.MaxIncDollar || v.MaxIncPercent) && in.MaxIncrease == 0;
    v.HasMaxContribBox = s;
    const bool h = s && in.HasMaxContrib;
    v.MaxContribDollar = h && mi == TRetireActDepMethod::radmDollar;
    v.MaxContribPercent = h && mi == TRetireActDepMethod::radmPercentOfPay;
    v.MaxContribError = (v.MaxContribDollar || v.MaxContribPercent) && in.MaxContrib == 0;
    v.DetailGroup = a && inc == TSavingsActDepIncMethod::sadimCustomize;
    v.TimeColumn = v.DetailGroup ? in.ChangeEventType : -1;

    const bool wantsMax = m == TRetireActDepMethod::radmMaximum || (f && in.FutureMethod == TRetireActDepMethod::radmMaximum) ||
                          (inc == TSavingsActDepIncMethod::sadimCustomize && in.EventsUseMaximum);
    v.OfferNoLimitType = !wantsMax;
    const bool hi = in.HasFundType && in.SupportsRoth;
    const bool roth = in.TaxType == plans::TDCRetireActTaxType::rattRoth;
    v.TaxType = in.HasFundType && in.SupportsRoth;
    v.AssociatedRothAct = hi && !roth;
    const bool paired = hi && roth && in.HasAssociatedPreTax;
    v.ContribPerYear = m != TRetireActDepMethod::radmPercentOfPay && !paired;
    v.AssociatedPreTaxGroup = hi && roth;
    v.PreTaxContribPerYearGroup = paired;
    return v;
}

} // namespace qarn::quickgap
