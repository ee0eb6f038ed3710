// The thirteen highlight colours that grids offer for rows and columns, by ID; every grid,
// setting and result page that stores a highlight by ID reads its colour here.
#pragma once

#include "core/colour_blend.h"

#include <array>

namespace qarn::core {

struct TColumnHighlight {
    std::int32_t ID;
    const char* Name;
    TColor Color; // 0x00BBGGRR
};

// The platform's "no colour" value, given for an ID outside the table.
inline constexpr TColor clHighlightNone = 0x1FFFFFFF;

inline constexpr std::array<TColumnHighlight, 13> ColumnHighlights = {{
    {0, "None", 0x000000},
    {1, "Yellow", 0x54E7FC},
    {2, "Light Yellow", 0xB5F4FD},
    {3, "Red", 0x8080F9},
    {4, "Light Red", 0xBBBBF1},
    {5, "Blue", 0xF7B552},
    {6, "Light Blue", 0xF5DAB5},
    {7, "Green", 0x75D388},
    {8, "Light Green", 0xBEF7CA},
    {9, "Orange", 0x3271E9},
    {10, "Light Orange", 0x7AA5FA},
    {11, "Fuchsia", 0xDD9EE4},
    {12, "Light Fuchsia", 0xEFCEF2},
}};

// The colour of the entry with that ID; clHighlightNone for any other index.
TColor GetColumnHighlightColor(int index);

} // namespace qarn::core
