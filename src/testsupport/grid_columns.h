// Grid columns as an adviser sees them: which shown columns are too narrow for their caption or
// their widest cell (so the text is cut).
#pragma once

#include <string>

class QTableView;

namespace qarn::testsupport {

// The captions of the shown columns narrower than their caption or cells need, each with the
// width it has and the width it needs ("Current Balance 27<96; APR 20<41"); empty when every
// column is whole.
std::string CutColumns(QTableView* aGrid);

} // namespace qarn::testsupport
