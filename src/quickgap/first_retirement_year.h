// The year the General Overview calls the first calendar year of retirement.
#pragma once

namespace qarn::engine {
class TRetireValuesTimePeriod;
class TRetireValuesTimePeriods;
} // namespace qarn::engine

namespace qarn::quickgap {

// The first of the annual periods in which the household needs an income: years in which a
// retired spouse without pay waits for the other's retirement need nothing, and all their
// figures read $0. Without any such year the first period; null for an empty list.
const engine::TRetireValuesTimePeriod* FirstRetirementYear(const engine::TRetireValuesTimePeriods& aYears);

} // namespace qarn::quickgap
