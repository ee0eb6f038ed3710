// Named, typed variables for the text template parser: "s" text, "f" number, "d" date; names
// match without regard to case and keep their order of creation.
#pragma once

#include "core/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::core {

class TVariable {
public:
    QString Name;
    Variant Value;
    QString ValueType;
};

class TVariableService {
public:
    TVariableService() = default;
    // A copy of another service's variables.
    explicit TVariableService(const TVariableService& aService);
    TVariableService& operator=(const TVariableService&) = delete;

    // An existing name keeps its type and takes the value; a new one gets aType, or the type
    // of the value when aType is empty.
    void AddVariable(const QString& aName, const Variant& aValue, const QString& aType = QString());
    void SetVariable(const QString& aName, const Variant& aValue);
    // Null and an empty type when absent.
    Variant GetVariable(const QString& aName, QString& aType) const;
    void RemoveVariable(const QString& aName);
    bool VariableExists(const QString& aName) const;
    void Clear() { FVariables.clear(); }
    QString GetName(int aIndex) const;
    QString Names(int aIndex) const { return GetName(aIndex); }
    int Count() const { return static_cast<int>(FVariables.size()); }

private:
    TVariable* find(const QString& aName) const;
    std::vector<std::unique_ptr<TVariable>> FVariables;
};

} // namespace qarn::core
