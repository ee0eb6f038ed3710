// Moving a custom prompt's value between its editor control and a variant: the value shown in
// the control (the definition's default where the value does not fit, numbers and dates held to
// the control's limits) and the value read back.
#pragma once

#include "core/variant.h"

#include <QString>

class QWidget;

namespace qarn::scripting {

class TCustomPromptDef;

void SetComponentValue(QWidget* aControl, const core::Variant& aValue, const TCustomPromptDef* aPromptDef);
void GetComponentValue(QWidget* aControl, core::Variant& aValue);
// Whether aText is a chain of "<...>" tokens ending at its last character; aTokens gets the tokens.
bool IsCheckComboText(const QString& aText, QString& aTokens);

} // namespace qarn::scripting
