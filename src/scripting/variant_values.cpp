// Named script variables.
#include "scripting/variant_values.h"

namespace qarn::scripting {

TVariantValue* TVariantValues::Add(const QString& aName, const core::Variant& aValue)
{
    if (TVariantValue* v = GetByName(aName)) {
        v->Value = aValue;
        return v;
    }
    items_.push_back(std::make_unique<TVariantValue>(aName, aValue));
    return items_.back().get();
}

core::Variant TVariantValues::GetVariable(const QString& aName) const
{
    TVariantValue* v = GetByName(aName);
    return v ? v->Value : core::Variant(core::Variant::Null);
}

TVariantValue* TVariantValues::GetByName(const QString& aName) const
{
    for (const auto& v : items_)
        if (v->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return v.get();
    return nullptr;
}

void TVariantValues::Assign(const TVariantValues& other)
{
    for (const auto& v : other.items_)
        SetVariable(v->Name, v->Value);
}

} // namespace qarn::scripting
