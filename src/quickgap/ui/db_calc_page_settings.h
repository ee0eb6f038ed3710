// The view options a result page keeps in the agent's settings: the states of the controls it
// lists, under one section per page, read back with the controls' signals held so that restoring
// them is never taken for an edit.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace qarn::core {
class MemIni;
}

namespace qarn::quickgap {

// Check boxes, radio buttons, spin boxes, combo boxes and checkable actions; any other kind
// raises "Unable to load settings for control class: " / "Unable to save settings for control
// class: " with its class name.
void SaveDBCalcPageControls(core::MemIni& aIni, const QString& aSection, const QString& aClassName, const std::vector<QObject*>& aControls);
// Missing keys leave a control as it is; an empty stored combo text keeps its current item, and a
// combo left without a selection takes its first item.
void LoadDBCalcPageControls(const core::MemIni& aIni, const QString& aSection, const QString& aClassName,
                            const std::vector<QObject*>& aControls);

} // namespace qarn::quickgap
