// Tolerant conversions of values read from database fields.
#pragma once

#include "core/variant.h"

#include <QString>

namespace qarn::core {

// Empty, null or an empty text give 0; a text that does not convert gives the default.
double VarToFloatDef(const Variant& value, double defaultValue);
// Empty, null or an empty text give the default, as does a failed conversion.
int VarToIntDef(const Variant& value, int defaultValue);
QString VarToStrNull(const Variant& value);
// The ordinal when it is not null and lies in 0..maxOrdinal; otherwise 0 (the lowest value).
int VarToEnumOrdinal(const Variant& value, int maxOrdinal);
template <class E> E VarToEnumValue(const Variant& value, E highest)
{
    return static_cast<E>(VarToEnumOrdinal(value, static_cast<int>(highest)));
}

} // namespace qarn::core
