#include "paycheck/paycheck_net_taxable_solver.h"

#include "clients/employer/employer.h"
#include "core/format.h"
#include "paycheck/paycheck.h"

#include <cmath>

namespace qarn::paycheck {

namespace {
constexpr Money kCent = Money::fromRaw(Money::Scale / 100);
// A band of pay that withholds the same amount is walked a cent at a time; this bounds the walk
// (10,000 dollars each way) so that an odd table cannot hold the dialog.
constexpr int kMaxCentSteps = 1000000;

TNetTaxableRange solve(TPaycheck& aPaycheck, bool aState, Money aWithholding)
{
    TNetTaxableRange r;
    const Money W = aWithholding;
    if (W <= Money()) {
        r.Error = QStringLiteral("Value must be entered for withholding taxes.");
        return r;
    }
    auto taxAt = [&aPaycheck, aState](Money aPay) {
        aPaycheck.SetIncome(aPay);
        return aState ? aPaycheck.StateTaxCalc() : aPaycheck.FedTaxCalc();
    };
    aPaycheck.SetTSAValue(0);
    Money L = W;
    Money tax = taxAt(L);
    if (tax > W) {
        r.Error = core::Format(QStringLiteral("Unable to calculate taxable income. Low income (%m) value resulted with calculated "
                                              "withholding taxes (%m) higher then desired withholding taxes."),
                               {L, tax});
        return r;
    }
    Money H = Money::fromUnits(static_cast<std::int64_t>(std::ceil(W.toExtended() * 1000 - 1e-9L)));
    tax = taxAt(H);
    for (int i = 0; i < 4 && tax < W; ++i) {
        L = H;
        H = H * 10;
        tax = taxAt(H);
    }
    if (tax < W) {
        r.Error = core::Format(QStringLiteral("Unable to calculate taxable income. Highest income (%m) value resulted with calculated "
                                              "withholding taxes (%m) lower then desired value."),
                               {H, tax});
        return r;
    }
    Money M = L;
    for (int round = 0; round < 101 && H - L > Money::fromRaw(110); ++round) {
        M = MoneyRoundCurrency((L + H) / 2);
        tax = taxAt(M);
        if (tax > W)
            H = M;
        else if (tax == W)
            L = H = M;
        else
            L = M;
    }
    L = M;
    for (int i = 0; i < kMaxCentSteps && L - kCent >= Money() && taxAt(L - kCent) >= W; ++i)
        L -= kCent;
    H = M;
    for (int i = 0; i < kMaxCentSteps && taxAt(H + kCent) <= W; ++i)
        H += kCent;
    r.Found = true;
    r.Low = L;
    r.High = H;
    return r;
}

// The employer file the paycheck solves with, for as long as it solves: a copy without what else
// comes off or onto the pay before tax, so that the pay varied is the taxable pay the range names.
class TTaxablePayOnly {
public:
    explicit TTaxablePayOnly(TPaycheck& aPaycheck) : paycheck_(aPaycheck), own_(aPaycheck.Employer())
    {
        if (!own_)
            return;
        copy_.Assign(*own_);
        clients::TERHiddenFields& hidden = copy_.HiddenFields();
        hidden.SetHideAddIncome(true);
        hidden.SetHideSummerPay(true);
        hidden.SetHideSec125(true);
        hidden.SetHide457(true);
        hidden.SetHidePension(true);
        paycheck_.SetEmployer(&copy_);
    }
    ~TTaxablePayOnly()
    {
        if (own_)
            paycheck_.SetEmployer(own_);
    }
    TTaxablePayOnly(const TTaxablePayOnly&) = delete;
    TTaxablePayOnly& operator=(const TTaxablePayOnly&) = delete;

private:
    TPaycheck& paycheck_;
    clients::TEmployer* own_;
    clients::TEmployer copy_;
};

} // namespace

TNetTaxableRange SolveNetTaxableRange(TPaycheck& aPaycheck, bool aState, Money aWithholding)
{
    const TTaxablePayOnly taxableOnly(aPaycheck);
    return solve(aPaycheck, aState, aWithholding);
}

} // namespace qarn::paycheck
