// One full paycheck (federal, state and local withholding, FICA and Medicare, a 403(b) and a 457
// pre-tax deferral, a Roth 403(b) deferral and Section 125) and the take-home-pay solver.
#include "clients/employer/employer.h"
#include "paycheck/paycheck.h"

#include <benchmark/benchmark.h>

using namespace qarn::paycheck;
using qarn::core::Money;

namespace {

struct Setup {
    TPaycheckConfig config;
    qarn::clients::TEmployer er;
    TPaycheck p{&config};

    Setup()
    {
        er.EmployerID = 1;
        er.EditorMode = qarn::clients::TEmployerEditorMode::eemAdvanced;
        er.SetPayPerYear(26);
        er.SetWithholdingTable(qarn::core::TWithholdingTable::wtBiWeekly);
        er.SetStateTaxTableID(113); // New York
        er.SetPensionContribMethod(qarn::core::TContribMethod::cmNone);
        er.TSA().SetFundTypeID(0);
        er.TSA().SetMatchingPercent(50);
        er.TSA().SetMaxMatchPercent(6);
        er.Four57().SetFundTypeID(1);
        er.SetStateCalcAfter125(true);
        er.SetStateCalcAfterTSA(true);
        er.SetStateCalcAfter457(true);
        auto* nyc = er.LocalTaxes().Add();
        nyc->SetTaxName("New York City");
        nyc->SetTaxMethod(qarn::core::TLocalTaxMethod::ltmNYCRes);
        p.SetEmployer(&er);
        p.SetFedStatus("M");
        p.SetStateStatus("M");
        p.SetIncome(Money::fromUnits(4000));
        p.SetSec125(Money::fromUnits(150));
        p.SetTSAContribConfig(TPayContribConfig::pccPercent);
        p.SetTSAPercent(6);
        p.SetFour57ContribConfig(TPayContribConfig::pccDollar);
        p.SetFour57Dollar(Money::fromUnits(200));
        p.SetRothTSAContribConfig(TPayContribConfig::pccDollar);
        p.SetRothTSADollar(Money::fromUnits(100));
    }
};

void BM_FullPaycheck(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        s.p.Invalidate();
        s.p.Calculate();
        benchmark::DoNotOptimize(s.p.NetPay());
    }
}
BENCHMARK(BM_FullPaycheck)->Unit(benchmark::kMicrosecond);

void BM_TakeHomeSolver(benchmark::State& state)
{
    Setup s;
    TPaycheck trial(&s.config);
    const Money target = s.p.NetPay() - Money::fromUnits(150);
    for (auto _ : state) {
        trial.Assign(s.p);
        trial.SetNetPay(target);
        benchmark::DoNotOptimize(trial.NetPay());
    }
}
BENCHMARK(BM_TakeHomeSolver)->Unit(benchmark::kMicrosecond);

} // namespace
