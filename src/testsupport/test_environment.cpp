#include "testsupport/test_environment.h"

#include "core/clock.h"
#include "core/main_ended.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qarn::testsupport {
namespace {

QTemporaryDir*& root()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

QTemporaryDir*& temporaryFolder()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

int secondsFromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// Private HOME and XDG folders, so that no test reads or writes the user's own files.
void preparePrivateFolders()
{
    root() = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("qarn-tests-XXXXXX")));
    if (!root()->isValid()) {
        std::fprintf(stderr, "test support: cannot make a temporary folder\n");
        std::exit(2);
    }
    const QString r = root()->path();
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},
                   {"XDG_RUNTIME_DIR", "run"}};
    for (const auto& f : folders) {
        const QString path = r + QLatin1Char('/') + QLatin1String(f.folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(f.variable, QFile::encodeName(path));
    }
    // The embedded engine's folders then come from the private runtime folder, as a user's do.
    qunsetenv("FIREBIRD_LOCK");
    qunsetenv("FIREBIRD_TMP");
    QDir().mkpath(r + QStringLiteral("/files"));
    // A temporary folder of its own, as open as the system's (a server's user writes and reads
    // backups there): the program clears its own leftovers there at start, which must never be
    // another test program's files in use.
    temporaryFolder() = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("qarn-tmp-XXXXXX")));
    if (temporaryFolder()->isValid() && ::chmod(QFile::encodeName(temporaryFolder()->path()).constData(), 01777) == 0)
        qputenv("TMPDIR", QFile::encodeName(temporaryFolder()->path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Removed at exit, once the database engine has shut down (its own exit handler, registered
    // later, runs first): its lock folder lies in the private runtime folder.
    std::atexit([] {
        delete root();
        root() = nullptr;
        delete temporaryFolder();
        temporaryFolder() = nullptr;
    });
}

// Ends a hanging test. Past the modal limit the stuck hook runs on the main thread (it can only
// run there while an event loop turns, which is what a modal dialog does); past the hard limit
// the program ends with the test's name, so a run fails in minutes instead of waiting forever.
class Watchdog : public ::testing::EmptyTestEventListener {
public:
    explicit Watchdog(StuckTestHook stuck)
        : stuck_(std::move(stuck)), modalLimit_(std::chrono::seconds(secondsFromEnvironment("QARN_TEST_MODAL_SECONDS", 30))),
          hardLimit_(std::chrono::seconds(secondsFromEnvironment("QARN_TEST_HANG_SECONDS", 150)))
    {
        std::thread([this] { watch(); }).detach();
    }

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        suiteClock_ = core::Clock::fixedMoment(); // what the suite's set-up fixed, if anything
        std::lock_guard lock(mutex_);
        name_ = std::string(info.test_suite_name()) + "." + info.name();
        const auto now = Clock::now();
        hardDeadline_ = now + hardLimit_;
        nextModalCheck_ = now + modalLimit_;
        running_ = true;
        wake_.notify_all();
    }

    void MovesOn()
    {
        std::lock_guard lock(mutex_);
        if (!running_)
            return;
        const auto now = Clock::now();
        hardDeadline_ = now + hardLimit_;
        nextModalCheck_ = now + modalLimit_;
        wake_.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // A clock a test left fixed does not reach the next test; the suite's own clock stays for it.
        if (suiteClock_)
            core::Clock::setFixed(*suiteClock_);
        else
            core::Clock::useSystemTime();
        std::lock_guard lock(mutex_);
        running_ = false;
        wake_.notify_all();
    }

    // A clock a suite's set-up fixed and its tear-down left does not reach the next suite.
    void OnTestSuiteEnd(const ::testing::TestSuite&) override
    {
        suiteClock_.reset();
        core::Clock::useSystemTime();
    }

private:
    using Clock = std::chrono::steady_clock;

    void watch()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!running_) {
                wake_.wait(lock);
                continue;
            }
            wake_.wait_until(lock, std::min(hardDeadline_, nextModalCheck_));
            if (!running_)
                continue;
            const auto now = Clock::now();
            if (now >= hardDeadline_) {
                std::fprintf(stderr, "\n[watchdog] %s has run for %lld s without finishing; ending the test program\n", name_.c_str(),
                             static_cast<long long>(hardLimit_.count()));
                std::fflush(stderr);
                std::_Exit(124);
            }
            if (now >= nextModalCheck_) {
                nextModalCheck_ = now + std::min<std::chrono::seconds>(modalLimit_, std::chrono::seconds(5)); // a dialog that follows
                if (stuck_ && QCoreApplication::instance()) {
                    const std::string name = name_;
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(), [this, name] { stuck_(name.c_str()); }, Qt::QueuedConnection);
                }
            }
        }
    }

    StuckTestHook stuck_;
    const std::chrono::seconds modalLimit_;
    const std::chrono::seconds hardLimit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string name_;
    Clock::time_point hardDeadline_;
    Clock::time_point nextModalCheck_;
    bool running_ = false;
    std::optional<core::DateTime> suiteClock_;
};

Watchdog*& watchdog()
{
    static Watchdog* instance = nullptr;
    return instance;
}

} // namespace

void TestMovesOn()
{
    if (watchdog())
        watchdog()->MovesOn();
}

QString TempRoot() { return root() ? root()->path() : QDir::tempPath(); }

QString TempPath(const QString& name)
{
    const QString path = TempRoot() + QStringLiteral("/files/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

ScopedEnvironment::~ScopedEnvironment()
{
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

void ScopedEnvironment::remember(const char* name)
{
    for (const auto& s : saved_)
        if (s.first == name)
            return;
    saved_.emplace_back(QByteArray(name), qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
}

void ScopedEnvironment::Set(const char* name, const QByteArray& value)
{
    remember(name);
    qputenv(name, value);
}

void ScopedEnvironment::Set(const char* name, const QString& value) { Set(name, value.toLocal8Bit()); }

void ScopedEnvironment::Unset(const char* name)
{
    remember(name);
    qunsetenv(name);
}

int RunTests(int argc, char** argv, const std::function<QCoreApplication*(int& argc, char** argv)>& makeApp, StuckTestHook stuck)
{
    ::testing::InitGoogleTest(&argc, argv);
    preparePrivateFolders();
    static int appArgc = argc; // the application keeps a reference to its count
    static QCoreApplication* app = makeApp(appArgc, argv);
    (void)app;
    // The watchdog's thread outlives the run, so GoogleTest must not delete it at exit.
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    watchdog() = new Watchdog(std::move(stuck));
    listeners.Append(watchdog());
    const int result = RUN_ALL_TESTS();
    // Connections a test left in statics are the engine's to close at exit.
    core::MainHasEnded() = true;
    listeners.Release(watchdog());
    return result;
}

} // namespace qarn::testsupport
