// FEGLI premium rates as OPM publishes them (shipped data file): Basic for employees and
// annuitants, Option A, B and C by age group.
#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace qarn::federal {

class TFEGLIRates {
public:
    // The shipped table, read once.
    static const TFEGLIRates& Shipped();
    // Reads the CSV form of the shipped file; throws EQARNError on a malformed line.
    static TFEGLIRates FromCSV(const QString& aText);

    // The rate of a kind for an age: the first age group the age is below.
    double Rate(const QString& aKind, double aAge = 0) const;
    bool Has(const QString& aKind) const { return table_.count(aKind) > 0; }

private:
    std::map<QString, std::vector<std::pair<double, double>>> table_;
};

} // namespace qarn::federal
