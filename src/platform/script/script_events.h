// Event dispatch into scripts: a dispatcher ties one event of one host object to one script
// routine, with optional native handlers before and after; by-reference parameters come back.
#pragma once

#include "platform/script/script_engine.h"

#include <functional>
#include <vector>

namespace qarn::script {

class TatEventDispatcher {
public:
    using TNativeHandler = std::function<void(std::vector<Value>& args)>;

    TatEventDispatcher(TatPascalScripter* scripter, const QString& routineName) : scripter_(scripter), routine_(routineName) {}
    virtual ~TatEventDispatcher() = default;

    TNativeHandler BeforeCall;
    TNativeHandler AfterCall;

    // Runs the routine with the event's arguments (by-reference ones updated in place) and
    // answers its result; does nothing while the engine's events are switched off.
    Value Dispatch(std::vector<Value>& args);

    TatPascalScripter* Scripter() const { return scripter_; }
    const QString& RoutineName() const { return routine_; }

private:
    TatPascalScripter* scripter_;
    QString routine_;
};

} // namespace qarn::script
