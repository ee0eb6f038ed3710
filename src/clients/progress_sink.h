// How long model operations show progress without knowing about windows: the application
// installs a factory that makes progress dialogs; without one progress goes nowhere.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace qarn::clients {

class TProgressSink {
public:
    virtual ~TProgressSink() = default;
    virtual void SetTitle(const QString& title) = 0;
    virtual void SetStatus(const QString& status) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void SetProgress2(int percent) = 0;
};

using TProgressSinkFactory = std::function<std::unique_ptr<TProgressSink>()>;
void SetProgressSinkFactory(TProgressSinkFactory factory);
// A sink from the installed factory, or one that discards everything.
std::unique_ptr<TProgressSink> CreateProgressSink();

// Hourglass cursor for the scope; the application installs what shows it.
class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    static void SetHooks(std::function<void()> begin, std::function<void()> end);
};

} // namespace qarn::clients
