// Routines the platform libraries share (each library lives in its own file).
#pragma once

#include <QString>

#include <cstdint>

namespace qarn::script::routines {

QString Copy(const QString& s, std::int64_t index, std::int64_t count);
std::int64_t Trunc(double v);
double Ln(double v);
// Replaces every occurrence after checking the result's size against the script's memory: a
// short pattern replaced by a long text multiplies a large text.
QString ReplaceChecked(const QString& s, const QString& from, const QString& to, Qt::CaseSensitivity cs, bool all = true);
// A number as text read the scripts' way ("1,5" is not a number here; the invariant form).
bool ParseNumber(const QString& text, double& out);

} // namespace qarn::script::routines
