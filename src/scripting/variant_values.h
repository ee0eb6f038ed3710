// Named variables scripts leave for each other and for the program (a plan's list, a prompt
// value manager's list); names compared without regard to case.
#pragma once

#include "core/variant.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::scripting {

struct TVariantValue : script::TatHostObject<TVariantValue> {
    TVariantValue(const QString& aName, const core::Variant& aValue) : Name(aName), Value(aValue) {}
    QString Name;
    core::Variant Value;
};

class TVariantValues : public script::TatHostObject<TVariantValues> {
public:
    TVariantValue* Add(const QString& aName, const core::Variant& aValue);
    TVariantValue* AddVariable(const QString& aName, const core::Variant& aValue) { return Add(aName, aValue); }
    void SetVariable(const QString& aName, const core::Variant& aValue) { Add(aName, aValue); }
    // Null for a name never set.
    core::Variant GetVariable(const QString& aName) const;
    TVariantValue* GetByName(const QString& aName) const;
    bool GetExists(const QString& aName) const { return GetByName(aName) != nullptr; }
    void Assign(const TVariantValues& other);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TVariantValue* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TVariantValue>> items_;
};

} // namespace qarn::scripting
