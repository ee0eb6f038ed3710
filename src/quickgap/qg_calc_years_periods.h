// The participation periods of the employment-history dialog as rows: each with a start, an end
// and the percent credited, the first starting on the effective start date and the last ending on
// the end date. Answers whether the rows are consistent, the credited years of each row, which
// dates to mark, and turns the rows back into a history.
#pragma once

#include "engine/employment_history.h"

#include <QString>

#include <optional>
#include <vector>

namespace qarn::quickgap {

// Dates are whole day numbers; an empty cell has no value. A stored -1 means an open bound.
struct TCalcYearsRow {
    std::optional<int> Start;
    std::optional<int> End;
    std::optional<double> Percent;
};

class TCalcYearsPeriods {
public:
    int EffectiveStart() const { return effectiveStart_; }
    void SetEffectiveStart(int aDay) { effectiveStart_ = aDay; }
    int EndDate() const { return endDate_; }
    void SetEndDate(int aDay) { endDate_ = aDay; }

    // One row per stored period, the last one ending on the end date; without periods one row
    // over the whole span at 100 percent. The bounds are then set and the middle rows follow on.
    void Fill(const engine::TEmploymentHistory& aHistory);
    // The first row starts on the effective start date and the last ends on the end date.
    void FixBounds();

    int Count() const { return static_cast<int>(rows_.size()); }
    const TCalcYearsRow& Row(int aIndex) const { return rows_.at(aIndex); }
    void SetStart(int aRow, std::optional<int> aDay) { rows_.at(aRow).Start = aDay; }
    void SetEnd(int aRow, std::optional<int> aDay) { rows_.at(aRow).End = aDay; }
    void SetPercent(int aRow, std::optional<double> aPercent) { rows_.at(aRow).Percent = aPercent; }
    // Rows stay in the order of their ending dates (an empty end keeps its place).
    void SortByEnd();

    // A new row at aIndex takes the start of the row before and the end of the row after.
    void InsertRow(int aIndex);
    bool CanDelete() const { return rows_.size() > 1; }
    void DeleteRow(int aIndex);

    // Each start after the previous end and before its own end; OK waits for this.
    bool Consistent() const;
    // The row's credited years rounded to 4 decimals; none while a date or the percent is empty.
    std::optional<double> CreditedYears(int aRow) const;
    QString YOSText(int aRow) const;
    QString FooterText() const;
    bool StartMarked(int aRow) const;
    bool EndMarked(int aRow) const;

    // The rows as periods: the first start and the last end stay open, and a row open at both
    // ends at 100 percent is no period at all.
    void SaveTo(engine::TEmploymentHistory& aHistory) const;

private:
    void followOnMiddleRows();

    std::vector<TCalcYearsRow> rows_;
    int effectiveStart_ = 0;
    int endDate_ = 0;
};

} // namespace qarn::quickgap
