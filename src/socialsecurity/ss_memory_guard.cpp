// Memory guard reading the resident set size of the process.
#include "socialsecurity/ss_memory_guard.h"

#include "core/errors.h"

#include <QString>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <mutex>

namespace qarn::socialsecurity {

namespace {
std::atomic<std::uint64_t> limit{DefaultSSMemoryLimit};
std::atomic<std::int64_t> lastReadNs{0};
std::atomic<std::uint64_t> lastResident{0};
constexpr std::int64_t ReadIntervalNs = 5'000'000;
} // namespace

std::uint64_t ProcessResidentBytes()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        throw core::EQARNError(QStringLiteral("Cannot read the process memory size: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    unsigned long long size = 0, resident = 0;
    const int read = std::fscanf(f, "%llu %llu", &size, &resident);
    std::fclose(f);
    if (read != 2)
        throw core::EQARNError(QStringLiteral("Cannot read the process memory size: unexpected /proc/self/statm"));
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

std::uint64_t SSMemoryLimit() { return limit.load(); }

void SetSSMemoryLimit(std::uint64_t aBytes)
{
    limit = aBytes;
    lastReadNs = 0;
}

void KeepFreedMemoryForReuse()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Above the months of a couple's monthly grid (about 300 MB), so the next run reuses
        // them instead of faulting every page in again.
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
        // A grid's months come to hundreds of megabytes: the heaps grow in large steps, so the
        // pool's threads do not queue on the kernel for every few pages.
        mallopt(M_TOP_PAD, 32 * 1024 * 1024);
    });
}

bool MemoryLimitExceeded()
{
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::int64_t last = lastReadNs.load();
    if (last == 0 || now - last > ReadIntervalNs) {
        lastResident = ProcessResidentBytes();
        lastReadNs = now;
    }
    return lastResident.load() > limit.load();
}

} // namespace qarn::socialsecurity
