// The yearly Social Security table (authored in data/ss_yearly_constants.inc) and its
// projections past the last year.
#include "core/ss_yearly_constants.h"

#include "core/errors.h"

#include <QString>

#include <array>
#include <cmath>

namespace qarn::core {

namespace {

struct RawRow {
    int year;
    double lo, hi, bp1, bp2, base, awi, growth, cola;
    std::int64_t next;
    double yoc;
};

constexpr double U = -9999;
constexpr RawRow RawRows[] = {
#include "core/data/ss_yearly_constants.inc"
};
static_assert(std::size(RawRows) == SSConstsLastYear - SSConstsFirstYear + 1);

constexpr double EarningsTestGrowth = 1.033045;
constexpr double SSILInflationPercent = 3.418271;
constexpr double SSILGrowth = 1.03418271;
constexpr int EarningsTestFirstYear = 2002;

using Table = std::array<TSSYearConsts, std::size(RawRows)>;

Table BuildTable()
{
    Table table{};
    for (std::size_t i = 0; i < std::size(RawRows); ++i) {
        const RawRow& r = RawRows[i];
        if (r.year != SSConstsFirstYear + static_cast<int>(i))
            throw EQARNError(QStringLiteral("Social Security constants out of year order at %1").arg(r.year));
        table[i] = TSSYearConsts{Money::fromDouble(r.lo),
                                 Money::fromDouble(r.hi),
                                 Money::fromDouble(r.bp1),
                                 Money::fromDouble(r.bp2),
                                 Money::fromDouble(r.base),
                                 Money::fromDouble(r.awi),
                                 r.growth,
                                 r.cola,
                                 r.next,
                                 Money::fromDouble(r.yoc)};
    }
    return table;
}

const Table& TheTable()
{
    static const Table table = BuildTable();
    return table;
}

// Rounds to a multiple of aStep dollars, ties to the even multiple.
Money RoundToStep(long double value, long double step) { return Money::fromDouble(std::nearbyint(value / step) * step); }

Money ProjectedEarningsTest(std::uint16_t aYear, Money TSSYearConsts::*field)
{
    int year = aYear;
    if (year < EarningsTestFirstYear)
        year = EarningsTestFirstYear;
    if (year <= SSConstsLastYear)
        return SSYearConsts(year).*field;
    const long double last = (SSYearConsts(SSConstsLastYear).*field).toExtended();
    return RoundToStep(last * std::pow(static_cast<long double>(EarningsTestGrowth), year - SSConstsLastYear), 10);
}

} // namespace

bool IsSSMissingValue(Money value) { return value == Money::fromUnits(SSMissingValueUnits); }

bool IsSSMissingValue(double value) { return value == static_cast<double>(SSMissingValueUnits); }

const TSSYearConsts& SSYearConsts(int year)
{
    if (year < SSConstsFirstYear || year > SSConstsLastYear)
        throw EQARNError(QStringLiteral("No Social Security constants for the year %1").arg(year));
    return TheTable()[static_cast<std::size_t>(year - SSConstsFirstYear)];
}

Money TSSEarningsTest::LoEarningsTest(std::uint16_t aYear) { return ProjectedEarningsTest(aYear, &TSSYearConsts::LoEarningsTest); }

Money TSSEarningsTest::HiEarningsTest(std::uint16_t aYear) { return ProjectedEarningsTest(aYear, &TSSYearConsts::HiEarningsTest); }

Money GetSSILForYear(std::uint16_t aYear)
{
    if (aYear < SSConstsFirstYear)
        return Money();
    if (aYear <= SSConstsLastYear)
        return SSYearConsts(aYear).SSIL;
    const long double last = SSYearConsts(SSConstsLastYear).SSIL.toExtended();
    return RoundToStep(last * std::pow(static_cast<long double>(SSILGrowth), aYear - SSConstsLastYear), 100);
}

Money GetAvgSSIL(std::uint16_t aNumYears, std::uint16_t aEndYear)
{
    if (aNumYears == 0)
        return Money();
    long double sum = 0;
    for (int i = 0; i < aNumYears; ++i)
        sum += GetSSILForYear(static_cast<std::uint16_t>(aEndYear - i)).toExtended();
    return RoundToStep(sum / aNumYears, 1);
}

double GetSSILInlfation() { return SSILInflationPercent; }

int GetSSILHighYear() { return SSConstsLastYear; }

double SSAverageCOLA(int aYears)
{
    double sum = 0;
    int counted = 0;
    for (int year = SSConstsLastYear; year >= SSConstsFirstYear && counted < aYears; --year) {
        const double cola = SSYearConsts(year).COLA;
        if (IsSSMissingValue(cola))
            continue;
        sum += cola;
        ++counted;
    }
    return counted == 0 ? 0.0 : std::nearbyint(sum / counted * 100) / 100;
}

} // namespace qarn::core
