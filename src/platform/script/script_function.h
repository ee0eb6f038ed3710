// A script's routine handed to the host as a value (@Name), for the host to call later, like a
// callback a model keeps: it calls into the engine that compiled the script, while that lives.
#pragma once

#include "platform/script/script_value.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::script {

class TatPascalScripter;

class TatScriptFunction {
public:
    TatScriptFunction() = default;
    // The routine a value names in the engine that gave it; nil gives an empty function. Raises
    // for any other value or a name the script does not define.
    static TatScriptFunction FromValue(TatPascalScripter& aEngine, const Value& aValue);

    bool IsEmpty() const { return engine_ == nullptr; }
    // The engine that compiled the routine still exists.
    bool Alive() const { return engine_ && !life_.expired(); }
    const QString& Name() const { return name_; }
    // The routine as a value again (nil when empty).
    Value AsValue() const { return IsEmpty() ? Value::nil() : Value::routine(name_); }
    // Runs the routine; by-reference arguments come back changed. Raises once the engine is gone.
    Value Call(std::vector<Value>& aArgs) const;

private:
    TatPascalScripter* engine_ = nullptr;
    std::weak_ptr<const void> life_;
    QString name_;
};

} // namespace qarn::script
