// Background scenario generation and calculation on the global thread pool.
#include "socialsecurity/ss_calcs_async.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/reporter.h"
#include "socialsecurity/ss_memory_guard.h"

#include <QMetaObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <vector>

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {
const QString ErrorTitle = QStringLiteral("Social Security");

} // namespace

// The scenarios of one CalculateAll. Each is claimed once, by a worker task or by a thread
// waiting for it; only the claimer touches the scenario, so a scenario that is destroyed claims
// itself first (or waits for its claimer) and no task reaches it afterwards.
class TSSCalcBatch {
public:
    TSSCalcBatch(std::vector<TSSScenarioAsync*> aScenarios, TSSGenScenariosAsync* aOwner)
        : scenarios_(std::move(aScenarios)), state_(new std::atomic<std::uint8_t>[scenarios_.size()]), owner_(aOwner)
    {
        for (std::size_t i = 0; i < scenarios_.size(); ++i)
            state_[i].store(Pending, std::memory_order_relaxed);
    }

    static void Start(const std::shared_ptr<TSSCalcBatch>& aBatch, int aWorkers)
    {
        for (int w = 0; w < aWorkers; ++w)
            aBatch->workers_.push_back(QtConcurrent::run(QThreadPool::globalInstance(), [aBatch] { aBatch->Work(); }));
    }

    bool Finished(int i) const { return state_[static_cast<std::size_t>(i)].load(std::memory_order_seq_cst) == Done; }
    // Every scenario of the batch has ended (or was skipped).
    bool AllDone() const { return doneCount_.load(std::memory_order_seq_cst) == scenarios_.size(); }

    // Runs scenario i here when nobody has taken it, else waits until its claimer is done.
    void WaitFor(int i)
    {
        // A grid's thousands of scenarios are let go on several threads at once: one that has
        // ended takes no lock.
        if (Finished(i))
            return;
        if (Claim(i)) {
            Run(i);
            return;
        }
        WaitUntil([&] { return Finished(i); });
    }

    // No scenario is started any more; returns once the running ones have ended.
    void Stop()
    {
        for (std::size_t i = 0; i < scenarios_.size(); ++i)
            if (Claim(static_cast<int>(i)))
                Skip(static_cast<int>(i));
        for (QFuture<void>& f : workers_)
            f.waitForFinished();
        WaitUntil([&] { return AllDone(); });
    }

    // Forgets scenario i (being destroyed) without touching it.
    void Detach(int i)
    {
        if (Finished(i))
            return;
        if (Claim(i))
            Skip(i);
        else
            WaitFor(i);
    }

private:
    static constexpr std::uint8_t Pending = 0, Running = 1, Done = 2;

    bool Claim(int i)
    {
        std::uint8_t expected = Pending;
        return state_[static_cast<std::size_t>(i)].compare_exchange_strong(expected, Running, std::memory_order_acq_rel);
    }

    void Work()
    {
        const int n = static_cast<int>(scenarios_.size());
        for (int i = next_.fetch_add(1); i < n; i = next_.fetch_add(1))
            if (Claim(i))
                Run(i);
    }

    void Run(int i)
    {
        scenarios_[static_cast<std::size_t>(i)]->RunTask(owner_);
        MarkDone(i);
    }

    void Skip(int i)
    {
        if (owner_)
            owner_->TaskEnded(false);
        MarkDone(i);
    }

    // Every scenario's end goes through here, on every worker: only when a thread waits for one
    // (seen from the count it raises before it looks) does it take the lock to wake it.
    void MarkDone(int i)
    {
        state_[static_cast<std::size_t>(i)].store(Done, std::memory_order_seq_cst);
        doneCount_.fetch_add(1, std::memory_order_seq_cst);
        if (waiting_.load(std::memory_order_seq_cst) > 0) {
            {
                std::lock_guard lock(mutex_);
            }
            done_.notify_all();
        }
    }

    template <class Ready> void WaitUntil(Ready aReady)
    {
        std::unique_lock lock(mutex_);
        waiting_.fetch_add(1, std::memory_order_seq_cst);
        done_.wait(lock, aReady);
        waiting_.fetch_sub(1, std::memory_order_seq_cst);
    }

    std::vector<TSSScenarioAsync*> scenarios_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> state_;
    TSSGenScenariosAsync* owner_;
    std::atomic<int> next_{0};
    std::atomic<std::size_t> doneCount_{0};
    std::atomic<int> waiting_{0};
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<QFuture<void>> workers_;
};

