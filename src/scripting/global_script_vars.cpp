// The gv_ store.
#include "scripting/global_script_vars.h"

namespace qarn::scripting {

TGlobalScriptVar* TGlobalScriptVars::ByName(const QString& aName) const
{
    for (const auto& v : items_)
        if (v->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return v.get();
    return nullptr;
}

void TGlobalScriptVars::SetValue(const QString& aName, const core::Variant& aValue)
{
    if (TGlobalScriptVar* v = ByName(aName)) {
        v->Value = aValue;
        return;
    }
    items_.push_back(std::make_unique<TGlobalScriptVar>(TGlobalScriptVar{aName, aValue}));
}

} // namespace qarn::scripting
