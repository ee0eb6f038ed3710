// Event dispatch into scripts.
#include "platform/script/script_events.h"

namespace qarn::script {

Value TatEventDispatcher::Dispatch(std::vector<Value>& args)
{
    if (scripter_ && !scripter_->EventsEnabled)
        return {};
    if (BeforeCall)
        BeforeCall(args);
    Value result;
    if (scripter_ && !routine_.isEmpty())
        result = scripter_->ExecuteSubroutine(routine_, args);
    if (AfterCall)
        AfterCall(args);
    return result;
}

} // namespace qarn::script