TSSScenarioAsync::~TSSScenarioAsync()
{
    cancelled_ = true;
    if (batch_)
        batch_->Detach(batchIndex_);
}

void TSSScenarioAsync::RunTask(TSSGenScenariosAsync* aOwner)
{
    bool failed = false;
    if (!cancelled_.load()) {
        try {
            if (MemoryLimitExceeded())
                ranOutOfMemory_ = true;
            else
                CalculateInTask();
        } catch (...) {
            const QString text = CurrentExceptionText();
            std::lock_guard lock(errorMutex_);
            error_ = text;
            Client().HasCalcErrors = true;
            failed = true;
        }
    }
    if (aOwner)
        aOwner->TaskEnded(failed);
}

bool TSSScenarioAsync::AsyncFinished() const { return !batch_ || batch_->Finished(batchIndex_); }

void TSSScenarioAsync::AsyncWaitFor()
{
    if (batch_)
        batch_->WaitFor(batchIndex_);
}

QString TSSScenarioAsync::CalcError() const
{
    std::lock_guard lock(errorMutex_);
    return error_;
}

TSSGenScenariosAsync::~TSSGenScenariosAsync() { StopBatch(); }

void TSSGenScenariosAsync::CalculateAll()
{
    const int n = Count();
    if (n == 0)
        return;
    std::vector<TSSScenarioAsync*> scenarios;
    scenarios.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        scenarios.push_back(static_cast<TSSScenarioAsync*>((*this)[i]));
    auto batch = std::make_shared<TSSCalcBatch>(scenarios, this);
    const DateTime now = Clock::now();
    for (int i = 0; i < n; ++i) {
        TSSScenarioAsync* s = scenarios[static_cast<std::size_t>(i)];
        if (s->batch_)
            s->batch_->Detach(s->batchIndex_);
        s->cancelled_ = false;
        s->batch_ = batch;
        s->batchIndex_ = i;
        s->batchMoment_ = now;
    }
    started_ += n;
    batch_ = batch;
    TSSCalcBatch::Start(batch, std::min(n, std::max(1, QThreadPool::globalInstance()->maxThreadCount())));
}

void TSSGenScenariosAsync::TaskEnded(bool aFailed)
{
    if (aFailed)
        failed_ = true;
    ++ended_;
}

void TSSGenScenariosAsync::StopBatch()
{
    if (batch_)
        batch_->Stop();
}

void TSSGenScenariosAsync::Clear()
{
    StopBatch();
    TSSGenScenarios::Clear();
    batch_.reset();
    started_ = 0;
    ended_ = 0;
    failed_ = false;
}

bool TSSGenScenariosAsync::Calculating()
{
    // The counters answer without visiting thousands of scenarios on every poll.
    if (ended_.load() < started_.load())
        return true;
    // Each CalculateAll puts every scenario of the list in its batch, and scenarios added since
    // have none (and nothing to wait for): the latest batch answers for all of them.
    if (batch_ && !batch_->AllDone())
        return true;
    AfterCalculate();
    return false;
}

int TSSGenScenariosAsync::CalculatingPercent() const
{
    const int n = Count();
    if (n == 0)
        return 100;
    int finished = 0;
    for (int i = 0; i < n; ++i)
        if (static_cast<TSSScenarioAsync*>((*this)[i])->AsyncFinished())
            ++finished;
    return static_cast<int>(std::nearbyint(100.0 * finished / n));
}

void TSSGenScenariosAsync::CancelCalcs()
{
    for (int i = 0; i < Count(); ++i)
        static_cast<TSSScenarioAsync*>((*this)[i])->AsyncCancel();
}

void TSSGenScenariosAsync::WaitForCalcs()
{
    for (int i = 0; i < Count(); ++i)
        static_cast<TSSScenarioAsync*>((*this)[i])->AsyncWaitFor();
    UpdateIncomeScenarios();
}

bool TSSGenScenariosAsync::RanOutOfMemory() const
{
    for (int i = 0; i < Count(); ++i)
        if (static_cast<TSSScenarioAsync*>((*this)[i])->RanOutOfMemory())
            return true;
    return false;
}

QString TSSGenScenariosAsync::FirstError() const
{
    if (!failed_.load())
        return QString();
    for (int i = 0; i < Count(); ++i) {
        const QString e = static_cast<TSSScenarioAsync*>((*this)[i])->CalcError();
        if (!e.isEmpty())
            return e;
    }
    return QString();
}

