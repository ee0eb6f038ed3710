// The printed retirement-years grid's columns take the room their page leaves: a column whose
// heading (an account's or a special expense's name) or figures would be shrunk or shortened in
// its own width is widened, as far as its block of columns still fits the page.
#pragma once

#include "quickgap/monthly_values_report_columns.h"

namespace qarn::quickgap {

// aColumns are grouped into printed blocks by their GroupIdx; each block has aRoom inches beside
// the row descriptions. Widths the page has no room for are shared out in proportion to what
// each column asks. Answers whether any column was widened (earlier widenings are undone first).
bool WidenAccountColumns(const TRetireRecordBaseActColumns& aColumns, int aRecordCount, double aRoom);

// The row descriptions' columns whose heading (a special expense's name) would not show whole on
// two lines of their own width share aSpare inches, in proportion to what each asks. Answers
// whether any column was widened (earlier widenings are undone first).
bool WidenRowDescripColumns(const TRetireRecordReportBaseColumnList& aColumns, double aSpare);

} // namespace qarn::quickgap
