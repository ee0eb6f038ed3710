#include "quickgap/qg_contrib_menu.h"

namespace qarn::quickgap {

namespace {

using M = TRetireActDepMethod;
using I = TSavingsActDepIncMethod;
using L = TSavingsActIncLimiitMethod;
using Item = TQGContribMenuItem;

void setDown(TQGContribMenuState& s, Item aItem, bool aDown) { s.Down[static_cast<std::size_t>(aItem)] = aDown; }

TRetireActDepMethod& methodOf(TQGDeferral& d, TDCContribTime aTime)
{
    return aTime == TDCContribTime::dcctFuture ? d.NewContribMethod : d.ContribMethod;
}

template <class T> bool assignIfDiffers(T& aField, T aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}

} // namespace

TQGDeferral& DeferralOf(TQGPersonInputs& aInputs, TDCActType aAct) { return aAct == TDCActType::dcatRoth ? aInputs.Roth : aInputs.PreTax; }

const TQGDeferral& DeferralOf(const TQGPersonInputs& aInputs, TDCActType aAct)
{
    return aAct == TDCActType::dcatRoth ? aInputs.Roth : aInputs.PreTax;
}

TQGContribMenuState PrepareContribMenu(const TQGPersonInputs& aInputs, TDCContribTime aTime, TDCActType aAct)
{
    TQGContribMenuState s;
    const bool today = aTime == TDCContribTime::dcctToday;
    s.MethodCaption = today ? QStringLiteral("Current Contribution Method") : QStringLiteral("Future Contribution Method");
    const TQGDeferral& d = DeferralOf(aInputs, aAct);
    const M m = today ? d.ContribMethod : d.NewContribMethod;
    // A future change is a choice of the current contribution only.
    const bool changeFuture = today && d.ChangeFutureContrib;
    setDown(s, Item::cmiChangeFutureContrib, changeFuture);
    setDown(s, Item::cmiPercentOfIncome, m == M::radmPercentOfPay);
    setDown(s, Item::cmiDollarValue, m == M::radmDollar);
    setDown(s, Item::cmiMaxContrib, m == M::radmMaximum);
    s.ChangeSectionVisible = today;
    s.IncSectionVisible = m != M::radmMaximum;
    if (!s.IncSectionVisible)
        return s;
    // Once a future change is planned, the increase belongs to the future contribution.
    s.IncEnabled = !today || !changeFuture;
    s.LimitEnabled = s.IncEnabled && (d.IncMethod == I::sadimIncContribValue || d.IncMethod == I::sadimIncContribPercent);
    setDown(s, Item::cmiIncNone, true);
    setDown(s, Item::cmiTermNumYears, true);
    if (s.LimitEnabled) {
        setDown(s, Item::cmiIncNone, false);
        setDown(s, Item::cmiIncValue, d.IncMethod == I::sadimIncContribValue);
        setDown(s, Item::cmiIncPercent, d.IncMethod == I::sadimIncContribPercent);
        setDown(s, Item::cmiTermNumYears, d.IncLimitMethod == L::saditYears);
        setDown(s, Item::cmiTermMaxValue, d.IncLimitMethod == L::saditMaxIncrease);
        setDown(s, Item::cmiHasMaxContrib, d.IncHasMaxContrib);
    }
    return s;
}

bool ContribMenuClick(TQGPersonInputs& aInputs, TDCContribTime aTime, TDCActType aAct, TQGContribMenuItem aItem, bool aChecked,
                      bool& aPrepareAgain)
{
    aPrepareAgain = false;
    TQGDeferral& d = DeferralOf(aInputs, aAct);
    switch (aItem) {
    case Item::cmiPercentOfIncome: return assignIfDiffers(methodOf(d, aTime), M::radmPercentOfPay);
    case Item::cmiDollarValue: return assignIfDiffers(methodOf(d, aTime), M::radmDollar);
    case Item::cmiMaxContrib: return assignIfDiffers(methodOf(d, aTime), M::radmMaximum);
    case Item::cmiIncNone:
    case Item::cmiIncValue:
    case Item::cmiIncPercent: {
        const I m = aItem == Item::cmiIncValue && aChecked     ? I::sadimIncContribValue
                    : aItem == Item::cmiIncPercent && aChecked ? I::sadimIncContribPercent
                                                               : I::sadimNone;
        aPrepareAgain = assignIfDiffers(d.IncMethod, m);
        return aPrepareAgain;
    }
    case Item::cmiChangeFutureContrib: aPrepareAgain = assignIfDiffers(d.ChangeFutureContrib, aChecked); return aPrepareAgain;
    case Item::cmiTermNumYears:
    case Item::cmiTermMaxValue:
        return assignIfDiffers(d.IncLimitMethod, aItem == Item::cmiTermMaxValue && aChecked ? L::saditMaxIncrease : L::saditYears);
    case Item::cmiHasMaxContrib: return assignIfDiffers(d.IncHasMaxContrib, aChecked);
    }
    return false;
}

} // namespace qarn::quickgap
