// The plan-wide store of shared script variables (the gv_ globals), named values looked up
// without regard to case; a new variable holds Null.
#pragma once

#include "core/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::scripting {

struct TGlobalScriptVar {
    QString Name;
    core::Variant Value{core::Variant::Null};
};

class TGlobalScriptVars {
public:
    TGlobalScriptVar* ByName(const QString& aName) const;
    // Adds the variable when absent, replaces its value otherwise.
    void SetValue(const QString& aName, const core::Variant& aValue);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TGlobalScriptVar& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TGlobalScriptVar>> items_;
};

} // namespace qarn::scripting
