// The totals footer under an account list, from the list's footer text: a line without a tab is
// a bold heading that indents the lines after it; other lines are a caption and a value.
#pragma once

#include <QString>

#include <vector>

namespace qarn::quickgap {

struct TActFooterLine {
    QString Caption;
    QString Value;
    bool Heading = false;
    int Indent = 0;
};

std::vector<TActFooterLine> SplitActFooter(const QString& aText);

} // namespace qarn::quickgap
