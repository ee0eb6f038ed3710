// The table of plan and tax "states": private and generic plans, the 50 states and the
// District (1 to 51), and Federal (100), with the lookups by number, abbreviation and name.
#pragma once

#include <QString>

#include <array>

namespace qarn::core {

struct TQARNState {
    int StateID;
    const char* Name;
    const char* Abbr; // empty for the three non-state rows
    bool IsState;
    int WithholdingStateID;
};

using TQARNStates = std::array<TQARNState, 54>;

// In table order: 0 "Private Plans", 101 "Generic Plans", 1..51, 100 "Federal".
const TQARNStates& QARNStates();

QString StateNameByID(int id);
QString StateAbbrByID(int id);
// Two characters look up the abbreviation, anything else the name; -1 when none matches.
int StateIDByText(const QString& text);

} // namespace qarn::core
