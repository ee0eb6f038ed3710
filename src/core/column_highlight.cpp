#include "core/column_highlight.h"

namespace qarn::core {

TColor GetColumnHighlightColor(int index)
{
    if (index < 0 || index >= static_cast<int>(ColumnHighlights.size()))
        return clHighlightNone;
    return ColumnHighlights[static_cast<std::size_t>(index)].Color;
}

} // namespace qarn::core
