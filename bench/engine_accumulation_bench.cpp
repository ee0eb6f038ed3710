// Pre-retirement accumulation of a household: six balance-bearing accounts (three per person),
// biweekly pay with yearly raises and an employer match, from age 30 to 65 pay date by pay date.
#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/act_accumulators.h"
#include "engine/cash_calc_retire_balance.h"
#include "engine/cash_value_account.h"
#include "engine/person_income_history.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "plans/vocabulary/retire_fund_types.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace qarn;
using namespace qarn::engine;
using core::EncodeDate;
using core::Money;

namespace {
const core::FixedClock kClock(EncodeDate(2026, 3, 15));

class TBenchAccount : public TCashValueAccount {
public:
    TBenchAccount(TRetireActMgr* m, TRetirePersonBase* p, QString name)
        : TCashValueAccount(m, p, 6, TRetirePayoutMethod::rpmInterest, TSavingsDistStartMethods::sdsmAtRetirement, 0),
          name_(std::move(name))
    {}
    QString ActName(int) const override { return name_; }
    QString UniqueName() const override { return name_; }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSavings; }
    int RMDMethod() const override { return plans::rarmNone; }

private:
    QString name_;
};

struct Household {
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TRetirePersonBase spouse{&mgr, TClientSpouse::csSpouse};
    std::vector<std::unique_ptr<TBenchAccount>> accounts;
    std::vector<std::unique_ptr<TBaseActAccumulator>> accums;
    std::vector<plans::TAccumDate> dates[2];

    Household()
    {
        client.SetSpouse(&spouse);
        spouse.SetSpouse(&client);
        int k = 0;
        for (TRetirePersonBase* p : {&client, &spouse}) {
            p->SetDOB(EncodeDate(1996, 1, 10)); // 30 today
            p->SetDOE(EncodeDate(2020, 1, 1));
            p->SetRetireAgeInt(65);
            p->SetRetireMonth(1);
            p->SetPayPerYear(26);
            p->SetPayrollIncome(Money::fromUnits(k == 0 ? 3200 : 2700));
            p->SetRaises(3);
            dates[k++] = TCashCalcRetireBalance::AccumDates(*p);
        }
        const double percents[] = {6, 4, 2};
        for (int i = 0; i < 6; ++i) {
            TRetirePersonBase* p = i < 3 ? &client : &spouse;
            auto act = std::make_unique<TBenchAccount>(&mgr, p, QStringLiteral("act%1").arg(i));
            act->ContribInfo().SetFundClass(&plans::T401kFund::Class());
            auto acc = std::make_unique<TBaseActAccumulator>(act.get(), &act->ContribInfo());
            acc->SetROR(6 + i * 0.5);
            const double pct = percents[i % 3];
            acc->FOnGetEEDesiredContrib = [pct](TBaseActAccumulator&, plans::TDCContribConfig&, const plans::TAccumDate& d, Money, Money) {
                return Cents(d.Salary.toExtended() * pct / 100.0L);
            };
            // Half of the employee money, up to 6 % of pay.
            acc->FOnGetERContrib = [](TBaseActAccumulator&, const plans::TAccumDate& d, Money ee, Money, Money, Money) {
                return Cents(std::min(ee, Cents(d.Salary.toExtended() * 0.06L)).toExtended() * 0.5L);
            };
            acc->FBalance = Money::fromUnits(10000 * (i + 1));
            accounts.push_back(std::move(act));
            accums.push_back(std::move(acc));
        }
    }

    // The accumulation run of one person's accounts over that person's pay dates.
    void accumulate(int person)
    {
        TActAccumulators list(&mgr);
        for (int i = person * 3; i < person * 3 + 3; ++i)
            list.Add(accums[i].get());
        TCashCalcRetireBalance driver(list.Items(0).Person());
        driver.Calculate(list, dates[person]);
    }
};
} // namespace

static void BM_HouseholdAccumulation30To65(benchmark::State& state)
{
    Household h;
    for (auto _ : state) {
        h.accumulate(0);
        h.accumulate(1);
        benchmark::DoNotOptimize(h.accounts[5]->PreRetireValues().RetireBalance());
    }
    state.counters["pay dates"] = static_cast<double>(h.dates[0].size() - 1);
    state.counters["rows"] = h.accounts[0]->PreRetireValues().ItemizedValues().Count();
}
BENCHMARK(BM_HouseholdAccumulation30To65)->Unit(benchmark::kMicrosecond);
