// The debug tab's window-size field: "width x height".
#pragma once

#include <QString>

namespace qarn::shell {

struct TScreenSizeEntry {
    bool Valid = false;
    QString Error; // the message to show when not valid
    int Width = -1;
    int Height = -1;
};

// The text needs an "x" after its first character; the trimmed parts around the first "x" are
// the width and height (-1 when not a whole number), and neither may be negative.
TScreenSizeEntry ParseScreenSizeText(const QString& aText);

} // namespace qarn::shell
