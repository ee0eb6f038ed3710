// The retirement monthly-values grid, offscreen, over the engine's reference household (client 50
// retiring at 62, spouse 48 retiring at 65, both to 100: about 480 months of retirement, the DB
// plan, the 401(k), three savings accounts, a known income, Social Security for both and the side
// fund). Opening the grid (built, filled and painted once) for each display mode, switching between
// the modes on an open grid, and scrolling the months a page at a time, each through to the paint.
#include "engine/projection/retire_calcs.h"
#include "engine/projection/tests/support/reference_household.h"
#include "quickgap/ui/pension_monthly_values.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qarn;
using namespace qarn::quickgap;
using plans::TRetireGridDisplayValues;

namespace {

QApplication& app()
{
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "quickgap_monthly_values_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(v, QFile::encodeName(home.path()));
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        settings::registerSettingsClasses();
        return created;
    }();
    return *a;
}

engine::test::ReferenceHousehold& household()
{
    static engine::test::ReferenceHousehold* h = [] {
        auto* made = new engine::test::ReferenceHousehold;
        made->calcs->RetireValues().Calculate();
        return made;
    }();
    return *h;
}

const TRetireGridDisplayValues kModes[] = {TRetireGridDisplayValues::rgdvAnnual, TRetireGridDisplayValues::rgdvMonthlyAvgs,
                                           TRetireGridDisplayValues::rgdvMonthly};

std::unique_ptr<TfrmPensionMonthlyValues> openGrid()
{
    auto view = std::make_unique<TfrmPensionMonthlyValues>(nullptr, nullptr, *household().calcs);
    view->resize(1400, 800);
    view->SetDisplayActive(true);
    view->show();
    view->repaint();
    QApplication::processEvents();
    return view;
}

// From nothing to the painted grid, in the mode of the argument (0 annual, 1 averages, 2 months).
void BM_MonthlyValuesOpen(benchmark::State& state)
{
    app();
    household();
    settings::Config()->Get<settings::TPensionConfig>().GridDisplayValues = kModes[state.range(0)];
    openGrid().reset();
    for (auto _ : state) {
        auto view = openGrid();
        state.PauseTiming();
        view.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(DisplayedPeriods(*household().calcs, kModes[state.range(0)]).Count());
}
BENCHMARK(BM_MonthlyValuesOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One switch on the open grid going round annual, averages and months: with argument 0 the
// grid's own work (rows refreshed, header and footer relaid), with 1 through to the painted window.
void BM_MonthlyValuesSwitch(benchmark::State& state)
{
    app();
    household();
    const auto view = openGrid();
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % 3;
        view->SetDisplayValues(kModes[next]);
        if (state.range(0) == 1) {
            QApplication::processEvents();
        } else {
            state.PauseTiming();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["rebuilds"] = view->RebuildCount();
}
BENCHMARK(BM_MonthlyValuesSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(60);

// One page of months scrolled and painted, down to the last row and back up.
void BM_MonthlyValuesScrollPage(benchmark::State& state)
{
    app();
    household();
    settings::Config()->Get<settings::TPensionConfig>().GridDisplayValues = TRetireGridDisplayValues::rgdvMonthly;
    const auto view = openGrid();
    QScrollBar* bar = view->Grid()->verticalScrollBar();
    int step = bar->pageStep();
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        view->Grid()->viewport()->repaint();
    }
}
BENCHMARK(BM_MonthlyValuesScrollPage)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