TSSCalcsAsync::TSSCalcsAsync(TSocialSecurityData* aData) : TSocialSecurityCalcs(aData), mainThread_(std::make_unique<QObject>()) { Init(); }

TSSCalcsAsync::~TSSCalcsAsync()
{
    if (calcState_.load() != TCalculatingState::csNoCalculations)
        StopCalculations();
    // The smart search's task gives up its state just before it ends, and uses this object until
    // then.
    WaitForCalcs();
}

std::unique_ptr<TSSGenScenarios> TSSCalcsAsync::CreateGenScenarios() { return std::make_unique<TSSGenScenariosAsync>(); }

std::unique_ptr<TSSScenario> TSSCalcsAsync::CreateScenario(DateTime aOrigClientDate, DateTime aOrigSpouseDate)
{
    return std::make_unique<TSSScenarioAsync>(data_, aOrigClientDate, aOrigSpouseDate, CurrentYear());
}

void TSSCalcsAsync::SetError(const QString& aError)
{
    std::lock_guard lock(errorMutex_);
    if (error_.isEmpty())
        error_ = aError;
}

QString TSSCalcsAsync::LastError() const
{
    std::lock_guard lock(errorMutex_);
    return error_;
}

void TSSCalcsAsync::Calculate()
{
    if (!data_ || data_->GetHasErrors())
        return;
    // A run whose end was already seen has nothing left to stop or finish; asking again would
    // only go over the whole grid once more.
    if (!endSeen_ && Calculating())
        StopCalculations();
    generated_->Clear();
    {
        std::lock_guard lock(errorMutex_);
        error_.clear();
        errorReported_ = false;
    }
    GenerateScenariosAsync();
}

void TSSCalcsAsync::GenerateScenariosAsync()
{
    calcState_ = TCalculatingState::csGenerating;
    endSeen_ = false;
    const int run = ++run_;
    const bool quick = data_->ScenarioFreq == TScenarioFrequency::sfQuick;
    generateStarted_ = true;
    generate_ = QtConcurrent::run(QThreadPool::globalInstance(), [this, run, quick] {
        try {
            if (quick) {
                GenerateScenariosQuick();
                return;
            }
            DoGenerateScenarios();
        } catch (...) {
            SetError(CurrentExceptionText());
            calcState_ = TCalculatingState::csIdle;
            return;
        }
        // The hand-over does not wait: a main thread that is stopping this run waits for this
        // task, and the run number tells a late hand-over that its run is gone.
        QMetaObject::invokeMethod(
            mainThread_.get(), [this, run] { StartCalculation(run); }, Qt::QueuedConnection);
    });
}

void TSSCalcsAsync::StartCalculation(int aRun)
{
    if (aRun != run_.load() || stoppingCalculations_.load() || calcState_.load() != TCalculatingState::csGenerating)
        return;
    calcState_ = TCalculatingState::csCalculating;
    ApplySavedIDs();
    generated_->CalculateAll();
}

void TSSCalcsAsync::GenerateScenariosQuick()
{
    const TScenarioFrequency frequency = data_->ScenarioFreq;
    struct Restore {
        TSSCalcsAsync& self;
        TScenarioFrequency frequency;
        ~Restore()
        {
            self.data_->ScenarioFreq = frequency;
            self.calcState_ = TCalculatingState::csIdle;
        }
    } restore{*this, frequency};

    data_->ScenarioFreq = TScenarioFrequency::sfAnnual;
    data_->CalcPersons();
    DoGenerateScenarios();
    generated_->CalculateAll();
    AsyncScenarios().WaitForCalcs();
    if (stoppingCalculations_.load())
        return;
    const TSSPerson& client = data_->Client();
    const TSSPerson& spouse = data_->Spouse();
    RunQuickWindow(TScenarioFrequency::sfMonthly, client.FRADate(), client.FRADate(), spouse.FRADate(), spouse.FRADate());
    if (TSSScenario* highest = generated_->HighestIncome(); highest && !stoppingCalculations_.load()) {
        RunAroundScenario(*highest, TScenarioFrequency::sfQuarterly, 730);
        RefineUntilStable(TScenarioFrequency::sfMonthly, 185);
        ApplySavedIDs();
    }
}

