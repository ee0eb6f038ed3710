// Emptying a layout group before it is rebuilt, enabling groups of layout items, and the content
// size of a scrolling layout.
#pragma once

#include "core/errors.h"

#include <initializer_list>

class QLayout;
class QScrollArea;
class QWidget;

namespace qarn::core {

QARN_DECLARE_ERROR(ELayoutReleaseError, EQARNError);

// Empties the layout, always taking its first item: labels, check boxes, radio buttons, spacers
// and separator lines are freed; any other control is freed when freeControls is set, otherwise
// hidden and left to its parent; sub-layouts are emptied the same way and freed. An item of any
// other kind raises ELayoutReleaseError and leaves the layout partly emptied.
void ReleaseLayoutItems(QLayout* group, bool freeControls);

void SetLayoutItemsEnabled(bool enabled, std::initializer_list<QWidget*> items);

// The width and height the scroll area's content needs, with the room of a visible scroll bar
// across it.
int GetLayoutContentWidth(QScrollArea* layout);
int GetLayoutContentHeight(QScrollArea* layout);

} // namespace qarn::core
