// Script text from plan, tax and prompt definitions: lexing, compiling and running any text ends
// in a result or a script error, never a crash, a hang or an allocation the limits do not stop.
// The seeds are the engine's test corpus (corpus/script_compiler links to it).
#include "core/reporter.h"
#include "fuzz_support.h"
#include "platform/script/platform_libraries.h"
#include "platform/script/script_engine.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <pthread.h>

using namespace qarn::script;

namespace {

// Scripts may call ShowMessage and MessageDlg; a fuzz run wants neither output nor growing lists.
class QuietReporter : public qarn::core::Reporter {
public:
    void report(const qarn::core::ReportedMessage&) override {}
};

void Setup()
{
    static QuietReporter quiet;
    qarn::core::setReporter(&quiet);
    RegisterPlatformLibraries();
    // Small limits keep each input fast; the checks they exercise are the same at any size.
    TatScriptLimits& l = TatPascalScripter::DefaultLimits();
    l.StepBudget = 20'000;
    l.MaxCallDepth = 100;
    l.MaxArrayElements = 10'000;
    l.MemoryLimit = std::int64_t(16) << 20;
    l.TimeoutMs = 2'000;
}

void RunScript(const QString& text)
{
    TatPascalScripter engine;
    for (const auto& entry : TatLibraryList::Instance().Entries())
        engine.AddLibrary(entry.lib);
    engine.SetSourceCode(text);
    try {
        engine.Compile();
    } catch (const EScriptError&) {
        return;
    }
    try {
        engine.Execute();
    } catch (const EScriptError&) {}
    if (engine.RoutineIndex(QStringLiteral("Test")) >= 0) {
        try {
            engine.ExecuteSubroutine(QStringLiteral("Test"));
        } catch (const EScriptError&) {}
    }
}

// One thread whose stack size is known exactly, as the engine's stack check needs (the
// sanitizers' frames are much larger than the ones its figures are made for); it keeps its
// engine tables from input to input.
class Worker {
public:
    Worker()
    {
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstacksize(&attr, std::size_t(64) << 20);
        pthread_t thread;
        pthread_create(&thread, &attr, &Worker::Loop, this);
        pthread_attr_destroy(&attr);
        pthread_detach(thread);
    }
    void Run(const QString& text)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        job_ = &text;
        changed_.notify_all();
        changed_.wait(lock, [this] { return job_ == nullptr; });
    }

private:
    static void* Loop(void* self)
    {
        auto* w = static_cast<Worker*>(self);
        std::unique_lock<std::mutex> lock(w->mutex_);
        for (;;) {
            w->changed_.wait(lock, [w] { return w->job_ != nullptr; });
            RunScript(*w->job_);
            w->job_ = nullptr;
            w->changed_.notify_all();
        }
        return nullptr;
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    const QString* job_ = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (Setup(), true);
    (void)ready;
    static Worker* worker = new Worker; // lives until the process ends
    worker->Run(QString::fromUtf8(qarn::fuzz::Bytes(data, size)));
    return 0;
}
