// The texts and row choice of the printed cost of waiting: the waiting time as the rows show it,
// which rows a report prints, and the paragraph that explains the comparison.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::paycheck {

// "Today" for 0; halves, quarters and three quarters as fractions ("½", "2½", "1¼"); any other
// time with up to 4 decimals.
QString CTWYearsText(double aYearsToWait);
// Today, half a year, 1, 2, 3 and 5 years, cut to the rows there are; the last printed row is
// always the last row.
std::vector<int> CTWPrintedRows(int aRowCount);
// One phrase per account whose contribution changes, e.g. "5% to 10% for the 403(b) account".
QString CTWChangePhrase(const QString& aFrom, const QString& aTo, const QString& aPlanName, bool aRoth);
// The explanation above the rows, from the phrases and the accumulation rate of return.
QString CTWDescription(const QStringList& aPhrases, double aAccumROR);

} // namespace qarn::paycheck
