// The rules of the employer file editor that need no window: local-tax names, the chain of the
// summer-pay "calculated after" boxes, and the carry actions of the pay-schedule dialog.
#pragma once

#include "clients/employer/employer_local_taxes.h"

#include <QString>

#include <vector>

namespace qarn::clients {

// "Local Tax" for the first (or in simple mode), else "Local Tax #n" with the first free n.
QString GetNewLocalTaxName(const TEmployerLocalTaxes& aTaxes, bool aAdvanced);
// The name, or the name cut to 20 characters with "_2", "_3", ... until no tax has it.
QString MakeLocalTaxNameUnique(const TEmployerLocalTaxes& aTaxes, const QString& aName);

// The schedule fitted to aCount paychecks: cut, or padded with paychecks that carry the item.
QString FitSchedule(const QString& aSchedule, int aCount);
// Removes the tax at the position (the others keep their order).
void RemoveLocalTax(TEmployerLocalTaxes& aTaxes, int aIndex);

// Steps of the eight summer-pay "calculated after" boxes: checking one checks every box of a
// smaller step, unchecking one unchecks every box of a larger step.
void ApplySummerPayChain(std::vector<bool>& ioChecked, const std::vector<int>& aSteps, int aClicked);

enum class TPayCarryAction { pcaCarryValue, pcaEven, pcaOdd, pcaToggle };
// Applies the action to boxes 1..aCount (index 0 is box 1); aFocused is the focused box number,
// 0 for none. Answers whether any box changed.
bool ApplyPayCarry(std::vector<bool>& ioChecked, int aCount, TPayCarryAction aAction, int aFocused);

} // namespace qarn::clients
