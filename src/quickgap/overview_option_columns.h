// The survivor-benefit options grid of the Overview page: its columns and bands, which columns
// show and where the savings band stands (kept in the agent's settings), which cells the adviser
// may edit, and the grid's height and percent texts.
#pragma once

#include <QString>

#include <array>

namespace qarn::core {
class MemIni;
}

namespace qarn::quickgap {

// A column's position is the item index of the grid's data (TDBOptionData::Item).
inline constexpr int kOverviewOptionColumnCount = 21;

struct TOverviewOptionColumn {
    const char* Name; // the key stem of its settings
    int Band;         // 0 none, 1 savings needed, 2 both alive, 3 member as survivor, 4 spouse as survivor
    const char* Caption;
};
const std::array<TOverviewOptionColumn, kOverviewOptionColumnCount>& OverviewOptionColumns();
// "Monthly Savings Needed", "Both Alive", ...; empty for band 0.
QString OverviewOptionBandCaption(int aBand);

// The adviser's choices of what the grid shows.
struct TOverviewColumnChoices {
    bool ShortName = false;
    bool SavingsToday = true, SavingsInMonths = false;
    bool BothIncome = true, BothPercent = true, InitialCost = false, LifetimeCost = false;
    bool ClientIncome = true, ClientPercent = true, SpouseIncome = true, SpousePercent = true;
};

class TOverviewGridSettings {
public:
    TOverviewGridSettings();
    // Reads the section when it exists (current values as defaults); both or neither name
    // column visible shows the short name; a position other than 0 and 1 reads 0.
    void Load(const core::MemIni& aIni, const QString& aSection);
    // Erases the section and writes every column's two keys and the position.
    void Save(core::MemIni& aIni, const QString& aSection) const;
    TOverviewColumnChoices Choices() const;

    std::array<bool, kOverviewOptionColumnCount> Visible{};
    std::array<int, kOverviewOptionColumnCount> ColIdx{};
    int AddSavingsPosition = 0; // 0 left of the values, 1 right of them
};

// Column visibility from the choices. Customizing forces the three income columns on.
std::array<bool, kOverviewOptionColumnCount> ApplyGridColumns(const TOverviewColumnChoices& aChoices, bool aPlanShowsPercentOfPrimary,
                                                              bool aCustomize);

// What a cell's editability depends on.
struct TOverviewCellContext {
    bool DBPlanOfPerson = false; // the person's plan is defined-benefit and the data works on that person's account
    bool OptionFound = false;
    bool IsPrimary = false;
    bool PercentOfPrimaryAsNumber = false;
    bool SpouseCustomPercent = false;
    bool SpouseCustomDollar = false;
};
bool IsOverviewCellEditable(const TOverviewCellContext& aCell, bool aCustomize, int aColumn);

// Rows shown: 3 at least, all (up to 99) or up to 10; a header and two pixels of border.
int OverviewGridHeight(int aHeaderHeight, int aRowHeight, int aRowCount, bool aShowAll);

// The masked percent's display text without the zeros the mask leaves in front.
QString OverviewPercentDisplayText(const QString& aText);

struct TOverviewPercentMasks {
    QString ReadOnly, Editable, Editing;
};
TOverviewPercentMasks OverviewPercentMasks(int aDecimals, const QString& aPopupText);

} // namespace qarn::quickgap
