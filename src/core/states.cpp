// The state table and its lookups.
#include "core/states.h"

namespace qarn::core {

namespace {

constexpr TQARNStates States = {{
    {0, "Private Plans", "", false, 0},    {101, "Generic Plans", "", false, 0},   {1, "Alabama", "AL", true, 1},
    {2, "Alaska", "AK", true, 2},          {3, "Arizona", "AZ", true, 3},          {4, "Arkansas", "AR", true, 4},
    {5, "California", "CA", true, 5},      {6, "Colorado", "CO", true, 6},         {7, "Connecticut", "CT", true, 7},
    {8, "Delaware", "DE", true, 8},        {9, "Florida", "FL", true, 9},          {10, "Georgia", "GA", true, 10},
    {11, "Hawaii", "HI", true, 11},        {12, "Idaho", "ID", true, 12},          {13, "Illinois", "IL", true, 13},
    {14, "Indiana", "IN", true, 14},       {15, "Iowa", "IA", true, 15},           {16, "Kansas", "KS", true, 16},
    {17, "Kentucky", "KY", true, 17},      {18, "Louisiana", "LA", true, 18},      {19, "Maine", "ME", true, 19},
    {20, "Maryland", "MD", true, 20},      {21, "Massachusetts", "MA", true, 21},  {22, "Michigan", "MI", true, 22},
    {23, "Minnesota", "MN", true, 23},     {24, "Mississippi", "MS", true, 24},    {25, "Missouri", "MO", true, 25},
    {26, "Montana", "MT", true, 26},       {27, "Nebraska", "NE", true, 27},       {28, "Nevada", "NV", true, 28},
    {29, "New Hampshire", "NH", true, 29}, {30, "New Jersey", "NJ", true, 30},     {31, "New Mexico", "NM", true, 31},
    {32, "New York", "NY", true, 32},      {33, "North Carolina", "NC", true, 33}, {34, "North Dakota", "ND", true, 34},
    {35, "Ohio", "OH", true, 35},          {36, "Oklahoma", "OK", true, 36},       {37, "Oregon", "OR", true, 37},
    {38, "Pennsylvania", "PA", true, 38},  {39, "Rhode Island", "RI", true, 39},   {40, "South Carolina", "SC", true, 40},
    {41, "South Dakota", "SD", true, 41},  {42, "Tennessee", "TN", true, 42},      {43, "Texas", "TX", true, 43},
    {44, "Utah", "UT", true, 44},          {45, "Vermont", "VT", true, 45},        {46, "Virginia", "VA", true, 46},
    {47, "Washington", "WA", true, 47},    {48, "Washington DC", "DC", true, 48},  {49, "West Virginia", "WV", true, 49},
    {50, "Wisconsin", "WI", true, 50},     {51, "Wyoming", "WY", true, 51},        {100, "Federal", "", false, 0},
}};

} // namespace

const TQARNStates& QARNStates() { return States; }

QString StateNameByID(int id)
{
    for (const TQARNState& s : States)
        if (s.StateID == id)
            return QString::fromLatin1(s.Name);
    return QString();
}

QString StateAbbrByID(int id)
{
    for (const TQARNState& s : States)
        if (s.StateID == id)
            return QString::fromLatin1(s.Abbr);
    return QString();
}

int StateIDByText(const QString& text)
{
    const bool byAbbr = text.size() == 2;
    for (const TQARNState& s : States)
        if (text.compare(QLatin1String(byAbbr ? s.Abbr : s.Name), Qt::CaseInsensitive) == 0)
            return s.StateID;
    return -1;
}

} // namespace qarn::core
