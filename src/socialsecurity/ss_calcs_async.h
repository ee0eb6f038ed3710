// Background variant of the claiming engine: generation on one pool task, then the scenarios on a
// task per pool thread; the main thread polls for the state and progress, and can cancel. With the smart
// frequency the generation task runs a coarse-to-fine search instead of the full grid.
#pragma once

#include "socialsecurity/ss_calcs.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace qarn::socialsecurity {

class TSSGenScenariosAsync;
class TSSCalcBatch;

class TSSScenarioAsync : public TSSScenario {
public:
    using TSSScenario::TSSScenario;
    ~TSSScenarioAsync() override;

    bool AsyncFinished() const;
    // Calculates it on this thread when no task has taken it yet.
    void AsyncWaitFor();
    void AsyncCancel() { cancelled_ = true; }
    bool RanOutOfMemory() const { return ranOutOfMemory_.load(); }
    // The error a failed calculation ended with; empty when none.
    QString CalcError() const;

protected:
    // The work of the task, as of the moment its batch was started.
    virtual void CalculateInTask() { Calculate(batchMoment_); }

private:
    friend class TSSCalcBatch;
    friend class TSSGenScenariosAsync;
    // The task's work for this scenario; aOwner (optional) counts it when it ends, however it ends.
    void RunTask(TSSGenScenariosAsync* aOwner);
    std::shared_ptr<TSSCalcBatch> batch_;
    int batchIndex_ = -1;
    DateTime batchMoment_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> ranOutOfMemory_{false};
    mutable std::mutex errorMutex_;
    QString error_;
};

// Calculates the scenarios on a few pool tasks (one per pool thread), each taking the next
// scenario nobody has taken yet: thousands of scenarios are not thousands of tasks.
class TSSGenScenariosAsync : public TSSGenScenarios {
public:
    ~TSSGenScenariosAsync() override;
    void CalculateAll() override;
    // Runs AfterCalculate once everything has finished; true while a scenario task runs.
    bool Calculating();
    int CalculatingPercent() const;
    void CancelCalcs();
    void WaitForCalcs();
    bool RanOutOfMemory() const;
    // The first error of a failed scenario task; empty when none.
    QString FirstError() const;
    void Clear() override;

private:
    friend class TSSScenarioAsync;
    friend class TSSCalcBatch;
    void TaskEnded(bool aFailed);
    void StopBatch();
    std::shared_ptr<TSSCalcBatch> batch_;
    std::atomic<int> started_{0};
    std::atomic<int> ended_{0};
    std::atomic<bool> failed_{false};
};

class TSSCalcsAsync : public TSocialSecurityCalcs {
public:
    explicit TSSCalcsAsync(TSocialSecurityData* aData);
    ~TSSCalcsAsync() override;

    void Calculate() override;
    // Main thread: false once nothing runs any more (then the state is idle).
    bool Calculating();
    void StopCalculations();
    void WaitForCalcs();
    bool RanOutOfMemory() const;
    // The error that ended the last run (already reported); empty when none.
    QString LastError() const;
    int CalculatingPercent() const;
    TSSGenScenariosAsync& AsyncScenarios() { return static_cast<TSSGenScenariosAsync&>(*generated_); }

    std::unique_ptr<TSSScenario> CreateScenario(DateTime aOrigClientDate, DateTime aOrigSpouseDate) override;

protected:
    std::unique_ptr<TSSGenScenarios> CreateGenScenarios() override;

private:
    void GenerateScenariosAsync();
    void StartCalculation(int aRun);
    void GenerateScenariosQuick();
    void RunQuickWindow(TScenarioFrequency aFrequency, DateTime aClientFrom, DateTime aClientTo, DateTime aSpouseFrom, DateTime aSpouseTo);
    void RunAroundScenario(const TSSScenario& aScenario, TScenarioFrequency aFrequency, int aDays);
    void RefineUntilStable(TScenarioFrequency aFrequency, int aDays);
    void SetError(const QString& aError);
    void FinishRun();

    std::unique_ptr<QObject> mainThread_; // context of hand-overs to the main thread
    QFuture<void> generate_;
    bool generateStarted_ = false;
    // Calculating has answered false since the last run started (main thread only).
    bool endSeen_ = false;
    std::atomic<int> run_{0};
    mutable std::mutex errorMutex_;
    QString error_;
    bool errorReported_ = false;
};

// Polls a background calculation on the main thread every 25 ms and calls aFinished once it no
// longer runs (with the error that ended it, or empty).
class TSSCalcPoller : public QObject {
public:
    TSSCalcPoller(TSSCalcsAsync& aCalcs, std::function<void(const QString&)> aFinished, QObject* aParent = nullptr);
    void Start();
    bool Active() const { return timer_.isActive(); }

private:
    void Poll();
    TSSCalcsAsync& calcs_;
    std::function<void(const QString&)> finished_;
    QTimer timer_;
};

} // namespace qarn::socialsecurity
