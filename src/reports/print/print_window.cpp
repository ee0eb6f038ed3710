#include "reports/print/print_window.h"

namespace qarn::reports {

namespace {
TPrintWindowResolver& resolver()
{
    static TPrintWindowResolver r;
    return r;
}
} // namespace

void SetPrintWindowResolver(TPrintWindowResolver r) { resolver() = std::move(r); }

TPrintWindow* PrintWindowOf(QObject* window)
{
    if (!window)
        return nullptr;
    if (resolver())
        if (TPrintWindow* w = resolver()(window))
            return w;
    return dynamic_cast<TPrintWindow*>(window);
}

TPrintWindow* PrintWindowOf(const TQARNCalculatorReport* entry) { return entry ? PrintWindowOf(entry->Calculator.data()) : nullptr; }

} // namespace qarn::reports
