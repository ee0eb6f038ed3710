#include "paycheck/pay_projection_zero_percent.h"

#include "core/date_helpers.h"
#include "engine/pension/dc_account.h"
#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "plans/pension_plan.h"

#include <cmath>
#include <functional>

namespace qarn::paycheck::payproj {

namespace {
constexpr double kZeroPercentFee = 2.0;
} // namespace

void UpdateZeroPercent(TPaycheck& aPaycheck, engine::TRetirePerson& aPerson, engine::TRetireSavingValues& aValues,
                       TPayProjZeroPercent& aResult)
{
    engine::TDCAccount* T = aPerson.DCAct();
    TPayProjZeroRORPrompts& Z = aResult.Prompts;
    Z = {};
    aResult.AccumYears.Clear();
    aResult.DistYears.Clear();
    if (!T)
        return;
    Z.CurrBalance = T->ActBalance();
    Z.AccumYears = aPerson.YearsUntilRetire();
    Z.DepPerYear = aPaycheck.ActualPayPerYear();
    Z.DepValue = aPaycheck.TSADollarCalc();
    Z.DepIncrease = Money::fromDouble(T->IncInfo().IncPercent());
    Z.AccumROR = 0;
    Z.AnnualFeePercent = kZeroPercentFee;
    Z.YearsInRetire = aPerson.RetireLifeExpectYears();
    Z.DistPerYear = 12;
    Z.DistROR = 0;
    Z.DistPaymentIncrease = aPerson.RetireCOLA();

    plans::TDCPlan* plan = T->DCPlan();
    const double savedFee = plan ? std::round(plan->AnnualPercentFee * 10000.0) / 10000.0 : 0.0;
    const double savedAccum = T->AccumROR(), savedPayout = T->Payout().PayoutROR();
    auto recalc = [&] {
        T->Invalidate();
        aValues.Invalidate();
        aValues.RetireSavingsNeeded();
    };
    struct Restore {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[&] {
        if (plan)
            plan->AnnualPercentFee = savedFee;
        T->SetAccumROR(savedAccum);
        T->Payout().SetPayoutROR(savedPayout);
        recalc();
    }};
    if (plan)
        plan->AnnualPercentFee = kZeroPercentFee;
    T->SetAccumROR(0);
    T->Payout().SetPayoutROR(0);
    recalc();

    const engine::TPreRetireBalances& years = T->PreRetireValues().AnnualValues();
    if (years.Count() > 0) {
        const int age = core::CompletedYearsBetween(aPerson.DOB(), years.Items(0).Date());
        for (int i = 0; i < years.Count(); ++i) {
            const engine::TPreRetireBalance& y = years.Items(i);
            aResult.AccumYears.Add(y.Date(), i + 1, age + i, 0, y.EEContrib(), y.ERContrib(), kZeroPercentFee, y.Fee(), y.TotalBalance());
        }
        Z.RetireBalance = aResult.AccumYears.Items(aResult.AccumYears.Count() - 1)->EOYBalance;
    }

    engine::TActRetireMonths& months = T->MonthlyValues();
    int year = 0;
    Money sum;
    for (int i = 0; i < months.Count(); ++i) {
        const engine::TActRetireMonth& m = months.Items(i);
        const Money total = m.TotalDist();
        if (i == 1)
            Z.InitialPaymentValue = total;
        sum += total;
        if (i == 0 || m.Month() == 12) {
            aResult.DistYears.Add(m.Date(), year, core::CompletedYearsBetween(aPerson.DOB(), m.Date()), 0, sum, kZeroPercentFee, m.Fee(),
                                  m.Balance());
            ++year;
            sum = Money();
        }
    }
}

QString ZeroPercentAccumDisclaimer()
{
    return QStringLiteral("This hypothetical illustration shows how a contribution can grow over a specified period of time and what can "
                          "happen if the investment underperforms.  It assumes a gross 0% rate of return less 2% expenses. This "
                          "illustration does not consider income taxes or early withdrawal charges, which all have the effect of "
                          "reducing performance.");
}

QString ZeroPercentDistDisclaimer()
{
    return QStringLiteral("This hypothetical illustration shows a stream of hypothetical distributions over a specified period of time and "
                          "what can happen if the investment underperforms.  It assumes a 0% gross rate of return less 2% expenses. This "
                          "illustration does not consider income taxes or early withdrawal charges, which all have the effect of "
                          "reducing performance.");
}

} // namespace qarn::paycheck::payproj
