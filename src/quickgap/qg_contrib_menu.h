// The contribution settings menu of one person's deferrals: which of its items are shown, enabled
// and down for the contribution it is opened on (current or future, pre-tax or Roth), and what a
// click on an item changes in the person's inputs.
#pragma once

#include "quickgap/qg_person_inputs.h"

#include <array>

namespace qarn::quickgap {

enum class TDCContribTime { dcctToday, dcctFuture };
enum class TDCActType { dcatPreTax, dcatRoth };

enum class TQGContribMenuItem {
    cmiPercentOfIncome,
    cmiDollarValue,
    cmiMaxContrib,
    cmiChangeFutureContrib,
    cmiIncNone,
    cmiIncValue,
    cmiIncPercent,
    cmiTermNumYears,
    cmiTermMaxValue,
    cmiHasMaxContrib,
};
constexpr int QGContribMenuItemCount = 10;

struct TQGContribMenuState {
    QString MethodCaption;             // the first separator's caption
    bool ChangeSectionVisible = false; // "Change Contribution" and its button
    bool IncSectionVisible = false;    // increase, limit and has-maximum items
    bool IncEnabled = false;           // the increase separator and its three buttons
    bool LimitEnabled = false;         // the limit section and "Has Maximum Contribution"
    std::array<bool, QGContribMenuItemCount> Down{};
    bool IsDown(TQGContribMenuItem aItem) const { return Down[static_cast<std::size_t>(aItem)]; }
};

TQGDeferral& DeferralOf(TQGPersonInputs& aInputs, TDCActType aAct);
const TQGDeferral& DeferralOf(const TQGPersonInputs& aInputs, TDCActType aAct);

TQGContribMenuState PrepareContribMenu(const TQGPersonInputs& aInputs, TDCContribTime aTime, TDCActType aAct);

// Applies a click on aItem (aChecked: the item's down state after the click) to the contribution
// of aTime and aAct. Answers whether a value changed; aPrepareAgain is set when the menu must be
// prepared again because the click changes which items apply.
bool ContribMenuClick(TQGPersonInputs& aInputs, TDCContribTime aTime, TDCActType aAct, TQGContribMenuItem aItem, bool aChecked,
                      bool& aPrepareAgain);

} // namespace qarn::quickgap
