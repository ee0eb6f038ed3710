// Named, typed variables of the text template parser.
#include "core/variable_service.h"

#include <algorithm>

namespace qarn::core {

namespace {

QString typeOf(const Variant& value)
{
    switch (value.type()) {
    case VariantType::Integer:
    case VariantType::Double:
    case VariantType::Currency: return QStringLiteral("f");
    case VariantType::Date: return QStringLiteral("d");
    default: return QStringLiteral("s");
    }
}

} // namespace

TVariableService::TVariableService(const TVariableService& aService)
{
    for (const auto& v : aService.FVariables)
        FVariables.push_back(std::make_unique<TVariable>(*v));
}

TVariable* TVariableService::find(const QString& aName) const
{
    for (const auto& v : FVariables)
        if (v->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return v.get();
    return nullptr;
}

void TVariableService::AddVariable(const QString& aName, const Variant& aValue, const QString& aType)
{
    if (aName.isEmpty())
        return;
    if (TVariable* existing = find(aName)) {
        existing->Value = aValue;
        return;
    }
    auto v = std::make_unique<TVariable>();
    v->Name = aName;
    v->Value = aValue;
    v->ValueType = aType.isEmpty() ? typeOf(aValue) : aType;
    FVariables.push_back(std::move(v));
}

void TVariableService::SetVariable(const QString& aName, const Variant& aValue)
{
    if (TVariable* existing = find(aName))
        existing->Value = aValue;
}

Variant TVariableService::GetVariable(const QString& aName, QString& aType) const
{
    if (const TVariable* v = find(aName)) {
        aType = v->ValueType;
        return v->Value;
    }
    aType.clear();
    return Variant(Variant::Null);
}

void TVariableService::RemoveVariable(const QString& aName)
{
    std::erase_if(FVariables, [&](const auto& v) { return v->Name.compare(aName, Qt::CaseInsensitive) == 0; });
}

bool TVariableService::VariableExists(const QString& aName) const { return find(aName) != nullptr; }

QString TVariableService::GetName(int aIndex) const { return FVariables.at(static_cast<std::size_t>(aIndex))->Name; }

} // namespace qarn::core
