#include "clients/progress_sink.h"

namespace qarn::clients {
namespace {

TProgressSinkFactory& factory()
{
    static TProgressSinkFactory f;
    return f;
}

class NullSink : public TProgressSink {
public:
    void SetTitle(const QString&) override {}
    void SetStatus(const QString&) override {}
    void SetProgress(int) override {}
    void SetProgress2(int) override {}
};

std::function<void()>& beginHook()
{
    static std::function<void()> h;
    return h;
}

std::function<void()>& endHook()
{
    static std::function<void()> h;
    return h;
}

} // namespace

void SetProgressSinkFactory(TProgressSinkFactory f) { factory() = std::move(f); }

std::unique_ptr<TProgressSink> CreateProgressSink()
{
    if (factory())
        if (auto sink = factory()())
            return sink;
    return std::make_unique<NullSink>();
}

TBusyCursor::TBusyCursor()
{
    if (beginHook())
        beginHook()();
}

TBusyCursor::~TBusyCursor()
{
    if (endHook())
        endHook()();
}

void TBusyCursor::SetHooks(std::function<void()> begin, std::function<void()> end)
{
    beginHook() = std::move(begin);
    endHook() = std::move(end);
}

} // namespace qarn::clients
