// Tolerant conversions of database field values.
#include "core/variant_conversions.h"

#include "core/errors.h"
#include "core/invariant_text.h"

#include <cmath>

namespace qarn::core {

double VarToFloatDef(const Variant& value, double defaultValue)
{
    if (value.isEmpty() || value.isNull())
        return 0.0;
    if (value.type() == VariantType::String) {
        const QString text = value.toString();
        if (text.isEmpty())
            return 0.0;
        double result = 0.0;
        return TryStrToFloatInvariant(text, result) ? result : defaultValue;
    }
    try {
        return value.toDouble();
    } catch (const EQARNError&) {
        return defaultValue;
    }
}

int VarToIntDef(const Variant& value, int defaultValue)
{
    if (value.isEmpty() || value.isNull())
        return defaultValue;
    if (value.type() == VariantType::String) {
        const QString text = value.toString().trimmed();
        int result = 0;
        return !text.isEmpty() && TryStrToInt(text, result) ? result : defaultValue;
    }
    try {
        return value.toInt();
    } catch (const EQARNError&) {
        return defaultValue;
    }
}

QString VarToStrNull(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

int VarToEnumOrdinal(const Variant& value, int maxOrdinal)
{
    if (value.isNull() || value.isEmpty())
        return 0;
    const int ordinal = VarToIntDef(value, -1);
    return ordinal >= 0 && ordinal <= maxOrdinal && ordinal <= 255 ? ordinal : 0;
}

} // namespace qarn::core
