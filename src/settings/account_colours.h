// Chart colours of a projection's accounts: under the colour-array method each account keeps one
// palette colour for as long as the program runs, spread evenly over the accounts.
#pragma once

#include "settings/gap_chart_config.h"

#include <vector>

namespace qarn::settings {

// Accounts are compared by identity; the manager never dereferences them.
using TRetireAccountRef = const void*;

struct TRetireActColor {
    TColor Color = 0;
    std::vector<TRetireAccountRef> Acts;
};

class TRetireActColorMgr {
public:
    void Add(TColor aColor) { FItems.push_back({aColor, {}}); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TRetireActColor& Items(int i) const { return FItems[i]; }
    // Entry aIdx mod the number of entries; the palette is taken first when there are none.
    TColor ColorByIndex(int aIdx);
    TColor ActColor(TRetireAccountRef aAct);
    int IndexOfAct(TRetireAccountRef aAct) const;
    int IndexOfColor1(TColor aClr) const;
    void InitActColors(const std::vector<TRetireAccountRef>& aActs);
    // Takes the settings' current palette; entries and their accounts stay when it is unchanged.
    void RefreshFromPalette();
    void Clear() { FItems.clear(); }

private:
    int assign(TRetireAccountRef aAct);
    std::vector<TRetireActColor> FItems;
};

TRetireActColorMgr& RetireActColorMgr();

// Colours for series that are told apart from each other (compared scenarios): the account palette's
// colours with hues as far apart as it allows. A palette whose hues lie too close for aCount series
// gives way to the built-in default palette when that does better.
TColorList DistinctSeriesColors(int aCount);

// What a result page knows of one account of its projection.
struct TActChartColorQuery {
    TRetireAccountRef Act = nullptr;
    QString ClassName;
    plans::TRetireAccountType Type = plans::TRetireAccountType::ratSavings;
    TClientSpouse Person = TClientSpouse::csClient;
    int PositionInKind = 0;   // among the savings, known-income or lump-sum accounts
    int SavingsCount = 0;     // the projection's savings accounts
    int KnownIncomeCount = 0; // the projection's known-income accounts
};

class TRetireActColorConfig {
public:
    // Raises EQARNError "Unknown RetireAccountType: ..." for kinds without a colour rule.
    TColor GetActChartColor(const TActChartColorQuery& aAct) const;
};

TRetireActColorConfig& RetireActColorConfig();

} // namespace qarn::settings
