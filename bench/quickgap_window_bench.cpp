// The Quick Gap window, offscreen, on a fresh copy of the client database: a household like the
// engine's reference household (client 50 on the sample Ohio DB plan retiring at 62, spouse 48
// with a 401(k) retiring at 65, Social Security for both). Each iteration changes one input the way
// a user does (a new value and the end of the edit): the window recalculates the projection and
// refills the visible result page before the edit returns; the funding level (a search that reruns
// the projection about fourteen times) follows once the edit's events are done.
#include "clients/client_data_store.h"
#include "core/reporter.h"
#include "db/client_database.h"
#include "engine/projection/retire_calcs.h"
#include "quickgap/ui/pension_overview_page.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/quick_gap_window.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qarn;
using namespace qarn::quickgap;
using CS = TClientSpouse;

namespace {

struct Household {
    QTemporaryDir dir;
    core::CollectingReporter reporter;
    std::unique_ptr<db::TDBAccess> access;
    std::unique_ptr<clients::TdmMaster> master;
    std::unique_ptr<TfrmQuickGap> window;

    Household()
    {
        core::setReporter(&reporter);
        const QString path = dir.filePath(QStringLiteral("bench.fdb"));
        QFile::copy(db::SeedClientDatabasePath(), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        access = testsupport::OpenDatabase(path);
        master = std::make_unique<clients::TdmMaster>(*access);
        master->LoginAgent(false, false, {}, {});
        master->LoadFile(0);
        master->UpdatePensionPlanList();
        if (master->PersonID(CS::csClient) <= 0)
            master->AddPerson(CS::csClient);
        window = std::make_unique<TfrmQuickGap>(*master);
        bool show = false;
        window->LoadClient(show);
        window->resize(1400, 900);
        window->show();
        QElapsedTimer t;
        t.start();
        while (!window->LastCalcPage() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        TframeQGClientData& frame = window->DataEntry();
        TQGPersonDataFields& client = frame.Person(CS::csClient);
        date(client, "dteDOB", core::EncodeDate(1976, 6, 1));
        type(client, "spnPaychecksPerYear", 12);
        type(client, "curPaycheckIncome", 6500);
        type(client, "curAvgRaise", 3);
        type(client, "spnRetireAge", 62);
        plan(client, 183);
        date(client, "dteDOE", core::EncodeDate(2004, 3, 1));
        list(client, "icbSocialSecurityMethod", 1);
        frame.SetIncludeSpouse(true);
        frame.ShowPerson(CS::csSpouse);
        TQGPersonDataFields& spouse = frame.Person(CS::csSpouse);
        date(spouse, "dteDOB", core::EncodeDate(1978, 6, 1));
        type(spouse, "spnPaychecksPerYear", 26);
        type(spouse, "curPaycheckIncome", 2400);
        type(spouse, "curAvgRaise", 2.5);
        type(spouse, "spnRetireAge", 65);
        plan(spouse, 427);
        type(spouse, "curDCPreTaxActBalance", 120000);
        type(spouse, "curDCPreTaxElectivePercent", 6);
        type(spouse, "curDCPreRetireROR", 6);
        list(spouse, "icbSocialSecurityMethod", 1);
        frame.ShowPerson(CS::csClient);
    }
    ~Household()
    {
        window.reset();
        master.reset();
        access.reset();
        core::setReporter(nullptr);
    }
    static void type(TQGPersonDataFields& p, const char* aBase, double v)
    {
        QWidget* e = p.Editor(QString::fromLatin1(aBase));
        if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            d->setValue(v);
        else if (auto* s = qobject_cast<QSpinBox*>(e))
            s->setValue(static_cast<int>(v));
        emit static_cast<QAbstractSpinBox*>(e)->editingFinished();
    }
    static void date(TQGPersonDataFields& p, const char* aBase, core::DateTime d)
    {
        auto* e = static_cast<TQGDateEdit*>(p.Editor(QString::fromLatin1(aBase)));
        e->SetValue(d);
        emit e->editingFinished();
    }
    static void list(TQGPersonDataFields& p, const char* aBase, int aValue)
    {
        auto* c = static_cast<QComboBox*>(p.Editor(QString::fromLatin1(aBase)));
        c->setCurrentIndex(c->findData(aValue));
    }
    static void plan(TQGPersonDataFields& p, int aPlanID)
    {
        auto* combo = p.Editor(QStringLiteral("icbRetirePlan"))->findChild<QComboBox*>();
        combo->setCurrentIndex(combo->findData(aPlanID));
    }
    TfrmPensionOverview* overview() const { return dynamic_cast<TfrmPensionOverview*>(window->LastCalcPage()); }
};

QApplication& app()
{
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "quickgap_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(v, QFile::encodeName(home.path()));
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        settings::registerSettingsClasses();
        RegisterQuickGapWindow();
        return created;
    }();
    return *a;
}

// One edit of the client's retirement age (alternating 62 and 63) through to the refilled overview;
// with aWaitForFunding also through to the funding level shown.
void editAndRecalculate(benchmark::State& state, bool aWaitForFunding)
{
    app();
    Household h;
    TfrmPensionOverview* page = h.overview();
    if (!page || !h.window->ErrorMessages().isEmpty()) {
        state.SkipWithError("the household did not calculate");
        return;
    }
    TQGPersonDataFields& client = h.window->DataEntry().Person(CS::csClient);
    int age = 62;
    for (auto _ : state) {
        age = age == 62 ? 63 : 62;
        const int before = page->UpdateCount();
        Household::type(client, "spnRetireAge", age);
        if (page->UpdateCount() == before) {
            state.SkipWithError("the edit did not refill the result page");
            break;
        }
        if (aWaitForFunding)
            while (!page->FundingShown())
                QCoreApplication::processEvents();
        else {
            state.PauseTiming();
            while (!page->FundingShown())
                QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["retirement_years"] = h.window->RetireCalcs().RetireValues().AnnualValues().Count();
    state.counters["funded_percent"] = h.window->RetireCalcs().RetireValues().GetPercentOfIncomeFunded(1);
}

void BM_QuickGapEditToNewResults(benchmark::State& state) { editAndRecalculate(state, false); }
BENCHMARK(BM_QuickGapEditToNewResults)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_QuickGapEditToFundingLevel(benchmark::State& state) { editAndRecalculate(state, true); }
BENCHMARK(BM_QuickGapEditToFundingLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