void TSSCalcsAsync::RunQuickWindow(TScenarioFrequency aFrequency, DateTime aClientFrom, DateTime aClientTo, DateTime aSpouseFrom,
                                   DateTime aSpouseTo)
{
    const TScenarioFrequency saved = data_->ScenarioFreq;
    struct Restore {
        TSocialSecurityData& data;
        TScenarioFrequency frequency;
        ~Restore() { data.ScenarioFreq = frequency; }
    } restore{*data_, saved};
    data_->ScenarioFreq = aFrequency;
    const DateTime nextMonth = FirstDayOfNextMonth(Clock::today());
    GenerateScenarios(std::max(nextMonth, aClientFrom), aClientTo, std::max(nextMonth, aSpouseFrom), aSpouseTo);
    generated_->CalculateAll();
    AsyncScenarios().WaitForCalcs();
}

void TSSCalcsAsync::RunAroundScenario(const TSSScenario& aScenario, TScenarioFrequency aFrequency, int aDays)
{
    auto window = [&](const TSSPerson& person, DateTime date, DateTime& from, DateTime& to) {
        from = to = date;
        if (person.HasCalculatedBenefit()) {
            from = date - aDays;
            to = date + aDays;
        }
    };
    DateTime clientFrom, clientTo, spouseFrom, spouseTo;
    window(data_->Client(), aScenario.OrigClientDate1(), clientFrom, clientTo);
    if (aScenario.OrigSpouseDate1().serial() > 0)
        window(data_->Spouse(), aScenario.OrigSpouseDate1(), spouseFrom, spouseTo);
    RunQuickWindow(aFrequency, clientFrom, clientTo, spouseFrom, spouseTo);
}

void TSSCalcsAsync::RefineUntilStable(TScenarioFrequency aFrequency, int aDays)
{
    for (;;) {
        TSSScenario* highest = generated_->HighestIncome();
        if (!highest || stoppingCalculations_.load())
            return;
        const double noted = highest->LifetimeIncome();
        RunAroundScenario(*highest, aFrequency, aDays);
        if (!generated_->HighestIncome() || generated_->HighestIncome()->LifetimeIncome() == noted)
            return;
    }
}

bool TSSCalcsAsync::Calculating()
{
    const TCalculatingState state = calcState_.load();
    if (state == TCalculatingState::csNoCalculations)
        return false;
    if (state == TCalculatingState::csGenerating)
        return true;
    if (generateStarted_ && !generate_.isFinished())
        return true;
    auto& scenarios = AsyncScenarios();
    // A failed scenario ends the run: the others are not started any more.
    const QString failed = scenarios.FirstError();
    if (!failed.isEmpty()) {
        SetError(failed);
        scenarios.CancelCalcs();
    }
    if (scenarios.Calculating())
        return true;
    calcState_ = TCalculatingState::csIdle;
    FinishRun();
    endSeen_ = true;
    return false;
}

void TSSCalcsAsync::FinishRun()
{
    QString text;
    {
        std::lock_guard lock(errorMutex_);
        if (error_.isEmpty() || errorReported_)
            return;
        errorReported_ = true;
        text = error_;
    }
    reportError(ErrorTitle, text);
}

void TSSCalcsAsync::StopCalculations()
{
    ++run_;
    if (calcState_.load() == TCalculatingState::csGenerating) {
        stoppingCalculations_ = true;
        WaitForCalcs();
        stoppingCalculations_ = false;
    }
    AsyncScenarios().CancelCalcs();
    for (int i = 0; i < generated_->Count(); ++i)
        static_cast<TSSScenarioAsync*>((*generated_)[i])->AsyncWaitFor();
    generated_->Clear();
    calcState_ = TCalculatingState::csIdle;
}

void TSSCalcsAsync::WaitForCalcs()
{
    if (generateStarted_)
        generate_.waitForFinished();
}

bool TSSCalcsAsync::RanOutOfMemory() const { return const_cast<TSSCalcsAsync*>(this)->AsyncScenarios().RanOutOfMemory(); }

int TSSCalcsAsync::CalculatingPercent() const { return const_cast<TSSCalcsAsync*>(this)->AsyncScenarios().CalculatingPercent(); }

TSSCalcPoller::TSSCalcPoller(TSSCalcsAsync& aCalcs, std::function<void(const QString&)> aFinished, QObject* aParent)
    : QObject(aParent), calcs_(aCalcs), finished_(std::move(aFinished))
{
    timer_.setInterval(25);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
}

void TSSCalcPoller::Start() { timer_.start(); }

void TSSCalcPoller::Poll()
{
    if (calcs_.Calculating())
        return;
    timer_.stop();
    if (finished_)
        finished_(calcs_.LastError());
}

} // namespace qarn::socialsecurity
